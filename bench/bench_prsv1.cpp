// Cost of the R404A property calls the line calculation makes most, each a
// full R_ call into the cubic PRSV1 model in degrees Celsius, bar, kJ/kg:
// the bubble pressure (a fit), the saturated-liquid enthalpy (a liquid root
// of the equation of state), the superheated enthalpy at (p, T) (a gas
// root), the temperature at (p, h) (saturation solves, then a temperature
// solve on the gas roots); and one whole calculation of a 20-element wet
// suction line with R404A.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

class R404A {
public:
    R404A()
    {
        hxlibResetState();
        R_SetInputCheck(1);
        R_SelRefrByName("R404A");
        R_SetTunit("C");
        R_SetPunit("bar");
        R_SetHunit("kJ/kg");
    }
    ~R404A() { hxlibResetState(); }
};

void BM_Prsv1BubblePressure(benchmark::State& state)
{
    R404A blend;
    double t = -40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_PsatliqT(t));
        t = t < 40.0 ? t + 0.5 : -40.0;
    }
}
BENCHMARK(BM_Prsv1BubblePressure);

void BM_Prsv1SaturatedLiquidEnthalpy(benchmark::State& state)
{
    R404A blend;
    double t = -40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_HsatliqT(t));
        t = t < 40.0 ? t + 0.5 : -40.0;
    }
}
BENCHMARK(BM_Prsv1SaturatedLiquidEnthalpy);

void BM_Prsv1SuperheatedEnthalpyPT(benchmark::State& state)
{
    R404A blend;
    double t = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_HgasTP(t, 4.3));
        t = t < 100.0 ? t + 1.0 : 0.0;
    }
}
BENCHMARK(BM_Prsv1SuperheatedEnthalpyPT);

void BM_Prsv1TemperaturePH(benchmark::State& state)
{
    R404A blend;
    // From the wet region at 4.3 bar (about -10 degC) into the superheated gas.
    double h = 250.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TxHP(h, 4.3));
        h = h < 420.0 ? h + 2.0 : 250.0;
    }
}
BENCHMARK(BM_Prsv1TemperaturePH);

// The regulating valve wide open: at its default opening the valve of the
// recommended size takes the whole pressure of the denser R404A return.
void BM_Prsv1WetSuctionLine20(benchmark::State& state) { benchWetSuctionLine20(state, "R404A", "100"); }
BENCHMARK(BM_Prsv1WetSuctionLine20)->Unit(benchmark::kMillisecond);

}  // namespace
