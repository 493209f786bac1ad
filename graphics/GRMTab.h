// GRMTab: a table of rows whose cells span ranges of columns. The caller
// gives the column positions x0 < x1 < ... once (k positions bound k - 1
// columns; the list stays the caller's); cells are then added row by row,
// each spanning one or more columns, with a horizontal alignment (0 start,
// 1 centre, 2 end), margins and an optional background. The layout makes
// every row as high as its highest cell (component height plus twice the
// vertical margin) and places each component in its column range, a
// vertical margin below the row's top. The components are not laid out by
// the table: their sizes are taken as they stand. The component panel and
// the component palette are such tables.
#pragma once

#include "GRGroup.h"

#include <vector>

class GRMTab;
class UIFont;

// One cell: a component of the table over the column positions [first, end].
struct GRMTabCell {
    GRMTabCell(GRMTab* table, GRComp* comp, int first, int end, int halign, int valign,
               int hmargin, int vmargin, UIProp* background);

    // Sets each value that is 0 or more; a negative one keeps the field.
    GRMTabCell* setAlign(int halign, int valign, int hmargin, int vmargin);
    void setVMargin(int margin) { vMargin = margin; }

    // The component's size now (0 x 0 without a component or box).
    void measure();
    int ownWidth() const { return width + 2 * hMargin; }
    int ownHeight() const { return height + 2 * vMargin; }

    UIProp* background;
    GRMTab* table;
    GRComp* comp;
    int first;
    int end;
    int hAlign;
    int vAlign;
    int width = 0;
    int height = 0;
    int rowTop = 0;
    int vMargin;
    int hMargin;
};

class GRMTab : public GRGroup {
public:
    GRMTab(GRGroup* parent, int x, int y, BVList<int>* columns);
    ~GRMTab() override;

    // Measures and places every row; answers 1.
    int layout() override;
    // The cell backgrounds (at the positions of the last layout), then the
    // components.
    void draw(GuiDC* dc) override;
    // A component leaving the table is forgotten by its cell.
    GRComp* removeAt(int index) override;

    // A cell after the last one of the current row, or the first of a new row
    // after newRow(); a span below 1 counts as 1. The component joins the
    // table. A cell ending at or beyond the last column position is refused
    // with a FATAL record, a cell without a component with a WARNING; both
    // answer null and leave the table usable.
    virtual GRMTabCell* addCell(GRComp* comp, int span, int halign, int valign, int hmargin,
                                int vmargin, UIProp* background);
    // Vertical alignment 2, horizontal margin 4, vertical margin 0, no background.
    virtual GRMTabCell* addCell(GRComp* comp, int span, int halign);
    // A text component (GRText) of the table at (0, 0) in the font showing
    // the text, added as a cell; a refused cell deletes the text again.
    virtual GRMTabCell* addTextCell(const char* text, UIFont* font, int span, int halign,
                                    int valign, int hmargin, int vmargin, UIProp* background);
    virtual GRMTabCell* addTextCell(const char* text, UIFont* font, int span, int halign);
    // The next cell starts a new row.
    virtual void newRow();
    // Moves column positions right until every cell fits: a cell wider than
    // its range pushes its end position and every later one by the lack.
    virtual void fitColumns();
    // The rows and cells on standard output.
    virtual void debugDump();
    // Frees every cell and row and hands the components back (removed, not
    // deleted). The next cell keeps the column it would have had, so callers
    // start with newRow().
    virtual void clearCells();

    int getRowCount() const { return static_cast<int>(rows_.size()); }
    int getCellCount(int row) const { return static_cast<int>(rows_[row].size()); }
    GRMTabCell* getCell(int row, int index) const { return rows_[row][index]; }
    int getNextColumn() const { return nextColumn_; }
    BVList<int>* getColumns() const { return columns_; }

private:
    using Row = std::vector<GRMTabCell*>;

    int columnCount() const { return columns_ ? columns_->count() : 0; }
    int column(int index) const { return (*columns_)[index]; }
    void placeCell(GRMTabCell* cell, int rowTop);
    void drawBackground(GuiDC* dc, GRMTabCell* cell);

    BVList<int>* columns_;
    std::vector<Row> rows_;
    // The row receiving cells; -1 when there is none.
    int currentRow_ = -1;
    int nextColumn_ = 0;
    int cornerX_ = 0;
    int cornerY_ = 0;
};
