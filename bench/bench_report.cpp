// The result file of a calculated 20-element wet suction line of a
// pump-circulation ammonia plant, listed in the component-list store: both
// passes of report_write (measuring and writing every row) into a stream.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BVStr.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "bench_support.h"
#include "calc_inputs.h"
#include "calc_records.h"
#include "calc_run.h"
#include "comp_db.h"
#include "list_store.h"
#include "report_file.h"

namespace {

void setGlobal(const char* name, const char* text) {
  BVVar::skipNextRangeCheck();
  BVVar::lookupGlobal(BVStr(name), 1)->setCValueNoAction(BVStr(text));
}

const char* const kTypes[] = {
    "TUBH", "TUW straight", "90-BEND", "TUBH",         "90-BEND", "TUBUP",   "90-BEND",
    "XE",   "TUBH",         "CUZA",    "90-BEND",      "TUBH",    "MUV straight", "90-BEND",
    "TUBH", "90-BEND",      "TUBDN",   "TUW straight", "90-BEND", "TUBH",
};

// The store with the calculated line; made once.
QVListStore& calculatedLine() {
  static QVListStore* store = [] {
    benchCatalogue();
    setGlobal("GLOBVAR.KEY_TASK", "TASK_SERIES");
    setGlobal("GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD");
    setGlobal("GLOBVAR.KEY_LINE", "LINE_SUCTION_WET");
    setGlobal("GLOBVAR.REFRIG", "R717");
    setGlobal("GLOBVAR.Q_EVAP", "300");
    setGlobal("GLOBVAR.N_CIRC", "3");
    setGlobal("GLOBVAR.T_EVAP", "-30");
    setGlobal("GLOBVAR.T_COND", "35");
    calc_sys.task = 1;
    calc_read_inputs(calc_system_number());
    const double size = getSizeAtLeast(calc_sys.rec_size);
    auto* made = new QVListStore();  // lives for the run, as the program's does
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    BVStruct* model = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr("BENCH_MODEL")));
    for (const char* type : kTypes) {
      if (QVCompSize* best = QVCompType::getBestOnSize(type, size))
        QVCompType::assignStruct(best->getName(), model);
      BVStruct* s = made->insertComponent(model, 99);
      if (s && std::string(type).rfind("TUB", 0) == 0)
        s->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr("5"));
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
