// One call of the recalculation driver in the started program on the
// 20-element wet suction line of the series page: adapt, every structure
// refreshed from the catalogue, the engine twice (the capacity changes
// between calls, so the design size follows the recommended size every
// time), the list's status and the page redrawn. The program starts once per
// process, so each run starts it headless in a child process of its own and
// reports the mean of ten calls.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "AppDriver.h"
#include "AppStart.h"
#include "ShellStart.h"

#include "GRNamed.h"
#include "GRPage.h"
#include "GuiApp.h"
#include "GuiHeadless.h"

#include "calc_run.h"
#include "comp_type.h"
#include "list_store.h"

#include "BVAction.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <chrono>
#include <string>

namespace {

class CountingStages : public CalcStages {
public:
    int readInputs(int plantType) override
    {
        ++runs;
        return CalcStages::readInputs(plantType);
    }
    int runs = 0;
};

void setGlobal(const char* name, const char* text)
{
    BVVar::skipNextRangeCheck();
    BVVar::lookupGlobal(BVStr((std::string("GLOBVAR.") + name).c_str()), 1)->setCValueNoAction(BVStr(text));
}

// In the child: the mean seconds of one driver call.
double driveTenTimes()
{
    auto* gui = new GuiHeadless;
    gui->script(GuiAnswer::ok);  // the first start's notice
    static VelomarApplication application;
    shellSetApplication(&application);
    char name[] = "velomar";
    char* argv[] = {name, nullptr};
    if (guiRunApplication(1, argv, AppMain) != 0) return -1;

    const std::pair<const char*, const char*> data[] = {
        {"KEY_TASK", "TASK_SERIES"}, {"KEY_SYSTEM", "SYSTEM_FLOOD"}, {"KEY_LINE", "LINE_SUCTION_WET"},
        {"REFRIG", "R717"},          {"FLAG_MQ", "LOAD"},            {"FLAG_TP_EVAP", "TEMP"},
        {"FLAG_TP_COND", "TEMP"},    {"N_CIRC", "3"},                {"T_EVAP", "-30"},
        {"T_COND", "35"},
    };
    for (const auto& [variable, value] : data) setGlobal(variable, value);
    for (const BenchElement& e : kBenchWetLine) {
        BVStruct* listed = QVListStore::instance()->insertComponent(
            QVCompType::find(e.type)->getIcon()->getStruct(), 1000);
        if (listed && e.length) listed->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
    }
    GRPage::showPage("PAGE_SERIES", 0);
    CountingStages stages;
    CalcStages* previous = calc_set_stages(&stages);
    constexpr int kCalls = 10;
    double seconds = 0;
    for (int i = 0; i <= kCalls; ++i) {
        setGlobal("Q_EVAP", i % 2 ? "300" : "320");
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        const int before = stages.runs;
        const auto begin = std::chrono::steady_clock::now();
        NON_ACTION_UPDATESIM("");
        // The first call warms up and is not counted.
        if (i > 0) seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (stages.runs - before != 2) return -1;
    }
    calc_set_stages(previous);
    return seconds / kCalls;
}

void BM_DriverWetSuctionLine20(benchmark::State& state)
{
    BenchDumpDirectory logs;
    for (auto _ : state) {
        const double seconds = benchInChild(driveTenTimes);
        if (seconds < 0) {
            state.SkipWithError("the driver did not run the engine twice");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK(BM_DriverWetSuctionLine20)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
