// Fitting the MH1 records (R410A, R508B) to reference tables through the
// module's own routines, their deviation reports and their source file.
#pragma once

#include <string>
#include <vector>

#include "report.h"

// The propfit commands for the MH1 model (`--model mh1`): fit one record
// (`record`), every record (`all`), or check the compiled one (`fit` false),
// print the deviation reports and, when `out` is given, rewrite the record
// source. Returns the process exit status.
int mh1Command(const std::string& refdir, const std::string& record, bool all, bool fit, const std::string& out);

// The deviation reports of the compiled MH1 records, for the accuracy
// report; notes say what each record assumes.
bool mh1Reports(const std::string& refdir, std::vector<DeviationReport>& reports, std::vector<std::string>& notes,
                std::string& error);

// The Markdown section of the accuracy report that sums up the MH1 records
// against their targets.
std::string mh1Summary(const std::vector<DeviationReport>& reports);
