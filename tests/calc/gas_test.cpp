// Isentropic exponent of the gas: from the library for carbon dioxide, from
// difference quotients or the ideal-gas relation for every other refrigerant.

#include <gtest/gtest.h>

#include <cmath>

#include "calc_gas.h"
#include "calc_props.h"
#include "calc_records.h"
#include "calc_test_fluid.h"
#include "hxlib_core.h"

// The test fluid's gas is ideal with constant cp, so its exponent is
// cp / (cp - R) and its isentrope p ~ rho^kappa.
using GasKappa = CalcFluidTest;

TEST_F(GasKappa, IsothermalSlopeOfAnIdealGasIsRT) {
  for (double t : {-20.0, 25.0, 80.0})
    EXPECT_NEAR(gas_dpdrho_t(t, 2e5), fluidR() * (t + 273.15), 1e-9 * fluidR() * 300) << t;
}

TEST_F(GasKappa, IdealGasExponent) {
  const double kappa = g_fluid.cp / (g_fluid.cp - 8314.4 / g_fluid.molw);
  EXPECT_NEAR(gas_kappa_ideal(25.0), kappa, 1e-12);
}

TEST_F(GasKappa, DifferenceQuotientsOfANearIdealGas) {
  // R_KappaTP serves carbon dioxide only: the 10 % forward step along the
  // isentrope gives 0.1 / (1.1^(1/kappa) - 1) for an ideal gas.
  const double kappa = g_fluid.cp / (g_fluid.cp - fluidR());
  const double step = 0.1 / (std::pow(1.1, 1 / kappa) - 1);
  EXPECT_NEAR(gas_kappa(40.0, 1.0), step, 1e-9);
  EXPECT_NEAR(gas_kappa(40.0, 1.0) / gas_kappa_ideal(40.0), 1.0, 0.02);
}

TEST_F(GasKappa, FailedPropertiesGiveNoExponent) {
  g_fluid.failing = {"Vgas"};
  EXPECT_EQ(gas_kappa(40.0, 1.0), CALC_FAILURE_VALUE);
  EXPECT_EQ(gas_dpdrho_t(40.0, 1e5), CALC_FAILURE_VALUE);
  g_fluid.failing = {"CPgas"};
  EXPECT_EQ(gas_kappa_ideal(25.0), CALC_FAILURE_VALUE);
  g_fluid.failing = {"Molw"};
  EXPECT_EQ(gas_kappa_ideal(25.0), CALC_FAILURE_VALUE);
}

TEST(GasKappaCO2, TheLibraryExponentIsTakenUnchanged) {
  hxlibResetState();
  ASSERT_EQ(prop_select_refrigerant("R744", nullptr), 744);
  for (double t : {10.0, 40.0}) {
    const double k = R_KappaTP(t, 20e5);
    ASSERT_EQ(R_Status(), 0);
    EXPECT_EQ(gas_kappa(t, 20.0), k) << t;
    EXPECT_GT(k, 1.0);
  }
  hxlibResetState();
}
