// Menus and toolbar. The application registers them in code before the main
// window exists: one control per named action, for a toolbar button or a
// menu entry alike. Every control gets a command id (its registration index
// plus 2002); the main window is built from the menu-bar and toolbar
// descriptions made here, and the commands it reports come back here to fire
// the controls' actions.
//
// Labels are taken when a control is registered (toolbar) or its element is
// made (menus): a later change of language does not relabel them.
#pragma once

#include "GuiCmdWindow.h"

#include "BVObject.h"

#include <string>
#include <vector>

class BVAction;

// Command ids of the fixed toolbar entries and of the first control.
constexpr int MENU_MESSAGE_FIELD_ID = 2000;
constexpr int MENU_BLANK_BUTTON_ID = 2001;
constexpr int MENU_FIRST_CONTROL_ID = 2002;
// Registering more controls than this asks whether to end the program.
constexpr int MENU_MAX_CONTROLS = 3000;

// One registered control: the action it fires and the argument it hands on.
class MenuControl : public BVObject {
public:
    MenuControl(BVAction* action, int index, const char* argument);

    // Executes the action with the control's argument; the handler's result.
    int fire();
    int getCommandId() const { return index_ + MENU_FIRST_CONTROL_ID; }
    int getIndex() const { return index_; }
    BVAction* getAction() const { return action_; }
    const char* getArgument() const { return argument_.c_str(); }

    // Every control, in registration order; they live until the program ends.
    static const std::vector<MenuControl*>& all();

private:
    BVAction* action_;
    int index_;
    std::string argument_;
};

// One entry of the menu bar: a top menu (no top element) or an entry of one.
class MenuElement : public BVObject {
public:
    // Makes the element under the top menu (null: a new top menu) and fills
    // its menu record from the control. A top element that is not a top menu
    // is refused with the notice "Illegal top menu!"; the element then
    // belongs to no menu.
    MenuElement(MenuElement* top, MenuControl* control);

    MenuElement* getTop() const { return top_; }
    MenuControl* getControl() const { return control_; }
    // Label (the default text of the action's name), command id, sensitive.
    const GuiMenuItem& getRecord() const { return record_; }

    // The first top menu, in registration order, whose action has exactly
    // that name; null when none has.
    static MenuElement* findTop(const char* name);
    // The top menus in registration order, and the entries of each.
    static const std::vector<MenuElement*>& topMenus();
    static const std::vector<MenuElement*>& entriesOf(const MenuElement* top);

private:
    MenuElement* top_;
    MenuControl* control_;
    GuiMenuItem record_;
};

// Registers a toolbar button firing the action (an unknown name takes
// "ACTION_UNKNOWN"; nothing is registered when that is missing too, and null
// is returned). The group is not used.
MenuControl* rsrcAddTool(const char* actionName, const char* argument, const char* group);
// Makes the action of a top menu (its handler does nothing) and the top menu.
MenuControl* rsrcAddTopMenu(const char* name, const char* label);
// Registers a menu entry under the named top menu; the action is found as
// for rsrcAddTool. An unknown top menu is a FATAL record ("rsrcAddMenu",
// "ERROR") and the "Illegal top menu!" notice; the entry then shows nowhere.
MenuControl* rsrcAddMenu(const char* topName, const char* actionName, const char* argument);

// The menu bar: every top menu that has entries, with its entries, in
// registration order. A top menu without entries is left out and
// "createTheMenu: Discarded element" is printed on standard output.
std::vector<GuiMenuItem> createTheMenu();
// The toolbar of the group "toolbar": a button per tool, then the blank
// button (2001) and the message field (2000). Null for any other group.
const std::vector<GuiToolItem>* rsrcGetControls(const char* group);
// Fires the control of the command id; 1 when one was fired, else 0.
int rsrcDispatchCommand(int id);

// Enables the report and print controls exactly when the current task has
// something to report.
void rsrcUpdateReportControls();
// Disables the controls of the actions named in the blank-separated list,
// the report and print controls when there is nothing to report, and the
// tools and help entries whose program or document the installation does
// not name (rsrcNamesProgram); enables every other control.
void rsrcUpdatePageControls(const char* disabledActions);
// Shows the text in the toolbar's message field.
void rsrcShowMessage(const char* text);
