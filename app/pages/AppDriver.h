// The recalculation driver. Every change that can affect a result ends in
// "ACTION_TOUCHSIM", which only marks the model dirty, shows "Touched..."
// and turns the status lamps yellow. The calculation itself runs at the
// next idle tick of the application timer (or at once with "force"):
// NON_ACTION_UPDATESIM prepares the component structures for the task in
// GLOBVAR.KEY_TASK, runs the engine (twice for a series line whose key
// quantities changed), refreshes the lists, the tables and the component
// panel and redraws the page. Every call, dirty or not, ends with the
// up-to-date text and the green lamps; when the series line's totals leave
// a component out, the text goes on to name it ("Up-to-date - Line total
// incomplete: MUVS-20 not calculated"). After operating data that give no
// valid result the status line says why instead, in red, and the series
// line's design size and components stay as they were.
//
// A calculation is not a user's change: the driver leaves the project's
// modified mark as it found it. While it runs, the window layer holds input
// and ticks back and delivers them in order once it has returned; an entry
// of the driver from within itself returns at once.
#pragma once

// The handler of "ACTION_TOUCHSIM": dirty flag, "Touched..." in the
// recalculation field, lamp word 2; with "force" the driver runs at once.
// Writes the trace "HEIII ACTION_TOUCHSIM" and updates the report and print
// controls. Answers 0.
int appTouchSim(const char* argument);

// The driver; the argument is not used. Answers 0.
int NON_ACTION_UPDATESIM(const char* argument);

// GLOBVAR.REC_SIZE_S: the smallest standard size at least the recommended
// size, then the recommended size itself in brackets ("DN50 (47.3)"); "-"
// in place of the standard size when none is large enough, and "-" alone
// after operating data that give no valid result.
void appUpdateRecommendedSize();

// Brings the pages and lists into line with a project just created (opened
// 0) or opened (1), by its task; an unknown task asks "Error in file,
// task=..." with the exit question. The sizes follow their texts; every
// series line gets its list back. An opened project keeps every value its
// file holds at the next calculation (nothing counts as changed); a new one
// is calculated as after the start (everything counts as changed, the
// design size comes from the recommended size).
void restoreTaskAfterLoad(int opened);

// The driver's state, for the tests.
int appDirtyFlag();
// The text last written to GLOBVAR.REC_SIZE_S.
const char* appRecommendedSizeText();

// The design size from a size: "%d" of the size rounded half away from zero.
int appRoundSize(double size);
