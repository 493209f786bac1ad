// Carbon-dioxide equation of state and library core: derivatives against
// finite differences, thermodynamic identities, published gas properties,
// saturation fits, the range check and the solver caches.
#include <cmath>
#include <functional>

#include "co2_support.h"

namespace {

struct TauOmega {
    double tau;
    double omega;
};

// Points across gas, critical region and liquid; none exactly on tau = 1.
const TauOmega kPoints[] = {
    {1.3, 0.1}, {1.1, 0.5}, {1.011, 1.05}, {1.009, 0.95}, {0.8, 1.5}, {0.6, 2.5}, {1.35, 2.6}, {0.3, 0.01},
};

double central(const std::function<double(double)>& f, double x, double h)
{
    return (f(x + h) - f(x - h)) / (2.0 * h);
}

void expectClose(double analytic, double numeric, const char* what, const TauOmega& p, int mode)
{
    const double tol = 1e-5 * std::max(1.0, std::fabs(numeric));
    EXPECT_NEAR(analytic, numeric, tol) << what << " at tau " << p.tau << " omega " << p.omega << " mode " << mode;
}

}  // namespace

TEST_F(Co2Test, HelmholtzDerivativesAgreeWithFiniteDifferences)
{
    const double h = 1e-5;
    for (int mode : {0, 1}) {
        CO2_SetEosMode(mode);
        for (const TauOmega& p : kPoints) {
            const double t = p.tau;
            const double w = p.omega;
            expectClose(CO2_ResA_t(t, w), central([&](double x) { return CO2_ResA(x, w); }, t, h), "A_t", p, mode);
            expectClose(CO2_ResA_tt(t, w), central([&](double x) { return CO2_ResA_t(x, w); }, t, h), "A_tt", p,
                        mode);
            expectClose(CO2_ResS(t, w), central([&](double x) { return CO2_ResA(t, x); }, w, h), "S", p, mode);
            expectClose(CO2_ResS_w(t, w), central([&](double x) { return CO2_ResS(t, x); }, w, h), "S_w", p, mode);
            expectClose(CO2_ResS_ww(t, w), central([&](double x) { return CO2_ResS_w(t, x); }, w, h), "S_ww", p,
                        mode);
            expectClose(CO2_ResS_www(t, w), central([&](double x) { return CO2_ResS_ww(t, x); }, w, h), "S_www", p,
                        mode);
            expectClose(CO2_ResS_t(t, w), central([&](double x) { return CO2_ResS(x, w); }, t, h), "S_t", p, mode);
        }
    }
}

TEST_F(Co2Test, DerivativesAreFiniteAtTheReducingPoint)
{
    for (int mode : {0, 1, 2}) {
        CO2_SetEosMode(mode);
        for (double w : {1.0, 0.0, 0.5}) {
            for (double (*f)(double, double) : {CO2_ResA, CO2_ResA_t, CO2_ResA_tt, CO2_ResS, CO2_ResS_w,
                                                CO2_ResS_ww, CO2_ResS_www, CO2_ResS_t}) {
                EXPECT_TRUE(std::isfinite(f(1.0, w))) << "mode " << mode << " omega " << w;
                EXPECT_TRUE(std::isfinite(f(0.9, 1.0))) << "mode " << mode;
            }
        }
    }
    // tau exactly 1 is evaluated just beside it
    EXPECT_DOUBLE_EQ(CO2_ResA_tt(1.0, 0.7), CO2_ResA_tt(1.0 + 1e-6, 0.7));
}

TEST_F(Co2Test, CriticalRegionChoosesTheCoefficientSet)
{
    EXPECT_EQ(CO2_InCritRegion(1.005, 0.5), 1);
    EXPECT_EQ(CO2_InCritRegion(0.9, 1.1), 1);
    EXPECT_EQ(CO2_InCritRegion(0.995, 3.0), 1);
    EXPECT_EQ(CO2_InCritRegion(1.0051, 0.8999), 0);

    // mode 2 follows the region: set 1 inside, set 0 outside
    const auto valueIn = [](int mode, double t, double w) {
        CO2_SetEosMode(mode);
        return CO2_ResS(t, w);
    };
    EXPECT_EQ(valueIn(2, 1.005, 0.5), valueIn(1, 1.005, 0.5));
    EXPECT_NE(valueIn(2, 1.005, 0.5), valueIn(0, 1.005, 0.5));
    EXPECT_EQ(valueIn(2, 1.0051, 0.8999), valueIn(0, 1.0051, 0.8999));
    EXPECT_NE(valueIn(2, 1.0051, 0.8999), valueIn(1, 1.0051, 0.8999));
}

TEST_F(Co2Test, PressureDerivativesAgreeWithFiniteDifferences)
{
    CO2_SetEosMode(0);
    struct State {
        double v;  // m3/kg
        double T;  // K
    };
    for (const State s : {State{0.05, 300.0}, State{0.0011, 260.0}, State{0.003, 330.0}, State{0.5, 700.0}}) {
        const auto p = [&](double v) { return CO2_P_vT(1000.0 * v, s.T); };
        const double hv = s.v * 1e-4;
        const double t = s.T - 273.15;
        const double dpdv = central(p, s.v, hv);
        const double d2 = (p(s.v + hv) - 2.0 * p(s.v) + p(s.v - hv)) / (hv * hv);
        const double d3 = (p(s.v + 2 * hv) - 2 * p(s.v + hv) + 2 * p(s.v - hv) - p(s.v - 2 * hv)) / (2 * hv * hv * hv);
        EXPECT_NEAR(CO2_dPdv_vt(s.v, t) / dpdv, 1.0, 1e-6) << s.v;
        EXPECT_NEAR(CO2_d2Pdv2(1000.0 * s.v, s.T) / d2, 1.0, 1e-4) << s.v;
        EXPECT_NEAR(CO2_d3Pdv3(1000.0 * s.v, s.T) / d3, 1.0, 1e-3) << s.v;
        const double dpdT = central([&](double T) { return CO2_P_vT(1000.0 * s.v, T); }, s.T, 1e-3);
        EXPECT_NEAR(CO2_dPdT_vt(s.v, t) / dpdT, 1.0, 1e-6) << s.v;
    }

    // the omega forms are the second and third omega-derivatives of the
    // pressure, scaled by the mechanical reducing volume (and 1000)
    const double T = 280.0;
    const double c = CO2_V_RED_MECH;
    for (double w : {0.3, 1.6, 2.3}) {
        const auto p = [&](double x) { return CO2_P_rhoT(1000.0 * x / c, T); };
        const double h = 1e-3;
        const double d2 = (p(w + h) - 2.0 * p(w) + p(w - h)) / (h * h);
        const double d3 = (p(w + 2 * h) - 2 * p(w + h) + 2 * p(w - h) - p(w - 2 * h)) / (2 * h * h * h);
        const double rho = 1000.0 * w / c;
        EXPECT_NEAR(CO2_d2Pdw2_rhoT(rho, T) / (c * d2), 1.0, 1e-5) << w;
        EXPECT_NEAR(CO2_d3Pdw3_rhoT(rho, T) / (1000.0 * c * d3), 1.0, 1e-4) << w;
    }
}

// Per-kilogram state functions at (v m3/kg, T K).
namespace {
double H(double v, double T) { return CO2_Hm_vT(1000.0 * v, T) / CO2_M; }
double U(double v, double T) { return CO2_Um_vT(1000.0 * v, T) / CO2_M; }
double S(double v, double T) { return CO2_Sm_vT(1000.0 * v, T) / CO2_M; }
double P(double v, double T) { return CO2_P_vT(1000.0 * v, T); }
}  // namespace

// The caloric functions reduce the density with 2.137594 dm3/kg and the
// pressure with 2.136752 dm3/kg, so identities that mix the two hold to a few
// parts in 1e4; the ideal-gas entropy polynomial is a fit whose temperature
// derivative wanders by up to a few percent of cv.
TEST_F(Co2Test, ThermodynamicIdentitiesHold)
{
    struct State {
        double v;
        double T;
    };
    for (const State s : {State{0.05, 300.0}, State{0.02, 250.0}, State{0.00095, 250.0}, State{0.0011, 280.0},
                          State{0.01, 400.0}, State{0.5, 600.0}, State{0.0015, 350.0}}) {
        const double dv = s.v * 1e-5;
        const double dT = s.T * 1e-5;
        const double dsdv = (S(s.v + dv, s.T) - S(s.v - dv, s.T)) / (2 * dv);
        const double dpdT = (P(s.v, s.T + dT) - P(s.v, s.T - dT)) / (2 * dT);
        const double dudv = (U(s.v + dv, s.T) - U(s.v - dv, s.T)) / (2 * dv);
        const double dudT = (U(s.v, s.T + dT) - U(s.v, s.T - dT)) / (2 * dT);
        const double dhdv = (H(s.v + dv, s.T) - H(s.v - dv, s.T)) / (2 * dv);
        const double dpdv = (P(s.v + dv, s.T) - P(s.v - dv, s.T)) / (2 * dv);
        const double cv = CO2_Cvm_vT(1000.0 * s.v, s.T) / CO2_M;

        EXPECT_NEAR(dsdv / dpdT, 1.0, 2e-3) << "Maxwell at v " << s.v << " T " << s.T;
        EXPECT_NEAR(dudv / (s.T * dpdT - P(s.v, s.T)), 1.0, 2e-3) << "energy equation at v " << s.v;
        EXPECT_NEAR(dudT / cv, 1.0, 5e-4) << "cv at v " << s.v;
        EXPECT_NEAR(dhdv / (s.T * dsdv + s.v * dpdv), 1.0, 5e-3) << "dh = T ds + v dp at v " << s.v;
    }

    // cp as the isobaric derivative of the enthalpy
    for (const auto& tp : {std::pair<double, double>{20.0, 2e6}, {-30.0, 5e6}, {100.0, 1e7}}) {
        const double dh = (CO2_H_tp(tp.first + 0.01, tp.second) - CO2_H_tp(tp.first - 0.01, tp.second)) / 0.02;
        EXPECT_NEAR(CO2_CP_tp(tp.first, tp.second) / dh, 1.0, 2e-3) << tp.first;
    }
}

TEST_F(Co2Test, EnthalpyChangeEqualsTdsPlusVdpAlongPaths)
{
    const int n = 400;
    // isotherms in the gas and in the compressed liquid
    struct Isotherm {
        double t, p0, p1;
    };
    for (const Isotherm c : {Isotherm{-20.0, 2e5, 1.5e6}, Isotherm{50.0, 2e5, 6e6}, Isotherm{0.0, 4e6, 1e8}}) {
        const double T = c.t + 273.15;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double pa = c.p0 + (c.p1 - c.p0) * i / n;
            const double pb = c.p0 + (c.p1 - c.p0) * (i + 1) / n;
            sum += T * (CO2_S_tp(c.t, pb) - CO2_S_tp(c.t, pa)) + 0.5 * (CO2_V_tp(c.t, pa) + CO2_V_tp(c.t, pb)) * (pb - pa);
        }
        const double dh = CO2_H_tp(c.t, c.p1) - CO2_H_tp(c.t, c.p0);
        EXPECT_NEAR(dh, sum, 1e-3 * std::fabs(c.p1 - c.p0) * CO2_V_tp(c.t, c.p0)) << "isotherm " << c.t;
    }
    // isobars through the gas: within the fit of the ideal-gas entropy
    for (const auto& c : {std::pair<double, double>{1e5, -50.0}, {2e6, -10.0}, {5e6, 20.0}}) {
        const double p = c.first;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double ta = c.second + 100.0 * i / n;
            const double tb = c.second + 100.0 * (i + 1) / n;
            sum += 0.5 * (ta + tb + 2 * 273.15) * (CO2_S_tp(tb, p) - CO2_S_tp(ta, p));
        }
        const double dh = CO2_H_tp(c.second + 100.0, p) - CO2_H_tp(c.second, p);
        EXPECT_NEAR(sum / dh, 1.0, 0.01) << "isobar " << p;
    }
}

// Published gas-phase values of carbon dioxide (reference equation of state).
TEST_F(Co2Test, GasPropertiesMatchPublishedValues)
{
    struct Ref {
        double t, pBar, rho, h, cp;  // degC, bar, kg/m3, kJ/kg, kJ/(kg K)
    };
    const Ref pairs[][2] = {
        {{-35, 10.04495728, 25.27711857, 440.4250943, 1.008615256}, {15, 10.04495728, 19.59313037, 487.8713501, 0.9226050209}},
        {{5, 34.85140758, 92.00223831, 439.585588, 1.63372196}, {95, 34.85140758, 54.9148831, 546.3550234, 1.054026216}},
        {{45, 57.29052581, 132.0097191, 464.4441711, 1.588420886}, {120, 57.29052581, 86.87860592, 559.5384968, 1.134417946}},
    };
    for (const auto& pr : pairs) {
        for (const Ref& r : pr) {
            const double p = r.pBar * 1e5;
            EXPECT_NEAR(relDev(1.0 / CO2_V_tp(r.t, p), r.rho), 0.0, 0.002) << "density at " << r.t << " C " << r.pBar;
            EXPECT_NEAR(relDev(CO2_CP_tp(r.t, p) / 1000.0, r.cp), 0.0, 0.025) << "cp at " << r.t << " C " << r.pBar;
        }
        // the model has its own reference state: compare enthalpy differences
        const double p = pr[0].pBar * 1e5;
        const double dh = (CO2_H_tp(pr[1].t, p) - CO2_H_tp(pr[0].t, p)) / 1000.0;
        EXPECT_NEAR(relDev(dh, pr[1].h - pr[0].h), 0.0, 0.01) << "enthalpy rise at " << pr[0].pBar << " bar";
    }
    // nearly ideal gas: within 0.3 % below R T / v
    const double ideal = 0.18892272 * 300.0 / 1000.0 * 1e6;
    EXPECT_LT(CO2_P_vT(1000.0, 300.0), ideal);
    EXPECT_GT(CO2_P_vT(1000.0, 300.0), ideal * 0.997);
}

TEST_F(Co2Test, SaturationFitsGivePublishedValues)
{
    const CO2SatFit f = CO2_SatFits(250.0);
    EXPECT_NEAR(f.p, 1.786e6, 0.002e6);
    EXPECT_NEAR(CO2_M / f.vmLiq * 1000.0, 1051.0, 2.0);
    EXPECT_NEAR(CO2_M / f.vmGas * 1000.0, 47.0, 0.5);
    EXPECT_NEAR(CO2_SatFits(218.15).p, 5.545e5, 0.001e5);

    CO2_SatState(250.0);
    EXPECT_EQ(CO2_Sat.T, 250.0);
    EXPECT_EQ(CO2_Sat.p, f.p);
    EXPECT_DOUBLE_EQ(CO2_Sat.vLiq, f.vmLiq / CO2_M);
    EXPECT_DOUBLE_EQ(CO2_Sat.vGas, f.vmGas / CO2_M);
}

TEST_F(Co2Test, RangeCheckSetsStatusAndLevel)
{
    struct Case {
        double T, p;
        int pass, status, level;
    };
    const Case cases[] = {
        {300.0, 1e5, 1, 0, 0},      {218.0, 1e5, 1, 0, 1},      {1400.0, 1e5, 1, 0, 1},
        {300.0, 1000.0, 1, 0, 1},   {300.0, 1.2e8, 1, 0, 1},    {217.99, 1e5, 0, 10, 2},
        {1400.01, 1e5, 0, 11, 2},   {300.0, 999.0, 0, 20, 2},   {200.0, 1.3e8, 0, 21, 2},
        {200.0, 500.0, 0, 20, 2},   {NAN, 1e5, 0, 10, 2},       {300.0, NAN, 0, 20, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CO2_CheckRange(c.T, c.p), c.pass) << c.T << " " << c.p;
        EXPECT_EQ(CO2_Status, c.status) << c.T << " " << c.p;
        EXPECT_EQ(CO2_RangeLevel, c.level) << c.T << " " << c.p;
    }
    // error level 1 refuses values on a limit too
    CO2_SetErrorLevel(1);
    EXPECT_EQ(CO2_CheckRange(218.0, 1e5), 0);
    EXPECT_EQ(CO2_CheckRange(250.0, 1e5), 1);
}

TEST_F(Co2Test, VolumeSolverFindsThePhaseOfTheState)
{
    struct Case {
        double T, p;
        bool liquid;
    };
    for (const Case c : {Case{250.0, 1.9e6, true}, Case{250.0, 1.7e6, false}, Case{220.0, 1e8, true},
                         Case{300.0, 1e5, false}, Case{300.0, 7e6, true}, Case{350.0, 5e6, false},
                         Case{320.0, 1.2e7, true}, Case{1000.0, 2000.0, false}}) {
        const double v = CO2_Vpt(c.p, c.T);
        EXPECT_NEAR(relDev(CO2_P_vT(v, c.T), c.p), 0.0, 1e-4) << c.T << " " << c.p;
        EXPECT_EQ(v < 2.0, c.liquid) << c.T << " " << c.p << " v " << v;
        EXPECT_TRUE(CO2_Message.empty()) << CO2_Message;
    }
    // a supercritical gas below the critical pressure, whatever saturation
    // state the cache holds
    for (double Tcache : {218.15, 260.0, 303.15}) {
        CO2_SatState(Tcache);
        CO2_VolCache = CO2VolCache();
        const double v = CO2_Vpt(5e6, 320.0);
        EXPECT_NEAR(relDev(CO2_P_vT(v, 320.0), 5e6), 0.0, 1e-4) << Tcache;
    }
}

TEST_F(Co2Test, CachesAnswerRepeatedStates)
{
    const double v = CO2_Vpt(3e6, 280.0);
    // a marked entry shows that the next call answers from the cache
    CO2_VolCache.v = 12.345;
    EXPECT_EQ(CO2_Vpt(3e6 + 1e-7, 280.0 + 1e-7), 12.345);
    EXPECT_NE(CO2_Vpt(3e6 + 1.0, 280.0), 12.345);
    EXPECT_NEAR(CO2_Vpt(3e6, 280.0), v, 1e-6 * v);

    const double ps = CO2_Psat_t(-10.0);
    CO2_Sat.T = 111.0;  // marked: the cached pressure still belongs to it
    EXPECT_EQ(CO2_Tsat(ps), 111.0);
    CO2_Sat.p = -999.0;
    EXPECT_NEAR(CO2_Tsat(ps), 263.15, 1e-3);
}

TEST_F(Co2Test, SaturationTemperatureSolverReportsFailure)
{
    // below the triple point the solver runs into its lower limit: the
    // estimate from the extrapolated fit stands, with the solver message
    const double T = CO2_Tsat(1e5);
    EXPECT_NEAR(T, 186.2, 0.5);
    EXPECT_EQ(CO2_Message.rfind("Solve IKKE OK fra Tsat. T1: 186.", 0), 0u) << CO2_Message;
    EXPECT_NE(CO2_Message.find(", T2: 294.2"), std::string::npos) << CO2_Message;
    EXPECT_EQ(co2LibraryStatus(), 0);
    // the cache holds the state of the returned estimate
    EXPECT_EQ(CO2_Sat.T, T);
}
