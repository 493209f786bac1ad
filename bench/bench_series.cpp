// The series page of the started program with a calculated 20-element wet
// suction line of a pump-circulation ammonia plant, drawn again as the user
// sees it: every paint lays the page out anew (status strip, operating-data
// sheet, the shipped symbols of the line and its ends, names, seven result
// rows and the load bars made from the list) and draws it. The program starts
// once per process, so each run starts it headless in a child process of its
// own and reports the mean of 50 paints.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "AppDriver.h"
#include "GRPage.h"
#include "QVCompListTable.h"

#include "BVAction.h"

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

// In the child: the mean seconds of one paint of the series page.
double paintFiftyTimes(const std::vector<std::string>&)
{
    BenchDumpDirectory logs;
    if (!benchStartProgram() || !benchListWetSuctionLine(20)) return -1;
    GRPage::showPage("PAGE_SERIES", 0);
    BVAction::executeByName("ACTION_TOUCHSIM", "");
    NON_ACTION_UPDATESIM("");
    GRPage* page = GRPage::getCurrent();
    QVCompListTable* table = QVCompListTable::instance();
    if (!page || std::strcmp(page->getName(), "PAGE_SERIES") != 0 || !table || table->count() != 20) return -1;
    GRPage::redraw(1);
    constexpr int kPaints = 50;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kPaints; ++i) GRPage::redraw(1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / kPaints;
}

const BenchChild kPaint("paint-series", paintFiftyTimes);

void BM_SeriesPageLayoutAndDraw20(benchmark::State& state)
{
    for (auto _ : state) {
        const BenchChildResult child = benchInChild("paint-series");
        if (child.seconds < 0) {
            state.SkipWithError("the series page did not show the line");
            return;
        }
        state.SetIterationTime(child.seconds);
    }
}

} // namespace

BENCHMARK(BM_SeriesPageLayoutAndDraw20)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
