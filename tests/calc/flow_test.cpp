// Pipe-flow correlations: friction factors against the Colebrook equation,
// the Friedel gradient against a published worked example, fittings, static
// heads, bends and reducers, and states that do not flow.

#include <gtest/gtest.h>

#include <cmath>

#include "calc_flow.h"
#include "calc_props.h"
#include "calc_records.h"
#include "calc_test_fluid.h"
#include "hxlib_core.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Darcy friction factor of a smooth pipe from the Colebrook equation
// 1/sqrt(f) = -2 log10(2.51 / (Re sqrt(f))), by fixed-point iteration.
double colebrookSmooth(double Re) {
  double f = 0.02;
  for (int i = 0; i < 100; ++i) {
    const double g = -2 * std::log10(2.51 / (Re * std::sqrt(f)));
    f = 1 / (g * g);
  }
  return f;
}

const double kReynolds[] = {3000, 4000, 1e4, 3e4, 5e4, 99999, 1e5, 3e5, 999999, 1e6, 3e6, 1e7};

}  // namespace

TEST(FlowFriction, SingleRouteFollowsColebrook) {
  // Blasius and the two power laws above it stay within 3 % of Colebrook's
  // smooth-pipe factor up to Re = 1e7.
  for (double Re : kReynolds)
    EXPECT_NEAR(flow_friction_single(Re) / colebrookSmooth(Re), 1.0, 0.03) << Re;
  EXPECT_DOUBLE_EQ(flow_friction_single(1000), 0.064);
}

TEST(FlowFriction, TwoPhaseRouteFollowsColebrook) {
  // The explicit form with no roughness, within 0.7 % everywhere turbulent.
  for (double Re : kReynolds)
    EXPECT_NEAR(flow_friction_turb(Re, 0.05, 0) / colebrookSmooth(Re), 1.0, 0.007) << Re;
}

TEST(FlowFriction, BlendWeightRisesFromZeroToOne) {
  EXPECT_NEAR(flow_blend_weight(2000, 3000, 2000), 0.0, 1e-15);
  EXPECT_NEAR(flow_blend_weight(2000, 3000, 3000), 1.0, 1e-15);
}

// ---- with the test fluid ---------------------------------------------------------------

class Flow : public CalcFluidTest {
 protected:
  // Darcy factor that the single-phase gradient used for a liquid at Re.
  double liquidFriction(double Re, double d = 0.05) {
    const double G = Re * g_fluid.mul / d;
    const double rho = 1 / g_fluid.vl;
    const double v = G / rho;
    return -flow_dpdl_single(G, 0, 0, g_fluid.p0, d) * 2 * d / (rho * v * v);
  }
};

TEST_F(Flow, SingleRouteIsContinuousThroughTheTransition) {
  EXPECT_NEAR(liquidFriction(1999.999), 0.032, 1e-7);
  EXPECT_NEAR(liquidFriction(2000.001), 0.032, 1e-7);
  const double f3000 = 0.3164 / std::pow(3000, 0.25);
  EXPECT_NEAR(f3000, 0.04273, 5e-5);
  EXPECT_NEAR(liquidFriction(2999.999), f3000, 1e-7);
  EXPECT_NEAR(liquidFriction(3000.001), f3000, 1e-7);
}

TEST_F(Flow, SingleRouteIsDarcyWeisbach) {
  // Liquid at 2.5 m/s in a 50 mm pipe: dp/L = f rho v^2 / (2 d), f from Colebrook.
  const double rho = 600, v = 2.5, d = 0.05;
  const double G = rho * v;
  const double Re = G * d / g_fluid.mul;
  const double expected = colebrookSmooth(Re) * rho * v * v / (2 * d);
  EXPECT_NEAR(-flow_dpdl(G, 0, 0, g_fluid.p0, d) / expected, 1.0, 0.03);

  // Superheated gas takes the gas at (t, p), saturated gas the saturated volume.
  const double p = 2e5;
  const double ts = fluidTsat(p);
  const double vgas = fluidVgas(ts + 30, p);
  const double gasPerV = flow_dpdl(20, 1, ts + 30, p, d) / vgas;
  EXPECT_NEAR(flow_dpdl(20, 1, ts + 30, p, d * 1.0), gasPerV * vgas, 1e-9);
  EXPECT_NEAR(flow_dpdl(20, 1, ts, p, d) / fluidVsatGas(ts), gasPerV, 1e-9 * std::fabs(gasPerV));
}

// Example 4 of Ghiaasiaan, "Two-Phase Flow, Boiling, and Condensation" (2007),
// as reproduced in the documentation of the open-source "fluids" library:
// 0.6 kg/s at x = 0.1 in a 50 mm smooth pipe, rho_l 915, rho_g 2.67 kg/m3,
// mu_l 180e-6, mu_g 14e-6 Pa s, sigma 0.0487 N/m: 738.65 Pa per metre. The
// reference uses Colebrook friction factors and the Froude exponent 0.0454;
// our explicit factors and 0.045 stay within 1.5 %.
TEST_F(Flow, FriedelMatchesAPublishedWorkedExample) {
  g_fluid.vl = 1 / 915.0;
  g_fluid.vgSat = 1 / 2.67;
  g_fluid.mul = 180e-6;
  g_fluid.mug = 14e-6;
  g_fluid.sigma = 0.0487;
  const double d = 0.05;
  const double G = 0.6 / (kPi / 4 * d * d);
  const double dpdl = flow_dpdl(G, 0.1, 0, g_fluid.p0, d);
  EXPECT_NEAR(-dpdl / 738.65, 1.0, 0.015);
  EXPECT_EQ(dpdl, flow_dpdl_friedel(G, 0.1, 0, g_fluid.p0, d));
}

TEST_F(Flow, FriedelEndsMeetTheOnePhaseFlows) {
  // At x = 0 the multiplier is 1: liquid-only flow with the two-phase factor.
  const double d = 0.05, G = 300;
  const double Re = G * d / g_fluid.mul;
  const double liquidOnly = -flow_friction_turb(Re, d, 0) * G * G * g_fluid.vl / (2 * d);
  EXPECT_NEAR(flow_dpdl_friedel(G, 0, 0, g_fluid.p0, d) / liquidOnly, 1.0, 1e-12);
  // The gradient grows with the vapour fraction well into the two-phase region.
  EXPECT_GT(-flow_dpdl(G, 0.3, 0, g_fluid.p0, d), -flow_dpdl(G, 0.1, 0, g_fluid.p0, d));
  EXPECT_GT(-flow_dpdl(G, 0.1, 0, g_fluid.p0, d), -flow_dpdl(G, 0, 0, g_fluid.p0, d));
}

TEST_F(Flow, Fittings) {
  const double d = 0.05;
  EXPECT_EQ(flow_dp_fitting(300, 0.4, 0, g_fluid.p0, d, 0), 0.0);
  // Above Re = 3e6 the friction factor of the equivalent length stays at
  // its 3e6 value: the equivalent length is zeta d / lambda(3e6) at any flux.
  const double lambda = 0.0032 + 0.221 / std::pow(3e6, 0.237);
  for (double Re : {4e6, 9e6}) {
    const double G = Re * g_fluid.mul / d;
    const double leq = flow_dp_fitting(G, 0.4, 0, g_fluid.p0, d, 2.0) /
                       flow_dpdl(G, 0.4, 0, g_fluid.p0, d);
    EXPECT_NEAR(leq, 2.0 * d / lambda, 1e-9) << Re;
  }
  // A negative vapour fraction counts as liquid.
  EXPECT_EQ(flow_dp_fitting(300, -0.2, 0, g_fluid.p0, d, 1.5),
            flow_dp_fitting(300, 0, 0, g_fluid.p0, d, 1.5));
}

TEST_F(Flow, StaticHeads) {
  const double d = 0.05, L = 3, p = g_fluid.p0;
  const double rhol = 1 / g_fluid.vl;
  const double vg = fluidVsatGas(0);

  // Liquid and superheated gas: one density in either direction.
  EXPECT_NEAR(flow_static_up(300, 0, 0, p, d, L), rhol * 9.81 * L, 1e-9);
  EXPECT_NEAR(flow_static_down(300, 0, 0, p, d, L), rhol * 9.81 * L, 1e-9);
  const double gasHead = 9.81 * L / fluidVgas(30, p);
  EXPECT_NEAR(flow_static_up(30, 1, 30, p, d, L), gasHead, 1e-9);
  EXPECT_NEAR(flow_static_down(30, 1, 30, p, d, L), gasHead, 1e-9);

  // Saturated gas: the saturated-gas density in either direction.
  EXPECT_NEAR(flow_static_up(30, 1, 0, p, d, L), 9.81 * L / vg, 1e-9);
  EXPECT_NEAR(flow_static_down(30, 1, 0, p, d, L), 9.81 * L / vg, 1e-9);

  // Two-phase downward flow is homogeneous: the column has the mixture's mean density.
  for (double x : {0.001, 0.1, 0.6})
    EXPECT_NEAR(flow_static_down(300, x, 0, p, d, L),
                9.81 * L / ((1 - x) * g_fluid.vl + x * vg), 1e-9) << x;
  // Upward the gas slips ahead: the column is heavier, yet never heavier
  // than its liquid, however slowly it flows.
  for (double x : {0.001, 0.1})
    for (double G : {300.0, 30.0, 1.0, 0.01}) {
      const double up = flow_static_up(G, x, 0, p, d, L);
      EXPECT_GT(up, flow_static_down(G, x, 0, p, d, L)) << G << " " << x;
      EXPECT_LE(up, rhol * 9.81 * L) << G << " " << x;
    }
}

TEST_F(Flow, BendCoefficients) {
  const double d = 0.05;
  // Re = 1e6: the Reynolds correction of a bend with r/d = 1 is at its lower bound 1.
  const double G = 1e6 * g_fluid.mul / d;
  const double friction = flow_zeta_bend(G, 0, d, d, 30);
  // Angles other than 45, 90 and 180 degrees keep only the friction part.
  EXPECT_EQ(flow_zeta_bend(G, 0, d, 2 * d, 60), friction);
  EXPECT_EQ(flow_zeta_bend(G, 0, d, d, 0), friction);
  EXPECT_NEAR(flow_zeta_bend(G, 0, d, d, 90) - friction, 0.250228, 1e-12);
  // Sharper than r/d = 1 or wider than 6: the 90-degree base stays 0.25.
  EXPECT_NEAR(flow_zeta_bend(G, 0, d, 0.5 * d, 90) - friction, 0.25, 1e-12);
  // A long-radius 90-degree bend loses less than a short one.
  EXPECT_LT(flow_zeta_bend(G, 0, d, 3 * d, 90), flow_zeta_bend(G, 0, d, d, 90));
  // At lower Reynolds numbers the same bend loses more.
  EXPECT_GT(flow_zeta_bend(G / 20, 0, d, d, 90), flow_zeta_bend(G, 0, d, d, 90));
}

TEST(FlowReducer, ContractionsAndExpansions) {
  // Equal diameters: close to 0 from the contraction polynomial.
  EXPECT_NEAR(flow_zeta_reducer(0.05, 0.05, 0), -0.0066, 5e-5);
  // A sharp contraction from a much larger pipe; a gradual one is held to 0.6.
  EXPECT_NEAR(flow_zeta_reducer(0.5, 0.05, 0), 0.6143, 1e-4);
  EXPECT_EQ(flow_zeta_reducer(0.5, 0.05, 0.1), 0.6);
  // Sudden expansions follow Borda-Carnot, K = (1 - A1/A2)^2, at small area ratios.
  for (double r : {0.05, 0.1, 0.2}) {
    const double d1 = 0.05, d2 = d1 / std::sqrt(r);
    EXPECT_NEAR(flow_zeta_reducer(d1, d2, 0) / ((1 - r) * (1 - r)), 1.0, 0.03) << r;
  }
  // A conical diffuser loses less than the sudden expansion, within its bounds.
  const double sudden = flow_zeta_reducer(0.05, 0.08, 0);
  const double diffuser = flow_zeta_reducer(0.05, 0.08, 0.15);
  EXPECT_LT(diffuser, sudden);
  EXPECT_GE(diffuser, 0.06);
  EXPECT_LE(diffuser, 0.55);
}

// States that do not flow (a capacity of 0 is a valid input), pipes without
// diameter and missing viscosities give the failure value, never a NaN.
TEST_F(Flow, NoFlowNoDiameterNoViscosityGiveNoValue) {
  const double p = g_fluid.p0;
  struct Case {
    double G, d, mu;
  } cases[] = {{0, 0.05, 2e-4}, {-10, 0.05, 2e-4}, {300, 0, 2e-4}, {300, 0.05, 0}};
  for (const Case& c : cases) {
    g_fluid.mul = c.mu;
    g_fluid.mug = c.mu / 20;
    const double values[] = {
        flow_dpdl(c.G, 0, 0, p, c.d),           flow_dpdl(c.G, 0.5, 0, p, c.d),
        flow_dpdl(c.G, 1, 20, p, c.d * 1.0),    flow_dp_fitting(c.G, 0.5, 0, p, c.d, 0.8),
        flow_dp_fitting(c.G, 0, 0, p, c.d, 0.8), flow_zeta_bend(c.G, 0, c.d, 0.05, 90),
    };
    for (double v : values) {
      EXPECT_FALSE(std::isnan(v));
      EXPECT_EQ(v, CALC_FAILURE_VALUE) << c.G << " " << c.d << " " << c.mu;
    }
    if (c.mu > 0) {
      EXPECT_EQ(flow_static_up(c.G, 0.5, 0, p, c.d, 3), CALC_FAILURE_VALUE);
      EXPECT_EQ(flow_static_down(c.G, 0.5, 0, p, c.d, 3), CALC_FAILURE_VALUE);
    }
  }
  EXPECT_EQ(flow_zeta_reducer(0, 0.05, 0), CALC_FAILURE_VALUE);
  EXPECT_EQ(flow_zeta_reducer(0.05, 0, 0.1), CALC_FAILURE_VALUE);
  EXPECT_EQ(flow_friction_single(0), CALC_FAILURE_VALUE);
  EXPECT_EQ(flow_friction_turb(0, 0.05, 0), CALC_FAILURE_VALUE);
}

// ---- carbon dioxide, through its own library -------------------------------------------

class FlowCO2 : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlibResetState();
    ASSERT_EQ(prop_select_refrigerant("R744", nullptr), 744);
  }
  void TearDown() override { hxlibResetState(); }
};

// Reference values of the Span-Wagner equation of state and the CO2
// viscosity correlation at 0 degC, saturation pressure 34.851 bar.
TEST_F(FlowCO2, SinglePhasePropertiesByState) {
  struct Case {
    const char* what;
    double t, pBar, x, rho, mu, muTol;
  } cases[] = {
      {"saturated liquid", 0, 34.8514, 0, 927.432, 1.00402e-4, 0.06},
      {"saturated gas", 0, 34.8514, 1, 97.6473, 1.45611e-5, 0.06},
      {"superheated gas", 25, 34.8514, 1, 77.5134, 1.56310e-5, 0.015},
  };
  for (const Case& c : cases) {
    double rho = 0, mu = 0;
    ASSERT_EQ(flow_props_single(c.t, c.pBar * 1e5, c.x, &rho, &mu), 1) << c.what;
    EXPECT_NEAR(rho / c.rho, 1.0, 0.005) << c.what;
    EXPECT_NEAR(mu / c.mu, 1.0, c.muTol) << c.what;
  }
  // A state the library cannot serve gives no value.
  double rho = 0, mu = 0;
  EXPECT_EQ(flow_props_single(0, -5e5, 1, &rho, &mu), 0);
  EXPECT_EQ(rho, CALC_FAILURE_VALUE);
}

TEST_F(FlowCO2, TwoPhaseGradientOfAWetSuction) {
  // -10 degC, 200 kg/(s m2), x = 0.3 in a 25 mm tube: finite, negative, and
  // between the liquid-only and the gas-only gradients at the same flux.
  const double p = R_PsatgasT(-10);
  const double wet = flow_dpdl(200, 0.3, -10, p, 0.025);
  EXPECT_LT(wet, 0);
  EXPECT_LT(wet, flow_dpdl(200, 0, -10, p, 0.025));
  EXPECT_GT(wet, flow_dpdl(200, 1, -10, p, 0.025));
}

// ---- ammonia, through the engine's own model -------------------------------------------

class FlowR717 : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlibResetState();
    ASSERT_EQ(prop_select_refrigerant("R717", nullptr), 717);
  }
  void TearDown() override { hxlibResetState(); }
};

// The weight of a wet ammonia riser at -30 degC, worked by hand from the
// drift-flux void fraction (C = 0.71 for ammonia) with published properties:
// saturated ammonia at -30 degC after the reference equation of state of
// Tillner-Roth, Harms-Watzenberg and Baehr (DKV-Tagungsbericht 20, 1993;
// the equation of the NIST Chemistry WebBook and the ASHRAE Handbook tables
// until 2020): p = 1.1943 bar, liquid 677.83 kg/m3, vapour 1.0374 kg/m3,
// critical pressure 113.33 bar. g = 9.81 m/s2.
//
// Riser A: 100 mm bore, 5 m high, G = 30 kg/(m2 s), x = 0.25.
//   r = 677.83 / 1.0374 = 653.39; beta = 0.25 r / (0.25 (r - 1) + 1) = 0.99543
//   Fr = (30 / 677.83)^2 / (0.1 x 9.81) = 0.0019968; Fr^0.045 = 0.75599
//   K = 0.71 (1 - 1.1943 / 113.33) = 0.70252
//   eps = beta - sqrt(1 - beta) (K / Fr^0.045) beta = 0.99543 - 0.06254 = 0.93289
//   rho = (1 - eps) 677.83 + eps 1.0374 = 46.455 kg/m3; head = 46.455 x 9.81 x 5 = 2278.6 Pa
// Riser B: 50 mm bore, 3 m high, G = 150 kg/(m2 s), x = 0.1.
//   beta = 0.98641; Fr = 0.099839; Fr^0.045 = 0.90151; eps = 0.98641 - 0.08960 = 0.89681
//   rho = 70.874 kg/m3; head = 70.874 x 9.81 x 3 = 2085.8 Pa
// The homogeneous column of riser A would weigh only 203 Pa; a drift
// coefficient of 0.5 instead of 0.71 would give 1665 and 1558 Pa (-27 %), 0.8
// would give +12 %. The engine's ammonia model lies within 0.3 % of the
// densities used here, so 1 % covers it.
TEST_F(FlowR717, WetRiserWeighsAsTheDriftFluxVoidFractionSays) {
  struct Case {
    const char* what;
    double G, x, d, L, head;
  } const cases[] = {
      {"riser A", 30, 0.25, 0.1, 5, 2278.6},
      {"riser B", 150, 0.1, 0.05, 3, 2085.8},
  };
  const double p = 1.1943e5;
  for (const Case& c : cases) {
    EXPECT_NEAR(flow_static_up(c.G, c.x, -30, p, c.d, c.L) / c.head, 1.0, 0.01) << c.what;
  }
}
