// Text components and the builders of the common text rows.
//
// GRText places one text object (GRTextObject, owned) with its top-left
// corner at (x, y) of its parent group and draws it in its style, in the
// fashion the text object asks for and on the text object's background
// colour when it has one. A new text takes the style of its parent.
//
// GRTextOrnamented is the same text inside a framed box: the box reaches the
// margins (3 and 3 unless set) beyond the text on every side, so the text
// keeps its place and the frame grows around it. It is the look of an
// editable value field; with a background colour it draws no frame.
//
// The builders add a text row's pieces to a parent at (0, 0), for parents
// that lay their children out, and answer what they made. Fields and buttons
// get their bindings from the shell through GRBindingHooks; while the shell
// has none installed they are made without.
#pragma once

#include "GRComp.h"
#include "GuiStyle.h"

#include <cstddef>
#include <string>
#include <vector>

class BVAction;
class BVMLing;
class BVVar;
class GRBinding;
class GRLabelRect;
class GRRectangle;

class GRText : public GRComp {
public:
    // Takes the text object (null: an empty fixed text).
    GRText(GRGroup* parent, int x, int y, GRTextObject* textObject);
    // An empty fixed text in the font.
    GRText(GRGroup* parent, int x, int y, UIFont* font);
    // A plain null: an empty fixed text in the default font.
    GRText(GRGroup* parent, int x, int y, std::nullptr_t);
    ~GRText() override;

    int classId() const override;

    // At the same place with a clone of the text object; takes the new
    // parent's style.
    GRComp* copyComp(GRGroup* newParent) override;
    UIFont* getFont() const override;
    int getDescent() const override;
    GRComp* moveBy(int dx, int dy) override;
    // Truncating toward zero.
    GRComp* scale(int mult, int div) override;
    // (0, 0, width, height) of getExtent.
    int getInnerBBox(int& x1, int& y1, int& x2, int& y2) override;
    int getExtent(int& width, int& height, int& descent) override;
    // Refreshes the text object and measures it on the page buffer;
    // answers 1.
    int layout() override;
    void draw(GuiDC* dc) override;
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;
    GRTextObject* getTextObject() const override;
    void debugPrint(std::FILE* file, int indent) override;

    // Shows the multilingual text of that key when the current text is the
    // key of one.
    virtual void lingify();
    // Shows the multilingual text in the current language, in the present
    // font.
    virtual void setLing(BVMLing* text);
    // A key of a multilingual text shows that text; anything else is shown
    // as it is.
    virtual void setText(const char* text);
    // Label, value (display unit) or unit of the variable, in the present font.
    virtual void setVarLabel(BVVar* variable);
    virtual void setVarValue(BVVar* variable);
    virtual void setVarUnit(BVVar* variable);
    // Shown as it is, even a key of a multilingual text.
    virtual void setPlainText(const char* text);
    virtual void setFont(UIFont* font);
    virtual const char* getText() const;
    // A text wider than this (pixels of the measuring context) is shown in
    // lines a line height apart, broken at blanks or after a "+", "/" or "-";
    // a piece wider than the width keeps a line of its own. 0, the default,
    // keeps the text on one line.
    void setWrapWidth(int width);
    int getWrapWidth() const { return wrapWidth_; }

    int getX() const { return x_; }
    int getY() const { return y_; }

protected:
    // Replaces (and deletes) the text object.
    void replaceTextObject(GRTextObject* textObject);
    // Draws the text with its top-left corner at (x, y) in the component's
    // text style, on the background colour when there is one: a solid brush
    // of that colour for this text, then the context's previous brush again.
    void drawTextAt(GuiDC* dc, int x, int y);

    int x_;
    int y_;

private:
    // The text's own extent: the text object's, or that of its lines when
    // it is wrapped.
    void textExtent(int& width, int& height, int& descent);
    // Breaks the text into lines when it is wider than the wrap width, again
    // only when the text, its font or the context it is measured in changed.
    void wrap();

    GRTextObject* textObject_;
    int wrapWidth_ = 0;
    std::vector<std::string> lines_;  // empty while the text stands on one line
    std::string wrappedText_;
    GuiFont wrappedFont_;
    const GuiDC* wrappedOn_ = nullptr;
    int wrappedAt_ = 0;
    int lineHeight_ = 0;
    int linesWidth_ = 0;
};

class GRTextOrnamented : public GRText {
public:
    // A null style means "NORMAL".
    GRTextOrnamented(GRGroup* parent, int x, int y, UIProp* style, GRTextObject* textObject);

    int classId() const override;

    // At the same place with this one's style, margins and a clone of the
    // text object.
    GRComp* copyComp(GRGroup* newParent) override;
    // The text's extent grown by the margins: width + 2 h, height + 2 v,
    // descent + v.
    int getExtent(int& width, int& height, int& descent) override;
    void getMargins(int& h, int& v) const override;
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;
    void draw(GuiDC* dc) override;

    virtual void setMargins(int h, int v);

private:
    int marginH_ = 3;
    int marginV_ = 3;
};

// The edit binding made by the latest grAddVarEdit (null before the first,
// and after a grAddVarEdit or grAddVarRow that made none). A caller that
// wants an action at the end of each edit sets it on this binding right
// after the call.
extern GRBinding* grLastEditBinding;

// A fixed text in the font.
GRText* grAddText(GRGroup* parent, const char* text, UIFont* font);
// The variable's label / unit in the font.
GRText* grAddVarLabel(GRGroup* parent, BVVar* variable, UIFont* font);
GRText* grAddVarUnit(GRGroup* parent, BVVar* variable, UIFont* font);
// The value, read-only, with a plain binding whose status-line text is the
// key of the variable's description; for "THESTRUCT.STATUS" the key is
// "THESTRUCT.STATUS=" and the value shown at the time of the call.
GRText* grAddVarValue(GRGroup* parent, BVVar* variable, UIFont* font);
// The value as an editable field ("EDIT_LABEL", margins 3 and 1, "NORMAL")
// with an edit binding on the variable, kept in grLastEditBinding. Without
// a variable: WARNING "Unknown variable: %s", nothing added, null.
GRTextOrnamented* grAddVarEdit(GRGroup* parent, BVVar* variable);
// Label, editable value and unit of the global variable at the dotted path;
// answers the parent. A path that names no variable: WARNING "Unknown
// variable: %s" with the path, nothing added, null.
GRGroup* grAddVarRow(GRGroup* parent, const char* path, UIFont* font);
// The multilingual text in the current language / its default text.
GRText* grAddLingText(GRGroup* parent, BVMLing* text, UIFont* font);
GRText* grAddLingDefaultText(GRGroup* parent, BVMLing* text, UIFont* font);
// A size x size rectangle that is laid out but never drawn.
GRRectangle* grAddSpacer(GRGroup* parent, int size);
// An "Ok" and a "Cancel" button (width x height, "BUTTON_LABEL", "NORMAL"),
// each only when its action name is neither null nor empty, firing the
// named action with its argument.
void grAddOkCancel(GRGroup* parent, const char* okAction, const char* okArgument,
                   const char* cancelAction, const char* cancelArgument, int width, int height);
