// MainCanvasPane: the drawing pane of the main window. Every page is drawn
// into it and all mouse input reaches the program through it. It draws
// nothing of its own: each event goes to the open in-canvas editor or to the
// current page and the canvas under the pointer, and the pane records the
// last pointer position and the pressed button for them. Each expose also
// rewrites the language and unit-system fields of the status line.
#pragma once

#include "GuiCanvasPane.h"

class MainCanvasPane : public GuiCanvasPane {
public:
    // Scroll bars: the first canvas of the current page scrolls, then the
    // kit moves the bar.
    void hPage(int shown, int top) override;
    void vPage(int shown, int top) override;
    void hScroll(int step) override;
    void vScroll(int step) override;
    void mouseDown(int x, int y, int button) override;
    void mouseUp(int x, int y, int button) override;
    void mouseMove(int x, int y, int button) override;
    void mouseMotion(int x, int y) override;
    void enterFocus() override;
    void leaveFocus() override;
    // Once drawing is enabled: the status fields, then the whole current
    // page drawn again with the open editor over it.
    void redraw(int x, int y, int w, int h) override;
    // The pages lay out to the new size; the current page from what the
    // canvases' buffers hold.
    void resize(int w, int h) override;

    // Status field 1200 the language code, 1201 the current unit system's
    // name in the current language; nothing without main window.
    static void showLanguageAndUnits();
    // Replays a motion at the last pointer position, when the pane exists,
    // so that hover feedback follows a change made without motion.
    static void repeatMotion();
    static int lastX();
    static int lastY();
};

// The button of the press in progress (1 left, 2 middle, 3 right), 0 when none.
void shellSetButton(int button);
int shellGetButton();
