// The getters the result file reads rows through: ints, display texts,
// units and the three texts of a row with the column widths they widen.
#include <gtest/gtest.h>

#include <string>

#include "BVStruct.h"
#include "BVVar.h"
#include "app_struct_get.h"
#include "app_test_support.h"

namespace {

class RowTexts : public CompDbTest {
 protected:
  BVStruct* glob() { return BVStruct::lookupGlobal(BVStr("GLOBVAR")); }
};

}  // namespace

TEST_F(RowTexts, IntsDisplayTextsAndUnits) {
  BVStruct* s = newComponent("ROWS");
  set(s, "ERR", "72");
  EXPECT_EQ(struct_get_int(s, "ERR"), 72);
  EXPECT_STREQ(struct_get_unit(s, "ERR"), "");
  RestoreValues keep({"GLOBVAR.T_EVAP", "GLOBVAR.KEY_TASK"});
  BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1)->setCValueNoAction(BVStr("-10"));
  EXPECT_STREQ(struct_get_display(glob(), "T_EVAP"), "-10.0");
  EXPECT_STREQ(struct_get_unit(glob(), "T_EVAP"), "\xb0" "C");
  // An enumeration shows its choice in the current language.
  BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 1)->setCValueNoAction(BVStr("TASK_SERIES"));
  EXPECT_STREQ(struct_get_display(glob(), "KEY_TASK"), "Components in series");
  EXPECT_TRUE(boxShell_.questions.empty());
}

TEST_F(RowTexts, RowsWidenTheColumnsTheyUse) {
  RestoreValues keep({"GLOBVAR.T_EVAP", "GLOBVAR.KEY_TASK", "GLOBVAR.REC_SIZE_S"});
  BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1)->setCValueNoAction(BVStr("-10"));
  BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 1)->setCValueNoAction(BVStr("TASK_SERIES"));
  BVVar::lookupGlobal(BVStr("GLOBVAR.REC_SIZE_S"), 1)->setCValueNoAction(BVStr("TASK_SINGLE"));
  std::string label, unit, value;

  // With a unit: label, unit and value widen; the prefix stays.
  ReportWidths w;
  w.prefix = 4;
  w.label = 3;
  struct_get_row_texts(glob(), "T_EVAP", label, unit, value, w);
  EXPECT_EQ(label, "Evap.temp");
  EXPECT_EQ(unit, "\xb0" "C");
  EXPECT_EQ(value, "-10.0");
  EXPECT_EQ(w.prefix, 4u);
  EXPECT_EQ(w.label, 9u);
  EXPECT_EQ(w.unit, 2u);
  EXPECT_EQ(w.value, 5u);
  EXPECT_EQ(w.valueNoUnit, 0u);

  // Without a unit: label and the value-without-unit column.
  ReportWidths n;
  n.label = 40;
  struct_get_row_texts(glob(), "KEY_TASK", label, unit, value, n);
  EXPECT_EQ(value, "Components in series");
  EXPECT_EQ(unit, "");
  EXPECT_EQ(n.label, 40u);
  EXPECT_EQ(n.unit + n.value, 0u);
  EXPECT_EQ(n.valueNoUnit, value.size());

  // A text value that is the key of a text shows that text.
  struct_get_row_texts(glob(), "REC_SIZE_S", label, unit, value, n);
  EXPECT_EQ(value, "Single component");
  EXPECT_TRUE(boxShell_.questions.empty());
}

TEST_F(RowTexts, MissingMembersAreAskedAboutByNameAndStructure) {
  ReportWidths w;
  std::string label = "x", unit = "x", value = "x";
  EXPECT_EQ(struct_get_int(glob(), "NO_SUCH"), 0);
  EXPECT_STREQ(struct_get_display(glob(), "NO_SUCH"), "");
  EXPECT_STREQ(struct_get_unit(glob(), "NO_SUCH"), "");
  struct_get_row_texts(glob(), "NO_SUCH", label, unit, value, w);
  EXPECT_EQ(label + unit + value, "");
  EXPECT_EQ(w.label + w.unit + w.value + w.valueNoUnit, 0u);
  ASSERT_EQ(boxShell_.questions.size(), 4u);
  for (const std::string& q : boxShell_.questions)
    EXPECT_EQ(q, "No variable with name NO_SUCH found in struct GLOBVAR\nExit now?");
}
