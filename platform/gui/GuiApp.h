// The one application object and the program's entry.
//
// The program derives its application class from GuiApp and makes one
// instance during static initialisation: the constructor only registers it,
// nothing of the window system is touched before the entry runs. The entry
// (guiMain in the GTK back end) starts the back end, calls AppMain(argc,
// argv) and, when that returns 0, runs the event loop until the application
// quits; any other result is returned at once.
//
// Every hook runs on the one event thread, one at a time: events, commands,
// keys and timer ticks that arrive while a hook runs (or while a modal dialog
// is open) wait and follow in order once it has returned.
#pragma once

#include <string>
#include <vector>

class GuiCmdWindow;

// Data the application may keep with a window; made for the title when the
// application gives none.
struct GuiAppWinInfo {
    std::string title;
    void* data = nullptr;
};

class GuiApp {
public:
    // name: the application's title. The single-document flag and the frame
    // size are kept for the application's asking; windows have their own size.
    explicit GuiApp(const char* name = "", int singleDocument = 0, int frameWidth = 0,
                    int frameHeight = 0);
    GuiApp(const GuiApp&) = delete;
    GuiApp& operator=(const GuiApp&) = delete;
    virtual ~GuiApp();

    // Commands that no window takes (a window passes them on by default).
    // Does nothing.
    virtual void appCommand(GuiCmdWindow* window, int id, int value, int kind);
    // Closes the window: it disappears, leaves the list of windows and is
    // deleted once the running handler has returned. Returns 1; a subclass
    // may refuse with 0. Closing the last window ends the event loop.
    virtual int closeAppWindow(GuiCmdWindow* window);
    // Quitting: closes every window in turn through closeAppWindow; a window
    // that refuses stops it; otherwise the event loop ends.
    virtual void exit();
    // Keys that no window takes (a window passes them on by default). Does
    // nothing.
    virtual void keyIn(GuiCmdWindow* window, int key, unsigned modifiers);
    // Registers and shows a window. With no window a plain command window of
    // that title and size is made; with no window information one is made
    // for the title and owned by the window. Returns the window.
    virtual GuiCmdWindow* newAppWindow(GuiCmdWindow* window, const char* title, int width,
                                       int height, GuiAppWinInfo* info = nullptr);

    // The application's title; shown as the application name by the window
    // system. A null text changes nothing. Returns the title.
    const char* setAppTitle(const char* title);
    const char* appTitle() const { return title_.c_str(); }
    int singleDocument() const { return singleDocument_; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }

    // The registered windows in registration order; the first is the main
    // window, the owner of modal dialogs.
    const std::vector<GuiCmdWindow*>& windows() const { return windows_; }
    GuiCmdWindow* mainWindow() const { return windows_.empty() ? nullptr : windows_.front(); }

    // Takes a window off the list (the window's destructor calls it).
    void forgetWindow(GuiCmdWindow* window);

private:
    std::string title_;
    int singleDocument_;
    int frameWidth_;
    int frameHeight_;
    std::vector<GuiCmdWindow*> windows_;
};

// The application object; null before one is made.
GuiApp* guiTheApp();

// The part of the entry common to both back ends, once the back end is up:
// calls appMain inside the event discipline (what arrives meanwhile waits),
// and when it returns 0 runs the back end's event loop; otherwise returns its
// result at once.
int guiRunApplication(int argc, char** argv, int (*appMain)(int, char**));

// Ends the event loop (at once when it runs; before it starts, it is not
// started).
void guiQuit();
// True once guiQuit() was called.
bool guiQuitRequested();
