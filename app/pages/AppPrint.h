// Printing the result report, page by page, on the printer (or into the
// PDF file) the user chooses in the print dialog.
#pragma once

// The handler of "ACTION_PRINT_QUORVEL" (the argument is not used): every
// page of the report canvas laid out and drawn at the base font size 10,
// moved 40 units right and 10 up on A4 pages in thirds of a millimetre. A
// cancelled dialog or a job that cannot begin gives the notice "Could not
// initialize printer"; a job that fails on the way (its file cannot be
// written, the printer refuses it) is sent to its end and then reported.
// Afterwards the report shows its first page at the user's font size.
// Answers 0.
int appPrintReport(const char* argument);
