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

#include "GRPage.h"

#include "calc_run.h"

#include "BVAction.h"
#include "BVVar.h"

#include <chrono>
#include <string>
#include <vector>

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
double driveTenTimes(const std::vector<std::string>&)
{
    BenchDumpDirectory logs;
    if (!benchStartProgram() || !benchListWetSuctionLine(20)) return -1;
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

const BenchChild kDrive("drive", driveTenTimes);

void BM_DriverWetSuctionLine20(benchmark::State& state)
{
    for (auto _ : state) {
        const BenchChildResult child = benchInChild("drive");
        if (child.seconds < 0) {
            state.SkipWithError("the driver did not run the engine twice");
            return;
        }
        state.SetIterationTime(child.seconds);
    }
}

} // namespace

BENCHMARK(BM_DriverWetSuctionLine20)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
