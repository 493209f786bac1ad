/*
 * Supplies the default application behind shellApplication: it names the text sheets, registers
 * tools and menus and shows the first page, while its remaining hooks do nothing or answer 0,
 * false or null. Callers go through the slot at the end, so an installed subclass replaces these
 * answers by overriding the virtual methods.
 */
#include "ShellApplication.h"

#include "ShellServiceSlot.h"

#include "GRPage.h"
#include "MainApp.h"
#include "ShellMenus.h"

#include "BVMLing.h"

#include <cstring>

ShellApplication::~ShellApplication() = default;

void ShellApplication::appInitLanguageSheets()
{
    BVMLing::addDefaultTextSheet("mling");
    BVMLing::addTextSheet("types");
    BVMLing::addTextSheet("label");
}

void ShellApplication::appInitMenus()
{
    static const char* const tools[] = {
        "ACTION_NEW",     "ACTION_OPEN",   "ACTION_SAVE",   "ACTION_BACK",
        "ACTION_PRINT_QUORVEL", "ACTION_REPORT", "ACTION_KNAPP1", "ACTION_KNAPP2",
        "ACTION_KNAPP3",  "ACTION_KNAPP4", "ACTION_QUIT"};
    for (const char* tool : tools) rsrcAddTool(tool, "", "toolbar");

    struct Menu {
        const char* key;
        const char* title;
    };
    static const Menu menus[] = {
        {"MENU_FILE", "File"}, {"MENU_OPTIONS", "Options"}, {"MENU_HELP", "Help"}};
    struct Entry {
        const char* menu;
        const char* action;
        const char* argument;
    };
    static const Entry entries[] = {
        {"MENU_FILE", "ACTION_NEW", ""},
        {"MENU_FILE", "ACTION_OPEN", ""},
        {"MENU_FILE", "ACTION_SAVE", ""},
        {"MENU_FILE", "ACTION_SAVEAS", ""},
        {"MENU_FILE", "ACTION_PRINT_QUORVEL", ""},
        {"MENU_FILE", "ACTION_QUIT", ""},
        {"MENU_OPTIONS", "ACTION_EDIT_PREFERENCES", ""},
        {"MENU_OPTIONS", "ACTION_EDIT_UNITS", ""},
        {"MENU_OPTIONS", "ACTION_REFRESH", ""},
        {"MENU_HELP", "ACTION_ABOUT", ""},
        {"MENU_HELP", "ACTION_MANUAL", "manual"},
        {"MENU_HELP", "ACTION_TABLES", "tables"},
    };
    // Each menu is added before its entries, which refer to it by key. The inner loop picks the
    // entries by comparing keys, so MENU_OPTIONS takes the seventh to ninth of the twelve; an
    // entry whose key matches no menu would be left out without notice.
    for (const Menu& menu : menus) {
        rsrcAddTopMenu(menu.key, menu.title);
        for (const Entry& entry : entries)
            if (std::strcmp(entry.menu, menu.key) == 0)
                rsrcAddMenu(menu.key, entry.action, entry.argument);
    }
}

int ShellApplication::appStart(int /*argc*/, char** /*argv*/)
{
    theMainApp().setTitle("VelomarTM");
    GRPage::showPage("PAGE_MAIN", 0);
    return 0;
}

int ShellApplication::NON_ACTION_UPDATESIM(const char* /*argument*/) { return 0; }

// shellNew passes 0 and shellOpen passes 1, both after the instance file has been read and the
// page redrawn.
void ShellApplication::restoreTaskAfterLoad(int) {}

// Closing a project calls this before it resets the project variables.
void ShellApplication::clearAllLists() {}

bool ShellApplication::isComponentSelected() { return false; }

// shellOpen hands this to instanceTextCutShort when it checks that a project file is complete.
const char* ShellApplication::projectListPath() { return nullptr; }

namespace {
ShellServiceSlot<ShellApplication> slot;
}

ShellApplication* shellApplication() { return slot.get(); }

ShellApplication* shellSetApplication(ShellApplication* application) { return slot.set(application); }
