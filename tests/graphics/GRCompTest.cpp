// The component base: boxes in their three coordinate systems, scaling to a
// size, hit tests, the canvas above a component, styles and texts on a
// context, the debug line and the style stack.
#include "ComponentTestSupport.h"

#include "BVMLing.h"
#include "GRRectangle.h"

#include <fstream>
#include <sstream>

namespace {

using CompTest = ComponentTest;

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string rectBox(GRRectangle& r)
{
    return boxOf([&](int& a, int& b, int& c, int& d) { return r.getLocalBBox(a, b, c, d); });
}

// A rectangle (1, 2, 3, 4) inside groups at (10, 20) and (5, 5); a component
// without a box answers 0 from every box operation and writes nothing.
TEST_F(CompTest, BoxOperationsInTheirCoordinateSystems)
{
    GRGroup outer(nullptr, 10, 20);
    GRGroup* inner = new GRGroup(&outer, 5, 5);
    GRRectangle* r = new GRRectangle(inner, 1, 2, 3, 4, nullptr);
    TestLeaf* leaf = new TestLeaf(inner);

    using Op = int (*)(GRComp*, int&, int&, int&, int&);
    const struct {
        const char* name;
        Op op;
        const char* rect;
        const char* leaf;
    } cases[] = {
        {"local", [](GRComp* c, int& a, int& b, int& x, int& y) { return c->getLocalBBox(a, b, x, y); }, "1 2 3 4", "none"},
        {"in parent", [](GRComp* c, int& a, int& b, int& x, int& y) { return c->getBBox(a, b, x, y); }, "1 2 3 4", "none"},
        {"absolute", [](GRComp* c, int& a, int& b, int& x, int& y) { return c->getAbsBBox(a, b, x, y); }, "16 27 18 29", "none"},
        {"inner", [](GRComp* c, int& a, int& b, int& x, int& y) { return c->getInnerBBox(a, b, x, y); }, "1 2 3 4", "none"},
        {"absolute inner", [](GRComp* c, int& a, int& b, int& x, int& y) { return c->getAbsInnerBBox(a, b, x, y); }, "16 27 18 29", "none"},
        {"size", [](GRComp* c, int& w, int& h, int&, int&) { return c->getSize(w, h); }, "2 2 -77 -77", "none"},
        {"origin", [](GRComp* c, int& x, int& y, int&, int&) { return c->getOrigin(x, y); }, "none", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boxOf([&](int& a, int& b, int& x, int& y) { return c.op(r, a, b, x, y); }), c.rect)
            << c.name;
        EXPECT_EQ(boxOf([&](int& a, int& b, int& x, int& y) { return c.op(leaf, a, b, x, y); }),
                  c.leaf)
            << c.name;
    }
    int x = -1, y = -1;
    r->getParentsOrigin(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(15, 25));
    inner->getAbsOrigin(x, y);  // its own origin and its parent's
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(15, 25));
    leaf->getAbsOrigin(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(15, 25));
}

// A 100 x 50 rectangle fitted into various sizes; scaling to a height or
// width that cannot be had changes nothing.
TEST_F(CompTest, ScaleToFitChoosesTheLimitingSide)
{
    const struct {
        int w, h;
        const char* box;
    } cases[] = {
        {0, 0, "0 0 100 50"},     // nothing asked
        {-3, -1, "0 0 100 50"},   // nothing asked
        {0, 40, "0 0 80 40"},     // to height 40
        {-5, 25, "0 0 50 25"},    // to height 25
        {40, 0, "0 0 40 20"},     // to width 40
        {40, 40, "0 0 40 20"},    // aspect 2 > 1: by width
        {200, 50, "0 0 100 50"},  // aspect 2 <= 4: by height 50
        {300, 60, "0 0 120 60"},  // by height
        {60, 20, "0 0 40 20"},    // aspect 2 <= 3: by height 20
    };
    for (const auto& c : cases) {
        GRRectangle r(nullptr, 0, 0, 100, 50, nullptr);
        r.irrevScaleToFit(c.w, c.h);
        EXPECT_EQ(rectBox(r), c.box) << c.w << " x " << c.h;
    }
    // The scale is irreversible: 10 x 7 to width 3 is 3 x 2 (2.1 truncated),
    // and back to width 10 it is 10 x 6 (6.67 truncated).
    GRRectangle small(nullptr, 0, 0, 10, 7, nullptr);
    small.irrevScaleToWidth(3);
    EXPECT_EQ(rectBox(small), "0 0 3 2");
    small.irrevScaleToWidth(10);
    EXPECT_EQ(rectBox(small), "0 0 10 6");
    GRRectangle odd(nullptr, 0, 0, 3, 7, nullptr);
    odd.irrevScaleToWidth(2);  // 7 x 200 / 300 = 4.67, truncated
    EXPECT_EQ(rectBox(odd), "0 0 2 4");
}

TEST_F(CompTest, ScaleToWidthWarnsWhenItCannot)
{
    const int warnings = BVErrZel::warningCount();
    GRRectangle flat(nullptr, 10, 10, 10, 30, nullptr);  // no width
    flat.irrevScaleToWidth(40);
    GRRectangle r(nullptr, 0, 0, 10, 10, nullptr);
    r.irrevScaleToWidth(0);
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 2);
    EXPECT_EQ(rectBox(flat), "10 10 10 30");
    EXPECT_EQ(rectBox(r), "0 0 10 10");
    const std::string log = readFile(tempDir() + "/briv.err");
    const std::string flatName = flat.getName();
    EXPECT_NE(log.find("WARNING error (class=GRRectangle, object=" + flatName +
                       ") method=irrevScaleToWidth\n  name=" + flatName +
                       ", mult=4000, div=0, cannot scale\n"),
              std::string::npos)
        << log;
    const std::string rName = r.getName();
    EXPECT_NE(log.find("  name=" + rName + ", mult=0, div=1000, cannot scale\n"),
              std::string::npos)
        << log;

    // Heights fail silently; a component without a box is left alone.
    GRRectangle thin(nullptr, 0, 5, 10, 5, nullptr);
    thin.irrevScaleToHeight(40);
    r.irrevScaleToHeight(-2);
    GRGroup empty(nullptr, 0, 0);
    empty.irrevScaleToWidth(40);
    empty.irrevScaleToFit(40, 40);
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 2);
    EXPECT_EQ(rectBox(thin), "0 5 10 5");
}

// Rectangle (10, 10, 20, 20) in a group at (5, 5): absolute (15, 15, 25, 25).
TEST_F(CompTest, IntersectsCountsTouchingEdges)
{
    GRGroup g(nullptr, 5, 5);
    GRRectangle* r = new GRRectangle(&g, 10, 10, 20, 20, nullptr);
    const struct {
        int x1, y1, x2, y2;
        int hit;
    } cases[] = {
        {0, 0, 15, 20, 1},     // touches the left edge
        {0, 0, 14, 40, 0},     // one short of it
        {25, 25, 30, 30, 1},   // touches the bottom-right corner
        {26, 15, 30, 20, 0},   // right of it
        {17, 17, 18, 18, 1},   // inside
        {0, 0, 100, 100, 1},   // around it
        {15, 0, 25, 14, 0},    // above
        {10, 15, 10, 25, 0},   // a line left of it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r->intersects(c.x1, c.y1, c.x2, c.y2), c.hit)
            << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    }
    TestLeaf* leaf = new TestLeaf(&g);
    EXPECT_EQ(leaf->intersects(-1000, -1000, 1000, 1000), 0);
    GRGroup empty(nullptr, 0, 0);
    EXPECT_EQ(empty.intersects(-1000, -1000, 1000, 1000), 0);
}

TEST_F(CompTest, CanvasIsTheNearestEnclosingOneNeverTheComponent)
{
    FakeCanvas outer(nullptr, 0, 0);
    EXPECT_EQ(outer.getCanvas(), nullptr);
    GRGroup* plain = new GRGroup(&outer, 0, 0);
    FakeCanvas* inner = new FakeCanvas(plain, 0, 0);
    GRGroup* deep = new GRGroup(inner, 0, 0);
    TestLeaf* leaf = new TestLeaf(deep);
    EXPECT_EQ(plain->getCanvas(), &outer);
    EXPECT_EQ(inner->getCanvas(), &outer);
    EXPECT_EQ(deep->getCanvas(), inner);
    EXPECT_EQ(leaf->getCanvas(), inner);
    GRGroup loose(nullptr, 0, 0);
    EXPECT_EQ(loose.getCanvas(), nullptr);
}

TEST_F(CompTest, MovesModesAndWords)
{
    // A plain component has no box: moveTo leaves it as it was.
    TestLeaf leaf(nullptr);
    leaf.moveTo(5, 5)->moveBy(3, 3);
    EXPECT_EQ(boxOf([&](int& a, int& b, int& c, int& d) { return leaf.getBBox(a, b, c, d); }),
              "none");
    // A shape's top-left corner lands on the point, its size kept.
    GRGroup g(nullptr, 100, 100);
    GRRectangle* r = new GRRectangle(&g, 10, 20, 50, 40, nullptr);
    r->moveTo(-3, 7);
    EXPECT_EQ(rectBox(*r), "-3 7 37 27");

    EXPECT_TRUE(r->hasCoordinates());
    r->setMode(1);
    EXPECT_TRUE(r->hasCoordinates());
    EXPECT_EQ(rectBox(*r), "-3 7 37 27");  // a hidden one keeps its box
    r->setMode(2);
    EXPECT_FALSE(r->hasCoordinates());

    EXPECT_EQ(leaf.setState(2)->setFashion(1)->setUserWord(77), &leaf);
    EXPECT_EQ(leaf.getState(), 2);
    EXPECT_EQ(leaf.getFashion(), 1);
    EXPECT_EQ(leaf.getUserWord(), 77);
    EXPECT_EQ(leaf.getStruct(), nullptr);
    EXPECT_EQ(leaf.getTextObject(), nullptr);
    EXPECT_EQ(leaf.getLayoutCommand(), nullptr);
    EXPECT_EQ(leaf.getFont(), UIFont::lookup("NORMAL"));
    EXPECT_EQ(leaf.getDescent(), 0);
    EXPECT_EQ(leaf.classId(), GR_COMP);
    EXPECT_STREQ(leaf.className(), "GRComp");

    // Layout flags.
    EXPECT_TRUE(leaf.needsLayout());
    leaf.layoutIfNeeded();
    EXPECT_EQ(leaf.layouts, 1);
    EXPECT_FALSE(leaf.needsLayout());
    leaf.layoutIfNeeded();
    EXPECT_EQ(leaf.layouts, 1);
    leaf.invalidate();
    leaf.layoutIfNeeded();
    EXPECT_EQ(leaf.layouts, 2);
}

TEST_F(CompTest, StylesAndHelpText)
{
    UIProp* normal = UIProp::lookup("NORMAL");
    UIProp* selected = UIProp::lookup("SELECTED");
    UIProp* tab = UIProp::lookup("TABFIELD");
    TestLeaf leaf(nullptr);
    EXPECT_EQ(leaf.getStyle(), normal);
    leaf.setStyle(nullptr);
    EXPECT_EQ(leaf.getStyle(), normal);
    leaf.replaceStyle(selected, tab);  // not the present style
    EXPECT_EQ(leaf.getStyle(), normal);
    leaf.replaceStyle(normal, nullptr);
    EXPECT_EQ(leaf.getStyle(), normal);
    leaf.replaceStyle(normal, selected);
    EXPECT_EQ(leaf.getStyle(), selected);

    BVMLing* help = leaf.getHelpText();
    ASSERT_NE(help, nullptr);
    EXPECT_STREQ(help->getName(), "MODULE_DEFAULT_");
    EXPECT_STREQ(help->getDefaultText(), "MODULE: No information on this item");
    EXPECT_EQ(GRGroup(nullptr, 0, 0).getHelpText(), help);
}

// The style goes to the context in the component's fashion and state; the
// stack's property restores the enabled, normal look.
TEST_F(CompTest, StyleAndTextSettingsOnTheContext)
{
    const GuiColor black(0, 0, 0), red(255, 0, 0), cyan(0, 255, 255), white(255, 255, 255);
    DrawRecorder dc;
    GRRectangle r(nullptr, 0, 0, 10, 10, UIProp::lookup("SELECTED"));
    r.applyStyle(&dc);
    EXPECT_EQ(dc.getPen().getColor(), red);
    EXPECT_EQ(dc.getPen().getWidth(), 2);
    EXPECT_EQ(dc.getBrush().getColor(), cyan);
    r.restoreStyle(&dc);
    EXPECT_EQ(dc.getPen().getColor(), black);
    EXPECT_TRUE(dc.getBrush().isHollow());  // "NORMAL" enabled: transparent

    GRRectangle plain(nullptr, 0, 0, 10, 10, nullptr);
    plain.setFashion(1);  // disabled: a filled white brush
    plain.applyStyle(&dc);
    EXPECT_FALSE(dc.getBrush().isHollow());
    EXPECT_EQ(dc.getBrush().getColor(), white);

    // Texts at a print scale of 150 %: "H3" (12 points) drawn at 18.
    UIFont* h3 = UIFont::lookup("H3");
    UIFont::setScalePercent(150);
    r.beginText(&dc, h3);
    EXPECT_EQ(dc.getFont().getSize(), 18);
    EXPECT_EQ(dc.getBackgroundColor(), cyan);
    EXPECT_EQ(dc.getPen().getColor(), red);  // the text pen of "SELECTED"
    r.endText(&dc, h3);
    EXPECT_EQ(h3->getGuiFont().getSize(), 12);
    EXPECT_EQ(dc.getBackgroundColor(), white);
    EXPECT_EQ(dc.getPen().getColor(), red);
    UIFont::setScalePercent(100);
}

// Screen contexts place a text by its lower edge, the printer by its
// baseline: a text 12 high with a descent of 3 at (10, 20).
TEST_F(CompTest, TextsAreDrawnByTheirTopLeftCorner)
{
    DrawRecorder dc;
    grDrawText(&dc, "Ok", 10, 20);
    GRComp::setPrinterDC(nullptr, &dc);
    EXPECT_EQ(GRComp::getPrinterDC(), &dc);
    grDrawText(&dc, "Ok", 10, 20);
    GRComp::clearPrinterDC();
    EXPECT_EQ(GRComp::getPrinterDC(), nullptr);
    grDrawText(nullptr, "Ok", 10, 20);
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"text 10 32", "text 10 29"}));

    EXPECT_EQ(GRComp::getMeasureDC(), nullptr);
    grSetPageBufferDC(&dc);
    EXPECT_EQ(GRComp::getMeasureDC(), &dc);
}

std::string debugLine(GRComp& c, int indent)
{
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&text, &size);
    c.debugPrint(f, indent);
    std::fclose(f);
    std::string s(text, size);
    std::free(text);
    return s;
}

TEST_F(CompTest, DebugLine)
{
    TestLeaf loose(nullptr);
    EXPECT_EQ(debugLine(loose, 0), std::string("GRComp null.") + loose.getName());
    GRGroup g(nullptr, 3, 4);
    GRRectangle* r = new GRRectangle(&g, 1, 1, 5, 6, nullptr);
    const std::string gName = g.getName();
    EXPECT_EQ(debugLine(*r, 2),
              "    GRRectangle " + gName + "." + r->getName() + ", bbox=(4 5 8 10)");
}

TEST_F(CompTest, StyleStack)
{
    BVStack<UIProp> stack;
    UIProp* a = UIProp::lookup("NORMAL");
    UIProp* b = UIProp::lookup("SELECTED");
    testing::internal::CaptureStdout();
    EXPECT_EQ(stack.peek(), nullptr);
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "BVStack::peek: Stack empty\nBVStack::pop: Stack empty\n");
    EXPECT_EQ(stack.count(), 0);
    stack.push(a);
    stack.push(b);
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.peek(), b);
    EXPECT_EQ(stack.pop(), b);
    EXPECT_EQ(stack.pop(), a);
    EXPECT_EQ(stack.count(), 0);

    // The components' stack holds "NORMAL"; emptied, restoring sets nothing.
    EXPECT_EQ(grStyleStack().peek(), a);
    UIProp* top = grStyleStack().pop();
    DrawRecorder dc;
    dc.setPen(GuiPen(GuiColor(1, 2, 3), 3, GUI_PEN_SOLID));
    TestLeaf leaf(nullptr);
    testing::internal::CaptureStdout();
    leaf.restoreStyle(&dc);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "BVStack::peek: Stack empty\n");
    EXPECT_EQ(dc.getPen().getColor(), GuiColor(1, 2, 3));
    grStyleStack().push(top);
}

}  // namespace
