// The canvases' pointer input: hit test, press, motion and release, and the
// one interaction state they share.
#include "GRCanvas.h"

#include "GREdit.h"
#include "GRFeedback.h"
#include "GRPage.h"
#include "MainCanvasPane.h"
#include "ShellPrompts.h"

#include "GRComp.h"

#include "BVAction.h"
#include "BVLogicalPage.h"

#include <cstdio>
#include <cstdlib>

namespace {

int interactionState = GR_STATE_IDLE;
// The last press, in pane coordinates plus the pressed canvas's scroll offsets.
int pressX = 0;
int pressY = 0;
GRBinding* pressed = nullptr;
// The canvas that received the last pointer motion.
GRCanvas* entered = nullptr;

// The press holds its binding until the next press, or until the pointer
// leaves every canvas.
void setPressed(GRBinding* binding)
{
    // Pressing the same binding again leaves its hold alone. Otherwise the new binding is held
    // before the old one is let go.
    if (binding == pressed) return;
    GRBinding::hold(binding);
    GRBinding::letGo(pressed);
    pressed = binding;
}

// Whether the binding may answer a hit test in the present state.
bool passesFilter(GRBinding* binding)
{
    // A press on nothing falls to the default, so no binding answers until the release. While
    // pressing or editing only the pressed binding can be hit, and a drag sees only drop targets
    // other than its own source.
    switch (interactionState) {
    case GR_STATE_IDLE:
        // A binding that only receives drops is passed over.
        return binding->isDraggable() || binding->isClickable() || !binding->getDropTarget();
    case GR_STATE_PRESSING:
    case GR_STATE_EDITING:
        return binding == pressed;
    case GR_STATE_DRAGGING:
        return binding != pressed && binding->getDropTarget();
    default:
        return false;
    }
}

} // namespace

void GRCanvas::setInteractionState(int state) { interactionState = state; }

int GRCanvas::getInteractionState() { return interactionState; }

GRBinding* GRCanvas::pressedBinding() { return pressed; }

// The first match in list order wins. The answer depends on the interaction state through
// passesFilter, so callers hit-test before they change the state.
GRBinding* GRCanvas::bindingAt(int x0, int y0, int x1, int y1)
{
    GRBinding* found = nullptr;
    for (int i = 0; i < bindingCount() && !found; ++i) {
        GRBinding* binding = listedBinding(i);
        // Registration is checked first, so that hitTest is not called on a listed binding that is
        // no longer registered.
        if (GRBinding::isRegistered(binding) && binding->hitTest(x0, y0, x1, y1) && passesFilter(binding))
            found = binding;
    }
    rsrcSetStatus(found ? found->getStatusText() : "");
    return found;
}

void GRCanvas::buttonPress(int x, int y)
{
    GRBinding::Busy busy;
    const int paneX = x;
    const int paneY = y;
    viewToCanvas(x, y);
    pressX = x;
    pressY = y;
    const int button = shellGetButton();
    // An open editor gets the press alone, in pane coordinates; the pressed binding stays as it
    // was, and the release decides whether the editor closes.
    if (GREdit::isOpen()) {
        GREdit::buttonPress(paneX, paneY, button);
        return;
    }
    paneToViewPoint(x, y);
    GRBinding* b = bindingAt(x, y, x, y);
    // Drop targets are never pressed.
    if (b && b->getDropTarget()) b = nullptr;
    setPressed(b);
    if (!b) {
        setInteractionState(GR_STATE_PRESSED_NOTHING);
    } else {
        // The order decides for bindings that are several things at once: one both clickable and
        // draggable is pressed, never dragged. Only button 1 edits or drags; with button 3 the
        // same binding goes to PRESSING, whose release opens the popup.
        if (b->isEditable()) {
            setInteractionState(button == 1 ? GR_STATE_EDITING : GR_STATE_PRESSING);
        } else if (b->isClickable()) {
            setInteractionState(GR_STATE_PRESSING);
        } else if (b->isDraggable() && button == 1) {
            setInteractionState(GR_STATE_DRAGGING);
            GRFeedback::setDragSource(b, x, y, 2);
        } else {
            setInteractionState(GR_STATE_PRESSING);
        }
    }
    // The release clicks only what is both hit and hovered, and GREdit finds the edited field
    // through the hover, so it must be on the pressed binding even without a motion before.
    GRFeedback::setHover(b, x, y, 2);
}

void GRCanvas::mouseMove(int x, int y)
{
    GRBinding::Busy busy;
    viewToCanvas(x, y);
    if (entered && entered != this) entered->leave();
    entered = this;
    paneToViewPoint(x, y);
    GRBinding* b = bindingAt(x, y, x, y);
    switch (interactionState) {
    case GR_STATE_IDLE:
        // bindingAt has already put up the status text; a binding that can be neither clicked nor
        // dragged gets that and no hover look.
        if (b && !b->isClickable() && !b->isDraggable()) b = nullptr;
        GRFeedback::setHover(b, x, y, 1);
        break;
    case GR_STATE_PRESSING:
        // The pressed look goes while the pointer is off the item.
        if (b != pressed) b = nullptr;
        GRFeedback::setHover(b, x, y, 2);
        break;
    case GR_STATE_DRAGGING:
        GRFeedback::moveDrag(this, x, y);
        GRFeedback::setDropTarget(b, x, y, 1);
        break;
    // While editing, motion leaves the hover on the field: GREdit takes the component and its
    // canvas from it when it accepts or cancels.
    default:
        break;
    }
}

void GRCanvas::buttonRelease(int x, int y)
{
    // The hit and hovered bindings stay in locals while their actions run.
    GRBinding::Busy busy;
    const int paneX = x;
    const int paneY = y;
    viewToCanvas(x, y);
    // Matters only at the end of a drag. Both distances must be below the tolerance; one equal to
    // it is already a move. Scroll offsets are included, so scrolling between press and release
    // counts as movement.
    const bool isClick =
        std::abs(x - pressX) < GR_CLICK_TOLERANCE && std::abs(y - pressY) < GR_CLICK_TOLERANCE;
    const int button = shellGetButton();

    if (GREdit::isOpen()) {
        // The pane hands releases to an open editor itself; this is for
        // callers that reach the canvas directly.
        if (!GREdit::buttonRelease(paneX, paneY, button) || GREdit::isChoice()) GREdit::editAccept();
        // Idle even when a text editor stays open after a release inside it.
        setInteractionState(GR_STATE_IDLE);
    } else {
        paneToViewPoint(x, y);
        GRBinding* b = bindingAt(x, y, x, y);
        switch (interactionState) {
        case GR_STATE_IDLE:
            std::fputs("GRCanvas::buttonRelease; IDLE???\n", stdout);
            std::fflush(stdout);
            break;
        case GR_STATE_PRESSING: {
            // Set before the action runs, so that a state the click sets is not overwritten.
            setInteractionState(GR_STATE_IDLE);
            GRBinding* h = GRFeedback::hoverBinding();
            if (h && b == h) {
                if (button == 1)
                    h->click(x, y);
                else if (button == 3)
                    h->popup();
            }
            break;
        }
        case GR_STATE_EDITING: {
            GRBinding* h = GRFeedback::hoverBinding();
            if (h && b == h) {
                if (button == 3) {
                    h->popup();
                } else {
                    setInteractionState(GR_STATE_IDLE);
                    h->click(x, y);  // an edit binding opens its editor
                }
            }
            // startEdit leaves the drawing to this call, which does nothing when no editor was
            // opened.
            GREdit::drawOpen();
            setInteractionState(GR_STATE_EDITING);
            break;
        }
        case GR_STATE_DRAGGING: {
            // Moved to the release point first, since dragRect reports the rectangle last shown.
            GRFeedback::moveDrag(this, x, y);
            GRComp* source = GRFeedback::dragComp();
            GRComp* target = b ? b->getComp() : nullptr;
            GRComp* receiver = GRFeedback::dropReceiver();
            if (!source) fatal("buttonRelease", "Internal error 1");
            int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
            // The receiver was remembered by the last motion; the target is hit now. With both and
            // a real move, the source is dropped on the target. A target without that makes it a
            // click on the dragged binding. With neither, the dragged binding's own drop runs, and
            // a receiver without a target does nothing.
            if (receiver && target && !isClick) {
                GRFeedback::dragRect(rx0, ry0, rx1, ry1);
                if (source) source->dropped();
                receiver->drop(source, target, rx0, ry0, rx1, ry1);
                GRPage::redraw(1);
            } else if (target) {
                if (GRBinding* dragged = GRFeedback::dragBinding()) dragged->click(x, y);
            } else if (!receiver) {
                if (GRBinding* dragged = GRFeedback::dragBinding()) dragged->drop();
                GRPage::redraw(1);
            }
            setInteractionState(GR_STATE_IDLE);
            BVAction::executeByName("ACTION_TOUCHSIM", "");
            break;
        }
        case GR_STATE_PRESSED_NOTHING:
            setInteractionState(GR_STATE_IDLE);
            if (GRPage* page = GRPage::getCurrent()) {
                if (page->getClickMode() == 2) {
                    // Leaving here skips the two resets below; a press on nothing has set neither
                    // feedback itself.
                    BVLogicalPage::goBack();
                    return;
                }
            }
            break;
        default:
            break;
        }
    }
    GRFeedback::setDragSource(nullptr, 0, 0, 0);
    GRFeedback::setDropTarget(nullptr, 0, 0, 0);
}

// Abandons a press, edit or drag without running its click or drop. When idle it changes nothing,
// so the hover and the held binding stay.
void GRCanvas::endInteraction()
{
    if (interactionState == GR_STATE_IDLE) return;
    setInteractionState(GR_STATE_IDLE);
    setPressed(nullptr);
    GRFeedback::setHover(nullptr, 0, 0, 0);
    GRFeedback::setDragSource(nullptr, 0, 0, 0);
    GRFeedback::setDropTarget(nullptr, 0, 0, 0);
}
