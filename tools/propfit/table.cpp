/*
 * Loads a comma-separated table into column names and rows of doubles, and finds cells by column
 * name. readRefTable splits each line with splitCsv, converts data cells with parseCell and
 * accepts a row only if it has as many cells as the header, so a loaded row is as wide as the
 * column list. Unknown columns, rows past the end and cells without a number come back as NaN,
 * which a caller has to test for.
 */
#include "table.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

std::vector<std::string> splitCsv(const std::string& line)
{
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        out.push_back(cell);
    }
    // getline gives no last empty cell after a trailing comma: "1,2," yields two cells in the loop
    // and the third here, so the count still matches the header.
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

double parseCell(const std::string& s)
{
    if (s.empty()) return std::numeric_limits<double>::quiet_NaN();
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // An end pointer still at the start means no number was found, which the returned 0 could not
    // tell from a real zero.
    if (end == s.c_str()) return std::numeric_limits<double>::quiet_NaN();
    return v;
}

}  // namespace

int RefTable::col(const std::string& name) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return static_cast<int>(i);
    return -1;
}

double RefTable::at(size_t row, const std::string& name) const
{
    const int c = col(name);
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    if (c < 0 || row >= rows.size() || static_cast<size_t>(c) >= rows[row].size())
        return std::numeric_limits<double>::quiet_NaN();
    return rows[row][static_cast<size_t>(c)];
}

bool readRefTable(const std::string& path, RefTable& out, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        error = path + " is empty";
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.columns = splitCsv(line);
    // Drops the rows of an earlier read into the same object.
    out.rows.clear();
    size_t lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells = splitCsv(line);
        if (cells.size() != out.columns.size()) {
            error = path + ":" + std::to_string(lineNo) + ": expected " +
                    std::to_string(out.columns.size()) + " cells, found " + std::to_string(cells.size());
            return false;
        }
        std::vector<double> row;
        row.reserve(cells.size());
        for (const std::string& c : cells) row.push_back(parseCell(c));
        out.rows.push_back(std::move(row));
    }
    if (out.rows.empty()) {
        error = path + " has no data rows";
        return false;
    }
    return true;
}
