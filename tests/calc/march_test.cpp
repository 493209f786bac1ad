// The line march over bends, fittings and tubes: pressure drops against
// Darcy-Weisbach with the Colebrook friction factor, states along the line,
// the outlet checks, the discharge line's inlet iteration, and that no
// record ever holds a NaN or an infinity.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc_flow.h"
#include "calc_march.h"
#include "calc_props.h"
#include "calc_util.h"
#include "co2/co2.h"
#include "engine_test_support.h"
#include "hxlib.h"

namespace {

LineComponent element(int typ, double dia) {
  LineComponent rec;
  rec.typ = typ;
  rec.type_id = typ == COMP_BEND ? "90-BEND" : "TUBH";
  rec.dia = dia;
  return rec;
}

LineComponent tube(int typ, double dia, double len) {
  LineComponent rec = element(typ, dia);
  rec.len = len;
  return rec;
}

LineComponent bend(double dia, double rad, double angle) {
  LineComponent rec = element(COMP_BEND, dia);
  rec.rad_do = rad;
  rec.angle = angle;
  return rec;
}

LineComponent fitting(double dia, double dout) {
  LineComponent rec = element(COMP_FITTING_DOWN, dia);
  rec.type_id = "C-REDUCER";
  rec.rad_do = dout;
  return rec;
}

// Darcy friction factor of a smooth tube after Colebrook.
double colebrook(double re) {
  double f = 0.02;
  for (int i = 0; i < 50; ++i) {
    const double r = -2.0 * std::log10(2.51 / (re * std::sqrt(f)));
    f = 1.0 / (r * r);
  }
  return f;
}

bool finiteState(const FluidState& s) {
  for (double v : {s.h, s.p, s.t, s.x, s.rho, s.dv, s.vel})
    if (!std::isfinite(v)) return false;
  return true;
}

bool finiteRecord(const LineComponent& r) {
  for (double v : {r.dp, r.kv, r.kji, r.mflux, r.maxrec, r.q_minrec, r.vel_minload})
    if (!std::isfinite(v)) return false;
  return finiteState(r.in) && finiteState(r.out);
}

class LineMarch : public EngineTest {
 protected:
  // A series line of the given kind starting from the inlet state.
  void line(int task, int lineNo, double mLine, const FluidState& inlet,
            std::initializer_list<LineComponent> comps) {
    calc_sys.task = task;
    calc_sys.line = lineNo;
    calc_sys.sys = 2;
    calc_sys.m_line = mLine;
    calc_comp[0] = LineComponent();
    calc_comp[0].typ = lineNo == 5 ? INLET_HOT_GAS : INLET_SUCTION_GAS;
    calc_comp[0].dia = 1000.0;
    calc_comp[0].out = inlet;
    calc_comp[0].in = inlet;
    int i = 1;
    for (const LineComponent& c : comps) calc_comp[i++] = c;
    calc_sys.ncomp = i;
  }
};

}  // namespace

class TubeFriction : public LineMarch, public ::testing::WithParamInterface<const char*> {};

TEST_P(TubeFriction, SuperheatedVapourAgreesWithDarcyWeisbach) {
  useRefrigerant(GetParam());
  // Suction gas 5 K above -10 degC, 20 m of a 50 mm tube, at Reynolds
  // numbers where the smooth-tube correlations apply.
  const double tSat = -10.0;
  const double p = prop_PsatgasT(tSat);
  const double t = tSat + 5.0;
  const double d = 0.05;
  // The engine's gas viscosity: carbon dioxide's at (t, p), the others'
  // saturated-vapour value at t.
  const double mu = prop_refrig_number == 744 ? CO2_Dv_tp(t, p * 1e5) : R_DVsatgasT(t);
  const double rho = 1.0 / prop_VgasTP(t, p);
  // Reynolds numbers where the engine's smooth-tube correlations lie within
  // 1 % of Colebrook (they deviate by up to 2.8 % near 2e4 and 1.6 % near 7e5).
  for (double re : {1e5, 2e5, 3e5, 1e6}) {
    SCOPED_TRACE(re);
    const double G = re * mu / d;
    const double m = G * M_PI * d * d / 4.0 * 3600.0;
    calc_sys.p_evap = p;
    line(1, 4, m, gasState(t, p, G), {tube(COMP_TUBE_HORIZONTAL, 50.0, 20.0)});
    calc_march(1);
    const LineComponent& rec = calc_comp[1];
    ASSERT_EQ(rec.err & CALC_ERROR_MASK, 0);
    const double f = colebrook(rec.mflux * d / mu);
    const double dp = f * 20.0 / d * rec.mflux * rec.mflux / (2.0 * rho) / 1e5;
    EXPECT_NEAR(rec.dp, dp, 0.01 * dp);
    EXPECT_NEAR(rec.out.p, rec.in.p - rec.dp, 1e-12);
    EXPECT_LT(rec.out.t, rec.in.t);  // the gas cools as it expands
    EXPECT_NEAR(rec.in.vel, rec.mflux / rec.in.rho, 1e-9 * rec.in.vel);
    EXPECT_NEAR(rec.out.vel, rec.mflux / rec.out.rho, 1e-9 * rec.out.vel);
    EXPECT_GT(rec.out.vel, rec.in.vel);
  }
}

INSTANTIATE_TEST_SUITE_P(Refrigerants, TubeFriction, ::testing::Values("R717", "R744"));

class MarchLines : public LineMarch, public ::testing::WithParamInterface<const char*> {};

TEST_P(MarchLines, PressuresAndTemperaturesFallAlongAWetSuctionLine) {
  useRefrigerant(GetParam());
  const double p = prop_PsatgasT(-30.0);
  calc_sys.p_evap = p;
  const double G = 60.0;
  const double m = G * M_PI * 0.065 * 0.065 / 4.0 * 3600.0;
  line(1, 3, m, wetState(p, 0.3, G),
       {tube(COMP_TUBE_HORIZONTAL, 65.0, 10.0), bend(65.0, 100.0, 90.0),
        tube(COMP_TUBE_UP, 65.0, 4.0), bend(65.0, 100.0, 90.0),
        tube(COMP_TUBE_HORIZONTAL, 65.0, 15.0), tube(COMP_TUBE_DOWN, 65.0, 2.0)});
  calc_march(1);
  for (int i = 1; i < calc_sys.ncomp; ++i) {
    SCOPED_TRACE(i);
    const LineComponent& rec = calc_comp[i];
    EXPECT_EQ(rec.err & CALC_ERROR_MASK, 0);
    EXPECT_EQ(rec.nocalc, 0);
    EXPECT_TRUE(finiteRecord(rec));
    // Each record starts where the one before ended.
    EXPECT_EQ(rec.in.p, calc_comp[i - 1].out.p);
    // Friction and the rising leg lower the pressure; the falling leg's
    // column of two-phase fluid may win over its friction.
    if (rec.typ != COMP_TUBE_DOWN) {
      EXPECT_GT(rec.dp, 0.0);
      EXPECT_LT(rec.out.t, rec.in.t);
      EXPECT_GT(rec.out.x, rec.in.x);  // isenthalpic: vapour forms as pressure falls
    }
    EXPECT_NEAR(rec.out.t, prop_TsatliqP(rec.out.p), 1e-6);
    EXPECT_NEAR(rec.in.vel, rec.mflux / rec.in.rho, 1e-6 * rec.in.vel);
  }
  // Bends got their loss coefficient.
  EXPECT_GT(calc_comp[2].kji, 0.0);
  // Over the whole line the pressure falls.
  EXPECT_LT(calc_comp[6].out.p, calc_comp[0].out.p);
}

TEST_P(MarchLines, DischargeLineInletIsRaisedUntilTheOutletMeetsTheReference) {
  useRefrigerant(GetParam());
  const bool nh3 = std::string(GetParam()) == "R717";
  // Carbon dioxide condensing well below its critical point.
  const double pCond = prop_PsatgasT(nh3 ? 30.0 : 15.0);
  calc_sys.p_evap = prop_PsatgasT(-10.0);
  calc_sys.t_hotgas = 90.0;
  const FluidState ref = gasState(90.0, pCond, 0.0);
  const double m = nh3 ? 1500.0 : 9000.0;
  // Bends and rising tubes work with liquid properties at the gas
  // temperature, which carbon dioxide does not have above its critical
  // point: its line has straight tubes only.
  if (nh3)
    line(1, 5, m, ref,
         {tube(COMP_TUBE_HORIZONTAL, 40.0, 20.0), bend(40.0, 60.0, 90.0),
          tube(COMP_TUBE_UP, 40.0, 5.0)});
  else
    line(1, 5, m, ref,
         {tube(COMP_TUBE_HORIZONTAL, 40.0, 20.0), tube(COMP_TUBE_HORIZONTAL, 32.0, 5.0),
          tube(COMP_TUBE_HORIZONTAL, 40.0, 5.0)});
  calc_march(1);
  const LineComponent& last = calc_comp[3];
  EXPECT_GT(calc_comp[1].dp, 0.0);
  EXPECT_LE(std::fabs(last.out.p - pCond) / pCond, 1e-5);
  EXPECT_NEAR(calc_comp[0].out.p - pCond, calc_comp[1].dp + calc_comp[2].dp + calc_comp[3].dp,
              2e-5 * pCond);
  EXPECT_EQ(calc_comp[0].in.p, calc_comp[0].out.p);
  EXPECT_EQ(calc_comp[0].out.t, 90.0);
  // The first element saw the inlet of the last pass, within the tolerance.
  EXPECT_NEAR(calc_comp[1].in.p, calc_comp[0].out.p, 1e-5 * pCond);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(calc_comp[i].err & CALC_ERROR_MASK, 0) << i;

  // In the single task each alternative starts from the line's inlet and
  // is raised on its own.
  line(2, 5, m, ref,
       {tube(COMP_TUBE_HORIZONTAL, 40.0, 20.0), tube(COMP_TUBE_HORIZONTAL, 32.0, 20.0)});
  calc_march(1);
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(std::fabs(calc_comp[i].out.p - pCond) / pCond, 1e-5);
    EXPECT_NEAR(calc_comp[i].in.p - pCond, calc_comp[i].dp, 2e-5 * pCond);
  }
  EXPECT_GT(calc_comp[2].dp, calc_comp[1].dp);  // the narrower tube
}

INSTANTIATE_TEST_SUITE_P(Refrigerants, MarchLines, ::testing::Values("R717", "R744"));

TEST_F(LineMarch, SingleTaskStartsEveryAlternativeAtTheInlet) {
  useRefrigerant("R717");
  const double p = prop_PsatgasT(-10.0);
  calc_sys.p_evap = p;
  const FluidState inlet = gasState(-5.0, p, 0.0);
  line(2, 4, 400.0, inlet,
       {tube(COMP_TUBE_HORIZONTAL, 50.0, 10.0), tube(COMP_TUBE_HORIZONTAL, 40.0, 10.0),
        tube(COMP_TUBE_HORIZONTAL, 65.0, 10.0)});
  calc_march(1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(calc_comp[i].in.p, p) << i;
  EXPECT_GT(calc_comp[2].dp, calc_comp[1].dp);
  EXPECT_GT(calc_comp[1].dp, calc_comp[3].dp);
  // The record after the last receives the inlet state too.
  EXPECT_EQ(calc_comp[4].in.p, p);
}

TEST_F(LineMarch, ElementsThatCannotBeComputedCarryTheirBits) {
  useRefrigerant("R717");
  const double p = prop_PsatgasT(-10.0);
  calc_sys.p_evap = p;
  const FluidState inlet = gasState(-5.0, p, 0.0);

  // A line of record 0 alone: one pass, its flags cleared, no drop.
  line(1, 4, 400.0, inlet, {});
  calc_comp[0].err = 0x40;
  calc_comp[0].dp = 3.0;
  calc_march(1);
  EXPECT_EQ(calc_comp[0].err, 0);
  EXPECT_EQ(calc_comp[0].dp, 0.0);
  EXPECT_EQ(calc_comp[0].out.p, p);

  // A bend entered at 121 m/s.
  const double rho = inlet.rho;
  const double m = 121.0 * rho * M_PI * 0.025 * 0.025 / 4.0 * 3600.0;
  line(1, 4, m, inlet, {bend(25.0, 40.0, 90.0), tube(COMP_TUBE_HORIZONTAL, 25.0, 0.0)});
  calc_march(1);
  const LineComponent& b = calc_comp[1];
  EXPECT_EQ(b.err & (CALC_ERR_M_CHOKE | CALC_WARN_VEL_HIGH | CALC_ERR_NO_CALC | 0x20000),
            CALC_ERR_M_CHOKE | CALC_WARN_VEL_HIGH | CALC_ERR_NO_CALC | 0x20000);
  EXPECT_EQ(b.nocalc, 1);
  EXPECT_EQ(b.dp, 0.0);
  EXPECT_EQ(b.in.vel, 0.0);
  // It hands on a copy of its inlet at the outlet pressure it had reached.
  EXPECT_EQ(calc_comp[2].in.p, b.out.p);
  EXPECT_EQ(calc_comp[2].in.h, b.in.h);

  // A tube of length 0 loses nothing.
  const LineComponent& t0 = calc_comp[2];
  EXPECT_EQ(t0.dp, 0.0);
  EXPECT_EQ(t0.out.p, t0.in.p);
  EXPECT_NEAR(t0.out.t, t0.in.t, 1e-6);

  // No flow at all: every element is marked, nothing is NaN.
  line(1, 4, 0.0, inlet,
       {tube(COMP_TUBE_HORIZONTAL, 50.0, 10.0), bend(50.0, 75.0, 90.0), fitting(50.0, 40.0)});
  calc_march(1);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(flag_test(calc_comp[i].err, CALC_ERR_NO_CALC));
    EXPECT_EQ(calc_comp[i].nocalc, 1);
    EXPECT_TRUE(finiteRecord(calc_comp[i]));
  }

  // A tube without a diameter or without a length.
  LineComponent noDia = tube(COMP_TUBE_HORIZONTAL, 0.0, 10.0);
  LineComponent noLen = tube(COMP_TUBE_HORIZONTAL, 50.0, CALC_NO_VALUE);
  line(1, 4, 400.0, inlet, {noDia, noLen});
  calc_march(1);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(flag_test(calc_comp[i].err, CALC_ERR_NO_CALC)) << i;
    EXPECT_TRUE(finiteRecord(calc_comp[i])) << i;
  }
}

TEST_F(LineMarch, FittingsUseTheNarrowerEnd) {
  useRefrigerant("R717");
  const double p = prop_PsatliqT(25.0);
  calc_sys.p_evap = prop_PsatliqT(-10.0);
  const double G = 1500.0;
  const FluidState inlet = liquidState(20.0, p, G);
  const double m = G * M_PI * 0.05 * 0.05 / 4.0 * 3600.0;
  LineComponent same = fitting(50.0, 50.0);
  same.typ = COMP_FITTING_UP;
  same.type_id = "FITUP";
  line(1, 1, m, inlet, {same, fitting(50.0, 40.0)});
  calc_march(1);
  const LineComponent& a = calc_comp[1];
  EXPECT_NEAR(a.out.vel, a.mflux / a.out.rho, 1e-9 * a.out.vel);
  // A liquid through a sudden contraction: zeta rho v^2 / 2 at the narrow end.
  const LineComponent& r = calc_comp[2];
  const double G2 = r.mflux * 50.0 * 50.0 / (40.0 * 40.0);
  EXPECT_NEAR(r.out.vel, G2 / r.out.rho, 1e-9 * r.out.vel);
  EXPECT_NEAR(r.dp, r.kji * G2 * G2 / (2.0 * r.in.rho) / 1e5, 1e-9);
  EXPECT_GT(r.kji, 0.0);
  EXPECT_EQ(r.err & CALC_ERROR_MASK, 0);
}

TEST_F(LineMarch, ValveLoadAboveItsCapacity) {
  useRefrigerant("R717");
  calc_sys.line = 1;
  calc_sys.p_evap = prop_PsatliqT(-10.0);
  struct Case {
    double maxrec;
    bool choked, result;
  } const cases[] = {{100.0, false, true}, {100.1, true, true}, {120.5, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxrec);
    LineComponent rec = element(COMP_VALVE, 25.0);
    rec.type_id = "TUW straight";
    rec.mflux = 1000.0;
    rec.in = liquidState(20.0, prop_PsatliqT(25.0), 1000.0);
    rec.maxrec = c.maxrec;
    rec.dp = 0.1;
    calc_outlet_state(rec);
    EXPECT_EQ(flag_test(rec.err, CALC_ERR_M_CHOKE), c.choked ? 1 : 0);
    EXPECT_EQ(rec.nocalc, c.result ? 0 : 1);
    EXPECT_EQ(rec.out.p, c.result ? rec.in.p - 0.1 : rec.in.p);
  }
}

TEST_F(LineMarch, FailedPropertyCallsSetBitsAndLeaveNoNaN) {
  TestFluidModel model;
  hxlibResetState();
  ASSERT_EQ(prop_select_refrigerant("R717", nullptr), 717);
  const double p = fluidPsat(-10.0) / 1e5;
  calc_sys.p_evap = p;
  const FluidState inlet = gasState(0.0, p, 0.0);
  ASSERT_TRUE(finiteState(inlet));
  for (const char* routine : {"DVsatgasT", "TxH", "Vgas"}) {
    SCOPED_TRACE(routine);
    g_fluid.failing = {routine};
    line(1, 4, 400.0, inlet,
         {tube(COMP_TUBE_HORIZONTAL, 50.0, 10.0), bend(50.0, 75.0, 90.0),
          tube(COMP_TUBE_UP, 50.0, 3.0)});
    calc_march(1);
    g_fluid.failing.clear();
    bool marked = false;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_TRUE(finiteRecord(calc_comp[i])) << i;
      marked = marked || flag_test(calc_comp[i].err, CALC_ERR_NO_CALC);
    }
    EXPECT_TRUE(marked);
  }
}

// The limit checks of a valve, each limit just crossed and just met. The
// valve's pressure limits are gauge pressures and the states are absolute:
// a limit of 10 bar(g) is 11.01325 bar. These bits rank the candidates of the
// single task, so a wrong offset or a bit set the wrong way round would
// reorder the user's choice without a word.
TEST_F(LineMarch, ValveLimitChecksAtTheirBoundaries) {
  useRefrigerant("R717");
  calc_sys.line = 3;  // no rule on the evaporating pressure here
  calc_sys.p_evap = prop_PsatgasT(-10.0);
  const double d = 1e-6;
  LineComponent base;
  base.typ = COMP_VALVE;
  base.type_id = "XV";
  for (double* limit : {&base.maxt, &base.mint, &base.maxp, &base.minp, &base.maxdp, &base.mindp,
                        &base.dp0, &base.kvmin})
    *limit = CALC_NO_VALUE;
  base.in = liquidState(20.0, 12.0, 100.0);
  base.in.vel = 1.0;
  base.dp = 0.5;
  base.kv = 10.0;

  struct Case {
    const char* what;
    void (*change)(LineComponent&, double);
    int bit;
  } const cases[] = {
      {"above maxt", [](LineComponent& r, double e) { r.maxt = 20.0; r.in.t = 20.0 + e; },
       CALC_ERR_T_HIGH},
      {"at maxt", [](LineComponent& r, double) { r.maxt = 20.0; }, 0},
      {"below mint", [](LineComponent& r, double e) { r.mint = 20.0; r.in.t = 20.0 - e; },
       CALC_ERR_T_LOW},
      {"at mint", [](LineComponent& r, double) { r.mint = 20.0; }, 0},
      {"above maxp + 1.01325", [](LineComponent& r, double e) { r.maxp = 10.0; r.in.p = 11.01325 + e; },
       CALC_ERR_P_HIGH},
      {"below maxp + 1.01325", [](LineComponent& r, double e) { r.maxp = 10.0; r.in.p = 11.01325 - e; },
       0},
      {"below minp + 1.01325", [](LineComponent& r, double e) { r.minp = 10.0; r.in.p = 11.01325 - e; },
       CALC_ERR_P_LOW},
      {"above minp + 1.01325", [](LineComponent& r, double e) { r.minp = 10.0; r.in.p = 11.01325 + e; },
       0},
      {"above maxdp", [](LineComponent& r, double e) { r.maxdp = 0.5; r.dp = 0.5 + e; },
       CALC_ERR_DP_HIGH},
      {"at maxdp", [](LineComponent& r, double) { r.maxdp = 0.5; }, 0},
      {"below mindp", [](LineComponent& r, double e) { r.mindp = 0.5; r.dp = 0.5 - e; },
       CALC_ERR_DP_LOW},
      {"at mindp", [](LineComponent& r, double) { r.mindp = 0.5; }, 0},
      {"below dp0", [](LineComponent& r, double e) { r.dp0 = 0.5; r.dp = 0.5 - e; }, CALC_ERR_DP_LOW},
      {"at dp0", [](LineComponent& r, double) { r.dp0 = 0.5; }, 0},
      {"below kvmin", [](LineComponent& r, double e) { r.kvmin = 10.0; r.kv = 10.0 - e; },
       CALC_ERR_KV_LOW},
      {"at kvmin", [](LineComponent& r, double) { r.kvmin = 10.0; }, 0},
      {"BQFL below 1.2 bar", [](LineComponent& r, double e) { r.type_id = "BQFL"; r.dp = 1.2 - e; },
       CALC_ERR_DP_LOW},
      {"BQFL at 1.2 bar", [](LineComponent& r, double) { r.type_id = "BQFL"; r.dp = 1.2; }, 0},
      {"BQ below 1.2 bar", [](LineComponent& r, double) { r.type_id = "BQ"; r.dp = 1.0; }, 0},
      {"no limits at all", [](LineComponent& r, double) { r.in.t = 400.0; r.dp = 90.0; r.kv = 0.0; },
       0},
      {"a tube has no valve limits",
       [](LineComponent& r, double) {
         r.typ = COMP_TUBE_HORIZONTAL;
         r.maxt = r.mint = 90.0;
         r.maxp = r.minp = 30.0;
         r.maxdp = r.mindp = r.dp0 = 0.1;
         r.kvmin = 90.0;
       },
       0},
  };
  for (const Case& c : cases) {
    LineComponent rec = base;
    c.change(rec, d);
    rec.out = rec.in;
    rec.err = 0;
    calc_check_limits(rec);
    EXPECT_EQ(rec.err, c.bit) << c.what;
  }
}
