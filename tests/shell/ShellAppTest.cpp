// The application object, its main window and timer, and the exit sequence
// with its questions answered from a script.
#include "ShellTestSupport.h"

#include "MainApp.h"
#include "ShellMenus.h"
#include "ShellStart.h"

#include "BVDataBase.h"
#include "BVErrZel.h"
#include "BVShell.h"
#include "BVVar.h"

#include <X11/keysym.h>

namespace {

using Lines = std::vector<std::string>;

// The command id of an entry of the menu bar, by its label.
int menuEntry(const std::string& menu, const std::string& entry)
{
    for (const GuiMenuItem& top : shellMainWindow()->menus())
        if (top.label == menu)
            for (const GuiMenuItem& item : top.entries)
                if (item.label == entry) return item.id;
    ADD_FAILURE() << "no entry " << entry << " in " << menu;
    return 0;
}

bool running() { return !theMainApp().hasQuit() && shellMainWindow() != nullptr; }

TEST(ExitSequence, TheAnswersDecideWhetherTheProgramEnds)
{
    struct Case {
        const char* name;
        bool modified;
        std::vector<GuiAnswer> answers;
        int saveResult;
        bool ends;
        Lines dialogs;
        Lines files;
    };
    const Lines written = {"writePreferences", "writeUnitPreferences"};
    const Lines saved = {"writePreferences", "writeUnitPreferences", "save "};
    const Case cases[] = {
        {"nothing to save", false, {}, 0, true, {}, written},
        {"No", true, {GuiAnswer::no}, 0, true, {saveQuestion + "No"}, written},
        {"Cancel", true, {GuiAnswer::cancel}, 0, false, {saveQuestion + "Cancel"}, written},
        {"Yes, saved", true, {GuiAnswer::yes}, 1, true, {saveQuestion + "Yes"}, saved},
        // The project was not saved (a cancelled or failed save): the
        // program must not end and lose it.
        {"Yes, not saved", true, {GuiAnswer::yes}, 0, false, {saveQuestion + "Yes"}, saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runIsolated([&] {
            StartedShell shell;
            ASSERT_EQ(shell.start(), 0);
            shell.files.trace.clear();
            if (c.modified) changeProject();
            shell.files.saveResult = c.saveResult;
            for (GuiAnswer answer : c.answers) shell.gui.script(answer);
            EXPECT_TRUE(shell.gui.command(menuEntry("File", "Quit")));
            EXPECT_EQ(running(), !c.ends);
            EXPECT_EQ(guiQuitRequested(), c.ends);
            EXPECT_EQ(dialogLines(shell.gui), c.dialogs);
            EXPECT_EQ(shell.files.trace, c.files);
            EXPECT_EQ(shellExitStatus(0), 0);
            if (c.ends) return;
            // Still running: the next quit asks again.
            shell.gui.clearModalLog();
            shell.gui.script(GuiAnswer::no);
            shell.gui.command(menuEntry("File", "Quit"));
            EXPECT_EQ(dialogLines(shell.gui), Lines{saveQuestion + "No"});
            EXPECT_FALSE(running());
        });
    }
}

// Writing the preferences or saving may fail and ask "Exit now?". Its Yes
// ends the program at once: the sequence does not start a second time and
// asks nothing more. Its No lets the sequence go on.
TEST(ExitSequence, ExitNowDuringTheSequenceEndsTheProgramAtOnce)
{
    const std::string illegal = "Illegal file name for save...";
    struct Case {
        const char* failing;  // the step that asks "Exit now?"
        std::vector<GuiAnswer> answers;
        bool ends;
        Lines files;
        Lines dialogs;
    };
    const Case cases[] = {
        {"writePreferences", {GuiAnswer::yes}, true, {"writePreferences"}, {exitNow(illegal, "Yes")}},
        {"save ",
         {GuiAnswer::yes, GuiAnswer::yes},
         true,
         {"writePreferences", "writeUnitPreferences", "save "},
         {saveQuestion + "Yes", exitNow(illegal, "Yes")}},
        {"save ",
         {GuiAnswer::yes, GuiAnswer::no},
         false,
         {"writePreferences", "writeUnitPreferences", "save "},
         {saveQuestion + "Yes", exitNow(illegal, "No")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogs.back());
        runIsolated([&] {
            StartedShell shell;
            ASSERT_EQ(shell.start(), 0);
            shell.files.trace.clear();
            changeProject();
            shell.files.onStep = [&](const std::string& step) {
                if (step == c.failing) rsrcAskExit(illegal.c_str());
            };
            for (GuiAnswer answer : c.answers) shell.gui.script(answer);
            shell.gui.command(menuEntry("File", "Quit"));
            EXPECT_EQ(running(), !c.ends);
            EXPECT_EQ(shell.files.trace, c.files);
            EXPECT_EQ(dialogLines(shell.gui), c.dialogs);
            EXPECT_EQ(shellExitStatus(0), c.ends ? 1 : 0);
        });
    }
}

// "Exit now?" outside the exit sequence: No and Cancel let the caller go on,
// Yes ends the program through the sequence, whose save question may still
// keep it running.
TEST(ExitNow, NoAndCancelGoOnYesEndsThroughTheSequence)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        shell.files.trace.clear();
        shell.gui.script(GuiAnswer::no);
        shell.gui.script(GuiAnswer::cancel);
        rsrcAskExit("Unknown variable: %s", "GLOBVAR.T_EVAQ");
        rsrcAskExit("Too many controls");
        EXPECT_TRUE(running());
        EXPECT_EQ(dialogLines(shell.gui), (Lines{exitNow("Unknown variable: GLOBVAR.T_EVAQ", "No"),
                                                 exitNow("Too many controls", "Cancel")}));
        EXPECT_TRUE(shell.files.trace.empty());

        changeProject();
        shell.gui.clearModalLog();
        shell.gui.script(GuiAnswer::yes);
        shell.gui.script(GuiAnswer::cancel);
        rsrcAskExit("Too many controls");
        EXPECT_TRUE(running());
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{exitNow("Too many controls", "Yes"), saveQuestion + "Cancel"}));
        EXPECT_EQ(shellExitStatus(0), 0);

        theMainApp().setModified(0);
        shell.gui.script(GuiAnswer::yes);
        rsrcAskExit("Too many controls");
        EXPECT_FALSE(running());
        EXPECT_EQ(shellExitStatus(0), 1);
    });
}

TEST(MainWindow, ClosingTheFrameRunsTheExitSequence)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        changeProject();
        shell.gui.script(GuiAnswer::cancel);
        shell.gui.close();
        EXPECT_TRUE(running());
        shell.gui.script(GuiAnswer::no);
        shell.gui.close();
        EXPECT_FALSE(running());
        EXPECT_EQ(dialogLines(shell.gui), (Lines{saveQuestion + "Cancel", saveQuestion + "No"}));
    });
}

TEST(MainWindow, TheLastStatusFieldShowsTheUnsavedChangesMark)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        MainCmdWindow* window = shellMainWindow();
        EXPECT_EQ(window->getString(STATUS_MODIFIED_ID), "");
        changeProject();
        EXPECT_EQ(theMainApp().isModified(), 1);
        EXPECT_EQ(window->getString(STATUS_MODIFIED_ID), "#");
        theMainApp().setModified(0);
        EXPECT_EQ(window->getString(STATUS_MODIFIED_ID), "");
        EXPECT_EQ(theMainApp().isModified(), 0);
    });
}

TEST(MainWindow, TheTitleShowsTheProjectAndTheProgram)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        MainApp& app = theMainApp();
        EXPECT_EQ(shellMainWindow()->title(), "No project - VelomarTM");
        EXPECT_STREQ(app.setProjectTitle("Cold store"), "Cold store");
        EXPECT_EQ(shellMainWindow()->title(), "Cold store - VelomarTM");
        EXPECT_STREQ(app.setProjectTitle(nullptr), "Cold store");
        EXPECT_STREQ(app.setTitle(nullptr), "VelomarTM");
        // A window made without a title is called "Example".
        for (const char* title : {static_cast<const char*>(nullptr), ""}) {
            GuiCmdWindow* other = app.newAppWindow(nullptr, title, 300, 200);
            EXPECT_EQ(other->title(), "Example");
        }
        EXPECT_EQ(app.getDataBase()->getName(), std::string("VeloMar"));
        EXPECT_EQ(app.frameWidth(), 988);
        EXPECT_EQ(app.frameHeight(), 754);
        EXPECT_EQ(app.singleDocument(), 1);
    });
}

// Every tick touches the timer; the recalculation driver runs only while no
// button is held, nothing is dragged and no editor is open.
TEST(Timer, TicksRunTheDriverOnlyWhileTheCanvasesAreIdle)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        AppTimer* timer = AppTimer::get();
        ASSERT_NE(timer, nullptr);
        AppTimer::create();
        EXPECT_EQ(AppTimer::get(), timer);
        const double before = timer->lastActivity();
        shell.gui.tick();
        EXPECT_EQ(shell.application.updates, Lines{""});
        shell.pages.idle = false;
        shell.gui.tick();
        shell.gui.tick();
        EXPECT_EQ(shell.application.updates, Lines{""});
        EXPECT_GT(timer->lastActivity(), before);
        shell.pages.idle = true;
        shell.gui.tick();
        EXPECT_EQ(shell.application.updates, (Lines{"", ""}));
    });
}

// Keys reach only the in-canvas editor: Return and Escape do nothing else.
TEST(MainWindow, KeysGoOnlyToTheEditor)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        shell.pages.trace.clear();
        shell.gui.key(XK_Return);
        shell.gui.key(XK_Escape);
        shell.gui.key(XK_c, 4, 'c');
        EXPECT_EQ(shell.pages.trace, (Lines{"key 13 0", "key 27 0", "key 99 4"}));
        EXPECT_TRUE(running());
        EXPECT_TRUE(dialogLines(shell.gui).empty());
    });
}

// After a fatal error record the program ends with a failure status, however
// it ends.
TEST(ExitStatus, AFatalRecordMakesTheEndAFailure)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        shell.gui.script(GuiAnswer::ok);
        bvFatal("readSheet", "Could not read sheet %s", "dntable");
        EXPECT_EQ(dialogLines(shell.gui),
                  Lines{"message [readSheet] \"readSheet\nFATAL error method=readSheet\n  Could not read "
                        "sheet dntable\n\" OK -> OK"});
        EXPECT_EQ(theMainApp().isFatal(), 1);
        shell.gui.command(menuEntry("File", "Quit"));
        EXPECT_FALSE(running());
        EXPECT_EQ(shellExitStatus(0), 1);
        EXPECT_EQ(shellExitStatus(2), 2);
    });
}

} // namespace
