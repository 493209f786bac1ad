#include "MainApp.h"

#include "ShellEditorServices.h"

#include "GRBinding.h"

#include "ShellApplication.h"
#include "ShellFileServices.h"
#include "ShellMenus.h"
#include "ShellPageServices.h"
#include "ShellPrompts.h"

#include "GuiBackend.h"

#include "BVAction.h"
#include "BVDataBase.h"
#include "BVOptions.h"

#include <glib.h>

namespace {

// Made before the program's entry runs, as the kit wants its one
// application object.
MainApp theApp;

AppTimer* theTimer = nullptr;

} // namespace

MainApp& theMainApp() { return theApp; }

MainCmdWindow* shellMainWindow() { return theApp.getMainWindow(); }

const std::vector<GuiStatusField>& StatusFieldTable()
{
    static const std::vector<GuiStatusField>* fields = new std::vector<GuiStatusField>{
        {"", STATUS_LANGUAGE_ID, 20, true},
        {"", STATUS_UNITS_ID, 60, true},
        {"", STATUS_RECALC_ID, 60, true},
        {"", STATUS_MODIFIED_ID, 20, true},
    };
    return *fields;
}

namespace {
// Filled in before the program's entry runs.
const std::vector<GuiStatusField>& statusFieldsAtStart = StatusFieldTable();
} // namespace

// ---------------------------------------------------------------------------
// The main window
// ---------------------------------------------------------------------------

MainCmdWindow::MainCmdWindow(const char* title, int width, int height)
    : GuiCmdWindow(title, width, height)
{
    addMenuBar(createTheMenu());
    if (const std::vector<GuiToolItem>* tools = rsrcGetControls("toolbar")) addToolBar(*tools);
    addCanvasPane(new MainCanvasPane);
    addStatusBar(StatusFieldTable());
    for (const GuiStatusField& field : StatusFieldTable()) setString(field.id, "");
}

void MainCmdWindow::keyIn(int key, unsigned modifiers) { shellPageServices()->keyPress(key, modifiers); }

// A menu or toolbar command, like a press on the pane, first ends the open
// editor: the command (another page, a save, the report) works on the value
// as the user left it, and no editor stays behind on a page it is not part of.
void MainCmdWindow::windowCommand(int id, int /*value*/, int /*kind*/)
{
    shellEditorServices()->endEdit();
    rsrcDispatchCommand(id);
}

MainCanvasPane* MainCmdWindow::getCanvasPane() const
{
    return static_cast<MainCanvasPane*>(canvasPane());
}

// ---------------------------------------------------------------------------
// The application object
// ---------------------------------------------------------------------------

MainApp::MainApp()
    : GuiApp("", 1, 988, 754), options_(new BVOptions), database_(new BVDataBase("VeloMar"))
{
}

MainApp::~MainApp() = default;

void MainApp::appCommand(GuiCmdWindow* window, int id, int value, int kind)
{
    GuiApp::appCommand(window, id, value, kind);
}

void MainApp::keyIn(GuiCmdWindow* window, int key, unsigned modifiers)
{
    GuiApp::keyIn(window, key, modifiers);
}

int MainApp::closeAppWindow(GuiCmdWindow* window)
{
    // Closing the window asks whether to save what the open editor holds too.
    shellEditorServices()->endEdit();
    return GuiApp::closeAppWindow(window);
}

GuiCmdWindow* MainApp::newAppWindow(GuiCmdWindow* window, const char* title, int width, int height,
                                    GuiAppWinInfo* info)
{
    if (!title || !*title) title = "Example";
    if (!window) window = new MainCmdWindow(title, width, height);
    return GuiApp::newAppWindow(window, title, width, height, info);
}

void MainApp::setModified(int modified)
{
    if (MainCmdWindow* window = getMainWindow())
        window->setString(STATUS_MODIFIED_ID, modified ? "#" : "");
    modified_ = modified;
}

std::string MainApp::windowTitle() const
{
    std::string title = projectTitle_;
    if (*appTitle()) {
        title += " - ";
        title += appTitle();
    }
    return title;
}

const char* MainApp::setTitle(const char* title)
{
    if (title) {
        setAppTitle(title);
        if (MainCmdWindow* window = getMainWindow()) window->setTitle(windowTitle().c_str());
    }
    return appTitle();
}

const char* MainApp::setProjectTitle(const char* title)
{
    if (title) {
        projectTitle_ = title;
        if (MainCmdWindow* window = getMainWindow()) window->setTitle(windowTitle().c_str());
    }
    return projectTitle_.c_str();
}

MainCmdWindow* MainApp::getMainWindow() const
{
    return guiWindowAlive(mainWindow_) ? mainWindow_ : nullptr;
}

void MainApp::setMainWindow(MainCmdWindow* window) { mainWindow_ = window; }

// The exit sequence. Writing the preferences or saving may itself ask
// "Exit now?": its Yes ends the program at once (exitFromQuestion), and the
// sequence then stops where it is.
void MainApp::exit()
{
    if (exiting_ || quit_) return;
    exiting_ = true;
    ShellFileServices* files = shellFileServices();
    files->writePreferences();
    if (!quit_) files->writeUnitPreferences();
    if (!quit_) {
        if (!modified_ || !started_) {
            quit();
        } else {
            switch (shellAskWantSave()) {
            case GuiAnswer::yes:
                // Only a project that was saved may be left behind.
                if (BVAction::executeByName("ACTION_SAVE", "") == 1 && !quit_) quit();
                break;
            case GuiAnswer::no:
                quit();
                break;
            default:
                break;  // Cancel, or the box closed: the program goes on.
            }
        }
    }
    exiting_ = false;
}

void MainApp::exitFromQuestion()
{
    ++questionDepth_;
    if (exiting_)
        quit();
    else
        exit();
    --questionDepth_;
}

void MainApp::quit()
{
    if (quit_) return;
    GuiApp::exit();
    quit_ = guiQuitRequested();
    if (quit_ && questionDepth_ > 0) endedByQuestion_ = 1;
}

int MainApp::exitStatus() const { return fatal_ || endedByQuestion_ ? 1 : 0; }

// ---------------------------------------------------------------------------
// The timer
// ---------------------------------------------------------------------------

void AppTimer::create()
{
    if (theTimer) return;
    theTimer = new AppTimer;
    theTimer->start(100);
}

AppTimer* AppTimer::get() { return theTimer; }

void AppTimer::touch()
{
    if (theTimer) theTimer->lastActivity_ = static_cast<double>(g_get_real_time()) / 1e6;
}

void AppTimer::tick()
{
    if (shellPageServices()->interactionIdle()) shellApplication()->NON_ACTION_UPDATESIM("");
    touch();
    // A safe point: the dead bindings of the layouts since the last one go.
    GRBinding::freeUnheld();
    shellWriteItemBoxes();
}
