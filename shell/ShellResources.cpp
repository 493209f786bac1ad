/*
 * Keeps the shell's actions, file kinds and structure descriptions as tables and creates the
 * objects by walking through them. rsrcInitActionsAndFiles is to run before shellDefineStructs,
 * which looks up by name the actions it attaches to the preferences. After that an action reaches
 * its handler through the function pointer of its row, with one argument text. The project actions
 * go on from there to the file services, and quitting goes to the application object.
 */
#include "ShellResources.h"

#include "MainApp.h"
#include "ShellFileServices.h"
#include "ShellPrompts.h"

#include "BVAction.h"
#include "BVFil.h"
#include "BVEnum.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVVar.h"

namespace {

// The action table needs plain function pointers, so each member function of the file services
// gets a free function around it. The services are fetched at every call, which lets services
// installed after the registration take effect.
int projectNew(const char* argument) { return shellFileServices()->shellNew(argument); }
int projectOpen(const char* argument) { return shellFileServices()->shellOpen(argument); }
int projectClose(const char* argument) { return shellFileServices()->shellClose(argument); }
int projectSaveWithDialog(const char* argument)
{
    return shellFileServices()->shellSaveWithDialog(argument);
}
int projectSave(const char* argument) { return shellFileServices()->shellSave(argument); }
int projectSaveAs(const char* argument) { return shellFileServices()->shellSaveAs(argument); }

struct ActionRow {
    const char* name;
    const char* label;
    int (*handler)(const char*);
};

// The name identifies an action, the label does not: ACTION_SAVE and ACTION_SAVE_WITH_DIALOG are
// both labelled "Save". Three of the names are written again in shellDefineStructs and have to be
// changed in both places.
const ActionRow shellActions[] = {
    {"ACTION_TIMER_ABOUT", "About", shellTimerAbout},
    {"ACTION_KNAPP1", "KNAPP1", rsrcLaunchKnapp1},
    {"ACTION_KNAPP2", "KNAPP2", rsrcLaunchKnapp2},
    {"ACTION_KNAPP3", "KNAPP3", rsrcLaunchKnapp3},
    {"ACTION_KNAPP4", "KNAPP4", exportCurrentData},
    {"ACTION_ABOUT", "About", rsrcAbout},
    {"ACTION_UNKNOWN", "Unknown", shellUnknownAction},
    {"ACTION_PAGESELECT", "Select page", shellPageSelect},
    {"ACTION_BACK", "Back", rsrcBack},
    {"ACTION_EDIT_PREFERENCES", "Edit preferences", shellEditPreferences},
    {"ACTION_EDIT_UNITS", "Edit units", rsrcEditUnits},
    {"ACTION_HOTHELP", "Help on hot item", shellHotHelp},
    {"ACTION_PRINT", "Print", shellPrintCanvas},
    {"ACTION_NOTICE", "Notice dialog", shellNotice},
    {"ACTION_MANUAL", "Manual", rsrcLaunchManual},
    {"ACTION_TABLES", "Tables", rsrcLaunchTables},
    {"ACTION_REFRESH", "Refresh", shellRefresh},
    {"ACTION_QUIT", "Quit", shellQuit},
    {"ACTION_NEW", "New", projectNew},
    {"ACTION_OPEN", "Open", projectOpen},
    {"ACTION_CLOSE", "Close", projectClose},
    {"ACTION_SAVE_WITH_DIALOG", "Save", projectSaveWithDialog},
    {"ACTION_SAVE", "Save", projectSave},
    {"ACTION_SAVEAS", "Save as", projectSaveAs},
    {"ACTION_UNITSYSTEM", "Unit", shellUnitSystem},
    {"ACTION_SETLANGUAGE", "Language", shellSetLanguage},
    {"ACTION_CHANGEFONT", "Change font", shellChangeFont},
};

// The mode decides which base name rsrcAddFile starts with; baseName, when given, replaces it
// afterwards.
struct FileRow {
    const char* name;
    int mode;
    const char* extension;
    const char* description;
    const char* baseName;  // null: the kind's own name, or for mode 3 the project's
};

const FileRow shellFiles[] = {
    {"FILE_ACD", 1, ".txt", "File with ACAD graphics", nullptr},
    {"FILE_FLG", 1, ".flg", "File with BRIV graphics", nullptr},
    {"FILE_VBM", 1, ".vbm", "File with vbm graphics", nullptr},
    {"FILE_XPM", 1, ".xpm", "File with xpm graphics", nullptr},
    {"FILE_XBM", 1, ".xbm", "File with xbm graphics", nullptr},
    {"FILE_BMP", 1, ".bmp", "File with bmp graphics", nullptr},
    {"FILE_LNG", 1, ".lng", "Input file with language definitions", nullptr},
    {"FILE_LNX", 1, ".lnx", "Output file with language definitions", nullptr},
    {"FILE_DBA", 1, ".dba", "File with database sheet", nullptr},
    {"FILE_PDF", 1, ".pdf", "File with pdf information", nullptr},
    {"FILE_TPL", 1, ".tpl", "Default input file template", "default"},
    {"FILE_PRF", 1, ".prf", "File with preferences", "briv"},
    {"FILE_PRU", 1, ".pru", "File with unit preferences", "briv"},
    {"FILE_ERR", 1, ".err", "File with BRIV error log", "briv"},
    {"FILE_INP", 3, ".zel", "Input file", nullptr},
    {"FILE_RES", 3, ".zeo", "Result file", nullptr},
};

// Parsed one by one from top to bottom, so a structure's own line stays ahead of its members,
// which name it in their first column. The line for FONT under _PREF makes the variable reached as
// "_PREF.FONT". The last entry is treated apart by shellDefineStructs, so a new line belongs
// somewhere before it.
const char* const shellStructLines[] = {
    "      * T_STRUCT  _BRIV      c_p      *   *   * {Struct for BRIV data}",
    "  _BRIV T_STRING  INFO       s_p      null   *   * {Information}",
    "  _BRIV T_STRING  PRJ_INFO   s_p      null     *   * {PRJ_INFO}",
    "  _BRIV T_STRING  DATE       s_p      null   *   * {Date}",
    "  _BRIV T_STRING  PROJECT    s_p      unnamed   *   * {Project}",
    "  _BRIV T_STRING  FILE       s_p      unnamed   *   * {File}",
    "  _BRIV T_STRING  PAGE_HIST  s_p      null   *   * {Page history}",
    "      * T_STRUCT   _PREF            pref      *   *   * {Struct for preferences}",
    "_PREF   T_ENUM     LANGUAGE         pref      0   UK  * {Current language}",
    "_PREF   T_ENUM     UNITSYSTEM       pref      0   Undefined   * {Current units}",
    "_PREF   T_ENUM     FONT             pref      1   10;12;14   * {Base fontsize}",
    // The recommended velocities in m/s, the base unit of T_VELOCITY: above
    // zero and within what a refrigerant line can carry, so that the editor
    // and the preference file refuse a velocity that would size every line
    // to the smallest or largest size there is.
    "_PREF   T_VELOCITY PREF_RECVEL_HOT  pref      15  0.1 50 {Recomended design velocity, hotgas line}",
    "_PREF   T_VELOCITY PREF_RECVEL_WET  pref      12  0.1 50 {Recomended design velocity, wet line}",
    "_PREF   T_VELOCITY PREF_RECVEL_DRY  pref      10  0.1 50 {Recomended design velocity, dry gas line}",
    "_PREF   T_VELOCITY PREF_RECVEL_LIQ  pref      1   0.1 50 {Recomended design velocity, liquid line}",
    "      * T_STRUCT  _UNIT        pref      *   *   * {Struct for units}",
};

// A path that names no variable is passed over silently, so a misspelt path shows up only as a
// change that fires no action.
void bindChangeAction(const char* path, const char* actionName)
{
    if (BVVar* variable = BVVar::lookupGlobal(BVStr(path), 1))
        variable->setChangeAction(BVAction::lookup(actionName));
}

} // namespace

BVFil* rsrcAddFile(const char* name, int mode, const char* extension, const char* description)
{
    // The third argument is the base name to start with: FILE_BMP with mode 1 starts as
    // "FILE_BMP", FILE_INP with mode 3 as an empty text.
    return new BVFil(name, mode, mode == 3 ? "" : name, extension, description);
}

void rsrcInitActionsAndFiles()
{
    // The pointer is not kept here; bindChangeAction gets at the action again through
    // BVAction::lookup. A second run would create a second object for every name.
    for (const ActionRow& row : shellActions) new BVAction(row.name, row.label, row.handler);
    for (const FileRow& row : shellFiles) {
        BVFil* kind = rsrcAddFile(row.name, row.mode, row.extension, row.description);
        // A null leaves the name from rsrcAddFile in place: FILE_ERR changes from "FILE_ERR" to
        // "briv", while FILE_PDF stays "FILE_PDF".
        if (row.baseName) kind->setBaseName(row.baseName);
    }
}

void shellDefineStructs()
{
    // Counted from the array, so an added line is picked up by itself. With the present 16 lines
    // the loop takes indexes 0 to 14 and index 15 is left for the end.
    constexpr int lines = sizeof shellStructLines / sizeof shellStructLines[0];
    // The last line, _UNIT, follows the binding of the change actions.
    for (int i = 0; i < lines - 1; ++i) BVVar::parseFromString(BVStr(shellStructLines[i]));
    // The loop above must have run, since a binding is dropped when its variable does not exist
    // yet.
    bindChangeAction("_PREF.LANGUAGE", "ACTION_SETLANGUAGE");
    bindChangeAction("_PREF.UNITSYSTEM", "ACTION_UNITSYSTEM");
    bindChangeAction("_PREF.FONT", "ACTION_CHANGEFONT");
    // The languages are the codes of the language files, found after the
    // preference file has been read; the unit systems are those of the unit
    // table, which may lack the one the preferences name ("Undefined" at
    // first).
    for (const char* path : {"_PREF.LANGUAGE", "_PREF.UNITSYSTEM"})
        if (BVVar* choice = BVVar::lookupGlobal(BVStr(path), 0))
            if (choice->classId() == BV_ENUM) static_cast<BVEnum*>(choice)->setOpenChoices(true);
    BVVar::parseFromString(BVStr(shellStructLines[lines - 1]));
    // INFO is described with null in the table and receives its text only here, once its line has
    // been parsed.
    if (BVVar* info = BVVar::lookupGlobal(BVStr("_BRIV.INFO"), 1))
        info->setCValue(BVStr(BVMLing::text("TXT_INFODEFAULT", "Info text")));
}

int shellTimerAbout(const char* /*argument*/) { return 0; }

int shellUnknownAction(const char* /*argument*/)
{
    rsrcNotice("An unknown action was requested...");
    return 0;
}

// Asks nothing itself, unlike MainShell::askExit; the 0 is answered only if exit() returns.
int shellQuit(const char* /*argument*/)
{
    theMainApp().exit();
    return 0;
}
