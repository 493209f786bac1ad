// The spanning-cell table: spans and the refused span, placing in the
// column range, row heights, fitting the columns, backgrounds, clearing and
// the debug dump.
#include "LayoutTestSupport.h"

#include "BVErrZel.h"
#include "GRMTab.h"
#include "GRRectangle.h"
#include "GRText.h"
#include "UIStyle.h"

namespace {

using MTabTest = ComponentTest;

BVList<int>* positions(std::initializer_list<int> xs, BVList<int>& list)
{
    for (int x : xs) list.append(x);
    return &list;
}

// Columns (0, 100, 200): a cell of span 2 fits; a further one (2 to 3) is
// refused and named; a span of 0 counts as 1; the table stays usable.
TEST_F(MTabTest, SpansAndTheRefusedSpan)
{
    BVList<int> columns;
    GRMTab table(nullptr, 0, 0, positions({0, 100, 200}, columns));
    GRMTabCell* wide = table.addCell(new BoxLeaf(nullptr, 10, 10), 2, 0);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->first, 0);
    EXPECT_EQ(wide->end, 2);

    const int fatals = BVErrZel::fatalCount();
    BoxLeaf* refused = new BoxLeaf(nullptr, 10, 10);
    EXPECT_EQ(table.addCell(refused, 1, 0), nullptr);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 1);
    EXPECT_NE(readErrorLog(tempDir()).find(
                  "method=addCell\n  Column outside range: (size=1, istart=2, iend=3), ncol=3"),
              std::string::npos);
    EXPECT_EQ(refused->getParent(), nullptr);
    delete refused;

    table.newRow();
    GRMTabCell* narrow = table.addCell(new BoxLeaf(nullptr, 10, 10), 0, 0);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->end, 1);
    EXPECT_EQ(table.getRowCount(), 2);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(narrow->comp->getParent(), &table);
}

// Columns (0, 100), a component 60 wide through the short form (margin 4):
// end 100 - 60 - 4 = 36, start 4, centre (0 + 100 - 60) / 2 = 20.
TEST_F(MTabTest, ComponentsStandInTheirColumnRange)
{
    for (const auto& c : {std::make_pair(2, "36 0"), std::make_pair(0, "4 0"),
                          std::make_pair(1, "20 0")}) {
        BVList<int> columns;
        GRMTab table(nullptr, 0, 0, positions({0, 100}, columns));
        BoxLeaf* comp = new BoxLeaf(nullptr, 60, 10);
        table.addCell(comp, 1, c.first);
        EXPECT_EQ(table.layout(), 1);
        EXPECT_EQ(placeOf(comp), c.second) << c.first;
    }
}

// Rows as high as their highest cell (its height plus twice its vertical
// margin); every component a margin below its row's top, whatever its
// vertical alignment.
TEST_F(MTabTest, RowsAreAsHighAsTheirHighestCell)
{
    for (int vmargin : {0, 2}) {
        BVList<int> columns;
        GRMTab table(nullptr, 0, 0, positions({0, 50, 100, 150}, columns));
        BoxLeaf* a = new BoxLeaf(nullptr, 10, 10);
        BoxLeaf* b = new BoxLeaf(nullptr, 10, 30);
        BoxLeaf* c = new BoxLeaf(nullptr, 10, 5);
        table.addCell(a, 1, 0, 0, 4, vmargin, nullptr);
        table.addCell(b, 1, 0, 1, 4, vmargin, nullptr);
        table.addCell(c, 1, 0, 2, 4, vmargin, nullptr);
        table.newRow();
        BoxLeaf* next = new BoxLeaf(nullptr, 10, 10);
        table.addCell(next, 1, 0);
        table.layout();
        const std::string top = std::to_string(vmargin);
        EXPECT_EQ(placeOf(a), "4 " + top);
        EXPECT_EQ(placeOf(b), "54 " + top);
        EXPECT_EQ(placeOf(c), "104 " + top);
        EXPECT_EQ(placeOf(next), "4 " + std::to_string(30 + 2 * vmargin));
    }
}

// (0, 50, 80) with a cell over (0, 1) of own width 70 (62 + 2 x 4) gives
// (0, 70, 100); a later cell sees the widened positions.
TEST_F(MTabTest, FitColumnsWidensTheRanges)
{
    BVList<int> columns;
    GRMTab table(nullptr, 0, 0, positions({0, 50, 80}, columns));
    table.addCell(new BoxLeaf(nullptr, 62, 10), 1, 0);
    table.addCell(new BoxLeaf(nullptr, 20, 10), 1, 0);  // own 28 of 30
    table.fitColumns();
    EXPECT_EQ(columns[1], 70);
    EXPECT_EQ(columns[2], 100);

    table.newRow();
    table.addCell(new BoxLeaf(nullptr, 40, 10), 1, 0);  // own 48 of 70: fits
    table.addCell(new BoxLeaf(nullptr, 32, 10), 1, 0);  // own 40 of 30: 10 more
    table.fitColumns();
    EXPECT_EQ(columns[1], 70);
    EXPECT_EQ(columns[2], 110);
}

// Backgrounds are measured from the top-left corner of the table's box and
// fill the cell's own height less its vertical margin, in the background's
// style; the table's style comes back.
TEST_F(MTabTest, BackgroundsBehindTheCells)
{
    UIProp* selected = UIProp::lookup("SELECTED");
    GRGroup root(nullptr, 10, 20);
    BVList<int> columns;
    GRMTab* table = new GRMTab(&root, 0, 0, positions({0, 100, 200}, columns));
    table->addCell(new GRRectangle(nullptr, 0, 0, 60, 10, nullptr), 1, 0, 0, 4, 2, selected);
    table->addCell(new GRRectangle(nullptr, 0, 0, 30, 10, nullptr), 1, 0, 0, 4, 2, nullptr);
    DrawRecorder dc(true, 240, 60);
    root.draw(&dc);
    EXPECT_EQ(callsFrom(dc), "rect 14 22 100 12; rect 14 22 60 10; rect 114 22 30 10");
    EXPECT_EQ(table->getStyle(), UIProp::getNormal());
}

// A cell without component is refused with a warning; clearing hands the
// components back and keeps the next column; a component leaving the table
// is forgotten by its cell.
TEST_F(MTabTest, NullCellsClearingAndLeavingComponents)
{
    BVList<int> columns;
    GRMTab table(nullptr, 0, 0, positions({0, 40, 80, 120}, columns));
    const int warnings = BVErrZel::warningCount();
    EXPECT_EQ(table.addCell(nullptr, 1, 0), nullptr);
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
    EXPECT_EQ(table.getRowCount(), 0);

    BoxLeaf* a = new BoxLeaf(nullptr, 10, 10);
    BoxLeaf* b = new BoxLeaf(nullptr, 10, 10);
    table.addCell(a, 1, 0);
    table.addCell(b, 1, 0);
    table.clearCells();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.getRowCount(), 0);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(table.getNextColumn(), 2);
    GRMTabCell* again = table.addCell(a, 1, 0);  // without newRow: column 2 of a new row
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->first, 2);
    EXPECT_EQ(table.getRowCount(), 1);

    table.newRow();
    table.addCell(b, 0, 0);
    delete b;
    EXPECT_EQ(table.getCell(1, 0)->comp, nullptr);
    table.layout();
    table.fitColumns();
    EXPECT_EQ(placeOf(a), "84 0");
}

// Text cells: a text of the table in the font, measured where texts are
// measured (10 units a character here); a refused cell takes its text along.
TEST_F(MTabTest, TextCells)
{
    DrawRecorder measure;
    grSetPageBufferDC(&measure);
    BVList<int> columns;
    GRMTab table(nullptr, 0, 0, positions({0, 100, 200}, columns));
    GRMTabCell* cell = table.addTextCell("Valve", UIFont::lookup("H3"), 1, 2);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->comp->classId(), GR_TEXT);
    GRText* text = static_cast<GRText*>(cell->comp);
    EXPECT_STREQ(text->getText(), "Valve");
    EXPECT_EQ(text->getFont(), UIFont::lookup("H3"));
    GRMTabCell* full = table.addTextCell("kv", nullptr, 1, 0, 0, 2, 3, UIProp::lookup("SELECTED"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->background, UIProp::lookup("SELECTED"));
    table.layout();
    EXPECT_EQ(placeOf(text), "46 0");  // 100 - 50 - 4, its own margin 0 below the top
    EXPECT_EQ(placeOf(full->comp), "102 3");

    const int fatals = BVErrZel::fatalCount();
    EXPECT_EQ(table.addTextCell("lost", nullptr, 1, 0), nullptr);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 1);
    EXPECT_EQ(table.count(), 2);
}

TEST_F(MTabTest, DebugDump)
{
    BVList<int> columns;
    GRMTab table(nullptr, 0, 0, positions({0, 40, 80, 120}, columns));
    testing::internal::CaptureStdout();
    table.debugDump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "==== GRMTAB DEBUG (nlines=0) =====\n");

    table.addCell(new BoxLeaf(nullptr, 10, 12), 2, 0, 0, 4, 3, nullptr);
    table.newRow();
    table.addCell(new BoxLeaf(nullptr, 10, 5), 1, 0);
    table.layout();
    testing::internal::CaptureStdout();
    table.debugDump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "==== GRMTAB DEBUG (nlines=2) =====\n"
              "       ---->ncells(0)=1\n"
              "                ---->(0) xstart=0,xend=80, h=18\n"
              "       ---->ncells(1)=1\n"
              "                ---->(0) xstart=0,xend=40, h=5\n");
}

}  // namespace
