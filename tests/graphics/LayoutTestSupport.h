// Shared by the layout-group tests: leaves of a given size (with a descent
// for flows), layout commands and state changes for flows, and short forms
// of the places and boxes the layouts give.
#pragma once

#include "ComponentTestSupport.h"

#include <fstream>
#include <sstream>
#include <string>

// A box of w x h with its top-left corner at (x, y), answering a descent.
class BoxLeaf : public GRComp {
public:
    BoxLeaf(GRGroup* parent, int w, int h, int descent = 0)
        : GRComp(parent), w_(w), h_(h), descent_(descent)
    {
    }
    GRComp* copyComp(GRGroup* newParent) override
    {
        BoxLeaf* copy = new BoxLeaf(newParent, w_, h_, descent_);
        copy->x_ = x_;
        copy->y_ = y_;
        return copy;
    }
    GRComp* moveBy(int dx, int dy) override
    {
        x_ += dx;
        y_ += dy;
        return this;
    }
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override
    {
        x1 = x_;
        y1 = y_;
        x2 = x_ + w_;
        y2 = y_ + h_;
        return 1;
    }
    int getDescent() const override { return descent_; }

private:
    int x_ = 0;
    int y_ = 0;
    int w_;
    int h_;
    int descent_;
};

// A child without coordinates carrying a flow command.
class CommandLeaf : public GRComp {
public:
    CommandLeaf(GRGroup* parent, const char* command) : GRComp(parent), command_(command)
    {
        setMode(2);
    }
    GRComp* copyComp(GRGroup* newParent) override
    {
        return new CommandLeaf(newParent, command_.c_str());
    }
    const char* getLayoutCommand() const override { return command_.c_str(); }

private:
    std::string command_;
};

// A child without coordinates and without command (a state change): it
// notes the contexts it is drawn on.
class StateLeaf : public GRComp {
public:
    explicit StateLeaf(GRGroup* parent) : GRComp(parent) { setMode(2); }
    GRComp* copyComp(GRGroup* newParent) override { return new StateLeaf(newParent); }
    void draw(GuiDC* dc) override { drawnOn.push_back(dc); }
    std::vector<GuiDC*> drawnOn;
};

// "x y" of the top-left corner of the component's box in its parent.
inline std::string placeOf(GRComp* comp)
{
    int x1, y1, x2, y2;
    if (!comp->getBBox(x1, y1, x2, y2)) return "none";
    return std::to_string(x1) + " " + std::to_string(y1);
}

inline std::string localBoxOf(GRComp* comp)
{
    return boxOf([&](int& a, int& b, int& c, int& d) { return comp->getLocalBBox(a, b, c, d); });
}

inline std::string absBoxOf(GRComp* comp)
{
    return boxOf([&](int& a, int& b, int& c, int& d) { return comp->getAbsBBox(a, b, c, d); });
}

// The error log of the test's directory.
inline std::string readErrorLog(const std::string& dir)
{
    std::ifstream in(dir + "/briv.err");
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The calls recorded after index from, joined by "; ".
inline std::string callsFrom(const DrawRecorder& dc, size_t from = 0)
{
    std::string s;
    for (size_t i = from; i < dc.calls.size(); ++i) s += (s.empty() ? "" : "; ") + dc.calls[i];
    return s;
}
