// The row grid and the column grid: measuring, margins, alignments, shared
// minimum sizes, cell frames and backgrounds, and per-cell entries that
// follow the cells however they come and go.
#include "LayoutTestSupport.h"

#include "GRHGrid.h"
#include "GRRectangle.h"
#include "GRVGrid.h"

namespace {

using GridTest = ComponentTest;

// Two cells 30 x 10 and 50 x 20 with margins 1: columns 32 and 52, row 22.
// Horizontal offsets use the content width, so they come to the margin
// whatever the alignment; vertical ones use the row height.
TEST_F(GridTest, RowGridPlacesItsCells)
{
    const struct {
        int hAlign;
        int vAlign;
        const char* first;
        const char* second;
    } cases[] = {
        {0, 0, "1 1", "33 1"},
        {2, 0, "1 1", "33 1"},  // 32 - 30 - 1
        {1, 0, "1 1", "33 1"},  // (32 - 30) / 2
        {0, 2, "1 11", "33 1"},  // 22 - 10 - 1
        {0, 1, "1 6", "33 1"},   // (22 - 10) / 2
    };
    for (const auto& c : cases) {
        GRHGrid grid(nullptr, 0, 0);
        GRRectangle* a = new GRRectangle(&grid, 0, 0, 30, 10, nullptr);
        GRRectangle* b = new GRRectangle(&grid, 0, 0, 50, 20, nullptr);
        grid.setHAlign(c.hAlign);
        grid.setVAlign(c.vAlign);
        EXPECT_EQ(grid.layout(), 1);
        EXPECT_EQ(grid.getColumnWidth(0), 32);
        EXPECT_EQ(grid.getColumnWidth(1), 52);
        EXPECT_EQ(grid.getRowHeight(), 22);
        EXPECT_EQ(placeOf(a), c.first) << c.hAlign << c.vAlign;
        EXPECT_EQ(placeOf(b), c.second) << c.hAlign << c.vAlign;
        EXPECT_EQ(localBoxOf(&grid), "0 0 84 22");
    }
}

// Alignments act on the cells present: set before the cells, or before a
// further cell is added, they are gone.
TEST_F(GridTest, AlignmentsActOnThePresentCellsOnly)
{
    GRHGrid row(nullptr, 0, 0);
    row.setVAlign(2);
    GRRectangle* a = new GRRectangle(&row, 0, 0, 30, 10, nullptr);
    new GRRectangle(&row, 0, 0, 50, 20, nullptr);
    row.layout();
    EXPECT_EQ(placeOf(a), "1 1");
    row.setVAlign(2);
    new GRRectangle(&row, 0, 0, 5, 5, nullptr);
    row.layout();
    EXPECT_EQ(placeOf(a), "1 1");

    GRVGrid column(nullptr, 0, 0);
    column.setHAlign(1);
    GRRectangle* c = new GRRectangle(&column, 0, 0, 20, 10, nullptr);
    column.setHAlign(1);
    new GRRectangle(&column, 0, 0, 60, 10, nullptr);
    column.layout();
    EXPECT_EQ(placeOf(c), "1 1");
}

// alignColumns: three rows whose first cells are 20, 40 and 30 wide share
// a list that ends with 40; in the pass a row gets the widest of itself and
// the rows before it, at its next layout the widest of all.
TEST_F(GridTest, RowsShareTheirColumnWidths)
{
    GRGroup table(nullptr, 0, 0);
    BVList<GRHGrid*> rows;
    for (int width : {20, 40, 30}) {
        GRHGrid* row = new GRHGrid(&table, 0, 0);
        new GRRectangle(row, 0, 0, width, 10, nullptr);
        new GRRectangle(row, 0, 0, 10, 10, nullptr);
        rows.append(row);
    }
    new GRRectangle(rows[1], 0, 0, 15, 10, nullptr);  // the longest row: three cells
    BVList<int> widths;
    widths.append(99);  // refilled
    GRHGrid::alignColumns(&rows, &widths, 5);

    ASSERT_EQ(widths.count(), 3);
    EXPECT_EQ(widths[0], 40);
    EXPECT_EQ(widths[1], 10);
    EXPECT_EQ(widths[2], 15);
    EXPECT_EQ(rows[0]->getColumnWidth(0), 30);  // 20 + 2 x 5
    EXPECT_EQ(rows[1]->getColumnWidth(0), 50);
    EXPECT_EQ(rows[2]->getColumnWidth(0), 50);
    EXPECT_EQ(rows[0]->getHMargin(), 5);
    EXPECT_EQ(rows[0]->getVMargin(), 1);
    rows[0]->layout();
    EXPECT_EQ(rows[0]->getColumnWidth(0), 50);
    EXPECT_EQ(placeOf(rows[0]->getComp(1)), "55 1");
    // A cell narrower than its column's minimum stands at the margin,
    // whatever its alignment.
    for (int align : {1, 2}) {
        rows[0]->setHAlign(align);
        rows[0]->layout();
        EXPECT_EQ(placeOf(rows[0]->getComp(0)), "5 1") << align;
    }
}

// Column grid: cells 40, 60 and 50 wide make a column of 62; the 40 cell,
// centred, stands at 11. A cell 10 high with a minimum of 20 gets a slot of
// 22 and, bottom-aligned, its content at 11 into the slot.
TEST_F(GridTest, ColumnGridPlacesItsCells)
{
    GRVGrid grid(nullptr, 0, 0);
    new GRRectangle(&grid, 0, 0, 60, 30, nullptr);
    new GRRectangle(&grid, 0, 0, 50, 10, nullptr);
    GRRectangle* narrow = new GRRectangle(&grid, 0, 0, 40, 10, nullptr);
    grid.setHAlign(1);
    grid.layout();
    EXPECT_EQ(grid.getColumnWidth(), 62);
    EXPECT_EQ(placeOf(narrow), "11 45");
    EXPECT_EQ(grid.getCellHeight(0), 32);

    BVList<int> minimum;
    minimum.append(0);
    minimum.append(20);
    grid.setMinHeights(&minimum);
    grid.setVAlign(2);  // the last cell's; the others' go back to 0
    grid.layout();
    EXPECT_EQ(grid.getCellHeight(1), 22);
    EXPECT_EQ(placeOf(grid.getComp(1)), "1 33");
    EXPECT_EQ(placeOf(narrow), "11 55");  // no minimum: a slot of 12

    GRVGrid bottom(nullptr, 0, 0);
    new GRRectangle(&bottom, 0, 0, 40, 10, nullptr);
    bottom.setMinHeights(&minimum);
    bottom.setVAlign(2);
    bottom.layout();
    EXPECT_EQ(placeOf(bottom.getComp(0)), "1 1");  // entry 0 is 0: a slot of 12
    minimum[0] = 20;
    bottom.layout();
    EXPECT_EQ(bottom.getCellHeight(0), 22);
    EXPECT_EQ(placeOf(bottom.getComp(0)), "1 11");

    GRVGrid empty(nullptr, 0, 0);
    empty.setMargins(3);
    EXPECT_EQ(empty.layout(), 1);
    EXPECT_EQ(empty.getColumnWidth(), 6);
    DrawRecorder dc;
    empty.draw(&dc);
    EXPECT_TRUE(dc.calls.empty());
}

TEST_F(GridTest, ColumnGridsShareTheirCellHeights)
{
    GRGroup page(nullptr, 0, 0);
    BVList<GRVGrid*> grids;
    for (int h : {10, 25}) {
        GRVGrid* g = new GRVGrid(&page, 0, 0);
        new GRRectangle(g, 0, 0, 20, h, nullptr);
        new GRRectangle(g, 0, 0, 20, 35 - h, nullptr);
        grids.append(g);
    }
    BVList<int> heights;
    GRVGrid::alignRows(&grids, &heights, 2);
    ASSERT_EQ(heights.count(), 2);
    EXPECT_EQ(heights[0], 25);
    EXPECT_EQ(heights[1], 25);
    grids[0]->layout();
    EXPECT_EQ(grids[0]->getCellHeight(0), 29);
    EXPECT_EQ(placeOf(grids[0]->getComp(1)), "1 31");
    EXPECT_EQ(placeOf(grids[1]->getComp(1)), "1 31");
}

// With margins 0 and frames the cell rectangles touch the cells; a cell
// background fills its slot in its style (which the cell takes too) and the
// grid's own style comes back; the cells are drawn once, over the slots.
TEST_F(GridTest, FramesAndBackgrounds)
{
    UIProp* selected = UIProp::lookup("SELECTED");
    GRGroup root(nullptr, 10, 5);
    GRHGrid* row = new GRHGrid(&root, 0, 0);
    new GRRectangle(row, 0, 0, 30, 10, nullptr);
    new GRRectangle(row, 0, 0, 50, 20, nullptr);
    row->setMargin(0);
    row->setFrame(1);
    DrawRecorder dc(true, 120, 60);
    root.draw(&dc);
    EXPECT_EQ(callsFrom(dc), "rect 10 5 30 20; rect 40 5 50 20; rect 10 5 30 10; rect 40 5 50 20");

    row->setFrame(0);
    row->setCellBackground(selected);
    EXPECT_EQ(row->getComp(1)->getStyle(), selected);
    EXPECT_EQ(row->getCellStyle(0), nullptr);
    const size_t before = dc.calls.size();
    root.draw(&dc);
    EXPECT_EQ(callsFrom(dc, before), "rect 40 5 50 20; rect 10 5 30 10; rect 40 5 50 20");
    EXPECT_EQ(row->getStyle(), UIProp::getNormal());

    // The column grid frames every slot from its origin, also when its cell
    // sits lower in its slot than the slot's top.
    GRVGrid* column = new GRVGrid(&root, 100, 0);
    new GRRectangle(column, 0, 0, 10, 10, nullptr);
    BVList<int> minimum;
    minimum.append(20);
    column->setMinHeights(&minimum);
    column->setFrames(1);
    column->setVAlign(2);
    column->layout();
    DrawRecorder dc2(true, 200, 80);
    column->draw(&dc2);
    EXPECT_EQ(callsFrom(dc2), "rect 110 5 12 22; rect 111 16 10 10");

    // Every slot's frame first, then each cell once.
    new GRRectangle(column, 0, 0, 6, 4, nullptr);
    new GRRectangle(column, 0, 0, 8, 2, nullptr);
    column->layout();
    dc2.calls.clear();
    column->draw(&dc2);
    EXPECT_EQ(callsFrom(dc2),
              "rect 110 5 12 22; rect 110 27 12 6; rect 110 33 12 4; "
              "rect 111 6 10 10; rect 111 28 6 4; rect 111 34 8 2");
}

// The per-cell entries follow the cells through insertions, removals,
// replacements and deletions; layout and drawing never read past them.
template <class Grid>
void entriesFollowTheCells(void (Grid::*setStyle)(UIProp*))
{
    UIProp* selected = UIProp::lookup("SELECTED");
    GRGroup root(nullptr, 0, 0);
    Grid* grid = new Grid(&root, 0, 0);
    new GRRectangle(grid, 0, 0, 10, 10, nullptr);
    GRRectangle* styled = new GRRectangle(grid, 0, 0, 20, 10, nullptr);
    (grid->*setStyle)(selected);

    grid->setHAlign(2);
    grid->setVAlign(2);
    root.layout();
    ASSERT_GT(grid->getSlotSize(1), 0);

    // A cell coming in clears every cell's alignments and sizes.
    GRRectangle* first = new GRRectangle(nullptr, 0, 0, 5, 5, nullptr);
    grid->insertComp(first, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grid->getHAlignAt(i), 0) << i;
        EXPECT_EQ(grid->getVAlignAt(i), 0) << i;
        EXPECT_EQ(grid->getSlotSize(i), 0) << i;
    }
    EXPECT_EQ(grid->getCellStyle(2), selected);
    EXPECT_EQ(grid->getCellStyle(0), nullptr);
    delete grid->removeAt(1);
    EXPECT_EQ(grid->getCellStyle(1), selected);
    GRRectangle* other = new GRRectangle(nullptr, 0, 0, 7, 7, nullptr);
    grid->replaceComp(first, other);
    delete first;
    delete styled;  // leaves its grid
    EXPECT_EQ(grid->count(), 1);
    EXPECT_EQ(grid->getCellStyle(0), nullptr);
    grid->addComp(grid->getComp(0));  // moves to the end of its own grid
    for (int i = 0; i < 4; ++i) new GRRectangle(grid, 0, 0, 3 + i, 4, nullptr);
    root.invalidate();
    DrawRecorder dc(true, 100, 100);
    root.draw(&dc);
    EXPECT_EQ(grid->count(), 5);
    EXPECT_EQ(grid->getSlotSize(4) > 0, true);
    EXPECT_EQ(grid->getSlotSize(5), 0);
}

TEST_F(GridTest, EntriesFollowTheCells)
{
    entriesFollowTheCells<GRHGrid>(&GRHGrid::setCellBackground);
    entriesFollowTheCells<GRVGrid>(&GRVGrid::setLastCellStyle);
}

}  // namespace
