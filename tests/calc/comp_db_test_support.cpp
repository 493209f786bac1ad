/*
 * Turns tab-delimited texts into a loaded component database. SetUp puts the texts into sheets_
 * and swaps in a recording shell and a directory service fixed to the temporary directory; a test
 * may then alter sheets_, missing_ or unstamped_ before it calls load. load writes and stamps the
 * files, then builds a QVBase from them while stdout is captured. TearDown deletes the structures
 * made by newComponent and puts the earlier shell, directory service and global values back.
 */
#include "comp_db_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "BVDataSheet.h"
#include "BVStruct.h"
#include "BVVar.h"

namespace {

// The small catalogue. Columns are separated by tabs; every line of a type
// fills the same columns.
const char* const kTypes =
    "0\tComponent types\n"
    "TYPEID\tGroupID\tSymbol\tFigure\tSeries\tSingle\tSafety\n"
    "TUW straight\tGROUP_STOP\tSYM_STOP\t\t1\t1\t0\n"
    "MUV\tGROUP_REGULATING\tSYM_REG\t\t1\t1\t0\n"
    "ZOH\tGROUP_CHECK\tSYM_CHECK\t\t1\t0\t0\n"
    "CUZA\tGROUP_CHECK\tSYM_CHECK\t\t1\t1\t0\n"
    "BQ+CUZS\tGROUP_MAIN\t\t\t1\t1\t0\n"
    "QAT\tGROUP_SAFETY\tSYM_SAFETY\t\t0\t0\t1\n"
    "TUBH\tGROUP_PIPE\tSYM_TUBE\ttubefigure\t1\t1\tx\n"
    "FITUP\tGROUP_PIPE\tSYM_ENLARGE\t\t1\t0\t0\n";

const char* const kRefrig =
    "0\tRefrigerants\n"
    "TYPEID\tR717\tR744\tR22\n"
    "TUW straight\t1\t0\t1\n"
    "MUV\t1\t1\t1\n"
    "ZOH\t1\t1\t\n"
    "CUZA\t1\t0\t2\n"
    "BQ+CUZS\t1\t1\t1\n"
    "QAT\t1\t0\t1\n"
    "TUBH\t1\t1\t1\n"
    "FITUP\t1\t1\t1\n";

// The blank cells carry test cases: ZOH-50 has none at 0.05, so the fill test expects the offer
// 0.1,0.3, and ZOH-80, blank throughout, offers nothing.
const char* const kKontra =
    "0\tCheck valves\n"
    "\tKKONTRA by opening pressure difference\n"
    "\n"
    "KOMPID\t0.05\t0.1\t0.3\n"
    "ZOH-25\t2.1\t2.5\t3.0\n"
    "ZOH-50\t\t2.6\t3.1\n"
    "ZOH-80\t\t\t\n"
    "CUZA-25\t1.9\t\t\n"
    "BQCZ-25\t2.0\t\t3.2\n";

// The two literals join into one line of ten columns; the tab ending the first piece keeps
// By-pass/defrost and Ext.safety apart.
const char* const kModHeader =
    "TYPEID\tLiquid with\tLiquid without\tWetsuction\tDrysuction\tDischarge\tBy-pass/defrost\t"
    "Ext.safety\tpres.control\tInt.safety\n";

std::string modSheet(const char* title, bool dry) {
  std::string s = std::string("0\t") + title + "\n" + kModHeader;
  // Only this row depends on dry: with it set, Liquid without and Wetsuction are blank.
  s += dry ? "TUW straight\tB2\t\t\tB5\tB4\tB4\tB7\tB7\tB7\n"
           : "TUW straight\tB2\tB2\tB6\tB5\tB4\tB4\tB7\tB7\tB7\n";
  s += "MUV\tB3\tB2\t\tB5\tB4\tB4\t\t\t\n";
  s += "ZOH\tB2\tB2\tB6\tB5\tB4\tB4\t\t\t\n";
  s += "CUZA\tB2\tB2\tB6\tB5\tB4\tB4\t\t\t\n";
  // One text per column, to see which column a lookup reads.
  s += "BQ+CUZS\tc1\tc2\tc3\tc4\tc5\tc6\tc7\tc8\tc9\n";
  s += "QAT\t\t\t\t\t\t\tB7\t\tB7\n";
  return s;
}

const char* const kDnTable =
    "0\tDN\tinner diameter [mm]\n"
    "DN10\t10\t13.6\n"
    "DN15\t15\t17.3\n"
    "DN20\t20\t22.3\n"
    "DN25\t25\t28.5\n"
    "DN32\t32\t37.2\n"
    "DN40\t40\t43.1\n"
    "DN50\t50\t54.5\n"
    "DN65\t65\t70.3\n"
    "DN80\t80\t82.5\n"
    "DN100\t100\t107.1\n";

// The key column written in lower case: component sheets' keys are
// upper-cased when read.
const char* const kValves =
    "0\tValves\n"
    "kompid\tTYPEID\tKINDID\tDN\tDI\tKVMAX\tMAXP\tOPENING\tSP_TURN\tFIGURE\n"
    "TUWS-20\tTUW straight\tVALVE\tDN20\t22.3\t8.8\t40\n"
    "TUWS-25\tTUW straight\tVALVE\tDN25\t28.5\t15\t40\n"
    "TUWS-32\tTUW straight\tVALVE\tDN32\t37.2\t25\t40\n"
    "MUV-25\tMUV\tVALVE\tDN25\t28.5\t10\t40\t40\t2\tmuvfigure\n"
    "MUV-50\tMUV\tVALVE\tDN50\t54.5\t40\t40\t40\t3\tmuvfigure\n"
    "ZOH-25\tZOH\tVALVE\tDN25\t28.5\t14\t52\n"
    "ZOH-50\tZOH\tVALVE\tDN50\t54.5\t55\t52\n"
    "ZOH-80\tZOH\tVALVE\tDN80\t82.5\t130\t52\n"
    "CUZA-25\tCUZA\tVALVE\tDN25\t28.5\t15\t40\n"
    "BQCZ-25\tBQ+CUZS\tVALVE\tDN25\t28.5\t14\t40\n"
    "QAT-25\tQAT\tVALVE\tDN25\t28.5\t12\t40\n";

// TUBELEN is 2 for TUBH-50 but 1 for TUBH-20, so a test can tell a kept length from one refilled
// from the row.
const char* const kTubes =
    "0\tTubes\n"
    "KOMPID\tTYPEID\tKINDID\tDN\tDI\tTUBELEN\n"
    "TUBH-20\tTUBH\tOTHER\tDN20\t22.3\t1\n"
    "TUBH-25\tTUBH\tOTHER\tDN25\t28.5\t1\n"
    "TUBH-50\tTUBH\tOTHER\tDN50\t54.5\t2\n";

const char* const kBends =
    "0\tBends\n"
    "KOMPID\tTYPEID\tKINDID\tDN\tDI\tRAD\tANGLE\n";

// DI and DO follow DN1 and DN2: for FITUP-20x25 they are 22.3 and 28.5, the kDnTable diameters of
// DN20 and DN25.
const char* const kFittings =
    "0\tFittings\n"
    "KOMPID\tTYPEID\tKINDID\tDN1\tDN2\tDI\tDO\tLEN\n"
    "FITUP-20x25\tFITUP\tOTHER\tDN20\tDN25\t22.3\t28.5\t0\n"
    "FITUP-25x32\tFITUP\tOTHER\tDN25\tDN32\t28.5\t37.2\t0\n";

bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void CompDbTest::SetUp() {
  VocabTest::SetUp();
  previous_ = bvSetShell(&boxShell_);
  // Installed by raw pointer, so the member must keep the service alive until TearDown has put the
  // previous one back.
  directories_ = std::make_unique<FixedDirectoryService>(dir_.path());
  previousDirectories_ = BVFil::setDirectoryService(directories_.get());
  BVFil::resetDirectories();
  // The 1 is the directory number that load and loadFrom pass to setDirectory; the two must agree.
  kind_ = std::make_unique<BVFil>("FILE_DBA", 1, "types", ".dba", "File with database sheet");
  restore_ = std::make_unique<RestoreValues>(std::initializer_list<const char*>{
      "GLOBVAR.KEY_SYSTEM", "GLOBVAR.KEY_LINE", "GLOBVAR.REFRIG"});
  qvResetComponentDatabase();
  sheets_ = {{"types", kTypes},
             {"refrig", kRefrig},
             {"kontra", kKontra},
             {"mod-dry", modSheet("Dry expansion", true)},
             {"mod-grav", modSheet("Gravity", false)},
             {"mod-pump", modSheet("Pump circulation", false)},
             {"dntable", kDnTable},
             {"co-valve", kValves},
             {"co-tube", kTubes},
             {"co-bend", kBends},
             {"co-fit", kFittings}};
}

// Undoes SetUp from its last step backwards, so the vocabulary of the base fixture goes last,
// after the structures copied from it.
void CompDbTest::TearDown() {
  // The fixture owns what newComponent returned; a test that deletes such a structure itself would
  // cause a second delete here.
  for (BVStruct* s : components_) delete s;
  qvResetComponentDatabase();
  restore_.reset();
  kind_.reset();
  BVFil::setDirectoryService(previousDirectories_);
  BVFil::resetDirectories();
  bvSetShell(previous_);
  VocabTest::TearDown();
}

void CompDbTest::writeSheets(const std::string& directory) {
  for (const auto& [name, text] : sheets_) {
    if (listed(missing_, name)) continue;
    const std::string path = directory + "/" + name + ".dba";
    writeFile(path, text);
    if (listed(unstamped_, name)) continue;
    // Stamp the sheet as the shipped ones are: its checksum in the first cell.
    BVFil stampKind("STAMP_DBA", 1, name.c_str(), ".dba", "Sheet to stamp");
    BVDataSheet sheet(name.c_str());
    sheet.readTabDelimited(&stampKind);
    sheet.setStoredChecksum(sheet.computeChecksum());
    // Opening with "w" discards the raw text written above, leaving just the stamped form of the
    // sheet.
    std::FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    sheet.write(out);
    std::fclose(out);
  }
}

QVBase* CompDbTest::load() {
  // Must precede writeSheets, which reads the sheets back through directory 1 to compute their
  // checksums.
  BVFil::setDirectory(1, dir_.path().c_str());
  writeSheets(dir_.path());
  return loadFrom(dir_.path());
}

// Writes no sheets, so sheets_, missing_ and unstamped_ have no effect on a direct call. Each call
// replaces stdout_.
QVBase* CompDbTest::loadFrom(const std::string& directory) {
  BVFil::setDirectory(1, directory.c_str());
  testing::internal::CaptureStdout();
  QVBase* base = new QVBase();
  stdout_ = testing::internal::GetCapturedStdout();
  return base;
}

std::string CompDbTest::log() const { return readFile(dir_.file("briv.err")); }

// Counts occurrences in the whole log text, so a piece found twice in one record counts twice. The
// search resumes one character further on, which includes overlaps: "aa" in "aaa" gives 2.
int CompDbTest::count(const std::string& piece) const {
  const std::string text = log();
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// These are the three names SetUp hands to restore_; a further variable set here must be added
// there, or its value leaks into later tests.
void CompDbTest::select(const char* system, const char* line, const char* refrig) {
  BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"), 1)->setCValueNoAction(BVStr(system));
  BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_LINE"), 1)->setCValueNoAction(BVStr(line));
  BVVar::lookupGlobal(BVStr("GLOBVAR.REFRIG"), 1)->setCValueNoAction(BVStr(refrig));
}

// The copy goes into the global scope, so a test can also find it by name, as the fill test does
// with TUBE-3.
BVStruct* CompDbTest::newComponent(const char* name) {
  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  BVStruct* s = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr(name)));
  components_.push_back(s);
  return s;
}

// A missing member yields "(missing)", which a comparison can tell from an empty value.
std::string CompDbTest::value(BVStruct* s, const char* member) {
  BVVar* var = s->lookupField(BVStr(member), 0);
  return var ? var->getCValue() : "(missing)";
}

void CompDbTest::set(BVStruct* s, const char* member, const char* text) {
  s->lookupField(BVStr(member), 1)->setCValue(BVStr(text));
}
