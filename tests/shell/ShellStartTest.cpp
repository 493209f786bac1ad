// The program's start: the set-up's steps in their order, what holds when it
// has ended, the directories, the unit systems, the command line and the
// debug echo.
#include "ShellTestSupport.h"

#include "MainApp.h"
#include "ShellMenus.h"
#include "ShellStart.h"

#include "GuiDC.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVStack.h"
#include "GRComp.h"
#include "UIProp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::string yesNo(bool b) { return b ? "yes" : "no"; }

std::string choices(const char* path)
{
    std::string out;
    if (BVEnum* e = BVEnum::lookupGlobal(BVStr(path)))
        for (int i = 0; i < e->getChoiceCount(); ++i) out += (i ? " " : "") + std::string(e->getChoice(i));
    return out;
}

std::string value(const char* path)
{
    BVVar* v = BVVar::lookupGlobal(BVStr(path), 0);
    return v ? v->getCValue() : "(none)";
}

// What the steps before a call have made, told at each call.
std::string factsAt(const std::string& step)
{
    MainApp& app = theMainApp();
    MainCmdWindow* window = shellMainWindow();
    std::string facts = step + ":";
    if (step == "appInitLanguageSheets") {
        facts += " scope " + yesNo(BVVar::getGlobalScope() != nullptr);
        facts += ", styles " + yesNo(UIProp::lookup(BVStr("NORMAL")) != nullptr);
        facts += ", shell actions " + yesNo(BVAction::lookup("ACTION_CHANGEFONT") != nullptr);
        facts += ", file kinds " + yesNo(BVFil::lookup(BVStr("FILE_RES")) != nullptr);
        facts += ", application actions " + yesNo(BVAction::lookup("ACTION_TOUCHSIM") != nullptr);
    } else if (step == "readPreferences") {
        facts += " application actions " + yesNo(BVAction::lookup("ACTION_TOUCHSIM") != nullptr);
        facts += ", GLOBVAR " + yesNo(BVStruct::lookupGlobal(BVStr("GLOBVAR")) != nullptr);
        facts += ", info " + value("_BRIV.INFO");
        facts += ", unit systems " + choices("_PREF.UNITSYSTEM");
        facts += ", label " + std::string(BVMLing::textOrId("ACTION_OPEN"));
    } else if (step == "appInitMenus") {
        facts += " label " + std::string(BVMLing::textOrId("ACTION_OPEN"));
        facts += ", languages " + choices("_PREF.LANGUAGE");
        facts += ", project " + std::string(BVFil::getProjectName().getCValue());
        facts += ", window " + yesNo(window != nullptr);
    } else if (step == "createBuffer 1400x1200") {
        facts += " window " + (window ? window->title() : std::string("none"));
        if (window) {
            facts += " " + std::to_string(window->initialWidth()) + "x" +
                     std::to_string(window->initialHeight());
            facts += ", menus " + std::to_string(window->menus().size());
            const GuiColor& bg = window->getCanvasPane()->getDC()->getBackgroundColor();
            facts += ", background " + std::to_string(bg.r) + "," + std::to_string(bg.g) + "," +
                     std::to_string(bg.b);
        }
        facts += ", drawing " + std::to_string(shellDrawingEnabled);
        facts += ", styles pushed " + std::to_string(grStyleStack().count());
    } else if (step == "createPages") {
        facts += " styles pushed " + std::to_string(grStyleStack().count());
        facts += grStyleStack().count() == 1 && grStyleStack().peek() == UIProp::getNormal() ? " (NORMAL)" : "";
        facts += ", drawing " + std::to_string(shellDrawingEnabled);
    } else {
        facts += " drawing " + std::to_string(shellDrawingEnabled);
        facts += ", modified " + std::to_string(app.isModified());
        facts += ", timer " + yesNo(AppTimer::get() != nullptr);
    }
    return facts;
}

TEST(SetUp, RunsItsStepsInOrderAndStartsWithNothingToSave)
{
    runIsolated([] {
        StartedShell shell;
        std::vector<std::string> facts;
        const auto look = [&](const std::string& step) { facts.push_back(factsAt(step)); };
        shell.application.onStep = look;
        shell.pages.onStep = look;
        shell.files.onStep = look;
        EXPECT_EQ(shell.start(), 0);

        const std::vector<std::string> expected = {
            "appInitLanguageSheets: scope yes, styles yes, shell actions yes, file kinds yes, "
            "application actions no",
            "readPreferences: application actions yes, GLOBVAR yes, info Info text, "
            "unit systems Undefined SI Imperial, label Open",
            "appInitMenus: label Open..., languages UK, project Unnamed, window no",
            "createBuffer 1400x1200: window No project 1000x700, menus 3, background 255,255,255, "
            "drawing 0, styles pushed 0",
            "createPages: styles pushed 1 (NORMAL), drawing 0",
            "appStart: drawing 0, modified 1, timer no",
            "redraw 1: drawing 1, modified 0, timer no",
        };
        EXPECT_EQ(facts, expected);

        // After the start: the timer ticks every 100 ms, the project has no
        // unsaved changes, the first expose wrote the language and the unit
        // system (none chosen: the base units) and the other status fields
        // and the message field are empty.
        ASSERT_NE(AppTimer::get(), nullptr);
        EXPECT_TRUE(AppTimer::get()->running());
        EXPECT_EQ(AppTimer::get()->period(), 100);
        EXPECT_EQ(theMainApp().isModified(), 0);
        MainCmdWindow* window = shellMainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->title(), "No project - VelomarTM");
        EXPECT_EQ(window->getString(STATUS_LANGUAGE_ID), "UK");
        EXPECT_EQ(window->getString(STATUS_UNITS_ID), "Base units");
        for (int id : {STATUS_RECALC_ID, STATUS_MODIFIED_ID, MENU_MESSAGE_FIELD_ID})
            EXPECT_EQ(window->getString(id), "") << id;
        EXPECT_TRUE(dialogLines(shell.gui).empty());
        EXPECT_EQ(theMainApp().isFatal(), 0);
        EXPECT_EQ(shellExitStatus(0), 0);
    });
}

TEST(SetUp, TheTimerStartsAlsoWhenTheApplicationStartFails)
{
    runIsolated([] {
        StartedShell shell;
        shell.application.startResult = 3;
        EXPECT_EQ(shell.start(), 3);
        ASSERT_NE(AppTimer::get(), nullptr);
        EXPECT_TRUE(AppTimer::get()->running());
        EXPECT_EQ(shellDrawingEnabled, 1);
        EXPECT_EQ(shellExitStatus(3), 3);
    });
}

// "Exit now?" answered Yes during the start ends it there, with a failure
// status: no window is made and the event loop does not run.
TEST(SetUp, AStartEndedThroughExitNowEndsWithAFailureStatus)
{
    runIsolated([] {
        StartedShell shell;
        shell.files.onStep = [](const std::string& step) {
            if (step == "readPreferences") rsrcAskExit("Could not read %s", "briv.prf");
        };
        shell.gui.script(GuiAnswer::yes);
        EXPECT_EQ(shell.start(), 1);
        EXPECT_EQ(shell.files.trace, (std::vector<std::string>{"readPreferences", "writePreferences",
                                                               "writeUnitPreferences"}));
        EXPECT_EQ(shell.application.trace, std::vector<std::string>{"appInitLanguageSheets"});
        EXPECT_EQ(shellMainWindow(), nullptr);
        EXPECT_EQ(AppTimer::get(), nullptr);
        EXPECT_EQ(shellExitStatus(0), 1);
    });
}

// The program's files live under the data home; the projects directory
// beside them is the working directory, and the shipped data fills in what
// the program's directory lacks.
TEST(SetUp, MakesItsDirectoriesAndWorksInTheProjectsDirectory)
{
    runIsolated([] {
        StartedShell shell;
        // Started from elsewhere, the program leaves that directory alone.
        TempDir launch;
        writeFile(launch.path() + "/kladd.oss", "the user's own notes");
        ASSERT_EQ(::chdir(launch.path().c_str()), 0);
        ASSERT_EQ(shell.start(), 0);
        EXPECT_EQ(readFile(launch.path() + "/kladd.oss"), "the user's own notes");
        const std::string velomar = shell.dataHome() + "/velomar";
        EXPECT_TRUE(fs::is_directory(velomar + "/program"));
        EXPECT_TRUE(fs::is_directory(velomar + "/projects"));
        EXPECT_EQ(fs::current_path(), fs::path(velomar + "/projects"));
        EXPECT_EQ(BVFil::directoryOfKind(1), (velomar + "/program/").c_str());
        EXPECT_EQ(BVFil::directoryOfKind(0), (velomar + "/projects/").c_str());
        // The texts came from the shipped sheets; nothing was copied. The
        // program's debug stream is its only file there.
        EXPECT_STREQ(BVMLing::textOrId("MENU_OPTIONS"), "Options");
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(velomar + "/program"))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"kladd.oss"});
    });
}

TEST(SetUp, TheProgramDirectoryFollowsTheDataHome)
{
    runIsolated([] {
        struct Case {
            const char* xdg;  // null: unset
            const char* home;
            const char* expected;
        };
        const Case cases[] = {
            {"/srv/data", "/home/eng", "/srv/data/velomar/program/"},
            {"/srv/data/", "/home/eng", "/srv/data/velomar/program/"},
            {"relative/data", "/home/eng", "/home/eng/.local/share/velomar/program/"},
            {"", "/home/eng", "/home/eng/.local/share/velomar/program/"},
            {nullptr, "/home/eng", "/home/eng/.local/share/velomar/program/"},
        };
        for (const Case& c : cases) {
            if (c.xdg)
                ::setenv("XDG_DATA_HOME", c.xdg, 1);
            else
                ::unsetenv("XDG_DATA_HOME");
            ::setenv("HOME", c.home, 1);
            EXPECT_EQ(shellProgramDirectory(), c.expected) << (c.xdg ? c.xdg : "(unset)");
        }
        // A directory that cannot be made refuses the start with its reason.
        TempDir dir;
        writeFile(dir.path() + "/velomar", "a file where the directory should be");
        ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(shellPrepareDirectories(), 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot make the directory"),
                  std::string::npos);
    });
}

// The unit systems come from the user's unit preferences when that file holds
// anything, else from the shipped table "units".
TEST(SetUp, UnitSystemsComeFromTheUnitPreferencesOrTheShippedTable)
{
    struct Case {
        const char* name;
        const char* preferences;  // null: no file
        const char* expected;
    };
    const Case cases[] = {
        {"no file", nullptr, "Undefined SI Imperial"},
        {"empty file", "", "Undefined SI Imperial"},
        {"own table", "Custom unit selection\nType\tSI\tPlant\nT_TEMP\t\xB0" "C\tK\n", "Undefined SI Plant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runIsolated([&] {
            StartedShell shell;
            if (c.preferences) {
                fs::create_directories(shell.programDirectory());
                writeFile(shell.programDirectory() + "briv.pru", c.preferences);
            }
            ASSERT_EQ(shell.start(), 0);
            EXPECT_EQ(choices("_PREF.UNITSYSTEM"), c.expected);
        });
    }
}

// The program takes no command-line arguments: words on the command line
// reach the application start and change nothing.
TEST(SetUp, CommandLineWordsChangeNothing)
{
    const auto startWith = [](const std::vector<std::string>& words) {
        return runIsolated([&](std::string& out) {
            StartedShell shell;
            ASSERT_EQ(shell.start(words), 0);
            EXPECT_EQ(shell.application.startArguments, words);
            char* listing = nullptr;
            std::size_t size = 0;
            std::FILE* stream = ::open_memstream(&listing, &size);
            BVVar::printGlobals(stream);
            std::fclose(stream);
            out = listing;
            std::free(listing);
            MainCmdWindow* window = shellMainWindow();
            out += window->title() + "\n" + BVFil::getProjectName().getCValue() + "\n" +
                   BVMLing::getLanguage() + "\n" + std::to_string(theMainApp().isFatal());
            for (const GuiMenuItem& menu : window->menus()) out += "\n" + menu.label;
            for (const std::string& line : dialogLines(shell.gui)) out += "\n" + line;
        });
    };
    const std::string plain = startWith({"velomar"});
    EXPECT_NE(plain.find("_PREF.LANGUAGE UK"), std::string::npos) << plain;
    EXPECT_EQ(startWith({"velomar", "-lang", "DE", "line.zel", "--units=Imperial", "BRIV_DEBUG"}),
              plain);
}

// BRIV_DEBUG, set with any value (the empty one too), echoes every error
// record on standard output. The suite runs once more with BRIV_DEBUG set to
// the empty text.
TEST(DebugEcho, FollowsTheEnvironmentFromTheStart)
{
    const bool set = std::getenv("BRIV_DEBUG") != nullptr;
    EXPECT_EQ(debugEcho, set ? 1 : 0);
    runIsolated([set] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        testing::internal::CaptureStdout();
        bvWarning("checkEcho", "a record for the log");
        const std::string out = testing::internal::GetCapturedStdout();
        // Every record is traced once; the echo writes it a second time.
        const std::string record = "WARNING error method=checkEcho\n  a record for the log\n";
        int times = 0;
        for (std::size_t at = out.find(record); at != std::string::npos; at = out.find(record, at + 1))
            ++times;
        EXPECT_EQ(times, set ? 2 : 1) << out;
    });
}

} // namespace
