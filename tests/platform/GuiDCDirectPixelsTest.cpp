// A pixel-exact context writes rectangles, lines and the cached spans of
// polygons, ellipses and rounded rectangles straight into its image. Here
// random shapes are drawn both that way and by cairo on the surface itself,
// and the two images must agree in every byte after every shape: in and
// partly out of the image, with every pen and brush kind, under translation
// and scale, on both 32-bit image formats.
#include "GuiDC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the same drawing calls on two image surfaces, one context writing pixels directly and the
// other leaving all to cairo, and compares the surfaces' memory. Probe fixes the mode at
// construction, ShapeDealer turns a seeded random sequence into calls made on both contexts, and
// sameBytes judges the result. The first test compares after each shape and lets the picture build
// up; the second compares once, after a fixed mix of shapes, text and copies.
class Probe : public GuiDC {
public:
    Probe(cairo_surface_t* surface, bool directPixels) : GuiDC(surface)
    {
        allowDirectPixels(directPixels);
    }
};

bool sameBytes(cairo_surface_t* a, cairo_surface_t* b)
{
    // Cairo asks for a flush before the pixel memory is read directly; without it, drawing still
    // pending could be missed.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int h = cairo_image_surface_get_height(a);
    // Both formats used here take 4 bytes a pixel. Rows are compared by width, not stride, so
    // padding at a row's end does not count. The size is read from a alone, so b must be as large.
    const int rowBytes = cairo_image_surface_get_width(a) * 4;
    for (int y = 0; y < h; ++y) {
        if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                        cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b),
                        rowBytes) != 0) {
            return false;
        }
    }
    return true;
}

// Draws one random shape (its description in `what`) on both contexts.
class ShapeDealer {
public:
    // The seed repeats a series only within one build environment: the standard leaves the
    // distributions' algorithm to the library and the evaluation order of function arguments to
    // the compiler.
    explicit ShapeDealer(unsigned seed) : rng_(seed) {}

    // Every random value is drawn once, before the loops over the two contexts; a draw inside such
    // a loop would give them different shapes.
    void deal(GuiDC& a, GuiDC& b, std::string& what)
    {
        std::ostringstream d;
        const GuiPen pen(color(), pick({1, 1, 2, 3, 5}), pick({GUI_PEN_SOLID, GUI_PEN_SOLID,
                                                              GUI_PEN_DASHED}));
        const GuiBrush brush(color(), pick({GUI_BRUSH_SOLID, GUI_BRUSH_SOLID, GUI_BRUSH_HOLLOW}));
        int tx = 0, ty = 0, mult = 1, div = 1;
        // One shape in four gets a transformation. The others set the identity again, so nothing
        // carries over from the shape before.
        if (upTo(4) == 0) {
            tx = range(-30, 30);
            ty = range(-30, 30);
            mult = pick({1, 2, 3});
            div = pick({1, 2});
        }
        d << "pen " << pen.getWidth() << "/" << pen.getStyle() << " brush " << brush.getStyle()
          << " at " << tx << "," << ty << " x" << mult << "/" << div << ": ";
        for (GuiDC* dc : {&a, &b}) {
            dc->setPen(pen);
            dc->setBrush(brush);
            dc->setTranslation(tx, ty);
            dc->setScale(mult, div);
        }
        // Sizes come from a short list so that shapes recur at new places.
        const int x = range(-40, 660), y = range(-40, 200);
        // One width in four is negative, while heights never are; zero occurs in both. The
        // positions reach beyond the 640 x 160 image on all sides, so clipping is exercised too.
        const int w = pick({0, 1, 2, 3, 5, 8, 13, 30, 31, 60, 121}) * pick({1, -1, 1, 1});
        const int h = pick({0, 1, 2, 4, 7, 12, 16, 45, 80});
        switch (upTo(7)) {
            case 0:
                d << "rectangle " << x << "," << y << " " << w << "x" << h;
                for (GuiDC* dc : {&a, &b}) dc->drawRectangle(x, y, w, h);
                break;
            case 1:
                d << "ellipse " << x << "," << y << " " << w << "x" << h;
                for (GuiDC* dc : {&a, &b}) dc->drawEllipse(x, y, w, h);
                break;
            case 2: {
                // 200 exceeds the largest width (121) and height (80), so corners too big for
                // their box occur as well.
                const int c = pick({0, 3, 10, 25, 200});
                d << "rounded " << x << "," << y << " " << w << "x" << h << " c" << c;
                for (GuiDC* dc : {&a, &b}) dc->drawRoundedRect(x, y, w, h, c);
                break;
            }
            case 3: {
                const int rule = pick({GUI_FILL_EVEN_ODD, GUI_FILL_WINDING});
                std::vector<GuiPoint> p;
                if (upTo(2)) {
                    // One to nine points, so polygons too small to enclose an area are included.
                    p.resize(upTo(9) + 1);
                    // std::abs keeps the upper bound from falling below 0, which the distribution
                    // does not allow: a width of -30 gives offsets 0 to 31.
                    for (GuiPoint& q : p) q = {x + range(0, std::abs(w) + 1), y + range(0, h + 1)};
                } else {
                    // A star or a triangle in one of two sizes: these recur.
                    static const std::vector<GuiPoint> shapes[] = {
                        {{4, 0}, {7, 8}, {0, 3}, {8, 3}, {1, 8}}, {{0, 8}, {4, 0}, {8, 8}}};
                    const int size = pick({16, 40});
                    for (const GuiPoint& q : shapes[upTo(2)]) {
                        // The outlines lie on a grid of 8 and both sizes are multiples of 8, so
                        // the division is exact: 7 becomes 14 or 35.
                        p.push_back({x + q.x * size / 8, y + q.y * size / 8});
                    }
                }
                // Half the polygons repeat their first point at the end, so both closed and open
                // point lists are drawn. p holds at least one point here.
                if (upTo(2)) p.push_back(p.front());
                d << "polygon rule " << rule;
                for (const GuiPoint& q : p) d << " " << q.x << "," << q.y;
                for (GuiDC* dc : {&a, &b}) dc->drawPolygon(p.data(), int(p.size()), rule);
                break;
            }
            case 4: {
                // A chamfered box, as the components draw it.
                const int c = std::min(std::abs(w), h) / 8;
                const GuiPoint p[] = {{x + c, y},     {x + w - c, y}, {x + w, y + c},
                                      {x + w, y + h - c}, {x + w - c, y + h}, {x + c, y + h},
                                      {x, y + h - c}, {x, y + c},     {x + c, y}};
                d << "chamfered " << x << "," << y << " " << w << "x" << h;
                for (GuiDC* dc : {&a, &b}) dc->drawPolygon(p, 9, GUI_FILL_EVEN_ODD);
                break;
            }
            case 5: {
                // The second segment starts at the first one's end, a point that the first leaves
                // undrawn with a 1-wide pen.
                const GuiLine l[] = {{x, y, x + w, y + h}, {x + w, y + h, x + 2 * w, y}};
                d << "lines " << x << "," << y << " " << w << "x" << h;
                for (GuiDC* dc : {&a, &b}) dc->drawLines(l, 2);
                break;
            }
            default:
                d << "point " << x << "," << y;
                for (GuiDC* dc : {&a, &b}) dc->drawPoint(x, y);
                break;
        }
        what = d.str();
    }

private:
    // Yields 0 to n - 1, so n must be at least 1.
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // A value listed twice is twice as likely; the list must not be empty.
    int pick(std::initializer_list<int> v) { return *(v.begin() + upTo(int(v.size()))); }
    GuiColor color() { return GuiColor(range(0, 255), range(0, 255), range(0, 255)); }

    // Shared by all the helpers: one draw added, removed or moved changes every later shape of the
    // series.
    std::mt19937 rng_;
};

TEST(GuiDCDirectPixels, RandomShapesMatchCairoByteForByte)
{
    for (cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
        cairo_surface_t* direct = cairo_image_surface_create(format, 640, 160);
        cairo_surface_t* viaCairo = cairo_image_surface_create(format, 640, 160);
        Probe a(direct, true);
        Probe b(viaCairo, false);
        for (Probe* dc : {&a, &b}) {
            dc->setBackgroundColor(GuiColor(250, 250, 240));
            dc->clear();
        }
        // Adding the format gives each format a series of its own.
        ShapeDealer dealer(20240611u + format);
        std::string what;
        // Nothing is cleared between shapes, so each is drawn over the earlier ones. Stopping at
        // the first difference makes the message name the shape that caused it.
        for (int i = 0; i < 3000; ++i) {
            dealer.deal(a, b, what);
            ASSERT_TRUE(sameBytes(direct, viaCairo)) << "format " << format << ", shape " << i
                                                     << ": " << what;
        }
        cairo_surface_destroy(direct);
        cairo_surface_destroy(viaCairo);
    }
}

// Texts and region copies go through cairo between direct writes; each must
// see the pixels written before it.
TEST(GuiDCDirectPixels, CairoAndDirectWritesInterleave)
{
    cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 120, 60);
    cairo_surface_t* viaCairo = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 120, 60);
    {
        Probe a(direct, true);
        Probe b(viaCairo, false);
        for (Probe* dc : {&a, &b}) {
            dc->clear();
            dc->setPen(GuiPen(GuiColor(0, 0, 160), 1, GUI_PEN_SOLID));
            dc->setBrush(GuiBrush(GuiColor(255, 255, 0), GUI_BRUSH_SOLID));
            dc->drawEllipse(2, 2, 40, 20);
            // The literal is split because C is a hex digit and would otherwise be read as part of
            // the escape.
            dc->drawText(10, 30, "Tc -10 \xB0" "C");
            // Copies 50 x 30 pixels from the top left to (60, 25), so it has to see the ellipse.
            dc->copyFrom(*dc, 0, 0, 50, 30, 60, 25);
            dc->drawRectangle(55, 20, 30, 12);
            // The source region takes in the rectangle just drawn and part of the first copy, and
            // overlaps its own target in columns 50 to 59, rows 30 to 44.
            dc->copyFrom(*dc, 50, 15, 60, 30, 0, 30);
        }
        EXPECT_TRUE(sameBytes(direct, viaCairo));
    }
    cairo_surface_destroy(direct);
    cairo_surface_destroy(viaCairo);
}

}  // namespace
