/*
 * Splits a text into words and gives each word its place, so that drawing needs no further
 * measuring. After setText, layout must run before draw, in a context with the font that draw will
 * use; until then every word lies at (0, 0).
 */
#include "GRTextBlock.h"

#include "GRComp.h"
#include "GuiDC.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

bool isBlank(char c)
{
    // strchr also finds the terminating zero of its list, so a zero character is ruled out
    // separately.
    return std::strchr(" \t\n\v\f\r", c) != nullptr && c != '\0';
}

}  // namespace

GRTextBlock::GRTextBlock(const char* text)
{
    setText(text);
}

const char* GRTextBlock::getCValue() const
{
    return text_.getCValue();
}

void GRTextBlock::setText(const char* text)
{
    text_ = text;
    words_.clear();
    wordX_.clear();
    wordY_.clear();
    const char* p = text_.getCValue();
    while (*p) {
        while (*p && isBlank(*p)) ++p;
        const char* start = p;
        while (*p && !isBlank(*p)) ++p;
        if (p > start) {
            words_.append(BVStr(std::string(start, p).c_str()));
            wordX_.append(0);
            wordY_.append(0);
        }
    }
}

int GRTextBlock::count() const
{
    return words_.count();
}

const char* GRTextBlock::word(int index) const
{
    return words_[index].getCValue();
}

void GRTextBlock::draw(GuiDC* dc, int x, int y)
{
    if (!dc) return;
    for (int i = 0; i < count(); ++i) grDrawText(dc, word(i), x + wordX_[i], y + wordY_[i]);
}

void GRTextBlock::layout(GuiDC* dc, int& width, int& height, int maxWidth)
{
    layout(dc, width, height, maxWidth, '1');
}

void GRTextBlock::layout(GuiDC* dc, int& width, int& height, int maxWidth, char alignment)
{
    width = 0;
    height = 0;
    if (!dc) return;
    const int space = dc->textWidth(" ");
    int ascent = 0;
    int descent = 0;
    const int lineHeight = dc->textHeight(ascent, descent);

    // Where each line ends, to align it afterwards.
    std::vector<int> lineEnds;
    std::vector<int> lineOf(static_cast<std::size_t>(count()));
    int x = 0;
    int y = 0;
    int onLine = 0;
    for (int i = 0; i < count(); ++i) {
        ++onLine;
        if (onLine > 1) x += space;
        const int w = dc->textWidth(word(i));
        // The first word of a line stays whatever its width. With a width of 100, blanks of 5 and
        // words of 40, 50 and 30, the third would end at 130, so the first line ends at 95,
        // without the blank already added, and the word starts the next.
        if (x + w > maxWidth && onLine > 1) {
            lineEnds.push_back(x - space);
            x = 0;
            y += lineHeight;
            height += lineHeight;
            onLine = 1;
        }
        wordX_[i] = x;
        wordY_[i] = y;
        lineOf[i] = static_cast<int>(lineEnds.size());
        x += w;
        if (x > width) width = x;
    }
    // Closes the last line. A block without words still gets one line's height, with width 0.
    lineEnds.push_back(x);
    if (y + lineHeight > height) height = y + lineHeight;

    if (alignment != 'r' && alignment != 'c') return;
    for (int i = 0; i < count(); ++i) {
        int shift = maxWidth - lineEnds[lineOf[i]];
        if (alignment == 'c') shift /= 2;
        // A line wider than the wrap width has a negative shift and stays at the left.
        if (shift > 0) wordX_[i] += shift;
    }
}
