// The recalculation driver in the started program: touches and ticks, the
// status field and lamps, the series line's second run with the design size
// from the recommended one, the tasks without a calculation, the component
// panel's refresh, the modified mark, and input held while it runs.
#include "WorkflowSupport.h"

#include "AppDriver.h"
#include "QVComp.h"
#include "QVCompListTable.h"

#include "GRCanvas.h"
#include "GRHGrid.h"
#include "GRPage.h"
#include "GRTable.h"
#include "MainApp.h"

#include "app_actions.h"
#include "comp_size.h"

#include "BVAction.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A wet suction line of the flooded plant with a stop valve and a bend, the
// start's own touch calculated away.
void startWithWetSuctionLine(StartedApp& app)
{
    ASSERT_EQ(app.start(), 0);
    app.gui.tick();
    chooseSeriesLine("LINE_SUCTION_WET");
    ASSERT_NE(listComponent("TUW straight"), nullptr);
    ASSERT_NE(listComponent("90-BEND"), nullptr);
}

int lampWord() { return GRPage::getLampWord(); }

} // namespace

TEST(Driver, TouchesWaitForTheTickAndShowTheirStateInTheStatusField)
{
    runIsolated([] {
        StartedApp app;
        startWithWetSuctionLine(app);
        EngineRuns runs;

        testing::internal::CaptureStdout();
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        EXPECT_NE(testing::internal::GetCapturedStdout().find("HEIII ACTION_TOUCHSIM\n"), std::string::npos);
        EXPECT_EQ(recalcText(), "Touched...");
        EXPECT_EQ(lampWord(), 2);
        EXPECT_EQ(runs.count, 0);

        // What the user sees while it calculates.
        std::string shownWhileRunning;
        int lampWhileRunning = -1;
        app.gui.later([&] {
            shownWhileRunning = recalcText();
            lampWhileRunning = lampWord();
        });
        app.gui.tick();
        EXPECT_EQ(shownWhileRunning, "Running...");
        EXPECT_EQ(lampWhileRunning, 1);
        // Two touches, one calculation: the first series calculation of the
        // run, twice through the engine.
        EXPECT_EQ(runs.count, 2);
        EXPECT_EQ(recalcText(), "Up-to-date");
        EXPECT_EQ(lampWord(), 0);

        // An idle tick calculates nothing and still ends up to date.
        GRPage::setLampWord(2);
        app.gui.tick();
        EXPECT_EQ(runs.count, 2);
        EXPECT_EQ(lampWord(), 0);
        EXPECT_EQ(recalcText(), "Up-to-date");

        // "force" calculates at once and leaves nothing for the tick.
        BVAction::executeByName("ACTION_TOUCHSIM", "force");
        EXPECT_EQ(runs.count, 3);
        EXPECT_EQ(appDirtyFlag(), 0);
        EXPECT_EQ(recalcText(), "Up-to-date");
        app.gui.tick();
        EXPECT_EQ(runs.count, 3);
    });
}

TEST(Driver, TheDesignSizeFollowsTheRecommendedSizeOnlyWhenTheLineChanged)
{
    runIsolated([] {
        StartedApp app;
        startWithWetSuctionLine(app);
        EngineRuns runs;
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        ASSERT_EQ(runs.count, 2);

        // The design size is the smallest standard size of at least 0.99
        // times the recommended one.
        const double recommended = std::atof(valueOf("GLOBVAR.REC_SIZE").c_str());
        ASSERT_GT(recommended, 0);
        const int design = std::atoi(valueOf("GLOBVAR.DESIGN_SIZE").c_str());
        EXPECT_GE(design, 0.99 * recommended);
        const BVList<double>& sizes = getSizeList();
        int smallerStandard = 0;
        bool listed = false;
        for (int i = 0; i < sizes.count(); ++i) {
            if (sizes[i] >= 0.99 * recommended && sizes[i] < design) ++smallerStandard;
            listed = listed || sizes[i] == design;
        }
        EXPECT_TRUE(listed) << design;
        EXPECT_EQ(smallerStandard, 0);
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE_S"), "DN" + std::to_string(design));
        EXPECT_EQ(std::string(appRecommendedSizeText()), valueOf("GLOBVAR.REC_SIZE_S"));
        // The text shows the standard size as the design size shows it,
        // then the recommended diameter in brackets ("DN80 (67.9)").
        char inBrackets[40];
        std::snprintf(inBrackets, sizeof inBrackets, " (%.1f)", recommended);
        EXPECT_EQ(valueOf("GLOBVAR.REC_SIZE_S"), "DN" + std::to_string(design) + inBrackets);

        // The user's design size stays while line, capacity, mass flow and
        // recommended size come out as before: one engine run.
        const int chosen = design == 25 ? 32 : 25;
        BVVar::lookupGlobal(BVStr("GLOBVAR.DESIGN_SIZE_S"), 1)->setCValue(BVStr(("DN" + std::to_string(chosen)).c_str()));
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE"), std::to_string(chosen));
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(runs.count, 3);
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE"), std::to_string(chosen));

        // A new capacity: two runs, the design size from the recommended one.
        putValue("GLOBVAR.Q_EVAP", "400");
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(runs.count, 5);
        const double bigger = std::atof(valueOf("GLOBVAR.REC_SIZE").c_str());
        EXPECT_GT(bigger, recommended);
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE"), std::to_string(appRoundSize(getSizeAtLeast(bigger))));
    });
}

TEST(Driver, NoStandardSizeLargeEnoughGivesDnMinus9999)
{
    runIsolated([] {
        StartedApp app;
        startWithWetSuctionLine(app);
        EngineRuns runs;
        // A recommended size beyond every standard size.
        runs.afterResults = [] { putValue("GLOBVAR.REC_SIZE", "100000"); };
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE"), "-9999");
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE_S"), "DN-9999");
        // The recommended size names no standard size then.
        EXPECT_EQ(valueOf("GLOBVAR.REC_SIZE_S"), "- (100000)");
    });
}

TEST(Driver, TasksWithoutACalculation)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        EngineRuns runs;
        // The start shows the task selection with recalculation: the first
        // tick finds no task.
        app.gui.tick();
        EXPECT_EQ(runs.count, 0);
        EXPECT_NE(errorLog().find("Internal warning 0: task=TASK_NONE"), std::string::npos) << errorLog();
        EXPECT_EQ(recalcText(), "Up-to-date");
        EXPECT_EQ(lampWord(), 0);

        // A project without a task asks whether to exit.
        delete BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 1);
        app.gui.script(GuiAnswer::no);
        restoreTaskAfterLoad(1);
        ASSERT_EQ(app.gui.modalLog().size(), 1u);
        EXPECT_NE(GuiHeadless::describe(app.gui.modalLog()[0].request).find("Error in file, task=*ERROR*"),
                  std::string::npos)
            << GuiHeadless::describe(app.gui.modalLog()[0].request);
    });
}

TEST(Driver, ThePanelIsRefreshedOnlyWhileItsPageIsShown)
{
    runIsolated([] {
        StartedApp app;
        startWithWetSuctionLine(app);
        QVComp* panel = QVComp::instance();
        ASSERT_NE(panel, nullptr);
        panel->updateModel(QVCompListTable::instance()->getStruct(0));
        GRTable* fields = panel->getFieldsTable();

        GRPage::showPage("PAGE_SERIES", 0);
        int layouts = fields->getLayoutCount();
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(fields->getLayoutCount(), layouts);

        GRPage::showPage("PAGE_COMPONENT", 0);
        layouts = fields->getLayoutCount();
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_GT(fields->getLayoutCount(), layouts);
    });
}

TEST(Driver, ACalculationIsNoChangeOfTheUsers)
{
    runIsolated([] {
        StartedApp app;
        startWithWetSuctionLine(app);
        // The first calculation of the line fills in what the project lacks
        // (the design size, the components' results): that is a change.
        theMainApp().setModified(0);
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(theMainApp().isModified(), 1);
        // Another one changes nothing of the project.
        theMainApp().setModified(0);
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(theMainApp().isModified(), 0);

        // An edit of the user's stays marked through the calculation.
        BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1)->setCValue(BVStr("-35"));
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(theMainApp().isModified(), 1);
    });
}

TEST(Driver, InputDuringACalculationWaitsForItsEnd)
{
    runIsolated([] {
        StartedApp app;
        startWithWetSuctionLine(app);
        GRPage::showPage("PAGE_SERIES", 0);
        EngineRuns runs;
        std::vector<std::string> order;
        runs.afterResults = [&] { order.push_back("engine"); };
        struct EditLog : AppActionHandlers {
            std::vector<std::string>* order = nullptr;
            AppActionHandlers* previous = nullptr;
            int handle(AppActionId id, const char* argument) override
            {
                if (id == APP_ACTION_EDIT_MODEL) order->push_back("edit");
                return previous->handle(id, argument);
            }
        } edits;
        edits.order = &order;
        edits.previous = app_set_action_handlers(&edits);

        // A tick and a click on the first listed component, while the status
        // shows "Running...".
        GRCanvas* series = GRCanvas::lookup("SERIES");
        series->layout();
        GRComp* model = QVCompListTable::instance()->getRow(0)->getComp(1);
        app.gui.later([&] {
            app.gui.tick();
            clickOnMiddle(app.gui, series, model);
        });
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        app_set_action_handlers(edits.previous);
        // The click after the whole calculation; the tick started none.
        EXPECT_EQ(order, (std::vector<std::string>{"engine", "engine", "edit"}));
        EXPECT_EQ(runs.count, 2);
        EXPECT_EQ(std::string(GRPage::getCurrent()->getName()), "PAGE_COMPONENT");
    });
}

TEST(Driver, ADriverCalledWithinTheDriverReturnsAtOnce)
{
    runIsolated([] {
        StartedApp app;
        startWithWetSuctionLine(app);
        EngineRuns runs;
        bool asked = false;
        // The engine asks for a recalculation at once, once.
        runs.afterResults = [&] {
            if (asked) return;
            asked = true;
            BVAction::executeByName("ACTION_TOUCHSIM", "force");
        };
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(runs.count, 2);
        // What was asked from within is left for the next tick.
        EXPECT_EQ(appDirtyFlag(), 1);
        app.gui.tick();
        EXPECT_EQ(runs.count, 3);
        EXPECT_EQ(appDirtyFlag(), 0);
    });
}
