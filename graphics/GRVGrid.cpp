/*
 * Stacks cells in one column. layout() works in two passes: the first finds each slot's height and
 * the widest cell, the second places the cells, because horizontal alignment needs the final
 * column width. Margins and minimum heights are only stored by their setters and take effect at
 * the next layout.
 */
#include "GRVGrid.h"

GRVGrid::GRVGrid(GRGroup* parent, int x, int y) : GRCellGrid(parent, x, y) {}

int GRVGrid::classId() const
{
    return GR_VGRID;
}

int GRVGrid::layout()
{
    // The cells first, so that nested grids are measured at their size.
    GRGroup::layout();
    settleCells();
    int width = 0;
    for (int i = 0; i < count(); ++i) {
        int x1, y1, x2, y2;
        if (!getComp(i)->getBBox(x1, y1, x2, y2)) continue;  // keeps its last sizes
        contentW_[i] = x2 - x1;
        contentH_[i] = y2 - y1;
        const int minimum = minimumAt(i);
        // Content 20 high with minimum 30 and vertical margin 1 gives a slot of 32; content 40
        // gives 42.
        slot_[i] = (contentH_[i] > minimum ? contentH_[i] : minimum) + 2 * vMargin_;
        if (contentW_[i] > width) width = contentW_[i];
    }
    cross_ = width + 2 * hMargin_;

    int y = 0;
    for (int i = 0; i < count(); ++i) {
        const int dx = alignOffset(hAlign_[i], cross_, contentW_[i], hMargin_);
        const int dy = alignOffset(vAlign_[i], slot_[i], contentH_[i], vMargin_);
        // y is the top of the slot and dy the offset within it, so alignment never shifts the
        // cells below.
        getComp(i)->moveTo(dx, y + dy);
        y += slot_[i];
    }
    return 1;
}

void GRVGrid::draw(GuiDC* dc)
{
    drawCells(dc, false);
}

void GRVGrid::setMargins(int margin)
{
    vMargin_ = margin;
    hMargin_ = margin;
}

void GRVGrid::setFrames(int flag)
{
    frame_ = flag;
}

void GRVGrid::setMinHeights(BVList<int>* minHeights)
{
    minSizes_ = minHeights;
}

void GRVGrid::setHAlign(int align)
{
    if (count() == 0) return;
    settleCells();
    // All entries are reset before the last one is set.
    hAlign_.assign(count(), 0);
    hAlign_.back() = align;
}

void GRVGrid::setVAlign(int align)
{
    if (count() == 0) return;
    settleCells();
    vAlign_.assign(count(), 0);
    vAlign_.back() = align;
}

void GRVGrid::alignRows(BVList<GRVGrid*>* grids, BVList<int>* minHeights, int marginV)
{
    // The first function prepares each grid, the second picks the height out of a cell's box as
    // the size to share.
    alignShared(
        grids, minHeights,
        [&](GRVGrid* grid) {
            grid->setMinHeights(minHeights);
            grid->setVMargin(marginV);
        },
        [](int, int y1, int, int y2) { return y2 - y1; });
}
