// Texts on memory and printer contexts: metrics of the pinned fonts, the
// text cell, placement by lower edge, translation and scale.
#include "GoldenImage.h"
#include "GuiDC.h"
#include "GuiPango.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const GuiColor kWhite(255, 255, 255);
const GuiColor kBlack(0, 0, 0);
const GuiColor kYellow(255, 255, 0);

// Expected values come from the published metrics of the fonts the
// Liberation faces are metric-compatible with (units per em 2048):
//   sans  ascender 1854, descender 434, digit advance 1139, "H" 1479
//   mono  ascender 1705, descender 615, every advance 1229
// A size of s points is s * 96 / 72 pixels, or s * 76.2 / 72 printer units.
TEST(GuiDCText, MetricsOfThePinnedFonts)
{
    const struct {
        const char* what;
        GuiDCKind kind;
        GuiFont font;
        const char* text;
        int width;    // advance x em x 10 characters, rounded
        int ascent;   // rounded
        int descent;  // rounded
    } cases[] = {
        // 13.333 px: digits 10 x 1139/2048 x 13.333 = 74.15; 12.07; 2.83
        {"sans 10", GuiDCKind::screen, GuiFont(GUI_FONT_SANS, 10, 8, 8), "0123456789", 74, 12, 3},
        // 10 x 1479/2048 x 13.333 = 96.29
        {"sans 10 H", GuiDCKind::screen, GuiFont(GUI_FONT_SANS, 10, 8, 8), "HHHHHHHHHH", 96, 12, 3},
        // 26.667 px bold (same digit advance): 148.3; 24.14; 5.65
        {"sans 20 bold", GuiDCKind::screen, GuiFont(GUI_FONT_SANS, 20, 8, 9), "0123456789", 148, 24, 6},
        // 10 x 1229/2048 x 13.333 = 80.01; 11.10; 4.00
        {"mono 10", GuiDCKind::screen, GuiFont(GUI_FONT_FIXED, 10, 8, 8), "abcdefghij", 80, 11, 4},
        // printer, 10.583 units: 58.86; 9.58; 2.24
        {"sans 10 printer", GuiDCKind::printer, GuiFont(GUI_FONT_SANS, 10, 8, 8), "0123456789", 59, 10, 2},
    };
    for (const auto& c : cases) {
        GuiDC dc(nullptr, c.kind);
        dc.setFont(c.font);
        int ascent = -1;
        int descent = -1;
        EXPECT_EQ(dc.textHeight(ascent, descent), c.ascent + c.descent) << c.what;
        EXPECT_EQ(ascent, c.ascent) << c.what;
        EXPECT_EQ(descent, c.descent) << c.what;
        EXPECT_EQ(dc.textWidth(c.text), c.width) << c.what;
        EXPECT_EQ(dc.textWidth(""), 0) << c.what;
    }
}

TEST(GuiDCText, FontRealisedAtFirstUseAndDroppedOnChange)
{
    GuiMemoryDC dc(10, 10);
    GuiFont font(GUI_FONT_SANS, 10, 8, 8);
    font.setSize(12);
    EXPECT_FALSE(font.isRealised());
    dc.setFont(font);
    EXPECT_FALSE(dc.getFont().isRealised());
    const int w12 = dc.textWidth("Velomar");
    EXPECT_TRUE(dc.getFont().isRealised());

    GuiFont copy = dc.getFont();
    EXPECT_TRUE(copy.isRealised());  // a copy shares what is realised
    copy.setSize(12);                // no change: kept
    EXPECT_TRUE(copy.isRealised());
    copy.setSize(24);
    EXPECT_FALSE(copy.isRealised());
    dc.setFont(copy);
    EXPECT_GT(dc.textWidth("Velomar"), w12 * 3 / 2);
}

// Pango is asked once per font description and resolution in the process
// for a font's metrics, and once more per text for its width: another font
// object or another context of the same values is answered from what was
// asked before; a font that differs in anything measured, the printer's
// resolution or another text is asked anew. Sizes no other test uses; the
// expected values from the published metrics above (37 pt = 49.33 px or
// 39.16 printer units, 38 pt = 50.67 px).
TEST(GuiDCText, FontsMeasuredOncePerDescriptionAndResolution)
{
    GuiMemoryDC first(10, 10);
    GuiMemoryDC second(10, 10);
    GuiDC printer(nullptr, GuiDCKind::printer);
    const struct {
        const char* what;
        GuiDC* dc;
        GuiFont font;
        const char* text;
        int ascent, descent, width;
        long metricsAsked, widthsAsked;  // new questions to pango
    } steps[] = {
        // digits 10 x 1139/2048 x 49.33 = 274.4
        {"sans 37", &first, GuiFont(GUI_FONT_SANS, 37, 8, 8), "0123456789", 45, 10, 274, 1, 1},
        {"same values, other font and context", &second, GuiFont(GUI_FONT_SANS, 37, 8, 8), "0123456789",
         45, 10, 274, 0, 0},
        // 5 x 1139/2048 x 49.33 = 137.2
        {"another text", &second, GuiFont(GUI_FONT_SANS, 37, 8, 8), "01234", 45, 10, 137, 0, 1},
        {"underlined: measured alike", &first, GuiFont(GUI_FONT_SANS, 37, 8, 8, true), "0123456789", 45,
         10, 274, 0, 1},
        // 10 x 1139/2048 x 39.16 = 217.8
        {"printer", &printer, GuiFont(GUI_FONT_SANS, 37, 8, 8), "0123456789", 35, 8, 218, 1, 1},
        // 10 x 1139/2048 x 50.67 = 281.8
        {"38", &first, GuiFont(GUI_FONT_SANS, 38, 8, 8), "0123456789", 46, 11, 282, 1, 1},
        // 10 x 1229/2048 x 49.33 = 296.1
        {"mono", &first, GuiFont(GUI_FONT_FIXED, 37, 8, 8), "0123456789", 41, 15, 296, 1, 1},
        {"bold", &second, GuiFont(GUI_FONT_SANS, 37, 8, 9), "0123456789", 45, 10, 274, 1, 1},
        {"sans 37 again", &printer, GuiFont(GUI_FONT_SANS, 37, 8, 8), "0123456789", 35, 8, 218, 0, 0},
    };
    for (const auto& s : steps) {
        const long metricsBefore = guiFontMetricsQueries();
        const long widthsBefore = guiTextWidthsMeasured();
        s.dc->setFont(s.font);
        int ascent = -1, descent = -1;
        s.dc->textHeight(ascent, descent);
        EXPECT_EQ(ascent, s.ascent) << s.what;
        EXPECT_EQ(descent, s.descent) << s.what;
        EXPECT_EQ(s.dc->textWidth(s.text), s.width) << s.what;
        EXPECT_EQ(guiFontMetricsQueries() - metricsBefore, s.metricsAsked) << s.what;
        EXPECT_EQ(guiTextWidthsMeasured() - widthsBefore, s.widthsAsked) << s.what;
    }
}

// The text cell of a solid brush covers exactly the rows y .. y + height - 1
// when the text is drawn at y + ascent + descent, and the columns x .. x +
// width - 1.
TEST(GuiDCText, SolidBrushPaintsExactlyTheTextCell)
{
    GuiMemoryDC dc(200, 60);
    dc.setFont(GuiFont(GUI_FONT_SANS, 10, 8, 8));
    dc.setPen(GuiPen(kBlack, 1, GUI_PEN_SOLID));
    dc.setBrush(GuiBrush(kYellow, GUI_BRUSH_SOLID));
    int a, d;
    const int h = dc.textHeight(a, d);
    const int w = dc.textWidth("Wx \xB0" "C");
    const int x = 20, y = 17;
    dc.drawText(x, y + a + d, "Wx \xB0" "C");

    // Outside the cell: white. Its four corners: the brush (no glyph there).
    for (int col = x - 1; col <= x + w; ++col) {
        EXPECT_EQ(pixelAt(dc, col, y - 1), kWhite) << col;
        EXPECT_EQ(pixelAt(dc, col, y + h), kWhite) << col;
    }
    for (int row = y - 1; row <= y + h; ++row) {
        EXPECT_EQ(pixelAt(dc, x - 1, row), kWhite) << row;
        EXPECT_EQ(pixelAt(dc, x + w, row), kWhite) << row;
    }
    EXPECT_EQ(pixelAt(dc, x + w - 1, y), kYellow);
    EXPECT_EQ(pixelAt(dc, x + w - 1, y + h - 1), kYellow);
    EXPECT_EQ(pixelAt(dc, x, y + h - 1), kYellow);

    // Glyphs in the pen's colour: some pixel of the cell is dark.
    int dark = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            const GuiColor c = pixelAt(dc, col, row);
            if (c.r < 60 && c.g < 60) ++dark;
        }
    }
    EXPECT_GT(dark, 10);
}

TEST(GuiDCText, HollowBrushPaintsNoCell)
{
    GuiMemoryDC dc(120, 40);
    dc.setFont(GuiFont(GUI_FONT_SANS, 10, 8, 8));
    dc.setPen(GuiPen(GuiColor(255, 0, 0), 1, GUI_PEN_SOLID));
    dc.setBrush(GuiBrush(kYellow, GUI_BRUSH_HOLLOW));
    int a, d;
    dc.textHeight(a, d);
    dc.drawText(10, 5 + a + d, "Hollow");
    int red = 0;
    for (int row = 0; row < 40; ++row) {
        for (int col = 0; col < 120; ++col) {
            const GuiColor c = pixelAt(dc, col, row);
            EXPECT_NE(c, kYellow);
            if (c.r > 200 && c.g < 60) ++red;
        }
    }
    EXPECT_GT(red, 10);
}

bool sameImage(const GuiDC& a, const GuiDC& b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (pixelAt(a, x, y) != pixelAt(b, x, y)) return false;
        }
    }
    return true;
}

void textScene(GuiDC& dc, int x, int y)
{
    dc.setFont(GuiFont(GUI_FONT_SANS, 12, 8, 9));
    dc.setPen(GuiPen(kBlack, 1, GUI_PEN_SOLID));
    dc.setBrush(GuiBrush(GuiColor(0, 255, 255), GUI_BRUSH_SOLID));
    dc.drawText(x, y, "-12.5 \xB0" "C  3 \x80");
}

// Translation moves texts, the scale moves their position only: the glyphs
// are the very same pixels.
TEST(GuiDCText, TranslationAndScaleMoveTextsOnly)
{
    GuiMemoryDC plain(160, 50), translated(160, 50), halved(160, 50);
    textScene(plain, 17, 33);
    translated.setTranslation(7, 13);
    textScene(translated, 10, 20);
    halved.setScale(1, 2);
    textScene(halved, 34, 67);  // 34 / 2 = 17, 67 / 2 = 33 (truncated)
    EXPECT_TRUE(sameImage(plain, translated));
    EXPECT_TRUE(sameImage(plain, halved));
    int a, d;
    EXPECT_EQ(halved.textWidth("Wide"), plain.textWidth("Wide"));
    EXPECT_EQ(halved.textHeight(a, d), plain.textHeight(a, d));
}

}  // namespace
