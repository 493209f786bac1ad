// Engine utilities: conversions, geometry, texts, state points, the local
// resistance and the library's range bits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "calc_flow.h"
#include "calc_props.h"
#include "calc_test_fluid.h"
#include "calc_util.h"

TEST(CalcUnits, ConversionsAndOffsets) {
  EXPECT_DOUBLE_EQ(pa_to_bar(101325.0), 1.01325);
  EXPECT_DOUBLE_EQ(bar_to_pa(2.5), 250000.0);
  EXPECT_DOUBLE_EQ(m_to_mm(0.05), 50.0);
  EXPECT_DOUBLE_EQ(mm_to_m(50.0), 0.05);
  EXPECT_DOUBLE_EQ(per_s_to_per_h(1.0), 3600.0);
  EXPECT_DOUBLE_EQ(per_h_to_per_s(7200.0), 2.0);
  EXPECT_DOUBLE_EQ(j_to_kj(1500.0), 1.5);
  EXPECT_DOUBLE_EQ(kj_to_j(1.5), 1500.0);
  EXPECT_DOUBLE_EQ(unit_hour2_up(2.0), 7200.0);
  EXPECT_DOUBLE_EQ(unit_hour2_down(7200.0), 2.0);
  EXPECT_DOUBLE_EQ(unit_kilo_down(2000.0), 2.0);
  EXPECT_DOUBLE_EQ(unit_kilo_up(2.0), 2000.0);
  // Any direction other than 1 selects the second form.
  EXPECT_DOUBLE_EQ(unit_pressure(7, 1.0), 100000.0);
  // Gauge and kelvin as the engine takes them: 1.01325 bar, 273.0 (not 273.15).
  EXPECT_DOUBLE_EQ(gauge_to_abs(0.0), 1.01325);
  EXPECT_DOUBLE_EQ(abs_to_gauge(1.01325), 0.0);
  EXPECT_DOUBLE_EQ(c_to_k(0.0), 273.0);
  EXPECT_DOUBLE_EQ(k_to_c(300.0), 27.0);
}

TEST(CalcGeometry, WorkedNumbersAndGuards) {
  EXPECT_DOUBLE_EQ(circle_area(1.0), 0.7853981625);
  EXPECT_DOUBLE_EQ(zeta_from_kv(10.0, 50.0), 98.03125);
  EXPECT_DOUBLE_EQ(percent_of(30, 20), 100.0);
  EXPECT_DOUBLE_EQ(percent_of(5, 0), 100.0);
  EXPECT_DOUBLE_EQ(percent_of(5, 20), 25.0);
  EXPECT_EQ(sign(0.0), 1);
  EXPECT_EQ(sign(-1e-12), -1);
  // Mass flow and flux are inverse to each other.
  EXPECT_NEAR(mass_flow_of_flux(flux_of_mass_flow(0.75, 42.5), 42.5), 0.75, 1e-12);

  LineComponent rec;
  rec.dp = -0.3;
  EXPECT_DOUBLE_EQ(abs_dp(&rec), 0.3);
  rec.dp = 0;
  EXPECT_DOUBLE_EQ(abs_dp(&rec), 1e-6);

  // A closed valve or a pipe without diameter gives no value, not infinity.
  EXPECT_EQ(is_defined(zeta_from_kv(0.0, 50.0)), 0);
  EXPECT_EQ(is_defined(flux_of_mass_flow(0.75, 0.0)), 0);
}

TEST(CalcTexts, EqualityAndBoundedAppend) {
  EXPECT_EQ(str_equal(nullptr, nullptr), 0);
  EXPECT_EQ(str_equal("SOFT", nullptr), 0);
  EXPECT_EQ(str_equal("SOFT", "SOFT"), 1);
  EXPECT_EQ(str_equal("SOFT", "soft"), 0);

  char buf[8] = "ab";
  EXPECT_EQ(str_append_bounded(buf, "cdefghij", sizeof buf), 5);
  EXPECT_STREQ(buf, "abcdefg");
  EXPECT_EQ(str_append_bounded(buf, "x", sizeof buf), 0);
  EXPECT_STREQ(buf, "abcdefg");
  EXPECT_EQ(str_append_bounded(nullptr, "x", 8), 0);

  std::string info(CALC_INFO_SIZE - 3, 'i');
  EXPECT_EQ(str_append_bounded(info, "\t[bar]\t0.5\n", CALC_INFO_SIZE), 2);
  EXPECT_EQ(info.size(), static_cast<std::size_t>(CALC_INFO_SIZE - 1));

  EXPECT_DOUBLE_EQ(text_to_double("2.5e-1 bar"), 0.25);
  EXPECT_DOUBLE_EQ(text_to_double("DN50"), 0.0);
  EXPECT_DOUBLE_EQ(text_to_double(nullptr), 0.0);
}

// ---- with the test fluid --------------------------------------------------------------

class CalcState : public CalcFluidTest {
 protected:
  // A state at the saturation pressure of 0 degC (4 bar) with vapour
  // fraction x (below 0: subcooled by that many kJ/kg, above 1: superheated).
  FluidState at(double x) {
    FluidState s;
    s.p = g_fluid.p0 / 1e5;
    s.t = 0;
    s.h = (fluidHliq(0) + x * g_fluid.latent) / 1000;
    return s;
  }
};

TEST_F(CalcState, PhaseFromTheVapourFraction) {
  struct Case {
    double x;
    int phase;
  } cases[] = {
      {-0.01, PHASE_LIQUID}, {0.00009, PHASE_LIQUID},  {0.00011, PHASE_TWO_PHASE},
      {0.5, PHASE_TWO_PHASE}, {0.99995, PHASE_VAPOUR}, {1.05, PHASE_VAPOUR},
  };
  for (const Case& c : cases) {
    FluidState s = at(c.x);
    EXPECT_EQ(state_phase(s), c.phase) << c.x;
    EXPECT_NEAR(s.x, std::min(std::max(c.x, 0.0), 1.0), 1e-9) << c.x;
  }
}

TEST_F(CalcState, CompleteGivesDensityViscosityAndVelocityByPhase) {
  const double vg = fluidVsatGas(0);
  FluidState liquid = at(-0.01);
  state_complete(liquid, 1200);
  EXPECT_EQ(liquid.x, 0.0);
  EXPECT_NEAR(liquid.rho, 600.0, 1e-9);
  EXPECT_NEAR(liquid.dv, g_fluid.mul, 1e-15);
  EXPECT_NEAR(liquid.vel, 2.0, 1e-12);

  FluidState wet = at(0.25);
  state_complete(wet, 100);
  EXPECT_NEAR(wet.rho, 1 / (0.75 * g_fluid.vl + 0.25 * vg), 1e-9);
  EXPECT_NEAR(wet.vel, 100 * (0.75 * g_fluid.vl + 0.25 * vg), 1e-9);

  // Superheated by 10 K: the ideal gas at (10 degC, 4 bar).
  FluidState gas = at(1.0);
  gas.t = 10;
  gas.h += g_fluid.cp * 10 / 1000;
  state_complete(gas, 20);
  EXPECT_EQ(gas.x, 1.0);
  EXPECT_NEAR(gas.rho, 4e5 / (fluidR() * 283.15), 1e-9);
  EXPECT_NEAR(gas.dv, g_fluid.mug, 1e-15);
}

TEST_F(CalcState, AFailedPropertyLeavesNoPlausibleValue) {
  g_fluid.failing = {"Hliq", "Hsatgas"};  // no saturation enthalpies: x has no value
  FluidState s = at(-0.01);
  EXPECT_EQ(state_phase(s), PHASE_UNKNOWN);
  EXPECT_EQ(is_defined(state_specific_volume(s)), 0);
  EXPECT_EQ(is_defined(state_density(s)), 0);
  EXPECT_EQ(is_defined(state_velocity(s, 100)), 0);
}

TEST_F(CalcState, NormalGasDensityIsTheGasAt0CAnd101320Pa) {
  EXPECT_NEAR(normal_gas_density(), 101320 / (fluidR() * 273.15), 1e-9);
  // No gas from the model at the normal state: the ideal gas p M / (R T),
  // never a failure value taken for a density.
  g_fluid.failing = {"Vgas"};
  EXPECT_NEAR(normal_gas_density(), 101320 * g_fluid.molw / (8314.3 * 273.15), 1e-9);
  g_fluid.failing = {"Vgas", "Molw"};
  EXPECT_FALSE(normal_gas_density() > 0);
}

TEST_F(CalcState, LocalResistance) {
  LineComponent rec;
  rec.kji = 0.5;
  rec.in = at(-0.01);  // liquid, rho 600 kg/m3
  // 2 m/s: 1200 kg/(s m2).
  EXPECT_NEAR(dp_local_resistance(&rec, 1200, 50), -600.0, 1e-9);
  EXPECT_EQ(rec.err, 0);

  rec.in = at(0.5);
  rec.in.x = 0.5;
  EXPECT_DOUBLE_EQ(dp_local_resistance(&rec, 300, 50),
                   flow_dp_fitting(300, 0.5, 0, g_fluid.p0, 0.05, 0.5));
  EXPECT_EQ(rec.err, 0);
}

// No flow (a capacity of 0 is a valid input), no diameter or no loss
// coefficient: the element is marked and the line goes on, without a NaN.
TEST_F(CalcState, LocalResistanceWithoutFlowMarksTheRecord) {
  struct Case {
    double mflux, dia, kji, x;
  } cases[] = {
      {0, 50, 0.5, 0},   {0, 50, 0.5, 0.5},   {300, 0, 0.5, 0},
      {300, 0, 0.5, 0.5}, {300, 50, CALC_FAILURE_VALUE, 0.5},
  };
  for (const Case& c : cases) {
    LineComponent rec;
    rec.kji = c.kji;
    rec.in = at(c.x);
    rec.in.x = c.x;
    const double dp = dp_local_resistance(&rec, c.mflux, c.dia);
    EXPECT_EQ(dp, 0.0) << c.mflux << " " << c.dia;
    EXPECT_EQ(rec.err, CALC_ERR_NO_CALC) << c.mflux << " " << c.dia;
  }
  g_fluid.mul = 0;  // no viscosity from the library
  LineComponent rec;
  rec.kji = 0.5;
  rec.in = at(0.5);
  rec.in.x = 0.5;
  EXPECT_EQ(dp_local_resistance(&rec, 300, 50), 0.0);
  EXPECT_EQ(rec.err, CALC_ERR_NO_CALC);
}

TEST_F(CalcState, RangeBitsOfAStatePoint) {
  // Saturation range -70 .. 120 degC, gas up to 200 degC.
  const double pmax = fluidPsat(g_fluid.tmax) / 1e5;
  struct Case {
    double t, p, x;
    int flags;
  } cases[] = {
      {150, 4, 1.0, 0},                            // superheated gas within the gas range
      {150, 4, 0.5, CALC_LIB_T_HIGH},              // the same temperature is too hot when wet
      {210, 4, 1.0, CALC_LIB_T_HIGH},
      {-80, 4, 0.0, CALC_LIB_T_LOW},
      {0, 0.001, 1.0, CALC_LIB_P_LOW},
      {0, pmax * 1.01, 0.0, CALC_LIB_P_HIGH},
      {g_fluid.tmin, 4, 0.0, 0},                   // on a limit raises nothing
      {g_fluid.tgasmax, 4, 1.0, 0},
  };
  for (const Case& c : cases) {
    FluidState s;
    s.t = c.t;
    s.p = c.p;
    s.x = c.x;
    EXPECT_EQ(state_range_flags(s), c.flags) << c.t << " " << c.p << " " << c.x;
  }
  EXPECT_EQ(pressure_range_flags(pmax), 0);
  EXPECT_EQ(pressure_range_flags(pmax * 1.01), CALC_LIB_P_HIGH);

  double pmin, pmx, tmin, tmax, tgas;
  calc_library_limits(&pmin, &pmx, &tmin, &tmax, &tgas);
  EXPECT_NEAR(pmin, fluidPsat(-70) / 1e5, 1e-12);
  EXPECT_NEAR(pmx, pmax, 1e-12);
  EXPECT_EQ(tmin, -70);
  EXPECT_EQ(tmax, 120);
  EXPECT_EQ(tgas, 200);
  EXPECT_EQ(temp_limit(1), 200);
  EXPECT_EQ(temp_limit(0), -70);
  EXPECT_NEAR(pressure_limit(1), pmax, 1e-12);
}
