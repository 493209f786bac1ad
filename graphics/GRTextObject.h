// Text objects: the piece of text a text component (GRText) shows, measures
// and draws. The component owns exactly one and asks it for its characters,
// font, extent, fashion and background; what the text says is decided here.
//
//   GRTextObject      a fixed text
//   GRTextObjectVar   one facet of a framework variable, rebuilt from the
//                     variable at every refresh (field kinds below)
//   GRTextObjectLing  one facet of a multilingual text
//
// Measuring is lazy: a text is marked when made and whenever its characters
// or font change, and measured only while marked, on the page buffer (the
// context texts are measured in, GRComp::getMeasureDC). Before the page
// buffer exists the extent stays as it was and the mark stays. A
// variable-bound text marks itself at every refresh, so each layout of its
// component measures it again.
//
// Variable-bound texts are kept in one program-wide list (made on first use,
// never destroyed): updateAll() refreshes them all after an edit, and
// forgetVar() cuts loose the texts of a variable that is being destroyed;
// such a text shows "---" from its next refresh on and never binds again.
#pragma once

#include "BVObject.h"
#include "BVStr.h"
#include "GuiStyle.h"

class BVMLing;
class BVVar;
class GuiDC;
class UIColor;
class UIFont;

class GRTextObject : public BVObject {
public:
    // A null text counts as empty, a null font as "NORMAL".
    GRTextObject(const char* text, UIFont* font);
    ~GRTextObject() override;

    int classId() const override;

    // A new object of the same class with the same source and font.
    virtual GRTextObject* clone() const;
    // Rebuilds the characters from the source; nothing for a fixed text.
    virtual void refresh();
    // Null counts as ""; an equal text changes nothing, another one is
    // stored and marks the object.
    virtual void setText(const char* text);
    // Null means "NORMAL"; an equal font changes nothing.
    virtual void setFont(UIFont* font);
    virtual UIFont* getFont() const;
    // Never null.
    virtual const char* getText() const;
    // Measures on the page buffer first while marked.
    virtual void getExtent(int& width, int& height, int& descent);
    virtual int getDescent();
    // The fashion the component draws the text in: 0 enabled, 1 disabled,
    // 2 selected. 0 here.
    virtual int getFashion() const;
    // While marked and dc is not null: refresh, then width, height (ascent +
    // descent) and descent in the object's font; clears the mark. The same
    // characters in the same font on the same context measure as before, so
    // the context is asked again only when one of them changed.
    virtual void measure(GuiDC* dc);
    // The colour painted behind the text, or null (here).
    virtual UIColor* getBackground() const;
    // Draws the text with its top-left corner at (x, y) in the object's
    // font, with the last measured height; does not measure.
    virtual void draw(GuiDC* dc, int x, int y);

    bool needsMeasure() const { return needsMeasure_; }

protected:
    void markForMeasure() { needsMeasure_ = true; }
    // Shows the text of a field kind; null (a kind the source does not
    // have) is reported as FATAL with the message and keeps the text.
    void setFieldText(const char* text, const char* method, const char* unknownKind);

private:
    BVStr text_;
    UIFont* font_;
    int width_ = 0;
    int height_ = 0;
    int descent_ = 0;
    bool needsMeasure_ = true;
    // What the last measurement asked the context about.
    const GuiDC* measuredOn_ = nullptr;
    GuiFont measuredFont_;
    BVStr measuredText_;
};

// Field kinds of a variable-bound text.
enum GRVarField {
    GR_VARFLD_VALUE = 0,          // the value in the display unit
    GR_VARFLD_UNIT = 1,           // the display unit ("" without type)
    GR_VARFLD_LABEL = 2,          // the description in the current language
    GR_VARFLD_DEFAULT_LABEL = 3,  // the description's default text
    GR_VARFLD_ROLE = 5,           // the role's name
};

class GRTextObjectVar : public GRTextObject {
public:
    // Refreshes at once and joins the list of variable-bound texts. Another
    // kind is reported (FATAL) at every refresh and leaves the text as it is.
    GRTextObjectVar(BVVar* variable, int kind, UIFont* font);
    // Leaves the list.
    ~GRTextObjectVar() override;

    int classId() const override;

    GRTextObject* clone() const override;
    // "---" once the variable is gone; marks the object in any case.
    void refresh() override;
    // By the variable's usage mode: in use, disabled when its relevance word
    // is 2, else selected unless its role is an input (s_p, pref); read-only
    // and not in use disabled. 0 without variable.
    int getFashion() const override;
    // "GRAY" for a read-only variable, "WHITE" for one not in use.
    UIColor* getBackground() const override;

    BVVar* getVar() const { return variable_; }
    int getKind() const { return kind_; }

    // A new object showing the variable's value text (kind 0) in the font.
    static GRTextObjectVar* createValue(BVVar* variable, UIFont* font);
    // Refreshes every variable-bound text, in the order they were made.
    static void updateAll();
    // Every text bound to the variable lets go of it.
    static void forgetVar(BVVar* variable);
    // How many variable-bound texts exist.
    static int count();

private:
    BVVar* variable_;
    int kind_;
};

// Field kinds of a multilingual text.
enum GRLingField {
    GR_LNGFLD_KEY = 0,      // the key
    GR_LNGFLD_TEXT = 2,     // the text in the current language
    GR_LNGFLD_DEFAULT = 3,  // the default text
};

class GRTextObjectLing : public GRTextObject {
public:
    // Refreshes at once. Another kind is reported (FATAL) at every refresh
    // and leaves the text as it is.
    GRTextObjectLing(BVMLing* text, int kind, UIFont* font);

    int classId() const override;

    GRTextObject* clone() const override;
    // Marks the object only when the characters change.
    void refresh() override;

    BVMLing* getLing() const { return ling_; }
    int getKind() const { return kind_; }

private:
    BVMLing* ling_;
    int kind_;
};

GRTextObjectVar* grNewVarUnit(BVVar* variable, UIFont* font);
GRTextObjectVar* grNewVarLabel(BVVar* variable, UIFont* font);
GRTextObjectLing* grNewLingText(BVMLing* text, UIFont* font);
GRTextObjectLing* grNewLingDefault(BVMLing* text, UIFont* font);
