// Fitting the data of the MBWR adapter's records (R290, R600, R600a, R1270)
// to reference tables through the adapter's own routines: the
// saturated-liquid density fit and the saturated transport and surface-tension
// fits. The thermodynamic properties come from the mixture package and are
// not fitted; their deviations from the tables are reported.
#pragma once

#include <string>

// The propfit commands for the MBWR adapter (`--model mbwr`): fit one record
// (`record`), every record (`all`), or check the compiled ones (`fit`
// false), print the deviation reports and, when `out` is given, rewrite the
// record source (hxlib/src/mbwr/mbwr_records.cpp). Returns the process exit
// status.
int mbwrCommand(const std::string& refdir, const std::string& record, bool all, bool fit,
                const std::string& out);

// The Markdown part of the accuracy report on the compiled MBWR records.
bool mbwrReportSection(const std::string& refdir, std::string& section, std::string& error);

// The record names the tool fits, one a line (for --list).
std::string mbwrRecordList();
