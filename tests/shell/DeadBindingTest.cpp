// Dead bindings: the pages rebuild their fields at every layout, and the
// bindings of the fields they drop are freed once nothing holds them; a
// binding still held by a feedback, the press, the open editor or its own
// running action outlives its component until it is let go.
#include "InputTestSupport.h"

#include "GRText.h"

#include <functional>

namespace {

// A sheet that builds its rows anew at every layout and every paint, as the
// series list and the operating-data sheet do: a value row and a button per
// row, the button firing `action`.
class RebuiltSheet : public GRGroup {
public:
    RebuiltSheet(GRCanvas* canvas, BVAction* action) : GRGroup(canvas, 0, 0), action_(action) {}

    int layout() override
    {
        deleteAll();
        for (int i = 0; i < kRows; ++i) {
            auto* row = new GRGroup(this, 10, 10 + 50 * i);
            grAddVarRow(row, "EDT.BOTH", UIFont::getNormal());
            button_ = new GRRectangle(row, 300, 0, 380, 40, stateStyle());
            new GRBindingButton(button_, action_, "row");
        }
        GRBinding::collectForCanvas(static_cast<GRCanvas*>(getCanvas()));
        return GRGroup::layout();
    }
    void draw(GuiDC* dc) override
    {
        layout();
        GRGroup::draw(dc);
    }
    // The button of the last row, as the last layout made it.
    GRComp* lastButton() const { return button_; }

    static constexpr int kRows = 4;

private:
    BVAction* action_;
    GRComp* button_ = nullptr;
};

// Paints and ticks: the points at which dead bindings nothing holds are freed.
void safePoints(StartedShell& shell)
{
    for (int i = 0; i < 2; ++i) {
        GRPage::redraw(1);
        shell.gui.tick();
    }
}

const PanePoint kEmptySpace{900, 600};

} // namespace

TEST(DeadBindings, APageLaidOutAThousandTimesHoldsABoundedNumber)
{
    runStarted([](StartedShell& shell) {
        defineEditVariables();
        Lines log;
        InputPage page;
        auto* sheet = new RebuiltSheet(page.canvas, recordingAction("T_ROW", log));
        page.show();
        safePoints(shell);
        const int deadBefore = GRBinding::deadCount();
        const int existingBefore = GRBinding::existingCount();
        // The field and the button of every row are bound.
        const int perLayout = page.canvas->bindingCount();
        ASSERT_EQ(perLayout, 2 * RebuiltSheet::kRows);

        for (int i = 0; i < 1000; ++i) sheet->layout();
        // Those of the last layout are listed until the next rebuild of the
        // list; all older ones are gone.
        EXPECT_LE(GRBinding::deadCount(), deadBefore + perLayout);
        EXPECT_LE(GRBinding::existingCount(), existingBefore + perLayout);
        for (int i = 0; i < 50; ++i) GRPage::redraw(1);
        EXPECT_LE(GRBinding::existingCount(), existingBefore + perLayout);
        shell.gui.tick();
        EXPECT_EQ(GRBinding::deadCount(), deadBefore);
        EXPECT_EQ(GRBinding::existingCount(), existingBefore);

        // The rebuilt page still answers the pointer.
        EXPECT_EQ(page.canvas->bindingCount(), perLayout);
        clickAt(shell.gui, middleOf(sheet->lastButton()));
        EXPECT_EQ(log, Lines({"T_ROW(row)"}));
    });
}

TEST(DeadBindings, AHeldDeadBindingLastsUntilItsHolderLetsGo)
{
    runStarted([](StartedShell& shell) {
        defineEditVariables();
        Lines log;
        BVAction* ended = recordingAction("T_ENDED", log);
        InputPage page;
        page.show();
        safePoints(shell);
        const int deadBefore = GRBinding::deadCount();

        // Each case holds the button or the field, whose components then go.
        struct Case {
            const char* holder;
            std::function<GRBinding*(GRBindingButton* button, GRBindingEdit* field)> take;
            std::function<void()> letGo;
        };
        const Case cases[] = {
            {"the hover feedback",
             [&](GRBindingButton* b, GRBindingEdit*) {
                 shell.gui.move(kPX + 50, kPY + 40);
                 EXPECT_EQ(GRFeedback::hoverBinding(), b);
                 return b;
             },
             [&] { shell.gui.move(kEmptySpace.x, kEmptySpace.y); }},
            {"the drag-source feedback",
             [&](GRBindingButton* b, GRBindingEdit*) {
                 GRFeedback::setDragSource(b, 50, 40, 2);
                 return b;
             },
             [] { GRFeedback::setDragSource(nullptr, 0, 0, 0); }},
            {"the drop-target feedback",
             [&](GRBindingButton* b, GRBindingEdit*) {
                 GRFeedback::setDropTarget(b, 50, 40, 1);
                 return b;
             },
             [] { GRFeedback::setDropTarget(nullptr, 0, 0, 0); }},
            // Pressed, then released off the button: only the press keeps it,
            // until the next press.
            {"the pressed binding",
             [&](GRBindingButton* b, GRBindingEdit*) {
                 shell.gui.move(kPX + 50, kPY + 40);
                 shell.gui.press(kPX + 50, kPY + 40);
                 shell.gui.move(kEmptySpace.x, kEmptySpace.y);
                 shell.gui.release(kEmptySpace.x, kEmptySpace.y);
                 EXPECT_EQ(GRCanvas::pressedBinding(), b);
                 EXPECT_EQ(GRFeedback::hoverBinding(), nullptr);
                 return b;
             },
             [&] { clickAt(shell.gui, kEmptySpace); }},
            // Its end action still fires when the editor closes.
            {"the open editor",
             [&](GRBindingButton*, GRBindingEdit* f) {
                 GREdit::startEdit(page.canvas, var("EDT.NAME"), 20, 80, 600, f);
                 return f;
             },
             [&] { shell.gui.key(keysym::escape); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.holder);
            GRBindingButton* b = button(page.canvas, 20, 20, 100, 60, nullptr);
            GRBindingEdit* f = nullptr;
            GRComp* field = valueField(page.canvas, var("EDT.NAME"), 20, 80, &f);
            f->setEndAction(ended, c.holder);
            GRPage::redraw(1);
            GRBinding* held = c.take(b, f);

            delete b->getComp();
            delete field->getParent();
            safePoints(shell);
            EXPECT_EQ(GRBinding::deadCount(), deadBefore + 1);
            // Read after the safe points: freed, this fails under the sanitizer.
            EXPECT_TRUE(held->isDead());
            EXPECT_GT(GRBinding::holdsOn(held), 0);

            c.letGo();
            safePoints(shell);
            EXPECT_EQ(GRBinding::deadCount(), deadBefore);
        }
        EXPECT_EQ(log, Lines({"T_ENDED(the open editor)"}));
    });
}

TEST(DeadBindings, AClickWhoseActionRebuildsItsPageFinishes)
{
    runStarted([](StartedShell& shell) {
        defineEditVariables();
        Lines log;
        // The action paints the page twice, which lays it out anew each
        // time, and lets the timer tick.
        auto* rebuild = new BVAction("T_REBUILD", "Rebuild", [&](const char*) {
            log.push_back("rebuild");
            GRPage::redraw(1);
            GRPage::redraw(1);
            shell.gui.tick();
            return 0;
        });
        InputPage page;
        auto* sheet = new RebuiltSheet(page.canvas, rebuild);
        page.show();
        safePoints(shell);
        const int deadBefore = GRBinding::deadCount();

        // Through the pointer: pressed, hovered and listed while it runs.
        const PanePoint onButton = middleOf(sheet->lastButton());
        clickAt(shell.gui, onButton);
        EXPECT_EQ(log, Lines({"rebuild"}));
        // Again, on the button the action made.
        clickAt(shell.gui, middleOf(sheet->lastButton()));
        EXPECT_EQ(log, Lines({"rebuild", "rebuild"}));

        // Fired with nothing else holding it, as a dragged item's click is:
        // it outlives its component to the end of its own action.
        shell.gui.move(kEmptySpace.x, kEmptySpace.y);
        clickAt(shell.gui, kEmptySpace);
        GRBinding* running = GRBinding::lookup(sheet->lastButton());
        ASSERT_NE(running, nullptr);
        running->click(0, 0);
        EXPECT_EQ(log, Lines({"rebuild", "rebuild", "rebuild"}));
        EXPECT_TRUE(running->isDead());

        safePoints(shell);
        EXPECT_EQ(GRBinding::deadCount(), deadBefore);
        clickAt(shell.gui, onButton);
        EXPECT_EQ(log.size(), 4u);
    });
}
