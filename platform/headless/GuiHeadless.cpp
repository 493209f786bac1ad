/*
 * Stands in for a display by turning injected input into queued window events and answering
 * back-end calls from memory. Input methods pick a window, build an event and post it; work handed
 * to later() waits for a pump or the event loop. Dialogs take their answers in order from a script
 * and are logged, and launches are recorded instead of started. Timers sit in a list for as long
 * as their peers live, and tick() posts one event for each running one.
 */
#include "GuiHeadless.h"

#include "GuiApp.h"
#include "GuiCanvasPane.h"
#include "GuiCmdWindow.h"
#include "GuiKeys.h"
#include "GuiTimer.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Ignores every notification, as there is no native window to update.
class HeadlessWindowPeer : public GuiWindowPeer {
public:
    void titleChanged() override {}
    void controlChanged(int) override {}
    void paneDrawn() override {}
    void scrollBarsChanged() override {}
    void cursorChanged() override {}
    void close() override {}
};

} // namespace

// A running timer; a timer may outlive the back end that started it.
class HeadlessTimerPeer : public GuiTimerPeer {
public:
    // The timer is listed so that tick() finds it, the peer so that the back end can detach it
    // when it goes first.
    HeadlessTimerPeer(GuiHeadless& owner, GuiTimer& timer) : owner_(&owner), timer_(timer)
    {
        owner_->timers_.push_back(&timer_);
        owner_->timerPeers_.push_back(this);
    }
    ~HeadlessTimerPeer() override
    {
        if (!owner_)
            return;
        auto& t = owner_->timers_;
        t.erase(std::remove(t.begin(), t.end(), &timer_), t.end());
        auto& p = owner_->timerPeers_;
        p.erase(std::remove(p.begin(), p.end(), this), p.end());
    }
    void detach() { owner_ = nullptr; }

private:
    GuiHeadless* owner_;
    GuiTimer& timer_;
};

// Each instance remembers what it replaced, so nested instances must be destroyed in reverse order
// of making.
GuiHeadless::GuiHeadless()
    : previousBackend_(guiSetBackend(this)), previousLauncher_(guiSetLauncher(this))
{
}

GuiHeadless::~GuiHeadless()
{
    // Timers own their peers and may destroy them later; a peer still attached would then reach
    // into lists that no longer exist.
    for (HeadlessTimerPeer* p : timerPeers_)
        p->detach();
    guiSetBackend(previousBackend_);
    guiSetLauncher(previousLauncher_);
}

GuiCmdWindow* GuiHeadless::target(GuiCmdWindow* window) const
{
    if (window)
        return window;
    GuiApp* app = guiTheApp();
    return app ? app->mainWindow() : nullptr;
}

void GuiHeadless::post(GuiEventKind kind, GuiCmdWindow* window, int a, int b, int c, unsigned mods)
{
    GuiEvent e;
    e.kind = kind;
    e.window = target(window);
    e.a = a;
    e.b = b;
    e.c = c;
    e.mods = mods;
    guiPostEvent(e);
}

void GuiHeadless::key(unsigned keysym, unsigned state, std::uint32_t unicode, bool isModifier,
                      GuiCmdWindow* window)
{
    GuiKeyEvent k;
    k.keysym = keysym;
    k.state = state;
    k.unicode = unicode;
    k.isModifier = isModifier;
    GuiKey out;
    // A key that does not translate, as the function's result tells, posts nothing.
    if (guiTranslateKey(k, &out))
        post(GuiEventKind::key, window, out.key, 0, 0, out.modifiers);
}

void GuiHeadless::type(const char* utf8, GuiCmdWindow* window)
{
    // The whole text is checked first, so invalid UTF-8 types nothing at all, not even its valid
    // beginning.
    if (!utf8 || !g_utf8_validate(utf8, -1, nullptr))
        return;
    for (const char* p = utf8; *p; p = g_utf8_next_char(p)) {
        // For example, U+00E9 gives keysym 0xE9 and U+20AC gives 0x010020AC. The state passed on
        // is 0, so a capital letter comes without Shift.
        const gunichar c = g_utf8_get_char(p);
        // Latin-1 characters are their own keysyms; the rest have Unicode keysyms.
        const unsigned keysym = c < 0x100 ? c : 0x01000000u + c;
        key(keysym, 0, c, false, window);
    }
}

void GuiHeadless::press(int x, int y, int button, GuiCmdWindow* window)
{
    // The first button pressed stays the drag button. After press 1, press 3 and release 3, held_
    // is still 1 and moves are still drags with button 1.
    if (held_ == 0)
        held_ = button;
    post(GuiEventKind::mouseDown, window, x, y, button);
}

void GuiHeadless::release(int x, int y, int button, GuiCmdWindow* window)
{
    if (held_ == button)
        held_ = 0;
    post(GuiEventKind::mouseUp, window, x, y, button);
}

void GuiHeadless::move(int x, int y, GuiCmdWindow* window)
{
    if (held_)
        post(GuiEventKind::mouseMove, window, x, y, held_);
    else
        post(GuiEventKind::mouseMotion, window, x, y);
}

void GuiHeadless::click(int x, int y, int button, GuiCmdWindow* window)
{
    press(x, y, button, window);
    release(x, y, button, window);
}

void GuiHeadless::wheel(int notches, GuiCmdWindow* window)
{
    // wheel(-3) posts three events of step -1; wheel(0) posts none, since the loop does not run.
    const int step = notches < 0 ? -1 : 1;
    for (int i = 0; i < std::abs(notches); ++i)
        post(GuiEventKind::vScroll, window, step);
}

void GuiHeadless::hPage(int top, GuiCmdWindow* window)
{
    // The window is resolved before posting because its pane supplies the visible extent; without
    // a window or pane, 100 is used.
    GuiCmdWindow* w = target(window);
    const int shown = w && w->canvasPane() ? w->canvasPane()->hScrollShown() : 100;
    post(GuiEventKind::hPage, w, shown, top);
}

void GuiHeadless::vPage(int top, GuiCmdWindow* window)
{
    GuiCmdWindow* w = target(window);
    const int shown = w && w->canvasPane() ? w->canvasPane()->vScrollShown() : 100;
    post(GuiEventKind::vPage, w, shown, top);
}

void GuiHeadless::hScroll(int step, GuiCmdWindow* window) { post(GuiEventKind::hScroll, window, step); }
void GuiHeadless::vScroll(int step, GuiCmdWindow* window) { post(GuiEventKind::vScroll, window, step); }

void GuiHeadless::focus(bool in, GuiCmdWindow* window)
{
    post(in ? GuiEventKind::focusIn : GuiEventKind::focusOut, window);
}

bool GuiHeadless::command(int id, GuiCmdWindow* window)
{
    GuiCmdWindow* w = target(window);
    // Mirrors what a user could do: an inactive command posts nothing and the caller is told so.
    if (!w || !w->isActiveCommand(id))
        return false;
    // The event says where the command came from. An id found among the entries of a top-level
    // menu counts as a menu choice, even if a button has it too; any other id counts as a button.
    bool menu = false;
    for (const GuiMenuItem& top : w->menus())
        for (const GuiMenuItem& entry : top.entries)
            menu = menu || entry.id == id;
    post(GuiEventKind::command, w, id, 0, menu ? GUI_CMD_MENU : GUI_CMD_BUTTON);
    return true;
}

void GuiHeadless::close(GuiCmdWindow* window) { post(GuiEventKind::close, window); }

void GuiHeadless::resize(int width, int height, GuiCmdWindow* window)
{
    post(GuiEventKind::resize, window, width, height);
}

void GuiHeadless::tick()
{
    // Works on a copy because a handler run by a posted tick may start, stop or destroy timers and
    // so change timers_.
    const std::vector<GuiTimer*> timers = timers_;
    for (GuiTimer* t : timers) {
        // The copy may hold a timer destroyed since, so it is checked for life before running() is
        // called on it.
        if (!guiTimerAlive(t) || !t->running())
            continue;
        GuiEvent e;
        e.kind = GuiEventKind::tick;
        e.timer = t;
        guiPostEvent(e);
    }
}

void GuiHeadless::later(std::function<void()> input) { later_.push_back(std::move(input)); }

void GuiHeadless::runLater()
{
    // Each input leaves the queue before it runs, so an input that pumps again does not repeat
    // itself. Inputs added meanwhile run in this same call.
    while (!later_.empty()) {
        std::function<void()> input = std::move(later_.front());
        later_.pop_front();
        input();
    }
}

void GuiHeadless::script(GuiAnswer answer, const std::string& path, std::function<void()> whileOpen)
{
    script_.push_back({answer, path, std::move(whileOpen)});
}

void GuiHeadless::onUnscripted(std::function<void(const std::string&)> handler)
{
    unscripted_ = std::move(handler);
}

std::string GuiHeadless::describe(const GuiModalRequest& r)
{
    std::string s = guiModalKindName(r.kind);
    s += " [" + r.caption + "] \"" + r.text + "\" " + guiButtonsName(r.buttons);
    for (const std::string& f : r.filters)
        s += " " + f;
    return s;
}

GuiModalAnswer GuiHeadless::runModal(const GuiModalRequest& request, GuiCmdWindow*)
{
    GuiModalLogEntry entry;
    entry.request = request;
    GuiModalAnswer answer;
    if (script_.empty()) {
        const std::string what = "dialog with no scripted answer: " + describe(request);
        // The handler may return, and the dialog then counts as cancelled. Without a handler the
        // process ends here.
        if (unscripted_) {
            unscripted_(what);
        } else {
            std::fprintf(stderr, "%s\n", what.c_str());
            std::abort();
        }
        answer.answer = GuiAnswer::cancel;
    } else {
        // The answer is taken off before whileOpen runs, so a dialog opened from there gets the
        // next one. That inner dialog is also logged before this one.
        Scripted s = std::move(script_.front());
        script_.pop_front();
        if (s.whileOpen)
            s.whileOpen();
        answer.answer = s.answer;
        entry.scripted = true;
        if (request.kind == GuiModalKind::printSetup) {
            // With no path there is no place for the PDF, so an OK is turned into Cancel. The log
            // below records this final answer, not the scripted one.
            if (answer.answer == GuiAnswer::ok && s.path.empty())
                answer.answer = GuiAnswer::cancel;
            answer.print.outputFile = s.path;
        } else if (request.kind == GuiModalKind::openFile || request.kind == GuiModalKind::saveFile) {
            answer.path = s.path;
        }
    }
    entry.answer = answer.answer;
    log_.push_back(entry);
    return answer;
}

std::unique_ptr<GuiWindowPeer> GuiHeadless::openWindow(GuiCmdWindow& window)
{
    auto peer = std::make_unique<HeadlessWindowPeer>();
    // The pane is shown: it is drawn from the main loop.
    GuiEvent e;
    e.kind = GuiEventKind::redraw;
    e.window = &window;
    // The event is captured by value because the function runs after this call has returned. A
    // window without a pane queues nothing.
    if (window.canvasPane())
        later([e] { guiPostEvent(e); });
    return peer;
}

std::unique_ptr<GuiTimerPeer> GuiHeadless::startTimer(GuiTimer& timer, int)
{
    // The period is ignored; time passes only when the test calls tick().
    return std::make_unique<HeadlessTimerPeer>(*this, timer);
}

void GuiHeadless::paintPending()
{
    // Counted even when nothing is queued, so a test can see that a pump was asked for.
    ++pumps_;
    runLater();
}

void GuiHeadless::runLoop()
{
    // A quit requested before the loop starts is forgotten. The loop also ends when the queue runs
    // dry, as no outside event could wake it; after a quit, the remaining inputs stay queued.
    quit_ = false;
    while (!quit_ && !later_.empty()) {
        std::function<void()> input = std::move(later_.front());
        later_.pop_front();
        input();
    }
}

void GuiHeadless::quitLoop() { quit_ = true; }

bool GuiHeadless::spawn(const std::vector<std::string>& argv, std::string* message)
{
    // The launch is recorded before the outcome is decided, so refused starts appear in launches()
    // too.
    launches_.push_back({true, argv});
    if (failLaunches_ && message)
        *message = "refused by the test";
    return !failLaunches_;
}

bool GuiHeadless::openUri(const std::string& uri, std::string* message)
{
    launches_.push_back({false, {uri}});
    if (failLaunches_ && message)
        *message = "refused by the test";
    return !failLaunches_;
}

bool GuiHeadless::writePanePng(const char* path, GuiCmdWindow* window) const
{
    // Saves the surface as it stands; drawing still pending is not carried out first. The result
    // is false without a window, pane or surface, or when the file cannot be written.
    GuiCmdWindow* w = target(window);
    if (!w || !w->canvasPane() || !w->canvasPane()->surface())
        return false;
    return cairo_surface_write_to_png(w->canvasPane()->surface(), path) == CAIRO_STATUS_SUCCESS;
}
