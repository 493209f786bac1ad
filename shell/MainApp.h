// The program's application object, its timer and its main window.
//
// MainApp: the one application object, made before the entry runs. It keeps
// the project-modified mark (shown as "#" in the last status field), the
// fatal-error flag, the sheet database "VeloMar", the command-line option
// table, the application title and the project title, and runs the exit
// sequence: preferences and unit preferences are written, then, when the
// project has unsaved changes, "Do you want to save?" is asked (never during
// the set-up, when there is no project yet). The program
// ends on No, and on Yes once the project was saved; Cancel, and a save that
// did not happen, keep it running.
//
// AppTimer: the 100 ms tick that drives the automatic recalculation while
// the canvases are idle, and frees the dead bindings nothing holds.
//
// MainCmdWindow: menu bar, toolbar, drawing pane and four status fields;
// menu and toolbar commands fire their controls' actions, keys go to the
// open in-canvas editor.
#pragma once

#include "MainCanvasPane.h"

#include "GuiApp.h"
#include "GuiCanvasPane.h"
#include "GuiCmdWindow.h"
#include "GuiTimer.h"

#include <memory>
#include <string>
#include <vector>

class BVDataBase;
class BVOptions;

// Command ids of the status fields.
constexpr int STATUS_LANGUAGE_ID = 1200;
constexpr int STATUS_UNITS_ID = 1201;
constexpr int STATUS_RECALC_ID = 1202;
constexpr int STATUS_MODIFIED_ID = 1203;

// The status fields in order: empty text, command id, width, sensitive.
const std::vector<GuiStatusField>& StatusFieldTable();

class MainCmdWindow : public GuiCmdWindow {
public:
    // Builds the menu bar, the toolbar, the drawing pane and the status bar
    // (every field empty) from the registered menus and controls.
    MainCmdWindow(const char* title, int width, int height);

    // A key goes to the open in-canvas editor; with none open it has no effect.
    void keyIn(int key, unsigned modifiers) override;
    // Every menu and toolbar command fires its control's action.
    void windowCommand(int id, int value, int kind) override;

    MainCanvasPane* getCanvasPane() const;
};

class MainApp : public GuiApp {
public:
    // Empty name, single-document mode, a frame of 988 by 754.
    MainApp();
    // Deletes the sheet database with its sheets, and the options.
    ~MainApp() override;

    // Commands and keys that no window takes: the kit's behaviour.
    void appCommand(GuiCmdWindow* window, int id, int value, int kind) override;
    void keyIn(GuiCmdWindow* window, int key, unsigned modifiers) override;
    int closeAppWindow(GuiCmdWindow* window) override;
    // The exit sequence (ACTION_QUIT, closing the frame, "Exit now?").
    void exit() override;
    // Registers and shows the window; with none given a MainCmdWindow of
    // that title and size is made. A missing or empty title is "Example".
    GuiCmdWindow* newAppWindow(GuiCmdWindow* window, const char* title, int width, int height,
                               GuiAppWinInfo* info = nullptr) override;

    int isModified() const { return modified_; }
    // Shows "#" (or "") in the last status field while the main window
    // exists, and keeps the mark.
    void setModified(int modified);
    void setFatal() { fatal_ = 1; }
    int isFatal() const { return fatal_; }
    BVDataBase* getDataBase() const { return database_.get(); }
    BVOptions* getOptions() const { return options_.get(); }

    // The application title (a null text changes nothing); the main window
    // shows the project title, " - " and the application title once set.
    const char* setTitle(const char* title);
    // The project title ("No project" at start); a null text changes nothing.
    const char* setProjectTitle(const char* title);
    const char* getProjectTitle() const { return projectTitle_.c_str(); }
    // What the main window's title shows.
    std::string windowTitle() const;

    // The main window of the set-up, while it exists.
    MainCmdWindow* getMainWindow() const;
    void setMainWindow(MainCmdWindow* window);

    // The set-up has ended: from now on there is a project to save.
    void markStarted() { started_ = true; }
    bool isStarted() const { return started_; }

    // "Exit now?" was answered Yes: ends the program through the exit
    // sequence; while that sequence runs already, at once.
    void exitFromQuestion();
    // True while the exit sequence runs.
    bool isExiting() const { return exiting_; }
    // True once the program has quit (its windows closed, the loop ended).
    bool hasQuit() const { return quit_; }
    // The program's status at its end: 1 after a fatal error record or when
    // it ended through "Exit now?", else 0.
    int exitStatus() const;

private:
    // Closes every window and ends the event loop.
    void quit();

    int modified_ = 0;
    int fatal_ = 0;
    std::unique_ptr<BVOptions> options_;
    std::unique_ptr<BVDataBase> database_;
    std::string projectTitle_ = "No project";
    MainCmdWindow* mainWindow_ = nullptr;
    bool started_ = false;
    bool exiting_ = false;
    bool quit_ = false;
    int questionDepth_ = 0;
    int endedByQuestion_ = 0;
};

// The one application object.
MainApp& theMainApp();
// The main window while it exists, else null.
MainCmdWindow* shellMainWindow();

class AppTimer : public GuiTimer {
public:
    // Creates and starts the one timer with a period of 100 ms; later calls
    // do nothing.
    static void create();
    // The one timer; null before create().
    static AppTimer* get();
    // Records the time of the last activity while the timer exists.
    static void touch();
    // Runs the recalculation driver when the canvases are idle; then touches.
    void tick() override;

    double lastActivity() const { return lastActivity_; }

private:
    double lastActivity_ = 0;
};
