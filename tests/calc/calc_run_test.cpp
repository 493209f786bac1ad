// The calculation entry: the key tables, the dispatch by task and the
// iteration log.
#include <fstream>
#include <string>
#include <vector>

#include "BVErrZel.h"
#include "BVList.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "calc_app.h"
#include "calc_records.h"
#include "calc_run.h"
#include "vocab_test_support.h"

namespace {

// One expected lookup: the key text passed in and the number that must come back. A 0 covers both
// the explicit NONE keys and texts the table does not know, so a caller cannot tell the two apart
// by the number.
struct KeyRow {
  const char* value;
  int number;
};

}  // namespace

// Lookup compares the whole text with its case: "task_series" and "TASK_SERIES " with a trailing
// blank both give 0, although "TASK_SERIES" gives 1.
TEST(CalcKeyTables, KeysMapToTheirNumbersExactly) {
  const KeyRow tasks[] = {
      {"TASK_SERIES", 1}, {"TASK_SINGLE", 2}, {"TASK_SAFETY", 3}, {"TASK_NONE", 0},
      {"task_series", 0}, {"", 0},            {"TASK_SERIES ", 0},
  };
  for (const KeyRow& row : tasks)
    EXPECT_EQ(calc_key_number(row.value, calc_task_keys, CALC_TASK_KEY_COUNT), row.number)
        << row.value;

  const KeyRow systems[] = {
      {"SYSTEM_DRY", 1}, {"SYSTEM_FLOOD", 2}, {"SYSTEM_GFLOOD", 3}, {"SYSTEM_NONE", 0}, {"", 0},
  };
  for (const KeyRow& row : systems)
    EXPECT_EQ(calc_key_number(row.value, calc_system_keys, CALC_SYSTEM_KEY_COUNT), row.number)
        << row.value;

  // Several keys may share one line number. For example, "DISCHARGE", "DISCHARGE_LINE" and
  // "LINE_DISCHARGE" all give 5, so each spelling has to stay in the table.
  const KeyRow lines[] = {
      {"LIQ_W_GAS", 1},          {"LIQ_WO_GAS", 2},         {"WET_SUCTION", 3},
      {"DRY_SUCTION", 4},        {"DISCHARGE", 5},          {"LIQUID_LINE", 1},
      {"SUCTION_LINE", 4},       {"DISCHARGE_LINE", 5},     {"LINE_NONE", 0},
      {"LINE_LIQUID_WITH", 1},   {"LINE_LIQUID_WITHOUT", 2}, {"LINE_SUCTION_WET", 3},
      {"LINE_SUCTION_DRY", 4},   {"LINE_DISCHARGE", 5},     {"LINE_BYPASS", 6},
      {"LINE_EXT_SAFETY", 7},    {"LINE_PRES_CONTROL", 8},  {"LINE_INT_SAFETY", 9},
      {"line_discharge", 0},     {"LINE_UNKNOWN", 0},
  };
  for (const KeyRow& row : lines)
    EXPECT_EQ(calc_key_number(row.value, calc_line_keys, CALC_LINE_KEY_COUNT), row.number)
        << row.value;

  // A null key is accepted and counts as no match.
  EXPECT_EQ(calc_key_number(nullptr, calc_line_keys, CALC_LINE_KEY_COUNT), 0);
}

// Checks the way back from number to name. Each number has one chosen name, and looking that name
// up must return the same number, so the name array and the key table have to change together.
TEST(CalcKeyTables, LineKeysAreIndexedByLineNumber) {
  const char* expected[] = {
      "LINE_NONE",        "LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET",
      "LINE_SUCTION_DRY", "LINE_DISCHARGE",   "LINE_BYPASS",         "LINE_EXT_SAFETY",
      "LINE_PRES_CONTROL", "LINE_INT_SAFETY",
  };
  for (int line = 0; line < CALC_LINE_COUNT; ++line) {
    EXPECT_STREQ(calc_line_key_names[line], expected[line]);
    EXPECT_EQ(calc_key_number(calc_line_key_names[line], calc_line_keys, CALC_LINE_KEY_COUNT),
              line);
  }
}

namespace {

// Stages that record their calls and answer as told.
class FakeStages : public CalcStages {
 public:
  // The plant type goes into the recorded text, so a trace also shows which system number calc_run
  // passed on. The hook runs before the answer is returned, which lets a test act in the middle of
  // a run.
  int readInputs(int plantType) override {
    calls.push_back("inputs " + std::to_string(plantType));
    if (onInputs) onInputs();
    return inputs;
  }
  int buildLine() override {
    calls.push_back("build");
    return build;
  }
  int seriesResults() override {
    calls.push_back("results");
    return results;
  }
  int safety() override {
    calls.push_back("safety");
    return safetyResult;
  }
  // Joins the calls in the order they were made, separated by ", ". With no calls it gives an
  // empty string, which is how a test shows that no stage ran.
  std::string trace() const {
    std::string all;
    for (const std::string& c : calls) all += (all.empty() ? "" : ", ") + c;
    return all;
  }
  int inputs = CALC_STAGE_DONE;
  int build = CALC_STAGE_DONE;
  int results = CALC_STAGE_DONE;
  int safetyResult = CALC_STAGE_DONE;
  // A plain function pointer, so only a lambda without captures can be assigned.
  void (*onInputs)() = nullptr;
  std::vector<std::string> calls;
};

// Lists of a given length, all pointing at one structure.
class FakeLists : public CalcAppServices {
 public:
  BVList<BVStruct*>* structArray() override { return &array; }
  int seriesCount() override { return series; }
  // An index outside 0 to series - 1 gives null.
  BVStruct* seriesAt(int i) override { return i >= 0 && i < series ? comp : nullptr; }
  // Appends the current value of comp n times, so comp must be set before this is called. The
  // entries are the same pointer; only the length matters to these tests.
  void setArrayLength(int n) {
    array.clear();
    for (int i = 0; i < n; ++i) array.append(comp);
  }
  BVList<BVStruct*> array;
  int series = 2;
  BVStruct* comp = nullptr;
};

class CalcRunTest : public VocabTest {
 protected:
  void SetUp() override {
    VocabTest::SetUp();
    // Created before any test changes the three keys, so that it can take their earlier values.
    restore_ = new RestoreValues({"GLOBVAR.KEY_TASK", "GLOBVAR.KEY_SYSTEM", "GLOBVAR.KEY_LINE"});
    lists_.comp = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    lists_.setArrayLength(3);
    // Both setters return what was installed before, which TearDown needs to put back.
    previousStages_ = calc_set_stages(&stages_);
    previousApp_ = calc_set_app(&lists_);
  }
  // Undoes SetUp in reverse order. The fakes are members of the fixture, so they must be
  // uninstalled before it is destroyed or the program would keep dangling pointers.
  void TearDown() override {
    calc_set_app(previousApp_);
    calc_set_stages(previousStages_);
    delete restore_;
    VocabTest::TearDown();
  }
  static void keys(const char* task, const char* system, const char* line) {
    BVVar::lookupGlobal("GLOBVAR.KEY_TASK", 1)->setCValueNoAction(task);
    BVVar::lookupGlobal("GLOBVAR.KEY_SYSTEM", 1)->setCValueNoAction(system);
    BVVar::lookupGlobal("GLOBVAR.KEY_LINE", 1)->setCValueNoAction(line);
  }
  FakeStages stages_;
  FakeLists lists_;
  RestoreValues* restore_ = nullptr;
  CalcStages* previousStages_ = nullptr;
  CalcAppServices* previousApp_ = nullptr;
};

}  // namespace

TEST_F(CalcRunTest, KeyReadersFollowTheGlobalVariables) {
  keys("TASK_SINGLE", "SYSTEM_GFLOOD", "LINE_EXT_SAFETY");
  EXPECT_EQ(calc_task_number(), 2);
  EXPECT_EQ(calc_system_number(), 3);
  EXPECT_EQ(calc_line_number(), 7);
  keys("TASK_NONE", "SYSTEM_DRY", "LIQUID_LINE");
  EXPECT_EQ(calc_task_number(), 0);
  EXPECT_EQ(calc_system_number(), 1);
  EXPECT_EQ(calc_line_number(), 1);
}

TEST_F(CalcRunTest, EachTaskTakesItsPath) {
  struct Row {
    const char* task;
    const char* system;
    int doResults;
    // The expected trace. The number after "inputs" is the system number, so SYSTEM_FLOOD gives
    // "inputs 2" and an empty system key gives "inputs 0".
    const char* calls;
    int ran;
    int taskNumber;
  };
  const Row rows[] = {
      {"TASK_SERIES", "SYSTEM_FLOOD", 1, "inputs 2, build, results", 1, 1},
      {"TASK_SINGLE", "SYSTEM_DRY", 1, "inputs 1, build, results", 1, 2},
      {"TASK_SERIES", "SYSTEM_GFLOOD", 0, "inputs 3, build", 1, 1},
      // Without a plant type only the input step runs: nothing is built.
      {"TASK_SINGLE", "", 1, "inputs 0", 0, 2},
      {"TASK_SAFETY", "", 1, "safety", 1, 3},
      {"TASK_SAFETY", "SYSTEM_FLOOD", 0, "", 0, 3},
      {"TASK_NONE", "SYSTEM_FLOOD", 1, "", 0, 0},
      {"", "SYSTEM_FLOOD", 1, "", 0, 0},
      {"task_series", "SYSTEM_FLOOD", 1, "", 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.task) + " / " + row.system);
    keys(row.task, row.system, "LINE_SUCTION_WET");
    // The same fake serves all rows, so calls from the row before must be dropped.
    stages_.calls.clear();
    EXPECT_EQ(calc_run(row.doResults), row.ran);
    EXPECT_EQ(stages_.trace(), row.calls);
    // The task number is stored even when nothing runs: TASK_SAFETY with doResults 0 returns 0 but
    // leaves 3 here, and an unknown key leaves 0.
    EXPECT_EQ(calc_sys.task, row.taskNumber);
  }
}

TEST_F(CalcRunTest, ARunThatStopsOrIsNotBuiltIsNotReportedAsDone) {
  keys("TASK_SERIES", "SYSTEM_FLOOD", "LINE_NONE");
  // No line or no valid refrigerant: the input step stops the run.
  stages_.inputs = CALC_STAGE_STOPPED;
  EXPECT_EQ(calc_run(1), 0);
  EXPECT_EQ(stages_.trace(), "inputs 2");

  stages_.inputs = CALC_STAGE_DONE;
  stages_.build = CALC_STAGE_STOPPED;
  stages_.calls.clear();
  EXPECT_EQ(calc_run(1), 0);
  EXPECT_EQ(stages_.trace(), "inputs 2, build");

  stages_.build = CALC_STAGE_DONE;
  // A result step that is not built also makes the run return 0, even though inputs and build both
  // finished.
  stages_.results = CALC_STAGE_NOT_BUILT;
  EXPECT_EQ(calc_run(1), 0);

  // The stages of the program itself.
  calc_set_stages(nullptr);
  EXPECT_EQ(calc_run(1), 0);
  keys("TASK_SAFETY", "SYSTEM_FLOOD", "LINE_NONE");
  EXPECT_EQ(calc_run(1), 0);
  calc_set_stages(&stages_);
}

TEST_F(CalcRunTest, ALineLongerThanTheRecordsIsRefusedBeforeItIsBuilt) {
  keys("TASK_SERIES", "SYSTEM_FLOOD", "LINE_SUCTION_WET");
  // The limit is inclusive: a line of exactly this length still runs.
  lists_.series = CALC_MAX_LINE_COMPONENTS;
  EXPECT_EQ(calc_run(1), 1);

  const int warnings = BVErrZel::warningCount();
  // One component too many is refused after the input step and before the build, with one warning.
  // The message carries the actual count, 99, which ties the limit to 98.
  lists_.series = CALC_MAX_LINE_COMPONENTS + 1;
  stages_.calls.clear();
  EXPECT_EQ(calc_run(1), 0);
  EXPECT_EQ(stages_.trace(), "inputs 2");
  EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
  EXPECT_NE(readFile(dir_.file("briv.err")).find("Too many components in the line: 99"),
            std::string::npos);

  // The single and safety tasks list the structures of the current array.
  lists_.setArrayLength(CALC_MAX_LINE_COMPONENTS + 5);
  for (const char* task : {"TASK_SINGLE", "TASK_SAFETY"}) {
    SCOPED_TRACE(task);
    keys(task, "SYSTEM_FLOOD", "LINE_SUCTION_WET");
    stages_.calls.clear();
    EXPECT_EQ(calc_run(1), 0);
    // The single task has already read its inputs when it is refused, hence one call. The safety
    // task has no input step, so it records none.
    EXPECT_EQ(stages_.calls.size(), std::string(task) == "TASK_SINGLE" ? 1u : 0u);
  }
}

TEST_F(CalcRunTest, IterationLogIsWrittenOnlyWhenItExists) {
  const std::string log = dir_.file("dbg-itr.txt");
  // Neither the restart call nor a search entry may create the file.
  calc_iter_log(nullptr, 0, 0);
  calc_iter_log("solve_poly", 0, 100);
  EXPECT_TRUE(readFile(log).empty());
  EXPECT_FALSE(std::ifstream(log).good());

  // A calculation restarts the log in its input step and each search adds
  // one line with the passes it used.
  writeFile(log, "left from an earlier run\n");
  keys("TASK_SERIES", "SYSTEM_FLOOD", "LINE_SUCTION_WET");
  // The null name drops the old text and writes the heading. The next call passes 63 passes left
  // out of 100, so the log shows 100 - 63 = 37 used.
  stages_.onInputs = [] {
    calc_iter_log(nullptr, 0, 0);
    calc_iter_log("solve_dpkv", 63, 100);
  };
  EXPECT_EQ(calc_run(1), 1);
  EXPECT_EQ(readFile(log), "Internal iterations in routines\nRoutine solve_dpkv 37 of 100\n");
  // A later entry is appended without a new heading. With 0 passes left, all 25 count as used.
  calc_iter_log("kontra_kvdp", 0, 25);
  EXPECT_EQ(readFile(log),
            "Internal iterations in routines\nRoutine solve_dpkv 37 of 100\n"
            "Routine kontra_kvdp 25 of 25\n");
}
