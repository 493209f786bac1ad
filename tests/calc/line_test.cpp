// The line build from component structures filled from the shipped
// catalogue, the valve step by the valve family of each line, and whole
// lines marched: stop valves against the kv relation with published liquid
// densities, the expansion valve's outlet-pressure iteration, and catalogue
// rows that cannot be calculated.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "BVErrZel.h"
#include "BVList.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "calc_app.h"
#include "calc_check.h"
#include "calc_inputs.h"
#include "calc_line.h"
#include "calc_march.h"
#include "calc_props.h"
#include "calc_run.h"
#include "calc_util.h"
#include "calc_valves.h"
#include "hxlib_core.h"
#include "line_test_support.h"

namespace {

constexpr double kNh3RhoLiqMinus10 = 652.01;  // saturated liquid at -10 degC, kg/m3
constexpr double kNh3RhoLiq20 = 610.39;       // saturated liquid at 20 degC

}  // namespace

TEST(LineBuildText, TurnsOfAMaxomdrText) {
  // Turns beyond the int range (found by generated catalogue cells: the sum
  // overflowed, and so did the reading of a long number) are a number error.
  struct Case {
    const char* text;
    int turns;
    int numberErrors;
  } const cases[] = {{"2+1", 3, 0},          {"4", 4, 0},
                     {"10+2", 12, 0},        {"", 0, 0},
                     {"x", 0, 0},            {"6+", 6, 0},
                     {" 3 +2", 5, 0},        {"-2+5", 3, 0},
                     {nullptr, 0, 0},        {"2147483647+1", 0, 1},
                     {"2147483647", 2147483647, 0}, {"-2147483648+-1", 0, 1},
                     {"99999999999999999999", 0, 1}, {"1+99999999999999999999", 0, 1}};
  for (const Case& c : cases) {
    const int fatals = BVErrZel::fatalCount();
    EXPECT_EQ(parse_turns(c.text), c.turns) << (c.text ? c.text : "null");
    EXPECT_EQ(BVErrZel::fatalCount() - fatals, c.numberErrors) << (c.text ? c.text : "null");
  }
}

TEST_F(EngineLine, SeriesRecordsInListOrder) {
  BVStruct* t1 = comp("TUBH-50");
  BVStruct* valve = comp("TUWS-50");
  BVStruct* t2 = comp("TUBH-50");
  BVStruct* t3 = comp("TUBH-65");
  set(t1, "TUBELEN", "12");
  series({t1, valve, t2, t3});
  calculate();
  ASSERT_EQ(calc_sys.ncomp, 5);
  EXPECT_EQ(calc_comp[0].typ, INLET_PUMPED_LIQUID);
  const char* kinds[] = {"TUBH-50", "TUWS-50", "TUBH-50", "TUBH-65"};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(calc_comp[i].kompid, kinds[i - 1]) << i;
  EXPECT_EQ(calc_comp[1].typ, COMP_TUBE_HORIZONTAL);
  EXPECT_EQ(calc_comp[1].len, 12.0);
  EXPECT_EQ(calc_comp[1].dia, 54.5);
  EXPECT_EQ(calc_comp[1].dn1, 50.0);
  EXPECT_EQ(calc_comp[2].typ, COMP_VALVE);
  EXPECT_EQ(calc_comp[2].type_id, "TUW straight");
  EXPECT_EQ(calc_comp[2].dn, 50);
  EXPECT_EQ(calc_comp[2].dia, calc_comp[2].di);
  EXPECT_EQ(calc_comp[4].dia, 70.3);
  // Mass flux of the line's flow through each record's diameter.
  for (int i = 0; i < 5; ++i) {
    const double r = calc_comp[i].dia / 2000.0;
    EXPECT_NEAR(calc_comp[i].mflux, calc_sys.m_line / 3600.0 / (M_PI * r * r),
                1e-6 * calc_comp[i].mflux);
  }
  // Liquid without gas: the pressure falls along the line and stays liquid.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(calc_comp[i].err & CALC_ERROR_MASK, 0) << i;
    EXPECT_LT(calc_comp[i].out.p, calc_comp[i].in.p) << i;
    EXPECT_NEAR(calc_comp[i].out.t, calc_comp[i].in.t, 0.05) << i;
    EXPECT_EQ(calc_comp[i].out.x, 0.0) << i;
    EXPECT_EQ(calc_comp[i].in.p, calc_comp[i - 1].out.p) << i;
  }

  // The stop valve, fully open, against dp = (V / kv)^2 rho / 1000 with the
  // pumped liquid at -10 degC.
  const LineComponent& v = calc_comp[2];
  EXPECT_EQ(v.variant, VALVE_FAMILY_LIQUID);
  EXPECT_EQ(v.kv, v.kvmax);
  const double V = calc_sys.m_line / kNh3RhoLiqMinus10;
  EXPECT_NEAR(v.dp, V / v.kvmax * V / v.kvmax * kNh3RhoLiqMinus10 / 1000.0, 0.005 * v.dp);
}

TEST_F(EngineLine, ACalculationWithAMainValveCreatesTheMinimumLoadLog) {
  const std::string path = dir_.file("ddminl.txt");
  ASSERT_FALSE(std::ifstream(path).good());
  series({comp("TUBH-25"), comp("BQ-25")});
  calculate();
  std::ifstream in(path);
  ASSERT_TRUE(in.good());
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    EXPECT_EQ(line.rfind("Min.load: BQ-25 B2 G=", 0), 0u) << line;
  }
  EXPECT_GE(lines, 1);
}

TEST_F(EngineLine, ValveDataFromTheStructure) {
  BVStruct* muv = comp("MUVS-25");
  set(muv, "MAXOMDR", "4+1");
  // A member that the row does not fill reads as no value.
  muv->lookupField(BVStr("KL"), 1)->setFlags(0);
  muv->lookupField(BVStr("K3"), 1)->setFlags(0);
  BVStruct* naj = comp("NAJ-25");
  series({muv, naj});
  glob("KEY_LINE", "LINE_LIQUID_WITHOUT");
  calculate();
  const LineComponent& m = calc_comp[1];
  EXPECT_EQ(m.maxomdr, 5.0);
  EXPECT_FALSE(is_defined(m.kl));
  EXPECT_EQ(m.k3, 0.0);
  EXPECT_EQ(m.opening, 50.0);
  EXPECT_EQ(std::stod(value(muv, "OPEN_USED")), 50.0);
  // No KL: the regulating valve cannot be calculated, and says so.
  EXPECT_TRUE(flag_test(m.err, CALC_ERR_NO_CALC));
  EXPECT_TRUE(finiteRecord(m));
  // The NAJ row has no polynomial: all coefficients 0.
  const LineComponent& n = calc_comp[2];
  for (double k : {n.k, n.k1, n.k2, n.k3, n.k4, n.k5}) EXPECT_EQ(k, 0.0);
  EXPECT_EQ(n.kl, 1.0);

  // Turns beyond the int range in the cell: a number error, no turns.
  set(muv, "MAXOMDR", "2147483647+1");
  const int fatals = BVErrZel::fatalCount();
  calculate();
  EXPECT_EQ(calc_comp[1].maxomdr, 0.0);
  EXPECT_GE(BVErrZel::fatalCount() - fatals, 1);
}

TEST_F(EngineLine, OpeningOfRegulatingValvesInTheSingleTask) {
  glob("KEY_TASK", "TASK_SINGLE");
  BVStruct* a = comp("MUVS-25");
  single({a});
  // On the liquid line without gas a regulating valve is sized at 60 %; on
  // the pressure-drop basis (its type's design drop, 1.2 bar) the opening
  // is then worked out from the kv it needs.
  calculate();
  EXPECT_EQ(std::stod(value(a, "OPENING")), 60.0);
  EXPECT_EQ(std::stod(value(a, "OPEN_USED")), 50.0);
  EXPECT_EQ(calc_sys.base_opening, 60.0);
  EXPECT_EQ(calc_sys.base_dp, 1.2);
  const LineComponent& r = calc_comp[1];
  ASSERT_GT(r.opening, 0.0);
  ASSERT_LT(r.opening, 100.0);
  EXPECT_NEAR(r.dp, 1.2, 1e-9);
  const double V = calc_sys.m_line / r.in.rho;
  EXPECT_NEAR(r.kv, V * std::sqrt(r.in.rho / 1000.0 / 1.2), 1e-9);
  // On the liquid line with gas the same type is the expansion valve: fully open.
  glob("KEY_LINE", "LINE_LIQUID_WITH");
  BVStruct* b = comp("MUVS-25");
  single({b});
  calculate();
  EXPECT_EQ(calc_comp[1].variant, VALVE_FAMILY_EXPANSION);
  EXPECT_EQ(calc_comp[1].opening, 100.0);
  EXPECT_EQ(std::stod(value(b, "OPENING")), 100.0);
}

TEST_F(EngineLine, CheckValvesTakeAnOpeningPressureTheyOffer) {
  BVStruct* zoh = comp("ZOH-25");
  set(zoh, "DPOPEN", "0.2");
  BVStruct* cuza = comp("CUZA-25");
  set(cuza, "SPRING_TYPE", "HARD");
  series({zoh, cuza});
  calculate();
  // 0.2 bar is not offered: the largest below it, 0.1, with its factor.
  EXPECT_EQ(calc_comp[1].dpopen, 0.1);
  EXPECT_EQ(value(zoh, "DPOPEN"), "0.1");
  EXPECT_EQ(calc_comp[1].kkontra, 2.33);
  // A hard spring asks for 2 bar; the only one offered is 0.05.
  EXPECT_EQ(calc_comp[2].dpopen, 0.05);
  EXPECT_EQ(calc_comp[2].kkontra, 3.39);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(finiteRecord(calc_comp[i])) << i;
    EXPECT_NE(calc_comp[i].info.find("CHECK_DPOPEN"), std::string::npos) << i;
  }
}

TEST_F(EngineLine, SingleTaskChoosesItsBasisOncePerType) {
  glob("KEY_TASK", "TASK_SINGLE");
  BVVar* based = BVVar::lookupGlobal(BVStr("SINGLEVAR.KEY_BASED"), 1);
  BVVar* baseDp = BVVar::lookupGlobal(BVStr("SINGLEVAR.BASE_DP"), 1);
  BVVar* baseVel = BVVar::lookupGlobal(BVStr("SINGLEVAR.BASE_VEL"), 1);
  single({comp("NAJ-25"), comp("NAJ-32")});
  calculate();
  EXPECT_STREQ(based->getCValue(), "BASE_DP");
  EXPECT_EQ(calc_sys.cva, 2);
  EXPECT_EQ(baseDp->getCValueDouble(), 0.1);
  EXPECT_NEAR(calc_sys.base_size, calc_sys.rec_size, 1e-12);

  // The user's choice stands while the type stays.
  baseDp->setCValue(BVStr("0.3"));
  calculate();
  EXPECT_EQ(calc_sys.base_dp, 0.3);
  EXPECT_EQ(baseDp->getCValueDouble(), 0.3);

  // A stop valve is sized on the recommended velocity.
  single({comp("TUWS-50")});
  calculate();
  EXPECT_STREQ(based->getCValue(), "BASE_VEL");
  EXPECT_EQ(calc_sys.cva, 0);
  EXPECT_EQ(baseVel->getCValueDouble(), calc_sys.rec_vel);

  // A spring-loaded check valve on its own formula with the inlet density.
  single({comp("ZOH-25")});
  calculate();
  LineComponent probe = calc_comp[1];
  probe.in.rho = calc_comp[0].out.rho;
  probe.kkontra = calc_comp[1].kkontra;
  EXPECT_NEAR(baseVel->getCValueDouble(), check_vel_rec(probe), 1e-9);
  EXPECT_STREQ(based->getCValue(), "BASE_VEL");

  // An expansion valve on the liquid line with gas: the whole difference.
  glob("KEY_LINE", "LINE_LIQUID_WITH");
  single({comp("MUVS-25")});
  calculate();
  EXPECT_STREQ(based->getCValue(), "BASE_DP");
  EXPECT_NEAR(calc_sys.base_dp, calc_sys.p_cond - calc_sys.p_evap, 1e-12);
}

TEST_F(EngineLine, DesignDropsOfValveTypes) {
  calc_sys.base_dp = 0.5;
  struct Case {
    const char* type;
    int typ;
    int decided;
    double dp;
  } const cases[] = {
      {"PEW", 1, 1, 1.2},          {"PEWA", 1, 1, 2.0},   {"LUK", 1, 1, 0.05},
      {"MUV-L", 1, 1, 1.2},        {"XE", 1, 1, 0.02},    {"TOQ straight", 1, 1, 0.02},
      {"TUBH", 5, 1, 0.02},        {"BQ", 1, 1, 0.2},     {"BQ+CUZS", 1, 1, 0.25},
      {"NAJAT+CUZS", 1, 1, 0.1},   {"CUZA", 1, 1, 0.15},  {"NAJST", 1, 1, 0.05},
      {"OWD-EXT", 1, 1, 0.05},     {"DUR", 1, 1, 0.2},    {"SOMETHING", 1, 0, 0.5},
  };
  for (const Case& c : cases) {
    LineComponent rec;
    rec.type_id = c.type;
    rec.typ = c.typ;
    double dp = -1;
    EXPECT_EQ(valve_base_dp(rec, &dp), c.decided) << c.type;
    EXPECT_EQ(dp, c.dp) << c.type;
  }
}

TEST_F(EngineLine, ValveFamilyFollowsTheLine) {
  // The stop valve's variants in the pump-circulation sheet: B2 B2 B6 B5 B4
  // B4 B7 B7 B7 for lines 1 to 9.
  const int families[] = {1, 1, 5, 4, 3, 3, 6, 6, 6};
  for (int line = 1; line <= 9; ++line) {
    SCOPED_TRACE(line);
    glob("KEY_LINE", calc_line_key_names[line]);
    series({comp("TUWS-50")});
    calculate();
    const LineComponent& v = calc_comp[1];
    EXPECT_EQ(v.variant, families[line - 1]);
    EXPECT_TRUE(finiteRecord(v));
    if (line <= 5) {
      EXPECT_EQ(v.err & CALC_ERROR_MASK, 0);
      EXPECT_GT(v.dp, 0.0);
    } else {
      // Not calculated on these lines; the line's inlet holds no state.
      EXPECT_TRUE(flag_test(v.err, CALC_ERR_NO_CALC));
      EXPECT_EQ(calc_comp[0].typ, 0);
      EXPECT_EQ(calc_comp[0].dia, 1000.0);
      EXPECT_EQ(calc_comp[0].out.p, 0.0);
    }
    if (line >= 7) {
      EXPECT_TRUE(flag_test(v.err, CALC_ERR_LINE));
    }
  }
}

TEST_F(EngineLine, ExpansionValveExpandsToWhatTheRestOfTheLineNeeds) {
  writeFile(dir_.file("dbg-itr.txt"), "");
  glob("KEY_LINE", "LINE_LIQUID_WITH");
  // Enough flow for the valve's smallest kv, far below its capacity.
  glob("Q_EVAP", "400");
  BVStruct* valve = comp("MUVS-25");
  BVStruct* t1 = comp("TUBH-25");
  set(t1, "TUBELEN", "5");
  series({valve, t1});
  calculate();
  const LineComponent& v = calc_comp[1];
  const LineComponent& t = calc_comp[2];
  ASSERT_EQ(v.variant, VALVE_FAMILY_EXPANSION);
  EXPECT_EQ(v.err & CALC_ERROR_MASK, 0);
  EXPECT_GT(t.dp, 0.05);
  // The valve expands to p_ref, the tube behind it ends at p_evap.
  EXPECT_NEAR(v.out.p, p_ref, 2e-4 * p_ref);
  EXPECT_NEAR(p_ref, calc_sys.p_evap + t.dp, 2e-4 * p_ref);
  EXPECT_NEAR(t.out.p, calc_sys.p_evap, 2e-4 * p_ref);
  EXPECT_GT(v.maxrec, 0.0);
  EXPECT_LE(v.maxrec, 100.0);
  // The inlet liquid, 5 K subcooled below 25 degC.
  EXPECT_NEAR(calc_comp[0].out.rho, kNh3RhoLiq20, 0.005 * kNh3RhoLiq20);
  EXPECT_NE(readFile(dir_.file("dbg-itr.txt")).find("Routine g_expansion"), std::string::npos);

  // As the last record it expands to p_evap itself.
  series({comp("TUBH-25"), comp("MUVS-25")});
  calculate();
  EXPECT_EQ(p_ref, calc_sys.p_evap);
  EXPECT_NEAR(calc_comp[2].out.p, calc_sys.p_evap, 1e-12);
}

TEST_F(EngineLine, ARecordThatFailsOnlyInTheFirstGuessOfTheIterationKeepsItsResult) {
  // R123 at 0 / 40 degC: the flash gas behind the expansion valve at
  // 0.33 bar is so light that the tube, entered at the evaporating pressure
  // (the iteration's first guess), would need more than that pressure. The
  // converged valve outlet lies higher, and there the tube computes.
  glob("T_EVAP", "0");
  glob("T_COND", "40");
  select("SYSTEM_FLOOD", "LINE_LIQUID_WITH", "R123");
  BVStruct* tube = comp("TUBH-25");
  set(tube, "TUBELEN", "2");
  series({comp("MUVS-25"), tube});
  calculate();
  const LineComponent& v = calc_comp[1];
  const LineComponent& t = calc_comp[2];
  ASSERT_EQ(v.variant, VALVE_FAMILY_EXPANSION);
  LineComponent first = t;
  first.in.p = calc_sys.p_evap;
  first.in.h = v.in.h;
  first.in.t = prop_TxHP(first.in.h, first.in.p);
  state_complete(first.in, first.mflux);
  first.nocalc = 0;
  first.err = 0;
  calc_component_step(first);
  ASSERT_EQ(first.nocalc, 1);

  EXPECT_EQ(t.nocalc, 0);
  EXPECT_EQ(t.err, 0);
  EXPECT_GT(t.dp, 0.0);
  EXPECT_NEAR(t.out.p, calc_sys.p_evap, 2e-4 * p_ref);
  // The line's totals run to its last element.
  ASSERT_EQ(calc_run(1), 1);
  EXPECT_NEAR(std::stod(BVVar::lookupValue(BVStr("GLOBVAR.DP_MAXLOAD"))),
              calc_comp[1].in.p - calc_comp[2].out.p, 1e-9);

  // A record the line build could not fill stays without result in every
  // pass.
  calc_comp[2].nocalc = 1;
  calc_march(1);
  EXPECT_EQ(calc_comp[2].nocalc, 1);
}

// An expansion valve that chokes once the pressure behind it has risen: from
// then on the pressure is relaxed with 0.1 toward the target of the last
// pass in which the valve passed the flow, and the march gives up after 21
// passes. Pass 1 (valve open, expanding to p_evap) sets the target
// T = p_evap + dt1, dt1 being the tube's drop in that pass, and
// p_ref1 = 0.9 T + 0.1 p_evap; each of the 20 choked passes after it closes
// a tenth of the gap, so p_ref = T - 0.1 dt1 0.9^20 when the march stops.
TEST_F(EngineLine, AChokedExpansionValveRelaxesSlowlyAndTheMarchStopsAfter21Passes) {
  glob("KEY_LINE", "LINE_LIQUID_WITH");
  BVStruct* valve = comp("MUVS-25");
  BVStruct* tube = comp("TUBH-50");
  set(tube, "TUBELEN", "6");
  series({valve, tube});
  calculate();
  const double pe = calc_sys.p_evap;
  const LineComponent inlet = calc_comp[0];
  const LineComponent v = calc_comp[1];
  const LineComponent t = calc_comp[2];
  LineComponent probe = v;
  const double capacity = g_expansion(probe, pe);
  ASSERT_GT(capacity, 0.0);

  // The tube's drop in pass 1: behind the valve expanded to p_evap.
  const double m = 0.97 * capacity;
  calc_sys.m_line = m;
  calc_comp[0] = inlet;
  calc_comp[1] = v;
  calc_sys.ncomp = 2;
  calc_march(1);  // the valve as the last record expands to p_evap
  const FluidState behindValve = calc_comp[1].out;
  ASSERT_EQ(calc_comp[1].err & CALC_ERR_M_CHOKE, 0);
  calc_comp[0].out = behindValve;
  calc_comp[0].typ = INLET_SUBCOOLED_LIQUID;
  calc_comp[1] = t;
  calc_march(1);
  const double dt1 = calc_comp[1].dp;
  ASSERT_GT(dt1, 0.5);
  // The valve chokes from pass 2 on.
  probe = v;
  ASSERT_LT(g_expansion(probe, pe + 0.9 * dt1), m);

  calc_comp[0] = inlet;
  calc_comp[1] = v;
  calc_comp[2] = t;
  calc_sys.ncomp = 3;
  calc_march(1);
  EXPECT_TRUE(flag_test(calc_comp[1].err, CALC_ERR_M_CHOKE));
  EXPECT_NEAR(p_ref, pe + dt1 - 0.1 * dt1 * std::pow(0.9, 20), 1e-9 * pe);

  // Choked from the first pass: no pass ever set a target, so the pressure
  // stays at p_evap and the tube behind the valve ends below it.
  calc_sys.m_line = 1.05 * capacity;
  calc_comp[0] = inlet;
  calc_comp[1] = v;
  calc_comp[2] = t;
  calc_march(1);
  EXPECT_TRUE(flag_test(calc_comp[1].err, CALC_ERR_M_CHOKE));
  EXPECT_NEAR(p_ref, pe, 1e-12 * pe);  // 0.1 pe + 0.9 pe
  EXPECT_NEAR(calc_comp[1].out.p, pe, 1e-12 * pe);
  EXPECT_LT(calc_comp[2].out.p, pe - 0.5);
}

TEST_F(EngineLine, CatalogueRowsWithZerosGiveErrorBitsNotDivisions) {
  struct Case {
    const char* kompid;
    const char* member;
    const char* line;
  } const cases[] = {
      {"TUWS-50", "KVMAX", "LINE_LIQUID_WITHOUT"}, {"TUWS-50", "KL", "LINE_LIQUID_WITHOUT"},
      {"TUWS-50", "KHG", "LINE_DISCHARGE"},        {"TUWS-50", "KTS", "LINE_SUCTION_DRY"},
      {"TUWS-50", "KVS", "LINE_SUCTION_WET"},      {"MUVS-25", "AH", "LINE_LIQUID_WITH"},
      {"ZOH-65", "AK", "LINE_LIQUID_WITHOUT"},     {"ZOH-65", "CFJED", "LINE_LIQUID_WITHOUT"},
      {"TUBH-50", "DI", "LINE_LIQUID_WITHOUT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kompid) + " " + c.member);
    glob("KEY_LINE", c.line);
    BVStruct* s = comp(c.kompid);
    set(s, c.member, "0");
    series({s});
    calculate();
    const LineComponent& rec = calc_comp[1];
    EXPECT_TRUE(flag_test(rec.err, CALC_ERR_NO_CALC));
    EXPECT_EQ(rec.nocalc, 1);
    EXPECT_TRUE(finiteRecord(rec));
  }
}

TEST_F(EngineLine, CalculationEntryRunsEveryStage) {
  CalcStages* previous = calc_set_stages(nullptr);
  series({comp("TUBH-50"), comp("TUWS-50")});
  EXPECT_EQ(calc_run(1), 1);
  EXPECT_EQ(calc_sys.task, 1);
  EXPECT_EQ(calc_sys.sys, 2);
  EXPECT_EQ(calc_sys.line, 2);
  ASSERT_EQ(calc_sys.ncomp, 3);
  EXPECT_EQ(calc_comp[0].typ, INLET_PUMPED_LIQUID);
  EXPECT_EQ(calc_comp[2].kompid, "TUWS-50");
  EXPECT_GT(calc_comp[2].mflux, 0.0);
  calc_set_stages(previous);
}
