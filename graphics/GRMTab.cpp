/*
 * Arranges components in rows whose cells span one or more columns. Cells are added from left to
 * right, and newRow() makes the next one start a row. The column positions lie in a list handed in
 * by the caller; fitColumns() widens it in place and so has to run before layout() for the new
 * positions to count. layout() measures the cells, stacks the rows and moves the components, and
 * drawing paints the cell backgrounds before the group's own content.
 */
#include "GRMTab.h"

#include "BVUtil.h"
#include "GRText.h"
#include "GuiDC.h"

#include <cstdio>

// --- cells ------------------------------------------------------------------------

GRMTabCell::GRMTabCell(GRMTab* table, GRComp* comp, int first, int end, int halign, int valign,
                       int hmargin, int vmargin, UIProp* background)
    : background(background),
      table(table),
      comp(comp),
      first(first),
      end(end),
      hAlign(halign),
      vAlign(valign),
      vMargin(vmargin),
      hMargin(hmargin)
{
    // A component that already has the table as its parent must not be added a second time.
    if (comp && table && comp->getParent() != table) table->addComp(comp);
}

// A negative value leaves that setting as it is, so a call can change the margins alone. The
// component moves only at the next layout().
GRMTabCell* GRMTabCell::setAlign(int halign, int valign, int hmargin, int vmargin)
{
    if (halign >= 0) hAlign = halign;
    if (valign >= 0) vAlign = valign;
    if (hmargin >= 0) hMargin = hmargin;
    if (vmargin >= 0) vMargin = vmargin;
    return this;
}

// The sizes are cleared first, so a cell whose component was removed measures 0 by 0.
void GRMTabCell::measure()
{
    width = 0;
    height = 0;
    if (comp) comp->getSize(width, height);
}

// --- the table ----------------------------------------------------------------------

GRMTab::GRMTab(GRGroup* parent, int x, int y, BVList<int>* columns)
    : GRGroup(parent, x, y), columns_(columns)
{
}

// The cells belong to the table and are deleted here; the column list came from the caller and is
// left alone.
GRMTab::~GRMTab()
{
    for (Row& row : rows_) {
        for (GRMTabCell* cell : row) delete cell;
    }
    rows_.clear();
}

GRMTabCell* GRMTab::addCell(GRComp* comp, int span, int halign, int valign, int hmargin,
                            int vmargin, UIProp* background)
{
    if (!comp) {
        warning("addCell", "Cell without component refused");
        return nullptr;
    }
    if (span < 1) span = 1;
    const int first = nextColumn_;
    const int end = first + span;
    // A new row when the last one ended, or when cells were cleared.
    if (nextColumn_ == 0 || currentRow_ < 0) {
        rows_.emplace_back();
        currentRow_ = static_cast<int>(rows_.size()) - 1;
    }
    // end serves as an index into the column positions and must stay below their count. With 4
    // positions a cell starting at 2 may span one column (end 3) but not two (end 4).
    if (end >= columnCount()) {
        const BVStr rows(utilIntToText(static_cast<int>(rows_.size())));
        const BVStr start(utilIntToText(first));
        const BVStr stop(utilIntToText(end));
        const BVStr ncol(utilIntToText(columnCount()));
        fatal("addCell", "Column outside range: (size=%s, istart=%s, iend=%s), ncol=%s",
              rows.getCValue(), start.getCValue(), stop.getCValue(), ncol.getCValue());
        return nullptr;
    }
    nextColumn_ = end;
    GRMTabCell* cell =
        new GRMTabCell(this, comp, first, end, halign, valign, hmargin, vmargin, background);
    rows_[currentRow_].push_back(cell);
    return cell;
}

GRMTabCell* GRMTab::addCell(GRComp* comp, int span, int halign)
{
    return addCell(comp, span, halign, 2, 4, 0, nullptr);
}

GRMTabCell* GRMTab::addTextCell(const char* text, UIFont* font, int span, int halign, int valign,
                                int hmargin, int vmargin, UIProp* background)
{
    GRText* comp = new GRText(this, 0, 0, font);
    comp->setText(text);
    GRMTabCell* cell = addCell(comp, span, halign, valign, hmargin, vmargin, background);
    // No cell took the text over, so it is deleted here.
    if (!cell) delete comp;
    return cell;
}

GRMTabCell* GRMTab::addTextCell(const char* text, UIFont* font, int span, int halign)
{
    return addTextCell(text, font, span, halign, 2, 4, 0, nullptr);
}

// Adds no row itself: the next addCell() sees column 0 and opens one, so repeated calls leave no
// empty rows.
void GRMTab::newRow()
{
    nextColumn_ = 0;
}

// Rows are stacked downward from 0, each as high as its highest cell: after rows of 20 and 30 the
// third starts at 50. A row without cells takes no height.
int GRMTab::layout()
{
    GRComp::layout();
    int y = 0;
    for (Row& row : rows_) {
        int height = 0;
        for (GRMTabCell* cell : row) {
            cell->measure();
            if (cell->ownHeight() > height) height = cell->ownHeight();
        }
        for (GRMTabCell* cell : row) placeCell(cell, y);
        y += height;
    }
    int x1, y1, x2, y2;
    // Kept for drawBackground(), which falls back on this corner when there is no box.
    if (getAbsBBox(x1, y1, x2, y2)) {
        cornerX_ = x1;
        cornerY_ = y1;
    }
    return 1;
}

void GRMTab::placeCell(GRMTabCell* cell, int rowTop)
{
    cell->rowTop = rowTop;
    if (!cell->comp) return;
    const int xs = column(cell->first);
    const int xe = column(cell->end);
    int x;
    // Between 0 and 100 a component 40 wide with margin 4 goes to 30 when centred, where the
    // margin plays no part, to 56 at the right and to 4 at the left.
    if (cell->hAlign == 1) {
        x = (xs + xe - cell->width) / 2;
    } else if (cell->hAlign == 2) {
        x = xe - cell->width - cell->hMargin;
    } else {
        x = xs + cell->hMargin;
    }
    // The vertical range is the cell's own height, so every vertical
    // alignment puts the component a margin below the row's top.
    cell->comp->moveTo(x, rowTop + cell->vMargin);
}

// Moves every position from the cell's end onward by the missing width, so the columns after it
// keep their widths. With positions 0, 50, 100, a first cell that needs 70 gives 0, 70, 120.
// Positions never move back to the left.
void GRMTab::fitColumns()
{
    for (Row& row : rows_) {
        for (GRMTabCell* cell : row) {
            cell->measure();
            const int need = cell->ownWidth() - (column(cell->end) - column(cell->first));
            if (need <= 0) continue;
            for (int k = cell->end; k < columnCount(); ++k) (*columns_)[k] += need;
        }
    }
}

void GRMTab::draw(GuiDC* dc)
{
    if (dc) {
        for (Row& row : rows_) {
            for (GRMTabCell* cell : row) {
                if (cell->background) drawBackground(dc, cell);
            }
        }
    }
    GRGroup::draw(dc);
}

void GRMTab::drawBackground(GuiDC* dc, GRMTabCell* cell)
{
    int tx = cornerX_;
    int ty = cornerY_;
    int x2, y2;
    getAbsBBox(tx, ty, x2, y2);  // the stored corner when there is no box
    const int left = tx + column(cell->first);
    const int right = tx + column(cell->end);
    const int top = ty + cell->rowTop;
    const int bottom = top + cell->ownHeight();
    // The table's own style is swapped for the cell's while drawing; the device is restored before
    // the own style is put back.
    UIProp* own = getStyle();
    setStyle(cell->background);
    applyStyle(dc);
    // The filled height is the cell's own height less one vertical margin.
    dc->drawRectangle(left, top, right - left, bottom - cell->vMargin - top);
    restoreStyle(dc);
    setStyle(own);
}

// The cell stays in its row without a component, so its neighbours keep their columns; measure()
// and placeCell() both allow for that.
GRComp* GRMTab::removeAt(int index)
{
    GRComp* comp = GRGroup::removeAt(index);
    for (Row& row : rows_) {
        for (GRMTabCell* cell : row) {
            if (cell->comp == comp) cell->comp = nullptr;
        }
    }
    return comp;
}

void GRMTab::debugDump()
{
    std::printf("==== GRMTAB DEBUG (nlines=%d) =====\n", getRowCount());
    for (int r = 0; r < getRowCount(); ++r) {
        std::printf("       ---->ncells(%d)=%d\n", r, getCellCount(r));
        for (int c = 0; c < getCellCount(r); ++c) {
            const GRMTabCell* cell = rows_[r][c];
            std::printf("                ---->(%d) xstart=%d,xend=%d, h=%d\n", c,
                        column(cell->first), column(cell->end), cell->ownHeight());
        }
    }
    std::fflush(stdout);
}

// The cells go before the components, so no cell is left pointing at one that removeAll() takes
// out. currentRow_ at -1 makes the next addCell() open a row.
void GRMTab::clearCells()
{
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        for (auto cell = row->rbegin(); cell != row->rend(); ++cell) delete *cell;
        row->clear();
    }
    rows_.clear();
    currentRow_ = -1;
    removeAll();
}
