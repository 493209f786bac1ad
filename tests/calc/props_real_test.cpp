// The property layer over the real models: ammonia (R717, the Martin-Hou
// row) and carbon dioxide (R744). The wrappers give the library's own values
// in the engine's units, and the engine's state points and pipe friction
// meet published property values.

#include <gtest/gtest.h>

#include <cmath>

#include "calc_flow.h"
#include "calc_gas.h"
#include "calc_props.h"
#include "calc_records.h"
#include "calc_util.h"
#include "hxlib_core.h"

namespace {

class RealFluid : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    hxlibResetState();
    ASSERT_GT(prop_select_refrigerant(GetParam(), nullptr), 0);
  }
  void TearDown() override { hxlibResetState(); }
};

// Reference values (Span-Wagner for CO2, the ammonia reference equation,
// and their viscosity correlations) at 0 degC on the saturation line, the
// enthalpy of vaporisation as the difference of the two enthalpies.
struct SaturationRef {
  const char* name;
  double pBar, rhoLiq, rhoVap, dhKJ, muLiq;
};
const SaturationRef kAt0C[] = {
    {"R717", 4.29248, 638.638, 3.45601, 1261.77, 1.70164e-4},
    {"R744", 34.8514, 927.432, 97.6473, 230.893, 1.00402e-4},
};

const SaturationRef& ref(const char* name) {
  for (const SaturationRef& r : kAt0C)
    if (std::string(r.name) == name) return r;
  return kAt0C[0];
}

}  // namespace

TEST_P(RealFluid, WrappersGiveTheLibraryValuesInEngineUnits) {
  const double hGas = std::round(prop_HgasTP(40, 10));  // whole kJ/kg: exact in J/kg
  struct Case {
    const char* what;
    double engine, library;
  } cases[] = {
      {"PsatgasT", prop_PsatgasT(-10), R_PsatgasT(-10) / 1e5},
      {"TsatgasP", prop_TsatgasP(20), R_TsatgasP(20e5)},
      {"HsatliqP", prop_HsatliqP(20), R_HsatliqP(20e5) / 1e3},
      {"HsatgasT", prop_HsatgasT(-10), R_HsatgasT(-10) / 1e3},
      {"HgasTP", prop_HgasTP(40, 10), R_HgasTP(40, 10e5) / 1e3},
      {"TgasHP", prop_TgasHP(hGas, 10), R_TgasHP(hGas * 1e3, 10e5)},
      {"VgasTP", prop_VgasTP(40, 10), R_VgasTP(40, 10e5)},
      {"VxTPX", prop_VxTPX(-10, prop_PsatgasT(-10), 0.4), R_VxTPX(-10, R_PsatgasT(-10), 0.4)},
      {"DVxTPX", prop_DVxTPX(-10, prop_PsatgasT(-10), 0), R_DVxTPX(-10, R_PsatgasT(-10), 0)},
      {"DHlqgsT", prop_DHlqgsT(-10), R_DHlqgsT(-10) / 1e3},
      {"CPgasTP", prop_CPgasTP(40, 10), R_CPgasTP(40, 10e5)},
      {"HlqgsPX", prop_HlqgsPX(20, 0.3), R_HlqgsPX(20e5, 0.3) / 1e3},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(is_defined(c.engine)) << c.what;
    EXPECT_DOUBLE_EQ(c.engine, c.library) << c.what;
  }
  // The vapour fraction of a wet state, by temperature and enthalpy.
  const double p = 20.0;
  const double h = prop_HlqgsPX(p, 0.3);
  EXPECT_NEAR(prop_XlqgsHP(h, p), R_XlqgsTH(R_TxHP(h * 1e3, p * 1e5), h * 1e3), 1e-12);
  EXPECT_NEAR(prop_XlqgsHP(h, p), 0.3, 1e-3);
}

TEST_P(RealFluid, SaturationStatesMeetReferenceValues) {
  const SaturationRef& r = ref(GetParam());
  const double p = prop_PsatgasT(0);
  EXPECT_NEAR(p / r.pBar, 1.0, 0.003);
  EXPECT_NEAR(prop_DHlqgsT(0) / r.dhKJ, 1.0, 0.01);

  FluidState liquid{prop_HsatliqT(0) - 1.0, p, 0};
  state_complete(liquid, 1000);
  EXPECT_EQ(liquid.x, 0.0);
  EXPECT_NEAR(liquid.rho / r.rhoLiq, 1.0, 0.01);
  EXPECT_NEAR(liquid.vel, 1000 / liquid.rho, 1e-12);

  FluidState vapour{prop_HsatgasT(0) + 1.0, p, 0.05};
  state_complete(vapour, 20);
  EXPECT_EQ(vapour.x, 1.0);
  EXPECT_NEAR(vapour.rho / r.rhoVap, 1.0, 0.02);

  // Half evaporated: the volumes add by mass.
  FluidState wet{prop_HlqgsTX(0, 0.5), p, 0};
  state_complete(wet, 100);
  EXPECT_NEAR(wet.x, 0.5, 1e-3);
  EXPECT_NEAR(1 / wet.rho, 0.5 / r.rhoLiq + 0.5 / r.rhoVap, 0.02 * 0.5 / r.rhoVap);
}

// Liquid at 0 degC, 2 m/s in a 50 mm tube: the engine's friction gradient
// against Darcy-Weisbach with the reference density and viscosity and the
// Colebrook factor of a smooth pipe.
TEST_P(RealFluid, LiquidFrictionAgainstDarcyWeisbach) {
  const SaturationRef& r = ref(GetParam());
  const double d = 0.05, v = 2.0;
  const double G = r.rhoLiq * v;
  const double Re = G * d / r.muLiq;
  double f = 0.02;
  for (int i = 0; i < 100; ++i) {
    const double g = -2 * std::log10(2.51 / (Re * std::sqrt(f)));
    f = 1 / (g * g);
  }
  const double expected = f * r.rhoLiq * v * v / (2 * d);
  const double got = -flow_dpdl(G, 0, 0, bar_to_pa(r.pBar), d);
  EXPECT_NEAR(got / expected, 1.0, 0.06) << got << " " << expected;
}

INSTANTIATE_TEST_SUITE_P(Refrigerants, RealFluid, ::testing::Values("R717", "R744"));

// Low-pressure gas is nearly ideal: its isentropic exponent approaches
// cp0 / (cp0 - R) with the published ideal-gas heat capacities at 298 K,
// 35.06 J/(mol K) for ammonia (1.311) and 37.12 J/(mol K) for carbon dioxide
// (1.289). Ammonia comes from the 10 % difference quotients (about 1 % high),
// carbon dioxide from its library.
TEST(RealGasKappa, LowPressureGasIsNearlyIdeal) {
  struct Case {
    const char* name;
    double pBar, ideal, tol;
  } cases[] = {{"R717", 0.7, 1.311, 0.025}, {"R744", 2.0, 1.289, 0.015}};
  for (const Case& c : cases) {
    hxlibResetState();
    ASSERT_GT(prop_select_refrigerant(c.name, nullptr), 0);
    EXPECT_NEAR(gas_kappa(25.0, c.pBar), c.ideal, c.tol) << c.name;
  }
  hxlibResetState();
}
