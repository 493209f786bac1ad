// Mixture package (cubic equation of state for nitrogen and the light
// hydrocarbons): one compressibility root, one pair of K-values, a
// saturation pressure from its start estimate, one enthalpy.
#include <benchmark/benchmark.h>

#include "mixture/mixture.h"

namespace {

const TPComp kPropane = {0, 0, 0, 1, 0, 0, 0};
const TPComp kHalfHalf = {0, 0, 0, 0.5, 0, 0.5, 0};

// The package as the property library sets it up for a hydrocarbon.
void setUp()
{
    static const double kij[6] = {0.028, 0.041, 0.076, 0.07, 0.094, 0.09};
    TP_setlog(0);
    TP_init(nullptr, TP_NC);
    for (int k = 1; k <= 6; ++k) TP_setinteraction(k - 1, 0, k, kij[k - 1]);
    TP_hsref(3);
}

void BM_MixtureZfac(benchmark::State& state)
{
    setUp();
    TPOut out;
    int phase = 1;
    for (auto _ : state) {
        CB_zfac(273.15, 3e5, kHalfHalf, phase, out, 1, 1, 1);
        benchmark::DoNotOptimize(out[0]);
        phase = 3 - phase;
    }
}
BENCHMARK(BM_MixtureZfac);

void BM_MixtureKValues(benchmark::State& state)
{
    setUp();
    const TPComp x = {0, 0, 0, 0.5, 0, 0.5, 0}, y = {0, 0, 0, 0.73, 0, 0.27, 0};
    TPKval K;
    int trivial = 0;
    for (auto _ : state) {
        TP_kvl(273.15, 3e5, x, y, K, &trivial, 0, 1, 0, 0);
        benchmark::DoNotOptimize(K[0]);
    }
}
BENCHMARK(BM_MixtureKValues);

void BM_MixtureBubblePressure(benchmark::State& state, const TPComp& z)
{
    setUp();
    TPComp x, y;
    for (auto _ : state) {
        double p = 2e5;
        TP_budep(273.15, &p, x, y, z, 0.0);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK_CAPTURE(BM_MixtureBubblePressure, propane, kPropane);
BENCHMARK_CAPTURE(BM_MixtureBubblePressure, propane_isobutane, kHalfHalf);

void BM_MixtureEnthalpy(benchmark::State& state)
{
    setUp();
    for (auto _ : state) benchmark::DoNotOptimize(TP_enthalpy(300.0, 3e5, kHalfHalf, 2));
}
BENCHMARK(BM_MixtureEnthalpy);

}  // namespace
