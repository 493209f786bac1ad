// Tables: reserved rows, cells in the order of the children, sizes with
// margins, vertical alignments, children without coordinates, the box, the
// rules and boxes of each grid mode, and copies.
#include "LayoutTestSupport.h"

#include "GRRectangle.h"
#include "BVRole.h"
#include "BVVar.h"
#include "BVVarType.h"
#include "GRServices.h"
#include "GRTable.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "UIStyle.h"

#include <algorithm>

namespace {

using TableTest = ComponentTest;

TEST_F(TableTest, ReservedRowsAndCells)
{
    // (children + 1) / columns + 1, children without coordinates counted.
    const struct {
        int ncol;
        int children;
        int modeTwo;
        int rows;
    } cases[] = {{3, 0, 0, 1}, {1, 0, 0, 2}, {3, 5, 0, 3}, {3, 4, 1, 3}, {2, 3, 0, 3},
                 {0, 0, 0, 2}, {-4, 2, 0, 4}};
    for (const auto& c : cases) {
        GRTable table(nullptr, 0, 0, c.ncol);
        for (int i = 0; i < c.children; ++i) new GRRectangle(&table, 0, 0, 10, 4, nullptr);
        for (int i = 0; i < c.modeTwo; ++i) (new TestLeaf(&table))->setMode(2);
        EXPECT_EQ(table.getRowCount(), c.rows) << c.ncol << " " << c.children;
        EXPECT_EQ(table.getColumnCount(), c.ncol < 1 ? 1 : c.ncol);
        table.layout();
        EXPECT_EQ(static_cast<int>(table.getRowHeights().size()), c.rows);
    }

    // An empty table has no box and draws nothing.
    GRTable empty(nullptr, 0, 0, 3);
    empty.setGrid(0);
    DrawRecorder dc;
    empty.draw(&dc);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(localBoxOf(&empty), "none");

    // Five children in three columns: 0 to 2 in row 0, 3 and 4 in row 1,
    // the third row empty.
    GRTable five(nullptr, 0, 0, 3);
    std::vector<GRComp*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(new GRRectangle(&five, 0, 0, 10 + i, 4 + i, nullptr));
    five.layout();
    EXPECT_EQ(five.getColumnWidths(), (std::vector<int>{15, 16, 14}));
    EXPECT_EQ(five.getRowHeights(), (std::vector<int>{8, 10, 0}));
    EXPECT_EQ(placeOf(kids[2]), "32 1");
    EXPECT_EQ(placeOf(kids[3]), "1 9");
    EXPECT_EQ(placeOf(kids[4]), "16 9");
}

// With margin 1, a child 10 x 5 alone: column 12, row 7, the child at
// (1, 1), the box (0, 0, 13, 8).
TEST_F(TableTest, SizesAndBox)
{
    GRTable table(nullptr, 0, 0, 2);
    GRRectangle* child = new GRRectangle(&table, 20, 30, 30, 35, nullptr);
    EXPECT_EQ(table.layout(), 1);
    EXPECT_EQ(table.getColumnWidths(), (std::vector<int>{12, 0}));
    EXPECT_EQ(table.getRowHeights()[0], 7);
    EXPECT_EQ(placeOf(child), "1 1");
    EXPECT_EQ(localBoxOf(&table), "0 0 13 8");
}

// Row height 20 (a child 18 high, margin 1) and a child 8 high: bottom
// y + 12, centred y + 6, top y.
TEST_F(TableTest, VerticalAlignment)
{
    for (const auto& c : {std::make_pair(0, "11 1"), std::make_pair(2, "11 13"),
                          std::make_pair(1, "11 7"), std::make_pair(7, "11 1")}) {
        GRTable table(nullptr, 0, 0, 2);
        new GRRectangle(&table, 0, 0, 8, 18, nullptr);
        GRRectangle* shortOne = new GRRectangle(&table, 0, 0, 10, 8, nullptr);
        table.setVAlign(c.first);
        table.layout();
        EXPECT_EQ(table.getRowHeights()[0], 20);
        EXPECT_EQ(placeOf(shortOne), c.second) << c.first;
    }
}

// A child without coordinates takes no cell and is never moved.
TEST_F(TableTest, ChildrenWithoutCoordinatesTakeNoCell)
{
    GRTable table(nullptr, 0, 0, 2);
    GRRectangle* a = new GRRectangle(&table, 0, 0, 10, 4, nullptr);
    GRRectangle* hidden = new GRRectangle(&table, 50, 50, 60, 54, nullptr);
    hidden->setMode(2);
    GRRectangle* b = new GRRectangle(&table, 0, 0, 10, 4, nullptr);
    (new GRRectangle(&table, 70, 70, 80, 74, nullptr))->setMode(2);
    table.layout();
    EXPECT_EQ(placeOf(a), "1 1");
    EXPECT_EQ(placeOf(b), "13 1");
    EXPECT_EQ(placeOf(hidden), "50 50");
    EXPECT_EQ(table.getRowHeights(), (std::vector<int>{6, 0, 0}));
}

// A table at (0, 0) in a group at (5, 5), four children 10 x 4 in three
// columns: two reserved rows. Rules in the default style's pen, from the
// table's origin; boxes inset by half the margin.
TEST_F(TableTest, GridModes)
{
    const std::string top = "line 5 5 41 5; ", left = "line 5 5 5 17; ";
    const std::string row1 = "line 5 11 41 11; ", row2 = "line 5 17 41 17; ";
    const std::string col1 = "line 17 5 17 17; ", col2 = "line 29 5 29 17; ";
    const std::string col3 = "line 41 5 41 17; ";
    const struct {
        int mode;
        int margin;
        std::string rules;
    } cases[] = {
        {1, 1, top + row1 + row2 + left + col3},
        {2, 1, top + row2 + left + col1 + col2 + col3},
        {3, 1, top + row1 + row2 + left + col1 + col2 + col3},
        {-1, 1, top + row2 + left + col3},
        {4, 1,
         "rect 5 5 12 6; rect 17 5 12 6; rect 29 5 12 6; rect 5 11 12 6; rect 17 11 12 6; "
         "rect 29 11 12 6; "},
        {4, 3,
         "rect 6 6 14 8; rect 22 6 14 8; rect 38 6 14 8; rect 6 16 14 8; rect 22 16 14 8; "
         "rect 38 16 14 8; "},
        {0, 1, ""},
    };
    for (const auto& c : cases) {
        GRGroup root(nullptr, 5, 5);
        GRTable* table = new GRTable(&root, 0, 0, 3);
        for (int i = 0; i < 4; ++i) new GRRectangle(table, 0, 0, 10, 4, nullptr);
        table->setGrid(c.mode);
        table->setMargin(c.margin);
        DrawRecorder dc(true, 80, 60);
        root.draw(&dc);
        const std::string calls = callsFrom(dc) + "; ";
        EXPECT_EQ(calls.substr(0, c.rules.size()), c.rules) << c.mode;
        const size_t rules = std::count(c.rules.begin(), c.rules.end(), ';');
        EXPECT_EQ(dc.calls.size(), 4 + rules)
            << c.mode;
    }
}

// Rules need a layout and mode 0 of the table; boxes are drawn whatever
// the mode, but not for the reserved rows that hold nothing.
TEST_F(TableTest, RulesAfterTheFirstLayoutOnly)
{
    GRTable table(nullptr, 0, 0, 1);
    new GRRectangle(&table, 0, 0, 10, 4, nullptr);
    table.setGrid(3);
    DrawRecorder dc;
    table.draw(&dc);  // lays itself out while drawing its children
    EXPECT_EQ(callsFrom(dc), "rect 1 1 10 4");
    EXPECT_EQ(table.getLayoutCount(), 1);
    table.draw(nullptr);
    EXPECT_EQ(table.getLayoutCount(), 1);
    dc.calls.clear();
    table.draw(&dc);
    EXPECT_EQ(dc.calls.size(), 7u);  // top, three rows, left, one column; the child

    table.setMode(1);
    dc.calls.clear();
    table.draw(&dc);
    EXPECT_EQ(callsFrom(dc), "rect 1 1 10 4");
    table.setGrid(4);
    dc.calls.clear();
    table.draw(&dc);
    EXPECT_EQ(callsFrom(dc), "rect 0 0 12 6; rect 1 1 10 4");
}

// A table in a named template is copied as a table.
TEST_F(TableTest, ACopyIsATable)
{
    GRGroup templ(nullptr, 0, 0);
    GRTable* table = new GRTable(&templ, 4, 6, 2);
    table->setMargin(3);
    table->setGrid(2);
    table->setVAlign(2);
    new GRRectangle(table, 0, 0, 10, 10, nullptr);
    new GRRectangle(table, 0, 0, 10, 4, nullptr);
    GRGroup page(nullptr, 0, 0);
    GRComp* copy = table->copyComp(&page);
    ASSERT_EQ(copy->classId(), GR_TABLE);
    GRTable* t = static_cast<GRTable*>(copy);
    EXPECT_EQ(t->getColumnCount(), 2);
    EXPECT_EQ(t->getMargin(), 3);
    EXPECT_EQ(t->getGrid(), 2);
    t->layout();
    EXPECT_EQ(placeOf(t->getComp(1)), "19 15");
    int x = 0, y = 0;
    t->getOrigin(x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 6);
}

// The pages fill tables with the default labels of variables.
TEST_F(TableTest, VariableDescriptions)
{
    grInstallServices();
    BVVar::createGlobalScope();
    BVVar var(nullptr, bvTypeString, roleSP, "GRTABLE_DESCR", "Evap.temp", "-10");
    GRTable table(nullptr, 0, 0, 2);
    GRTextObjectVar* descr = grNewVarDescr(&var, UIFont::lookup("SMALL"));
    EXPECT_EQ(descr->getKind(), GR_VARFLD_DEFAULT_LABEL);
    EXPECT_EQ(descr->getFont(), UIFont::lookup("SMALL"));
    descr->refresh();
    EXPECT_STREQ(descr->getText(), "Evap.temp");
    GRText* text = new GRText(&table, 0, 0, descr);
    table.layout();
    EXPECT_EQ(placeOf(text), "1 1");
}

}  // namespace
