// GRSheet: components laid out in a fixed grid of lines and columns whose
// sizes follow their contents. Every line and column is a unit with an inset
// (space between a cell's edge and its component, on both sides), margins
// before and after the cell area and a minimum size; every cell holds at
// most one component (in a group of its own, a child of the sheet), aligned
// in the cell (horizontally 0 start plus the column's inset, 1 centred,
// 2 end less the inset; vertically the same with the line's inset, bottom
// by default), may span several columns, and may show a box: 1 the cell
// rectangle in its component's style, 2 outlined in the sheet's style.
// Frames are drawn round blocks of cells once some cell of the block holds
// a component.
//
// The sheet lays itself out whenever its box is asked for. A line or column
// takes margin before + 2 x inset + margin after, or its minimum when that is
// more; a cell whose component does not fit widens the last column and the
// (only) line it covers, and every later end moves with it. A cleared cell
// keeps its last measured size, so the room stays until a new component is
// measured there. The operating-data sheet and the safety-valve page are
// sheets.
#pragma once

#include "GRGroup.h"

#include <memory>
#include <vector>

class GRRectangle;

// One line (kind 0) or column (kind 1) of a sheet.
class GRSheetUnit : public BVObject {
public:
    explicit GRSheetUnit(int kind);

    int classId() const override;

    int kind;
    int inset;  // 4 for a line, 2 for a column
    int marginBefore = 1;
    int marginAfter = 1;
    // The least height or width, margins and insets included.
    int minSize = 0;
    // Stored with the minimum; nothing reads it.
    int sizeValue = 0;
    // The end position: the sizes of this and every earlier unit, in the
    // sheet's coordinates; set by the layout.
    int _phigh = 0;
};

// One cell of a sheet.
class GRSheetCell : public BVObject {
public:
    GRSheetCell();
    ~GRSheetCell() override;

    int classId() const override;

    // Takes the component's size as the cell's, when it has a component.
    virtual void measure();
    // The size last measured.
    virtual void getSize(int& width, int& height) const;
    // Nothing when comp is the component already; clear() for null; else the
    // component joins the cell's group (made in parent at (0, 0) when there
    // is none), leaving its former parent. A cell holding a component keeps
    // it as its component: clear it first to replace it.
    virtual void setComp(GRGroup* parent, GRComp* comp);
    // The first child of the cell's group; null without one.
    virtual GRComp* getComp() const;
    // Deletes the cell's group with its component; the size stays.
    virtual void clear();
    // The component, when there is one, takes the style.
    virtual void setStyle(UIProp* style);

    GRGroup* getGroup() const { return group_; }
    // The sheet lost the cell's group (removed or deleted elsewhere).
    void forgetGroup() { group_ = nullptr; }

    int boxMode = 1;
    int width = 0;
    int height = 0;
    int lineSpan = 1;
    int columnSpan = 1;
    int hAlign = 0;
    int vAlign = 2;

private:
    GRGroup* group_ = nullptr;
};

// A frame round the block of cells from (firstLine, firstColumn) to
// (lastLine, lastColumn), inclusive.
class GRSheetFrame : public BVObject {
public:
    GRSheetFrame(int firstLine, int firstColumn, int lastLine, int lastColumn, UIProp* style,
                 int value);

    int classId() const override;

    int firstLine;
    int firstColumn;
    int lastLine;
    int lastColumn;
    UIProp* style;
    int value;  // stored only
};

class GRSheet : public GRGroup {
public:
    // At (0, 0) in the parent, with nlin lines and ncol columns (a negative
    // count makes none), every cell empty.
    GRSheet(GRGroup* parent, int nlin, int ncol);
    ~GRSheet() override;

    int classId() const override;
    // Nothing without lines or columns (answers 0); else the group's layout
    // (the cells' groups), then computeEnds, measureCells and fitCells; the
    // group's answer.
    int layout() override;
    // The boxes behind the cells that hold components, the cells, then the
    // frames over everything.
    void draw(GuiDC* dc) override;
    // Lays the sheet out, then (0, 0, end of the last column, end of the
    // last line); 1.
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;
    // A cell's group leaving the sheet is forgotten by its cell.
    GRComp* removeAt(int index) override;

    virtual int getNLin() const;
    virtual int getNCol() const;
    // Each answers 1 for an index inside the sheet; otherwise it writes a
    // FATAL record ("Line out of range: ilin=%s, nlin=%s", "Column out of
    // range: icol=%s, ncol=%s") and answers 0, and the operation that asked
    // changes nothing (and answers null where it answers a component).
    virtual int checkLin(int ilin);
    virtual int checkCol(int icol);
    virtual int checkCell(int ilin, int icol);
    virtual void setCellComp(int ilin, int icol, GRComp* comp);
    virtual GRComp* getCellComp(int ilin, int icol);
    // A frame over the block, inclusive. Corners outside the sheet are
    // reported here; the cells outside count as empty and the frame is drawn
    // round the part inside.
    virtual void addFrame(int ilin0, int icol0, int ilin1, int icol1, UIProp* style, int value);
    virtual void setCellStyle(int ilin, int icol, UIProp* style);
    virtual void setCellBox(int ilin, int icol, int mode);
    virtual void setAllCellBoxes(int mode);
    virtual void clearCell(int ilin, int icol);
    // The last indices are cut to the sheet.
    virtual void clearBlock(int ilin0, int icol0, int ilin1, int icol1);
    virtual void clearAllCells();
    virtual void clearColumn(int icol);
    virtual void clearLine(int ilin);
    virtual void setColumnMargins(int icol, int before, int after);
    virtual void setAllColumnMargins(int before, int after);
    virtual void setLineMargins(int ilin, int before, int after);
    virtual void setAllLineMargins(int before, int after);
    // Without a report; nothing for an index outside.
    virtual void setColumnInsetAt(int icol, int inset);
    virtual void setColumnInset(int inset);
    virtual void setLineInsetAt(int ilin, int inset);
    virtual void setLineInset(int inset);
    // The least size, margins and insets included; value is stored only.
    virtual void setColumnMinSize(int icol, int size, int value);
    virtual void setLineMinSize(int ilin, int size, int value);
    virtual void setColumnHAlign(int icol, int align);
    virtual void setAllColumnsHAlign(int align);
    virtual void setLineVAlign(int ilin, int align);
    virtual void setAllLinesVAlign(int align);
    // n cut to the columns left from icol; nothing when that is below 1.
    virtual void setCellSpan(int ilin, int icol, int n);
    // Layout passes: the ends from the units alone, the cells' sizes, and the
    // ends widened to the cells and the components placed.
    virtual void computeEnds();
    virtual void measureCells();
    virtual void fitCells();
    // The columns' ends, lines and columns on standard output.
    virtual void debugSheet();
    // The cell's rectangle inside its margins; 0 (nothing written) for a
    // cell outside the sheet.
    virtual int getCellRect(int ilin, int icol, int& x1, int& y1, int& x2, int& y2);
    // The rectangle of the cell's component after inset and alignment.
    virtual int placeCell(int ilin, int icol, int& x1, int& y1, int& x2, int& y2);

    void setCellHAlign(int ilin, int icol, int align);
    void setCellVAlign(int ilin, int icol, int align);

    GRSheetUnit* getLine(int ilin) const { return lines_[ilin]; }
    GRSheetUnit* getColumn(int icol) const { return columns_[icol]; }
    GRSheetCell* getCell(int ilin, int icol) const { return cells_[ilin * ncol_ + icol]; }
    int getFrameCount() const { return static_cast<int>(frames_.size()); }

private:
    // The end of the unit before index i (0 before the first).
    static int endBefore(const std::vector<GRSheetUnit*>& units, int i);
    // Widens unit last, and every later one, so that [start of first, end of
    // last] less the margins and insets holds size.
    static void widenToFit(std::vector<GRSheetUnit*>& units, int first, int last, int size);
    bool blockHoldsComponent(const GRSheetFrame* frame) const;
    void drawFrame(GuiDC* dc, const GRSheetFrame* frame, int ox, int oy);
    static void drawOutline(GuiDC* dc, int x1, int y1, int x2, int y2);

    int nlin_;
    int ncol_;
    std::vector<GRSheetCell*> cells_;
    std::vector<GRSheetUnit*> lines_;
    std::vector<GRSheetUnit*> columns_;
    std::vector<GRSheetFrame*> frames_;
    // The one rectangle every frame is drawn with, made at the first frame.
    std::unique_ptr<GRRectangle> frameRect_;
};
