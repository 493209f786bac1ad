#include "GuiDC.h"

#include "GuiBitmap.h"
#include "GuiPango.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A dashed pen: 6 pixels drawn, 3 left out.
constexpr int kDashOn = 6;
constexpr int kDashPeriod = 9;
const double kDashes[2] = {6.0, 3.0};

// Points per printer unit (a third of a millimetre).
constexpr double kPointsPerPrinterUnit = 72.0 / GUI_PRINTER_UNITS_PER_INCH;

int scaled(int v, int mult, int div)
{
    return static_cast<int>(static_cast<long long>(v) * mult / div);
}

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
    detachSurface();
    surface_ = cairo_surface_reference(surface);
    cr_ = cairo_create(surface_);
    if (unitsToSurface != 1.0) cairo_scale(cr_, unitsToSurface, unitsToSurface);
    if (pixelExact()) cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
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
    div_ = div > 0 ? div : 1;
}

int GuiDC::devX(int x) const
{
    return tx_ + scaled(x, mult_, div_);
}

int GuiDC::devY(int y) const
{
    return ty_ + scaled(y, mult_, div_);
}

int GuiDC::width() const
{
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
    willDraw();
    return true;
}

void GuiDC::setSourceColor(const GuiColor& c)
{
    cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void GuiDC::fillDeviceRect(int x0, int y0, int x1, int y1)
{
    if (x1 <= x0 || y1 <= y0) return;
    cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr_);
}

void GuiDC::clear()
{
    if (!ready()) return;
    cairo_save(cr_);
    setSourceColor(background_);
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
    if (n == 0) return;
    const bool xMajor = dx >= dy;
    const int sMajor = xMajor ? (x1 >= x0 ? 1 : -1) : (y1 >= y0 ? 1 : -1);
    const int sMinor = xMajor ? (y1 >= y0 ? 1 : -1) : (x1 >= x0 ? 1 : -1);
    const long long major0 = xMajor ? x0 : y0;
    const long long minor0 = xMajor ? y0 : x0;
    const long long dMinor = xMajor ? dy : dx;
    const int pw = pen_.drawnWidth();
    const int off = (pw - 1) / 2;
    const bool dashed = pen_.isDashed();
    cairo_new_path(cr_);

    // Only the steps whose major coordinate lies on the surface matter.
    const long long limit = (xMajor ? width() : height()) + pw;
    long long iFrom = 0;
    long long iTo = n - 1;
    if (sMajor > 0) {
        iFrom = std::max(iFrom, -pw - major0);
        iTo = std::min(iTo, limit - major0);
    } else {
        iFrom = std::max(iFrom, major0 - limit);
        iTo = std::min(iTo, major0 + pw);
    }

    auto minorAt = [&](long long i) {
        return minor0 + sMinor * ((2 * i * dMinor + n) / (2LL * n));
    };
    auto emitRun = [&](long long iStart, long long iEnd, long long minor) {
        long long a = major0 + sMajor * iStart;
        long long b = major0 + sMajor * iEnd;
        if (a > b) std::swap(a, b);
        if (xMajor) {
            cairo_rectangle(cr_, a - off, minor - off, b - a + pw, pw);
        } else {
            cairo_rectangle(cr_, minor - off, a - off, pw, b - a + pw);
        }
    };

    if (iFrom <= iTo) {
        long long runStart = -1;
        long long runMinor = 0;
        for (long long i = iFrom; i <= iTo; ++i) {
            const bool on = !dashed || (dashPhase + i) % kDashPeriod < kDashOn;
            const long long m = minorAt(i);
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
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr_);
    }
    dashPhase += n;
}

void GuiDC::vectorLine(int x0, int y0, int x1, int y1)
{
    if (x0 == x1 && y0 == y1) return;
    cairo_move_to(cr_, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr_, x1 + 0.5, y1 + 0.5);
    outlinePath();
}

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
    cairo_save(cr_);
    setSourceColor(pen_.getColor());
    cairo_set_line_width(cr_, pen_.drawnWidth());
    if (pen_.isDashed()) cairo_set_dash(cr_, kDashes, 2, 0);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void GuiDC::drawPoint(int x, int y)
{
    if (!ready()) return;
    setSourceColor(pen_.getColor());
    const int px = devX(x);
    const int py = devY(y);
    fillDeviceRect(px, py, px + 1, py + 1);
}

void GuiDC::drawLine(int x, int y, int x1, int y1)
{
    if (!ready()) return;
    setSourceColor(pen_.getColor());
    int phase = 0;
    thinLine(devX(x), devY(y), devX(x1), devY(y1), phase);
}

void GuiDC::drawLines(const GuiLine* lines, int count)
{
    if (!lines || count <= 0 || !ready()) return;
    setSourceColor(pen_.getColor());
    for (int i = 0; i < count; ++i) {
        int phase = 0;
        thinLine(devX(lines[i].x), devY(lines[i].y), devX(lines[i].x1), devY(lines[i].y1), phase);
    }
}

// --- areas --------------------------------------------------------------------

void GuiDC::drawPolygon(const GuiPoint* points, int count, int fillRule)
{
    if (!points || count <= 0 || !ready()) return;
    cairo_new_path(cr_);
    for (int i = 0; i < count; ++i) {
        cairo_line_to(cr_, devX(points[i].x), devY(points[i].y));
    }
    cairo_close_path(cr_);
    if (!brush_.isHollow()) {
        setSourceColor(brush_.getColor());
        cairo_set_fill_rule(cr_, fillRule == GUI_FILL_EVEN_ODD ? CAIRO_FILL_RULE_EVEN_ODD
                                                               : CAIRO_FILL_RULE_WINDING);
        if (pixelExact()) {
            cairo_fill(cr_);
        } else {
            cairo_fill_preserve(cr_);
        }
    }
    if (!pixelExact()) {
        outlinePath();
        return;
    }
    cairo_new_path(cr_);
    setSourceColor(pen_.getColor());
    int phase = 0;
    for (int i = 0; i + 1 < count; ++i) {
        pixelLine(devX(points[i].x), devY(points[i].y), devX(points[i + 1].x),
                  devY(points[i + 1].y), phase);
    }
    if (points[count - 1].x != points[0].x || points[count - 1].y != points[0].y) {
        pixelLine(devX(points[count - 1].x), devY(points[count - 1].y), devX(points[0].x),
                  devY(points[0].y), phase);
    } else if (count == 1) {
        drawPoint(points[0].x, points[0].y);
    }
}

void GuiDC::drawRectangle(int x, int y, int w, int h)
{
    if (!ready()) return;
    int x0 = devX(x), x1 = devX(x + w);
    int y0 = devY(y), y1 = devY(y + h);
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    if (x0 == x1 || y0 == y1) return;
    if (!brush_.isHollow()) {
        setSourceColor(brush_.getColor());
        fillDeviceRect(x0, y0, x1, y1);
    }
    setSourceColor(pen_.getColor());
    if (pen_.isDashed()) {
        if (pixelExact()) {
            int phase = 0;
            pixelLine(x0, y0, x1 - 1, y0, phase);
            pixelLine(x1 - 1, y0, x1 - 1, y1 - 1, phase);
            pixelLine(x1 - 1, y1 - 1, x0, y1 - 1, phase);
            pixelLine(x0, y1 - 1, x0, y0, phase);
            if (x1 - x0 == 1 && y1 - y0 == 1) fillDeviceRect(x0, y0, x1, y1);
        } else {
            cairo_rectangle(cr_, x0 + 0.5, y0 + 0.5, x1 - x0 - 1, y1 - y0 - 1);
            outlinePath();
        }
        return;
    }
    // The outline: the pen's width of outermost rows and columns.
    const int pw = pen_.drawnWidth();
    if (2 * pw >= x1 - x0 || 2 * pw >= y1 - y0) {
        fillDeviceRect(x0, y0, x1, y1);
        return;
    }
    cairo_rectangle(cr_, x0, y0, x1 - x0, pw);
    cairo_rectangle(cr_, x0, y1 - pw, x1 - x0, pw);
    cairo_rectangle(cr_, x0, y0 + pw, pw, y1 - y0 - 2 * pw);
    cairo_rectangle(cr_, x1 - pw, y0 + pw, pw, y1 - y0 - 2 * pw);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
}

void GuiDC::ellipsePath(double x0, double y0, double x1, double y1)
{
    const double rx = (x1 - x0) / 2;
    const double ry = (y1 - y0) / 2;
    cairo_new_sub_path(cr_);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
        return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, x0 + rx, y0 + ry);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void GuiDC::roundedPath(double x0, double y0, double x1, double y1, double rx, double ry)
{
    rx = std::min(rx, (x1 - x0) / 2);
    ry = std::min(ry, (y1 - y0) / 2);
    cairo_new_sub_path(cr_);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
        return;
    }
    auto corner = [&](double cx, double cy, double a0, double a1) {
        cairo_save(cr_);
        cairo_translate(cr_, cx, cy);
        cairo_scale(cr_, rx, ry);
        cairo_arc(cr_, 0, 0, 1, a0, a1);
        cairo_restore(cr_);
    };
    corner(x1 - rx, y0 + ry, -M_PI / 2, 0);
    corner(x1 - rx, y1 - ry, 0, M_PI / 2);
    corner(x0 + rx, y1 - ry, M_PI / 2, M_PI);
    corner(x0 + rx, y0 + ry, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

// An ellipse (corner < 0) or a rounded rectangle inside the device box.
void GuiDC::curvedShape(int x0, int y0, int x1, int y1, int corner)
{
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    if (x0 == x1 || y0 == y1) return;
    auto path = [&](double inset) {
        cairo_new_path(cr_);
        if (corner < 0) {
            ellipsePath(x0 + inset, y0 + inset, x1 - inset, y1 - inset);
        } else {
            const double r = std::max(0.0, corner / 2.0 - inset);
            roundedPath(x0 + inset, y0 + inset, x1 - inset, y1 - inset, r, r);
        }
    };
    if (!brush_.isHollow()) {
        path(0);
        setSourceColor(brush_.getColor());
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr_);
    }
    const int pw = pen_.drawnWidth();
    if (2 * pw >= x1 - x0 || 2 * pw >= y1 - y0) {
        path(0);
        setSourceColor(pen_.getColor());
        cairo_fill(cr_);
        return;
    }
    path(pw / 2.0);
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
    const int baseline = isPrinter() ? devY(y) : devY(y) - m.descent;
    const int w = text_->width(font_, text);
    if (!brush_.isHollow()) {
        setSourceColor(brush_.getColor());
        fillDeviceRect(px, baseline - m.ascent, px + w, baseline + m.descent);
    }
    PangoLayout* layout = text_->layoutFor(font_, text);
    setSourceColor(pen_.getColor());
    cairo_move_to(cr_, px, baseline);
    pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(layout, 0));
    cairo_new_path(cr_);
}

// --- pixels ---------------------------------------------------------------------

void GuiDC::copyFrom(const GuiDC& source, int sx, int sy, int w, int h, int dx, int dy)
{
    if (w <= 0 || h <= 0 || !source.surface_ || !ready()) return;
    cairo_surface_t* from = source.surface_;
    cairo_surface_t* temporary = nullptr;
    if (from == surface_) {
        // Overlapping copies within one image go through a copy of the region.
        temporary = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* t = cairo_create(temporary);
        cairo_set_operator(t, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(t, from, -sx, -sy);
        cairo_paint(t);
        cairo_destroy(t);
        from = temporary;
        sx = 0;
        sy = 0;
    }
    cairo_save(cr_);
    if (pixelExact()) cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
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
    const int cw = std::min(w, bitmap.width());
    const int ch = std::min(h, bitmap.height());
    const double s = static_cast<double>(mult_) / div_;
    cairo_save(cr_);
    cairo_translate(cr_, devX(x), devY(y));
    cairo_scale(cr_, s, s);
    cairo_set_source_surface(cr_, bitmap.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_),
                             pixelExact() ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_rectangle(cr_, 0, 0, cw, ch);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

// --- memory context -------------------------------------------------------------

GuiMemoryDC::GuiMemoryDC(int width, int height) : GuiDC(GuiDCKind::screen)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width),
                                                    std::max(1, height));
    attachSurface(s, 1.0);
    cairo_surface_destroy(s);
    cairo_save(cairo());
    cairo_set_source_rgb(cairo(), 1, 1, 1);
    cairo_paint(cairo());
    cairo_restore(cairo());
}

bool GuiMemoryDC::writePng(const char* path) const
{
    if (!path || !surface()) return false;
    cairo_surface_flush(surface());
    return cairo_surface_write_to_png(surface(), path) == CAIRO_STATUS_SUCCESS;
}

// --- printer context ------------------------------------------------------------

GuiPrinterDC::GuiPrinterDC(const char* path) : GuiDC(GuiDCKind::printer), path_(path ? path : "")
{
}

GuiPrinterDC::~GuiPrinterDC()
{
    endJob();
}

int GuiPrinterDC::beginJob()
{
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
    if (!inJob_ || !pageOpen_) return;
    cairo_show_page(cairo());
    pageOpen_ = false;
    ++pages_;
}

void GuiPrinterDC::endJob()
{
    if (!inJob_) return;
    if (pageOpen_ && (pageDrawn_ || pages_ == 0)) {
        cairo_show_page(cairo());
        ++pages_;
    }
    pageOpen_ = false;
    inJob_ = false;
    cairo_surface_finish(surface());  // writes the rest of the file
    detachSurface();
}

void GuiPrinterDC::willDraw()
{
    if (!pageOpen_) {
        pageOpen_ = true;
    }
    pageDrawn_ = true;
}
