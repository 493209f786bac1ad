// Component classification: element kinds, valve families, check-valve
// classes, safety-valve families, the variant code by plant type and line,
// and the refrigerant suitability code.
#include <gtest/gtest.h>

#include <string>

#include "calc_records.h"
#include "comp_class.h"
#include "comp_db_test_support.h"

namespace {

LineComponent record(const char* type, int dn = 0) {
  LineComponent rec;
  rec.type_id = type;
  rec.dn = dn;
  return rec;
}

// Keeps calc_sys.line and puts it back.
class CompClassTest : public CompDbTest {
 protected:
  // The line is saved after the base set-up and put back before the base tears down, so the base
  // finds the value it left.
  void SetUp() override {
    CompDbTest::SetUp();
    savedLine_ = calc_sys.line;
  }
  void TearDown() override {
    calc_sys.line = savedLine_;
    CompDbTest::TearDown();
  }
  int savedLine_ = 0;
};

}  // namespace

// A type that contains none of the patterns counts as a valve. That is where NAJ, the empty text,
// null and the lower-case "bend" end up, so COMP_VALVE does not prove that a type is known.
TEST(CompClass, ElementKindByTheFirstPatternContained) {
  const std::pair<const char*, int> cases[] = {
      {"90-BEND", COMP_BEND},         {"45-BEND", COMP_BEND},
      {"FITUP", COMP_FITTING_UP},     {"FITDN", COMP_FITTING_DOWN},
      {"C-REDUCER", COMP_FITTING_DOWN}, {"E-REDUCER", COMP_FITTING_DOWN},
      {"TUBH", COMP_TUBE_HORIZONTAL}, {"H-PIPE", COMP_TUBE_HORIZONTAL},
      {"TUBUP", COMP_TUBE_UP},        {"VU-PIPE", COMP_TUBE_UP},
      {"TUBDN", COMP_TUBE_DOWN},      {"VD-PIPE", COMP_TUBE_DOWN},
      {"NAJ", COMP_VALVE},            {"QAT", COMP_VALVE},
      {"", COMP_VALVE},               {nullptr, COMP_VALVE},
      {"TUBH-BEND", COMP_BEND},       // the first rule wins
      {"bend", COMP_VALVE},           // patterns compare case-sensitively
  };
  for (const auto& [type, kind] : cases) EXPECT_EQ(comp_kind(type), kind) << (type ? type : "null");
  EXPECT_EQ(key_contains("CUZ", nullptr), 0);
  EXPECT_EQ(key_contains(nullptr, "CUZ"), 0);
  // The pattern is the first argument: an empty pattern is contained in any text, whereas null on
  // either side gives 0.
  EXPECT_EQ(key_contains("", "CUZ"), 1);
}

TEST(CompClass, ValveFamiliesCompareTheWholeText) {
  struct Case {
    const char* type;
    int stop, filter, regulator, bqfl;
  };
  // Near misses stand beside the listed names: "TOQ" without its body form, "XE " with a trailing
  // blank and "MUV-X" belong to no family. Each row is put to all four queries, so a type that
  // slipped into a second family would fail too.
  const Case cases[] = {
      {"TOQ straight", 1, 0, 0, 0}, {"TOQ", 0, 0, 0, 0},         {"TOQ/TUW angle", 1, 0, 0, 0},
      {"WEX", 1, 0, 0, 0},          {"tuw straight", 0, 0, 0, 0}, {"NUP/TAJ angle", 0, 1, 0, 0},
      {"XE", 0, 1, 0, 0},           {"XE ", 0, 0, 0, 0},          {"MUV", 0, 0, 1, 0},
      {"MUV-V", 0, 0, 1, 0},        {"MUV-X", 0, 0, 0, 0},        {"BQFL", 0, 0, 0, 1},
      {"BQ", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const LineComponent rec = record(c.type);
    EXPECT_EQ(comp_is_stop_valve(&rec), c.stop) << c.type;
    EXPECT_EQ(comp_is_filter(&rec), c.filter) << c.type;
    EXPECT_EQ(comp_is_regulator(&rec), c.regulator) << c.type;
    EXPECT_EQ(comp_is_bqfl(&rec), c.bqfl) << c.type;
  }
}

TEST(CompClass, CheckValveClasses) {
  struct Case {
    const char* type;
    int dn;
    int checkClass;
  };
  // The CUZ types are class 1 at DN 25 as well as DN 100, but ZOH is split by size: class 2 below
  // DN 50 and class 3 from there on. The rows for 49 and 50 hold that edge. "ZOHX" and "cuz" show
  // that a longer name or another case does not match.
  const Case cases[] = {{"CUZA", 25, 1},   {"BQ+CUZS", 100, 1}, {"ZOH", 40, 2}, {"ZOH", 50, 3},
                        {"ZOH", 49, 2},    {"ZOHX", 25, 0},     {"NAJ", 25, 0}, {"cuz", 25, 0}};
  for (const Case& c : cases) {
    const LineComponent rec = record(c.type, c.dn);
    EXPECT_EQ(comp_check_class(&rec), c.checkClass) << c.type << " DN" << c.dn;
    EXPECT_EQ(comp_is_check_family(&rec), c.checkClass > 0 ? 1 : 0) << c.type;
  }
  const LineComponent zoh = record("ZOH", 25);
  EXPECT_EQ(comp_is_spring_check(&zoh), 1);
  EXPECT_EQ(comp_is_cuz(&zoh), 0);
}

// The query also writes: a recognised family moves calc_sys.line to 7, and any other type leaves
// the line alone. This test runs without the fixture, so it saves and restores the line itself.
TEST(CompClass, SafetyValveFamiliesCountAsExternalSafety) {
  const int saved = calc_sys.line;
  const std::pair<const char*, int> cases[] = {{"QAT", 1},     {"QAT+QEN", 2}, {"QEN+QAT", 2},
                                               {"QEN", 2},     {"RYM", 3},     {"NAJ", 0},
                                               {"QAT ", 0}};
  for (const auto& [type, family] : cases) {
    // Set anew for each row, since a 7 left by the row before would hide a family that fails to
    // move the line.
    calc_sys.line = 4;
    const LineComponent rec = record(type);
    EXPECT_EQ(safety_valve_family(&rec), family) << type;
    EXPECT_EQ(calc_sys.line, family ? 7 : 4) << type;
  }
  calc_sys.line = saved;
}

TEST_F(CompClassTest, VariantByPlantTypeAndLine) {
  load();
  struct Case {
    const char* system;
    int line;
    const char* type;
    int variant;
  };
  const Case cases[] = {
      {"SYSTEM_FLOOD", 1, "MUV", VARIANT_B3},  {"SYSTEM_FLOOD", 2, "MUV", VARIANT_B2},
      {"SYSTEM_FLOOD", 3, "MUV", VARIANT_NONE},  // not used on that line
      {"SYSTEM_FLOOD", 4, "TUW straight", VARIANT_B5},
      {"SYSTEM_GFLOOD", 3, "TUW straight", VARIANT_B6},
      {"SYSTEM_DRY", 3, "TUW straight", VARIANT_NONE},
      {"SYSTEM_FLOOD", 5, "ZOH", VARIANT_B4},  {"SYSTEM_FLOOD", 7, "QAT", VARIANT_B7},
      {"SYSTEM_FLOOD", 1, "BQ+CUZS", VARIANT_NONE},  // "c1" is no variant code
      {"SYSTEM_FLOOD", 1, "TUBH", VARIANT_NONE},     // not in the sheet
      {"SYSTEM_FLOOD", 0, "MUV", VARIANT_NONE},      // LINE_NONE reads the type name
      {"SYSTEM_FLOOD", 12, "MUV", VARIANT_NONE},     // no such line
  };
  for (const Case& c : cases) {
    select(c.system, "LINE_NONE");
    // Written directly after select(), because a number such as 12 has no line key that could be
    // selected.
    calc_sys.line = c.line;
    const LineComponent rec = record(c.type);
    EXPECT_EQ(comp_variant(&rec), c.variant) << c.system << " " << c.line << " " << c.type;
  }
  select("SYSTEM_FLOOD", "LINE_NONE");
  const LineComponent muv = record("MUV");
  calc_sys.line = 1;
  EXPECT_STREQ(comp_variant_text(&muv), "B3");
  EXPECT_EQ(comp_is_variant_b3(&muv), 1);
  EXPECT_EQ(comp_is_b3_liquid(&muv), 1);
  // Only the line changes here, yet both answers turn to 0: the variant is looked up at each call
  // and not kept in the record.
  calc_sys.line = 2;
  EXPECT_EQ(comp_is_variant_b3(&muv), 0);
  EXPECT_EQ(comp_is_b3_liquid(&muv), 0);
  EXPECT_EQ(count("error "), 0) << log();
}

TEST_F(CompClassTest, RefrigerantSuitabilityCodes) {
  const LineComponent zoh = record("ZOH");
  select("SYSTEM_FLOOD", "LINE_NONE", "R717");
  // Without a database every named type counts as not listed.
  EXPECT_EQ(refrig_get_int("ZOH"), 6);
  // This check and the one before it need the state without a database, so they must stay ahead of
  // load().
  EXPECT_EQ(comp_variant_text(&zoh), nullptr);
  load();
  const struct {
    const char* refrig;
    const char* type;
    // The database answers -1 both for a refrigerant without a column (R404A) and for a type
    // without a row (XE); refrig_get_int turns either into 6. An empty cell, as for ZOH with R22,
    // stays 0, and a null type gives 1.
    int code;
  } cases[] = {{"R717", nullptr, 1}, {"R717", "ZOH", 1}, {"R744", "CUZA", 0}, {"R22", "CUZA", 2},
               {"R22", "ZOH", 0},    {"R404A", "ZOH", 6}, {"R717", "XE", 6}};
  for (const auto& c : cases) {
    select("SYSTEM_FLOOD", "LINE_NONE", c.refrig);
    EXPECT_EQ(refrig_get_int(c.type), c.code) << c.refrig << " " << (c.type ? c.type : "null");
  }
}
