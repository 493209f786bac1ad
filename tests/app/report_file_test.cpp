// The result file: golden files of the series, single and safety tasks made
// from structures the test fills (no calculation, so refitted property models
// do not move them), compared byte for byte; and the file is never
// half-written.
//
// To write the golden files anew after a deliberate change of the format:
//     VELOMAR_WRITE_GOLDEN=1 tests/app_tests --gtest_filter='ReportFile*'
// and read every changed file before committing it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BVErrZel.h"
#include "BVFil.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "app_test_support.h"
#include "report_file.h"

namespace {

using Values = std::vector<std::pair<const char*, const char*>>;

const char* const kGlobals[] = {
    "GLOBVAR.REFRIG",   "GLOBVAR.KEY_SYSTEM", "GLOBVAR.Q_EVAP",     "GLOBVAR.M_LINE",
    "GLOBVAR.N_MULT",   "GLOBVAR.N_CIRC",     "GLOBVAR.T_EVAP",     "GLOBVAR.P_EVAP",
    "GLOBVAR.T_COND",   "GLOBVAR.P_COND",     "GLOBVAR.DT_SCOOL",   "GLOBVAR.DT_SHEAT",
    "GLOBVAR.DH_CIRC",  "GLOBVAR.DP_PUMP",    "GLOBVAR.T_HOTGAS",   "GLOBVAR.REC_SIZE_S",
    "GLOBVAR.REC_VEL",  "GLOBVAR.DT_EVAP",    "SAFETY.SF_STANDARD", "SAFETY.FLAG_SF_MASS",
    "SAFETY.L_VESSEL",  "SAFETY.D_VESSEL",    "SAFETY.DIM_MASS",    "SAFETY.PSET",
    "SAFETY.PBACK",     "SAFETY.SF_TEMP",     "SAFETY.PMAX",        "SAFETY.SELECT",
    "SAFETY.SF_CAPACITY", "SAFETY.SF_ERR_R", "GLOBVAR.DP_MAXLOAD", "GLOBVAR.DT_MAXLOAD",
    "GLOBVAR.TOTAL_NOCALC",
};

// Operating data of an ammonia plant: -30 / +35 degC, whose saturation
// pressures are 1.195 and 13.50 bar.
const Values kOperation = {
    {"GLOBVAR.REFRIG", "R717"},       {"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"},
    {"GLOBVAR.Q_EVAP", "250"},        {"GLOBVAR.M_LINE", "2334"},
    {"GLOBVAR.N_MULT", "1"},          {"GLOBVAR.N_CIRC", "3"},
    {"GLOBVAR.T_EVAP", "-30"},        {"GLOBVAR.P_EVAP", "1.195"},
    {"GLOBVAR.T_COND", "35"},         {"GLOBVAR.P_COND", "13.5"},
    {"GLOBVAR.DT_SCOOL", "2"},        {"GLOBVAR.DH_CIRC", "2"},
    {"GLOBVAR.DP_PUMP", "1.5"},       {"GLOBVAR.REC_SIZE_S", "DN50 (47.3)"},
    {"GLOBVAR.REC_VEL", "0.8"},       {"GLOBVAR.DT_EVAP", "0.5"},
    {"GLOBVAR.DP_MAXLOAD", "0.0134"}, {"GLOBVAR.DT_MAXLOAD", "0.042"},
};

// The results of one component at maximum load.
const Values kMaxLoad = {
    {"DP_MAXLOAD", "0.0123"},   {"DT_MAXLOAD", "0.021"},   {"IN_P_MAXLOAD", "2.695"},
    {"IN_T_MAXLOAD", "-30"},    {"IN_H_MAXLOAD", "63600"},  {"IN_VEL_MAXLOAD", "0.31"},
    {"IN_X_MAXLOAD", "0"},      {"IN_RHO_MAXLOAD", "677.8"}, {"IN_DV_MAXLOAD", "0.000263"},
    {"OUT_P_MAXLOAD", "2.683"}, {"OUT_T_MAXLOAD", "-30"},  {"OUT_H_MAXLOAD", "63600"},
    {"OUT_VEL_MAXLOAD", "0.31"}, {"OUT_X_MAXLOAD", "0"},   {"OUT_RHO_MAXLOAD", "677.8"},
    {"OUT_DV_MAXLOAD", "0.000263"},  {"ERR", "0"},              {"ERR_REFRIG", "0"},
    {"INFO", ""},
};

class ReportFile : public CompDbTest {
 protected:
  void SetUp() override {
    CompDbTest::SetUp();
    loadShippedLanguage();
    for (const char* path : kGlobals)
      saved_.emplace_back(path, BVVar::lookupGlobal(BVStr(path), 1)->getCValue());
    BVFil::setDirectory(1, BVStr(dir_.path().c_str()));
    result_ = std::make_unique<BVFil>("FILE_RES", 1, "result", ".zeo", "Result file");
    scope_ = std::make_unique<StoreScope>();
    put(kOperation);
  }
  void TearDown() override {
    for (BVVar* var : stated_) var->setState(0);
    scope_.reset();
    result_.reset();
    for (const auto& [path, value] : saved_) {
      BVVar::skipNextRangeCheck();
      BVVar::lookupGlobal(BVStr(path.c_str()), 1)->setCValueNoAction(BVStr(value.c_str()));
    }
    CompDbTest::TearDown();
  }

  static void put(BVStruct* s, const char* name, const char* value) {
    BVVar* var = s ? s->lookupField(BVStr(name), 1) : BVVar::lookupGlobal(BVStr(name), 1);
    BVVar::skipNextRangeCheck();
    var->setCValueNoAction(BVStr(value));
  }
  static void put(const Values& values, BVStruct* s = nullptr) {
    for (const auto& [name, value] : values) put(s, name, value);
  }
  // The value does not apply (result state 2): its row is left out.
  void noValue(BVStruct* s, const char* name) {
    BVVar* var = s ? s->lookupField(BVStr(name), 1) : BVVar::lookupGlobal(BVStr(name), 1);
    var->setState(2);
    stated_.push_back(var);
  }

  // A component of the current list with its results at maximum load.
  BVStruct* component(const Values& own) {
    QVStructArr* list = QVListStore::getStructArr();
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    BVStruct* s = BVStruct::cast(
        templ->copyVar(scope_->store().currentHead(), BVStr(scope_->store().nextModelName())));
    put(kMaxLoad, s);
    put(own, s);
    list->append(s);
    return s;
  }

  std::string path() const { return result_->getFullPath().getCValue(); }

  void expectGolden(const std::string& name) {
    ASSERT_EQ(report_write_result_file(), 1);
    const std::string written = readFile(path());
    const std::string golden = std::string(VELOMAR_TEST_DATA_DIR) + "/" + name;
    if (std::getenv("VELOMAR_WRITE_GOLDEN")) writeFile(golden, written);
    EXPECT_EQ(written, readFile(golden)) << name;
  }

  std::unique_ptr<BVFil> result_;
  std::unique_ptr<StoreScope> scope_;
  std::vector<std::pair<std::string, std::string>> saved_;
  std::vector<BVVar*> stated_;
};

// The first valve of a wet return: pressure and pressure drop too low.
const Values kStopValve = {
    {"KOMPID", "TUWS-50"}, {"TYPEID", "TUW straight"}, {"DN", "DN50"}, {"INCH", "2"},
    {"KV", "48.5"}, {"KVMAX", "56"}, {"MINP", "0.5"}, {"MINDP", "0.05"}, {"DP0", "0.02"},
    {"DP_MAXLOAD", "0.0011"}, {"OUT_P_MAXLOAD", "-0.2"}, {"ERR", "96"},
    {"INFO", "Opening\t%\t100\nzeta\t\t4.5\nkv at part load\tm3/h\t31.2\t24.0"},
};
// A bend with the velocity above the limit of a liquid and another size.
const Values kBend = {
    {"KOMPID", "B90-40"}, {"TYPEID", "90-BEND"}, {"DN", "DN40"}, {"RAD", "57"},
    {"ANGLE", "90"}, {"KJI", "0.33"}, {"IN_VEL_MAXLOAD", "12.4"}, {"ERR", "49152"},
};
// A tube that chokes; its INFO ends in a line feed.
const Values kTube = {
    {"KOMPID", "TUBH-50"}, {"TYPEID", "TUBH"}, {"DN", "DN50"}, {"TUBELEN", "5"},
    {"ERR", "1"}, {"INFO", "Friction factor\t\t0.021\n"},
};
// The same tube choked so far that it has no result.
const Values kTubeNotCalculated = {
    {"KOMPID", "TUBH-50"}, {"TYPEID", "TUBH"}, {"DN", "DN50"}, {"TUBELEN", "5"},
    {"DP_MAXLOAD", "0"}, {"DT_MAXLOAD", "0"}, {"ERR", "135169"},
    {"INFO", "Friction factor\t\t0.021\n"},
};

}  // namespace

TEST_F(ReportFile, SeriesLineWithErrorWarningInfoAndChoke) {
  StoreScope::select("TASK_SERIES", "LINE_SUCTION_WET");
  noValue(nullptr, "GLOBVAR.DT_SCOOL");
  component(kStopValve);
  BVStruct* bend = component(kBend);
  component(kTubeNotCalculated);
  // The outlet pressure has no value; its prefix still widens the column.
  noValue(bend, "OUT_P_MAXLOAD");
  // The line's totals leave the tube out and name it.
  put(nullptr, "GLOBVAR.TOTAL_NOCALC", "TUBH-50");
  expectGolden("series.zeo");
}

TEST_F(ReportFile, SingleTypeOfFourSizes) {
  StoreScope::select("TASK_SINGLE", "LINE_NONE", "TUW straight");
  const char* const sizes[][4] = {{"TUWS-25", "DN25", "1", "15"},
                                  {"TUWS-32", "DN32", "1 1/4", "25"},
                                  {"TUWS-40", "DN40", "1 1/2", "36"},
                                  {"TUWS-50", "DN50", "2", "56"}};
  for (const auto& size : sizes)
    component({{"KOMPID", size[0]}, {"TYPEID", "TUW straight"}, {"DN", size[1]},
               {"INCH", size[2]}, {"KVMAX", size[3]}, {"KV", "14.1"}});
  // The smallest is too small, the largest too large; a size warning is no
  // matter of the single task.
  put((*QVListStore::getStructArr())[0], "ERR", "128");
  put((*QVListStore::getStructArr())[0], "KVMIN", "0.3");
  put((*QVListStore::getStructArr())[3], "ERR", "40960");
  expectGolden("single.zeo");
}

TEST_F(ReportFile, SafetyValveChosenNoneOrOutsideTheList) {
  struct Case {
    const char* golden;
    int valves;
    const char* select;
    const char* feedback;
  };
  const Case cases[] = {
      {"safety-chosen.zeo", 3, "1", "1"},
      {"safety-none.zeo", 3, "-1", "3"},
      {"safety-beyond.zeo", 3, "7", "1"},
      {"safety-empty.zeo", 0, "-1", "1"},
  };
  put({{"SAFETY.SF_STANDARD", "PREN_378_5"}, {"SAFETY.FLAG_SF_MASS", "VESSEL"},
       {"SAFETY.L_VESSEL", "3"}, {"SAFETY.D_VESSEL", "1.2"}, {"SAFETY.DIM_MASS", "612"},
       {"SAFETY.PSET", "17"}, {"SAFETY.PBACK", "1"}, {"SAFETY.SF_TEMP", "20"},
       {"SAFETY.PMAX", "19.7"}, {"SAFETY.SF_CAPACITY", "1480"}});
  StoreScope::select("TASK_SAFETY", "LINE_NONE", "QAT");
  const char* const names[] = {"QAT-15", "QAT-20", "QAT-25"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    QVListStore::getStructArr()->clear();
    for (int i = 0; i < c.valves; ++i)
      component({{"KOMPID", names[i]}, {"TYPEID", "QAT"}, {"DN", i == 0 ? "DN15" : "DN20"},
                 {"IN_RHO_MAXLOAD", "13.1"}, {"IN_DV_MAXLOAD", "0.0000096"}});
    put(nullptr, "SAFETY.SELECT", c.select);
    put(nullptr, "SAFETY.SF_ERR_R", c.feedback);
    expectGolden(c.golden);
  }
}

// A long label widens the label column of its whole section, the column
// headings with it; texts longer than any earlier limit are written whole,
// and fields after the fourth join the fourth.
TEST_F(ReportFile, LongTextsWidenTheirSectionAndAreWrittenWhole) {
  StoreScope::select("TASK_SERIES", "LINE_LIQUID_WITHOUT");
  const std::string longLabel = "Pressure drop of the check valve spring at the opening " +
                                std::string(400, '-') + " end";
  const std::string info = "Plain\t\tvalue\n" + longLabel + "\tbar\t0.05\n" +
                           "Six fields\tkg/h\t1\t2\t3\t4\n" + std::string(600, 'x');
  component({{"KOMPID", "FITUP-40x50"}, {"TYPEID", "FITUP"}, {"DN1", "DN40"}, {"DN2", "DN50"},
             {"DO", "54.5"}, {"LEN", "0"}, {"KJI", "0.12"}, {"INFO", info.c_str()}});
  component(kTube);
  expectGolden("long-label.zeo");
  const std::string written = readFile(path());
  EXPECT_NE(written.find(longLabel), std::string::npos);
  EXPECT_NE(written.find(std::string(600, 'x')), std::string::npos);
}

TEST_F(ReportFile, WritingReplacesTheFileWhole) {
  StoreScope::select("TASK_SERIES", "LINE_SUCTION_WET");
  component(kTube);
  writeFile(path(), "previous report\n");
  ASSERT_EQ(report_write_result_file(), 1);
  EXPECT_EQ(readFile(path()).rfind("Refrigerant", 0), 0u);
  // Nothing but the file itself is left in the directory.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    if (entry.path().extension() != ".err" && entry.path().extension() != ".dba") ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(ReportFile, AFailedWriteKeepsThePreviousFileAndSaysSo) {
  StoreScope::select("TASK_SERIES", "LINE_SUCTION_WET");
  for (int i = 0; i < 20; ++i) component(kTube);
  constexpr rlim_t kRoom = 8192;
  ASSERT_EQ(report_write_result_file(), 1);
  ASSERT_GT(readFile(path()).size(), kRoom);
  writeFile(path(), "previous report\n");

  // The disk runs full before the report is written whole (the error log
  // stays far below that).
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = kRoom;
  void (*previousSignal)(int) = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const int written = report_write_result_file();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousSignal);

  EXPECT_EQ(written, 0);
  EXPECT_EQ(readFile(path()), "previous report\n");
  EXPECT_EQ(count("File could not be written: " + path()), 1);

  // A directory that does not exist: nothing can be opened.
  result_->setBaseName(BVStr("missing/result"));
  BVFil::setDirectory(1, BVStr((dir_.path() + "/missing").c_str()));
  EXPECT_EQ(report_write_result_file(), 0);
  EXPECT_EQ(count("File could not be opened: " + path()), 1);
}
