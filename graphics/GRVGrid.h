// GRVGrid: the column twin of the row grid: cells stacked from top to bottom
// in one column as wide as the widest cell plus the horizontal margin on
// both sides, each cell in a slot as high as the cell (or the cell's minimum
// height when that is more) plus the vertical margin above and below, and
// aligned in its slot. Cells may be framed or filled with a style.
// alignRows() gives several column grids equal slot heights per cell index.
#pragma once

#include "GRCellGrid.h"

class GRVGrid : public GRCellGrid {
public:
    // Margins 1, no frames, no minimum heights.
    GRVGrid(GRGroup* parent, int x, int y);

    int classId() const override;
    // Lays the cells out as a group does, measures and places them; answers 1.
    int layout() override;
    // Every slot's frame or fill, then the cells once, over all of them.
    void draw(GuiDC* dc) override;

    virtual void setMargins(int margin);
    virtual void setFrames(int flag);
    // The shared minimum content heights per cell (kept by the caller; may
    // be null).
    virtual void setMinHeights(BVList<int>* minHeights);
    // The last cell's alignment (0 start, 1 centre, 2 end); every other
    // cell's goes back to 0. Nothing without cells.
    virtual void setHAlign(int align);
    virtual void setVAlign(int align);

    // The last cell's style (frame and fill of its slot); the cell takes it too.
    void setLastCellStyle(UIProp* style) { GRCellGrid::setLastCellStyle(style); }

    // The grids share minHeights (owned by the caller) and take the vertical
    // margin; entry j becomes the highest cell j of all grids, and every grid
    // is laid out again.
    static void alignRows(BVList<GRVGrid*>* grids, BVList<int>* minHeights, int marginV);

    int getColumnWidth() const { return getCrossSize(); }
    int getCellHeight(int i) const { return getSlotSize(i); }
};
