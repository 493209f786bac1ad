// GRFlow: a group that sets its children like words in a paragraph: left to
// right in lines no wider than its width, a new line when the next child
// does not fit (a child wider than the line stands alone on its line), with
// a horizontal alignment per line and a vertical alignment per child.
//
// Children without coordinates (mode 2) are not placed. One with a layout
// command steers the lines: "return" ends the line; "halign_" followed by
// l, c or r sets the alignment of the lines from the one being filled on;
// "valign_" followed by t, c or b the alignment of the next placed child
// only. One without a command is a state change (a font, a property): it is
// drawn at once onto the measuring context so that what follows is measured
// in it.
//
// The first line starts at the flow's origin taken in the flow's own
// coordinates, so the content of a flow at (x, y) starts at about (2x, 2y)
// in its parent; the page-layout files are drawn for this. Vertical
// alignments: 't' puts the child's top on the line's top, 'c' its middle,
// and the default 'b' its baseline (its bottom less its descent) at the
// line's top less the line's largest descent. The next line starts at the
// lowest bottom the line reached. The alignments stay across layouts: a
// flow whose commands change them lays its first line out, at the next
// layout, with the last ones of the previous layout.
#pragma once

#include "GRGroup.h"

#include <vector>

// The line breaker of a flow: collects the children of one line and places
// them when the line is flushed.
class GRFlowLine : public BVObject {
public:
    // Every line starts at x; the first at y; no line reaches beyond right.
    virtual void reset(int x, int y, int right);
    // Places the items of the current line and starts the next below it.
    virtual void flush();
    // A placed child, a command or a state change (see GRFlow).
    virtual void addComp(GRComp* comp);
    // Items of the current line.
    virtual int count() const;

    char getHAlign() const { return hAlign_; }
    char getVAlign() const { return vAlign_; }
    void setAlignments(char h, char v)
    {
        hAlign_ = h;
        vAlign_ = v;
    }
    int getLineY() const { return lineY_; }

private:
    struct Item {
        GRComp* comp;
        int width;
        int height;
        int descent;
        char vAlign;
    };

    char hAlign_ = 'l';
    char vAlign_ = 'b';
    int right_ = 0;
    int lineX_ = 0;
    int lineY_ = 0;
    int cursorX_ = 0;
    int bottom_ = 0;
    int maxDescent_ = 0;
    std::vector<Item> items_;
};

class GRFlow : public GRGroup {
public:
    // Left-aligned lines, children aligned 'b'.
    GRFlow(GRGroup* parent, int x, int y, int width);

    int classId() const override;
    // A flow of the same origin, width and alignments holding copies of the
    // children.
    GRComp* copyComp(GRGroup* newParent) override;
    // Flows the children into lines as they stand (they are not laid out
    // here); answers 1.
    int layout() override;

    int getWidth() const { return width_; }
    GRFlowLine& getLine() { return line_; }

private:
    int width_;
    GRFlowLine line_;
};
