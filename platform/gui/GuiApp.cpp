/*
 * Keeps the list of open windows and ties the event loop's end to it. newAppWindow adds a window,
 * closeAppWindow removes it and quits once the list is empty, and exit goes through closeAppWindow
 * so that a subclass can refuse there too.
 */
#include "GuiApp.h"

#include "GuiBackend.h"
#include "GuiCmdWindow.h"

#include <algorithm>

namespace {
GuiApp* theApp = nullptr;
}

GuiApp* guiTheApp() { return theApp; }

GuiApp::GuiApp(const char* name, int singleDocument, int frameWidth, int frameHeight)
    : title_(name ? name : ""), singleDocument_(singleDocument), frameWidth_(frameWidth),
      frameHeight_(frameHeight)
{
    // The first instance stays registered; a later one leaves it in place.
    if (!theApp)
        theApp = this;
}

// Windows still open at the end of the program go with the process.
GuiApp::~GuiApp()
{
    if (theApp == this)
        theApp = nullptr;
}

void GuiApp::appCommand(GuiCmdWindow*, int, int, int) {}

void GuiApp::keyIn(GuiCmdWindow*, int, unsigned) {}

int GuiApp::closeAppWindow(GuiCmdWindow* window)
{
    if (!window)
        return 0;
    // Unlisted before the deferred deletion, so the empty() test below already discounts this
    // window.
    forgetWindow(window);
    window->closeNative();
    guiDeleteLater(window);
    if (windows_.empty())
        guiQuit();
    return 1;
}

void GuiApp::exit()
{
    // A copy, because closeAppWindow erases from windows_ during the loop.
    const std::vector<GuiCmdWindow*> list = windows_;
    for (GuiCmdWindow* w : list) {
        if (!guiWindowAlive(w))
            continue;
        if (closeAppWindow(w) == 0)
            return;
    }
    guiQuit();
}

GuiCmdWindow* GuiApp::newAppWindow(GuiCmdWindow* window, const char* title, int width, int height,
                                   GuiAppWinInfo* info)
{
    if (!window)
        window = new GuiCmdWindow(title ? title : "", width, height);
    if (info) {
        window->setWinInfo(info, false);
    } else {
        auto* made = new GuiAppWinInfo;
        made->title = title ? title : "";
        window->setWinInfo(made, true);
    }
    // A window passed again keeps its place, so mainWindow() does not change.
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end())
        windows_.push_back(window);
    window->show();
    return window;
}

const char* GuiApp::setAppTitle(const char* title)
{
    if (title)
        title_ = title;
    return title_.c_str();
}

void GuiApp::forgetWindow(GuiCmdWindow* window)
{
    // Does nothing for a window already off the list, as when its destructor follows
    // closeAppWindow.
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}
