// Drawing properties: for each fashion of a component (0 enabled, 1 disabled,
// 2 selected) and each state (0 normal, 1 highlighted, 2 pressed), the pen
// for lines and frames, the brush for fills (whose colour is also the
// background of texts) and the pen for texts. Properties are named, kept in
// their registry and never deleted. uiCreateDefaultStyles() makes the
// program's default colours, pens, brushes, fonts and properties.
#pragma once

#include "UIStyle.h"

class GuiDC;

class UIProp : public BVSymbol {
public:
    // Every cell gets (pen, brush, text pen); registers under the name.
    UIProp(const BVStr& name, UIPen* pen, UIBrush* brush, UIPen* textPen);

    int classId() const override;

    // A null text pen means the cell's pen. Setting the normal state (0)
    // sets all three states of the fashion. Indexes outside 0..2 are ignored.
    void setCell(int fashion, int state, UIPen* pen, UIBrush* brush, UIPen* textPen);

    // Looks the three styles up by name (unknown or empty: null, no message);
    // makes the property with them when it does not exist (fashion and state
    // then play no part), else sets that cell. Answers the property.
    static UIProp* define(const BVStr& name, int fashion, int state, const char* penName,
                          const char* brushName, const char* textPenName);
    static UIProp* lookup(const BVStr& name);
    // The property "NORMAL", kept once found.
    static UIProp* getNormal();

    // Pen and brush of the cell onto the context. A null pen or brush in the
    // cell leaves the context's current one.
    void apply(GuiDC* dc, int fashion, int state) const;
    // Background colour from the cell's brush, pen from its text pen.
    void applyText(GuiDC* dc, int fashion, int state) const;
    // Background colour white, pen from the cell's pen.
    void endText(GuiDC* dc, int fashion, int state) const;

    UIPen* getPen(int fashion, int state) const;
    UIBrush* getBrush(int fashion, int state) const;
    UIPen* getTextPen(int fashion, int state) const;

private:
    UIPen* pen_[3][3] = {};
    UIBrush* brush_[3][3] = {};
    UIPen* textPen_[3][3] = {};
};

void uiCreateDefaultStyles();
