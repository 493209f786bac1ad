// The summary of several records' accuracy against the targets of the fitted
// blends' records, as a section of the accuracy report.
#pragma once

#include <string>
#include <vector>

#include "report.h"

// A Markdown section: its title, an introduction, and one row per record
// with the largest working-range deviation of bubble and dew pressure
// (target 0.3 %), liquid density, enthalpy of vaporisation and superheated
// enthalpy (1 %) and the saturated transport fits (5 %); a value above its
// target is marked **missed**.
std::string targetSummary(const std::string& title, const std::string& intro,
                          const std::vector<DeviationReport>& reports);
