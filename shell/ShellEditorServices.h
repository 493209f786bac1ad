// What the canvases, the pages, the edit bindings and the main window ask of
// the one open in-canvas editor: whether it widens a canvas's scroll area,
// drawing it over a redrawn page, opening one on a variable, and ending it.
//
// The shell reaches the editor only through shellEditorServices(). The base
// class is the editors' own (GREdit); tests install fakes the same way.
#pragma once

class BVVar;
class GRBinding;
class GRCanvas;

class ShellEditorServices {
public:
    virtual ~ShellEditorServices();

    // Widens the scroll area (canvas coordinates) to hold the open editor
    // when that editor belongs to the canvas.
    virtual void extendArea(GRCanvas* canvas, int& x0, int& y0, int& x1, int& y1);
    // Draws the open editor, if any, onto the screen.
    virtual void drawOpenEditor();
    // Opens an editor on the variable with its top-left corner at (x, y) in
    // the canvas's coordinates, `width` pixels wide, for the edit binding.
    virtual void startEdit(GRCanvas* canvas, BVVar* variable, int x, int y, int width,
                           GRBinding* binding);
    // Ends the open editor, if any, as a press elsewhere on the pane does:
    // its text is taken when the variable takes it, else the edit is given
    // up and the variable keeps its value.
    virtual void endEdit();
};

// The services in use; never null (the stand-in until others are set).
ShellEditorServices* shellEditorServices();
// Installs the services (null restores the stand-in); returns the previous
// ones. The caller keeps ownership.
ShellEditorServices* shellSetEditorServices(ShellEditorServices* services);
