// Layout groups as they look: the table's grid modes, a row grid and a
// column grid with frames and cell fills, a sheet with its boxes and a frame
// that appears with its first component, and a flow of texts and shapes.
#include "LayoutTestSupport.h"

#include "GRFlow.h"
#include "GRHGrid.h"
#include "GRRectangle.h"
#include "GRSheet.h"
#include "GRTable.h"
#include "GRText.h"
#include "GRVGrid.h"
#include "GoldenImage.h"

#include <string>

namespace {

const std::string kGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";
const GuiColor kWhite(255, 255, 255);

GRText* text(GRGroup* parent, const char* characters, const char* font = "NORMAL")
{
    GRText* t = new GRText(parent, 0, 0, UIFont::lookup(font));
    t->setText(characters);
    return t;
}

class LayoutGoldenTest : public ComponentTest {
protected:
    // A white context that is also the measuring context, with the default
    // style's pen and brush as a page leaves them after its shapes.
    void start(GuiMemoryDC& dc)
    {
        grSetPageBufferDC(&dc);
        dc.clear();
        UIProp::getNormal()->apply(&dc, 0, 0);
    }
};

// Five tables of sizes against nominal diameters, in grid modes -1 (outline),
// 1 (rows), 2 (columns), 3 (full grid) and 4 (a box in every cell), each
// under its mode number.
TEST_F(LayoutGoldenTest, TableGridModes)
{
    GuiMemoryDC dc(560, 96);
    start(dc);
    GRGroup root(nullptr, 0, 0);
    const char* cells[] = {"DN", "kv", "w", "25", "8.5", "1.2", "150", "310", "0.9"};
    int x = 8;
    std::vector<GRTable*> tables;
    for (int mode : {-1, 1, 2, 3, 4}) {
        GRGroup* column = new GRGroup(&root, x, 8);
        text(column, ("mode " + std::to_string(mode)).c_str(), "BOLD");
        GRTable* table = new GRTable(column, 0, 20, 3);
        table->setMargin(3);
        table->setGrid(mode);
        for (const char* c : cells) text(table, c);
        tables.push_back(table);
        x += 110;
    }
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "table_grids"));

    // The full grid's outline and its inner rules are black; the outline
    // alone leaves the inside white between the texts.
    int x1, y1, x2, y2;
    ASSERT_TRUE(tables[3]->getAbsBBox(x1, y1, x2, y2));
    int ox, oy;
    tables[3]->getAbsOrigin(ox, oy);
    const int w0 = tables[3]->getColumnWidths()[0];
    const int h0 = tables[3]->getRowHeights()[0];
    EXPECT_EQ(pixelAt(dc, ox + w0, oy + 2), GuiColor(0, 0, 0));
    EXPECT_EQ(pixelAt(dc, ox + 2, oy + h0), GuiColor(0, 0, 0));
    tables[0]->getAbsOrigin(ox, oy);
    EXPECT_EQ(pixelAt(dc, ox + w0, oy + 2), kWhite);
    EXPECT_EQ(pixelAt(dc, ox, oy + 2), GuiColor(0, 0, 0));
}

// Two rows of a component list sharing their columns (margin 5), framed,
// centred vertically; the status cell of each row filled with a background.
TEST_F(LayoutGoldenTest, RowGridWithFramesAndBackgrounds)
{
    GuiMemoryDC dc(330, 80);
    start(dc);
    GRGroup root(nullptr, 10, 10);
    BVList<GRHGrid*> rows;
    const char* names[2][3] = {{"Stop valve", "DN 50", "OK"}, {"Filter", "DN 125", "ERR"}};
    for (int r = 0; r < 2; ++r) {
        GRHGrid* row = new GRHGrid(&root, 0, 28 * r);
        new GRRectangle(row, 0, 0, 14, 14 + 4 * r, UIProp::lookup("GREENTEXT"));
        text(row, names[r][0], r == 0 ? "NORMAL" : "H3");
        text(row, names[r][1]);
        text(row, names[r][2]);
        row->setCellBackground(UIProp::lookup("SELECTED"));
        row->setFrame(1);
        row->setVAlign(1);
        rows.append(row);
    }
    BVList<int> widths;
    GRHGrid::alignColumns(&rows, &widths, 5);
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "row_grid"));
    // Both rows' columns start at the same places.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[0]->getColumnWidth(i), rows[1]->getColumnWidth(i)) << i;
    }
    // The filled status cell: cyan beside its text.
    int x = 10;
    for (int i = 0; i < 3; ++i) x += rows[0]->getColumnWidth(i);
    EXPECT_EQ(pixelAt(dc, x + 2, 12), GuiColor(0, 255, 255));
}

// A column of cells with frames: a heading, texts and a rectangle, the last
// cell centred and filled.
TEST_F(LayoutGoldenTest, ColumnGridWithFrames)
{
    GuiMemoryDC dc(160, 140);
    start(dc);
    GRGroup root(nullptr, 10, 10);
    GRVGrid* grid = new GRVGrid(&root, 0, 0);
    grid->setFrames(1);
    grid->setMargins(4);
    text(grid, "Evaporator", "H3");
    text(grid, "-30.0 \xB0" "C");
    new GRRectangle(grid, 0, 0, 60, 16, UIProp::lookup("GREENTEXT"));
    text(grid, "300 kW");
    grid->setHAlign(1);
    grid->setLastCellStyle(UIProp::lookup("SELECTED"));
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "column_grid"));
    int x1, y1, x2, y2;
    ASSERT_TRUE(grid->getAbsBBox(x1, y1, x2, y2));
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y1, 10);
    EXPECT_EQ(pixelAt(dc, 10, 40), GuiColor(0, 0, 0));  // the left frame line
}

// An operating-data sheet of three columns: a title over all three filled
// (box mode 1), values outlined (box mode 2), labels without box, and a
// frame round the value block. On the left the block's cells are empty and
// the frame is not drawn; on the right one of them holds a value.
TEST_F(LayoutGoldenTest, SheetBoxesAndFrame)
{
    GuiMemoryDC dc(430, 110);
    start(dc);
    GRGroup root(nullptr, 0, 0);
    std::vector<GRSheet*> sheets;
    for (int s = 0; s < 2; ++s) {
        GRGroup* place = new GRGroup(&root, 8 + 216 * s, 8);
        GRSheet* sheet = new GRSheet(place, 4, 3);
        sheet->setCellComp(0, 0, text(nullptr, "Operating data", "H3"));
        sheet->setCellSpan(0, 0, 3);
        sheet->setCellStyle(0, 0, UIProp::lookup("GREENTEXT"));
        const char* labels[] = {"Evaporation", "Condensation", "Capacity"};
        const char* units[] = {"\xB0" "C", "\xB0" "C", "kW"};
        for (int i = 0; i < 3; ++i) {
            sheet->setCellComp(i + 1, 0, text(nullptr, labels[i]));
            sheet->setCellBox(i + 1, 0, 0);
            sheet->setCellBox(i + 1, 1, 2);
            sheet->setCellComp(i + 1, 2, text(nullptr, units[i]));
            sheet->setCellBox(i + 1, 2, 0);
        }
        sheet->setColumnHAlign(1, 2);
        sheet->setColumnMinSize(1, 50, -9999);
        sheet->addFrame(1, 1, 3, 1, UIProp::lookup("SELECTED"), 1);
        if (s == 1) sheet->setCellComp(2, 1, text(nullptr, "35.0"));
        sheets.push_back(sheet);
    }
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "sheet_boxes"));
    // The frame's left side, in the red of "SELECTED", only on the right.
    int x1, y1, x2, y2;
    sheets[1]->getCellRect(2, 1, x1, y1, x2, y2);
    EXPECT_EQ(pixelAt(dc, 224 + x1, 8 + y1 + 3), GuiColor(255, 0, 0));
    sheets[0]->getCellRect(2, 1, x1, y1, x2, y2);
    EXPECT_EQ(pixelAt(dc, 8 + x1, 8 + y1 + 3), kWhite);
}

// A paragraph of words and small shapes, centred, with the second line's
// first shape hung from the line's top; a "return" ends the first part.
TEST_F(LayoutGoldenTest, FlowOfTextsAndShapes)
{
    GuiMemoryDC dc(300, 110);
    start(dc);
    GRGroup root(nullptr, 0, 0);
    GRFlow* flow = new GRFlow(&root, 10, 20, 260);
    new CommandLeaf(flow, "halign_c");
    for (const char* w : {"Pressure ", "drop ", "across ", "the "}) text(flow, w);
    new GRRectangle(flow, 0, 0, 24, 12, UIProp::lookup("GREENTEXT"));
    text(flow, " valve", "H3");
    new CommandLeaf(flow, "return");
    new CommandLeaf(flow, "valign_t");
    new GROval(flow, 0, 0, 18, 18, UIProp::lookup("SELECTED"));
    for (const char* w : {" exceeds ", "its ", "limit ", "at ", "full ", "load ", "of ", "the ",
                          "plant"}) {
        text(flow, w);
    }
    new GRRectangle(flow, 0, 0, 30, 6, nullptr);
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "flow"));

    // Every line is centred in the flow's width, which starts at twice the
    // origin in the page.
    int x1, y1, x2, y2;
    ASSERT_TRUE(flow->getAbsBBox(x1, y1, x2, y2));
    EXPECT_GE(x1, 20);
    EXPECT_LE(x2, 20 + 260);
    EXPECT_GE(y1, 0);
}

}  // namespace
