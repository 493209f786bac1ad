/*
 * Arranges a group's children in cells by two sweeps over the same sequence: the first finds the
 * widest child of each column and the highest of each row, the second moves the children to the
 * resulting positions. The column widths and row heights stay stored afterwards, and drawing the
 * grid uses them without measuring again. Changing the margin or alignment therefore moves nothing
 * until the next layout.
 */
#include "GRTable.h"

#include "GRTextObject.h"
#include "GuiDC.h"
#include "UIProp.h"

GRTable::GRTable(GRGroup* parent, int x, int y, int ncol)
    : GRGroup(parent, x, y), ncol_(ncol < 1 ? 1 : ncol)
{
}

int GRTable::classId() const
{
    return GR_TABLE;
}

GRComp* GRTable::copyComp(GRGroup* newParent)
{
    int x = 0;
    int y = 0;
    getOrigin(x, y);
    // The layout count is not copied, so it starts at 0 and the copy shows no grid before a layout
    // of its own.
    GRTable* copy = new GRTable(newParent, x, y, ncol_);
    copy->margin_ = margin_;
    copy->grid_ = grid_;
    copy->vAlign_ = vAlign_;
    return copyChildrenInto(copy);
}

void GRTable::setMargin(int margin)
{
    margin_ = margin;
}

void GRTable::setGrid(int mode)
{
    grid_ = mode;
}

int GRTable::getRowCount() const
{
    // With 3 columns, 5 children reserve 6 / 3 + 1 = 3 rows though they fill 2. layout indexes the
    // heights without a check, so this must never fall below the rows filled.
    return (count() + 1) / ncol_ + 1;
}

void GRTable::setVAlign(int align)
{
    vAlign_ = align;
}

int GRTable::layout()
{
    ++layoutCount_;
    // Skips the group's version because the loop below lays out the children itself.
    GRComp::layout();
    heights_.assign(getRowCount(), 0);
    widths_.assign(ncol_, 0);

    int r = 0;
    int c = 0;
    for (int i = 0; i < count(); ++i) {
        GRComp* child = getComp(i);
        if (!child->hasCoordinates()) continue;
        child->layout();
        int x1, y1, x2, y2;
        if (child->getBBox(x1, y1, x2, y2)) {
            if (x2 - x1 + 2 * margin_ > widths_[c]) widths_[c] = x2 - x1 + 2 * margin_;
            if (y2 - y1 + 2 * margin_ > heights_[r]) heights_[r] = y2 - y1 + 2 * margin_;
        }
        // A child without a box still uses up its cell, as it does in the placing sweep; otherwise
        // the two sweeps would disagree about columns.
        if (++c == ncol_) {
            ++r;
            c = 0;
        }
    }

    int next = 0;  // the placing sweep never goes back
    // Sizes already include both margins, so only the start is shifted: with margin 1 and widths
    // 22 and 12, children stand at x 1 and 23.
    int y = margin_;
    for (int row = 0; row < static_cast<int>(heights_.size()); ++row) {
        int x = margin_;
        for (int col = 0; col < ncol_; ++col) {
            while (next < count() && !getComp(next)->hasCoordinates()) ++next;
            if (next >= count()) break;
            GRComp* child = getComp(next++);
            int w = 0;
            int h = 0;
            child->getSize(w, h);
            if (vAlign_ == 2) {
                child->moveTo(x, y + heights_[row] - h);
            } else if (vAlign_ == 1) {
                child->moveTo(x, static_cast<int>(y + (heights_[row] - h) / 2.0));
            } else {
                child->moveTo(x, y);
            }
            x += widths_[col];
        }
        y += heights_[row];
    }
    return 1;
}

int GRTable::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    return getLocalBBoxWithMargin(margin_, x1, y1, x2, y2);
}

void GRTable::draw(GuiDC* dc)
{
    if (!dc) return;
    if (layoutCount_ != 0 && grid_ != 0) {
        int x, y;
        getAbsOrigin(x, y);
        if (grid_ >= 4) {
            drawBoxes(dc, x, y);
        } else if (getMode() == 0) {
            drawRules(dc, x, y);
        }
    }
    GRGroup::draw(dc);
}

void GRTable::drawRules(GuiDC* dc, int x0, int y0)
{
    int width = 0;
    for (int w : widths_) width += w;
    int height = 0;
    for (int h : heights_) height += h;
    // The default style's enabled, normal pen; left on the context.
    if (UIProp* normal = UIProp::getNormal()) normal->apply(dc, 0, 0);
    const bool everyRow = grid_ == 1 || grid_ == 3;
    const bool everyColumn = grid_ == 2 || grid_ == 3;

    dc->drawLine(x0, y0, x0 + width, y0);
    int y = y0;
    for (size_t r = 0; r < heights_.size(); ++r) {
        y += heights_[r];
        // The last rule is drawn in every mode since it closes the outline. Likewise for columns:
        // widths 22 and 12 from x 100 give lines at 100, 122 and 134, and mode 1 leaves out 122.
        if (everyRow || r + 1 == heights_.size()) dc->drawLine(x0, y, x0 + width, y);
    }
    dc->drawLine(x0, y0, x0, y0 + height);
    int x = x0;
    for (size_t c = 0; c < widths_.size(); ++c) {
        x += widths_[c];
        if (everyColumn || c + 1 == widths_.size()) dc->drawLine(x, y0, x, y0 + height);
    }
}

void GRTable::drawBoxes(GuiDC* dc, int x0, int y0)
{
    // Rows and columns that hold nothing (the reserved rows after the last
    // child, the columns a short table never reaches) have no size and get
    // no box: inset, their box would turn inside out.
    const int inset = margin_ / 2;
    // Margin 4 gives inset 2, so a cell of 22 by 12 gets a box of 18 by 8. With margin 1 the inset
    // is 0 and neighbouring boxes touch.
    int y = y0;
    for (int h : heights_) {
        int x = x0;
        for (int w : widths_) {
            if (w > 0 && h > 0) {
                dc->drawRectangle(x + inset, y + inset, w - 2 * inset, h - 2 * inset);
            }
            x += w;
        }
        y += h;
    }
}

// Nothing here keeps the new object; it passes to the caller.
GRTextObjectVar* grNewVarDescr(BVVar* var, UIFont* font)
{
    return new GRTextObjectVar(var, GR_VARFLD_DEFAULT_LABEL, font);
}
