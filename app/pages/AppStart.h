// The application's start: the language sheets, the toolbar and menus, and
// the start proper, which builds every page of the application with its
// canvases and contents, makes the application's single objects (component
// database, list store, task and plant selectors), shows the task selection
// and writes the language-definition file.
//
// VelomarApplication is what the shell calls of the application (with the
// recalculation driver and the restore of a loaded project, AppDriver.h);
// the program's entry installs it before the kit starts.
#pragma once

#include "ShellApplication.h"

class GRComp;
class GRTable;
class GRVarSelector;
class QVBase;
class QVListStore;

// Margin of the left-hand column tables; width of a task or plant button's
// content (the column width less twice the margin); margin of the plant
// pages' table.
constexpr int APP_TABLE_MARGIN = 2;
constexpr int APP_BUTTON_WIDTH = 134;
constexpr int APP_SYSTEM_MARGIN = 10;

// "mling" gives the default texts, "types" and "label" further texts by
// language.
void appInitLanguageSheets();
// Reads the layout files that define the styles, symbols, line ends and
// button pictures ("pencase", "toolbox", "comp", "buttons", in that order)
// into one scratch group, which is deleted again (the named pieces stay);
// then registers the eleven toolbar controls and the menus File, Options
// and Help.
void appInitMenus();
// Installs the application's action handlers and builds everything; 0.
// The command-line words are not read.
int appStart(int argc, char** argv);

// The application's pages and their canvases, and the report canvas.
void appBuildPages();
// Fills the canvas "SYSTEM_<kind>": the status strip, the plant drawing
// (layout file `drawing`) beside its legend (`legend`), both read with the
// kind as name prefix and drawn twice their size, the line label and the
// continue button; every line of GLOBVAR.KEY_LINE that the drawing names
// ("<kind>.<line>") becomes a button selecting that line.
void appBuildSystemPage(const char* kind, const char* drawing, const char* legend);
// A task or plant button in the table: the key's text over a copy of the
// named graphic, framed, firing the action with the argument when clicked
// and registered in the selector under the key. Answers the frame.
GRComp* appAddChoiceButton(GRTable* table, const char* key, const char* graphicName,
                           const char* actionName, const char* actionArgument,
                           GRVarSelector* selector);
// Writes every text object into the file kind "FILE_LNX" named after the
// current language; 1 when written, 0 (nothing written) when the file
// cannot be made.
int appWriteLanguageFile();

// Lets go of the component types with their icons and prototypes once the
// program has ended, so that nothing the start made is left unreleased.
void appRelease();

// The single objects made by appStart; null before.
GRVarSelector* appTaskSelector();
GRVarSelector* appSystemSelector();
QVBase* appComponentBase();
QVListStore* appListStore();

class VelomarApplication : public ShellApplication {
public:
    void appInitLanguageSheets() override;
    void appInitMenus() override;
    int appStart(int argc, char** argv) override;
    int NON_ACTION_UPDATESIM(const char* argument) override;
    void restoreTaskAfterLoad(int opened) override;
    void clearAllLists() override;
    bool isComponentSelected() override;
    const char* projectListPath() override;
};
