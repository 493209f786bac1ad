/*
 * Turns the actions of the pages into changes of global variables, of the series list and of the
 * page shown. The handler picks a helper by action id and leaves ids it does not list to the base
 * class. The selections of task, plant system and line share one path: the argument becomes a key,
 * the key an index in the variable's enumeration, the present value is kept as the previous one,
 * and then the new choice is made. Choosing the type or basis of the single task forces a
 * recalculation at once.
 */
#include "AppActions.h"

#include "AppDriver.h"
#include "AppPrint.h"
#include "AppStart.h"
#include "QVComp.h"
#include "QVCompListTable.h"
#include "QVCompPalette.h"
#include "QVReportCanvas.h"

#include "GRCanvas.h"
#include "GRPage.h"
#include "GRVarSelector.h"
#include "ShellApplication.h"

#include "comp_size.h"
#include "comp_type.h"
#include "list_store.h"
#include "report_file.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// What "PREV" gives before a first selection. Each successful selection stores here the value it
// replaces, so two "PREV" in a row swap: with A stored and B selected, the first selects A and
// stores B, the second selects B again. "CURRENT" stores the present value, after which "PREV"
// stays on it.
std::string previousLine = "LINE_NONE";
std::string previousSystem = "SYSTEM_FLOOD";
std::string previousTask = "TASK_NONE";

// A std::string must not be built from null, nor null passed to a %s format, and an action's
// argument may be null.
const char* orEmpty(const char* text) { return text ? text : ""; }

void setValue(const char* path, const char* value)
{
    if (BVVar* variable = BVVar::lookupGlobal(BVStr(path), 0)) variable->setCValue(BVStr(value));
}

// A variable that does not exist reads as empty text. The answer is a copy, so it stays as it was
// when the variable changes later.
std::string valueText(const char* path)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path), 0);
    return variable ? variable->getCValue() : "";
}

int pageSelect(const char* page) { return BVAction::executeByName("ACTION_PAGESELECT", page); }

void redrawCurrentPage() { GRPage::redraw(1); }

// The selection handlers report on the series list table, the object the
// selection serves.
void selectionFatal(const char* method, const char* format, const char* argument = nullptr)
{
    if (QVCompListTable* table = QVCompListTable::instance())
        table->fatal(method, format, argument);
    else
        bvFatal(method, format, argument);
}

// The argument with "CURRENT" and "PREV" replaced.
std::string resolveSelection(const char* argument, const char* path, const std::string& previous)
{
    const std::string text = orEmpty(argument);
    if (text == "CURRENT") return valueText(path);
    if (text == "PREV") return previous;
    return text;
}

// The choice's index in the enumeration at the path; -1 with the fatal
// record "Internal error 0" (no enumeration) or "Internal error 1, unknown
// <what>: <key>".
int findChoice(const char* method, const char* path, const std::string& key, const char* unknownFormat,
               BVEnum*& enumeration)
{
    // Set even when the key is unknown; callers use the enumeration after an index of 0 or more.
    enumeration = BVEnum::lookupGlobal(BVStr(path));
    if (!enumeration) {
        selectionFatal(method, "Internal error 0");
        return -1;
    }
    const int index = enumeration->indexOf(BVStr(key.c_str()));
    if (index < 0) selectionFatal(method, unknownFormat, key.c_str());
    return index;
}

int selectTask(const char* argument)
{
    const char* const method = "ACTION_SELECT_TASK";
    // Cleared before the key is checked, so an unknown task leaves the single type at "NONE" too.
    setValue("SINGLEVAR.KEY_SNGLTY", "NONE");
    const std::string task = resolveSelection(argument, "GLOBVAR.KEY_TASK", previousTask);
    BVEnum* tasks = nullptr;
    const int index = findChoice(method, "GLOBVAR.KEY_TASK", task, "Internal error 1, unknown task: %s", tasks);
    if (index < 0) return 0;
    // Read before select(), which replaces the value. The key in `task` is a copy, so a "PREV"
    // selection is not disturbed by overwriting its source.
    previousTask = tasks->getCValue();
    tasks->select(index);
    if (GRVarSelector* selector = appTaskSelector()) selector->update();
    // The cases are positions in the enumeration of GLOBVAR.KEY_TASK; a change in the order of its
    // choices must be followed here.
    switch (index) {
    case 0: pageSelect("PAGE_TASK_SELECT"); break;
    case 1:
    // Both tasks go on through the system selection, which chooses the flooded plant, opens its
    // page and stores the plant chosen until now as the previous system.
    case 2: BVAction::executeByName("ACTION_SELECT_SYSTEM", "SYSTEM_FLOOD"); break;
    case 3: pageSelect("PAGE_SAFETY"); break;
    default: selectionFatal(method, "Internal error 1, unknown task: %s", task.c_str()); break;
    }
    if (QVListStore* store = QVListStore::instance()) store->GenerateSingle();
    redrawCurrentPage();
    return 0;
}

int selectSystem(const char* argument)
{
    const char* const method = "ACTION_SELECT_SYSTEM";
    setValue("SINGLEVAR.KEY_SNGLTY", "NONE");
    const std::string system = resolveSelection(argument, "GLOBVAR.KEY_SYSTEM", previousSystem);
    BVEnum* systems = nullptr;
    const int index =
        findChoice(method, "GLOBVAR.KEY_SYSTEM", system, "Internal error 1, unknown system: %s", systems);
    if (index < 0) return 0;
    previousSystem = systems->getCValue();
    systems->select(index);
    if (GRVarSelector* selector = appSystemSelector()) selector->update();
    // The page is named after the key: "SYSTEM_FLOOD" opens "PAGE_SYSTEM_FLOOD". A new system
    // needs a page of that name.
    return pageSelect(("PAGE_" + system).c_str());
}

int selectLine(const char* argument)
{
    const char* const method = "ACTION_SELECT_LINE";
    const std::string line = resolveSelection(argument, "GLOBVAR.KEY_LINE", previousLine);
    BVEnum* lines = nullptr;
    const int index = findChoice(method, "GLOBVAR.KEY_LINE", line, "Internal error 1, unknown line: %s", lines);
    if (index < 0) return 0;
    previousLine = lines->getCValue();
    lines->select(index);
    if (line == "LINE_NONE") pageSelect("PAGE_SYSTEM_FLOOD");
    if (QVCompListTable* table = QVCompListTable::instance()) table->selectTubeLine(line.c_str());
    // The design size follows the recommended size of the line. "No size"
    // (-9999) lies below the design size's minimum and is stored all the
    // same, as the calculation stores it: the number never stays behind its
    // text.
    const int n = appRoundSize(getSizeAtLeast(BVVar::lookupValueDouble(BVStr("GLOBVAR.REC_SIZE"))));
    // A standard size of 80 is stored as "DN80" and 80; no size as "DN-9999" and -9999. The text
    // is written first, so that nothing comes between lifting the range check and writing the
    // number it is lifted for.
    setValue("GLOBVAR.DESIGN_SIZE_S", ("DN" + std::to_string(n)).c_str());
    BVVar::skipNextRangeCheck();
    setValue("GLOBVAR.DESIGN_SIZE", std::to_string(n).c_str());
    redrawCurrentPage();
    return 0;
}

int resetSystem()
{
    setValue("SINGLEVAR.KEY_SNGLTY", "NONE");
    setValue("GLOBVAR.KEY_LINE", "LINE_NONE");
    if (QVCompListTable* table = QVCompListTable::instance()) table->selectTubeLine("LINE_NONE");
    // Forgotten as well, so that "PREV" after a reset does not bring back the line that was
    // dropped.
    previousLine = "LINE_NONE";
    return 0;
}

int gotoTask()
{
    BVVar* task = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 0);
    const std::string key = task ? task->getCValue() : "TASK_ZZZ";
    // Drops the five characters of "TASK_": "TASK_SERIES" opens "PAGE_SERIES". The length check
    // matters because substr(5) throws on a shorter text.
    const std::string rest = key.size() > 5 ? key.substr(5) : "";
    return pageSelect(("PAGE_" + rest).c_str());
}

// Every unlocked component of the series list takes the model of its type
// that suits the design size best.
int adapt()
{
    QVCompListTable* table = QVCompListTable::instance();
    if (!table) return 0;
    const int n = table->count();
    const double size = BVVar::lookupValueDouble(BVStr("GLOBVAR.DESIGN_SIZE"));
    for (int i = 0; i < n; ++i) {
        BVStruct* structure = table->getStruct(i);
        if (!structure) continue;
        const std::string type = structure->getFieldValue(BVStr("TYPEID"));
        // Any text but "UNLOCKED", an empty one included, counts as locked and keeps its model.
        if (std::string(structure->getFieldValue(BVStr("LOCKED"))) != "UNLOCKED") continue;
        // A type without a suitable model leaves the component as it is.
        if (QVCompSize* best = QVCompType::getBestOnSize(type.c_str(), size)) {
            const std::string model = best->getName();
            QVCompType::assignStruct(model.c_str(), structure);
        }
    }
    return 0;
}

// The palette rebuilt for the task and group of now.
void rebuildPalette(bool drawIt)
{
    QVCompPalette* palette = QVCompPalette::instance();
    if (!palette) return;
    palette->invalidate();
    palette->layout();
    // A task change stops here; selectTask redraws the page itself at its end. A group change has
    // to draw the palette and the page.
    if (!drawIt) return;
    if (auto* canvas = static_cast<GRCanvas*>(palette->getCanvas())) canvas->draw(1);
    redrawCurrentPage();
}

int report(const char* argument)
{
    if (!shellApplication()->isComponentSelected()) {
        rsrcNotice("No component selected");
        return 0;
    }
    GRPage* current = GRPage::getCurrent();
    // Nothing is written again when the page named by the argument is already showing.
    if (current && utilCompare(current->getName(), orEmpty(argument)) == 0) return 0;
    // The failure is already recorded as a warning by the writer; the user stays on the present
    // page.
    if (!report_write_result_file()) return 0;
    QVReportCanvas* canvas = QVReportCanvas::getInstance();
    canvas->showPage(0);
    pageSelect("PAGE_REPORT");
    canvas->layout();
    return 0;
}

int setSingleType(const char* argument)
{
    if (BVEnum* types = BVEnum::lookupGlobal(BVStr("SINGLEVAR.KEY_SNGLTY"))) {
        const int index = types->indexOf(BVStr(orEmpty(argument)));
        // An unknown type keeps the one selected, but the recalculation below still runs.
        if (index >= 0) types->select(index);
    }
    // "force" makes appTouchSim run the driver now instead of just marking the results as out of
    // date. While the driver is already running, the call leaves the mark set and returns.
    return BVAction::executeByName("ACTION_TOUCHSIM", "force");
}

int radioSingle(const char* argument)
{
    // Only a basis the single task knows: any other text could be stored
    // but not read back from the project file.
    BVEnum* based = BVEnum::lookupGlobal(BVStr("SINGLEVAR.KEY_BASED"));
    // A refused basis changes nothing and starts no recalculation; a missing enumeration refuses
    // every basis.
    if (!based || based->indexOf(BVStr(orEmpty(argument))) < 0) {
        bvWarning("ACTION_RADIO_SINGLE", "No basis of the single task: %s", orEmpty(argument));
        return 0;
    }
    setValue("SINGLEVAR.KEY_BASED", orEmpty(argument));
    return BVAction::executeByName("ACTION_TOUCHSIM", "force");
}

int editModel(const char* path)
{
    // The panel gets its component before the page is shown.
    if (QVComp* panel = QVComp::instance()) panel->updateModel(BVStruct::lookupGlobal(BVStr(orEmpty(path))));
    GRPage::showPage("PAGE_COMPONENT", 0);
    return 0;
}

AppPageActionHandlers& handlers()
{
    // Made at the first call and kept to the program's end, so the pointer given at installation
    // stays valid.
    static AppPageActionHandlers theHandlers;
    return theHandlers;
}

} // namespace

int AppPageActionHandlers::handle(AppActionId id, const char* argument)
{
    switch (id) {
    case APP_ACTION_TOUCHSIM: return appTouchSim(argument);
    case APP_ACTION_ADAPT: return adapt();
    case APP_ACTION_KEY_GROUP: rebuildPalette(true); return 0;
    case APP_ACTION_KEY_TASK: rebuildPalette(false); return 0;
    case APP_ACTION_TOGGLE_REPORT_PAGE: return appToggleReportPage(argument);
    case APP_ACTION_PRINT_QUORVEL:
        appPrintReport(argument);
        redrawCurrentPage();
        return 0;
    case APP_ACTION_REPORT: return report(argument);
    case APP_ACTION_SET_SNGLTY: return setSingleType(argument);
    case APP_ACTION_RADIO_SINGLE: return radioSingle(argument);
    case APP_ACTION_DELETE_MODEL:
        if (QVCompListTable* table = QVCompListTable::instance()) table->removeComponentByName(orEmpty(argument));
        return 0;
    case APP_ACTION_EDIT_MODEL: return editModel(argument);
    case APP_ACTION_ACCEPT_MODEL: pageSelect("PAGE_SERIES"); return 0;
    case APP_ACTION_CANCEL_MODEL:
        if (QVComp* panel = QVComp::instance()) panel->cancelEdit();
        pageSelect("PAGE_SERIES");
        return 0;
    case APP_ACTION_UPDATE_MODEL:
        // Null names no new component; the driver makes the same call to refresh the panel after a
        // calculation.
        if (QVComp* panel = QVComp::instance()) panel->updateModel(nullptr);
        return 0;
    case APP_ACTION_SELECT_LINE: return selectLine(argument);
    case APP_ACTION_SELECT_SYSTEM: return selectSystem(argument);
    case APP_ACTION_SELECT_TASK: return selectTask(argument);
    case APP_ACTION_RESET_SYSTEM: return resetSystem();
    case APP_ACTION_GOTO_TASK: return gotoTask();
    case APP_ACTION_PAGESELECT_PREFERENCES: return pageSelect("PAGE_PREFERENCES");
    default:
        // The role switches and the size copies.
        return AppActionHandlers::handle(id, argument);
    }
}

void appInstallActionHandlers() { app_set_action_handlers(&handlers()); }
