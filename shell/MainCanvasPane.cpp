/*
 * Routes scroll, mouse, focus and expose events to the current page, its canvases or the open
 * in-canvas editor. The mouse handlers first store the pointer position in file-level variables,
 * which repeatMotion later feeds back through mouseMotion; the pressed button is kept beside them.
 * An open editor takes releases and moves ahead of the canvases, while a press goes to the canvas
 * under the pointer even then.
 */
#include "MainCanvasPane.h"

#include "GRCanvas.h"
#include "GREdit.h"
#include "GRPage.h"
#include "MainApp.h"
#include "ShellStart.h"

#include "BVMLing.h"
#include "BVUnitSystem.h"

namespace {

// Kept outside the class so that the static lastX, lastY and repeatMotion can read them without a
// pane object.
int pointerX = 0;
int pointerY = 0;
int pressedButton = 0;

void record(int x, int y)
{
    pointerX = x;
    pointerY = y;
}

} // namespace

void shellSetButton(int button) { pressedButton = button; }

int shellGetButton() { return pressedButton; }

int MainCanvasPane::lastX() { return pointerX; }

int MainCanvasPane::lastY() { return pointerY; }

void MainCanvasPane::hPage(int shown, int top)
{
    // The base call stands outside the test, so it is made even when the page has no canvas.
    if (GRCanvas* canvas = GRPage::getFirstCanvas()) canvas->hPage(shown, top);
    GuiCanvasPane::hPage(shown, top);
}

void MainCanvasPane::vPage(int shown, int top)
{
    if (GRCanvas* canvas = GRPage::getFirstCanvas()) canvas->vPage(shown, top);
    GuiCanvasPane::vPage(shown, top);
}

void MainCanvasPane::hScroll(int step)
{
    if (GRCanvas* canvas = GRPage::getFirstCanvas()) canvas->hScroll(step);
    GuiCanvasPane::hScroll(step);
}

void MainCanvasPane::vScroll(int step)
{
    if (GRCanvas* canvas = GRPage::getFirstCanvas()) canvas->vScroll(step);
    GuiCanvasPane::vScroll(step);
}

void MainCanvasPane::mouseDown(int x, int y, int button)
{
    record(x, y);
    GRCanvas::setInteractionState(GR_STATE_IDLE);
    shellSetButton(button);
    // With an editor open the canvas hands the press to it.
    if (GRCanvas* canvas = GRPage::canvasAt(x, y)) canvas->buttonPress(x, y);
}

void MainCanvasPane::mouseUp(int x, int y, int button)
{
    record(x, y);
    // While an editor is open, no canvas sees the release. One that the editor reports as outside
    // it, or any release on a choice editor, accepts the edit.
    if (GREdit::isOpen()) {
        const bool inside = GREdit::buttonRelease(x, y, button);
        if (!inside || GREdit::isChoice()) GREdit::editAccept();
        return;
    }
    if (GRCanvas* canvas = GRPage::canvasAt(x, y))
        canvas->buttonRelease(x, y);
    else
        GRCanvas::endInteraction();  // released off every canvas: nothing fires
    // Cleared only after the canvas has handled the release, so shellGetButton still gives the
    // button during that call.
    shellSetButton(0);
    repeatMotion();
}

void MainCanvasPane::mouseMove(int x, int y, int button)
{
    record(x, y);
    if (GREdit::isOpen())
        GREdit::mouseMove(x, y, button);
    else if (GRCanvas* canvas = GRPage::canvasAt(x, y))
        canvas->mouseMove(x, y);
}

void MainCanvasPane::mouseMotion(int x, int y)
{
    record(x, y);
    shellSetButton(0);
    if (GREdit::isOpen())
        GREdit::mouseOver(x, y);
    else if (GRCanvas* canvas = GRPage::canvasAt(x, y))
        canvas->mouseMove(x, y);
}

void MainCanvasPane::enterFocus()
{
    if (GRPage* page = GRPage::getCurrent()) page->enterFocus();
}

void MainCanvasPane::leaveFocus()
{
    if (GRPage* page = GRPage::getCurrent()) page->leaveFocus();
}

void MainCanvasPane::redraw(int /*x*/, int /*y*/, int /*w*/, int /*h*/)
{
    // Before drawing is enabled not even the status fields are written; after that they are
    // written even when getDC gives nothing and the page is skipped.
    if (!shellDrawingEnabled) return;
    showLanguageAndUnits();
    // The page redraw puts the open editor back on top.
    if (getDC()) GRPage::redraw(1);
}

void MainCanvasPane::resize(int w, int h) { GRPage::paneResized(w, h); }

void MainCanvasPane::showLanguageAndUnits()
{
    MainCmdWindow* window = shellMainWindow();
    if (!window) return;
    window->setString(STATUS_LANGUAGE_ID, BVMLing::getLanguage());
    window->setString(STATUS_UNITS_ID, BVMLing::text(BVUnitSystem::getCurrent()->getName(), nullptr));
}

void MainCanvasPane::repeatMotion()
{
    // The replay runs as a real motion, so it also sets the pressed button to 0.
    MainCmdWindow* window = shellMainWindow();
    if (MainCanvasPane* pane = window ? window->getCanvasPane() : nullptr) pane->mouseMotion(pointerX, pointerY);
}
