/*
 * Draws lines, shapes, texts and images through cairo, in one of two ways: exact pixels on a
 * pixel-exact context, or stroked and filled paths elsewhere. Public drawing calls pass ready()
 * first, which refuses to draw without a surface and runs the willDraw() hook; most then map their
 * coordinates with devX() and devY(). Rectangles, pixel lines and cached spans go straight to the
 * pixel target when direct() offers one and fall back to cairo otherwise. The memory context
 * supplies its own image, and the printer context a PDF that exists from beginJob() to endJob().
 */
#include "GuiDC.h"

#include "GuiBitmap.h"
#include "GuiPango.h"
#include "GuiRaster.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {


// Points per printer unit (a third of a millimetre).
constexpr double kPointsPerPrinterUnit = 72.0 / GUI_PRINTER_UNITS_PER_INCH;

// The product is formed in 64 bits so that it can't overflow before the division. The result is
// cut toward zero: 5 at 1/2 gives 2, and -5 gives -2.
int scaled(int v, int mult, int div)
{
    return static_cast<int>(static_cast<long long>(v) * mult / div);
}

void setColor(cairo_t* cr, const GuiColor& c)
{
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// Strokes the current path with the pen (colour, width, dashes).
void strokeWithPen(cairo_t* cr, const GuiPen& pen)
{
    // The save keeps the pen's width, dashes and colour from leaking into later drawing. The path
    // is not part of the saved state, and cairo_stroke() consumes it.
    cairo_save(cr);
    setColor(cr, pen.getColor());
    cairo_set_line_width(cr, pen.drawnWidth());
    if (pen.isDashed()) {
        // Cairo wants the lengths of dash and gap, while the pen gives dash and whole period: 3 on
        // in a period of 5 becomes {3, 2}.
        const double dashes[2] = {double(pen.dashOn()), double(pen.dashPeriod() - pen.dashOn())};
        cairo_set_dash(cr, dashes, 2, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void ellipsePath(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    const double rx = (x1 - x0) / 2;
    const double ry = (y1 - y0) / 2;
    // Without a new sub-path, cairo would join the arc to whatever current point is left over.
    cairo_new_sub_path(cr);
    // A zero radius would make the scale below singular and put the context into an error state,
    // so flat boxes become a rectangle.
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        return;
    }
    // A unit circle is stretched to the box. The matrix is restored before anyone strokes the
    // path, so the pen itself is not stretched.
    cairo_save(cr);
    cairo_translate(cr, x0 + rx, y0 + ry);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void roundedPath(cairo_t* cr, double x0, double y0, double x1, double y1, double rx, double ry)
{
    // Radii stop at half the side so that opposite corners can't overlap: a radius of 15 in a box
    // 10 wide becomes 5.
    rx = std::min(rx, (x1 - x0) / 2);
    ry = std::min(ry, (y1 - y0) / 2);
    cairo_new_sub_path(cr);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        return;
    }
    // Adds a quarter arc; cairo_arc() draws the straight side from the end of the previous corner
    // to the start of this one by itself.
    auto corner = [&](double cx, double cy, double a0, double a1) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a1);
        cairo_restore(cr);
    };
    corner(x1 - rx, y0 + ry, -M_PI / 2, 0);
    corner(x1 - rx, y1 - ry, 0, M_PI / 2);
    corner(x0 + rx, y1 - ry, M_PI / 2, M_PI);
    corner(x0 + rx, y0 + ry, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The path of an ellipse (corner < 0) or a rounded rectangle in the box
// (x0, y0) - (x1, y1), drawn `inset` inside it.
void curvedPath(cairo_t* cr, int x0, int y0, int x1, int y1, int corner, double inset)
{
    cairo_new_path(cr);
    if (corner < 0) {
        ellipsePath(cr, x0 + inset, y0 + inset, x1 - inset, y1 - inset);
    } else {
        // corner is a diameter. Taking the inset off the radius keeps the inner curve concentric
        // with the box's: corner 10 with inset 0.5 gives 4.5.
        const double r = std::max(0.0, corner / 2.0 - inset);
        roundedPath(cr, x0 + inset, y0 + inset, x1 - inset, y1 - inset, r, r);
    }
}

void polygonPath(cairo_t* cr, const GuiPoint* points, int count, int dx, int dy)
{
    cairo_new_path(cr);
    // The first cairo_line_to() after a new path acts as a move, so no separate start is needed.
    for (int i = 0; i < count; ++i) cairo_line_to(cr, points[i].x + dx, points[i].y + dy);
    cairo_close_path(cr);
}

cairo_fill_rule_t cairoFillRule(int fillRule)
{
    // Any value other than GUI_FILL_EVEN_ODD means winding.
    return fillRule == GUI_FILL_EVEN_ODD ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

// Cache keys of the shapes whose pixels cairo decides.
enum SpanKind { kCurvedFill = 1, kCurvedOutline = 2, kPolygonFill = 3 };

// Polygons with more corners than this are filled by cairo on the surface.
constexpr int kMaxCachedCorners = 256;

}  // namespace

GuiDC::GuiDC(GuiDCKind kind) : kind_(kind), text_(new GuiTextEngine(kind == GuiDCKind::printer))
{
}

GuiDC::GuiDC(cairo_surface_t* surface, GuiDCKind kind) : GuiDC(kind)
{
    if (surface) {
        attachSurface(surface, kind == GuiDCKind::printer ? kPointsPerPrinterUnit : 1.0);
    }
}

GuiDC::~GuiDC()
{
    detachSurface();
}

void GuiDC::attachSurface(cairo_surface_t* surface, double unitsToSurface)
{
    // The old surface is let go first, so the caller must hold its own reference to the new one
    // during this call.
    detachSurface();
    // The context takes a reference of its own; the caller keeps, and must later drop, the one it
    // came with.
    surface_ = cairo_surface_reference(surface);
    cr_ = cairo_create(surface_);
    // The scale lives in the cairo matrix, so drawing code works in printer units and cairo turns
    // them into points.
    if (unitsToSurface != 1.0) cairo_scale(cr_, unitsToSurface, unitsToSurface);
    if (pixelExact()) {
        guiPixelExactDefaults(cr_);
        pixels_ = GuiPixelTarget::forSurface(surface_);
    } else {
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    }
}

void GuiDC::replaceSurface(cairo_surface_t* surface)
{
    if (!surface) {
        detachSurface();
        return;
    }
    attachSurface(surface, kind_ == GuiDCKind::printer ? kPointsPerPrinterUnit : 1.0);
}

void GuiDC::detachSurface()
{
    // Taken down in reverse order of creation: the pixel target and the cairo context both work on
    // the surface. Calling this with nothing attached is harmless, as each pointer is tested or
    // reset to null.
    pixels_.reset();
    if (cr_) cairo_destroy(cr_);
    cr_ = nullptr;
    // Only our reference goes: a wrapped surface lives on with its owner.
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
}

// --- state ------------------------------------------------------------------

void GuiDC::setPen(const GuiPen& pen)
{
    pen_ = pen;
}

void GuiDC::setBrush(const GuiBrush& brush)
{
    brush_ = brush;
}

void GuiDC::setFont(const GuiFont& font)
{
    font_ = font;
}

void GuiDC::setBackgroundColor(const GuiColor& color)
{
    background_ = color;
}

void GuiDC::setTranslation(int x, int y)
{
    tx_ = x;
    ty_ = y;
}

void GuiDC::setScale(int mult, int div)
{
    mult_ = mult;
    // A zero or negative divisor becomes 1, so scaled() never divides by zero.
    div_ = div > 0 ? div : 1;
}

int GuiDC::devX(int x) const
{
    // The translation is added after scaling and is therefore in device units: x = 10 at scale 3/2
    // with translation 4 gives 19.
    return tx_ + scaled(x, mult_, div_);
}

int GuiDC::devY(int y) const
{
    return ty_ + scaled(y, mult_, div_);
}

int GuiDC::width() const
{
    // The image size calls apply only to image surfaces; others, such as the PDF, report 0.
    if (!surface_ || cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_IMAGE) return 0;
    return cairo_image_surface_get_width(surface_);
}

int GuiDC::height() const
{
    if (!surface_ || cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_IMAGE) return 0;
    return cairo_image_surface_get_height(surface_);
}

bool GuiDC::ready()
{
    if (!cr_) return false;
    // The hook runs before the drawing itself; the printer context uses it to open a page and mark
    // it as drawn on.
    willDraw();
    return true;
}

// The pixel target if it may be written right now, else null. Callers must keep a cairo path for
// the null case.
GuiPixelTarget* GuiDC::direct() const
{
    return directAllowed_ && pixels_ && pixels_->live() ? pixels_.get() : nullptr;
}

void GuiDC::setSourceColor(const GuiColor& c)
{
    setColor(cr_, c);
}

// The box is half-open: x1 and y1 are the first column and row not painted, and an empty or
// reversed box paints nothing.
void GuiDC::fillDeviceRect(int x0, int y0, int x1, int y1, const GuiColor& c)
{
    if (x1 <= x0 || y1 <= y0) return;
    if (GuiPixelTarget* t = direct()) {
        t->begin();
        t->fillRect(x0, y0, x1, y1, c);
        t->end();
        return;
    }
    setSourceColor(c);
    cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr_);
}

void GuiDC::clear()
{
    if (!ready()) return;
    cairo_save(cr_);
    setSourceColor(background_);
    // The source operator replaces the pixels outright instead of blending over them; the restore
    // below puts the usual operator back.
    if (pixelExact()) cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

// --- lines --------------------------------------------------------------------

// Pixels of the line from (x0, y0) up to, not including, (x1, y1), each
// widened to a square of the pen's width; consecutive pixels on one row (or
// column) are filled as one rectangle. dashPhase counts the pixels drawn
// along a dashed outline so that the pattern runs on across its edges.
void GuiDC::pixelLine(int x0, int y0, int x1, int y1, int& dashPhase)
{
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int n = std::max(dx, dy);
    // A line without length has no pixels, since its end is left out. Callers that want a dot
    // there must draw it themselves.
    if (n == 0) return;
    const bool xMajor = dx >= dy;
    const int sMajor = xMajor ? (x1 >= x0 ? 1 : -1) : (y1 >= y0 ? 1 : -1);
    const int sMinor = xMajor ? (y1 >= y0 ? 1 : -1) : (x1 >= x0 ? 1 : -1);
    const long long major0 = xMajor ? x0 : y0;
    // 64-bit values keep the clipping and rounding sums below from overflowing.
    const long long minor0 = xMajor ? y0 : x0;
    const long long dMinor = xMajor ? dy : dx;
    const int pw = pen_.drawnWidth();
    // An odd width is centred on the line, an even one leans to the right and down: width 3 covers
    // -1 to +1, width 2 covers 0 and +1.
    const int off = (pw - 1) / 2;
    const bool dashed = pen_.isDashed();
    GuiPixelTarget* t = direct();
    if (t) {
        t->begin();
    } else {
        cairo_new_path(cr_);
    }

    // Only the steps whose major coordinate lies on the surface matter.
    const long long limit = (xMajor ? width() : height()) + pw;
    // Steps off the image are skipped, with the pen width as margin, so a very long line costs no
    // more than its visible part. The step number still counts from the line's real start, so
    // clipping shifts neither slope nor dashes.
    long long iFrom = 0;
    long long iTo = n - 1;
    if (sMajor > 0) {
        iFrom = std::max(iFrom, -pw - major0);
        iTo = std::min(iTo, limit - major0);
    } else {
        iFrom = std::max(iFrom, major0 - limit);
        iTo = std::min(iTo, major0 + pw);
    }

    // The minor coordinate after i steps, rounded to nearest in integers. From (0,0) to (5,2), n
    // is 5 and the offset is (4i + 5) / 10, giving rows 0, 0, 1, 1, 2: three runs of 2, 2 and 1
    // pixels.
    auto minorAt = [&](long long i) {
        return minor0 + sMinor * ((2 * i * dMinor + n) / (2LL * n));
    };
    // Paints steps iStart to iEnd, both included. A line running backwards has a > b, and the swap
    // restores ascending order before the width is computed.
    auto emitRun = [&](long long iStart, long long iEnd, long long minor) {
        long long a = major0 + sMajor * iStart;
        long long b = major0 + sMajor * iEnd;
        if (a > b) std::swap(a, b);
        if (t) {
            if (xMajor) {
                t->fillRect(a - off, minor - off, b - off + pw, minor - off + pw, pen_.getColor());
            } else {
                t->fillRect(minor - off, a - off, minor - off + pw, b - off + pw, pen_.getColor());
            }
        } else if (xMajor) {
            cairo_rectangle(cr_, a - off, minor - off, b - a + pw, pw);
        } else {
            cairo_rectangle(cr_, minor - off, a - off, pw, b - a + pw);
        }
    };

    if (iFrom <= iTo) {
        long long runStart = -1;
        long long runMinor = 0;
        for (long long i = iFrom; i <= iTo; ++i) {
            // With 3 on in a period of 5 and a phase of 4 carried over, step 0 is in the gap (4)
            // and step 1 starts a new dash (5 % 5 = 0).
            const bool on = !dashed || (dashPhase + i) % pen_.dashPeriod() < pen_.dashOn();
            const long long m = minorAt(i);
            // A run ends at a gap or a change of row; in the second case the next test starts a
            // new run at this same step.
            if (runStart >= 0 && (!on || m != runMinor)) {
                emitRun(runStart, i - 1, runMinor);
                runStart = -1;
            }
            if (on && runStart < 0) {
                runStart = i;
                runMinor = m;
            }
        }
        if (runStart >= 0) emitRun(runStart, iTo, runMinor);
        if (!t) {
            setSourceColor(pen_.getColor());
            // The squares of a wide pen overlap between neighbouring runs; under the even-odd rule
            // those overlaps would turn into holes.
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr_);
        }
    }
    // Every begin() needs its end(), even when clipping left nothing to paint.
    if (t) t->end();
    // The full length counts, clipped steps included, so the next edge continues the pattern where
    // this one would have ended.
    dashPhase += n;
}

void GuiDC::vectorLine(int x0, int y0, int x1, int y1)
{
    if (x0 == x1 && y0 == y1) return;
    // Half a unit moves the stroke to the middle of the unit cell that the integer coordinate
    // names.
    cairo_move_to(cr_, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr_, x1 + 0.5, y1 + 0.5);
    outlinePath();
}

// dashPhase advances only on the pixel route; a vector line starts its dashes afresh.
void GuiDC::thinLine(int x0, int y0, int x1, int y1, int& dashPhase)
{
    if (pixelExact()) {
        pixelLine(x0, y0, x1, y1, dashPhase);
    } else {
        vectorLine(x0, y0, x1, y1);
    }
}

void GuiDC::outlinePath()
{
    strokeWithPen(cr_, pen_);
}

void GuiDC::drawPoint(int x, int y)
{
    if (!ready()) return;
    const int px = devX(x);
    const int py = devY(y);
    // A point is one device unit in the pen's colour, whatever the pen width or scale.
    fillDeviceRect(px, py, px + 1, py + 1, pen_.getColor());
}

void GuiDC::drawLine(int x, int y, int x1, int y1)
{
    if (!ready()) return;
    int phase = 0;
    // On a pixel-exact context the end pixel stays unpainted: a line from x = 0 to x = 5 covers 0
    // to 4.
    thinLine(devX(x), devY(y), devX(x1), devY(y1), phase);
}

void GuiDC::drawLines(const GuiLine* lines, int count)
{
    if (!lines || count <= 0 || !ready()) return;
    for (int i = 0; i < count; ++i) {
        // Each line is separate, so its dashes start anew instead of running on from the one
        // before.
        int phase = 0;
        thinLine(devX(lines[i].x), devY(lines[i].y), devX(lines[i].x1), devY(lines[i].y1), phase);
    }
}

// --- areas --------------------------------------------------------------------

// The brush's fill of a polygon given in device pixels, on a pixel-exact
// context: from the spans cache where it can, else by cairo on the surface.
void GuiDC::fillPolygonPixels(const GuiPoint* points, int count, int fillRule)
{
    if (GuiPixelTarget* t = direct(); t && count <= kMaxCachedCorners) {
        int minX = points[0].x, minY = points[0].y, maxX = minX, maxY = minY;
        for (int i = 1; i < count; ++i) {
            minX = std::min(minX, points[i].x);
            maxX = std::max(maxX, points[i].x);
            minY = std::min(minY, points[i].y);
            maxY = std::max(maxY, points[i].y);
        }
        // The subtraction is done in 64 bits because far-apart corners could overflow an int.
        const long long w = static_cast<long long>(maxX) - minX;
        const long long h = static_cast<long long>(maxY) - minY;
        if (w < (1 << 16) && h < (1 << 16)) {
            GuiSpanCache& cache = GuiSpanCache::forThisThread();
            cache.trim();
            std::vector<int>& key = cache.newKey();
            key.push_back(kPolygonFill);
            key.push_back(fillRule == GUI_FILL_EVEN_ODD);
            for (int i = 0; i < count; ++i) {
                // Corners are stored relative to the bounding box, so equal polygons at different
                // places share an entry. A winding-filled triangle (10,20), (30,20), (10,40) has
                // the key 3, 0, then 0,0, 20,0, 0,20. Colour is left out because it is given only
                // when the spans are painted.
                key.push_back(points[i].x - minX);
                key.push_back(points[i].y - minY);
            }
            const GuiSpans* spans =
                cache.find(static_cast<int>(w), static_cast<int>(h), 1, [&](cairo_t* cr, int ox, int oy) {
                    polygonPath(cr, points, count, ox - minX, oy - minY);
                    cairo_set_fill_rule(cr, cairoFillRule(fillRule));
                    cairo_fill(cr);
                });
            // Spans that are unusable or would not fit on the target here leave the work to cairo
            // below.
            if (spans && spans->usable() && spans->fitsAt(*t, minX, minY)) {
                t->begin();
                spans->paint(*t, minX, minY, brush_.getColor());
                t->end();
                return;
            }
        }
    }
    polygonPath(cr_, points, count, 0, 0);
    setSourceColor(brush_.getColor());
    cairo_set_fill_rule(cr_, cairoFillRule(fillRule));
    cairo_fill(cr_);
}

void GuiDC::drawPolygon(const GuiPoint* points, int count, int fillRule)
{
    if (!points || count <= 0 || !ready()) return;
    if (!pixelExact()) {
        cairo_new_path(cr_);
        for (int i = 0; i < count; ++i) {
            cairo_line_to(cr_, devX(points[i].x), devY(points[i].y));
        }
        cairo_close_path(cr_);
        if (!brush_.isHollow()) {
            setSourceColor(brush_.getColor());
            cairo_set_fill_rule(cr_, cairoFillRule(fillRule));
            // The path is preserved because outlinePath() strokes it next.
            cairo_fill_preserve(cr_);
        }
        outlinePath();
        return;
    }
    // The member vector is reused from call to call, which saves an allocation per polygon.
    std::vector<GuiPoint>& dev = devicePoints_;
    dev.resize(count);
    for (int i = 0; i < count; ++i) dev[i] = {devX(points[i].x), devY(points[i].y)};
    if (!brush_.isHollow()) fillPolygonPixels(dev.data(), count, fillRule);
    int phase = 0;
    // Each edge leaves out its end pixel and the next one starts there, so corners aren't skipped.
    // One phase runs through all edges to keep the dashes continuous.
    for (int i = 0; i + 1 < count; ++i) {
        pixelLine(dev[i].x, dev[i].y, dev[i + 1].x, dev[i + 1].y, phase);
    }
    // The closing edge is needed only if the caller has not repeated the first corner at the end.
    if (dev[count - 1].x != dev[0].x || dev[count - 1].y != dev[0].y) {
        pixelLine(dev[count - 1].x, dev[count - 1].y, dev[0].x, dev[0].y, phase);
    } else if (count == 1) {
        // A single corner has no edges, so it is drawn as a point. drawPoint() maps coordinates
        // itself and therefore gets the original ones.
        drawPoint(points[0].x, points[0].y);
    }
}

void GuiDC::drawRectangle(int x, int y, int w, int h)
{
    if (!ready()) return;
    // The far edge is mapped as a position, not as a scaled width, so adjoining rectangles meet.
    // At scale 1/2, x = 0 and x = 3 with width 3 cover 0 to 1 and 1 to 3, without gap or overlap.
    int x0 = devX(x), x1 = devX(x + w);
    int y0 = devY(y), y1 = devY(y + h);
    // A negative width or height spans the same area from the other side.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    if (x0 == x1 || y0 == y1) return;
    if (!brush_.isHollow()) fillDeviceRect(x0, y0, x1, y1, brush_.getColor());
    const GuiColor& ink = pen_.getColor();
    if (pen_.isDashed()) {
        if (pixelExact()) {
            // The walk goes round the outermost pixels, hence x1 - 1 and y1 - 1, with one phase so
            // that the dashes turn the corners.
            int phase = 0;
            pixelLine(x0, y0, x1 - 1, y0, phase);
            pixelLine(x1 - 1, y0, x1 - 1, y1 - 1, phase);
            pixelLine(x1 - 1, y1 - 1, x0, y1 - 1, phase);
            pixelLine(x0, y1 - 1, x0, y0, phase);
            // A box of one pixel gives four lines without length, which paint nothing, so it is
            // filled directly.
            if (x1 - x0 == 1 && y1 - y0 == 1) fillDeviceRect(x0, y0, x1, y1, ink);
        } else {
            cairo_rectangle(cr_, x0 + 0.5, y0 + 0.5, x1 - x0 - 1, y1 - y0 - 1);
            outlinePath();
        }
        return;
    }
    // The outline: the pen's width of outermost rows and columns.
    const int pw = pen_.drawnWidth();
    // When the two opposite bands meet or overlap there is no interior left: pen width 3 in a box
    // 6 high inks the whole box, over the brush's fill.
    if (2 * pw >= x1 - x0 || 2 * pw >= y1 - y0) {
        fillDeviceRect(x0, y0, x1, y1, ink);
        return;
    }
    if (GuiPixelTarget* t = direct()) {
        // The side bands run between the top and bottom ones, so no pixel is painted twice. A 10 x
        // 8 box with width 1 has sides 6 high.
        t->begin();
        t->fillRect(x0, y0, x1, y0 + pw, ink);
        t->fillRect(x0, y1 - pw, x1, y1, ink);
        t->fillRect(x0, y0 + pw, x0 + pw, y1 - pw, ink);
        t->fillRect(x1 - pw, y0 + pw, x1, y1 - pw, ink);
        t->end();
        return;
    }
    setSourceColor(ink);
    cairo_rectangle(cr_, x0, y0, x1 - x0, pw);
    cairo_rectangle(cr_, x0, y1 - pw, x1 - x0, pw);
    cairo_rectangle(cr_, x0, y0 + pw, pw, y1 - y0 - 2 * pw);
    cairo_rectangle(cr_, x1 - pw, y0 + pw, pw, y1 - y0 - 2 * pw);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
}

// An ellipse or rounded rectangle from cached spans, when both its fill and
// its outline have them and they land wholly on the image; false when it has
// to be drawn by cairo on the surface.
bool GuiDC::curvedShapeDirect(int x0, int y0, int x1, int y1, int corner)
{
    GuiPixelTarget* t = direct();
    if (!t) return false;
    const int w = x1 - x0;
    const int h = y1 - y0;
    const int pw = pen_.drawnWidth();
    const bool thin = 2 * pw >= w || 2 * pw >= h;
    GuiSpanCache& cache = GuiSpanCache::forThisThread();
    // Trimmed once ahead of both lookups, so no trim comes between them while the first result is
    // still in use.
    cache.trim();
    auto usable = [&](const GuiSpans* s) { return s && s->usable() && s->fitsAt(*t, x0, y0); };

    // A thin shape is all outline, so its filled form is needed even with a hollow brush; it is
    // then painted in the pen's colour.
    const bool filled = !brush_.isHollow() || thin;
    const GuiSpans* fill = nullptr;
    if (filled) {
        std::vector<int>& key = cache.newKey();
        key.insert(key.end(), {kCurvedFill, corner, w, h});
        fill = cache.find(w, h, 2, [&](cairo_t* cr, int ox, int oy) {
            curvedPath(cr, ox, oy, ox + w, oy + h, corner, 0);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr);
        });
    }
    const GuiSpans* outline = fill;
    if (!thin) {
        std::vector<int>& key = cache.newKey();
        // Pen width and dash style change the outline's pixels and so belong to the key. Colour
        // does not, as it is applied when painting.
        key.insert(key.end(), {kCurvedOutline, corner, w, h, pw, pen_.isDashed() ? pen_.getStyle() : 0});
        outline = cache.find(w, h, pw + 2, [&](cairo_t* cr, int ox, int oy) {
            // In white, as every covered pixel of the scratch image has to be.
            GuiPen coverage = pen_;
            coverage.setColor(GuiColor(255, 255, 255));
            // A stroke lies half on each side of its path, so an inset of half the width makes its
            // outer edge touch the box.
            curvedPath(cr, ox, oy, ox + w, oy + h, corner, pw / 2.0);
            strokeWithPen(cr, coverage);
        });
    }
    // Both parts are checked before anything is painted, so false leaves the surface untouched and
    // the caller can draw the whole shape itself.
    if ((filled && !usable(fill)) || !usable(outline)) return false;
    t->begin();
    if (!brush_.isHollow()) fill->paint(*t, x0, y0, brush_.getColor());
    outline->paint(*t, x0, y0, pen_.getColor());
    t->end();
    return true;
}

// An ellipse (corner < 0) or a rounded rectangle inside the device box.
void GuiDC::curvedShape(int x0, int y0, int x1, int y1, int corner)
{
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    if (x0 == x1 || y0 == y1) return;
    if (curvedShapeDirect(x0, y0, x1, y1, corner)) return;
    if (!brush_.isHollow()) {
        curvedPath(cr_, x0, y0, x1, y1, corner, 0);
        setSourceColor(brush_.getColor());
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr_);
    }
    const int pw = pen_.drawnWidth();
    if (2 * pw >= x1 - x0 || 2 * pw >= y1 - y0) {
        // No room is left inside the outline, so the shape is filled with the pen's colour instead
        // of stroked.
        curvedPath(cr_, x0, y0, x1, y1, corner, 0);
        setSourceColor(pen_.getColor());
        cairo_fill(cr_);
        return;
    }
    curvedPath(cr_, x0, y0, x1, y1, corner, pw / 2.0);
    outlinePath();
}

void GuiDC::drawEllipse(int x, int y, int w, int h)
{
    if (!ready()) return;
    curvedShape(devX(x), devY(y), devX(x + w), devY(y + h), -1);
}

void GuiDC::drawRoundedRect(int x, int y, int w, int h, int corner)
{
    if (!ready()) return;
    // Negative values mean an ellipse to curvedShape(), so they are raised to 0, which gives
    // square corners. The corner is passed on in device units, without the scale.
    curvedShape(devX(x), devY(y), devX(x + w), devY(y + h), std::max(0, corner));
}

// --- texts --------------------------------------------------------------------

int GuiDC::textHeight(int& ascent, int& descent)
{
    const GuiFontMetrics& m = text_->metrics(font_);
    ascent = m.ascent;
    descent = m.descent;
    return m.ascent + m.descent;
}

int GuiDC::textWidth(const char* text)
{
    return text_->width(font_, text);
}

void GuiDC::drawText(int x, int y, const char* text)
{
    if (!text || !*text || !ready()) return;
    const GuiFontMetrics& m = text_->metrics(font_);
    const int px = devX(x);
    // On the printer y is the baseline; elsewhere it is the bottom of the text. With y = 100 and a
    // descent of 3 the baseline is 97, and the background box ends at 100.
    const int baseline = isPrinter() ? devY(y) : devY(y) - m.descent;
    const int w = text_->width(font_, text);
    if (!brush_.isHollow()) {
        // The brush colours the box behind the text and the pen colours the letters; a hollow
        // brush leaves the background as it is.
        fillDeviceRect(px, baseline - m.ascent, px + w, baseline + m.descent, brush_.getColor());
    }
    PangoLayout* layout = text_->layoutFor(font_, text);
    setSourceColor(pen_.getColor());
    cairo_move_to(cr_, px, baseline);
    // Only the layout's first line is shown.
    pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(layout, 0));
    // Drops the current point left by the text so that it can't join a later path.
    cairo_new_path(cr_);
}

// --- pixels ---------------------------------------------------------------------

void GuiDC::copyFrom(const GuiDC& source, int sx, int sy, int w, int h, int dx, int dy)
{
    // Positions here are used as given, without the translation and scale of devX() and devY().
    if (w <= 0 || h <= 0 || !source.surface_ || !ready()) return;
    cairo_surface_t* from = source.surface_;
    cairo_surface_t* temporary = nullptr;
    if (from == surface_) {
        // Overlapping copies within one image go through a copy of the region.
        temporary = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* t = cairo_create(temporary);
        cairo_set_operator(t, CAIRO_OPERATOR_SOURCE);
        // Shifted so that the region's corner lands at (0, 0) of the copy, which is why sx and sy
        // are zeroed afterwards.
        cairo_set_source_surface(t, from, -sx, -sy);
        cairo_paint(t);
        cairo_destroy(t);
        from = temporary;
        sx = 0;
        sy = 0;
    }
    cairo_save(cr_);
    if (pixelExact()) cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    // The offset places the source's origin, not the region: with sx = 10 and dx = 50 it is 40, so
    // source column 10 lands on column 50. The rectangle below limits the copy to the region.
    cairo_set_source_surface(cr_, from, dx - sx, dy - sy);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr_, dx, dy, w, h);
    cairo_fill(cr_);
    cairo_restore(cr_);
    if (temporary) cairo_surface_destroy(temporary);
}

void GuiDC::drawBitmap(const GuiBitmap& bitmap, int x, int y, int w, int h)
{
    if (!bitmap.isLoaded() || w <= 0 || h <= 0 || !ready()) return;
    // w and h crop the picture but never stretch it: 50 asked of a bitmap 32 wide draws 32. They
    // count bitmap pixels, before scaling.
    const int cw = std::min(w, bitmap.width());
    const int ch = std::min(h, bitmap.height());
    const double s = static_cast<double>(mult_) / div_;
    cairo_save(cr_);
    // Translation comes before scaling, because devX() and devY() already return device positions.
    cairo_translate(cr_, devX(x), devY(y));
    cairo_scale(cr_, s, s);
    cairo_set_source_surface(cr_, bitmap.surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr_),
                             pixelExact() ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_rectangle(cr_, 0, 0, cw, ch);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

// --- memory context -------------------------------------------------------------

GuiMemoryDC::GuiMemoryDC(int width, int height) : GuiDC(GuiDCKind::screen)
{
    // Sizes below 1 are raised to 1, so there is a pixel to draw on.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width),
                                                    std::max(1, height));
    attachSurface(s, 1.0);
    // attachSurface() holds its own reference, so dropping the creator's leaves the context as the
    // owner.
    cairo_surface_destroy(s);
    cairo_save(cairo());
    // A new cairo image starts zeroed, which is black in RGB24; the context is meant to start
    // white.
    cairo_set_source_rgb(cairo(), 1, 1, 1);
    cairo_paint(cairo());
    cairo_restore(cairo());
}

bool GuiMemoryDC::writePng(const char* path) const
{
    if (!path || !surface()) return false;
    // Drawing that cairo still holds back must reach the image before it is written.
    cairo_surface_flush(surface());
    return cairo_surface_write_to_png(surface(), path) == CAIRO_STATUS_SUCCESS;
}

// --- printer context ------------------------------------------------------------

GuiPrinterDC::GuiPrinterDC(const char* path) : GuiDC(GuiDCKind::printer), path_(path ? path : "")
{
}

GuiPrinterDC::~GuiPrinterDC()
{
    // The job is closed here because the base destructor only detaches the surface and knows
    // nothing of pages.
    endJob();
}

int GuiPrinterDC::beginJob()
{
    // Starting again within a job succeeds and leaves the running job alone.
    if (inJob_) return 1;
    if (path_.empty()) return 0;
    // A4 in points: 210 x 297 mm.
    cairo_surface_t* s =
        cairo_pdf_surface_create(path_.c_str(), 210.0 / 25.4 * 72.0, 297.0 / 25.4 * 72.0);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return 0;
    }
    attachSurface(s, kPointsPerPrinterUnit);
    cairo_surface_destroy(s);
    inJob_ = true;
    jobOk_ = false;
    // The first page is open from the start, so a beginPage() right after this changes nothing and
    // drawing may begin at once.
    pageOpen_ = true;
    pageDrawn_ = false;
    pages_ = 0;
    return 1;
}

void GuiPrinterDC::beginPage()
{
    if (!inJob_ || pageOpen_) return;
    pageOpen_ = true;
    pageDrawn_ = false;
}

void GuiPrinterDC::endPage()
{
    // An open page is put out even if nothing was drawn on it; a second endPage() in a row does
    // nothing.
    if (!inJob_ || !pageOpen_) return;
    cairo_show_page(cairo());
    pageOpen_ = false;
    ++pages_;
}

void GuiPrinterDC::endJob()
{
    if (!inJob_) return;
    // A last page left blank is dropped unless it would be the only one, so a job has at least one
    // page. After one finished page, beginPage() and endJob() with no drawing between them still
    // give one page.
    if (pageOpen_ && (pageDrawn_ || pages_ == 0)) {
        cairo_show_page(cairo());
        ++pages_;
    }
    pageOpen_ = false;
    inJob_ = false;
    cairo_surface_finish(surface());  // writes the rest of the file
    // A write that failed on the way (a full disk) leaves its mark here.
    jobOk_ = cairo_surface_status(surface()) == CAIRO_STATUS_SUCCESS;
    // Detached only after the status has been read from the surface; from here on ready() refuses
    // drawing until the next beginJob().
    detachSurface();
}

void GuiPrinterDC::willDraw()
{
    // Drawing after endPage() without a beginPage() opens the next page by itself.
    if (!pageOpen_) {
        pageOpen_ = true;
    }
    pageDrawn_ = true;
}
