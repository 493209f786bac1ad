// Regulating valves, pressure regulators and main valves: kv from their
// characteristic, the operating point, spindle turns, the minimum load and
// its log "ddminl.txt". Liquid of 600 kg/m3 at 6000 kg/h (10 m3/h), so that
// every drop can be checked with dp = (V / kv)^2 rho / 1000.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "calc_march.h"
#include "calc_poly.h"
#include "calc_regulators.h"
#include "calc_valves.h"
#include "engine_test_support.h"

namespace {

constexpr double kRho = 600.0;
constexpr double kFlow = 6000.0;  // kg/h: 10 m3/h
constexpr double kV = kFlow / kRho;

double liquidDrop(double kv) { return (kV / kv) * (kV / kv) * kRho / 1000.0; }
double liquidKv(double dp) { return kV * std::sqrt(kRho / 1000.0 / dp); }

class Regulators : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calc_sys.m_line = kFlow;
    calc_sys.p_evap = 3.2;
    calc_sys.base_dp = 0.5;
    use_given_opening = 1;
    label_text = 1;
  }
  // A valve of the type with a liquid inlet.
  static LineComponent valve(const char* type) {
    LineComponent rec;
    rec.typ = COMP_VALVE;
    rec.type_id = type;
    rec.kompid = std::string(type) + "-25";
    rec.kl = 1.0;
    rec.in.rho = kRho;
    rec.in.p = 10.0;
    rec.kvmin = CALC_NO_VALUE;
    return rec;
  }
  // A regulating valve whose kv is 0.2 m3/h per per cent of opening.
  static LineComponent muv() {
    LineComponent rec = valve("MUV");
    rec.k1 = 0.2;
    rec.kvmax = 20.0;
    rec.maxomdr = 9;
    rec.opening = 50.0;
    return rec;
  }
};

}  // namespace

TEST_F(Regulators, SpindleTurnsInQuarters) {
  struct Case {
    double maxomdr, op;
    const char* text;
  } const cases[] = {
      {9, 50, "5"},        {9, 56.25, "5 2/4"}, {9, 0, "1"},   {9, 100, "9"},
      {9, 59.375, "5 3/4"}, {4, 10, "1 1/4"},   {CALC_NO_VALUE, 50, "??"}, {0, 50, "??"},
  };
  for (const Case& c : cases) {
    LineComponent rec;
    rec.maxomdr = c.maxomdr;
    muv_turns_text(rec, c.op);
    EXPECT_EQ(rec.sp_turn, c.text) << c.maxomdr << " " << c.op;
  }
}

TEST_F(Regulators, RegulatingValveAtItsGivenOpening) {
  LineComponent rec = muv();
  EXPECT_EQ(muv_valve_step(rec, 0.0, VALVE_FAMILY_LIQUID, rec.kvmax), 1);
  EXPECT_DOUBLE_EQ(rec.kv, 10.0);  // 0.2 x 50
  EXPECT_NEAR(rec.dp, liquidDrop(10.0), 1e-12);
  EXPECT_EQ(rec.opening, 50.0);
  EXPECT_EQ(rec.sp_turn, "5");
  // Without a text of that key the label is the key itself.
  EXPECT_EQ(rec.info, "MUV_SOPEN\t[%]\t50.0");
  label_text = 0;
  muv_valve_step(rec, 0.0, VALVE_FAMILY_LIQUID, rec.kvmax);
  EXPECT_EQ(rec.info, "\t50.0");

  // Other types are left alone.
  LineComponent stop = valve("TUW straight");
  stop.kv = 7;
  EXPECT_EQ(muv_valve_step(stop, 0.0, VALVE_FAMILY_LIQUID, 3.0), 0);
  EXPECT_EQ(stop.kv, 7.0);

  // A valve without an opening is not calculated; nothing infinite remains.
  LineComponent unset = muv();
  unset.k5 = 1e-9;
  unset.opening = CALC_NO_VALUE;
  muv_valve_step(unset, 0.0, VALVE_FAMILY_LIQUID, unset.kvmax);
  EXPECT_TRUE(flag_test(unset.err, CALC_ERR_NO_CALC));
  EXPECT_TRUE(std::isfinite(unset.kv) && std::isfinite(unset.dp));
}

TEST_F(Regulators, RegulatingValveSizedOnTheDesignDrop) {
  use_given_opening = 0;
  LineComponent rec = muv();
  muv_valve_step(rec, 0.0, VALVE_FAMILY_LIQUID, rec.kvmax);
  // The opening at which the valve takes 0.5 bar.
  EXPECT_NEAR(rec.dp, 0.5, 1e-9);
  EXPECT_NEAR(rec.kv, liquidKv(0.5), 1e-9);
  EXPECT_NEAR(rec.opening, liquidKv(0.5) / 0.2, 1e-9);
  EXPECT_NEAR(valve_poly(rec, rec.opening), rec.kv, 1e-9);

  // Too small for the flow at 0.5 bar: fully open, and the drop it takes.
  LineComponent small = muv();
  small.k1 = 0.05;  // 5 m3/h at 100 %
  muv_valve_step(small, 0.0, VALVE_FAMILY_LIQUID, small.kvmax);
  EXPECT_DOUBLE_EQ(small.opening, 100.0);
  EXPECT_DOUBLE_EQ(small.kv, 5.0);
  EXPECT_NEAR(small.dp, liquidDrop(5.0), 1e-12);
  EXPECT_EQ(small.sp_turn, "9");

  // As an expansion valve it works fully open and keeps kv and drop.
  LineComponent expansion = muv();
  expansion.dp = 6.8;
  muv_valve_step(expansion, 0.0, VALVE_FAMILY_EXPANSION, 12.5);
  EXPECT_EQ(expansion.opening, 100.0);
  EXPECT_EQ(expansion.kv, 12.5);
  EXPECT_EQ(expansion.dp, 6.8);
}

TEST_F(Regulators, PressureRegulatorsOpenWithTheirOffset) {
  // kv = 2 + 10 x offset (m3/h, bar), fully open (kvmax 14) from 1 bar.
  auto regulator = [](const char* type) {
    LineComponent rec = valve(type);
    rec.k = 2.0;
    rec.k1 = 10.0;
    rec.kvmax = 14.0;
    rec.dp100 = 1.0;
    return rec;
  };
  // A DUL set at 2 bar gauge over an evaporator at 3.2 bar absolute: no
  // offset, kv at offset 0.
  LineComponent dul = regulator("DUL");
  dul.kvx_pmax = 2.0;
  EXPECT_EQ(regulator_step(dul, 3.2, VALVE_FAMILY_LIQUID), 1);
  EXPECT_EQ(dul.kvx_offset, 0.0);
  EXPECT_DOUBLE_EQ(dul.kv, 2.0);
  EXPECT_NEAR(dul.dp, liquidDrop(2.0), 1e-12);
  // Set at 2.5 bar gauge: 0.31325 bar above the evaporator.
  dul.kvx_pmax = 2.5;
  regulator_step(dul, 3.2, VALVE_FAMILY_LIQUID);
  EXPECT_NEAR(dul.kvx_offset, 0.31325, 1e-12);
  EXPECT_NEAR(dul.kv, 2.0 + 3.1325, 1e-12);

  // DUP and DUR take their offset as entered; beyond dp100 fully open.
  LineComponent dup = regulator("DUP");
  dup.kvx_offset = 1.5;
  regulator_step(dup, 3.2, VALVE_FAMILY_LIQUID);
  EXPECT_EQ(dup.kvx_offset, 1.0);
  EXPECT_EQ(dup.kv, 14.0);
  LineComponent dur = regulator("DUR");
  dur.kvx_offset = 0.4;
  regulator_step(dur, 3.2, VALVE_FAMILY_LIQUID);
  EXPECT_DOUBLE_EQ(dur.kv, 6.0);
  EXPECT_NEAR(dur.dp, liquidDrop(6.0), 1e-12);

  LineComponent other = valve("MUV");
  EXPECT_EQ(regulator_step(other, 3.2, VALVE_FAMILY_LIQUID), 0);
}

TEST_F(Regulators, MainValveFindsItsOperatingPointAndMinimumLoad) {
  enableDump("ddminl.txt");
  // kv rising linearly from 0 at dp0 = 0.05 bar to 30 at dp100 = 0.3 bar.
  LineComponent rec = valve("BQ");
  rec.dp0 = 0.05;
  rec.dp100 = 0.3;
  rec.k = -6.0;
  rec.k1 = 120.0;
  rec.kvmax = 30.0;
  rec.kvmin = 1.5;
  rec.di = 25.0;
  rec.dp = liquidDrop(30.0);  // the drop at full kv from the valve step
  main_valve_step(rec, 3.2, VALVE_FAMILY_LIQUID);
  // Curve and need meet: 120 dp - 6 = 10 sqrt(0.6 / dp).
  EXPECT_NEAR(rec.kv, liquidKv(rec.dp), 1e-6);
  EXPECT_NEAR(rec.kv, 120.0 * rec.dp - 6.0, 1e-6);
  EXPECT_GT(rec.dp, 0.05);
  EXPECT_LT(rec.dp, 0.3);

  // Minimum load: 30 % of the flow of the fully open valve at dp0.
  const double mMin = 0.3 * 30.0 * std::sqrt(1000.0 * kRho * 0.05);
  EXPECT_NEAR(rec.q_minrec, 100.0 * mMin / kFlow, 1e-9);
  const double vel = kFlow / 3600.0 / kRho / (M_PI * 0.0125 * 0.0125);
  EXPECT_NEAR(rec.vel_minload, vel * mMin / kFlow, 1e-6 * vel);

  char expected[300];
  std::snprintf(expected, sizeof expected,
                "Min.load: BQ-25 B2 G=6000 (%g), Vel=%g (%g), Qmin=%g, Dp=%g, Rho=600, Kv=1.5\n",
                mMin, vel_in_diameter(rec, 25.0), rec.vel_minload, rec.q_minrec, rec.dp);
  EXPECT_EQ(dump("ddminl.txt"), expected);

  // Too small for the flow: no crossing up to 10 x dp100; the drop at full
  // kv and kv = kvmax stay.
  LineComponent small = rec;
  small.kvmax = 2.0;
  small.k1 = 8.0;
  small.k = -0.4;
  small.dp = liquidDrop(2.0);
  main_valve_step(small, 3.2, VALVE_FAMILY_LIQUID);
  EXPECT_EQ(small.kv, 2.0);
  EXPECT_NEAR(small.dp, liquidDrop(2.0), 1e-12);
  EXPECT_EQ(lineCount(dump("ddminl.txt")), 2);
}

TEST_F(Regulators, MinimumLoadLogIsCreatedWhenMissingAndAppendedTo) {
  LineComponent rec = valve("BQ");
  rec.dp0 = 0.05;
  rec.dp100 = 0.3;
  rec.k1 = 100.0;
  rec.kvmax = 30.0;
  rec.di = 25.0;
  rec.kvmin = CALC_NO_VALUE;  // no ", Kv=" part
  ASSERT_FALSE(std::ifstream(dir_.file("ddminl.txt")).good());
  main_valve_step(rec, 3.2, VALVE_FAMILY_LIQUID);
  EXPECT_EQ(lineCount(dump("ddminl.txt")), 1);
  EXPECT_EQ(dump("ddminl.txt").rfind("Min.load: BQ-25 B2 G=6000 ", 0), 0u);
  log_min_load(rec, 7, 1, 2, 3, 4, 5);
  const std::string log = dump("ddminl.txt");
  EXPECT_EQ(lineCount(log), 2);
  EXPECT_NE(log.find("\nMin.load: BQ-25 B? G=1 (3), Vel=2 (4), Qmin="), std::string::npos) << log;
  EXPECT_EQ(log.find("Kv="), std::string::npos);
  // No other dump is made: they are written only where they exist.
  for (const char* other : {"ddsim.txt", "dbg-itr.txt", "dc_hx.txt"})
    EXPECT_FALSE(std::ifstream(dir_.file(other)).good()) << other;
}
