// A reference property table: a CSV file with a header row of column names
// and numeric cells; a blank or non-numeric cell reads as NaN.
#pragma once

#include <string>
#include <vector>

struct RefTable {
    std::vector<std::string> columns;
    std::vector<std::vector<double>> rows;

    // Column index by name, -1 when absent.
    int col(const std::string& name) const;
    double at(size_t row, const std::string& name) const;
};

// Reads `path` into `out`; on failure returns false and says why in `error`.
bool readRefTable(const std::string& path, RefTable& out, std::string& error);
