#include "AppDriver.h"

#include "QVComp.h"
#include "QVCompListTable.h"
#include "QVSafetyPage.h"
#include "QVSingleTable.h"

#include "GRPage.h"
#include "GuiPaint.h"
#include "InstanceFile.h"
#include "MainApp.h"
#include "ShellMenus.h"

#include "app_actions.h"
#include "calc_run.h"
#include "comp_size.h"
#include "comp_type.h"
#include "line_total.h"
#include "list_store.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int dirtyFlag = 0;
// The key quantities of the last series calculation; the first series
// calculation after start always counts as changed.
std::string seriesKey;
std::string previousSeriesKey = " ";
int keyResetFlag = 1;
// The first series calculation of an opened project takes its key as the
// previous one: it keeps the design size the file holds.
bool adoptSeriesKey = false;
std::string recommendedSizeText;
// True while the driver runs.
bool driverRunning = false;
// Why the operating data of the last calculation give no valid result
// (calc_no_valid_result); CALC_RESULT_VALID when they do or nothing was
// calculated.
int noValidResult = CALC_RESULT_VALID;

// What the single task copies from SINGLEVAR into its structures. The
// structure definitions give SINGLEVAR no LOCKED, so that entry copies
// nothing and the structures keep their own lock state.
const char* const kSingleInputs[] = {"TUBELEN",    "DPOPEN",  "OPENING", "SPRING_TYPE",
                                     "KVX_PMAX",   "KVX_OFFSET", "SP_TURN", "LOCKED"};

bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

void setRecalcText(const char* text)
{
    if (MainCmdWindow* window = shellMainWindow()) window->setString(STATUS_RECALC_ID, text);
}

// The recalculation field's text in red, or in the usual colour.
void setRecalcAlert(bool alert)
{
    if (MainCmdWindow* window = shellMainWindow()) window->setAlert(STATUS_RECALC_ID, alert);
}

// Why no valid result can be given, as the status line tells it; null when
// there is a result.
const char* noValidResultText(int reason)
{
    switch (reason) {
    case CALC_NO_RESULT_EVAP_COND:
        return BVMLing::text("TXT_NO_RESULT_EVAP_COND", "No valid result: evaporating at or above condensing");
    case CALC_NO_RESULT_NO_FLOW: return BVMLing::text("TXT_NO_RESULT_NO_FLOW", "No valid result: no flow");
    default: return nullptr;
    }
}

void setLamps(int word)
{
    GRPage::setLampWord(word);
    GRPage::drawLamps();
}

std::string valueText(const char* path)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path), 0);
    return variable ? variable->getCValue() : "";
}

// The structures of the current list (none without a list store).
QVStructArr* currentList() { return QVListStore::getStructArr(); }

void refreshListedStructures()
{
    QVStructArr* list = currentList();
    for (int i = 0; list && i < list->count(); ++i) QVCompType::updateStruct((*list)[i]);
}

void refreshSeriesTable()
{
    if (QVCompListTable* table = QVCompListTable::instance()) table->refresh(0);
}

// Adapt, refresh every structure from the database, run the engine, the
// recommended size, the list's status.
void runSeriesOnce()
{
    BVAction::executeByName("ACTION_ADAPT", "");
    refreshListedStructures();
    calc_run(1);
    appUpdateRecommendedSize();
    refreshSeriesTable();
}

// Line, evaporator capacity and mass flow and recommended size: a change of
// any of them gives the design size from the recommended size.
std::string formSeriesKey()
{
    return valueText("GLOBVAR.KEY_LINE") + "," + valueText("GLOBVAR.Q_EVAP") + "," +
           valueText("GLOBVAR.M_EVAP") + "," + valueText("GLOBVAR.REC_SIZE");
}

// The line of the series task is one of the line choices. A text that is
// none (left by a damaged file or a stray action) is calculated not at all
// and logged once; the list store has told the user already.
bool seriesLineKnown()
{
    static std::string loggedLine;
    BVVar* variable = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_LINE"), 0);
    BVEnum* line = variable && variable->classId() == BV_ENUM ? static_cast<BVEnum*>(variable) : nullptr;
    const std::string text = line ? line->getCValue() : "";
    if (line && line->indexOf(BVStr(text.c_str())) >= 0) {
        loggedLine.clear();
        return true;
    }
    if (text != loggedLine) bvWarning("NON_ACTION_UPDATESIM", "Unknown line, nothing calculated: %s", text.c_str());
    loggedLine = text;
    return false;
}

void calculateSeries()
{
    if (!seriesLineKnown()) return;
    runSeriesOnce();
    // Data that give no valid result size nothing: the design size and the
    // key quantities stay those of the last valid calculation.
    if (calc_no_valid_result() != CALC_RESULT_VALID) {
        adoptSeriesKey = false;
        return;
    }
    if (keyResetFlag == 1) {
        seriesKey.clear();
        previousSeriesKey = " ";
        keyResetFlag = 0;
    }
    seriesKey = formSeriesKey();
    if (adoptSeriesKey) previousSeriesKey = seriesKey;
    adoptSeriesKey = false;
    if (seriesKey != previousSeriesKey) {
        const int n = appRoundSize(getSizeAtLeast(BVVar::lookupValueDouble(BVStr("GLOBVAR.REC_SIZE"))));
        char number[32];
        std::snprintf(number, sizeof number, "%d", n);
        char dn[40];
        std::snprintf(dn, sizeof dn, "DN%d", n);
        // Written always, without change action; "no size" (-9999) lies
        // below the design size's minimum and is stored all the same.
        if (BVVar* size = BVVar::lookupGlobal(BVStr("GLOBVAR.DESIGN_SIZE"), 0)) {
            BVVar::skipNextRangeCheck();
            size->setCValueNoAction(BVStr(number));
        }
        if (BVVar* text = BVVar::lookupGlobal(BVStr("GLOBVAR.DESIGN_SIZE_S"), 0))
            text->setCValueNoAction(BVStr(dn));
        runSeriesOnce();
    }
    previousSeriesKey = seriesKey;
}

// Every input of the single task that SINGLEVAR has into every structure of
// the current list that has the member.
void copySingleInputs()
{
    QVStructArr* list = currentList();
    for (const char* name : kSingleInputs) {
        BVVar* input = BVVar::lookupGlobal(BVStr((std::string("SINGLEVAR.") + name).c_str()), 0);
        if (!input) continue;
        const std::string value = input->getCValue();
        for (int i = 0; list && i < list->count(); ++i)
            if (BVVar* member = (*list)[i]->lookupField(BVStr(name), 0)) member->setCValue(BVStr(value.c_str()));
    }
}

void calculateSingle()
{
    QVSingleTable* table = QVSingleTable::instance();
    if (table) table->rebuild();
    copySingleInputs();
    if (QVListStore* store = QVListStore::instance()) store->GenerateSingle();
    // A newly chosen type comes with structures fresh from the catalogue:
    // they get the user's inputs too, before the first calculation.
    copySingleInputs();
    if (table) table->copyInputs();
    calc_run(1);
    appUpdateRecommendedSize();
    if (table) table->rebuild();
}

void calculateSafety()
{
    if (QVListStore* store = QVListStore::instance()) store->GenerateSingle();
    calc_run(1);
    if (QVSafetyPage* page = QVSafetyPage::instance()) page->rebuild();
    if (QVCompListTable* table = QVCompListTable::instance()) table->updateStatus();
}

void reportUnknownTask(const char* task)
{
    const char* const format = "Internal warning 0: task=%s\n";
    if (QVCompListTable* table = QVCompListTable::instance())
        table->warning("NON_ACTION_UPDATESIM", format, task);
    else
        bvWarning("NON_ACTION_UPDATESIM", format, task);
}

void calculate()
{
    const std::string task = valueText("GLOBVAR.KEY_TASK");
    if (task != "TASK_SERIES") adoptSeriesKey = false;
    noValidResult = CALC_RESULT_VALID;
    if (task == "TASK_SERIES")
        calculateSeries();
    else if (task == "TASK_SINGLE")
        calculateSingle();
    else if (task == "TASK_SAFETY")
        calculateSafety();
    else
        reportUnknownTask(task.c_str());
    if (task == "TASK_SERIES" || task == "TASK_SINGLE" || task == "TASK_SAFETY")
        noValidResult = calc_no_valid_result();

    GRPage* page = GRPage::getCurrent();
    if (page && same(page->getName(), "PAGE_COMPONENT")) {
        QVComp* panel = QVComp::instance();
        if (panel && panel->getShownStruct()) {
            panel->updateModel(nullptr);
        } else {
            // The component shown is gone (its list was made anew): the
            // panel closes onto the page of the task.
            if (task == "TASK_NONE" || task.empty())
                BVAction::executeByName("ACTION_PAGESELECT", "PAGE_TASK_SELECT");
            else
                BVAction::executeByName("ACTION_GOTO_TASK", "");
            return;
        }
    }
    GRPage::redraw(1);
}

} // namespace

int appRoundSize(double size)
{
    return static_cast<int>(size >= 0 ? size + 0.5 : size - 0.5);
}

int appTouchSim(const char* argument)
{
    dirtyFlag = 1;
    setRecalcText(BVMLing::text("TXT_TOUCHED", "Touched..."));
    setLamps(2);
    if (same(argument, "force")) NON_ACTION_UPDATESIM("");
    std::printf("HEIII ACTION_TOUCHSIM\n");
    std::fflush(stdout);
    rsrcUpdateReportControls();
    return 0;
}

int NON_ACTION_UPDATESIM(const char* /*argument*/)
{
    if (driverRunning) return 0;
    driverRunning = true;
    if (dirtyFlag) {
        dirtyFlag = 0;
        const int modified = theMainApp().isModified();
        const std::string before = modified ? std::string() : projectText();
        setRecalcText("Running...");
        setLamps(1);
        // The text and the red lamp show before the calculation starts;
        // input and ticks wait until the driver has returned.
        guiProcessPendingPaint();
        calculate();
        // The calculation and the refreshes write variables, results above
        // all, which no project file holds; what it changes of the project
        // itself counts as a change.
        theMainApp().setModified(modified || projectText() != before ? 1 : 0);
    }
    char upToDate[40];
    std::snprintf(upToDate, sizeof upToDate, "Up-to-date%d", GRPage::getLampWord());
    std::string status = BVMLing::text("TXT_UPTODATE", upToDate);
    // Totals that leave a component out name it; the lamps still only say
    // that the results are up to date. Data that give no valid result are
    // told instead, in red, for as long as they stay so.
    const std::string totalNote = line_total_note();
    if (!totalNote.empty()) status += " - " + totalNote;
    const char* noResultText = noValidResultText(noValidResult);
    setRecalcText(noResultText ? noResultText : status.c_str());
    setRecalcAlert(noResultText != nullptr);
    setLamps(0);
    driverRunning = false;
    return 0;
}

void appUpdateRecommendedSize()
{
    // Data that give no valid result recommend no size.
    if (calc_no_valid_result() != CALC_RESULT_VALID) {
        recommendedSizeText = "-";
        if (BVVar* text = BVVar::lookupGlobal(BVStr("GLOBVAR.REC_SIZE_S"), 0)) text->setCValue(BVStr("-"));
        return;
    }
    const double recommended = BVVar::lookupValueDouble(BVStr("GLOBVAR.REC_SIZE"));
    // The standard size written as sizes are everywhere else ("DN80"), so
    // that it is not read as a diameter beside the one in brackets.
    const double size = getSizeAtLeast(recommended);
    recommendedSizeText = size == QV_NO_SIZE ? "-" : "DN" + std::to_string(appRoundSize(size));
    recommendedSizeText += " (";
    recommendedSizeText += utilDoubleToText(recommended);
    recommendedSizeText += ")";
    if (BVVar* text = BVVar::lookupGlobal(BVStr("GLOBVAR.REC_SIZE_S"), 0))
        text->setCValue(BVStr(recommendedSizeText.c_str()));
}

namespace {

// The lines a plant has: the liquid, dry suction and discharge lines, and in
// a flooded plant the circulation's liquid line without and wet suction line
// too ("no line" is no line of the plant, only none chosen yet). A project
// file that gives its plant another line (a dry-expansion plant a wet suction
// line, a series a safety valve's line; damaged, or edited by hand) has the
// line refused as a line that is no line is: told once and left unchosen, so
// that the line sheet and the calculation only ever see a line of the plant.
bool plantHasLine(const std::string& system, const std::string& line)
{
    if (line == "LINE_NONE" || line == "LINE_LIQUID_WITH" || line == "LINE_SUCTION_DRY" || line == "LINE_DISCHARGE")
        return true;
    return system != "SYSTEM_DRY" && (line == "LINE_LIQUID_WITHOUT" || line == "LINE_SUCTION_WET");
}

void refuseLineThePlantLacks()
{
    BVVar* line = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_LINE"), 0);
    const std::string key = line ? line->getCValue() : "";
    const std::string system = valueText("GLOBVAR.KEY_SYSTEM");
    if (!line || plantHasLine(system, key)) return;
    line->setCValueNoAction(BVStr("LINE_NONE"));
    const std::string path = rsrcGetFile("FILE_INP")->getFullPath().getCValue();
    rsrcNotice("The line in %s is not one of its plant's lines and was not read:\nGLOBVAR.KEY_LINE \"%s\" (%s)",
               path.c_str(), key.c_str(), system.c_str());
}

} // namespace

void restoreTaskAfterLoad(int opened)
{
    // The sizes follow their texts, once the whole file has been read.
    appSizesFollowTheirTexts();
    refuseLineThePlantLacks();
    BVVar* taskVar = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 0);
    const std::string task = taskVar ? taskVar->getCValue() : "*ERROR*";
    // Every series line's list comes back, whatever the task: a project
    // saved under another task keeps the lines built before.
    if (QVCompListTable* table = QVCompListTable::instance()) table->loadCompList();
    if (task == "TASK_SAFETY" || task == "TASK_SINGLE") {
        if (QVListStore* store = QVListStore::instance()) store->GenerateSingle();
    }
    // An opened project is calculated as its file holds it: the first
    // calculation finds nothing changed and resets nothing. A new one is
    // calculated as after the start of the program.
    keyResetFlag = 1;
    adoptSeriesKey = opened && task == "TASK_SERIES";
    if (opened)
        calc_adopt_previous();
    else
        calc_forget_previous();
    if (task == "TASK_SERIES") {
        if (seriesLineKnown()) calc_run(1);
        refreshSeriesTable();
        BVAction::executeByName("ACTION_PAGESELECT", "PAGE_SERIES");
    } else if (task == "TASK_SAFETY" || task == "TASK_SINGLE") {
        BVAction::executeByName("ACTION_PAGESELECT", task == "TASK_SAFETY" ? "PAGE_SAFETY" : "PAGE_SINGLE");
    } else if (task != "TASK_NONE") {
        rsrcAskExit("Error in file, task=%s\n", task.c_str());
    }
}

int appDirtyFlag() { return dirtyFlag; }

const char* appRecommendedSizeText() { return recommendedSizeText.c_str(); }
