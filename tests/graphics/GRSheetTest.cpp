// Sheets: sizes from units and cells, spans, placing and aligning the
// components, clearing, index checks, boxes and frames, the debug listing.
#include "LayoutTestSupport.h"

#include "BVErrZel.h"
#include "GRSheet.h"

namespace {

using SheetTest = ComponentTest;

std::string sheetBox(GRSheet& sheet)
{
    return localBoxOf(&sheet);
}

// Default units: a column is 1 + 2 x 2 + 1 = 6 wide, a line 1 + 2 x 4 + 1 =
// 10 high; a 30 x 12 component makes them 36 and 22 and stands at
// (1 + 2, 22 - 1 - 12 - 4) = (3, 5); its room stays when the cell is cleared.
TEST_F(SheetTest, SizesFollowTheUnitsAndTheCells)
{
    GRSheet sheet(nullptr, 1, 1);
    EXPECT_EQ(sheetBox(sheet), "0 0 6 10");
    BoxLeaf* comp = new BoxLeaf(nullptr, 30, 12);
    sheet.setCellComp(0, 0, comp);
    EXPECT_EQ(sheetBox(sheet), "0 0 36 22");
    EXPECT_EQ(absBoxOf(comp), "3 5 33 17");
    sheet.clearCell(0, 0);
    EXPECT_EQ(sheet.getCellComp(0, 0), nullptr);
    EXPECT_EQ(sheet.count(), 0);
    EXPECT_EQ(sheetBox(sheet), "0 0 36 22");

    GRSheet empty(nullptr, 0, 3);
    EXPECT_EQ(empty.layout(), 0);
    EXPECT_EQ(sheetBox(empty), "0 0 0 0");
}

// A cell over two columns that needs room widens the second only; the
// third column's end moves by as much.
TEST_F(SheetTest, SpansWidenTheirLastColumn)
{
    GRSheet sheet(nullptr, 1, 3);
    sheet.setCellComp(0, 0, new BoxLeaf(nullptr, 40, 10));
    sheet.setCellSpan(0, 0, 2);
    sheet.layout();
    EXPECT_EQ(sheet.getColumn(0)->_phigh, 6);
    EXPECT_EQ(sheet.getColumn(1)->_phigh, 46);  // 12 + 40 - 6 available
    EXPECT_EQ(sheet.getColumn(2)->_phigh, 52);
    EXPECT_EQ(placeOf(sheet.getCellComp(0, 0)), "3 5");

    const struct {
        int icol;
        int n;
        int span;
    } cases[] = {{2, 5, 1}, {0, 0, 2}, {0, -3, 2}, {0, 99, 3}, {1, 1, 1}};
    for (const auto& c : cases) {
        sheet.setCellSpan(0, c.icol, c.n);
        EXPECT_EQ(sheet.getCell(0, c.icol)->columnSpan, c.span) << c.icol << " " << c.n;
    }
}

// A component 10 x 10 in a cell 50 x 30 (margins 1): its place for each
// alignment; any other value leaves the rectangle's corner.
TEST_F(SheetTest, AlignmentsInTheCell)
{
    const struct {
        int h;
        int v;
        const char* place;
    } cases[] = {{0, 0, "3 5"},  {1, 1, "20 10"}, {2, 2, "37 15"},
                 {5, 2, "1 15"}, {0, -1, "3 1"}};
    for (const auto& c : cases) {
        GRSheet sheet(nullptr, 1, 1);
        sheet.setColumnMinSize(0, 50, -9999);
        sheet.setLineMinSize(0, 30, -9999);
        BoxLeaf* comp = new BoxLeaf(nullptr, 10, 10);
        sheet.setCellComp(0, 0, comp);
        sheet.setColumnHAlign(0, c.h);
        sheet.setLineVAlign(0, c.v);
        sheet.layout();
        EXPECT_EQ(placeOf(comp), c.place) << c.h << " " << c.v;
        sheet.setCellHAlign(0, 0, 0);
        sheet.setCellVAlign(0, 0, 0);
        sheet.layout();
        EXPECT_EQ(placeOf(comp), "3 5");
    }

    // Margins, insets and minimum sizes of every unit.
    GRSheet bare(nullptr, 2, 2);
    bare.setAllColumnMargins(0, 0);
    bare.setAllLineMargins(0, 0);
    bare.setColumnInset(0);
    bare.setLineInset(0);
    EXPECT_EQ(sheetBox(bare), "0 0 0 0");
    bare.setColumnInsetAt(1, 3);
    bare.setLineMargins(1, 2, 5);
    bare.setColumnMargins(0, 4, 0);
    bare.setLineInsetAt(0, 1);
    EXPECT_EQ(sheetBox(bare), "0 0 10 9");
    bare.setColumnMinSize(0, 20, 1);
    EXPECT_EQ(sheetBox(bare), "0 0 26 9");
}

// Indices outside the sheet are reported and change nothing; the inset
// setters and clearBlock's last indices are quiet.
TEST_F(SheetTest, IndicesOutsideTheSheet)
{
    GRSheet sheet(nullptr, 1, 1);
    const struct {
        int ilin;
        int icol;
        const char* text;
        int records;
    } cases[] = {
        {1, 0, "method=checkLin\n  Line out of range: ilin=1, nlin=1", 1},
        {-1, 0, "method=checkLin\n  Line out of range: ilin=-1, nlin=1", 1},
        {0, 5, "method=checkCol\n  Column out of range: icol=5, ncol=1", 1},
        {3, 3, "Column out of range: icol=3, ncol=1", 2},
    };
    for (const auto& c : cases) {
        const int fatals = BVErrZel::fatalCount();
        EXPECT_EQ(sheet.getCellComp(c.ilin, c.icol), nullptr);
        EXPECT_EQ(BVErrZel::fatalCount(), fatals + c.records);
        EXPECT_NE(readErrorLog(tempDir()).find(c.text), std::string::npos) << c.text;
        BoxLeaf* comp = new BoxLeaf(nullptr, 5, 5);
        sheet.setCellComp(c.ilin, c.icol, comp);
        EXPECT_EQ(comp->getParent(), nullptr);
        delete comp;
    }

    const int fatals = BVErrZel::fatalCount();
    GRSheet three(nullptr, 3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) three.setCellComp(i, j, new BoxLeaf(nullptr, 5, 5));
    three.setColumnInsetAt(7, 9);
    three.setLineInsetAt(-1, 9);
    three.clearBlock(0, 0, 99, 99);
    EXPECT_EQ(three.count(), 0);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals);
}

// A second component in an occupied cell joins the cell's group unmoved;
// the first stays the cell's component.
TEST_F(SheetTest, ASecondComponentJoinsTheCellUnmoved)
{
    GRSheet sheet(nullptr, 1, 1);
    BoxLeaf* first = new BoxLeaf(nullptr, 30, 12);
    BoxLeaf* second = new BoxLeaf(nullptr, 8, 8);
    second->moveBy(50, 60);
    sheet.setCellComp(0, 0, first);
    sheet.setCellComp(0, 0, first);
    sheet.setCellComp(0, 0, second);
    EXPECT_EQ(sheet.getCellComp(0, 0), first);
    EXPECT_EQ(second->getParent(), first->getParent());
    sheet.layout();
    EXPECT_EQ(placeOf(first), "3 5");
    EXPECT_EQ(placeOf(second), "50 60");
    sheet.setCellComp(0, 0, nullptr);
    EXPECT_EQ(sheet.count(), 0);
}

// Draws the sheet (expecting nothing), puts a 4 x 4 component into the
// cell, lays the sheet out and draws it again: what that drawing did.
std::string drawnOnceTheCellHolds(GRSheet& sheet, int ilin, int icol)
{
    DrawRecorder dc;
    sheet.draw(&dc);
    EXPECT_TRUE(dc.calls.empty());
    sheet.setCellComp(ilin, icol, new BoxLeaf(nullptr, 4, 4));
    sheet.layout();
    sheet.draw(&dc);
    return callsFrom(dc);
}

// A 2 x 2 sheet with a frame over all four cells: nothing while the cells
// are empty; a component in one cell brings its box (mode 1 a rectangle,
// mode 2 four sides, mode 0 nothing) and the frame.
TEST_F(SheetTest, BoxesAndFrames)
{
    const std::string frame = "line 1 1 15 1; line 15 1 15 23; line 15 23 1 23; line 1 23 1 1";
    const struct {
        int mode;
        std::string calls;
    } cases[] = {
        {1, "rect 7 11 8 12; " + frame},
        {2, "line 7 11 15 11; line 15 11 15 23; line 15 23 7 23; line 7 23 7 11; " + frame},
        {0, frame},
    };
    for (const auto& c : cases) {
        GRSheet sheet(nullptr, 2, 2);
        sheet.addFrame(0, 0, 1, 1, UIProp::lookup("SELECTED"), 1);
        sheet.setAllCellBoxes(c.mode);
        EXPECT_EQ(drawnOnceTheCellHolds(sheet, 1, 1), c.calls) << c.mode;
    }

    // A frame reaching outside is reported when added and drawn round the
    // part inside.
    GRSheet sheet(nullptr, 2, 2);
    const int fatals = BVErrZel::fatalCount();
    sheet.addFrame(1, 1, 5, 5, nullptr, 1);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 2);
    sheet.setCellComp(0, 0, new BoxLeaf(nullptr, 4, 4));
    sheet.setAllCellBoxes(0);
    EXPECT_EQ(drawnOnceTheCellHolds(sheet, 1, 1),
              "line 11 15 19 15; line 19 15 19 27; line 19 27 11 27; line 11 27 11 15");
}

// Cell groups taken out of the sheet behind its back are forgotten by their
// cells.
TEST_F(SheetTest, CellGroupsLeavingTheSheet)
{
    GRSheet sheet(nullptr, 2, 2);
    sheet.setCellComp(0, 0, new BoxLeaf(nullptr, 4, 4));
    sheet.setCellComp(1, 1, new BoxLeaf(nullptr, 4, 4));
    GRComp* group = sheet.removeAt(0);
    EXPECT_EQ(sheet.getCellComp(0, 0), nullptr);
    delete group;
    sheet.deleteAll();
    EXPECT_EQ(sheet.getCellComp(1, 1), nullptr);
    sheet.setCellComp(1, 1, new BoxLeaf(nullptr, 4, 4));
    EXPECT_EQ(sheetBox(sheet), "0 0 16 24");
}

TEST_F(SheetTest, DebugListing)
{
    GRSheet sheet(nullptr, 2, 2);
    sheet.setCellComp(0, 1, new BoxLeaf(nullptr, 30, 4));
    sheet.layout();
    testing::internal::CaptureStdout();
    sheet.debugSheet();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "HEI debugSheet, size=(2,2) ----->\n"
              "  col(0): _phigh=6\n"
              "  col(1): _phigh=42\n"
              "  Line 0: \n"
              "    Column 0\n"
              "    Column 1\n"
              "  Line 1: \n"
              "    Column 0\n"
              "    Column 1\n"
              "<-----\n");
}

}  // namespace
