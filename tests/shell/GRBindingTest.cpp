// Bindings: dead bindings, labels, keys and popup arguments, status texts,
// the canvases' binding lists, the click guard and the edit fields.
#include "PageTestSupport.h"

#include "GRFeedback.h"
#include "ShellEditorServices.h"

#include "BVMLing.h"
#include "BVVar.h"

#include <algorithm>
#include <functional>

namespace {

using Lines = std::vector<std::string>;

// Plain pointers without ownership: the struct only hands back what shownPage looked up and
// created.
struct OnCanvas {
    GRCanvas* canvas;
    GRPage* page;
};

// A current page with one canvas of that name.
OnCanvas shownPage(const char* name)
{
    GRCanvas* canvas = GRCanvas::getOrCreate(name);
    // The page name is built from the canvas name, so "C" and "D" in one test give the distinct
    // pages PAGE_C and PAGE_D.
    GRPage* page = GRPage::create((std::string("PAGE_") + name).c_str(), 999, canvas, nullptr);
    page->activate(0, 0);
    return {canvas, page};
}

// Copies the canvas's list in its order, without drawing or collecting. Only pointers are compared
// later, so a dead binding still standing in the list shows up as well.
std::vector<GRBinding*> listOf(GRCanvas* canvas)
{
    std::vector<GRBinding*> list;
    for (int i = 0; i < canvas->bindingCount(); ++i) list.push_back(canvas->listedBinding(i));
    return list;
}

// Stands in for the shell's editor and opens nothing. Each request becomes one line of text, so a
// test can compare canvas, variable, position, width and binding at once.
class RecordingEditor : public ShellEditorServices {
public:
    void startEdit(GRCanvas* canvas, BVVar* variable, int x, int y, int width, GRBinding* binding) override
    {
        // A null canvas is written as "null", but the variable is dereferenced unchecked and must
        // exist. A field at 50,50 gives for example "C GLOBVAR.T_EVAP 50,50 600 this binding".
        calls.push_back(std::string(canvas ? canvas->getName() : "null") + " " + variable->getName() + " " +
                        std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) +
                        (binding == expected ? " this binding" : " another binding"));
    }
    Lines calls;
    // Set after the binding has been made and before the click. While it is null, a request with a
    // real binding reads "another binding".
    GRBinding* expected = nullptr;
};

} // namespace

TEST(Bindings, ANewerBindingOrADeletedComponentLeavesADeadBinding)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        OnCanvas on = shownPage("C");
        auto* rect = new GRRectangle(on.canvas, 10, 10, 50, 50, nullptr);
        auto* first = new GRBindingButton(rect, nullptr, "one");
        // Drawing rebuilds the canvas's binding list, so the binding must exist before this call
        // to be found in it.
        on.canvas->draw(1);
        ASSERT_EQ(listOf(on.canvas), std::vector<GRBinding*>({first}));
        // Later checks are relative to this count, so dead bindings left over from start-up would
        // not disturb them.
        const int deadBefore = GRBinding::deadCount();

        // A component has one binding at a time. Making a second one on the same rectangle takes
        // the component away from the first, which stays allocated but is no longer registered.
        auto* second = new GRBindingButton(rect, nullptr, "two");
        EXPECT_EQ(GRBinding::lookup(rect), second);
        EXPECT_EQ(first->getComp(), nullptr);
        EXPECT_FALSE(GRBinding::isRegistered(first));
        EXPECT_TRUE(GRBinding::isRegistered(second));
        EXPECT_EQ(GRBinding::deadCount(), deadBefore + 1);
        // The dead one stays in the canvas's list until the next rebuild, and
        // a hit test there passes it over.
        ASSERT_EQ(listOf(on.canvas), std::vector<GRBinding*>({first}));
        // A hit test takes a rectangle, so a single point is passed as a rectangle with equal
        // corners.
        EXPECT_FALSE(on.canvas->listedBinding(0)->hitTest(20, 20, 20, 20));
        EXPECT_TRUE(second->hitTest(20, 20, 20, 20));
        EXPECT_TRUE(second->hitTest(50, 50, 60, 60));  // edges count
        // The rectangle ends at x = 50, so a test area beginning at 51 misses by one unit although
        // it overlaps in y.
        EXPECT_FALSE(second->hitTest(51, 20, 60, 30));
        on.canvas->draw(1);
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>({second}));

        // Deleting the component: the binding still answers, without component.
        delete rect;
        EXPECT_EQ(second->getComp(), nullptr);
        EXPECT_FALSE(second->hitTest(20, 20, 20, 20));
        // The component let go of its binding before it left its group, so
        // the dead binding is in the list until the next rebuild.
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>({second}));
        // The rectangle is gone and no newer binding took its place, so this rebuild leaves the
        // list empty.
        on.canvas->draw(1);
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>());
        EXPECT_EQ(second->getFont(), UIFont::getNormal());
        int x0, y0, x1, y1;
        // The last known corners survive the component. The point 20,20 still lies inside them, so
        // the failed hit test above comes from the missing component and not from cleared
        // coordinates.
        second->getRect(x0, y0, x1, y1);
        EXPECT_EQ(std::vector<int>({x0, y0, x1, y1}), std::vector<int>({10, 10, 50, 50}));
    });
}

TEST(Bindings, ADestroyedBindingLeavesNoListHoldingIt)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        OnCanvas on = shownPage("C");
        auto* rect = new GRRectangle(on.canvas, 10, 10, 50, 50, nullptr);
        // This one must be drawn into the list before the next binding disables it. Adding the
        // live one by hand then gives a list with a dead and a live entry, without a rebuild that
        // would drop the dead one.
        auto* older = new GRBinding(rect, nullptr);
        on.canvas->draw(1);
        auto* live = new GRBinding(rect, nullptr);
        on.canvas->addBinding(live);
        ASSERT_EQ(listOf(on.canvas), std::vector<GRBinding*>({older, live}));
        const int dead = GRBinding::deadCount();

        // Destroying is not done in normal operation: a live one is reported.
        shell.gui.script(GuiAnswer::ok);
        delete live;
        EXPECT_NE(readFile("briv.err").find("Currently disabled, object="), std::string::npos);
        delete older;
        // Checked before the next draw: the destructors themselves must take the pointers out,
        // since a list left as it was would hold freed memory.
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>());
        // Only the older binding was counted as dead. Destroying the live one adds nothing to the
        // count, and destroying the older one takes one away.
        EXPECT_EQ(GRBinding::deadCount(), dead - 1);
        on.canvas->draw(1);
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>());
    });
}

TEST(Bindings, LabelsKeysAndPopupArguments)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        OnCanvas on = shownPage("C");
        Lines fired;
        // The action writes its argument into the list by reference, so each firing leaves one
        // line such as "go there".
        BVAction* go = new BVAction("T_GO", "Go there", [&](const char* a) {
            fired.push_back(std::string("go ") + a);
            return 0;
        });
        BVAction* hotHelp = BVAction::lookup("ACTION_HOTHELP");
        // Gives each binding a rectangle of its own, because a second binding on a shared one
        // would disable the first.
        const auto rect = [&] { return new GRRectangle(on.canvas, 0, 0, 10, 10, nullptr); };
        // Bindings live to the end of the run: none is destroyed here.

        GRComp* plainComp = rect();
        GRBinding& plain = *new GRBinding(plainComp, nullptr);
        // With neither label nor variable set, label, key and popup argument all fall back to the
        // component's name.
        EXPECT_STREQ(plain.getLabel(), plainComp->getName());
        EXPECT_STREQ(plain.getKey(), plainComp->getName());
        EXPECT_STREQ(plain.getPopupArg(), plainComp->getName());
        EXPECT_EQ(plain.getPopupAction(), hotHelp);
        EXPECT_FALSE(plain.isClickable() || plain.isDraggable() || plain.isEditable());
        plain.setLabel("TXT_SOMETHING");
        EXPECT_STREQ(plain.getPopupArg(), "TXT_SOMETHING");
        // For the popup argument the variable's name goes before the label, and the label before
        // the component's name. The label itself is not touched by the variable.
        plain.setVar(BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1));
        EXPECT_STREQ(plain.getPopupArg(), "GLOBVAR.T_EVAP");
        EXPECT_STREQ(plain.getLabel(), "TXT_SOMETHING");
        // A null popup action is refused and changes nothing.
        plain.addAction(nullptr, "x");
        EXPECT_EQ(plain.getPopupAction(), hotHelp);
        EXPECT_STREQ(plain.getPopupArg(), "GLOBVAR.T_EVAP");
        EXPECT_NE(readFile("briv.err").find("Unknown action"), std::string::npos);

        // A button may have no action: label and status text then both say so, and a click does
        // nothing, although the button still counts as clickable.
        GRBindingButton& none = *new GRBindingButton(rect(), nullptr, "arg");
        EXPECT_STREQ(none.getLabel(), "No action");
        EXPECT_STREQ(none.getStatusText(), "No action");
        EXPECT_TRUE(none.isClickable());
        none.click(0, 0);  // nothing to fire

        GRBindingButton& button = *new GRBindingButton(rect(), go, "there");
        EXPECT_STREQ(button.getLabel(), "T_GO");
        EXPECT_STREQ(button.getStatusText(), "Go there");
        // The action gets the argument stored in the button. The click's coordinates do not reach
        // it.
        button.click(1, 2);
        EXPECT_EQ(fired, Lines({"go there"}));

        GRComp* sourceComp = rect();
        GRBindingDD& source = *new GRBindingDD(sourceComp);
        EXPECT_TRUE(source.isDraggable());
        EXPECT_FALSE(source.isClickable());
        // Unlike the button, a drag source does not take its label from the action: label and key
        // stay the component's name.
        source.setAction(go, "dragged");
        EXPECT_EQ(source.getAction(), go);
        EXPECT_STREQ(source.getLabel(), sourceComp->getName());
        EXPECT_STREQ(source.getKey(), sourceComp->getName());
        source.setDropAction(go, "dropped");
        // Dropping fires the drop action with its own argument. The action set before it does not
        // run, so "go dragged" is not in the list.
        source.drop();
        EXPECT_EQ(fired, Lines({"go there", "go dropped"}));

        // Drag sources and drop targets match by key, exactly.
        GRBinding& target = *new GRBinding(rect(), plainComp);
        target.addAcceptedKey("PALETTE");
        // The source's key is still its component's name here, so it does not match. The next try
        // differs only in case and fails too.
        EXPECT_FALSE(target.accepts(&source));
        source.setKey("palette");
        EXPECT_FALSE(target.accepts(&source));
        source.setKey("PALETTE");
        EXPECT_TRUE(target.accepts(&source));
        EXPECT_EQ(target.getDropTarget(), plainComp);

        // A component without coordinates is warned of; its binding hits nothing.
        GRComp* hidden = rect();
        // The mode has to change before the binding is made, since the warning is expected from
        // the constructor.
        hidden->setMode(2);
        GRBinding& noBox = *new GRBinding(hidden, nullptr);
        EXPECT_NE(readFile("briv.err").find("Comp has no coordinates"), std::string::npos);
        // The test area is exactly the one the rectangle was created with, so a hit could only be
        // missed for lack of coordinates.
        EXPECT_FALSE(noBox.hitTest(0, 0, 10, 10));
    });
}

TEST(Bindings, StatusTextsOfUnitChoices)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        OnCanvas on = shownPage("C");
        BVVar* temperature = BVVar::lookupGlobal(BVStr("_UNIT.SI.T_TEMP"), 1);
        BVVar* pressure = BVVar::lookupGlobal(BVStr("_UNIT.SI.T_PRES"), 1);
        // Both variables are dereferenced below, so the test stops here if either is missing.
        ASSERT_TRUE(temperature && pressure);
        GRBinding& binding = *new GRBinding(new GRRectangle(on.canvas, 0, 0, 10, 10, nullptr), nullptr);
        // This text must not appear below: for a member of _UNIT the conversion goes before the
        // label.
        binding.setLabel("TXT_NOT_SHOWN");
        binding.setVar(temperature);
        // The types count in degrees Celsius and bar. 1 degree Celsius is
        // 33.8 degrees Fahrenheit (1 x 9 / 5 + 32); 1 bar is 100000 Pa, which
        // the pressure series' factor 0.000145 psi/Pa makes 14.5 psi.
        ASSERT_EQ(std::string(temperature->getCValue()), "\xB0" "C");
        EXPECT_STREQ(binding.getStatusText(), "1 \xB0" "C = 1.00 \xB0" "C");
        // The literals are split after the degree sign because C and F are hex digits and would
        // otherwise be read as part of the escape. The status text follows the new unit without
        // the variable being set again.
        temperature->setCValueNoAction(BVStr("\xB0" "F"));
        EXPECT_STREQ(binding.getStatusText(), "1 \xB0" "C = 33.8 \xB0" "F");
        binding.setVar(pressure);
        pressure->setCValueNoAction(BVStr("psi"));
        // Results carry three significant digits: 1.00, 33.8 and 14.5.
        EXPECT_STREQ(binding.getStatusText(), "1 bar = 14.5 psi");
        // A unit outside the type's series.
        pressure->setCValueNoAction(BVStr("kW"));
        EXPECT_STREQ(binding.getStatusText(), "Unit not in series (T_PRES): kW");
        // Not a member of _UNIT: the label's text.
        binding.setVar(BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1));
        binding.setLabel("TXT_OK");
        // The expected text comes from the same text lookup, so the test does not depend on the
        // wording.
        EXPECT_STREQ(binding.getStatusText(), BVMLing::defaultTextOrId("TXT_OK"));
    });
}

TEST(Bindings, CanvasListsFollowRegistrationOrder)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        OnCanvas on = shownPage("C");
        OnCanvas other = shownPage("D");
        auto* group = new GRGroup(on.canvas, 100, 100);
        GRComp* c1 = new GRRectangle(on.canvas, 0, 0, 10, 10, nullptr);
        // Sits inside a group, so collecting has to reach components below the canvas's top level.
        GRComp* c2 = new GRRectangle(group, 0, 0, 10, 10, nullptr);
        GRComp* c3 = new GRRectangle(on.canvas, 20, 0, 30, 10, nullptr);
        GRComp* elsewhere = new GRRectangle(other.canvas, 0, 0, 10, 10, nullptr);
        // The bindings are made in another order than their components, c3, c1, c2, so the
        // expected list can only come from registration order.
        auto* b3 = new GRBinding(c3, nullptr);
        auto* b1 = new GRBinding(c1, nullptr);
        new GRBinding(elsewhere, nullptr);
        auto* b2 = new GRBinding(c2, nullptr);
        GRBinding::collectForCanvas(on.canvas);
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>({b3, b1, b2}));
        // A null canvas must be tolerated; the test only asks that the call returns.
        GRBinding::collectForCanvas(nullptr);

        // Entering and leaving a group of the canvas moves the binding in and out.
        auto* loose = new GRRectangle(nullptr, 0, 0, 5, 5, nullptr);
        // Registered, but in no canvas's list while its component has no parent.
        auto* b4 = new GRBinding(loose, nullptr);
        group->addComp(loose);
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>({b3, b1, b2, b4}));
        group->removeComp(loose);
        // No collecting happens in between, so adding and removing the component must update the
        // list at once.
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>({b3, b1, b2}));
        on.canvas->addComp(loose);
        EXPECT_EQ(listOf(on.canvas), std::vector<GRBinding*>({b3, b1, b2, b4}));
    });
}

// Hundreds of bindings leaving and joining keep both lists in their order:
// the canvas's (a binding that comes back joins at the end) and the
// registry's (what collecting lists after components go), so that of
// overlapping items the first listed still wins the hit test.
TEST(Bindings, ListsKeepTheirOrderThroughManyRemovals)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        OnCanvas on = shownPage("ORDER");
        std::vector<GRComp*> comps;
        std::vector<GRBinding*> made;
        for (int i = 0; i < 300; ++i) {
            // All 300 rectangles cover the same area, so a hit test at 5,5 meets every one and its
            // answer shows which binding is listed first.
            comps.push_back(new GRRectangle(on.canvas, 0, 0, 10, 10, nullptr));
            made.push_back(new GRBinding(comps.back(), nullptr));
        }
        GRBinding::collectForCanvas(on.canvas);
        std::vector<GRBinding*> expected = made;
        // Finds the component by the binding's index, so both vectors must stay parallel and
        // unsorted, and the binding must be one of those made here.
        auto compOf = [&](GRBinding* b) { return comps[std::find(made.begin(), made.end(), b) - made.begin()]; };
        // The canvas's list as it must be: a binding leaves with its
        // component and joins at the end when the component comes back.
        auto leave = [&](GRBinding* b) {
            on.canvas->removeComp(compOf(b));
            expected.erase(std::find(expected.begin(), expected.end(), b));
        };
        auto join = [&](GRBinding* b) {
            on.canvas->addComp(compOf(b));
            expected.push_back(b);
        };
        // The steps build on each other: each starts from the list the one before it left, so
        // their order cannot be changed.
        const struct {
            const char* step;
            std::function<void()> run;
        } steps[] = {
            {"every third leaves",
             [&] {
                 // Takes out 0, 3, ..., 297, that is 100 bindings, and leaves 200 with number 1 in
                 // front.
                 for (int i = 0; i < 300; i += 3) leave(made[i]);
             }},
            {"they come back, the last first",
             [&] {
                 // The list now ends with 297, 294, ..., 0, while the front stays number 1.
                 for (int i = 297; i >= 0; i -= 3) join(made[i]);
             }},
            {"the first 250 listed leave",
             [&] {
                 // A copy is needed because leave() erases from the expected list during the loop.
                 // The 200 that never left go, and then 297 down to 150, so 147, 144, ..., 0
                 // remain.
                 const std::vector<GRBinding*> first(expected.begin(), expected.begin() + 250);
                 for (GRBinding* b : first) leave(b);
             }},
            {"one leaves and comes back",
             [&] {
                 // With 147 in front, index 10 is number 117. It moves from the middle to the end.
                 GRBinding* b = expected[10];
                 leave(b);
                 join(b);
             }},
            {"the 250 come back in the order they were made",
             [&] {
                 // A component without parent is one that is out. The 50 still in place, number
                 // 117 among them, are skipped and so not added twice.
                 for (GRBinding* b : made)
                     if (!compOf(b)->getParent()) join(b);
             }},
            {"half the components go, the list is collected anew",
             [&] {
                 // The even components are freed but their pointers stay in the vector, so this
                 // must remain the last step. Collecting goes by the registry and not by the
                 // shuffled canvas list, hence 1, 3, 5, ... in the order made.
                 for (int i = 0; i < 300; i += 2) delete comps[i];
                 expected.clear();
                 for (int i = 1; i < 300; i += 2) expected.push_back(made[i]);
                 GRBinding::collectForCanvas(on.canvas);
             }},
        };
        for (const auto& s : steps) {
            s.run();
            EXPECT_EQ(listOf(on.canvas), expected) << s.step;
            EXPECT_EQ(on.canvas->bindingAt(5, 5, 5, 5), expected.front()) << s.step;
        }
    });
}

TEST(Bindings, AClickDuringARunningClickActionIsIgnored)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        OnCanvas on = shownPage("C");
        // Declared before the action because the action clicks the very button that is created
        // with it. The reference is filled in before the first click.
        GRBinding* button = nullptr;
        int runs = 0;
        BVAction* again = new BVAction("T_AGAIN", "Again", [&](const char*) {
            ++runs;
            // Clicks again while the first click's action is still running. Without the guard this
            // would recurse without end.
            button->click(0, 0);
            return 0;
        });
        button = new GRBindingButton(new GRRectangle(on.canvas, 0, 0, 10, 10, nullptr), again, "");
        button->click(0, 0);
        EXPECT_EQ(runs, 1);
        // The guard must be released once the action has returned, so a later click runs the
        // action again.
        button->click(0, 0);
        EXPECT_EQ(runs, 2);
    });
}

TEST(Bindings, EditFieldsOpenTheEditorOnInputsInUse)
{
    runIsolated([] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        OnCanvas on = shownPage("C");
        RecordingEditor editor;
        // The shell now holds a pointer to a local object, which is why it is reset to null before
        // the test ends.
        shellSetEditorServices(&editor);
        Lines fired;
        BVAction* never = recordingAction("T_NEVER", fired);
        BVVar* input = BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1);
        BVVar* result = BVVar::lookupGlobal(BVStr("GLOBVAR.REC_VEL"), 1);
        auto* group = new GRGroup(on.canvas, 40, 30);
        // Coordinates are relative to the group at 40,30, so the field's corner lies at 50,50 on
        // the canvas and the hover point 60,55 is inside it.
        GRComp* field = new GRRectangle(group, 10, 20, 90, 35, nullptr);
        auto* edit = new GRBindingEdit(field, input, never, "x");
        editor.expected = edit;
        EXPECT_EQ(edit->getVar(), input);
        // The popup argument is the component's name here even though a variable is set, unlike
        // with the plain binding.
        EXPECT_STREQ(edit->getPopupArg(), field->getName());
        EXPECT_TRUE(edit->isEditable() && edit->isClickable());

        // The editor opens where the hovered field lies (canvas coordinates).
        GRFeedback::setHover(edit, 60, 55, 1);
        // The editor is to get the field's corner 50,50 and not the clicked point 60,55.
        edit->click(60, 55);
        EXPECT_EQ(editor.calls, Lines({"C GLOBVAR.T_EVAP 50,50 600 this binding"}));
        // Not in use, or not an input: nothing.
        input->setState(1);
        edit->click(60, 55);
        input->setState(0);
        auto* shown = new GRBindingEdit(new GRRectangle(on.canvas, 0, 0, 5, 5, nullptr), result, never, "");
        shown->click(1, 1);
        // Still the one request from the first click, so neither the input in state 1 nor the
        // result field opened the editor.
        EXPECT_EQ(editor.calls.size(), 1u);
        // None of the clicks fired the action handed to the constructors.
        EXPECT_EQ(fired, Lines());

        edit->setEndAction(never, "closed");
        // The end action runs with the argument set with it, "closed", and not with the
        // constructor's "x".
        edit->fireEndAction();
        EXPECT_EQ(fired, Lines({"T_NEVER(closed)"}));
        shellSetEditorServices(nullptr);
    });
}
