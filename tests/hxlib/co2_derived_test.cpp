// Carbon-dioxide derived quantities: speed of sound, isentropic exponent and
// volume expansion against finite differences of the equation of state and
// the ideal-gas limit; vapour fractions and two-phase values.
#include <cmath>

#include "co2_support.h"

namespace {

// Partial derivatives of p(v, T) and u(v, T) by central differences
// (v in m3/kg, T in K, SI per kilogram).
struct Partials {
    double p, dpdv, dpdT, cv;
};

Partials partials(double v, double T)
{
    const auto P = [](double v, double T) { return CO2_P_vT(1000.0 * v, T); };
    const auto U = [](double v, double T) { return CO2_Um_vT(1000.0 * v, T) / CO2_M; };
    const double dv = v * 1e-5;
    const double dT = T * 1e-5;
    Partials r;
    r.p = P(v, T);
    r.dpdv = (P(v + dv, T) - P(v - dv, T)) / (2 * dv);
    r.dpdT = (P(v, T + dT) - P(v, T - dT)) / (2 * dT);
    r.cv = (U(v, T + dT) - U(v, T - dT)) / (2 * dT);
    return r;
}

struct VT {
    double v;  // m3/kg
    double t;  // degC
    double tol;
};
// Dilute gas, gas, supercritical, liquid. The isentropic exponent and the
// volume expansion take the pressure factor at the caloric reduced density,
// which shifts them by up to a few parts in 100 in the liquid, where p is
// small against rho R T.
const VT kStates[] = {{0.5, 26.85, 2e-3}, {0.02, 0.0, 2e-3}, {0.004, 60.0, 2e-3}, {0.001, -20.0, 0.03},
                      {0.0012, 15.0, 0.03}};

}  // namespace

TEST_F(Co2Test, SpeedOfSoundAndIsentropicExponentFollowTheEquationOfState)
{
    for (const VT& s : kStates) {
        const double T = s.t + 273.15;
        const Partials d = partials(s.v, T);
        // (dp/dv) along an isentrope, from the isothermal derivatives and cv
        const double dpdvS = d.dpdv - T * d.dpdT * d.dpdT / d.cv;
        const double w = s.v * std::sqrt(-dpdvS);
        const double kappa = -s.v / d.p * dpdvS;
        EXPECT_NEAR(relDev(CO2_W_vt(s.v, s.t), w), 0.0, 2e-3) << s.v << " " << s.t;
        EXPECT_NEAR(relDev(CO2_Kappa_vt(s.v, s.t), kappa), 0.0, s.tol) << s.v << " " << s.t;
        // volume expansion: the negative of (dv/dT) at constant pressure
        EXPECT_NEAR(relDev(CO2_Vexp_vt(s.v, s.t), d.dpdT / d.dpdv), 0.0, s.tol) << s.v << " " << s.t;
        EXPECT_LT(CO2_Vexp_vt(s.v, s.t), 0.0);
    }
    EXPECT_EQ(CO2_GetResultState(), 0);
}

TEST_F(Co2Test, DilutePropertiesApproachTheIdealGas)
{
    // ideal carbon dioxide at 300 K: cv0 = 657 J/(kg K), cp0/cv0 = 1.288
    EXPECT_NEAR(CO2_Cv0_t(26.85), 657.0, 2.0);
    EXPECT_NEAR(relDev(CO2_Cv_tp(26.85, 1000.0), CO2_Cv0_t(26.85)), 0.0, 1e-3);
    EXPECT_NEAR(CO2_Kappa_tp(26.85, 1000.0), 1.288, 0.002);
    const double w = CO2_W_tp(26.85, 1000.0);
    EXPECT_NEAR(w, std::sqrt(1.288 * 188.92272 * 300.0), 0.5);
    EXPECT_NEAR(w, std::sqrt(CO2_Kappa_tp(26.85, 1000.0) * 188.92272 * 300.0), 0.05);
}

TEST_F(Co2Test, StateFunctionsOfPressureAgreeWithThoseOfVolume)
{
    for (const auto& tp : {std::pair<double, double>{0.0, 2e6}, {-30.0, 6e6}, {80.0, 1.5e7}}) {
        const double t = tp.first;
        const double p = tp.second;
        const double v = CO2_V_tp(t, p);
        EXPECT_NEAR(relDev(CO2_W_tp(t, p), CO2_W_vt(v, t)), 0.0, 1e-12);
        EXPECT_NEAR(relDev(CO2_Kappa_tp(t, p), CO2_Kappa_vt(v, t)), 0.0, 1e-12);
        EXPECT_NEAR(relDev(CO2_Vexp_tp(t, p), CO2_Vexp_vt(v, t)), 0.0, 1e-12);
        EXPECT_NEAR(CO2_Kappa_vp(v, p), CO2_Kappa_tp(t, p), 1e-6);
        // the temperature term of the pressure: T (dp/dT) - p
        const double ptau = CO2_dPdT_vt(v, t) * (t + 273.15) - CO2_Pgas_vt(v, t);
        EXPECT_NEAR(relDev(CO2_PtauTerm_vt(v, t), ptau), 0.0, 2e-3);
    }
}

TEST_F(Co2Test, DerivedRangeFailures)
{
    EXPECT_EQ(CO2_Kappa_tp(-60.0, 1e6), 0.0);
    EXPECT_EQ(co2LibraryStatus(), 10);
    EXPECT_EQ(CO2_Message, "Utenfor gyldig omr\xE5" "de i Kappa_tp!");
    EXPECT_EQ(CO2_GetResultState(), -1);

    resetLibraryStatus();
    EXPECT_EQ(CO2_Vexp_tp(20.0, 1.3e8), -1.0);
    EXPECT_EQ(co2LibraryStatus(), 21);
    EXPECT_EQ(CO2_Message, "Utenfor gyldig omr\xE5" "de i Vexp_tp!");
    EXPECT_EQ(CO2_GetResultState(), -1);
}

TEST_F(Co2Test, VapourFractions)
{
    const double t = -10.0;
    const double p = CO2_Psat_t(t);
    const double hl = CO2_HsatLiq_t(t);
    const double hg = CO2_HsatGas_t(t);
    const double sl = CO2_SsatLiq_t(t);
    const double sg = CO2_SsatGas_t(t);

    // from (h, p): limited to 0..1, 1 above the critical pressure
    EXPECT_EQ(CO2_Xlqgs_hp(0.0, 8e6), 1.0);
    EXPECT_EQ(CO2_Xlqgs_hp(hl - 5000.0, p), 0.0);
    EXPECT_EQ(CO2_Xlqgs_hp(hg + 5000.0, p), 1.0);
    EXPECT_NEAR(CO2_Xlqgs_hp(0.7 * hg + 0.3 * hl, p), 0.7, 1e-4);

    // from (t, h) and (t, s): not limited, 1 above the critical temperature
    EXPECT_EQ(CO2_Xlqgs_th(31.1, 0.0), 1.0);
    EXPECT_LT(CO2_Xlqgs_th(t, hl - 5000.0), 0.0);
    EXPECT_GT(CO2_Xlqgs_th(t, hg + 5000.0), 1.0);
    EXPECT_NEAR(CO2_Xlqgs_th(t, 0.5 * (hl + hg)), 0.5, 1e-12);
    EXPECT_NEAR(CO2_Xlqgs_ts(t, 0.25 * sg + 0.75 * sl), 0.25, 1e-12);
    EXPECT_GT(CO2_Xlqgs_ts(t, sg + 10.0), 1.0);

    // two-phase values, x not limited
    EXPECT_EQ(CO2_Hlqgs_tx(t, 0.0), hl);
    EXPECT_EQ(CO2_Hlqgs_tx(t, 1.0), hg);
    EXPECT_NEAR(CO2_Hlqgs_tx(t, 1.5), hg + 0.5 * (hg - hl), 1e-6);
    EXPECT_NEAR(CO2_Slqgs_tx(t, 0.5), 0.5 * (sl + sg), 1e-9);
    EXPECT_EQ(co2LibraryStatus(), 0);
}
