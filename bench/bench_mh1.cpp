// Cost of the MH1 property calls the line calculation makes most, for R410A
// on its fitted record, each a full R_ call in degrees Celsius, bar and
// kJ/kg: the bubble pressure (a direct formula), the bubble temperature
// (solved from it), the superheated enthalpy at (T, p) (a volume iteration
// of the equation of state), the temperature at (h, p) in the wet region
// (two saturation solves) and in the gas (a temperature solve on top); and
// one whole calculation of the 20-element wet suction line with R410A.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

class R410A {
public:
    R410A()
    {
        hxlibResetState();
        R_SetInputCheck(1);
        R_SelRefrByName("R410A");
        R_SetTunit("C");
        R_SetPunit("bar");
        R_SetHunit("kJ/kg");
    }
    ~R410A() { hxlibResetState(); }
};

// One R_ call per iteration, its argument swept from `from` to `to`.
template <class Call>
void sweep(benchmark::State& state, double from, double to, double step, Call call)
{
    R410A blend;
    double x = from;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(x));
        x = x < to ? x + step : from;
    }
}

void BM_Mh1BubblePressure(benchmark::State& state)
{
    sweep(state, -40.0, 40.0, 0.5, [](double t) { return R_PsatliqT(t); });
}
BENCHMARK(BM_Mh1BubblePressure);

void BM_Mh1BubbleTemperature(benchmark::State& state)
{
    sweep(state, 2.0, 25.0, 0.1, [](double p) { return R_TsatliqP(p); });
}
BENCHMARK(BM_Mh1BubbleTemperature);

void BM_Mh1SuperheatedEnthalpyPT(benchmark::State& state)
{
    // the dew pressure of -10 degC
    sweep(state, 0.0, 100.0, 1.0, [](double t) { return R_HgasTP(t, 5.727); });
}
BENCHMARK(BM_Mh1SuperheatedEnthalpyPT);

void BM_Mh1TemperaturePHWet(benchmark::State& state)
{
    // 185 to 418 kJ/kg: bubble liquid to dew vapour at 5.727 bar
    sweep(state, 190.0, 410.0, 2.0, [](double h) { return R_TxHP(h, 5.727); });
}
BENCHMARK(BM_Mh1TemperaturePHWet);

void BM_Mh1TemperaturePHGas(benchmark::State& state)
{
    sweep(state, 420.0, 480.0, 1.0, [](double h) { return R_TxHP(h, 5.727); });
}
BENCHMARK(BM_Mh1TemperaturePHGas);

// The regulating valve wide open: at its default opening the valve of the
// recommended size cannot pass the denser R410A return.
void BM_Mh1WetSuctionLine20(benchmark::State& state) { benchWetSuctionLine20(state, "R410A", "100"); }
BENCHMARK(BM_Mh1WetSuctionLine20)->Unit(benchmark::kMillisecond);

}  // namespace
