// The result file of a calculated 20-element wet suction line of a
// pump-circulation ammonia plant, listed in the component-list store: both
// passes of report_write (measuring and writing every row) into a stream.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_support.h"
#include "list_store.h"
#include "report_file.h"

namespace {

void BM_ReportWriteLine20(benchmark::State& state) {
  BenchDumpDirectory logs;
  BenchStore line;
  if (!benchListCalculatedLine(line)) {
    state.SkipWithError("the line was not calculated");
    return;
  }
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
