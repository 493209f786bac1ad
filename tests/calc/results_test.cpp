// The result stage on records set by hand: nominal sizes, the whole-line
// checks (flashing, refrigerant fit, size changes), one record written into
// its component structure, the single task's ranking and the calculation
// dump of a series run.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "BVStruct.h"
#include "BVVar.h"
#include "app_struct_get.h"
#include "calc_march.h"
#include "calc_props.h"
#include "calc_results.h"
#include "calc_run.h"
#include "line_test_support.h"

namespace {

// Saturation pressures of ammonia, bar (reference equation of state).
constexpr double kNh3Psat0 = 4.2925;        // 0 degC
constexpr double kNh3PsatMinus10 = 2.9064;  // -10 degC

LineComponent record(int typ, double dn1, double dia) {
  LineComponent r;
  r.typ = typ;
  r.dn1 = dn1;
  r.dia = dia;
  return r;
}

// A record whose inlet and outlet hold the vapour fractions.
LineComponent flowing(const char* type, double xIn, double xOut) {
  LineComponent r;
  r.typ = COMP_VALVE;
  r.type_id = type;
  r.in.x = xIn;
  r.out.x = xOut;
  return r;
}

double number(const std::string& text) { return std::stod(text); }

}  // namespace

TEST(ResultSizes, NominalSizeAtEachEnd) {
  struct Case {
    const char* what;
    LineComponent rec;
    int inlet;
    int outlet;
  };
  LineComponent fitting = record(COMP_FITTING_UP, 20, 22.3);
  fitting.dn2 = 25;
  LineComponent bare = record(COMP_FITTING_DOWN, 0, 28.5);
  bare.rad_do = 22.3;
  LineComponent byDi = record(COMP_VALVE, 0, 0);
  byDi.di = 28.5;
  const Case cases[] = {
      {"tube of 21 mm", record(COMP_TUBE_HORIZONTAL, 0, 21), 22, 22},
      {"valve DN20", record(COMP_VALVE, 20, 22.3), 20, 20},
      {"fractional size truncated", record(COMP_BEND, 32.9, 37.2), 32, 32},
      {"diameter on a standard size", record(COMP_TUBE_HORIZONTAL, 0, 25), 28, 28},
      {"fitting DN20 to DN25", fitting, 20, 25},
      {"reducer without sizes", bare, 32, 25},
      {"valve bore when no diameter", byDi, 32, 32},
      {"beyond the largest size", record(COMP_TUBE_HORIZONTAL, 0, 600.4), 601, 601},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(comp_dn(c.rec, 0), c.inlet) << c.what;
    EXPECT_EQ(comp_dn(c.rec, 1), c.outlet) << c.what;
  }
}

TEST(ResultRanking, KeysWeighLimitErrors) {
  EXPECT_EQ(candidate_key(0.5, 0), 0.5);
  EXPECT_EQ(candidate_key(0.5, CALC_ERR_DP_HIGH), 1.0);
  EXPECT_EQ(candidate_key(0.5, CALC_ERR_DP_HIGH | CALC_ERR_P_LOW | CALC_ERR_KV_LOW), 4.0);
  // Bits that are no limit (flashing, warnings, range bits above the
  // error word) weigh nothing.
  EXPECT_EQ(candidate_key(0.5, CALC_ERR_FLASH | CALC_WARN_VEL_HIGH | 0x40000), 0.5);
  EXPECT_DOUBLE_EQ(candidate_key(0.0, CALC_ERR_T_LOW), 2e-8);

  SingleCandidate exact;
  exact.dev = 0;
  exact.bits = CALC_ERR_DP_LOW;
  SingleCandidate near;
  near.dev = 1.5e-8;
  EXPECT_EQ(candidate_after(exact, near, 0, 0), 1);
  EXPECT_EQ(candidate_after(near, exact, 0, 0), 0);
  // Plain ranking looks at the deviation only.
  EXPECT_EQ(candidate_after(exact, near, 0, 1), 0);
  // Equal keys: the opening decides when it was worked out.
  SingleCandidate a, b;
  a.dev = b.dev = 0.1;
  a.second = 20;
  b.second = 5;
  EXPECT_EQ(candidate_after(a, b, 1, 0), 1);
  EXPECT_EQ(candidate_after(a, b, 0, 0), 0);
  EXPECT_EQ(x_is_liquid(0.001), 1);
  EXPECT_EQ(x_is_liquid(0.0011), 0);
}

namespace {

class ResultStage : public EngineLine {
 protected:
  void SetUp() override {
    EngineLine::SetUp();
    ASSERT_GT(prop_select_refrigerant("R717", nullptr), 0);
  }
  // Records 1 .. n of the line, record 0 left as the inlet.
  void records(std::initializer_list<LineComponent> recs, int task, int line) {
    calc_clear_records();
    calc_sys.task = task;
    calc_sys.line = line;
    calc_sys.ncomp = 1;
    for (const LineComponent& r : recs) calc_comp[calc_sys.ncomp++] = r;
  }
  int err(int i) const { return calc_comp[i].err; }
};

}  // namespace

TEST_F(ResultStage, FlashingOnLiquidLines) {
  // Liquid with gas, series task: vapour at the first component's inlet,
  // then an outlet that flashes; behind the expansion valve (MUV straight
  // on this line) nothing counts.
  select("SYSTEM_FLOOD", "LINE_LIQUID_WITH");
  records({flowing("TUW straight", 0.002, 0.002), flowing("XE", 0.0, 0.0),
           flowing("XE", 0.0, 0.01), flowing("MUV straight", 0.0, 0.2),
           flowing("XE", 0.0, 0.01)},
          1, 1);
  calc_check_flashing();
  const bool flash[] = {true, false, true, false, false};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(flag_test(err(i), CALC_ERR_FLASH), flash[i - 1]) << i;

  // A later component with vapour at its inlet is not flagged again.
  records({flowing("XE", 0.0, 0.0), flowing("XE", 0.002, 0.003)}, 1, 2);
  calc_check_flashing();
  EXPECT_EQ(err(2), 0);

  // Single task: every alternative starts at the inlet; only the expansion
  // valve may receive vapour.
  records({flowing("XE", 0.002, 0.002), flowing("MUV straight", 0.002, 0.2),
           flowing("XE", 0.0, 0.0005)},
          2, 1);
  calc_check_flashing();
  EXPECT_EQ(err(1), CALC_ERR_FLASH);
  EXPECT_EQ(err(2), 0);
  EXPECT_EQ(err(3), 0);

  // Other lines are not checked.
  records({flowing("XE", 0.002, 0.5)}, 1, 3);
  calc_check_flashing();
  EXPECT_EQ(err(1), 0);
}

TEST_F(ResultStage, RefrigerantFitAndSizeChanges) {
  select("SYSTEM_FLOOD", "LINE_LIQUID_WITHOUT", "R744");
  LineComponent tube = record(COMP_TUBE_HORIZONTAL, 0, 21);
  tube.type_id = "TUBH";
  LineComponent stop = record(COMP_VALVE, 20, 22.3);
  stop.type_id = "TUW straight";  // PS 40: not for carbon dioxide
  LineComponent high = record(COMP_VALVE, 20, 22.3);
  high.type_id = "TOQ straight";
  high.err_refrig = CALC_LIB_T_HIGH;
  LineComponent unknown = record(COMP_VALVE, 25, 28.5);
  unknown.type_id = "NO SUCH TYPE";
  records({tube, stop, high, unknown}, 1, 2);
  calc_check_refrigerant();
  calc_check_size_changes();

  EXPECT_EQ(err(1), 0);
  EXPECT_EQ(calc_comp[1].err_refrig, 0);
  // Tube of 21 mm (size 22) before a valve DN20.
  EXPECT_EQ(err(2), CALC_ERR_REFRIG | CALC_WARN_DIFF_SIZE);
  EXPECT_EQ(calc_comp[2].err_refrig, 0);
  EXPECT_EQ(err(3), 0);
  EXPECT_EQ(calc_comp[3].err_refrig, CALC_LIB_T_HIGH);
  // A type the refrigerant sheet does not know: code 6.
  EXPECT_EQ(err(4), CALC_ERR_REFRIG | CALC_WARN_DIFF_SIZE);
  EXPECT_EQ(calc_comp[4].err_refrig, 6);
}

TEST_F(ResultStage, OneRecordIntoItsStructure) {
  select("SYSTEM_FLOOD", "LINE_LIQUID_WITH");
  calc_sys.task = 1;
  calc_sys.line = 1;
  BVStruct* s = comp("MUVS-25");
  LineComponent r;
  r.typ = COMP_VALVE;
  r.type_id = "MUV straight";  // the expansion valve of this line
  r.info = "MUV_SOPEN\t[%]\t100.0";
  r.kv = 1.75;
  r.kji = 0.0;
  r.err = CALC_ERR_M_CHOKE | CALC_ERR_NO_CALC | CALC_ERR_NO_CALC_MARK;  // past the word's range
  r.err_refrig = CALC_LIB_P_HIGH;
  r.sp_turn = "5 2/4";
  r.dp = 1.4;
  r.opening = 100;
  r.maxrec = 85.54;
  r.q_minrec = 150;  // the least load lies above the design load
  r.in.p = kNh3Psat0;
  r.in.t = 0;
  r.in.x = 0;
  r.in.rho = 638.6;
  r.in.h = 200.0;
  r.in.dv = 1.6e-4;
  r.in.vel = 0.9;
  r.out = r.in;
  r.out.p = kNh3PsatMinus10;
  r.out.t = CALC_FAILURE_VALUE;  // a property call that failed
  r.out.vel = std::nan("");
  calc_store_component(*s, r);

  EXPECT_EQ(value(s, "INFO"), r.info);
  EXPECT_EQ(number(value(s, "KV")), 1.75);
  EXPECT_EQ(value(s, "ERR"), std::to_string(r.err));
  EXPECT_EQ(value(s, "ERR_REFRIG"), "1024");
  EXPECT_EQ(value(s, "SP_TURN"), "5 2/4");
  EXPECT_EQ(number(value(s, "DP_MAXLOAD")), 1.4);
  // Saturation temperatures 0 and -10 degC at the two pressures.
  EXPECT_NEAR(number(value(s, "DT_MAXLOAD")), 10.0, 0.05);
  EXPECT_EQ(value(s, "INFO_MAXREC"), "85.5%");
  EXPECT_EQ(number(value(s, "Q_MINREC")), 150.0);
  EXPECT_EQ(number(value(s, "IN_P_MAXLOAD")), kNh3Psat0);
  EXPECT_EQ(number(value(s, "IN_RHO_MAXLOAD")), 638.6);
  EXPECT_EQ(number(value(s, "OUT_P_MAXLOAD")), kNh3PsatMinus10);
  // No NaN and no infinity reach the structure: a missing value is stored
  // as the failure value and marked as no result.
  for (const char* name : {"OUT_T_MAXLOAD", "OUT_VEL_MAXLOAD"}) {
    const double v = number(value(s, name));
    EXPECT_TRUE(std::isfinite(v)) << name;
    EXPECT_FALSE(is_defined(v)) << name;
    EXPECT_EQ(struct_var_valid(s, name), 0) << name;
  }
  EXPECT_EQ(struct_var_valid(s, "OUT_P_MAXLOAD"), 1);
  // Marks: the opening applies to a regulating valve, the load text to an
  // expansion valve, the least load when there is one.
  for (const char* name : {"OPEN_USED", "OPENING", "SP_TURN", "INFO_MAXREC", "Q_MINREC"})
    EXPECT_EQ(struct_var_valid(s, name), 1) << name;
  EXPECT_EQ(struct_var_valid(s, "IN_VEL_MINLOAD"), 0);

  // A stop valve: no opening, no load text.
  BVStruct* t = comp("TUWS-25");
  LineComponent stop;
  stop.typ = COMP_VALVE;
  stop.type_id = "TUW straight";
  stop.opening = CALC_NO_VALUE;
  stop.in.p = stop.out.p = kNh3Psat0;
  calc_store_component(*t, stop);
  EXPECT_EQ(value(t, "INFO_MAXREC"), "-");
  for (const char* name : {"OPEN_USED", "OPENING", "SP_TURN", "INFO_MAXREC", "Q_MINREC"})
    EXPECT_EQ(struct_var_valid(t, name), 0) << name;
  EXPECT_EQ(number(value(t, "DT_MAXLOAD")), 0.0);

  // Single task: the opening is written too, 0 when there is none.
  calc_sys.task = 2;
  set(t, "OPENING", "60");
  calc_store_component(*t, stop);
  EXPECT_EQ(number(value(t, "OPENING")), 0.0);
  EXPECT_EQ(number(value(t, "OPEN_USED")), 0.0);
}

TEST_F(ResultStage, LoadTextOfMainValves) {
  BVStruct* s = comp("BQ-25");
  struct Case {
    double dp;
    const char* text;
  } const cases[] = {{0.049, "dp<0"}, {0.05, "NFO"}, {0.19, "NFO"}, {0.2, ""}, {0.3, ""}};
  for (const Case& c : cases) {
    LineComponent r;
    r.typ = COMP_VALVE;
    r.type_id = "BQ";
    r.dp0 = 0.05;
    r.dp100 = 0.2;
    r.dp = c.dp;
    r.q_minrec = 30;
    r.vel_minload = 0.4;
    calc_store_component(*s, r);
    EXPECT_EQ(value(s, "INFO_MAXREC"), c.text) << c.dp;
    EXPECT_EQ(struct_var_valid(s, "INFO_MAXREC"), 1);
    EXPECT_EQ(struct_var_valid(s, "IN_VEL_MINLOAD"), 1);
    EXPECT_EQ(number(value(s, "IN_VEL_MINLOAD")), 0.4);
  }
}

namespace {

// Records for the ranking: the basis value (inlet velocity or pressure
// drop) and the rest as the case needs.
LineComponent candidate(double vel, double dp = 0, int err = 0) {
  LineComponent r;
  r.typ = COMP_VALVE;
  r.type_id = "TUW straight";
  r.in.vel = vel;
  r.dp = dp;
  r.err = err;
  return r;
}

}  // namespace

TEST_F(ResultStage, SingleTaskKeepsTheThreeBestInOrderOfMerit) {
  select("SYSTEM_FLOOD", "LINE_LIQUID_WITH");
  struct Case {
    const char* what;
    int basis;
    double target;
    std::vector<LineComponent> recs;
    std::vector<int> kept;  // record indices in order of merit
  };
  LineComponent skipped = candidate(10.0);
  skipped.nocalc = 1;
  auto expansion = [](double dp, double maxrec) {
    LineComponent r = candidate(0, dp);
    r.type_id = "MUV straight";
    r.maxrec = maxrec;
    return r;
  };
  const Case cases[] = {
      {"equal keys keep their order; the third already lies on the other side", 0, 10,
       {candidate(12), candidate(11), candidate(9)}, {2, 3, 1}},
      {"the third is taken from the other side of the second", 0, 10,
       {candidate(9.5), candidate(10.8), candidate(11), candidate(8)}, {1, 2, 4}},
      {"an exact size with a limit error ranks after a near one", 2, 0.2,
       {candidate(0, 0.2, CALC_ERR_DP_HIGH), candidate(0, 0.2 + 1.5e-8)}, {2, 1}},
      {"elements without result are no candidates", 0, 10,
       {skipped, candidate(13), candidate(6)}, {2, 3}},
      {"an overloaded expansion valve gives way", 2, 7.0,
       {expansion(7.0, 130), expansion(7.1, 110), expansion(6.5, 80), expansion(8, 60)},
       {3, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calc_clear_records();
    calc_sys.task = 2;
    calc_sys.line = 1;
    calc_sys.cva = c.basis;
    calc_sys.base_vel = c.target;
    calc_sys.base_dp = c.target;
    use_given_opening = 1;
    calc_sys.ncomp = 1;
    std::vector<BVStruct*> structs;
    lists_.array.clear();
    for (const LineComponent& r : c.recs) {
      calc_comp[calc_sys.ncomp++] = r;
      structs.push_back(comp("TUWS-25"));
      lists_.array.append(structs.back());
    }
    calc_single_results(0);
    ASSERT_EQ(lists_.array.count(), static_cast<int>(c.kept.size()));
    for (std::size_t k = 0; k < c.kept.size(); ++k) {
      EXPECT_EQ(lists_.array[static_cast<int>(k)], structs[c.kept[k] - 1]) << k;
      // Only the kept ones are written.
      EXPECT_EQ(number(value(structs[c.kept[k] - 1], "IN_VEL_MAXLOAD")),
                calc_comp[c.kept[k]].in.vel);
    }
  }
}

TEST_F(ResultStage, SeriesRunWritesTheDumpAnew) {
  series({comp("TUBH-25"), comp("TUWS-25")});
  EXPECT_EQ(calc_run(1), 1);
  EXPECT_FALSE(std::ifstream(dir_.file("ddsim.txt")).good());

  writeFile(dir_.file("ddsim.txt"), "left from before\n");
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(calc_run(1), 1);
    const std::string text = readFile(dir_.file("ddsim.txt"));
    EXPECT_EQ(text.rfind("--- System ---\n task  series\n sys   flood_evaporator\n", 0), 0u);
    EXPECT_EQ(text.find("left from before"), std::string::npos);
    const std::size_t heading = text.find(" intsize 4\n\n--- Components ---\n -- Max Load --\n\ntyp    hor_tube\n id    TUBH TUBH-25\n dia   28.5 [mm]");
    EXPECT_NE(heading, std::string::npos);
    EXPECT_NE(text.find("\ntyp    valve\n id    TUW straight TUWS-25\n"), std::string::npos);
    int blocks = 0;
    for (std::size_t at = text.find("\ntyp    "); at != std::string::npos;
         at = text.find("\ntyp    ", at + 1))
      ++blocks;
    EXPECT_EQ(blocks, 2);
    EXPECT_NE(text.find("\nIn  p  "), std::string::npos);
  }
}
