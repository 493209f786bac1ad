// The input step: operating data from GLOBVAR into the system state, the
// derived temperatures, pressures, flows and cycle points, checked against
// published properties of ammonia and carbon dioxide, and what is written
// back.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "calc_inputs.h"
#include "calc_props.h"
#include "calc_run.h"
#include "engine_test_support.h"
#include "hxlib.h"
#include "hxlib_core.h"
#include "vocab_test_support.h"

namespace {

// Published saturation values (reference equations of state): pressures in
// bar, densities in kg/m3, enthalpies in kJ/kg (differences only).
constexpr double kNh3PsatMinus10 = 2.9064;
constexpr double kNh3Psat0 = 4.2925;
constexpr double kNh3Psat25 = 10.0269;
constexpr double kNh3RhoLiqMinus10 = 652.01;
constexpr double kNh3RhoVapMinus10 = 2.3907;
constexpr double kNh3HvapMinus10 = 1450.274;  // h'' at -10 degC
constexpr double kNh3HliqMinus10 = 154.062;   // h' at -10 degC
constexpr double kNh3Hliq20 = 293.641;        // h' at 20 degC
constexpr double kCo2PsatMinus10 = 26.4868;
constexpr double kCo2Psat20 = 57.2905;

const char* const kTouched[] = {
    "GLOBVAR.KEY_TASK", "GLOBVAR.KEY_SYSTEM", "GLOBVAR.KEY_LINE", "GLOBVAR.REFRIG",
    "GLOBVAR.FLAG_MQ", "GLOBVAR.FLAG_TP_EVAP", "GLOBVAR.FLAG_TP_COND", "GLOBVAR.Q_EVAP",
    "GLOBVAR.M_COMPR", "GLOBVAR.M_EVAP", "GLOBVAR.M_LINE", "GLOBVAR.N_MULT", "GLOBVAR.N_CIRC",
    "GLOBVAR.T_EVAP", "GLOBVAR.P_EVAP", "GLOBVAR.T_COND", "GLOBVAR.P_COND", "GLOBVAR.DT_SCOOL",
    "GLOBVAR.DT_SHEAT", "GLOBVAR.DH_CIRC", "GLOBVAR.DP_PUMP", "GLOBVAR.T_HOTGAS",
    "GLOBVAR.REC_SIZE", "GLOBVAR.REC_VEL", "GLOBVAR.DESIGN_VEL", "SINGLEVAR.KEY_BASED",
    "SINGLEVAR.BASE_DN", "SINGLEVAR.BASE_VEL", "SINGLEVAR.BASE_DP",
};

class EngineInputs : public VocabTest {
 protected:
  void SetUp() override {
    VocabTest::SetUp();
    hxlibResetState();
    globals_ = new EngineGlobals();
    calc_prev = CalcChangeCopies();
    restore_ = new RestoreValues({});
    for (const char* path : kTouched) keep_.emplace_back(path, BVVar::lookupValue(BVStr(path)));
    set("KEY_TASK", "TASK_SERIES");
    set("KEY_SYSTEM", "SYSTEM_FLOOD");
    set("KEY_LINE", "LINE_SUCTION_DRY");
    set("REFRIG", "R717");
    set("FLAG_MQ", "LOAD");
    set("FLAG_TP_EVAP", "TEMP");
    set("FLAG_TP_COND", "TEMP");
    set("Q_EVAP", "100");
    set("N_MULT", "1");
    set("N_CIRC", "3");
    set("T_EVAP", "-10");
    set("T_COND", "25");
    set("DT_SCOOL", "5");
    set("DP_PUMP", "2");
    set("DH_CIRC", "2");
    set("T_HOTGAS", "0");
  }
  void TearDown() override {
    for (const auto& [path, value] : keep_) {
      BVVar* var = BVVar::lookupGlobal(BVStr(path.c_str()), 0);
      BVVar::skipNextRangeCheck();
      var->setCValueNoAction(BVStr(value.c_str()));
      var->setState(0);
    }
    delete restore_;
    delete globals_;
    hxlibResetState();
    VocabTest::TearDown();
  }
  static void set(const char* name, const char* text) {
    BVVar* var = BVVar::lookupGlobal(BVStr((std::string("GLOBVAR.") + name).c_str()), 1);
    BVVar::skipNextRangeCheck();
    var->setCValueNoAction(BVStr(text));
  }
  static void setSingle(const char* name, const char* text) {
    BVVar::lookupGlobal(BVStr((std::string("SINGLEVAR.") + name).c_str()), 1)
        ->setCValueNoAction(BVStr(text));
  }
  static double glob(const char* name) {
    return BVVar::lookupValueDouble(BVStr((std::string("GLOBVAR.") + name).c_str()));
  }
  // Marks a member as holding no result (the user gave none).
  static void noResult(const char* name) {
    BVVar::lookupGlobal(BVStr((std::string("GLOBVAR.") + name).c_str()), 1)->setState(2);
  }
  // Runs the input step as a calculation of the current task would.
  int run() {
    calc_sys.task = calc_task_number();
    return calc_read_inputs(calc_system_number());
  }

  EngineGlobals* globals_ = nullptr;
  RestoreValues* restore_ = nullptr;
  std::vector<std::pair<std::string, std::string>> keep_;
};

}  // namespace

TEST_F(EngineInputs, SaturationPressuresOfBothRefrigerants) {
  struct Case {
    const char* refrig;
    const char* tEvap;
    const char* tCond;
    double pEvap, pCond;
  } const cases[] = {
      {"R717", "-10", "25", kNh3PsatMinus10, kNh3Psat25},
      {"R744", "-10", "20", kCo2PsatMinus10, kCo2Psat20},
  };
  for (const char* line : {"LINE_LIQUID_WITH", "LINE_SUCTION_DRY", "LINE_DISCHARGE"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.refrig) + " " + line);
      set("KEY_LINE", line);
      set("REFRIG", c.refrig);
      set("T_EVAP", c.tEvap);
      set("T_COND", c.tCond);
      ASSERT_EQ(run(), 1);
      EXPECT_EQ(calc_sys.rmed, std::string(c.refrig) == "R717" ? 717 : 744);
      EXPECT_NEAR(calc_sys.p_evap, c.pEvap, 0.005 * c.pEvap);
      EXPECT_NEAR(calc_sys.p_cond, c.pCond, 0.005 * c.pCond);
      // Temperatures and pressures go back into GLOBVAR exactly.
      EXPECT_DOUBLE_EQ(glob("P_EVAP"), std::stod(utilDoubleToExactText(calc_sys.p_evap)));
      EXPECT_DOUBLE_EQ(glob("P_COND"), std::stod(utilDoubleToExactText(calc_sys.p_cond)));
    }
  }

  // Pressures given: the temperatures follow.
  set("REFRIG", "R717");
  set("FLAG_TP_EVAP", "PRESSURE");
  set("P_EVAP", "4.2925");
  ASSERT_EQ(run(), 1);
  EXPECT_NEAR(calc_sys.t_evap, 0.0, 0.1);
  EXPECT_NEAR(glob("T_EVAP"), calc_sys.t_evap, 1e-9);
  EXPECT_EQ(calc_sys.flag_tp_evap, 1);
  EXPECT_EQ(calc_sys.flag_tp_cond, 0);
}

TEST_F(EngineInputs, CapacityAndMassFlowOnADryLine) {
  // Flooded plant, dry suction: saturated suction gas (no superheat) and
  // liquid subcooled to 20 degC, so dh = h''(-10) - h'(20).
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.dt_sheat, 0.0);
  const double dh = kNh3HvapMinus10 - kNh3Hliq20;
  EXPECT_NEAR(calc_sys.dh_evap, dh, 0.005 * dh);
  EXPECT_NEAR(calc_sys.m_line, 3600.0 * 100.0 / dh, 0.005 * 3600.0 * 100.0 / dh);
  EXPECT_EQ(calc_sys.nline, 1.0);
  EXPECT_DOUBLE_EQ(calc_sys.m_compr, calc_sys.m_line);
  EXPECT_NEAR(glob("M_COMPR"), calc_sys.m_line, 1e-9 * calc_sys.m_line);
  EXPECT_NEAR(glob("M_LINE"), calc_sys.m_line, 1e-9 * calc_sys.m_line);
  EXPECT_EQ(calc_sys.flag_mq, 0);

  // The inlet: suction gas at the evaporating pressure.
  const LineComponent& inlet = calc_comp[0];
  EXPECT_EQ(inlet.typ, INLET_SUCTION_GAS);
  EXPECT_DOUBLE_EQ(inlet.out.p, calc_sys.p_evap);
  EXPECT_NEAR(inlet.out.rho, kNh3RhoVapMinus10, 0.01 * kNh3RhoVapMinus10);

  // Recommended size: the diameter that carries the flow at the dry-gas
  // velocity of the preferences (10 m/s).
  const double volume = calc_sys.m_line / 3600.0 / kNh3RhoVapMinus10;
  const double d = 1000.0 * std::sqrt(4.0 * volume / (M_PI * 10.0));
  EXPECT_EQ(calc_sys.rec_vel, 10.0);
  EXPECT_NEAR(calc_sys.rec_size, d, 0.01 * d);
  EXPECT_NEAR(glob("REC_SIZE"), calc_sys.rec_size, 1e-9 * d);
  EXPECT_EQ(glob("DESIGN_VEL"), 10.0);

  // The recommended velocity comes from the preferences when they exist.
  BVVar::parseFromString(BVStr("* T_STRUCT _PREF pref * * * {Preferences}"));
  BVVar::parseFromString(BVStr("_PREF T_VELOCITY PREF_RECVEL_DRY pref 8 * * {Dry gas}"));
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.rec_vel, 8.0);
  EXPECT_NEAR(calc_sys.rec_size, d * std::sqrt(10.0 / 8.0), 0.01 * d);
  delete BVStruct::lookupGlobal(BVStr("_PREF"));
  ASSERT_EQ(BVVar::lookupGlobal(BVStr("_PREF.PREF_RECVEL_DRY"), 0), nullptr);

  // Mass flow given: the capacity follows.
  set("FLAG_MQ", "MASSFLOW");
  set("M_COMPR", "500");
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.m_line, 500.0);
  EXPECT_NEAR(calc_sys.q_evap, 500.0 * dh / 3600.0, 0.005 * 500.0 * dh / 3600.0);
  EXPECT_NEAR(glob("Q_EVAP"), calc_sys.q_evap, 1e-9);
}

TEST_F(EngineInputs, CirculatedLineUsesTheCirculationRatio) {
  set("KEY_LINE", "LINE_SUCTION_WET");
  set("N_CIRC", "4");
  ASSERT_EQ(run(), 1);
  const double latent = kNh3HvapMinus10 - kNh3HliqMinus10;
  EXPECT_NEAR(calc_sys.dh_evap, latent, 0.005 * latent);
  EXPECT_EQ(calc_sys.nline, 4.0);
  const double m = 4.0 * 3600.0 * 100.0 / latent;
  EXPECT_NEAR(calc_sys.m_evap, m, 0.005 * m);
  EXPECT_DOUBLE_EQ(calc_sys.m_line, calc_sys.m_evap);
  // The return is a quarter vapour.
  const double h8 = calc_sys.pts[8];
  EXPECT_NEAR(calc_sys.pts[11], h8 + 0.25 * (calc_sys.pts[0] - h8), 0.01);
  EXPECT_NEAR(calc_sys.pts[0] - h8, latent, 0.005 * latent);
  EXPECT_EQ(calc_comp[0].typ, INLET_TWO_PHASE_RETURN);
  EXPECT_NEAR(calc_comp[0].out.x, 0.25, 1e-3);
  EXPECT_EQ(calc_sys.rec_vel, 12.0);
}

TEST_F(EngineInputs, CondensingStateWhenNoneIsGiven) {
  noResult("T_COND");
  set("T_COND", "-20");
  // Pump circulation: lift 2 bar; condensing just above the evaporator is
  // not above p_evap + 2, so p_cond = p_evap + 2.2.
  ASSERT_EQ(run(), 1);
  EXPECT_NEAR(calc_sys.p_cond, calc_sys.p_evap + 2.2, 1e-12);
  EXPECT_NEAR(calc_sys.t_cond, prop_TsatliqP(calc_sys.p_cond), 1e-9);
  EXPECT_GT(calc_sys.t_cond, -9.0);

  // Gravity-flooded: the lift is the liquid column, whatever DP_PUMP says.
  set("KEY_SYSTEM", "SYSTEM_GFLOOD");
  set("KEY_LINE", "LINE_LIQUID_WITHOUT");
  set("T_COND", "25");
  ASSERT_EQ(run(), 1);
  const double lift = kNh3RhoLiqMinus10 * 9.81 * 2.0 / 1e5;
  EXPECT_NEAR(static_lift(), lift, 0.005 * lift);
  EXPECT_NEAR(calc_sys.pts[18], calc_sys.p_evap + static_lift(), 1e-12);
  EXPECT_EQ(calc_comp[0].typ, INLET_PUMPED_LIQUID);
  // Condensing at t_evap + 1: above the evaporator but within the lift.
  set("T_COND", "-10");
  ASSERT_EQ(run(), 1);
  EXPECT_NEAR(calc_sys.p_cond, calc_sys.p_evap + 1.1 * static_lift(), 1e-12);
}

TEST_F(EngineInputs, DischargeTemperatureAndItsLimits) {
  // Dry expansion, 5 K superheat at 0 degC, condensing at 40 degC: the
  // reference equation gives 131.1 degC for an isentropic efficiency of 0.7.
  set("KEY_SYSTEM", "SYSTEM_DRY");
  set("KEY_LINE", "LINE_DISCHARGE");
  set("T_EVAP", "0");
  set("T_COND", "40");
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.dt_sheat, 5.0);
  EXPECT_EQ(glob("DT_SHEAT"), 5.0);
  EXPECT_NEAR(calc_sys.t_hotgas, 131.1, 2.0);
  EXPECT_NEAR(glob("T_HOTGAS"), calc_sys.t_hotgas, 1e-9);
  EXPECT_EQ(calc_sys.pts[13], calc_sys.t_hotgas);
  EXPECT_EQ(calc_comp[0].typ, INLET_HOT_GAS);
  EXPECT_NEAR(calc_comp[0].out.t, calc_sys.t_hotgas, 1e-12);
  EXPECT_EQ(calc_sys.rec_vel, 15.0);

  // A large lift is limited to 140 degC, a small one to t_cond + 5.
  set("T_EVAP", "-40");
  set("T_HOTGAS", "0");
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.t_hotgas, 140.0);
  set("KEY_SYSTEM", "SYSTEM_FLOOD");  // saturated suction gas
  set("T_EVAP", "20");
  set("T_COND", "21");
  set("T_HOTGAS", "0");
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.dt_sheat, 0.0);
  EXPECT_EQ(calc_sys.t_hotgas, 26.0);
}

TEST_F(EngineInputs, ChangesSinceThePreviousCalculation) {
  ASSERT_EQ(run(), 1);
  // The user's own values stand while nothing they depend on changes; the
  // derived pressures read back count as no change.
  set("DT_SHEAT", "3");
  set("T_HOTGAS", "90");
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.t_hotgas, 90.0);
  EXPECT_EQ(calc_sys.dt_sheat, 3.0);
  // Another evaporating temperature: the discharge temperature is computed
  // again; the superheat stays.
  set("T_EVAP", "-15");
  ASSERT_EQ(run(), 1);
  EXPECT_NE(calc_sys.t_hotgas, 90.0);
  EXPECT_EQ(calc_sys.dt_sheat, 3.0);
  // A discharge temperature typed after that calculation stands.
  set("T_HOTGAS", "95");
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.t_hotgas, 95.0);
  // Another plant type: the superheat takes its default.
  set("KEY_SYSTEM", "SYSTEM_DRY");
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(calc_sys.dt_sheat, 5.0);

  EXPECT_EQ(calc_inputs_changed(CHANGE_SYS | CHANGE_T_EVAP), 0);
  calc_sys.t_evap += 1;
  EXPECT_EQ(calc_inputs_changed(CHANGE_SYS | CHANGE_T_EVAP), 1);
  EXPECT_EQ(calc_prev.t_evap, calc_sys.t_evap);
  EXPECT_EQ(calc_inputs_changed(CHANGE_T_EVAP), 0);
}

TEST_F(EngineInputs, SingleTaskBasis) {
  set("KEY_TASK", "TASK_SINGLE");
  struct Case {
    const char* based;
    const char* value;
    int cva;
    double base;
    int useGiven;
  } const cases[] = {
      {"BASE_DN", "DN25", 1, 25.0, 1},
      {"BASE_DN", "DN-5", 1, 20.0, 1},
      {"BASE_VEL", "7.5", 0, 7.5, 1},
      {"BASE_DP", "0.3", 2, 0.3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.based) + " " + c.value);
    setSingle("KEY_BASED", c.based);
    if (std::string(c.based) == "BASE_DN") setSingle("BASE_DN", c.value);
    if (std::string(c.based) == "BASE_VEL") setSingle("BASE_VEL", c.value);
    if (std::string(c.based) == "BASE_DP") setSingle("BASE_DP", c.value);
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(calc_sys.cva, c.cva);
    const double base = c.cva == 0 ? calc_sys.base_vel : c.cva == 1 ? calc_sys.base_size
                                                                    : calc_sys.base_dp;
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(use_given_opening, c.useGiven);
  }
}

TEST_F(EngineInputs, StopsWithoutLineOrValidRefrigerant) {
  set("KEY_LINE", "LINE_NONE");
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(shell_.notices.empty());

  set("KEY_LINE", "LINE_SUCTION_DRY");
  set("REFRIG", "R9999");
  EXPECT_EQ(run(), 0);
  ASSERT_EQ(shell_.notices.size(), 1u);
  EXPECT_NE(shell_.notices[0].find("Refrigerant R9999 is not valid"), std::string::npos);
}

TEST_F(EngineInputs, OutOfRangeFlowsAreReportedNotDroppedInSilence) {
  set("M_COMPR", "1000");
  set("M_LINE", "1000");
  // 50 MW of ammonia is far more than the flow variables hold (99000 kg/h).
  set("Q_EVAP", "50000");
  ASSERT_EQ(run(), 1);
  EXPECT_GT(calc_sys.m_line, 99000.0);
  // Not stored, but the user hears of it.
  EXPECT_EQ(glob("M_COMPR"), 1000.0);
  EXPECT_EQ(glob("M_LINE"), 1000.0);
  ASSERT_EQ(shell_.notices.size(), 2u);
  EXPECT_NE(shell_.notices[0].find("Compressor massflow rate"), std::string::npos);
  EXPECT_NE(shell_.notices[0].find("outside"), std::string::npos);
  EXPECT_NE(shell_.notices[1].find("Line massflow rate"), std::string::npos);

  // A flow within range is stored without a word.
  shell_.notices.clear();
  set("Q_EVAP", "100");
  ASSERT_EQ(run(), 1);
  EXPECT_TRUE(shell_.notices.empty());
  EXPECT_NEAR(glob("M_COMPR"), calc_sys.m_line, 1e-6);
}

TEST_F(EngineInputs, FlowsThatCannotBeWorkedOutAreReported) {
  // A refrigerant whose gas enthalpies fail: no enthalpy difference, no flow.
  TestFluidModel model;
  g_fluid.failing = {"Hsatgas", "Hgas"};
  set("M_COMPR", "1000");
  ASSERT_EQ(run(), 1);
  g_fluid.failing.clear();
  EXPECT_FALSE(is_defined(calc_sys.m_line));
  EXPECT_EQ(glob("M_COMPR"), 1000.0);
  ASSERT_GE(shell_.notices.size(), 1u);
  EXPECT_EQ(shell_.notices[0], "Compressor massflow rate could not be calculated");
}

TEST_F(EngineInputs, InputLimitsFollowTheRefrigerant) {
  set("REFRIG", "R744");
  set("T_COND", "20");
  set("T_EVAP", "-70");  // below the triple point of carbon dioxide
  ASSERT_EQ(run(), 1);
  EXPECT_GT(R_Tsatmin(), -70.0);
  EXPECT_NEAR(glob("T_EVAP"), R_Tsatmin(), 1e-9);
  BVVar* tEvap = BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1);
  EXPECT_DOUBLE_EQ(tEvap->getMin(), R_Tsatmin());
  EXPECT_DOUBLE_EQ(tEvap->getMax(), R_Tsatmax());
  EXPECT_NEAR(BVVar::lookupGlobal(BVStr("GLOBVAR.P_COND"), 1)->getMax(), R_Psatmax() / 1e5, 1e-12);
  EXPECT_EQ(BVVar::lookupGlobal(BVStr("GLOBVAR.N_CIRC"), 1)->getMin(), 1.0);
}

// A value that the user gave and that the refrigerant's range moves is
// reported; a value worked out from the other of the pair is not.
TEST_F(EngineInputs, AGivenValueMovedIntoTheRefrigerantsRangeIsReported) {
  struct Case {
    const char* what;
    const char* flagEvap;
    const char* tEvap;
    const char* pEvap;
    bool condGiven;
    const char* tCond;
    const char* reported;  // start of the one notice; null: none
  } const cases[] = {
      {"given temperature below", "TEMP", "-70", "10", true, "20", "Evap.temp: the value -70"},
      {"given pressure below", "PRESSURE", "-10", "2", true, "20", "Evap.pres: the value 2"},
      {"derived temperature", "PRESSURE", "-70", "10", true, "20", nullptr},
      {"derived pressure", "TEMP", "-10", "2", true, "20", nullptr},
      {"condensing given above", "TEMP", "-10", "10", true, "40", "Cond.temp: the value 40"},
      {"no condensing given", "TEMP", "-10", "10", false, "40", nullptr},
      {"inside", "TEMP", "-10", "10", true, "20", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set("REFRIG", "R744");
    set("FLAG_TP_EVAP", c.flagEvap);
    set("T_EVAP", c.tEvap);
    set("P_EVAP", c.pEvap);
    set("T_COND", c.tCond);
    BVVar::lookupGlobal(BVStr("GLOBVAR.T_COND"), 1)->setState(c.condGiven ? 0 : 2);
    shell_.notices.clear();
    ASSERT_EQ(run(), 1);
    if (!c.reported) {
      EXPECT_TRUE(shell_.notices.empty()) << (shell_.notices.empty() ? "" : shell_.notices[0]);
      continue;
    }
    ASSERT_EQ(shell_.notices.size(), 1u);
    const std::string& notice = shell_.notices[0];
    EXPECT_EQ(notice.rfind(c.reported, 0), 0u) << notice;
    EXPECT_NE(notice.find("lies outside the refrigerant's range"), std::string::npos) << notice;
    EXPECT_NE(notice.find("and is set to"), std::string::npos) << notice;
  }
  // The moved values themselves stand at the ends of the library's range
  // (carbon dioxide's from -55 degC), shown in the units of the page.
  set("FLAG_TP_EVAP", "TEMP");
  set("T_EVAP", "-70");
  shell_.notices.clear();
  ASSERT_EQ(run(), 1);
  ASSERT_EQ(shell_.notices.size(), 1u);
  EXPECT_EQ(shell_.notices[0],
            "Evap.temp: the value -70.0 \xB0" "C lies outside the refrigerant's range -55.0 \xB0" "C"
            " .. 30.0 \xB0" "C and is set to -55.0 \xB0" "C");
  EXPECT_NEAR(calc_sys.t_evap, R_Tsatmin(), 1e-9);
  set("FLAG_TP_EVAP", "PRESSURE");
  set("P_EVAP", "2");
  ASSERT_EQ(run(), 1);
  EXPECT_NEAR(calc_sys.p_evap, R_Psatmin() / 1e5, 1e-9);
}

// Found by a sweep of generated operating points: values outside their
// limits went into the calculation, and together they overflowed into
// infinite flows in the system state. A given value outside its limits is
// refused with a report; the system state and the inlet record keep what
// the previous calculation left.
TEST_F(EngineInputs, GivenValuesOutsideTheirLimitsAreRefused) {
  struct Case {
    const char* member;
    const char* value;
    const char* flagMq;
    const char* line;
    const char* reported;  // the member's description; null: calculated
  } const cases[] = {
      {"N_MULT", "0.5", "LOAD", "LINE_SUCTION_DRY", "Line multiplier"},
      {"N_CIRC", "0.5", "LOAD", "LINE_SUCTION_WET", "Circ. rate"},
      {"N_CIRC", "1e30", "LOAD", "LINE_SUCTION_WET", "Circ. rate"},
      {"Q_EVAP", "1e299", "LOAD", "LINE_SUCTION_WET", "Evap. Capacity"},
      {"Q_EVAP", "-5", "LOAD", "LINE_SUCTION_DRY", "Evap. Capacity"},
      {"M_COMPR", "1e6", "MASSFLOW", "LINE_SUCTION_DRY", "Compressor massflow rate"},
      {"M_EVAP", "-1", "MASSFLOW", "LINE_SUCTION_WET", "Evaporator massflow rate"},
      {"DT_SCOOL", "60", "LOAD", "LINE_LIQUID_WITH", "Subcooling"},
      {"DP_PUMP", "-2", "LOAD", "LINE_SUCTION_WET", "Pump pressure lift"},
      // Not the given flow: worked out and written over, not refused.
      {"M_COMPR", "1e6", "LOAD", "LINE_SUCTION_DRY", nullptr},
      {"Q_EVAP", "1e299", "MASSFLOW", "LINE_SUCTION_DRY", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.value + " on " + c.line);
    set("FLAG_MQ", "LOAD");
    set("KEY_LINE", c.line);
    set("M_COMPR", "1000");
    set("M_EVAP", "1000");
    set("Q_EVAP", "100");
    ASSERT_EQ(run(), 1);
    const SystemState good = calc_sys;
    const FluidState inlet = calc_comp[0].out;
    shell_.notices.clear();
    set("FLAG_MQ", c.flagMq);
    set(c.member, c.value);
    if (!c.reported) {
      EXPECT_EQ(run(), 1);
      EXPECT_TRUE(std::isfinite(calc_sys.m_line) && std::isfinite(calc_sys.q_evap));
      continue;
    }
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(shell_.notices.size(), 1u);
    EXPECT_EQ(shell_.notices[0].rfind(std::string(c.reported) + ": the value ", 0), 0u)
        << shell_.notices[0];
    EXPECT_NE(shell_.notices[0].find("nothing is calculated"), std::string::npos);
    EXPECT_EQ(calc_sys.m_line, good.m_line);
    EXPECT_EQ(calc_sys.q_evap, good.q_evap);
    EXPECT_EQ(calc_sys.nline, good.nline);
    EXPECT_EQ(calc_comp[0].out.p, inlet.p);
    EXPECT_EQ(calc_comp[0].out.h, inlet.h);
    set(c.member, "1");
  }
}

// Inputs within their limits can still make a flow too large to hold: a
// refrigerant with next to no latent heat at the largest capacity and
// circulation rate. Nothing infinite reaches the state, the inlet record or
// a member; the user hears which value could not be worked out.
TEST_F(EngineInputs, AFlowThatOverflowsIsReportedAndGoesNowhere) {
  TestFluidModel model;
  set("KEY_LINE", "LINE_SUCTION_WET");
  ASSERT_EQ(run(), 1);
  const double mLine = calc_sys.m_line;
  const double stored = glob("M_EVAP");
  g_fluid.latent = 1e-300;
  set("Q_EVAP", "50000");
  set("N_CIRC", "15");
  shell_.notices.clear();
  EXPECT_EQ(run(), 0);
  g_fluid = TestFluid();
  EXPECT_EQ(calc_sys.m_line, mLine);
  EXPECT_TRUE(std::isfinite(calc_comp[0].mflux));
  EXPECT_EQ(glob("M_EVAP"), stored);
  ASSERT_EQ(shell_.notices.size(), 1u);
  EXPECT_EQ(shell_.notices[0], "Line massflow rate could not be calculated");
}

// A sweep of generated operating points, one value in ten garbage (huge,
// negative, tiny, no value at all): whatever the input step answers, no
// infinity or NaN reaches the system state, the inlet record or a member of
// GLOBVAR.
TEST_F(EngineInputs, GeneratedOperatingPointsLeaveNoInfinityAnywhere) {
  struct Range {
    const char* member;
    double lo, hi;
  } const ranges[] = {
      {"Q_EVAP", 0, 50000}, {"M_COMPR", 0, 99000}, {"M_EVAP", 0, 99000}, {"N_MULT", 1, 100},
      {"N_CIRC", 1, 15},    {"T_EVAP", -60, 20},   {"P_EVAP", 1, 40},    {"T_COND", -10, 60},
      {"P_COND", 2, 80},    {"DT_SCOOL", 0, 50},   {"DT_SHEAT", 0, 50},  {"DH_CIRC", 0, 20},
      {"DP_PUMP", 0, 10},   {"T_HOTGAS", 0, 150},
  };
  const char* const garbage[] = {"1e299", "-1e299", "1e30", "1e-300", "-1e-300", "0", "-0", ""};
  const char* const lines[] = {"LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET",
                               "LINE_SUCTION_DRY", "LINE_DISCHARGE"};
  const char* const systems[] = {"SYSTEM_DRY", "SYSTEM_FLOOD", "SYSTEM_GFLOOD"};
  unsigned state = 12345u;
  auto next = [&state]() {
    state = state * 1103515245u + 12345u;
    return (state >> 8) & 0xffffu;
  };
  auto finite = [](const SystemState& S, const LineComponent& r) {
    for (double v : {S.nline, S.ncirc, S.nmult, S.m_line, S.m_compr, S.m_evap, S.q_evap, S.t_evap,
                     S.p_evap, S.t_cond, S.p_cond, S.dt_scool, S.dt_sheat, S.dt_evap, S.dp_pump,
                     S.dh_circ, S.t_hotgas, S.dh_evap, S.rec_vel, S.rec_size, S.base_dp,
                     S.base_vel, S.base_size, S.base_opening, r.mflux})
      if (!std::isfinite(v)) return false;
    for (double v : S.pts)
      if (!std::isfinite(v)) return false;
    for (const FluidState* s : {&r.in, &r.out})
      for (double v : {s->h, s->p, s->t, s->x, s->rho, s->dv, s->vel})
        if (!std::isfinite(v)) return false;
    return true;
  };
  BVStruct* g = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  ASSERT_NE(g, nullptr);
  int calculated = 0;
  for (int point = 0; point < 1500; ++point) {
    set("REFRIG", next() % 4 == 0 ? "R744" : "R717");
    set("KEY_LINE", lines[next() % 5]);
    set("KEY_SYSTEM", systems[next() % 3]);
    set("FLAG_MQ", next() % 2 ? "LOAD" : "MASSFLOW");
    set("FLAG_TP_EVAP", next() % 2 ? "TEMP" : "PRESSURE");
    set("FLAG_TP_COND", next() % 2 ? "TEMP" : "PRESSURE");
    for (const Range& r : ranges) {
      if (next() % 10 == 0) {
        set(r.member, garbage[next() % 8]);
      } else {
        const double v = r.lo + (r.hi - r.lo) * (next() / 65535.0);
        set(r.member, utilDoubleToExactText(v));
      }
    }
    calculated += run();
    ASSERT_TRUE(finite(calc_sys, calc_comp[0])) << "point " << point;
    for (int i = 0; i < g->getFieldCount(); ++i) {
      const std::string text = g->getFieldAt(i)->getCValue();
      ASSERT_EQ(text.find("inf"), std::string::npos) << "point " << point << ": " << text;
      ASSERT_EQ(text.find("nan"), std::string::npos) << "point " << point << ": " << text;
    }
  }
  // Most points are sound and are calculated.
  EXPECT_GT(calculated, 500);
}
