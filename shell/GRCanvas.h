// GRCanvas: a named area of the drawing pane showing one component tree, of
// which it is itself the root group. Its page decides where it lies on the
// pane (its placement); what shows of it is the viewport, the placement cut
// to the pane and inset by 2 pixels.
//
// The canvas draws its tree into an off-screen buffer of its own (1600 x
// 1200, or the size of its view when that is larger), which holds the part
// of the content around the view: the content from the canvas origin while
// the view lies within the buffer's size from there, else the part with the
// view in its middle (the tree drawn translated), so that content of any
// size shows wherever it is scrolled to, in a buffer of a fixed size. The
// canvas copies the visible part into the page buffer and onto the screen,
// scrolls, and, when it is the first canvas of its page, drives the pane's
// scroll bars. It keeps the list of the bindings of its components for hit
// testing.
//
// Coordinates: pane coordinates are the drawing pane's pixels; view
// coordinates start at the viewport's top-left corner; canvas coordinates are
// the tree's: canvas = view + scroll offset.
//
// Canvases are made by name, registered, and live until the program ends.
//
// Pointer input (GRCanvasInput.cpp): the drawing pane hands presses,
// releases and motion to the canvas under the pointer, which hit-tests its
// bindings in registration order and turns the events into hover feedback,
// clicks, popups, drags and drops and opening an editor. One interaction
// state for the whole program tells what the pointer is doing; the timer
// recalculates only while it is idle.
#pragma once

#include "BVHashList.h"
#include "GRBinding.h"
#include "GROrderedSet.h"
#include "GRGroup.h"

#include <memory>

class GuiDC;
class GuiMemoryDC;

// The interaction state of the canvases.
enum GRInteractionState {
    GR_STATE_IDLE = 0,
    GR_STATE_PRESSED_NOTHING = 1,  // the press hit no binding
    GR_STATE_PRESSING = 2,         // a binding is held
    GR_STATE_DRAGGING = 3,         // a drag source is held
    GR_STATE_EDITING = 4,          // an edit field was pressed or has opened its editor
};

// A release at fewer than this many pixels from the press, both across and
// down, is a click.
constexpr int GR_CLICK_TOLERANCE = 10;

// The smallest size of a canvas buffer.
constexpr int CANVAS_BUFFER_WIDTH = 1600;
constexpr int CANVAS_BUFFER_HEIGHT = 1200;

class GRCanvas : public GRGroup {
public:
    // A group without parent at (0, 0), mode 2, registered under the name.
    explicit GRCanvas(const char* name);
    ~GRCanvas() override;

    int classId() const override;
    const char* getName() const override;

    virtual GRBBox& getViewport();
    // Limits a rectangle in view coordinates to the viewport; dx, dy tell how
    // far the left and top edges moved in.
    virtual void clipToView(int& x0, int& y0, int& x1, int& y1, int& dx, int& dy);
    // The content's extent in canvas coordinates, widened by an open editor
    // of this canvas.
    virtual void getScrollArea(int& x0, int& y0, int& x1, int& y1);
    virtual void viewToPane(int& x0, int& y0, int& x1, int& y1);
    virtual void paneToView(int& x0, int& y0, int& x1, int& y1);
    virtual void canvasToView(int& x, int& y);
    virtual void viewToCanvas(int& x, int& y);
    // Paging: the offset becomes `top` percent of the scroll area's far edge.
    virtual void vPage(int shown, int top);
    virtual void hPage(int shown, int top);
    // Stepping by 10 pixels a step, up to where the view's far side meets
    // the scroll area's far edge.
    virtual void hScroll(int steps);
    virtual void vScroll(int steps);
    // The pane's scroll bars from a scroll area; only by the canvas that
    // drives them. A bar shows only while the area reaches beyond the view
    // or the view is scrolled along it.
    virtual void updateHScrollBar(int x0, int y0, int x1, int y1);
    virtual void updateVScrollBar(int x0, int y0, int x1, int y1);
    // The binding list; it holds what it lists (GRBinding::hold).
    virtual void removeBinding(GRBinding* binding);
    virtual void addBinding(GRBinding* binding);
    virtual void clearBindings();
    virtual GuiDC* getBuffer() const;
    // Draws the canvas: with full, or when the view lies beyond what the
    // buffer holds, the tree is drawn into the buffer first; the visible
    // part then goes to the page buffer and the screen. Nothing while
    // drawing is not enabled.
    virtual void draw(int full);
    virtual void setBindingState(GRBinding* binding, int state);
    virtual void paneToViewPoint(int& x, int& y);
    // The pointer left the canvas: the pane shows the standard arrow.
    virtual void leave();
    virtual void enter();

    // Pointer input, at pane coordinates; the button is the one the pane
    // recorded at the press.
    virtual void buttonPress(int x, int y);
    virtual void buttonRelease(int x, int y);
    virtual void mouseMove(int x, int y);
    // The first listed binding that is registered, meets the rectangle
    // (canvas coordinates) and passes the filter of the interaction state;
    // null when none. Shows its status text ("" for none).
    virtual GRBinding* bindingAt(int x0, int y0, int x1, int y1);

    static void setInteractionState(int state);
    static int getInteractionState();
    // The binding hit by the last press on a canvas; null when it hit none.
    // Held until the next press.
    static GRBinding* pressedBinding();
    // The pointer left every canvas: a press or drag in progress ends
    // without firing anything, its pictures go and the press lets go of
    // its binding.
    static void endInteraction();

    // The group drawing of the tree (what a full draw puts into the buffer).
    void draw(GuiDC* dc) override { GRGroup::draw(dc); }

    // Set by the page.
    void setPlacement(int x0, int y0, int x1, int y1) { placement_.set(x0, y0, x1, y1); }
    const GRBBox& getPlacement() const { return placement_; }
    void setDrivesScrollBars(int drives) { drivesScrollBars_ = drives; }
    int drivesScrollBars() const { return drivesScrollBars_; }
    // Frees the buffer; the next draw makes a new one.
    void deleteBuffer();
    // Both scroll offsets back to 0, for content that starts anew (the next
    // draw shows it from its top-left corner).
    void scrollToOrigin();

    // The content's extent as the last draw found it, without an editor.
    const GRBBox& getContentArea() const { return scrollArea_; }
    int getScrollX() const { return scrollX_; }
    int getScrollY() const { return scrollY_; }
    int bindingCount() const { return bindings_.count(); }
    // The list of bindings, for looking at it (the hit test is the input's).
    GRBinding* listedBinding(int index) const { return bindings_.at(index); }

    // The registered canvas of that name, else a new one.
    static GRCanvas* getOrCreate(const char* name);
    // The registered canvas of that name; null when none.
    static GRCanvas* lookup(const char* name);
    // The canvas registry, made on first use; canvases in construction order.
    static BVHashList<GRCanvas>& getRegistry();

private:
    // Which of the pane's bars content reaching (farX, farY) needs.
    void scrollBarsNeeded(int farX, int farY, bool& across, bool& down) const;

    BVStr name_;
    GRBBox placement_;
    GRBBox viewport_;
    GRBBox scrollArea_;
    int scrollX_ = 0;
    int scrollY_ = 0;
    int drivesScrollBars_ = 0;
    std::unique_ptr<GuiMemoryDC> buffer_;
    // The canvas point the buffer's top-left pixel shows, and whether the
    // tree has been drawn into the buffer since it was made.
    int bufferX_ = 0;
    int bufferY_ = 0;
    bool bufferDrawn_ = false;
    GROrderedSet<GRBinding> bindings_;
};
