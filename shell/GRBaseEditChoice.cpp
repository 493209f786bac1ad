/*
 * Lays out a list of text lines once, then maps keys and pointer positions to a current line and a
 * hovered line. The constructor settles the items, their colours and the size before it makes the
 * buffer and draws. Keys and a button 1 release go through select(), which clamps the index and
 * copies that line's text into what getText() returns; pointer motion changes just the hovered
 * line. draw() repaints the whole buffer from this state, and the destructor copies the covered
 * area back from the page buffer.
 */
#include "GRBaseEditChoice.h"

#include "GRPage.h"

#include "GRComp.h"
#include "UIStyle.h"

#include "GuiDC.h"
#include "GuiKeys.h"

#include <algorithm>

GRBaseEditChoice::GRBaseEditChoice(GRCanvas* canvas, const char* current, const std::vector<std::string>& offered,
                                   UIFont* font, int x, int y, const BVList<BVStr>* colours)
    : GRBaseEdit(x, y, canvas, font), currentText_(current)
{
    // Added even when the offered texts hold the same value, so it can appear twice. It matches
    // current_ starting at 0 and keeps the list from being empty; with no items the upper bound in
    // select() would be -1.
    items_.emplace_back(currentText_.getCValue());
    items_.insert(items_.end(), offered.begin(), offered.end());
    colours_.assign(items_.size(), "DIMBLUE");

    int widest = 10;
    {
        Measure measure(font_);
        for (const std::string& item : items_) widest = std::max(widest, measure.dc().textWidth(item.c_str()));
        int ascent, descent;
        lineHeight_ = measure.dc().textHeight(ascent, descent);
    }
    width_ = widest + 2 * marginX_;
    height_ = itemCount() * lineHeight_ + 2 * marginY_;

    // "<item>:<colour>", split at the first ":"; later entries win.
    for (int e = 0; colours && e < colours->count(); ++e) {
        const std::string entry = (*colours)[e].getCValue();
        const std::size_t colon = entry.find(':');
        const std::string itemText = entry.substr(0, colon);
        const std::string colour = colon == std::string::npos ? "" : entry.substr(colon + 1);
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == itemText) colours_[i] = colour;
    }

    createBuffer();
    draw();
}

GRBaseEditChoice::~GRBaseEditChoice()
{
    // Puts back what the page shows under the list.
    GuiDC* page = GRPage::getBufferDC();
    GuiDC* screen = GRPage::getScreenDC();
    if (page && screen) {
        const int x = screenX() - marginX_;
        const int y = screenY() - marginY_;
        screen->copyFrom(*page, x, y, width_, height_, x, y);
    }
}

int GRBaseEditChoice::classId() const { return GR_BASEEDITCHOICE; }

const char* GRBaseEditChoice::getText() const { return currentText_.getCValue(); }

void GRBaseEditChoice::select(int index)
{
    // Stops at the ends instead of wrapping: with 4 items, 4 gives 3 and -1 gives 0.
    current_ = std::min(std::max(0, index), itemCount() - 1);
    currentText_ = items_[static_cast<std::size_t>(current_)].c_str();
}

// Not clamped: with 3 lines of height 15, y = 46 gives 3, one past the last index.
int GRBaseEditChoice::itemAt(int y) const { return y / (lineHeight_ > 0 ? lineHeight_ : 1); }

void GRBaseEditChoice::keyIn(int key, unsigned /*modifiers*/)
{
    switch (key) {
    case GUI_KEY_DOWN: select(current_ + 1); break;
    case GUI_KEY_UP: select(current_ - 1); break;
    case GUI_KEY_END: select(itemCount() - 1); break;
    case GUI_KEY_HOME: select(0); break;
    default: break;
    }
    draw();
}

bool GRBaseEditChoice::follow(int x, int y)
{
    const bool inside = isInside(x, y);
    hover_ = inside ? itemAt(y) : -1;
    // Motion within one line costs no redraw.
    if (hover_ != lastHover_) {
        draw();
        lastHover_ = hover_;
    }
    return inside;
}

bool GRBaseEditChoice::buttonPress(int x, int y, int /*button*/) { return isInside(x, y); }

bool GRBaseEditChoice::mouseMove(int x, int y, int /*button*/) { return follow(x, y); }

bool GRBaseEditChoice::mouseOver(int x, int y) { return follow(x, y); }

bool GRBaseEditChoice::buttonRelease(int x, int y, int button)
{
    if (!isInside(x, y)) {
        draw();
        return false;
    }
    if (button != 1) return true;
    // The line under the release, also when no motion reported it first.
    hover_ = itemAt(y);
    // In the bottom margin hover_ equals itemCount(); select() clamps that to the last line, while
    // draw() finds no line to box.
    if (hover_ >= 0) select(hover_);
    draw();
    return true;
}

void GRBaseEditChoice::draw()
{
    if (!buffer_) return;
    GuiDC& dc = *buffer_;
    dc.clear();
    dc.setTranslation(0, 0);
    dc.drawRectangle(0, 0, width_ - 1, height_ - 1);
    dc.drawLine(1, 1, width_ + 1, 1);
    dc.drawLine(1, 1, 1, height_ + 1);

    const GuiColor white = namedColour("WHITE", "WHITE");
    const GuiColor blue = namedColour("DIMBLUE", "DIMBLUE");
    dc.setTranslation(marginX_, marginY_);
    int y = 0;
    for (int i = 0; i < itemCount(); ++i) {
        // The box under the pointer, with the pen and brush the line above left.
        if (i == hover_) dc.drawRectangle(-1, y, width_ - 6, lineHeight_);
        if (i == current_)
            setColours(dc, blue, white, blue);
        else
            setColours(dc, white, namedColour(colours_[static_cast<std::size_t>(i)].c_str(), "DIMBLUE"), white);
        grDrawText(&dc, item(i).c_str(), 0, y);
        // Back to DIMBLUE on white, or a hover box on the next line would take the current line's
        // colours.
        if (i == current_) setColours(dc, white, blue, white);
        y += lineHeight_;
    }
    show();
}
