// Shared by the component tests: a fixture with the default styles, the
// default style on the style stack and the error log in a fresh directory;
// a plain leaf and a group that count their instances; a context that
// records what is drawn on it and measures texts by a fixed rule.
#pragma once

#include "StyleTestSupport.h"

#include "BVErrZel.h"
#include "BVStack.h"
#include "GRComp.h"
#include "GRGroup.h"
#include "RunTool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The default styles made and "NORMAL" pushed on the style stack, once per
// process.
inline void ensureComponentStyles()
{
    ensureDefaultStyles();
    static bool pushed = false;
    if (!pushed) {
        GRComp::pushDefaultStyle();
        pushed = true;
    }
}

class ComponentTest : public testing::Test {
protected:
    void SetUp() override
    {
        ensureComponentStyles();
        previousLog_ = BVErrZel::logDirectory();
        tempDir_ = testTempDir();
        BVErrZel::setLogDirectory(tempDir_.c_str());
    }
    void TearDown() override
    {
        BVErrZel::setLogDirectory(previousLog_.c_str());
        grSetPageBufferDC(nullptr);
        GRComp::clearPrinterDC();
    }

    // The test's own fresh directory (it also holds the error log).
    const std::string& tempDir() const { return tempDir_; }

private:
    std::string previousLog_;
    std::string tempDir_;
};

// A component without a box of its own, counting its instances and layouts.
class TestLeaf : public GRComp {
public:
    explicit TestLeaf(GRGroup* parent, int layoutAnswer = 0)
        : GRComp(parent), layoutAnswer_(layoutAnswer)
    {
        ++alive;
    }
    ~TestLeaf() override
    {
        --alive;
        ++destroyed;
    }
    GRComp* copyComp(GRGroup* newParent) override { return new TestLeaf(newParent); }
    int layout() override
    {
        ++layouts;
        GRComp::layout();
        return layoutAnswer_;
    }

    int layouts = 0;
    static inline int alive = 0;
    static inline int destroyed = 0;

private:
    int layoutAnswer_;
};

class CountingGroup : public GRGroup {
public:
    CountingGroup(GRGroup* parent, int x, int y) : GRGroup(parent, x, y) { ++alive; }
    ~CountingGroup() override
    {
        --alive;
        ++destroyed;
    }
    static inline int alive = 0;
    static inline int destroyed = 0;
};

// A group taken for a canvas (class id 45).
class FakeCanvas : public GRGroup {
public:
    using GRGroup::GRGroup;
    int classId() const override { return GR_CANVAS; }
};

// Records the drawing calls; texts measure 10 units a character (a blank
// too), 12 high with a descent of 3, unless measuring is left to the context.
class DrawRecorder : public GuiMemoryDC {
public:
    explicit DrawRecorder(bool fixedMetrics = true, int w = 64, int h = 64)
        : GuiMemoryDC(w, h), fixed_(fixedMetrics)
    {
    }

    void drawRectangle(int x, int y, int w, int h) override
    {
        record("rect", {x, y, w, h});
        GuiMemoryDC::drawRectangle(x, y, w, h);
    }
    void drawEllipse(int x, int y, int w, int h) override
    {
        record("ellipse", {x, y, w, h});
        GuiMemoryDC::drawEllipse(x, y, w, h);
    }
    void drawRoundedRect(int x, int y, int w, int h, int corner) override
    {
        record("rounded", {x, y, w, h, corner});
        GuiMemoryDC::drawRoundedRect(x, y, w, h, corner);
    }
    void drawLine(int x, int y, int x1, int y1) override
    {
        record("line", {x, y, x1, y1});
        GuiMemoryDC::drawLine(x, y, x1, y1);
    }
    void drawLines(const GuiLine* lines, int count) override
    {
        std::vector<int> v;
        for (int i = 0; i < count; ++i) {
            v.insert(v.end(), {lines[i].x, lines[i].y, lines[i].x1, lines[i].y1});
        }
        record("lines", v);
        GuiMemoryDC::drawLines(lines, count);
    }
    void drawPolygon(const GuiPoint* points, int count, int fillRule) override
    {
        std::vector<int> v;
        for (int i = 0; i < count; ++i) v.insert(v.end(), {points[i].x, points[i].y});
        v.push_back(fillRule);
        record("polygon", v);
        GuiMemoryDC::drawPolygon(points, count, fillRule);
    }
    void drawText(int x, int y, const char* text) override
    {
        texts.push_back(text);
        record("text", {x, y});
        GuiMemoryDC::drawText(x, y, text);
    }
    void drawBitmap(const GuiBitmap& bitmap, int x, int y, int w, int h) override
    {
        record("bitmap", {x, y, w, h});
        GuiMemoryDC::drawBitmap(bitmap, x, y, w, h);
    }
    int textWidth(const char* text) override
    {
        if (!fixed_) return GuiMemoryDC::textWidth(text);
        return 10 * static_cast<int>(std::strlen(text));
    }
    int textHeight(int& ascent, int& descent) override
    {
        if (!fixed_) return GuiMemoryDC::textHeight(ascent, descent);
        ascent = 9;
        descent = 3;
        return 12;
    }

    // "rect 1 2 3 4", ... in drawing order.
    std::vector<std::string> calls;
    std::vector<std::string> texts;

private:
    void record(const char* what, const std::vector<int>& values)
    {
        std::string s = what;
        for (int v : values) s += " " + std::to_string(v);
        calls.push_back(s);
    }
    bool fixed_;
};

// The four values of a box operation, or "none".
template <class F>
std::string boxOf(F&& operation)
{
    int x1 = -77, y1 = -77, x2 = -77, y2 = -77;
    if (!operation(x1, y1, x2, y2)) {
        return x1 == -77 && y1 == -77 && x2 == -77 && y2 == -77 ? "none" : "none, but written";
    }
    return std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2);
}
