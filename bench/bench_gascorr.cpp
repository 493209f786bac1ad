// Cost of the gas viscosity and conductivity at temperature and pressure with
// the default correlations (Brule and Starling, Ely and Hanley), a full R_
// call into the MH0 record of R22 each, in degrees Celsius and bar.

#include <benchmark/benchmark.h>

#include "hxlib.h"
#include "hxlib_core.h"

namespace {

class R22 {
public:
    R22()
    {
        hxlibResetState();
        R_SetInputCheck(1);
        R_SelRefr(6);
        R_SetTunit("C");
        R_SetPunit("bar");
    }
    ~R22() { hxlibResetState(); }
};

void BM_GasViscosityDefault(benchmark::State& state)
{
    R22 fluid;
    double t = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_DVgasTP(t, 3.0));
        t = t < 80.0 ? t + 0.5 : 0.0;
    }
}
BENCHMARK(BM_GasViscosityDefault);

void BM_GasConductivityDefault(benchmark::State& state)
{
    R22 fluid;
    double t = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TCgasTP(t, 3.0));
        t = t < 80.0 ? t + 0.5 : 0.0;
    }
}
BENCHMARK(BM_GasConductivityDefault);

}  // namespace
