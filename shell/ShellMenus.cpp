/*
 * Keeps one registry of controls, menu elements and toolbar items, which the rsrcAdd functions
 * fill and the menu bar and toolbar descriptions are made from. A control's position in the
 * registry fixes its command id, and rsrcDispatchCommand() turns the id back into that position to
 * fire the action. A top menu has to be added before its entries, because each entry finds it by
 * name. The update functions set the enabled state on the action and, once there is a main window,
 * on its widget too.
 */
#include "ShellMenus.h"

#include "MainApp.h"
#include "ShellApplication.h"
#include "ShellResources.h"

#include "BVAction.h"
#include "BVErrZel.h"
#include "BVList.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVStr.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace {

struct MenuRegistry {
    // The position in this list is the control's index, so removing or reordering controls would
    // make command ids fire the wrong action.
    std::vector<MenuControl*> controls;
    std::vector<MenuElement*> elements;
    std::vector<MenuElement*> tops;
    // Only top menus have a key here, even while they have no entries; the MenuElement constructor
    // tells a valid top by it.
    std::map<const MenuElement*, std::vector<MenuElement*>> entries;
    std::vector<GuiToolItem> toolbar;
    // The number of tool buttons at the front of toolbar; the blank button and the message field
    // come after them.
    int tools = 0;
    std::string message;
};

MenuRegistry& registry()
{
    // Never deleted, so references to the registry stay valid while other static objects are
    // destroyed at exit.
    static MenuRegistry* made = new MenuRegistry;
    return *made;
}

// Made before the program's entry runs, empty.
const MenuRegistry& madeAtStart = registry();

bool isReportAction(const BVAction* action)
{
    const char* name = action->getName();
    return std::strcmp(name, "ACTION_REPORT") == 0 || std::strcmp(name, "ACTION_PRINT_QUORVEL") == 0;
}

BVAction* actionOrUnknown(const char* name)
{
    // The result is still null when the fallback is missing too, so callers test it before they
    // register anything.
    if (BVAction* action = BVAction::lookup(name)) return action;
    return BVAction::lookup("ACTION_UNKNOWN");
}

MenuControl* registerControl(BVAction* action, const char* argument)
{
    MenuRegistry& r = registry();
    const int index = static_cast<int>(r.controls.size());
    // The size before the insertion is the new index, so the question first comes with the 3001st
    // control. If rsrcAskExit() returns, the control is registered all the same.
    if (index >= MENU_MAX_CONTROLS) rsrcAskExit("Too many controls");
    auto* control = new MenuControl(action, index, argument);
    r.controls.push_back(control);
    return control;
}

// The tool's button takes the place of the fixed entries, which follow it.
void addToolEntry(MenuControl* control)
{
    MenuRegistry& r = registry();
    const char* name = control->getAction()->getName();
    // Cuts off the blank button and the message field, which are added again below. With two tools
    // the list holds four items; a third cuts it to two and leaves five.
    r.toolbar.resize(static_cast<std::size_t>(r.tools));
    GuiToolItem button;
    button.kind = GuiToolItem::button;
    button.title = BVMLing::textOrId(name);
    button.tip = BVMLing::defaultTextOrId(name);
    button.id = control->getCommandId();
    r.toolbar.push_back(button);
    ++r.tools;

    GuiToolItem blank;
    blank.kind = GuiToolItem::button;
    blank.title = "   ";
    blank.id = MENU_BLANK_BUTTON_ID;
    r.toolbar.push_back(blank);
    GuiToolItem field;
    field.kind = GuiToolItem::text;
    field.id = MENU_MESSAGE_FIELD_ID;
    field.size = 800;
    r.toolbar.push_back(field);
}

void setControlState(MenuControl* control, bool enabled)
{
    // The state belongs to the action, so controls sharing one must be given the same state. Both
    // callers decide by the action, which keeps them equal.
    control->getAction()->setEnabled(enabled ? 1 : 0);
    if (MainCmdWindow* window = shellMainWindow())
        window->setSensitive(control->getCommandId(), enabled);
}

} // namespace

// ---------------------------------------------------------------------------

MenuControl::MenuControl(BVAction* action, int index, const char* argument)
    : action_(action), index_(index), argument_(argument ? argument : "")
{
}

int MenuControl::fire() { return action_->fire(argument_.c_str()); }

const std::vector<MenuControl*>& MenuControl::all() { return registry().controls; }

MenuElement::MenuElement(MenuElement* top, MenuControl* control) : top_(top), control_(control)
{
    MenuRegistry& r = registry();
    if (top) {
        // Looked up with find() because operator[] would add a key and so turn any element into a
        // valid top.
        auto found = r.entries.find(top);
        if (found == r.entries.end())
            rsrcNotice("Illegal top menu!");
        else
            found->second.push_back(this);
    } else {
        r.tops.push_back(this);
        // Creates the empty entry list on purpose: without the key, entries of this menu would be
        // refused.
        r.entries[this];
    }
    r.elements.push_back(this);
    record_.label = BVMLing::defaultTextOrId(control->getAction()->getName());
    record_.id = control->getCommandId();
    record_.sensitive = true;
}

MenuElement* MenuElement::findTop(const char* name)
{
    if (!name) return nullptr;
    for (MenuElement* top : registry().tops)
        if (std::strcmp(top->control_->getAction()->getName(), name) == 0) return top;
    return nullptr;
}

const std::vector<MenuElement*>& MenuElement::topMenus() { return registry().tops; }

const std::vector<MenuElement*>& MenuElement::entriesOf(const MenuElement* top)
{
    // Gives callers a reference to something lasting when the element is no top menu.
    static const std::vector<MenuElement*> none;
    const auto found = registry().entries.find(top);
    return found == registry().entries.end() ? none : found->second;
}

// ---------------------------------------------------------------------------

MenuControl* rsrcAddTool(const char* actionName, const char* argument, const char* /*group*/)
{
    BVAction* action = actionOrUnknown(actionName);
    if (!action) return nullptr;
    MenuControl* control = registerControl(action, argument);
    addToolEntry(control);
    return control;
}

namespace {
int rsrcTopMenuHandler(const char* /*argument*/) { return 0; }
}

MenuControl* rsrcAddTopMenu(const char* name, const char* label)
{
    // A top menu gets an action of its own because findTop() compares action names; this name is
    // what rsrcAddMenu() must be given.
    auto* action = new BVAction(name, label, rsrcTopMenuHandler);
    MenuControl* control = registerControl(action, "");
    new MenuElement(nullptr, control);
    return control;
}

MenuControl* rsrcAddMenu(const char* topName, const char* actionName, const char* argument)
{
    BVAction* action = actionOrUnknown(actionName);
    if (!action) return nullptr;
    MenuControl* control = registerControl(action, argument);
    MenuElement* top = MenuElement::findTop(topName);
    if (!top) {
        bvFatal("rsrcAddMenu", "ERROR");
        rsrcNotice("Illegal top menu!");
    }
    // If no top was found, the null makes this element a top menu itself. It has no entries, so
    // createTheMenu() leaves it out of the bar.
    new MenuElement(top, control);
    return control;
}

std::vector<GuiMenuItem> createTheMenu()
{
    std::vector<GuiMenuItem> bar;
    for (const MenuElement* top : MenuElement::topMenus()) {
        const std::vector<MenuElement*>& entries = MenuElement::entriesOf(top);
        if (entries.empty()) {
            std::fputs("createTheMenu: Discarded element\n", stdout);
            std::fflush(stdout);
            continue;
        }
        // A copy, so the entries added below do not pile up in the stored record when the bar is
        // made again.
        GuiMenuItem menu = top->getRecord();
        for (const MenuElement* entry : entries) menu.entries.push_back(entry->getRecord());
        bar.push_back(menu);
    }
    return bar;
}

const std::vector<GuiToolItem>* rsrcGetControls(const char* group)
{
    if (!group || std::strcmp(group, "toolbar") != 0) return nullptr;
    // Points at the live list, which a later rsrcAddTool() changes.
    return &registry().toolbar;
}

int rsrcDispatchCommand(int id)
{
    const std::vector<MenuControl*>& controls = registry().controls;
    // The fixed ids 2000 and 2001 give -2 and -1 and are rejected below.
    const long index = static_cast<long>(id) - MENU_FIRST_CONTROL_ID;
    if (index < 0 || index >= static_cast<long>(controls.size())) return 0;
    controls[static_cast<std::size_t>(index)]->fire();
    return 1;
}

void rsrcUpdateReportControls()
{
    for (MenuControl* control : registry().controls)
        if (isReportAction(control->getAction()))
            setControlState(control, shellApplication()->isComponentSelected());
}

void rsrcUpdatePageControls(const char* disabledActions)
{
    // A null list counts as empty. The state is worked out afresh for every control, so one
    // disabled by an earlier call is enabled again when no reason remains.
    BVList<BVStr> words;
    words.splitWords(disabledActions ? disabledActions : "");
    for (MenuControl* control : registry().controls) {
        BVAction* action = control->getAction();
        bool disabled = false;
        for (int i = 0; i < words.count() && !disabled; ++i)
            disabled = words[i] == action->getName();
        if (!disabled && isReportAction(action))
            disabled = !shellApplication()->isComponentSelected();
        // A tool or help entry with nothing named to open would do nothing.
        if (!disabled) disabled = !rsrcNamesProgram(action->getName());
        setControlState(control, !disabled);
    }
}

void rsrcShowMessage(const char* text)
{
    // The text is stored even without a window, and null clears it.
    registry().message = text ? text : "";
    if (MainCmdWindow* window = shellMainWindow())
        window->setString(MENU_MESSAGE_FIELD_ID, registry().message.c_str());
}
