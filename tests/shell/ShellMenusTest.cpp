// Menus and toolbar: what the application registers, the command ids, the
// controls fired by them, the menu bar's rules, and the sensitivity of the
// controls per page and per task.
#include "ShellTestSupport.h"

#include "MainApp.h"
#include "ShellMenus.h"
#include "ShellPrompts.h"

#include "BVAction.h"

#include <cstdio>

namespace {

using Lines = std::vector<std::string>;

std::string describe(const std::vector<GuiMenuItem>& menus)
{
    std::string out;
    for (const GuiMenuItem& menu : menus) {
        out += menu.label + " " + std::to_string(menu.id) + ":";
        for (const GuiMenuItem& entry : menu.entries)
            out += " " + entry.label + " " + std::to_string(entry.id) + ";";
        out += "\n";
    }
    return out;
}

std::string describe(const std::vector<GuiToolItem>& tools)
{
    std::string out;
    for (const GuiToolItem& tool : tools) {
        out += (tool.kind == GuiToolItem::text ? "field " + std::to_string(tool.size)
                                               : "[" + tool.title + "|" + tool.tip + "]") +
               " " + std::to_string(tool.id) + "\n";
    }
    return out;
}

MenuControl* controlOf(int id) { return MenuControl::all().at(static_cast<std::size_t>(id - 2002)); }

TEST(Menus, TheApplicationsMenusAndToolbarAsTheWindowShowsThem)
{
    runIsolated([] {
        StartedShell shell;
        testing::internal::CaptureStdout();
        ASSERT_EQ(shell.start(), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout().find("createTheMenu: Discarded element"),
                  std::string::npos);
        MainCmdWindow* window = shellMainWindow();
        // The eleven tools come first (2002 to 2012), then each top menu and
        // its entries.
        EXPECT_EQ(describe(window->toolItems()),
                  "[New|New] 2002\n[Open...|Open...] 2003\n[Save|Save] 2004\n[Back|Back] 2005\n"
                  "[Print|Print] 2006\n[Results|Results] 2007\n[Tool 1|Tool 1] 2008\n"
                  "[Tool 2|Tool 2] 2009\n[Tool 3|Tool 3] 2010\n[Export|Export] 2011\n"
                  "[Quit|Quit] 2012\n[   |] 2001\nfield 800 2000\n");
        EXPECT_EQ(describe(window->menus()),
                  "File 2013: New 2014; Open... 2015; Save 2016; Save as... 2017; Print 2018; "
                  "Quit 2019;\n"
                  "Options 2020: Preferences... 2021; Units... 2022; Refresh 2023;\n"
                  "Help 2024: About 2025; Manual 2026; Tables 2027;\n");
        EXPECT_STREQ(controlOf(2026)->getArgument(), "manual");
        EXPECT_STREQ(controlOf(2027)->getArgument(), "tables");
        EXPECT_STREQ(controlOf(2019)->getAction()->getName(), "ACTION_QUIT");
        EXPECT_EQ(rsrcGetControls("menus"), nullptr);
    });
}

TEST(Menus, CommandIdsFireTheirControlsWithTheirArguments)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        Lines fired;
        new BVAction("ACTION_TEST_HELP", "Test help", [&](const char* argument) {
            fired.emplace_back(argument ? argument : "(null)");
            return 0;
        });
        const int id = rsrcAddMenu("MENU_HELP", "ACTION_TEST_HELP", "manual")->getCommandId();
        EXPECT_EQ(id, 2028);
        EXPECT_EQ(rsrcDispatchCommand(id), 1);
        EXPECT_EQ(fired, Lines{"manual"});
        // The message field, the blank button and ids beside the controls
        // fire nothing.
        for (int other : {2000, 2001, 1999, id + 1, -1}) EXPECT_EQ(rsrcDispatchCommand(other), 0) << other;
        EXPECT_TRUE(shell.gui.command(2001));
        EXPECT_EQ(fired, Lines{"manual"});
        EXPECT_TRUE(dialogLines(shell.gui).empty());

        // An unknown action registers the control of "ACTION_UNKNOWN".
        MenuControl* unknown = rsrcAddTool("ACTION_NOT_THERE", "", "toolbar");
        ASSERT_NE(unknown, nullptr);
        EXPECT_STREQ(unknown->getAction()->getName(), "ACTION_UNKNOWN");
        shell.gui.script(GuiAnswer::ok);
        EXPECT_EQ(rsrcDispatchCommand(unknown->getCommandId()), 1);
        EXPECT_EQ(dialogLines(shell.gui),
                  Lines{"message [Notice] \"An unknown action was requested...\" OK+Cancel -> OK"});
    });
}

// Only top menus with entries reach the menu bar. An entry under an unknown
// top menu is a fatal error: it is reported and shows nowhere.
TEST(Menus, EmptyAndUnknownTopMenusAreLeftOut)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        rsrcAddTopMenu("MENU_EMPTY", "Empty");
        shell.gui.script(GuiAnswer::ok);
        shell.gui.script(GuiAnswer::ok);
        rsrcAddMenu("MENU_NOWHERE", "ACTION_REFRESH", "");
        EXPECT_EQ(theMainApp().isFatal(), 1);
        EXPECT_EQ(dialogLines(shell.gui),
                  (Lines{"message [rsrcAddMenu] \"rsrcAddMenu\nFATAL error method=rsrcAddMenu\n  ERROR\n\" "
                         "OK -> OK",
                         "message [Notice] \"Illegal top menu!\" OK+Cancel -> OK"}));
        EXPECT_NE(readFile("briv.err").find("FATAL error method=rsrcAddMenu\n  ERROR\n"), std::string::npos);

        testing::internal::CaptureStdout();
        const std::vector<GuiMenuItem> bar = createTheMenu();
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "createTheMenu: Discarded element\ncreateTheMenu: Discarded element\n");
        EXPECT_EQ(describe(bar), describe(shellMainWindow()->menus()));
    });
}

// Past 3000 controls the program asks whether to end; going on, the control
// is registered all the same, and the toolbar holds every tool.
TEST(Menus, TheControlAfterThreeThousandAsksWhetherToExit)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        while (MenuControl::all().size() < 3000) rsrcAddTool("ACTION_REFRESH", "", "toolbar");
        EXPECT_TRUE(dialogLines(shell.gui).empty());
        shell.gui.script(GuiAnswer::no);
        MenuControl* last = rsrcAddTool("ACTION_REFRESH", "", "toolbar");
        EXPECT_EQ(dialogLines(shell.gui),
                  Lines{"question [Yes or No] \"Too many controls\nExit now?\" Yes+No+Cancel -> No"});
        EXPECT_EQ(last->getCommandId(), 5002);
        const int tools = static_cast<int>(MenuControl::all().size()) - 15;  // less the menus
        const std::vector<GuiToolItem>& toolbar = *rsrcGetControls("toolbar");
        ASSERT_EQ(static_cast<int>(toolbar.size()), tools + 2);
        EXPECT_EQ(toolbar[static_cast<std::size_t>(tools - 1)].id, 5002);
        GuiCmdWindow* window = theMainApp().newAppWindow(nullptr, "Tools", 800, 600);
        EXPECT_EQ(window->toolItems().size(), toolbar.size());
        EXPECT_EQ(rsrcDispatchCommand(5002), 1);
    });
}

// A page's disabled actions grey the toolbar button and the menu entry
// together; the report and print controls follow what the task can report.
TEST(Menus, ControlsOfAnActionAreEnabledAndDisabledTogether)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        MainCmdWindow* window = shellMainWindow();
        const int saveTool = 2004, saveEntry = 2016, quitTool = 2012, quitEntry = 2019;
        const int printTool = 2006, printEntry = 2018, reportTool = 2007, newTool = 2002;
        const auto state = [&] {
            std::string s;
            for (int id : {saveTool, saveEntry, quitTool, quitEntry, printTool, printEntry, reportTool,
                           newTool})
                s += window->isSensitive(id) ? "+" : "-";
            return s;
        };
        rsrcUpdatePageControls("ACTION_SAVE ACTION_QUIT");
        EXPECT_EQ(state(), "-------+");
        EXPECT_EQ(BVAction::lookup("ACTION_SAVE")->isEnabled(), 0);
        EXPECT_FALSE(shell.gui.command(saveTool));
        EXPECT_FALSE(shell.gui.command(quitEntry));
        rsrcUpdatePageControls("");
        EXPECT_EQ(state(), "++++---+");
        EXPECT_EQ(BVAction::lookup("ACTION_SAVE")->isEnabled(), 1);

        shell.application.componentSelected = true;
        rsrcUpdatePageControls("ACTION_REPORT");
        EXPECT_EQ(state(), "++++++-+");
        // After a change of the model: enabled even where the page disables them.
        rsrcUpdateReportControls();
        EXPECT_EQ(state(), "++++++++");
        shell.application.componentSelected = false;
        rsrcUpdateReportControls();
        EXPECT_EQ(state(), "++++---+");
    });
}

// The toolbar's message field shows a status text once; a component's status
// key shows as its prefix alone.
TEST(Menus, TheStatusTextIsShownOnlyWhenItChanges)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        MainCmdWindow* window = shellMainWindow();
        rsrcSetStatus("Evaporating temperature");
        EXPECT_EQ(window->getString(MENU_MESSAGE_FIELD_ID), "Evaporating temperature");
        window->setString(MENU_MESSAGE_FIELD_ID, "elsewhere");
        rsrcSetStatus("Evaporating temperature");
        EXPECT_EQ(window->getString(MENU_MESSAGE_FIELD_ID), "elsewhere");
        rsrcSetStatus("THESTRUCT.STATUS=T< DP<");
        EXPECT_EQ(window->getString(MENU_MESSAGE_FIELD_ID), "THESTRUCT.STATUS");
        window->setString(MENU_MESSAGE_FIELD_ID, "elsewhere");
        rsrcSetStatus("THESTRUCT.STATUS.R3");
        EXPECT_EQ(window->getString(MENU_MESSAGE_FIELD_ID), "elsewhere");
        rsrcSetStatus(nullptr);
        EXPECT_EQ(window->getString(MENU_MESSAGE_FIELD_ID), "");
    });
}

} // namespace
