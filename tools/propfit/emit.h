// Writes the C++ source of the MH0 record table.
#pragma once

#include <string>
#include <vector>

#include "marhou0/marhou0.h"

// Writes `records` (in table order) as the source file `path`, through a
// temporary file in the same directory renamed over it.
bool writeRecordSource(const std::string& path, const std::vector<MH0ConstRecord>& records, std::string& error);
