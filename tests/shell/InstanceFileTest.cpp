// Instance text files: the reader over a table of small fixture files, the
// writer's text, values that must survive a round trip, and the preference
// file and listing of a small scope. Each case runs in a process of its own
// with a scope made from a few description lines.
#include "ShellTestSupport.h"

#include "InstanceFile.h"
#include "MainApp.h"
#include "Preferences.h"
#include "ShellPrompts.h"

#include "BVFil.h"
#include "BVObject.h"
#include "BVRole.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarArray.h"

#include <unistd.h>

#include <utility>

namespace {

using Lines = std::vector<std::string>;

const std::string fixtures = std::string(VELOMAR_TEST_DATA_DIR) + "/instance/";

// A project structure, a component template to copy, a variable named with
// a "$", and a preference structure.
const char* const scopeLines[] = {
    "* T_STRUCT PRJ s_p * * * {Project}",
    "PRJ T_STRING NAME s_p null * * {Name}",
    "PRJ T_STRING NOTE s_p null * * {Note}",
    "PRJ T_DOUBLE T_EVAP s_p -10 -80 150 {Evaporating temperature}",
    "PRJ T_ENUM REFRIG c_p 0 R717;R22;R744 * {Refrigerant}",
    "PRJ T_STRING LIST[ const * * * {List}",
    "PRJ T_STRING RESULT out null * * {Result}",
    "* T_STRUCT PART loc * * * {Component template}",
    "PART T_STRING KOMPID s_p - * * {Component}",
    "PART T_DOUBLE KV c_p 1 * * {kv}",
    "* T_STRING $$MARK s_p null * * {Marked}",
    "* T_STRUCT _PREF pref * * * {Preferences}",
    "_PREF T_ENUM LANGUAGE pref 0 UK;SE * {Language}",
    "_PREF T_ENUM FONT pref 1 10;12;14 * {Base font size}",
};

// The scope, the headless windows (a dialog fails the test) and a working
// directory of its own. Mode-1 files are read from `programFiles`, mode-0
// files written into the working directory.
class SmallScope {
public:
    explicit SmallScope(const std::string& programFiles = "") : gui(*new GuiHeadless)
    {
        EXPECT_EQ(::chdir(work.path().c_str()), 0);
        gui.onUnscripted([](const std::string& what) { ADD_FAILURE() << what; });
        bvSetShell(&theMainShell());
        for (const char* line : scopeLines) BVVar::parseFromString(BVStr(line));
        BVFil::setDirectory(0, BVStr(work.path().c_str()));
        BVFil::setDirectory(1, BVStr(programFiles.empty() ? work.path().c_str() : programFiles.c_str()));
        fixture = new BVFil("FILE_FIXTURE", 1, "fixture", ".zel", "Fixture");
        output = new BVFil("FILE_OUT", 0, "out", ".zel", "Written");
    }

    std::string written() const { return readFile(work.path() + "/out.zel"); }

    TempDir work;
    GuiHeadless& gui;
    BVFil* fixture;
    BVFil* output;
};

void set(const char* path, const std::string& value)
{
    BVVar::lookupGlobal(BVStr(path), 1)->setCValue(BVStr(value.c_str()));
}

void setList(const Lines& elements)
{
    BVVarArray* list = BVVarArray::lookupGlobal("PRJ.LIST");
    list->clear();
    for (const std::string& element : elements) list->append(BVStr(element.c_str()));
}

// A variable's value text; an array's elements as "[a|b]"; "(none)".
std::string valueOf(const char* path)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path), 0);
    if (!variable) return "(none)";
    if (variable->classId() != BV_VARARRAY) return variable->getCValue();
    auto* array = static_cast<BVVarArray*>(variable);
    std::string text = "[";
    for (int i = 0; i < array->getCount(); ++i) text += (i ? "|" : "") + std::string(array->getCValueAt(i));
    return text + "]";
}

TEST(InstanceFiles, TheReaderOverSmallFixtures)
{
    using Values = std::vector<std::pair<const char*, std::string>>;
    struct Case {
        const char* file;
        int result;
        Values expected;
    };
    const Case cases[] = {
        // "" is the empty value; a path alone changes nothing.
        {"empty_value", 1, {{"PRJ.NAME", ""}}},
        {"path_alone", 1, {{"PRJ.NAME", "before"}, {"PRJ.NOTE", "after"}}},
        {"two_lines", 1, {{"PRJ.NOTE", "first line\nsecond line"}, {"PRJ.NAME", "next"}}},
        // A line whose first word names nothing is skipped whole, also a
        // path running through a variable that is no structure.
        {"unknown_first_word", 1, {{"PRJ.NAME", "before"}, {"PRJ.NOTE", "read"}}},
        {"no_final_line_end", 1, {{"PRJ.NOTE", "a"}, {"PRJ.NAME", "last"}}},
        {"empty_array", 1, {{"PRJ.LIST", "[]"}, {"PRJ.NOTE", "after"}}},
        {"array", 1, {{"PRJ.LIST", "[a||b c]"}}},
        {"instance", 1, {{"PRJ.P1.KOMPID", "V1"}, {"PRJ.P1.KV", "2.5"}, {"PART.KOMPID", "-"}}},
        // A "$"-word names the variable with one more "$" in front.
        {"dollar_word", 1, {{"$$MARK", "set"}}},
        {"crlf", 1, {{"PRJ.NAME", "a b"}, {"PRJ.NOTE", "two\nlines"}}},
        // No structure, a variable that is none, a name leading into no
        // structure, a line short of a name: nothing is made, nothing is
        // asked, and the next line is read.
        {"instance_of_nothing",
         1,
         {{"PRJ.P2", "(none)"}, {"PRJ.P3", "(none)"}, {"NOHEAD", "(none)"}, {"PRJ.NAME", "next"}}},
        // Two double quotes inside a quoted word stand for one.
        {"doubled_quotes", 1, {{"PRJ.NAME", "say \"hi\""}, {"PRJ.NOTE", "\""}}},
        {"empty", 0, {{"PRJ.NAME", "before"}}},
        {"missing", 0, {{"PRJ.NAME", "before"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        runIsolated([&] {
            SmallScope scope(fixtures);
            set("PRJ.NAME", "before");
            setList({"x", "y"});
            EXPECT_EQ(theMainApp().isModified(), 1);
            scope.fixture->setBaseName(c.file);
            EXPECT_EQ(readInstanceFile("FILE_FIXTURE"), c.result);
            for (const auto& [path, value] : c.expected) EXPECT_EQ(valueOf(path), value) << path;
            // Reading ends with nothing to save, whether or not it read.
            EXPECT_EQ(theMainApp().isModified(), 0);
            EXPECT_TRUE(dialogLines(scope.gui).empty());
        });
    }
}

// An instance is a copy of its prototype's members that keeps the
// prototype; reading the file again makes no second one and asks nothing.
TEST(InstanceFiles, AnInstanceLineCopiesThePrototype)
{
    runIsolated([] {
        SmallScope scope(fixtures);
        set("PART.KOMPID", "TEMPLATE");
        scope.fixture->setBaseName("instance");
        ASSERT_EQ(readInstanceFile("FILE_FIXTURE"), 1);
        BVStruct* copy = BVStruct::lookupGlobal("PRJ.P1");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getPrototype(), BVStruct::lookupGlobal("PART"));
        EXPECT_EQ(copy->getFieldCount(), 2);
        EXPECT_EQ(valueOf("PART.KOMPID"), "TEMPLATE");

        set("PRJ.P1.KOMPID", "changed");
        ASSERT_EQ(readInstanceFile("FILE_FIXTURE"), 1);
        EXPECT_EQ(BVStruct::lookupGlobal("PRJ.P1"), copy);
        EXPECT_EQ(valueOf("PRJ.P1.KOMPID"), "V1");
        EXPECT_EQ(BVStruct::lookupGlobal("PRJ")->getFieldCount(), 7);
        EXPECT_TRUE(dialogLines(scope.gui).empty());
    });
}

// The project form writes the roles s_p, c_p and const in member order,
// an instance line before the instance's members, and never a template
// (loc), a result (out) or a preference.
TEST(InstanceFiles, TheWriterWritesTheProjectVariablesInOrder)
{
    runIsolated([] {
        SmallScope scope;
        set("PRJ.NAME", "say \"hi\"");
        setList({"a", ""});
        set("PRJ.RESULT", "42");
        // A component made from the template, given a role of the project.
        BVStruct::lookupGlobal("PART")->copyVar(BVStruct::lookupGlobal("PRJ"), "P1")->setRole(roleSP);
        EXPECT_EQ(writeInstanceFile("FILE_OUT", BVVar::getGlobalScope(), 0, true), 1);
        EXPECT_EQ(scope.written(),
                  "PRJ.NAME \"say \"\"hi\"\"\"\n"
                  "PRJ.NOTE \"\"\n"
                  "PRJ.T_EVAP \"-10\"\n"
                  "PRJ.REFRIG \"R717\"\n"
                  "PRJ.LIST \"a\" \"\"\n"
                  "$INSTANCE PART PRJ.P1\n"
                  "PRJ.P1.KOMPID \"-\"\n"
                  "PRJ.P1.KV \"1\"\n"
                  "$$MARK \"\"\n");
    });
}

// Whatever a value holds comes back as it was: double quotes, blanks, tabs,
// line feeds, backslashes, the degree sign of the code page.
TEST(InstanceFiles, ValuesSurviveARoundTrip)
{
    runIsolated([] {
        SmallScope scope;
        const std::string values[] = {
            "say \"hi\"",    "\"",        "\"\"",          "a  b\tc",  "line 1\nline 2\n",
            "C:\\work\\a.zel", "-10 \xB0" "C", " leading and trailing ", "",
        };
        for (const std::string& value : values) {
            SCOPED_TRACE(value);
            set("PRJ.NAME", value);
            setList({value, "x", value});
            ASSERT_EQ(writeInstanceFile("FILE_OUT", BVVar::getGlobalScope(), 0, true), 1);
            set("PRJ.NAME", "overwritten");
            setList({});
            ASSERT_EQ(readInstanceFile("FILE_OUT"), 1);
            EXPECT_EQ(valueOf("PRJ.NAME"), value);
            EXPECT_EQ(valueOf("PRJ.LIST"), "[" + value + "|x|" + value + "]");
        }
    });
}

// The preference file holds the preference structure's members alone; the
// listing every variable of the scope, two blanks deeper per level.
TEST(InstanceFiles, PreferenceFileAndListingOfASmallScope)
{
    runIsolated([] {
        SmallScope scope;
        new BVFil("FILE_PRF", 1, "briv", ".prf", "File with preferences");
        set("_PREF.FONT", "14");
        set("PRJ.NAME", "Hall 3");
        setList({"a"});
        writePreferences();
        EXPECT_EQ(readFile(scope.work.path() + "/briv.prf"), "_PREF.LANGUAGE \"UK\"\n_PREF.FONT \"14\"\n");
        EXPECT_EQ(readFile(scope.work.path() + "/briv.dmp"),
                  "GLOBAL(4) STRUCT\n"
                  "  PRJ(6) STRUCT\n"
                  "    PRJ.NAME Hall 3\n"
                  "    PRJ.NOTE \n"
                  "    PRJ.T_EVAP -10\n"
                  "    PRJ.REFRIG R717\n"
                  "    PRJ.LIST Use getCValueAt for arrays\n"
                  "    PRJ.RESULT \n"
                  "  PART(2) STRUCT\n"
                  "    PART.KOMPID -\n"
                  "    PART.KV 1\n"
                  "  $$MARK \n"
                  "  _PREF(2) STRUCT\n"
                  "    _PREF.LANGUAGE UK\n"
                  "    _PREF.FONT 14\n");
        EXPECT_TRUE(dialogLines(scope.gui).empty());
    });
}

} // namespace
