// Component types: building them from the rows of the component sheets,
// the reports on inconsistent rows, the size choices and the types sheet.
#include <algorithm>
#include <string>
#include <vector>

#include "BVDataBase.h"
#include "BVRole.h"
#include "BVSTable.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "comp_db.h"
#include "comp_db_test_support.h"

namespace {

// Joins the names with commas and no spaces, so that a whole list and its order are checked with
// one string; an empty list gives an empty string.
std::string names(const BVList<BVStr>& list) {
  std::string s;
  for (int i = 0; i < list.count(); ++i) s += (i ? "," : "") + std::string(list[i].getCValue());
  return s;
}

std::string names(const BVList<QVCompSize*>& list) {
  std::string s;
  for (int i = 0; i < list.count(); ++i) s += (i ? "," : "") + std::string(list[i]->getName());
  return s;
}

std::string numbers(const BVList<int>& list) {
  std::string s;
  for (int i = 0; i < list.count(); ++i) s += (i ? "," : "") + std::to_string(list[i]);
  return s;
}

// Cuts each size to a whole number, so 6.5 would read as 6; use it for sizes without a fraction.
std::string numbers(const BVList<double>& list) {
  std::string s;
  for (int i = 0; i < list.count(); ++i) s += (i ? "," : "") + std::to_string(int(list[i]));
  return s;
}

// Pictures that know a few symbols and keep what they were asked to draw.
class FakePictures : public QVCompPictures {
 public:
  int hasSymbol(const char* name) override {
    return std::string(name) == "SYM_STOP" || std::string(name) == "GENERIC";
  }
  // Draws nothing and returns no model; the recorded text is the result that the tests look at. A
  // missing prototype is written as "-".
  GRModel* makeIcon(const char* symbol, BVStruct* prototype) override {
    calls.push_back(std::string("icon ") + symbol + " " + (prototype ? prototype->getName() : "-"));
    return nullptr;
  }
  // Succeeds for "tubefigure" alone, so that any other name, "nofigure" included, takes the path
  // of a figure that cannot be read.
  int readLayout(GRGroup*, const char* name) override {
    calls.push_back(std::string("read ") + name);
    return std::string(name) == "tubefigure";
  }
  void fitFigure(GRGroup*, int w, int h) override {
    calls.push_back("fit " + std::to_string(w) + "x" + std::to_string(h));
  }
  void copySymbol(GRGroup*, const char* name, int w, int h) override {
    calls.push_back(std::string("symbol ") + name + " " + std::to_string(w) + "x" +
                    std::to_string(h));
  }
  // Hands out the calls in order, each ended by a semicolon, and forgets them, so that the next
  // check sees only what was drawn since.
  std::string take() {
    std::string s;
    for (const std::string& c : calls) s += c + ";";
    calls.clear();
    return s;
  }
  std::vector<std::string> calls;
};

// Puts FakePictures in place for the length of a test. A test edits the texts in sheets_ first and
// calls load() after that, because the types are built from the sheets during the load.
class CompTypeTest : public CompDbTest {
 protected:
  void SetUp() override {
    CompDbTest::SetUp();
    previous_ = qvSetCompPictures(&pictures_);
  }
  void TearDown() override {
    // The base class is taken down while the fake is still installed; the earlier pictures return
    // before pictures_, a member of this fixture, is destroyed.
    CompDbTest::TearDown();
    qvSetCompPictures(previous_);
  }
  FakePictures pictures_;
  QVCompPictures* previous_ = nullptr;
};

}  // namespace

TEST_F(CompTypeTest, SizesComeFromTheSizeColumnOfTheRow) {
  sheets_["types"] += "TUBUP\tGROUP_PIPE\tSYM_TUBE\t\t1\t1\t0\nTUBDN\tGROUP_PIPE\t\t\t1\t1\t0\n";
  sheets_["co-tube"] =
      "0\tTubes\n"
      "KOMPID\tTYPEID\tDN\tDI\n"
      "TUBH-25\tTUBH\tDN25\t28.5\n"
      "TUBH-6\tTUBH\tDN6.5\t7\n"
      "TUBH-25B\tTUBH\tDN25\t28.5\n"
      "TUBUP-0\tTUBUP\tDN\t1\n"
      "TUBDN-0\tTUBDN\t\t1\n";
  load();
  EXPECT_EQ(count("error "), 0) << log();
  struct Case {
    const char* kompid;
    double size;
  };
  // DN25 gives 25 and DN6.5 gives 6.5; DN without a number and an empty cell both give 0 without
  // an error in the log.
  const Case cases[] = {{"TUBH-25", 25},   {"TUBH-6", 6.5},     {"TUBUP-0", 0}, {"TUBDN-0", 0},
                        {"FITUP-20x25", 20}, {"FITUP-25x32", 25}, {"TUWS-32", 32}};
  for (const Case& c : cases) {
    QVCompSize* size = QVCompSize::getRegistry().find(BVStr(c.kompid));
    ASSERT_NE(size, nullptr) << c.kompid;
    EXPECT_EQ(size->getSize(), c.size) << c.kompid;
  }
  QVCompType* tubes = QVCompType::find("TUBH");
  EXPECT_EQ(tubes->getSmallest()->getSize(), 6.5);
  EXPECT_STREQ(tubes->getLargest()->getName(), "TUBH-25");  // the first of two equal
  // The DN numbers are whole: 6.5 becomes 7, and the second 25 is not added again.
  EXPECT_EQ(numbers(tubes->getDNList()), "25,7");
  EXPECT_STREQ(QVCompSize::getRegistry().find(BVStr("TUBH-6"))->getCompValue("DI"), "7");

  // Models at least 0.95 x the size, ascending, equal sizes in row order.
  BVList<QVCompSize*> list;
  // 0.95 x 20 is 19, which leaves out 6.5 and keeps both rows of 25.
  tubes->getSizesAtLeast(20, list);
  EXPECT_EQ(names(list), "TUBH-25,TUBH-25B");
  tubes->getSizesAtLeast(0, list);
  EXPECT_EQ(names(list), "TUBH-6,TUBH-25,TUBH-25B");
  // 0.95 x 27 is 25.65, above the largest size. The list held three entries before, so the count
  // of 0 also shows that the call starts it afresh.
  tubes->getSizesAtLeast(27, list);
  EXPECT_EQ(list.count(), 0);
  BVList<double> standard;
  // The standard sizes are not the rows of the sheet: it has 6.5 and 25 for TUBH, yet 10, 15 and
  // 20 are expected as well.
  tubes->getStandardSizes(standard);
  EXPECT_EQ(numbers(standard), "10,15,20,25");
}

TEST_F(CompTypeTest, DnNumbersStayUniqueWhileTheRowsAscend) {
  // A repeated number is dropped as long as the rows ascend, as in 20,25,32,32. After a descent it
  // can stay: 50,25,25 keeps both 25s, whereas 25,50,25 still loses its last one.
  const std::vector<std::pair<std::vector<int>, std::string>> cases = {
      {{25, 50}, "25,50"}, {{50, 25}, "50,25"}, {{50, 25, 25}, "50,25,25"},
      {{25, 50, 25}, "25,50"}, {{20, 25, 32, 32}, "20,25,32"}};
  for (const auto& [rows, expected] : cases) {
    QVCompType type(BVStr(""), nullptr, nullptr, nullptr);  // unregistered
    for (int dn : rows) type.addDN(dn);
    EXPECT_EQ(numbers(type.getDNList()), expected);
  }
  EXPECT_EQ(QVCompType::getRegistry().count(), 0);
}

TEST_F(CompTypeTest, BestModelForADesignSize) {
  load();
  struct Case {
    double size;
    const char* kompid;
  };
  // The sizes 20, 25, 32: at least 0.95 x the size, else the largest.
  const Case cases[] = {{24, "TUWS-25"}, {26.5, "TUWS-32"}, {40, "TUWS-32"},
                        {0, "TUWS-20"},  {19, "TUWS-20"},   {21.1, "TUWS-25"}};
  for (const Case& c : cases) {
    // 24 asks for 22.8 and gets 25; 26.5 asks for 25.175, just too much for 25, and gets 32; 40
    // asks for 38, which no model reaches, and gets the largest. 21.1 asks for 20.045 and so
    // narrowly misses 20.
    QVCompSize* best = QVCompType::getBestOnSize("TUW straight", c.size);
    ASSERT_NE(best, nullptr);
    EXPECT_STREQ(best->getName(), c.kompid) << c.size;
  }
  // The message goes to standard output, so the capture has to start before the call.
  testing::internal::CaptureStdout();
  EXPECT_EQ(QVCompType::getBestOnSize("XE", 25), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "QVCompType::getBestOnSize internal error 1: typ=XE\n");
}

TEST_F(CompTypeTest, InconsistentRowsAreReportedAndTheReadingGoesOn) {
  sheets_["co-valve"] =
      "0\tValves\n"
      "KOMPID\tTYPEID\tDN\tKVMAX\tMAXP\tFOO\n"
      "TUWS-20\tTUW straight\tDN20\t8.8\t40\n"
      "TUWS-25\tTUW straight\tDN25\t15\n"
      "TUWS-32\tTUW straight\tDN32\t25\t40\tx\n"
      "TUWS-20\tTUW straight\tDN40\t30\t40\n"
      "\tTUW straight\tDN50\t55\t40\n"
      "TUWS-65\tTUW straight\tDNxx\t60\t40\n"
      "TUWS-99\tTUW straight\tDN3000000000\t60\t40\n"
      "TUWS-80\tTUW straight\tDN80\tabc\t40\n"
      "XE-25\tXE\tDN25\t15\t40\tfoo\n"
      "NAJ-25\t\tDN25\t15\t40\n"
      "KOMPID\tTUW straight\tDN100\t90\t40\n"
      "TUBH-5\tTUBH\tDN15\t5\t40\n";
  load();
  const char* const reports[] = {
      "Superfluous field, ilin=3: field=MAXP, component=TUWS-25, sheet=co-valve, type=TUW straight",
      "Missing field, ilin=4: field=FOO, component=TUWS-32, sheet=co-valve, field_name=x, "
      "type=TUW straight",
      "KOMPID twice: TUWS-20",
      "No KOMPID specified, type=TUW straight",
      "Error in co-valve, number error: xx",
      "Error in co-valve, number error: 3000000000",  // no DN number that large
      "Value refused, ilin=9: field=KVMAX, component=TUWS-80, sheet=co-valve, value=abc, "
      "type=TUW straight",
      "Group not in type database, type=XE",
      "Unknown field, struct=XE, field=FOO, comp=XE-25",
  };
  for (const char* report : reports) EXPECT_EQ(count(report), 1) << report << "\n" << log();
  EXPECT_EQ(count("TUBH found in another sheet: co-tube!=co-valve"), 3);

  // The rows that can be told apart stay; the others are left out.
  QVCompType* stop = QVCompType::find("TUW straight");
  ASSERT_NE(stop, nullptr);
  // Nine rows name this type; the second TUWS-20 and the row without KOMPID are left out, which
  // leaves seven.
  EXPECT_EQ(stop->getSizes().count(), 7);
  EXPECT_EQ(QVCompSize::getRegistry().find(BVStr("TUWS-20"))->getSize(), 20);
  // A DN that cannot be read costs the row its size, not its place: the component stays with size
  // 0.
  EXPECT_EQ(QVCompSize::getRegistry().find(BVStr("TUWS-65"))->getSize(), 0);
  EXPECT_EQ(QVCompSize::getRegistry().find(BVStr("TUWS-99"))->getSize(), 0);
  // Both zeros stay because the numbers no longer ascend after 32.
  EXPECT_EQ(numbers(stop->getDNList()), "20,25,32,0,0,80,100");
  EXPECT_EQ(QVCompType::find("XE")->getGroup(), nullptr);
  EXPECT_EQ(QVCompType::getKompIdRegistry().find(BVStr("NAJ-25")), nullptr);
  EXPECT_EQ(QVCompType::find(""), nullptr);
  // A KOMPID that reads like the header's key finds the header line.
  BVStruct* s = newComponent("ODD-1");
  QVCompType::assignStruct("KOMPID", s);
  EXPECT_EQ(count("Internal error 0, sheet=co-valve, comp=KOMPID"), 1);
  EXPECT_EQ(value(s, "KOMPID"), "-");

  // A type made under a name already taken is reported and the first stays.
  BVSTable* tubes = qvAppDataBase()->findSheet(BVStr("co-tube"));
  QVCompType* second = new QVCompType(BVStr("XE"), tubes, "XE-99", nullptr);
  EXPECT_EQ(count("Already defined: name=XE, sheet=co-tube, prevsheet=co-valve"), 1);
  EXPECT_NE(QVCompType::find("XE"), second);
}

TEST_F(CompTypeTest, TypeNamesThatWouldReplaceGlobalsAreRefused) {
  sheets_["types"] += "GLOBVAR\tGROUP_STOP\t\t\t1\t1\t0\nA.B\tGROUP_STOP\t\t\t1\t1\t0\n";
  sheets_["co-valve"] +=
      "G-25\tGLOBVAR\tVALVE\tDN25\t28.5\t15\t40\n"
      "G-32\tGLOBVAR\tVALVE\tDN32\t37.2\t25\t40\n"
      "AB-25\tA.B\tVALVE\tDN25\t28.5\t15\t40\n";
  // Read before the load, because a loaded type leaves a global struct under its own name, as the
  // prototype of MUV does; a type GLOBVAR would meet the one that is already there.
  BVStruct* globvar = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  const int fields = globvar->getFieldCount();
  const std::string tEvap = value(globvar, "T_EVAP");
  load();
  // Two rows name GLOBVAR, but the report comes once for the type.
  EXPECT_EQ(count("Type name is the name of a global variable, its rows are skipped: "
                  "type=GLOBVAR, sheet=co-valve"),
            1)
      << log();
  EXPECT_EQ(count("Type name holds a dot, its rows are skipped: type=A.B, sheet=co-valve"), 1);
  EXPECT_EQ(QVCompType::find("GLOBVAR"), nullptr);
  EXPECT_EQ(QVCompType::find("A.B"), nullptr);
  EXPECT_EQ(QVCompType::getKompIdRegistry().find(BVStr("G-25")), nullptr);
  // GLOBVAR is untouched: same members, values and role (saved with projects).
  EXPECT_EQ(globvar->getFieldCount(), fields);
  EXPECT_EQ(value(globvar, "T_EVAP"), tEvap);
  EXPECT_EQ(globvar->lookupField(BVStr("KOMPID"), 0), nullptr);
  EXPECT_EQ(globvar->getRole(), roleSP);
  EXPECT_EQ(BVVar::lookupGlobal(BVStr("A"), 0), nullptr);
  // The other types are there.
  EXPECT_NE(QVCompType::find("MUV"), nullptr);
}

TEST_F(CompTypeTest, TheTypesSheetAnswersGroupsFlagsSymbolsAndFigures) {
  load();
  BVList<BVStr> list;
  QVCompType::listTypeNames(list);
  EXPECT_EQ(names(list), "TUW straight,MUV,ZOH,CUZA,BQ+CUZS,QAT,TUBH,FITUP");
  QVCompType::listTypeNamesWithFlag(list, "Series");
  EXPECT_EQ(names(list), "TUW straight,MUV,ZOH,CUZA,BQ+CUZS,TUBH,FITUP");
  QVCompType::listTypeNamesWithFlag(list, "Safety");  // only the text "1"
  EXPECT_EQ(names(list), "QAT");
  QVCompType::listTypeNamesWithFlag(list, nullptr);
  EXPECT_EQ(list.count(), 8);
  BVList<QVCompType*> types;
  QVCompType::listTypesWithFlag(types, "Single");
  ASSERT_EQ(types.count(), 5);
  EXPECT_STREQ(types[4]->getName(), "TUBH");
  QVCompType::listTypesWithFlag(types, "NoSuchColumn");
  EXPECT_EQ(types.count(), 0);

  struct Flag {
    const char* type;
    const char* column;
    int set;
  };
  // A single question is answered more generously than a list: TUBH counts as set for Safety
  // although the list leaves it out, and an unknown column or type also gives 1. Only QAT with
  // Series gives 0 here.
  const Flag flags[] = {{"QAT", "Series", 0},   {"QAT", "Safety", 1},  {"TUBH", "Safety", 1},
                        {"QAT", "NoSuchColumn", 1}, {"XE", "Series", 1}};
  for (const Flag& f : flags)
    EXPECT_EQ(QVCompType::isTypeFlagSet(f.type, f.column), f.set) << f.type << " " << f.column;

  EXPECT_STREQ(QVCompType::find("TUW straight")->getGroup(), "GROUP_STOP");
  EXPECT_STREQ(QVCompType::find("MUV")->getFirstKompId(), "MUV-25");
  // The name comes back even for a symbol that FakePictures lacks; GENERIC stands in for BQ+CUZS
  // and for the unknown XE.
  EXPECT_STREQ(QVCompType::getSymbolName("ZOH"), "SYM_CHECK");
  EXPECT_STREQ(QVCompType::getSymbolName("BQ+CUZS"), "GENERIC");
  EXPECT_STREQ(QVCompType::getSymbolName("XE"), "GENERIC");
  EXPECT_STREQ(QVCompType::getFigureName("MUV-25"), "muvfigure");    // its own cell
  EXPECT_STREQ(QVCompType::getFigureName("TUBH-20"), "tubefigure");  // its type's
  EXPECT_EQ(QVCompType::getFigureName("TUWS-20"), nullptr);
  EXPECT_EQ(QVCompType::getFigureName("XE-25"), nullptr);
}

TEST_F(CompTypeTest, EveryTypeHasAPrototypeAndAnIcon) {
  load();
  // The prototype is a global struct named like the type and filled from its first row, here
  // MUV-25.
  BVStruct* prototype = BVStruct::lookupGlobal(BVStr("MUV"));
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->getRole(), roleLoc);
  EXPECT_EQ(value(prototype, "KOMPID"), "MUV-25");
  EXPECT_EQ(value(prototype, "TYPEID"), "MUV");
  EXPECT_EQ(value(prototype, "OPENING"), "40");
  EXPECT_EQ(value(prototype, "FIGURE"), "muvfigure");
  // The icons are drawn from the type's symbol, or from GENERIC.
  const std::vector<std::string> icons = {"icon SYM_STOP TUW straight", "icon GENERIC MUV",
                                          "icon GENERIC FITUP"};
  for (const std::string& icon : icons)
    EXPECT_NE(std::find(pictures_.calls.begin(), pictures_.calls.end(), icon),
              pictures_.calls.end())
        << icon;
  // One icon for each of the eight types, and no other drawing during the load.
  EXPECT_EQ(pictures_.calls.size(), 8u);
}

TEST_F(CompTypeTest, FiguresAndSymbolsOfAComponent) {
  sheets_["co-valve"] =
      "0\tValves\n"
      "KOMPID\tTYPEID\tDN\tFIGURE\n"
      "MUV-25\tMUV\tDN25\t../../etc/passwd\n"
      "TUWS-20\tTUW straight\tDN20\n"
      "BQCZ-25\tBQ+CUZS\tDN25\n";
  load();
  // Drops the icon calls of the load, which would stand before the figure calls.
  pictures_.take();
  BVStruct* s = newComponent("PICTURE-1");
  QVCompType::assignStruct("MUV-25", s);
  // A figure named by the sheet stays in the layout directory; one that
  // cannot be read gives way to "nofigure".
  QVCompType::buildFigure(nullptr, s, 80, 60);
  // The slashes become underscores before the name is read. The fake refuses "nofigure" too, and
  // the fit to 80x60 is still made.
  EXPECT_EQ(pictures_.take(), "read .._.._etc_passwd;read nofigure;fit 80x60;");
  QVCompType::assignStruct("TUBH-20", s);
  QVCompType::buildFigure(nullptr, s, 80, 60);
  EXPECT_EQ(pictures_.take(), "read tubefigure;fit 80x60;");
  // Without a figure the symbol is drawn, at 20 x 20.
  QVCompType::assignStruct("TUWS-20", s);
  QVCompType::buildFigure(nullptr, s, 80, 60);
  EXPECT_EQ(pictures_.take(), "symbol SYM_STOP 20x20;");
  QVCompType::assignStruct("BQCZ-25", s);
  // Asked for directly, the symbol takes the size that is given, 30 x 30.
  QVCompType::buildSymbol(nullptr, s, 30, 30);
  EXPECT_EQ(pictures_.take(), "symbol GENERIC 30x30;");
}
