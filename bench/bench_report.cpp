// The result file of a calculated 20-element wet suction line of a
// pump-circulation ammonia plant, listed in the component-list store: both
// passes of report_write (measuring and writing every row) into a stream.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BVStr.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "bench_support.h"
#include "calc_run.h"
#include "comp_db.h"
#include "list_store.h"
#include "report_file.h"

namespace {

// The store with the calculated line; made once, and kept for the run as
// the program keeps its store.
QVListStore& calculatedLine() {
  static QVListStore* store = [] {
    const double size = benchWetSuctionSetUp();
    auto* made = new QVListStore();
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    BVStruct* model = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr("BENCH_MODEL")));
    for (const BenchElement& e : kBenchWetLine) {
      if (QVCompSize* best = QVCompType::getBestOnSize(e.type, size))
        QVCompType::assignStruct(best->getName(), model);
      BVStruct* s = made->insertComponent(model, 99);
      if (s && e.length) s->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
    }
    calc_run(1);
    return made;
  }();
  return *store;
}

void BM_ReportWriteLine20(benchmark::State& state) {
  calculatedLine();
  std::FILE* sink = std::fopen("/dev/null", "w");
  if (!sink) {
    state.SkipWithError("no /dev/null");
    return;
  }
  for (auto _ : state) report_write(sink);
  std::fclose(sink);
  state.counters["components"] = QVListStore::getStructArr()->count();
}
BENCHMARK(BM_ReportWriteLine20)->Unit(benchmark::kMillisecond);

}  // namespace
