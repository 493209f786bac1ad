// GRPage: one screen of the program, made of one or two canvases that share
// the drawing pane. Pages are registered by name and live until the program
// ends; exactly one is current once the first has been shown.
//
// Switching to a page fires the old page's leave action and the new page's
// enter action, frees the old page's canvas buffers, makes the page current,
// redraws it, may trigger a recalculation, records the page history and sets
// which toolbar and menu controls are enabled on it.
//
// The current page is composed in one shared page buffer (1400 x 1200) and
// copied onto the pane; hover and drag pictures and the open editor are drawn
// over it. Pages of type 3 show the three status lamps.
#pragma once

#include "BVHashList.h"
#include "BVObject.h"
#include "BVStr.h"

#include <memory>

class BVAction;
class GRCanvas;
class GuiCanvasPane;
class GuiDC;

// The size of the page buffer.
constexpr int PAGE_BUFFER_WIDTH = 1400;
constexpr int PAGE_BUFFER_HEIGHT = 1200;
// The width of the left canvas of two-canvas pages, in pane pixels.
constexpr int PAGE_SPLIT = 150;
// How far right and down the canvases of a page are placed: beyond any
// pane, so that every page fills the pane whatever its size (a canvas shows
// its placement cut to the pane).
constexpr int PAGE_FAR_EDGE = 1 << 20;

class GRPage : public BVSymbol {
public:
    // Registers the page under its name (the registry is made by the first page).
    GRPage(const char* name, int type);
    ~GRPage() override;

    int classId() const override;

    // The action of that name (none for an unknown name) and a copy of the argument.
    virtual void setEnterAction(const char* actionName, const char* argument);
    virtual void setLeaveAction(const char* actionName, const char* argument);
    virtual void addCanvas(GRCanvas* canvas);
    // Shows the page: see the file comment. With recordHistory the page
    // history records it, with touch "ACTION_TOUCHSIM" fires after the redraw.
    virtual void activate(int recordHistory, int touch);
    // Places the canvases: with two, the second is the left strip up to
    // `split` and the first the rest; with one, the whole pane. Both reach
    // the pane's far edges (PAGE_FAR_EDGE).
    virtual void setSplit(int split);
    // 0 recorded in the page history, 1 not recorded, 2 not recorded and a
    // click on empty space goes back.
    virtual void setClickMode(int mode);
    virtual int getClickMode() const;
    virtual int getType() const;
    // The first canvas no longer drives the scroll bars; answers it.
    virtual GRCanvas* releaseScrollBars();
    // The drawing pane lost or gained the keyboard focus.
    virtual void leaveFocus();
    virtual void enterFocus();

    BVAction* getEnterAction() const { return enterAction_; }
    BVAction* getLeaveAction() const { return leaveAction_; }
    int canvasCount() const { return canvases_.count(); }
    GRCanvas* getCanvas(int index) const { return canvases_.getAt(index); }

    // Makes a page with its canvases (the second may be null), split at 150;
    // the first canvas drives the scroll bars.
    static GRPage* create(const char* name, int type, GRCanvas* first, GRCanvas* second);
    static GRPage* lookup(const char* name);
    // Null before the first page exists.
    static BVHashList<GRPage>* getRegistry();
    static GRPage* getCurrent();
    // Sets the click mode of the page of that name; an unknown name is
    // warned of and changes nothing.
    static void setClickMode(const char* pageName, int mode);
    // Activates the page of that name, recording history; an unknown name
    // gives the notice "Unknown page: <name>" and changes nothing.
    static void showPage(const char* name, int touch);
    // Composes the current page in the page buffer and shows it; with full
    // every canvas draws its tree again. Nothing until drawing is enabled.
    // The page buffer grows to hold a pane larger than it.
    static void redraw(int full);
    // The drawing pane has a new size: once its width changed, every canvas
    // lays its content out again when it is next drawn (pages fit texts to
    // the width of the window), then the current page is drawn from what
    // the canvases' buffers hold.
    static void paneResized(int width, int height);
    // The status lamps of a type-3 current page, into the page buffer and
    // onto the screen.
    static void drawLamps();
    // Makes the page buffer (white, filled brush) once; it never shrinks
    // below this size.
    static void createBuffer(int width = PAGE_BUFFER_WIDTH, int height = PAGE_BUFFER_HEIGHT);
    // The page buffer; null before createBuffer.
    static GuiDC* getBufferDC();
    // The drawing pane's screen context; null without main window.
    static GuiDC* getScreenDC();
    // The main window's drawing pane; null without main window.
    static GuiCanvasPane* getPane();
    // The current page's canvas whose viewport holds the pane point, edges
    // included; null when none.
    static GRCanvas* canvasAt(int x, int y);
    static GRCanvas* getFirstCanvas();
    // The pages and their canvases on standard output.
    static void dumpAll();

    // The lamp word: 0 up to date, 1 running, 2 touched.
    static void setLampWord(int word);
    static int getLampWord();

private:
    int clickMode_ = 0;
    int type_;
    BVList<GRCanvas*> canvases_;
    BVAction* enterAction_ = nullptr;
    BVStr enterArg_;
    BVAction* leaveAction_ = nullptr;
    BVStr leaveArg_;
};

// The controls disabled on the page of that name, blank-separated.
const char* grPageDisabledActions(const char* pageName);

// The shell's own pages (main, help, notice, preferences, units, about),
// each with its canvas, type 999.
void shellCreatePages();
