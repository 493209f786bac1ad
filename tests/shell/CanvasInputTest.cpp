// Canvas input: the interaction state through presses and releases, clicks
// and popups, drags and drops, the hit test's order and filter, and the
// timer held back while the pointer is busy.
#include "InputTestSupport.h"

#include "BVAction.h"
#include "BVMLing.h"

namespace {

// A receiving list: records the drops made onto it and the drag ends of
// what is dropped.
class DropList : public GRRectangle {
public:
    DropList(GRGroup* parent, int x0, int y0, int x1, int y1, Lines& log)
        : GRRectangle(parent, x0, y0, x1, y1, stateStyle()), log_(log)
    {
    }
    int drop(GRComp* dragged, GRComp* sub, int x1, int y1, int x2, int y2) override
    {
        log_.push_back(std::string("drop ") + (dragged ? dragged->getSerial() : "null") + " on " +
                       (sub == this ? "list" : "other") + " " + std::to_string(x1) + "," + std::to_string(y1) +
                       "," + std::to_string(x2) + "," + std::to_string(y2));
        return 1;
    }

private:
    Lines& log_;
};

class PaletteEntry : public GRRectangle {
public:
    PaletteEntry(GRGroup* parent, int x0, int y0, int x1, int y1, Lines& log)
        : GRRectangle(parent, x0, y0, x1, y1, stateStyle()), log_(log)
    {
    }
    void dropped() override { log_.push_back("dragEnd"); }

private:
    Lines& log_;
};

// Everything on one page: a button, an edit field, a drag source, a list
// that receives it, and empty space right of x = 500.
struct Board {
    explicit Board(Lines& log)
    {
        defineEditVariables();
        buttonBinding = button(page.canvas, 20, 20, 100, 60, recordingAction("T_CLICK", log), "b");
        field = valueField(page.canvas, var("EDT.NAME"), 20, 80, &edit);
        edit->addAction(recordingAction("T_FIELD_HELP", log), "f");
        entry = new PaletteEntry(page.canvas, 20, 120, 80, 160, log);
        source = new GRBindingDD(entry);
        source->setAction(recordingAction("T_ENTRY_CLICK", log), "e");
        source->setDropAction(recordingAction("T_ENTRY_DROP", log), "d");
        list = new DropList(page.canvas, 85, 120, 300, 300, log);
        listBinding = new GRBinding(list, list);
        page.show();
    }
    InputPage page;
    GRBindingButton* buttonBinding;
    GRComp* field;
    GRBindingEdit* edit = nullptr;
    PaletteEntry* entry;
    GRBindingDD* source;
    DropList* list;
    GRBinding* listBinding;
};

PanePoint at(int canvasX, int canvasY) { return {canvasX + kPX, canvasY + kPY}; }

} // namespace

TEST(CanvasInput, TheStateThroughEachPressAndRelease)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        Board board(log);
        testing::internal::CaptureStdout();
        struct Case {
            const char* what;
            PanePoint point;
            int button;
            int afterPress, afterRelease;
        };
        const PanePoint onButton = at(50, 40), onField = middleOf(board.field), onEntry = at(50, 140),
                        onList = at(200, 200), onNothing = at(600, 400);
        const Case cases[] = {
            {"left on nothing", onNothing, 1, GR_STATE_PRESSED_NOTHING, GR_STATE_IDLE},
            {"left on a drop target alone", onList, 1, GR_STATE_PRESSED_NOTHING, GR_STATE_IDLE},
            {"left on a button", onButton, 1, GR_STATE_PRESSING, GR_STATE_IDLE},
            {"middle on a button", onButton, 2, GR_STATE_PRESSING, GR_STATE_IDLE},
            {"right on an edit field", onField, 3, GR_STATE_PRESSING, GR_STATE_IDLE},
            {"middle on a drag source", onEntry, 2, GR_STATE_PRESSING, GR_STATE_IDLE},
            {"left on a drag source", onEntry, 1, GR_STATE_DRAGGING, GR_STATE_IDLE},
            // The release opens the editor and the state stays at editing.
            {"left on an edit field", onField, 1, GR_STATE_EDITING, GR_STATE_EDITING},
            // With the editor open a press only reaches it, whatever lies under it.
            {"left on a button with an editor open", onButton, 1, GR_STATE_IDLE, GR_STATE_IDLE},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            shell.gui.press(c.point.x, c.point.y, c.button);
            EXPECT_EQ(GRCanvas::getInteractionState(), c.afterPress);
            shell.gui.release(c.point.x, c.point.y, c.button);
            EXPECT_EQ(GRCanvas::getInteractionState(), c.afterRelease);
        }
        // The last release lay outside the editor: it accepted the edit, and
        // nothing reached the button.
        EXPECT_FALSE(GREdit::isOpen());
        EXPECT_EQ(log, Lines({"T_CLICK(b)", "T_FIELD_HELP(f)", "T_ENTRY_DROP(d)"}));

        // A release while idle is only reported.
        shell.gui.release(onButton.x, onButton.y, 1);
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "GRCanvas::buttonRelease; IDLE???\n");
        EXPECT_EQ(log.size(), 3u);
    });
}

TEST(CanvasInput, AClickIsAPressAndAReleaseOverTheSameItem)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        RecordingAppActions touches(log);
        InputPage page;
        GRBinding* b = button(page.canvas, 20, 20, 100, 60, recordingAction("T_CLICK", log), "go");
        page.show();
        const std::string red = colorText(namedColor("RED"));
        const std::string gray = colorText(namedColor("GRAY"));
        const auto look = [] { return pixel(screen(), 60 + kPX, 40 + kPY); };

        // Off the item and back before the release: it fires once. (A
        // picture shows from the second motion over an item on.)
        shell.gui.move(30, 30);
        shell.gui.press(30, 30);
        EXPECT_EQ(look(), red);
        shell.gui.move(400, 300);
        EXPECT_EQ(look(), gray);
        EXPECT_EQ(GRFeedback::hoverBinding(), nullptr);
        shell.gui.move(89, 50);
        shell.gui.move(90, 50);
        EXPECT_EQ(look(), red);
        EXPECT_EQ(GRFeedback::hoverBinding(), b);
        shell.gui.release(95, 55);
        EXPECT_EQ(log, Lines({"T_CLICK(go)"}));

        // Released off it: nothing fires.
        log.clear();
        shell.gui.press(30, 30);
        shell.gui.move(400, 300);
        shell.gui.release(400, 300);
        EXPECT_EQ(log, Lines());
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);

        // The middle button does nothing but end the press.
        clickAt(shell.gui, {50, 40}, 2);
        EXPECT_EQ(log, Lines());
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
    });
}

TEST(CanvasInput, TheRightButtonOpensThePopupOrSaysThereIsNone)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        InputPage page;
        GRBinding* withPopup = button(page.canvas, 20, 20, 100, 60, recordingAction("T_CLICK", log));
        withPopup->addAction(recordingAction("T_POPUP", log), "help on it");
        // Made while no help action exists: it has no popup.
        BVAction* help = BVAction::registry().remove(BVStr("ACTION_HOTHELP"));
        button(page.canvas, 120, 20, 200, 60, BVAction::lookup("T_CLICK"));
        BVAction::registry().add(help, BVStr("ACTION_HOTHELP"));
        page.show();

        clickAt(shell.gui, {50, 40}, 3);
        EXPECT_EQ(log, Lines({"T_POPUP(help on it)"}));
        shell.gui.script(GuiAnswer::ok);
        clickAt(shell.gui, {150, 40}, 3);
        EXPECT_EQ(log.size(), 1u);
        ASSERT_EQ(dialogLines(shell.gui).size(), 1u);
        EXPECT_NE(dialogLines(shell.gui)[0].find("No popup menu available for current item"), std::string::npos);
    });
}

TEST(CanvasInput, DragsDropOnlyTenPixelsOrMoreFromThePress)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        RecordingAppActions touches(log);
        Board board(log);
        const std::string entry = board.entry->getSerial();
        struct Case {
            const char* what;
            PanePoint press, release;
            Lines fired;
        };
        // The entry spans canvas (20, 120)-(80, 160), the list starts at x 85.
        const Case cases[] = {
            // Grabbed 58 right of and 10 below the entry's corner and let go
            // with the pointer at (88, 130): the picture lies at (30, 120).
            {"10 pixels across onto the list", at(78, 130), at(88, 130),
             {"dragEnd", "drop " + entry + " on list 30,120,90,160", "ACTION_TOUCHSIM()"}},
            // Grabbed at (59, 30), let go at (88, 160): the picture at (29, 130).
            {"9 across and 10 down onto the list", at(79, 150), at(88, 160),
             {"dragEnd", "drop " + entry + " on list 29,130,89,170", "ACTION_TOUCHSIM()"}},
            // Within 9 pixels both ways: a click on the entry.
            {"9 pixels across and down onto the list", at(79, 130), at(88, 139),
             {"T_ENTRY_CLICK(e)", "ACTION_TOUCHSIM()"}},
            {"released over empty space", at(50, 140), at(600, 400), {"T_ENTRY_DROP(d)", "ACTION_TOUCHSIM()"}},
            {"released where it was pressed", at(50, 140), at(50, 140), {"T_ENTRY_DROP(d)", "ACTION_TOUCHSIM()"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            log.clear();
            shell.gui.move(c.press.x, c.press.y);
            shell.gui.press(c.press.x, c.press.y);
            ASSERT_EQ(GRCanvas::getInteractionState(), GR_STATE_DRAGGING);
            shell.gui.move(c.release.x, c.release.y);
            shell.gui.release(c.release.x, c.release.y);
            EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
            EXPECT_EQ(GRFeedback::dragBinding(), nullptr);
            EXPECT_EQ(GRFeedback::dropReceiver(), nullptr);
            EXPECT_EQ(log, c.fired);
        }
    });
}

TEST(CanvasInput, HitTestsTakeTheFirstRegisteredAndPassOverDropOnlyBindings)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        BVMLing::getOrCreate("T_LIST_HELP", "Drop parts here");
        InputPage page;
        button(page.canvas, 20, 20, 100, 60, recordingAction("T_FIRST", log));
        button(page.canvas, 60, 20, 140, 60, recordingAction("T_SECOND", log));
        auto* source = new GRBindingDD(new GRRectangle(page.canvas, 20, 200, 60, 240, stateStyle()));
        source->setLabel("T_SOURCE_HELP");
        GRComp* listComp = new GRRectangle(page.canvas, 300, 200, 500, 400, stateStyle());
        auto* list = new GRBinding(listComp, listComp);
        list->setLabel("T_LIST_HELP");
        page.show();

        // In the overlap the first one fires, every time.
        clickAt(shell.gui, at(80, 40));
        clickAt(shell.gui, at(80, 40));
        EXPECT_EQ(log, Lines({"T_FIRST()", "T_FIRST()"}));
        clickAt(shell.gui, at(120, 40));
        EXPECT_EQ(log.back(), "T_SECOND()");

        // A binding that only receives drops: no hover, no status text, and
        // a press on it is a press on nothing.
        shell.gui.move(400 + kPX, 300 + kPY);
        EXPECT_EQ(GRFeedback::hoverBinding(), nullptr);
        EXPECT_EQ(statusText(), "");
        shell.gui.press(400 + kPX, 300 + kPY);
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_PRESSED_NOTHING);
        shell.gui.release(400 + kPX, 300 + kPY);

        // While something is dragged over it, it is the drop target and its
        // status text shows.
        shell.gui.move(30 + kPX, 210 + kPY);
        shell.gui.press(30 + kPX, 210 + kPY);
        shell.gui.move(400 + kPX, 300 + kPY);
        EXPECT_EQ(GRFeedback::dropReceiver(), listComp);
        EXPECT_EQ(statusText(), "Drop parts here");
        shell.gui.release(400 + kPX, 300 + kPY);
    });
}

TEST(CanvasInput, ClickModeTwoGoesBackOnEmptySpace)
{
    runStarted([](StartedShell& shell) {
        InputPage first("FIRST");
        InputPage help("HELPLIKE");
        help.page->setClickMode(2);
        first.page->activate(1, 0);
        help.page->activate(1, 0);
        ASSERT_EQ(currentPageName(), "PAGE_HELPLIKE");
        clickAt(shell.gui, at(300, 300));
        EXPECT_EQ(currentPageName(), "PAGE_FIRST");
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
        // A page of click mode 0 stays.
        clickAt(shell.gui, at(300, 300));
        EXPECT_EQ(currentPageName(), "PAGE_FIRST");
    });
}

TEST(CanvasInput, TheTimerRecalculatesOnlyWhileThePointerIsIdle)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        Board board(log);
        std::vector<std::string>& updates = shell.application.updates;
        updates.clear();

        struct Case {
            const char* what;
            std::function<void()> begin, end;
        };
        const Case cases[] = {
            {"a button held", [&] { shell.gui.press(50 + kPX, 40 + kPY); },
             [&] { shell.gui.release(50 + kPX, 40 + kPY); }},
            {"a button held off every canvas", [&] { shell.gui.press(999, 300); },
             [&] { shell.gui.release(999, 300); }},
            {"an entry dragged",
             [&] {
                 shell.gui.press(50 + kPX, 140 + kPY);
                 shell.gui.move(400, 400);
             },
             [&] { shell.gui.release(400, 400); }},
            {"an editor open", [&] { clickAt(shell.gui, middleOf(board.field)); },
             [&] { shell.gui.key(keysym::escape); }},
            // Clicks inside an open editor hold it back as well.
            {"a click inside an open editor",
             [&] {
                 clickAt(shell.gui, middleOf(board.field));
                 const PanePoint inside = onEditor(2, 2);
                 clickAt(shell.gui, inside);
             },
             [&] { shell.gui.key(keysym::enter); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.begin();
            for (int i = 0; i < 5; ++i) shell.gui.tick();
            EXPECT_TRUE(updates.empty());
            c.end();
            shell.gui.tick();
            EXPECT_EQ(updates.size(), 1u);
            updates.clear();
        }

        // A choice taken with the keys: the next tick calculates it.
        BVVar* kind = var("EDT.KIND");
        GRComp* kindField = valueField(board.page.canvas, kind, 400, 40);
        GRPage::redraw(1);
        clickAt(shell.gui, middleOf(kindField));
        ASSERT_NE(choiceEditor(), nullptr);
        shell.gui.tick();
        EXPECT_TRUE(updates.empty());
        shell.gui.key(keysym::down);
        shell.gui.key(keysym::enter);
        EXPECT_FALSE(GREdit::isOpen());
        EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
        EXPECT_STREQ(kind->getCValue(), "ALPHA");
        shell.gui.tick();
        EXPECT_EQ(updates, Lines({""}));
    });
}
