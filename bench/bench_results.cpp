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

// The series list of the line.
class SeriesList : public CalcAppServices {
 public:
  int seriesCount() override { return static_cast<int>(structs.size()); }
  BVStruct* seriesAt(int i) override { return structs[static_cast<std::size_t>(i)]; }
  std::vector<BVStruct*> structs;
};

SeriesList& wetSuctionLine() {
  static SeriesList list = [] {
    const double size = benchWetSuctionSetUp();
    SeriesList made;
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    int n = 0;
    for (const BenchElement& e : kBenchWetLine) {
      const std::string name = "BENCH_WET_" + std::to_string(++n);
      BVStruct* s = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr(name.c_str())));
      QVCompSize* model = QVCompType::getBestOnSize(e.type, size);
      if (model) QVCompType::assignStruct(model->getName(), s);
      if (e.length) s->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
      made.structs.push_back(s);
    }
    return made;
  }();
  return list;
}

void BM_CalcRunWetSuctionLine20(benchmark::State& state) {
  BenchDumpDirectory logs;
  SeriesList& line = wetSuctionLine();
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
