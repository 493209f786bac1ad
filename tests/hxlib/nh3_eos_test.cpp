// Ammonia model: equation of state, volume solver and phase equilibrium.
#include <gtest/gtest.h>

#include <cmath>

#include "nh3/vdi_internal.h"
#include "nh3_test_util.h"

namespace {

constexpr double kR = 0.4882098;

// Saturated ammonia from the reference equation of state (Gao et al. 2020):
// t degC, p bar, liquid and vapour density kg/m3, enthalpy of vaporisation kJ/kg.
struct SatRef {
    double t, p, rhoL, rhoG, dh;
};
constexpr SatRef kSatRef[] = {
    {-40, 0.7163327, 689.78329, 0.64359876, 1408.13611 - 18.94243},
    {-20, 1.9002610, 664.96603, 1.60350296, 1437.40654 - 108.60253},
    {-10, 2.9063952, 652.01410, 2.39071448, 1450.27404 - 154.06164},
    {0, 4.2924780, 638.63820, 3.45601088, 1461.77320 - 200.0},
    {20, 8.5703977, 610.38733, 6.69795091, 1479.94066 - 293.64126},
    {40, 15.545332, 579.61009, 12.0238080, 1490.10005 - 390.44632},
    {80, 41.412947, 505.70805, 33.8923786, 1474.56853 - 600.36892},
    {120, 91.088031, 385.12826, 99.8655369, 1350.98826 - 870.82323},
};

}  // namespace

TEST_F(Nh3Test, SaturationAgreesWithReferenceTable)
{
    for (const SatRef& r : kSatRef) {
        SCOPED_TRACE(r.t);
        const double T = r.t + 273.15;
        const double p = SatT_VDI(T);
        const VDISatState s = SatState_VDI();
        EXPECT_NEAR(rel(p / 1e5, r.p), 0.0, 0.002);
        EXPECT_NEAR(rel(1000.0 / s.vl, r.rhoL), 0.0, 0.001);
        EXPECT_NEAR(rel(1000.0 / s.vg, r.rhoG), 0.0, 0.0025);
        EXPECT_NEAR(rel(HvT_VDI(s.vg, T) - HvT_VDI(s.vl, T), r.dh), 0.0, 0.003);
    }
}

TEST_F(Nh3Test, PublishedSaturationPoints)
{
    EXPECT_NEAR(rel(SatT_VDI(263.15), 290800.0), 0.0, 0.001);
    EXPECT_NEAR(rel(SatT_VDI(273.15), 429400.0), 0.0, 0.001);
    const VDISatState s = SatState_VDI();
    EXPECT_NEAR(1000.0 / s.vl, 638.6, 0.3);
    EXPECT_NEAR(rel(HvT_VDI(s.vg, 273.15) - HvT_VDI(s.vl, 273.15), 1262.0), 0.0, 0.003);
}

// At equal Gibbs energy the latent heat is T times the entropy jump, and both
// phases stand at the saturation pressure.
TEST_F(Nh3Test, SaturationStatesShareGibbsEnergyAndPressure)
{
    for (double T : {200.0, 300.0, 380.0, 404.0}) {
        SCOPED_TRACE(T);
        const double p = SatT_VDI(T);
        const VDISatState s = SatState_VDI();
        EXPECT_GT(s.vg / s.vl, 1.0);
        const double dh = HvT_VDI(s.vg, T) - HvT_VDI(s.vl, T);
        const double ds = SvT_VDI(s.vg, T) - SvT_VDI(s.vl, T);
        EXPECT_NEAR(dh / (T * ds), 1.0, 1e-4);
        EXPECT_NEAR(rel(PvT_VDI(s.vg, T), p), 0.0, 1e-6);
        // The liquid is stiff: its pressure residual stands for a tiny volume error.
        EXPECT_LT(std::fabs(PvT_VDI(s.vl, T) - p) * s.vl / DPDrhoVT_VDI(s.vl, T), 1e-5);
    }
}

// The pressure form of the equilibrium inverts the temperature form over the
// whole saturation range, up to the last kelvin below the critical point.
TEST_F(Nh3Test, SaturationByPressureInvertsSaturationByTemperature)
{
    for (double T : {197.0, 250.0, 300.0, 350.0, 400.0, 402.7, 403.4, 404.2, 405.2}) {
        SCOPED_TRACE(T);
        const double p = SatT_VDI(T);
        const VDISatState a = SatState_VDI();
        EXPECT_NEAR(SatP_VDI(p), T, 1e-4);
        const VDISatState b = SatState_VDI();
        EXPECT_NEAR(b.vl, a.vl, 1e-3 * a.vl);
        EXPECT_NEAR(b.vg, a.vg, 1e-3 * a.vg);
        EXPECT_EQ(b.p, p);
    }
}

// Newton's method and the general solvers (regula falsi on the equal-Gibbs
// condition) find the same equilibrium, within the general solvers'
// tolerances: 1e-7 of the pressure, 1e-4 dm3/kg of the volumes, 1e-6 K, from
// the triple point to the last quarter of a kelvin below the critical point.
TEST_F(Nh3Test, NewtonAndGeneralEquilibriaAgree)
{
    for (double T : {196.6, 205.0, 240.0, 273.15, 310.0, 350.0, 390.0, 402.0, 404.0, 405.2}) {
        SCOPED_TRACE(T);
        const double p = SatT_VDI(T);
        const VDISatState a = SatState_VDI();
        const double pg = nh3::satTGeneral(T);
        const VDISatState b = SatState_VDI();
        EXPECT_NEAR(rel(p, pg), 0.0, 1e-7);
        EXPECT_NEAR(a.vl, b.vl, 1e-4);
        EXPECT_NEAR(a.vg, b.vg, 1e-4);
        EXPECT_NEAR(SatP_VDI(pg), nh3::satPGeneral(pg), 1e-6);
    }
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Nh3Test, VolumeSolverInvertsPressure)
{
    struct Case {
        double p, T;
    };
    const Case cases[] = {
        {1e5, 300.0},     // gas
        {4e5, 250.0},     // liquid
        {2e6, 300.0},     // liquid
        {3e5, 223.15},    // liquid, below the table range
        {5e6, 450.0},     // supercritical, below the critical pressure
        {2e7, 420.0},     // supercritical
        {3e7, 350.0},     // compressed liquid
        {1000.0, 550.0},  // rarefied hot gas, beyond the first search bracket
        {100.0, 743.15},  // the largest volume of the model
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        SCOPED_TRACE(c.T);
        const double v = Vpt(c.p, c.T);
        // Relative volume error that the pressure residual stands for.
        const double dvv = (PvT_VDI(v, c.T) - c.p) / (DPDrhoVT_VDI(v, c.T) / v);
        EXPECT_LT(std::fabs(dvv), 2.5e-3);
        EXPECT_EQ(hxlibStatus, 0);
    }
    EXPECT_NEAR(rel(Vmax_VDI(), kR * 743.15 / 100.0 * 1000.0), 0.0, 1e-3);
}

TEST_F(Nh3Test, VolumeCacheHoldsWithinItsWindowOnly)
{
    const double v = Vpt(200000.0, 300.0);
    EXPECT_EQ(Vpt(200000.9, 300.0009), v);
    EXPECT_NE(Vpt(200010.0, 300.0), v);
}

// Where the equation has no liquid root (deeply compressed liquid far below
// the critical temperature) the search fails: notice and status, not silence.
TEST_F(Nh3Test, VolumeSolverReportsAStateWithoutRoot)
{
    Vpt(6e7, 220.8);
    EXPECT_EQ(hxlibStatus, 1);
    EXPECT_NE(output().find("Obs: Ingen lxsning av Vpt(6e+07,220.8)"), std::string::npos);
}

TEST_F(Nh3Test, VolumeBelowTheSmallestIsRaisedToIt)
{
    EXPECT_EQ(Vpt(1.45e7, 200.0), 1.3612);
    EXPECT_NE(output().find("Obs: Return Vmin=1.3612 from Vpt(1.45e+07,200)"), std::string::npos);
    EXPECT_EQ(hxlibStatus, 0);
}

// A disturbed coefficient set shows whether a call works from its cache (the
// volume, or the saturation state behind the value) or computes afresh.
TEST_F(Nh3Test, InitialisationRecomputesEveryCache)
{
    using Fn = double (*)();
    const Fn calls[] = {
        [] { return Vpt(150000.0, 280.0); },
        [] { return HsatliqT_VDI(260.0), SatState_VDI().vl; },
        [] { return HsatliqP_VDI(300000.0), SatState_VDI().vl; },
    };
    for (Fn call : calls) {
        const double v0 = call();
        nh3::coef.a[1] *= 1.01;
        EXPECT_EQ(call(), v0);
        InitVDI(2, 0);
        nh3::coef.a[1] *= 1.01;
        EXPECT_NE(call(), v0);
        InitVDI(2, 0);
        EXPECT_EQ(call(), v0);
    }
}

// The derivatives of the residual part against central differences, at a
// gas density (where the Gaussian terms count) and at liquid densities.
TEST_F(Nh3Test, ResidualDerivativesMatchDifferences)
{
    struct Point {
        double tau, rho;
    };
    for (const Point& q : {Point{0.65, 0.004}, Point{0.9, 0.012}, Point{0.75, 0.62}, Point{0.5, 0.3}}) {
        SCOPED_TRACE(q.rho);
        const double t = q.tau, r = q.rho;
        const double ht = 1e-5, hr = 1e-6;
        auto near = [](double analytic, double numeric) {
            EXPECT_NEAR(analytic, numeric, 1e-6 * (1.0 + std::fabs(numeric)));
        };
        near(AlphaRd_VDI(t, r), (AlphaR_VDI(t, r + hr) - AlphaR_VDI(t, r - hr)) / (2 * hr));
        near(AlphaRdd_VDI(t, r), (AlphaRd_VDI(t, r + hr) - AlphaRd_VDI(t, r - hr)) / (2 * hr));
        near(AlphaRt_VDI(t, r), (AlphaR_VDI(t + ht, r) - AlphaR_VDI(t - ht, r)) / (2 * ht));
        near(AlphaRtt_VDI(t, r), (AlphaRt_VDI(t + ht, r) - AlphaRt_VDI(t - ht, r)) / (2 * ht));
        near(AlphaRdt_VDI(t, r), (AlphaRd_VDI(t + ht, r) - AlphaRd_VDI(t - ht, r)) / (2 * ht));
    }
    for (double t : {0.4, 0.7, 1.0}) {
        EXPECT_NEAR(Alpha0t_VDI(t), (Alpha0_VDI(t + 1e-6) - Alpha0_VDI(t - 1e-6)) / 2e-6, 1e-6);
        EXPECT_NEAR(Alpha0tt_VDI(t), (Alpha0t_VDI(t + 1e-6) - Alpha0t_VDI(t - 1e-6)) / 2e-6, 1e-5);
    }
}

// Thermodynamic identities tie the caloric functions to the pressure:
// cp - cv = T (dp/dT)^2 / (rho^2 dp/drho), (du/dT)_v = cv and h = u + p v.
TEST_F(Nh3Test, CaloricFunctionsObeyThermodynamicIdentities)
{
    struct State {
        double v, T;
    };
    for (const State& s : {State{300.0, 300.0}, State{1.6, 280.0}, State{4.0, 420.0}}) {
        SCOPED_TRACE(s.v);
        const double dT = 1e-3;
        const double rho = 1.0 / s.v;
        const double dpdT = (PvT_VDI(s.v, s.T + dT) - PvT_VDI(s.v, s.T - dT)) / (2 * dT) / 1000.0;
        const double dpdrho = DPDrhoVT_VDI(s.v, s.T) / 1000.0;  // kPa per kg/dm3
        const double cv = CVvT_VDI(s.v, s.T);
        const double cp = CPvT_VDI(s.v, s.T);
        EXPECT_NEAR(cp - cv, s.T * dpdT * dpdT / (rho * rho * dpdrho) / 1000.0, 1e-5 * cp);
        EXPECT_NEAR(cv, (UvT_VDI(s.v, s.T + dT) - UvT_VDI(s.v, s.T - dT)) / (2 * dT), 1e-5 * cv);
        EXPECT_NEAR(HvT_VDI(s.v, s.T), UvT_VDI(s.v, s.T) + PvT_VDI(s.v, s.T) * s.v * 1e-6, 1e-9 * 1e3);
        const double dv = 1e-6 * s.v;
        const double dpdv = (PvT_VDI(s.v + dv, s.T) - PvT_VDI(s.v - dv, s.T)) / (2 * dv);
        EXPECT_NEAR(-rho * rho * DPDrhoVT_VDI(s.v, s.T), dpdv, 1e-5 * std::fabs(dpdv));
    }
}

// Far from the liquid the gas is ideal: its heat capacity tends to the
// ideal-gas value of ammonia, 35.65 J/(mol K) at 300 K (JANAF tables).
TEST_F(Nh3Test, DiluteGasHasTheIdealGasHeatCapacity)
{
    const double cp0 = 35.652 / 17.0305;
    EXPECT_NEAR(rel(CPvT_VDI(1e7, 300.0), cp0), 0.0, 0.01);
    EXPECT_NEAR(rel(PvT_VDI(1e7, 300.0), kR * 300.0 / 1e7 * 1e6), 0.0, 1e-5);
}

TEST_F(Nh3Test, AuxiliaryEquationsHoldTheirValuesAboveTheCriticalPoint)
{
    const VDIAuxSat a = AuxSat_VDI(405.4);
    const VDIAuxSat b = AuxSat_VDI(430.0);
    EXPECT_EQ(a.vl, b.vl);
    EXPECT_EQ(a.vg, b.vg);
    // Below the critical point they start the solvers close to the solution.
    const VDIAuxSat c = AuxSat_VDI(273.15);
    EXPECT_NEAR(rel(c.ps, SatT_VDI(273.15)), 0.0, 0.01);
}
