// GRBaseEditText: the single-line text editor over a value field. It edits a
// copy of the field's text with a caret and a selection (the whole text is
// selected when it opens), may show a hint line below (the variable's
// limits), and scrolls sideways so that the caret stays in view 4 pixels
// inside the text area. It never writes the variable: accepting takes its
// text.
//
// Keys: printable characters (0x20..0xff, not with Control held) replace the
// selection; Backspace and Delete remove the selection or the character
// before or after the caret; Left, Right, Home and End move the caret, and
// with Shift or Control they extend the selection. The pointer places the
// caret with button 1 and selects by dragging inside the editor.
//
// Size: the text's width + 100, at most maxWidth, plus both margins (8);
// a hint widens it to the hint's width + 8 at least and adds a line to the
// height (one line: the font's height + 4). Near the right edge of its
// canvas's view (the window's edge) the editor stays inside it: the text
// area narrows to the room left (not below 60 pixels) and the hint is broken
// at blanks into as many lines as it needs. Texts of any length are edited
// and measured whole.
#pragma once

#include "GREdit.h"

#include "BVStr.h"
#include "BVString.h"

#include <string>
#include <vector>

class GRBaseEditText : public GRBaseEdit {
public:
    GRBaseEditText(GRCanvas* canvas, const char* text, const char* hint, UIFont* font, int x, int y,
                   int maxWidth);
    ~GRBaseEditText() override;

    int classId() const override;

    bool buttonPress(int x, int y, int button) override;
    bool buttonRelease(int x, int y, int button) override;
    bool mouseMove(int x, int y, int button) override;
    bool mouseOver(int x, int y) override;
    void keyIn(int key, unsigned modifiers) override;
    void layoutText() override;
    void draw() override;
    const char* getText() const override;

    // The character boundary at or left of editor-local x on the text line.
    virtual int posAt(int x);
    // Replaces the selection by the character.
    virtual void insertChar(char character);
    virtual void deleteSelection();
    // The caret to the position (clamped to the text); without extend the
    // selection collapses there.
    virtual void setCaret(int position, bool extend);
    virtual void caretLeft(bool extend);
    virtual void caretRight(bool extend);

    const char* getHint() const { return hint_.getCValue(); }
    // The hint's lines as shown (none without a hint).
    const std::vector<std::string>& getHintLines() const { return hintLines_; }
    // A new hint line (empty: none); the editor takes the size it asks for,
    // keeping its text, caret and selection. Draws nothing.
    void setHint(const char* hint);
    int getCaret() const { return caret_; }
    int getAnchor() const { return anchor_; }
    int getScrollX() const { return scrollX_; }
    int getCaretX() const { return caretX_; }
    // Width of the first n characters in the editor's font.
    int prefixWidth(int n);

private:
    // Redraws when the caret or the selection changed since (caret, anchor).
    void redrawIfMoved(int caret, int anchor);
    // Size and buffers for the hint: as wide as the text area, or the
    // widest hint line + 8; one line high and one more per hint line.
    void fitHint();

    BVString text_;
    BVStr hint_;
    std::vector<std::string> hintLines_;
    int room_ = 0;       // the width up to the view's right edge; 0 unknown
    int textWidth_ = 0;  // the editor's width for its text alone
    int caret_ = 0;
    int anchor_ = 0;
    int scrollX_ = 0;
    bool dragging_ = false;
    BVStr before_;
    BVStr selected_;
    BVStr after_;
    int xSelStart_ = 0;
    int xSelEnd_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    int caretX_ = 0;
    // The text line is drawn here and copied into the text area, so that a
    // scrolled text never runs over the frame.
    std::unique_ptr<GuiMemoryDC> line_;
};
