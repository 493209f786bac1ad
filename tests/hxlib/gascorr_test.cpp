// The shared gas viscosity and conductivity correlations, each against a
// value worked by hand from its published form, with their branches, seams
// and guards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gascorr.h"

using namespace gascorr;

namespace {

GasFluid makeFluid(double Tc, double Pc, double Vc, double M, double w, double mu)
{
    return {Tc, Pc, Vc, M, CriticalCompressibility(Tc, Pc, Vc, M), w, mu};
}

// Ammonia-like (polar), R22-like (polar), propane-like (no dipole).
const GasFluid kA = makeFluid(405.55, 11.298e6, 0.004255, 17.03, 0.25, 1.47);
const GasFluid kB = makeFluid(369.35, 4.99e6, 0.0019493, 86.48, 0.22, 1.458);
const GasFluid kC = makeFluid(369.83, 4.248e6, 0.004535, 44.1, 0.152, 0.0);

double gPsat = 0.0;  // what the fake vapour pressure answers
int gPsatCalls = 0;
double fakePsat(double)
{
    ++gPsatCalls;
    return gPsat;
}

double rel(double value, double expected)
{
    return (value - expected) / expected;
}

constexpr double kTight = 1e-9;

}  // namespace

TEST(GasCorrelations, CriticalCompressibilityOfAmmonia)
{
    // Pc Vc M / (R Tc) with the record's critical data: about 0.243
    EXPECT_NEAR(kA.Zc, 11.298e6 * 0.004255 * 17.03 / (8314.3 * 405.55), 1e-15);
    EXPECT_NEAR(kA.Zc, 0.2428, 0.0005);
}

TEST(GasCorrelations, LowPressureAndDiluteViscositiesMatchHandValues)
{
    const double Tr = 300.0 / kA.Tc;
    const double Fp0 = LucasPolarity(ReducedDipoleSI(kA), kA.Zc, Tr);
    EXPECT_NEAR(rel(ViscosityLowPressureLucas(kA, 300.0, Fp0), 1.0507094719328666e-05), 0, kTight);
    EXPECT_NEAR(rel(ViscosityDiluteChung(kA, 300.0), 1.0405756137446435e-05), 0, kTight);
    // the two forms of Lucas's reduced dipole moment and inverse viscosity agree
    EXPECT_NEAR(rel(ReducedDipoleSI(kA), ReducedDipoleBar(kA)), 0, 0.002);
    EXPECT_NEAR(rel(LucasInverseViscositySI(kA), LucasInverseViscosity(kA) * 1e7), 0, 0.005);
}

TEST(GasCorrelations, LucasPolarityFactorByReducedDipole)
{
    const double base = 30.55 * std::pow(0.292 - 0.25, 1.72);
    struct {
        double mur, Tr, expected;
    } cases[] = {
        {0.0, 0.8, 1.0},
        {0.0219, 0.8, 1.0},
        {0.022, 0.8, 1.0 + base},
        {0.0749, 1.5, 1.0 + base},
        {0.075, 0.8, 1.0 + base * 0.97},
        {0.3, 1.5, 1.0 + base * 1.04},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LucasPolarity(c.mur, 0.25, c.Tr), c.expected, 1e-12) << "mur " << c.mur;
}

TEST(GasCorrelations, VapourPressureTestAtAndAroundTheCriticalTemperature)
{
    // Tr = 1 exactly still counts as sub-critical; the saturation pressure is
    // asked only when the test needs it.
    const double Pc = kA.Pc;
    struct {
        double Tr, Pr, Pvr;
        VapourTest test;
        bool below;
    } cases[] = {
        {1.0, 1.0, 1.0, VapourTest::Margin, true},
        {1.0, 1.0, 1.0, VapourTest::NotAbove, true},
        {1.0, 1.0005, 1.0, VapourTest::Margin, true},
        {1.0, 1.0005, 1.0, VapourTest::NotAbove, false},
        {0.8, 0.5, 0.3, VapourTest::Margin, false},
        {0.8, 0.5, 0.3, VapourTest::Always, true},
        {1.0 + 1e-12, 0.1, 2.0, VapourTest::Always, false},
        {1.0001, 0.1, 2.0, VapourTest::Margin, false},
    };
    for (const auto& c : cases) {
        gPsat = c.Pvr * Pc;
        gPsatCalls = 0;
        EXPECT_EQ(BelowVapourPressure(kA, c.Tr * kA.Tc, c.Pr * Pc, c.test, fakePsat), c.below)
            << "Tr " << c.Tr << " Pr " << c.Pr;
        const bool asked = c.Tr <= 1.0 && c.test != VapourTest::Always;
        EXPECT_EQ(gPsatCalls, asked ? 1 : 0);
    }
}

TEST(GasCorrelations, ReichenbergBothBranchesMatchHandValues)
{
    const double Q = ReichenbergQ(kA);
    // super-critical temperature: Reichenberg's method over dv0
    EXPECT_NEAR(rel(ViscosityReichenberg(kA, 450.0, 50e5, 1.6e-5, Q, VapourTest::Margin, fakePsat),
                    1.6634037323902084e-05),
                0, kTight);
    // below the vapour pressure: Lucas's sub-critical value, whatever dv0
    gPsat = 10e5;
    for (double dv0 : {1.6e-5, 9.9})
        EXPECT_NEAR(rel(ViscosityReichenberg(kA, 300.0, 1e5, dv0, Q, VapourTest::Margin, fakePsat),
                        8.979923113180407e-06),
                    0, kTight);
    // at Tr = 1 the sub-critical branch, just above it the dense formula
    gPsat = kA.Pc;
    EXPECT_NEAR(rel(ViscosityReichenberg(kA, kA.Tc, kA.Pc, 1.6e-5, Q, VapourTest::Margin, fakePsat),
                    2.7392218705573787e-05),
                0, kTight);
    EXPECT_NEAR(rel(ViscosityReichenberg(kA, kA.Tc * 1.0001, kA.Pc, 1.6e-5, Q, VapourTest::Margin, fakePsat),
                    2.7200572244936167e-05),
                0, kTight);
}

TEST(GasCorrelations, LucasDenseGasMatchesHandValues)
{
    const double T = 450.0;
    const double Fp0 = LucasPolarity(ReducedDipoleBar(kA), kA.Zc, T / kA.Tc);
    const double Z1 = Fp0 * LucasFunction(T / kA.Tc);
    EXPECT_NEAR(rel(ViscosityLucas(kA, T, 100e5, Fp0, Z1, VapourTest::Margin, fakePsat), 1.7267213673424724e-05),
                0, kTight);
    gPsat = 10e5;
    const double Fp0s = LucasPolarity(ReducedDipoleBar(kA), kA.Zc, 300.0 / kA.Tc);
    EXPECT_NEAR(rel(ViscosityLucas(kA, 300.0, 1e5, Fp0s, Fp0s * LucasFunction(300.0 / kA.Tc), VapourTest::Margin,
                                   fakePsat),
                    9.763201857929106e-06),
                0, kTight);
    // Z1 from a dilute viscosity is that viscosity in reduced form
    EXPECT_NEAR(LucasZ1FromViscosity(kA, 1e-5), 1e-5 * 1e7 * LucasInverseViscosity(kA), 1e-15);
}

TEST(GasCorrelations, CompressedLiquidFarBelowTheCriticalPointStaysFinite)
{
    // Tr = 0.3 above the vapour pressure: the exponents of C (Reichenberg)
    // and c (Lucas) overflow and are replaced by 1e8
    gPsat = 1e3;
    const double T = 0.3 * kA.Tc;
    for (double p : {5e5, kA.Pc, 5.0 * kA.Pc}) {
        const double r = ViscosityReichenberg(kA, T, p, 1e-5, ReichenbergQ(kA), VapourTest::Margin, fakePsat);
        const double Fp0 = LucasPolarity(ReducedDipoleBar(kA), kA.Zc, 0.3);
        const double l = ViscosityLucas(kA, T, p, Fp0, Fp0 * LucasFunction(0.3), VapourTest::Margin, fakePsat);
        EXPECT_TRUE(std::isfinite(r)) << p;
        EXPECT_TRUE(std::isfinite(l)) << p;
    }
}

TEST(GasCorrelations, ChungAndBruleStarlingDenseViscosity)
{
    const ChungViscosity c = ViscosityChungDense(kA, ChungReducedDipole(kA), 350.0, 0.05, ChungTable::Chung);
    EXPECT_NEAR(rel(c.value, 1.2580438005255278e-05), 0, kTight);
    EXPECT_NEAR(rel(c.scaled(1.2e-5), 1.2407427775752971e-05), 0, kTight);
    const ChungViscosity b =
        ViscosityChungDense(kB, ChungReducedDipole(kB), 350.0, 0.02, ChungTable::BruleStarling);
    EXPECT_NEAR(rel(b.value, 1.600401739649121e-05), 0, kTight);
    EXPECT_NEAR(rel(b.scaled(1.2e-5), 1.2545317669018555e-05), 0, kTight);

    // At zero density the dense value is Chung's dilute value, and the
    // scaled one the dilute value handed in (0.891 = 36.344/40.785).
    const double inf = std::numeric_limits<double>::infinity();
    const ChungViscosity z = ViscosityChungDense(kA, ChungReducedDipole(kA), 350.0, inf, ChungTable::Chung);
    EXPECT_NEAR(rel(z.value, ViscosityDiluteChung(kA, 350.0)), 0, 1e-5);
    EXPECT_NEAR(rel(z.scaled(1.2e-5), 1.2e-5), 0, 2e-4);
}

TEST(GasCorrelations, JossiStielThodosNonPolarAndPolarForms)
{
    double eta = 0;
    ASSERT_TRUE(ViscosityJossiStielThodos(kC, 400.0, 0.01, 1.0, 101340, &eta));
    EXPECT_NEAR(rel(eta, 1.4671449916160528e-05), 0, kTight);

    struct {
        double rr, expected;
    } polar[] = {
        {0.05, 1.5319877065833565e-05},
        {0.5, 1.949836215746064e-05},
        {1.5, 4.758639355957223e-05},
        {2.4, 0.00013238208219682563},
    };
    for (const auto& c : polar) {
        ASSERT_TRUE(ViscosityJossiStielThodos(kA, 420.0, kA.Vc / c.rr, 1.2, 101350, &eta));
        EXPECT_NEAR(rel(eta, c.expected), 0, kTight) << "rr " << c.rr;
    }
}

TEST(GasCorrelations, PolarJossiStielThodosPiecesMeetAndEndAtLiquidDensities)
{
    // The excess of the polar form, read back from the result.
    auto excess = [](double rr) {
        double eta = 0;
        double eta0 = 0;
        EXPECT_TRUE(ViscosityJossiStielThodos(kA, 420.0, kA.Vc / rr, 1.2, 101350, &eta));
        EXPECT_TRUE(ViscosityJossiStielThodos(kA, 420.0, kA.Vc / 1e-12, 1.2, 101350, &eta0));
        return eta - eta0;
    };
    for (double seam : {0.1, 0.9})
        EXPECT_NEAR(rel(excess(seam + 1e-9), excess(seam)), 0, 0.005) << "seam " << seam;

    double eta = 0;
    EXPECT_TRUE(ViscosityJossiStielThodos(kA, 420.0, kA.Vc / 2.8, 1.2, 101350, &eta));
    EXPECT_TRUE(ViscosityJossiStielThodos(kA, 420.0, kA.Vc / 3.0005, 1.2, 101350, &eta));
    for (double rr : {2.6, 2.7, 3.5}) {
        EXPECT_FALSE(ViscosityJossiStielThodos(kA, 420.0, kA.Vc / rr, 1.2, 101350, &eta)) << rr;
        EXPECT_EQ(eta, -1.0);
    }
}

TEST(GasCorrelations, R152aCorrelationsAtZeroDensityAndAtTheirPoles)
{
    double v = 0;
    ASSERT_TRUE(ViscosityR152a(1e-5, 0.3, &v));
    EXPECT_NEAR(rel(v, 1.1762675458720188e-05), 0, kTight);
    ASSERT_TRUE(ConductivityR152a(0.012, 0.4, &v));
    EXPECT_NEAR(rel(v, 0.023557618072000002), 0, kTight);
    // at zero density the two pole terms cancel: the dilute value exactly
    ASSERT_TRUE(ViscosityR152a(1.234e-5, 0.0, &v));
    EXPECT_EQ(v, 1.234e-5);
    ASSERT_TRUE(ConductivityR152a(0.0117, 0.0, &v));
    EXPECT_EQ(v, 0.0117);
    // on a pole: no value, and nothing infinite
    EXPECT_FALSE(ViscosityR152a(1e-5, 2.93007, &v));
    EXPECT_EQ(v, -1.0);
    EXPECT_FALSE(ConductivityR152a(0.01, 1.0, &v));
    EXPECT_EQ(v, -1.0);
    EXPECT_TRUE(ConductivityR152a(0.01, 0.999, &v));
    EXPECT_TRUE(std::isfinite(v));
}

TEST(GasCorrelations, StielThodosBranchesAndSeams)
{
    struct {
        double rr, expected;
    } cases[] = {{0.3, 0.013597711185795497}, {1.0, 0.027103520961662783}, {2.5, 0.09787900729603202}};
    for (const auto& c : cases) EXPECT_NEAR(rel(ConductivityStielThodos(kB, 0.01, c.rr), c.expected), 0, kTight);

    // 0.5 and 2 belong to the upper branch; the branches meet within 0.5 %
    const double pcb = kB.Pc / 1e5;
    const double scale =
        210.0 * std::pow(kB.Tc * std::pow(kB.M, 3) / std::pow(pcb, 4), 1.0 / 6.0) * std::pow(kB.Zc, 5);
    EXPECT_NEAR(ConductivityStielThodos(kB, 0.0, 0.5), 0.0115 * (std::exp(0.335) - 1.069) / scale, 1e-15);
    EXPECT_NEAR(ConductivityStielThodos(kB, 0.0, 2.0), 0.00262 * (std::exp(2.31) + 2.016) / scale, 1e-15);
    for (double seam : {0.5, 2.0})
        EXPECT_NEAR(rel(ConductivityStielThodos(kB, 0.0, seam - 1e-9), ConductivityStielThodos(kB, 0.0, seam)), 0,
                    0.005)
            << seam;
}

TEST(GasCorrelations, ChungConductivityMatchesHandValue)
{
    const ChungConductivity c = ConductivityChungParts(kA, ChungReducedDipole(kA), 350.0, 0.05, 1.2e-5, 28000.0);
    EXPECT_NEAR(rel(c.value(), 0.0395108136702341), 0, kTight);
    EXPECT_NEAR(rel(c.kinetic, 0.03928462486135469), 0, kTight);
    EXPECT_EQ(ConductivityChung(kA, ChungReducedDipole(kA), 350.0, 0.05, 1.2e-5, 28000.0), c.value());
}

TEST(GasCorrelations, ElyHanleyMatchesHandValues)
{
    // The hand values take (d f/dT) at constant volume as the derivative of
    // the shape factor theta itself. Reduced volumes 15 and 0.36: both held
    // (at 2 and 0.5) in the shape factors.
    EXPECT_NEAR(rel(ConductivityElyHanley(kB, 320.0, 0.03, 55000.0), 0.015090559102240908), 0, 1e-7);
    EXPECT_NEAR(rel(ConductivityElyHanley(kB, 400.0, 0.0007, 60000.0), 0.13428343602292572), 0, 1e-7);
    // above Tr = 2 the reduced temperature is held at 2 and f is constant
    EXPECT_NEAR(rel(ConductivityElyHanley(kB, 2.5 * kB.Tc, 0.5, 90000.0), 0.061254031353158725), 0, kTight);
    EXPECT_NEAR(rel(ConductivityDiluteElyHanley(kB, 320.0, 55000.0), 0.013524665842037535), 0, kTight);
}
