/*
 * Draws boxes in several shapes and keeps labels sized to their wrapped text. GRRectangle::draw()
 * does the checks, origin and style, then hands the shape to the virtual drawShape(), which ovals
 * and rounded rectangles replace. A label builds a text block from its label, measures it in
 * layout() and sets its own lower edge from the result. Living labels are listed in one shared
 * list, through which rebuildAll() reaches them.
 */
#include "GRRectangle.h"

#include "BVList.h"
#include "BVMLing.h"
#include "GRDrawBuffers.h"
#include "GRTextBlock.h"
#include "GuiDC.h"
#include "UIProp.h"

#include <algorithm>

namespace {

int scaled(int value, int mult, int div)
{
    // Widened to long long before multiplying to avoid int overflow; the division cuts towards
    // zero, so -7 scaled by 1/2 gives -3.
    return static_cast<int>(static_cast<long long>(value) * mult / div);
}

// Every label rectangle alive, made at the first one.
BVList<GRLabelRect*>& labelRects()
{
    // Never deleted, so a label destroyed during program exit still finds the list to leave.
    static BVList<GRLabelRect*>* all = new BVList<GRLabelRect*>;  // kept to the end
    return *all;
}

}  // namespace

// --- rectangle ----------------------------------------------------------------------

GRRectangle::GRRectangle(GRGroup* parent, int x1, int y1, int x2, int y2, UIProp* style)
    : GRComp(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{
    setStyle(style ? style : UIProp::getNormal());
}

int GRRectangle::classId() const
{
    return GR_RECTANGLE;
}

GRComp* GRRectangle::copyComp(GRGroup* newParent)
{
    return copyAs<GRRectangle>(newParent);
}

GRComp* GRRectangle::moveBy(int dx, int dy)
{
    x1_ += dx;
    x2_ += dx;
    y1_ += dy;
    y2_ += dy;
    return this;
}

GRComp* GRRectangle::moveTo(int x, int y)
{
    // The far corner is worked out first, while x1_ and y1_ still hold the old position. A box
    // from 10 to 50 moved to 100 ends at 140; setting x1_ earlier would lose the width.
    x2_ = x + (x2_ - x1_);
    y2_ = y + (y2_ - y1_);
    x1_ = x;
    y1_ = y;
    return this;
}

GRComp* GRRectangle::scale(int mult, int div)
{
    if (div == 0) return this;
    x1_ = scaled(x1_, mult, div);
    y1_ = scaled(y1_, mult, div);
    x2_ = scaled(x2_, mult, div);
    y2_ = scaled(y2_, mult, div);
    return this;
}

int GRRectangle::getInnerBBox(int& x1, int& y1, int& x2, int& y2)
{
    return getLocalBBox(x1, y1, x2, y2);
}

int GRRectangle::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    x1 = x1_;
    y1 = y1_;
    x2 = x2_;
    y2 = y2_;
    return 1;
}

void GRRectangle::setChamfered()
{
    drawingMode_ = 1;
}

void GRRectangle::setEllipse()
{
    drawingMode_ = -1;
}

void GRRectangle::setCorners(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void GRRectangle::draw(GuiDC* dc)
{
    if (!dc || getMode() != 0) return;
    int ox, oy;
    getParentsOrigin(ox, oy);
    applyStyle(dc);
    // Passes a width and height, not a second corner, with the origin added to the position alone.
    drawShape(dc, ox + x1_, oy + y1_, x2_ - x1_, y2_ - y1_);
    restoreStyle(dc);
}

void GRRectangle::drawShape(GuiDC* dc, int x, int y, int w, int h)
{
    if (drawingMode_ == 0) {
        dc->drawRectangle(x, y, w, h);
    } else if (drawingMode_ < 0) {
        dc->drawEllipse(x, y, w, h);
    } else {
        // The smaller side sets the cut, so it is equal in both directions: 80 x 40 gives 5. The
        // points run round the box from the top edge, and the ninth repeats the first to close the
        // outline.
        const int c = std::min(w, h) / 8;
        GuiPoint* p = grPointBuffer(9);
        p[0] = {x + c, y};
        p[1] = {x + w - c, y};
        p[2] = {x + w, y + c};
        p[3] = {x + w, y + h - c};
        p[4] = {x + w - c, y + h};
        p[5] = {x + c, y + h};
        p[6] = {x, y + h - c};
        p[7] = {x, y + c};
        p[8] = {x + c, y};
        dc->drawPolygon(p, 9, GUI_FILL_EVEN_ODD);
    }
}

// --- oval and rounded rectangle -------------------------------------------------------

GRComp* GROval::copyComp(GRGroup* newParent)
{
    // copyAs() makes exactly the class named here, so a subclass without its own override would be
    // copied as a plain rectangle.
    return copyAs<GROval>(newParent);
}

void GROval::drawShape(GuiDC* dc, int x, int y, int w, int h)
{
    // Does not look at the drawing mode, so setChamfered() has no effect on an oval's shape,
    // although copies carry the mode along.
    dc->drawEllipse(x, y, w, h);
}

GRComp* GRRoundedRect::copyComp(GRGroup* newParent)
{
    return copyAs<GRRoundedRect>(newParent);
}

void GRRoundedRect::drawShape(GuiDC* dc, int x, int y, int w, int h)
{
    dc->drawRoundedRect(x, y, w, h, 10);
}

// --- label rectangle ------------------------------------------------------------------

GRLabelRect::GRLabelRect(GRGroup* parent, int x1, int y1, int x2, int y2, UIProp* style,
                         BVMLing* label, UIFont* font)
    : GRRectangle(parent, x1, y1, x2, y2, style),
      label_(label),
      font_(font ? font : UIFont::lookup("H3"))
{
    // Listed before the first text is built; the destructor must take it out again, or
    // rebuildAll() would call a destroyed label.
    labelRects().append(this);
    rebuildText();
}

GRLabelRect::~GRLabelRect()
{
    labelRects().removeValue(this);
}

GRComp* GRLabelRect::copyComp(GRGroup* newParent)
{
    // The label and font pointers are shared with the original. The constructor has already laid
    // out with the default margin and alignment, so layout() is run again once the real values are
    // set.
    GRLabelRect* copy = new GRLabelRect(newParent, x1_, y1_, x2_, y2_, getStyle(), label_, font_);
    copy->drawingMode_ = drawingMode_;
    copy->margin_ = margin_;
    copy->alignment_ = alignment_;
    copy->layout();
    return copy;
}

GRComp* GRLabelRect::moveBy(int dx, int dy)
{
    GRRectangle::moveBy(dx, dy);
    layout();
    return this;
}

GRComp* GRLabelRect::moveTo(int x, int y)
{
    GRRectangle::moveTo(x, y);
    layout();
    return this;
}

// The font is set before measuring because the line breaks depend on it. With a width of 100 and
// margin 4 the text gets 92; a text height of 30 then puts y2_ at y1_ + 38. When it answers 0 the
// corners stay as they are.
int GRLabelRect::layout()
{
    GuiDC* dc = getMeasureDC();
    if (!dc || !textBlock_) return 0;
    if (font_) dc->setFont(font_->getGuiFont());
    textBlock_->layout(dc, textWidth_, textHeight_, (x2_ - x1_) - 2 * margin_, alignment_);
    y2_ = y1_ + textHeight_ + 2 * margin_;
    markLaidOut();
    return 1;
}

void GRLabelRect::draw(GuiDC* dc)
{
    if (!dc) return;
    GRRectangle::draw(dc);
    int ax1, ay1, ax2, ay2;
    if (getMode() != 0 || !textBlock_ || !getAbsBBox(ax1, ay1, ax2, ay2)) return;
    // Centres the measured text width: a box from 10 to 110 with text 60 wide starts it at 30.
    // This relies on textWidth_ from the last layout().
    const int tx = ax1 + ((ax2 - ax1) - textWidth_) / 2;
    const int ty = ay1 + margin_;
    beginText(dc, font_);
    textBlock_->draw(dc, tx, ty);
    endText(dc, font_);
}

void GRLabelRect::setLabel(BVMLing* label)
{
    // Also switches a label that showed the current language back to its default text.
    setLabel(label, 0);
}

void GRLabelRect::setLabel(BVMLing* label, int languageText)
{
    label_ = label;
    languageText_ = languageText;
    rebuildText();
}

void GRLabelRect::rebuildText()
{
    // With a null label no block remains, so layout() changes nothing and the box keeps its last
    // height.
    textBlock_.reset();
    if (label_) {
        textBlock_.reset(
            new GRTextBlock(languageText_ ? label_->getText() : label_->getDefaultText()));
    }
    layout();
}

void GRLabelRect::setFont(UIFont* font)
{
    // Stored without measuring: line breaks and height follow at the next layout() or
    // rebuildText().
    font_ = font;
}

void GRLabelRect::rebuildAll()
{
    BVList<GRLabelRect*>& all = labelRects();
    // Walks the live list by index, so rebuildText() must not create or delete label rectangles.
    // The language choice of each label is kept.
    for (int i = 0; i < all.count(); ++i) all[i]->rebuildText();
}
