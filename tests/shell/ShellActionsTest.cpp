// The shell's actions fired as menus, buttons and bindings fire them:
// launchers, the export of the current data, page selection and going back,
// the units, preferences and help pages, the font size, the unit system and
// printing a canvas.
#include "PageTestSupport.h"

#include "MainApp.h"
#include "ShellResources.h"

#include "GRFeedback.h"
#include "GRNamed.h"
#include "GRRectangle.h"
#include "GRTable.h"
#include "GRText.h"
#include "GRTextObject.h"

#include "RunTool.h"

#include "BVEnum.h"
#include "BVFil.h"
#include "BVLogicalPage.h"
#include "BVMLing.h"
#include "BVVar.h"
#include "BVVarTypeDouble.h"

#include <glib.h>
#include <sys/stat.h>

#include <filesystem>
#include <tuple>
#include <regex>

namespace {

using Lines = std::vector<std::string>;

// A compact picture of a component tree: a table "T<columns>[...]", a frame
// group "F[...]", a text in double quotes, an editable field in brackets, a
// button in angle brackets, a spacer "_".
std::string tree(GRComp* comp)
{
    if (auto* frame = dynamic_cast<GRFrameGroup*>(comp)) {
        std::string out = "F[";
        for (int i = 0; i < frame->count(); ++i) out += (i ? " " : "") + tree(frame->getComp(i));
        return out + "]";
    }
    if (auto* table = dynamic_cast<GRTable*>(comp)) {
        std::string out = "T" + std::to_string(table->getColumnCount()) + "[";
        for (int i = 0; i < table->count(); ++i) out += (i ? " " : "") + tree(table->getComp(i));
        return out + "]";
    }
    if (auto* field = dynamic_cast<GRTextOrnamented*>(comp)) return std::string("[") + field->getText() + "]";
    if (auto* text = dynamic_cast<GRText*>(comp)) return std::string("\"") + text->getText() + "\"";
    if (auto* button = dynamic_cast<GRLabelRect*>(comp))
        return std::string("<") + (button->getLabel() ? button->getLabel()->getText() : "") + ">";
    if (dynamic_cast<GRRectangle*>(comp) && comp->getMode() == 1) return "_";
    return "?";
}

std::string canvasTree(const char* name)
{
    GRCanvas* canvas = GRCanvas::lookup(name);
    if (!canvas) return "no canvas";
    std::string out;
    for (int i = 0; i < canvas->count(); ++i) out += (i ? " | " : "") + tree(canvas->getComp(i));
    return out;
}

// Clicks the first button of the canvas whose label reads `label`.
bool clickButton(GRGroup* group, const std::string& label)
{
    for (int i = 0; i < group->count(); ++i) {
        GRComp* comp = group->getComp(i);
        if (auto* button = dynamic_cast<GRLabelRect*>(comp)) {
            if (button->getLabel() && label == button->getLabel()->getText()) {
                GRBinding* binding = GRBinding::lookup(button);
                if (!binding) return false;
                binding->click(0, 0);
                return true;
            }
        } else if (auto* inner = dynamic_cast<GRGroup*>(comp)) {
            if (clickButton(inner, label)) return true;
        }
    }
    return false;
}

std::string projectsDirectory() { return BVFil::directoryOfKind(0).getCValue(); }

// An executable file that the launcher may start.
std::string makeProgram(const std::string& directory, const char* name)
{
    const std::string path = directory + "/" + name;
    writeFile(path, "#!/bin/sh\nexit 0\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

Lines launched(const GuiHeadless& gui)
{
    Lines out;
    for (const GuiLaunchRecord& record : gui.launches())
        for (const std::string& word : record.argv) out.push_back(word);
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// Launchers and the export
// ---------------------------------------------------------------------------

// Each launcher opens the program its text names in the current language;
// without the text nothing starts and nothing is said.
TEST(Launchers, OpenTheProgramOfTheirTextInTheCurrentLanguage)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        TempDir programs;
        const std::pair<const char*, const char*> launchers[] = {
            {"ACTION_KNAPP1", "PROGRAM_KNAPP1"}, {"ACTION_KNAPP2", "PROGRAM_KNAPP2"},
            {"ACTION_KNAPP3", "PROGRAM_KNAPP3"},
        };
        for (const auto& launcher : launchers) {
            SCOPED_TRACE(launcher.first);
            ASSERT_EQ(BVMLing::lookup(launcher.second), nullptr);
            EXPECT_EQ(BVAction::executeByName(launcher.first, "manual"), 0);
            EXPECT_TRUE(shell.gui.launches().empty());

            const std::string program = makeProgram(programs.path(), launcher.second);
            BVMLing* text = BVMLing::getOrCreate(launcher.second, "/no/such/default");
            text->setText(program.c_str());
            EXPECT_EQ(BVAction::executeByName(launcher.first, "manual"), 0);
            EXPECT_EQ(launched(shell.gui), Lines{program});
            EXPECT_TRUE(shell.gui.launches().front().spawned);
            const_cast<std::vector<GuiLaunchRecord>&>(shell.gui.launches()).clear();
        }
        EXPECT_TRUE(dialogLines(shell.gui).empty());
    });
}

// The manual and the tables of the help menu are shipped: their texts name
// files of the data directory, which open in their default application.
TEST(Launchers, HelpOpensTheShippedManualAndTables)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        const std::string data = BVFil::shippedDirectory().getCValue();
        const std::tuple<const char*, const char*, const char*> documents[] = {
            {"ACTION_MANUAL", "manual", "manual.html"},
            {"ACTION_TABLES", "tables", "refrigerant-tables.html"},
        };
        for (const auto& [action, argument, file] : documents) {
            SCOPED_TRACE(action);
            const_cast<std::vector<GuiLaunchRecord>&>(shell.gui.launches()).clear();
            EXPECT_EQ(BVAction::executeByName(action, argument), 0);
            ASSERT_EQ(shell.gui.launches().size(), 1u);
            const GuiLaunchRecord& launch = shell.gui.launches().front();
            EXPECT_FALSE(launch.spawned);
            ASSERT_EQ(launch.argv.size(), 1u);
            char* path = g_filename_from_uri(launch.argv[0].c_str(), nullptr, nullptr);
            ASSERT_NE(path, nullptr) << launch.argv[0];
            EXPECT_EQ(std::string(path), data + file);
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
            g_free(path);
        }
    });
}

// A program or document that is named but cannot be opened is said in one
// notice naming it, with the reason; nothing named says nothing.
TEST(Launchers, WhatCannotBeOpenedIsSaidInANoticeNamingIt)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        const std::string data = BVFil::shippedDirectory().getCValue();
        struct Case {
            const char* action;
            const char* text;
            const char* named;  // null: the shipped text
            bool launcherFails;
            std::string notice;
        };
        const Case cases[] = {
            {"ACTION_MANUAL", "PROGRAM_MANUAL", "no-such-manual.html", false,
             "Could not open " + data + "no-such-manual.html: no such file"},
            {"ACTION_TABLES", "PROGRAM_TABLES", nullptr, true,
             "Could not open " + data + "refrigerant-tables.html: refused by the test"},
            {"ACTION_KNAPP1", "PROGRAM_KNAPP1", "../tool", false,
             "Could not open ../tool: it is no file of the data directory"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.action);
            shell.gui.clearModalLog();
            if (c.named) BVMLing::getOrCreate(c.text, "")->setText(c.named);
            shell.gui.failLaunches(c.launcherFails);
            shell.gui.script(GuiAnswer::ok);
            EXPECT_EQ(BVAction::executeByName(c.action, ""), 0);
            EXPECT_EQ(dialogLines(shell.gui), Lines{"message [Notice] \"" + c.notice + "\" OK+Cancel -> OK"});
        }
        shell.gui.failLaunches(false);
        shell.gui.clearModalLog();
        BVMLing::lookup("PROGRAM_KNAPP1")->setText("");
        EXPECT_EQ(BVAction::executeByName("ACTION_KNAPP1", ""), 0);
        EXPECT_TRUE(dialogLines(shell.gui).empty());
    });
}

// Where a program text leads: absolute paths and addresses as they are, a
// bare name into the data directory, nowhere for a name that would climb
// out of it or into a directory of it.
TEST(Launchers, ProgramPathsResolveBareNamesInTheDataDirectory)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        const std::string data = BVFil::shippedDirectory().getCValue();
        const std::pair<const char*, std::string> cases[] = {
            {"viewer.html", data + "viewer.html"},
            {"/opt/tools/flow", "/opt/tools/flow"},
            {"https://example.org/manual.pdf", "https://example.org/manual.pdf"},
            {"../../bin/sh", ""},
            {"bitmaps/banner.png", ""},
            {"..\\tool.exe", ""},
            {"..", ""},
            {"", ""},
        };
        BVMLing* text = BVMLing::getOrCreate("PROGRAM_KNAPP1", "");
        for (const auto& [name, expected] : cases) {
            text->setText(name);
            EXPECT_EQ(rsrcProgramPath("PROGRAM_KNAPP1"), expected) << name;
        }
    });
}

// Script text from the listing: a backslash is doubled, a double quote and
// a line feed are escaped, every other control byte and every byte above 127
// is a blank.
TEST(Export, ScriptLineEscapesEveryByteThatCouldEndOrBreakTheString)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "var VeloMarData=\"\";"},
        {"A \"B\"", "var VeloMarData=\"A \\\"B\\\"\";"},
        {"a\nb\n", "var VeloMarData=\"a\\nb\\n\";"},
        {"C:\\work\\", "var VeloMarData=\"C:\\\\work\\\\\";"},
        {"\\\";alert(1);//", "var VeloMarData=\"\\\\\\\";alert(1);//\";"},
        {"t\tr\r\x01 \xb0" "C\xff\x7f~", "var VeloMarData=\"t r    C \x7f~\";"},
    };
    for (const auto& c : cases) EXPECT_EQ(rsrcScriptLine(c.first), c.second) << c.first;
}

// The export writes the listing of the global scope and its script line,
// then starts the external program; without its text nothing starts.
TEST(Export, WritesTheListingAndTheScriptLineThenStartsTheProgram)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        BVVar::lookupGlobal(BVStr("_BRIV.INFO"), 1)
            ->setCValue(BVStr("Hall \"3\"\nline 2\ttab\rcr \xb0" "C C:\\dir\\"));

        EXPECT_EQ(BVAction::executeByName("ACTION_KNAPP4", ""), 0);
        const std::string scr = readFile(projectsDirectory() + "currentdata.scr");
        const std::string js = readFile(projectsDirectory() + "currentdata.js");
        EXPECT_NE(scr.find("_BRIV.INFO \"Hall \"\"3\"\"\nline 2\ttab\rcr \xb0" "C C:\\dir\\\"\n"),
                  std::string::npos)
            << scr;
        EXPECT_NE(scr.find("\nGLOBVAR.REFRIG \"R717\"\n"), std::string::npos) << scr;
        EXPECT_EQ(scr.find("_PREF."), std::string::npos) << "preferences are no project data";
        EXPECT_EQ(js, rsrcScriptLine(scr));
        EXPECT_NE(js.find("_BRIV.INFO \\\"Hall \\\"\\\"3\\\"\\\"\\nline 2 tab cr  C C:\\\\dir\\\\\\\"\\n"),
                  std::string::npos)
            << js;
        EXPECT_EQ(js.find('\n'), std::string::npos);
        EXPECT_TRUE(shell.gui.launches().empty());
        EXPECT_TRUE(dialogLines(shell.gui).empty());

        TempDir programs;
        const std::string program = makeProgram(programs.path(), "viewer");
        BVMLing::getOrCreate("PROGRAM_KNAPP4", program.c_str());
        EXPECT_EQ(BVAction::executeByName("ACTION_KNAPP4", ""), 0);
        EXPECT_EQ(launched(shell.gui), Lines{program});
    });
}

// A working directory that cannot be written: the notice, the older files
// untouched, and nothing started with them.
TEST(Export, AReadOnlyDirectoryGivesTheNoticeAndStartsNothing)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        TempDir programs;
        BVMLing::getOrCreate("PROGRAM_KNAPP4", makeProgram(programs.path(), "viewer").c_str());
        const std::string dir = projectsDirectory();
        writeFile(dir + "currentdata.scr", "older listing\n");
        writeFile(dir + "currentdata.js", "var VeloMarData=\"older listing\\n\";");
        obeyFilePermissions();
        ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);

        shell.gui.script(GuiAnswer::ok);
        EXPECT_EQ(BVAction::executeByName("ACTION_KNAPP4", ""), 0);
        ::chmod(dir.c_str(), 0755);
        EXPECT_EQ(dialogLines(shell.gui),
                  Lines{"message [Notice] \"Could not open currentdata.scr for write\" OK+Cancel -> OK"});
        EXPECT_TRUE(shell.gui.launches().empty());
        EXPECT_EQ(readFile(dir + "currentdata.scr"), "older listing\n");
        EXPECT_EQ(readFile(dir + "currentdata.js"), "var VeloMarData=\"older listing\\n\";");
    });
}

// ---------------------------------------------------------------------------
// Pages and the history
// ---------------------------------------------------------------------------

TEST(PageSelect, ShowsRecordsAndTouchesOrSaysTheNameIsUnknown)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        Lines log;
        RecordingAppActions actions(log);
        EXPECT_EQ(BVAction::executeByName("ACTION_ABOUT", "ignored"), 0);
        EXPECT_EQ(currentPageName(), "PAGE_ABOUT");
        EXPECT_EQ(log, Lines{"ACTION_TOUCHSIM()"});
        EXPECT_EQ(BVLogicalPage::historyCount(), 1);  // the main page

        shell.gui.script(GuiAnswer::ok);
        shell.gui.script(GuiAnswer::ok);
        EXPECT_EQ(BVAction::executeByName("ACTION_PAGESELECT", "PAGE_NONE"), 0);
        EXPECT_EQ(BVAction::executeByName("ACTION_PAGESELECT", nullptr), 0);
        EXPECT_EQ(currentPageName(), "PAGE_ABOUT");
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{"message [Notice] \"Unknown page: PAGE_NONE\" OK+Cancel -> OK",
                         "message [Notice] \"Unknown page: \" OK+Cancel -> OK"}));
    });
}

// Back skips over the pages of the type left; side pages (type 999 and
// click modes) go back one step; an empty history goes nowhere.
TEST(Back, GoesPastPagesOfTheSameTypeAndOneStepFromSidePages)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        GRPage::create("P_TASK", 1, GRCanvas::getOrCreate("C_TASK"), nullptr);
        GRPage::create("P_PLANT_A", 2, GRCanvas::getOrCreate("C_PLANT_A"), nullptr);
        GRPage::create("P_PLANT_B", 2, GRCanvas::getOrCreate("C_PLANT_B"), nullptr);
        GRPage::create("P_PLANT_SIDE", 2, GRCanvas::getOrCreate("C_PLANT_SIDE"), nullptr)->setClickMode(1);
        const auto back = [] {
            BVAction::executeByName("ACTION_BACK", "");
            return currentPageName();
        };
        const auto show = [](std::initializer_list<const char*> pages) {
            for (const char* page : pages) GRPage::showPage(page, 0);
        };

        show({"P_TASK", "P_PLANT_A", "P_PLANT_B"});
        EXPECT_EQ(back(), "P_TASK");
        EXPECT_EQ(back(), "PAGE_MAIN");

        show({"P_TASK", "P_PLANT_A", "P_PLANT_SIDE"});
        EXPECT_EQ(back(), "P_PLANT_A");

        show({"P_TASK", "PAGE_MAIN", "PAGE_NOTICE"});
        EXPECT_EQ(back(), "PAGE_MAIN");
        show({"PAGE_ABOUT"});
        EXPECT_EQ(back(), "PAGE_MAIN");
        EXPECT_EQ(back(), "P_TASK");

        BVLogicalPage::releaseAll();
        show({"P_PLANT_A", "P_PLANT_A"});  // the history holds this very page alone
        EXPECT_EQ(back(), "P_PLANT_A");
        EXPECT_EQ(back(), "P_PLANT_A");
        EXPECT_TRUE(dialogLines(shell.gui).empty());
        EXPECT_FALSE(theMainApp().hasQuit());
    });
}

// After a fatal error record Back ends the program through the exit
// sequence: preferences written, unsaved work asked for, a non-zero status.
TEST(Back, AfterAFatalErrorEndsTheProgramThroughTheExitSequence)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        GRPage::showPage("PAGE_ABOUT", 0);
        changeProject();
        theMainApp().setFatal();
        shell.files.trace.clear();
        shell.gui.script(GuiAnswer::no);
        EXPECT_EQ(BVAction::executeByName("ACTION_BACK", ""), 0);
        EXPECT_EQ(currentPageName(), "PAGE_MAIN");
        EXPECT_EQ(shell.files.trace, (Lines{"writePreferences", "writeUnitPreferences"}));
        EXPECT_EQ(dialogLines(shell.gui), Lines{saveQuestion + "No"});
        EXPECT_TRUE(theMainApp().hasQuit());
        EXPECT_NE(theMainApp().exitStatus(), 0);
    });
}

// ---------------------------------------------------------------------------
// Units and preferences pages
// ---------------------------------------------------------------------------

// Built once: the unit-system choice, two grid tables split at half the
// series, each headed by the systems; OK returns to the page it was opened
// from, each time, and leaving the page applies the unit system.
TEST(UnitsPage, BuiltOnceWithTwoGridsAndAnOkBackToThePageItWasOpenedFrom)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        EXPECT_EQ(BVAction::executeByName("ACTION_EDIT_UNITS", ""), 0);
        EXPECT_EQ(currentPageName(), "PAGE_UNITS");
        const std::string built = canvasTree("UNITS");
        const std::string head = "\"\" \"SI units\" \"Imperial units\"";
        const std::string expected =
            "T1[T2[\"Current units\" [Base units]] T2[T3[" + head +
            " \"Temperature\" [\xb0" "C] [\xb0" "F] \"Temperature difference\" [K] [\xb0" "F] \"Length\" [m] [ft]"
            " \"Area\" [m2] [ft2] \"Volume\" [liter] [in3] \"Power\" [kW] [TR] \"Percentage\" [%] [%]"
            " \"Pressure, gauge\" [bar(g)] [psi(g)] \"Pressure, absolute\" [bar] [psi]] T3[" +
            head +
            " \"Pressure difference\" [bar] [psi] \"Velocity\" [m/s] [ft/s] \"Mass flow rate\" [kg/h] [lbm/min]"
            " \"Volume flow rate\" [m3/h] [ft3/min] \"Kv flow rate\" [m3/h] [m3/h] \"Enthalpy\" [kJ/kg] [kJ/kg]"
            " \"Density\" [kg/m3] [lbm/ft3] \"Dynamic viscosity\" [uPas] [lbm/fth]"
            " \"Fraction\" [0-1] [0-1] \"Rotational speed\" [rpm] [rpm]]] <Ok>]";
        EXPECT_EQ(built, expected);

        // A second opening from another page shows the same page, and so
        // does asking for it on the page itself.
        GRPage::showPage("PAGE_ABOUT", 0);
        EXPECT_EQ(BVAction::executeByName("ACTION_EDIT_UNITS", ""), 0);
        EXPECT_EQ(canvasTree("UNITS"), built);
        EXPECT_EQ(BVAction::executeByName("ACTION_EDIT_UNITS", ""), 0);
        EXPECT_EQ(canvasTree("UNITS"), built);

        // The unit system chosen on the page applies as the page is left.
        BVVar* choice = BVVar::lookupGlobal(BVStr("_PREF.UNITSYSTEM"), 1);
        choice->setChangeAction(nullptr);
        choice->setCValue(BVStr("Imperial"));
        EXPECT_STREQ(BVVarTypeDouble::lookup("T_TEMP")->getUnit(), "\xb0" "C");
        ASSERT_TRUE(clickButton(GRCanvas::lookup("UNITS"), "Ok"));
        EXPECT_EQ(currentPageName(), "PAGE_ABOUT");
        EXPECT_STREQ(BVVarTypeDouble::lookup("T_TEMP")->getUnit(), "\xb0" "F");
        EXPECT_EQ(shellMainWindow()->getString(STATUS_UNITS_ID), "Imperial units");
    });
}

// Every unit system can be chosen again, the base units too: they stay on
// offer before the systems of the table, and choosing them shows every value
// in its base unit again.
TEST(UnitsPage, EverySystemAndTheBaseUnitsCanBeChosenAgain)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        BVEnum* choice = BVEnum::lookupGlobal(BVStr("_PREF.UNITSYSTEM"));
        ASSERT_NE(choice, nullptr);
        std::vector<std::string> offered;
        for (int i = 0; i < choice->getChoiceCount(); ++i) offered.emplace_back(choice->getChoice(i));
        EXPECT_EQ(offered, (std::vector<std::string>{"Undefined", "SI", "Imperial"}));
        struct Step {
            const char* system;
            const char* temperature;
            const char* status;
        };
        for (const Step& step : {Step{"Imperial", "\xb0" "F", "Imperial units"},
                                 Step{"Undefined", "\xb0" "C", "Base units"},
                                 Step{"Imperial", "\xb0" "F", "Imperial units"}, Step{"SI", "\xb0" "C", "SI units"},
                                 Step{"Undefined", "\xb0" "C", "Base units"}}) {
            SCOPED_TRACE(step.system);
            choice->setCValue(BVStr(step.system));  // fires ACTION_UNITSYSTEM
            EXPECT_STREQ(BVVarTypeDouble::lookup("T_TEMP")->getUnit(), step.temperature);
            EXPECT_EQ(shellMainWindow()->getString(STATUS_UNITS_ID), step.status);
            EXPECT_EQ(choice->getChoiceCount(), 3);
        }
    });
}

// The preferences but the unit system, each with label, field and unit; the
// note that a restart may be needed; Ok goes back. Built once.
TEST(PreferencesPage, RowsOfThePreferencesAndAnOkThatGoesBack)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        GRPage::showPage("PAGE_ABOUT", 0);
        EXPECT_EQ(BVAction::executeByName("ACTION_EDIT_PREFERENCES", ""), 0);
        EXPECT_EQ(currentPageName(), "PAGE_PREFERENCES");
        const std::string built = canvasTree("PREFERENCES");
        EXPECT_EQ(built,
                  "T1[T3[\"Current language\" [UK] \"\" \"Base fontsize\" [12] \"\""
                  " \"Recommended design velocity, hot gas line\" [15.0] \"m/s\""
                  " \"Recommended design velocity, wet line\" [12.0] \"m/s\""
                  " \"Recommended design velocity, dry gas line\" [10.0] \"m/s\""
                  " \"Recommended design velocity, liquid line\" [1.00] \"m/s\"]"
                  " _ \"The program may need restart before all changes are reflected\" <Ok>]");
        // Ok goes back; the page is never in the history.
        ASSERT_TRUE(clickButton(GRCanvas::lookup("PREFERENCES"), "Ok"));
        EXPECT_EQ(currentPageName(), "PAGE_MAIN");
        EXPECT_EQ(BVAction::executeByName("ACTION_EDIT_PREFERENCES", ""), 0);
        EXPECT_EQ(canvasTree("PREFERENCES"), built);
        ASSERT_TRUE(clickButton(GRCanvas::lookup("PREFERENCES"), "Ok"));
        EXPECT_EQ(currentPageName(), "PAGE_MAIN");
    });
}

// ---------------------------------------------------------------------------
// Help, font size, unit system, refresh
// ---------------------------------------------------------------------------

TEST(HotHelp, StatusWordsUnknownNamesAndReplacedContent)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        BVList<BVStr> lines;
        for (const char* line : {"-stray", "ERR_A  first", "-  cont a", "ERR_B  second", "-x", "ERR_C third"})
            lines.append(BVStr(line));
        BVMLing::getOrCreate("THESTRUCT.STATUS", "Status")->setHelpLines(lines);

        const std::string click = " [Click anywhere to return]";
        EXPECT_EQ(BVAction::executeByName("ACTION_HOTHELP", "THESTRUCT.STATUS=ERR_B ERR_A"), 0);
        EXPECT_EQ(currentPageName(), "PAGE_HELP");
        EXPECT_EQ(canvasTree("HELP"), "T1[F[T1[\"Status\" _ \"ERR_B  second\" \" x\" \"\" \"ERR_A  first\""
                                      " \"   cont a\"]]" + click + "]");

        // Any other name lists all its lines; a second call replaces the first.
        BVMLing::getOrCreate("TEST_ITEM", "Evaporating temperature")->setHelpLine("Saturation at the outlet");
        BVAction::executeByName("ACTION_HOTHELP", "TEST_ITEM");
        EXPECT_EQ(canvasTree("HELP"),
                  "T1[F[T1[\"Evaporating temperature\" _ \"Saturation at the outlet\"]]" + click + "]");
        BVAction::executeByName("ACTION_HOTHELP", "NO_SUCH_TEXT=ERR_A");
        EXPECT_EQ(canvasTree("HELP"), "T1[F[T1[\"No information available\" _]]" + click + "]");
        EXPECT_EQ(GRCanvas::lookup("HELP")->count(), 1);
    });
}

TEST(ChangeFont, SizesOutsideOneToHundredOrNoNumberGiveTwelve)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        const std::pair<const char*, int> cases[] = {
            {"14", 14}, {"0", 12}, {"101", 12}, {"abc", 12}, {"1", 1}, {"100", 100}, {"", 12}, {nullptr, 12},
        };
        for (const auto& c : cases) {
            UIFont::setBaseSize(10);
            shell.pages.trace.clear();
            EXPECT_EQ(BVAction::executeByName("ACTION_CHANGEFONT", c.first), 0);
            EXPECT_EQ(UIFont::getBaseSize(), c.second) << (c.first ? c.first : "(null)");
            EXPECT_EQ(shell.pages.trace, Lines{"redraw 1"});
        }
    });
}

// The page shown and every other one are laid out anew with the new size,
// so that no text runs into its neighbour.
TEST(ChangeFont, LaysThePagesOutAgainWithTheNewSize)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        BVAction::executeByName("ACTION_EDIT_UNITS", "");
        BVAction::executeByName("ACTION_EDIT_PREFERENCES", "");
        const auto firstColumn = [](const char* canvas) {
            auto* outer = static_cast<GRTable*>(GRCanvas::lookup(canvas)->getComp(0));
            auto* rows = static_cast<GRTable*>(outer->getComp(canvas == std::string("UNITS") ? 1 : 0));
            if (canvas == std::string("UNITS")) rows = static_cast<GRTable*>(rows->getComp(0));
            return rows->getColumnWidths().empty() ? 0 : rows->getColumnWidths()[0];
        };
        BVVar* size = BVVar::lookupGlobal(BVStr("_PREF.FONT"), 1);
        size->setCValue(BVStr("10"));
        ASSERT_EQ(UIFont::getBaseSize(), 10);
        BVAction::executeByName("ACTION_EDIT_UNITS", "");
        BVAction::executeByName("ACTION_EDIT_PREFERENCES", "");
        const int preferences10 = firstColumn("PREFERENCES");
        const int units10 = firstColumn("UNITS");
        ASSERT_GT(preferences10, 0);
        size->setCValue(BVStr("14"));
        EXPECT_EQ(UIFont::getBaseSize(), 14);
        EXPECT_GT(firstColumn("PREFERENCES"), preferences10 * 12 / 10);
        EXPECT_TRUE(matchesGolden(*screen(), kShellGolden, "page_preferences_font14"));
        BVAction::executeByName("ACTION_EDIT_UNITS", "");
        EXPECT_GT(firstColumn("UNITS"), units10 * 12 / 10);
    });
}

// A change of the unit system before the main window exists changes the
// units alone; afterwards the status line names the system too.
TEST(UnitSystem, AppliesTheChosenSystemAndNamesItOnceTheWindowExists)
{
    runIsolated([] {
        StartedShell shell;
        shell.application.onStep = [](const std::string& step) {
            if (step != "appInitMenus") return;
            ASSERT_EQ(shellMainWindow(), nullptr);
            BVVar::lookupGlobal(BVStr("_PREF.UNITSYSTEM"), 1)->setCValue(BVStr("Imperial"));
            EXPECT_STREQ(BVVarTypeDouble::lookup("T_PRES")->getUnit(), "psi");
        };
        ASSERT_EQ(shell.start(), 0);
        EXPECT_STREQ(BVVarTypeDouble::lookup("T_PRES")->getUnit(), "psi");
        shell.pages.trace.clear();
        BVVar::lookupGlobal(BVStr("_PREF.UNITSYSTEM"), 1)->setCValue(BVStr("SI"));
        EXPECT_STREQ(BVVarTypeDouble::lookup("T_PRES")->getUnit(), "bar");
        EXPECT_EQ(shellMainWindow()->getString(STATUS_UNITS_ID), "SI units");
        EXPECT_EQ(shell.pages.trace, Lines{"redraw 1"});
        shell.pages.trace.clear();
        EXPECT_EQ(BVAction::executeByName("ACTION_REFRESH", ""), 0);
        EXPECT_EQ(shell.pages.trace, Lines{"redraw 1"});
    });
}

TEST(SetLanguage, ReadsTheTextsOfTheLanguageAndRedraws)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        EXPECT_STREQ(BVMLing::getLanguage(), "UK");
        BVMLing::getOrCreate("TUW straight", nullptr)->setText("changed");
        shell.pages.trace.clear();
        EXPECT_EQ(BVAction::executeByName("ACTION_SETLANGUAGE", "UK"), 0);
        EXPECT_STREQ(BVMLing::textOrId("TUW straight"), "Stop valve TUW, straight");
        EXPECT_TRUE(dialogLines(shell.gui).empty());
        EXPECT_EQ(shell.pages.trace, Lines{"redraw 1"});
        // The sheets have no such language: one notice, and the language stays.
        shell.gui.script(GuiAnswer::ok);
        shell.pages.trace.clear();
        EXPECT_EQ(BVAction::executeByName("ACTION_SETLANGUAGE", "DE"), 0);
        EXPECT_STREQ(BVMLing::getLanguage(), "UK");
        EXPECT_EQ(dialogLines(shell.gui).size(), 1u);
        EXPECT_STREQ(BVVar::lookupGlobal(BVStr("_PREF.LANGUAGE"), 1)->getCValue(), "UK");
        EXPECT_EQ(shell.pages.trace, Lines{"redraw 1"});
    });
}

// A click on a button that switches pages leaves no pressed picture of it
// over the next page, and the scroll bars follow the page shown.
TEST(SidePages, AButtonThatLeavesThePageLeavesNothingBehind)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        TempDir pictures;
        const std::string before = pictures.path() + "/before.png";
        const std::string after = pictures.path() + "/after.png";
        // The main page drives them; content taller than the view shows one.
        new GRRectangle(GRCanvas::lookup("MAIN"), 0, 0, 10, 2000, nullptr);
        GRPage::redraw(1);
        EXPECT_TRUE(pane()->vScrollVisible());
        EXPECT_FALSE(pane()->hScrollVisible());
        ASSERT_TRUE(shell.gui.writePanePng(before.c_str()));

        BVAction::executeByName("ACTION_ABOUT", "");
        EXPECT_FALSE(pane()->hScrollVisible());
        EXPECT_FALSE(pane()->vScrollVisible());
        shell.gui.click(700, 400);  // empty space
        EXPECT_EQ(currentPageName(), "PAGE_MAIN");
        EXPECT_TRUE(pane()->vScrollVisible());

        BVAction::executeByName("ACTION_EDIT_PREFERENCES", "");
        GRComp* ok = nullptr;
        GRGroup* outer = static_cast<GRGroup*>(GRCanvas::lookup("PREFERENCES")->getComp(0));
        for (int i = 0; i < outer->count(); ++i)
            if (dynamic_cast<GRLabelRect*>(outer->getComp(i))) ok = outer->getComp(i);
        ASSERT_NE(ok, nullptr);
        int x0, y0, x1, y1;
        ASSERT_TRUE(ok->getAbsBBox(x0, y0, x1, y1));
        const GRBBox& view = GRCanvas::lookup("PREFERENCES")->getViewport();
        shell.gui.click(view.x0 + (x0 + x1) / 2, view.y0 + (y0 + y1) / 2);
        EXPECT_EQ(currentPageName(), "PAGE_MAIN");
        EXPECT_EQ(GRFeedback::hoverBinding(), nullptr);
        ASSERT_TRUE(shell.gui.writePanePng(after.c_str()));
        EXPECT_EQ(readFile(after), readFile(before));
    });
}

// ---------------------------------------------------------------------------
// Printing a canvas
// ---------------------------------------------------------------------------

namespace {

struct WordBox {
    double xMin = -1, yMin = -1, xMax = -1, yMax = -1;
};

// The box of a word on the first page, in points.
WordBox wordBox(const std::string& pdf, const std::string& word)
{
    std::string out;
    WordBox box;
    if (runTool({"pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"}, out) != 0) return box;
    std::smatch m;
    const std::regex pattern("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" +
                             word + "<");
    if (!std::regex_search(out, m, pattern)) return box;
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// A third of a millimetre in points.
constexpr double kUnit = 72.0 / 25.4 / 3.0;

} // namespace

// A4 is 630 x 891 units: the left margin is 6 per cent of 630 (37 units),
// the top margin 4 per cent of 891 (35 units); 90 per cent of the width is
// 567 units.
TEST(PrintCanvas, FitsUnscaledOrShrinksToTheUsableWidthAndMovesTheCanvasBack)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        // A shrunk print draws each font at its design size times the
        // percentage; at the base size 10 the screen shows the design size.
        UIFont::setBaseSize(10);
        TempDir out;
        GRCanvas* canvas = GRCanvas::getOrCreate("PRINTED");
        new GRRectangle(canvas, 100, 200, 400, 300, nullptr);
        auto* text = new GRText(canvas, 200, 250, new GRTextObject("Evaporator", UIFont::lookup(BVStr("NORMAL"))));

        // (200, 250) less the box's corner (100, 200) plus the margins.
        shell.gui.script(GuiAnswer::ok, out.path() + "/small.pdf");
        EXPECT_EQ(BVAction::executeByName("ACTION_PRINT", "PRINTED"), 0);
        const WordBox small = wordBox(out.path() + "/small.pdf", "Evaporator");
        EXPECT_NEAR(small.xMin, (100 + 37) * kUnit, 1.5);
        EXPECT_NEAR(small.yMin, (50 + 35) * kUnit, 4.0);
        EXPECT_EQ(text->getX(), 200);
        EXPECT_EQ(text->getY(), 250);

        // Twice the usable width (1134 units): half size in both directions.
        new GRRectangle(canvas, 100, 200, 100 + 1134, 300, nullptr);
        shell.gui.script(GuiAnswer::ok, out.path() + "/large.pdf");
        EXPECT_EQ(BVAction::executeByName("ACTION_PRINT", "PRINTED"), 0);
        const WordBox large = wordBox(out.path() + "/large.pdf", "Evaporator");
        EXPECT_NEAR(large.xMin, (100 / 2 + 37) * kUnit, 1.5);
        EXPECT_NEAR(large.yMin, (50 / 2 + 35) * kUnit, 4.0);
        EXPECT_NEAR(large.xMax - large.xMin, (small.xMax - small.xMin) / 2, 2.0);
        EXPECT_NEAR(large.yMax - large.yMin, (small.yMax - small.yMin) / 2, 2.0);
        EXPECT_EQ(text->getX(), 200);
        EXPECT_EQ(UIFont::getScalePercent(), 100);
        EXPECT_EQ(GRComp::getPrinterDC(), nullptr);
        EXPECT_TRUE(dialogLines(shell.gui).size() == 2);
    });
}

TEST(PrintCanvas, UnknownCanvasGivesTheNoticeAndACancelledDialogPrintsNothing)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        shell.gui.script(GuiAnswer::ok);
        EXPECT_EQ(BVAction::executeByName("ACTION_PRINT", "NOWHERE"), 0);
        shell.gui.script(GuiAnswer::cancel);
        EXPECT_EQ(BVAction::executeByName("ACTION_PRINT", "MAIN"), 0);
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{"message [Notice] \"ACTION_PRINT: Sorry, could not find page NOWHERE\" OK+Cancel -> OK",
                         "print-setup [Print] \"\" OK+Cancel -> Cancel"}));
        EXPECT_EQ(GRComp::getPrinterDC(), nullptr);
    });
}

// ---------------------------------------------------------------------------
// The side pages as the user sees them
// ---------------------------------------------------------------------------

TEST(SidePages, PicturesOfTheUnitsPreferencesAndHelpPages)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        BVAction::executeByName("ACTION_EDIT_UNITS", "");
        EXPECT_TRUE(matchesGolden(*screen(), kShellGolden, "page_units"));
        BVAction::executeByName("ACTION_EDIT_PREFERENCES", "");
        EXPECT_TRUE(matchesGolden(*screen(), kShellGolden, "page_preferences"));
        BVAction::executeByName("ACTION_HOTHELP", "THESTRUCT.STATUS=P> T<");
        EXPECT_TRUE(matchesGolden(*screen(), kShellGolden, "page_help_status"));
    });
}
