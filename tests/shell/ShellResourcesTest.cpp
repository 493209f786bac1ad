// The shell's actions, file kinds, structures and notice boxes.
#include "ShellTestSupport.h"

#include "MainApp.h"
#include "ShellPrompts.h"
#include "ShellResources.h"

#include "BVAction.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"

namespace {

using Lines = std::vector<std::string>;

// The 27 actions with their own labels, as registered before the language
// sheets give them other texts.
TEST(Actions, TheShellRegistersItsTwentySevenActions)
{
    runIsolated([] {
        StartedShell shell;
        // FakeApplication calls the hook before it hands the step on to ShellApplication, so the
        // labels are read while the sheets have not yet been applied. The hook must be in place
        // before start().
        shell.application.onStep = [](const std::string& step) {
            if (step != "appInitLanguageSheets") return;
            const std::pair<const char*, const char*> actions[] = {
                {"ACTION_TIMER_ABOUT", "About"}, {"ACTION_KNAPP1", "KNAPP1"},
                {"ACTION_KNAPP2", "KNAPP2"}, {"ACTION_KNAPP3", "KNAPP3"},
                {"ACTION_KNAPP4", "KNAPP4"}, {"ACTION_ABOUT", "About"},
                {"ACTION_UNKNOWN", "Unknown"}, {"ACTION_PAGESELECT", "Select page"},
                {"ACTION_BACK", "Back"}, {"ACTION_EDIT_PREFERENCES", "Edit preferences"},
                {"ACTION_EDIT_UNITS", "Edit units"}, {"ACTION_HOTHELP", "Help on hot item"},
                {"ACTION_PRINT", "Print"}, {"ACTION_NOTICE", "Notice dialog"},
                {"ACTION_MANUAL", "Manual"}, {"ACTION_TABLES", "Tables"},
                {"ACTION_REFRESH", "Refresh"}, {"ACTION_QUIT", "Quit"},
                {"ACTION_NEW", "New"}, {"ACTION_OPEN", "Open"},
                {"ACTION_CLOSE", "Close"}, {"ACTION_SAVE_WITH_DIALOG", "Save"},
                {"ACTION_SAVE", "Save"}, {"ACTION_SAVEAS", "Save as"},
                {"ACTION_UNITSYSTEM", "Unit"}, {"ACTION_SETLANGUAGE", "Language"},
                {"ACTION_CHANGEFONT", "Change font"},
            };
            // The count and the table work together: with 27 distinct names found among 27
            // entries, none is missing and none is extra. The application's own actions are
            // registered later and would raise the count.
            EXPECT_EQ(BVAction::registry().count(), 27);
            for (const auto& action : actions) {
                const BVAction* found = BVAction::lookup(action.first);
                // A failed assertion leaves only the hook, so the start itself runs on; the check
                // comes first because the next line uses the pointer.
                ASSERT_NE(found, nullptr) << action.first;
                EXPECT_STREQ(found->getDefaultLabel(), action.second) << action.first;
            }
        };
        ASSERT_EQ(shell.start(), 0);
    });
}

// The quiet timer action, the unknown action, the notice and the project
// actions through the file services.
TEST(Actions, HandlersOfTheShell)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        // The start has already recorded its readPreferences step here, which would spoil the
        // comparison with the single save below.
        shell.files.trace.clear();
        EXPECT_EQ(BVAction::executeByName("ACTION_TIMER_ABOUT", "PAGE_ABOUT"), 0);
        EXPECT_TRUE(dialogLines(shell.gui).empty());
        EXPECT_TRUE(shellMainWindow() != nullptr);

        // A result other than 0 shows that the action hands back what the file service returned,
        // and the trace shows that its argument went along unchanged.
        shell.files.saveResult = 1;
        EXPECT_EQ(BVAction::executeByName("ACTION_SAVE", "now"), 1);
        EXPECT_EQ(shell.files.trace, Lines{"save now"});

        // One answer for each of the three actions below, since a dialog without a scripted answer
        // fails the test.
        shell.gui.script(GuiAnswer::ok);
        shell.gui.script(GuiAnswer::ok);
        shell.gui.script(GuiAnswer::ok);
        EXPECT_EQ(BVAction::executeByName("ACTION_UNKNOWN", "x"), 0);
        EXPECT_EQ(BVAction::executeByName("ACTION_NOTICE", "Line 1\nLine 2"), 0);
        EXPECT_EQ(BVAction::executeByName("ACTION_NOTICE", ""), 0);
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{"message [Notice] \"An unknown action was requested...\" OK+Cancel -> OK",
                         "message [Line 1] \"Line 1\nLine 2\" OK -> OK",
                         "message [No message] \"\" OK -> OK"}));
    });
}

TEST(Prompts, NoticesAndBoxesGoThroughTheModalDialog)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        // Answering Cancel throughout shows that neither kind of box ends the program: the main
        // window is still there afterwards.
        for (int i = 0; i < 3; ++i) shell.gui.script(GuiAnswer::cancel);
        rsrcNotice(nullptr);
        rsrcNotice("Preferences file will be created: %s", "/home/eng/briv.prf");
        bvWarningBox("Check the refrigerant");
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{"message [Notice] \"\" OK+Cancel -> Cancel",
                         "message [Notice] \"Preferences file will be created: /home/eng/briv.prf\" "
                         "OK+Cancel -> Cancel",
                         "message [Warning] \"Check the refrigerant\" OK -> Cancel"}));
        EXPECT_EQ(shell.gui.modalLog()[0].request.icon, GuiIcon::exclamation);
        EXPECT_TRUE(shellMainWindow() != nullptr);
    });
}

// A kind's full path is the directory, its base name and its extension: FILE_PRF gives briv.prf in
// the program directory. Just after the start the two kinds of mode 3 resolve there too, under the
// name Unnamed.
TEST(FileKinds, TheShellRegistersItsSixteenKinds)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        struct Kind {
            const char* name;
            int mode;
            const char* extension;
            const char* baseName;
        };
        const Kind kinds[] = {
            {"FILE_ACD", 1, ".txt", "FILE_ACD"}, {"FILE_FLG", 1, ".flg", "FILE_FLG"},
            {"FILE_VBM", 1, ".vbm", "FILE_VBM"}, {"FILE_XPM", 1, ".xpm", "FILE_XPM"},
            {"FILE_XBM", 1, ".xbm", "FILE_XBM"}, {"FILE_BMP", 1, ".bmp", "FILE_BMP"},
            {"FILE_LNG", 1, ".lng", "uk"},  // the help texts of the language were read
            {"FILE_LNX", 1, ".lnx", "FILE_LNX"}, {"FILE_DBA", 1, ".dba", nullptr},
            {"FILE_PDF", 1, ".pdf", "FILE_PDF"}, {"FILE_TPL", 1, ".tpl", "default"},
            {"FILE_PRF", 1, ".prf", "briv"},     {"FILE_PRU", 1, ".pru", "briv"},
            {"FILE_ERR", 1, ".err", "briv"},     {"FILE_INP", 3, ".zel", "Unnamed"},
            {"FILE_RES", 3, ".zeo", "Unnamed"},
        };
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.name);
            BVFil* kind = BVFil::lookup(BVStr(k.name));
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(kind->getMode(), k.mode);
            EXPECT_EQ(kind->getExtension(), k.extension);
            // FILE_DBA has no expected base name, so its name is not compared; the path check
            // below still covers it because it takes the name from the kind itself.
            if (k.baseName) {
                EXPECT_EQ(kind->getBaseName(), k.baseName);
            }
            EXPECT_EQ(kind->getFullPath(), (shell.programDirectory() + kind->getBaseName().getCValue() +
                                            k.extension)
                                               .c_str());
        }
        // Project files follow the project's name.
        BVFil::setProjectName("Cold store");
        EXPECT_EQ(BVFil::lookup(BVStr("FILE_RES"))->getBaseName(), "Cold store");
        // A new kind is named after itself, or for projects after the project.
        EXPECT_EQ(rsrcAddFile("FILE_CSV", 1, ".csv", "Table")->getBaseName(), "FILE_CSV");
        // Mode 3 is what ties the kind to the project, and the name set above must already be in
        // force here.
        EXPECT_EQ(rsrcAddFile("FILE_BAK", 3, ".bak", "Backup")->getBaseName(), "Cold store");
    });
}

TEST(Structures, TheShellsOwnStructuresAndTheirChangeActions)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        // Writes one line per field, such as FONT=12 (pref), in field order. A structure that is
        // not found gives an empty text, since the loop tests the pointer first, and so fails the
        // comparison instead of crashing.
        const auto members = [](const char* path) {
            std::string out;
            BVStruct* s = BVStruct::lookupGlobal(BVStr(path));
            for (int i = 0; s && i < s->getFieldCount(); ++i) {
                BVVar* v = s->getFieldAt(i);
                out += std::string(v->getShortName()) + "=" + v->getCValue() + " (" + v->getRoleName() + ")\n";
            }
            return out;
        };
        EXPECT_EQ(members("_BRIV"),
                  "INFO=Info text (s_p)\nPRJ_INFO= (s_p)\nDATE= (s_p)\nPROJECT=unnamed (s_p)\n"
                  "FILE=unnamed (s_p)\nPAGE_HIST= (s_p)\n");
        const std::string pref = members("_PREF");
        // The listing is compared in two cuts, up to UNITSYSTEM and from FONT on, which leaves the
        // fields between them out of the test.
        EXPECT_EQ(pref.substr(0, pref.find("UNITSYSTEM")), "LANGUAGE=UK (pref)\n");
        EXPECT_EQ(pref.substr(pref.find("FONT")),
                  "FONT=12 (pref)\nPREF_RECVEL_HOT=15 (pref)\nPREF_RECVEL_WET=12 (pref)\n"
                  "PREF_RECVEL_DRY=10 (pref)\nPREF_RECVEL_LIQ=1 (pref)\n");
        // The role of a structure is set apart from that of its fields: _BRIV itself is c_p while
        // its fields are s_p.
        EXPECT_STREQ(BVVar::lookupGlobal(BVStr("_BRIV"), 1)->getRoleName(), "c_p");
        EXPECT_STREQ(BVVar::lookupGlobal(BVStr("_UNIT"), 1)->getRoleName(), "pref");
        EXPECT_EQ(members("_UNIT").substr(0, 3), "SI=");
        // The language, the unit system and the font size have their actions.
        for (const char* path : {"_PREF.LANGUAGE", "_PREF.UNITSYSTEM", "_PREF.FONT"})
            EXPECT_EQ(BVVar::lookupGlobal(BVStr(path), 1)->fireChangeAction(), 0) << path;
        // A variable without a change action answers -1, which tells it apart from the 0 of the
        // three above.
        EXPECT_EQ(BVVar::lookupGlobal(BVStr("_PREF.PREF_RECVEL_HOT"), 1)->fireChangeAction(), -1);
    });
}

} // namespace
