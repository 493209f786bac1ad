// The palette, the single-component table and the safety-valve page driven
// by the mouse, as the user drives them: the program's shell started on the
// headless back end (each test in a process of its own), the pages on a
// canvas, and presses, motion and releases fed to the pane.
#include "InputTestSupport.h"

#include "AppActionLog.h"

#include "QVCompListTable.h"
#include "QVCompPalette.h"
#include "QVSafetyPage.h"
#include "QVSingleTable.h"

#include "BVFil.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRHGrid.h"
#include "GRLayoutReader.h"
#include "GRMTab.h"
#include "comp_db.h"
#include "comp_type.h"
#include "list_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A task page of a started shell: the shipped layouts and catalogue, a
// component store, the flooded plant's liquid line with its type chosen, and
// the palette in the group given at the right of the canvas.
struct TaskCanvas {
    TaskCanvas(const char* task, const char* type, const char* group) : page("TASKS")
    {
        BVFil::setDirectory(1, VELOMAR_DATA_DIR);
        GRGroup scratch(nullptr, 0, 0);
        for (const char* name : {"pencase", "toolbox", "comp"}) grParseIntoGRGroup(&scratch, name, nullptr);
        base.reset(new QVBase());
        store = std::make_unique<QVListStore>();
        for (auto [path, value] : {std::pair{"GLOBVAR.KEY_TASK", task},
                                   std::pair{"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"},
                                   std::pair{"GLOBVAR.KEY_LINE", "LINE_LIQUID_WITH"},
                                   std::pair{"SINGLEVAR.KEY_SNGLTY", type},
                                   std::pair{"GLOBVAR.KEY_GROUP", group}})
            var(path)->setCValueNoAction(BVStr(value));
        store->GenerateSingle();
        palette = new QVCompPalette(new GRGroup(page.canvas, 840, 20), 0, 0);
    }
    // The palette's symbol of the type.
    GRComp* symbolOf(const char* type)
    {
        for (int r = 1; r < palette->getRowCount(); ++r) {
            if (palette->getCellCount(r) == 2 && std::string(palette->getCell(r, 0)->comp->getName()) == type)
                return palette->getCell(r, 0)->comp;
        }
        return nullptr;
    }

    InputPage page;
    std::unique_ptr<QVBase> base;
    std::unique_ptr<QVListStore> store;
    QVCompPalette* palette = nullptr;
};

// A symbol of the palette dragged onto the series line puts a copy of the
// type's model into the list; the symbol stays in the palette.
TEST(TaskPagesInput, PaletteSymbolDraggedOntoTheSeriesLine)
{
    runStarted([](StartedShell& shell) {
        TaskCanvas tasks("TASK_SERIES", "NONE", "GROUP_STOP");
        var("GLOBVAR.KEY_LINE")->setCValueNoAction(BVStr("LINE_SUCTION_WET"));
        auto* table = new QVCompListTable(tasks.page.canvas, 0, 0);
        tasks.page.show();
        GRComp* symbol = tasks.symbolOf("TUW angle");
        ASSERT_NE(symbol, nullptr);
        const PanePoint from = middleOf(symbol), to = middleOf(table->getEndGroup());
        shell.gui.move(from.x, from.y);
        shell.gui.press(from.x, from.y);
        for (int step = 1; step <= 4; ++step)
            shell.gui.move(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4);
        shell.gui.release(to.x, to.y);
        ASSERT_EQ(table->count(), 1);
        EXPECT_STREQ(table->getStruct(0)->lookupField(BVStr("TYPEID"), 1)->getCValue(), "TUW angle");
        EXPECT_NE(table->getStruct(0), symbol->getStruct());
        EXPECT_EQ(tasks.symbolOf("TUW angle"), symbol);
    });
}

// On the single page a click on a symbol chooses the type and a click on a
// basis row chooses the basis; only the chosen basis's input opens an editor.
TEST(TaskPagesInput, SinglePageChoosesTypeAndBasisAndEditsTheChosenInputOnly)
{
    runStarted([](StartedShell& shell) {
        AppActionLog actions({APP_ACTION_SET_SNGLTY, APP_ACTION_RADIO_SINGLE});
        var("SINGLEVAR.KEY_BASED")->setCValueNoAction(BVStr("BASE_VEL"));
        TaskCanvas tasks("TASK_SINGLE", "MUV-L", "GROUP_REGULATING");
        auto* table = new QVSingleTable(tasks.page.canvas, 10, 10);
        tasks.page.show();

        clickAt(shell.gui, middleOf(tasks.symbolOf("MUV angle")));
        clickAt(shell.gui, middleOf(table->getBasisRow(2)));
        EXPECT_EQ(actions.fired, (Lines{"ACTION_SET_SNGLTY(MUV angle)", "ACTION_RADIO_SINGLE(BASE_DN)"}));

        // The basis inputs stand beside their rows: the pressure drop's is grey.
        auto* choices = static_cast<GRGroup*>(table->getBasisRow(0)->getParent());
        clickAt(shell.gui, middleOf(choices->getComp(1)));
        EXPECT_EQ(GREdit::getEditor(), nullptr);
        clickAt(shell.gui, middleOf(choices->getComp(4)));
        ASSERT_NE(textEditor(), nullptr);
        EXPECT_EQ(GREdit::getVariable(), var("SINGLEVAR.BASE_VEL"));
        shell.gui.key(keysym::escape);
        EXPECT_EQ(GREdit::getEditor(), nullptr);
    });
}

// On the safety page the set pressure is edited in place; its limits beside
// it are results and open no editor.
TEST(TaskPagesInput, SafetyPageEditsTheSetPressureNotItsLimits)
{
    runStarted([](StartedShell& shell) {
        TaskCanvas tasks("TASK_SAFETY", "QEN", "GROUP_SAFETY");
        auto* page = new QVSafetyPage(tasks.page.canvas, 10, 10);
        tasks.page.show();
        for (int column : {6, 7}) {
            clickAt(shell.gui, middleOf(page->getCellComp(2, column)));
            EXPECT_EQ(GREdit::getEditor(), nullptr) << column;
        }
        clickAt(shell.gui, middleOf(page->getCellComp(2, 5)));
        ASSERT_NE(textEditor(), nullptr);
        EXPECT_EQ(GREdit::getVariable(), var("SAFETY.PSET"));
        shell.gui.key(keysym::escape);
    });
}

}  // namespace
