// Cost of the ammonia property calls that the line calculation makes most:
// saturation, superheated gas at (p, T) and the temperature at (p, h), each a
// full R_ call into the MH0 record R717_MH, in degrees Celsius, bar, kJ/kg.

#include <benchmark/benchmark.h>

#include "hxlib.h"
#include "hxlib_core.h"

namespace {

class Ammonia {
public:
    Ammonia()
    {
        hxlibResetState();
        R_SetInputCheck(1);
        R_SelRefrByName("R717_MH");
        R_SetTunit("C");
        R_SetPunit("bar");
        R_SetHunit("kJ/kg");
    }
    ~Ammonia() { hxlibResetState(); }
};

void BM_Mh0SaturationPressure(benchmark::State& state)
{
    Ammonia nh3;
    double t = -10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_PsatliqT(t));
        t = t < 40.0 ? t + 0.5 : -10.0;
    }
}
BENCHMARK(BM_Mh0SaturationPressure);

void BM_Mh0SaturationTemperature(benchmark::State& state)
{
    Ammonia nh3;
    double p = 2.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TsatliqP(p));
        p = p < 15.0 ? p + 0.1 : 2.0;
    }
}
BENCHMARK(BM_Mh0SaturationTemperature);

void BM_Mh0SaturatedVapourEnthalpy(benchmark::State& state)
{
    Ammonia nh3;
    double t = -10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_HsatgasT(t));
        t = t < 40.0 ? t + 0.5 : -10.0;
    }
}
BENCHMARK(BM_Mh0SaturatedVapourEnthalpy);

void BM_Mh0SuperheatedEnthalpyPT(benchmark::State& state)
{
    Ammonia nh3;
    double t = 10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_HgasTP(t, 4.3));
        t = t < 100.0 ? t + 1.0 : 10.0;
    }
}
BENCHMARK(BM_Mh0SuperheatedEnthalpyPT);

void BM_Mh0TemperaturePH(benchmark::State& state)
{
    Ammonia nh3;
    double h = 1480.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TxHP(h, 4.3));
        h = h < 1680.0 ? h + 2.0 : 1480.0;
    }
}
BENCHMARK(BM_Mh0TemperaturePH);

void BM_Mh0TemperaturePHWet(benchmark::State& state)
{
    Ammonia nh3;
    double h = 400.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TxHP(h, 4.3));
        h = h < 1400.0 ? h + 10.0 : 400.0;
    }
}
BENCHMARK(BM_Mh0TemperaturePHWet);

}  // namespace
