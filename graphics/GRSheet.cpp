/*
 * Lays components out in a grid by keeping, for each line and column, the position where it ends.
 * A layout first sets these ends from margins, insets and minimum sizes, then measures the cells,
 * pushes ends outward until the measured sizes fit, and moves the components into place. Boxes,
 * frames and the bounding box are all read from those same ends, so they match the last layout.
 * Setters for sizes, margins and alignment only store values, which take effect at the next
 * layout. Each cell owns a group that is also a child of the sheet, so cell and sheet must both
 * let go of it when it is deleted.
 */
#include "GRSheet.h"

#include "BVUtil.h"
#include "GRRectangle.h"
#include "GuiDC.h"

#include <algorithm>
#include <cstdio>

// --- units, cells, frames --------------------------------------------------------------

GRSheetUnit::GRSheetUnit(int kind) : kind(kind), inset(kind == 0 ? 4 : 2) {}

int GRSheetUnit::classId() const
{
    return GR_SHEETUNIT;
}

GRSheetCell::GRSheetCell() = default;

GRSheetCell::~GRSheetCell()
{
    clear();
}

int GRSheetCell::classId() const
{
    return GR_SHEETCELL;
}

void GRSheetCell::measure()
{
    if (GRComp* comp = getComp()) comp->getSize(width, height);
}

void GRSheetCell::getSize(int& w, int& h) const
{
    w = width;
    h = height;
}

void GRSheetCell::setComp(GRGroup* parent, GRComp* comp)
{
    // Null for an empty cell ends here too, as getComp answers null for it.
    if (comp == getComp()) return;
    if (!comp) {
        clear();
        return;
    }
    if (!group_) group_ = new GRGroup(parent, 0, 0);
    group_->addComp(comp);
}

GRComp* GRSheetCell::getComp() const
{
    return group_ ? group_->getFirst() : nullptr;
}

// The pointer is emptied before the delete because the dying group leaves the sheet through
// GRSheet::removeAt, which searches the cells for it. With the pointer already null, this cell no
// longer matches. The width and height are left as they were.
void GRSheetCell::clear()
{
    GRGroup* group = group_;
    group_ = nullptr;
    delete group;
}

// Acts on the present component only. The cell does not remember the style, so a component set
// later does not get it.
void GRSheetCell::setStyle(UIProp* style)
{
    if (GRComp* comp = getComp()) comp->setStyle(style);
}

// The style pointer is held, not owned: no destructor here deletes it, and it must stay valid for
// as long as the sheet may draw the frame.
GRSheetFrame::GRSheetFrame(int firstLine, int firstColumn, int lastLine, int lastColumn,
                           UIProp* style, int value)
    : firstLine(firstLine),
      firstColumn(firstColumn),
      lastLine(lastLine),
      lastColumn(lastColumn),
      style(style),
      value(value)
{
}

int GRSheetFrame::classId() const
{
    return GR_SHEETFRAME;
}

// --- the sheet -----------------------------------------------------------------------------

GRSheet::GRSheet(GRGroup* parent, int nlin, int ncol)
    : GRGroup(parent, 0, 0), nlin_(nlin < 0 ? 0 : nlin), ncol_(ncol < 0 ? 0 : ncol)
{
    for (int i = 0; i < nlin_; ++i) lines_.push_back(new GRSheetUnit(0));
    for (int j = 0; j < ncol_; ++j) columns_.push_back(new GRSheetUnit(1));
    // Cells are stored line after line, so (line, column) is at line * ncol_ + column: with 3
    // columns, cell (1, 2) is number 5. getCell relies on this order and does no range check.
    for (int k = 0; k < nlin_ * ncol_; ++k) cells_.push_back(new GRSheetCell);
}

GRSheet::~GRSheet()
{
    for (GRSheetUnit* unit : lines_) delete unit;
    for (GRSheetUnit* unit : columns_) delete unit;
    // Each cell deletes its group, which leaves the sheet through removeAt:
    // the cell is out of the list by then.
    for (GRSheetCell*& cell : cells_) {
        GRSheetCell* doomed = cell;
        cell = nullptr;
        delete doomed;
    }
    for (GRSheetFrame* frame : frames_) delete frame;
}

int GRSheet::classId() const
{
    return GR_SHEET;
}

// Catches every way a cell's group can leave the sheet, so that no cell is left pointing at a
// group it no longer has. The base class call comes first because its answer tells which group
// went.
GRComp* GRSheet::removeAt(int index)
{
    GRComp* comp = GRGroup::removeAt(index);
    for (GRSheetCell* cell : cells_) {
        // The null test is for the destructor, which empties the slots one by one while this
        // method is being called. If comp is null it matches only cells without a group, and
        // forgetting changes nothing there.
        if (cell && cell->getGroup() == comp) cell->forgetGroup();
    }
    return comp;
}

int GRSheet::getNLin() const
{
    return nlin_;
}

int GRSheet::getNCol() const
{
    return ncol_;
}

int GRSheet::checkLin(int ilin)
{
    if (ilin >= 0 && ilin < nlin_) return 1;
    // Both numbers are turned into text first because the message takes them as %s.
    const BVStr index(utilIntToText(ilin));
    const BVStr lines(utilIntToText(nlin_));
    fatal("checkLin", "Line out of range: ilin=%s, nlin=%s", index.getCValue(), lines.getCValue());
    return 0;
}

int GRSheet::checkCol(int icol)
{
    if (icol >= 0 && icol < ncol_) return 1;
    const BVStr index(utilIntToText(icol));
    const BVStr columns(utilIntToText(ncol_));
    fatal("checkCol", "Column out of range: icol=%s, ncol=%s", index.getCValue(),
          columns.getCValue());
    return 0;
}

int GRSheet::checkCell(int ilin, int icol)
{
    // Both are checked (and reported) even when the line is out of range.
    const int line = checkLin(ilin);
    const int column = checkCol(icol);
    return line && column;
}

void GRSheet::setCellComp(int ilin, int icol, GRComp* comp)
{
    if (checkCell(ilin, icol)) getCell(ilin, icol)->setComp(this, comp);
}

GRComp* GRSheet::getCellComp(int ilin, int icol)
{
    return checkCell(ilin, icol) ? getCell(ilin, icol)->getComp() : nullptr;
}

void GRSheet::addFrame(int ilin0, int icol0, int ilin1, int icol1, UIProp* style, int value)
{
    // The answers are not used: the frame is stored with its corners as given, and drawing cuts it
    // to the sheet each time. Corners in reverse order enclose no cell, so such a frame is never
    // drawn.
    checkCell(ilin0, icol0);
    checkCell(ilin1, icol1);
    frames_.push_back(new GRSheetFrame(ilin0, icol0, ilin1, icol1, style, value));
}

void GRSheet::setCellStyle(int ilin, int icol, UIProp* style)
{
    if (checkCell(ilin, icol)) getCell(ilin, icol)->setStyle(style);
}

void GRSheet::setCellBox(int ilin, int icol, int mode)
{
    if (checkCell(ilin, icol)) getCell(ilin, icol)->boxMode = mode;
}

void GRSheet::setAllCellBoxes(int mode)
{
    for (GRSheetCell* cell : cells_) cell->boxMode = mode;
}

void GRSheet::clearCell(int ilin, int icol)
{
    if (checkCell(ilin, icol)) getCell(ilin, icol)->clear();
}

void GRSheet::clearBlock(int ilin0, int icol0, int ilin1, int icol1)
{
    // Only the last indices are cut: in a sheet of 4 lines, 10 becomes 3. A negative first index
    // goes on to clearCell, which reports each cell outside and leaves it.
    if (ilin1 > nlin_ - 1) ilin1 = nlin_ - 1;
    if (icol1 > ncol_ - 1) icol1 = ncol_ - 1;
    for (int i = ilin0; i <= ilin1; ++i) {
        for (int j = icol0; j <= icol1; ++j) clearCell(i, j);
    }
}

// Lines, columns and frames stay. The frames show nothing until a component returns to their
// block.
void GRSheet::clearAllCells()
{
    for (GRSheetCell* cell : cells_) cell->clear();
}

void GRSheet::clearColumn(int icol)
{
    if (!checkCol(icol)) return;
    for (int i = 0; i < nlin_; ++i) getCell(i, icol)->clear();
}

void GRSheet::clearLine(int ilin)
{
    if (!checkLin(ilin)) return;
    for (int j = 0; j < ncol_; ++j) getCell(ilin, j)->clear();
}

void GRSheet::setColumnMargins(int icol, int before, int after)
{
    if (!checkCol(icol)) return;
    columns_[icol]->marginBefore = before;
    columns_[icol]->marginAfter = after;
}

// Goes through the single-column setter, so an override of that one applies here as well.
void GRSheet::setAllColumnMargins(int before, int after)
{
    for (int j = 0; j < ncol_; ++j) setColumnMargins(j, before, after);
}

void GRSheet::setLineMargins(int ilin, int before, int after)
{
    if (!checkLin(ilin)) return;
    lines_[ilin]->marginBefore = before;
    lines_[ilin]->marginAfter = after;
}

void GRSheet::setAllLineMargins(int before, int after)
{
    for (int i = 0; i < nlin_; ++i) setLineMargins(i, before, after);
}

void GRSheet::setColumnInsetAt(int icol, int inset)
{
    if (icol >= 0 && icol < ncol_) columns_[icol]->inset = inset;
}

void GRSheet::setColumnInset(int inset)
{
    for (GRSheetUnit* unit : columns_) unit->inset = inset;
}

void GRSheet::setLineInsetAt(int ilin, int inset)
{
    if (ilin >= 0 && ilin < nlin_) lines_[ilin]->inset = inset;
}

void GRSheet::setLineInset(int inset)
{
    for (GRSheetUnit* unit : lines_) unit->inset = inset;
}

void GRSheet::setColumnMinSize(int icol, int size, int value)
{
    if (!checkCol(icol)) return;
    columns_[icol]->minSize = size;
    columns_[icol]->sizeValue = value;
}

void GRSheet::setLineMinSize(int ilin, int size, int value)
{
    if (!checkLin(ilin)) return;
    lines_[ilin]->minSize = size;
    lines_[ilin]->sizeValue = value;
}

// Alignment is kept in the cells, not in the column, so the last call wins: setCellHAlign
// afterwards changes one cell, and calling this again overwrites it.
void GRSheet::setColumnHAlign(int icol, int align)
{
    if (!checkCol(icol)) return;
    for (int i = 0; i < nlin_; ++i) getCell(i, icol)->hAlign = align;
}

void GRSheet::setAllColumnsHAlign(int align)
{
    for (int j = 0; j < ncol_; ++j) setColumnHAlign(j, align);
}

void GRSheet::setLineVAlign(int ilin, int align)
{
    if (!checkLin(ilin)) return;
    for (int j = 0; j < ncol_; ++j) getCell(ilin, j)->vAlign = align;
}

void GRSheet::setAllLinesVAlign(int align)
{
    for (int i = 0; i < nlin_; ++i) setLineVAlign(i, align);
}

void GRSheet::setCellSpan(int ilin, int icol, int n)
{
    if (!checkCell(ilin, icol)) return;
    // With 5 columns, a span of 4 asked for at column 3 becomes 2. As icol is inside the sheet, at
    // least one column is left, so only an n below 1 from the caller leaves the old span in place.
    if (n > ncol_ - icol) n = ncol_ - icol;
    if (n >= 1) getCell(ilin, icol)->columnSpan = n;
}

void GRSheet::setCellHAlign(int ilin, int icol, int align)
{
    if (checkCell(ilin, icol)) getCell(ilin, icol)->hAlign = align;
}

void GRSheet::setCellVAlign(int ilin, int icol, int align)
{
    if (checkCell(ilin, icol)) getCell(ilin, icol)->vAlign = align;
}

// --- layout ----------------------------------------------------------------------------------

int GRSheet::layout()
{
    if (nlin_ == 0 || ncol_ == 0) return 0;
    // The groups are laid out before measureCells so that it reads settled sizes.
    const int moved = GRGroup::layout();
    // Starts the ends afresh every time. Without this the widening done by fitCells would add up
    // from one layout to the next, and a column could never become narrower again.
    computeEnds();
    measureCells();
    fitCells();
    return moved;
}

// Each end is a running sum, so a change to one unit shifts all later ones. A default column takes
// 1 + 2 * 2 + 1 = 6, so three of them end at 6, 12 and 18. With a minimum of 20 on the second they
// end at 6, 26 and 32.
void GRSheet::computeEnds()
{
    for (std::vector<GRSheetUnit*>* units : {&lines_, &columns_}) {
        int sum = 0;
        for (GRSheetUnit* unit : *units) {
            const int natural = unit->marginBefore + 2 * unit->inset + unit->marginAfter;
            sum += std::max(unit->minSize, natural);
            unit->_phigh = sum;
        }
    }
}

void GRSheet::measureCells()
{
    for (GRSheetCell* cell : cells_) cell->measure();
}

int GRSheet::endBefore(const std::vector<GRSheetUnit*>& units, int i)
{
    return i > 0 ? units[i - 1]->_phigh : 0;
}

// Inner margins and insets of a span count as room. For columns ending at 6, 12 and 18 with
// default margins and insets, a component 30 wide over the first two has 12 - 0 - 1 - 1 - 4 = 6
// available. The missing 24 goes to the second column and everything after it, giving 6, 36 and
// 42. Ends only move outward and later ones move together, so cells fitted earlier keep their
// room.
void GRSheet::widenToFit(std::vector<GRSheetUnit*>& units, int first, int last, int size)
{
    const int available = units[last]->_phigh - endBefore(units, first) -
                          units[last]->marginAfter - units[first]->marginBefore -
                          2 * units[first]->inset;
    if (available >= size) return;
    for (size_t k = last; k < units.size(); ++k) units[k]->_phigh += size - available;
}

// Placing needs a second sweep: a wide cell in the last line can still move the columns of the
// first, so no component may be moved until every cell has been fitted. Empty cells take part in
// the first sweep with their last measured size.
void GRSheet::fitCells()
{
    for (int i = 0; i < nlin_; ++i) {
        for (int j = 0; j < ncol_; ++j) {
            GRSheetCell* cell = getCell(i, j);
            // Spans are cut to the sheet again here, because columnSpan and lineSpan are public
            // and can be set without setCellSpan.
            widenToFit(columns_, j, std::min(j + cell->columnSpan, ncol_) - 1, cell->width);
            widenToFit(lines_, i, std::min(i + cell->lineSpan, nlin_) - 1, cell->height);
        }
    }
    for (int i = 0; i < nlin_; ++i) {
        for (int j = 0; j < ncol_; ++j) {
            GRComp* comp = getCell(i, j)->getComp();
            if (!comp) continue;
            int x1, y1, x2, y2;
            placeCell(i, j, x1, y1, x2, y2);
            comp->moveTo(x1, y1 + comp->getCenterAdjust());
        }
    }
}

// Reads the ends without running a layout, so they are those of the last one. The result is
// relative to the sheet: with default columns ending at 6 and 12, column 1 gives x1 = 7 and x2 =
// 11.
int GRSheet::getCellRect(int ilin, int icol, int& x1, int& y1, int& x2, int& y2)
{
    if (!checkCell(ilin, icol)) return 0;
    const GRSheetCell* cell = getCell(ilin, icol);
    const int lastCol = std::min(icol + cell->columnSpan, ncol_) - 1;
    const int lastLine = std::min(ilin + cell->lineSpan, nlin_) - 1;
    x1 = endBefore(columns_, icol) + columns_[icol]->marginBefore;
    x2 = columns_[lastCol]->_phigh - columns_[icol]->marginAfter;
    y1 = endBefore(lines_, ilin) + lines_[ilin]->marginBefore;
    y2 = lines_[lastLine]->_phigh - lines_[ilin]->marginAfter;
    return 1;
}

// Uses the measured size, not the component's current one. For a cell from x 1 to 39, inset 2 and
// width 10, x1 becomes 3 at the start, (1 + 39 - 10) / 2 = 15 centred and 39 - 10 - 2 = 27 at the
// end. With any other alignment value the component stands at the cell's edge without an inset.
int GRSheet::placeCell(int ilin, int icol, int& x1, int& y1, int& x2, int& y2)
{
    if (!getCellRect(ilin, icol, x1, y1, x2, y2)) return 0;
    const GRSheetCell* cell = getCell(ilin, icol);
    const int w = cell->width;
    const int h = cell->height;
    const int hInset = columns_[icol]->inset;
    const int vInset = lines_[ilin]->inset;
    if (cell->hAlign == 0) {
        x1 += hInset;
    } else if (cell->hAlign == 1) {
        x1 = (x1 + x2 - w) / 2;
    } else if (cell->hAlign == 2) {
        x1 = x2 - w - hInset;
    }
    x2 = x1 + w;
    if (cell->vAlign == 0) {
        y1 += vInset;
    } else if (cell->vAlign == 1) {
        y1 = (y1 + y2 - h) / 2;
    } else if (cell->vAlign == 2) {
        y1 = y2 - h - vInset;
    }
    y2 = y1 + h;
    return 1;
}

int GRSheet::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    layout();
    x1 = 0;
    y1 = 0;
    // The box is that of the grid, not of the children, so empty lines and columns count. The
    // empty tests are needed because back() must not be called on an empty vector.
    x2 = columns_.empty() ? 0 : columns_.back()->_phigh;
    y2 = lines_.empty() ? 0 : lines_.back()->_phigh;
    return 1;
}

// --- drawing -----------------------------------------------------------------------------------

void GRSheet::drawOutline(GuiDC* dc, int x1, int y1, int x2, int y2)
{
    dc->drawLine(x1, y1, x2, y1);
    dc->drawLine(x2, y1, x2, y2);
    dc->drawLine(x2, y2, x1, y2);
    dc->drawLine(x1, y2, x1, y1);
}

// Runs no layout and relies on the ends already set. With a null context the boxes and frames are
// skipped, but the group's own draw is still called.
void GRSheet::draw(GuiDC* dc)
{
    int ox = 0;
    int oy = 0;
    if (dc) {
        getAbsOrigin(ox, oy);
        for (int i = 0; i < nlin_; ++i) {
            for (int j = 0; j < ncol_; ++j) {
                GRSheetCell* cell = getCell(i, j);
                GRComp* comp = cell->getComp();
                if (!comp || (cell->boxMode != 1 && cell->boxMode != 2)) continue;
                int x1, y1, x2, y2;
                getCellRect(i, j, x1, y1, x2, y2);
                // The rectangle is relative to the sheet, while drawing takes absolute positions.
                x1 += ox;
                x2 += ox;
                y1 += oy;
                y2 += oy;
                if (cell->boxMode == 1) {
                    comp->applyStyle(dc);
                    dc->drawRectangle(x1, y1, x2 - x1, y2 - y1);
                    comp->restoreStyle(dc);
                } else {
                    applyStyle(dc);
                    drawOutline(dc, x1, y1, x2, y2);
                    restoreStyle(dc);
                }
            }
        }
    }
    GRGroup::draw(dc);
    if (!dc) return;
    for (const GRSheetFrame* frame : frames_) {
        if (blockHoldsComponent(frame)) drawFrame(dc, frame, ox, oy);
    }
}

bool GRSheet::blockHoldsComponent(const GRSheetFrame* frame) const
{
    const int i0 = std::max(frame->firstLine, 0);
    const int i1 = std::min(frame->lastLine, nlin_ - 1);
    const int j0 = std::max(frame->firstColumn, 0);
    const int j1 = std::min(frame->lastColumn, ncol_ - 1);
    for (int i = i0; i <= i1; ++i) {
        for (int j = j0; j <= j1; ++j) {
            if (getCell(i, j)->getComp()) return true;
        }
    }
    return false;
}

void GRSheet::drawFrame(GuiDC* dc, const GRSheetFrame* frame, int ox, int oy)
{
    // The part of the block inside the sheet: it holds a component, so it
    // is not empty.
    const int i0 = std::max(frame->firstLine, 0);
    const int i1 = std::min(frame->lastLine, nlin_ - 1);
    const int j0 = std::max(frame->firstColumn, 0);
    const int j1 = std::min(frame->lastColumn, ncol_ - 1);
    // The outer margins are those of the block's own border units: before the first column and
    // line, after the last ones.
    const int x1 = endBefore(columns_, j0) + columns_[j0]->marginBefore + ox;
    const int x2 = columns_[j1]->_phigh - columns_[j1]->marginAfter + ox;
    const int y1 = endBefore(lines_, i0) + lines_[i0]->marginBefore + oy;
    const int y2 = lines_[i1]->_phigh - lines_[i1]->marginAfter + oy;
    // A frame without a style keeps the one the previous frame used.
    if (!frameRect_) frameRect_.reset(new GRRectangle(nullptr, 0, 0, 0, 0, nullptr));
    // The rectangle itself is never drawn; it only carries the style on and off the context.
    frameRect_->setStyle(frame->style);
    frameRect_->applyStyle(dc);
    drawOutline(dc, x1, y1, x2, y2);
    frameRect_->restoreStyle(dc);
}

// The ends shown are those of the last layout, or 0 before the first.
void GRSheet::debugSheet()
{
    std::printf("HEI debugSheet, size=(%d,%d) ----->\n", nlin_, ncol_);
    for (int j = 0; j < ncol_; ++j) std::printf("  col(%d): _phigh=%d\n", j, columns_[j]->_phigh);
    for (int i = 0; i < nlin_; ++i) {
        std::printf("  Line %d: \n", i);
        for (int j = 0; j < ncol_; ++j) std::printf("    Column %d\n", j);
    }
    std::printf("<-----\n");
    std::fflush(stdout);
}
