// GRBaseEditChoice: the drop-down list over a field whose variable is an
// enumeration or carries a list of values. The first line repeats the
// current value, the offered texts follow; a box follows the pointer, Up,
// Down, Home and End change the current line, and a release with button 1
// on a line picks it. Accepting writes the current line's text.
//
// Colours: entries "<item>:<colour name>" (the variable's choice colours)
// draw an item in that named colour; later entries win, an unknown colour
// draws in DIMBLUE like every item without an entry. The current line is
// white on DIMBLUE.
//
// The list opens at the field's top-left corner and is drawn at once; it is
// as wide as its widest text (at least 10) plus 8, one line per item plus 4
// high. Closing it puts back what the page buffer holds under it.
#pragma once

#include "GREdit.h"

#include "BVList.h"
#include "BVStr.h"

#include <string>
#include <vector>

class GRBaseEditChoice : public GRBaseEdit {
public:
    // colours: the variable's choice colours, or null.
    GRBaseEditChoice(GRCanvas* canvas, const char* current, const std::vector<std::string>& offered,
                     UIFont* font, int x, int y, const BVList<BVStr>* colours);
    ~GRBaseEditChoice() override;

    int classId() const override;

    bool buttonPress(int x, int y, int button) override;
    bool buttonRelease(int x, int y, int button) override;
    bool mouseMove(int x, int y, int button) override;
    bool mouseOver(int x, int y) override;
    void keyIn(int key, unsigned modifiers) override;
    void draw() override;
    const char* getText() const override;

    // Makes line i (clamped to the list) the current one.
    virtual void select(int index);
    // The line at editor-local y; the number of lines in the bottom margin.
    virtual int itemAt(int y) const;

    int itemCount() const { return static_cast<int>(items_.size()); }
    const std::string& item(int i) const { return items_[static_cast<std::size_t>(i)]; }
    const std::string& itemColour(int i) const { return colours_[static_cast<std::size_t>(i)]; }
    int getCurrent() const { return current_; }
    int getHover() const { return hover_; }

private:
    // Follows the pointer: the box moves to the line under it.
    bool follow(int x, int y);

    BVStr currentText_;
    std::vector<std::string> items_;
    std::vector<std::string> colours_;
    int current_ = 0;
    int lastHover_ = -1;
    int hover_ = -1;
};
