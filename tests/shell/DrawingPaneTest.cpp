// The drawing pane: where presses, releases and motion go, the status fields
// it keeps, scrolling, and a press or drag let go off every canvas.
#include "InputTestSupport.h"

#include "BVMLing.h"
#include "BVUnitSystem.h"

TEST(DrawingPane, APressOutsideEveryCanvasOnlySetsIdleAndRecordsTheButton)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        InputPage page;
        button(page.canvas, 20, 20, 100, 60, recordingAction("T_CLICK", log));
        page.show();
        shell.gui.move(50, 40);
        shell.gui.move(51, 41);
        const std::string before = pixel(screen(), 60, 40);

        // The viewport ends at pane x 998.
        GRCanvas::setInteractionState(GR_STATE_DRAGGING);
        shell.gui.press(999, 40, 3);
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
        EXPECT_EQ(shellGetButton(), 3);
        EXPECT_EQ(MainCanvasPane::lastX(), 999);
        EXPECT_EQ(pixel(screen(), 60, 40), before);
        EXPECT_EQ(log, Lines());
    });
}

TEST(DrawingPane, ReleasesWhileAnEditorIsOpen)
{
    runStarted([](StartedShell& shell) {
        defineEditVariables();
        InputPage page;
        GRComp* name = valueField(page.canvas, var("EDT.NAME"), 20, 20);
        GRComp* kind = valueField(page.canvas, var("EDT.KIND"), 20, 100);
        page.show();
        struct Case {
            const char* what;
            GRComp* field;
            int localX, localY;  // where the press and release happen
            bool staysOpen;
        };
        const Case cases[] = {
            {"text editor, inside", name, 10, 5, true},
            {"text editor, on its far corner", name, -1, -1, true},
            {"text editor, outside", name, 10, -10, false},
            {"choice list, inside", kind, 5, 5, false},
            {"choice list, outside", kind, 5, -10, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            clickAt(shell.gui, middleOf(c.field));
            ASSERT_TRUE(GREdit::isOpen());
            GRBaseEdit* editor = GREdit::getEditor();
            const PanePoint p = c.localX < 0 ? onEditor(editor->getWidth(), editor->getHeight())
                                             : onEditor(c.localX, c.localY);
            shell.gui.press(p.x, p.y);
            shell.gui.release(p.x, p.y);
            EXPECT_EQ(GREdit::isOpen(), c.staysOpen);
            GREdit::closeEditor();
        }
    });
}

TEST(DrawingPane, HoverAndStatusTextFollowAReleaseWithoutMotion)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        InputPage page;
        BVMLing::getOrCreate("T_OTHER", "Runs the other test");
        button(page.canvas, 20, 20, 100, 60, recordingAction("T_CLICK", log));
        GRBinding* other = button(page.canvas, 120, 20, 200, 60, recordingAction("T_OTHER", log));
        page.show();

        // Pressed on one button and carried onto the other: while the button
        // is held the other is neither hovered nor helped.
        shell.gui.move(50, 40);
        shell.gui.press(50, 40);
        shell.gui.move(160, 40);
        shell.gui.move(161, 41);
        EXPECT_EQ(GRFeedback::hoverBinding(), nullptr);
        EXPECT_EQ(statusText(), "");
        // Let go there: nothing fires, and at once the other is highlighted
        // and its help shows.
        shell.gui.release(161, 41);
        EXPECT_EQ(log, Lines());
        EXPECT_EQ(GRFeedback::hoverBinding(), other);
        EXPECT_EQ(statusText(), "Runs the other test");
        EXPECT_EQ(shellGetButton(), 0);
    });
}

TEST(DrawingPane, ScrollingReachesTheFirstCanvasAndTheKit)
{
    runStarted([](StartedShell& shell) {
        InputPage page;
        new GRRectangle(page.canvas, 0, 0, 2000, 2000, nullptr);
        page.show();
        shell.gui.vScroll(3);
        EXPECT_EQ(page.canvas->getScrollY(), 30);
        shell.gui.hPage(40);
        EXPECT_EQ(page.canvas->getScrollX(), 800);  // 40 % of the right edge 2000
        EXPECT_EQ(pane()->hScrollTop(), 40);

        // With no current page only the kit moves its bar.
        delete GRPage::getCurrent();
        ASSERT_EQ(GRPage::getCurrent(), nullptr);
        shell.gui.vPage(70);
        shell.gui.hScroll(5);
        EXPECT_EQ(pane()->vScrollTop(), 70);
        EXPECT_EQ(page.canvas->getScrollY(), 30);
        EXPECT_EQ(page.canvas->getScrollX(), 800);
        // A press and a release there meet no canvas.
        shell.gui.press(300, 300);
        shell.gui.release(300, 300);
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
    });
}

TEST(DrawingPane, EveryExposeRewritesLanguageAndUnitSystem)
{
    runStarted([](StartedShell& shell) {
        MainCmdWindow* window = shellMainWindow();
        window->setString(STATUS_LANGUAGE_ID, "x");
        window->setString(STATUS_UNITS_ID, "y");
        window->getCanvasPane()->redraw(0, 0, 10, 10);
        EXPECT_EQ(window->getString(STATUS_LANGUAGE_ID), "UK");
        EXPECT_EQ(window->getString(STATUS_UNITS_ID), "Base units");
        ASSERT_EQ(BVUnitSystem::select("Imperial"), 1);
        shell.gui.resize(900, 600);
        EXPECT_EQ(window->getString(STATUS_UNITS_ID), "Imperial units");
    });
}

// A press or a drag let go off every canvas (outside the window, say) ends
// there: nothing fires, the dragged picture goes and the timer calculates
// again.
TEST(DrawingPane, AReleaseOffEveryCanvasEndsThePressOrDrag)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        RecordingAppActions touches(log);
        InputPage page;
        button(page.canvas, 20, 20, 100, 60, recordingAction("T_CLICK", log));
        auto* source = new GRBindingDD(new GRRectangle(page.canvas, 20, 100, 80, 140, stateStyle()));
        source->setDropAction(recordingAction("T_DROP", log), "");
        page.show();
        shell.gui.move(50, 40);
        shell.gui.press(50, 40);
        shell.gui.release(1200, 40);
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);

        shell.gui.move(50, 120);
        shell.gui.press(50, 120);
        shell.gui.move(600, 300);
        EXPECT_NE(pixel(screen(), 600, 300), "255,255,255");  // the dragged picture
        shell.gui.release(-20, 300);
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
        EXPECT_EQ(GRFeedback::dragBinding(), nullptr);
        EXPECT_EQ(pixel(screen(), 600, 300), "255,255,255");
        EXPECT_EQ(log, Lines());
        shell.application.updates.clear();
        shell.gui.tick();
        EXPECT_EQ(shell.application.updates.size(), 1u);
    });
}
