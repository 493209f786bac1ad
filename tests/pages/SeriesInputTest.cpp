// The series page driven by the mouse, as the user drives it: the program's
// shell started on the headless back end (each test in a process of its
// own), the page shown, and presses, motion and releases fed to the pane. A
// type's model, as the palette offers it, dragged onto the line is copied
// in; a listed component dragged out and released over nothing is removed;
// a click on one asks to edit it.
#include "InputTestSupport.h"
#include "RunTool.h"

#include "QVCompListTable.h"

#include "BVFil.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRHGrid.h"
#include "GRLayoutReader.h"
#include "GRNamed.h"
#include "app_actions.h"
#include "comp_db.h"
#include "comp_type.h"
#include "list_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The shell starts once in a process, before anything else has been set up.
// In a process whose earlier tests set the program up already (a run of the
// whole suite at once), the test runs again in a fresh process of its own.
bool ranInFreshProcess()
{
    if (!BVVar::getGlobalScope()) return false;
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string output;
    const int status = runTool({"/proc/self/exe", std::string("--gtest_filter=") +
                                                      info->test_suite_name() + "." + info->name()},
                               output);
    EXPECT_EQ(status, 0) << output;
    return true;
}

// The handlers of the component actions as the application has them:
// deleting takes the component out of the series list; editing is logged.
class ComponentActions : public AppActionHandlers {
public:
    ComponentActions() : previous_(app_set_action_handlers(this)) {}
    ~ComponentActions() override { app_set_action_handlers(previous_); }
    int handle(AppActionId id, const char* argument) override
    {
        const std::string name = app_action_defs[id].name;
        if (id == APP_ACTION_DELETE_MODEL || id == APP_ACTION_EDIT_MODEL)
            log.push_back(name + "(" + (argument ? argument : "null") + ")");
        if (id == APP_ACTION_DELETE_MODEL && QVCompListTable::instance())
            QVCompListTable::instance()->removeComponentByName(argument);
        return previous_->handle(id, argument);
    }
    std::vector<std::string> log;

private:
    AppActionHandlers* previous_;
};

// The series page of a started shell: the shipped layouts and catalogue, a
// component store, the series task on the flooded plant's wet suction line,
// the table on the canvas, and the palette's model of each type given, with
// its drag binding, to the right of the table.
struct SeriesPage {
    explicit SeriesPage(const std::vector<const char*>& paletteTypes) : page("SERIES")
    {
        BVFil::setDirectory(1, VELOMAR_DATA_DIR);
        GRGroup scratch(nullptr, 0, 0);
        for (const char* name : {"pencase", "toolbox", "comp"}) grParseIntoGRGroup(&scratch, name, nullptr);
        base.reset(new QVBase());
        store = std::make_unique<QVListStore>();
        for (auto [path, value] : {std::pair{"GLOBVAR.KEY_TASK", "TASK_SERIES"},
                                   std::pair{"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"},
                                   std::pair{"GLOBVAR.KEY_LINE", "LINE_SUCTION_WET"}})
            var(path)->setCValueNoAction(BVStr(value));
        table = new QVCompListTable(page.canvas, 0, 0);
        int y = 200;
        for (const char* type : paletteTypes) {
            auto* slot = new GRGroup(page.canvas, 800, y);
            GRComp* model = QVCompType::find(type)->getIcon()->copyComp(slot);
            auto* drag = new GRBindingDD(model);
            drag->setKey("COMP");
            palette.push_back(model);
            y += 60;
        }
        page.show();
    }

    // Presses at one point, moves in steps to the other and releases there.
    static void drag(GuiHeadless& gui, PanePoint from, PanePoint to)
    {
        gui.move(from.x, from.y);
        gui.press(from.x, from.y);
        for (int step = 1; step <= 4; ++step)
            gui.move(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4);
        gui.release(to.x, to.y);
    }
    std::string types()
    {
        std::string listed;
        for (int i = 0; i < table->count(); ++i)
            listed += std::string(i ? " " : "") + table->getStruct(i)->lookupField("TYPEID", 1)->getCValue();
        return listed;
    }
    GRComp* listedModel(int i) { return table->getRow(0)->getComp(1 + i); }

    InputPage page;
    std::unique_ptr<QVBase> base;
    std::unique_ptr<QVListStore> store;
    QVCompListTable* table = nullptr;
    std::vector<GRComp*> palette;
};

TEST(SeriesInput, PaletteModelDraggedOntoTheLineIsCopiedIn)
{
    if (ranInFreshProcess()) return;
    runStarted([](StartedShell& shell) {
        SeriesPage series({"TUW straight", "CUZ"});
        SeriesPage::drag(shell.gui, middleOf(series.palette[0]), middleOf(series.table->getEndGroup()));
        ASSERT_EQ(series.table->count(), 1);
        BVStruct* first = series.table->getStruct(0);
        EXPECT_NE(first, series.palette[0]->getStruct());
        EXPECT_EQ(series.types(), "TUW straight");
        // The new one shows on the line; a second goes in before it when
        // dropped over the start.
        ASSERT_EQ(series.table->getRow(0)->count(), 3);
        SeriesPage::drag(shell.gui, middleOf(series.palette[1]), middleOf(series.table->getStartGroup()));
        EXPECT_EQ(series.types(), "CUZ TUW straight");
        EXPECT_EQ(std::string(var("COMPLIST")->getCValue()),
                  std::string(series.table->getStruct(0)->getName()) + " " + first->getName());
    });
}

TEST(SeriesInput, ListedComponentDraggedOutOverNothingIsRemoved)
{
    if (ranInFreshProcess()) return;
    runStarted([](StartedShell& shell) {
        ComponentActions actions;
        SeriesPage series({"TUW straight", "TUBH", "CUZ"});
        for (GRComp* model : series.palette)
            SeriesPage::drag(shell.gui, middleOf(model), middleOf(series.table->getEndGroup()));
        ASSERT_EQ(series.types(), "TUW straight TUBH CUZ");
        BVStruct* middle = series.table->getStruct(1);
        const std::string path = middle->getName();

        SeriesPage::drag(shell.gui, middleOf(series.listedModel(1)), PanePoint{600, 660});
        EXPECT_EQ(actions.log, std::vector<std::string>({"ACTION_DELETE_MODEL(" + path + ")"}));
        EXPECT_EQ(series.types(), "TUW straight CUZ");
        EXPECT_EQ(series.table->getRow(0)->count(), 4);
        // Taken out of the list, not destroyed.
        EXPECT_EQ(BVStruct::lookupGlobal(BVStr(path.c_str())), middle);
    });
}

TEST(SeriesInput, ClickOnAListedComponentAsksToEditIt)
{
    if (ranInFreshProcess()) return;
    runStarted([](StartedShell& shell) {
        ComponentActions actions;
        SeriesPage series({"TUW straight", "CUZ"});
        for (GRComp* model : series.palette)
            SeriesPage::drag(shell.gui, middleOf(model), middleOf(series.table->getEndGroup()));
        ASSERT_EQ(series.table->count(), 2);
        const std::string path = series.table->getStruct(1)->getName();
        clickAt(shell.gui, middleOf(series.listedModel(1)));
        EXPECT_EQ(actions.log, std::vector<std::string>({"ACTION_EDIT_MODEL(" + path + ")"}));
        EXPECT_EQ(series.table->count(), 2);
    });
}

}  // namespace
