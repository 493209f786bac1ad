/*
 * Lays cells out in a single row: it measures them, derives a slot width for each and one height
 * for the row, then places them from left to right. Measuring has to be finished first, since
 * vertical alignment depends on the tallest cell.
 */
#include "GRHGrid.h"

GRHGrid::GRHGrid(GRGroup* parent, int x, int y) : GRCellGrid(parent, x, y) {}

int GRHGrid::classId() const
{
    return GR_HGRID;
}

int GRHGrid::layout()
{
    // The children settle their own contents first, so the boxes read below are current.
    GRGroup::layout();
    settleCells();
    int height = 0;
    for (int i = 0; i < count(); ++i) {
        int x1, y1, x2, y2;
        if (!getComp(i)->getBBox(x1, y1, x2, y2)) continue;  // keeps its last sizes
        const int minimum = minimumAt(i);
        contentW_[i] = x2 - x1 > minimum ? x2 - x1 : minimum;
        contentH_[i] = y2 - y1;
        // A cell 40 wide with minimum 60 and margin 2 counts as 60 and takes a slot of 64.
        slot_[i] = contentW_[i] + 2 * hMargin_;
        if (contentH_[i] > height) height = contentH_[i];
    }
    // Heights 20 and 30 with margin 2 give a row height of 34.
    cross_ = height + 2 * vMargin_;

    int x = 0;
    for (int i = 0; i < count(); ++i) {
        GRComp* cell = getComp(i);
        int dy = alignOffset(vAlign_[i], cross_, contentH_[i], vMargin_);
        if (vAlign_[i] == 1) dy += cell->getCenterAdjust();
        const int dx = alignOffset(hAlign_[i], slot_[i], contentW_[i], hMargin_);
        cell->moveTo(x + dx, dy);
        x += slot_[i];
    }
    return 1;
}

void GRHGrid::draw(GuiDC* dc)
{
    drawCells(dc, true);
}

void GRHGrid::setMargin(int margin)
{
    vMargin_ = margin;
    hMargin_ = margin;
}

void GRHGrid::setFrame(int flag)
{
    frame_ = flag;
}

void GRHGrid::setMinWidths(BVList<int>* minWidths)
{
    // The pointer is stored, not a copy; after alignColumns() the rows share one list.
    minSizes_ = minWidths;
}

void GRHGrid::setHAlign(int align)
{
    settleCells();
    // Overwrites the alignment of each present cell.
    hAlign_.assign(count(), align);
}

void GRHGrid::setVAlign(int align)
{
    settleCells();
    vAlign_.assign(count(), align);
}

void GRHGrid::setCellBackground(UIProp* prop)
{
    setLastCellStyle(prop);
}

void GRHGrid::alignColumns(BVList<GRHGrid*>* rows, BVList<int>* minWidths, int hmargin)
{
    alignShared(
        rows, minWidths,
        [&](GRHGrid* row) {
            row->setMinWidths(minWidths);
            row->setHMargin(hmargin);
        },
        [](int x1, int, int x2, int) { return x2 - x1; });
}
