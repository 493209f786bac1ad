#pragma once
// The calculation's one entry, calc_run, and the iteration log
// "dbg-itr.txt".
//
// calc_run reads the task and plant-type keys of GLOBVAR and runs, in order,
// the input step, the line build and the result stage (series and single
// tasks) or the safety-valve sizing (safety task). The stages are reached
// through CalcStages; each answers CALC_STAGE_DONE when it did its work,
// CALC_STAGE_STOPPED when it found nothing to do (no line, no valid
// refrigerant, a line longer than the records hold), or CALC_STAGE_NOT_BUILT.
//
// Before the line build, and before the safety sizing builds its records,
// calc_run checks that the listed components fit the record array
// (calc_line_fits): a longer list is reported and not calculated.

// A key text and the number it stands for.
struct CalcKeyNumber {
  const char* key;
  int number;
};

// GLOBVAR.KEY_TASK: series 1, single 2, safety 3.
constexpr int CALC_TASK_KEY_COUNT = 3;
extern const CalcKeyNumber calc_task_keys[CALC_TASK_KEY_COUNT];
// GLOBVAR.KEY_SYSTEM: dry expansion 1, pump circulation 2, gravity 3.
constexpr int CALC_SYSTEM_KEY_COUNT = 3;
extern const CalcKeyNumber calc_system_keys[CALC_SYSTEM_KEY_COUNT];
// GLOBVAR.KEY_LINE in the order compared: the older names first, then the
// "LINE_" keys.
constexpr int CALC_LINE_KEY_COUNT = 18;
extern const CalcKeyNumber calc_line_keys[CALC_LINE_KEY_COUNT];
// The "LINE_" keys indexed by line number 0 .. 9.
constexpr int CALC_LINE_COUNT = 10;
extern const char* const calc_line_key_names[CALC_LINE_COUNT];

// The number of the first key equal (exact, case-sensitive) to the value; 0
// when none is or the value is null.
int calc_key_number(const char* value, const CalcKeyNumber* table, int count);

// The numbers of GLOBVAR.KEY_TASK, KEY_SYSTEM and KEY_LINE; a missing
// variable is warned of and gives 0.
int calc_task_number();
int calc_system_number();
int calc_line_number();

// What a calculation keeps of the one before it in the run: the change
// copies of the inputs (a changed plant type resets the superheat, a changed
// refrigerant or operating point the discharge temperature) and the
// component type the single task last chose its basis for.
// calc_forget_previous forgets them, as at the start of the program: the
// next calculation counts everything as changed (a new project).
// calc_adopt_previous takes them from the project as it stands: the next
// calculation counts nothing as changed and so keeps every value the
// project holds (an opened project).
void calc_forget_previous();
void calc_adopt_previous();

constexpr int CALC_STAGE_DONE = 1;
constexpr int CALC_STAGE_STOPPED = 0;
constexpr int CALC_STAGE_NOT_BUILT = -1;

// The stages calc_run runs. The base class runs the program's own: the input
// step calc_read_inputs, the line build calc_build_line, the result stage
// calc_series_results and the safety-valve sizing calc_safety. Tests replace
// them to see the order and the answers.
class CalcStages {
 public:
  virtual ~CalcStages();
  // Reads GLOBVAR and SINGLEVAR into calc_sys for the plant type, selects
  // the refrigerant and derives the system quantities; DONE when the
  // calculation can go on.
  virtual int readInputs(int plantType);
  // Fills the component records of the current line.
  virtual int buildLine();
  // Marches through the line and writes the results into the structures
  // (series and single tasks); always DONE.
  virtual int seriesResults();
  // Sizes the safety valve on the current variables (calc_safety); STOPPED
  // when the sizing ended early.
  virtual int safety();
};

// The stages in use; never null.
CalcStages* calc_stages();
// Installs stages (null restores the base ones); returns the previous ones.
// The caller keeps ownership.
CalcStages* calc_set_stages(CalcStages* stages);

// Operating data that give no valid result: the calculation finds them and
// says so here instead of giving results, and sizes nothing on them.
enum CalcNoResult : int {
  CALC_RESULT_VALID = 0,         // nothing found against the data
  CALC_NO_RESULT_EVAP_COND = 1,  // evaporating at or above condensing
  CALC_NO_RESULT_NO_FLOW = 2,    // nothing flows (no capacity, no mass flow)
};
// What the last calc_run found (CALC_RESULT_VALID after one that found
// nothing, or before the first).
int calc_no_valid_result();
// Set by the stages that find such data.
void calc_set_no_valid_result(int reason);

// Runs one calculation for the task in GLOBVAR.KEY_TASK; with doResults 0
// the result stage and the safety sizing are left out. Sets calc_sys.task.
// Answers 1 when every stage the task asks for ran and did its work, 0 when
// nothing or only part of it ran (no task, no plant type, no line, a
// refused line, a stage that is not built); the structures then keep the
// results they had, but after operating data that give no valid result
// (calc_no_valid_result), whose results are all marked as none.
int calc_run(int doResults);

// The iteration log, written only when "dbg-itr.txt" exists already in the
// dump directory (calc_debug.h). A null routine restarts it with its header
// line; otherwise one line "Routine <routine> <maximum - remaining> of
// <maximum>" is appended. Failures to write are ignored.
void calc_iter_log(const char* routine, int remaining, int maximum);
