/*
 * Keeps per-cell lists in step with a group's children and paints the slots behind them.
 * Alignments and sizes are dropped lazily: an insertion only sets a flag, reads answer 0 while it
 * stands, and settleCells() refills the lists before a layout writes them. Styles are outside that
 * scheme and move with their cells on each insertion and removal.
 */
#include "GRCellGrid.h"

#include "GuiDC.h"

GRCellGrid::GRCellGrid(GRGroup* parent, int x, int y) : GRGroup(parent, x, y) {}

GRComp* GRCellGrid::insertComp(GRComp* comp, int index)
{
    if (!comp) return nullptr;
    GRGroup::insertComp(comp, index);
    // The place is looked up after the insertion, from the end, so the style entry goes where the
    // group really put the component.
    int pos = count() - 1;
    while (pos > 0 && getComp(pos) != comp) --pos;
    cellStyles_.insert(cellStyles_.begin() + pos, nullptr);
    cellsCleared_ = true;
    return comp;
}

void GRCellGrid::settleCells()
{
    if (!cellsCleared_) return;
    for (std::vector<int>* list : {&hAlign_, &vAlign_, &slot_, &contentW_, &contentH_}) {
        list->assign(count(), 0);
    }
    cellsCleared_ = false;
}

GRComp* GRCellGrid::removeAt(int index)
{
    GRComp* comp = GRGroup::removeAt(index);
    // Cleared lists stay cleared, a 0 per cell.
    for (std::vector<int>* list : {&hAlign_, &vAlign_, &slot_, &contentW_, &contentH_}) {
        if (!cellsCleared_ && index < static_cast<int>(list->size())) list->erase(list->begin() + index);
    }
    // Not guarded by the cleared flag: the style list holds valid entries even while the other
    // lists stand cleared.
    if (index < static_cast<int>(cellStyles_.size())) {
        cellStyles_.erase(cellStyles_.begin() + index);
    }
    return comp;
}

int GRCellGrid::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    int a, b, c, d;
    if (!GRGroup::getLocalBBox(a, b, c, d)) return 0;
    x1 = a - hMargin_;
    y1 = b - vMargin_;
    x2 = c + hMargin_;
    y2 = d + vMargin_;
    return 1;
}

void GRCellGrid::setVMargin(int margin)
{
    vMargin_ = margin;
}

void GRCellGrid::setHMargin(int margin)
{
    hMargin_ = margin;
}

UIProp* GRCellGrid::getCellStyle(int i) const
{
    return i >= 0 && i < static_cast<int>(cellStyles_.size()) ? cellStyles_[i] : nullptr;
}

int GRCellGrid::alignOffset(int align, int slot, int content, int margin)
{
    // With slot 50, content 20 and margin 2 the offsets are 28 for the end, 15 for the middle and
    // 2 for the start.
    if (align == 2) return slot - content - margin;
    if (align == 1) return (slot - content) / 2;
    return margin;
}

int GRCellGrid::minimumAt(int i) const
{
    return minSizes_ && i < minSizes_->count() ? (*minSizes_)[i] : 0;
}

void GRCellGrid::setLastCellStyle(UIProp* style)
{
    // back() needs an entry; the style list has one per child, so the child count decides.
    if (count() == 0) return;
    cellStyles_.back() = style;
    getComp(count() - 1)->setStyle(style);
}

void GRCellGrid::drawCells(GuiDC* dc, bool alongX)
{
    int bx1, by1, bx2, by2;
    if (dc && getAbsBBox(bx1, by1, bx2, by2)) {
        // The cells were placed from the grid's own (0, 0); the box may start
        // further in when the first slot's cell does not reach its edge.
        int x, y;
        getAbsOrigin(x, y);
        for (int i = 0; i < count(); ++i) {
            const int size = getSlotSize(i);
            UIProp* style = getCellStyle(i);
            if (frame_ || style) {
                // applyStyle() works from the component's own style, so the cell's style is
                // swapped in for the rectangle and the grid's put back afterwards; otherwise the
                // grid would keep the last cell's style.
                UIProp* own = getStyle();
                if (style) {
                    setStyle(style);
                    applyStyle(dc);
                }
                if (alongX) {
                    dc->drawRectangle(x, y, size, cross_);
                } else {
                    dc->drawRectangle(x, y, cross_, size);
                }
                if (style) {
                    restoreStyle(dc);
                    setStyle(own);
                }
            }
            (alongX ? x : y) += size;
        }
    }
    GRGroup::draw(dc);
}
