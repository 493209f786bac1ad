// What the shell calls of the application: the language sheets, the
// toolbar and menus, the application start, the recalculation driver, the
// restore of a loaded project into the pages, the component lists and the
// question whether the current task has something to report.
//
// The shell reaches the application only through shellApplication(). The
// base class is the minimal application that stands until the application
// pages install theirs: it names the three language sheets, registers the
// eleven tools and the three menus, gives the program its title and shows
// "PAGE_MAIN" at start, and otherwise does nothing and answers no. Tests install fakes the same way.
#pragma once

class ShellApplication {
public:
    virtual ~ShellApplication();

    // Names the database sheets that carry the texts: "mling" gives the
    // default texts, "types" and "label" further texts by language.
    virtual void appInitLanguageSheets();
    // Registers the toolbar controls and the menus.
    virtual void appInitMenus();
    // Builds the application's pages and objects; the program's result so
    // far (0: run the event loop). The command-line words are not read.
    virtual int appStart(int argc, char** argv);
    // The recalculation driver, called at every idle timer tick.
    virtual int NON_ACTION_UPDATESIM(const char* argument);
    // Brings an opened or newly created project into the pages.
    virtual void restoreTaskAfterLoad(int opened);
    // Empties every component list of the list store.
    virtual void clearAllLists();
    // True when the current task has something to report.
    virtual bool isComponentSelected();
    // The path of the text variable whose words name the component
    // structures of the project's lists: a project file must hold whole
    // records of them. Null (the default) for none.
    virtual const char* projectListPath();
};

// The application in use; never null (the minimal one until another is set).
ShellApplication* shellApplication();
// Installs the application (null restores the minimal one); returns the
// previous one. The caller keeps ownership.
ShellApplication* shellSetApplication(ShellApplication* application);

// With the environment variable VELOMAR_ITEM_BOXES naming a file, writes
// into it what the drawing pane shows, for tests that drive the real window
// from outside: the current page, the recalculation field, the lamp word,
// the unsaved-changes mark, the open editor's variable (and its frame on
// the pane: x0 y0 x1 y1), the pane's place
// and size (PANE x y width height in the window), which scroll bars show
// (BARS across down, 1 shown), the room the pane shares with its bars and
// what a shown bar takes of it (ROOM width height vertical-bar-width
// horizontal-bar-height), each canvas of the page with its viewport
// (CANVAS name x0 y0 x1 y1, pane pixels), then one tab-separated record per bound item
// in view ("kind action argument part x0 y0 x1 y1 value", pane pixels):
// CLICK (action, argument), EDIT and VALUE (variable path, its display
// text), DRAG (label), DROP (label), ITEM, and CHOICE for each line of an
// open choice list (variable, text). A tag gives one record per shown
// member, its part the member's style. Rewritten (renamed over) only when
// it changes; without the variable nothing is written. The timer calls it.
void shellWriteItemBoxes();
