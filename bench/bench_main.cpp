// The benchmark program's entry: Google Benchmark's, except that a run
// started by benchInChild runs the child body it names instead.
#include <benchmark/benchmark.h>

#include "bench_support.h"

int main(int argc, char** argv)
{
    const int child = benchChildMain(argc, argv);
    if (child >= 0) return child;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
