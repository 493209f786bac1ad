/*
 * Breaks a group's children into lines and places them. The flow resets its line breaker, feeds it
 * the children in order and flushes once more at the end, since the last line has nothing after it
 * to push it out. Items are held with their sizes until the flush, because alignment needs the
 * finished line's width and largest descent.
 */
#include "GRFlow.h"

#include <cstring>

// --- the line breaker -------------------------------------------------------------

void GRFlowLine::reset(int x, int y, int right)
{
    lineX_ = x;
    cursorX_ = x;
    lineY_ = y;
    bottom_ = y;
    right_ = right;
    maxDescent_ = 0;
    items_.clear();
}

int GRFlowLine::count() const
{
    return static_cast<int>(items_.size());
}

void GRFlowLine::addComp(GRComp* comp)
{
    if (!comp) return;
    if (!comp->hasCoordinates()) {
        const char* command = comp->getLayoutCommand();
        if (!command) {
            if (GuiDC* dc = GRComp::getMeasureDC()) comp->draw(dc);
        } else if (std::strcmp(command, "return") == 0) {
            flush();
        } else if (std::strlen(command) >= 7 && std::strncmp(command, "halign", 6) == 0) {
            // The character after "halign_"; a command of seven characters
            // gives the terminating null, which counts as left.
            hAlign_ = command[7];
        } else if (std::strlen(command) >= 7 && std::strncmp(command, "valign", 6) == 0) {
            vAlign_ = command[7];
        } else {
            warning("addComp", "unknown layoutCommand: \"%s\"", command);
        }
        return;
    }
    int w = 0;
    int h = 0;
    comp->getSize(w, h);
    const int descent = comp->getDescent();
    // An exact fit stays: with right 200 and cursor 150, a width of 50 fits and 51 wraps. The
    // flush must precede the updates below, which belong to the new line.
    if (!items_.empty() && right_ < cursorX_ + w) flush();
    if (descent > maxDescent_) maxDescent_ = descent;
    cursorX_ += w;
    if (lineY_ + h > bottom_) bottom_ = lineY_ + h;
    items_.push_back({comp, w, h, descent, vAlign_});
    vAlign_ = 'b';
}

void GRFlowLine::flush()
{
    int offset = 0;
    if (hAlign_ == 'r') {
        offset = right_ - cursorX_;
    } else if (hAlign_ == 'c') {
        offset = (right_ - cursorX_) / 2;
    }
    // A child wider than the line would give a negative offset; it starts at the left edge
    // instead.
    if (offset < 0) offset = 0;
    int x = lineX_ + offset;
    for (const Item& item : items_) {
        int y;
        if (item.vAlign == 't') {
            y = lineY_;
        } else if (item.vAlign == 'c') {
            y = lineY_ + (0 - item.height) / 2;
        } else {
            // With line top 100, largest descent 6 and an item of height 20 and descent 4, y is 78
            // and the baseline 94, the same for every 'b' item.
            y = lineY_ + (0 - maxDescent_) - (item.height - item.descent);
        }
        item.comp->moveTo(x, y);
        x += item.width;
    }
    // The alignments survive the reset. An empty line has its bottom at its top, so flushing it
    // adds no height.
    reset(lineX_, bottom_, right_);
}

// --- the flow -------------------------------------------------------------------------

GRFlow::GRFlow(GRGroup* parent, int x, int y, int width) : GRGroup(parent, x, y), width_(width)
{
}

int GRFlow::classId() const
{
    return GR_FLOW;
}

GRComp* GRFlow::copyComp(GRGroup* newParent)
{
    int x = 0;
    int y = 0;
    getOrigin(x, y);
    GRFlow* copy = new GRFlow(newParent, x, y, width_);
    copy->line_.setAlignments(line_.getHAlign(), line_.getVAlign());
    return copyChildrenInto(copy);
}

int GRFlow::layout()
{
    int x = 0;
    int y = 0;
    getOrigin(x, y);
    line_.reset(x, y, x + width_);
    for (int i = 0; i < count(); ++i) line_.addComp(getComp(i));
    line_.flush();
    markLaidOut();
    return 1;
}
