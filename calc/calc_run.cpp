/*
 * Turns the key texts of the global variables into numbers and uses them to drive one calculation
 * through replaceable stages. The task number picks the path: series and single tasks go through
 * input, line build and results, while the safety task goes straight to its sizing. Each step runs
 * only if the one before it succeeded, because later stages work on the shared calc_sys and
 * records that earlier ones filled. The installed stages and the reason for a missing result live
 * in file-level state that outlasts a run.
 */
#include "calc_run.h"

#include <cstdio>

#include "BVList.h"
#include "BVStr.h"
#include "BVVar.h"
#include "calc_app.h"
#include "calc_debug.h"
#include "calc_inputs.h"
#include "calc_line.h"
#include "calc_records.h"
#include "calc_results.h"
#include "calc_safety.h"
#include "calc_util.h"

const CalcKeyNumber calc_task_keys[CALC_TASK_KEY_COUNT] = {
    {"TASK_SERIES", 1},
    {"TASK_SINGLE", 2},
    {"TASK_SAFETY", 3},
};

const CalcKeyNumber calc_system_keys[CALC_SYSTEM_KEY_COUNT] = {
    {"SYSTEM_DRY", 1},
    {"SYSTEM_FLOOD", 2},
    {"SYSTEM_GFLOOD", 3},
};

// Several texts may share a number: LIQUID_LINE, LIQ_W_GAS and LINE_LIQUID_WITH all give 1.
// LINE_NONE gives 0, the same answer as an unknown text, so callers cannot tell the two apart.
const CalcKeyNumber calc_line_keys[CALC_LINE_KEY_COUNT] = {
    {"LIQ_W_GAS", 1},         {"LIQ_WO_GAS", 2},         {"WET_SUCTION", 3},
    {"DRY_SUCTION", 4},       {"DISCHARGE", 5},          {"LIQUID_LINE", 1},
    {"SUCTION_LINE", 4},      {"DISCHARGE_LINE", 5},     {"LINE_NONE", 0},
    {"LINE_LIQUID_WITH", 1},  {"LINE_LIQUID_WITHOUT", 2}, {"LINE_SUCTION_WET", 3},
    {"LINE_SUCTION_DRY", 4},  {"LINE_DISCHARGE", 5},     {"LINE_BYPASS", 6},
    {"LINE_EXT_SAFETY", 7},   {"LINE_PRES_CONTROL", 8},  {"LINE_INT_SAFETY", 9},
};

// The position is the line number, so the order must agree with calc_line_keys: LINE_SUCTION_DRY
// stands at index 4 and maps back to 4.
const char* const calc_line_key_names[CALC_LINE_COUNT] = {
    "LINE_NONE",        "LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET",
    "LINE_SUCTION_DRY", "LINE_DISCHARGE",   "LINE_BYPASS",         "LINE_EXT_SAFETY",
    "LINE_PRES_CONTROL", "LINE_INT_SAFETY",
};

namespace {

CalcStages& baseStages() {
  static CalcStages base;
  return base;
}

// Handing out a reference to the pointer lets calc_set_stages replace it. As a function-local
// static it is set up on first use, whatever the initialization order of other files.
CalcStages*& currentStages() {
  static CalcStages* current = &baseStages();
  return current;
}

int globalKeyNumber(const char* path, const CalcKeyNumber* table, int count) {
  return calc_key_number(BVVar::lookupValue(BVStr(path)), table, count);
}

int listCount(BVList<BVStruct*>* list) { return list ? list->count() : 0; }

// Stages write this through calc_set_no_valid_result while calc_run is active; it stays readable
// until the next run resets it.
int noValidResult = CALC_RESULT_VALID;

// The number of components the task lists for its line.
int listedComponents(int task) {
  if (task == 1) return calc_app()->seriesCount();
  return listCount(getStructArr());
}

}  // namespace

int calc_key_number(const char* value, const CalcKeyNumber* table, int count) {
  for (int i = 0; i < count; ++i)
    if (str_equal(value, table[i].key)) return table[i].number;
  return 0;
}

int calc_task_number() {
  return globalKeyNumber("GLOBVAR.KEY_TASK", calc_task_keys, CALC_TASK_KEY_COUNT);
}

int calc_system_number() {
  return globalKeyNumber("GLOBVAR.KEY_SYSTEM", calc_system_keys, CALC_SYSTEM_KEY_COUNT);
}

int calc_line_number() {
  return globalKeyNumber("GLOBVAR.KEY_LINE", calc_line_keys, CALC_LINE_KEY_COUNT);
}

CalcStages::~CalcStages() = default;
int CalcStages::readInputs(int plantType) {
  return calc_read_inputs(plantType) ? CALC_STAGE_DONE : CALC_STAGE_STOPPED;
}
int CalcStages::buildLine() {
  calc_build_line();
  return CALC_STAGE_DONE;
}
int CalcStages::seriesResults() {
  calc_series_results();
  return CALC_STAGE_DONE;
}
int CalcStages::safety() { return calc_safety() ? CALC_STAGE_DONE : CALC_STAGE_STOPPED; }

CalcStages* calc_stages() { return currentStages(); }

// The returned pointer can be passed back later to restore the former stages, and it may be the
// base object, which the caller must not delete.
CalcStages* calc_set_stages(CalcStages* stages) {
  CalcStages* previous = currentStages();
  currentStages() = stages ? stages : &baseStages();
  return previous;
}

void calc_forget_previous() {
  calc_inputs_forget();
  calc_forget_single_key();
}

// The component type is taken over only when the project stands on the single task; for other
// tasks a remembered type is dropped.
void calc_adopt_previous() {
  calc_inputs_adopt();
  if (calc_task_number() == 2)
    calc_adopt_single_key(BVVar::lookupValue(BVStr("SINGLEVAR.KEY_SNGLTY")));
  else
    calc_forget_single_key();
}

int calc_no_valid_result() { return noValidResult; }

void calc_set_no_valid_result(int reason) { noValidResult = reason; }

int calc_run(int doResults) {
  // Reset before any stage runs, so a reason found in an earlier run cannot trigger the clearing
  // of results below.
  noValidResult = CALC_RESULT_VALID;
  const int task = calc_task_number();
  calc_sys.task = task;
  const int plantType = calc_system_number();
  CalcStages* stages = calc_stages();

  // A calculation of another task than the one of an opened project:
  // nothing is to be taken over from the project any more.
  if (task != 2) calc_forget_adopted_type();
  if (task == 1 || task == 2) {
    if (stages->readInputs(plantType) != CALC_STAGE_DONE) {
      // No result of before may stand beside such data.
      if (noValidResult != CALC_RESULT_VALID && doResults) calc_store_no_results();
      return 0;
    }
    // Without a plant type the records keep what the input step left.
    if (plantType < 1 || plantType > 3) return 0;
    // Must come before buildLine, which fills the fixed-size record array from this list.
    if (!calc_line_fits(listedComponents(task))) return 0;
    if (stages->buildLine() != CALC_STAGE_DONE) return 0;
    if (!doResults) return 1;
    // Compared with DONE rather than tested for nonzero, since CALC_STAGE_NOT_BUILT is -1 and
    // would otherwise count as success.
    return stages->seriesResults() == CALC_STAGE_DONE ? 1 : 0;
  }
  // With doResults 0 the safety task falls through to 0, whereas the other tasks answer 1 after
  // the line build. The plant type plays no part here.
  if (task == 3 && doResults) {
    if (!calc_line_fits(listedComponents(task))) return 0;
    return stages->safety() == CALC_STAGE_DONE ? 1 : 0;
  }
  return 0;
}

void calc_iter_log(const char* routine, int remaining, int maximum) {
  static const char* const kLog = "dbg-itr.txt";
  std::FILE* log = calc_debug_open_existing(kLog, routine ? "a" : "w");
  if (!log) return;
  // With maximum 50 and remaining 47 the line reads "3 of 50". Widening to long long keeps the
  // subtraction from overflowing int.
  if (routine)
    std::fprintf(log, "Routine %s %lld of %d\n", routine,
                 static_cast<long long>(maximum) - remaining, maximum);
  else
    std::fputs("Internal iterations in routines\n", log);
  std::fclose(log);
}
