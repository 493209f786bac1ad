// Calculation engine: cost of a whole line march (a wet suction line of
// tubes and bends, ammonia with argument 0 and carbon dioxide with 1), of a
// main valve's operating point, of an expansion valve's capacity and of a
// hot-gas valve's pressure drop with its critical test.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "calc_march.h"
#include "calc_props.h"
#include "calc_regulators.h"
#include "calc_util.h"
#include "calc_valves.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

// Zero selects ammonia and any other value carbon dioxide. The reset comes first so that nothing
// selected by an earlier benchmark carries over.
void selectRefrigerant(int which) {
  hxlibResetState();
  prop_select_refrigerant(which == 0 ? "R717" : "R744", nullptr);
}

// Takes the state by value and completes the copy, so the caller's own state stays as it was.
FluidState completed(FluidState s, double mflux) {
  state_complete(s, mflux);
  return s;
}

// Fields not given here keep the defaults of LineComponent. The angle is set to 90 for tubes as
// well as bends.
LineComponent element(int typ, double dia, double len, double rad) {
  LineComponent rec;
  rec.typ = typ;
  rec.dia = dia;
  rec.len = len;
  rec.rad_do = rad;
  rec.angle = 90;
  return rec;
}

// A series wet suction line: 12 elements of 65 mm.
void buildWetSuctionLine() {
  // Old records are cleared before the line is filled in, so nothing from an earlier march remains
  // in the slots.
  calc_clear_records();
  calc_sys.task = 1;
  calc_sys.line = 3;
  calc_sys.sys = 2;
  calc_sys.p_evap = prop_PsatgasT(-30.0);
  calc_sys.m_line = 700.0;
  FluidState in;
  in.p = calc_sys.p_evap;
  in.t = prop_TsatliqP(in.p);
  // The inlet enthalpy is that of a liquid and gas mixture with a vapour fraction of 0.3 at
  // evaporating pressure.
  in.h = prop_HlqgsPX(in.p, 0.3);
  calc_comp[0].typ = INLET_TWO_PHASE_RETURN;
  calc_comp[0].dia = 1000.0;
  calc_comp[0].out = completed(in, 0.0);
  // Slot 0 holds the inlet, so the elements start at 1. Four rounds of tube, bend and vertical
  // tube, going down, up, down and up, leave n at 13, the inlet included.
  int n = 1;
  for (int i = 0; i < 4; ++i) {
    calc_comp[n++] = element(COMP_TUBE_HORIZONTAL, 65.0, 8.0, 0.0);
    calc_comp[n++] = element(COMP_BEND, 65.0, 100.0, 100.0);
    calc_comp[n++] = element(i % 2 ? COMP_TUBE_UP : COMP_TUBE_DOWN, 65.0, 3.0, 0.0);
  }
  calc_sys.ncomp = n;
}

void BM_EngineWetSuctionMarch(benchmark::State& state) {
  selectRefrigerant(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The march writes its results into the same records, so the line is built anew for each pass;
    // that cost is part of the measured time.
    buildWetSuctionLine();
    calc_march(1);
    benchmark::DoNotOptimize(calc_comp[calc_sys.ncomp - 1].out.p);
  }
  calc_clear_records();
  hxlibResetState();
}
BENCHMARK(BM_EngineWetSuctionMarch)->Arg(0)->Arg(1);

void BM_EngineMainValveOperatingPoint(benchmark::State& state) {
  BenchDumpDirectory logs;
  calc_sys.m_line = 6000.0;
  LineComponent rec;
  rec.type_id = "BQ";
  rec.kl = 1.0;
  rec.in.rho = 600.0;
  rec.dp0 = 0.05;
  rec.dp100 = 0.3;
  rec.k = -6.0;
  rec.k1 = 120.0;
  rec.kvmax = 30.0;
  rec.di = 25.0;
  for (auto _ : state) {
    // The step works on rec.dp in place. Setting it back gives each pass the same starting value
    // instead of the previous result.
    rec.dp = 0.07;
    main_valve_step(rec, 3.0, VALVE_FAMILY_LIQUID);
    benchmark::DoNotOptimize(rec.dp);
  }
}
BENCHMARK(BM_EngineMainValveOperatingPoint);

void BM_EngineExpansionCapacity(benchmark::State& state) {
  selectRefrigerant(0);
  const double pIn = prop_PsatliqT(25.0);
  calc_sys.p_evap = prop_PsatliqT(-10.0);
  LineComponent rec;
  FluidState in;
  // The liquid enters at 20 degrees under the saturation pressure of 25, so it is subcooled by 5
  // K.
  in.t = 20.0;
  in.p = pIn;
  in.h = prop_HxTPX(20.0, pIn, 0.0);
  rec.in = completed(in, 0.0);
  rec.af = rec.ae = 600.0;
  rec.ah = 300.0;
  rec.cdf = rec.cde = 0.9;
  rec.cdh = 0.7;
  for (auto _ : state) benchmark::DoNotOptimize(g_expansion(rec, calc_sys.p_evap));
  hxlibResetState();
}
BENCHMARK(BM_EngineExpansionCapacity);

void BM_EngineHotGasDrop(benchmark::State& state) {
  selectRefrigerant(0);
  calc_sys.m_line = 1500.0;
  LineComponent rec;
  rec.khg = 1.0;
  FluidState in;
  in.t = 90.0;
  in.p = 12.0;
  // Ammonia at 90 degrees is far above its saturation temperature here, so the enthalpy comes from
  // the gas function.
  in.h = prop_HgasTP(90.0, 12.0);
  rec.in = completed(in, 0.0);
  for (auto _ : state) {
    // Cleared before each call so that every pass starts from the same record.
    rec.dp = 0.0;
    benchmark::DoNotOptimize(dp_by_medium(rec, 20.0, 3.0, VALVE_FAMILY_HOT_GAS));
  }
  hxlibResetState();
}
BENCHMARK(BM_EngineHotGasDrop);

}  // namespace
