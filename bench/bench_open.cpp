// Opening a project of a long series line in the started program, as the
// user opens one: the file chooser answered, the file read and every
// structure made, the lists restored, the line calculated and the series page
// laid out and drawn (ACTION_OPEN). The line repeats the benchmarks' 20-element
// wet suction line of ammonia; the program saves it once per run of the
// benchmark. The start is made once per process, so each opening starts the
// program afresh in a child process of its own, which reports how long the
// opening took; the counter peak_MiB is the most memory that child held.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "GRPage.h"
#include "GuiHeadless.h"

#include "QVCompListTable.h"

#include "BVAction.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// In a child: the project of args[1] components saved as args[0]; 0 when saved.
double makeProject(const std::vector<std::string>& args)
{
    BenchDumpDirectory logs;
    GuiHeadless* gui = args.size() == 2 ? benchStartProgram() : nullptr;
    if (!gui || !benchListWetSuctionLine(std::atoi(args[1].c_str()))) return -1;
    QVCompListTable::instance()->saveCompList();
    gui->script(GuiAnswer::ok, args[0]);
    return BVAction::executeByName("ACTION_SAVEAS", "") == 1 ? 0 : -1;
}

// In a child: the seconds of opening the project args[0], which must list
// args[1] components on the series page.
double openProject(const std::vector<std::string>& args)
{
    BenchDumpDirectory logs;
    GuiHeadless* gui = args.size() == 2 ? benchStartProgram() : nullptr;
    if (!gui) return -1;
    gui->script(GuiAnswer::ok, args[0]);
    const auto begin = std::chrono::steady_clock::now();
    if (BVAction::executeByName("ACTION_OPEN", "") != 1) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const bool shown = GRPage::getCurrent() && std::string(GRPage::getCurrent()->getName()) == "PAGE_SERIES";
    if (!shown || QVCompListTable::instance()->count() != std::atoi(args[1].c_str())) return -1;
    return seconds;
}

const BenchChild kMake("make-project", makeProject);
const BenchChild kOpen("open-project", openProject);

// The project of a line of that many components, saved by the program in a
// directory of its own; "" when it could not be made.
std::string makeProjectOf(int count)
{
    char directory[] = "/tmp/velomar-bench-open-XXXXXX";
    if (!::mkdtemp(directory)) return "";
    const std::string path = std::string(directory) + "/line" + std::to_string(count) + ".zel";
    if (benchInChild("make-project", {path, std::to_string(count)}).seconds >= 0) return path;
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    return "";
}

void BM_OpenProject(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = makeProjectOf(count);
    if (path.empty()) {
        state.SkipWithError("the project could not be made");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const BenchChildResult child = benchInChild("open-project", {path, std::to_string(count)});
        if (child.seconds < 0) {
            state.SkipWithError("the project did not open on the series page whole");
            break;
        }
        state.SetIterationTime(child.seconds);
        peak = std::max(peak, child.peakMiB);
    }
    state.counters["peak_MiB"] = peak;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ignored);
}

} // namespace

BENCHMARK(BM_OpenProject)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
