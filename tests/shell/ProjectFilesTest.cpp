// Project files: New, Open, Close, Save and Save as with their dialogs
// answered from a script, the unsaved-changes mark, and saves that fail.
#include "ShellTestSupport.h"

#include "MainApp.h"
#include "ProjectFiles.h"
#include "ShellMenus.h"
#include "WholeProject.h"

#include "BVAction.h"
#include "BVFil.h"
#include "BVVar.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

std::string value(const char* path) { return BVVar::lookupGlobal(BVStr(path), 1)->getCValue(); }

void set(const char* path, const char* text) { BVVar::lookupGlobal(BVStr(path), 1)->setCValue(BVStr(text)); }

int fire(const char* action) { return BVAction::executeByName(action, ""); }

std::string saveDialog(const char* answer)
{
    return std::string("save-file [File Select] \"Save File As\" OK *.zel -> ") + answer;
}

std::string openDialog(const char* answer)
{
    return std::string("open-file [File Select] \"Open file\" OK *.zel -> ") + answer;
}

std::string notice(const std::string& text) { return "message [Notice] \"" + text + "\" OK+Cancel -> OK"; }

const std::string wrongExtension = notice("Extension must be \".zel\"...");

std::string projectName() { return BVFil::getProjectName().getCValue(); }

// A directory of the test's own for projects.
std::string projects(const StartedShell& shell)
{
    const std::string directory = shell.dataHome() + "/plants/";
    fs::create_directories(directory);
    return directory;
}

// Names a project by saving it there.
void saveAs(StartedShell& shell, const std::string& path)
{
    shell.gui.script(GuiAnswer::ok, path);
    ASSERT_EQ(fire("ACTION_SAVEAS"), 1);
    shell.gui.clearModalLog();
}

// The directory, name and extension of dialog paths: only "/" separates.
TEST(ProjectFiles, DialogPathsSplitAtTheLastSlash)
{
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"/home/u/line~2.zel", "/home/u/", "line~2", ".zel"},
        {"/home/u/C:plant.zel", "/home/u/", "C:plant", ".zel"},
        {"/home/u/a\\b", "/home/u/", "a\\b", ""},
        {"/home/v1.2/plant", "/home/v1.2/", "plant", ""},
        {"/home/u/a.b.zel", "/home/u/", "a", ".b.zel"},
        {"plant.ZEL", "", "plant", ".ZEL"},
    };
    for (const Case& c : cases) {
        const DialogPath parts = splitDialogPath(c.path);
        EXPECT_EQ(parts.directory, c.directory) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(parts.extension, c.extension) << c.path;
    }
}

// Save as writes "<name>.zel" wherever the dialog points; any extension but
// ".zel", in any case, is refused with a notice and saves nothing.
TEST(ProjectFiles, SaveAsKeepsToTheZelExtension)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string dir = projects(shell);
        const std::string deep = dir + std::string(120, 'd') + "/" + std::string(120, 'e') + "/";
        fs::create_directories(dir + "v1.2");
        fs::create_directories(deep);
        struct Case {
            std::string chosen;   // what the dialog gives; "" cancels it
            int result;
            std::string written;  // the file saved, "" for none
            Lines notices;
        };
        const Case cases[] = {
            {dir + "plant", 1, dir + "plant.zel", {}},
            {dir + "Cold.ZEL", 1, dir + "Cold.zel", {}},
            {dir + "plant.txt", 0, "", {wrongExtension}},
            {dir + "v1.2/plant", 1, dir + "v1.2/plant.zel", {}},
            {dir + "a.b.zel", 0, "", {wrongExtension}},
            {dir + "line~2:x.zel", 1, dir + "line~2:x.zel", {}},
            {deep + std::string(70, 'p') + ".zel", 1, deep + std::string(70, 'p') + ".zel", {}},
            {"", 0, "", {}},
        };
        std::string title = theMainApp().getProjectTitle();
        std::pair<std::string, std::string> named = {value("_BRIV.PROJECT"), value("_BRIV.FILE")};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.chosen);
            const std::string info = "Saved as " + c.chosen;
            set("_BRIV.PRJ_INFO", info.c_str());
            shell.gui.clearModalLog();
            shell.gui.script(c.chosen.empty() ? GuiAnswer::cancel : GuiAnswer::ok, c.chosen);
            for (std::size_t i = 0; i < c.notices.size(); ++i) shell.gui.script(GuiAnswer::ok);
            EXPECT_EQ(fire("ACTION_SAVEAS"), c.result);
            Lines dialogs = {saveDialog(c.chosen.empty() ? "Cancel" : "OK")};
            dialogs.insert(dialogs.end(), c.notices.begin(), c.notices.end());
            EXPECT_EQ(dialogLines(shell.gui), dialogs);
            if (c.result == 1) title = c.written;
            EXPECT_EQ(theMainApp().getProjectTitle(), title);
            EXPECT_EQ(theMainApp().isModified(), c.result == 1 ? 0 : 1);
            if (!c.written.empty()) {
                // The file holds its own name.
                const std::string text = readFile(c.written);
                const std::string name = fs::path(c.written).stem();
                EXPECT_NE(text.find("_BRIV.PRJ_INFO \"" + info + "\"\n"), std::string::npos);
                EXPECT_NE(text.find("\n_BRIV.PROJECT \"" + name + "\"\n_BRIV.FILE \"" + name + ".zel\"\n"),
                          std::string::npos)
                    << text;
                named = {name, name + ".zel"};
            }
            EXPECT_EQ(value("_BRIV.PROJECT"), named.first);
            EXPECT_EQ(value("_BRIV.FILE"), named.second);
        }
        EXPECT_TRUE(fs::exists(dir + "Cold.zel"));
        EXPECT_FALSE(fs::exists(dir + "Cold.ZEL"));
        EXPECT_FALSE(fs::exists(dir + "plant.txt.zel") || fs::exists(dir + "plant.txt"));
        EXPECT_FALSE(fs::exists(dir + "a.zel") || fs::exists(dir + "a.b.zel"));
        EXPECT_GT(title.size(), 300u);
    });
}

// The project file holds the project's variables and none of the
// preferences or unit choices; Save writes a named project without asking.
TEST(ProjectFiles, SaveWritesTheProjectVariablesOnly)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string path = projects(shell) + "site.zel";

        // Unnamed: Save runs Save as, whose cancel leaves the mark as it
        // was, clear or set.
        for (int modified : {0, 1}) {
            theMainApp().setModified(modified);
            shell.gui.clearModalLog();
            shell.gui.script(GuiAnswer::cancel);
            EXPECT_EQ(fire("ACTION_SAVE"), 0);
            EXPECT_EQ(dialogLines(shell.gui), Lines{saveDialog("Cancel")});
            EXPECT_EQ(theMainApp().isModified(), modified);
        }

        saveAs(shell, path);
        set("_BRIV.INFO", "Pump \"P2\" replaced");
        EXPECT_EQ(fire("ACTION_SAVE"), 1);
        EXPECT_TRUE(dialogLines(shell.gui).empty());
        EXPECT_EQ(theMainApp().isModified(), 0);
        EXPECT_EQ(shellMainWindow()->getString(STATUS_MODIFIED_ID), "");

        const std::string text = readFile(path);
        EXPECT_NE(text.find("\n_BRIV.INFO \"Pump \"\"P2\"\" replaced\"\n"), std::string::npos);
        EXPECT_NE(text.find("GLOBVAR.KEY_TASK \"TASK_NONE\"\n"), std::string::npos);
        for (const char* absent : {"\n_PREF", "\n_UNIT", "\nTHESTRUCT"})
            EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    });
}

// Cancel at "Do you want to save?", and Yes followed by a cancelled Save
// as, leave the project as it was: New, Open and Close answer 0.
TEST(ProjectFiles, ACancelledSaveQuestionChangesNothing)
{
    struct Case {
        const char* action;
        std::vector<GuiAnswer> answers;
        Lines dialogs;
    };
    const Case cases[] = {
        {"ACTION_NEW", {GuiAnswer::cancel}, {saveQuestion + "Cancel"}},
        {"ACTION_OPEN", {GuiAnswer::cancel}, {saveQuestion + "Cancel"}},
        {"ACTION_CLOSE", {GuiAnswer::cancel}, {saveQuestion + "Cancel"}},
        {"ACTION_NEW", {GuiAnswer::yes, GuiAnswer::cancel}, {saveQuestion + "Yes", saveDialog("Cancel")}},
        {"ACTION_OPEN", {GuiAnswer::yes, GuiAnswer::cancel}, {saveQuestion + "Yes", saveDialog("Cancel")}},
        {"ACTION_CLOSE", {GuiAnswer::yes, GuiAnswer::cancel}, {saveQuestion + "Yes", saveDialog("Cancel")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogs.back());
        SCOPED_TRACE(c.action);
        runIsolated([&] {
            StartedShell shell;
            ASSERT_EQ(startWithRealFiles(shell), 0);
            set("GLOBVAR.KEY_TASK", "TASK_SERIES");
            changeProject();
            const std::string title = theMainApp().getProjectTitle();
            for (GuiAnswer answer : c.answers) shell.gui.script(answer);
            EXPECT_EQ(fire(c.action), 0);
            EXPECT_EQ(dialogLines(shell.gui), c.dialogs);
            EXPECT_EQ(value("GLOBVAR.KEY_TASK"), "TASK_SERIES");
            EXPECT_EQ(value("_BRIV.PRJ_INFO"), "Cold store, hall 3");
            EXPECT_EQ(theMainApp().isModified(), 1);
            EXPECT_EQ(theMainApp().getProjectTitle(), title);
            EXPECT_TRUE(shell.application.trace.empty());
            EXPECT_TRUE(shell.pages.trace.empty());
        });
    }
}

// Close resets the project and makes it unnamed, so that a later Save asks
// for a name instead of overwriting the closed project's file.
TEST(ProjectFiles, CloseLeavesAnUnnamedProject)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string path = projects(shell) + "plant.zel";
        set("GLOBVAR.KEY_TASK", "TASK_SERIES");
        set("GLOBVAR.KEY_LINE", "LINE_SUCTION_WET");
        set("_BRIV.INFO", "Hall 3");
        saveAs(shell, path);
        const std::string saved = readFile(path);
        changeProject();

        shell.gui.script(GuiAnswer::no);
        EXPECT_EQ(fire("ACTION_CLOSE"), 1);
        EXPECT_EQ(dialogLines(shell.gui), Lines{saveQuestion + "No"});
        EXPECT_EQ(shell.application.trace, Lines{"clearAllLists"});
        EXPECT_EQ(shell.pages.trace, Lines{"showPage PAGE_TASK_SELECT 0"});
        const std::pair<const char*, const char*> reset[] = {
            {"GLOBVAR.KEY_TASK", "TASK_NONE"}, {"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"},
            {"GLOBVAR.KEY_LINE", "LINE_NONE"}, {"_BRIV.INFO", ""},
            {"_BRIV.PRJ_INFO", ""},            {"_BRIV.PROJECT", "Unnamed"},
            {"_BRIV.FILE", "Unnamed"},
        };
        for (const auto& [variable, text] : reset) EXPECT_EQ(value(variable), text) << variable;
        EXPECT_EQ(projectName(), "Unnamed");
        EXPECT_EQ(theMainApp().getProjectTitle(), std::string("No project"));

        shell.gui.clearModalLog();
        shell.gui.script(GuiAnswer::cancel);
        EXPECT_EQ(fire("ACTION_SAVE"), 0);
        EXPECT_EQ(dialogLines(shell.gui), Lines{saveDialog("Cancel")});
        EXPECT_EQ(readFile(path), saved);
    });
}

// New reads the template over the closed project and writes no file: a
// project of the unnamed project's name stays as it was.
TEST(ProjectFiles, NewReadsTheTemplateAndWritesNothing)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string program = shell.programDirectory();
        writeFile(program + "default.tpl", "_BRIV.PRJ_INFO \"From the template\"\nGLOBVAR.KEY_LINE \"LINE_LIQUID_WITH\"\n");
        writeFile(program + "Unnamed.zel", "_BRIV.INFO \"a project of that name\"\n");
        changeProject();
        shell.gui.script(GuiAnswer::no);
        EXPECT_EQ(fire("ACTION_NEW"), 1);
        EXPECT_EQ(dialogLines(shell.gui), Lines{saveQuestion + "No"});
        EXPECT_EQ(value("_BRIV.PRJ_INFO"), "From the template");
        EXPECT_EQ(value("GLOBVAR.KEY_LINE"), "LINE_LIQUID_WITH");
        EXPECT_EQ(value("_BRIV.PROJECT"), "Unnamed");
        EXPECT_EQ(theMainApp().isModified(), 0);
        EXPECT_EQ(shell.application.trace, (Lines{"clearAllLists", "restoreTaskAfterLoad"}));
        EXPECT_EQ(shell.pages.trace, (Lines{"showPage PAGE_TASK_SELECT 0", "redraw 1"}));
        EXPECT_EQ(readFile(program + "Unnamed.zel"), "_BRIV.INFO \"a project of that name\"\n");
        // A project without a file is titled as at the start.
        EXPECT_EQ(theMainApp().getProjectTitle(), std::string("No project"));

        // Without a template the closed project's reset values stay; a
        // template that is a named pipe is told and never opened.
        fs::remove(program + "default.tpl");
        for (bool pipe : {false, true}) {
            if (pipe) { ASSERT_EQ(::mkfifo((program + "default.tpl").c_str(), 0600), 0); }
            set("_BRIV.PRJ_INFO", "edited");
            shell.gui.clearModalLog();
            shell.gui.script(GuiAnswer::no);
            if (pipe) shell.gui.script(GuiAnswer::ok);
            EXPECT_EQ(fire("ACTION_NEW"), 1);
            Lines dialogs = {saveQuestion + "No"};
            if (pipe)
                dialogs.push_back(notice("Could not read " + program + "default.tpl: it is a named pipe, not a regular file"));
            EXPECT_EQ(dialogLines(shell.gui), dialogs);
            EXPECT_EQ(value("_BRIV.PRJ_INFO"), "");
            EXPECT_EQ(theMainApp().isModified(), 0);
        }
    });
}

// Open reads the ".zel" file of the chosen name, whatever extension was
// chosen, after the save question; the project is then as its file holds it
// and not marked, its path in the title.
TEST(ProjectFiles, OpenReadsTheProjectFile)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string dir = projects(shell);
        set("GLOBVAR.KEY_TASK", "TASK_SAFETY");
        set("_BRIV.INFO", "Valve \"V7\"\non the roof");
        saveAs(shell, dir + "roof.zel");
        set("GLOBVAR.KEY_TASK", "TASK_SINGLE");
        set("_BRIV.INFO", "another");

        shell.gui.script(GuiAnswer::no);
        shell.gui.script(GuiAnswer::ok, dir + "roof.txt");
        EXPECT_EQ(fire("ACTION_OPEN"), 1);
        EXPECT_EQ(dialogLines(shell.gui), (Lines{saveQuestion + "No", openDialog("OK")}));
        EXPECT_EQ(value("GLOBVAR.KEY_TASK"), "TASK_SAFETY");
        EXPECT_EQ(value("_BRIV.INFO"), "Valve \"V7\"\non the roof");
        EXPECT_EQ(theMainApp().isModified(), 0);
        EXPECT_EQ(projectName(), "roof");
        EXPECT_EQ(theMainApp().getProjectTitle(), dir + "roof.zel");
        EXPECT_EQ(shell.application.trace, (Lines{"clearAllLists", "restoreTaskAfterLoad opened"}));
        EXPECT_EQ(shell.pages.trace, (Lines{"showPage PAGE_TASK_SELECT 0", "redraw 1"}));
    });
}

// An Open that reads no project leaves the project open as it was (its
// values, name, title and mark) and says which file and why: the dialog
// cancelled, a file missing, empty, unreadable, holding no project, damaged,
// in another encoding, cut short, failing while read, or no file at all but a
// named pipe (which is never opened: opening it would wait for good) or a
// directory. No close happens, so nothing is lost after No to the save
// question.
TEST(ProjectFiles, AnOpenThatReadsNoProjectKeepsTheOpenOne)
{
    enum Made { file, none, pipe, directory };
    struct Case {
        const char* name;     // of the file chosen; "" cancels the dialog
        std::string content;  // written first into a file
        const char* reason;   // in the notice; "" for none
        int openError = 0;    // injected into the file layer
        int readError = 0;
        bool locked = false;  // the file may not be read
        Made made = file;
    };
    // A project line as a UTF-16 editor saves it: a byte-order mark, then two
    // bytes a character.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("_BRIV.INFO \"x\"\n")) utf16 += std::string{c, '\0'};
    const Case cases[] = {
        {"", "", "", 0, 0, false, none},
        {"missing", "", "No such file or directory", 0, 0, false, none},
        {"empty", "", "the file is empty"},
        {"letter", "Dear Sir,\nthe valve arrived broken.\n", "the file holds no project"},
        {"damaged", std::string("GLOBVAR.KEY_TASK \"TASK_SERIES\"\n\0\n", 32),
         "a NUL byte at offset 31, the file is damaged"},
        {"wide", utf16, "it is not a text file in the expected encoding (UTF-16 instead of Windows-1252)"},
        {"cut", "GLOBVAR.KEY_TASK \"TASK_SERIES\"\n_BRIV.INFO \"Hall 3,\nnorth",
         "the file is cut short (the value begun on line 2 has no closing quote)"},
        {"locked", "_BRIV.INFO \"x\"\n", "Permission denied", 0, 0, true},
        {"refused", "_BRIV.INFO \"x\"\n", "Permission denied", EACCES},
        {"broken", "_BRIV.INFO \"x\"\n", "Input/output error", 0, EIO},
        {"pipe", "", "it is a named pipe, not a regular file", 0, 0, false, pipe},
        {"folder", "", "it is a directory, not a regular file", 0, 0, false, directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runIsolated([&] {
            StartedShell shell;
            ASSERT_EQ(startWithRealFiles(shell), 0);
            const std::string dir = projects(shell);
            set("GLOBVAR.KEY_TASK", "TASK_SERIES");
            saveAs(shell, dir + "hall.zel");
            changeProject();
            const std::string path = dir + c.name + ".zel";
            if (c.made == file) writeFile(path, c.content);
            if (c.made == pipe) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }
            if (c.made == directory) fs::create_directories(path);
            if (c.locked) {
                obeyFilePermissions();
                ::chmod(path.c_str(), 0);
            }
            FailingFiles files(std::string("/") + c.name + ".zel");
            files.openError = c.openError;
            files.readError = c.readError;

            shell.gui.script(GuiAnswer::no);
            shell.gui.script(*c.name ? GuiAnswer::ok : GuiAnswer::cancel, *c.name ? path : "");
            Lines dialogs = {saveQuestion + "No", openDialog(*c.name ? "OK" : "Cancel")};
            if (*c.reason) {
                shell.gui.script(GuiAnswer::ok);
                dialogs.push_back(notice("Could not open " + path + ": " + c.reason));
            }
            EXPECT_EQ(fire("ACTION_OPEN"), 0);
            EXPECT_EQ(dialogLines(shell.gui), dialogs);
            EXPECT_EQ(value("GLOBVAR.KEY_TASK"), "TASK_SERIES");
            EXPECT_EQ(value("_BRIV.PRJ_INFO"), "Cold store, hall 3");
            EXPECT_EQ(theMainApp().isModified(), 1);
            EXPECT_EQ(projectName(), "hall");
            EXPECT_EQ(theMainApp().getProjectTitle(), dir + "hall.zel");
            EXPECT_TRUE(shell.application.trace.empty());
            EXPECT_FALSE(theMainApp().isFatal());
        });
    }
}

// Values that their variables cannot take (a damaged or hand-edited
// project: a text that is none of the choices, a number that is none or lies
// outside its limits) give way to the variables' defaults, whatever the
// project open before held; one notice names the file and each such value
// with the default taken, and the rest of the file is read.
TEST(ProjectFiles, ValuesThatCannotBeReadTakeTheirDefaultsAndAreToldOnce)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string dir = projects(shell);
        set("GLOBVAR.Q_EVAP", "300");
        set("GLOBVAR.T_COND", "40");
        set("GLOBVAR.REFRIG", "R22");
        set("GLOBVAR.KEY_LINE", "LINE_LIQUID_WITH");
        saveAs(shell, dir + "before.zel");
        const std::string path = dir + "odd.zel";
        const std::string heading = "Values in " + path + " that could not be read take their defaults:";
        struct Case {
            const char* variable;
            const char* text;
            const char* told;  // the reason and the default taken
            const char* taken;
        };
        const Case cases[] = {
            {"GLOBVAR.Q_EVAP", "abc", "(no number): 10", "10"},
            {"GLOBVAR.Q_EVAP", "-5", "(below 0): 10", "10"},
            {"GLOBVAR.Q_EVAP", "1e308", "(above 50000): 10", "10"},
            {"GLOBVAR.Q_EVAP", "inf", "(no number): 10", "10"},
            {"GLOBVAR.Q_EVAP", "nan", "(no number): 10", "10"},
            {"GLOBVAR.T_COND", "-90", "(below -80): 25", "25"},
            {"GLOBVAR.REFRIG", "R9999", "(none of its choices): R717", "R717"},
            {"GLOBVAR.KEY_LINE", "X", "(none of its choices): LINE_NONE", "LINE_NONE"},
        };
        std::string all, told;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.variable) + " " + c.text);
            theMainApp().setModified(0);
            shell.gui.script(GuiAnswer::ok, dir + "before.zel");
            ASSERT_EQ(fire("ACTION_OPEN"), 1);
            ASSERT_NE(value(c.variable), c.taken);
            const std::string line = std::string(c.variable) + " \"" + c.text + "\"";
            writeFile(path, wholeProjectText(line + "\n_BRIV.INFO \"kept\"\n"));
            shell.gui.clearModalLog();
            shell.gui.script(GuiAnswer::ok, path);
            shell.gui.script(GuiAnswer::ok);
            EXPECT_EQ(fire("ACTION_OPEN"), 1);
            EXPECT_EQ(dialogLines(shell.gui), (Lines{openDialog("OK"), notice(heading + "\n" + line + " " + c.told)}));
            EXPECT_EQ(value(c.variable), c.taken);
            EXPECT_EQ(value("_BRIV.INFO"), "kept");
            // The project differs from its file: Save would write another text.
            EXPECT_EQ(theMainApp().isModified(), 1);
            if (std::string(c.variable) != "GLOBVAR.Q_EVAP" || std::string(c.text) == "abc") {
                all += line + "\n";
                told += "\n" + line + " " + c.told;
            }
        }
        // Several in one file: one notice names them all, in the file's order.
        theMainApp().setModified(0);
        shell.gui.script(GuiAnswer::ok, dir + "before.zel");
        ASSERT_EQ(fire("ACTION_OPEN"), 1);
        writeFile(path, wholeProjectText(all));
        shell.gui.clearModalLog();
        shell.gui.script(GuiAnswer::ok, path);
        shell.gui.script(GuiAnswer::ok);
        EXPECT_EQ(fire("ACTION_OPEN"), 1);
        EXPECT_EQ(dialogLines(shell.gui), (Lines{openDialog("OK"), notice(heading + told)}));
        EXPECT_EQ(value("GLOBVAR.Q_EVAP"), "10");
        EXPECT_EQ(value("GLOBVAR.REFRIG"), "R717");
    });
}

// The limits bound what a user gives. A mass flow the program works out
// from a large capacity (30 MW of ammonia pumped four times round: about
// 330,000 kg/h) lies beyond the 99,000 kg/h a user may give, and the saved
// project opens with it as written; the same number given in the mass-flow
// mode takes the default and is told. A later line for the same variable
// is the one that counts.
TEST(ProjectFiles, ANumberOutsideItsLimitsIsRefusedOnlyWhereTheUserGivesIt)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string path = projects(shell) + "large.zel";
        const struct {
            const char* lines;
            const char* notice;  // "" for none
            const char* taken;
        } cases[] = {
            {"GLOBVAR.FLAG_MQ \"LOAD\"\nGLOBVAR.Q_EVAP \"30000\"\nGLOBVAR.M_EVAP \"333333\"\n", "", "333333"},
            {"GLOBVAR.FLAG_MQ \"MASSFLOW\"\nGLOBVAR.M_EVAP \"333333\"\n",
             "GLOBVAR.M_EVAP \"333333\" (above 99000): 1.2", "1.2"},
            {"GLOBVAR.FLAG_MQ \"MASSFLOW\"\nGLOBVAR.M_EVAP \"333333\"\nGLOBVAR.M_EVAP \"5000\"\n", "", "5000"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.lines);
            writeFile(path, wholeProjectText(c.lines));
            shell.gui.clearModalLog();
            shell.gui.script(GuiAnswer::ok, path);
            if (*c.notice) shell.gui.script(GuiAnswer::ok);
            ASSERT_EQ(fire("ACTION_OPEN"), 1);
            Lines expected{openDialog("OK")};
            if (*c.notice)
                expected.push_back(notice("Values in " + path + " that could not be read take their defaults:\n" +
                                          c.notice));
            EXPECT_EQ(dialogLines(shell.gui), expected);
            EXPECT_EQ(value("GLOBVAR.M_EVAP"), c.taken);
            theMainApp().setModified(0);
        }
    });
}

// The calculation narrows some limits to the project it calculates: the
// temperatures to the refrigerant's range, a safety valve's inlet temperature
// to the saturation at its set pressure. A file read afterwards is judged by
// the limits its values are described with, not by those the project open
// before left: its own calculation sets its own.
TEST(ProjectFiles, AValueIsJudgedByItsOwnLimitsNotByThoseOfTheProjectOpenBefore)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string path = projects(shell) + "ammonia.zel";
        writeFile(path, wholeProjectText("GLOBVAR.T_EVAP \"-60\"\nSAFETY.SF_TEMP \"20\"\nGLOBVAR.T_COND \"151\"\n"));
        // As a carbon dioxide project with a safety valve set to 15 bar(g) leaves them.
        BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1)->setMin(-56.5);
        BVVar::lookupGlobal(BVStr("SAFETY.SF_TEMP"), 1)->setMin(44.3);
        shell.gui.script(GuiAnswer::ok, path);
        shell.gui.script(GuiAnswer::ok);
        ASSERT_EQ(fire("ACTION_OPEN"), 1);
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{openDialog("OK"), notice("Values in " + path + " that could not be read take their defaults:\n"
                                                  "GLOBVAR.T_COND \"151\" (above 150): 25")}));
        EXPECT_EQ(value("GLOBVAR.T_EVAP"), "-60");
        EXPECT_EQ(value("SAFETY.SF_TEMP"), "20");
        EXPECT_EQ(value("GLOBVAR.T_COND"), "25");
    });
}

// A save that fails leaves the old file byte for byte, the mark set and the
// action's answer 0, and one notice names the file and the system's reason:
// a directory that refuses the file (Save as then keeps the old name), a
// write that fails after the file was made, and the file layer failing the
// writing or the final rename. Nothing asks whether to exit, and a Quit whose
// save failed goes on running. No temporary file is left behind.
TEST(ProjectFiles, AFailedSaveKeepsTheOldFile)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        obeyFilePermissions();
        const std::string dir = projects(shell) + "locked/";
        fs::create_directories(dir);
        writeFile(dir + "plant.zel", "_BRIV.INFO \"the old project\"\n");
        ::chmod(dir.c_str(), 0555);
        changeProject();
        shell.gui.script(GuiAnswer::ok, dir + "plant.zel");
        shell.gui.script(GuiAnswer::ok);
        EXPECT_EQ(fire("ACTION_SAVEAS"), 0);
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{saveDialog("OK"), notice("Could not save " + dir + "plant.zel: Permission denied")}));
        EXPECT_EQ(readFile(dir + "plant.zel"), "_BRIV.INFO \"the old project\"\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
        EXPECT_EQ(theMainApp().isModified(), 1);
        EXPECT_EQ(projectName(), "Unnamed");
        EXPECT_EQ(value("_BRIV.PROJECT"), "unnamed");
        EXPECT_EQ(value("_BRIV.FILE"), "unnamed");
        EXPECT_EQ(theMainApp().getProjectTitle(), std::string("No project"));
        ::chmod(dir.c_str(), 0755);
    });
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(startWithRealFiles(shell), 0);
        const std::string path = projects(shell) + "plant.zel";
        saveAs(shell, path);
        const std::string saved = readFile(path);
        ASSERT_GT(saved.size(), 1000u);
        changeProject();

        // Files may not grow past 200 bytes from here on.
        rlimit before;
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit small = before;
        small.rlim_cur = 200;
        std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        shell.gui.script(GuiAnswer::ok);
        EXPECT_EQ(fire("ACTION_SAVE"), 0);
        EXPECT_EQ(dialogLines(shell.gui), Lines{notice("Could not save " + path + ": File too large")});
        ::setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_EQ(theMainApp().isModified(), 1);
        EXPECT_EQ(readFile(path), saved);
        EXPECT_EQ(std::distance(fs::directory_iterator(projects(shell)), fs::directory_iterator()), 1);
    });
    struct Injected {
        int writeError;
        int replaceError;
        const char* reason;
    };
    for (const Injected& c : {Injected{ENOSPC, 0, "No space left on device"},
                              Injected{0, EACCES, "Permission denied"}}) {
        SCOPED_TRACE(c.reason);
        runIsolated([&] {
            StartedShell shell;
            ASSERT_EQ(startWithRealFiles(shell), 0);
            const std::string path = projects(shell) + "plant.zel";
            saveAs(shell, path);
            const std::string saved = readFile(path);
            changeProject();
            FailingFiles files("/plant.zel");
            files.writeError = c.writeError;
            files.replaceError = c.replaceError;
            const Lines failed = {notice("Could not save " + path + ": " + c.reason)};

            shell.gui.script(GuiAnswer::ok);
            EXPECT_EQ(fire("ACTION_SAVE"), 0);
            EXPECT_EQ(dialogLines(shell.gui), failed);
            EXPECT_EQ(theMainApp().isModified(), 1);

            // Quit, Yes to the save question: the save fails and is told, the
            // program goes on with the project as it was.
            shell.gui.clearModalLog();
            shell.gui.script(GuiAnswer::yes);
            shell.gui.script(GuiAnswer::ok);
            theMainApp().exit();
            EXPECT_EQ(dialogLines(shell.gui), (Lines{saveQuestion + "Yes", failed[0]}));
            EXPECT_FALSE(theMainApp().hasQuit());
            EXPECT_EQ(theMainApp().isModified(), 1);
            EXPECT_EQ(value("_BRIV.PRJ_INFO"), "Cold store, hall 3");
            EXPECT_EQ(readFile(path), saved);
            EXPECT_EQ(std::distance(fs::directory_iterator(projects(shell)), fs::directory_iterator()), 1);
        });
    }
}

} // namespace
