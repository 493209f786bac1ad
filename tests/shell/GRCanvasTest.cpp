// Canvases: stepping and paging, the scroll bars they drive, what shows of
// content wherever the view is scrolled to, and the registry.
#include "PageTestSupport.h"

#include <functional>
#include <vector>

namespace {

// A one-canvas page showing a red rectangle over (x0, y0)-(x1, y1) (none
// when x1 < x0), current and drawn. The canvas's viewport on the 1000 x 700
// pane is (2, 2, 998, 698): 996 x 696.
GRCanvas* shownCanvas(const std::string& name, int x0, int y0, int x1, int y1, int placementRight = 1000)
{
    GRCanvas* canvas = GRCanvas::getOrCreate(name.c_str());
    if (x1 >= x0) new GRRectangle(canvas, x0, y0, x1, y1, UIProp::define("TEST_RED", 0, 0, "RED", "RED", ""));
    GRPage* page = GRPage::create(("PAGE_" + name).c_str(), 999, canvas, nullptr);
    canvas->setPlacement(0, 0, placementRight, 1000);
    page->activate(0, 0);
    return canvas;
}

} // namespace

TEST(Canvas, SteppingAndPaging)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        using Op = std::function<void(GRCanvas*)>;
        struct Case {
            const char* what;
            int contentRight, contentBottom;  // -1: an empty tree
            Op op;
            int scrollX, scrollY;
            int contentLeft = 0;
        };
        const Case cases[] = {
            {"one step right moves 10", 1500, 300, [](GRCanvas* c) { c->hScroll(1); }, 10, 0},
            {"left from 0 stays 0", 1500, 300, [](GRCanvas* c) { c->hScroll(-1); }, 0, 0},
            // The viewport's right edge meets the extent: 1500 - 996.
            {"stepping stops at the end", 1500, 300, [](GRCanvas* c) { c->hScroll(100); }, 504, 0},
            {"back by two steps from the end", 1500, 300,
             [](GRCanvas* c) { c->hScroll(100); c->hScroll(-2); }, 484, 0},
            {"narrow content keeps 0", 500, 300, [](GRCanvas* c) { c->hScroll(3); }, 0, 0},
            // Content from x 100 on: the last step still reaches its far
            // edge, not its width, 1500 - 996.
            {"stepping reaches the far edge of content right of 0", 1500, 300,
             [](GRCanvas* c) { c->hScroll(100); }, 504, 0, 100},
            {"paging to 50 on a right edge of 800", 800, 300, [](GRCanvas* c) { c->hPage(0, 50); }, 400, 0},
            // Paging is not limited by the viewport: 100 % is the far edge.
            {"paging to 100", 800, 300, [](GRCanvas* c) { c->hPage(0, 100); }, 800, 0},
            // 1000 - 696.
            {"vertical stepping stops at the end", 300, 1000, [](GRCanvas* c) { c->vScroll(100); }, 0, 304},
            {"vertical paging to 25 of 1000", 300, 1000, [](GRCanvas* c) { c->vPage(0, 25); }, 0, 250},
            // An empty tree scrolls over (0, 0, 100, 100).
            {"empty tree, stepping", -1, -1, [](GRCanvas* c) { c->hScroll(5); c->vScroll(5); }, 0, 0},
            {"empty tree, paging", -1, -1, [](GRCanvas* c) { c->hPage(0, 50); c->vPage(0, 30); }, 50, 30},
        };
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            GRCanvas* canvas =
                shownCanvas("S" + std::to_string(n++), c.contentLeft, 0, c.contentRight, c.contentBottom);
            testing::internal::CaptureStdout();
            c.op(canvas);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(canvas->getScrollX(), c.scrollX);
            EXPECT_EQ(canvas->getScrollY(), c.scrollY);
        }
        int x0, y0, x1, y1;
        GRCanvas::lookup("S10")->getScrollArea(x0, y0, x1, y1);
        EXPECT_EQ(std::vector<int>({x0, y0, x1, y1}), std::vector<int>({0, 0, 100, 100}));
    });
}

TEST(Canvas, ScrollingMovesThePictureAndTracesHorizontalSteps)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        GRCanvas* canvas = shownCanvas("S", 100, 100, 1500, 200);
        const std::string red = colorText(namedColor("RED"));
        // The rectangle's outline starts at canvas x 100, pane x 102.
        EXPECT_EQ(pixel(screen(), 102, 150), red);
        EXPECT_EQ(pixel(screen(), 101, 150), "255,255,255");
        testing::internal::CaptureStdout();
        canvas->hScroll(1);
        canvas->vScroll(1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "HEIHSCROLL \n");
        EXPECT_EQ(pixel(screen(), 92, 140), red);
        EXPECT_EQ(pixel(pageBuffer(), 92, 140), red);
        EXPECT_EQ(pixel(screen(), 91, 140), "255,255,255");
    });
}

TEST(Canvas, ScrollBarsOfTheFirstCanvasOnly)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        struct Case {
            const char* what;
            int contentX0, contentRight, placementRight, pageTo;
            int shown, top;
            bool visible;  // only with something to scroll to
        };
        const Case cases[] = {
            // 20 * 100 / 1000 = 2, raised to 5.
            {"a viewport of 20 on an area 1000 wide", 0, 1000, 24, 0, 5, 0, true},
            {"a viewport wider than the area", 0, 500, 1000, 0, 100, 0, false},
            {"an area exactly as wide as the viewport", 0, 996, 1000, 0, 100, 0, false},
            {"an area one pixel wider", 0, 997, 1000, 0, 99, 0, true},
            {"paged to the middle", 0, 2000, 1000, 50, 49, 50, true},
            // Scrolled along an area that fits: the bar stays to scroll back.
            {"paged along an area that fits", 0, 800, 1000, 50, 100, 50, true},
            // The area ends left of the origin: no division by its edge.
            {"an area ending at -10", -300, -10, 1000, 0, 100, 0, false},
            {"an area ending at 0", -300, 0, 1000, 50, 100, 0, false},
        };
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            GRCanvas* canvas = shownCanvas("B" + std::to_string(n++), c.contentX0, 0, c.contentRight, 100,
                                           c.placementRight);
            if (c.pageTo) canvas->hPage(0, c.pageTo);
            EXPECT_EQ(pane()->hScrollShown(), c.shown);
            EXPECT_EQ(pane()->hScrollTop(), c.top);
            EXPECT_EQ(pane()->hScrollVisible(), c.visible);
            EXPECT_FALSE(pane()->vScrollVisible());  // 100 high: fits
        }

        // On a two-canvas page the left (second) canvas leaves the bars alone.
        GRCanvas* right = GRCanvas::getOrCreate("R");
        GRCanvas* left = GRCanvas::getOrCreate("L");
        new GRRectangle(left, 0, 0, 3000, 3000, nullptr);
        GRPage::create("PAGE_TWO", 999, right, left)->activate(0, 0);
        pane()->setHScrollBar(33, 7);
        pane()->setVScrollBar(44, 8);
        left->draw(1);
        EXPECT_EQ(std::vector<int>({pane()->hScrollShown(), pane()->hScrollTop(), pane()->vScrollShown(),
                                    pane()->vScrollTop()}),
                  std::vector<int>({33, 7, 44, 8}));
        right->draw(1);
        EXPECT_EQ(pane()->hScrollShown(), 100);
    });
}

// Bars that take room from the pane: each is shown for content that does
// not fit the room the pane shares with them, the one taking room from the
// other direction when that one shows; two shown bars never keep each other
// for content that fits without them.
TEST(Canvas, BarsTakingRoomShowOnlyForContentThatDoesNotFit)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        struct Case {
            const char* what;
            int contentRight, contentBottom;
            bool across, down;
        };
        // The room is 1000 x 700, each bar 15 thick; the view without bars
        // is 996 x 696, with the other bar shown 981 x 681.
        const Case cases[] = {
            {"fits the room", 990, 690, false, false},
            {"fits exactly", 996, 696, false, false},
            {"too tall only", 900, 900, false, true},
            {"too tall, and too wide beside the vertical bar", 990, 900, true, true},
            {"too wide, and too tall above the horizontal bar", 2000, 690, true, true},
            {"too wide only", 2000, 600, true, false},
        };
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // As left by a page that showed both: the pane is the room less
            // both bars.
            pane()->showHScrollBar(true);
            pane()->showVScrollBar(true);
            pane()->setSize(985, 685);
            pane()->setRoom(1000, 700, 15, 15);
            shownCanvas("R" + std::to_string(n++), 0, 0, c.contentRight, c.contentBottom);
            EXPECT_EQ(pane()->hScrollVisible(), c.across);
            EXPECT_EQ(pane()->vScrollVisible(), c.down);
        }
    });
}

// The canvas's buffer is 1600 x 1200; content of any size shows wherever
// the view is scrolled to: a rectangle across the buffer's right edge and
// bottom, scrolled to by paging, and one far beyond it (where a line of 500
// components ends), scrolled to by stepping. Beyond the content the page
// stays white.
TEST(Canvas, ContentShowsWhereverTheViewIsScrolledTo)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        const std::string red = colorText(namedColor("RED"));
        const std::string white = "255,255,255";
        struct Probe {
            int canvasX, canvasY;
            std::string color;
        };
        struct Case {
            const char* what;
            int x0, y0, x1, y1;  // the red rectangle
            std::function<void(GRCanvas*)> scroll;
            std::vector<Probe> probes;
        };
        const Case cases[] = {
            {"across the buffer's edges", 1500, 10, 1700, 1300,
             [](GRCanvas* canvas) {
                 canvas->hPage(0, 50);  // scrollX 850
                 canvas->vPage(0, 50);  // scrollY 650
             },
             {{1500, 660, red}, {1599, 660, red}, {1600, 660, red}, {1699, 660, red}, {1710, 660, white},
              {1550, 1199, red}, {1550, 1200, red}, {1550, 1299, red}, {1550, 1310, white}}},
            {"far beyond the buffer", 37500, 2000, 38000, 2400,
             [](GRCanvas* canvas) {
                 canvas->hScroll(100000);  // to where the content ends
                 canvas->vScroll(100000);
             },
             {{37499, 2200, white}, {37500, 2200, red}, {37990, 2399, red}, {37800, 1999, white}}},
        };
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            GRCanvas* canvas = shownCanvas("S" + std::to_string(n++), c.x0, c.y0, c.x1, c.y1);
            testing::internal::CaptureStdout();
            c.scroll(canvas);
            testing::internal::GetCapturedStdout();
            for (const Probe& p : c.probes) {
                int x = p.canvasX, y = p.canvasY;
                canvas->canvasToView(x, y);
                const GRBBox& view = canvas->getViewport();
                ASSERT_TRUE(x >= 0 && y >= 0 && x < view.x1 - view.x0 && y < view.y1 - view.y0)
                    << "canvas point " << p.canvasX << ", " << p.canvasY << " not in the view";
                for (GuiDC* dc : {screen(), pageBuffer()})
                    EXPECT_EQ(pixel(dc, x + view.x0, y + view.y0), p.color)
                        << "canvas point " << p.canvasX << ", " << p.canvasY;
            }
        }
    });
}

TEST(Canvas, TheRegistryKeepsOneCanvasPerName)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        GRCanvas* made = GRCanvas::getOrCreate("NEW_ONE");
        EXPECT_EQ(GRCanvas::getOrCreate("NEW_ONE"), made);
        EXPECT_EQ(GRCanvas::lookup("NEW_ONE"), made);
        EXPECT_EQ(GRCanvas::lookup("NONE_SUCH"), nullptr);
        EXPECT_STREQ(made->getName(), "NEW_ONE");
        EXPECT_EQ(made->classId(), 45);
        EXPECT_EQ(made->getMode(), 2);
        // A component on it finds it as its canvas, however deep.
        auto* group = new GRGroup(made, 10, 10);
        auto* rect = new GRRectangle(group, 0, 0, 5, 5, nullptr);
        EXPECT_EQ(rect->getCanvas(), made);
        EXPECT_EQ(GRCanvas::getRegistry().getAt(GRCanvas::getRegistry().count() - 1), made);
    });
}
