// Thermodynamic identities of the MH1 and MH2 equations of state on the R22
// fixture, by central differences: the ideal-gas parts against their
// heat capacity, (dh/dp)_T = v - T (dv/dT)_p, (ds/dp)_T = -(dv/dT)_p,
// cp = (dh/dT)_p, and the residual parts vanishing for a dilute gas. The
// same fluid written for both modules must give the same differences, and
// those agree with the reference tables of R22.
#include <cmath>

#include "mh12_support.h"

using namespace mh12;

namespace {

using Mh12Identity = Mh12Fixture;

struct Module {
    const char* name;
    double energy;  // kJ in one pressure unit x m3
    double (*cp0)(double);
    double (*h0)(double);
    double (*s0)(double, double);
    double (*h)(double, double);
    double (*s)(double, double);
    double (*v)(double, double);
    double (*cp)(double, double);
    double (*pressure)(double, double);
    double (*hres)(double, double, double);
    double (*sres)(double, double, double);
    double (*cpres)(double, double);
    double (*g)(double, double);
    double states[2][2];  // (T, p) in the gas
};

const Module kModules[] = {
    {"MH1", 1.0, CP0gasT_MH1, H0gasT_MH1, S0gasTP_MH1, HgasTP_MH1, SgasTP_MH1, VgasTP_MH1, CPgasTP_MH1, EosPTV_MH1,
     HresTVP_MH1, SresTVP_MH1, CPresTV_MH1, ResGTV_MH1, {{300.0, 500.0}, {400.0, 2000.0}}},
    {"MH2", 100.0, CP0gasT_MH2, H0gasT_MH2, S0gasTP_MH2, HgasTP_MH2, SgasTP_MH2, VgasTP_MH2, CPgasTP_MH2, EosPTV_MH2,
     HresTVP_MH2, SresTVP_MH2, CPresTV_MH2, ResGTV_MH2, {{300.0, 5.0}, {400.0, 20.0}}},
};

constexpr double kTol = 1e-6;

}  // namespace

TEST_F(Mh12Identity, IdealGasPartsFollowTheirHeatCapacity)
{
    for (const Module& m : kModules) {
        for (double T : {220.0, 300.0, 420.0}) {
            const double dT = 0.01, p = m.states[0][1];
            const double dh = (m.h0(T + dT) - m.h0(T - dT)) / (2 * dT);
            const double ds = (m.s0(T + dT, p) - m.s0(T - dT, p)) / (2 * dT);
            EXPECT_LT(rel(dh, m.cp0(T)), kTol) << m.name << " T=" << T;
            EXPECT_LT(rel(ds, m.cp0(T) / T), kTol) << m.name << " T=" << T;
        }
        EXPECT_EQ(hxlibStatus, 0);
    }
}

TEST_F(Mh12Identity, RealGasDerivatives)
{
    for (const Module& m : kModules) {
        for (const auto& st : m.states) {
            const double T = st[0], p = st[1];
            const double dT = 0.01, dp = 1e-4 * p;
            const double v = m.v(T, p);
            const double dvdT = (m.v(T + dT, p) - m.v(T - dT, p)) / (2 * dT);
            const double dhdp = (m.h(T, p + dp) - m.h(T, p - dp)) / (2 * dp);
            const double dsdp = (m.s(T, p + dp) - m.s(T, p - dp)) / (2 * dp);
            const double dhdT = (m.h(T + dT, p) - m.h(T - dT, p)) / (2 * dT);
            EXPECT_LT(rel(dhdp, m.energy * (v - T * dvdT)), kTol) << m.name << " T=" << T;
            EXPECT_LT(rel(dsdp, -m.energy * dvdT), kTol) << m.name << " T=" << T;
            EXPECT_LT(rel(dhdT, m.cp(T, p)), kTol) << m.name << " T=" << T;
            EXPECT_EQ(hxlibStatus, 0) << m.name;
        }
    }
}

TEST_F(Mh12Identity, ResidualPartsVanishForADiluteGas)
{
    // In the dilute gas every residual part falls like 1/v (the second
    // virial coefficient): ten times the volume, a tenth of the value.
    for (const Module& m : kModules) {
        const double T = 300.0;
        for (double v : {1e3, 1e4}) {
            const double p = m.pressure(T, v), p10 = m.pressure(T, 10 * v);
            EXPECT_NEAR(m.hres(T, 10 * v, p10) / m.hres(T, v, p), 0.1, 1e-3) << m.name;
            EXPECT_NEAR(m.sres(T, 10 * v, p10) / m.sres(T, v, p), 0.1, 1e-3) << m.name;
            EXPECT_NEAR(m.cpres(T, 10 * v) / m.cpres(T, v), 0.1, 1e-3) << m.name;
            EXPECT_NEAR(m.g(T, 10 * v) / m.g(T, v), 0.1, 1e-3) << m.name;
        }
        EXPECT_LT(std::fabs(m.hres(T, 1e5, m.pressure(T, 1e5))), 1e-5) << m.name;
        EXPECT_LT(std::fabs(m.sres(T, 1e5, m.pressure(T, 1e5))), 1e-7) << m.name;
        EXPECT_EQ(hxlibStatus, 0);
    }
}

TEST_F(Mh12Identity, OneFluidInBothModulesGivesTheSameDifferences)
{
    // (300 K, 5 bar) to (400 K, 20 bar) and to (300 K, 1 bar).
    const double h1 = HgasTP_MH1(400.0, 2000.0) - HgasTP_MH1(300.0, 500.0);
    const double h2 = HgasTP_MH2(400.0, 20.0) - HgasTP_MH2(300.0, 5.0);
    const double s1 = SgasTP_MH1(400.0, 2000.0) - SgasTP_MH1(300.0, 500.0);
    const double s2 = SgasTP_MH2(400.0, 20.0) - SgasTP_MH2(300.0, 5.0);
    const double hp1 = HgasTP_MH1(300.0, 100.0) - HgasTP_MH1(300.0, 500.0);
    const double hp2 = HgasTP_MH2(300.0, 1.0) - HgasTP_MH2(300.0, 5.0);
    const double sp1 = SgasTP_MH1(300.0, 100.0) - SgasTP_MH1(300.0, 500.0);
    const double sp2 = SgasTP_MH2(300.0, 1.0) - SgasTP_MH2(300.0, 5.0);
    EXPECT_LT(rel(h2, h1), kTol);
    EXPECT_LT(rel(s2, s1), kTol);
    EXPECT_LT(rel(hp2, hp1), kTol);
    EXPECT_LT(rel(sp2, sp1), kTol);
    EXPECT_LT(rel(CPgasTP_MH2(350.0, 10.0), CPgasTP_MH1(350.0, 1000.0)), kTol);
    EXPECT_LT(rel(CV0gasT_MH2(350.0), CV0gasT_MH1(350.0)), kTol);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh12Identity, GasDifferencesAgreeWithTheReferenceTables)
{
    // R22, superheated gas (reference tables, multiparameter equation of
    // state): at 45 degC h = 442.7194, 437.7149, 421.1122 kJ/kg and
    // s = 2.022154, 1.861405, 1.713884 kJ/(kg K) at 1.052313, 4.979879 and
    // 15.335797 bar; at 85 degC and 4.979879 bar h = 467.1797 kJ/kg. The
    // pressure dependence is the residual part's; the fixture's equation of
    // state reproduces it within 1 %.
    for (const Module& m : kModules) {
        const double f = m.energy == 1.0 ? 100.0 : 1.0;  // bar to the module's unit
        const double T = 318.15;
        EXPECT_LT(rel(m.h(T, 1.052313 * f) - m.h(T, 15.335797 * f), 442.7194 - 421.1122), 0.01) << m.name;
        EXPECT_LT(rel(m.h(T, 4.979879 * f) - m.h(T, 15.335797 * f), 437.7149 - 421.1122), 0.01) << m.name;
        EXPECT_LT(rel(m.s(T, 1.052313 * f) - m.s(T, 15.335797 * f), 2.022154 - 1.713884), 0.005) << m.name;
        EXPECT_LT(rel(m.h(358.15, 4.979879 * f) - m.h(T, 4.979879 * f), 467.1797 - 437.7149), 0.01) << m.name;
        EXPECT_EQ(hxlibStatus, 0) << m.name;
    }
}
