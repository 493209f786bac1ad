// Pages: the shell's own pages, activation and its order of steps, the
// controls per page, the page history, the canvas under a pane point and the
// status lamps.
#include "PageTestSupport.h"

#include "MainApp.h"
#include "ShellMenus.h"

#include "BVLogicalPage.h"
#include "BVMLing.h"

#include <algorithm>
#include <set>

namespace {

using Lines = std::vector<std::string>;

// The actions whose controls are disabled, each once, sorted.
std::string disabledControls()
{
    std::set<std::string> names;
    for (MenuControl* control : MenuControl::all())
        if (!shellMainWindow()->isSensitive(control->getCommandId()))
            names.insert(control->getAction()->getName());
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
}

std::string sorted(const std::string& words)
{
    BVList<BVStr> list;
    list.splitWords(words.c_str());
    std::set<std::string> names;
    for (int i = 0; i < list.count(); ++i) names.insert(list[i].getCValue());
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
}

std::string yesNo(bool b) { return b ? "yes" : "no"; }

// The shell's own set-up names no program for the three tools: their
// buttons are disabled on every page.
const std::string kUnnamedTools = "ACTION_KNAPP1 ACTION_KNAPP2 ACTION_KNAPP3 ";

} // namespace

TEST(Pages, TheShellsOwnPagesAndTheMainPageShownAtStart)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        struct Expected {
            const char* page;
            const char* canvas;
            int clickMode;
            int drives;
        };
        const Expected expected[] = {
            {"PAGE_MAIN", "MAIN", 0, 1},       {"PAGE_HELP", "HELP", 2, 1},
            {"PAGE_NOTICE", "NOTICE", 1, 1},   {"PAGE_PREFERENCES", "PREFERENCES", 1, 1},
            {"PAGE_UNITS", "UNITS", 1, 1},     {"PAGE_ABOUT", "ABOUT", 2, 0},
        };
        BVHashList<GRPage>* pages = GRPage::getRegistry();
        ASSERT_NE(pages, nullptr);
        ASSERT_EQ(pages->count(), 6);
        for (int i = 0; i < 6; ++i) {
            GRPage* page = pages->getAt(i);
            SCOPED_TRACE(expected[i].page);
            EXPECT_STREQ(page->getName(), expected[i].page);
            EXPECT_EQ(page->classId(), 46);
            EXPECT_EQ(page->getType(), 999);
            EXPECT_EQ(page->getClickMode(), expected[i].clickMode);
            ASSERT_EQ(page->canvasCount(), 1);
            EXPECT_EQ(page->getCanvas(0), GRCanvas::lookup(expected[i].canvas));
            EXPECT_EQ(page->getCanvas(0)->drivesScrollBars(), expected[i].drives);
            EXPECT_EQ(page->getEnterAction(), nullptr);
            const GRBBox& placement = page->getCanvas(0)->getPlacement();
            EXPECT_EQ(std::vector<int>({placement.x0, placement.y0, placement.x1, placement.y1}),
                      std::vector<int>({0, 0, PAGE_FAR_EDGE, PAGE_FAR_EDGE}));
        }
        EXPECT_EQ(GRPage::lookup("PAGE_UNITS")->getLeaveAction(), BVAction::lookup("ACTION_UNITSYSTEM"));
        EXPECT_EQ(GRPage::lookup("PAGE_MAIN")->getLeaveAction(), nullptr);

        // The minimal application shows the main page; drawing is on, so its
        // canvas framed the viewport on the page buffer and the screen.
        EXPECT_EQ(currentPageName(), "PAGE_MAIN");
        EXPECT_EQ(pixel(screen(), 1, 300), "0,0,0");
        EXPECT_EQ(pixel(screen(), 300, 1), "0,0,0");
        EXPECT_EQ(pixel(screen(), 300, 300), "255,255,255");
        // Its empty content fits the view: no scroll bars.
        EXPECT_FALSE(pane()->hScrollVisible());
        EXPECT_FALSE(pane()->vScrollVisible());
        EXPECT_EQ(disabledControls(), kUnnamedTools + "ACTION_PRINT_QUORVEL ACTION_REPORT");

        GRCanvas::lookup("HELP")->addComp(new GRRectangle(nullptr, 0, 0, 5, 5, nullptr));
        testing::internal::CaptureStdout();
        GRPage::dumpAll();
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "===== PAGE INFO =====\n"
                  "  PAGE_MAIN (1)\n    MAIN, size=0\n"
                  "  PAGE_HELP (1)\n    HELP, size=1\n"
                  "  PAGE_NOTICE (1)\n    NOTICE, size=0\n"
                  "  PAGE_PREFERENCES (1)\n    PREFERENCES, size=0\n"
                  "  PAGE_UNITS (1)\n    UNITS, size=0\n"
                  "  PAGE_ABOUT (1)\n    ABOUT, size=0\n"
                  "==========\n");
    });
}

TEST(Pages, ActivationRunsItsStepsInOrder)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        GRCanvas* canvasA = GRCanvas::getOrCreate("A");
        GRCanvas* canvasB = GRCanvas::getOrCreate("B");
        new GRRectangle(canvasB, 100, 100, 200, 200, stateStyle());
        GRPage* a = GRPage::create("PAGE_A", 999, canvasA, nullptr);
        GRPage* b = GRPage::create("PAGE_COMPONENT", 999, canvasB, nullptr);

        // What each handler sees when it runs.
        const auto seen = [&] {
            return "current=" + currentPageName() + " bufferA=" + yesNo(canvasA->getBuffer()) +
                   " bufferB=" + yesNo(canvasB->getBuffer()) + " drawn=" +
                   yesNo(pixel(screen(), 150, 150) == colorText(namedColor("GRAY"))) +
                   " back=" + yesNo(shellMainWindow()->isSensitive(2005));
        };
        Lines log;
        RecordingAppActions touches(log, seen);
        recordingAction("T_LEAVE_A", log, seen);
        recordingAction("T_ENTER_B", log, seen);
        recordingAction("T_LEAVE_B", log, seen);
        a->setLeaveAction("T_LEAVE_A", "la");
        b->setEnterAction("T_ENTER_B", "eb");
        b->setLeaveAction("T_LEAVE_B", "lb");
        a->setEnterAction("NO_SUCH_ACTION", "x");  // stored as none

        a->activate(1, 0);
        EXPECT_EQ(log, Lines());
        EXPECT_TRUE(canvasA->getBuffer());

        // Leave while the old page is current, enter before the switch, the
        // old buffers freed, the redraw before the touch, the controls after.
        b->activate(1, 1);
        EXPECT_EQ(log, Lines({
                           "T_LEAVE_A(la) current=PAGE_A bufferA=yes bufferB=no drawn=no back=yes",
                           "T_ENTER_B(eb) current=PAGE_A bufferA=yes bufferB=no drawn=no back=yes",
                           "ACTION_TOUCHSIM() current=PAGE_COMPONENT bufferA=no bufferB=yes drawn=yes back=yes",
                       }));
        EXPECT_EQ(disabledControls(), sorted(kUnnamedTools + "ACTION_BACK ACTION_PRINT_QUORVEL ACTION_REPORT"));

        // The current page again: all of it once more, its own leave first.
        log.clear();
        b->activate(0, 0);
        EXPECT_EQ(log, Lines({
                           "T_LEAVE_B(lb) current=PAGE_COMPONENT bufferA=no bufferB=yes drawn=yes back=no",
                           "T_ENTER_B(eb) current=PAGE_COMPONENT bufferA=no bufferB=yes drawn=yes back=no",
                       }));
        EXPECT_TRUE(canvasB->getBuffer());
        EXPECT_EQ(pixel(screen(), 150, 150), colorText(namedColor("GRAY")));

        // The history recorded A (click mode 0) when B was shown after it.
        log.clear();
        BVLogicalPage::goBack();
        EXPECT_EQ(currentPageName(), "PAGE_A");
        EXPECT_EQ(log, Lines({"T_LEAVE_B(lb) current=PAGE_COMPONENT bufferA=no bufferB=yes drawn=yes back=no"}));
        EXPECT_EQ(disabledControls(), kUnnamedTools + "ACTION_PRINT_QUORVEL ACTION_REPORT");
    });
}

TEST(Pages, AnUnknownPageChangesNothingAndIsNoticedOnce)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        Lines log;
        RecordingAppActions touches(log);
        GRPage::create("PAGE_A", 999, GRCanvas::getOrCreate("A"), nullptr);
        GRPage::showPage("PAGE_A", 0);
        GRPage::showPage("PAGE_MAIN", 0);
        const std::string controls = disabledControls();
        shell.gui.clearModalLog();
        shell.gui.script(GuiAnswer::ok);

        GRPage::showPage("PAGE_NOPE", 1);
        EXPECT_EQ(dialogLines(shell.gui),
                  Lines({"message [Notice] \"Unknown page: PAGE_NOPE\" OK+Cancel -> OK"}));
        EXPECT_EQ(currentPageName(), "PAGE_MAIN");
        EXPECT_EQ(disabledControls(), controls);
        EXPECT_EQ(log, Lines());
        // The history is as it was: back from the main page finds page A.
        BVLogicalPage::goBack();
        EXPECT_EQ(currentPageName(), "PAGE_A");

        // A click mode for a page no one has: a warning, no page changed.
        GRPage::setClickMode("PAGE_NOPE", 2);
        GRPage::setClickMode("PAGE_MAIN", 1);
        EXPECT_EQ(GRPage::lookup("PAGE_MAIN")->getClickMode(), 1);
        EXPECT_NE(readFile("briv.err").find("Unknown page: PAGE_NOPE"), std::string::npos);
    });
}

TEST(Pages, ControlsDisabledPerPage)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        // An installation that names its tools.
        for (const char* tool : {"PROGRAM_KNAPP1", "PROGRAM_KNAPP2", "PROGRAM_KNAPP3"})
            BVMLing::getOrCreate(tool, "/opt/plant/tool");
        const std::string side =
            "ACTION_NEW ACTION_OPEN ACTION_SAVE ACTION_BACK ACTION_PRINT_QUORVEL ACTION_REPORT "
            "ACTION_KNAPP1 ACTION_KNAPP2 ACTION_KNAPP3 ACTION_KNAPP4";
        struct Case {
            const char* page;
            bool somethingToReport;
            std::string disabled;
        };
        const Case cases[] = {
            {"PAGE_ABOUT", true,
             "ACTION_NEW ACTION_OPEN ACTION_SAVE ACTION_PRINT_QUORVEL ACTION_REPORT ACTION_KNAPP1 "
             "ACTION_KNAPP2 ACTION_KNAPP3 ACTION_KNAPP4"},
            {"PAGE_UNITS", true, side},
            {"PAGE_PREFERENCES", true, side},
            {"PAGE_HELP", true, side},
            {"PAGE_NOTICE", true, side},
            {"PAGE_TASK_SELECT", true, "ACTION_REPORT ACTION_PRINT_QUORVEL ACTION_BACK"},
            {"PAGE_SINGLE", true, ""},
            {"PAGE_SINGLE", false, "ACTION_REPORT ACTION_PRINT_QUORVEL"},
            {"PAGE_SERIES", true, ""},
            {"PAGE_SAFETY", true, ""},
            {"PAGE_REPORT", true,
             "ACTION_NEW ACTION_OPEN ACTION_SAVE ACTION_REPORT ACTION_KNAPP1 ACTION_KNAPP2 "
             "ACTION_KNAPP3 ACTION_KNAPP4"},
            {"PAGE_COMPONENT", true, "ACTION_BACK"},
            {"PAGE_COMPONENT", false, "ACTION_BACK ACTION_REPORT ACTION_PRINT_QUORVEL"},
            {"PAGE_OTHER", true, "ACTION_REPORT ACTION_PRINT_QUORVEL"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.page) + (c.somethingToReport ? " with" : " without") + " a report");
            GRPage* page = GRPage::lookup(c.page);
            if (!page) page = GRPage::create(c.page, 999, GRCanvas::getOrCreate(c.page), nullptr);
            shell.application.componentSelected = c.somethingToReport;
            page->activate(0, 0);
            EXPECT_EQ(disabledControls(), sorted(c.disabled));
        }

        // A tool or help entry whose text names nothing, in the language in
        // use, is disabled on every page; named again, enabled again.
        shell.application.componentSelected = true;
        BVMLing::lookup("PROGRAM_KNAPP2")->setText("");
        BVMLing::lookup("PROGRAM_MANUAL")->setText("");
        GRPage::lookup("PAGE_SERIES")->activate(0, 0);
        EXPECT_EQ(disabledControls(), "ACTION_KNAPP2 ACTION_MANUAL");
        BVMLing::lookup("PROGRAM_KNAPP2")->setText("tool.html");
        BVMLing::lookup("PROGRAM_MANUAL")->setText("manual.html");
        GRPage::lookup("PAGE_SERIES")->activate(0, 0);
        EXPECT_EQ(disabledControls(), "");
    });
}

TEST(Pages, CanvasAtAPanePoint)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        GRCanvas* right = GRCanvas::getOrCreate("RIGHT");
        GRCanvas* left = GRCanvas::getOrCreate("LEFT");
        GRPage::create("PAGE_TWO", 999, right, left)->activate(0, 0);
        struct Case {
            int x;
            GRCanvas* canvas;
        };
        for (const Case& c : {Case{2, left}, Case{148, left}, Case{149, nullptr}, Case{150, nullptr},
                              Case{151, nullptr}, Case{152, right}, Case{998, right}, Case{999, nullptr}}) {
            EXPECT_EQ(GRPage::canvasAt(c.x, 300), c.canvas) << "x " << c.x;
        }
        EXPECT_EQ(GRPage::canvasAt(300, 1), nullptr);
        EXPECT_EQ(GRPage::canvasAt(300, 698), right);
        EXPECT_EQ(GRPage::canvasAt(300, 699), nullptr);
        EXPECT_EQ(GRPage::getFirstCanvas(), right);

        // A placement wider than the pane is cut at the pane before the inset.
        pane()->setSize(800, 600);
        GRPage::redraw(0);
        const GRBBox& view = right->getViewport();
        EXPECT_EQ(std::vector<int>({view.x0, view.y0, view.x1, view.y1}),
                  std::vector<int>({152, 2, 798, 598}));
    });
}

// Whatever size the window is given, the page fills the pane: its canvas
// shows up to the pane's far edges, also where the pane is larger than the
// page buffer (1400 x 1200) and the canvas buffer (1600 x 1200); a bar shows
// only while the content is larger than the view, and an offset the content
// no longer needs goes. Once the width changed, the content is laid out
// again (pages fit their texts to the window).
TEST(Pages, APageFillsThePaneAfterAResize)
{
    struct Counted : GRGroup {
        using GRGroup::GRGroup;
        int layout() override
        {
            ++layouts;
            return GRGroup::layout();
        }
        int layouts = 0;
    };
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        GRCanvas* canvas = GRCanvas::getOrCreate("WIDE");
        auto* content = new Counted(canvas, 0, 0);
        new GRRectangle(content, 0, 0, 1650, 1250, stateStyle());
        GRPage* wide = GRPage::create("PAGE_WIDE", 999, canvas, nullptr);
        wide->activate(0, 0);
        shell.gui.hScroll(100);
        ASSERT_EQ(canvas->getScrollX(), 1650 - 996);
        const std::string grey = colorText(namedColor("GRAY"));
        // probeX, probeY: a pane point near the far corner of what shows of
        // the content.
        struct Case {
            int width, height;
            bool across, down;
            int scrollX;
            int probeX, probeY;
        };
        const Case cases[] = {
            {1270, 900, true, true, 1650 - 1266, 1200, 888},
            {1700, 1300, false, false, 0, 1640, 1240},
            {800, 500, true, true, 0, 788, 488},
            {1000, 700, true, true, 0, 988, 688},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
            const int layouts = content->layouts;
            shell.gui.resize(c.width, c.height);
            for (int again = 0; again < 2; ++again) {
                const GRBBox& view = canvas->getViewport();
                EXPECT_EQ(std::vector<int>({view.x0, view.y0, view.x1, view.y1}),
                          std::vector<int>({2, 2, c.width - 2, c.height - 2}));
                EXPECT_EQ(pane()->hScrollVisible(), c.across);
                EXPECT_EQ(pane()->vScrollVisible(), c.down);
                EXPECT_EQ(canvas->getScrollX(), c.scrollX);
                EXPECT_EQ(pixel(screen(), c.probeX, c.probeY), grey);
                // The same after leaving the page and coming back.
                GRPage::showPage("PAGE_MAIN", 0);
                wide->activate(0, 0);
            }
            EXPECT_GT(content->layouts, layouts);
        }
    });
}

TEST(Pages, StatusLampsOnPagesOfType3)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        const std::string gray = colorText(namedColor("GRAY"));
        const std::string red = colorText(namedColor("RED"));
        const std::string yellow = colorText(namedColor("YELLOW"));
        const std::string green = colorText(namedColor("GREEN"));
        const std::string white = "255,255,255";
        GRPage* three = GRPage::create("PAGE_SERIES", 3, GRCanvas::getOrCreate("SERIES"),
                                       GRCanvas::getOrCreate("TOOLBOX"));
        GRPage* other = GRPage::create("PAGE_OTHER", 999, GRCanvas::getOrCreate("OTHER"),
                                       GRCanvas::getOrCreate("OTHER_LEFT"));
        struct Case {
            GRPage* page;
            int word;
            std::string top, middle, bottom;
        };
        const Case cases[] = {
            {three, 0, gray, gray, green},   {three, 1, red, gray, gray},
            {three, 2, gray, yellow, gray},  {three, 7, gray, gray, green},
            {other, 1, white, white, white},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.page->getName()) + " word " + std::to_string(c.word));
            GRPage::setLampWord(c.word);
            c.page->activate(0, 0);
            for (GuiDC* dc : {pageBuffer(), screen()}) {
                EXPECT_EQ(pixel(dc, 158, 7), c.top);
                EXPECT_EQ(pixel(dc, 158, 17), c.middle);
                EXPECT_EQ(pixel(dc, 158, 27), c.bottom);
            }
        }
        // A change of the lamp word shows at once, without a redraw.
        three->activate(0, 0);
        GRPage::setLampWord(1);
        GRPage::drawLamps();
        EXPECT_EQ(pixel(screen(), 158, 7), red);
        EXPECT_EQ(pixel(screen(), 153, 31), "0,0,0");  // the frame's corner beside the lamps
    });
}
