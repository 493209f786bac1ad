// Hover and drag feedback as the screen shows it, and a picture of a whole
// two-canvas page with its lamps and a highlighted button.
#include "PageTestSupport.h"

#include "GRFeedback.h"

#include "BVMLing.h"

namespace {

// A two-canvas page of type 3: the right (first) canvas's viewport is
// (152, 2, 998, 698), so canvas (x, y) shows at pane (x + 152, y + 2).
struct TwoCanvases {
    GRCanvas* right = GRCanvas::getOrCreate("FB_RIGHT");
    GRCanvas* left = GRCanvas::getOrCreate("FB_LEFT");
    GRPage* page = GRPage::create("PAGE_FB", 3, right, left);
};

GRBinding* button(GRCanvas* canvas, int x0, int y0, int x1, int y1)
{
    return new GRBindingButton(new GRRectangle(canvas, x0, y0, x1, y1, stateStyle()), nullptr, "");
}

constexpr int PX = 152;
constexpr int PY = 2;

} // namespace

TEST(Feedback, HoverMovesFromOneButtonToAnotherAndShowsAPressAtOnce)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        TwoCanvases two;
        GRBinding* a = button(two.right, 20, 20, 100, 60);
        GRBinding* b = button(two.right, 120, 20, 200, 60);
        two.page->activate(0, 0);
        const std::string gray = colorText(namedColor("GRAY"));
        const std::string yellow = colorText(namedColor("YELLOW"));
        const std::string red = colorText(namedColor("RED"));
        const auto atA = [] { return pixel(screen(), 60 + PX, 40 + PY); };
        const auto atB = [] { return pixel(screen(), 160 + PX, 40 + PY); };

        // The first motion over an item makes its picture, the second shows it.
        GRFeedback::setHover(a, 30, 30, 1);
        EXPECT_EQ(atA(), gray);
        GRFeedback::setHover(a, 31, 31, 1);
        EXPECT_EQ(atA(), yellow);
        EXPECT_EQ(pixel(pageBuffer(), 60 + PX, 40 + PY), gray);
        EXPECT_EQ(a->getComp()->getState(), 0);

        // Onto the other button: the first is restored from the page buffer.
        GRFeedback::setHover(b, 130, 30, 1);
        EXPECT_EQ(atA(), gray);
        EXPECT_EQ(atB(), gray);
        GRFeedback::setHover(b, 131, 31, 1);
        EXPECT_EQ(atB(), yellow);
        EXPECT_EQ(GRFeedback::hoverBinding(), b);
        EXPECT_EQ(GRFeedback::hoverComp(), b->getComp());
        int x0, y0, x1, y1;
        ASSERT_TRUE(GRFeedback::hoverBox(x0, y0, x1, y1));
        EXPECT_EQ(std::vector<int>({x0, y0, x1, y1}), std::vector<int>({120, 20, 200, 60}));

        // A press on the highlighted item shows it pressed at once.
        GRFeedback::setHover(b, 131, 31, 2);
        EXPECT_EQ(atB(), red);
        // Off every item: the hover feedback goes.
        GRFeedback::setHover(nullptr, 0, 0, 1);
        EXPECT_EQ(atB(), gray);
        EXPECT_EQ(GRFeedback::hoverBinding(), nullptr);
        EXPECT_FALSE(GRFeedback::hoverBox(x0, y0, x1, y1));
    });
}

TEST(Feedback, ADraggedItemHalfOutOfTheViewportShowsOnlyItsInsidePart)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        TwoCanvases two;
        auto* source = new GRBindingDD(new GRRectangle(two.right, 20, 100, 80, 140, stateStyle()));
        two.page->activate(0, 0);
        const std::string yellow = colorText(namedColor("YELLOW"));
        const std::string beyond[] = {pixel(screen(), 998, 120), pixel(screen(), 999, 120)};

        // Grabbed 10 pixels right and below its corner.
        GRFeedback::setDragSource(source, 30, 110, 2);
        EXPECT_EQ(GRFeedback::dragBinding(), source);
        // The pointer at canvas (825, 110): the picture spans 815..875 while
        // the viewport is 846 wide (view x 0..845).
        GRFeedback::moveDrag(two.right, 825, 110);
        EXPECT_EQ(pixel(screen(), 815 + PX, 120 + PY), "0,0,0");  // its outline
        EXPECT_EQ(pixel(screen(), 840 + PX, 120 + PY), yellow);
        EXPECT_EQ(pixel(screen(), 998, 120), beyond[0]);
        EXPECT_EQ(pixel(screen(), 999, 120), beyond[1]);
        int x0, y0, x1, y1;
        ASSERT_TRUE(GRFeedback::dragRect(x0, y0, x1, y1));
        EXPECT_EQ(std::vector<int>({x0, y0, x1, y1}), std::vector<int>({815, 100, 845, 140}));
        // The canvas itself did not change: the page buffer holds no picture.
        EXPECT_EQ(pixel(pageBuffer(), 840 + PX, 120 + PY), "255,255,255");

        // Moving on restores what was under the picture.
        GRFeedback::moveDrag(two.right, 425, 310);
        EXPECT_EQ(pixel(screen(), 840 + PX, 120 + PY), "255,255,255");
        EXPECT_EQ(pixel(screen(), 440 + PX, 320 + PY), yellow);
        GRFeedback::setDragSource(nullptr, 0, 0, 0);
        EXPECT_EQ(pixel(screen(), 440 + PX, 320 + PY), "255,255,255");
        EXPECT_FALSE(GRFeedback::dragRect(x0, y0, x1, y1));
    });
}

TEST(Feedback, ARedrawKeepsTheFeedbackOnTopAndDropTargetsDrawNothing)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        TwoCanvases two;
        GRBinding* a = button(two.right, 20, 20, 100, 60);
        auto* source = new GRBindingDD(new GRRectangle(two.right, 20, 100, 80, 140, stateStyle()));
        GRComp* list = new GRRectangle(two.right, 300, 300, 400, 400, stateStyle());
        auto* target = new GRBinding(list, list);
        two.page->activate(0, 0);
        const std::string gray = colorText(namedColor("GRAY"));
        const std::string yellow = colorText(namedColor("YELLOW"));

        GRFeedback::setHover(a, 30, 30, 1);
        GRFeedback::setHover(a, 30, 30, 1);
        GRFeedback::setDragSource(source, 30, 110, 2);
        GRFeedback::moveDrag(two.right, 530, 110);
        GRPage::redraw(1);
        EXPECT_EQ(pixel(screen(), 60 + PX, 40 + PY), yellow);
        EXPECT_EQ(pixel(screen(), 540 + PX, 120 + PY), yellow);
        EXPECT_EQ(pixel(pageBuffer(), 60 + PX, 40 + PY), gray);

        // The drop target under the dragged item is recorded, never drawn.
        GRFeedback::setDropTarget(target, 350, 350, 1);
        GRFeedback::setDropTarget(target, 351, 351, 1);
        EXPECT_EQ(pixel(screen(), 350 + PX, 350 + PY), gray);
        EXPECT_EQ(GRFeedback::dropReceiver(), list);
        GRFeedback::setDropTarget(nullptr, 0, 0, 0);
        EXPECT_EQ(GRFeedback::dropReceiver(), nullptr);
    });
}

// The hovered item drawn anew (another value, another size) is shown as it
// is now, not as it was when the pointer came onto it; once it is gone
// (fields are rebuilt at every layout) nothing of it is shown.
TEST(Feedback, ARedrawShowsTheHoveredItemAsItIsNow)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        TwoCanvases two;
        GRBinding* a = button(two.right, 20, 20, 100, 60);
        two.page->activate(0, 0);
        const std::string yellow = colorText(namedColor("YELLOW"));
        GRFeedback::setHover(a, 30, 30, 1);
        GRFeedback::setHover(a, 30, 30, 1);
        EXPECT_EQ(pixel(screen(), 60 + PX, 40 + PY), yellow);
        EXPECT_NE(pixel(screen(), 130 + PX, 40 + PY), yellow);

        static_cast<GRRectangle*>(a->getComp())->setCorners(20, 20, 160, 60);
        GRPage::redraw(1);
        EXPECT_EQ(pixel(screen(), 60 + PX, 40 + PY), yellow);
        EXPECT_EQ(pixel(screen(), 130 + PX, 40 + PY), yellow);

        // Gone with a new layout: its old picture does not come back.
        delete a->getComp();
        GRPage::redraw(1);
        EXPECT_NE(pixel(screen(), 60 + PX, 40 + PY), yellow);
        EXPECT_EQ(GRFeedback::hoverComp(), nullptr);
    });
}

TEST(Feedback, APageOfTwoCanvasesWithLampsAndAHighlightedButton)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        TwoCanvases two;
        UIFont* font = UIFont::lookup(BVStr("NORMAL"));
        const char* const labels[] = {"Series", "Single", "Safety valve"};
        GRBinding* buttons[3];
        for (int i = 0; i < 3; ++i) {
            auto* rect = new GRLabelRect(two.left, 10, 20 + 40 * i, 136, 50 + 40 * i, stateStyle(),
                                         BVMLing::getOrCreate(labels[i], labels[i]), font);
            buttons[i] = new GRBindingButton(rect, nullptr, "");
        }
        new GRLabelRect(two.right, 20, 40, 400, 80, UIProp::lookup(BVStr("NORMAL")),
                        BVMLing::getOrCreate("TEST_TITLE", "Operating data"), font);
        new GRRectangle(two.right, 20, 100, 600, 400, UIProp::define("TEST_FRAME", 0, 0, "BLUE", "TRANSPARENT", ""));
        GRPage::setLampWord(2);
        two.page->activate(0, 0);
        GRFeedback::setHover(buttons[1], 20, 70, 1);
        GRFeedback::setHover(buttons[1], 21, 71, 1);
        EXPECT_TRUE(matchesGolden(*screen(), kShellGolden, "page_two_canvases"));
    });
}
