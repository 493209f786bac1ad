// What the set-up, the timer and the main window call of the pages, the
// canvases and the in-canvas editors: the shared page buffer, the shell's
// own pages, the full redraw of the current page, showing a page by name,
// whether the canvases' interaction is idle, and keys for the open editor.
//
// The shell reaches them only through shellPageServices(). The base class
// is the pages' own: the page buffer, the shell's pages, the redraw and the
// showing of a page by name of GRPage, the canvases' interaction state and
// the open editor of GREdit. Tests install fakes the same way.
#pragma once

class ShellPageServices {
public:
    virtual ~ShellPageServices();

    // Creates the shared off-screen page buffer of that size, with the
    // drawing pane's background colour and brush.
    virtual void createBuffer(int width, int height);
    // Creates the shell's own pages and their canvases.
    virtual void createPages();
    // Redraws the current page; with all not 0 every canvas is drawn again.
    virtual void redraw(int all);
    // Makes the named page the current one and draws it; with touch not 0
    // "ACTION_TOUCHSIM" fires.
    virtual void showPage(const char* name, int touch);
    // True while no button is held, nothing is pressed or dragged and no
    // editor is open.
    virtual bool interactionIdle();
    // Hands a key to the open in-canvas editor; nothing when none is open.
    virtual void keyPress(int key, unsigned modifiers);
};

// The services in use; never null (the stand-ins until others are set).
ShellPageServices* shellPageServices();
// Installs the services (null restores the stand-ins); returns the previous
// ones. The caller keeps ownership.
ShellPageServices* shellSetPageServices(ShellPageServices* services);
