// PRSV1 module core: record selection, range check, root finder, the alpha
// function and mixing rules against central differences, the stored derived
// fields against the standard Peng-Robinson relations, the volume roots and
// the failures that must never pass as values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "prsv1_support.h"

namespace {

// Central difference of f at x with step h.
double central(const std::function<double(double)>& f, double x, double h)
{
    return (f(x + h) - f(x - h)) / (2.0 * h);
}

}  // namespace

TEST_F(Prsv1Fixture, SelectionByRefrigerantIndex)
{
    struct {
        int id;
        const char* name;
        int status;
    } cases[] = {{0, "None", 0}, {24, "R404A", 0}, {27, "R407C", 0}, {5, "None", 6}};
    for (const auto& c : cases) {
        ErrorReset();
        EXPECT_EQ(SelectPRSV1Const(c.id), c.status) << c.id;
        ASSERT_NE(prsv1Cur, nullptr);
        EXPECT_STREQ(prsv1Cur->name, c.name) << c.id;
    }
    // The fallback record is R404A under another name.
    select(0);
    const PRSV1ConstRecord& none = *prsv1Cur;
    select(kPrsvR404A);
    EXPECT_EQ(none.tcrit, prsv1Cur->tcrit);
    EXPECT_EQ(std::memcmp(none.pbubfit, prsv1Cur->pbubfit, sizeof none.pbubfit), 0);
}

TEST_F(Prsv1Fixture, RangeCheckStatuses)
{
    struct {
        int check, argno;
        double value, min, max;
        int result, status;
    } cases[] = {
        {0, 1, -1e9, 0, 1, 0, 0},      // checks off: everything passes
        {1, 1, 0.0, 0, 1, 0, 0},       // both ends belong to the range
        {1, 2, 1.0, 0, 1, 0, 0},
        {1, 1, -0.1, 0, 1, 10, 10},
        {1, 1, 1.1, 0, 1, 11, 11},
        {1, 2, -0.1, 0, 1, 20, 20},
        {1, 2, 1.1, 0, 1, 21, 21},
        {1, 3, -0.1, 0, 1, 30, 30},
        {1, 3, 1.1, 0, 1, 31, 31},
        {1, 1, 5.0, 5.0, 5.000001, 1, 1},  // an empty range, whatever the value
        {1, 4, -0.1, 0, 1, 42, 42},       // argno 4: the status word as it was
    };
    for (const auto& c : cases) {
        hxlibInputCheck = c.check;
        hxlibStatus = c.argno == 4 ? 42 : 0;
        EXPECT_EQ(Check_Range_PRSV1("t", c.argno, c.value, c.min, c.max), c.result) << c.argno << " " << c.value;
        EXPECT_EQ(hxlibStatus, c.status) << c.argno << " " << c.value;
    }
}

TEST_F(Prsv1Fixture, AlphaFollowsStryjekVeraBelowTr07AndKappa0AboveTr1)
{
    // The two ends of the alpha function by hand: kappa = kappa0 + kappa1 (1 +
    // sqrt Tr)(0.7 - Tr) up to Tr 0.7, kappa = kappa0 from Tr 1 on.
    for (int id : {kPrsvR404A, kPrsvR407C}) {
        select(id);
        for (int i = 0; i < 3; ++i) {
            const double k0 = prsv1Cur->ckappa0[i], k1 = prsv1Cur->ckappa1[i], Tc = prsv1Cur->ctc[i];
            for (double Tr : {0.5, 0.6, 0.7, 1.0, 1.2, 1.5}) {
                const double s = std::sqrt(Tr);
                const double kappa = Tr <= 0.7 ? k0 + k1 * (1.0 + s) * (0.7 - Tr) : k0;
                const double g = 1.0 + kappa * (1.0 - s);
                EXPECT_NEAR(Alpha_PRSV1(Tr * Tc, i), g * g, 1e-12) << prsv1Cur->name << " " << i << " " << Tr;
            }
        }
    }
}

TEST_F(Prsv1Fixture, AlphaAndItsTwoDerivativesAreContinuous)
{
    // Where the kappa1 term ends (Tr 0.7) and where its fade ends (Tr 1): no
    // step in alpha, alpha' or alpha'', so that no residual enthalpy, entropy
    // or heat capacity steps along an isobar or the saturation line.
    for (int id : {kPrsvR404A, kPrsvR407C}) {
        select(id);
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(prsv1Cur->ckappa1[i], 0.0);
            for (double Tr : {0.7, 1.0}) {
                SCOPED_TRACE(testing::Message() << prsv1Cur->name << " component " << i << " Tr " << Tr);
                const double T = Tr * prsv1Cur->ctc[i];
                const double below = T * (1 - 1e-9), above = T * (1 + 1e-9);
                EXPECT_LT(rel(Alpha_PRSV1(above, i), Alpha_PRSV1(below, i)), 1e-8);
                EXPECT_LT(rel(dAlphadT_PRSV1(above, i), dAlphadT_PRSV1(below, i)), 1e-6);
                EXPECT_LT(rel(d2AlphadT2_PRSV1(above, i), d2AlphadT2_PRSV1(below, i)), 1e-6);
            }
        }
    }
}

TEST_F(Prsv1Fixture, DerivativesAgreeWithCentralDifferences)
{
    for (int id : {kPrsvR404A, kPrsvR407C}) {
        select(id);
        // Below Tr 0.7 of every component, between, and above all of them.
        for (double T : {190.0, 250.0, 300.0, 400.0}) {
            SCOPED_TRACE(testing::Message() << prsv1Cur->name << " T=" << T);
            const double h = 1e-3;
            for (int i = 0; i < 3; ++i) {
                if (std::fabs(T / prsv1Cur->ctc[i] - 0.7) < 0.01) continue;
                auto a = [i](double x) { return Alpha_PRSV1(x, i); };
                auto da = [i](double x) { return dAlphadT_PRSV1(x, i); };
                EXPECT_LT(rel(dAlphadT_PRSV1(T, i), central(a, T, h)), 1e-6);
                EXPECT_LT(rel(d2AlphadT2_PRSV1(T, i), central(da, T, h)), 1e-6);
            }
            EXPECT_LT(rel(dAmixdT_PRSV1(T), central(Amix_PRSV1, T, h)), 1e-6);
            EXPECT_LT(rel(d2AmixdT2_PRSV1(T), central(dAmixdT_PRSV1, T, h)), 1e-6);
            EXPECT_LT(rel(ResGdTTV_PRSV1(T, 0.05), central([](double x) { return ResGTV_PRSV1(x, 0.05); }, T, h)),
                      1e-6);
            EXPECT_LT(rel(ResGdT2TV_PRSV1(T, 0.05),
                          central([](double x) { return ResGdTTV_PRSV1(x, 0.05); }, T, h)),
                      1e-6);
            for (double v : {0.001, 0.02, 0.2}) {
                EXPECT_LT(rel(EosdPdvTV_PRSV1(T, v), central([T](double x) { return EosPTV_PRSV1(T, x); }, v, 1e-7 * v)),
                          1e-6)
                    << v;
                EXPECT_LT(rel(EosdPdTTV_PRSV1(T, v), central([v](double x) { return EosPTV_PRSV1(x, v); }, T, h)), 1e-6)
                    << v;
            }
        }
    }
}

TEST_F(Prsv1Fixture, GasHeatCapacityIsTheTemperatureDerivativeOfEnthalpy)
{
    struct {
        int id;
        double T, p;
    } cases[] = {{kPrsvR404A, 260.0, 100.0}, {kPrsvR404A, 320.0, 1000.0}, {kPrsvR407C, 300.0, 500.0},
                 {kPrsvR407C, 450.0, 3000.0}};
    for (const auto& c : cases) {
        select(c.id);
        const double dhdT = central([&c](double T) { return HgasTP_PRSV1(T, c.p); }, c.T, 0.05);
        EXPECT_LT(rel(CPgasTP_PRSV1(c.T, c.p), dhdT), 1e-6) << c.T << " " << c.p;
        // and the ideal-gas part alone
        EXPECT_LT(rel(CP0gasT_PRSV1(c.T), central(H0gasT_PRSV1, c.T, 1e-3)), 1e-8);
        EXPECT_EQ(hxlibStatus, 0);
    }
}

TEST_F(Prsv1Fixture, StoredDerivedFieldsFollowTheStandardRelations)
{
    constexpr double Ru = 0.0083143;
    for (int id : {kPrsvR404A, kPrsvR407C}) {
        select(id);
        const PRSV1ConstRecord& r = *prsv1Cur;
        double b = 0.0;
        for (int i = 0; i < 3; ++i) {
            const double w = r.comega[i];
            EXPECT_LT(rel(r.ca[i], 0.45724 * Ru * Ru * r.ctc[i] * r.ctc[i] / r.cpc[i]), 1e-5);
            EXPECT_LT(rel(r.ckappa0[i], 0.378893 + 1.4897153 * w - 0.17131848 * w * w + 0.0196554 * w * w * w), 1e-5);
            b += r.xmole[i] * 0.07780 * Ru * r.ctc[i] / r.cpc[i];
        }
        EXPECT_LT(rel(r.bmix, b), 1e-5);
        // r1 and r2 are the roots of vm^2 + 2 b vm - b^2.
        for (double root : {r.r1, r.r2}) EXPECT_NEAR(root * root + 2 * b * root - b * b, 0.0, 1e-5 * b * b);
        EXPECT_LT(r.r2, 0.0);
        EXPECT_GT(r.r1, 0.0);
        double x = 0.0;
        for (int i = 0; i < 3; ++i) x += r.xmole[i];
        EXPECT_NEAR(x, 1.0, 1e-9);
        EXPECT_LT(rel(r.rgas, 1000.0 * Ru / r.molw), 1e-12);
    }
}

TEST_F(Prsv1Fixture, SolveStopsOnANarrowBracketAndFailsWithoutARoot)
{
    select(kPrsvR404A);
    // Ends closer than tol: the first secant point after one pass.
    const double x1 = 250.0, x2 = 250.005, target = PbubT_PRSV1(250.002);
    const double f1 = PbubT_PRSV1(x1) - target, f2 = PbubT_PRSV1(x2) - target;
    EXPECT_DOUBLE_EQ(Solve_PRSV1("t", 1, 0.01, x1, x2, target, 0.0), (f2 * x1 - f1 * x2) / (f2 - f1));
    EXPECT_EQ(hxlibStatus, 0);

    // A trial point outside the function's range leaves no status behind a
    // converged solve.
    const double T = Solve_PRSV1("t", 1, 0.01, prsv1Cur->tsatmin - 20.0, 300.0, PbubT_PRSV1(250.0), 0.0);
    EXPECT_NEAR(T, 250.0, 0.01);
    EXPECT_EQ(hxlibStatus, 0);

    // No root anywhere (a negative pressure): status 1, never 0 K with status 0.
    hxlibStatus = 0;
    const double none = Solve_PRSV1("t", 1, 0.01, 200.0, 300.0, -5.0, 0.0);
    EXPECT_EQ(hxlibStatus, 1) << none;

    // Ends without a sign change that close in on no root: status 1.
    hxlibStatus = 0;
    Solve_PRSV1("t", 1, 0.01, 250.0, 250.005, PbubT_PRSV1(300.0), 0.0);
    EXPECT_EQ(hxlibStatus, 1);
}

TEST_F(Prsv1Fixture, VolumeRoots)
{
    select(kPrsvR404A);
    const PRSV1ConstRecord& r = *prsv1Cur;
    // The saturated vapour at tsatmax is where the gas clamp comes from.
    EXPECT_NEAR(EosVTP_PRSV1(r.tsatmax, PdewT_PRSV1(r.tsatmax), 2), r.vgasmin, 1e-12);
    // Liquid and gas roots meet their pressure.
    for (double T : {180.0, 250.0, 320.0}) {
        const double pb = PbubT_PRSV1(T), pd = PdewT_PRSV1(T);
        const double vl = EosVTP_PRSV1(T, pb, 1), vg = EosVTP_PRSV1(T, pd, 2);
        EXPECT_EQ(hxlibStatus, 0) << T;
        EXPECT_LT(rel(EosPTV_PRSV1(T, vl), pb), 1e-6) << T;
        EXPECT_LT(rel(EosPTV_PRSV1(T, vg), pd), 1e-6) << T;
        EXPECT_LT(vl, vg);
    }
    // A gas at 200 K and 30 bar has no vapour root: the search stops on its
    // clamp, and says so.
    EosVTP_PRSV1(200.0, 3000.0, 2);
    EXPECT_EQ(hxlibStatus, 1);
}

// The mixture's a(T) answers for the blend and the values it is asked with:
// another blend at the same temperature, or a record changed in place, gets
// its own; the same again gets the same.
TEST_F(Prsv1Fixture, MixtureParameterFollowsTheBlendAndItsCoefficients)
{
    const double T = 260.0;
    select(kPrsvR404A);
    const double a404 = Amix_PRSV1(T);
    select(kPrsvR407C);
    const double a407 = Amix_PRSV1(T);
    EXPECT_GT(std::fabs(a407 - a404), 1e-3 * a404);
    select(kPrsvR404A);
    EXPECT_EQ(Amix_PRSV1(T), a404);
    EXPECT_EQ(dAmixdT_PRSV1(T), dAmixdT_PRSV1(T));

    PRSV1ConstRecord& r = trial(kPrsvR404A);
    EXPECT_EQ(Amix_PRSV1(T), a404);
    for (double* value : {&r.ca[0], &r.ckappa1[1], &r.xmole[2], &r.kij[0][1], &r.ctc[2]}) {
        const double kept = *value;
        *value = kept * 1.1 + 0.01;
        EXPECT_GT(std::fabs(Amix_PRSV1(T) - a404), 1e-6 * a404);
        *value = kept;
        EXPECT_EQ(Amix_PRSV1(T), a404);
    }
}

TEST_F(Prsv1Fixture, NoLiquidAtOrAboveTheCriticalTemperature)
{
    select(kPrsvR404A);
    const double tc = prsv1Cur->tcrit;
    for (int check : {1, 0}) {
        hxlibInputCheck = check;
        for (double T : {tc, tc + 5.0}) {
            hxlibStatus = 0;
            EXPECT_EQ(RholiqT_PRSV1(T), -1.0);
            EXPECT_EQ(hxlibStatus, 11);
        }
    }
    // Checks off, the saturated functions reach the fit and still fail cleanly.
    hxlibInputCheck = 0;
    for (auto f : {VsatliqT_PRSV1, HsatliqT_PRSV1, SsatliqT_PRSV1, CPsatliqT_PRSV1}) {
        hxlibStatus = 0;
        const double v = f(tc + 1.0);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NE(hxlibStatus, 0);
    }
}

TEST_F(Prsv1Fixture, PressuresAtOrBelowZeroFailWithTheLowStatus)
{
    select(kPrsvR404A);
    // psatmin is a few kPa: the ranges widened by 10, 100 and 250 kPa reach
    // below zero, where the entropy would take the logarithm of p.
    ASSERT_LT(prsv1Cur->psatmin, 10.0);
    struct {
        const char* name;
        std::function<double()> f;
        int status;
    } cases[] = {
        {"TsatliqP", [] { return TsatliqP_PRSV1(-5.0); }, 10},
        {"TsatgasP", [] { return TsatgasP_PRSV1(0.0); }, 10},
        {"DHlqgsP", [] { return DHlqgsP_PRSV1(-50.0); }, 10},
        {"HgasTP", [] { return HgasTP_PRSV1(300.0, -100.0); }, 20},
        {"SgasTP", [] { return SgasTP_PRSV1(300.0, 0.0); }, 20},
        {"VgasTP", [] { return VgasTP_PRSV1(300.0, -1.0); }, 20},
        {"TgasHP", [] { return TgasHP_PRSV1(400.0, -1.0); }, 20},
        {"HxTPX", [] { return HxTPX_PRSV1(300.0, -1.0, 1.0); }, 20},
        {"TxHP", [] { return TxHP_PRSV1(300.0, -1.0); }, 20},
    };
    for (int check : {1, 0}) {
        hxlibInputCheck = check;
        for (const auto& c : cases) {
            hxlibStatus = 0;
            EXPECT_EQ(c.f(), -1.0) << c.name << " checks " << check;
            EXPECT_EQ(hxlibStatus, c.status) << c.name << " checks " << check;
        }
    }
}

TEST_F(Prsv1Fixture, TransportFitsOutsideTheirRangeByOption)
{
    select(kPrsvR404A);
    const MHSatFit& fit = prsv1Cur->dvliq;
    const double below = fit.tmin - 5.0;
    auto poly = [&fit](double t) { return std::exp(MHSatFitPoly(fit, t)) * 0.001; };

    hxlibExtOption = HX_EXT_LIMIT;
    EXPECT_DOUBLE_EQ(DVsatliqT_PRSV1(below), poly(fit.tmin));
    EXPECT_EQ(hxlibStatus, 10);

    hxlibStatus = 0;
    hxlibExtOption = HX_EXT_NONE;
    EXPECT_EQ(DVsatliqT_PRSV1(below), -1.0);
    EXPECT_EQ(hxlibStatus, 10);

    hxlibStatus = 0;
    hxlibExtOption = HX_EXT_EXTRA;
    const double a = poly(fit.tmin + 1), b = poly(fit.tmin + 2);
    EXPECT_NEAR(DVsatliqT_PRSV1(below), a + (b - a) * (below - (fit.tmin + 1)), 1e-15);
    EXPECT_EQ(hxlibStatus, 10);

    hxlibStatus = 0;
    hxlibExtOption = HX_EXT_EXTEND;
    EXPECT_DOUBLE_EQ(DVsatliqT_PRSV1(below), poly(below));

    // Checks off: the fit is evaluated outside its range, no status.
    hxlibStatus = 0;
    hxlibInputCheck = 0;
    hxlibExtOption = HX_EXT_NONE;
    EXPECT_DOUBLE_EQ(DVsatliqT_PRSV1(below), poly(below));
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Prsv1Fixture, FitsOfUnknownFormOrWithoutCoefficientsHaveNoValue)
{
    PRSV1ConstRecord& r = trial(kPrsvR404A);
    // A form the module does not know: no value, not a made-up number.
    r.tcliq.form = 7;
    r.dvliq.form = 7;
    r.stliq.form = 7;
    r.dvgas.form = 5;
    r.tcgas.form = 2;
    for (auto f : {TCsatliqT_PRSV1, DVsatliqT_PRSV1, STsatliqT_PRSV1, DVsatgasT_PRSV1, TCsatgasT_PRSV1}) {
        hxlibStatus = 0;
        EXPECT_EQ(f(0.0), -1.0);
        EXPECT_EQ(hxlibStatus, 1);
    }
    // A fit without coefficients, or with an empty range, under every option.
    r = *prsv1Records;
    r.tcgas.n = 0;
    r.tcliq.tmax = r.tcliq.tmin;
    for (int option : {HX_EXT_NONE, HX_EXT_LIMIT, HX_EXT_EXTRA, HX_EXT_EXTEND}) {
        hxlibExtOption = option;
        for (auto f : {TCsatgasT_PRSV1, TCsatliqT_PRSV1}) {
            hxlibStatus = 0;
            EXPECT_EQ(f(0.0), -1.0) << option;
            EXPECT_EQ(hxlibStatus, 1) << option;
        }
    }
}
