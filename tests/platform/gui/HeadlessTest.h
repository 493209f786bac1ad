// Fixture of the window-layer tests: the headless back end, an application
// object, and a log of what the program's hooks saw, in order.
#pragma once

#include "GuiApp.h"
#include "GuiCanvasPane.h"
#include "GuiCmdWindow.h"
#include "GuiHeadless.h"
#include "GuiTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Everything the hooks saw, one text per call.
struct HookLog {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    std::string joined() const
    {
        std::string out;
        // The separator goes in once out holds text, so "a" and "b" give "a | b", one line stands
        // alone, and an empty log gives an empty string.
        for (const std::string& l : lines)
            out += (out.empty() ? "" : " | ") + l;
        return out;
    }
};

inline std::string n(int v) { return std::to_string(v); }

// The hooks log and stop there, except the two paging hooks, which go on to the base class, and
// redraw, which runs an optional callback. The pane keeps a reference to the log, so the log must
// outlive it.
class LoggingPane : public GuiCanvasPane {
public:
    explicit LoggingPane(HookLog& log) : log_(log) {}
    void mouseDown(int x, int y, int b) override { log_.add("down " + n(x) + "," + n(y) + " " + n(b)); }
    void mouseUp(int x, int y, int b) override { log_.add("up " + n(x) + "," + n(y) + " " + n(b)); }
    void mouseMove(int x, int y, int b) override { log_.add("drag " + n(x) + "," + n(y) + " " + n(b)); }
    void mouseMotion(int x, int y) override { log_.add("motion " + n(x) + "," + n(y)); }
    void hPage(int shown, int top) override
    {
        log_.add("hpage " + n(shown) + " " + n(top));
        // The base call moves the thumb; without it hScrollTop() would keep its old value after a
        // page.
        GuiCanvasPane::hPage(shown, top);
    }
    void vPage(int shown, int top) override
    {
        log_.add("vpage " + n(shown) + " " + n(top));
        GuiCanvasPane::vPage(shown, top);
    }
    void hScroll(int s) override { log_.add("hscroll " + n(s)); }
    void vScroll(int s) override { log_.add("vscroll " + n(s)); }
    void enterFocus() override { log_.add("focus in"); }
    void leaveFocus() override { log_.add("focus out"); }
    void resize(int w, int h) override { log_.add("resize " + n(w) + "x" + n(h)); }
    void redraw(int, int, int w, int h) override
    {
        log_.add("redraw " + n(w) + "x" + n(h));
        // Unset by default, so a test pays nothing for it; the position arguments are dropped and
        // the log shows the size alone.
        if (onRedraw)
            onRedraw();
    }
    std::function<void()> onRedraw;

private:
    HookLog& log_;
};

class LoggingWindow : public GuiCmdWindow {
public:
    LoggingWindow(HookLog& log, const char* title = "Main")
        : GuiCmdWindow(title, 400, 300), log_(log), pane_(new LoggingPane(log))
    {
        // Two ways for an entry to be inactive: 2003 is insensitive itself, while 2004 is
        // sensitive but hangs under the insensitive top menu 101. Tests of command() rely on both.
        addMenuBar({{"File", 100, true, {{"Open", 2002, true, {}}, {"Save", 2003, false, {}}}},
                    {"Help", 101, false, {{"About", 2004, true, {}}}}});
        addToolBar({{GuiToolItem::button, "New", "New project", 2005, true, 0},
                    {GuiToolItem::button, "   ", "", 2001, true, 0},
                    {GuiToolItem::text, "", "", 2000, true, 800}});
        addCanvasPane(pane_);
        addStatusBar({{"", 1200, 20, true}, {"", 1201, 60, true}, {"", 1202, 60, true}, {"", 1203, 20, true}});
    }
    // The base part still exists while this body runs, so title() can be read. The line marks when
    // the deletion really happens relative to other hooks.
    ~LoggingWindow() override { log_.add("deleted " + title()); }
    void windowCommand(int id, int, int kind) override
    {
        // Logged before the callback, which may itself ask the application to quit. The base class
        // is not called, so these commands do not turn up as appCommand lines.
        log_.add("command " + n(id) + " " + n(kind));
        if (onCommand)
            onCommand(id);
    }
    void keyIn(int key, unsigned mods) override
    {
        log_.add("key " + n(key) + " " + n(static_cast<int>(mods)));
    }
    LoggingPane* pane() const { return pane_; }
    std::function<void(int)> onCommand;

private:
    HookLog& log_;
    LoggingPane* pane_;
};

class LoggingTimer : public GuiTimer {
public:
    explicit LoggingTimer(HookLog& log) : log_(log) {}
    void tick() override { log_.add("tick"); }

private:
    HookLog& log_;
};

class TestApp : public GuiApp {
public:
    explicit TestApp(HookLog& log) : GuiApp("Test"), log_(log) {}
    int closeAppWindow(GuiCmdWindow* w) override
    {
        // The title is read and logged first, because the base call may delete the window.
        log_.add("closeAppWindow " + w->title());
        // Returning 0 without the base call is the refusal: the window stays open, and an exit
        // under way stops at it.
        if (refuse == w->title())
            return 0;
        return GuiApp::closeAppWindow(w);
    }
    void exit() override
    {
        log_.add("exit");
        GuiApp::exit();
    }
    void appCommand(GuiCmdWindow*, int id, int, int) override { log_.add("appCommand " + n(id)); }
    void keyIn(GuiCmdWindow*, int key, unsigned mods) override
    {
        log_.add("appKey " + n(key) + " " + n(static_cast<int>(mods)));
    }
    std::string refuse;  // the title of a window that refuses to close

private:
    HookLog& log_;
};

// The headless back end with an application; a dialog without a scripted
// answer fails the running test.
class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest() : app(log)
    {
        // The failure is added without ending the test, so the fixture still cleans up.
        gui.onUnscripted([](const std::string& what) { ADD_FAILURE() << what; });
    }
    ~HeadlessTest() override
    {
        // Iterates over a copy, so the loop stays valid if deleting a window changes the
        // application's list. This body runs before the members are destroyed, so the windows can
        // still write their "deleted" lines.
        const std::vector<GuiCmdWindow*> left = app.windows();
        for (GuiCmdWindow* w : left)
            delete w;
    }

    // A shown main window whose first drawing has run.
    LoggingWindow* openMain(const char* title = "Main")
    {
        auto* w = new LoggingWindow(log, title);
        app.newAppWindow(w, title, 400, 300);
        gui.runLoop();
        // Cleared after the loop has run, so the lines of the first drawing do not appear in what
        // a test expects.
        log.lines.clear();
        return w;
    }

    // Must stay declared before app, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    HookLog log;
    GuiHeadless gui;
    TestApp app;
};
