// Shapes on memory contexts: which pixels each operation covers, the
// geometry of translation and scale, raw region copies, bitmaps, and a
// golden picture of every shape in solid, hollow and dashed styles.
#include "GoldenImage.h"
#include "GuiBitmap.h"
#include "GuiDC.h"
#include "RunTool.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

const GuiColor kWhite(255, 255, 255);
const GuiColor kBlack(0, 0, 0);
const GuiColor kRed(255, 0, 0);
const GuiColor kBlue(0, 0, 255);
const GuiColor kGrey(128, 128, 128);

using Pixels = std::set<std::pair<int, int>>;

// Pixels of the given colour.
Pixels pixelsOf(const GuiDC& dc, const GuiColor& c)
{
    Pixels out;
    for (int y = 0; y < dc.height(); ++y) {
        for (int x = 0; x < dc.width(); ++x) {
            if (pixelAt(dc, x, y) == c) out.insert({x, y});
        }
    }
    return out;
}

Pixels box(int x0, int y0, int x1, int y1)  // inclusive
{
    Pixels out;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) out.insert({x, y});
    }
    return out;
}

Pixels minus(Pixels a, const Pixels& b)
{
    for (const auto& p : b) a.erase(p);
    return a;
}

struct Ink {
    GuiMemoryDC dc;
    Ink(int w, int h, int penWidth = 1, int penStyle = GUI_PEN_SOLID,
        int brushStyle = GUI_BRUSH_SOLID)
        : dc(w, h)
    {
        dc.setPen(GuiPen(kRed, penWidth, penStyle));
        dc.setBrush(GuiBrush(kBlue, brushStyle));
    }
};

TEST(GuiDCShapes, RectangleCoversItsBoxWithTheOutlineOutermost)
{
    const struct {
        int x, y, w, h, pen;
    } cases[] = {
        {10, 10, 1, 1, 1}, {10, 10, 2, 2, 1}, {3, 4, 10, 6, 1}, {3, 4, 10, 6, 2}, {0, 0, 30, 20, 3},
    };
    for (const auto& c : cases) {
        Ink ink(40, 30, c.pen);
        ink.dc.drawRectangle(c.x, c.y, c.w, c.h);
        const Pixels all = box(c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
        const Pixels inner =
            box(c.x + c.pen, c.y + c.pen, c.x + c.w - 1 - c.pen, c.y + c.h - 1 - c.pen);
        EXPECT_EQ(pixelsOf(ink.dc, kRed), minus(all, inner)) << c.x << "," << c.y << " pen " << c.pen;
        EXPECT_EQ(pixelsOf(ink.dc, kBlue), inner) << c.x << "," << c.y << " pen " << c.pen;
    }
}

TEST(GuiDCShapes, HollowBrushFillsNothing)
{
    Ink ink(30, 30, 1, GUI_PEN_SOLID, GUI_BRUSH_HOLLOW);
    ink.dc.setBackgroundColor(kGrey);
    ink.dc.clear();
    ink.dc.drawRectangle(5, 5, 10, 10);
    ink.dc.drawEllipse(5, 5, 20, 20);
    ink.dc.drawRoundedRect(2, 2, 25, 25, 8);
    const GuiPoint tri[] = {{0, 29}, {29, 29}, {15, 16}, {0, 29}};
    ink.dc.drawPolygon(tri, 4, GUI_FILL_WINDING);
    EXPECT_TRUE(pixelsOf(ink.dc, kBlue).empty());
    EXPECT_EQ(pixelAt(ink.dc, 10, 10), kGrey);
}

TEST(GuiDCShapes, LinesStopBeforeTheirLastPoint)
{
    const struct {
        int x0, y0, x1, y1;
        Pixels expected;
    } cases[] = {
        {5, 5, 15, 5, box(5, 5, 14, 5)},
        {15, 5, 5, 5, box(6, 5, 15, 5)},
        {7, 2, 7, 9, box(7, 2, 7, 8)},
        {0, 0, 5, 5, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        // slope 1/4: one pixel per column, rows by rounding i / 4
        {0, 0, 8, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}}},
        {4, 4, 4, 4, {}},
    };
    for (const auto& c : cases) {
        Ink ink(20, 12);
        ink.dc.drawLine(c.x0, c.y0, c.x1, c.y1);
        // Only full-colour pixels: nothing anti-aliased.
        EXPECT_EQ(pixelsOf(ink.dc, kRed), c.expected) << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1;
        EXPECT_EQ(pixelsOf(ink.dc, kWhite).size() + c.expected.size(), 240u);
    }
    // A line list draws each segment alike; a 3-wide pen widens both sides.
    Ink wide(20, 12, 3);
    const GuiLine segments[] = {{2, 5, 10, 5}};
    wide.dc.drawLines(segments, 1);
    EXPECT_EQ(pixelsOf(wide.dc, kRed), box(1, 4, 10, 6));
}

TEST(GuiDCShapes, DashedPenIsOnePixelWideAndBroken)
{
    Ink ink(40, 5, 4, GUI_PEN_DASHED);
    ink.dc.drawLine(0, 2, 36, 2);
    const Pixels red = pixelsOf(ink.dc, kRed);
    // 6 on, 3 off along the line, on row 2 only.
    Pixels expected;
    for (int x = 0; x < 36; ++x) {
        if (x % 9 < 6) expected.insert({x, 2});
    }
    EXPECT_EQ(red, expected);
}

// A five-pointed star drawn as one polygon: its centre lies inside twice,
// which the even-odd rule leaves empty and the winding rule fills.
TEST(GuiDCShapes, PolygonFillRules)
{
    const GuiPoint star[] = {{50, 5}, {76, 85}, {8, 35}, {92, 35}, {24, 85}, {50, 5}};
    Ink evenOdd(100, 100);
    evenOdd.dc.drawPolygon(star, 6, GUI_FILL_EVEN_ODD);
    Ink winding(100, 100);
    winding.dc.drawPolygon(star, 6, GUI_FILL_WINDING);
    EXPECT_EQ(pixelAt(evenOdd.dc, 50, 50), kWhite);
    EXPECT_EQ(pixelAt(winding.dc, 50, 50), kBlue);
    EXPECT_EQ(pixelAt(evenOdd.dc, 50, 20), kBlue);  // in a point of the star
    EXPECT_EQ(pixelAt(evenOdd.dc, 50, 5), kRed);    // on the outline
}

TEST(GuiDCShapes, EllipseAndRoundedRectangleStayInTheirBox)
{
    for (int pen : {1, 2}) {
        Ink e(40, 30, pen);
        e.dc.drawEllipse(5, 6, 21, 15);
        Ink r(40, 30, pen);
        r.dc.drawRoundedRect(5, 6, 21, 15, 8);
        for (const GuiDC* dc : {&e.dc, &r.dc}) {
            const Pixels inked = minus(box(0, 0, 39, 29), pixelsOf(*dc, kWhite));
            EXPECT_TRUE(minus(inked, box(5, 6, 25, 20)).empty()) << "pen " << pen;
            EXPECT_EQ(pixelAt(*dc, 15, 13), kBlue);  // centre filled
            EXPECT_EQ(pixelAt(*dc, 15, 6), kRed);    // outline on the box's top row
            EXPECT_EQ(pixelAt(*dc, 5, 13), kRed);    // and on its left column
        }
        // The rounded corner leaves the box's corner pixel free; its straight
        // edges reach the box's edge.
        EXPECT_EQ(pixelAt(r.dc, 5, 6), kWhite);
        EXPECT_EQ(pixelAt(e.dc, 6, 7), kWhite);
    }
}

// device = translation + coordinate * mult / div; pen widths do not scale.
TEST(GuiDCShapes, TranslationAndScale)
{
    const struct {
        int tx, ty, mult, div;
        int x, y, w, h;
        int dx0, dy0, dx1, dy1;  // expected device box, inclusive
    } cases[] = {
        {0, 0, 1, 1, 4, 5, 6, 7, 4, 5, 9, 11},
        {10, 20, 1, 1, 4, 5, 6, 7, 14, 25, 19, 31},
        {0, 0, 1, 2, 10, 10, 20, 20, 5, 5, 14, 14},
        {0, 0, 3, 1, 2, 2, 4, 3, 6, 6, 17, 14},
        {20, 20, 1, 2, -3, -5, 8, 8, 19, 18, 21, 20},  // -3 / 2 = -1, -5 / 2 = -2 (toward zero)
        {5, 0, 1, 0, 1, 1, 2, 2, 6, 1, 7, 2},          // a divisor of 0 counts as 1
    };
    for (const auto& c : cases) {
        Ink ink(40, 40);
        ink.dc.setTranslation(c.tx, c.ty);
        ink.dc.setScale(c.mult, c.div);
        ink.dc.drawRectangle(c.x, c.y, c.w, c.h);
        const Pixels all = box(c.dx0, c.dy0, c.dx1, c.dy1);
        EXPECT_EQ(pixelsOf(ink.dc, kRed),
                  minus(all, box(c.dx0 + 1, c.dy0 + 1, c.dx1 - 1, c.dy1 - 1)))
            << c.tx << " " << c.ty << " " << c.mult << "/" << c.div;
    }
}

// The window layer wraps its pane's image and swaps it after a resize.
TEST(GuiDCShapes, WrappedSurfaceCanBeReplaced)
{
    cairo_surface_t* first = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
    cairo_surface_t* second = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 20);
    GuiDC dc(first);
    dc.setPen(GuiPen(kRed, 1, GUI_PEN_SOLID));
    dc.setTranslation(2, 3);
    dc.drawPoint(0, 0);
    EXPECT_EQ(pixelAt(first, 2, 3), kRed);
    dc.replaceSurface(second);
    EXPECT_EQ(dc.width(), 30);
    dc.drawPoint(20, 10);
    EXPECT_EQ(pixelAt(second, 22, 13), kRed);
    EXPECT_EQ(pixelAt(first, 2, 3), kRed);  // the old picture stays with its owner
    cairo_surface_destroy(first);
    cairo_surface_destroy(second);
}

TEST(GuiDCShapes, ClearPaintsEverythingInTheBackgroundColour)
{
    Ink ink(12, 8);
    ink.dc.drawRectangle(0, 0, 5, 5);
    ink.dc.setTranslation(50, 50);
    ink.dc.setBackgroundColor(kGrey);
    ink.dc.clear();
    EXPECT_EQ(pixelsOf(ink.dc, kGrey).size(), 96u);
}

TEST(GuiDCShapes, RegionCopiesAreRawPixels)
{
    GuiMemoryDC source(20, 20);
    source.setPen(GuiPen(kRed, 1, GUI_PEN_SOLID));
    source.drawPoint(3, 4);
    source.drawPoint(5, 6);
    source.setTranslation(100, 100);  // ignored by copies

    GuiMemoryDC target(20, 20);
    target.setTranslation(7, 7);
    target.setScale(1, 3);
    target.copyFrom(source, 2, 3, 4, 4, 10, 12);
    EXPECT_EQ(pixelsOf(target, kRed), (Pixels{{11, 13}, {13, 15}}));

    // Within one context, overlapping regions copy as if through a buffer:
    // (5, 6) is overwritten by the white (4, 5) before it could be read.
    source.copyFrom(source, 3, 4, 5, 5, 4, 5);
    EXPECT_EQ(pixelsOf(source, kRed), (Pixels{{3, 4}, {4, 5}, {6, 7}}));
}

void writePng(const std::string& path, int w, int h, const GuiColor& c, double alpha)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

TEST(GuiDCShapes, BitmapsByNameInTheirDirectory)
{
    const std::string dir = testTempDir();
    const std::string previous = GuiBitmap::getDirectory();
    writePng(dir + "/Banner.png", 3, 2, kBlue, 1.0);
    writePng(dir + "/ghost.png", 2, 2, kBlue, 0.0);
    GuiBitmap::setDirectory(dir.c_str());

    GuiBitmap bitmap;
    EXPECT_TRUE(bitmap.load("BANNER"));  // the file name's case does not matter
    EXPECT_EQ(bitmap.width(), 3);
    EXPECT_EQ(bitmap.height(), 2);
    for (const char* refused : {"../Banner", "x/Banner", "x\\Banner", "..", "", "missing"}) {
        GuiBitmap other;
        EXPECT_FALSE(other.load(refused)) << refused;
        EXPECT_FALSE(other.isLoaded()) << refused;
    }
    GuiBitmap ghost;
    ASSERT_TRUE(ghost.load("ghost"));

    GuiMemoryDC dc(12, 8);
    dc.setTranslation(1, 0);
    dc.drawBitmap(bitmap, 3, 5, 3, 2);
    EXPECT_EQ(pixelsOf(dc, kBlue), box(4, 5, 6, 6));
    dc.drawBitmap(bitmap, 0, 0, 2, 9);  // the box cuts the picture
    Pixels both = box(4, 5, 6, 6);
    const Pixels cut = box(1, 0, 2, 1);
    both.insert(cut.begin(), cut.end());
    EXPECT_EQ(pixelsOf(dc, kBlue), both);
    dc.drawBitmap(ghost, 8, 0, 2, 2);  // transparent parts are white
    EXPECT_EQ(pixelAt(dc, 9, 0), kWhite);
    GuiBitmap::setDirectory(previous.c_str());
}

// Every shape with a solid, a hollow and a dashed style, an even-odd star
// and crisp one-pixel rectangles.
TEST(GuiDCShapes, GoldenShapes)
{
    GuiMemoryDC dc(320, 240);
    const GuiPen pens[3] = {GuiPen(kBlack, 1, GUI_PEN_SOLID), GuiPen(kRed, 2, GUI_PEN_SOLID),
                            GuiPen(GuiColor(0, 0, 127), 1, GUI_PEN_DASHED)};
    const GuiBrush brushes[3] = {GuiBrush(GuiColor(0, 255, 255), GUI_BRUSH_SOLID),
                                 GuiBrush(kWhite, GUI_BRUSH_HOLLOW),
                                 GuiBrush(GuiColor(255, 255, 0), GUI_BRUSH_SOLID)};
    for (int row = 0; row < 3; ++row) {
        dc.setPen(pens[row]);
        dc.setBrush(brushes[row]);
        const int y = 8 + row * 50;
        dc.drawRectangle(8, y, 44, 36);
        dc.drawEllipse(60, y, 44, 36);
        dc.drawRoundedRect(112, y, 44, 36, 12);
        const GuiPoint tri[] = {{164, y + 36}, {186, y}, {208, y + 36}, {164, y + 36}};
        dc.drawPolygon(tri, 4, GUI_FILL_WINDING);
        dc.drawLine(216, y, 260, y + 36);
        const GuiLine zig[] = {{264, y, 276, y + 36}, {276, y + 36, 288, y}, {288, y, 300, y + 36}};
        dc.drawLines(zig, 3);
        dc.drawPoint(306, y + 18);
    }
    dc.setPen(pens[0]);
    dc.setBrush(GuiBrush(GuiColor(255, 0, 255), GUI_BRUSH_SOLID));
    const GuiPoint star[] = {{40, 160}, {61, 225}, {6, 185}, {74, 185}, {19, 225}, {40, 160}};
    dc.drawPolygon(star, 6, GUI_FILL_EVEN_ODD);
    dc.setBrush(brushes[1]);
    for (int i = 0; i < 6; ++i) dc.drawRectangle(90 + i * 4, 165 + i * 4, 60 - i * 8, 50 - i * 8);
    dc.drawRectangle(170, 170, 1, 1);
    dc.drawRectangle(175, 170, 2, 2);
    dc.drawRectangle(180, 170, 3, 3);
    EXPECT_TRUE(matchesGolden(dc, VELOMAR_TEST_DATA_DIR "/golden", "shapes"));
}

}  // namespace
