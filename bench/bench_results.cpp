// One whole calculation through calc_run, as the recalculation driver runs
// it: a 20-element wet suction line of a pump-circulation ammonia plant
// (tubes, bends, a riser and a drop, stop valves, a filter, a check valve and
// a regulating valve) of the catalogue's models for the recommended size,
// with the input step, the line build, the march and the result stage that
// writes every element's results into its structure.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

void BM_CalcRunWetSuctionLine20(benchmark::State& state) { benchWetSuctionLine20(state, "R717"); }
BENCHMARK(BM_CalcRunWetSuctionLine20)->Unit(benchmark::kMillisecond);

}  // namespace
