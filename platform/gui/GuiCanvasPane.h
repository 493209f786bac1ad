// The canvas pane of a command window: mouse, scroll-bar, focus and size
// events come in through its hooks; the program draws into its screen
// drawing context, an image surface of the pane's size that the window
// system only paints. No program code runs inside the window system's own
// drawing.
//
// The redraw hook runs from the main loop when the pane is first shown,
// after each change of its size (after the resize hook) and after a modal
// dialog over it has closed.
#pragma once

#include <cairo.h>

#include <memory>

class GuiCmdWindow;
class GuiDC;
class GuiPaneDC;

// Pointer shapes over the pane.
enum class GuiCursor { arrow, hand, ibeam, cross, wait };

class GuiCanvasPane {
public:
    GuiCanvasPane();
    GuiCanvasPane(const GuiCanvasPane&) = delete;
    GuiCanvasPane& operator=(const GuiCanvasPane&) = delete;
    virtual ~GuiCanvasPane();

    // Hooks (x, y in pane pixels; buttons 1 left, 2 middle, 3 right).
    // Scroll bars: the user moved a thumb to `top` percent (paging), or
    // stepped by its arrows or the wheel (-1 up or left, +1 down or right).
    // By default paging moves the thumb there and stepping does nothing.
    virtual void hPage(int shown, int top);
    virtual void vPage(int shown, int top);
    virtual void hScroll(int step);
    virtual void vScroll(int step);
    virtual void mouseDown(int x, int y, int button);
    virtual void mouseUp(int x, int y, int button);
    // Motion with a button held (the lowest-numbered one held).
    virtual void mouseMove(int x, int y, int button);
    // Motion with no button held.
    virtual void mouseMotion(int x, int y);
    virtual void enterFocus();
    virtual void leaveFocus();
    // The whole pane is to be drawn again.
    virtual void redraw(int x, int y, int w, int h);
    virtual void resize(int w, int h);

    // Size in pixels: that of the drawing context.
    int width() const { return width_; }
    int height() const { return height_; }

    // Scroll bars: thumb size and position in percent (0..100) and whether
    // the bar shows. Bars are hidden until shown.
    void setHScrollBar(int shown, int top);
    void setVScrollBar(int shown, int top);
    void showHScrollBar(bool visible);
    void showVScrollBar(bool visible);
    int hScrollShown() const { return hShown_; }
    int hScrollTop() const { return hTop_; }
    int vScrollShown() const { return vShown_; }
    int vScrollTop() const { return vTop_; }
    bool hScrollVisible() const { return hVisible_; }
    bool vScrollVisible() const { return vVisible_; }
    // The room the pane shares with its bars (its size with both hidden),
    // and what each bar takes of it when shown: the vertical bar's width,
    // the horizontal bar's height. Without a room set (bars that take no
    // room) the room is the pane's size and the bars take nothing.
    int roomWidth() const { return roomWidth_ > 0 ? roomWidth_ : width_; }
    int roomHeight() const { return roomHeight_ > 0 ? roomHeight_ : height_; }
    int vScrollBarWidth() const { return vBarWidth_; }
    int hScrollBarHeight() const { return hBarHeight_; }

    void setCursor(GuiCursor cursor);
    GuiCursor cursor() const { return cursor_; }

    // The screen drawing context. It lives as long as the pane; its surface
    // follows the pane's size (content kept from the top-left corner, new
    // area in the context's background colour).
    GuiDC* getDC() const;
    cairo_surface_t* surface() const { return surface_; }

    GuiCmdWindow* window() const { return window_; }

    // Window-layer side: gives the pane a new size (no hook runs).
    void setSize(int width, int height);
    // Window-layer side: the room shared with the bars and their thickness.
    void setRoom(int width, int height, int vBarWidth, int hBarHeight);
    // True once after the drawing context was drawn on or resized.
    bool takeDrawn();
    void markDrawn() { drawn_ = true; }
    void attach(GuiCmdWindow* window) { window_ = window; }

private:
    void barsChanged();

    GuiCmdWindow* window_ = nullptr;
    std::unique_ptr<GuiPaneDC> dc_;
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int hShown_ = 100, hTop_ = 0, vShown_ = 100, vTop_ = 0;
    bool hVisible_ = false, vVisible_ = false;
    int roomWidth_ = 0, roomHeight_ = 0, vBarWidth_ = 0, hBarHeight_ = 0;
    GuiCursor cursor_ = GuiCursor::arrow;
    bool drawn_ = false;
};
