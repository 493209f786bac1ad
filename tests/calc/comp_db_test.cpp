// The component database: reading its sheets, the reports on broken ones,
// and the queries by refrigerant, plant type and line, and for check valves.
#include <string>

#include "BVDataBase.h"
#include "BVErrZel.h"
#include "BVSTable.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "calc_run.h"
#include "comp_db.h"
#include "comp_db_test_support.h"

namespace {

int errorRecords() { return BVErrZel::fatalCount() + BVErrZel::warningCount(); }

std::string joined(const BVList<BVStr>& list) {
  std::string s;
  for (int i = 0; i < list.count(); ++i) s += (i ? "," : "") + std::string(list[i].getCValue());
  return s;
}

}  // namespace

TEST_F(CompDbTest, TheShippedCatalogueLoadsWithoutAnyReport) {
  const int before = errorRecords();
  const int badBefore = BVDataBase::badHeaderCount();
  QVBase* db = loadFrom(VELOMAR_DATA_DIR);
  EXPECT_EQ(errorRecords(), before) << log();
  EXPECT_EQ(BVDataBase::badHeaderCount(), badBefore);
  EXPECT_TRUE(boxShell_.boxes.empty());
  EXPECT_TRUE(boxShell_.questions.empty());
  EXPECT_EQ(QVBase::global(), db);

  // Every line of the types sheet that names a type of a component sheet
  // became a type with a prototype structure of the template's shape.
  BVList<BVStr> names;
  QVCompType::listTypeNames(names);
  EXPECT_GT(names.count(), 60);
  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  for (int i = 0; i < names.count(); ++i) {
    const char* name = names[i].getCValue();
    BVStruct* prototype = BVStruct::lookupGlobal(BVStr(name));
    ASSERT_NE(prototype, nullptr) << name;
    EXPECT_EQ(prototype->getPrototype(), templ) << name;
    EXPECT_STREQ(prototype->getFieldValue(BVStr("TYPEID")), name);
    EXPECT_STREQ(prototype->getRoleName(), "loc") << name;
    EXPECT_GE(db->getTypesSheet()->lineIndex(BVStr(name)), 2) << name;
  }

  // Seamless steel tube DN 50 is 60.3 x 2.9 mm (EN 10220): 54.5 mm inside.
  EXPECT_DOUBLE_EQ(getExactDiameterFromName("DN50"), 54.5);
  EXPECT_EQ(getSizeAtLeast(48), 50);
  // The classification knows the shipped stop valves and check valves.
  ASSERT_NE(QVCompType::find("TOQ/TUW straight"), nullptr);
  ASSERT_NE(QVCompType::find("ZOH"), nullptr);
  EXPECT_TRUE(db->isValveType("ZOH"));
  EXPECT_FALSE(db->isValveType("TUBH"));
  EXPECT_EQ(db->typeFitsRefrigerant("R717", "TUBH"), 1);

  // The module sheets' column labels are the ones the line text looks up:
  // by label and by position every line reads the same cell.
  for (const char* system : {"SYSTEM_DRY", "SYSTEM_FLOOD", "SYSTEM_GFLOOD"})
    for (int line = 1; line < QV_LINE_COUNT; ++line) {
      select(system, calc_line_key_names[line]);
      for (int i = 0; i < names.count(); ++i) {
        const char* name = names[i].getCValue();
        const char* byLabel = db->getLineText(name);
        const char* byColumn = db->getLineCell(calc_line_key_names[line], name);
        EXPECT_EQ(std::string(byLabel ? byLabel : "-"), std::string(byColumn ? byColumn : "-"))
            << system << " " << calc_line_key_names[line] << " " << name;
      }
    }
  EXPECT_EQ(errorRecords(), before);
}

TEST_F(CompDbTest, SheetsAreReadIntoTheApplicationsDatabaseWithTheirHeaders) {
  QVBase* db = load();
  EXPECT_EQ(count("error "), 0) << log();
  BVDataBase* sheets = db->getDataBase();
  EXPECT_EQ(sheets, qvAppDataBase());
  for (const char* name : {"types", "refrig", "kontra", "mod-dry", "mod-grav", "mod-pump",
                           "dntable", "co-valve", "co-tube", "co-bend", "co-fit"})
    EXPECT_NE(sheets->findSheet(BVStr(name)), nullptr) << name;
  // The kontra sheet's keys are on line 3; component sheets' keys are upper case.
  EXPECT_EQ(db->getKontraSheet()->columnIndex(BVStr("0.1")), 2);
  BVSTable* valves = sheets->findSheet(BVStr("co-valve"));
  EXPECT_EQ(valves->columnIndex(BVStr("KOMPID")), 0);
  EXPECT_EQ(QVCompType::getKompIdRegistry().count(), 16);
  // The standard sizes and the DN table, listed on standard output.
  EXPECT_EQ(getSizeList().count(), 10);
  EXPECT_NE(stdout_.find("    HELPER D=25, DEXACT=28.5 NAME=DN25\n"), std::string::npos);
  // The valve names hold a type once per row of "co-valve".
  EXPECT_EQ(db->getValveNames().count(), 11);
  EXPECT_TRUE(db->isValveType("MUV"));
  EXPECT_FALSE(db->isValveType("FITUP"));
  EXPECT_FALSE(db->isValveType(nullptr));
}

TEST_F(CompDbTest, BrokenSheetsAreReportedAndTheRestIsRead) {
  // A sheet changed after stamping, a sheet file that is missing.
  unstamped_ = {"refrig"};
  missing_ = {"co-bend"};
  const int badBefore = BVDataBase::badHeaderCount();
  QVBase* db = load();
  EXPECT_EQ(count("Checksum error in refrig.dba"), 1) << log();
  EXPECT_EQ(BVDataBase::badHeaderCount(), badBefore + 1);
  EXPECT_EQ(count("Error reading file"), 1);
  // Both sheets stay in use as read.
  EXPECT_EQ(db->typeFitsRefrigerant("R22", "CUZA"), 2);
  EXPECT_NE(QVCompType::find("FITUP"), nullptr);
}

TEST_F(CompDbTest, AComponentSheetWithoutItsKeyColumnsIsReported) {
  sheets_["co-fit"] =
      "0\tFittings\n"
      "ID\tTYPE\tDN1\n"
      "FITUP-20x25\tFITUP\tDN20\n";
  load();
  EXPECT_EQ(count("Column missing in sheet co-fit: TYPEID or KOMPID"), 1);
  EXPECT_NE(stdout_.find("   Error info--> icol=1, cell=TYPE\n"), std::string::npos);
  EXPECT_EQ(QVCompType::find("FITUP"), nullptr);
  EXPECT_NE(QVCompType::find("TUBH"), nullptr);
}

TEST_F(CompDbTest, DataUnderAColumnWithoutKeyIsReported) {
  sheets_["co-tube"] =
      "0\tTubes\n"
      "KOMPID\tTYPEID\tDN\t\tTUBELEN\n"
      "TUBH-20\tTUBH\tDN20\t22.3\t1\n";
  load();
  EXPECT_EQ(count("Column without key in sheet co-tube: column 3, line 2"), 1) << log();
}

TEST_F(CompDbTest, TheStandardSizesReportEveryBadLineAndKeepItsValue) {
  sheets_["dntable"] =
      "0\tDN\tinner diameter\n"
      "DN10\t10\t13.6\n"
      "DN15\t15\t17.3\n"
      "DN15\t15\t17.3\n"
      "DNx\tx\tnone\n"
      "none\t\t20\n"
      "DN25\t25\t28.5\n";
  load();
  EXPECT_EQ(count("Error in dntable.dba, at line 4, Not increasing: 15"), 1) << log();
  EXPECT_EQ(count("Error in dntable.dba, at line 5, number error: x"), 1);
  EXPECT_EQ(count("Empty cell dntable.dba, at line 6"), 1);
  // The boxes of the DN table's reader for the same cells.
  ASSERT_EQ(boxShell_.boxes.size(), 2u);
  EXPECT_EQ(boxShell_.boxes[0].first, "Database error");
  EXPECT_EQ(boxShell_.boxes[0].second, "dntable.dba: Integer expected at (5, 2):x");
  EXPECT_EQ(boxShell_.boxes[1].second, "dntable.dba: Double expected at (5, 3):none");
  // Every value stands as the conversion gave it.
  const BVList<double>& sizes = getSizeList();
  ASSERT_EQ(sizes.count(), 6);
  EXPECT_EQ(sizes[2], 15);
  EXPECT_EQ(sizes[3], 1e300);
  EXPECT_EQ(sizes[4], 0);
  EXPECT_EQ(getDnTable().count(), 6);
}

TEST_F(CompDbTest, RefrigerantCodesAndTheirLists) {
  QVBase* db = load();
  struct Case {
    const char* refrigerant;
    const char* type;
    int code;
  };
  const Case cases[] = {
      {"R717", "TUW straight", 1}, {"R744", "TUW straight", 0}, {"R22", "CUZA", 2},
      {"R22", "ZOH", 0},           // an empty cell
      {"R404A", "ZOH", -1},        // no column for the refrigerant
      {"R717", "XE", -1},          // no line for the type
      {"R717", "TYPEID", -1},      // the header line is no type line
      {nullptr, "ZOH", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db->typeFitsRefrigerant(c.refrigerant, c.type), c.code)
        << (c.refrigerant ? c.refrigerant : "null") << " " << c.type;

  BVList<BVStr> list;
  db->listRefrigerants(list, "CUZA", -1);
  EXPECT_EQ(joined(list), "R717,R744,R22");
  db->listRefrigerants(list, "ZOH", 0);  // appended: the list is not emptied
  EXPECT_EQ(joined(list), "R717,R744,R22,R22");
  list.clear();
  db->listRefrigerants(list, "TUW straight", 1);
  EXPECT_EQ(joined(list), "R717,R22");
  list.clear();
  db->listRefrigerants(list, "XE", -1);
  EXPECT_EQ(list.count(), 0);
}

TEST_F(CompDbTest, ThePlantTypeChoosesTheModuleSheet) {
  QVBase* db = load();
  BVDataBase* sheets = db->getDataBase();
  const std::pair<const char*, const char*> cases[] = {
      {"SYSTEM_FLOOD", "mod-pump"}, {"SYSTEM_GFLOOD", "mod-grav"}, {"SYSTEM_DRY", "mod-dry"}};
  for (const auto& [system, sheet] : cases) {
    select(system, "LINE_NONE");
    EXPECT_EQ(db->getSheetMod(), sheets->findSheet(BVStr(sheet))) << system;
  }
  select("SYSTEM_OTHER", "LINE_LIQUID_WITH");
  EXPECT_EQ(db->getSheetMod(), nullptr);
  EXPECT_EQ(count("Unknown system: SYSTEM_OTHER"), 1);
  // Every query that needs the sheet answers "not found".
  BVList<BVStr> lines;
  db->listLinesForType(lines, "TUW straight");
  EXPECT_EQ(lines.count(), 0);
  EXPECT_EQ(db->findLineForType("LINE_LIQUID_WITH", "TUW straight"), -1);
  EXPECT_EQ(db->getLineCell("LINE_LIQUID_WITH", "TUW straight"), nullptr);
  EXPECT_EQ(db->getLineText("TUW straight"), nullptr);
}

TEST_F(CompDbTest, LinesOfATypeFollowThePlantType) {
  // A cell beyond the last line's column names no line.
  sheets_["mod-pump"] += "TUBH\t\t\t\t\t\t\t\t\t\tB2\n";
  QVBase* db = load();
  BVList<BVStr> lines;
  select("SYSTEM_DRY", "LINE_NONE");
  db->listLinesForType(lines, "TUW straight");
  EXPECT_EQ(joined(lines),
            "LINE_LIQUID_WITH,LINE_SUCTION_DRY,LINE_DISCHARGE,LINE_BYPASS,LINE_EXT_SAFETY,"
            "LINE_PRES_CONTROL,LINE_INT_SAFETY");
  EXPECT_EQ(db->findLineForType("LINE_SUCTION_DRY", "TUW straight"), 1);
  EXPECT_EQ(db->findLineForType("LINE_SUCTION_WET", "TUW straight"), -1);
  select("SYSTEM_FLOOD", "LINE_NONE");
  lines.clear();
  db->listLinesForType(lines, "QAT");
  EXPECT_EQ(joined(lines), "LINE_EXT_SAFETY,LINE_INT_SAFETY");
  EXPECT_EQ(db->findLineForType("LINE_SUCTION_WET", "TUW straight"), 2);
  lines.clear();
  db->listLinesForType(lines, "TUBH");
  EXPECT_EQ(lines.count(), 0);
  db->listLinesForType(lines, "FITUP");  // not in the sheet
  EXPECT_EQ(lines.count(), 0);
}

TEST_F(CompDbTest, LineCellAndLineTextNameTheSameColumnForEveryLine) {
  QVBase* db = load();
  select("SYSTEM_FLOOD", "LINE_NONE");
  // LINE_NONE reads column 0, the type name itself.
  EXPECT_STREQ(db->getLineCell("LINE_NONE", "MUV"), "MUV");
  EXPECT_EQ(db->getLineText("MUV"), nullptr);
  const char* const keys[] = {"LINE_LIQUID_WITH",  "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET",
                              "LINE_SUCTION_DRY",  "LINE_DISCHARGE",      "LINE_BYPASS",
                              "LINE_EXT_SAFETY",   "LINE_PRES_CONTROL",   "LINE_INT_SAFETY"};
  for (int i = 0; i < 9; ++i) {
    select("SYSTEM_FLOOD", keys[i]);
    const std::string expected = "c" + std::to_string(i + 1);
    const char* cell = db->getLineCell(keys[i], "BQ+CUZS");
    const char* text = db->getLineText("BQ+CUZS");
    ASSERT_NE(cell, nullptr) << keys[i];
    ASSERT_NE(text, nullptr) << keys[i];
    EXPECT_EQ(cell, expected) << keys[i];
    EXPECT_EQ(text, expected) << keys[i];
  }
  EXPECT_EQ(db->getLineCell("LINE_OTHER", "BQ+CUZS"), nullptr);
  EXPECT_EQ(db->getLineCell("LINE_LIQUID_WITH", "XE"), nullptr);
  EXPECT_EQ(db->getLineCell("LINE_EXT_SAFETY", "MUV"), nullptr);  // an empty cell
}

TEST_F(CompDbTest, OpeningPressureChoiceOfACheckValve) {
  QVBase* db = load();
  struct Case {
    const char* kompid;
    const char* wanted;
    const char* chosen;
  };
  const Case cases[] = {
      {"ZOH-25", "0.2", "0.1"},    {"ZOH-25", "0.05", "0.05"}, {"ZOH-25", "0.001", "0.05"},
      {"ZOH-25", "5", "0.3"},      {"ZOH-25", "abc", "0.05"},  {"ZOH-50", "0.05", "0.1"},
      {"ZOH-80", "0.3", ""},       {"XE-25", "0.3", ""},       {"BQCZ-25", "0.2", "0.05"},
  };
  for (const Case& c : cases) {
    std::string result = "old";
    EXPECT_EQ(db->getDpOpenChoice(c.kompid, c.wanted, result), 1);
    EXPECT_EQ(result, c.chosen) << c.kompid << " " << c.wanted;
  }
}

TEST_F(CompDbTest, KKontraIsSetOnlyWhereTheSheetHasIt) {
  QVBase* db = load();
  BVStruct* s = newComponent("CHECK-1");
  BVVar* kkontra = s->lookupField(BVStr("KKONTRA"), 1);
  kkontra->setFlags(0);
  EXPECT_EQ(db->setKKontra(s, "ZOH-50", "0.05"), 0);
  EXPECT_EQ(db->setKKontra(s, "XE-25", "0.1"), 0);
  EXPECT_EQ(count("Internal error: No KKONTRA for valve=ZOH-50, DPOPEN=0.05"), 1);
  EXPECT_EQ(count("Internal error: No KKONTRA for valve=XE-25, DPOPEN=0.1"), 1);
  EXPECT_EQ(value(s, "KKONTRA"), "0");
  EXPECT_EQ(kkontra->getFlags(), 0);
  EXPECT_EQ(db->setKKontra(s, "ZOH-50", "0.3"), 1);
  EXPECT_EQ(value(s, "KKONTRA"), "3.1");
  EXPECT_EQ(kkontra->getFlags(), 1);
}

TEST_F(CompDbTest, ComponentStructuresNeverTakeTheNameOfOtherGlobals) {
  QVBase* db = load();
  BVStruct* globvar = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  const int globvarFields = globvar->getFieldCount();
  for (const char* name : {"GLOBVAR", "THESTRUCT", "COMPLIST", "GLOBVAR.CURBOX", "GLOBVAR.NEW", ""})
    EXPECT_EQ(db->createComponentStruct(name, "TUW straight"), nullptr) << name;
  EXPECT_EQ(count("Name of a global variable that is no component structure"), 3) << log();
  EXPECT_EQ(count("Not a name for a component structure"), 3);
  EXPECT_EQ(globvar->getFieldCount(), globvarFields);
  EXPECT_EQ(value(BVStruct::lookupGlobal(BVStr("THESTRUCT")), "KOMPID"), "-");

  // A component structure of that name is filled again; a new one is made.
  BVStruct* made = db->createComponentStruct("VALVE-1", "MUV");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(value(made, "KOMPID"), "MUV-25");
  EXPECT_EQ(value(made, "TYPEID"), "MUV");
  EXPECT_EQ(db->createComponentStruct("VALVE-1", "TUW straight"), made);
  EXPECT_EQ(value(made, "KOMPID"), "TUWS-20");
  EXPECT_EQ(value(made, "TYPEID"), "TUW straight");
  // An unknown type leaves the structure unfilled.
  EXPECT_EQ(db->createComponentStruct("VALVE-1", "XE"), made);
  EXPECT_EQ(count("Internal error 0: Type not found: XE"), 1);
  EXPECT_EQ(value(made, "TYPEID"), "TUW straight");
  delete made;
}
