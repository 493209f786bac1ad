/*
 * Keeps the pane's picture in an off-screen image surface that exists from the first setSize on.
 * Drawing through the context and changing the size both set one flag, which takeDrawn hands over
 * and clears so that the window layer knows when to paint. The scroll-bar and cursor setters store
 * their values first and then notify the native peer, if there is one.
 */
#include "GuiCanvasPane.h"

#include "GuiBackend.h"
#include "GuiCmdWindow.h"
#include "GuiDC.h"

#include <algorithm>

// The pane's screen context: a GuiDC on the pane's image surface (replaced
// when the pane changes size) that tells the pane when it was drawn on.
class GuiPaneDC : public GuiDC {
public:
    // The base starts with a null surface; the first setSize supplies one through replaceSurface.
    explicit GuiPaneDC(GuiCanvasPane& pane) : GuiDC(nullptr), pane_(pane) {}

protected:
    void willDraw() override { pane_.markDrawn(); }

private:
    GuiCanvasPane& pane_;
};

namespace {
int percent(int v) { return std::min(100, std::max(0, v)); }
} // namespace

GuiCanvasPane::GuiCanvasPane() : dc_(new GuiPaneDC(*this)) {}

GuiCanvasPane::~GuiCanvasPane()
{
    dc_.reset();
    if (surface_)
        cairo_surface_destroy(surface_);
}

void GuiCanvasPane::hPage(int shown, int top) { setHScrollBar(shown, top); }
void GuiCanvasPane::vPage(int shown, int top) { setVScrollBar(shown, top); }
void GuiCanvasPane::hScroll(int) {}
void GuiCanvasPane::vScroll(int) {}
void GuiCanvasPane::mouseDown(int, int, int) {}
void GuiCanvasPane::mouseUp(int, int, int) {}
void GuiCanvasPane::mouseMove(int, int, int) {}
void GuiCanvasPane::mouseMotion(int, int) {}
void GuiCanvasPane::enterFocus() {}
void GuiCanvasPane::leaveFocus() {}
void GuiCanvasPane::redraw(int, int, int, int) {}
void GuiCanvasPane::resize(int, int) {}

void GuiCanvasPane::barsChanged()
{
    // There is no window before attach and no peer before show; until then the values are just
    // stored.
    if (window_ && window_->peer())
        window_->peer()->scrollBarsChanged();
}

void GuiCanvasPane::setHScrollBar(int shown, int top)
{
    // Each value is clamped by itself: 130 becomes 100 and -5 becomes 0.
    hShown_ = percent(shown);
    hTop_ = percent(top);
    barsChanged();
}

void GuiCanvasPane::setVScrollBar(int shown, int top)
{
    vShown_ = percent(shown);
    vTop_ = percent(top);
    barsChanged();
}

void GuiCanvasPane::showHScrollBar(bool visible)
{
    hVisible_ = visible;
    barsChanged();
}

void GuiCanvasPane::showVScrollBar(bool visible)
{
    vVisible_ = visible;
    barsChanged();
}

void GuiCanvasPane::setRoom(int width, int height, int vBarWidth, int hBarHeight)
{
    roomWidth_ = std::max(0, width);
    roomHeight_ = std::max(0, height);
    vBarWidth_ = std::max(0, vBarWidth);
    hBarHeight_ = std::max(0, hBarHeight);
}

void GuiCanvasPane::setCursor(GuiCursor cursor)
{
    cursor_ = cursor;
    if (window_ && window_->peer())
        window_->peer()->cursorChanged();
}

GuiDC* GuiCanvasPane::getDC() const { return dc_.get(); }

bool GuiCanvasPane::takeDrawn()
{
    const bool drawn = drawn_;
    drawn_ = false;
    return drawn;
}

void GuiCanvasPane::setSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    // Testing surface_ lets a first call with 0 by 0 through, so that a surface exists afterwards.
    if (surface_ && width == width_ && height == height_)
        return;
    // A pane of 0 by 40 gets a surface of 1 by 40, while width() still reports 0.
    cairo_surface_t* next = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width),
                                                       std::max(1, height));
    cairo_t* cr = cairo_create(next);
    const GuiColor& bg = dc_->getBackgroundColor();
    cairo_set_source_rgb(cr, bg.r / 255.0, bg.g / 255.0, bg.b / 255.0);
    cairo_paint(cr);
    // Growing from 200 to 300 pixels wide keeps columns 0 to 199 and leaves 200 to 299 in the
    // background colour.
    if (surface_) {
        cairo_set_source_surface(cr, surface_, 0, 0);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    // The context moves to the new surface before the pane releases the old one.
    dc_->replaceSurface(next);
    if (surface_)
        cairo_surface_destroy(surface_);
    surface_ = next;
    width_ = width;
    height_ = height;
    drawn_ = true;
}
