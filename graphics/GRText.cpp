/*
 * Draws a text held in an owned text object at a place in its parent, on one line or wrapped, with
 * or without a frame. Extent and box both come from textExtent, which calls wrap when a wrap width
 * is set; draw hands the corner of the absolute box to drawTextAt, which goes through wrap as
 * well. wrap compares the text and font with those it last broke, so the setters that swap the
 * text object need not clear its lines. GRTextOrnamented adds its margins on top of these results.
 */
#include "GRText.h"

#include "BVMLing.h"
#include "GRGroup.h"
#include "GRTextObject.h"
#include "GuiDC.h"
#include "UIProp.h"
#include "UIStyle.h"

#include <algorithm>
#include <cstring>

// --- GRText ------------------------------------------------------------------------

GRText::GRText(GRGroup* parent, int x, int y, GRTextObject* textObject)
    : GRComp(parent), x_(x), y_(y), textObject_(textObject ? textObject : new GRTextObject("", nullptr))
{
    if (parent) setStyle(parent->getStyle());
}

GRText::GRText(GRGroup* parent, int x, int y, UIFont* font)
    : GRText(parent, x, y, new GRTextObject("", font))
{
}

// Without this overload a plain nullptr would fit both the text object and the font constructor
// and not compile. The cast picks the font one.
GRText::GRText(GRGroup* parent, int x, int y, std::nullptr_t)
    : GRText(parent, x, y, static_cast<UIFont*>(nullptr))
{
}

GRText::~GRText()
{
    delete textObject_;
}

int GRText::classId() const
{
    return GR_TEXT;
}

GRComp* GRText::copyComp(GRGroup* newParent)
{
    auto* copy = new GRText(newParent, x_, y_, textObject_->clone());
    copy->setWrapWidth(wrapWidth_);
    return copy;
}

UIFont* GRText::getFont() const
{
    return textObject_->getFont();
}

int GRText::getDescent() const
{
    return textObject_->getDescent();
}

GRComp* GRText::moveBy(int dx, int dy)
{
    x_ += dx;
    y_ += dy;
    return this;
}

GRComp* GRText::scale(int mult, int div)
{
    if (div == 0) return this;
    // Multiplied in 64 bits, so that a large position does not overflow before the division. 7
    // scaled by 2/3 becomes 4 and -7 becomes -4; the text's size stays.
    x_ = static_cast<int>(static_cast<long long>(x_) * mult / div);
    y_ = static_cast<int>(static_cast<long long>(y_) * mult / div);
    return this;
}

int GRText::getInnerBBox(int& x1, int& y1, int& x2, int& y2)
{
    int w, h, d;
    // Virtual, so an ornamented text answers with its margins: a text of 40 x 12 with margins of 3
    // gives (0, 0, 46, 18).
    getExtent(w, h, d);
    x1 = 0;
    y1 = 0;
    x2 = w;
    y2 = h;
    return 1;
}

int GRText::getExtent(int& width, int& height, int& descent)
{
    textExtent(width, height, descent);
    return 1;
}

void GRText::textExtent(int& width, int& height, int& descent)
{
    textObject_->getExtent(width, height, descent);
    if (wrapWidth_ <= 0) return;
    wrap();
    // Without lines the one-line extent stands. With them only width and height change: three
    // lines of 14 give a height of 42, and the descent remains the text object's.
    if (lines_.empty()) return;
    width = linesWidth_;
    height = lineHeight_ * static_cast<int>(lines_.size());
}

void GRText::setWrapWidth(int width)
{
    wrapWidth_ = width > 0 ? width : 0;
    // No wrap width is negative, so the next wrap() starts afresh. The lines must go too, because
    // drawing with width 0 does not call wrap() and would show the old ones.
    wrappedAt_ = -1;
    lines_.clear();
}

void GRText::wrap()
{
    GuiDC* dc = getMeasureDC();
    if (!dc) return;
    UIFont* font = textObject_->getFont();
    const GuiFont guiFont = font ? font->getGuiFont() : dc->getFont();
    const std::string text = textObject_->getText();
    if (wrappedAt_ == wrapWidth_ && wrappedText_ == text && wrappedFont_ == guiFont && wrappedOn_ == dc)
        return;
    wrappedAt_ = wrapWidth_;
    wrappedOn_ = dc;
    wrappedText_ = text;
    wrappedFont_ = guiFont;
    lines_.clear();
    linesWidth_ = 0;

    // wrap() also runs between beginText and endText, possibly on the same context, so the font
    // must be put back at the end.
    const GuiFont previous = dc->getFont();
    dc->setFont(guiFont);
    int ascent = 0;
    int descent = 0;
    lineHeight_ = dc->textHeight(ascent, descent);
    if (dc->textWidth(text.c_str()) > wrapWidth_) {
        // Lines break at blanks, and after a "+", "/" or "-" inside a word
        // ("NAJAT+CUZS", "TOQ/TUW", "C-REDUCER").
        struct Piece {
            std::string text;
            bool afterBlank;
        };
        std::vector<Piece> pieces;
        bool blank = false;
        for (char c : text) {
            if (c == ' ') {
                blank = true;
                continue;
            }
            // A piece gets its first character right after it is pushed, so back() never meets an
            // empty one. "C-REDUCER OUT" becomes "C-", "REDUCER" and "OUT", and only "OUT" is
            // marked as following a blank.
            const bool startsPiece = pieces.empty() || blank || std::strchr("+/-", pieces.back().text.back());
            if (startsPiece) pieces.push_back({std::string(), blank && !pieces.empty()});
            pieces.back().text += c;
            blank = false;
        }
        std::string line;
        for (const Piece& piece : pieces) {
            const std::string longer = line + (piece.afterBlank ? " " : "") + piece.text;
            // The first piece goes on a line whatever its width, which keeps an overlong piece
            // whole. A piece that opens a new line drops the blank before it.
            if (!line.empty() && dc->textWidth(longer.c_str()) > wrapWidth_) {
                lines_.push_back(line);
                line = piece.text;
            } else {
                line = longer;
            }
        }
        if (!line.empty()) lines_.push_back(line);
        // A single line is left when there was nowhere to break, or when only surplus blanks made
        // the text too wide. The text is then drawn unwrapped.
        if (lines_.size() < 2) lines_.clear();
        for (const std::string& l : lines_) linesWidth_ = std::max(linesWidth_, dc->textWidth(l.c_str()));
    }
    dc->setFont(previous);
}

int GRText::layout()
{
    textObject_->refresh();
    textObject_->measure(getMeasureDC());
    markLaidOut();
    return 1;
}

void GRText::draw(GuiDC* dc)
{
    if (!dc || getMode() != 0) return;
    setFashion(textObject_->getFashion());
    int x1, y1, x2, y2;
    if (!getAbsBBox(x1, y1, x2, y2)) return;
    drawTextAt(dc, x1, y1);
}

void GRText::drawTextAt(GuiDC* dc, int x, int y)
{
    UIFont* font = textObject_->getFont();
    beginText(dc, font);
    const auto drawLines = [&] {
        // Breaks are measured in the measuring context, not in dc, so they follow the same rule as
        // the reported box.
        if (wrapWidth_ > 0) wrap();
        if (lines_.empty()) {
            grDrawText(dc, textObject_->getText(), x, y);
            return;
        }
        for (std::size_t i = 0; i < lines_.size(); ++i)
            grDrawText(dc, lines_[i].c_str(), x, y + lineHeight_ * static_cast<int>(i));
    };
    if (UIColor* background = textObject_->getBackground()) {
        const GuiBrush previous = dc->getBrush();
        dc->setBrush(GuiBrush(background->getGuiColor(), GUI_BRUSH_SOLID));
        drawLines();
        dc->setBrush(previous);
    } else {
        drawLines();
    }
    endText(dc, font);
}

int GRText::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    int w, h, d;
    // Not getExtent, which GRTextOrnamented overrides: its getLocalBBox would then add the margins
    // a second time, and with margins of 3 a text 40 wide would get a box 52 wide instead of 46.
    textExtent(w, h, d);
    x1 = x_;
    y1 = y_;
    x2 = x_ + w;
    y2 = y_ + h;
    return 1;
}

GRTextObject* GRText::getTextObject() const
{
    return textObject_;
}

void GRText::debugPrint(std::FILE* file, int indent)
{
    if (!file) return;
    GRComp::debugPrint(file, indent);
    std::fprintf(file, ", x=%d, y=%d, text=%s\n", x_, y_, getText());
}

void GRText::replaceTextObject(GRTextObject* textObject)
{
    // Handing in the present object must not delete it. After a real replacement, pointers got
    // earlier from getTextObject are dead.
    if (!textObject || textObject == textObject_) return;
    delete textObject_;
    textObject_ = textObject;
}

void GRText::lingify()
{
    if (BVMLing* ling = BVMLing::lookup(getText())) setLing(ling);
}

void GRText::setLing(BVMLing* text)
{
    replaceTextObject(new GRTextObjectLing(text, GR_LNGFLD_TEXT, textObject_->getFont()));
    textObject_->refresh();
}

void GRText::setText(const char* text)
{
    if (BVMLing* ling = BVMLing::lookup(text)) {
        setLing(ling);
    } else {
        textObject_->setText(text);
    }
}

void GRText::setVarLabel(BVVar* variable)
{
    replaceTextObject(new GRTextObjectVar(variable, GR_VARFLD_LABEL, textObject_->getFont()));
}

void GRText::setVarValue(BVVar* variable)
{
    replaceTextObject(new GRTextObjectVar(variable, GR_VARFLD_VALUE, textObject_->getFont()));
}

void GRText::setVarUnit(BVVar* variable)
{
    replaceTextObject(new GRTextObjectVar(variable, GR_VARFLD_UNIT, textObject_->getFont()));
}

void GRText::setPlainText(const char* text)
{
    textObject_->setText(text);
}

void GRText::setFont(UIFont* font)
{
    textObject_->setFont(font);
}

const char* GRText::getText() const
{
    return textObject_->getText();
}

// --- GRTextOrnamented ----------------------------------------------------------------

GRTextOrnamented::GRTextOrnamented(GRGroup* parent, int x, int y, UIProp* style,
                                   GRTextObject* textObject)
    : GRText(parent, x, y, textObject)
{
    setStyle(style ? style : UIProp::getNormal());
}

int GRTextOrnamented::classId() const
{
    return GR_TEXTORNAMENTED;
}

GRComp* GRTextOrnamented::copyComp(GRGroup* newParent)
{
    auto* copy = new GRTextOrnamented(newParent, x_, y_, getStyle(), getTextObject()->clone());
    copy->setMargins(marginH_, marginV_);
    copy->setWrapWidth(getWrapWidth());
    return copy;
}

int GRTextOrnamented::getExtent(int& width, int& height, int& descent)
{
    GRText::getExtent(width, height, descent);
    width += 2 * marginH_;
    height += 2 * marginV_;
    // One margin only, since just the lower one lies below the baseline. A 40 x 12 text with
    // descent 3 and margins 3 and 1 gives 46 x 14 and descent 4.
    descent += marginV_;
    return 1;
}

void GRTextOrnamented::getMargins(int& h, int& v) const
{
    h = marginH_;
    v = marginV_;
}

int GRTextOrnamented::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    GRText::getLocalBBox(x1, y1, x2, y2);
    x1 -= marginH_;
    y1 -= marginV_;
    x2 += marginH_;
    y2 += marginV_;
    return 1;
}

void GRTextOrnamented::draw(GuiDC* dc)
{
    if (!dc || getMode() != 0) return;
    GRTextObject* text = getTextObject();
    setFashion(text->getFashion());
    int x1, y1, x2, y2;
    if (!getAbsBBox(x1, y1, x2, y2)) return;
    if (text->getBackground()) {
        // The box starts at the frame's corner, so the margins lead back to the text's own corner.
        drawTextAt(dc, x1 + marginH_, y1 + marginV_);
        return;
    }
    applyStyle(dc);
    dc->drawRectangle(x1, y1, x2 - x1, y2 - y1);
    drawTextAt(dc, x1 + marginH_, y1 + marginV_);
    restoreStyle(dc);
}

void GRTextOrnamented::setMargins(int h, int v)
{
    marginH_ = h;
    marginV_ = v;
}
