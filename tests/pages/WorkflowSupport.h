// Shared by the tests of the recalculation driver, the action handlers, the
// component panel and the whole workflow: the started program's
// recalculation field, a count of the engine's runs, and a series line
// chosen and filled without going through the pages.
#pragma once

#include "AppStartTestSupport.h"

#include "calc_run.h"

#include <functional>
#include <string>

class BVStruct;

// The text of the recalculation field (1202) of the main window.
std::string recalcText();
// The value text of the global variable at the path; "(none)" when missing.
std::string valueOf(const char* path);
// Sets the value text, range checks passed over.
void putValue(const char* path, const char* value);

// Counts the calculations (input steps of the engine) while installed; the
// program's own stages do the work. A hook, when set, runs after each
// calculation's results.
class EngineRuns : public CalcStages {
public:
    EngineRuns();
    ~EngineRuns() override;
    EngineRuns(const EngineRuns&) = delete;
    EngineRuns& operator=(const EngineRuns&) = delete;

    int readInputs(int plantType) override;
    int seriesResults() override;

    int count = 0;
    std::function<void()> afterResults;

private:
    CalcStages* previous_;
};

// The series task, the flooded plant and the line, as the variables the
// selection leaves (the line selected through its action).
void chooseSeriesLine(const char* line);
// A component of the type appended to the current list, as a drop of the
// palette's model puts it there.
BVStruct* listComponent(const char* typeName);
