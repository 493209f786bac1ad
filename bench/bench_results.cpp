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

void setGlobal(const char* name, const char* text) {
  BVVar::skipNextRangeCheck();
  BVVar::lookupGlobal(BVStr((std::string("GLOBVAR.") + name).c_str()), 1)
      ->setCValueNoAction(BVStr(text));
}

struct Element {
  const char* type;
  const char* length;  // tube length, m; null for other elements
};

const Element kLine[] = {
    {"TUBH", "10"},         {"TUW straight", nullptr}, {"90-BEND", nullptr}, {"TUBH", "6"},
    {"90-BEND", nullptr},   {"TUBUP", "4"},            {"90-BEND", nullptr}, {"XE", nullptr},
    {"TUBH", "3"},          {"CUZA", nullptr},         {"90-BEND", nullptr}, {"TUBH", "8"},
    {"MUV straight", nullptr}, {"90-BEND", nullptr},   {"TUBH", "5"},        {"90-BEND", nullptr},
    {"TUBDN", "3"},         {"TUW straight", nullptr}, {"90-BEND", nullptr}, {"TUBH", "4"},
};

SeriesList& wetSuctionLine() {
  static SeriesList list = [] {
    benchCatalogue();
    setGlobal("KEY_TASK", "TASK_SERIES");
    setGlobal("KEY_SYSTEM", "SYSTEM_FLOOD");
    setGlobal("KEY_LINE", "LINE_SUCTION_WET");
    setGlobal("REFRIG", "R717");
    setGlobal("FLAG_MQ", "LOAD");
    setGlobal("FLAG_TP_EVAP", "TEMP");
    setGlobal("FLAG_TP_COND", "TEMP");
    setGlobal("Q_EVAP", "300");
    setGlobal("N_CIRC", "3");
    setGlobal("T_EVAP", "-30");
    setGlobal("T_COND", "35");
    calc_sys.task = 1;
    calc_read_inputs(calc_system_number());
    const double size = getSizeAtLeast(calc_sys.rec_size);
    SeriesList made;
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    int n = 0;
    for (const Element& e : kLine) {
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
