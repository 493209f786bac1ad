// One whole calculation through calc_run, as the recalculation driver runs
// it: a 20-element wet suction line of a pump-circulation ammonia plant
// (tubes, bends, a riser and a drop, stop valves, a filter, a check valve and
// a regulating valve) of the catalogue's models for the recommended size,
// with the input step, the line build, the march and the result stage that
// writes every element's results into its structure.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "calc_app.h"
#include "calc_records.h"
#include "calc_results.h"
#include "calc_run.h"

namespace {

void BM_CalcRunWetSuctionLine20(benchmark::State& state) { benchWetSuctionLine20(state, "R717"); }
BENCHMARK(BM_CalcRunWetSuctionLine20)->Unit(benchmark::kMillisecond);

// The same line at an evaporating temperature never calculated before.
void BM_CalcRunWetSuctionLine20Fresh(benchmark::State& state) {
  benchWetSuctionLine20(state, "R717", nullptr, true);
}
BENCHMARK(BM_CalcRunWetSuctionLine20Fresh)->Unit(benchmark::kMillisecond);

// The result stage alone: the records of one run of that line written into
// their 20 structures, every result number as its text.
class StoredLine : public CalcAppServices {
 public:
  explicit StoredLine(const std::vector<BVStruct*>& s) : structs(s) {}
  int seriesCount() override { return static_cast<int>(structs.size()); }
  BVStruct* seriesAt(int i) override { return structs[static_cast<std::size_t>(i)]; }
  const std::vector<BVStruct*>& structs;
};

void BM_CalcStoreResultsLine20(benchmark::State& state) {
  BenchDumpDirectory logs;
  StoredLine line(benchWetSuctionStructs("R717"));
  CalcAppServices* previous = calc_set_app(&line);
  if (calc_run(1) != 1 || calc_sys.ncomp != 21) state.SkipWithError("the line did not run");
  for (auto _ : state)
    for (std::size_t i = 0; i < line.structs.size(); ++i)
      calc_store_component(*line.structs[i], calc_comp[i + 1]);
  calc_set_app(previous);
}
BENCHMARK(BM_CalcStoreResultsLine20)->Unit(benchmark::kMicrosecond);

}  // namespace
