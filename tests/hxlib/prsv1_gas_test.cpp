// The PRSV1 copies of the gas viscosity and conductivity correlations: what
// the blend's copies do differently (no vapour-pressure test in
// Reichenberg's method, Stiel and Thodos on the record's critical density
// and compressibility) and their dilute limits.
#include <gtest/gtest.h>

#include <cmath>

#include "prsv1_support.h"

TEST_F(Prsv1Fixture, ReichenbergTakesTheSubcriticalBranchAtEveryPressureBelowTc)
{
    select(kPrsvR404A);
    const double Tc = prsv1Cur->tcrit;
    // Below Tc the result is Lucas's sub-critical value whatever dv0 is, even
    // for a gas far below its vapour pressure.
    for (double p : {50.0, 500.0}) {
        EXPECT_EQ(DVgasReichenberg_PRSV1(0.9 * Tc, p, 1e-5), DVgasReichenberg_PRSV1(0.9 * Tc, p, 2e-5)) << p;
    }
    // Above Tc Reichenberg's factor multiplies dv0.
    const double a = DVgasReichenberg_PRSV1(1.2 * Tc, 2000.0, 1e-5);
    const double b = DVgasReichenberg_PRSV1(1.2 * Tc, 2000.0, 2e-5);
    EXPECT_NEAR(b, 2.0 * a, 1e-15);
    EXPECT_GT(a, 1e-5);
}

TEST_F(Prsv1Fixture, StielThodosExcessOnTheRecordsCriticalData)
{
    select(kPrsvR407C);
    const PRSV1ConstRecord& r = *prsv1Cur;
    // A low-density state (rr < 0.5): 0.0123 (exp(0.535 rr) - 1) / (Gamma Zc^5)
    // with Gamma = 210 (Tc M^3 / Pc[bar]^4)^(1/6) and Zc = Pc Vc / (R Tc).
    const double T = 320.0, p = 300.0;
    const double rr = (1.0 / VgasTP_PRSV1(T, p)) / r.rhocrit;
    ASSERT_LT(rr, 0.5);
    const double pcb = r.pcrit / 100.0;
    const double gamma = 210.0 * std::pow(r.tcrit * std::pow(r.molw, 3) / std::pow(pcb, 4), 1.0 / 6.0);
    const double zc = r.pcrit * r.vcrit / (r.rgas * r.tcrit);
    const double excess = 0.0123 * (std::exp(0.535 * rr) - 1.0) / (gamma * std::pow(zc, 5));
    EXPECT_NEAR(TCgasStielThodos_PRSV1(T, p) - TCgasDiluteT_PRSV1(T - 273.15), excess, 1e-12);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Prsv1Fixture, DenseGasValuesApproachTheirDiluteLimits)
{
    select(kPrsvR404A);
    // At 1 kPa the gas is nearly ideal: the density excess vanishes.
    const double T = 300.0, p = 1.0;
    EXPECT_LT(rel(TCgasStielThodos_PRSV1(T, p), TCgasDiluteT_PRSV1(T - 273.15)), 1e-3);
    // The viscosity fit rests on Brule and Starling's dense-to-dilute ratio,
    // which is near 1 at low density: the dilute value matches the reference
    // viscosity of R404A at 0.81 bar and 26.85 degC (1.2278e-5 Pa s,
    // between the tabulated 20 and 30 degC), within 2 %.
    EXPECT_LT(rel(DVgasDiluteT_PRSV1(26.85), 1.2278e-5), 0.02);
    EXPECT_EQ(hxlibStatus, 0);
}
