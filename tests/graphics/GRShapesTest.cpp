// Shapes: rectangles and their drawing modes, copies, polygons and their
// growth, label rectangles and their text blocks, bitmaps and pixel grids.
#include "ComponentTestSupport.h"

#include "BVMLing.h"
#include "GRBitmapComp.h"
#include "GRDrawBuffers.h"
#include "GRPoly.h"
#include "GRRectangle.h"
#include "GRTextBlock.h"
#include "GoldenImage.h"

#include <cairo.h>

#include <algorithm>
#include <typeinfo>

#include <string>

namespace {

using ShapeTest = ComponentTest;

// Checks the geometry, copying and drawing of rectangles, polygons, wrapped labels, bitmaps and
// pixel grids. Boxes are compared as strings of four corners, and drawing as the calls a
// DrawRecorder writes down, so group offsets and the order of calls show up in the expected texts.
// Labels measure their words through a context set globally, which is why their fixture installs
// one before a test body builds a label. The bitmap fixture likewise points the global picture
// directory at a temporary one and puts the old one back afterwards.
std::string localBox(GRComp* c)
{
    return boxOf([&](int& a, int& b, int& x, int& y) { return c->getLocalBBox(a, b, x, y); });
}

TEST_F(ShapeTest, RectangleGeometry)
{
    GRRectangle r(nullptr, 10, 20, 50, 40, nullptr);
    EXPECT_EQ(r.classId(), GR_RECTANGLE);
    EXPECT_EQ(r.getStyle(), UIProp::lookup("NORMAL"));
    EXPECT_EQ(boxOf([&](int& a, int& b, int& x, int& y) { return r.getInnerBBox(a, b, x, y); }),
              "10 20 50 40");
    // The style passed as null has become NORMAL above. From here on each step works on the
    // corners the previous one left: 10 - 5 = 5 and 20 + 5 = 25 here.
    r.moveBy(-5, 5);
    EXPECT_EQ(localBox(&r), "5 25 45 45");
    // Moves the top-left corner to the origin and keeps the size of 40 by 20.
    r.moveTo(0, 0);
    EXPECT_EQ(localBox(&r), "0 0 40 20");
    r.setCorners(-7, -3, 7, 3);
    // Rounding down would give -4 and -2 on the negative side; truncation gives -7 / 2 = -3 and -3
    // / 2 = -1.
    r.scale(1, 2);  // truncated towards zero
    EXPECT_EQ(localBox(&r), "-3 -1 3 1");
    r.scale(5, 0);  // no divisor: nothing
    EXPECT_EQ(localBox(&r), "-3 -1 3 1");
    GROval o(nullptr, 0, 0, 4, 4, UIProp::lookup("SELECTED"));
    // Ovals share the class id of rectangles, so the id cannot tell them apart.
    EXPECT_EQ(o.classId(), GR_RECTANGLE);
    EXPECT_EQ(o.getStyle(), UIProp::lookup("SELECTED"));
}

// Each shape in a group at (100, 200): what reaches the context, in mode 0
// only, between the style and the stack's style.
TEST_F(ShapeTest, ShapesDrawTheirOutlines)
{
    GRGroup g(nullptr, 100, 200);
    // Contexts get position and size, not two corners: 100 + 10 = 110, 200 + 20 = 220, then 50 -
    // 10 = 40 and 40 - 20 = 20.
    GRRectangle* plain = new GRRectangle(&g, 10, 20, 50, 40, nullptr);
    GRRectangle* chamfered = new GRRectangle(&g, 10, 20, 50, 40, nullptr);
    chamfered->setChamfered();
    GRRectangle* narrow = new GRRectangle(&g, 0, 0, 7, 30, nullptr);
    narrow->setChamfered();
    GRRectangle* elliptic = new GRRectangle(&g, 1, 2, 3, 4, nullptr);
    elliptic->setEllipse();
    GROval* oval = new GROval(&g, 1, 2, 3, 4, nullptr);
    GRRoundedRect* rounded = new GRRoundedRect(&g, 1, 2, 31, 24, nullptr);
    const struct {
        GRComp* shape;
        const char* call;
    } cases[] = {
        {plain, "rect 110 220 40 20"},
        // c = min(40, 20) / 8 = 2
        {chamfered, "polygon 112 220 148 220 150 222 150 238 148 240 112 240 110 238 110 222 112 220 12"},
        // c = 7 / 8 = 0: the plain corners, nine points all the same
        {narrow, "polygon 100 200 107 200 107 200 107 230 107 230 100 230 100 230 100 200 100 200 12"},
        {elliptic, "ellipse 101 202 2 2"},
        {oval, "ellipse 101 202 2 2"},
        {rounded, "rounded 101 202 30 22 10"},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each shape, so that one call is the whole expected list.
        DrawRecorder dc;
        c.shape->draw(&dc);
        EXPECT_EQ(dc.calls, std::vector<std::string>{c.call});
        c.shape->setMode(1);
        dc.calls.clear();
        c.shape->draw(&dc);
        // The null context is passed while the shape is hidden, so this covers null together with
        // mode 1.
        c.shape->draw(nullptr);
        EXPECT_TRUE(dc.calls.empty()) << c.call;
    }
}

// A copy keeps its class, corners, style and drawing mode, so named
// templates and component symbols keep their shapes on a page.
TEST_F(ShapeTest, CopiesKeepClassAndDrawingMode)
{
    UIProp* tab = UIProp::lookup("TABFIELD");
    GRRectangle rect(nullptr, 1, 2, 3, 4, tab);
    GRRectangle chamfered(nullptr, 1, 2, 3, 4, tab);
    chamfered.setChamfered();
    GRRectangle elliptic(nullptr, 1, 2, 3, 4, tab);
    elliptic.setEllipse();
    GROval oval(nullptr, 1, 2, 3, 4, tab);
    GRRoundedRect rounded(nullptr, 1, 2, 3, 4, tab);
    const struct {
        GRRectangle* source;
        const char* drawn;
    } cases[] = {
        {&rect, "rect"}, {&chamfered, "polygon"}, {&elliptic, "ellipse"},
        {&oval, "ellipse"}, {&rounded, "rounded"},
    };
    GRGroup target(nullptr, 0, 0);
    for (const auto& c : cases) {
        GRComp* copy = c.source->copyComp(&target);
        EXPECT_EQ(copy->getParent(), &target);
        // Compares the exact class, since the class id is the same for a rectangle and an oval. A
        // copy made as the base class would lose its own type.
        EXPECT_EQ(typeid(*copy), typeid(*c.source)) << c.drawn;
        EXPECT_EQ(static_cast<GRRectangle*>(copy)->getDrawingMode(), c.source->getDrawingMode());
        EXPECT_EQ(copy->getStyle(), tab);
        EXPECT_EQ(localBox(copy), "1 2 3 4");
        DrawRecorder dc;
        copy->draw(&dc);
        // Asserted rather than expected, because the next line reads the first call.
        ASSERT_EQ(dc.calls.size(), 1u);
        // The first word of the call is enough to show which drawing mode was used; the
        // coordinates have their own test.
        EXPECT_EQ(dc.calls[0].substr(0, dc.calls[0].find(' ')), c.drawn);
    }
}

TEST_F(ShapeTest, PolygonsGrowByTheirStep)
{
    // Room is at least 3 points, also for a negative count. The step is a quarter of the count,
    // with 4 for the small ones: 100 / 4 = 25, 9999 / 4 = 2499. Asking for 10000 is reported but
    // still gives the full room.
    const struct {
        int n;
        int capacity;
        int step;
        bool reported;
    } cases[] = {
        {-4, 3, 4, false}, {0, 3, 4, false},      {3, 3, 4, false},
        {100, 100, 25, false}, {9999, 9999, 2499, false}, {10000, 10000, 2500, true},
    };
    for (const auto& c : cases) {
        const int fatals = BVErrZel::fatalCount();
        testing::internal::CaptureStdout();
        // Built between capture and release, because the report about the limit is printed by the
        // constructor.
        GRPoly p(nullptr, c.n, nullptr);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(p.capacity(), c.capacity) << c.n;
        EXPECT_EQ(p.growthStep(), c.step) << c.n;
        EXPECT_EQ(BVErrZel::fatalCount(), fatals + (c.reported ? 1 : 0)) << c.n;
        EXPECT_EQ(out.find("method=GRPoly\n  Current limitation: 10000 points") != std::string::npos,
                  c.reported)
            << out;
    }
    // From room for 3: the fourth point makes 7, the eighth 11.
    GRPoly p(nullptr, 0, nullptr);
    std::vector<int> capacities;
    for (int i = 1; i <= 12; ++i) {
        // The return value is the new number of points, so the i-th call gives i.
        EXPECT_EQ(p.addPoint(i, -i), i);
        capacities.push_back(p.capacity());
    }
    // Growth happens when a point no longer fits, and the step stays 4 rather than following the
    // size: 3, 7, 11, then 15 at the twelfth point.
    EXPECT_EQ(capacities, (std::vector<int>{3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15}));
    EXPECT_EQ(p.getX(11), 12);
    EXPECT_EQ(p.getY(11), -12);
    EXPECT_EQ(localBox(&p), "1 -12 12 -1");
    // A limited polygon still works.
    GRPoly big(nullptr, 10000, nullptr);
    // The 10001st point no longer fits and adds one step: 10000 + 2500 = 12500, which also holds
    // the 10002nd.
    for (int i = 0; i < 10002; ++i) big.addPoint(i, 0);
    EXPECT_EQ(big.count(), 10002);
    EXPECT_EQ(big.capacity(), 12500);
}

TEST_F(ShapeTest, PolygonGeometryAndDrawing)
{
    GRPoly empty(nullptr, 0, nullptr);
    EXPECT_EQ(empty.classId(), GR_POLY);
    EXPECT_EQ(localBox(&empty), "none");
    EXPECT_FALSE(empty.hasCoordinates());
    empty.setMode(2);
    empty.addPoint(0, 0);
    EXPECT_TRUE(empty.hasCoordinates());  // points count, not the mode

    GRGroup g(nullptr, 10, 20);
    GRPoly* open = new GRPoly(&g, 4, nullptr);
    GRPoly* closed = new GRPoly(&g, 4, nullptr);
    for (GRPoly* p : {open, closed}) {
        p->addPoint(0, 0);
        p->addPoint(8, 0);
        p->addPoint(4, 6);
    }
    // Closing stores no further point, as the count of 3 in the copy below shows. The way back to
    // the start appears in the drawing, where 10 20 is repeated at the end.
    closed->close();
    EXPECT_FALSE(open->isClosed());
    EXPECT_TRUE(closed->isClosed());
    DrawRecorder dc;
    open->draw(&dc);
    closed->draw(&dc);
    // An open polygon goes out as separate segments with both ends written, so the middle point 18
    // 20 appears twice.
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"lines 10 20 18 20 18 20 14 26",
                                                  "polygon 10 20 18 20 14 26 10 20 12"}));

    open->moveBy(1, 1);
    EXPECT_EQ(localBox(open), "1 1 9 7");
    // The points are now (1,1), (9,1) and (5,7). A negative factor turns the order round, and the
    // box must still come out sorted: x from -9 / 2 = -4 to 0, y from -7 / 2 = -3 to 0.
    open->scale(-1, 2);
    EXPECT_EQ(localBox(open), "-4 -3 0 0");
    GRPoly single(nullptr, 0, nullptr);
    single.addPoint(3, 3);
    dc.calls.clear();
    single.draw(&dc);  // no segment to draw
    EXPECT_TRUE(dc.calls.empty());

    GRGroup target(nullptr, 0, 0);
    GRPoly* copy = static_cast<GRPoly*>(closed->copyComp(&target));
    EXPECT_EQ(copy->count(), 3);
    // The copy has room for its 3 points, not for the 4 its source was made with.
    EXPECT_EQ(copy->capacity(), 3);
    EXPECT_TRUE(copy->isClosed());
    EXPECT_EQ(localBox(copy), localBox(closed));
    EXPECT_EQ(copy->getStyle(), closed->getStyle());

    testing::internal::CaptureStdout();
    copy->printPoints();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GRPoly:" + std::string(copy->getName()) + "(3) 0 0 8 0 4 6\n");
}

// Polygons of any size are drawn whole from the one reused buffer.
TEST_F(ShapeTest, LargePolygonsAreDrawnWhole)
{
    GRPoly zigzag(nullptr, 0, nullptr);
    // The y term runs from left to right: i / 2 * 2 rounds i down to an even number before the
    // division by 1000. The x value changes at each point, so no segment has length zero.
    for (int i = 0; i <= 25000; ++i) zigzag.addPoint(i % 2 == 0 ? 0 : 4, i / 2 * 2 / 1000);
    DrawRecorder dc;
    zigzag.draw(&dc);
    ASSERT_EQ(dc.calls.size(), 1u);
    // 25000 segments of four numbers after the word "lines".
    EXPECT_EQ(std::count(dc.calls[0].begin(), dc.calls[0].end(), ' '), 100000);

    GRPoly fan(nullptr, 0, nullptr);
    for (int i = 0; i < 12000; ++i) fan.addPoint(i % 50, i / 240);
    fan.close();
    dc.calls.clear();
    fan.draw(&dc);
    ASSERT_EQ(dc.calls.size(), 1u);
    // 12000 points and the repeated first one make 12001 pairs; one more number closes the call.
    EXPECT_EQ(std::count(dc.calls[0].begin(), dc.calls[0].end(), ' '), 2 * 12001 + 1);

    // Asks for the largest size first, so neither of the two drawings after it needs the buffer to
    // grow. The smaller request at the end must return the same address. Points left in the buffer
    // may be overwritten by the next drawing.
    GuiPoint* buffer = grPointBuffer(12001);
    fan.draw(&dc);
    GRRectangle chamfered(nullptr, 0, 0, 16, 16, nullptr);
    chamfered.setChamfered();
    chamfered.draw(&dc);
    EXPECT_EQ(grPointBuffer(9), buffer);  // grown once, reused since
}

// A fixed measure: 10 units a character, 12 high.
class LabelTest : public ComponentTest {
protected:
    // The base set-up runs first, then the measuring context is installed. A label built without
    // one could not lay out its text, and its height would stay as given.
    void SetUp() override
    {
        ComponentTest::SetUp();
        grSetPageBufferDC(&measure);
    }
    // A member, so the global pointer to it stays good for the whole test body.
    DrawRecorder measure;
};

TEST_F(LabelTest, TextBlockBreaksLinesAtTheWrapWidth)
{
    const struct {
        const char* text;
        int maxWidth;
        // Lines shift within the wrap width: at 80, "abc def" is 70 wide and starts at 80 - 70 =
        // 10 for 'r' and at 10 / 2 = 5 for 'c'. A line wider than the wrap width stays at 0. The
        // '1' case is placed like 'l'.
        char alignment;
        // The width is that of the widest line, without the shift, and can exceed the wrap width.
        // A text without words still counts as one line of 12.
        int width, height;
        const char* places;  // "x,y" per word
    } cases[] = {
        // Two words and a blank (30 + 10 + 30) fit 70; the third starts line 1.
        {"abc def ghij", 70, 'l', 70, 24, "0,0 40,0 0,12"},
        {"abc def ghij", 69, 'l', 40, 36, "0,0 0,12 0,24"},
        {"abc def ghij", 80, '1', 70, 24, "0,0 40,0 0,12"},
        // A word wider than the wrap width stands alone and widens the block.
        {"a verylongword b", 50, 'l', 120, 36, "0,0 0,12 0,24"},
        {"verylongword", 5, 'l', 120, 12, "0,0"},
        {"", 50, 'l', 0, 12, ""},
        {"  \t\r\n ", 50, 'l', 0, 12, ""},
        // Lines moved to the right or the centre of the wrap width.
        {"abc def ghij", 80, 'r', 70, 24, "10,0 50,0 40,12"},
        {"abc def ghij", 80, 'c', 70, 24, "5,0 45,0 20,12"},
        {"verylongword x", 50, 'c', 120, 24, "0,0 20,12"},
    };
    for (const auto& c : cases) {
        GRTextBlock block(c.text);
        // Starts at -1, because 0 is a valid width and would hide a layout that leaves the values
        // unset.
        int w = -1, h = -1;
        block.layout(&measure, w, h, c.maxWidth, c.alignment);
        std::string places;
        for (int i = 0; i < block.count(); ++i) {
            places += (i ? " " : "") + std::to_string(block.wordX(i)) + "," +
                      std::to_string(block.wordY(i));
        }
        EXPECT_EQ(w, c.width) << c.text << " / " << c.maxWidth;
        EXPECT_EQ(h, c.height) << c.text << " / " << c.maxWidth;
        EXPECT_EQ(places, c.places) << c.text << " / " << c.maxWidth << c.alignment;
    }
    GRTextBlock block("one\ttwo  three");
    // A tab or a run of blanks is one gap between words, while getCValue keeps the text as it was
    // given.
    EXPECT_EQ(block.count(), 3);
    EXPECT_STREQ(block.word(2), "three");
    EXPECT_STREQ(block.getCValue(), "one\ttwo  three");
    EXPECT_EQ(block.classId(), BV_OBJECT);
    int w, h;
    // Wide enough for one line: the words start at 0, 40 and 80, so drawing at x = 5 gives 5, 45
    // and 85, with the lower edge at 7 + 12 = 19.
    block.layout(&measure, w, h, 1000);
    block.draw(&measure, 5, 7);  // each word at its place, 12 below for the lower edge
    EXPECT_EQ(measure.calls, (std::vector<std::string>{"text 5 19", "text 45 19", "text 85 19"}));
    block.setText("x");
    EXPECT_EQ(block.count(), 1);
    EXPECT_EQ(block.wordX(0), 0);
}

// A label 100 wide with the margin 4 wraps at 92 (10 units a character):
// a line of 90 fits, one of 100 does not.
TEST_F(LabelTest, LabelWrapsInsideItsMarginsAndFollowsItsText)
{
    BVMLing* oneLine = BVMLing::getOrCreate("T_LABEL_ONE", "aaaa bbbb");   // 40 + 10 + 40
    BVMLing* twoLines = BVMLing::getOrCreate("T_LABEL_TWO", "aaaa bbbbb");  // 40 + 10 + 50
    BVMLing* three = BVMLing::getOrCreate("T_LABEL_THREE", "aaaa bbbb cccc");
    const struct {
        BVMLing* label;
        int lines;
        int textWidth;
    } cases[] = {{oneLine, 1, 90}, {twoLines, 2, 50}, {three, 2, 90}};
    for (const auto& c : cases) {
        // The bottom corner passed in, 21, is replaced by the constructor: one line gives 20 + 12
        // + 8 = 40, two give 52.
        GRLabelRect label(nullptr, 10, 20, 110, 21, nullptr, c.label, nullptr);
        EXPECT_EQ(label.getTextHeight(), 12 * c.lines) << c.label->getName();
        EXPECT_EQ(label.getTextWidth(), c.textWidth) << c.label->getName();
        EXPECT_EQ(localBox(&label), "10 20 110 " + std::to_string(20 + 12 * c.lines + 8));
    }

    // The height follows the text at every layout and move.
    GRLabelRect label(nullptr, 0, 0, 100, 1, nullptr, oneLine, nullptr);
    EXPECT_EQ(label.getLabelFont(), UIFont::lookup("H3"));
    EXPECT_EQ(label.getMargin(), 4);
    EXPECT_EQ(localBox(&label), "0 0 100 20");
    // A box that is too high shrinks back as well: 12 for the line and 8 for the margins give 20.
    label.setCorners(0, 0, 100, 90);
    EXPECT_EQ(label.layout(), 1);
    EXPECT_EQ(localBox(&label), "0 0 100 20");
    label.setCorners(0, 0, 50, 90);
    // A width of 50 less both margins leaves 42, enough for one word of 40. Two lines make the
    // bottom 5 + 24 + 8 = 37.
    label.moveBy(5, 5);  // 45 wide inner: two lines
    EXPECT_EQ(localBox(&label), "5 5 55 37");
    label.setCorners(0, 0, 100, 3);
    label.moveTo(1, 2);
    EXPECT_EQ(localBox(&label), "1 2 101 22");
    // A new label text is laid out at once, without a call to layout: 2 + 24 + 8 = 34.
    label.setLabel(twoLines);
    EXPECT_EQ(localBox(&label), "1 2 101 34");

    // Without a measuring context or without a label the box stays.
    grSetPageBufferDC(nullptr);
    label.setCorners(0, 0, 100, 3);
    EXPECT_EQ(label.layout(), 0);
    EXPECT_EQ(localBox(&label), "0 0 100 3");
    // The context is put back first, so that the 0 from the blank label comes from its missing
    // text alone.
    grSetPageBufferDC(&measure);
    GRLabelRect blank(nullptr, 0, 0, 100, 3, nullptr, nullptr, nullptr);
    EXPECT_EQ(blank.getTextBlock(), nullptr);
    EXPECT_EQ(blank.layout(), 0);
    EXPECT_EQ(localBox(&blank), "0 0 100 3");
}

// The text block is centred in the box as a whole and starts a margin below
// its top; a hidden label draws nothing.
TEST_F(LabelTest, LabelDrawsItsTextCentredAsABlock)
{
    BVMLing* text = BVMLing::getOrCreate("T_LABEL_DRAW", "aaaa bb c");  // 40 + 10 + 20 | 10
    GRGroup g(nullptr, 100, 50);
    GRLabelRect* label = new GRLabelRect(&g, 0, 0, 82, 1, nullptr, text, nullptr);
    // Wrap width 74: "aaaa bb" (70), then "c"; block 70 wide, 24 high.
    EXPECT_EQ(localBox(label), "0 0 82 32");
    DrawRecorder dc;
    // The second line is not centred by itself: "c" starts at 106 like the line above it. The word
    // "bb" stands at 106 + 40 + 10 = 156.
    label->draw(&dc);
    // tx = 100 + (82 - 70) / 2 = 106, ty = 50 + 4; texts by their lower edge (+12).
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"rect 100 50 82 32", "text 106 66",
                                                  "text 156 66", "text 106 78"}));
    EXPECT_EQ(dc.texts, (std::vector<std::string>{"aaaa", "bb", "c"}));
    label->setMode(1);
    dc.calls.clear();
    label->draw(&dc);
    label->draw(nullptr);
    EXPECT_TRUE(dc.calls.empty());
}

TEST_F(LabelTest, LanguageTextsCopiesAndRebuilding)
{
    BVMLing* text = BVMLing::getOrCreate("T_LABEL_LANG", "default words");
    // From here the current text differs from the default one, so the checks below can tell which
    // of them a label took.
    text->setText("current");
    GRLabelRect label(nullptr, 0, 0, 300, 1, UIProp::lookup("TABFIELD"), text,
                      UIFont::lookup("BOLD"));
    label.setChamfered();
    EXPECT_STREQ(label.getTextBlock()->getCValue(), "default words");
    // The second argument 1 selects the current text; the constructor took the default one.
    label.setLabel(text, 1);
    EXPECT_STREQ(label.getTextBlock()->getCValue(), "current");

    GRGroup target(nullptr, 0, 0);
    GRLabelRect* copy = static_cast<GRLabelRect*>(label.copyComp(&target));
    EXPECT_EQ(typeid(*copy), typeid(GRLabelRect));
    EXPECT_EQ(copy->getLabel(), text);
    EXPECT_EQ(copy->getLabelFont(), UIFont::lookup("BOLD"));
    EXPECT_EQ(copy->getStyle(), UIProp::lookup("TABFIELD"));
    EXPECT_EQ(copy->getDrawingMode(), 1);
    EXPECT_STREQ(copy->getTextBlock()->getCValue(), "default words");  // the default text
    EXPECT_EQ(localBox(copy), "0 0 300 20");

    // Rebuilding every label takes up a changed text.
    text->setDefaultText("other default text");
    text->setText("now");
    // Each label keeps its own choice through the rebuild: the first shows the current text, the
    // copy the default. Changing the texts is not enough, the rebuild has to follow.
    GRLabelRect::rebuildAll();
    EXPECT_STREQ(label.getTextBlock()->getCValue(), "now");
    EXPECT_STREQ(copy->getTextBlock()->getCValue(), "other default text");
    label.setFont(UIFont::lookup("SMALL"));
    EXPECT_EQ(label.getLabelFont(), UIFont::lookup("SMALL"));
}

// Writes a plain blue picture, so that a pixel taken from it can be told from the pen, the brush
// and the white ground.
void writePng(const std::string& path, int w, int h)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    // The surface outlives its drawing context, because s holds a reference of its own; that one
    // is given back after the file is written.
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

class BitmapTest : public ComponentTest {
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        // Remembered before the directory is changed, and kept as a string of its own so that it
        // can be restored in TearDown.
        previous_ = GuiBitmap::getDirectory();
        writePng(tempDir() + "/Logo.png", 6, 4);
        GuiBitmap::setDirectory(tempDir().c_str());
    }
    void TearDown() override
    {
        GuiBitmap::setDirectory(previous_.c_str());
        ComponentTest::TearDown();
    }

private:
    std::string previous_;
};

TEST_F(BitmapTest, BitmapsTakeTheirPictureSize)
{
    GRGroup g(nullptr, 10, 10);
    // Upper and lower case do not matter: "logo" here and "LOGO" in the next test both find
    // Logo.png.
    GRBitmapComp* logo = GRBitmapComp::create(&g, 2, 3, "logo");
    GRBitmapComp* missing = GRBitmapComp::create(&g, 2, 3, "no-such-bitmap");
    // A name that leads out of the directory gets a component but no picture.
    GRBitmapComp* outside = GRBitmapComp::create(&g, 0, 0, "../Logo");
    ASSERT_TRUE(logo && missing && outside);
    EXPECT_EQ(logo->classId(), GR_COMP);
    EXPECT_TRUE(logo->hasBitmap());
    EXPECT_STREQ(logo->getDescriptor()->getName(), "logo");
    // The corner plus the picture's 6 by 4: 2 + 6 = 8 and 3 + 4 = 7.
    EXPECT_EQ(localBox(logo), "2 3 8 7");
    EXPECT_FALSE(missing->hasBitmap());
    // Without a picture the box falls back to 20 by 20. A null name, further down, gives no box.
    EXPECT_EQ(localBox(missing), "2 3 22 23");
    EXPECT_FALSE(outside->hasBitmap());
    logo->moveBy(1, -1);
    EXPECT_EQ(localBox(logo), "3 2 9 6");
    GRBitmapComp none(nullptr, 0, 0, nullptr);
    EXPECT_EQ(localBox(&none), "none");

    const int fatals = BVErrZel::fatalCount();
    testing::internal::CaptureStdout();
    // Copying is refused with a fatal report and a null result, so callers must check it. The
    // group keeps its 3 children.
    EXPECT_EQ(logo->copyComp(&g), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 1);
    EXPECT_NE(out.find("method=copyComp\n  Not implemented for this class"), std::string::npos)
        << out;
    EXPECT_EQ(g.count(), 3);
}

// The picture lands on the box; a missing one is a crossed box in the
// context's own pen; while printing the picture goes to the printer.
TEST_F(BitmapTest, BitmapsDrawOnTheScreenOrThePrinter)
{
    GRGroup g(nullptr, 10, 10);
    GRBitmapComp* logo = GRBitmapComp::create(&g, 2, 3, "LOGO");
    GRBitmapComp* missing = GRBitmapComp::create(&g, 30, 0, "absent");
    DrawRecorder screen(true, 80, 40);
    // A red pen and a green brush, so that the cross, its fill and the blue picture can be told
    // apart by pixel.
    screen.setPen(GuiPen(GuiColor(255, 0, 0), 1, GUI_PEN_SOLID));
    screen.setBrush(GuiBrush(GuiColor(0, 255, 0), GUI_BRUSH_SOLID));
    g.draw(&screen);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"bitmap 12 13 6 4", "rect 40 10 20 20",
                                                      "line 40 10 60 30", "line 40 30 60 10"}));
    EXPECT_EQ(pixelAt(screen, 12, 13), GuiColor(0, 0, 255));
    EXPECT_EQ(pixelAt(screen, 17, 16), GuiColor(0, 0, 255));
    // The picture covers x from 12 to 17, so 18 is the first column beside it.
    EXPECT_EQ(pixelAt(screen, 18, 16), GuiColor(255, 255, 255));
    // The point lies 5 right of and 5 below the corner (40,10), on the diagonal; (45,20) below is
    // off both diagonals and shows the fill.
    EXPECT_EQ(pixelAt(screen, 45, 15), GuiColor(255, 0, 0));  // the cross over the fill
    EXPECT_EQ(pixelAt(screen, 45, 20), GuiColor(0, 255, 0));

    DrawRecorder printer(true, 80, 40);
    screen.calls.clear();
    // The printer context is set for all components until it is cleared. It must be cleared before
    // the local recorder goes away and before the next drawing meant for the screen.
    GRComp::setPrinterDC(nullptr, &printer);
    g.draw(&screen);
    GRComp::clearPrinterDC();
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"bitmap 12 13 6 4"}));
    // The crossed box of the missing bitmap still goes to the screen context.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"rect 40 10 20 20", "line 40 10 60 30",
                                                      "line 40 30 60 10"}));

    // Hidden bitmaps draw nothing, found or not.
    logo->setMode(1);
    missing->setMode(1);
    screen.calls.clear();
    g.draw(&screen);
    EXPECT_TRUE(screen.calls.empty());
}

TEST(GRPixelGrid, LayersAndOverlay)
{
    GRPixelGrid* grid = GRPixelGrid::byName("banner");
    EXPECT_STREQ(grid->getName(), "banner");
    EXPECT_EQ(grid->getWidth(), 10);
    EXPECT_EQ(grid->getHeight(), 10);
    EXPECT_STREQ(GRPixelGrid(3, 2).getName(), "***NotSet***");
    EXPECT_EQ(grid->get(4, 4, 0), 0);
    // Layer 0 starts at 0 and layer 1 at -1, the value that lets layer 0 show through in an
    // overlay.
    EXPECT_EQ(grid->get(4, 4, 1), -1);
    grid->overlay();  // nothing set yet
    EXPECT_EQ(grid->get(4, 4, 0), 0);
    grid->set(1, 2, 0, 5);
    grid->set(3, 2, 0, 6);
    grid->set(3, 2, 1, 9);
    // An explicit -1 counts as not set, so the overlay leaves the 0 underneath.
    grid->set(9, 9, 1, -1);
    grid->set(10, 0, 0, 1);  // outside: nothing
    grid->set(0, 0, 2, 1);
    // Copies layer 1 onto layer 0 where it is not -1: at (3,2) the 9 replaces the 6.
    grid->overlay();
    EXPECT_EQ(grid->get(1, 2, 0), 5);  // layer 1 holds -1 there
    EXPECT_EQ(grid->get(3, 2, 0), 9);
    EXPECT_EQ(grid->get(9, 9, 0), 0);
    // Reading outside the grid gives -1, in layer 0 too, so there the result differs from an
    // untouched cell, which holds 0.
    EXPECT_EQ(grid->get(10, 0, 0), -1);
    EXPECT_EQ(grid->get(0, -1, 1), -1);
    // The grid from byName is deleted here by its caller.
    delete grid;
}

}  // namespace
