// The shipped language data: the three language sheets and the UK help
// texts read without a warning or notice, a text for every key the pages,
// the report and the result file look up, and the status-code help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BVDataSheet.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "app_test_support.h"

namespace {

// Adds nothing to its base; it gives these tests their own group name, while the base brings
// boxShell_ and the directory service that the readers need.
class LanguageData : public CompDbTest {};

// Keys the pages, the report and the result file look up.
const char* const kKeys[] = {
    "TXT_UNNAMED", "TXT_UPTODATE", "TXT_TOUCHED", "TXT_NO_RESULT_EVAP_COND", "TXT_NO_RESULT_NO_FLOW",
    "TXT_WANTSAVE", "TXT_OK", "TXT_CANCEL",
    "TXT_CONTINUE", "TXT_LINE_NOT_SELECTED", "TXT_MOVING", "TXT_CLICKANYWHERE",
    "TXT_MAYNEEDRESTART", "TXT_FILEOPEN", "TXT_SAVE_AS", "TXT_WRONGEXTENSION", "TXT_INFODEFAULT",
    "TXT_PAGE", "TXT_REPORT_HEADER", "TXT_SNGL_CALCBASIS", "TXT_SNGL_HINT", "TXT_SNGL_BASIS_OF_TYPE",
    "TXT_SNGL_BASIS_ZERO", "TXT_OUT_OF_RANGE", "TXT_COMPONENTS",
    "TXT_SELECT_COMPONENT", "TXT_QUORVEL_VERSION", "TXT_QUORVEL_INDUSTRIAL_1",
    "TXT_QUORVEL_INDUSTRIAL_2", "TXT_VELOMAR_IS_1", "TXT_VELOMAR_IS_2", "TXT08", "TXT11", "NO_INFO",
    "REP_PROJECT_DATA", "REP_SYSTEM_DATA", "REP_OPERATION_DATA_1", "REP_TUBELINE", "REP_COMPONENT",
    "RES_1COL", "RES_VAL", "RES_ERR", "RES_WARN", "ACTION_SETUNIT", "KOMPID", "DN", "SF_CAPACITY",
    "SF_NO_VALVE", "SF_NOCAP", "SF_QEN_VESSEL", "SF_MIN", "SF_MAX", "SF_M_DIRECT", "SF_M_VOLFLOW",
    "SF_M_AVESSEL", "SF_M_VESSEL", "SF_M_COMPRESSOR", "ERR_GEN", "ERR_FOLLOW", "ERR_T_LOW",
    "ERR_T_HIGH", "ERR_P_LOW", "ERR_P_HIGH", "ERR_DP_LOW", "ERR_DP_HIGH", "ERR_KV_LOW",
    "ERR_P_P_EVAP", "ERR_M_CHOKE", "ERR_M_CHOKE2", "ERR_FLASH", "ERR_LINE", "ERR_NO_CALC",
    "ERR_LIB_T_LOW", "ERR_LIB_T_HIGH", "ERR_LIB_P_LOW", "ERR_LIB_P_HIGH", "ERR_REFRIG0",
    "ERR_REFRIG1", "ERR_REFRIG2", "ERR_REFRIG3", "ERR_REFRIG4", "ERR_REFRIG5", "ERR_REFRIG6",
    "WARN_VEL_LOW", "WARN_VEL_HIGH", "WARN_DIFF_SIZE", "COMP_HEADER", "COMP_HEADER_TYPE",
    "COMP_HEADER_SIZE", "COMP_REFRIG_0", "COMP_REFRIG_5", "COMP_REFRIG_OTHER", "SNGL_HEADER_NAME",
    "SNGL_HEADER_SIZE", "SNGL_HEADER_DP100", "SNGL_HEADER_DT100", "SNGL_HEADER_OPENU",
    "SNGL_HEADER_TURN", "SNGL_HEADER_INFO", "SNGL_HEADER_QMIN", "SNGL_HEADER_VEL100",
    "SNGL_HEADER_VELPART", "SNGL_HEADER_STATUS", "TASK_NONE", "TASK_SERIES", "TASK_SINGLE",
    "TASK_SAFETY", "SYSTEM_DRY", "SYSTEM_FLOOD", "SYSTEM_GFLOOD", "LINE_NONE", "LINE_LIQUID_WITH",
    "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET", "LINE_SUCTION_DRY", "LINE_DISCHARGE", "LINE_BYPASS",
    "LINE_EXT_SAFETY", "LINE_PRES_CONTROL", "LINE_INT_SAFETY", "GROUP_STOP", "GROUP_FILTER",
    "GROUP_REGULATING", "GROUP_MAIN", "GROUP_SOLENOID", "GROUP_CHECK", "GROUP_PRESSURE",
    "GROUP_SAFETY", "GROUP_PIPE", "G_NONE", "G_COND", "G_EVAP", "G_EVAP_FLAT", "G_GSEP", "G_COMPR",
    "LOAD", "MASSFLOW", "TEMP", "PRESSURE", "BASE_DP", "BASE_VEL", "BASE_DN", "SOFT", "HARD",
    "UNLOCKED", "LOCKED", "VESSEL", "VESSELAREA", "COMPRESSOR", "VOLUMEFLOW", "PREN_378_5",
    "SVENSK_KYLNORM", "SC_AMMONIA_UK", "SI", "Imperial", "T_TEMP", "T_DPRES", "T_KVFLOW",
    "MENU_FILE", "MENU_OPTIONS", "MENU_HELP", "ACTION_NEW", "ACTION_OPEN", "ACTION_SAVE",
    "ACTION_SAVEAS", "ACTION_BACK", "ACTION_PRINT_QUORVEL", "ACTION_REPORT", "ACTION_KNAPP1",
    "ACTION_KNAPP4", "ACTION_QUIT", "ACTION_EDIT_PREFERENCES", "ACTION_EDIT_UNITS",
    "ACTION_REFRESH", "ACTION_ABOUT", "ACTION_MANUAL", "ACTION_TABLES", "ACTION_TOUCHSIM",
    // Variable labels, by path.
    "GLOBVAR.T_EVAP", "GLOBVAR.Q_EVAP", "GLOBVAR.REC_SIZE_S", "GLOBVAR.KEY_LINE",
    "SINGLEVAR.KEY_SNGLTY", "SINGLEVAR.BASE_DP", "SAFETY.PSET", "SAFETY.FLAG_SF_MASS",
    "SAFETY.SF_CAPACITY", "THESTRUCT.KJI", "THESTRUCT.RAD", "THESTRUCT.AK", "THESTRUCT.STATUS",
    "THESTRUCT.IN_DV_MAXLOAD", "THESTRUCT.KVMAX", "_BRIV.INFO", "_PREF.LANGUAGE",
    // Component types.
    "TUW straight", "QAT", "90-BEND", "E-REDUCER",
};

// Each code is searched for on its own, so the order here does not matter. Only "C" is also the
// beginning of another code, "C<", which makes the order of the help lines matter for that pair.
const char* const kStatusCodes[] = {"T<", "T>",  "P<", "P>", "DP<", "DP>", "KV<",
                                    "Pend<", "X", "Fg", "L",  "R0", "R1",  "R2",
                                    "R3", "R4",  "R5", "R6", "C<", "C",   "DN"};

}  // namespace

// Calls readShippedLanguage and not loadShippedLanguage: the latter does nothing once an earlier
// test in the process has used it, and this test would then pass without reading anything.
TEST_F(LanguageData, SheetsAndHelpTextsReadWithoutWarningOrNotice) {
  // The counters may already hold records from before this point, so the test compares against
  // their sum at the start instead of expecting zero.
  const int warnings = BVErrZel::warningCount() + BVErrZel::fatalCount();
  testing::internal::CaptureStdout();
  readShippedLanguage();
  // Capturing ends before the first expectation, since failure messages also go to standard output
  // and would otherwise be swallowed.
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(BVErrZel::warningCount() + BVErrZel::fatalCount(), warnings) << log();
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(boxShell_.notices.empty()) << boxShell_.notices.front();
  EXPECT_TRUE(boxShell_.questions.empty());
  // Catches a warning that is printed without raising either counter.
  EXPECT_EQ(printed.find("Warning"), std::string::npos) << printed;
}

TEST_F(LanguageData, EveryKeyHasAnEnglishText) {
  loadShippedLanguage();
  for (const char* key : kKeys) {
    BVMLing* text = BVMLing::lookup(key);
    // Stops the test at the first missing key, because the next line uses the pointer.
    ASSERT_NE(text, nullptr) << key;
    // A key can exist and still have an empty text. This check lets the loop go on, so one run
    // names every empty text up to the first missing key.
    EXPECT_STRNE(text->getText(), "") << key;
  }
  // Texts the framework would otherwise show with a suffix or as the key.
  EXPECT_STREQ(BVMLing::lookup("TXT_UPTODATE")->getDefaultText(), "Up-to-date");
  // AppSetup takes the initial project name from this same key.
  EXPECT_STREQ(BVMLing::lookup("TXT_UNNAMED")->getDefaultText(), "Unnamed");
  EXPECT_STREQ(BVMLing::lookup("ERR_REFRIG0")->getDefaultText(),
               "The component does not suit the refrigerant");
  // Labels the pages quote stay as they are; placeholders are gone.
  EXPECT_STREQ(BVMLing::lookup("GLOBVAR.Q_EVAP")->getText(), "Evap. Capacity");
  EXPECT_STREQ(BVMLing::lookup("SAFETY.FLAG_SF_MASS")->getText(), "Give massflow by:");
  // These labels are checked for what they must not contain, so their wording may change freely
  // without touching the test.
  for (const char* path : {"THESTRUCT.KJI", "THESTRUCT.RAD", "THESTRUCT.AK", "THESTRUCT.DP0"}) {
    const std::string label = BVMLing::lookup(path)->getText();
    // A question mark anywhere in the label fails, not just one at the end.
    EXPECT_EQ(label.find('?'), std::string::npos) << path;
    // Compares the whole label; a longer one that merely contains this word would pass.
    EXPECT_NE(label, "Motstandstall") << path;
  }
  // A blank that matters stays with the program's own default.
  EXPECT_EQ(BVMLing::lookup("TXT_OF"), nullptr);
}

// For each code, the first help line that begins with it must be the line about that code and not
// about a longer one with the same beginning.
TEST_F(LanguageData, EachStatusCodeFindsItsOwnHelpLineFirst) {
  loadShippedLanguage();
  const BVList<BVStr>& lines = BVMLing::helpLinesOf("THESTRUCT.STATUS");
  // With no lines at all every code would fail in the same way, so the test stops here with one
  // message.
  ASSERT_GT(lines.count(), 0);
  for (const char* code : kStatusCodes) {
    const std::string c = code;
    int found = -1;
    // rfind with position 0 can match only at the start of the line, so this asks whether the line
    // begins with the code. The search ends at the first such line, even if a better one follows.
    for (int i = 0; i < lines.count() && found < 0; ++i)
      if (std::string(lines[i].getCValue()).rfind(c, 0) == 0) found = i;
    // Keeps -1 from being used as an index below.
    ASSERT_GE(found, 0) << code;
    const std::string line = lines[found].getCValue();
    // The code must be followed by a blank. If a "C<" line stood before the "C" line, the search
    // for "C" would stop there and find "<" at index 1. A line holding nothing but the code fails
    // as well: substr at the very end gives an empty string.
    EXPECT_EQ(line.substr(c.size(), 1), " ") << code << ": " << line;
  }
  // Fields, actions, tasks and component types have help.
  for (const char* key : {"GLOBVAR.T_EVAP", "SAFETY.PSET", "ACTION_REPORT", "TASK_SERIES",
                          "LINE_SUCTION_WET", "SYSTEM_DRY", "TUW straight", "THESTRUCT.KOMPID"})
    EXPECT_GT(BVMLing::helpLinesOf(key).count(), 0) << key;
}

// Compares the checksum stored with each sheet against one computed from the content just read, so
// a sheet edited without renewing its checksum fails here.
TEST_F(LanguageData, SheetsCarryTheirHeaderChecksum) {
  // Must come before the reading, because the kinds below name directory 1 and not a path.
  BVFil::setDirectory(1, BVStr(VELOMAR_DATA_DIR));
  for (const char* name : {"mling", "label"}) {
    // The kind has a name of its own, apart from the FILE_DBA that the language readers look up,
    // and it ends with each pass, before the next sheet makes another under the same name.
    BVFil kind("CHECK_DBA", 1, name, ".dba", "Sheet to check");
    // A separate sheet object, so the check does not depend on whether the language texts have
    // been loaded.
    BVDataSheet sheet(name);
    sheet.readTabDelimited(&kind);
    EXPECT_EQ(sheet.getStoredChecksum(), sheet.computeChecksum()) << name;
  }
}
