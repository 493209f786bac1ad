// In-canvas editors: values of variables are edited in place, over the field
// that shows them.
//
// GREdit owns the one open editor. A click on an edit field opens a
// single-line text editor (GRBaseEditText) for numbers and texts, or a
// drop-down choice list (GRBaseEditChoice) for enumerations and variables
// that carry a list of values. Keys and pointer events go to the open
// editor; Tab and Enter accept, Esc cancels. Accepting writes the editor's
// text through the variable's display-text assignment, refreshes every text
// bound to a variable, redraws the field's canvas and fires
// "ACTION_TOUCHSIM". A value the variable refuses (not a number, below its
// minimum, above its maximum) leaves the variable as it was and keeps the
// text editor open with the text typed, its hint line saying why and which
// limits apply; Esc then gives up the edit. Closing an editor in any way
// returns the interaction state to idle and fires the edit binding's end
// action.
//
// GRBaseEdit is the base of both editors: canvas, font, position, size,
// margins and the off-screen buffer it draws into and copies onto the pane.
// Editors are not native controls.
//
// Coordinates: (x, y) of an editor is the top-left corner of its first text
// line in canvas coordinates; its frame begins marginX left of and marginY
// above it. Editor-local coordinates start at that corner on the pane
// (screenX, screenY); a point is inside when 0 <= x <= width and
// 0 <= y <= height.
#pragma once

#include "BVObject.h"

#include "GuiDC.h"
#include "GuiStyle.h"

#include <memory>
#include <string>

class BVVar;
class GRBinding;
class GRBindingEdit;
class GRCanvas;
class GuiDC;
class GuiMemoryDC;
class UIFont;

class GRBaseEdit : public BVObject {
public:
    // Margins 4 and 2; the subclass sizes the editor and makes its buffer.
    GRBaseEdit(int x, int y, GRCanvas* canvas, UIFont* font);
    ~GRBaseEdit() override;

    int classId() const override;

    // Pointer events at editor-local points; each answers whether the point
    // is inside.
    virtual bool buttonPress(int x, int y, int button);
    virtual bool buttonRelease(int x, int y, int button);
    virtual bool mouseMove(int x, int y, int button);
    virtual bool mouseOver(int x, int y);
    // One key (the kit's codes) with its modifier flags; redraws.
    virtual void keyIn(int key, unsigned modifiers);
    // Prepares the text pieces before drawing.
    virtual void layoutText();
    // Draws into the buffer, then shows it.
    virtual void draw();
    // What accepting writes into the variable.
    virtual const char* getText() const;
    // Copies the buffer onto the pane, the frame at (screenX - marginX,
    // screenY - marginY).
    virtual void show();
    virtual int screenX() const;
    virtual int screenY() const;

    bool isInside(int x, int y) const;
    GRCanvas* getCanvas() const { return canvas_; }
    UIFont* getFont() const { return font_; }
    GuiMemoryDC* getBuffer() const { return buffer_.get(); }
    int getX() const { return x_; }
    int getY() const { return y_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getLineHeight() const { return lineHeight_; }
    int getMarginX() const { return marginX_; }
    int getMarginY() const { return marginY_; }

protected:
    // The editor's corner (x, y) on the pane.
    GuiPoint toPane() const;
    // The width from the editor's frame to the right edge of its canvas's
    // view (pane pixels), what the editor may take without being cut at the
    // window's edge; 0 when the canvas has no view yet.
    int roomOnPane() const;
    // The buffer of width x height, with the editor's font and the brush "FILLED".
    void createBuffer();
    // The context texts are measured on before the buffer exists: the page
    // buffer, with the editor's font set until the measure ends.
    class Measure {
    public:
        explicit Measure(UIFont* font);
        ~Measure();
        GuiDC& dc() { return *dc_; }

    private:
        GuiDC* dc_;
        std::unique_ptr<GuiMemoryDC> own_;
        GuiFont saved_;
    };
    // Brush, pen and background colour by colour name, on the context.
    static void setColours(GuiDC& dc, const GuiColor& brush, const GuiColor& pen, const GuiColor& background);
    // The named colour; the fallback when there is none of that name.
    static GuiColor namedColour(const char* name, const char* fallback);

    GRCanvas* canvas_;
    UIFont* font_;
    std::unique_ptr<GuiMemoryDC> buffer_;
    int marginX_ = 4;
    int marginY_ = 2;
    int x_;
    int y_;
    int width_ = 0;
    int height_ = 0;
    int lineHeight_ = 0;
};

class GREdit {
public:
    // Opens an editor on the variable at (x, y) of the canvas, the top-left
    // corner of the field under the pointer; an open editor is closed first
    // without writing. A variable with a value list or an enumeration gets a
    // choice list, any other a text editor at most maxWidth (+ 8) wide whose
    // hint tells the variable's limits. The canvas's scroll area grows to
    // hold the editor. Draws nothing: the canvas draws it after the click.
    static void startEdit(GRCanvas* canvas, BVVar* variable, int x, int y, int maxWidth,
                          GRBindingEdit* binding);
    // Writes the open editor's text into the variable (see the file comment).
    static void editAccept();
    // Closes the open editor without writing and redraws its field's canvas.
    static void editCancel();
    // A key for the open editor: 9 and 13 accept, 27 cancels, the others go
    // to the editor. Always 0.
    static int keyPress(int key, unsigned modifiers);
    // Pointer events at pane points for the open editor (only while one is
    // open); each answers whether the point is inside it.
    static bool buttonPress(int x, int y, int button);
    static bool buttonRelease(int x, int y, int button);
    static bool mouseMove(int x, int y, int button);
    static bool mouseOver(int x, int y);
    // Widens a scroll area (canvas coordinates) to hold the open editor of
    // that canvas, the bottom with 20 pixels to spare; true when it changed.
    static bool extendArea(GRCanvas* canvas, int& left, int& top, int& right, int& bottom);
    // Deletes the open editor (state back to idle), fires the end action of
    // the edit binding and replays the last pointer motion.
    static void closeEditor();

    static bool isOpen();
    static bool isChoice();
    // Draws the open editor again, if any.
    static void drawOpen();
    static GRBaseEdit* getEditor();
    // The variable being edited; null when none, or once it was destroyed.
    static BVVar* getVariable();

private:
    // The open text editor stays, its hint line saying why.
    static void keepRefused(const std::string& why);
};
