// The accuracy of the offered refrigerants between the reference tables' grid
// points, measured as a calculation meets it: each refrigerant selected by the
// engine's property layer, every value one R_ call.
#pragma once

#include <string>

// Prints the off-grid deviation table of every offered refrigerant that has
// reference tables (all of them when `only` is empty, else that one) and, when
// `markdown` is not null, fills it with the report section. Returns the number
// of rows whose figures miss a target.
int offgridCheck(const std::string& refdir, const std::string& only, std::string* markdown);
