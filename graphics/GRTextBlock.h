// GRTextBlock: a word-wrapped text, as a label rectangle shows it. The text
// is split into its blank-separated words; layout() places them in lines
// no wider than a wrap width (a word is never split, so a single long word
// makes its line wider), one blank's width apart, a line height apart, in
// the context's current font; draw() draws each word at its place.
#pragma once

#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

class GuiDC;

class GRTextBlock : public BVObject {
public:
    explicit GRTextBlock(const char* text);

    // The block's text.
    const char* getCValue() const override;

    virtual int count() const;
    virtual const char* word(int index) const;
    // Draws every word at (x, y) plus its place.
    virtual void draw(GuiDC* dc, int x, int y);
    // layout() with the alignment "1" (left).
    virtual void layout(GuiDC* dc, int& width, int& height, int maxWidth);
    // Places the words; answers the width of the widest line and the total
    // height, at least one line. Alignment 'r' moves each line to the right
    // of the wrap width, 'c' to its centre; anything else leaves it left.
    virtual void layout(GuiDC* dc, int& width, int& height, int maxWidth, char alignment);

    // Splits the text into words anew, every word at (0, 0).
    void setText(const char* text);
    int wordX(int index) const { return wordX_[index]; }
    int wordY(int index) const { return wordY_[index]; }

private:
    BVStr text_;
    BVList<BVStr> words_;
    BVList<int> wordX_;
    BVList<int> wordY_;
};
