// Hover and drag feedback: the item under the pointer shown highlighted, a
// pressed item shown pressed, a dragged item following the pointer, without
// touching the canvas content.
//
// A feedback keeps a small picture of one binding's component, drawn in the
// wanted state over a copy of the page under it, and copies it onto the
// screen; hiding it copies the page buffer back (the page buffer always holds
// the page without feedback). At most three exist: the hover feedback, the
// drag-source feedback and the drop-target feedback (whose picture is made
// but never shown: it only records the drop target under a dragged item).
//
// All coordinates handed to the statics are canvas coordinates of the canvas
// that calls them.
#pragma once

#include "GRBinding.h"

#include <memory>

class GRCanvas;
class GRComp;
class GuiMemoryDC;

class GRFeedback : public BVObject {
public:
    // A feedback for the binding, pressed at (x, y); its picture shows the
    // component highlighted and is not shown yet. It holds the binding.
    GRFeedback(GRBinding* binding, int x, int y);
    // Hides the picture and lets go of the binding.
    ~GRFeedback() override;

    virtual GRComp* getComp() const;
    virtual GRBinding* getBinding() const;
    // Draws the picture anew in the state the component had at construction.
    virtual void retake();
    // Draws the picture anew: the page under the component, then the
    // component in the state.
    virtual void takePicture(int state);
    // Follows the pointer, onto another canvas too.
    virtual void moveTo(GRCanvas* canvas, int x, int y);
    // Restores the screen under the picture from the page buffer.
    virtual void hide();
    // Copies the part of the picture inside the viewport onto the screen.
    virtual void show();
    // Takes the picture again, of the component as it is now (box and
    // content) in the state last drawn.
    virtual void renew();

    GRCanvas* getCanvas() const { return canvas_; }
    int getSavedState() const { return savedState_; }
    const GRBBox& getShownRect() const { return shownRect_; }
    const GRBBox& getPosition() const { return position_; }

    // The one rule by which each feedback changes: null removes it; another
    // component replaces it; the same component in a new state is drawn in
    // that state and shown (the drop-target feedback never is).
    static GRFeedback* update(GRBinding* binding, GRFeedback* current, int x, int y, int state);
    static void setHover(GRBinding* binding, int x, int y, int state);
    static void setDragSource(GRBinding* binding, int x, int y, int state);
    static void setDropTarget(GRBinding* binding, int x, int y, int state);
    static GRComp* hoverComp();
    static GRBinding* hoverBinding();
    // The absolute box of the hovered component; false without hover.
    static bool hoverBox(int& x0, int& y0, int& x1, int& y1);
    static GRComp* dragComp();
    static GRBinding* dragBinding();
    static void moveDrag(GRCanvas* canvas, int x, int y);
    // Where the dragged picture was last shown, in view coordinates of its
    // canvas; false without a drag.
    static bool dragRect(int& x0, int& y0, int& x1, int& y1);
    // The drop target of the binding under the dragged item; null when none.
    static GRComp* dropReceiver();
    // Shows the drag-source picture, then the hover picture, over a redrawn page.
    static void showAll();

private:
    // Draws the component in the state into the picture and gives it back
    // its own state.
    void drawInState(int state);

    int grabX_;
    int grabY_;
    GRBBox position_;
    GRBBox shownRect_;
    GRBinding* binding_;
    std::unique_ptr<GuiMemoryDC> picture_;
    GRCanvas* canvas_;
    int savedState_;
    // The state the picture shows.
    int shownState_ = 1;
};
