// Texts as they look: rows of label, value field and unit in each usage
// mode on a grey panel, and one multilingual text before and after a
// language switch.
#include "TextTestSupport.h"

#include "GRRectangle.h"
#include "GoldenImage.h"
#include "GuiDC.h"

#include <string>

namespace {

const std::string kGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";
const GuiColor kPanel(212, 208, 200);

// Label at 0, the field's frame from 150 on, the unit at 240, in a row group.
void addRow(GRGroup* root, int y, BVVar* v)
{
    GRGroup* row = new GRGroup(root, 10, y);
    grAddVarLabel(row, v, nullptr);
    grAddVarEdit(row, v)->moveBy(153, 0);
    grAddVarUnit(row, v, nullptr)->moveBy(240, 0);
}

// In use as an input (enabled), in use as a result (selected), read-only
// (grey cell), not in use (white cell) and not in use as 3 (white cell).
TEST_F(TextTest, RowsInEachUsageMode)
{
    const struct {
        const char* line;
        int usage;
    } rows[] = {
        {"GRT_TEMP G_INPUT s_p -10 -80 150 {Evaporating temperature}", 0},
        {"GRT_TEMP G_RESULT out 35.5 * * {Condensing temperature}", 0},
        {"GRT_TEMP G_READONLY s_p 4 * * {Superheat (read-only)}", 1},
        {"GRT_TEMP G_UNUSED out 120 * * {Hot gas (not in use)}", 2},
        {"GRT_TEMP G_UNUSED3 out -40 * * {Subcooling (not in use)}", 3},
    };
    GuiMemoryDC dc(300, 150);
    grSetPageBufferDC(&dc);
    // The grey panel, then the default style's hollow brush, as a page
    // leaves the context after drawing its shapes.
    dc.setBrush(GuiBrush(kPanel, GUI_BRUSH_SOLID));
    dc.setPen(GuiPen(GuiColor(128, 128, 128), 1, GUI_PEN_SOLID));
    dc.drawRectangle(0, 0, 300, 150);
    GRGroup root(nullptr, 0, 0);
    root.restoreStyle(&dc);
    int y = 10;
    for (const auto& r : rows) {
        BVVar* v = makeVar(r.line);
        v->setState(r.usage);
        addRow(&root, y, v);
        y += 26;
    }
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "text_rows"));
    // The read-only value stands on grey, the unused one on white, the input
    // on the panel.
    GRComp* readOnly = static_cast<GRGroup*>(root.getComp(2))->getComp(1);
    int x1, y1, x2, y2;
    ASSERT_TRUE(readOnly->getAbsBBox(x1, y1, x2, y2));
    EXPECT_EQ(pixelAt(dc, x1 + 4, y1 + 1), GuiColor(192, 192, 192));
    GRComp* unused = static_cast<GRGroup*>(root.getComp(3))->getComp(1);
    ASSERT_TRUE(unused->getAbsBBox(x1, y1, x2, y2));
    EXPECT_EQ(pixelAt(dc, x1 + 4, y1 + 1), GuiColor(255, 255, 255));
    EXPECT_EQ(pixelAt(dc, 5, 5), kPanel);
}

// The same text object before and after reading the other language.
TEST_F(TextTest, MultilingualTextInTwoLanguages)
{
    BVMLing* ling = BVMLing::getOrCreate("GRT_GOLDEN_LANG", "Pressure drop across the valve");
    GuiMemoryDC dc(290, 70);
    grSetPageBufferDC(&dc);
    GRGroup root(nullptr, 0, 0);
    new GRRectangle(&root, 0, 0, 290, 70, nullptr);
    GRText* text = grAddLingText(&root, ling, UIFont::lookup("H3"));
    text->moveBy(10, 10);
    root.draw(&dc);
    ling->setText("Druckabfall \xFC" "ber dem Ventil");
    text->moveBy(0, 30);
    root.layout();
    root.draw(&dc);
    EXPECT_STREQ(text->getText(), "Druckabfall \xFC" "ber dem Ventil");
    EXPECT_TRUE(matchesGolden(dc, kGolden, "text_languages"));
}

}  // namespace
