// The application's action handlers in the started program: selection of
// task, plant and line with "CURRENT" and "PREV", their fatal texts, the
// size and role handlers, adapting the list, the single task's type and
// basis, the palette's rebuild, the component panel's page flow, the report
// and its page.
#include "WorkflowSupport.h"

#include "AppActionLog.h"
#include "AppDriver.h"
#include "QVComp.h"
#include "QVCompListTable.h"
#include "QVCompPalette.h"
#include "QVReportCanvas.h"

#include "BVFil.h"
#include "GRCanvas.h"
#include "GRPage.h"
#include "GRText.h"
#include "GRTextObject.h"

#include "list_store.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <filesystem>

namespace {

std::string currentPage()
{
    GRPage* page = GRPage::getCurrent();
    return page ? page->getName() : "(none)";
}

int fire(const char* action, const char* argument)
{
    return BVAction::executeByName(action, argument);
}

// The text of the last dialog shown.
std::string lastDialog(StartedApp& app)
{
    const auto& log = app.gui.modalLog();
    return log.empty() ? "(none)" : GuiHeadless::describe(log.back().request);
}

std::string roleOf(const char* path) { return BVVar::lookupGlobal(BVStr(path), 1)->getRoleName(); }

} // namespace

TEST(Actions, SelectionOfTaskPlantAndLineWithCurrentAndPrev)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        putValue("SINGLEVAR.KEY_SNGLTY", "TUBH");
        struct Step {
            const char* action;
            const char* argument;
            const char* path;   // the variable selected
            const char* value;  // its value afterwards
            const char* page;   // the page shown afterwards
        };
        const Step steps[] = {
            {"ACTION_SELECT_TASK", "TASK_SERIES", "GLOBVAR.KEY_TASK", "TASK_SERIES", "PAGE_SYSTEM_FLOOD"},
            {"ACTION_SELECT_SYSTEM", "SYSTEM_DRY", "GLOBVAR.KEY_SYSTEM", "SYSTEM_DRY", "PAGE_SYSTEM_DRY"},
            {"ACTION_SELECT_SYSTEM", "PREV", "GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD", "PAGE_SYSTEM_FLOOD"},
            {"ACTION_SELECT_SYSTEM", "CURRENT", "GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD", "PAGE_SYSTEM_FLOOD"},
            // No line selected yet: "PREV" is no line, and the flooded plant.
            {"ACTION_SELECT_LINE", "PREV", "GLOBVAR.KEY_LINE", "LINE_NONE", "PAGE_SYSTEM_FLOOD"},
            {"ACTION_SELECT_LINE", "LINE_SUCTION_WET", "GLOBVAR.KEY_LINE", "LINE_SUCTION_WET", "PAGE_SYSTEM_FLOOD"},
            {"ACTION_SELECT_LINE", "LINE_SUCTION_DRY", "GLOBVAR.KEY_LINE", "LINE_SUCTION_DRY", "PAGE_SYSTEM_FLOOD"},
            {"ACTION_SELECT_LINE", "PREV", "GLOBVAR.KEY_LINE", "LINE_SUCTION_WET", "PAGE_SYSTEM_FLOOD"},
            {"ACTION_GOTO_TASK", "", "GLOBVAR.KEY_TASK", "TASK_SERIES", "PAGE_SERIES"},
            {"ACTION_RESET_SYSTEM", "", "GLOBVAR.KEY_LINE", "LINE_NONE", "PAGE_SERIES"},
            {"ACTION_SELECT_TASK", "TASK_SAFETY", "GLOBVAR.KEY_TASK", "TASK_SAFETY", "PAGE_SAFETY"},
            {"ACTION_SELECT_TASK", "TASK_SINGLE", "GLOBVAR.KEY_TASK", "TASK_SINGLE", "PAGE_SYSTEM_FLOOD"},
            {"ACTION_SELECT_TASK", "PREV", "GLOBVAR.KEY_TASK", "TASK_SAFETY", "PAGE_SAFETY"},
            {"ACTION_SELECT_TASK", "TASK_NONE", "GLOBVAR.KEY_TASK", "TASK_NONE", "PAGE_TASK_SELECT"},
            {"ACTION_PAGESELECT_PREFERENCES", "", "GLOBVAR.KEY_TASK", "TASK_NONE", "PAGE_PREFERENCES"},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.action) + "(" + step.argument + ")");
            EXPECT_EQ(fire(step.action, step.argument), 0);
            EXPECT_EQ(valueOf(step.path), step.value);
            EXPECT_EQ(currentPage(), step.page);
        }
        // Choosing a task or a plant forgets the single component's type.
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_SNGLTY"), "NONE");
        EXPECT_TRUE(app.gui.modalLog().empty()) << lastDialog(app);

        // The line selected again: the variable unchanged, the design size
        // from the recommended size all the same.
        fire("ACTION_SELECT_TASK", "TASK_SERIES");
        fire("ACTION_SELECT_LINE", "LINE_SUCTION_WET");
        putValue("GLOBVAR.DESIGN_SIZE_S", "DN999");
        const int changes = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_LINE"), 1)->getChangeCount();
        fire("ACTION_SELECT_LINE", "CURRENT");
        EXPECT_EQ(BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_LINE"), 1)->getChangeCount(), changes);
        EXPECT_NE(valueOf("GLOBVAR.DESIGN_SIZE_S"), "DN999");

        // A recommended size above every standard size: "no size" in the
        // design size's text and number alike, as the calculation and a
        // reopened file hold them.
        putValue("GLOBVAR.REC_SIZE", "100000");
        fire("ACTION_SELECT_LINE", "LINE_SUCTION_WET");
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE_S"), "DN-9999");
        EXPECT_EQ(std::stod(valueOf("GLOBVAR.DESIGN_SIZE")), -9999.0);
    });
}

TEST(Actions, UnknownSelectionsAreFatalAndChangeNothing)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        struct Case {
            const char* action;
            const char* argument;
            const char* path;
            const char* text;
        };
        const Case cases[] = {
            {"ACTION_SELECT_TASK", "TASK_BOGUS", "GLOBVAR.KEY_TASK", "Internal error 1, unknown task: TASK_BOGUS"},
            {"ACTION_SELECT_SYSTEM", "SYSTEM_BOGUS", "GLOBVAR.KEY_SYSTEM",
             "Internal error 1, unknown system: SYSTEM_BOGUS"},
            {"ACTION_SELECT_LINE", "LINE_BOGUS", "GLOBVAR.KEY_LINE", "Internal error 1, unknown line: LINE_BOGUS"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.action);
            const std::string before = valueOf(c.path);
            putValue("SINGLEVAR.KEY_SNGLTY", "TUBH");
            app.gui.script(GuiAnswer::ok);
            EXPECT_EQ(fire(c.action, c.argument), 0);
            EXPECT_NE(lastDialog(app).find(c.text), std::string::npos) << lastDialog(app);
            EXPECT_EQ(valueOf(c.path), before);
            EXPECT_EQ(currentPage(), "PAGE_TASK_SELECT");
        }
        // Task and plant forget the type before they look at the argument.
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_SNGLTY"), "TUBH");
        app.gui.script(GuiAnswer::ok);
        fire("ACTION_SELECT_TASK", "");
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_SNGLTY"), "NONE");

        // Without the enumeration.
        delete BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_LINE"), 1);
        app.gui.script(GuiAnswer::ok);
        fire("ACTION_SELECT_LINE", "LINE_SUCTION_WET");
        EXPECT_NE(lastDialog(app).find("Internal error 0"), std::string::npos) << lastDialog(app);

        // No task selected: its page does not exist.
        app.gui.script(GuiAnswer::ok);
        fire("ACTION_GOTO_TASK", "");
        EXPECT_NE(lastDialog(app).find("Unknown page: PAGE_NONE"), std::string::npos) << lastDialog(app);
    });
}

TEST(Actions, SizesAndGivenValues)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        AppActionLog adapts({APP_ACTION_ADAPT});
        // The design size: the digits after "DN"; "DN" and nothing give the
        // empty text. Each adapts the list.
        const struct {
            const char* argument;
            const char* size;
        } designs[] = {{"DN50", "50"}, {"DN", ""}, {"DN125", "125"}, {nullptr, ""}};
        for (const auto& d : designs) {
            fire("ACTION_DESIGN_SIZE", d.argument);
            EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE"), d.size) << (d.argument ? d.argument : "(null)");
        }
        EXPECT_EQ(adapts.fired.size(), 4u);

        // The connection size from the connection's text.
        const struct {
            const char* dn;
            const char* size;
        } connections[] = {{"DN40", "40"}, {"D", ""}, {"DN65", "65"}};
        for (const auto& c : connections) {
            BVVar::lookupGlobal(BVStr("SINGLEVAR.BASE_DN"), 1)->setCValueNoAction(BVStr(c.dn));
            fire("ACTION_SINGLE_DN", "");
            EXPECT_EQ(valueOf("SINGLEVAR.BASE_SIZE"), c.size) << c.dn;
        }

        // Which of a pair the user gives (s_p) and which is calculated (c_p).
        const struct {
            const char* action;
            const char* argument;
            const char* given;
            const char* calculated;
        } roles[] = {
            {"ACTION_FLAG_MQ", "MASSFLOW", "GLOBVAR.M_EVAP", "GLOBVAR.Q_EVAP"},
            {"ACTION_FLAG_MQ", "MASSFLOW", "GLOBVAR.M_COMPR", "GLOBVAR.Q_EVAP"},
            {"ACTION_FLAG_MQ", "", "GLOBVAR.Q_EVAP", "GLOBVAR.M_EVAP"},
            {"ACTION_FLAG_MQ", "LOAD", "GLOBVAR.Q_EVAP", "GLOBVAR.M_COMPR"},
            {"ACTION_FLAG_TP_EVAP", "TEMP", "GLOBVAR.T_EVAP", "GLOBVAR.P_EVAP"},
            {"ACTION_FLAG_TP_EVAP", "PRESSURE", "GLOBVAR.P_EVAP", "GLOBVAR.T_EVAP"},
            {"ACTION_FLAG_TP_COND", "TEMP", "GLOBVAR.T_COND", "GLOBVAR.P_COND"},
            {"ACTION_FLAG_TP_COND", "PRESSURE", "GLOBVAR.P_COND", "GLOBVAR.T_COND"},
        };
        for (const auto& r : roles) {
            SCOPED_TRACE(std::string(r.action) + "(" + r.argument + ")");
            EXPECT_EQ(fire(r.action, r.argument), 0);
            EXPECT_EQ(roleOf(r.given), "s_p");
            EXPECT_EQ(roleOf(r.calculated), "c_p");
        }
        EXPECT_EQ(fire("ACTION_AT_EDIT", "anything"), 0);
    });
}

TEST(Actions, AdaptTakesTheBestModelForTheDesignSizeUnlessLocked)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseSeriesLine("LINE_SUCTION_WET");
        // An empty list: nothing to do.
        putValue("GLOBVAR.DESIGN_SIZE", "50");
        EXPECT_EQ(fire("ACTION_ADAPT", ""), 0);

        BVStruct* free = listComponent("TUW straight");
        BVStruct* locked = listComponent("TUW straight");
        ASSERT_TRUE(free && locked);
        locked->lookupField(BVStr("KOMPID"), 1)->setCValue(BVStr("TUWS-15"));
        locked->lookupField(BVStr("LOCKED"), 1)->setCValue(BVStr("LOCKED"));
        // The shipped valve sheet: TUWS-50 is the TUW straight of DN50, the
        // smallest of at least 0.95 x 50.
        fire("ACTION_ADAPT", "");
        EXPECT_EQ(std::string(free->getFieldValue(BVStr("KOMPID"))), "TUWS-50");
        EXPECT_EQ(std::string(free->getFieldValue(BVStr("DN"))), "DN50");
        EXPECT_EQ(std::string(locked->getFieldValue(BVStr("KOMPID"))), "TUWS-15");
        // 0.95 x 42 = 39.9: DN40 is the first that suits.
        putValue("GLOBVAR.DESIGN_SIZE", "42");
        fire("ACTION_ADAPT", "");
        EXPECT_EQ(std::string(free->getFieldValue(BVStr("KOMPID"))), "TUWS-40");

        // Deleting by path takes it out of the list.
        const std::string path = locked->getName();
        fire("ACTION_DELETE_MODEL", path.c_str());
        EXPECT_EQ(QVCompListTable::instance()->count(), 1);
        EXPECT_EQ(QVCompListTable::instance()->getStruct(0), free);
    });
}

TEST(Actions, SingleTypeAndBasisCalculateAtOnceWithTheUsersInputs)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        fire("ACTION_SELECT_TASK", "TASK_SINGLE");
        fire("ACTION_SELECT_LINE", "LINE_SUCTION_WET");
        app.gui.tick();
        putValue("SINGLEVAR.TUBELEN", "7");
        EngineRuns runs;
        std::vector<std::string> lengths;
        runs.afterResults = [&] {
            QVStructArr* list = QVListStore::getStructArr();
            for (int i = 0; list && i < list->count(); ++i)
                lengths.push_back((*list)[i]->getFieldValue(BVStr("TUBELEN")));
        };
        // A palette type chosen: its structures come fresh from the
        // catalogue and are calculated with the user's length at once.
        fire("ACTION_SET_SNGLTY", "TUBH");
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_SNGLTY"), "TUBH");
        EXPECT_EQ(runs.count, 1);
        ASSERT_FALSE(lengths.empty());
        for (const std::string& length : lengths) EXPECT_EQ(length, "7");

        // A name that is no type changes nothing but still calculates.
        fire("ACTION_SET_SNGLTY", "NO_SUCH_TYPE");
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_SNGLTY"), "TUBH");
        EXPECT_EQ(runs.count, 2);
        fire("ACTION_RADIO_SINGLE", "BASE_VEL");
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_BASED"), "BASE_VEL");
        EXPECT_EQ(runs.count, 3);
        EXPECT_EQ(appDirtyFlag(), 0);
    });
}

TEST(Actions, GroupAndTaskRebuildThePalette)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        QVCompPalette* palette = QVCompPalette::instance();
        ASSERT_NE(palette, nullptr);
        auto names = [&] {
            std::string out;
            for (int i = 0; i < palette->count(); ++i)
                if (GRTextObject* text = palette->getComp(i)->getTextObject()) out += std::string(text->getText()) + ";";
            return out;
        };
        BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"))->selectByText(BVStr("TASK_SERIES"));
        EXPECT_NE(names().find("TUW straight;"), std::string::npos) << names();
        BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_GROUP"), 1)->setCValue(BVStr("GROUP_FILTER"));
        EXPECT_NE(names().find("XE;"), std::string::npos) << names();
        EXPECT_EQ(names().find("TUW straight;"), std::string::npos) << names();
        BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"))->selectByText(BVStr("TASK_SAFETY"));
        EXPECT_NE(names().find("QAT;"), std::string::npos) << names();
    });
}

TEST(Actions, ResultsWriteTheResultFileAndShowTheReport)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseSeriesLine("LINE_SUCTION_WET");
        // Nothing listed: nothing to report.
        app.gui.script(GuiAnswer::ok);
        fire("ACTION_REPORT", "");
        EXPECT_NE(lastDialog(app).find("No component selected"), std::string::npos) << lastDialog(app);
        EXPECT_EQ(currentPage(), "PAGE_TASK_SELECT");

        listComponent("TUW straight");
        app.gui.tick();
        const std::string file = rsrcGetFile("FILE_RES")->getFullPath().getCValue();
        std::filesystem::remove(file);
        QVReportCanvas::getInstance()->showPage(1);
        fire("ACTION_REPORT", "PAGE_REPORT");
        EXPECT_EQ(currentPage(), "PAGE_REPORT");
        // The page shows the one report canvas.
        EXPECT_EQ(GRPage::getCurrent()->getCanvas(0), QVReportCanvas::getInstance());
        EXPECT_EQ(GRCanvas::lookup("REPORT"), QVReportCanvas::getInstance());
        EXPECT_EQ(QVReportCanvas::getInstance()->getCurrentPage(), 0);
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_NE(readFile(file).find("TUWS-"), std::string::npos);

        // Asked again on its own page: nothing.
        std::filesystem::remove(file);
        fire("ACTION_REPORT", "PAGE_REPORT");
        EXPECT_FALSE(std::filesystem::exists(file));
        // The page label steps.
        fire("ACTION_TOGGLE_REPORT_PAGE", "");
        EXPECT_EQ(QVReportCanvas::getInstance()->getCurrentPage(),
                  QVReportCanvas::getInstance()->pageCount() > 1 ? 1 : 0);
        // Printing asks for the printer; a cancelled dialog is told, and the
        // report shows its first page again.
        app.gui.clearModalLog();
        app.gui.script(GuiAnswer::cancel);
        app.gui.script(GuiAnswer::ok);
        fire("ACTION_PRINT_QUORVEL", "");
        EXPECT_NE(lastDialog(app).find("Could not initialize printer"), std::string::npos) << lastDialog(app);
        EXPECT_EQ(currentPage(), "PAGE_REPORT");
    });
}
