// Component database over the shipped catalogue: the classification the
// engine runs several times per element and iteration (element kind,
// variant code by plant type and line, refrigerant code), and the choice of
// a type's model for a design size.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "calc_records.h"
#include "comp_db.h"

namespace {

QVBase* catalogue() { return benchCatalogue(); }

std::vector<LineComponent> lineOfEveryType() {
  BVList<BVStr> names;
  QVCompType::listTypeNames(names);
  std::vector<LineComponent> line(static_cast<std::size_t>(names.count()));
  for (int i = 0; i < names.count(); ++i) line[i].type_id = names[i].getCValue();
  return line;
}

void BM_CompClassification(benchmark::State& state) {
  catalogue();
  const std::vector<LineComponent> line = lineOfEveryType();
  calc_sys.line = 4;
  for (auto _ : state)
    for (const LineComponent& rec : line) {
      benchmark::DoNotOptimize(comp_kind(rec.type_id.c_str()));
      benchmark::DoNotOptimize(comp_check_class(&rec));
      benchmark::DoNotOptimize(comp_variant(&rec));
      benchmark::DoNotOptimize(refrig_get_int(rec.type_id.c_str()));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(line.size()));
}
BENCHMARK(BM_CompClassification);

void BM_CompBestOnSize(benchmark::State& state) {
  catalogue();
  const std::vector<LineComponent> line = lineOfEveryType();
  const double sizes[] = {10, 24, 50, 97, 300};
  for (auto _ : state)
    for (const LineComponent& rec : line)
      for (double size : sizes)
        benchmark::DoNotOptimize(QVCompType::getBestOnSize(rec.type_id.c_str(), size));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(line.size() * 5));
}
BENCHMARK(BM_CompBestOnSize);

}  // namespace
