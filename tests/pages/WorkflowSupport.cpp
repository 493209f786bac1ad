/*
 * Drives and observes the started program for the workflow tests. Globals are read and set by
 * path, a series line is chosen through its action, and an EngineRuns object takes the place of
 * the engine's stages while it lives, counting runs and calling a hook.
 */
#include "WorkflowSupport.h"

#include "MainApp.h"

#include "comp_type.h"
#include "list_store.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVStruct.h"
#include "BVVar.h"

#include "GRNamed.h"

std::string recalcText()
{
    MainCmdWindow* window = shellMainWindow();
    return window ? window->getString(STATUS_RECALC_ID) : "(no window)";
}

std::string valueOf(const char* path)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path), 0);
    return variable ? variable->getCValue() : "(none)";
}

void putValue(const char* path, const char* value)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path), 1);
    ASSERT_NE(variable, nullptr) << path;
    BVVar::skipNextRangeCheck();
    variable->setCValue(BVStr(value));
}

EngineRuns::EngineRuns() : previous_(calc_set_stages(this)) {}

// Puts back the stages found at construction, so nested instances must end in reverse order.
EngineRuns::~EngineRuns() { calc_set_stages(previous_); }

int EngineRuns::readInputs(int plantType)
{
    // Counted before the work, so a run that fails in this step counts too.
    ++count;
    return CalcStages::readInputs(plantType);
}

int EngineRuns::seriesResults()
{
    const int result = CalcStages::seriesResults();
    if (afterResults) afterResults();
    return result;
}

void chooseSeriesLine(const char* line)
{
    BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"))->selectByText(BVStr("TASK_SERIES"));
    BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"))->selectByText(BVStr("SYSTEM_FLOOD"));
    BVAction::executeByName("ACTION_SELECT_LINE", line);
}

// An unknown type also fails the test; a type without an icon, or a missing store, only gives
// null.
BVStruct* listComponent(const char* typeName)
{
    QVCompType* type = QVCompType::find(typeName);
    EXPECT_NE(type, nullptr) << typeName;
    if (!type || !type->getIcon() || !QVListStore::instance()) return nullptr;
    return QVListStore::instance()->insertComponent(type->getIcon()->getStruct(), 1000);
}
