#pragma once
// The refrigerant tables as one HTML page (UTF-8, its style sheet inside, no
// script, no outside resources), so that a browser opens it from disk: a
// table of contents, then one section per refrigerant with its model, range
// and critical point, and its saturation table with the units in the header.

#include <string>
#include <vector>

#include "sattable.h"

// The whole document. tFrom, tTo and step (degC, K) are the grid the tables
// were made on, named in the introduction.
std::string tablesHtml(const std::vector<SatTable>& tables, double tFrom, double tTo, double step);
