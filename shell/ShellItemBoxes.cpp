// The screen boxes of the bound items, for the tests that drive the real
// window from outside: with VELOMAR_ITEM_BOXES naming a file, every tick of
// the timer writes into it what the pane shows (see ShellApplication.h).
#include "ShellApplication.h"

#include "GRBinding.h"
#include "GRCanvas.h"
#include "GREdit.h"
#include "GRBaseEditChoice.h"
#include "GRPage.h"
#include "GRTag.h"
#include "MainApp.h"
#include "ShellMenus.h"
#include "UIProp.h"

#include "GuiBackend.h"
#include "GuiCanvasPane.h"
#include "GuiCmdWindow.h"

#include "BVAction.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Tabs and line ends would split a record: they become blanks.
std::string field(const char* text)
{
    // Null and empty text both come out as "-", so no column is ever blank. The text "a", tab, "b"
    // comes out as "a b".
    std::string out = text ? text : "";
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out.empty() ? "-" : out;
}

std::string pathOf(const BVVar* variable)
{
    return variable ? field(variable->getPathFrom(BVVar::getGlobalScope())) : "-";
}

// The canvas box in pane coordinates, cut to the viewport; false when
// nothing of it shows.
bool toPane(GRCanvas* canvas, int& x0, int& y0, int& x1, int& y1)
{
    // The corners are converted in place, so the caller's canvas coordinates are gone afterwards,
    // even when the result is false.
    canvas->canvasToView(x0, y0);
    canvas->canvasToView(x1, y1);
    canvas->viewToPane(x0, y0, x1, y1);
    const GRBBox& view = canvas->getViewport();
    // Each side is cut separately, and a box wholly outside ends up inverted. With view.x1 at 100,
    // a box from 90 to 120 becomes 90 to 100, while one from 105 to 120 becomes 105 to 100 and
    // fails the last test.
    if (x0 < view.x0) x0 = view.x0;
    if (y0 < view.y0) y0 = view.y0;
    if (x1 > view.x1) x1 = view.x1;
    if (y1 > view.y1) y1 = view.y1;
    return x0 <= x1 && y0 <= y1;
}

void record(std::ostringstream& out, const char* kind, const std::string& action,
            const std::string& argument, const std::string& part, int x0, int y0, int x1, int y1,
            const std::string& value)
{
    // Nine columns, with nothing escaped here: callers pass free text through field() first, or a
    // tab in it would shift the columns after it.
    out << kind << '\t' << action << '\t' << argument << '\t' << part << '\t' << x0 << '\t' << y0
        << '\t' << x1 << '\t' << y1 << '\t' << value << '\n';
}

void describeBinding(std::ostringstream& out, GRCanvas* canvas, GRBinding* binding)
{
    GRComp* comp = binding->getComp();
    if (!comp) return;
    const char* kind = "ITEM";
    std::string action = field(binding->getLabel());
    std::string argument = field(binding->getClickArg());
    std::string value = "-";
    // The order of the tests decides the kind when several apply: an editable binding is listed as
    // EDIT even if it can be clicked too. A binding that passes none of them stays an ITEM under
    // its label.
    if (binding->isEditable()) {
        kind = "EDIT";
        action = pathOf(binding->getVar());
        argument = "-";
        if (binding->getVar()) value = field(binding->getVar()->getDisplayValue());
    } else if (binding->isDraggable()) {
        kind = "DRAG";
    } else if (binding->isClickable()) {
        kind = "CLICK";
        action = binding->getAction() ? field(binding->getAction()->getName()) : "-";
    } else if (binding->getDropTarget()) {
        kind = "DROP";
    } else if (binding->getVar()) {
        kind = "VALUE";
        action = pathOf(binding->getVar());
        value = field(binding->getVar()->getDisplayValue());
    }
    // A tag shows where its members are: one record for each shown member.
    if (comp->classId() == GR_TAG) {
        // The class id tested above is what makes this cast valid.
        auto* tag = static_cast<GRTag*>(comp);
        for (int i = 0; i < tag->count(); ++i) {
            GRComp* member = tag->getComp(i);
            int x0, y0, x1, y1;
            // The tests before toPane() work on canvas coordinates, so the conversion has to come
            // last.
            if (!member->getAbsBBox(x0, y0, x1, y1) || !binding->hitTest(x0, y0, x1, y1)) continue;
            if (!member->intersects(x0, y0, x1, y1)) continue;
            if (!toPane(canvas, x0, y0, x1, y1)) continue;
            // The members share the binding's action and argument; the style name in the part
            // column helps to tell them apart.
            const char* style = member->getStyle() ? member->getStyle()->getName() : nullptr;
            record(out, kind, action, argument, field(style), x0, y0, x1, y1, value);
        }
        // The tag gets no record for its own box, even when none of its members shows.
        return;
    }
    int x0, y0, x1, y1;
    binding->getRect(x0, y0, x1, y1);
    // As for the members, the hit test needs the canvas coordinates and so runs before toPane()
    // overwrites them.
    if (!binding->hitTest(x0, y0, x1, y1) || !toPane(canvas, x0, y0, x1, y1)) return;
    record(out, kind, action, argument, "-", x0, y0, x1, y1, value);
}

// The lines of an open choice list, each with its text.
void describeChoices(std::ostringstream& out)
{
    // The cast below relies on isChoice(): another kind of editor is not a GRBaseEditChoice.
    if (!GREdit::isOpen() || !GREdit::isChoice()) return;
    auto* choice = static_cast<GRBaseEditChoice*>(GREdit::getEditor());
    const int height = choice->getLineHeight();
    for (int i = 0; i < choice->itemCount(); ++i) {
        const int y0 = choice->screenY() + i * height;
        record(out, "CHOICE", pathOf(GREdit::getVariable()), field(choice->item(i).c_str()), "-",
               choice->screenX(), y0, choice->screenX() + choice->getWidth() - 2 * choice->getMarginX(),
               y0 + height - 1, "-");
    }
}

// The toolbar's buttons, in pane coordinates (above the pane: negative),
// with their action and whether they can be pressed.
void describeTools(std::ostringstream& out, MainCmdWindow* window, int paneX, int paneY)
{
    const std::vector<MenuControl*>& controls = MenuControl::all();
    for (const GuiToolItem& item : window->toolItems()) {
        if (item.kind != GuiToolItem::button) continue;
        // Undoes getCommandId(): id 2005 is the control at index 3. The blank button, 2001, gives
        // -1 and is skipped by the range test.
        const int index = item.id - MENU_FIRST_CONTROL_ID;
        if (index < 0 || index >= static_cast<int>(controls.size())) continue;
        BVAction* action = controls[static_cast<std::size_t>(index)]->getAction();
        int x, y, width, height;
        if (!action || !window->widgetBox(item.id, x, y, width, height)) continue;
        // Subtracting the pane's origin moves the box into pane coordinates: a button at y 5 over
        // a pane that starts at y 40 is written with y -35.
        x -= paneX;
        y -= paneY;
        record(out, "TOOL", field(action->getName()), field(controls[static_cast<std::size_t>(index)]->getArgument()),
               "-", x, y, x + width - 1, y + height - 1, window->isSensitive(item.id) ? "on" : "off");
    }
}

// The menu bar's titles, in pane coordinates.
void describeMenus(std::ostringstream& out, MainCmdWindow* window, int paneX, int paneY)
{
    for (const MenuElement* top : MenuElement::topMenus()) {
        const MenuControl* control = top->getControl();
        int x, y, width, height;
        // The control is tested first because the later conditions use it; the box variables are
        // read only once widgetBox() has succeeded.
        if (!control || !control->getAction() ||
            !window->widgetBox(control->getCommandId(), x, y, width, height))
            continue;
        x -= paneX;
        y -= paneY;
        record(out, "MENU", field(control->getAction()->getName()), "-", "-", x, y, x + width - 1,
               y + height - 1, "-");
    }
}

std::string describePane()
{
    // The PAGE, STATUS, LAMP, MARK and EDITOR lines are written on every call, with "-" where the
    // page, window or editor is missing. The later records appear only when what they describe is
    // there.
    std::ostringstream out;
    GRPage* page = GRPage::getCurrent();
    out << "PAGE\t" << (page ? field(page->getName()) : "-") << '\n';
    MainCmdWindow* window = shellMainWindow();
    out << "STATUS\t" << (window ? field(window->getString(STATUS_RECALC_ID).c_str()) : "-") << '\n';
    out << "LAMP\t" << GRPage::getLampWord() << '\n';
    out << "MARK\t" << (window ? field(window->getString(STATUS_MODIFIED_ID).c_str()) : "-") << '\n';
    out << "EDITOR\t" << (GREdit::isOpen() ? pathOf(GREdit::getVariable()) : "-");
    if (GRBaseEdit* editor = GREdit::getEditor()) {
        // Its frame on the pane.
        const int x0 = editor->screenX() - editor->getMarginX();
        // The margins are taken off the origin, but the width and height are used whole. With
        // screenX() at 54, a margin of 4 and a width of 80, the frame runs from 50 to 129.
        const int y0 = editor->screenY() - editor->getMarginY();
        out << '\t' << x0 << '\t' << y0 << '\t' << x0 + editor->getWidth() - 1 << '\t'
            << y0 + editor->getHeight() - 1;
    }
    out << '\n';
    int paneX = 0, paneY = 0, paneWidth = 0, paneHeight = 0;
    // Menus and tools are described only inside this branch, since their boxes are given relative
    // to the pane's position found here.
    if (window && window->widgetBox(GUI_PANE_ID, paneX, paneY, paneWidth, paneHeight)) {
        out << "PANE\t" << paneX << '\t' << paneY << '\t' << paneWidth << '\t' << paneHeight << '\n';
        describeMenus(out, window, paneX, paneY);
        describeTools(out, window, paneX, paneY);
    }
    if (GuiCanvasPane* pane = GRPage::getPane()) {
        out << "BARS\t" << pane->hScrollVisible() << '\t' << pane->vScrollVisible() << '\n';
        out << "ROOM\t" << pane->roomWidth() << '\t' << pane->roomHeight() << '\t' << pane->vScrollBarWidth()
            << '\t' << pane->hScrollBarHeight() << '\n';
    }
    // The null test sits in the loop condition, so without a current page no canvas is listed.
    for (int c = 0; page && c < page->canvasCount(); ++c) {
        GRCanvas* canvas = page->getCanvas(c);
        const GRBBox& view = canvas->getViewport();
        out << "CANVAS\t" << field(canvas->getName()) << '\t' << view.x0 << '\t' << view.y0 << '\t'
            << view.x1 << '\t' << view.y1 << '\n';
        for (int i = 0; i < canvas->bindingCount(); ++i) {
            GRBinding* binding = canvas->listedBinding(i);
            // A binding the canvas lists but that is not registered gets no record, and
            // describeBinding() never touches it.
            if (GRBinding::isRegistered(binding)) describeBinding(out, canvas, binding);
        }
    }
    describeChoices(out);
    return out.str();
}

} // namespace

void shellWriteItemBoxes()
{
    // Read once, at the first call: a later change of the environment has no effect. When unset or
    // empty, the function returns before collecting anything.
    static const char* const target = std::getenv("VELOMAR_ITEM_BOXES");
    if (!target || !*target) return;
    // The listing last written successfully. An unchanged pane is not written again, so the target
    // is replaced only when something in the listing differs.
    static std::string last;
    const std::string now = describePane();
    if (now == last) return;
    // Written beside the target and renamed over it: a reader never sees
    // half a listing.
    const std::string temporary = std::string(target) + ".new";
    std::FILE* stream = std::fopen(temporary.c_str(), "w");
    if (!stream) return;
    const bool written = std::fwrite(now.data(), 1, now.size(), stream) == now.size();
    // The close comes first in the chain so that the stream is closed even after a short write,
    // and because buffered data may fail only then. Since last changes only after the rename
    // succeeds, a failed attempt is repeated at the next call.
    if (std::fclose(stream) == 0 && written && std::rename(temporary.c_str(), target) == 0) last = now;
}
