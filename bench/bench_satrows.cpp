// Saturation of every row of the refrigerant table through the R_ functions
// (degC, Pa, J/kg, m3/kg): the saturation pressure, the saturated liquid
// volume and the temperature of a wet state from its pressure and enthalpy.
// Each iteration takes the next of 32 states spread over the middle of the
// row's saturation range, so that no last-value cache answers. Rows whose
// model is not available are skipped.
#include <benchmark/benchmark.h>

#include <vector>

#include "hxlib.h"
#include "hxlib_core.h"

namespace {

constexpr int kStates = 32;

// Selects the row of the benchmark's argument and answers its temperatures
// (10 % to 90 % of the saturation range); empty when the row cannot be used.
std::vector<double> selectRow(benchmark::State& state)
{
    hxlibResetState();
    R_SetInputCheck(1);
    R_SetTunit("C");
    R_SetPunit("Pa");
    R_SetHunit("J/kg");
    R_SetVunit("m3/kg");
    const int row = static_cast<int>(state.range(0));
    state.SetLabel(RefrigTable[row].name);
    std::vector<double> ts;
    if (R_SelRefr(row) != 0 || R_Status() != 0) {
        state.SkipWithError("the row's model is not available");
        return ts;
    }
    const double lo = R_Tsatmin(), hi = R_Tsatmax();
    for (int i = 0; i < kStates; ++i) ts.push_back(lo + (hi - lo) * (0.1 + 0.8 * i / (kStates - 1)));
    if (R_Status() != 0) {
        state.SkipWithError("the row has no saturation range");
        ts.clear();
    }
    return ts;
}

void finish(benchmark::State& state)
{
    if (R_Status() != 0) state.SkipWithError("a call failed");
    hxlibResetState();
}

void BM_RowPsatliqT(benchmark::State& state)
{
    const std::vector<double> ts = selectRow(state);
    if (ts.empty()) return;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_PsatliqT(ts[i]));
        i = (i + 1) % kStates;
    }
    finish(state);
}

void BM_RowVsatliqT(benchmark::State& state)
{
    const std::vector<double> ts = selectRow(state);
    if (ts.empty()) return;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_VsatliqT(ts[i]));
        i = (i + 1) % kStates;
    }
    finish(state);
}

// Wet states of quality 0.2 to 0.8 at the 32 saturation pressures.
void BM_RowTxHPWet(benchmark::State& state)
{
    const std::vector<double> ts = selectRow(state);
    if (ts.empty()) return;
    std::vector<double> ps, hs;
    for (int i = 0; i < kStates; ++i) {
        ps.push_back(R_PsatliqT(ts[i]));
        hs.push_back(R_HlqgsTX(ts[i], 0.2 + 0.6 * ((i * 7) % kStates) / (kStates - 1)));
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TxHP(hs[i], ps[i]));
        i = (i + 1) % kStates;
    }
    finish(state);
}

// Every row of the table but the caller-defined mixture "HK0".
void everyRow(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond);
    for (int row = 1; row < HX_USER_MIXTURE; ++row) b->Arg(row);
}

BENCHMARK(BM_RowPsatliqT)->Apply(everyRow);
BENCHMARK(BM_RowVsatliqT)->Apply(everyRow);
BENCHMARK(BM_RowTxHPWet)->Apply(everyRow);

}  // namespace
