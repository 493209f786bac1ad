// GRCellGrid: what the row grid (GRHGrid) and the column grid (GRVGrid)
// share. Every child is a cell; each cell has a horizontal and a vertical
// alignment (0 start, 1 centre, 2 end), an optional style whose brush fills
// its slot, and the sizes the layout measured for it. The grids lay their
// cells out along one axis: a row grid from left to right, a column grid
// from top to bottom; a list of minimum sizes, owned by the caller, may be
// shared by several grids so that they line up.
//
// The per-cell lists follow the children whichever way they come and go:
// a cell added or inserted clears every cell's alignments and sizes (the
// alignments are set after the last cell is added) and gets no style; a cell
// removed takes its entries with it. Layout and drawing never read past them.
#pragma once

#include "GRGroup.h"

#include <vector>

class GRCellGrid : public GRGroup {
public:
    GRCellGrid(GRGroup* parent, int x, int y);

    GRComp* insertComp(GRComp* comp, int index) override;
    GRComp* removeAt(int index) override;
    // The union of the cells' boxes widened by the horizontal margin left and
    // right and by the vertical margin above and below; 0 without any box.
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;

    // Space above and below / left and right of every cell.
    virtual void setVMargin(int margin);
    virtual void setHMargin(int margin);

    int getVMargin() const { return vMargin_; }
    int getHMargin() const { return hMargin_; }
    int getFrame() const { return frame_; }
    // The per-cell entries; 0 (null) for an index outside the cells.
    int getHAlignAt(int i) const { return at(hAlign_, i); }
    int getVAlignAt(int i) const { return at(vAlign_, i); }
    UIProp* getCellStyle(int i) const;
    // The slot of cell i along the grid's axis (a row grid's column width, a
    // column grid's cell height), and the content size the layout took.
    int getSlotSize(int i) const { return at(slot_, i); }
    int getContentWidth(int i) const { return at(contentW_, i); }
    int getContentHeight(int i) const { return at(contentH_, i); }
    // Across the axis: a row grid's height, a column grid's width.
    int getCrossSize() const { return cross_; }

protected:
    // The offset of content of that size in a slot: alignment 2 the end less
    // the margin, 1 the middle (integer halving), otherwise the margin.
    static int alignOffset(int align, int slot, int content, int margin);
    // Entry i of the shared minimum sizes; 0 without a list or beyond it.
    int minimumAt(int i) const;
    // The last cell's style (and its component's style) becomes the style;
    // nothing without cells.
    void setLastCellStyle(UIProp* style);
    // The slots' rectangles, a slot after another along the axis, from the
    // grid's absolute origin: filled with the cell's style where it has one,
    // outlined with the context's pen where the frame flag is set; then the
    // cells over them. Rectangles only when some cell has a box.
    void drawCells(GuiDC* dc, bool alongX);

    // Gives every grid of the list the shared list and the margin, refills
    // the list with as many zeros as the grid with the most cells has cells,
    // raises entry i to every cell i's size (what sizeOf answers for its box)
    // and lays each grid out in turn: a grid is laid out with the maxima of
    // itself and the grids before it, and with the final ones at its next
    // layout.
    template <class Grid, class Configure, class SizeOf>
    static void alignShared(BVList<Grid*>* grids, BVList<int>* sizes, Configure configure,
                            SizeOf sizeOf)
    {
        if (!grids || !sizes) return;
        int most = 0;
        for (int g = 0; g < grids->count(); ++g) {
            Grid* grid = grids->getAt(g);
            configure(grid);
            if (grid->count() > most) most = grid->count();
        }
        sizes->clear();
        sizes->padTo(most, 0);
        for (int g = 0; g < grids->count(); ++g) {
            Grid* grid = grids->getAt(g);
            for (int i = 0; i < grid->count(); ++i) {
                int x1, y1, x2, y2;
                if (!grid->getComp(i)->getBBox(x1, y1, x2, y2)) continue;
                const int size = sizeOf(x1, y1, x2, y2);
                if (size > (*sizes)[i]) (*sizes)[i] = size;
            }
            grid->layout();
        }
    }

    // Entry i of a per-cell list: 0 while the lists stand cleared.
    int at(const std::vector<int>& list, int i) const
    {
        return !cellsCleared_ && i >= 0 && i < static_cast<int>(list.size()) ? list[i] : 0;
    }
    // Fills the per-cell lists with a 0 per cell when a cell came in since;
    // before they are written.
    void settleCells();

    int frame_ = 0;
    int vMargin_ = 1;
    int hMargin_ = 1;
    std::vector<int> hAlign_;
    std::vector<int> vAlign_;
    std::vector<UIProp*> cellStyles_;
    BVList<int>* minSizes_ = nullptr;
    std::vector<int> slot_;
    std::vector<int> contentW_;
    std::vector<int> contentH_;
    int cross_ = 0;
    // A cell came in since the per-cell lists were last filled: every entry
    // reads 0 until settleCells fills them, so that adding n cells one by
    // one costs as much as n, not n squared.
    bool cellsCleared_ = false;
};
