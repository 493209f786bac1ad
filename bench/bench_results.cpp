// One whole calculation through calc_run, as the recalculation driver runs
// it: a 20-element wet suction line of a pump-circulation ammonia plant
// (tubes, bends, a riser and a drop, stop valves, a filter, a check valve and
// a regulating valve) of the catalogue's models for the recommended size,
// with the input step, the line build, the march and the result stage that
// writes every element's results into its structure.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BVList.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "bench_support.h"
#include "calc_app.h"
#include "calc_inputs.h"
#include "calc_records.h"
#include "calc_run.h"
#include "comp_db.h"

namespace {

BenchSeriesList& wetSuctionLine() {
  static BenchSeriesList list = [] {
    BenchSeriesList made;
    benchWetSuctionLine("R717", "BENCH_WET", made);
    return made;
  }();
  return list;
}

void BM_CalcRunWetSuctionLine20(benchmark::State& state) {
  BenchSeriesList& line = wetSuctionLine();
  CalcAppServices* previous = calc_set_app(&line);
  for (auto _ : state) {
    if (calc_run(1) != 1) {
      state.SkipWithError("the calculation did not run");
      break;
    }
  }
  if (calc_sys.ncomp != 21) state.SkipWithError("the line was not built whole");
  int computed = 0;
  for (int i = 1; i < calc_sys.ncomp; ++i) computed += calc_comp[i].nocalc == 0 ? 1 : 0;
  state.counters["computed"] = computed;
  calc_set_app(previous);
}
BENCHMARK(BM_CalcRunWetSuctionLine20)->Unit(benchmark::kMillisecond);

}  // namespace
