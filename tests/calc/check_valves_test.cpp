// Check valves: the spring law, the small spring-loaded valve's opening
// band, the velocity limits, and the operating point with its result texts
// and logs. Liquid of 600 kg/m3 at 6000 kg/h (10 m3/h).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calc_check.h"
#include "calc_march.h"
#include "calc_regulators.h"
#include "calc_valves.h"
#include "engine_test_support.h"

namespace {

constexpr double kRho = 600.0;
constexpr double kFlow = 6000.0;

class CheckValves : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calc_sys.m_line = kFlow;
  }
  static LineComponent check(const char* type, int dn) {
    LineComponent rec;
    rec.typ = COMP_VALVE;
    rec.type_id = type;
    rec.kompid = std::string(type) + "-" + std::to_string(dn);
    rec.dn = dn;
    rec.kl = 1.0;
    rec.in.rho = kRho;
    rec.in.p = 10.0;
    rec.kvmin = CALC_NO_VALUE;
    rec.di = dn;
    return rec;
  }
};

}  // namespace

TEST_F(CheckValves, SmallSpringValveOpensWithinItsBand) {
  LineComponent rec = check("ZOH", 40);
  rec.dpopen = 0.05;
  rec.kvmax = 20.0;
  struct Case {
    double dp, kv;
  } const cases[] = {
      {0.0, 0.0},
      {0.05, 0.0},
      {0.07, std::pow(0.5, 2.0 / 7.0) * 20.0 * std::sqrt(0.09 / 0.07)},
      {0.09, 20.0},
      {0.5, 20.0},  // limited to the top of the band
  };
  for (const Case& c : cases) EXPECT_NEAR(check_kv_of_dp(rec, c.dp), c.kv, 1e-12) << c.dp;
  double lo = 0, hi = 0;
  check_dp_range(rec, &lo, &hi);
  EXPECT_DOUBLE_EQ(lo, 0.05);
  EXPECT_DOUBLE_EQ(hi, 0.09);
}

TEST_F(CheckValves, LargeSpringValveFollowsTheSpringLaw) {
  // 10 N/mm over a 5 mm stroke on a 500 mm2 cone: 1 bar more when fully open.
  LineComponent rec = check("ZOH", 50);
  rec.dpopen = 0.1;
  rec.cfjed = 10.0;
  rec.smax = 5.0;
  rec.ak = 500.0;
  rec.kvmax = 40.0;
  rec.k1 = 0.4;  // kv = 0.4 per cent of stroke
  EXPECT_DOUBLE_EQ(check_dp_of_opening(rec, 100.0), 0.1 + 100.0 * 10 * 5 / (10.0 * 500));
  EXPECT_DOUBLE_EQ(check_dp_of_opening(rec, 100.0), 1.1);
  EXPECT_DOUBLE_EQ(check_opening_of_dp(rec, 0.6), 50.0);
  double lo = 0, hi = 0;
  check_dp_range(rec, &lo, &hi);
  EXPECT_DOUBLE_EQ(lo, 0.1);
  EXPECT_DOUBLE_EQ(hi, 1.1);
  EXPECT_EQ(check_kv_of_dp(rec, 0.05), 0.0);
  EXPECT_DOUBLE_EQ(check_kv_of_dp(rec, 0.6), 20.0);

  // A non-return valve is searched on twice its opening band, whatever its dp100.
  LineComponent cuza = check("CUZA", 25);
  cuza.dpopen = 0.05;
  cuza.dp0 = 0.05;
  cuza.dp100 = 0.5;
  check_dp_range(cuza, &lo, &hi);
  EXPECT_DOUBLE_EQ(hi, 0.09);
}

TEST_F(CheckValves, VelocityLimitsFromTheInletDensity) {
  LineComponent rec = check("ZOH", 25);
  rec.in.rho = 1.0;
  rec.kkontra = 1.0;
  EXPECT_DOUBLE_EQ(check_vel_rec(rec), 19.0);
  EXPECT_DOUBLE_EQ(check_vel_max(rec), 57.0);
  EXPECT_DOUBLE_EQ(check_vel_min(rec), 4.3);
  rec.in.rho = 16.0;
  EXPECT_DOUBLE_EQ(check_vel_rec(rec), 8.5);
  // Dense liquid: never below 0.
  rec.in.rho = 1e6;
  EXPECT_EQ(check_vel_rec(rec), 0.0);
  EXPECT_EQ(check_vel_min(rec), 0.0);
  rec.kkontra = CALC_NO_VALUE;
  rec.in.rho = 1.0;
  EXPECT_EQ(check_vel_rec(rec), 0.0);
}

TEST_F(CheckValves, OperatingPointTextsAndLogs) {
  enableDump("ddminl.txt");
  enableDump("dbg-itr.txt");
  label_text = 1;
  // DN 25 spring valve fully open (kv 20) from 0.09 bar: 10 m3/h pass it at
  // (10 / 20)^2 x 0.6 = 0.15 bar, inside the search range [0, 0.18].
  LineComponent rec = check("ZOH", 25);
  rec.dpopen = 0.05;
  rec.kvmax = 20.0;
  rec.kkontra = 2.0;
  rec.dp = 0.15;
  rec.info = "x";
  kontra_kvdp(rec, 3.0, VALVE_FAMILY_LIQUID);
  EXPECT_NEAR(rec.dp, 0.15, 1e-6);
  EXPECT_NEAR(rec.kv, 20.0, 1e-6);
  const double velMin = 4.5 / std::cbrt(kRho) - 0.2;
  EXPECT_DOUBLE_EQ(rec.vel_minload, velMin);
  const double area = M_PI * 0.0125 * 0.0125;
  EXPECT_NEAR(rec.q_minrec, 100.0 * velMin * area * kRho * 3600.0 / kFlow, 1e-6);
  char recvel[64];
  std::snprintf(recvel, sizeof recvel, "%g", (21.0 / std::pow(kRho, 0.25) - 2.0) * 2.0);
  EXPECT_EQ(rec.info, std::string("xCHECK_DPOPEN\t[bar]\t0.05\nCHECK_RECVEL\t[m/s]\t") + recvel +
                          "\n");
  EXPECT_EQ(lineCount(dump("ddminl.txt")), 1);
  EXPECT_EQ(dump("ddminl.txt").rfind("Min.load: ZOH-25 B2 G=6000 ", 0), 0u);
  const std::string log = dump("dbg-itr.txt");
  EXPECT_EQ(log.substr(log.size() - 29), "Routine kontra_kvdp 25 of 25\n");

  // A long text is cut at 199 characters.
  LineComponent full = rec;
  full.info = std::string(190, '-');
  kontra_kvdp(full, 3.0, VALVE_FAMILY_LIQUID);
  EXPECT_EQ(full.info.size(), 199u);

  // Not a check valve: nothing.
  LineComponent stop = check("TUW straight", 25);
  stop.dp = 0.2;
  kontra_kvdp(stop, 3.0, VALVE_FAMILY_LIQUID);
  EXPECT_EQ(stop.dp, 0.2);
  EXPECT_TRUE(stop.info.empty());
}

TEST_F(CheckValves, MainValveWithBuiltInCheckValveRunsBoth) {
  enableDump("ddminl.txt");
  LineComponent rec = check("BQ+CUZS", 25);
  rec.dpopen = 0.05;
  rec.dp0 = 0.02;
  rec.dp100 = 0.15;
  rec.k1 = 200.0;
  rec.kvmax = 30.0;
  rec.dp = (10.0 / 30.0) * (10.0 / 30.0) * 0.6;
  main_valve_step(rec, 3.0, VALVE_FAMILY_LIQUID);
  kontra_kvdp(rec, 3.0, VALVE_FAMILY_LIQUID);
  EXPECT_EQ(lineCount(dump("ddminl.txt")), 2);
  // The check valve's search overwrites the main valve's result: its curve
  // meets the need inside [0, 0.18].
  EXPECT_NEAR(rec.kv, 10.0 * std::sqrt(0.6 / rec.dp), 1e-6);
  const double mMin = 0.3 * 30.0 * std::sqrt(1000.0 * kRho * 0.02);
  EXPECT_NEAR(rec.q_minrec, 100.0 * mMin / kFlow, 1e-9);
}

// A non-return valve CUZ-65 of the shipped catalogue (bore 70.3 mm, kvmax
// 100, closed at dp0 0.05 bar) in dry suction gas of 2 kg/m3 at 3 bar,
// worked by hand: its minimum load is 30 % of the flow through kvmax at
// dp0, 0.3 x 100 x sqrt(1000 x 2 x 0.05) = 300 kg/h (3 bar less 0.05 is far
// from choking). The pipe area is pi/4 x 0.0703^2 = 3.8816e-3 m2, so 1 kg/h
// is 1 / (2 x 3600 x 3.8816e-3) = 0.035781 m/s. At 100 kg/h (3.578 m/s)
// the valve runs below that load: the load part stands at its top, 100 %,
// the velocity at the minimum load is 300 x 0.035781 = 10.73 m/s, above
// the line's, and the valve is flagged "velocity below recommended". At
// 600 kg/h (21.47 m/s) the minimum load is 50 % and nothing is flagged.
TEST_F(CheckValves, NonReturnValveBelowItsMinimumLoadIsFlagged) {
  useRefrigerant("R717");
  struct Case {
    double flow;      // kg/h
    double vel;       // m/s at the valve's bore
    double qMin;      // per cent
    bool belowMinimum;
  } const cases[] = {
      {100.0, 3.5781, 100.0, true},
      {600.0, 21.469, 50.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    calc_sys.m_line = c.flow;
    LineComponent rec = check("CUZ", 65);
    rec.di = 70.3;
    rec.kvmax = 100.0;
    rec.kts = 1.0;
    rec.dpopen = 0.05;
    rec.dp0 = 0.05;
    rec.dp100 = 0.15;
    // kv = 100 (3u^2 - 2u^3), u = (dp - 0.05) / 0.1, as the catalogue row.
    rec.k = 100.0;
    rec.k1 = -4500.0;
    rec.k2 = 60000.0;
    rec.k3 = -200000.0;
    rec.in.rho = 2.0;
    rec.in.p = 3.0;
    rec.in.t = -10.0;
    rec.in.x = 1.0;
    rec.in.vel = c.vel;
    rec.dp = 0.06;
    kontra_kvdp(rec, 2.9, VALVE_FAMILY_DRY_GAS);
    EXPECT_NEAR(rec.q_minrec, c.qMin, 1e-9);
    EXPECT_NEAR(rec.vel_minload, 10.734, 0.002);
    EXPECT_EQ(vel_below_min(rec), c.belowMinimum ? 1 : 0);
  }
}

TEST_F(CheckValves, MissingSpringDataIsAnErrorOfTheValve) {
  for (const char* missing : {"ak", "cfjed", "smax"}) {
    SCOPED_TRACE(missing);
    LineComponent rec = check("ZOH", 65);
    rec.dpopen = 0.1;
    rec.cfjed = 10.0;
    rec.smax = 5.0;
    rec.ak = 500.0;
    rec.kvmax = 40.0;
    rec.dp = 0.3;
    if (std::string(missing) == "ak") rec.ak = 0;
    if (std::string(missing) == "cfjed") rec.cfjed = CALC_NO_VALUE;
    if (std::string(missing) == "smax") rec.smax = 0;
    kontra_kvdp(rec, 3.0, VALVE_FAMILY_LIQUID);
    EXPECT_TRUE(flag_test(rec.err, CALC_ERR_NO_CALC));
    EXPECT_TRUE(std::isfinite(rec.kv) && std::isfinite(rec.dp));
  }
}

// The operating point of each class found from starts on both sides of it,
// never from the root itself. 10 m3/h of liquid at 600 kg/m3 need
// kv = 10 sqrt(0.6 / dp); where that meets the valve's curve is worked out by
// hand for each class:
// - non-return valve, kv = 40 dp - 2 between dp0 and dp100: 40 dp - 2 =
//   10 sqrt(0.6 / dp) near 0.369 bar (12.76 against 12.75 at 0.369);
// - small spring-loaded valve, fully open (kv 20) from 0.09 bar: 0.15 bar;
// - large spring-loaded valve, kv = 0.3 per cent of stroke and the stroke
//   (dp - 0.1) x 100: 30 (dp - 0.1) = 10 sqrt(0.6 / dp) near 0.475 bar.
TEST_F(CheckValves, EveryClassFindsItsOperatingPointFromEitherSide) {
  struct Case {
    const char* what;
    LineComponent rec;
    double (*curve)(double dp);
    double lo, hi;  // the hand bracket of the root
    double starts[2];
  };
  LineComponent cuza = check("CUZA", 25);
  cuza.dpopen = 0.3;  // searched on [0, 0.68]
  cuza.dp0 = 0.05;
  cuza.dp100 = 0.6;
  cuza.k = -2.0;
  cuza.k1 = 40.0;
  cuza.kvmax = 22.0;
  LineComponent small = check("ZOH", 25);
  small.dpopen = 0.05;  // searched on [0, 0.18]
  small.kvmax = 20.0;
  LineComponent large = check("ZOH", 50);
  large.dpopen = 0.1;  // searched on [0, 2.2]
  large.cfjed = 10.0;
  large.smax = 5.0;
  large.ak = 500.0;
  large.kvmax = 30.0;
  large.k1 = 0.3;
  const Case cases[] = {
      {"class 1", cuza, [](double dp) { return 40.0 * dp - 2.0; }, 0.365, 0.372, {0.01, 0.67}},
      {"class 2", small, [](double) { return 20.0; }, 0.15 - 1e-7, 0.15 + 1e-7, {0.01, 0.17}},
      {"class 3", large, [](double dp) { return 30.0 * (dp - 0.1); }, 0.47, 0.48, {0.0, 2.0}},
  };
  for (const Case& c : cases) {
    for (double start : c.starts) {
      SCOPED_TRACE(std::string(c.what) + " from " + std::to_string(start));
      LineComponent rec = c.rec;
      rec.dp = start;
      kontra_kvdp(rec, 3.0, VALVE_FAMILY_LIQUID);
      EXPECT_GT(rec.dp, c.lo);
      EXPECT_LT(rec.dp, c.hi);
      EXPECT_NEAR(rec.kv, 10.0 * std::sqrt(0.6 / rec.dp), 1e-6);
      EXPECT_NEAR(rec.kv, c.curve(rec.dp), 1e-9);
      EXPECT_EQ(rec.err & CALC_ERR_NO_CALC, 0);
    }
  }
}
