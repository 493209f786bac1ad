// Preferences, unit preferences and the listing of the variables: the
// first start, a preference file read at start, the change actions fired by
// reading, and the files written at every exit attempt, also into a
// directory that refuses them.
#include "ShellTestSupport.h"

#include "MainApp.h"
#include "Preferences.h"
#include "ShellStart.h"

#include "BVAction.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "UIStyle.h"

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

std::string value(const char* path) { return BVVar::lookupGlobal(BVStr(path), 1)->getCValue(); }

std::string notice(const std::string& text) { return "message [Notice] \"" + text + "\" OK+Cancel -> OK"; }

Lines linesOf(const std::string& text)
{
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string projectsDirectory(const StartedShell& shell) { return shell.dataHome() + "/velomar/projects/"; }

// The first start tells once that the preference file will be made and
// writes the seven preferences as they stand at that point of the set-up.
TEST(Preferences, TheFirstStartCreatesThePreferenceFile)
{
    runIsolated([] {
        StartedShell shell;
        shellSetFileServices(nullptr);
        shell.gui.script(GuiAnswer::ok);
        ASSERT_EQ(shell.start(), 0);
        const std::string path = shell.programDirectory() + "briv.prf";
        EXPECT_EQ(dialogLines(shell.gui), Lines{notice("Preferences file will be created: " + path)});
        const Lines lines = linesOf(readFile(path));
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0], "_PREF.LANGUAGE \"UK\"");
        EXPECT_EQ(lines[1], "_PREF.UNITSYSTEM \"" + value("_PREF.UNITSYSTEM") + "\"");
        EXPECT_EQ(lines[2], "_PREF.FONT \"12\"");
        EXPECT_EQ(lines[3], "_PREF.PREF_RECVEL_HOT \"15\"");
        EXPECT_EQ(lines[4], "_PREF.PREF_RECVEL_WET \"12\"");
        EXPECT_EQ(lines[5], "_PREF.PREF_RECVEL_DRY \"10\"");
        EXPECT_EQ(lines[6], "_PREF.PREF_RECVEL_LIQ \"1\"");
        EXPECT_EQ(theMainApp().isModified(), 0);
    });
}

// A preference file naming only the font size starts the program with it
// and keeps every other default; nothing is asked.
TEST(Preferences, AFileNamingOnlyTheFontSize)
{
    runIsolated([] {
        StartedShell shell;
        fs::create_directories(shell.programDirectory());
        writeFile(shell.programDirectory() + "briv.prf", "_PREF.FONT \"14\"\n");
        shellSetFileServices(nullptr);
        ASSERT_EQ(shell.start(), 0);
        EXPECT_TRUE(dialogLines(shell.gui).empty());
        EXPECT_EQ(value("_PREF.FONT"), "14");
        EXPECT_EQ(value("_PREF.LANGUAGE"), "UK");
        EXPECT_EQ(value("_PREF.PREF_RECVEL_HOT"), "15");
        EXPECT_EQ(value("_PREF.PREF_RECVEL_LIQ"), "1");
        EXPECT_EQ(readFile(shell.programDirectory() + "briv.prf"), "_PREF.FONT \"14\"\n");
    });
}

// The text is drawn at the size the preferences show from the first start
// on, also when the stored size is the default and fires no change action.
// "NORMAL" is designed at 10 points, so it is drawn at the base size itself;
// "H1" (20 points) at twice that.
TEST(Preferences, TheFontIsDrawnAtThePreferredSizeFromTheStart)
{
    struct Case {
        const char* file; // nullptr: no preference file yet
        int size;
    };
    for (const Case& c : {Case{nullptr, 12}, Case{"_PREF.FONT \"14\"\n", 14}, Case{"_PREF.FONT \"10\"\n", 10},
                          Case{"_PREF.FONT \"12\"\n", 12}}) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        runIsolated([&c] {
            StartedShell shell;
            fs::create_directories(shell.programDirectory());
            if (c.file) writeFile(shell.programDirectory() + "briv.prf", c.file);
            else shell.gui.script(GuiAnswer::ok);
            shellSetFileServices(nullptr);
            ASSERT_EQ(shell.start(), 0);
            EXPECT_EQ(value("_PREF.FONT"), std::to_string(c.size));
            EXPECT_EQ(UIFont::getBaseSize(), c.size);
            EXPECT_EQ(UIFont::lookup(BVStr("NORMAL"))->getGuiFont().getSize(), c.size);
            EXPECT_EQ(UIFont::lookup(BVStr("H1"))->getGuiFont().getSize(), 2 * c.size);
        });
    }
}

// A preference file that holds values the preferences cannot take (a
// damaged or hand-edited file), or that is no file at all but a named pipe:
// the program starts with exactly one notice, with the defaults for what it
// could not read, and the rest of the file is read.
TEST(Preferences, WhatTheFileCannotGiveIsToldOnceAndTakesTheDefaults)
{
    struct Case {
        const char* file;  // nullptr: a named pipe of the file's name
        const char* told;  // after the path
        int font;
    };
    const Case cases[] = {
        {"_PREF.FONT \"13\"\n_PREF.PREF_RECVEL_HOT \"abc\"\n_PREF.PREF_RECVEL_WET \"20\"\n"
         "_PREF.PREF_RECVEL_LIQ \"inf\"\n",
         " that could not be read take their defaults:\n_PREF.FONT \"13\" (none of its choices): 12\n"
         "_PREF.PREF_RECVEL_HOT \"abc\" (no number): 15\n_PREF.PREF_RECVEL_LIQ \"inf\" (no number): 1",
         12},
        {nullptr, ": it is a named pipe, not a regular file", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "named pipe");
        runIsolated([&c] {
            StartedShell shell;
            fs::create_directories(shell.programDirectory());
            const std::string path = shell.programDirectory() + "briv.prf";
            if (c.file)
                writeFile(path, c.file);
            else
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            shellSetFileServices(nullptr);
            shell.gui.script(GuiAnswer::ok);
            ASSERT_EQ(shell.start(), 0);
            const std::string heading = c.file ? "Values in " + path : "Could not read " + path;
            EXPECT_EQ(dialogLines(shell.gui), Lines{notice(heading + c.told)});
            EXPECT_EQ(value("_PREF.FONT"), std::to_string(c.font));
            EXPECT_EQ(value("_PREF.PREF_RECVEL_HOT"), "15");
            EXPECT_EQ(value("_PREF.PREF_RECVEL_WET"), c.file ? "20" : "12");
            EXPECT_EQ(value("_PREF.PREF_RECVEL_LIQ"), "1");
        });
    }
}

// Reading the preferences sets the language through its change action
// once, with the new code, and not again while the code stays.
TEST(Preferences, AnotherLanguageFiresTheLanguageActionOnce)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        BVVar* language = BVVar::lookupGlobal("_PREF.LANGUAGE", 1);
        Lines fired;
        language->setChangeAction(new BVAction("TEST_SETLANGUAGE", "Language", [&](const char* code) {
            fired.emplace_back(code);
            return 0;
        }));
        writeFile(shell.programDirectory() + "briv.prf", "_PREF.FONT \"12\"\n_PREF.LANGUAGE \"SE\"\n");
        readPreferences();
        readPreferences();
        EXPECT_EQ(fired, Lines{"SE"});
        EXPECT_TRUE(dialogLines(shell.gui).empty());
    });
}

// Every exit attempt writes the preference file, the unit-preference file
// and the listing, also when Cancel keeps the program running.
TEST(Preferences, EveryExitAttemptWritesTheFiles)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string files[] = {shell.programDirectory() + "briv.prf", shell.programDirectory() + "briv.pru",
                                     projectsDirectory(shell) + "briv.dmp"};
        for (GuiAnswer answer : {GuiAnswer::cancel, GuiAnswer::no}) {
            for (const std::string& file : files) fs::remove(file);
            BVVar::lookupGlobal("_BRIV.PRJ_INFO", 1)->setCValue(answer == GuiAnswer::no ? "No" : "Cancel");
            shell.gui.clearModalLog();
            shell.gui.script(answer);
            theMainApp().exit();
            EXPECT_EQ(dialogLines(shell.gui), Lines{saveQuestion + guiAnswerName(answer)});
            EXPECT_EQ(theMainApp().hasQuit(), answer == GuiAnswer::no);
            for (const std::string& file : files) EXPECT_GT(fs::file_size(file), 0u) << file;
        }
        EXPECT_EQ(linesOf(readFile(files[1]))[0], "Custom unit selection");
        const std::string listing = readFile(files[2]);
        const std::string first =
            "GLOBAL(" + std::to_string(BVVar::getGlobalScope()->getFieldCount()) + ") STRUCT\n";
        EXPECT_EQ(listing.substr(0, first.size()), first);
        EXPECT_NE(listing.find("\n  _PREF(7) STRUCT\n    _PREF.LANGUAGE UK\n"), std::string::npos);
        EXPECT_NE(listing.find("\n    _BRIV.PRJ_INFO No\n"), std::string::npos);
    });
}

// A program directory that refuses files: within the exit sequence each
// file is told in a notice and the exit goes on to the save question,
// without asking whether to exit; the listing still goes to the projects
// directory. At a first start the preference file that cannot be made asks
// whether to exit, and No lets the start go on.
TEST(Preferences, AReadOnlyProgramDirectory)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        obeyFilePermissions();
        const std::string program = shell.programDirectory();
        const std::string preferences = readFile(program + "briv.prf");
        ::chmod(program.c_str(), 0555);
        fs::remove(projectsDirectory(shell) + "briv.dmp");
        changeProject();
        shell.gui.script(GuiAnswer::ok);
        shell.gui.script(GuiAnswer::ok);
        shell.gui.script(GuiAnswer::no);
        theMainApp().exit();
        EXPECT_EQ(dialogLines(shell.gui), (Lines{notice("Could not save " + program + "briv.prf: Permission denied"),
                                                 notice("Could not save " + program + "briv.pru: Permission denied"),
                                                 saveQuestion + "No"}));
        EXPECT_TRUE(theMainApp().hasQuit());
        EXPECT_EQ(shellExitStatus(0), 0);
        EXPECT_EQ(readFile(program + "briv.prf"), preferences);
        EXPECT_TRUE(fs::exists(projectsDirectory(shell) + "briv.dmp"));
        ::chmod(program.c_str(), 0755);
    });
    runIsolated([] {
        StartedShell shell;
        obeyFilePermissions();
        const std::string program = shell.programDirectory();
        fs::create_directories(program);
        ::chmod(program.c_str(), 0555);
        shellSetFileServices(nullptr);
        shell.gui.script(GuiAnswer::ok);
        shell.gui.script(GuiAnswer::no);
        EXPECT_EQ(shell.start(), 0);
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{notice("Preferences file will be created: " + program + "briv.prf"),
                         exitNow("Illegal file name for save...", "No")}));
        EXPECT_FALSE(theMainApp().hasQuit());
        EXPECT_FALSE(fs::exists(program + "briv.prf"));
        ::chmod(program.c_str(), 0755);
    });
}

} // namespace
