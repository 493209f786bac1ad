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
