// The valve families' formulas: pressure drop, kv, mass flow and capacity
// for liquid, expansion, hot-gas, dry-gas and wet valves, checked against
// the standard kv relations with published property values of ammonia.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc_props.h"
#include "calc_util.h"
#include "calc_valves.h"
#include "engine_test_support.h"

namespace {

// Published values for ammonia (reference equation of state): densities in
// kg/m3, pressures in bar.
constexpr double kNh3NormalDensity = 0.7716;  // gas at 0 degC and 1.0132 bar
constexpr double kNh3RhoVapMinus10 = 2.3907;  // saturated vapour at -10 degC
constexpr double kNh3RhoLiq20 = 610.39;       // saturated liquid at 20 degC
constexpr double kNh3Psat25 = 10.0269;
constexpr double kNh3PsatMinus10 = 2.9064;

LineComponent liquidValve(double rho, double kl, double kvmax) {
  LineComponent rec;
  rec.typ = COMP_VALVE;
  rec.in.rho = rho;
  rec.in.p = 10.0;
  rec.kl = kl;
  rec.kvmax = kvmax;
  return rec;
}

bool finiteRecord(const LineComponent& rec) {
  for (double v : {rec.dp, rec.kv, rec.maxrec}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

class ValveFamilies : public EngineTest {};

TEST_F(ValveFamilies, LiquidFollowsTheKvRelation) {
  // dp = (V / kv)^2 rho / 1000 with V the volume flow in m3/h.
  struct Case {
    double m, rho, kv, kl;
  } const cases[] = {
      {6000, 600, 10, 1},      // the worked example: 0.6 bar
      {12000, 650, 25, 1},     // ammonia liquid
      {3500, 1100, 4, 1},      // a heavy halocarbon liquid
      {6000, 600, 10, 0.8},    // a correction factor below 1 raises the drop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    calc_sys.m_line = c.m;
    LineComponent rec = liquidValve(c.rho, c.kl, c.kv);
    const double V = c.m / c.rho;
    const double dp = std::pow(V / (c.kv * c.kl), 2) * c.rho / 1000.0;
    EXPECT_NEAR(dp_liquid(rec, c.kv), dp, 1e-12 * dp + 1e-15);
    EXPECT_NEAR(dp_by_medium(rec, c.kv, 0.0, VALVE_FAMILY_LIQUID), dp, 1e-12);
    // And back: the kv needed for that drop, and the flow it passes.
    EXPECT_NEAR(kv_by_medium(rec, dp, 0.0, VALVE_FAMILY_LIQUID), c.kv, 1e-9);
    EXPECT_NEAR(m_by_medium(rec, dp, c.kv, 0.0, VALVE_FAMILY_LIQUID), c.m, 1e-6);
    EXPECT_EQ(rec.dp, 0.0);  // kv_by_medium puts the record's drop back
    // A liquid valve has no capacity: its load stays 0.
    EXPECT_EQ(m_max_by_medium(rec, 0.0, VALVE_FAMILY_LIQUID), 0.0);
    EXPECT_EQ(rec.err, 0);
  }
  LineComponent example = liquidValve(600, 1, 10);
  EXPECT_NEAR(dp_liquid(example, 10), 0.6, 1e-12);
}

TEST_F(ValveFamilies, ZeroOrMissingCatalogueDataMarkTheValveInsteadOfDividingByZero) {
  calc_sys.m_line = 5000;
  struct Case {
    const char* what;
    double kl, kv, rho;
  } cases[] = {
      {"kl 0", 0, 10, 600},
      {"kl missing", CALC_NO_VALUE, 10, 600},
      {"kv 0", 1, 0, 600},
      {"kv missing", 1, CALC_NO_VALUE, 600},
      {"no density", 1, 10, CALC_FAILURE_VALUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineComponent rec = liquidValve(c.rho, c.kl, c.kv);
    const double dp = dp_liquid(rec, c.kv);
    const double kv = kv_by_medium(rec, 0.3, 0, VALVE_FAMILY_LIQUID);
    EXPECT_TRUE(std::isfinite(dp) && std::isfinite(kv));
    EXPECT_EQ(dp, 0.0);
    EXPECT_TRUE(flag_test(rec.err, CALC_ERR_NO_CALC));
  }

  // The other families with zero correction factors, areas or kv.
  useRefrigerant("R717");
  calc_sys.ncirc = 3;
  calc_sys.p_evap = kNh3PsatMinus10;
  LineComponent gas;
  gas.in = gasState(60.0, 8.0, 20.0);
  LineComponent wet;
  wet.in = wetState(kNh3PsatMinus10, 0.3, 20.0);
  LineComponent liquid;
  liquid.in = liquidState(20.0, kNh3Psat25, 20.0);
  liquid.af = liquid.ah = liquid.ae = 0;  // no areas
  liquid.cdf = liquid.cdh = liquid.cde = 0.7;
  struct Family {
    const char* what;
    LineComponent rec;
    int family;
  } families[] = {
      {"hot gas, khg 0", gas, VALVE_FAMILY_HOT_GAS},
      {"dry gas, kts 0", gas, VALVE_FAMILY_DRY_GAS},
      {"wet, kvs 0", wet, VALVE_FAMILY_WET},
      {"expansion, areas 0", liquid, VALVE_FAMILY_EXPANSION},
  };
  for (Family& f : families) {
    SCOPED_TRACE(f.what);
    f.rec.kvmax = 20;
    const double dp = dp_by_medium(f.rec, 20.0, calc_sys.p_evap, f.family);
    const double kv = kv_by_medium(f.rec, 0.2, calc_sys.p_evap, f.family);
    const double m = m_by_medium(f.rec, 0.2, 20.0, calc_sys.p_evap, f.family);
    EXPECT_TRUE(std::isfinite(dp) && std::isfinite(kv) && std::isfinite(m));
    EXPECT_TRUE(finiteRecord(f.rec));
    EXPECT_TRUE(flag_test(f.rec.err, CALC_ERR_NO_CALC));
  }
}

TEST_F(ValveFamilies, HotGasFollowsTheGasKvRelationWithNormalDensity) {
  useRefrigerant("R717");
  enableDump("dbg-itr.txt");
  calc_sys.m_line = 1000.0;
  LineComponent rec;
  rec.khg = 1.0;
  rec.kvmax = 15;
  rec.in = gasState(90.0, 12.0, 10.0);
  const double T = 90.0 + 273.0;

  // Subcritical: kv = Qn / 514 sqrt(rhoN T / (dp p2)), Qn the normal volume
  // flow in m3/h.
  const double qn = 1000.0 / kNh3NormalDensity;
  rec.dp = 0.5;
  double used = 0;
  const double kv = kv_hot(rec, 3.0, &used);
  EXPECT_EQ(used, 0.5);
  EXPECT_NEAR(kv, qn / 514.0 * std::sqrt(kNh3NormalDensity * T / (0.5 * 11.5)), 0.005 * kv);

  // The outlet is never taken below p_out: the drop shrinks to p1 - p_out.
  rec.dp = 10.0;
  kv_hot(rec, 3.0, &used);
  EXPECT_DOUBLE_EQ(used, 9.0);
  EXPECT_NEAR(m_hot(rec, 10.0, 5.0, 3.0), m_hot(rec, 9.0, 5.0, 3.0), 1e-9);

  // The drop for a kv and the kv for that drop agree within the iteration's
  // tolerance, and the search is logged.
  rec.dp = 0.0;
  const double dp = dp_by_medium(rec, 15.0, 3.0, VALVE_FAMILY_HOT_GAS);
  EXPECT_GT(dp, 0.0);
  EXPECT_NEAR(kv_by_medium(rec, dp, 3.0, VALVE_FAMILY_HOT_GAS), 15.0, 0.01 * 15.0);
  EXPECT_NEAR(m_by_medium(rec, dp, 15.0, 3.0, VALVE_FAMILY_HOT_GAS), 1000.0, 10.0);
  EXPECT_EQ(dump("dbg-itr.txt").rfind("Routine dp_subcrit_hot ", 0), 0u);

  // Critical flow: kv = Qn / (257 p1) sqrt(rhoN T).
  EXPECT_NEAR(kv_hot_crit(rec), qn / (257.0 * 12.0) * std::sqrt(kNh3NormalDensity * T),
              0.005 * kv_hot_crit(rec));
  EXPECT_EQ(rec.err, 0);
}

TEST_F(ValveFamilies, GasesChokeAtTheCriticalPressureRatio) {
  useRefrigerant("R717");
  calc_sys.m_line = 2000.0;
  calc_sys.p_evap = 1.0;
  // Ammonia gas near the ideal state: kappa about 1.30 (the fitted record
  // gives about 1.33), so the critical pressure ratio
  // (2 / (kappa + 1))^(kappa / (kappa - 1)) is about 0.545.
  LineComponent rec;
  rec.kts = 1.0;
  rec.khg = 1.0;
  rec.kvmax = 1.0;
  rec.in = gasState(40.0, 2.0, 10.0);
  const double ratio = 1.0 - gas_dp_crit(rec) / 2.0;
  EXPECT_NEAR(ratio, 0.545, 0.008);
  EXPECT_DOUBLE_EQ(gas_p_crit(rec), ratio * 2.0);
  EXPECT_FALSE(gas_is_choked(rec, 0.5));
  EXPECT_TRUE(gas_is_choked(rec, 1.0));

  // A dry-gas valve far too small for the flow takes the critical drop.
  EXPECT_DOUBLE_EQ(dp_by_medium(rec, 1.0, 1.0, VALVE_FAMILY_DRY_GAS), gas_dp_crit(rec));
  EXPECT_DOUBLE_EQ(dp_by_medium(rec, 1.0, 0.1, VALVE_FAMILY_HOT_GAS), gas_dp_crit(rec));

  // The critical kv of a dry gas uses the volume at the critical pressure:
  // for a nearly ideal gas that is sqrt(2 (1 - r) / r) times the kv of the
  // incompressible formula at the same drop.
  rec.dp = gas_dp_crit(rec);
  double used = 0;
  const double incompressible = kv_dry(rec, &used);
  EXPECT_NEAR(kv_dry_crit(rec) / incompressible, std::sqrt(2.0 * (1.0 - ratio) / ratio), 0.01);
  EXPECT_NEAR(m_dry_crit(rec, kv_dry_crit(rec)), 2000.0, 1e-6);
  EXPECT_EQ(rec.err, 0);
}

TEST_F(ValveFamilies, DryGasUsesTheLiquidRelationWithTheGasDensity) {
  useRefrigerant("R717");
  calc_sys.m_line = 500.0;
  // Suction gas at -15 degC and 1.9003 bar (5 K superheat): 1.5665 kg/m3.
  LineComponent rec;
  rec.kts = 1.0;
  rec.in = gasState(-15.0, 1.9003, 10.0);
  rec.dp = 0.1;
  double used = 0;
  const double kv = kv_dry(rec, &used);
  EXPECT_NEAR(kv, 500.0 / std::sqrt(1000.0 * 1.5665 * 0.1), 0.005 * kv);
  // The drop of that kv: one pass gives it, the second confirms it.
  rec.dp = 0.0;
  EXPECT_NEAR(dp_subcrit_dry(rec, kv), 0.1, 1e-9);
}

TEST_F(ValveFamilies, WetValvesCorrectForCirculationAndRelativeDrop) {
  EXPECT_DOUBLE_EQ(wet_circ_factor(5.0), std::pow(9.0, 0.631));
  EXPECT_DOUBLE_EQ(wet_circ_factor(6.0), std::pow(104.0, 0.3155));
  EXPECT_DOUBLE_EQ(wet_circ_factor(1.0), 1.0);
  EXPECT_FALSE(is_defined(wet_circ_factor(0.4)));  // no power of a negative base
  EXPECT_DOUBLE_EQ(wet_dp_factor(1.0, 2.0), 2.23);
  EXPECT_DOUBLE_EQ(wet_dp_factor(10.0, 1.0), 1.0123);
  EXPECT_DOUBLE_EQ(wet_dp_factor(0.0, 10.0), 1.0 + 1.23 * 0.01 * 0.01);

  useRefrigerant("R717");
  enableDump("dbg-itr.txt");
  calc_sys.m_line = 1000.0;
  calc_sys.ncirc = 1.0;  // no circulation correction
  LineComponent rec;
  rec.kvs = 1.0;
  rec.in = wetState(kNh3PsatMinus10, 0.5, 10.0);
  // kv = f m / sqrt(1000 rho'' dp) with the saturated-vapour density.
  rec.dp = 0.05;
  const double f = 1.0 + 1.23 * std::pow(0.05 / rec.in.p, 2);
  const double kv = kv_wet(rec);
  EXPECT_NEAR(kv, f * 1000.0 / std::sqrt(1000.0 * kNh3RhoVapMinus10 * 0.05), 0.005 * kv);

  // With circulation 4 the kv needed is sqrt(7^0.631) / 4 of that.
  calc_sys.ncirc = 4.0;
  EXPECT_NEAR(kv_wet(rec) / kv, std::sqrt(std::pow(7.0, 0.631)) / 4.0, 1e-12);

  // The drop for a kv and back.
  rec.dp = 0.0;
  const double dp = dp_subcrit_wet(rec, 30.0);
  EXPECT_NEAR(kv_by_medium(rec, dp, 0.0, VALVE_FAMILY_WET), 30.0, 0.01 * 30.0);
  EXPECT_NEAR(m_wet(rec, dp, 30.0), 1000.0, 10.0);
  EXPECT_EQ(dump("dbg-itr.txt").rfind("Routine dp_subcrit_wet ", 0), 0u);
  EXPECT_EQ(rec.err, 0);
}

TEST_F(ValveFamilies, ExpansionValveCapacityThroughThreeOrifices) {
  // One orifice: m = A Cd sqrt(2 rho dp), here in kg/h from mm2 and bar.
  const double m = orifice_m(10.0, 0.7, 600.0, 5.0);
  EXPECT_NEAR(m, 10e-6 * 0.7 * std::sqrt(2.0 * 600.0 * 5e5) * 3600.0, 1e-4 * m);
  EXPECT_NEAR(orifice_dp(m, 10.0, 0.7, 600.0), 5.0, 1e-12);
  EXPECT_EQ(flows_converged(100.0, 100.05, 99.95), 1);
  EXPECT_EQ(flows_converged(100.0, 100.2, 99.8), 0);
  EXPECT_EQ(dp_converged(0.5, 0.5009), 1);
  EXPECT_EQ(dp_converged(0.5, 0.502), 0);

  useRefrigerant("R717");
  enableDump("dbg-itr.txt");
  calc_sys.p_evap = kNh3PsatMinus10;
  // Liquid at 20 degC, 5 K below condensing at 25 degC.
  LineComponent rec;
  rec.kvmax = 2.0;
  rec.in = liquidState(20.0, kNh3Psat25, 10.0);
  rec.cdf = rec.cdh = rec.cde = 0.8;
  // Front and exit stages far wider than the main one: the main orifice
  // takes the whole drop with the inlet liquid's density.
  rec.af = rec.ae = 5e6;
  rec.ah = 5.0;
  const double total = kNh3Psat25 - kNh3PsatMinus10;
  const double cap = g_expansion(rec, calc_sys.p_evap);
  EXPECT_NEAR(cap, 5e-6 * 0.8 * std::sqrt(2.0 * kNh3RhoLiq20 * total * 1e5) * 3600.0,
              0.005 * cap);
  EXPECT_NEAR(rec.dp, total, 1e-9);

  // Three equal stages: the later ones flash and pass less each, so the
  // capacity lies below that of one such orifice.
  LineComponent three = rec;
  three.af = three.ah = three.ae = 5.0;
  const double cap3 = g_expansion(three, calc_sys.p_evap);
  EXPECT_GT(cap3, 0.0);
  EXPECT_LT(cap3, cap);
  EXPECT_NEAR(three.dp, total, 1e-9);

  // The valve always takes the whole difference down to p_out; its load is
  // the flow against its capacity.
  struct Load {
    double share;
    bool choked;
  } loads[] = {{0.5, false}, {1.0, false}, {1.2, true}};
  for (const Load& l : loads) {
    SCOPED_TRACE(l.share);
    calc_sys.m_line = l.share * cap3;
    LineComponent v = three;
    v.dp = 0;
    EXPECT_NEAR(dp_expansion(v, calc_sys.p_evap), total, 1e-12);
    EXPECT_NEAR(v.maxrec, 100.0 * l.share, 1e-9);
    EXPECT_EQ(flag_test(v.err, CALC_ERR_M_CHOKE), l.choked ? 1 : 0);
    EXPECT_EQ(v.kv, 2.0);
  }
  const std::string log = dump("dbg-itr.txt");
  EXPECT_NE(log.find("Routine g_expansion "), std::string::npos);
  EXPECT_NE(log.find("Routine dp_expansion "), std::string::npos);

  // Without areas there is no capacity: the valve is not calculated.
  LineComponent closed = three;
  closed.ah = 0;
  calc_sys.m_line = 100.0;
  EXPECT_EQ(dp_expansion(closed, calc_sys.p_evap), total);
  EXPECT_EQ(closed.maxrec, 0.0);
  EXPECT_TRUE(flag_test(closed.err, CALC_ERR_NO_CALC));
}
