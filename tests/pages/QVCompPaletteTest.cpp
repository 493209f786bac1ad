// The component palette over the shipped catalogue: the groups each task
// offers and the rows of the selected group, what its symbols do in each
// task, the selector's value, what a build leaves behind, and how it looks.
#include "TaskPagesSupport.h"

#include "AppActionLog.h"

#include "ComponentTestSupport.h"
#include "GoldenImage.h"

#include "AppDrawHelpers.h"
#include "BVAction.h"
#include "BVMLing.h"
#include "BVEnum.h"
#include "BVShell.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRNamed.h"
#include "GRTextObject.h"
#include "QVCompPalette.h"
#include "QVPaletteText.h"
#include "UIStyle.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class PaletteTest : public TaskPageTest {
protected:
    void SetUp() override
    {
        TaskPageTest::SetUp();
        ASSERT_NE(loadShipped(), nullptr);
    }
    void TearDown() override
    {
        UIFont::setBaseSize(10);
        palette_.reset();
        TaskPageTest::TearDown();
    }

    QVCompPalette& build(const char* task, const char* group)
    {
        selectTask(task);
        putGlobal("GLOBVAR.KEY_GROUP", group);
        if (!palette_) palette_ = std::make_unique<QVCompPalette>(nullptr, 0, 0);
        palette_->layout();
        return *palette_;
    }

    static std::vector<std::string> choices()
    {
        BVEnum* e = BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_GROUP"));
        std::vector<std::string> list;
        for (int i = 0; i < e->getChoiceCount(); ++i) list.push_back(e->getChoice(i));
        return list;
    }
    static std::string group() { return BVVar::lookupValue(BVStr("GLOBVAR.KEY_GROUP")); }

    // The type names of the rows below the selector.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> names;
        for (int r = 1; r < palette_->getRowCount(); ++r) {
            if (palette_->getCellCount(r) == 2) names.push_back(textOf(palette_->getCell(r, 1)->comp));
        }
        return names;
    }
    GRComp* symbolOf(int row) const { return palette_->getCell(row, 0)->comp; }

    std::unique_ptr<QVCompPalette> palette_;
};

TEST_F(PaletteTest, WithoutATaskOnlyTheSelectorStands)
{
    QVCompPalette& palette = build("TASK_NONE", "GROUP_STOP");
    EXPECT_EQ(palette.getRowCount(), 1);
    ASSERT_EQ(palette.getCellCount(0), 1);
    EXPECT_NE(dynamic_cast<GRTextOrnamented*>(palette.getCell(0, 0)->comp), nullptr);
    EXPECT_TRUE(choices().empty());
    EXPECT_EQ(group(), "");
    EXPECT_EQ(QVCompPalette::instance(), &palette);
}

// The groups come from the types sheet's GroupID column in the order of
// their first type; the stop valves LUK, FEM, GIR and GIRS stand after the
// regulating valves in the catalogue, yet their group is offered once, at
// its first place, and lists them after the other stop valves.
TEST_F(PaletteTest, EachTaskOffersItsGroupsOnceInOrderOfTheirFirstType)
{
    const std::vector<std::string> seriesGroups = {
        "GROUP_STOP", "GROUP_FILTER", "GROUP_REGULATING", "GROUP_MAIN",
        "GROUP_SOLENOID", "GROUP_CHECK", "GROUP_PRESSURE", "GROUP_PIPE"};
    const std::vector<std::string> stops = {
        "TUW straight", "TUW angle", "TOQ straight", "TOQ angle", "TOQ/TUW straight",
        "TOQ/TUW angle", "TYB", "JQ", "WOZ", "WEX", "LUK", "FEM", "GIR", "GIRS"};
    const std::vector<std::string> tubes = {"TUBH", "TUBUP", "TUBDN", "H-PIPE", "VU-PIPE", "VD-PIPE"};
    std::vector<std::string> pipes = tubes;
    for (const char* t : {"90-BEND", "45-BEND", "FITUP", "FITDN", "C-REDUCER", "E-REDUCER"})
        pipes.push_back(t);
    const struct {
        const char* task;
        const char* before;
        std::vector<std::string> groups;
        std::string selected;
        std::vector<std::string> rows;
    } cases[] = {
        // A group of another task gives way to the first group of this one.
        {"TASK_SERIES", "GROUP_SAFETY", seriesGroups, "GROUP_STOP", stops},
        {"TASK_SERIES", "GROUP_PIPE", seriesGroups, "GROUP_PIPE", pipes},
        // Bends and fittings are not offered alone.
        {"TASK_SINGLE", "GROUP_PIPE", seriesGroups, "GROUP_PIPE", tubes},
        {"TASK_SAFETY", "GROUP_STOP", {"GROUP_SAFETY"}, "GROUP_SAFETY",
         {"QAT", "QAT+QEN", "QEN+QAT", "QEN", "RYM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " " + c.before);
        build(c.task, c.before);
        EXPECT_EQ(choices(), c.groups);
        EXPECT_EQ(group(), c.selected);
        EXPECT_EQ(rows(), c.rows);
        for (int r = 1; r < palette_->getRowCount(); ++r) {
            GRComp* symbol = symbolOf(r);
            ASSERT_NE(dynamic_cast<GRModel*>(symbol), nullptr);
            EXPECT_STREQ(symbol->getName(), textOf(palette_->getCell(r, 1)->comp).c_str());
            EXPECT_NE(dynamic_cast<QVPaletteText*>(palette_->getCell(r, 1)->comp), nullptr);
            int x1, y1, x2, y2;
            ASSERT_TRUE(symbol->getBBox(x1, y1, x2, y2));
            EXPECT_LE(x2 - x1, 21);
            EXPECT_LE(y2 - y1, 21);
        }
    }
}

// The palette stands in the left-hand column: at every offered base font
// size the group selector and every type name, in the shipped language,
// end inside the column's width; a name too long for one line goes on in a
// second one, and the selector still shows the whole group name.
TEST_F(PaletteTest, EveryGroupAndNameFitsTheColumnAtEveryFontSize)
{
    loadShippedLanguage();
    for (int size : {10, 12, 14}) {
        UIFont::setBaseSize(size);
        for (const char* task : {"TASK_SERIES", "TASK_SINGLE", "TASK_SAFETY"}) {
            build(task, "GROUP_STOP");
            for (const std::string& g : choices()) {
                SCOPED_TRACE(std::to_string(size) + " " + task + " " + g);
                build(task, g.c_str());
                int x1, y1, x2, y2;
                for (int r = 0; r < palette_->getRowCount(); ++r) {
                    for (int c = 0; c < palette_->getCellCount(r); ++c) {
                        GRComp* comp = palette_->getCell(r, c)->comp;
                        ASSERT_TRUE(comp->getAbsBBox(x1, y1, x2, y2));
                        EXPECT_LE(x2, appColumnWidth) << textOf(comp);
                    }
                }
                auto* selector = static_cast<GRText*>(palette_->getCell(0, 0)->comp);
                EXPECT_EQ(std::string(selector->getText()), BVMLing::textOrId(g.c_str()));
            }
        }
    }
}

// In the series task a symbol is dragged onto the line; in the single and
// safety tasks a click on it chooses the type.
TEST_F(PaletteTest, SymbolsAreDragSourcesInSeriesAndChoiceButtonsInSingle)
{
    AppActionLog log;
    build("TASK_SERIES", "GROUP_STOP");
    GRComp* symbol = symbolOf(1);
    GRBinding* drag = GRBinding::lookup(symbol);
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->isDraggable());
    EXPECT_FALSE(drag->isClickable());
    EXPECT_STREQ(drag->getKey(), "COMP");

    build("TASK_SINGLE", "GROUP_STOP");
    ASSERT_EQ(symbolOf(1), symbol) << "the type's own symbol is shown again";
    GRBinding* button = GRBinding::lookup(symbol);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(drag->isDead());
    EXPECT_TRUE(button->isClickable());
    EXPECT_FALSE(button->isDraggable());
    EXPECT_STREQ(button->getKey(), "COMP");
    EXPECT_EQ(button->getAction(), BVAction::lookup("ACTION_SET_SNGLTY"));
    button->click(0, 0);
    EXPECT_EQ(log.fired, std::vector<std::string>{"ACTION_SET_SNGLTY(TUW straight)"});

    build("TASK_SAFETY", "GROUP_SAFETY");
    GRBinding::lookup(symbolOf(2))->click(0, 0);
    EXPECT_EQ(log.fired.back(), "ACTION_SET_SNGLTY(QAT+QEN)");
}

// The selector's value is written only when the selection changes, and
// without its change action, which would rebuild the palette from within
// its own build; a build that keeps the group leaves the project unmarked.
TEST_F(PaletteTest, BuildsMarkTheProjectOnlyWhenTheGroupChanges)
{
    AppActionLog log;
    build("TASK_SERIES", "GROUP_SAFETY");
    EXPECT_EQ(group(), "GROUP_STOP");
    bvShell()->setModified(0);
    palette_->layout();
    palette_->layout();
    EXPECT_EQ(bvShell()->isModified(), 0);
    // Single offers the stop valves too: the group stays, nothing is marked.
    selectTask("TASK_SINGLE");
    bvShell()->setModified(0);
    palette_->layout();
    EXPECT_EQ(bvShell()->isModified(), 0);
    selectTask("TASK_SAFETY");
    palette_->layout();
    EXPECT_EQ(group(), "GROUP_SAFETY");
    EXPECT_EQ(bvShell()->isModified(), 1);
    EXPECT_TRUE(log.fired.empty()) << log.fired.front();
}

// The selector field and the name texts of a build are deleted by the next
// one (with their bindings); the symbols belong to their types and outlive
// the palette.
TEST_F(PaletteTest, RebuildsDeleteWhatTheyMadeAndKeepTheSymbols)
{
    build("TASK_SERIES", "GROUP_STOP");
    const int varTexts = GRTextObjectVar::count();
    const int bindings = GRBinding::registeredCount();
    GRComp* symbol = symbolOf(1);
    for (int i = 0; i < 3; ++i) palette_->layout();
    EXPECT_EQ(GRTextObjectVar::count(), varTexts);
    EXPECT_EQ(GRBinding::registeredCount(), bindings);
    EXPECT_EQ(symbolOf(1), symbol);

    palette_.reset();
    EXPECT_EQ(QVCompPalette::instance(), nullptr);
    EXPECT_EQ(GRTextObjectVar::count(), varTexts - 1);
    ASSERT_EQ(QVCompType::find("TUW straight")->getIcon(), symbol);
    EXPECT_EQ(symbol->getParent(), nullptr);
}

// In the safety task no name is crossed for the line, but a type whose set
// pressures stay below the refrigerant's design pressure gets the rising
// stroke: R744 (49.9 bar) exceeds QAT, QAT+QEN, QEN+QAT (40) and RYM (25);
// QEN (52) suits it.
TEST_F(PaletteTest, SafetyTaskStrikesTypesUnsuitedToTheRefrigerant)
{
    select("SYSTEM_FLOOD", "LINE_LIQUID_WITH", "R744");
    build("TASK_SAFETY", "GROUP_SAFETY");
    std::vector<std::string> struck;
    for (int r = 1; r < palette_->getRowCount(); ++r) {
        GRComp* text = palette_->getCell(r, 1)->comp;
        DrawRecorder dc;
        grSetPageBufferDC(&dc);
        text->draw(&dc);
        int lines = 0;
        for (const std::string& call : dc.calls) lines += call.rfind("line ", 0) == 0;
        if (lines == 1) struck.push_back(textOf(text));
        EXPECT_LE(lines, 1) << textOf(text) << " crossed for the line";
    }
    grSetPageBufferDC(measure.get());
    EXPECT_EQ(struck, (std::vector<std::string>{"QAT", "QAT+QEN", "QEN+QAT", "RYM"}));
}

}  // namespace
