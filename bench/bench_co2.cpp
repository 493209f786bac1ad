// Carbon-dioxide property library: cost of the saturation, (p, T) and (p, h)
// calls. Each iteration walks through a set of states so that the
// saturation and volume caches do not answer every call.
#include <benchmark/benchmark.h>

#include <vector>

#include "co2/co2.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

// The step of 2.5 is exact in binary, so the loop reaches 25.0 itself and yields 31 values. The
// top stays below carbon dioxide's critical temperature of about 31 °C, so each value has a
// saturation state.
std::vector<double> temperatures()
{
    std::vector<double> t;
    for (double x = -50.0; x <= 25.0; x += 2.5) t.push_back(x);
    return t;
}

// An item here is one temperature, which stands for three property calls.
void BM_Co2SaturationAtTemperature(benchmark::State& state)
{
    CO2_Init(2, 0);
    const std::vector<double> ts = temperatures();
    for (auto _ : state) {
        for (double t : ts) {
            benchmark::DoNotOptimize(CO2_Psat_t(t));
            benchmark::DoNotOptimize(CO2_HsatLiq_t(t));
            benchmark::DoNotOptimize(CO2_HsatGas_t(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ts.size()));
}
BENCHMARK(BM_Co2SaturationAtTemperature);

void BM_Co2SaturationTemperatureAtPressure(benchmark::State& state)
{
    CO2_Init(2, 0);
    std::vector<double> ps;
    // The factor shifts each pressure by 0.01 % from the one just computed, so the inverse call is
    // not asked for exactly the pressure that CO2_Psat_t returned.
    for (double t : temperatures()) ps.push_back(CO2_Psat_t(t) * 1.0001);
    for (auto _ : state) {
        for (double p : ps) benchmark::DoNotOptimize(CO2_Tsat_p(p));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ps.size()));
}
BENCHMARK(BM_Co2SaturationTemperatureAtPressure);

void BM_Co2EnthalpyAtPressureTemperature(benchmark::State& state)
{
    CO2_Init(2, 0);
    const double ps[] = {1e6, 3e6, 6e6, 1e7};
    const std::vector<double> ts = temperatures();
    for (auto _ : state) {
        for (double p : ps) {
            // Adding 40 turns the range into 10 below zero to 65 degrees, so the states lie on
            // both sides of the critical temperature.
            for (double t : ts) benchmark::DoNotOptimize(CO2_H_tp(t + 40.0, p));
        }
    }
    // The 4 is the length of ps and must follow it; one pass makes 4 * 31 = 124 calls.
    state.SetItemsProcessed(state.iterations() * 4 * static_cast<long>(ts.size()));
}
BENCHMARK(BM_Co2EnthalpyAtPressureTemperature);

// The enthalpies are computed before the timed loop, so only the inverse call is measured. There
// are 19 states: 16 from the grid of pressures and temperatures, and three wet ones at 1e6, 3e6
// and 6e6, each halfway between liquid and gas enthalpy, which is a vapour fraction of 0.5.
void BM_Co2TemperatureAtPressureEnthalpy(benchmark::State& state)
{
    CO2_Init(2, 0);
    struct PH {
        double p, h;
    };
    std::vector<PH> states;
    for (double p : {1e6, 3e6, 6e6, 1e7}) {
        for (double t : {-20.0, 10.0, 40.0, 80.0}) states.push_back({p, CO2_H_tp(t, p)});
        // wet states below the critical pressure
        if (p < 7e6) states.push_back({p, 0.5 * (CO2_HsatLiq_p(p) + CO2_HsatGas_p(p))});
    }
    for (auto _ : state) {
        for (const PH& s : states) benchmark::DoNotOptimize(CO2_TxHP(s.h, s.p));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(states.size()));
}
BENCHMARK(BM_Co2TemperatureAtPressureEnthalpy);

// The same calls through the property library, as the engine makes them.
void selectR744()
{
    // The reset comes before the units and the refrigerant, which would otherwise be set on top of
    // whatever an earlier benchmark left. With °C, Pa and J/kg the arguments carry the same
    // numbers as in the direct calls above.
    hxlibResetState();
    R_SetTunit("C");
    R_SetPunit("Pa");
    R_SetHunit("J/kg");
    R_SetSunit("J/kgK");
    R_SelRefrByName("R744");
}

void BM_R744SaturationThroughLibrary(benchmark::State& state)
{
    selectR744();
    const std::vector<double> ts = temperatures();
    for (auto _ : state) {
        for (double t : ts) {
            // The pressure call is part of the measured time: liquid enthalpy is then asked by
            // pressure, gas enthalpy by temperature.
            const double p = R_PsatliqT(t);
            benchmark::DoNotOptimize(R_HsatliqP(p));
            benchmark::DoNotOptimize(R_HsatgasT(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ts.size()));
    // The library state is shared by the whole process, so it is reset for the benchmarks that
    // follow.
    hxlibResetState();
}
BENCHMARK(BM_R744SaturationThroughLibrary);

void BM_R744GasEnthalpyThroughLibrary(benchmark::State& state)
{
    selectR744();
    const double ps[] = {1e6, 3e6, 6e6, 1e7};
    const std::vector<double> ts = temperatures();
    for (auto _ : state) {
        for (double p : ps) {
            for (double t : ts) benchmark::DoNotOptimize(R_HgasTP(t + 40.0, p));
        }
    }
    state.SetItemsProcessed(state.iterations() * 4 * static_cast<long>(ts.size()));
    hxlibResetState();
}
BENCHMARK(BM_R744GasEnthalpyThroughLibrary);

// Uses the 16 grid states only, without the wet ones of the direct benchmark, so the two times per
// item do not cover the same mix.
void BM_R744TemperatureFromEnthalpyThroughLibrary(benchmark::State& state)
{
    selectR744();
    struct PH {
        double p, h;
    };
    std::vector<PH> states;
    for (double p : {1e6, 3e6, 6e6, 1e7}) {
        for (double t : {-20.0, 10.0, 40.0, 80.0}) states.push_back({p, R_HgasTP(t, p)});
    }
    for (auto _ : state) {
        for (const PH& s : states) benchmark::DoNotOptimize(R_TxHP(s.h, s.p));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(states.size()));
    hxlibResetState();
}
BENCHMARK(BM_R744TemperatureFromEnthalpyThroughLibrary);

}  // namespace
