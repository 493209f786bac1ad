/*
 * Shows hover and drag looks as pictures copied straight onto the screen; the page buffer stays
 * without them, so copying it back erases them. Three file-wide slots hold at most one feedback
 * each, and the set functions go through update, which creates, keeps, replaces or deletes the
 * slot's object. A feedback keeps its position in canvas coordinates for drawing and, once shown,
 * its visible rectangle in pane coordinates for erasing. Its component is looked up through the
 * held binding each time, because it may have gone meanwhile. The drop slot mainly remembers which
 * binding would receive a drop.
 */
#include "GRFeedback.h"

#include "GRCanvas.h"
#include "GRPage.h"

#include "GRComp.h"

#include "GuiDC.h"

#include <algorithm>

namespace {

// The three feedbacks; each owns its object.
GRFeedback* hoverFeedback = nullptr;
GRFeedback* dragFeedback = nullptr;
GRFeedback* dropFeedback = nullptr;

} // namespace

GRFeedback::GRFeedback(GRBinding* binding, int x, int y)
    : binding_(binding), canvas_(nullptr), savedState_(0)
{
    GRBinding::hold(binding_);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (GRComp* comp = getComp()) {
        GRGroup* canvas = comp->getCanvas();
        canvas_ = canvas ? static_cast<GRCanvas*>(canvas) : nullptr;
        // Read before the first picture, because drawInState puts this state back after drawing.
        savedState_ = comp->getState();
        comp->getAbsBBox(x0, y0, x1, y1);
    }
    position_.set(x0, y0, x1, y1);
    shownRect_.set(x0, y0, x1, y1);
    // Where the pointer holds the item: a box starting at (100, 50) pressed at (112, 57) gives 12
    // and 7, and moveTo at (212, 107) then puts the corner at (200, 100).
    grabX_ = x - x0;
    grabY_ = y - y0;
    // Box corners are inclusive, hence the + 1: 100 to 139 is 40 pixels. Without a component the
    // box is all zeros and the picture 1 x 1.
    picture_.reset(new GuiMemoryDC(std::max(1, x1 - x0 + 1), std::max(1, y1 - y0 + 1)));
    takePicture(1);
}

GRFeedback::~GRFeedback()
{
    hide();
    GRBinding::letGo(binding_);
}

GRComp* GRFeedback::getComp() const { return binding_ ? binding_->getComp() : nullptr; }

GRBinding* GRFeedback::getBinding() const { return binding_; }

void GRFeedback::retake() { takePicture(savedState_); }

void GRFeedback::takePicture(int state)
{
    int x0, y0, x1, y1;
    position_.get(x0, y0, x1, y1);
    GuiDC* page = GRPage::getBufferDC();
    if (canvas_ && page) {
        // The page under the component, as the page buffer holds it.
        int px0 = x0, py0 = y0, px1 = x1, py1 = y1;
        canvas_->canvasToView(px0, py0);
        canvas_->canvasToView(px1, py1);
        canvas_->viewToPane(px0, py0, px1, py1);
        // The copy needs picture coordinates, and an earlier call may have left a translation.
        // Afterwards the shift by -x0, -y0 lets the component draw at its canvas position and land
        // at the picture's origin.
        picture_->setTranslation(0, 0);
        picture_->copyFrom(*page, px0, py0, x1 - x0 + 1, y1 - y0 + 1, 0, 0);
    }
    picture_->setTranslation(-x0, -y0);
    drawInState(state);
}

void GRFeedback::drawInState(int state)
{
    GRComp* comp = getComp();
    if (!comp) return;
    shownState_ = state;
    // The component wears the state only while it draws into the picture, so that page drawing
    // still finds its own state.
    comp->setState(state);
    comp->drawFeedback(picture_.get());
    comp->setState(savedState_);
}

void GRFeedback::moveTo(GRCanvas* canvas, int x, int y)
{
    // Must come before the new position is shown, while shownRect_ still tells where the old
    // picture is.
    hide();
    canvas_ = canvas;
    const int w = position_.x1 - position_.x0;
    const int h = position_.y1 - position_.y0;
    position_.set(x - grabX_, y - grabY_, x - grabX_ + w, y - grabY_ + h);
    show();
}

void GRFeedback::hide()
{
    GuiDC* page = GRPage::getBufferDC();
    GuiDC* screen = GRPage::getScreenDC();
    if (!page || !screen) return;
    int x0, y0, x1, y1;
    shownRect_.get(x0, y0, x1, y1);
    screen->copyFrom(*page, x0, y0, x1 - x0 + 1, y1 - y0 + 1, x0, y0);
}

void GRFeedback::show()
{
    GuiDC* screen = GRPage::getScreenDC();
    if (!canvas_ || !screen) return;
    int x0, y0, x1, y1;
    position_.get(x0, y0, x1, y1);
    canvas_->canvasToView(x0, y0);
    canvas_->canvasToView(x1, y1);
    int dx, dy;
    // dx and dy say where in the picture the visible part begins, for an item cut at the view's
    // left or top edge.
    canvas_->clipToView(x0, y0, x1, y1, dx, dy);
    canvas_->viewToPane(x0, y0, x1, y1);
    // Only the clipped part is kept: hide restores just those pixels, and dragRect reports the
    // same rectangle.
    shownRect_.set(x0, y0, x1, y1);
    screen->copyFrom(*picture_, dx, dy, x1 - x0 + 1, y1 - y0 + 1, x0, y0);
}

// --- the three feedbacks ----------------------------------------------------------

GRFeedback* GRFeedback::update(GRBinding* binding, GRFeedback* current, int x, int y, int state)
{
    // A binding whose component went shows nothing.
    if (!binding || !binding->getComp()) {
        delete current;
        return nullptr;
    }
    GRFeedback* feedback = current;
    if (feedback && (feedback->getBinding() != binding || feedback->getComp() != binding->getComp())) {
        delete feedback;
        feedback = nullptr;
    }
    // A new feedback has its picture in state 1 and is not shown yet; the state asked for counts
    // from the next call on.
    if (!feedback) return new GRFeedback(binding, x, y);
    if (state != feedback->savedState_) {
        feedback->drawInState(state);
        // The drop target's picture is redrawn but not copied to the screen here.
        if (feedback != dropFeedback) feedback->show();
    }
    return feedback;
}

void GRFeedback::setHover(GRBinding* binding, int x, int y, int state)
{
    hoverFeedback = update(binding, hoverFeedback, x, y, state);
}

void GRFeedback::setDragSource(GRBinding* binding, int x, int y, int state)
{
    dragFeedback = update(binding, dragFeedback, x, y, state);
}

void GRFeedback::setDropTarget(GRBinding* binding, int x, int y, int state)
{
    dropFeedback = update(binding, dropFeedback, x, y, state);
}

GRComp* GRFeedback::hoverComp() { return hoverFeedback ? hoverFeedback->getComp() : nullptr; }

GRBinding* GRFeedback::hoverBinding() { return hoverFeedback ? hoverFeedback->getBinding() : nullptr; }

bool GRFeedback::hoverBox(int& x0, int& y0, int& x1, int& y1)
{
    GRComp* comp = hoverComp();
    return comp && comp->getAbsBBox(x0, y0, x1, y1);
}

GRComp* GRFeedback::dragComp() { return dragFeedback ? dragFeedback->getComp() : nullptr; }

GRBinding* GRFeedback::dragBinding() { return dragFeedback ? dragFeedback->getBinding() : nullptr; }

void GRFeedback::moveDrag(GRCanvas* canvas, int x, int y)
{
    if (dragFeedback) dragFeedback->moveTo(canvas, x, y);
}

// Gives the visible part of the dragged item in view coordinates. Without a drag it answers false
// and leaves the arguments untouched.
bool GRFeedback::dragRect(int& x0, int& y0, int& x1, int& y1)
{
    if (!dragFeedback) return false;
    dragFeedback->shownRect_.get(x0, y0, x1, y1);
    if (dragFeedback->canvas_) dragFeedback->canvas_->paneToView(x0, y0, x1, y1);
    return true;
}

GRComp* GRFeedback::dropReceiver()
{
    return dropFeedback && dropFeedback->getBinding() ? dropFeedback->getBinding()->getDropTarget()
                                                       : nullptr;
}

void GRFeedback::showAll()
{
    if (dragFeedback) dragFeedback->show();
    // The page was drawn anew: the hovered item may show another value or
    // have another size now, so its picture is taken again. Once a new
    // layout deleted it (fields are rebuilt) nothing of it shows; the
    // feedback keeps its binding until the pointer moves on.
    if (hoverFeedback && hoverFeedback->getComp()) {
        hoverFeedback->renew();
        hoverFeedback->show();
    }
}

// A component that is gone or has no box keeps the old picture. The position is set before
// takePicture, which reads it, and shownState_ keeps the hovered or pressed look over the redraw.
void GRFeedback::renew()
{
    GRComp* comp = getComp();
    int x0, y0, x1, y1;
    if (!comp || !comp->getAbsBBox(x0, y0, x1, y1)) return;
    position_.set(x0, y0, x1, y1);
    shownRect_.set(x0, y0, x1, y1);
    picture_.reset(new GuiMemoryDC(std::max(1, x1 - x0 + 1), std::max(1, y1 - y0 + 1)));
    takePicture(shownState_);
}
