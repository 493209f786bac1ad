// The application's start on the shipped data: every page with its
// drawings, the about page, the component database and the language file
// (appStart). The start is made once per process, so each run starts the
// program headless in a child process of its own, with a home of its own,
// and reports how long appStart took.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "AppStart.h"
#include "ShellStart.h"

#include "GuiApp.h"
#include "GuiHeadless.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

class TimedApplication : public VelomarApplication {
public:
    int appStart(int argc, char** argv) override
    {
        const auto begin = std::chrono::steady_clock::now();
        const int result = VelomarApplication::appStart(argc, argv);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        return result;
    }
    double seconds = -1;
};

// In the child: the seconds of appStart.
double startOnce(const std::vector<std::string>&)
{
    auto* gui = new GuiHeadless;
    gui->script(GuiAnswer::ok);  // the first start's notice
    static TimedApplication application;
    shellSetApplication(&application);
    char name[] = "velomar";
    char* argv[] = {name, nullptr};
    guiRunApplication(1, argv, AppMain);
    return application.seconds;
}

const BenchChild kStart("start", startOnce);

void BM_AppStart(benchmark::State& state)
{
    for (auto _ : state) {
        const BenchChildResult child = benchInChild("start");
        if (child.seconds < 0) {
            state.SkipWithError("the start failed");
            return;
        }
        state.SetIterationTime(child.seconds);
    }
}

} // namespace

BENCHMARK(BM_AppStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
