// The window-system side of the window layer, and the event discipline that
// both back ends share.
//
// A back end (GTK for the program, headless for tests) makes the native side
// of windows and timers, runs modal dialogs and the event loop, and turns
// what the window system reports into GuiEvents that it hands to
// guiPostEvent(). The discipline: one handler at a time. An event that
// arrives while a handler runs, while a modal dialog is open or while pending
// drawing is being shown waits in a queue and is delivered, in order of
// arrival, once the outermost handler has returned. Waiting ticks of one
// timer, redraws and resizes of one pane are merged.
#pragma once

#include "GuiModal.h"

#include <memory>
#include <string>

class GuiCmdWindow;
class GuiTimer;

class GuiWindowPeer {
public:
    virtual ~GuiWindowPeer();
    virtual void titleChanged() = 0;
    // Text or sensitivity of the controls with that id changed.
    virtual void controlChanged(int id) = 0;
    // The pane's drawing context was drawn on: show it.
    virtual void paneDrawn() = 0;
    virtual void scrollBarsChanged() = 0;
    virtual void cursorChanged() = 0;
    // The window disappears for good.
    virtual void close() = 0;
    // Where the toolbar button or top menu of that command id, or the
    // drawing pane for GUI_PANE_ID, lies in the window (pixels from its top-left corner);
    // false when the back end cannot tell.
    virtual bool widgetBox(int id, int& x, int& y, int& width, int& height) const;
};

// The id of the drawing pane for GuiWindowPeer::widgetBox.
constexpr int GUI_PANE_ID = -1;

class GuiTimerPeer {
public:
    virtual ~GuiTimerPeer();  // stops the ticks
};

class GuiBackend {
public:
    virtual ~GuiBackend();
    // The native window of a command window whose panes are complete.
    virtual std::unique_ptr<GuiWindowPeer> openWindow(GuiCmdWindow& window) = 0;
    // Periodic ticks of the timer (posted as events) until the peer is gone.
    virtual std::unique_ptr<GuiTimerPeer> startTimer(GuiTimer& timer, int periodMs) = 0;
    // Shows a modal dialog and waits for its answer. The owner may be null.
    virtual GuiModalAnswer runModal(const GuiModalRequest& request, GuiCmdWindow* owner) = 0;
    // Shows the panes' pending drawing now; events that arrive meanwhile are
    // posted (and so wait).
    virtual void paintPending() = 0;
    // Runs the event loop until quitLoop().
    virtual void runLoop() = 0;
    virtual void quitLoop() = 0;
};

// The back end in use; null until one is installed (windows then have no
// native side, timers do not tick, dialogs answer cancel).
GuiBackend* guiBackend();
// Installs a back end (the caller keeps ownership; null removes it).
// Returns the previous one.
GuiBackend* guiSetBackend(GuiBackend* backend);

enum class GuiEventKind {
    key,          // a = key, mods = modifiers
    mouseDown,    // a, b = x, y; c = button
    mouseUp,      // a, b = x, y; c = button
    mouseMove,    // a, b = x, y; c = button held
    mouseMotion,  // a, b = x, y
    hPage,        // a = shown, b = top
    vPage,
    hScroll,      // a = step
    vScroll,
    focusIn,
    focusOut,
    resize,       // a, b = width, height: the pane gets the size, then resize and redraw run
    redraw,       // the pane is drawn again
    command,      // a = id, b = value, c = kind
    close,        // the user asks to close the window
    tick,         // timer
};

struct GuiEvent {
    GuiEventKind kind = GuiEventKind::redraw;
    GuiCmdWindow* window = nullptr;
    GuiTimer* timer = nullptr;
    int a = 0;
    int b = 0;
    int c = 0;
    unsigned mods = 0;
};

// Delivers the event now, or queues it while a handler runs.
void guiPostEvent(const GuiEvent& event);
// Queues the event without delivering it (a back end inside the window
// system's own callbacks); guiDeliverQueued() later delivers what waits,
// unless a handler runs.
void guiQueueEvent(const GuiEvent& event);
void guiDeliverQueued();

// Runs f as a handler: events that arrive meanwhile wait until the outermost
// handler has returned, and are then delivered.
template <class F> void guiRunHandler(F f);

// Handler bookkeeping behind guiRunHandler (public for the back ends).
void guiEnterHandler();
void guiLeaveHandler();
// True while a handler runs, a modal dialog is open or drawing is pumped.
bool guiBusy();
// True while a modal dialog is open.
bool guiModalOpen();
// Events waiting.
int guiQueuedEvents();

// Windows and timers that exist (events for others are dropped).
bool guiWindowAlive(const GuiCmdWindow* window);
bool guiTimerAlive(const GuiTimer* timer);
void guiRegisterWindow(GuiCmdWindow* window);
void guiUnregisterWindow(GuiCmdWindow* window);
void guiRegisterTimer(GuiTimer* timer);
void guiUnregisterTimer(GuiTimer* timer);

// Deletes the window once no handler runs (at once when none does).
void guiDeleteLater(GuiCmdWindow* window);

template <class F> void guiRunHandler(F f)
{
    guiEnterHandler();
    f();
    guiLeaveHandler();
}
