// MBWR adapter (the hydrocarbons over the mixture package's cubic equation):
// saturation pressure, saturated-liquid enthalpy, gas enthalpy and the
// any-phase temperature from enthalpy and pressure through the R_ functions
// (degC, Pa, J/kg) for propane and the propane/isobutane mixture HK3, and a
// whole 20-element wet suction line of a pump-circulation propane plant.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "hxlib.h"

namespace {

void selectFluid(benchmark::State& state)
{
    R_SetTunit("C");
    R_SetPunit("Pa");
    R_SetHunit("J/kg");
    R_SetInputCheck(1);
    if (R_SelRefr(R_lookupRefrig(state.range(0) == 0 ? "R290" : "HK3")) != 0)
        state.SkipWithError("selection failed");
    state.SetLabel(state.range(0) == 0 ? "R290" : "HK3");
}

void BM_MbwrPsatliqT(benchmark::State& state)
{
    selectFluid(state);
    double t = -30.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_PsatliqT(t));
        t = t < 40.0 ? t + 1.0 : -30.0;
    }
}
BENCHMARK(BM_MbwrPsatliqT)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MbwrHsatliqT(benchmark::State& state)
{
    selectFluid(state);
    double t = -30.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_HsatliqT(t));
        t = t < 40.0 ? t + 1.0 : -30.0;
    }
}
BENCHMARK(BM_MbwrHsatliqT)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MbwrHgasTP(benchmark::State& state)
{
    selectFluid(state);
    double t = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_HgasTP(t, 2e5));
        t = t < 80.0 ? t + 1.0 : 0.0;
    }
}
BENCHMARK(BM_MbwrHgasTP)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A superheated, a wet and a subcooled state at 3 bar, in turn.
void BM_MbwrTxHP(benchmark::State& state)
{
    selectFluid(state);
    const double h[3] = {R_HgasTP(30.0, 3e5), R_HlqgsTX(-10.0, 0.4), R_HsatliqT(-30.0)};
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TxHP(h[k], 3e5));
        k = (k + 1) % 3;
    }
    if (R_Status() != 0) state.SkipWithError("a call failed");
}
BENCHMARK(BM_MbwrTxHP)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The regulating valve wide open: half open it chokes the wet return.
void BM_MbwrWetSuctionLine20(benchmark::State& state)
{
    benchWetSuctionLine20(state, "R290", "100");
}
BENCHMARK(BM_MbwrWetSuctionLine20)->Unit(benchmark::kMillisecond);

// The same at an evaporating temperature never calculated before.
void BM_MbwrWetSuctionLine20Fresh(benchmark::State& state)
{
    benchWetSuctionLine20(state, "R290", "100", true);
}
BENCHMARK(BM_MbwrWetSuctionLine20Fresh)->Unit(benchmark::kMillisecond);

}  // namespace
