// Deviation report of an MH0 record against its reference tables.
#pragma once

#include "fit.h"

// Prints max and mean absolute deviations per property over the fitted range
// and over -50..+50 degC, and where model calls left a nonzero status word
// (range checks on). Returns the number of such calls.
int printDeviationReport(const FluidConfig& cfg, const FitData& d, const MH0ConstRecord& rec);
