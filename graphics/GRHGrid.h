// GRHGrid: one row of cells laid out from left to right. Every cell gets a
// column as wide as the cell, or as the column's minimum when that is wider,
// plus the horizontal margin on both sides; the row is as high as its highest
// cell plus the vertical margin above and below. Cells are aligned inside
// their column and the row; a row may frame every cell and fill cells with a
// background. alignColumns() makes several rows share their column widths
// (the component lists line their rows up with it).
#pragma once

#include "GRCellGrid.h"

class GRHGrid : public GRCellGrid {
public:
    // Margins 1, no frame, no minimum widths.
    GRHGrid(GRGroup* parent, int x, int y);

    int classId() const override;
    // Lays the cells out as a group does, measures them and places them;
    // answers 1.
    int layout() override;
    // The cell rectangles (frames, backgrounds), then the cells over them.
    void draw(GuiDC* dc) override;

    virtual void setMargin(int margin);
    virtual void setFrame(int flag);
    // The shared minimum content widths per column (kept by the caller; may
    // be null).
    virtual void setMinWidths(BVList<int>* minWidths);
    // Every present cell's alignment: 0 left/top, 1 centre, 2 right/bottom.
    // Cells added later start at 0 again.
    virtual void setHAlign(int align);
    virtual void setVAlign(int align);

    // The last cell's background (a property whose brush fills the cell);
    // the cell takes the style too.
    void setCellBackground(UIProp* prop);

    // The rows share minWidths (owned by the caller) and take the horizontal
    // margin; every column gets the widest cell of all rows as its minimum,
    // and every row is laid out again: in this pass with the widths of itself
    // and the rows before it, at its next layout with the final ones.
    static void alignColumns(BVList<GRHGrid*>* rows, BVList<int>* minWidths, int hmargin);

    int getRowHeight() const { return getCrossSize(); }
    int getColumnWidth(int i) const { return getSlotSize(i); }
};
