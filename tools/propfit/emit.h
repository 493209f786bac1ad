// Writes the C++ source of the MH0 record table, and the two helpers every
// record writer of the tool uses.
#pragma once

#include <string>
#include <vector>

#include "marhou0/marhou0.h"

// Writes `records` (in table order) as the source file `path`, through a
// temporary file in the same directory renamed over it.
bool writeRecordSource(const std::string& path, const std::vector<MH0ConstRecord>& records, std::string& error);

// Shortest decimal text that reads back as the same double.
std::string shortestNumber(double v);

// Writes `text` to `path` through a temporary file in the same directory
// renamed over it, so that a failed write leaves the old file as it was.
bool replaceFileText(const std::string& path, const std::string& text, std::string& error);
