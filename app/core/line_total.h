#pragma once
// Whether the series line's totals (GLOBVAR.DP_MAXLOAD and DT_MAXLOAD) hold
// every component. A component the calculation could not calculate adds
// nothing to them; the calculation names each such component in
// GLOBVAR.TOTAL_NOCALC, and every place that shows the totals says so.

#include <cstddef>
#include <string>
#include <vector>

// The identifiers of the components the totals leave out, in line order,
// as the last series calculation wrote them; none when they are complete.
std::vector<std::string> line_total_left_out();

// The note that stands with an incomplete total on the series page, in the
// report and in the status line: "Line total incomplete: MUVS-20 not
// calculated" (the text "TXT_TOTAL_INCOMPLETE", whose "%s" takes the
// names). At most `shown` names, then "..." for the rest, so that the note
// keeps to one short line. Empty when the totals are complete or the task is
// not the series task.
std::string line_total_note(std::size_t shown = 3);
