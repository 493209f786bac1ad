#pragma once
// The result file (".zeo", file kind FILE_RES): the plain-text report of the
// current calculation in fixed-width columns. A head section (refrigerant and
// selections, then the operating data of the line, or the safety-valve data
// with the chosen valve; for a series line then its totals, with the row
// "Line total incomplete, not calculated" naming every component they leave
// out when there are such) and, for the series and single tasks, one block per
// component of the current list: identification, maximum-load results, the
// component's INFO lines, its errors and warnings. Labels and values are the
// variables' texts in the current language and unit system.
//
// The file is written in two passes: the first measures every column, the
// second writes; so every row of a section lines up, however long a text.

#include <cstdio>
#include <string>
#include <vector>

// Writes the report of the current task to an open stream.
void report_write(std::FILE* file);

// The report of the current task into the file of kind FILE_RES, for the
// report action: never half-written, a failed write keeps the previous file.
// A failure is recorded as a warning naming the path (method "ACTION_REPORT":
// "File could not be opened: %s" or "File could not be written: %s") and
// answered 0; success answers 1.
int report_write_result_file();

// The members of SAFETY that the safety valve's designed mass flow is worked
// out from under a value of SAFETY.FLAG_SF_MASS, in the order reports show
// them: none for "MASSFLOW" (or any other value).
std::vector<const char*> safety_basis_members(const std::string& basis);
