/*
 * Keeps the registry of pages and the one current page, switches between pages, and composes the
 * current page off screen before it is copied to the pane. A switch by name ends in activate,
 * which fires the page actions, drops the old canvas buffers, changes currentPage and redraws. The
 * redraw has the canvases draw, copies the shared page buffer to the screen and puts feedback
 * pictures and the open editor over it, so the buffer stays free of them. Nothing is drawn until
 * createBuffer has run and drawing is enabled.
 */
#include "GRPage.h"

#include "GRCanvas.h"
#include "GRFeedback.h"
#include "MainApp.h"
#include "ShellEditorServices.h"
#include "ShellMenus.h"
#include "ShellStart.h"

#include "GRComp.h"
#include "UIStyle.h"

#include "GuiCanvasPane.h"
#include "GuiDC.h"

#include "BVAction.h"
#include "BVErrZel.h"
#include "BVLogicalPage.h"
#include "BVShell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

BVHashList<GRPage>* pageRegistry = nullptr;
// Null until the first activate and again once that page is destroyed, so the statics test it
// before use.
GRPage* currentPage = nullptr;
GuiMemoryDC* pageBuffer = nullptr;  // made once, kept to the end
int lampWord = 0;
// -1 matches no real width, so the first paneResized invalidates the canvases.
int laidOutWidth = -1;  // the pane width the canvases were last laid out for

const char* orEmpty(const char* text) { return text ? text : ""; }

// An unknown name leaves the context's brush as it was, so the next shape is filled with the brush
// set before.
void setNamedBrush(GuiDC& dc, const char* name)
{
    if (UIBrush* brush = UIBrush::lookup(BVStr(name))) dc.setBrush(*brush);
}

// The frame and the three lamps, top to bottom: red while running, yellow
// when touched, green when up to date. The lamps are outlined in black; the
// context keeps its own pen and brush.
void drawLampSet(GuiDC& dc, int word)
{
    const GuiPen pen = dc.getPen();
    const GuiBrush brush = dc.getBrush();
    dc.setPen(GuiPen(GuiColor(0, 0, 0), 1, GUI_PEN_SOLID));
    setNamedBrush(dc, "LAMPE_BLACK");
    // The frame is 30 high to hold three lamps of 10 at y 2, 12 and 22; x 153 lies 3 pixels right
    // of PAGE_SPLIT.
    dc.drawRectangle(153, 2, 10, 30);
    const char* top = word == 1 ? "LAMPE_RED" : "LAMPE_GRAY";
    const char* middle = word == 2 ? "LAMPE_YELLOW" : "LAMPE_GRAY";
    // Green is the fallback: word 0 gives gray, gray, green and word 2 gray, yellow, gray, while
    // any word other than 1 and 2 also shows green.
    const char* bottom = word == 1 || word == 2 ? "LAMPE_GRAY" : "LAMPE_GREEN";
    setNamedBrush(dc, top);
    dc.drawEllipse(153, 2, 10, 10);
    setNamedBrush(dc, middle);
    dc.drawEllipse(153, 12, 10, 10);
    setNamedBrush(dc, bottom);
    dc.drawEllipse(153, 22, 10, 10);
    dc.setPen(pen);
    dc.setBrush(brush);
}

} // namespace

// ---------------------------------------------------------------------------
// The page
// ---------------------------------------------------------------------------

GRPage::GRPage(const char* name, int type) : BVSymbol(BVStr(orEmpty(name))), type_(type)
{
    if (!pageRegistry) pageRegistry = new BVHashList<GRPage>;  // kept to the end
    // The destructor removes the page under this same key, so name_ must not change while the page
    // is registered.
    pageRegistry->add(this, name_);
}

GRPage::~GRPage()
{
    if (pageRegistry) pageRegistry->removeElement(this, name_);
    if (currentPage == this) currentPage = nullptr;
}

int GRPage::classId() const { return GR_PAGE; }

// The action is looked up now and not when it fires, so it must be registered before this call;
// activate skips a null action.
void GRPage::setEnterAction(const char* actionName, const char* argument)
{
    enterAction_ = BVAction::lookup(actionName);
    enterArg_ = orEmpty(argument);
}

void GRPage::setLeaveAction(const char* actionName, const char* argument)
{
    leaveAction_ = BVAction::lookup(actionName);
    leaveArg_ = orEmpty(argument);
}

// The order of the calls matters: canvas 0 drives the scroll bars and receives focus changes,
// canvas 1 becomes the left strip. Null is ignored, which lets create pass a missing second
// canvas.
void GRPage::addCanvas(GRCanvas* canvas)
{
    if (canvas) canvases_.append(canvas);
}

// Activating the page that is already current is no special case: its leave and enter actions both
// fire, and its canvas buffers are deleted and drawn anew.
void GRPage::activate(int recordHistory, int touch)
{
    GRPage* old = currentPage;
    // The leave action runs while the old page is current, the enter action
    // before the switch. Going from page to page is no change of the
    // project's: what those actions reset (a page's selections) leaves the
    // unsaved-changes mark as it was.
    const int modified = theMainApp().isModified();
    if (old && old->leaveAction_) old->leaveAction_->fire(old->leaveArg_.getCValue());
    if (enterAction_) enterAction_->fire(enterArg_.getCValue());
    theMainApp().setModified(modified);
    // The hover and drag pictures show items of the page left (the button
    // whose click switched pages, say): they go with it.
    GRFeedback::setHover(nullptr, 0, 0, 0);
    // Both pictures go before currentPage changes and the redraw runs, because hiding one copies
    // from the page buffer, which must still hold the old page.
    GRFeedback::setDragSource(nullptr, 0, 0, 0);
    if (old)
        for (int i = 0; i < old->canvases_.count(); ++i) old->canvases_[i]->deleteBuffer();
    currentPage = this;
    // A page whose canvas does not drive the scroll bars shows none, rather
    // than those of the page before.
    if (GuiCanvasPane* pane = getPane()) {
        // The count is tested first, so canvas 0 is not read on a page without canvases.
        // PAGE_ABOUT, whose canvas gave up the bars, gets both hidden here.
        if (canvases_.count() == 0 || !canvases_[0]->drivesScrollBars()) {
            pane->showHScrollBar(false);
            pane->showVScrollBar(false);
        }
    }
    // A full redraw is needed because this page's canvas buffers were deleted when it was last
    // left.
    redraw(1);
    if (touch) BVAction::executeByName("ACTION_TOUCHSIM", "");
    if (recordHistory) BVLogicalPage::pushPage();
    rsrcUpdatePageControls(grPageDisabledActions(getName()));
}

// With 150 the second canvas spans x 0 to 150 and the first starts at 150. A lone canvas ignores
// the split, and a third one would keep the placement it has.
void GRPage::setSplit(int split)
{
    if (canvases_.count() >= 2) {
        canvases_[1]->setPlacement(0, 0, split, PAGE_FAR_EDGE);
        canvases_[0]->setPlacement(split, 0, PAGE_FAR_EDGE, PAGE_FAR_EDGE);
    } else if (canvases_.count() == 1) {
        canvases_[0]->setPlacement(0, 0, PAGE_FAR_EDGE, PAGE_FAR_EDGE);
    }
}

void GRPage::setClickMode(int mode) { clickMode_ = mode; }

int GRPage::getClickMode() const { return clickMode_; }

int GRPage::getType() const { return type_; }

// Null for a page without canvases. Bars already on screen stay until the next activate, which
// reads this setting.
GRCanvas* GRPage::releaseScrollBars()
{
    if (canvases_.count() == 0) return nullptr;
    canvases_[0]->setDrivesScrollBars(0);
    return canvases_[0];
}

// Works on the current page, whichever page object it is called on, and tells only the first
// canvas.
void GRPage::leaveFocus()
{
    if (currentPage && currentPage->canvases_.count() > 0) currentPage->canvases_[0]->leave();
}

void GRPage::enterFocus()
{
    if (currentPage && currentPage->canvases_.count() > 0) currentPage->canvases_[0]->enter();
}

// ---------------------------------------------------------------------------
// The registry and the current page
// ---------------------------------------------------------------------------

GRPage* GRPage::create(const char* name, int type, GRCanvas* first, GRCanvas* second)
{
    auto* page = new GRPage(name, type);  // pages live until the program ends
    page->addCanvas(first);
    page->addCanvas(second);
    page->setSplit(PAGE_SPLIT);
    if (first) first->setDrivesScrollBars(1);
    return page;
}

GRPage* GRPage::lookup(const char* name)
{
    return pageRegistry ? pageRegistry->find(BVStr(orEmpty(name))) : nullptr;
}

BVHashList<GRPage>* GRPage::getRegistry() { return pageRegistry; }

GRPage* GRPage::getCurrent() { return currentPage; }

void GRPage::setClickMode(const char* pageName, int mode)
{
    GRPage* page = lookup(pageName);
    if (!page) {
        bvWarning("GRPage::setClickMode", "Unknown page: %s", orEmpty(pageName));
        return;
    }
    page->setClickMode(mode);
}

void GRPage::showPage(const char* name, int touch)
{
    GRPage* page = lookup(name);
    if (!page) {
        rsrcNotice("Unknown page: %s", orEmpty(name));
        return;
    }
    page->activate(1, touch);
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void GRPage::redraw(int full)
{
    if (!shellDrawingEnabled || !pageBuffer) return;
    // A pane larger than the buffer is composed whole: the buffer grows
    // (keeping its context's settings, which measuring relies on).
    if (GuiCanvasPane* pane = getPane()) {
        // Each side takes the larger value, so growing one never shrinks the other: a 1400 x 1200
        // buffer and a 1600 x 900 pane give 1600 x 1200.
        const int width = std::max(pageBuffer->width(), pane->width());
        const int height = std::max(pageBuffer->height(), pane->height());
        if (width > pageBuffer->width() || height > pageBuffer->height()) {
            cairo_surface_t* larger = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
            pageBuffer->replaceSurface(larger);
            // Drops the reference that the create call gave, which is right only while
            // replaceSurface takes one of its own.
            cairo_surface_destroy(larger);
        }
    }
    if (UIColor* white = UIColor::lookup(BVStr("WHITE")))
        pageBuffer->setBackgroundColor(white->getGuiColor());
    // Runs without a current page too; the cleared buffer is then still copied to the pane.
    pageBuffer->clear();
    if (currentPage)
        for (int i = 0; i < currentPage->canvases_.count(); ++i) currentPage->canvases_[i]->draw(full);
    if (GuiDC* screen = getScreenDC())
        screen->copyFrom(*pageBuffer, 0, 0, pageBuffer->width(), pageBuffer->height(), 0, 0);
    // Must follow the copy to the screen, which would otherwise paint over the pictures.
    GRFeedback::showAll();
    shellEditorServices()->drawOpenEditor();
}

// A change of height alone keeps the layouts. A new width invalidates the canvases of hidden pages
// too, since they would otherwise appear later laid out for the old width.
void GRPage::paneResized(int width, int /*height*/)
{
    if (width != laidOutWidth) {
        laidOutWidth = width;
        BVHashList<GRCanvas>& canvases = GRCanvas::getRegistry();
        for (int i = 0; i < canvases.count(); ++i) canvases.getAt(i)->invalidate();
    }
    redraw(0);
}

void GRPage::drawLamps()
{
    if (!currentPage || currentPage->type_ != 3) return;
    // The buffer gets the lamps as well, because hiding a feedback picture copies the buffer back
    // and would bring old lamps to the screen.
    if (pageBuffer) drawLampSet(*pageBuffer, lampWord);
    if (GuiDC* screen = getScreenDC()) drawLampSet(*screen, lampWord);
}

void GRPage::createBuffer(int width, int height)
{
    // Later calls change nothing, even with another size.
    if (pageBuffer) return;
    pageBuffer = new GuiMemoryDC(width, height);
    if (UIColor* white = UIColor::lookup(BVStr("WHITE")))
        pageBuffer->setBackgroundColor(white->getGuiColor());
    if (UIBrush* filled = UIBrush::lookup(BVStr("FILLED"))) pageBuffer->setBrush(*filled);
    // The pointer handed out here stays valid when redraw enlarges the buffer, since only the
    // surface inside the context is exchanged.
    grSetPageBufferDC(pageBuffer);
}

GuiDC* GRPage::getBufferDC() { return grPageBufferDC(); }

GuiCanvasPane* GRPage::getPane()
{
    MainCmdWindow* window = shellMainWindow();
    return window ? window->getCanvasPane() : nullptr;
}

GuiDC* GRPage::getScreenDC()
{
    GuiCanvasPane* pane = getPane();
    return pane ? pane->getDC() : nullptr;
}

GRCanvas* GRPage::canvasAt(int x, int y)
{
    if (!currentPage) return nullptr;
    for (int i = 0; i < currentPage->canvases_.count(); ++i) {
        GRCanvas* canvas = currentPage->canvases_[i];
        const GRBBox& v = canvas->getViewport();
        // Where two viewports share an edge, the canvas with the lower index gets the point.
        if (v.x0 <= x && x <= v.x1 && v.y0 <= y && y <= v.y1) return canvas;
    }
    return nullptr;
}

GRCanvas* GRPage::getFirstCanvas()
{
    return currentPage && currentPage->canvases_.count() > 0 ? currentPage->canvases_[0] : nullptr;
}

void GRPage::dumpAll()
{
    std::fputs("===== PAGE INFO =====\n", stdout);
    for (int i = 0; pageRegistry && i < pageRegistry->count(); ++i) {
        GRPage* page = pageRegistry->getAt(i);
        std::printf("  %s (%d)\n", page->getName(), page->canvases_.count());
        for (int j = 0; j < page->canvases_.count(); ++j) {
            GRCanvas* canvas = page->canvases_[j];
            std::printf("    %s, size=%d\n", canvas->getName(), canvas->count());
        }
    }
    std::fputs("==========\n", stdout);
    std::fflush(stdout);
}

// Only stores the word; the screen shows it at the next drawLamps.
void GRPage::setLampWord(int word) { lampWord = word; }

int GRPage::getLampWord() { return lampWord; }

// ---------------------------------------------------------------------------
// Controls per page, and the shell's own pages
// ---------------------------------------------------------------------------

const char* grPageDisabledActions(const char* pageName)
{
    struct Entry {
        const char* page;
        const char* disabled;
    };
    // Unlike the PAGE_ABOUT row, this list also disables ACTION_BACK.
    static const char* const sidePages =
        "ACTION_NEW ACTION_OPEN ACTION_SAVE ACTION_BACK ACTION_PRINT_QUORVEL ACTION_REPORT "
        "ACTION_KNAPP1 ACTION_KNAPP2 ACTION_KNAPP3 ACTION_KNAPP4";
    static const Entry table[] = {
        {"PAGE_ABOUT",
         "ACTION_NEW ACTION_OPEN ACTION_SAVE ACTION_PRINT_QUORVEL ACTION_REPORT ACTION_KNAPP1 "
         "ACTION_KNAPP2 ACTION_KNAPP3 ACTION_KNAPP4"},
        {"PAGE_UNITS", sidePages},
        {"PAGE_PREFERENCES", sidePages},
        {"PAGE_HELP", sidePages},
        {"PAGE_NOTICE", sidePages},
        {"PAGE_TASK_SELECT", "ACTION_REPORT ACTION_PRINT_QUORVEL ACTION_BACK"},
        {"PAGE_SINGLE", ""},
        {"PAGE_SERIES", ""},
        {"PAGE_SAFETY", ""},
        {"PAGE_REPORT",
         "ACTION_NEW ACTION_OPEN ACTION_SAVE ACTION_REPORT ACTION_KNAPP1 ACTION_KNAPP2 "
         "ACTION_KNAPP3 ACTION_KNAPP4"},
        {"PAGE_COMPONENT", "ACTION_BACK"},
    };
    const char* name = orEmpty(pageName);
    for (const Entry& entry : table)
        if (std::strcmp(entry.page, name) == 0) return entry.disabled;
    // Pages without a row, such as PAGE_MAIN, and a null name end here.
    return "ACTION_REPORT ACTION_PRINT_QUORVEL";
}

void shellCreatePages()
{
    struct Shell {
        const char* page;
        const char* canvas;
        int clickMode;
    };
    static const Shell pages[] = {
        {"PAGE_MAIN", "MAIN", 0},          {"PAGE_HELP", "HELP", 2},
        {"PAGE_NOTICE", "NOTICE", 1},      {"PAGE_PREFERENCES", "PREFERENCES", 1},
        {"PAGE_UNITS", "UNITS", 1},        {"PAGE_ABOUT", "ABOUT", 2},
    };
    for (const Shell& shell : pages) {
        GRPage* page = GRPage::create(shell.page, 999, GRCanvas::getOrCreate(shell.canvas), nullptr);
        page->setClickMode(shell.clickMode);
        // The action must be registered before this function runs, as setLeaveAction looks it up
        // at once.
        if (std::strcmp(shell.page, "PAGE_UNITS") == 0) page->setLeaveAction("ACTION_UNITSYSTEM", "");
        // Has to come after create, which makes the first canvas drive the scroll bars.
        if (std::strcmp(shell.page, "PAGE_ABOUT") == 0) page->releaseScrollBars();
    }
}
