// GRComp: the root of everything drawn. A page is a tree of components whose
// inner nodes are groups (GRGroup) and whose leaves are shapes, texts,
// bitmaps and polygons.
//
// Boxes are (x1, y1, x2, y2): left, top, right, bottom, width x2 - x1,
// coordinates growing right and down. Every box operation answers 1 when the
// component has a box and the out-values were written, 0 when it has none
// (the out-values are then left alone).
//
// Coordinates: a component's local box is in its own coordinates; only
// groups have an origin, so a leaf's own and parent coordinates coincide
// (getBBox); absolute coordinates add the origins of every enclosing group
// up to the root (getAbsBBox): they are the canvas's coordinates.
//
// Words: state 0 normal, 1 highlighted, 2 pressed; fashion 0 enabled,
// 1 disabled, 2 selected (the two indexes into the style, a UIProp); mode
// 0 drawn, 1 hidden (keeps its place and box, draws nothing of its own),
// 2 without coordinates (layouts give it no place).
//
// Layout is lazy: a new or invalidated component is flagged, and a flagged
// group lays out its whole subtree before it draws.
//
// Ownership: a component belongs to its parent group, which deletes it. A
// component made with a parent joins that parent's children at the end;
// destroying it detaches its binding, takes it out of its parent and out of
// every tag (GRTag) it is a member of.
//
// The virtual operations below keep one fixed order; subclasses override
// them and add theirs after.
#pragma once

#include "BVObject.h"

#include <cstdio>

class BVMLing;
class BVStruct;
class GRGroup;
class GRTextObject;
class GuiDC;
class UIFont;
class UIProp;

class GRComp : public BVObject {
public:
    explicit GRComp(GRGroup* parent);
    ~GRComp() override;

    int classId() const override;

    // A deep copy of the component made inside the new parent.
    virtual GRComp* copyComp(GRGroup* newParent) = 0;
    virtual GRGroup* getParent() const;
    // The record the component stands for; null except for component pictures.
    virtual BVStruct* getStruct() const;
    virtual GRComp* setState(int state);
    virtual int getState() const;
    virtual GRComp* setFashion(int fashion);
    virtual int getFashion() const;
    // A word kept for the application.
    virtual GRComp* setUserWord(int word);
    virtual int getUserWord() const;
    // A null property keeps the style.
    virtual GRComp* setStyle(UIProp* prop);
    virtual UIProp* getStyle() const;
    // setStyle(newProp) when newProp is not null and the style is oldProp.
    virtual GRComp* replaceStyle(UIProp* oldProp, UIProp* newProp);
    // The style's pen and brush for the component's fashion and state.
    virtual void applyStyle(GuiDC* dc);
    // The enabled, normal pen and brush of the property on top of the
    // style stack.
    virtual void restoreStyle(GuiDC* dc);
    // Around each text: the font at the current print scale set on the
    // context, the text background from the style's brush and the style's
    // text pen; endText gives the font its plain size back, a white text
    // background and the style's pen.
    virtual void beginText(GuiDC* dc, UIFont* font);
    virtual void endText(GuiDC* dc, UIFont* font);
    virtual GRComp* setMode(int mode);
    virtual int getMode() const;
    // The font of the component's text: "NORMAL" here.
    virtual UIFont* getFont() const;
    // The descent of the component's text (0 here); flows align their items
    // on a common baseline with it.
    virtual int getDescent() const;
    // A non-null text is a layout command for a flow.
    virtual const char* getLayoutCommand() const;
    virtual GRComp* moveBy(int dx, int dy);
    // Moves the box's top-left corner (in parent coordinates) to (x, y).
    virtual GRComp* moveTo(int x, int y);
    // Multiplies every coordinate by mult / div (integers); irreversible.
    virtual GRComp* scale(int mult, int div);
    virtual GRComp* irrevScaleToWidth(int width);
    virtual GRComp* irrevScaleToHeight(int height);
    // Scales to fit width x height keeping the aspect; a side not positive
    // is free.
    virtual GRComp* irrevScaleToFit(int width, int height);
    virtual int normalise();
    virtual void reservedA(int a, int b);
    virtual void reservedB(int a, int b);
    // What a row grid adds to the top of a vertically centred cell.
    virtual int getCenterAdjust() const;
    virtual int getInnerBBox(int& x1, int& y1, int& x2, int& y2);
    virtual int getOrigin(int& x, int& y) const;
    virtual int getAbsInnerBBox(int& x1, int& y1, int& x2, int& y2);
    virtual int getSize(int& width, int& height);
    // The own origin plus those of every enclosing group.
    virtual void getAbsOrigin(int& x, int& y) const;
    // Width, height and descent of the component's text; 0 here.
    virtual int getExtent(int& width, int& height, int& descent);
    // The margins around an ornamented text; (0, 0) here.
    virtual void getMargins(int& h, int& v) const;
    // Answers 1 when something moved.
    virtual int layout();
    virtual void draw(GuiDC* dc);
    // Hover and drag pictures draw the component through this.
    virtual void drawFeedback(GuiDC* dc);
    virtual void invalidate();
    virtual void markLaidOut();
    virtual void layoutIfNeeded();
    // A dragged component released over this one; 1 when the drop is taken.
    virtual int drop(GRComp* dragged, GRComp* sub, int x1, int y1, int x2, int y2);
    // Called on the dragged component just before the target's drop.
    virtual void dropped();
    // 1 when the absolute box meets the rectangle; touching edges count.
    virtual int intersects(int x1, int y1, int x2, int y2);
    // The sum of the origins of every enclosing group.
    virtual void getParentsOrigin(int& x, int& y) const;
    virtual int getLocalBBox(int& x1, int& y1, int& x2, int& y2);
    virtual int getBBox(int& x1, int& y1, int& x2, int& y2);
    virtual int getAbsBBox(int& x1, int& y1, int& x2, int& y2);
    // The nearest enclosing canvas (a group of class id 45), never the
    // component itself; null when there is none. The shell casts it to its
    // canvas class.
    virtual GRGroup* getCanvas() const;
    virtual bool hasCoordinates() const;
    virtual GRTextObject* getTextObject() const;
    // The text shown as help on the component: "MODULE_DEFAULT_" here.
    virtual BVMLing* getHelpText() const;
    // The component's debug line, without a line end (the group ends it).
    virtual void debugPrint(std::FILE* file, int indent);

    bool needsLayout() const { return needsLayout_ != 0; }

    // The context texts are measured in: the printing context while a print
    // job draws, else the page buffer; null before it exists.
    static GuiDC* getMeasureDC();
    // Pushes "NORMAL" on the style stack; the set-up calls it once.
    static void pushDefaultStyle();
    // The printing context while a print job draws (the first argument is
    // not used); texts then stand on their baseline and bitmaps go to it.
    static void setPrinterDC(void* ignored, GuiDC* dc);
    static void clearPrinterDC();
    static GuiDC* getPrinterDC();

private:
    friend class GRGroup;
    friend class GRTag;

    int needsLayout_ = 1;
    GRGroup* parent_ = nullptr;
    int mode_ = 0;
    UIProp* style_ = nullptr;
    int state_ = 0;
    int fashion_ = 0;
    int userWord_ = 0;
    // How many times the component is a member of a tag.
    int tagged_ = 0;
};

// A union of boxes; it starts from nine nines and holds a box once one was
// added.
struct GRBoxUnion {
    int x1 = 9999999;
    int y1 = 9999999;
    int x2 = -9999999;
    int y2 = -9999999;
    bool any = false;

    void add(int a, int b, int c, int d)
    {
        if (a < x1) x1 = a;
        if (b < y1) y1 = b;
        if (c > x2) x2 = c;
        if (d > y2) y2 = d;
        any = true;
    }
    void writeTo(int& a, int& b, int& c, int& d) const
    {
        a = x1;
        b = y1;
        c = x2;
        d = y2;
    }
};

template <class T>
class BVStack;

// The style stack of the components, made on first use.
BVStack<UIProp>& grStyleStack();

// The pages' shared off-screen context (1400 x 1200), set by the page code
// when it makes it; texts are measured on it. Null before.
void grSetPageBufferDC(GuiDC* dc);
GuiDC* grPageBufferDC();

// Draws one line of text with its top-left corner at (x, y) on any context:
// screen and memory contexts place a text by its lower edge, the printer by
// its baseline, so the text is moved down by ascent + descent, or by the
// ascent alone while a printing context is set.
void grDrawText(GuiDC* dc, const char* text, int x, int y);
