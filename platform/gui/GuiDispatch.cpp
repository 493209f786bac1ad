// The event discipline of the window layer: one handler at a time, what
// arrives meanwhile waits and follows in order.
#include "GuiApp.h"
#include "GuiBackend.h"
#include "GuiCanvasPane.h"
#include "GuiCmdWindow.h"
#include "GuiModal.h"
#include "GuiPaint.h"
#include "GuiTimer.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

GuiWindowPeer::~GuiWindowPeer() = default;

bool GuiWindowPeer::widgetBox(int /*id*/, int& /*x*/, int& /*y*/, int& /*width*/, int& /*height*/) const
{
    // The default for peers that cannot locate controls; the output arguments stay untouched.
    return false;
}
GuiTimerPeer::~GuiTimerPeer() = default;
GuiBackend::~GuiBackend() = default;

namespace {

// State shared by the whole layer. A nonzero depth, modal or pumping, or draining being set, makes
// guiBusy true, and posted events then wait in queue. The two sets hold the live targets; doomed
// holds windows to delete once no handler runs.
struct Dispatch {
    GuiBackend* backend = nullptr;
    int depth = 0;      // handlers running
    int modal = 0;      // modal dialogs open
    int pumping = 0;    // guiProcessPendingPaint running
    bool draining = false;
    bool quit = false;
    std::deque<GuiEvent> queue;
    std::set<const GuiCmdWindow*> windows;
    std::set<const GuiTimer*> timers;
    std::vector<GuiCmdWindow*> doomed;
};

Dispatch& dispatch()
{
    // Allocated once and never freed, so windows and timers destroyed during program exit can
    // still unregister.
    static Dispatch* d = new Dispatch;
    return *d;
}

// Only looks the pointer up in the live sets without following it, so it also works for a target
// already deleted.
bool targetAlive(const GuiEvent& e)
{
    if (e.kind == GuiEventKind::tick)
        return guiTimerAlive(e.timer);
    return guiWindowAlive(e.window);
}

void enqueue(const GuiEvent& e)
{
    Dispatch& d = dispatch();
    for (GuiEvent& q : d.queue) {
        switch (e.kind) {
        case GuiEventKind::tick:
            // One waiting tick per timer is enough; a slow handler does not pile up more.
            if (q.kind == GuiEventKind::tick && q.timer == e.timer)
                return;
            break;
        case GuiEventKind::redraw:
            // A waiting resize ends with a redraw of its own, so it covers this one too.
            if ((q.kind == GuiEventKind::redraw || q.kind == GuiEventKind::resize) &&
                q.window == e.window)
                return;
            break;
        case GuiEventKind::resize:
            // The waiting resize keeps its place and takes the newest size: 300 by 200 followed by
            // 400 by 250 leaves one resize to 400 by 250.
            if (q.kind == GuiEventKind::resize && q.window == e.window) {
                q.a = e.a;
                q.b = e.b;
                return;
            }
            break;
        default:
            break;
        }
    }
    // Keys, mouse events and commands are not merged, so each arrives in its original order.
    d.queue.push_back(e);
}

// The user asks to close a window: closing the application's last window is
// quitting, which the application may refuse.
void closeRequest(GuiCmdWindow* window)
{
    GuiApp* app = guiTheApp();
    const bool registered =
        app && std::find(app->windows().begin(), app->windows().end(), window) != app->windows().end();
    // A window the application does not list disappears at once, but its deletion is deferred
    // because this code runs inside a handler.
    if (!registered) {
        window->closeNative();
        guiDeleteLater(window);
        return;
    }
    if (app->windows().size() <= 1)
        app->exit();
    else
        app->closeAppWindow(window);
}

void invoke(const GuiEvent& e)
{
    // A tick is handled first because it is addressed to a timer, not a window.
    if (e.kind == GuiEventKind::tick) {
        e.timer->tick();
        return;
    }
    GuiCmdWindow* w = e.window;
    GuiCanvasPane* pane = w->canvasPane();
    switch (e.kind) {
    case GuiEventKind::key: w->keyIn(e.a, e.mods); break;
    case GuiEventKind::command: w->windowCommand(e.a, e.b, e.c); break;
    case GuiEventKind::close: closeRequest(w); break;
    default:
        if (!pane)
            break;
        switch (e.kind) {
        case GuiEventKind::mouseDown: pane->mouseDown(e.a, e.b, e.c); break;
        case GuiEventKind::mouseUp: pane->mouseUp(e.a, e.b, e.c); break;
        case GuiEventKind::mouseMove: pane->mouseMove(e.a, e.b, e.c); break;
        case GuiEventKind::mouseMotion: pane->mouseMotion(e.a, e.b); break;
        case GuiEventKind::hPage: pane->hPage(e.a, e.b); break;
        case GuiEventKind::vPage: pane->vPage(e.a, e.b); break;
        case GuiEventKind::hScroll: pane->hScroll(e.a); break;
        case GuiEventKind::vScroll: pane->vScroll(e.a); break;
        case GuiEventKind::focusIn: pane->enterFocus(); break;
        case GuiEventKind::focusOut: pane->leaveFocus(); break;
        case GuiEventKind::resize:
            // The surface gets its new size before the hook runs, so that resize can already draw
            // on it.
            pane->setSize(e.a, e.b);
            pane->resize(e.a, e.b);
            // The resize hook may have deleted the window or replaced its pane; the window is
            // checked before it is used.
            if (guiWindowAlive(w) && w->canvasPane() == pane)
                pane->redraw(0, 0, pane->width(), pane->height());
            break;
        case GuiEventKind::redraw: pane->redraw(0, 0, pane->width(), pane->height()); break;
        default: break;
        }
    }
}

// Shows what handlers drew on the panes.
void flushPaint()
{
    // takeDrawn is tested last because it clears the flag: a window without a peer keeps its flag
    // for later.
    for (const GuiCmdWindow* w : dispatch().windows)
        if (w->peer() && w->canvasPane() && w->canvasPane()->takeDrawn())
            w->peer()->paneDrawn();
}

void deliver(const GuiEvent& e)
{
    Dispatch& d = dispatch();
    // While depth is raised, events posted by the handler are queued instead of running inside it.
    ++d.depth;
    invoke(e);
    --d.depth;
}

// Once no handler runs: delivers what waited, in order, then deletes the
// windows closed meanwhile.
void settle()
{
    Dispatch& d = dispatch();
    // draining stops re-entry, as when a handler called from the loop below calls guiDeleteLater.
    // The outer loop picks up the new work.
    if (d.draining || d.depth > 0 || d.modal > 0 || d.pumping > 0)
        return;
    d.draining = true;
    for (;;) {
        while (!d.queue.empty()) {
            // The event is copied and removed first, since its handler may add to the queue.
            GuiEvent e = d.queue.front();
            d.queue.pop_front();
            // Checked again at delivery, because an earlier handler may have deleted the target
            // since the event was queued.
            if (targetAlive(e))
                deliver(e);
        }
        std::vector<GuiCmdWindow*> doomed;
        // The list is swapped out because each window's destructor edits d.doomed through
        // guiUnregisterWindow. Deleting may also bring new events or windows, hence the outer
        // loop.
        doomed.swap(d.doomed);
        for (GuiCmdWindow* w : doomed)
            delete w;
        if (d.queue.empty() && d.doomed.empty())
            break;
    }
    d.draining = false;
    // Painting once at the end shows the drawing of many handlers together.
    flushPaint();
}

} // namespace

GuiBackend* guiBackend() { return dispatch().backend; }

GuiBackend* guiSetBackend(GuiBackend* backend)
{
    GuiBackend* previous = dispatch().backend;
    dispatch().backend = backend;
    return previous;
}

bool guiBusy()
{
    const Dispatch& d = dispatch();
    return d.depth > 0 || d.modal > 0 || d.pumping > 0 || d.draining;
}

bool guiModalOpen() { return dispatch().modal > 0; }
int guiQueuedEvents() { return static_cast<int>(dispatch().queue.size()); }

void guiEnterHandler() { ++dispatch().depth; }

void guiLeaveHandler()
{
    Dispatch& d = dispatch();
    --d.depth;
    settle();
    // Matters when settle returned early, as during guiProcessPendingPaint; after a full settle
    // the drawn flags are already cleared.
    if (d.depth == 0 && !d.draining)
        flushPaint();
}

void guiPostEvent(const GuiEvent& e)
{
    if (!targetAlive(e))
        return;
    // When idle, the handler runs before this call returns; otherwise the event waits its turn.
    if (guiBusy()) {
        enqueue(e);
        return;
    }
    deliver(e);
    settle();
}

void guiQueueEvent(const GuiEvent& e)
{
    // Unlike guiPostEvent, this queues even when idle; the event waits for the next settle.
    if (targetAlive(e))
        enqueue(e);
}

void guiDeliverQueued() { settle(); }

bool guiWindowAlive(const GuiCmdWindow* w) { return w && dispatch().windows.count(w) != 0; }
bool guiTimerAlive(const GuiTimer* t) { return t && dispatch().timers.count(t) != 0; }
void guiRegisterWindow(GuiCmdWindow* w) { dispatch().windows.insert(w); }
void guiRegisterTimer(GuiTimer* t) { dispatch().timers.insert(t); }

void guiUnregisterWindow(GuiCmdWindow* w)
{
    Dispatch& d = dispatch();
    d.windows.erase(w);
    // A window deleted directly must leave this list, or settle would delete it a second time.
    d.doomed.erase(std::remove(d.doomed.begin(), d.doomed.end(), w), d.doomed.end());
}

void guiUnregisterTimer(GuiTimer* t) { dispatch().timers.erase(t); }

void guiDeleteLater(GuiCmdWindow* window)
{
    Dispatch& d = dispatch();
    if (!window || std::find(d.doomed.begin(), d.doomed.end(), window) != d.doomed.end())
        return;
    d.doomed.push_back(window);
    // When nothing is running, the window is deleted before this call returns, so callers must not
    // use the pointer afterwards.
    settle();
}

GuiModalAnswer guiRunModal(const GuiModalRequest& request)
{
    Dispatch& d = dispatch();
    // depth stays raised until guiLeaveHandler below, so the redraws are all queued before any is
    // delivered. Called from within a handler, they wait until that handler has returned too.
    ++d.depth;
    ++d.modal;
    GuiModalAnswer answer;
    if (d.backend) {
        GuiApp* app = guiTheApp();
        GuiCmdWindow* owner = app ? app->mainWindow() : nullptr;
        // Without a living main window the dialog runs with no owner; without a back end the
        // default answer is returned.
        answer = d.backend->runModal(request, guiWindowAlive(owner) ? owner : nullptr);
    }
    --d.modal;
    // The panes the dialog covered are drawn again from the main loop.
    for (const GuiCmdWindow* w : d.windows) {
        if (w->canvasPane() && w->isShown()) {
            GuiEvent e;
            e.kind = GuiEventKind::redraw;
            e.window = const_cast<GuiCmdWindow*>(w);
            enqueue(e);
        }
    }
    guiLeaveHandler();
    return answer;
}

void guiProcessPendingPaint()
{
    Dispatch& d = dispatch();
    // Events that arrive while painting are queued, and settle delivers them afterwards unless a
    // handler or dialog is still active.
    ++d.pumping;
    if (d.backend)
        d.backend->paintPending();
    --d.pumping;
    settle();
}

int guiRunApplication(int argc, char** argv, int (*appMain)(int, char**))
{
    dispatch().quit = false;
    // Start-up counts as a handler: events raised in appMain wait until it returns, and are
    // delivered even if its result is nonzero.
    guiEnterHandler();
    const int result = appMain(argc, argv);
    guiLeaveHandler();
    if (result != 0)
        return result;
    Dispatch& d = dispatch();
    // guiQuit may have been called during start-up, before there was a loop to stop; the flag then
    // keeps the loop from starting.
    if (!d.quit && d.backend)
        d.backend->runLoop();
    return 0;
}

void guiQuit()
{
    Dispatch& d = dispatch();
    d.quit = true;
    if (d.backend)
        d.backend->quitLoop();
}

bool guiQuitRequested() { return dispatch().quit; }
