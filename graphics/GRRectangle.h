// Rectangles and their kin, the commonest leaves of a page: plain,
// chamfered (an octagon) or elliptic rectangles, ovals, rounded rectangles
// and label rectangles (a rectangle holding a word-wrapped multilingual
// text: buttons and labels). All draw with their style's pen (outline) and
// brush (fill), only in mode 0, at their corners plus the origins of the
// enclosing groups. All keep the class id 43.
#pragma once

#include "GRComp.h"

#include <memory>

class GRTextBlock;

class GRRectangle : public GRComp {
public:
    // A null style means the property "NORMAL".
    GRRectangle(GRGroup* parent, int x1, int y1, int x2, int y2, UIProp* style);

    int classId() const override;
    // A rectangle of the same class, corners, style and drawing mode.
    GRComp* copyComp(GRGroup* newParent) override;
    GRComp* moveBy(int dx, int dy) override;
    // Keeps the size.
    GRComp* moveTo(int x, int y) override;
    GRComp* scale(int mult, int div) override;
    int getInnerBBox(int& x1, int& y1, int& x2, int& y2) override;
    void draw(GuiDC* dc) override;
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;

    // Corners cut by min(width, height) / 8.
    virtual void setChamfered();
    // Drawn as the ellipse inside the box.
    virtual void setEllipse();
    virtual void setCorners(int x1, int y1, int x2, int y2);

    // 0 plain, 1 chamfered, -1 ellipse.
    int getDrawingMode() const { return drawingMode_; }

protected:
    // What the subclasses draw in the frame of draw(): the style applied
    // before, the stack's style restored after.
    virtual void drawShape(GuiDC* dc, int x, int y, int w, int h);
    // A copy of class T in the new parent with this one's corners, style and
    // drawing mode.
    template <class T>
    T* copyAs(GRGroup* newParent) const
    {
        T* copy = new T(newParent, x1_, y1_, x2_, y2_, getStyle());
        static_cast<GRRectangle*>(copy)->drawingMode_ = drawingMode_;
        return copy;
    }

    int x1_;
    int y1_;
    int x2_;
    int y2_;
    int drawingMode_ = 0;
};

class GROval : public GRRectangle {
public:
    using GRRectangle::GRRectangle;
    GRComp* copyComp(GRGroup* newParent) override;

protected:
    void drawShape(GuiDC* dc, int x, int y, int w, int h) override;
};

class GRRoundedRect : public GRRectangle {
public:
    using GRRectangle::GRRectangle;
    GRComp* copyComp(GRGroup* newParent) override;

protected:
    void drawShape(GuiDC* dc, int x, int y, int w, int h) override;
};

class BVMLing;
class UIFont;

// The text is laid out in the width between the margins (x2 - x1 - 2 x
// margin), and the rectangle's height follows it: y2 = y1 + text height +
// 2 x margin at every layout and move. The text block is drawn centred in
// the box, a margin below its top.
class GRLabelRect : public GRRectangle {
public:
    // A null font means "H3".
    GRLabelRect(GRGroup* parent, int x1, int y1, int x2, int y2, UIProp* style, BVMLing* label,
                UIFont* font);
    ~GRLabelRect() override;

    // The copy shows the default text.
    GRComp* copyComp(GRGroup* newParent) override;
    GRComp* moveBy(int dx, int dy) override;
    GRComp* moveTo(int x, int y) override;
    // Measures on the measuring context; nothing without one or without a
    // label. Answers 1 when it laid out.
    int layout() override;
    void draw(GuiDC* dc) override;

    virtual void setLabel(BVMLing* label);
    // languageText 0: the label's default text; else its current-language text.
    virtual void setLabel(BVMLing* label, int languageText);
    // A new text block from the label, then layout().
    virtual void rebuildText();
    virtual void setFont(UIFont* font);

    // rebuildText() of every label rectangle.
    static void rebuildAll();

    BVMLing* getLabel() const { return label_; }
    UIFont* getLabelFont() const { return font_; }
    GRTextBlock* getTextBlock() const { return textBlock_.get(); }
    int getMargin() const { return margin_; }
    int getTextWidth() const { return textWidth_; }
    int getTextHeight() const { return textHeight_; }

private:
    BVMLing* label_;
    std::unique_ptr<GRTextBlock> textBlock_;
    UIFont* font_;
    int margin_ = 4;
    char alignment_ = 'l';
    int languageText_ = 0;
    int textWidth_ = 0;
    int textHeight_ = 0;
};
