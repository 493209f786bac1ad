// Cost of the property library's own frame: routine entry and exit, and a
// full R_ call with unit conversion through a trivial model routine, once in
// units that differ from the model's and once in the engine's own units
// (degC, Pa), which are the Martin-Hou model's.

#include <benchmark/benchmark.h>

#include "hxlib.h"
#include "hxlib_core.h"
#include "hxlib_models.h"

namespace {

double flatEnthalpy(double T, double p) { return 1.0e-3 * T + 1.0e-9 * p; }

// Puts a one-routine ammonia table in place for the duration of a benchmark.
class TrivialAmmonia {
 public:
  TrivialAmmonia() : saved_(hxModelVDI) {
    HxModelVDI t{};
    t.HgasTP_VDI = flatEnthalpy;
    hxModelVDI = t;
    hxlibResetState();
    R_SelRefr(37);
    R_SetTunit("C");
    R_SetPunit("bar");
  }
  ~TrivialAmmonia() {
    hxModelVDI = saved_;
    hxlibResetState();
  }

 private:
  HxModelVDI saved_;
};

double linearPressure(double t) { return 1.0e5 + 4.0e3 * t; }

// A one-routine Martin-Hou table, the engine's ammonia row and the units the
// engine sets, for the duration of a benchmark.
class TrivialMartinHou {
 public:
  TrivialMartinHou() : saved_(hxModelMH0) {
    hxlibResetState();
    R_SelRefrByName("R717_MH");
    R_SetTunit("C");
    R_SetPunit("Pa");
    R_SetHunit("J/kg");
    HxModelMH0 t{};
    t.Psat_MH0 = linearPressure;
    hxModelMH0 = t;
  }
  ~TrivialMartinHou() {
    hxModelMH0 = saved_;
    hxlibResetState();
  }

 private:
  HxModelMH0 saved_;
};

void BM_RoutineEnterLeave(benchmark::State& state) {
  hxlibResetState();
  for (auto _ : state) {
    if (RoutineEnter(HXR_G_ConTemp, __FILE__, __LINE__, 20.0, "C", "K")) RoutineLeave();
  }
}
BENCHMARK(BM_RoutineEnterLeave);

void BM_ConvertPressure(benchmark::State& state) {
  hxlibResetState();
  double v = 1.0;
  int err = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(G_ConPres(v, "bar", "Pa", &err));
  }
}
BENCHMARK(BM_ConvertPressure);

void BM_PropertyCall(benchmark::State& state) {
  TrivialAmmonia model;
  double t = 20.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(R_HgasTP(t, 5.0));
  }
}
BENCHMARK(BM_PropertyCall);

void BM_PropertyCallEngineUnits(benchmark::State& state) {
  TrivialMartinHou model;
  double t = -10.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(R_PsatliqT(t));
    t = t < 40.0 ? t + 0.5 : -10.0;
  }
  if (R_Status() != 0) state.SkipWithError("the call failed");
}
BENCHMARK(BM_PropertyCallEngineUnits);

}  // namespace
