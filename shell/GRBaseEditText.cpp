#include "GRBaseEditText.h"

#include "GRComp.h"
#include "UIStyle.h"

#include "GuiDC.h"
#include "GuiKeys.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// How far the caret stays inside the text area's edges once scrolled.
constexpr int CARET_MARGIN = 4;
// The narrowest text area the window's edge may leave an editor.
constexpr int NARROWEST_TEXT_AREA = 60;

// The text in lines no wider than `width` on the context, broken at blanks;
// a word wider than that keeps a line of its own. A width of 0 or less
// keeps it on one line.
std::vector<std::string> wrapAtBlanks(GuiDC& dc, const std::string& text, int width)
{
    std::vector<std::string> lines;
    if (width <= 0) {
        lines.push_back(text);
        return lines;
    }
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && dc.textWidth(longer.c_str()) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

} // namespace

GRBaseEditText::GRBaseEditText(GRCanvas* canvas, const char* text, const char* hint, UIFont* font, int x, int y,
                               int maxWidth)
    : GRBaseEdit(x, y, canvas, font), text_(text ? text : ""), hint_(hint)
{
    int textWidth = 0;
    {
        Measure measure(font_);
        textWidth = measure.dc().textWidth(text_.getCValue());
        int ascent, descent;
        lineHeight_ = measure.dc().textHeight(ascent, descent);
    }
    // Near the window's right edge the editor keeps inside the view: its
    // text area is narrower (the text scrolls in it) and its hint goes on in
    // further lines.
    room_ = roomOnPane();
    if (room_ > 0) maxWidth = std::min(maxWidth, std::max(NARROWEST_TEXT_AREA, room_ - 2 * marginX_));
    const int w = textWidth + 100 < maxWidth ? textWidth + 100 : maxWidth;
    textWidth_ = w + 2 * marginX_;
    fitHint();
    caret_ = text_.length();
    anchor_ = 0;
}

void GRBaseEditText::fitHint()
{
    hintLines_.clear();
    int hintWidth = 0;
    if (hint_.length() > 0) {
        Measure measure(font_);
        const int wrap = room_ > 0 ? std::max(room_, textWidth_) - 8 : 0;
        hintLines_ = wrapAtBlanks(measure.dc(), hint_.getCValue(), wrap);
        for (const std::string& line : hintLines_)
            hintWidth = std::max(hintWidth, measure.dc().textWidth(line.c_str()));
    }
    width_ = textWidth_;
    height_ = (lineHeight_ + 2 * marginY_) * (1 + static_cast<int>(hintLines_.size()));
    if (!hintLines_.empty()) width_ = std::max(width_, hintWidth + 8);
    createBuffer();
    line_.reset(new GuiMemoryDC(std::max(1, width_ - 2 * marginX_), std::max(1, lineHeight_)));
    line_->setFont(font_->getGuiFont());
}

void GRBaseEditText::setHint(const char* hint)
{
    hint_ = hint ? hint : "";
    fitHint();
}

GRBaseEditText::~GRBaseEditText() = default;

int GRBaseEditText::classId() const { return GR_BASEEDITTEXT; }

const char* GRBaseEditText::getText() const { return text_.getCValue(); }

int GRBaseEditText::prefixWidth(int n)
{
    n = std::min(std::max(0, n), text_.length());
    const std::string prefix(text_.getCValue(), static_cast<std::size_t>(n));
    return buffer_ ? buffer_->textWidth(prefix.c_str()) : 0;
}

// --- keys and editing -----------------------------------------------------

void GRBaseEditText::keyIn(int key, unsigned modifiers)
{
    const bool extend = modifiers != 0;
    switch (key) {
    case GUI_KEY_DELETE:
        if (caret_ == anchor_) caretRight(true);
        deleteSelection();
        break;
    case GUI_KEY_BACKSPACE:
        if (caret_ == anchor_) caretLeft(true);
        deleteSelection();
        break;
    case GUI_KEY_LEFT: caretLeft(extend); break;
    case GUI_KEY_RIGHT: caretRight(extend); break;
    case GUI_KEY_HOME: setCaret(0, extend); break;
    case GUI_KEY_END: setCaret(text_.length(), extend); break;
    default:
        // A character typed with Control held is a shortcut, not text.
        if (key >= 0x20 && key <= 0xff && !(modifiers & GUI_MOD_CONTROL))
            insertChar(static_cast<char>(key));
        break;
    }
    if (buffer_) draw();
}

void GRBaseEditText::setCaret(int position, bool extend)
{
    caret_ = std::min(std::max(0, position), text_.length());
    if (!extend) anchor_ = caret_;
}

void GRBaseEditText::caretLeft(bool extend)
{
    if (extend || caret_ == anchor_)
        setCaret(caret_ - 1, extend);
    else
        setCaret(std::min(caret_, anchor_), false);
}

void GRBaseEditText::caretRight(bool extend)
{
    if (extend || caret_ == anchor_)
        setCaret(caret_ + 1, extend);
    else
        setCaret(std::max(caret_, anchor_), false);
}

void GRBaseEditText::deleteSelection()
{
    const int start = std::min(caret_, anchor_);
    text_.removeRange(start, std::max(caret_, anchor_));
    caret_ = anchor_ = start;
}

void GRBaseEditText::insertChar(char character)
{
    deleteSelection();
    text_.insertChar(character, caret_);
    caret_ += 1;
    anchor_ = caret_;
}

// --- the pointer ------------------------------------------------------------

int GRBaseEditText::posAt(int x)
{
    x += scrollX_;
    // The last boundary whose prefix is no wider than x; prefix widths grow
    // with the prefix, so halving the range finds it in a long text too.
    int low = 0;
    int high = text_.length();
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (prefixWidth(middle) <= x)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void GRBaseEditText::redrawIfMoved(int caret, int anchor)
{
    if (caret != caret_ || anchor != anchor_) draw();
}

bool GRBaseEditText::buttonPress(int x, int y, int button)
{
    const bool inside = isInside(x, y);
    if (inside && button == 1) {
        const int caret = caret_, anchor = anchor_;
        setCaret(posAt(x), false);
        redrawIfMoved(caret, anchor);
        dragging_ = true;
    }
    return inside;
}

bool GRBaseEditText::mouseMove(int x, int y, int /*button*/)
{
    const bool inside = isInside(x, y);
    // Outside the editor the selection stays until the pointer comes back.
    if (inside && dragging_) {
        const int caret = caret_, anchor = anchor_;
        setCaret(posAt(x), true);
        redrawIfMoved(caret, anchor);
    }
    return inside;
}

bool GRBaseEditText::buttonRelease(int x, int y, int button)
{
    if (!isInside(x, y)) {
        draw();
        return false;
    }
    if (button != 1) return true;
    setCaret(posAt(x), true);
    dragging_ = false;
    draw();
    return true;
}

bool GRBaseEditText::mouseOver(int x, int y) { return isInside(x, y); }

// --- drawing ------------------------------------------------------------------

void GRBaseEditText::layoutText()
{
    selStart_ = std::min(anchor_, caret_);
    selEnd_ = std::max(anchor_, caret_);
    const std::string text = text_.getCValue();
    after_ = text.substr(static_cast<std::size_t>(selEnd_)).c_str();
    xSelEnd_ = prefixWidth(selEnd_);
    selected_ = text.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_)).c_str();
    xSelStart_ = prefixWidth(selStart_);
    before_ = text.substr(0, static_cast<std::size_t>(selStart_)).c_str();
    caretX_ = selEnd_ == caret_ ? xSelEnd_ : xSelStart_;

    // The caret stays in view, CARET_MARGIN inside the text area; once
    // scrolled, no blank shows beyond the text's end.
    const int inner = width_ - 2 * marginX_ - CARET_MARGIN;
    scrollX_ = std::min(scrollX_, std::max(0, prefixWidth(text_.length()) - inner));
    if (caretX_ - scrollX_ > inner) scrollX_ = caretX_ - inner;
    if (caretX_ - scrollX_ < CARET_MARGIN) scrollX_ = std::max(0, caretX_ - CARET_MARGIN);
}

void GRBaseEditText::draw()
{
    if (!buffer_) return;
    layoutText();
    GuiDC& dc = *buffer_;
    dc.setTranslation(0, 0);
    dc.clear();
    dc.drawRectangle(0, 0, width_ - 1, height_ - 1);
    dc.drawLine(1, 1, width_ + 1, 1);
    dc.drawLine(1, 1, 1, height_ + 1);
    for (std::size_t i = 0; i < hintLines_.size(); ++i)
        grDrawText(&dc, hintLines_[i].c_str(), marginX_,
                   lineHeight_ + 3 * marginY_ + static_cast<int>(i) * (lineHeight_ + 2 * marginY_));

    // The text line, cut to the text area: before the selection with the
    // buffer's settings, the selection white on DIMBLUE, the rest DIMBLUE
    // on white. The colours stay on the buffer.
    const GuiColor white = namedColour("WHITE", "WHITE");
    const GuiColor blue = namedColour("DIMBLUE", "DIMBLUE");
    GuiMemoryDC& line = *line_;
    line.setBackgroundColor(white);
    line.clear();
    line.setPen(dc.getPen());
    line.setBrush(dc.getBrush());
    grDrawText(&line, before_.getCValue(), -scrollX_, 0);
    setColours(line, blue, white, blue);
    setColours(dc, blue, white, blue);
    grDrawText(&line, selected_.getCValue(), xSelStart_ - scrollX_, 0);
    setColours(line, white, blue, white);
    setColours(dc, white, blue, white);
    grDrawText(&line, after_.getCValue(), xSelEnd_ - scrollX_, 0);
    dc.copyFrom(line, 0, 0, line.width(), line.height(), marginX_, marginY_);

    // The caret, two pixels wide.
    dc.setTranslation(marginX_, marginY_);
    const int cx = caretX_ - scrollX_;
    dc.drawLine(cx, 0, cx, lineHeight_);
    dc.drawLine(cx + 1, 0, cx + 1, lineHeight_);
    show();
}
