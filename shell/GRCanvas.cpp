#include "GRCanvas.h"

#include "GRPage.h"
#include "ShellEditorServices.h"
#include "ShellStart.h"

#include "UIStyle.h"

#include "GuiCanvasPane.h"
#include "GuiDC.h"

#include <algorithm>
#include <cstdio>

namespace {

// The offset after paging: `top` percent of the area's far edge, not
// below 0 (and not limited from above).
int pagedOffset(int top, int farEdge)
{
    const int offset = static_cast<int>(static_cast<long long>(top) * farEdge / 100);
    return offset < 0 ? 0 : offset;
}

// The offset after stepping by 10 pixels a step: not below 0, and not past
// the point where the viewport's far edge meets the area's far edge. (The
// view starts at the canvas origin, so measuring from the area's near edge
// would leave the last pixels of content that starts right of or below the
// origin out of reach.)
int steppedOffset(int offset, int steps, int farEdge, int viewLength)
{
    offset = std::min(std::max(0, offset + 10 * steps), farEdge - viewLength);
    return offset < 0 ? 0 : offset;
}

// Where along one direction the buffer starts, in canvas coordinates, to
// hold a view at `offset` of `viewLength`: at the content's origin while the
// view lies within the buffer's length from there; else with the view in
// the middle of the buffer, so that scrolling either way stays within it
// for a while.
int bufferOrigin(int offset, int viewLength, int bufferLength)
{
    if (offset + viewLength <= bufferLength) return 0;
    return offset - (bufferLength - viewLength) / 2;
}

// The length of a view along one direction: the placement cut to the pane's
// length, inset by 2 pixels on both sides.
int viewLengthIn(int placementStart, int placementEnd, int paneLength)
{
    return std::max(0, std::min(placementEnd, paneLength) - 2 - (placementStart + 2));
}

// Sets one of the pane's scroll bars in percent of the area's far edge: the
// thumb never below 5, the position never below 0, neither above 100. A far
// edge at 0 or less (an area ending left of or at the canvas origin) shows
// the whole content: thumb 100 at position 0. `needed` tells whether the
// bar shows.
void showScrollBar(bool horizontal, int viewLength, int offset, int farEdge, bool needed)
{
    GuiCanvasPane* pane = GRPage::getPane();
    if (!pane) return;
    int shown = 100;
    int top = 0;
    if (farEdge > 0) {
        shown = std::min(100, static_cast<int>(static_cast<long long>(viewLength) * 100 / farEdge));
        if (shown <= 5) shown = 5;
        top = std::min(100, static_cast<int>(static_cast<long long>(offset) * 100 / farEdge));
        if (top <= 0) top = 0;
    }
    if (horizontal) {
        pane->setHScrollBar(shown, top);
        pane->showHScrollBar(needed);
    } else {
        pane->setVScrollBar(shown, top);
        pane->showVScrollBar(needed);
    }
}

} // namespace

GRCanvas::GRCanvas(const char* name) : GRGroup(nullptr, 0, 0), name_(name ? name : "")
{
    setMode(2);
    getRegistry().add(this, name_);
}

GRCanvas::~GRCanvas()
{
    // The children go while this is still a canvas, so their bindings leave
    // its list; the dead ones it still lists are let go of.
    deleteAll();
    clearBindings();
    getRegistry().removeElement(this, name_);
}

int GRCanvas::classId() const { return GR_CANVAS; }

const char* GRCanvas::getName() const { return name_.getCValue(); }

GRBBox& GRCanvas::getViewport() { return viewport_; }

void GRCanvas::clipToView(int& x0, int& y0, int& x1, int& y1, int& dx, int& dy)
{
    const int oldX0 = x0;
    const int oldY0 = y0;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    const int maxX = viewport_.x1 - viewport_.x0 - 1;
    const int maxY = viewport_.y1 - viewport_.y0 - 1;
    if (x1 > maxX) x1 = maxX;
    if (y1 > maxY) y1 = maxY;
    dx = x0 - oldX0;
    dy = y0 - oldY0;
}

void GRCanvas::getScrollArea(int& x0, int& y0, int& x1, int& y1)
{
    scrollArea_.get(x0, y0, x1, y1);
    shellEditorServices()->extendArea(this, x0, y0, x1, y1);
}

void GRCanvas::viewToPane(int& x0, int& y0, int& x1, int& y1)
{
    x0 += viewport_.x0;
    y0 += viewport_.y0;
    x1 += viewport_.x0;
    y1 += viewport_.y0;
}

void GRCanvas::paneToView(int& x0, int& y0, int& x1, int& y1)
{
    x0 -= viewport_.x0;
    y0 -= viewport_.y0;
    x1 -= viewport_.x0;
    y1 -= viewport_.y0;
}

void GRCanvas::canvasToView(int& x, int& y)
{
    x -= scrollX_;
    y -= scrollY_;
}

void GRCanvas::viewToCanvas(int& x, int& y)
{
    x += scrollX_;
    y += scrollY_;
}

void GRCanvas::vPage(int /*shown*/, int top)
{
    int x0, y0, x1, y1;
    getScrollArea(x0, y0, x1, y1);
    scrollY_ = pagedOffset(top, y1);
    GRPage::redraw(0);
}

void GRCanvas::hPage(int /*shown*/, int top)
{
    int x0, y0, x1, y1;
    getScrollArea(x0, y0, x1, y1);
    scrollX_ = pagedOffset(top, x1);
    GRPage::redraw(0);
}

void GRCanvas::hScroll(int steps)
{
    int x0, y0, x1, y1;
    getScrollArea(x0, y0, x1, y1);
    scrollX_ = steppedOffset(scrollX_, steps, x1, viewport_.x1 - viewport_.x0);
    GRPage::redraw(0);
    std::fputs("HEIHSCROLL \n", stdout);
    std::fflush(stdout);
}

void GRCanvas::vScroll(int steps)
{
    int x0, y0, x1, y1;
    getScrollArea(x0, y0, x1, y1);
    scrollY_ = steppedOffset(scrollY_, steps, y1, viewport_.y1 - viewport_.y0);
    GRPage::redraw(0);
}

// A bar shows only while there is something to scroll to along it: content
// beyond the view, or an offset that is not 0 yet (so that the view can be
// brought back). As the bars take room from the pane, the view is measured
// in the room the pane shares with them: without bars, and less the other
// bar's room once that one shows. So two bars never keep each other shown
// for content that fits the pane without them.
void GRCanvas::scrollBarsNeeded(int farX, int farY, bool& across, bool& down) const
{
    across = down = false;
    GuiCanvasPane* pane = GRPage::getPane();
    if (!pane) return;
    const int roomW = pane->roomWidth();
    const int roomH = pane->roomHeight();
    const int wide = viewLengthIn(placement_.x0, placement_.x1, roomW);
    const int narrow = viewLengthIn(placement_.x0, placement_.x1, roomW - pane->vScrollBarWidth());
    const int tall = viewLengthIn(placement_.y0, placement_.y1, roomH);
    const int low = viewLengthIn(placement_.y0, placement_.y1, roomH - pane->hScrollBarHeight());
    across = farX > wide || scrollX_ > 0;
    down = farY > tall || scrollY_ > 0;
    if (down && !across) across = farX > narrow;
    if (across && !down) down = farY > low;
    if (down && !across) across = farX > narrow;
}

void GRCanvas::updateHScrollBar(int /*x0*/, int /*y0*/, int x1, int y1)
{
    if (!drivesScrollBars_) return;
    bool across, down;
    scrollBarsNeeded(x1, y1, across, down);
    showScrollBar(true, viewport_.x1 - viewport_.x0, scrollX_, x1, across);
}

void GRCanvas::updateVScrollBar(int /*x0*/, int /*y0*/, int x1, int y1)
{
    if (!drivesScrollBars_) return;
    bool across, down;
    scrollBarsNeeded(x1, y1, across, down);
    showScrollBar(false, viewport_.y1 - viewport_.y0, scrollY_, y1, down);
}

// The list holds each binding it keeps (GRBinding::hold), so that a dead one
// is not freed while a hit test may still look at it.
void GRCanvas::removeBinding(GRBinding* binding)
{
    if (bindings_.remove(binding)) GRBinding::letGo(binding);
}

void GRCanvas::addBinding(GRBinding* binding)
{
    if (bindings_.append(binding)) GRBinding::hold(binding);
}

void GRCanvas::clearBindings()
{
    for (int i = 0; i < bindings_.count(); ++i) GRBinding::letGo(bindings_.at(i));
    bindings_.clear();
}

GuiDC* GRCanvas::getBuffer() const { return buffer_.get(); }

void GRCanvas::scrollToOrigin()
{
    scrollX_ = 0;
    scrollY_ = 0;
}

void GRCanvas::deleteBuffer()
{
    buffer_.reset();
    bufferDrawn_ = false;
}

void GRCanvas::draw(int full)
{
    if (!shellDrawingEnabled) return;

    GuiCanvasPane* pane = GRPage::getPane();
    const int paneWidth = pane ? pane->width() : 0;
    const int paneHeight = pane ? pane->height() : 0;
    int x0 = placement_.x0;
    int y0 = placement_.y0;
    int x1 = std::min(placement_.x1, paneWidth);
    int y1 = std::min(placement_.y1, paneHeight);
    x0 += 2;
    y0 += 2;
    x1 -= 2;
    y1 -= 2;
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    const int oldWidth = viewport_.x1 - viewport_.x0;
    const int oldHeight = viewport_.y1 - viewport_.y0;
    viewport_.set(x0, y0, x1, y1);
    // A view of another size (the window was resized) keeps no offset
    // beyond what the content needs: a larger window shows no blank past the
    // content's far edge, and no bar for content that now fits.
    if (x1 - x0 != oldWidth || y1 - y0 != oldHeight) {
        int ax0, ay0, ax1, ay1;
        getScrollArea(ax0, ay0, ax1, ay1);
        scrollX_ = std::max(0, std::min(scrollX_, ax1 - (x1 - x0)));
        scrollY_ = std::max(0, std::min(scrollY_, ay1 - (y1 - y0)));
    }

    // The buffer holds at least what the view shows, whatever the size of
    // the content: it keeps a window of the content around the view.
    const int w = x1 - x0;
    const int h = y1 - y0;
    const int bufferWidth = std::max(CANVAS_BUFFER_WIDTH, w);
    const int bufferHeight = std::max(CANVAS_BUFFER_HEIGHT, h);
    if (buffer_ && (buffer_->width() < bufferWidth || buffer_->height() < bufferHeight)) buffer_.reset();
    if (!buffer_) {
        buffer_.reset(new GuiMemoryDC(bufferWidth, bufferHeight));
        if (UIColor* white = UIColor::lookup(BVStr("WHITE")))
            buffer_->setBackgroundColor(white->getGuiColor());
        if (UIBrush* filled = UIBrush::lookup(BVStr("FILLED"))) buffer_->setBrush(*filled);
        bufferDrawn_ = false;
    }

    if (w > 0 && h > 0) {
        GuiDC* page = GRPage::getBufferDC();
        if (page) page->drawRectangle(x0 - 1, y0 - 1, w + 1, h + 1);
        // The tree is drawn when asked for, and also when the view has
        // moved beyond the part of the content the buffer holds (scrolled
        // along a long line, say): the buffer then holds another part.
        const bool holdsView = bufferDrawn_ && bufferX_ <= scrollX_ && bufferY_ <= scrollY_ &&
                               scrollX_ + w <= bufferX_ + buffer_->width() &&
                               scrollY_ + h <= bufferY_ + buffer_->height();
        if (full || !holdsView) {
            bufferX_ = bufferOrigin(scrollX_, w, buffer_->width());
            bufferY_ = bufferOrigin(scrollY_, h, buffer_->height());
            buffer_->clear();
            buffer_->setTranslation(-bufferX_, -bufferY_);
            GRGroup::draw(buffer_.get());
            buffer_->setTranslation(0, 0);
            bufferDrawn_ = true;
        }
        for (GuiDC* to : {page, GRPage::getScreenDC()})
            if (to) to->copyFrom(*buffer_, scrollX_ - bufferX_, scrollY_ - bufferY_, w, h, x0, y0);
    }

    // The extent as drawn: drawing lays out what changed since the last
    // draw (the series table rebuilds its rows), so it is taken after.
    int ax0, ay0, ax1, ay1;
    if (getAbsBBox(ax0, ay0, ax1, ay1))
        scrollArea_.set(ax0, ay0, ax1, ay1);
    else
        scrollArea_.set(0, 0, 100, 100);
    int sx0, sy0, sx1, sy1;
    getScrollArea(sx0, sy0, sx1, sy1);
    updateHScrollBar(sx0, sy0, sx1, sy1);
    updateVScrollBar(sx0, sy0, sx1, sy1);
    GRBinding::collectForCanvas(this);
    GRPage::drawLamps();
}

void GRCanvas::setBindingState(GRBinding* binding, int state)
{
    if (binding && binding->getComp()) binding->getComp()->setState(state);
}

void GRCanvas::paneToViewPoint(int& x, int& y)
{
    x -= viewport_.x0;
    y -= viewport_.y0;
}

void GRCanvas::leave()
{
    if (GuiCanvasPane* pane = GRPage::getPane()) pane->setCursor(GuiCursor::arrow);
}

void GRCanvas::enter() {}

GRCanvas* GRCanvas::getOrCreate(const char* name)
{
    GRCanvas* canvas = lookup(name);
    return canvas ? canvas : new GRCanvas(name);
}

GRCanvas* GRCanvas::lookup(const char* name) { return getRegistry().find(BVStr(name ? name : "")); }

BVHashList<GRCanvas>& GRCanvas::getRegistry()
{
    static BVHashList<GRCanvas>* canvases = new BVHashList<GRCanvas>;  // kept to the end
    return *canvases;
}
