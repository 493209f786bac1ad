#include <benchmark/benchmark.h>

#include <string>

// Placeholder so the benchmark executable links before the first real
// benchmark lands; measures a plain string append for reference.
static void BM_StringAppend(benchmark::State& state)
{
    for (auto _ : state) {
        std::string s;
        for (int i = 0; i < 64; ++i) s += 'x';
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_StringAppend);
