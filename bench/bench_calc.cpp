// Calculation engine: cost of the two-phase pressure drop of a tube and of a
// fitting (Friedel gradient over saturation properties) with ammonia (range
// argument 0) and carbon dioxide (1), walking through vapour fractions and
// temperatures of a wet suction line.
#include <benchmark/benchmark.h>

#include <vector>

#include "calc_flow.h"
#include "calc_props.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

struct WetState {
  double t, p, x;
};

std::vector<WetState> wetStates() {
  std::vector<WetState> s;
  for (double t = -40.0; t <= 0.0; t += 10.0)
    for (double x = 0.1; x < 0.95; x += 0.2) s.push_back({t, R_PsatgasT(t), x});
  return s;
}

void selectRefrigerant(const benchmark::State& state) {
  hxlibResetState();
  prop_select_refrigerant(state.range(0) == 0 ? "R717" : "R744", nullptr);
}

void BM_CalcTwoPhaseTubeGradient(benchmark::State& state) {
  selectRefrigerant(state);
  const std::vector<WetState> states = wetStates();
  for (auto _ : state)
    for (const WetState& s : states)
      benchmark::DoNotOptimize(flow_dpdl(250.0, s.x, s.t, s.p, 0.032));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(states.size()));
  hxlibResetState();
}
BENCHMARK(BM_CalcTwoPhaseTubeGradient)->Arg(0)->Arg(1);

void BM_CalcTwoPhaseFittingDrop(benchmark::State& state) {
  selectRefrigerant(state);
  const std::vector<WetState> states = wetStates();
  for (auto _ : state)
    for (const WetState& s : states)
      benchmark::DoNotOptimize(flow_dp_fitting(250.0, s.x, s.t, s.p, 0.032, 0.9));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(states.size()));
  hxlibResetState();
}
BENCHMARK(BM_CalcTwoPhaseFittingDrop)->Arg(0)->Arg(1);

}  // namespace
