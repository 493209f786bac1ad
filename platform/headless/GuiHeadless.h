// The headless back end of the window layer, for tests: no display. Windows
// have no native side; the canvas pane is an image surface (readable as a
// PNG); the test injects mouse, keys, commands, close requests, resizes and
// scroll-bar events, and delivers timer ticks one at a time. Modal dialogs
// answer from a scripted queue and log what they showed; a dialog with no
// answer scripted fails the test at once, naming its text. The launcher
// records argument vectors instead of starting anything; the printer writes
// its PDF where the scripted answer says.
//
// Making a GuiHeadless installs it as back end and launcher; destroying it
// restores what was there.
#pragma once

#include "GuiBackend.h"
#include "GuiLaunch.h"
#include "GuiModal.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class GuiCmdWindow;

struct GuiModalLogEntry {
    GuiModalRequest request;
    GuiAnswer answer = GuiAnswer::cancel;
    bool scripted = false;
};

struct GuiLaunchRecord {
    bool spawned = false;           // a program started (else a URI opened)
    std::vector<std::string> argv;  // the argument vector, or the URI alone
};

class GuiHeadless : public GuiBackend, public GuiLauncher {
public:
    GuiHeadless();
    ~GuiHeadless() override;

    // --- input, delivered as the main loop delivers it (it waits while a
    // handler runs). The target is the given window, else the main window.
    void key(unsigned keysym, unsigned state = 0, std::uint32_t unicode = 0,
             bool isModifier = false, GuiCmdWindow* window = nullptr);
    // Each character of a UTF-8 text as one key press.
    void type(const char* utf8, GuiCmdWindow* window = nullptr);
    void press(int x, int y, int button = 1, GuiCmdWindow* window = nullptr);
    void release(int x, int y, int button = 1, GuiCmdWindow* window = nullptr);
    // Pointer motion: with a button held since press(), a drag.
    void move(int x, int y, GuiCmdWindow* window = nullptr);
    void click(int x, int y, int button = 1, GuiCmdWindow* window = nullptr);
    // The wheel: positive steps down, negative up (one step per notch).
    void wheel(int notches, GuiCmdWindow* window = nullptr);
    void hPage(int top, GuiCmdWindow* window = nullptr);
    void vPage(int top, GuiCmdWindow* window = nullptr);
    void hScroll(int step, GuiCmdWindow* window = nullptr);
    void vScroll(int step, GuiCmdWindow* window = nullptr);
    void focus(bool in, GuiCmdWindow* window = nullptr);
    // A menu entry or toolbar button chosen; false (nothing sent) when the
    // window has no such command the user could give now.
    bool command(int id, GuiCmdWindow* window = nullptr);
    void close(GuiCmdWindow* window = nullptr);
    // The user gives the pane a new size.
    void resize(int width, int height, GuiCmdWindow* window = nullptr);
    // One tick to every running timer.
    void tick();

    // Input that arrives later: run by the next pump (guiProcessPendingPaint)
    // or by the event loop, whichever comes first.
    void later(std::function<void()> input);
    int pumps() const { return pumps_; }

    // --- dialogs
    // Queues the answer to the next dialog. whileOpen runs while the dialog
    // is open (say, to let time pass with tick()).
    void script(GuiAnswer answer, const std::string& path = std::string(),
                std::function<void()> whileOpen = {});
    int scriptedLeft() const { return static_cast<int>(script_.size()); }
    const std::vector<GuiModalLogEntry>& modalLog() const { return log_; }
    void clearModalLog() { log_.clear(); }
    // Called for a dialog with no scripted answer (the answer is then
    // cancel). The default prints the dialog and aborts; test suites install
    // one that fails the running test.
    void onUnscripted(std::function<void(const std::string& description)> handler);

    // --- launcher
    const std::vector<GuiLaunchRecord>& launches() const { return launches_; }
    // The next starts fail (to test the warnings).
    void failLaunches(bool fail) { failLaunches_ = fail; }

    // --- the pane as a picture
    bool writePanePng(const char* path, GuiCmdWindow* window = nullptr) const;

    // GuiBackend
    std::unique_ptr<GuiWindowPeer> openWindow(GuiCmdWindow& window) override;
    std::unique_ptr<GuiTimerPeer> startTimer(GuiTimer& timer, int periodMs) override;
    GuiModalAnswer runModal(const GuiModalRequest& request, GuiCmdWindow* owner) override;
    void paintPending() override;
    void runLoop() override;
    void quitLoop() override;

    // GuiLauncher
    bool spawn(const std::vector<std::string>& argv, std::string* message) override;
    bool openUri(const std::string& uri, std::string* message) override;

    // One line describing a dialog request, as the log and failures write it.
    static std::string describe(const GuiModalRequest& request);

private:
    struct Scripted {
        GuiAnswer answer;
        std::string path;
        std::function<void()> whileOpen;
    };
    GuiCmdWindow* target(GuiCmdWindow* window) const;
    void post(GuiEventKind kind, GuiCmdWindow* window, int a = 0, int b = 0, int c = 0,
              unsigned mods = 0);
    void runLater();

    GuiBackend* previousBackend_;
    GuiLauncher* previousLauncher_;
    std::deque<Scripted> script_;
    std::vector<GuiModalLogEntry> log_;
    std::function<void(const std::string&)> unscripted_;
    std::vector<GuiLaunchRecord> launches_;
    bool failLaunches_ = false;
    std::deque<std::function<void()>> later_;
    int pumps_ = 0;
    bool quit_ = false;
    int held_ = 0;  // button held since press()
    std::vector<GuiTimer*> timers_;
    std::vector<class HeadlessTimerPeer*> timerPeers_;
    friend class HeadlessTimerPeer;
};
