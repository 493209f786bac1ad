// GRTable: a group that places its children in rows of a fixed number of
// columns, in the order of the children (left to right, then row by row),
// every column as wide as its widest child and every row as high as its
// highest, plus the margin on every side of each child. Children without
// coordinates take no cell. A child stands at the left of its cell, a margin
// in; vertically at the top (0), centred (1) or at the bottom (2) of its
// row. Behind the children the table draws, after its first layout, its
// grid: mode 1 the outline and a rule under every row, 2 the outline and a
// rule right of every column, 3 both, 4 and above a box inside every cell
// that has a size, a negative mode the outline alone, 0 nothing.
//
// The page-layout files make tables with "begin_table x y columns"; the task
// and plant selection pages, the component lists and the single-component
// result table are tables.
#pragma once

#include "GRGroup.h"

#include <vector>

class BVVar;
class GRTextObjectVar;
class UIFont;

class GRTable : public GRGroup {
public:
    // A column count below 1 counts as 1. Margin 1, grid 0, top-aligned.
    GRTable(GRGroup* parent, int x, int y, int ncol);

    int classId() const override;
    // A table of the same origin, columns, margin, grid and alignment
    // holding copies of the children.
    GRComp* copyComp(GRGroup* newParent) override;
    // Lays out and measures the children with coordinates, then places them;
    // answers 1.
    int layout() override;
    // The grid (after the first layout), then the children; nothing at all
    // without a context.
    void draw(GuiDC* dc) override;
    // The children's union widened by the margin left and above and by twice
    // the margin right and below.
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;

    virtual void setMargin(int margin);
    virtual void setGrid(int mode);
    // (children + 1) / columns + 1: the rows the table reserves, at least as
    // many as it fills.
    virtual int getRowCount() const;
    virtual void setVAlign(int align);

    int getColumnCount() const { return ncol_; }
    int getMargin() const { return margin_; }
    int getGrid() const { return grid_; }
    int getLayoutCount() const { return layoutCount_; }
    // After a layout: ncol widths and one height per reserved row.
    const std::vector<int>& getColumnWidths() const { return widths_; }
    const std::vector<int>& getRowHeights() const { return heights_; }

private:
    void drawRules(GuiDC* dc, int x, int y);
    void drawBoxes(GuiDC* dc, int x, int y);

    int layoutCount_ = 0;
    int grid_ = 0;
    int ncol_;
    int margin_ = 1;
    int vAlign_ = 0;
    std::vector<int> widths_;
    std::vector<int> heights_;
};

// A text object showing the default label of the variable (field kind 3) in
// the font, as the pages fill their tables with it.
GRTextObjectVar* grNewVarDescr(BVVar* var, UIFont* font);
