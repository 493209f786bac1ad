// Whole calculations through calc_run over the shipped catalogue, set up as
// the application sets them up: the recommended size of the line picked as
// the design size, every listed type in its model nearest that size, the
// structures in the series list (or the single task's structure array).
// Lines of every kind on every plant type with ammonia and carbon dioxide,
// the warnings of velocities and pressure drops beyond their limits, lines
// without flow, and the single task's ranking of the sizes of a type.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BVStruct.h"
#include "BVVar.h"
#include "app_struct_get.h"
#include "calc_inputs.h"
#include "calc_line.h"
#include "calc_march.h"
#include "calc_run.h"
#include "calc_valves.h"
#include "comp_class.h"
#include "comp_db.h"
#include "hxlib.h"
#include "line_test_support.h"

namespace {

// Saturation pressures, bar (reference equations of state).
constexpr double kNh3PsatMinus10 = 2.9064;
constexpr double kNh3Psat25 = 10.027;
constexpr double kCo2PsatMinus40 = 10.045;
constexpr double kCo2PsatMinus5 = 30.459;
// The blends' bubble and dew pressures at -10 and 25 degC, bar (the
// pseudo-pure equations of state of Lemmon, Int. J. Thermophys. 24 (2003)).
struct BlendPressures {
  const char* name;
  double bubbleMinus10, dewMinus10, bubble25, dew25;
};
constexpr BlendPressures kBlends[] = {
    {"R404A", 4.3912, 4.3073, 12.546, 12.412},
    {"R407C", 4.0470, 3.1980, 11.902, 10.199},
};
// Saturated liquid ammonia at -10 degC, kg/m3.
constexpr double kNh3RhoLiqMinus10 = 652.01;

struct Plant {
  const char* key;
  std::vector<int> lines;  // the lines the plant has
};
const Plant kPlants[] = {
    {"SYSTEM_DRY", {1, 4, 5}},  // no pumped liquid, no wet return
    {"SYSTEM_FLOOD", {1, 2, 3, 4, 5}},
    {"SYSTEM_GFLOOD", {1, 2, 3, 4, 5}},
};

// The types of a line: a stop valve, a filter, a check valve and a
// regulating valve between tubes and bends.
struct LineTypes {
  const char* stop;
  const char* filter;
  const char* check;
  const char* regulating;
};

double number(const std::string& text) { return std::stod(text); }

// Every valve of the series lines is rated down to -60 degC in the catalogue
// (MINT): below that its low-temperature bit is what the inputs explain.
int belowValveRating(const LineComponent& r) {
  return r.typ == COMP_VALVE && r.in.t < -60.0 ? CALC_ERR_T_LOW : 0;
}

// A non-return valve of the line's size is often loaded below its minimum
// (30 % of its full-open flow at its opening drop: about 10 m/s of suction
// gas, 0.6 m/s of liquid; worked by hand in
// NonReturnValveMinimumLoadIs30PercentOfItsFlowAtTheOpeningDrop): its
// low-velocity warning is then what the inputs explain.
int belowMinimumLoad(const LineComponent& r) {
  return comp_is_cuz(&r) && r.in.vel < r.vel_minload ? CALC_WARN_VEL_LOW : 0;
}

double global(const char* name) {
  return std::stod(BVVar::lookupValue(BVStr((std::string("GLOBVAR.") + name).c_str())));
}

class SeriesLines : public EngineLine {
 protected:
  void SetUp() override {
    EngineLine::SetUp();
    // A liquid column that keeps the gravity plant's liquid line below
    // boiling through its valves.
    glob("DH_CIRC", "5");
  }

  // The structure of the type's model that suits the size.
  BVStruct* sized(const char* type, double size) {
    QVCompSize* best = QVCompType::getBestOnSize(type, size);
    EXPECT_NE(best, nullptr) << type;
    return comp(best ? best->getName() : "");
  }

  // The design size of the current line: the smallest standard size not
  // below the recommended inner diameter.
  double designSize() {
    calc_sys.task = calc_task_number();
    EXPECT_EQ(calc_read_inputs(calc_system_number()), 1);
    return getSizeAtLeast(calc_sys.rec_size);
  }

  // Tube 5 m, stop valve, bend, tube 3 m, filter, check valve, bend,
  // tube 2 m (a riser on the vapour lines), regulating valve, tube 2 m: all
  // of the design size.
  void buildSeries(const LineTypes& t) {
    const double size = designSize();
    const char* riser = calc_sys.line >= 3 ? "TUBUP" : "TUBH";
    const char* types[] = {"TUBH", t.stop,    "90-BEND", "TUBH",       t.filter,
                           t.check, "90-BEND", riser,    t.regulating, "TUBH"};
    lists_.series.clear();
    for (const char* type : types) lists_.series.push_back(sized(type, size));
    set(lists_.series[0], "TUBELEN", "5");
    set(lists_.series[3], "TUBELEN", "3");
    set(lists_.series[7], "TUBELEN", "2");
    set(lists_.series[9], "TUBELEN", "2");
  }

  // How far the first element's outlet may lie above the nominal inlet
  // temperature (see checkLine).
  double firstRise_ = 0.1;

  // What every well-sized line must show after calc_run; a record's error
  // bits are those the inputs explain (none by default).
  void checkLine(int line, double pEvapRef, double pCondRef,
                 const std::function<int(const LineComponent&)>& explained = nullptr) {
    ASSERT_EQ(calc_run(1), 1);
    const int n = calc_sys.ncomp;
    ASSERT_EQ(n, 11);
    EXPECT_NEAR(calc_sys.p_evap, pEvapRef, 0.002 * pEvapRef);
    EXPECT_NEAR(calc_sys.p_cond, pCondRef, 0.002 * pCondRef);
    double sum = 0.0;
    for (int i = 1; i < n; ++i) {
      const LineComponent& r = calc_comp[i];
      SCOPED_TRACE(r.kompid);
      ASSERT_TRUE(finiteRecord(r));
      const int bits = (explained ? explained(r) : 0) | belowMinimumLoad(r);
      EXPECT_EQ(r.nocalc, 0);
      EXPECT_EQ(r.err, bits);
      EXPECT_EQ(r.err_refrig, 0);
      // Each element starts where the one before ended (the discharge
      // line's inlet is iterated to 1e-5).
      EXPECT_NEAR(r.in.p, calc_comp[i - 1].out.p, i == 1 && line == 5 ? 1e-5 * r.in.p : 0.0);
      // Pressure and temperature fall along the line. A liquid warms a
      // little when throttled; the first element's inlet holds the nominal
      // operating temperature, its outlet the property model's.
      EXPECT_LT(r.out.p, r.in.p);
      EXPECT_GT(r.dp, 0.0);
      EXPECT_LE(r.out.t, r.in.t + (i == 1 ? firstRise_ : r.in.x <= 0 ? 0.1 : 1e-9));
      // Mass flux of the line's flow through the bore, velocity = flux /
      // density at both ends.
      const double area = M_PI * r.dia * r.dia / 4e6;
      EXPECT_NEAR(r.mflux, calc_sys.m_line / 3600.0 / area, 1e-6 * r.mflux);
      EXPECT_NEAR(r.in.vel, r.mflux / r.in.rho, 1e-6 * r.in.vel);
      EXPECT_NEAR(r.out.vel, r.mflux / r.out.rho, 1e-6 * r.out.vel);
      sum += r.dp;
      // The results in the component's structure, to the 13 digits they
      // are written with.
      BVStruct* s = lists_.series[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(value(s, "ERR"), std::to_string(bits));
      EXPECT_EQ(value(s, "ERR_REFRIG"), "0");
      EXPECT_NEAR(number(value(s, "IN_P_MAXLOAD")), r.in.p, 1e-12 * std::fabs(r.in.p));
      EXPECT_NEAR(number(value(s, "OUT_P_MAXLOAD")), r.out.p, 1e-12 * std::fabs(r.out.p));
      EXPECT_NEAR(number(value(s, "OUT_T_MAXLOAD")), r.out.t, 1e-12 * std::fabs(r.out.t));
      EXPECT_NEAR(number(value(s, "IN_VEL_MAXLOAD")), r.in.vel, 1e-12 * std::fabs(r.in.vel));
      EXPECT_NEAR(number(value(s, "DP_MAXLOAD")), r.dp, 1e-12 * std::fabs(r.dp));
      EXPECT_GE(number(value(s, "DT_MAXLOAD")), 0.0);
    }
    const double dp = calc_comp[1].in.p - calc_comp[n - 1].out.p;
    EXPECT_NEAR(global("DP_MAXLOAD"), dp, 1e-12 * calc_comp[1].in.p);
    EXPECT_NEAR(dp, sum, 1e-9);
    EXPECT_GT(global("DT_MAXLOAD"), 0.0);
    // The iterated ends: behind an expansion valve the line ends at the
    // evaporating pressure, a discharge line at the condensing pressure.
    if (line == 1) {
      EXPECT_NEAR(calc_comp[n - 1].out.p, calc_sys.p_evap, 2e-4 * calc_sys.p_evap);
    }
    if (line == 5) {
      EXPECT_NEAR(calc_comp[n - 1].out.p, calc_sys.p_cond, 1e-5 * calc_sys.p_cond);
    }
  }
};

}  // namespace

TEST_F(SeriesLines, AmmoniaOnEveryLineOfEveryPlant) {
  const LineTypes types = {"TUW straight", "XE", "CUZA", "MUV straight"};
  for (const Plant& plant : kPlants) {
    for (int line : plant.lines) {
      SCOPED_TRACE(std::string(plant.key) + " " + calc_line_key_names[line]);
      select(plant.key, calc_line_key_names[line], "R717");
      buildSeries(types);
      checkLine(line, kNh3PsatMinus10, kNh3Psat25);
    }
  }
}

TEST_F(SeriesLines, CarbonDioxideOnEveryLineOfEveryPlant) {
  glob("T_EVAP", "-40");
  glob("T_COND", "-5");
  for (const Plant& plant : kPlants) {
    for (int line : plant.lines) {
      SCOPED_TRACE(std::string(plant.key) + " " + calc_line_key_names[line]);
      select(plant.key, calc_line_key_names[line], "R744");
      // High-pressure types; the regulating valve for liquid, the motor
      // valve on the gas lines.
      const LineTypes types = {"TOQ straight", "XE", "ZOH", line <= 2 ? "MUV-L" : "PEW"};
      buildSeries(types);
      // Wide open: throttled to half its opening the liquid line of the
      // gravity plant boils (see the warnings).
      set(lists_.series[8], "OPENING", "100");
      checkLine(line, kCo2PsatMinus40, kCo2PsatMinus5);
    }
  }
}

TEST_F(SeriesLines, EveryOfferedHalocarbonOnEveryLineOfEveryPlant) {
  // Saturation pressures at the duty's evaporating and condensing
  // temperatures, bar, from the fluids' reference equations of state (the
  // blends R502 and R507: the geometric mean of bubble and dew pressure,
  // which is the single saturation pressure of their records; R410A and
  // R508B: the bubble pressure, and the dew pressure on the dry suction and
  // discharge lines).
  struct Duty {
    const char* refrig;
    const char* tEvap;
    const char* tCond;
    double pEvap, pCond;
    double pEvapDew = 0, pCondDew = 0;
  };
  const Duty duties[] = {
      {"R12", "-10", "25", 2.1878, 6.5057},   {"R22", "-10", "25", 3.5479, 10.439},
      {"R134A", "-10", "25", 2.0060, 6.6538}, {"R502", "-10", "25", 4.0104, 11.343},
      {"R507", "-10", "25", 4.4941, 12.820},  {"R124", "-10", "25", 1.0993, 3.8265},
      {"R125", "-10", "25", 4.8252, 13.779},
      // a low-pressure fluid on a chiller duty
      {"R123", "0", "40", 0.32645, 1.5447},
      // the low-temperature stage of a cascade
      {"R23", "-80", "-30", 1.1370, 10.074},
      // the MH1 blends: R410A (Lemmon's pseudo-pure equation, Int. J.
      // Thermophys. 24 (2003)) at the default duty, R508B (the R23/R116
      // mixture, 62.7/37.3 mol%) as the low stage of a cascade
      {"R410A", "-10", "25", 5.7460, 16.572, 5.7268, 16.521},
      {"R508B", "-85", "-25", 1.1784, 14.031, 1.1562, 14.031},
  };
  const LineTypes types = {"TUW straight", "XE", "CUZA", "MUV straight"};
  for (const Duty& d : duties) {
    glob("T_EVAP", d.tEvap);
    glob("T_COND", d.tCond);
    for (const Plant& plant : kPlants) {
      for (int line : plant.lines) {
        SCOPED_TRACE(std::string(d.refrig) + " " + plant.key + " " + calc_line_key_names[line]);
        select(plant.key, calc_line_key_names[line], d.refrig);
        buildSeries(types);
        // The hand regulating valve set fully open: half open it cannot
        // pass a halocarbon's wet return (see the next test), and on the
        // gravity plant's liquid line it would throttle R124's liquid below
        // the 5 m column's subcooling.
        set(lists_.series[8], "OPENING", "100");
        // A blend's wet return enters at the bubble temperature, the
        // model's wet mix lies a little up the glide.
        const bool glide = d.pEvapDew > 0;
        firstRise_ = glide ? 1.0 : 0.1;
        const bool dew = glide && (line == 4 || line == 5);
        checkLine(line, dew ? d.pEvapDew : d.pEvap, dew ? d.pCondDew : d.pCond, belowValveRating);
        // every state inside the refrigerant's range
        const double tmin = R_Tsatmin(), tgasmax = R_Tgasmax();
        const double pmin = R_Psatmin() / 1e5, pmax = R_Psatmax() / 1e5;
        for (int i = 1; i < calc_sys.ncomp; ++i) {
          EXPECT_EQ(calc_comp[i].err_refrig, 0);
          for (const FluidState* st : {&calc_comp[i].in, &calc_comp[i].out}) {
            EXPECT_GE(st->t, tmin);
            EXPECT_LE(st->t, tgasmax);
            EXPECT_GE(st->p, pmin);
            EXPECT_LE(st->p, pmax);
          }
        }
      }
    }
  }
}

TEST_F(SeriesLines, HalfOpenRegulatingValveCannotPassAHalocarbonsWetReturn) {
  // R22 at -10 degC, 100 kW, circulation ratio 3: m = 3 x 3600 x 100 /
  // (401.1976 - 188.4044) = 5075.4 kg/h, rho'' = 15.322 kg/m3, p = 3.5479
  // bar (reference equation of state). MUVS-65 (catalogue: kv = 1.34 +
  // 0.006566 op^2) at 50 %: kv = 17.755 m3/h. Its wet relation
  // m = sqrt(1000 rho'' dp) kv n / (sqrt((2n - 1)^0.631) (1 + 1.23 (dp/p)^2))
  // is largest at (dp/p)^2 = 1/3.69, where it passes
  // 0.5411 sqrt(1000 rho'' p) kv n / sqrt(5^0.631) = 4043 kg/h: no drop
  // short of the inlet pressure carries the flow. Fully open (kv 67) it
  // passes 15260 kg/h.
  constexpr double kFlow = 3 * 3600 * 100 / (401.1976 - 188.4044);
  constexpr double kRhoVap = 15.322, kP = 3.5479, kN = 3;
  const double capacity = [&](double kv) {
    return 0.5411 * std::sqrt(1000 * kRhoVap * kP) * kv * kN / std::sqrt(std::pow(5.0, 0.631));
  }(17.755);
  ASSERT_LT(capacity, kFlow);
  select("SYSTEM_FLOOD", "LINE_SUCTION_WET", "R22");
  BVStruct* valve = comp("MUVS-65");
  lists_.series = {valve, comp("TUBH-65")};
  ASSERT_EQ(calc_run(1), 1);
  EXPECT_NEAR(calc_sys.m_line, kFlow, 0.002 * kFlow);
  EXPECT_NEAR(calc_comp[1].kv, 17.755, 1e-9);
  // The drop runs past the inlet pressure: no outlet, no result.
  EXPECT_EQ(calc_comp[1].err,
            CALC_ERR_P_LOW | CALC_ERR_NO_CALC | CALC_ERR_M_CHOKE | CALC_ERR_NO_CALC_MARK);
  EXPECT_EQ(calc_comp[1].err_refrig, CALC_ERR_P_LOW);
  EXPECT_EQ(calc_comp[1].nocalc, 1);
  EXPECT_TRUE(flag_test(calc_comp[2].err, CALC_ERR_NO_CALC));
  EXPECT_EQ(value(valve, "ERR"), std::to_string(calc_comp[1].err));

  set(valve, "OPENING", "100");
  ASSERT_EQ(calc_run(1), 1);
  EXPECT_EQ(calc_comp[1].err, 0);
  EXPECT_EQ(calc_comp[2].err, 0);
  EXPECT_LT(calc_comp[1].dp, 0.5 * kP);
}

TEST_F(SeriesLines, LineTotalNamesTheComponentsItLeavesOut) {
  // The half-open MUVS-65 cannot pass R22's wet return (see above): it has
  // no result, and a tube behind it, fed with no pressure, has none either.
  // The totals hold the calculated components only and name the others.
  select("SYSTEM_FLOOD", "LINE_SUCTION_WET", "R22");
  struct Case {
    const char* what;
    std::vector<const char*> line;
    const char* opening;  // of the valve
    const char* leftOut;
  };
  const Case cases[] = {
      {"valve at the end", {"TUBH-65", "MUVS-65"}, "50", "MUVS-65"},
      {"valve in the middle", {"TUBH-65", "MUVS-65", "TUBH-65"}, "50", "MUVS-65, TUBH-65"},
      {"valve first", {"MUVS-65", "TUBH-65"}, "50", "MUVS-65, TUBH-65"},
      {"valve open", {"TUBH-65", "MUVS-65", "TUBH-65"}, "100", ""},
  };
  BVStruct* globvar = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lists_.series.clear();
    for (const char* kompid : c.line) {
      lists_.series.push_back(comp(kompid));
      if (std::string(kompid) == "MUVS-65") set(lists_.series.back(), "OPENING", c.opening);
    }
    ASSERT_EQ(calc_run(1), 1);
    double calculated = 0.0;
    std::string uncalculated;
    for (int i = 1; i < calc_sys.ncomp; ++i) {
      if (calc_comp[i].nocalc == 0) calculated += calc_comp[i].dp;
      else uncalculated += (uncalculated.empty() ? "" : ", ") + calc_comp[i].kompid;
    }
    EXPECT_EQ(uncalculated, c.leftOut);
    EXPECT_EQ(value(globvar, "TOTAL_NOCALC"), c.leftOut);
    // Marked as a result only while it names something.
    EXPECT_EQ(struct_var_valid(globvar, "TOTAL_NOCALC"), *c.leftOut ? 1 : 0);
    EXPECT_NEAR(global("DP_MAXLOAD"), calculated, 1e-9);
  }
}

TEST_F(SeriesLines, HotGasStopValveOfR23FollowsTheKvRelation) {
  // The stop valve alone on the discharge line of an R23 stage condensing
  // at -30 degC, 2000 kg/h of gas at 20 degC: the hot-gas relation
  // dp p2 = T (m / (514 kv))^2 / rhoN, each number from its own source:
  //   p2 = 10.0739 bar, the saturation pressure at -30 degC (the line ends
  //        there); T = 20 + 273 K; m = 2000 kg/h and the gas temperature are
  //        inputs; kv = 15 m3/h, the catalogue's TUWS-25;
  //   rhoN, the gas at 0 degC and 1.0132 bar: Z = p M / (rho R T) of the
  //        reference equation's gas at 0 degC on three isobars (4.7893,
  //        7.0653, 10.0739 bar: 15.5593, 23.5959, 35.0095 kg/m3) gives
  //        (Z - 1) / p = -0.010667, -0.010886, -0.011209 per bar, linear in
  //        p; at 1.0132 bar Z = 0.98959, rhoN = 101320 x 70.01385 /
  //        (0.98959 x 8314.46 x 273.15) = 3.1564 kg/m3.
  // dp = 293 x (2000 / 7710)^2 / (3.1564 x 10.0739) = 0.6201 bar. Built on
  // the ideal gas (3.1236) it would be 0.6266 bar, on a failure value of
  // 1e6 kg/m3 some 2e-6 bar.
  constexpr double kP2 = 10.0739, kT = 293.0, kFlow = 2000.0, kKv = 15.0, kRhoN = 3.1564;
  const double dp = kT * std::pow(kFlow / (514.0 * kKv), 2) / (kRhoN * kP2);
  glob("T_EVAP", "-80");
  glob("T_COND", "-30");
  glob("FLAG_MQ", "MASSFLOW");
  glob("M_COMPR", "2000");
  select("SYSTEM_FLOOD", "LINE_DISCHARGE", "R23");
  lists_.series = {comp("TUWS-25")};
  // A new refrigerant or new temperatures work the hot gas out anew; a gas
  // temperature given after that stands.
  ASSERT_EQ(calc_run(1), 1);
  glob("T_HOTGAS", "20");
  ASSERT_EQ(calc_run(1), 1);
  const LineComponent& valve = calc_comp[1];
  ASSERT_EQ(valve.variant, VALVE_FAMILY_HOT_GAS);
  EXPECT_EQ(calc_sys.m_line, kFlow);
  EXPECT_EQ(valve.in.t, 20.0);
  EXPECT_NEAR(valve.out.p, kP2, 2e-4 * kP2);
  EXPECT_EQ(valve.kv, kKv);
  EXPECT_EQ(valve.err, 0);
  // The drop iteration ends within 0.001 bar.
  EXPECT_NEAR(valve.dp, dp, 0.002);
}

TEST_F(SeriesLines, BlendsOnEveryLineOfEveryPlant) {
  // The cubic model's blends at the default -10/25 degC. The dry suction
  // and discharge lines take the dew pressure, the others the bubble
  // pressure. The wet return enters at the bubble temperature; the model's
  // temperature of the wet mix lies up the glide (R407C: about 7 K from
  // bubble to dew at -10 degC).
  const LineTypes types = {"TUW straight", "XE", "CUZA", "MUV straight"};
  firstRise_ = 7.0;
  for (const BlendPressures& b : kBlends) {
    for (const Plant& plant : kPlants) {
      for (int line : plant.lines) {
        SCOPED_TRACE(std::string(b.name) + " " + plant.key + " " + calc_line_key_names[line]);
        select(plant.key, calc_line_key_names[line], b.name);
        buildSeries(types);
        // Wide open: the wet return of the blends is denser than that of
        // ammonia, and the half-open valve of the same size takes the whole
        // pressure.
        set(lists_.series[8], "OPENING", "100");
        const bool dew = line == 4 || line == 5;
        checkLine(line, dew ? b.dewMinus10 : b.bubbleMinus10, dew ? b.dew25 : b.bubble25);
      }
    }
  }
}

TEST_F(SeriesLines, RefrigerantsWithoutAModelGiveNoNumbers) {
  // R123A has no property data: the input step refuses the refrigerant,
  // so no line is computed with it.
  select("SYSTEM_FLOOD", "LINE_SUCTION_DRY", "R123A");
  calc_sys.task = calc_task_number();
  EXPECT_EQ(calc_read_inputs(calc_system_number()), 0);
}

TEST_F(SeriesLines, DischargeTemperatureFollowsTheRefrigerant) {
  // The discharge line of one refrigerant, then another refrigerant on a
  // liquid line, then its discharge line: the hot gas is that of the
  // second, not the first one's left in T_HOTGAS.
  select("SYSTEM_FLOOD", "LINE_DISCHARGE", "R717");
  buildSeries({"TUW straight", "XE", "CUZA", "MUV straight"});
  ASSERT_EQ(calc_run(1), 1);
  const double nh3 = global("T_HOTGAS");
  EXPECT_EQ(calc_comp[0].out.t, nh3);
  glob("T_EVAP", "-40");
  glob("T_COND", "-5");
  select("SYSTEM_FLOOD", "LINE_LIQUID_WITH", "R744");
  buildSeries({"TOQ straight", "XE", "ZOH", "MUV-L"});
  ASSERT_EQ(calc_run(1), 1);
  select("SYSTEM_FLOOD", "LINE_DISCHARGE", "R744");
  buildSeries({"TOQ straight", "XE", "ZOH", "PEW"});
  ASSERT_EQ(calc_run(1), 1);
  EXPECT_NE(calc_comp[0].out.t, nh3);
  EXPECT_EQ(calc_comp[0].out.t, global("T_HOTGAS"));
  // Between the condensing temperature + 5 K and what a compressor of
  // isentropic efficiency 0.7 can reach from -40 degC.
  EXPECT_GT(calc_comp[0].out.t, 0.0);
  EXPECT_LT(calc_comp[0].out.t, 90.0);
}

TEST_F(SeriesLines, VelocitiesAndPressureDropsBeyondTheirLimitsWarn) {
  // Pumped liquid at eight times the flow through DN15: above 10 m/s (and a
  // pump that keeps it liquid through the drop that costs).
  glob("Q_EVAP", "800");
  glob("DP_PUMP", "6");
  series({comp("TUBH-15"), comp("TUWS-15")});
  ASSERT_EQ(calc_run(1), 1);
  const double area = M_PI * 17.3 * 17.3 / 4e6;
  const double vel = calc_sys.m_line / 3600.0 / kNh3RhoLiqMinus10 / area;
  ASSERT_GT(vel, 10.0);
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(calc_comp[i].in.vel, vel, 0.005 * vel);
    EXPECT_EQ(calc_comp[i].err & (CALC_ERROR_MASK | CALC_WARNING_MASK), CALC_WARN_VEL_HIGH);
    EXPECT_EQ(value(lists_.series[static_cast<std::size_t>(i - 1)], "ERR"),
              std::to_string(CALC_WARN_VEL_HIGH));
  }

  // A servo solenoid valve far too large for its flow: it does not reach
  // the least drop that keeps it open.
  glob("Q_EVAP", "100");
  glob("DP_PUMP", "2");
  BVStruct* solenoid = comp("NAJ-50");
  series({comp("TUBH-25"), solenoid});
  ASSERT_EQ(calc_run(1), 1);
  EXPECT_LT(calc_comp[2].dp, calc_comp[2].mindp);
  EXPECT_TRUE(flag_test(calc_comp[2].err, CALC_ERR_DP_LOW));
  EXPECT_EQ(number(value(solenoid, "ERR")), calc_comp[2].err);

  // A spring-loaded check valve far too large for the suction gas: below
  // the velocity that lifts it.
  select("SYSTEM_FLOOD", "LINE_SUCTION_DRY");
  BVStruct* check = comp("ZOH-200");
  series({comp("TUBH-80"), check});
  ASSERT_EQ(calc_run(1), 1);
  EXPECT_TRUE(flag_test(calc_comp[2].err, CALC_WARN_VEL_LOW));
  EXPECT_EQ(number(value(check, "ERR")), calc_comp[2].err);

  // Carbon dioxide fed by a 5 m liquid column (0.55 bar) through a
  // regulating valve at half opening: the liquid boils in the valve, and
  // the tube behind it lies below the evaporating pressure.
  glob("T_EVAP", "-40");
  glob("T_COND", "-5");
  select("SYSTEM_GFLOOD", "LINE_LIQUID_WITHOUT", "R744");
  buildSeries({"TOQ straight", "XE", "ZOH", "MUV-L"});
  ASSERT_EQ(calc_run(1), 1);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(calc_comp[i].err, 0) << i;
  EXPECT_GT(calc_comp[9].dp, 0.55);
  EXPECT_EQ(calc_comp[9].err, CALC_ERR_FLASH);
  EXPECT_GT(calc_comp[9].out.x, 0.001);
  EXPECT_EQ(calc_comp[10].err, CALC_ERR_P_P_EVAP);
  EXPECT_EQ(value(lists_.series[8], "ERR"), std::to_string(CALC_ERR_FLASH));
}

namespace {

// Every result text of the series list and the line's totals.
std::string resultTexts(const std::vector<BVStruct*>& series) {
  std::string all;
  for (BVStruct* s : series)
    for (int i = 0; i < s->getFieldCount(); ++i) {
      BVVar* v = s->getFieldAt(i);
      all += std::string(v->getShortName()) + "=" + v->getCValue() + " " +
             std::to_string(v->getState()) + "\n";
    }
  for (const char* name : {"GLOBVAR.DP_MAXLOAD", "GLOBVAR.DT_MAXLOAD"})
    all += std::string(name) + "=" + BVVar::lookupValue(BVStr(name)) + "\n";
  return all;
}

}  // namespace

// Operating data that give no valid result: evaporating at or above the
// condensing conditions given, or nothing flowing. Nothing is computed on
// them: every result of the listed components and the line's totals reads 0
// marked as not applying, without error bits, and the recommended size stays
// that of the last valid calculation; the operating point is written back as
// worked out. Sensible data again give the results they gave before.
TEST_F(SeriesLines, OperatingDataWithoutAValidResultGiveNone) {
  struct Case {
    const char* what;
    const char* tEvap;
    const char* flagMq;
    const char* flow;  // the capacity, or with MASSFLOW both mass flows
    int reason;
    double pEvap;  // bar, the saturation pressure written back; 0: not checked
  };
  // Ammonia at 35 degC: 13.504 bar (NIST webbook, saturation table), above
  // the 10.027 bar at the condensing 25 degC.
  const Case cases[] = {
      {"evaporating above condensing", "35", "LOAD", "100", CALC_NO_RESULT_EVAP_COND, 13.504},
      {"evaporating at condensing", "25", "LOAD", "100", CALC_NO_RESULT_EVAP_COND, kNh3Psat25},
      {"no capacity", "-10", "LOAD", "0", CALC_NO_RESULT_NO_FLOW, kNh3PsatMinus10},
      {"no mass flow", "-10", "MASSFLOW", "0", CALC_NO_RESULT_NO_FLOW, 0},
  };
  const char* const results[] = {"KV",          "DP_MAXLOAD",     "DT_MAXLOAD",    "IN_VEL_MAXLOAD",
                                 "OUT_T_MAXLOAD", "OUT_RHO_MAXLOAD", "Q_MINREC",     "IN_VEL_MINLOAD"};
  for (int line : {2, 4}) {
    select("SYSTEM_FLOOD", calc_line_key_names[line], "R717");
    buildSeries({"TUW straight", "XE", "CUZA", "MUV straight"});
    set(lists_.series[8], "OPENING", "100");
    ASSERT_EQ(calc_run(1), 1);
    const std::string valid = resultTexts(lists_.series);
    const std::string recSize = BVVar::lookupValue(BVStr("GLOBVAR.REC_SIZE"));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " " + calc_line_key_names[line]);
      glob("T_EVAP", c.tEvap);
      glob("FLAG_MQ", c.flagMq);
      glob(c.flagMq == std::string("LOAD") ? "Q_EVAP" : "M_EVAP", c.flow);
      if (c.flagMq != std::string("LOAD")) glob("M_COMPR", c.flow);
      EXPECT_EQ(calc_run(1), 0);
      EXPECT_EQ(calc_no_valid_result(), c.reason);
      for (BVStruct* s : lists_.series) {
        for (const char* name : results) {
          EXPECT_EQ(number(value(s, name)), 0.0) << name;
          EXPECT_EQ(s->lookupField(BVStr(name), 1)->getState(), 2) << name;
        }
        EXPECT_EQ(value(s, "ERR"), "0");
      }
      for (const char* name : {"DP_MAXLOAD", "DT_MAXLOAD"}) {
        EXPECT_EQ(global(name), 0.0) << name;
        EXPECT_EQ(BVVar::lookupGlobal(BVStr((std::string("GLOBVAR.") + name).c_str()), 1)->getState(), 2);
      }
      EXPECT_EQ(BVVar::lookupValue(BVStr("GLOBVAR.REC_SIZE")), recSize);
      if (c.pEvap > 0) { EXPECT_NEAR(global("P_EVAP"), c.pEvap, 0.002 * c.pEvap); }

      glob("T_EVAP", "-10");
      glob("FLAG_MQ", "LOAD");
      glob("Q_EVAP", "100");
      ASSERT_EQ(calc_run(1), 1);
      EXPECT_EQ(calc_no_valid_result(), CALC_RESULT_VALID);
      EXPECT_EQ(resultTexts(lists_.series), valid);
    }
  }
}

// The property models keep answers and the calls convert in units resolved
// beforehand; neither may move a result by a digit. A line calculated again,
// after other refrigerants (of the library's ammonia model, the hydrocarbon
// model, a cubic blend and a hydrocarbon mixture, each keeping answers of
// its own) and another temperature, and with the library's trace on (every
// conversion then runs its own routine), gives its texts byte for byte.
TEST_F(SeriesLines, ALineCalculatedAgainGivesTheSameTextsByteForByte) {
  const char* const refrigs[] = {"R717", "R290", "R404A", "R600A/290"};
  constexpr std::size_t n = std::size(refrigs);
  auto calculate = [&](const char* refrig, const char* tEvap) {
    glob("T_EVAP", tEvap);
    select("SYSTEM_FLOOD", "LINE_SUCTION_WET", refrig);
    buildSeries({"TUW straight", "XE", "CUZA", "MUV straight"});
    set(lists_.series[8], "OPENING", "100");
    EXPECT_EQ(calc_run(1), 1) << refrig << " at " << tEvap;
    return resultTexts(lists_.series);
  };
  std::map<std::string, std::string> first;
  for (const char* refrig : refrigs) first[refrig] = calculate(refrig, "-10");
  for (std::size_t k = 1; k < n; ++k) EXPECT_NE(first[refrigs[k]], first[refrigs[k - 1]]);
  // Each refrigerant again right after each other one at the same
  // temperature, and after itself at another.
  for (std::size_t step = 1; step < n; ++step) {
    for (std::size_t k = 0; k < n; ++k) {
      const char* refrig = refrigs[k];
      SCOPED_TRACE(std::string(refrig) + " after " + refrigs[(k + step) % n]);
      calculate(refrigs[(k + step) % n], "-10");
      EXPECT_EQ(calculate(refrig, "-10"), first[refrig]);
      if (step > 1) continue;
      EXPECT_NE(calculate(refrig, "-12"), first[refrig]);
      EXPECT_EQ(calculate(refrig, "-10"), first[refrig]);
    }
  }
  for (const char* refrig : refrigs) {
    SCOPED_TRACE(std::string(refrig) + " traced");
    TempDir trace;
    ASSERT_EQ(R_SetOutputDirectory(trace.path().c_str()), 0);
    ASSERT_EQ(R_SetPrint(2), 0);
    const std::string traced = calculate(refrig, "-10");
    R_SetPrint(0);
    R_SetOutputDirectory(".");
    EXPECT_EQ(traced, first[refrig]);
  }
}

TEST_F(SeriesLines, SingleTaskRanksTheSizesOfAType) {
  // Every size of the stop valve on the dry suction line, on the
  // recommended velocity.
  glob("KEY_TASK", "TASK_SINGLE");
  select("SYSTEM_FLOOD", "LINE_SUCTION_DRY", "R717");
  const char* sizes[] = {"TUWS-32", "TUWS-40", "TUWS-50", "TUWS-65",
                         "TUWS-80", "TUWS-100", "TUWS-125"};
  std::vector<BVStruct*> all;
  lists_.array.clear();
  for (const char* kompid : sizes) {
    all.push_back(comp(kompid));
    lists_.array.append(all.back());
  }
  ASSERT_EQ(calc_run(1), 1);
  EXPECT_EQ(calc_sys.cva, 0);
  const double target = calc_sys.base_vel;
  ASSERT_GT(target, 0.0);

  // Velocities through the bores at the inlet gas density, in list order.
  std::vector<double> vel;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const double d = calc_comp[i + 1].di;
    vel.push_back(calc_sys.m_line / 3600.0 / calc_comp[0].out.rho / (M_PI * d * d / 4e6));
    EXPECT_NEAR(calc_comp[i + 1].in.vel, vel.back(), 1e-6 * vel.back()) << sizes[i];
  }
  // The nearest, the next nearest, and the nearest on the other side of
  // the target from the second.
  std::vector<std::size_t> order(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::fabs(vel[a] - target) < std::fabs(vel[b] - target);
  });
  const bool above = vel[order[1]] >= target;
  std::size_t third = order[2];
  for (std::size_t k = 2; k < order.size(); ++k)
    if ((vel[order[k]] >= target) != above) {
      third = order[k];
      break;
    }
  ASSERT_EQ(lists_.array.count(), 3);
  EXPECT_EQ(lists_.array[0], all[order[0]]);
  EXPECT_EQ(lists_.array[1], all[order[1]]);
  EXPECT_EQ(lists_.array[2], all[third]);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(number(value(lists_.array[k], "IN_VEL_MAXLOAD")),
                vel[static_cast<std::size_t>(
                    std::find(all.begin(), all.end(), lists_.array[k]) - all.begin())],
                1e-6 * target);
}

TEST_F(SeriesLines, SingleTaskSizesTheRegulatingValveOnItsTypesDesignDrop) {
  // Pumped ammonia liquid at -10 degC, 10 kW, circulation ratio 3: m = 3 x
  // 3600 x 10 / (1450.274 - 154.062) = 83.3196 kg/h, rho' = 652.01 kg/m3
  // (reference equation of state; 2 bar of pump lift add some 0.05 %). A
  // regulating valve, chosen after a velocity basis, sizes on its type's
  // 1.2 bar at once: kv = m / sqrt(1000 rho dp) = 0.094196 m3/h. The
  // catalogue's kv = K + K2 op^2 gives MUVS-15 (K 0.072, K2 0.0003528, 4
  // turns) the opening sqrt((0.094196 - 0.072) / 0.0003528) = 7.93 %, 1.24
  // turns; the larger sizes pass more than that closed to their first
  // turn (kv = K): their drop there, (m / (sqrt(1000 rho) K))^2, falls
  // short of 1.2 bar and their kv lies above the need ("KV<").
  constexpr double kFlow = 3 * 3600 * 10 / (1450.274 - 154.062);
  constexpr double kRho = 652.01, kDp = 1.2;
  const double kvNeed = kFlow / std::sqrt(1000 * kRho * kDp);
  const struct Size {
    const char* kompid;
    double k, k2;
    const char* turns;
  } sizes[] = {
      {"MUVS-15", 0.072, 0.0003528, "1"},   {"MUVS-20", 0.124, 0.0006076, "1"},
      {"MUVS-25", 0.2, 0.00098, "1"},       {"MUVS-65", 1.34, 0.006566, "1"},
      {"MUVS-200", 12.6, 0.06174, "1"},
  };
  glob("KEY_TASK", "TASK_SINGLE");
  glob("Q_EVAP", "10");
  BVVar::lookupGlobal(BVStr("SINGLEVAR.KEY_BASED"), 1)->setCValueNoAction(BVStr("BASE_VEL"));
  lists_.array.clear();
  for (const Size& size : sizes) lists_.array.append(comp(size.kompid));
  calculate();
  EXPECT_EQ(calc_sys.cva, 2);
  EXPECT_EQ(calc_sys.base_dp, kDp);
  EXPECT_EQ(std::string(BVVar::lookupValue(BVStr("SINGLEVAR.KEY_BASED"))), "BASE_DP");
  EXPECT_EQ(std::stod(BVVar::lookupValue(BVStr("SINGLEVAR.BASE_DP"))), kDp);
  // What the page tells the user.
  EXPECT_EQ(calc_single_type_basis().type, "MUV straight");
  EXPECT_EQ(calc_single_type_basis().basis, "BASE_DP");
  EXPECT_EQ(calc_single_type_basis().value, kDp);
  EXPECT_NEAR(calc_sys.m_line, kFlow, 0.001 * kFlow);
  for (int i = 1; i < calc_sys.ncomp; ++i) {
    const LineComponent& r = calc_comp[i];
    const Size& size = sizes[i - 1];
    SCOPED_TRACE(size.kompid);
    EXPECT_NEAR(r.in.rho, kRho, 0.001 * kRho);
    EXPECT_EQ(r.sp_turn, size.turns);
    if (kvNeed > size.k) {
      EXPECT_NEAR(r.kv, kvNeed, 0.002 * kvNeed);
      EXPECT_NEAR(r.dp, kDp, 1e-9);
      EXPECT_NEAR(r.opening, std::sqrt((kvNeed - size.k) / size.k2), 0.05);
      EXPECT_EQ(r.err, 0);
    } else {
      const double dp = std::pow(kFlow / (std::sqrt(1000 * kRho) * size.k), 2);
      EXPECT_EQ(r.kv, size.k);
      EXPECT_NEAR(r.dp, dp, 0.003 * dp);
      EXPECT_EQ(r.opening, 0.0);
      EXPECT_EQ(r.err, CALC_ERR_KV_LOW);
    }
  }
  EXPECT_NEAR(calc_comp[1].opening, 7.93, 0.05);
  EXPECT_NEAR(calc_comp[2].dp, 0.6925, 0.002);  // 10.0 psi
  EXPECT_NEAR(calc_comp[3].dp, 0.2662, 0.001);  // 3.86 psi

  // Ranked: the size that meets the drop, then the two nearest of those
  // that pass more, their status saying why.
  ASSERT_EQ(calc_run(1), 1);
  ASSERT_EQ(lists_.array.count(), 3);
  const char* kept[] = {"MUVS-15", "MUVS-20", "MUVS-25"};
  const int err[] = {0, CALC_ERR_KV_LOW, CALC_ERR_KV_LOW};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(value(lists_.array[k], "KOMPID"), kept[k]);
    EXPECT_EQ(value(lists_.array[k], "ERR"), std::to_string(err[k]));
  }
}

TEST_F(SeriesLines, SingleTaskProposesNoSizeOnABasisOfZero) {
  // A drop or a velocity of 0 would be met only by the engine's least drop
  // of 1e-6 bar: the largest size of all. The basis the type set comes
  // first; the user's 0 then leaves the list empty.
  const struct {
    const char* basis;
    std::vector<const char*> sizes;
  } cases[] = {
      {"BASE_DP", {"MUVS-15", "MUVS-50", "MUVS-125", "MUVS-200"}},
      {"BASE_VEL", {"TUWS-15", "TUWS-50", "TUWS-125", "TUWS-200"}},
  };
  glob("KEY_TASK", "TASK_SINGLE");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.basis);
    for (const char* given : {"", "0"}) {
      lists_.array.clear();
      for (const char* kompid : c.sizes) lists_.array.append(comp(kompid));
      if (*given) {
        BVVar::lookupGlobal(BVStr((std::string("SINGLEVAR.") + c.basis).c_str()), 1)
            ->setCValueNoAction(BVStr(given));
      }
      ASSERT_EQ(calc_run(1), 1);
      EXPECT_EQ(std::string(BVVar::lookupValue(BVStr("SINGLEVAR.KEY_BASED"))), c.basis);
      EXPECT_EQ(lists_.array.count(), *given ? 0 : 3);
    }
  }
}

TEST_F(SeriesLines, NonReturnValveMinimumLoadIs30PercentOfItsFlowAtTheOpeningDrop) {
  // CUZA-25 (catalogue: DI 28.5 mm, KVMAX 18 m3/h, DP0 0.05 bar, KL = KTS =
  // 1) alone in the ammonia lines at -10 / 25 degC, 100 kW. Its least load
  // is 30 % of the flow through the open valve at its opening drop, m_min =
  // 0.3 x 18 x sqrt(1000 rho 0.05) kg/h, for the liquid and the dry gas
  // alike; as a velocity in the bore (637.94 mm2) m_min / (rho 3600 A).
  // Reference equation of state at -10 degC: rho' = 652.01, rho'' = 2.3907
  // kg/m3, h' = 154.062, h'' = 1450.274 kJ/kg; h' at 20 degC 293.641 kJ/kg.
  //   pumped liquid, n = 3: m = 3 x 3600 x 100 / 1296.212 = 833.20 kg/h,
  //     0.5564 m/s against a least 0.6511 m/s (975.0 kg/h): warned;
  //   dry suction gas, subcooling 5 K: m = 3600 x 100 / (1450.274 -
  //     293.641) = 311.25 kg/h, 56.69 m/s against 10.753 m/s: not warned.
  const double area = M_PI * 28.5 * 28.5 / 4e6;
  const struct {
    const char* line;
    double rho, flow;
    bool warned;
  } cases[] = {
      {"LINE_LIQUID_WITHOUT", 652.01, 3 * 3600 * 100 / (1450.274 - 154.062), true},
      {"LINE_SUCTION_DRY", 2.3907, 3600 * 100 / (1450.274 - 293.641), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    select("SYSTEM_FLOOD", c.line, "R717");
    series({comp("CUZA-25")});
    ASSERT_EQ(calc_run(1), 1);
    const LineComponent& r = calc_comp[1];
    const double mMin = 0.3 * 18 * std::sqrt(1000 * c.rho * 0.05);
    const double velMin = mMin / (c.rho * 3600 * area);
    EXPECT_NEAR(calc_sys.m_line, c.flow, 0.003 * c.flow);
    EXPECT_NEAR(r.in.vel, c.flow / (c.rho * 3600 * area), 0.005 * r.in.vel);
    EXPECT_NEAR(r.vel_minload, velMin, 0.005 * velMin);
    EXPECT_NEAR(r.q_minrec, std::min(100.0, 100 * mMin / c.flow), 0.5);
    EXPECT_EQ(flag_test(r.err, CALC_WARN_VEL_LOW), c.warned ? 1 : 0);
    EXPECT_EQ(belowMinimumLoad(r), c.warned ? CALC_WARN_VEL_LOW : 0);
  }
}

TEST_F(SeriesLines, EveryOfferedRefrigerantOnEveryLineOfEveryPlant) {
  // The 19 refrigerants of the application's list, one duty each inside
  // its range, every line of every plant, and R123A, which it does not
  // offer (no reference data), refused by the engine. Saturation pressures at the
  // duty's temperatures, bar, from the reference equations of state (R502
  // and R507: the geometric mean of bubble and dew pressure, their records'
  // single pressure; R404A, R407C, R508B and R410A: bubble, and dew on the
  // dry suction and discharge lines).
  // pTol: what the model reaches (the hydrocarbons' cubic equation about
  // 2.5 %). The regulating valve stands wide open on the liquid line
  // without gas and the wet suction line: half open it throttles the
  // pumped liquid of the gravity plant into boiling (n-butane) and chokes
  // the wet return of every fluid but ammonia.
  struct Duty {
    const char* refrig;
    const char* tEvap;
    const char* tCond;
    double pEvap, pCond, pTol;
    bool model;  // false: no coefficients yet, the refrigerant is refused
    // the blends' dew pressures (dry suction and discharge lines)
    double pEvapDew = 0, pCondDew = 0;
  };
  const Duty duties[] = {
      {"R12", "-10", "25", 2.1878, 6.5057, 0.002, true},
      {"R22", "-10", "25", 3.5479, 10.439, 0.002, true},
      {"R134A", "-10", "25", 2.0060, 6.6538, 0.002, true},
      {"R404A", "-10", "25", kBlends[0].bubbleMinus10, kBlends[0].bubble25, 0.002, true, kBlends[0].dewMinus10,
       kBlends[0].dew25},
      {"R407C", "-10", "25", kBlends[1].bubbleMinus10, kBlends[1].bubble25, 0.002, true, kBlends[1].dewMinus10,
       kBlends[1].dew25},
      {"R502", "-10", "25", 4.0104, 11.343, 0.002, true},
      {"R507", "-10", "25", 4.4941, 12.820, 0.002, true},
      {"R717", "-10", "25", kNh3PsatMinus10, kNh3Psat25, 0.002, true},
      // the catalogue's valves end at -60 degC
      {"R23", "-55", "-20", 3.8859, 13.953, 0.002, true},
      {"R123", "0", "40", 0.32645, 1.5447, 0.002, true},
      // no reference data, not offered: refused for good
      {"R123A", "-10", "25", 0, 0, 0, false},
      {"R124", "-10", "25", 1.0993, 3.8265, 0.002, true},
      {"R125", "-10", "25", 4.8252, 13.779, 0.002, true},
      // above the catalogue's -60 degC (its cascade duty at -85 degC: see
      // EveryOfferedHalocarbonOnEveryLineOfEveryPlant)
      {"R508B", "-55", "-30", 4.8838, 11.986, 0.002, true, 4.8745, 11.986},
      {"R290", "-10", "25", 3.4528, 9.5207, 0.025, true},
      {"R600", "-10", "25", 0.69553, 2.4329, 0.025, true},
      {"R600A", "-10", "25", 1.0845, 3.5067, 0.025, true},
      {"R1270", "-10", "25", 4.2814, 11.544, 0.025, true},
      {"R410A", "-10", "25", 5.7460, 16.572, 0.002, true, 5.7268, 16.521},
      {"R744", "-40", "-5", kCo2PsatMinus40, kCo2PsatMinus5, 0.002, true},
  };
  ASSERT_EQ(sizeof duties / sizeof duties[0], 20u);
  for (const Duty& d : duties) {
    glob("T_EVAP", d.tEvap);
    glob("T_COND", d.tCond);
    const bool co2 = std::string(d.refrig) == "R744";
    for (const Plant& plant : kPlants) {
      for (int line : plant.lines) {
        SCOPED_TRACE(std::string(d.refrig) + " " + plant.key + " " + calc_line_key_names[line]);
        select(plant.key, calc_line_key_names[line], d.refrig);
        if (!d.model) {
          // "Refrigerant ... is not valid": nothing computed, the listed
          // structure gets no number.
          series({comp("TUBH-50")});
          const std::string before = value(lists_.series[0], "DP_MAXLOAD");
          EXPECT_EQ(calc_run(1), 0);
          EXPECT_EQ(value(lists_.series[0], "DP_MAXLOAD"), before);
          continue;
        }
        buildSeries(co2 ? LineTypes{"TOQ straight", "XE", "ZOH", line <= 2 ? "MUV-L" : "PEW"}
                        : LineTypes{"TUW straight", "XE", "CUZA", "MUV straight"});
        if (line == 2 || line == 3) set(lists_.series[8], "OPENING", "100");
        ASSERT_EQ(calc_run(1), 1);
        ASSERT_EQ(calc_sys.ncomp, 11);
        const bool dew = d.pEvapDew > 0 && (line == 4 || line == 5);
        const double pEvap = dew ? d.pEvapDew : d.pEvap, pCond = dew ? d.pCondDew : d.pCond;
        EXPECT_NEAR(calc_sys.p_evap, pEvap, d.pTol * pEvap);
        EXPECT_NEAR(calc_sys.p_cond, pCond, d.pTol * pCond);
        for (int i = 1; i < calc_sys.ncomp; ++i) {
          const LineComponent& r = calc_comp[i];
          SCOPED_TRACE(r.kompid);
          EXPECT_TRUE(finiteRecord(r));
          EXPECT_EQ(r.err, belowMinimumLoad(r));
          EXPECT_EQ(r.err_refrig, 0);
          EXPECT_GE(r.dp, 0.0);
          BVStruct* s = lists_.series[static_cast<std::size_t>(i - 1)];
          EXPECT_EQ(value(s, "ERR"), std::to_string(belowMinimumLoad(r)));
          EXPECT_EQ(value(s, "ERR_REFRIG"), "0");
        }
      }
    }
  }
}

TEST_F(SeriesLines, TheEnginesHydrocarbonMixturesComputeALine) {
  // "R600A/290" (HK3) and "RAdiver" (the user mixture, isobutane and
  // propane half and half): the same mixture under two names. The
  // catalogue has no column for these names, so every element carries the
  // catalogue's refrigerant flag; the line itself is computed. Bubble
  // pressure at -10 degC and dew pressure at 25 degC of the equimolar
  // mixture lie between the pure fluids' (R600a 1.0845 / 3.5067 bar, R290
  // 3.4528 / 9.5207 bar).
  glob("T_EVAP", "-10");
  glob("T_COND", "25");
  const LineTypes types = {"TUW straight", "XE", "CUZA", "MUV straight"};
  std::vector<double> dps;
  for (const char* name : {"R600A/290", "RADIVER"}) {
    SCOPED_TRACE(name);
    select("SYSTEM_FLOOD", "LINE_SUCTION_DRY", name);
    buildSeries(types);
    ASSERT_EQ(calc_run(1), 1);
    ASSERT_EQ(calc_sys.ncomp, 11);
    EXPECT_GT(calc_sys.p_evap, 1.0845);
    EXPECT_LT(calc_sys.p_evap, 3.4528);
    EXPECT_GT(calc_sys.p_cond, 3.5067);
    EXPECT_LT(calc_sys.p_cond, 9.5207);
    for (int i = 1; i < calc_sys.ncomp; ++i) {
      const LineComponent& r = calc_comp[i];
      SCOPED_TRACE(r.kompid);
      EXPECT_TRUE(finiteRecord(r));
      EXPECT_EQ(r.nocalc, 0);
      EXPECT_EQ(r.err & ~CALC_ERR_REFRIG, belowMinimumLoad(r));
      EXPECT_GT(r.dp, 0.0);
    }
    dps.push_back(global("DP_MAXLOAD"));
  }
  EXPECT_NEAR(dps[0], dps[1], 1e-12);
}
