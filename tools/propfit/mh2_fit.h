// Fitting the MH2 records (R407A, R407B) to reference tables through the
// module's own routines, their deviation reports and their source file.
#pragma once

#include <string>
#include <vector>

#include "report.h"

// The propfit commands for the MH2 model (`--model mh2`): fit one record
// (`record`), every record (`all`), or check the compiled one (`fit` false),
// print the deviation reports and, when `out` is given, rewrite the record
// source. Returns the process exit status.
int mh2Command(const std::string& refdir, const std::string& record, bool all, bool fit, const std::string& out);

// The deviation reports of the compiled MH2 records, for the accuracy
// report; notes say what each record assumes.
bool mh2Reports(const std::string& refdir, std::vector<DeviationReport>& reports, std::vector<std::string>& notes,
                std::string& error);

// The Markdown section of the accuracy report that sums up the MH2 records
// against their targets.
std::string mh2Summary(const std::vector<DeviationReport>& reports);
