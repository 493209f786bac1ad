/*
 * Checks the parser that turns one line of text into one variable and hangs it in the tree below
 * the global scope. A line gives parent path, type, name, role, value, minimum, maximum and a
 * description in braces, with * for an entry left open. The parent is looked up by path while the
 * line is parsed, so a structure's line has to come before the lines of its fields. The tests read
 * the results back by path, and follow faults through the returned variable, the error log and the
 * questions put to the fake shell. The fixture empties the global scope after each test, so the
 * same names can be used again.
 */
#include "BVEnum.h"
#include "BVMLing.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "BVVarArray.h"
#include "BVVarType.h"
#include "BVVarTypeDouble.h"

#include "FrameworkTestSupport.h"
#include "VarTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kept as a literal of its own because a hex escape takes in all hex digits that follow: written
// together with the unit letter C, the C would become part of the number.
#define DEG "\xB0"

// For an enumeration the minimum field carries the choices, separated by semicolons, and the value
// is an index counted from 0. Index 7 is therefore the eighth choice, R717.
const char* const REFRIG_LINE =
    "GLOBVAR T_ENUM REFRIG s_p 7 R12;R22;R134A;R404A;R407C;R502;R507;R717;R23;R123;R123A;"
    "R124;R125;R508B;R290;R600;R600A;R1270;R410A;R744 * {Refrigerant}";

class ParseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BVVar::createGlobalScope();
        temperatureType();
    }
    // Everything the lines made below the global scope goes again.
    void TearDown() override
    {
        // The loop ends only because deleting a field also takes it out of the global scope and
        // lowers the count. Going from the last field down, the index is worked out anew on each
        // pass.
        BVStruct* global = BVVar::getGlobalScope();
        while (global->getFieldCount() > 0) delete global->getFieldAt(global->getFieldCount() - 1);
    }

    // The application's temperature type, stored in degrees Celsius.
    static BVVarTypeDouble* temperatureType()
    {
        // A static local is initialised once, so the series and the type are created on the first
        // call, and the later calls from SetUp return the same type. It has to exist before a line
        // naming T_TEMP is parsed, since the parser finds types by name.
        static BVVarTypeDouble* type = [] {
            BVUnitSeries* series = new BVUnitSeries("PT_TEMP", "K");
            // The series is based on kelvin: with factor 1 and offset -273.15, 273.15 K is 0
            // degrees Celsius.
            series->addUnit(DEG "C", 1.0, -273.15);
            return BVVarTypeDouble::create("T_TEMP", "Temperature", DEG "C", "thru", "PT_TEMP");
        }();
        return type;
    }

    static BVVar* parse(const char* line) { return BVVar::parseFromString(line); }

    // The error entry that the parser writes for a message.
    static std::string entry(const std::string& message)
    {
        // The object is GLOBAL whatever parent the line names. A newline is added here, so a
        // message that already ends in one gives an entry followed by an empty line.
        return "FATAL error (class=BVStruct, object=GLOBAL) method=parseFromString\n  " + message + "\n";
    }

    ScopedErrorLog log;
    FakeShell shell;
    ScopedShell installed{&shell};
};

TEST_F(ParseTest, TheWorkedExamplesMakeTheirVariables)
{
    struct Case {
        const char* line;
        const char* path;
        int classId;
        const char* type;
        BVRole* role;
        const char* value;
        const char* description;
    };
    // The order matters, as GLOBVAR and CURBOX must exist before the lines that name them as
    // parent. The expected values also show how the value field is read: a structure answers
    // STRUCT instead of its *, the word null gives an empty text, a single - stays a text, and 3.0
    // is not rewritten as a number.
    const Case cases[] = {
        {"      * T_STRUCT  GLOBVAR    s_p      *   *   * {Global variables}", "GLOBVAR", BV_STRUCT,
         "T_STRUCT", roleSP, "STRUCT", "Global variables"},
        {"GLOBVAR T_STRUCT  CURBOX    c_p      *   *   * {Record of current toolboxes}",
         "GLOBVAR.CURBOX", BV_STRUCT, "T_STRUCT", roleCP, "STRUCT", "Record of current toolboxes"},
        {"GLOBVAR.CURBOX T_STRING  SAFETY    c_p      GROUP_SAFETY   *   * {Current toolbox, safety}",
         "GLOBVAR.CURBOX.SAFETY", BV_VAR, "T_STRING", roleCP, "GROUP_SAFETY",
         "Current toolbox, safety"},
        {"GLOBVAR T_TEMP    T_EVAP     s_p    -10 -80 150 {Evap.temp}", "GLOBVAR.T_EVAP", BV_VAR,
         "T_TEMP", roleSP, "-10", "Evap.temp"},
        {REFRIG_LINE, "GLOBVAR.REFRIG", BV_ENUM, "T_ENUM", roleSP, "R717", "Refrigerant"},
        {"  * T_STRUCT  _BRIV  s_p  *  *  * {Program state}", "_BRIV", BV_STRUCT, "T_STRUCT", roleSP,
         "STRUCT", "Program state"},
        {"  _BRIV T_STRING  PAGE_HIST  s_p      null   *   * {Page history}", "_BRIV.PAGE_HIST", BV_VAR,
         "T_STRING", roleSP, "", "Page history"},
        {"GLOBVAR T_STRING  REC_SIZE_S c_p      -   *   * {Recommended size}", "GLOBVAR.REC_SIZE_S",
         BV_VAR, "T_STRING", roleCP, "-", "Recommended size"},
        {"GLOBVAR T_DOUBLE  N_CIRC     s_p    3.0   1  15 {Circ. rate}", "GLOBVAR.N_CIRC", BV_VAR,
         "T_DOUBLE", roleSP, "3.0", "Circ. rate"},
    };
    RecordCount records;
    for (const Case& c : cases) {
        BVVar* made = parse(c.line);
        ASSERT_NE(made, nullptr) << c.line;
        EXPECT_EQ(BVVar::lookupGlobal(c.path, 0), made) << c.path;
        EXPECT_EQ(made->classId(), c.classId) << c.path;
        EXPECT_STREQ(made->getType()->getName(), c.type) << c.path;
        EXPECT_EQ(made->getRole(), c.role) << c.path;
        EXPECT_STREQ(made->getCValue(), c.value) << c.path;
        EXPECT_STREQ(made->getDescrDefault(), c.description) << c.path;
        // The description is registered under the variable's full path, and both ways must lead to
        // the same object, not just to equal texts.
        EXPECT_EQ(BVMLing::lookup(c.path), made->getDescription()) << c.path;
    }
    EXPECT_EQ(records.fatals(), 0);

    BVVar* tEvap = BVVar::lookupGlobal("GLOBVAR.T_EVAP", 1);
    // T_TEMP is a type of its own by name but has the code of a double, so its bounds are read as
    // numbers.
    EXPECT_EQ(tEvap->getTypeCode(), T_DOUBLE);
    EXPECT_EQ(tEvap->getMin(), -80);
    EXPECT_EQ(tEvap->getMax(), 150);
    BVVar* nCirc = BVVar::lookupGlobal("GLOBVAR.N_CIRC", 1);
    EXPECT_EQ(nCirc->getMin(), 1);
    EXPECT_EQ(nCirc->getMax(), 15);
    BVVar* safety = BVVar::lookupGlobal("GLOBVAR.CURBOX.SAFETY", 1);
    EXPECT_EQ(safety->getMin(), -1e32);  // not read for texts
    BVEnum* refrig = BVEnum::lookupGlobal("GLOBVAR.REFRIG");
    ASSERT_NE(refrig, nullptr);
    EXPECT_EQ(refrig->getChoiceCount(), 20);
    EXPECT_EQ(refrig->getSelectedIndex(), 7);
    EXPECT_STREQ(refrig->getChoice(19), "R744");
}

TEST_F(ParseTest, BlanksSeparateFieldsAndCollapseInTheDescription)
{
    parse("* T_STRUCT GLOBVAR s_p * * * {Global variables}");
    // Tabs, carriage returns and newlines separate fields like spaces do, a run of them counts
    // once, and blanks before the first field or after the closing brace are dropped. Inside the
    // braces each run becomes a single space.
    BVVar* n = parse("\tGLOBVAR\t T_INT  \r N \t s_p   5\t*\t* {Two  words\tand\n a line}  \r\n");
    EXPECT_EQ(BVVar::lookupGlobal("GLOBVAR.N", 0), n);
    EXPECT_STREQ(n->getCValue(), "5");
    EXPECT_STREQ(n->getDescrDefault(), "Two words and a line");

    // Text objects live as long as the program: the names here are used
    // by no other test.
    BVVar* braces = parse("GLOBVAR T_STRING BRACES s_p x * * {a } b}");
    // The closing brace is the one at the end of the description, so an earlier one stays part of
    // the text.
    EXPECT_STREQ(braces->getDescrDefault(), "a } b");
    BVVar* none = parse("GLOBVAR T_STRING NO_DESCR s_p x * * {}");
    // Empty braces are no error, but no text object is made, so nothing is registered under the
    // path either.
    EXPECT_EQ(none->getDescription(), nullptr);
    EXPECT_EQ(BVMLing::lookup("GLOBVAR.NO_DESCR"), nullptr);
    // The description ends at the first byte 0xA3.
    BVVar* cut = parse("GLOBVAR T_STRING CUT s_p x * * {Pressure}\xA3 old note");
    EXPECT_STREQ(cut->getDescrDefault(), "Pressure");
}

TEST_F(ParseTest, BoundsAreSetOnlyFromNumbers)
{
    parse("* T_STRUCT GLOBVAR s_p * * * {Global variables}");
    struct Case {
        const char* line;
        bool hasMin;
        double min;
        bool hasMax;
        double max;
    };
    // Each bound is judged by itself: in B abc leaves the minimum at its default while the maximum
    // becomes 9. The whole field must be a number, so 1e2x sets nothing rather than 100. F shows
    // that a text variable ignores even numeric bounds.
    const Case cases[] = {
        {"GLOBVAR T_INT A s_p 5 * * {a}", false, 0, false, 0},
        {"GLOBVAR T_INT B s_p 5 abc 9 {b}", false, 0, true, 9},
        {"GLOBVAR T_INT C s_p 5 -3 1e2x {c}", true, -3, false, 0},
        {"GLOBVAR T_DOUBLE D s_p 5 0 1e5 {d}", true, 0, true, 1e5},
        {"GLOBVAR T_TEMP E s_p 5 -273.15 * {e}", true, -273.15, false, 0},
        {"GLOBVAR T_STRING F s_p 5 1 2 {f}", false, 0, false, 0},
    };
    RecordCount records;
    for (const Case& c : cases) {
        BVVar* v = parse(c.line);
        // An unset bound falls back to 64000 either side of zero for T_INT and to 1e32 for the
        // other types used here, so A ends up with -64000 to 64000.
        const double defaultBound = v->getTypeCode() == T_INT ? 64000 : 1e32;
        EXPECT_EQ(v->getMin(), c.hasMin ? c.min : -defaultBound) << c.line;
        EXPECT_EQ(v->getMax(), c.hasMax ? c.max : defaultBound) << c.line;
        EXPECT_STREQ(v->getCValue(), "5");
    }
    EXPECT_EQ(records.fatals(), 0);

    // The value is kept as written, outside its bounds too.
    BVVar* outside = parse("GLOBVAR T_INT G s_p 99 0 10 {g}");
    // Parsing does no range check, whereas setCValue does: a later test gets 3 back for 151
    // against a maximum of 150.
    EXPECT_STREQ(outside->getCValue(), "99");
}

TEST_F(ParseTest, EnumerationLinesListChoicesAndSelectAnIndex)
{
    parse("* T_STRUCT GLOBVAR s_p * * * {Global variables}");
    struct Case {
        const char* line;
        int choices;
        const char* value;
    };
    // Empty pieces between semicolons are dropped before counting, so X;;Y; has two choices and
    // index 1 is Y. A negative index selects the first choice, but one past the end, such as 2 of
    // two, selects none and the value reads Empty-enum. The same happens for a value that is no
    // number and for an empty list.
    const Case cases[] = {
        {"GLOBVAR T_ENUM A s_p 1 SOFT;HARD * {a}", 2, "HARD"},
        {"GLOBVAR T_ENUM B s_p -3 SOFT;HARD * {b}", 2, "SOFT"},
        {"GLOBVAR T_ENUM C s_p 1 X;;Y; * {c}", 2, "Y"},
        {"GLOBVAR T_ENUM D s_p 2 X;Y * {d}", 2, "Empty-enum"},
        {"GLOBVAR T_ENUM E s_p 0 * * {e}", 0, "Empty-enum"},
        {"GLOBVAR T_ENUM F s_p x X;Y * {f}", 2, "Empty-enum"},
        {"GLOBVAR T_ENUM G s_p 0 ;X * {g}", 1, "X"},
    };
    for (const Case& c : cases) {
        BVEnum* e = BVEnum::cast(parse(c.line));
        ASSERT_NE(e, nullptr) << c.line;
        EXPECT_EQ(e->getChoiceCount(), c.choices) << c.line;
        EXPECT_STREQ(e->getCValue(), c.value) << c.line;
    }
}

TEST_F(ParseTest, ABracketInTheNameMakesAnArray)
{
    parse("* T_STRUCT GLOBVAR s_p * * * {Global variables}");
    // The name ends at the opening bracket. The size inside it is not used, the closing bracket
    // may be absent, and the value 5 does not become an element, so the array starts with a count
    // of 0.
    BVVar* hist = parse("GLOBVAR T_STRING HIST[10] s_p 5 1 2 {History}");
    BVVar* open = parse("GLOBVAR T_INT LIST[ s_p * * * {List}");
    ASSERT_NE(hist, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(hist, BVVarArray::lookupGlobal("GLOBVAR.HIST"));
    EXPECT_EQ(open, BVVarArray::lookupGlobal("GLOBVAR.LIST"));
    EXPECT_EQ(static_cast<BVVarArray*>(hist)->getCount(), 0);
    EXPECT_EQ(open->getType(), bvTypeInt);
    EXPECT_STREQ(hist->getDescrDefault(), "History");

    RecordCount records;
    const char* enumLine = "GLOBVAR T_ENUM MODES[3] s_p 0 A;B * {Modes}";
    const char* structLine = "GLOBVAR T_STRUCT PARTS[3] s_p * * * {Parts}";
    // Unlike the faulty lines in the next test, which still give a variable, these two give null
    // and add nothing to the parent.
    EXPECT_EQ(parse(enumLine), nullptr);
    EXPECT_EQ(parse(structLine), nullptr);
    EXPECT_EQ(records.fatals(), 2);
    EXPECT_NE(log.contents().find(entry(std::string("Array of enum not implemented: \"") + enumLine + "\"\n")),
              std::string::npos);
    EXPECT_NE(log.contents().find(entry(std::string("Array of struct not implemented: \"") + structLine + "\"\n")),
              std::string::npos);
    EXPECT_EQ(BVVar::lookupGlobal("GLOBVAR.MODES", 0), nullptr);
    EXPECT_EQ(BVVar::lookupGlobal("GLOBVAR.PARTS", 0), nullptr);
}

TEST_F(ParseTest, FaultyLinesAreReportedAndMadeAsFarAsTheyGo)
{
    parse("* T_STRUCT GLOBVAR s_p * * * {Global variables}");
    struct Case {
        const char* line;
        std::vector<std::string> messages;
        const char* path;  // where the variable lands; null when it has no parent
        const char* description;
    };
    // The first and last characters of the description are taken off even when they are not
    // braces, so Desc becomes es. In D2 the single { counts as the opening brace, and the closing
    // one is reported missing. In SHORT the fields shift: {Short} is taken as the minimum, nothing
    // is left for maximum and description, and three messages follow.
    const Case cases[] = {
        {"GLOBVAR T_INT R nobody 1 * * {Role}", {"Unknown role: \"nobody\"\n"}, "GLOBVAR.R", "Role"},
        {"GLOBVAR T_STRING D1 s_p x * * Desc",
         {"Missing { in description: \"GLOBVAR T_STRING D1 s_p x * * Desc\"\n",
          "Missing } in description: \"GLOBVAR T_STRING D1 s_p x * * Desc\"\n"},
         "GLOBVAR.D1", "es"},
        {"GLOBVAR T_STRING D2 s_p x * * {",
         {"Error in description: \"GLOBVAR T_STRING D2 s_p x * * {\"\n",
          "Missing } in description: \"GLOBVAR T_STRING D2 s_p x * * {\"\n"},
         "GLOBVAR.D2", ""},
        {"GLOBVAR T_INT SHORT s_p 4 {Short}",
         {"Error in description: \"GLOBVAR T_INT SHORT s_p 4 {Short}\"\n",
          "Missing { in description: \"GLOBVAR T_INT SHORT s_p 4 {Short}\"\n",
          "Missing } in description: \"GLOBVAR T_INT SHORT s_p 4 {Short}\"\n"},
         "GLOBVAR.SHORT", ""},
        {"NOWHERE T_INT P s_p 1 * * {Lost}", {"Unknown parent: \"NOWHERE\"\n"}, nullptr, "Lost"},
    };
    for (const Case& c : cases) {
        // Made anew for each line so that the count starts at zero; comparing it with the number
        // of messages also catches reports that are not expected.
        RecordCount records;
        BVVar* made = parse(c.line);
        ASSERT_NE(made, nullptr) << c.line;
        EXPECT_EQ(records.fatals(), static_cast<int>(c.messages.size())) << c.line;
        // The log covers the whole test, but each message quotes text from its own line, so an
        // entry of an earlier case cannot match.
        for (const std::string& m : c.messages)
            EXPECT_NE(log.contents().find(entry(m)), std::string::npos) << m;
        if (c.path)
            EXPECT_EQ(BVVar::lookupGlobal(c.path, 0), made) << c.line;
        else
            EXPECT_EQ(made->getParent(), nullptr) << c.line;
        EXPECT_STREQ(made->getDescrDefault(), c.description) << c.line;
    }
    BVVar* role = BVVar::lookupGlobal("GLOBVAR.R", 1);
    // An unknown role does not stop the line: the variable still lands under its parent, with
    // roleNoRole in place of a role.
    EXPECT_EQ(role->getRole(), roleNoRole);
    BVVar* shortLine = BVVar::lookupGlobal("GLOBVAR.SHORT", 1);
    EXPECT_EQ(shortLine->getMin(), -64000);  // "{Short}" is no number
    EXPECT_EQ(shortLine->getMax(), 64000);   // and the missing maximum sets none
}

TEST_F(ParseTest, AnUnknownTypeGivesAVariableWithoutType)
{
    parse("* T_STRUCT GLOBVAR s_p * * * {Global variables}");
    RecordCount records;
    BVVar* made = nullptr;
    // The message about the type goes to standard output, so the parse runs inside the capture and
    // hands its result out through the reference to made.
    const std::string out = capturedStdout([&] { made = parse("GLOBVAR T_NOPE U s_p 1 * * {U}"); });
    EXPECT_NE(out.find("Variable type not found: T_NOPE\n"), std::string::npos);
    // One fatal comes from the parser for the unknown name, the other is raised because the
    // variable is then made with a null type. It is added to its parent all the same.
    EXPECT_EQ(records.fatals(), 2);
    EXPECT_NE(log.contents().find(entry("Unknown type: \"T_NOPE\"\n")), std::string::npos);
    EXPECT_NE(log.contents().find("Type cannot be zero"), std::string::npos);
    ASSERT_EQ(BVVar::lookupGlobal("GLOBVAR.U", 0), made);
    EXPECT_EQ(made->getTypeCode(), 0);
    EXPECT_STREQ(made->getCValue(), "1");
}

TEST_F(ParseTest, AParentThatIsNoStructureTakesNoField)
{
    parse("* T_STRUCT GLOBVAR s_p * * * {Global variables}");
    BVVar* n = parse("GLOBVAR T_DOUBLE N_CIRC s_p 3.0 1 15 {Circ. rate}");
    BVVar* made = parse("GLOBVAR.N_CIRC T_INT X s_p 1 * * {X}");
    // This fault reaches the user as a question through the shell. The variable is still made, but
    // without a parent, and GLOBVAR keeps N_CIRC as its one field.
    ASSERT_EQ(shell.questions.size(), 1u);
    EXPECT_EQ(shell.questions[0], "BVStruct::lookupGlobal: Illegal parent type: GLOBVAR.N_CIRC\nExit now?");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getParent(), nullptr);
    EXPECT_STREQ(n->getCValue(), "3.0");
    EXPECT_EQ(BVStruct::lookupGlobal("GLOBVAR")->getFieldCount(), 1);

    // A name that walks through it is refused by the cast.
    RecordCount records;
    // Here the parent is a proper structure and the dotted name leads through N_CIRC, so the fault
    // shows up as a failed cast in the log instead of as a question.
    BVVar* walked = parse("GLOBVAR T_INT N_CIRC.Y s_p 1 * * {Y}");
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("Cast error to BV_STRUCT"), std::string::npos);
    EXPECT_EQ(walked->getParent(), nullptr);
}

TEST_F(ParseTest, ADuplicateLineIsReportedAndLeavesTheFirstInPlace)
{
    parse("* T_STRUCT GLOBVAR s_p * * * {Global variables}");
    BVVar* first = parse("GLOBVAR T_TEMP T_EVAP s_p -10 -80 150 {Evap.temp}");
    BVVar* second = parse("GLOBVAR T_TEMP T_EVAP s_p 5 -80 150 {Other}");
    ASSERT_EQ(shell.questions.size(), 1u);
    EXPECT_EQ(shell.questions[0], "addVar: Duplicate variable name T_EVAP\nExit now?");
    EXPECT_NE(second, first);
    // The parser returns the second variable although it was not added, so a returned variable may
    // not be in the tree; its parent tells.
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(BVVar::lookupGlobal("GLOBVAR.T_EVAP", 0), first);
    EXPECT_STREQ(BVVar::lookupValue("GLOBVAR.T_EVAP"), "-10");
    EXPECT_EQ(BVStruct::lookupGlobal("GLOBVAR")->getFieldCount(), 1);

    // A structure line twice: fields of the later line go to the first.
    BVVar* box = parse("GLOBVAR T_STRUCT BOX c_p * * * {Box}");
    // The second BOX stays outside the tree. The next line finds its parent by path and so reaches
    // the first BOX, which gets N.
    parse("GLOBVAR T_STRUCT BOX c_p * * * {Box}");
    parse("GLOBVAR.BOX T_INT N c_p 1 * * {N}");
    EXPECT_EQ(BVStruct::cast(box)->getFieldCount(), 1);
    EXPECT_EQ(shell.questions.size(), 2u);
}

TEST_F(ParseTest, AStructureFromLinesListsAndLooksUpByPath)
{
    // CURBOX.SERIES is given with GLOBVAR as parent; its dotted name carries it one level further
    // down, into CURBOX, which an earlier line has made.
    const char* const lines[] = {
        "      * T_STRUCT  GLOBVAR    s_p      *   *   * {Global variables}",
        "GLOBVAR T_STRUCT  CURBOX    c_p      *   *   * {Record of current toolboxes}",
        "GLOBVAR.CURBOX T_STRING  SAFETY    c_p      GROUP_SAFETY   *   * {Current toolbox, safety}",
        "GLOBVAR T_TEMP    T_EVAP     s_p    -10 -80 150 {Evap.temp}",
        "GLOBVAR T_ENUM KEY_TASK s_p 0 TASK_NONE;TASK_SERIES;TASK_SINGLE;TASK_SAFETY * {Task}",
        REFRIG_LINE,
        "GLOBVAR T_INT N_LINES s_p 2 0 * {Lines}",
        "GLOBVAR T_STRING HIST[4] s_p * * * {History}",
        "GLOBVAR T_STRING CURBOX.SERIES c_p GROUP_SERIES * * {Current toolbox, series}",
        "  * T_STRUCT  _BRIV  s_p  *  *  * {Program state}",
        "  _BRIV T_STRING  PAGE_HIST  s_p      null   *   * {Page history}",
    };
    RecordCount records;
    for (const char* line : lines) parse(line);
    EXPECT_EQ(records.fatals(), 0);
    // A line cannot give an array its elements, so they are added afterwards. The listing below
    // still shows the fixed text for arrays and not PAGE_START.
    BVVarArray::lookupGlobal("GLOBVAR.HIST")->append("PAGE_START");

    // The number in brackets is the count of direct fields, listed in the order they were added.
    // GLOBVAR has 6, as SERIES counts for CURBOX, where it follows SAFETY although its line came
    // after that of HIST.
    EXPECT_EQ(globalListing(),
              "GLOBAL(2) STRUCT\n"
              "  GLOBVAR(6) STRUCT\n"
              "    GLOBVAR.CURBOX(2) STRUCT\n"
              "      GLOBVAR.CURBOX.SAFETY GROUP_SAFETY\n"
              "      GLOBVAR.CURBOX.SERIES GROUP_SERIES\n"
              "    GLOBVAR.T_EVAP -10\n"
              "    GLOBVAR.KEY_TASK TASK_NONE\n"
              "    GLOBVAR.REFRIG R717\n"
              "    GLOBVAR.N_LINES 2\n"
              "    GLOBVAR.HIST Use getCValueAt for arrays\n"
              "  _BRIV(1) STRUCT\n"
              "    _BRIV.PAGE_HIST \n");

    EXPECT_STREQ(BVVar::lookupValue("GLOBVAR.CURBOX.SERIES"), "GROUP_SERIES");
    EXPECT_STREQ(BVVar::lookupDescr("GLOBVAR.CURBOX.SERIES"), "Current toolbox, series");
    EXPECT_EQ(BVVar::lookupValueDouble("GLOBVAR.T_EVAP"), -10.0);
    EXPECT_EQ(BVVar::lookupValueInt("GLOBVAR.N_LINES"), 2);
    EXPECT_EQ(BVEnum::lookupIndex("GLOBVAR.KEY_TASK"), 0);
    EXPECT_EQ(BVEnum::lookupIndex("GLOBVAR.REFRIG"), 7);
    EXPECT_STREQ(BVVarArray::lookupGlobal("GLOBVAR.HIST")->getCValueAt(0), "PAGE_START");
    EXPECT_EQ(BVStruct::lookupGlobal("GLOBVAR.CURBOX")->getFieldCount(), 2);
    EXPECT_STREQ(BVVar::lookupValue("_BRIV.PAGE_HIST"), "");
    EXPECT_EQ(BVVar::lookupGlobal("GLOBVAR.CURBOX.NONE", 0), nullptr);
    // A path ending in a dot finds nothing, rather than CURBOX itself. With 0 as second argument a
    // failed lookup is silent, which the fatal count below confirms.
    EXPECT_EQ(BVVar::lookupGlobal("GLOBVAR.CURBOX.", 0), nullptr);
    EXPECT_EQ(records.fatals(), 0);

    // The variables made from lines behave as such: bounds from the line,
    // the display unit of the type.
    BVVar* nLines = BVVar::lookupGlobal("GLOBVAR.N_LINES", 1);
    // The result 2 means below the minimum, here the 0 from the line, and 3 above the maximum,
    // here the default 64000 because the line has *.
    EXPECT_EQ(nLines->setCValue("-1"), 2);
    EXPECT_EQ(nLines->setCValue("64001"), 3);
    BVVar* tEvap = BVVar::lookupGlobal("GLOBVAR.T_EVAP", 1);
    // Taken before the two calls below so that their effect can be told: 151 is over the maximum
    // and counts as no change, while -20 raises the count of the structure by one and tells the
    // shell once.
    const int changes = BVStruct::lookupGlobal("GLOBVAR")->getChangeCount();
    EXPECT_STREQ(tEvap->getUnit(), DEG "C");
    EXPECT_EQ(tEvap->setCValue("151"), 3);
    EXPECT_EQ(tEvap->setDisplayValue("-20"), 0);
    EXPECT_STREQ(BVVar::lookupValue("GLOBVAR.T_EVAP"), "-20");
    EXPECT_EQ(BVStruct::lookupGlobal("GLOBVAR")->getChangeCount(), changes + 1);
    EXPECT_EQ(shell.modified, 1);
}

} // namespace
