// The application's start on the shipped data: every page with its
// drawings, the about page, the component database and the language file
// (appStart). The start is made once per process, so each run starts the
// program headless in a child process of its own, with a home of its own,
// and reports how long appStart took.
#include <benchmark/benchmark.h>

#include "AppStart.h"
#include "ShellStart.h"

#include "GuiApp.h"
#include "GuiHeadless.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// The child: starts the program and writes the seconds of appStart.
[[noreturn]] void startOnce(int out)
{
    char home[] = "/tmp/velomar-bench-XXXXXX";
    if (!::mkdtemp(home)) ::_exit(1);
    ::setenv("XDG_DATA_HOME", home, 1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 1);
    auto* gui = new GuiHeadless;
    gui->script(GuiAnswer::ok);  // the first start's notice
    static TimedApplication application;
    shellSetApplication(&application);
    char name[] = "velomar";
    char* argv[] = {name, nullptr};
    guiRunApplication(1, argv, AppMain);
    const double seconds = application.seconds;
    const ssize_t written = ::write(out, &seconds, sizeof seconds);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    ::_exit(written == sizeof seconds ? 0 : 1);
}

void BM_AppStart(benchmark::State& state)
{
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            startOnce(fds[1]);
        }
        ::close(fds[1]);
        double seconds = -1;
        const ssize_t n = ::read(fds[0], &seconds, sizeof seconds);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (n != sizeof seconds || seconds < 0) {
            state.SkipWithError("the start failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK(BM_AppStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
