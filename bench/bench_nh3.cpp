// Ammonia model: cost of the equilibrium solvers, a single-phase state and
// the inverse searches that a line calculation calls most.
#include <benchmark/benchmark.h>

#include "nh3/vdi.h"

namespace {

// Each iteration moves the state so that no cache answers.
double stepped(double base, double span, int i) { return base + span * ((i % 97) / 97.0); }

void BM_Nh3SaturationByTemperature(benchmark::State& state)
{
    InitVDI(2, 0);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SatT_VDI(stepped(230.0, 80.0, i++)));
}
BENCHMARK(BM_Nh3SaturationByTemperature);

void BM_Nh3SaturationByPressure(benchmark::State& state)
{
    InitVDI(2, 0);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SatP_VDI(stepped(1e5, 1.5e6, i++)));
}
BENCHMARK(BM_Nh3SaturationByPressure);

void BM_Nh3GasEnthalpyTP(benchmark::State& state)
{
    InitVDI(2, 0);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(HgasTP_VDI(stepped(300.0, 60.0, i++), 4e5));
}
BENCHMARK(BM_Nh3GasEnthalpyTP);

void BM_Nh3TemperatureFromEnthalpy(benchmark::State& state)
{
    InitVDI(2, 0);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(TxHP_VDI(stepped(1480.0, 150.0, i++), 4e5));
}
BENCHMARK(BM_Nh3TemperatureFromEnthalpy);

void BM_Nh3GasViscosityTP(benchmark::State& state)
{
    InitVDI(2, 0);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DVgasTP_VDI(stepped(300.0, 60.0, i++), 4e5));
}
BENCHMARK(BM_Nh3GasViscosityTP);

}  // namespace
