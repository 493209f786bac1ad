#pragma once
// Fixture records of the MH1 and MH2 models. The reference tables hold none
// of their refrigerants, so the tests run the modules on R22 written in their
// forms: the Martin-Hou equation of the fitted MH0 R22 record converted from
// its English units (psia, ft3/lb, R) into K, m3/kg and kPa (MH1) or bar
// (MH2); the ideal-gas cp a quadratic in T fitted to that record's; the
// saturation lines, the liquid enthalpy and density fitted to that record's
// values in the modules' functional forms. The blends' glide is imitated:
// MH1's bubble pressure lies 3 % above the dew pressure, MH2's bubble
// temperature 3 K below the dew temperature. The transport fits are made up
// and simple, so that their values can be worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "hxlib.h"
#include "hxlib_core.h"
#include "marhou0/marhou0.h"
#include "marhou1/marhou1.h"
#include "marhou2/marhou2.h"
#include "marhou2/mh_family.h"

namespace mh12 {

constexpr int kRowR407A = 25;
constexpr int kRowR407B = 26;
constexpr int kRowR410A = 29;
constexpr int kRowR508B = 33;
constexpr double kT0 = 273.15;

inline double rel(double a, double b)
{
    return std::fabs(a - b) / std::fabs(b);
}

// Least-squares polynomial of degree n - 1 through (x, y), by the normal
// equations (well enough conditioned for the small degrees used here).
inline std::vector<double> polyFit(const std::vector<double>& x, const std::vector<double>& y, int n)
{
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    for (size_t k = 0; k < x.size(); ++k) {
        std::vector<double> pw(2 * n, 1.0);
        for (int i = 1; i < 2 * n; ++i) pw[i] = pw[i - 1] * x[k];
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) a[i][j] += pw[i + j];
            a[i][n] += pw[i] * y[k];
        }
    }
    for (int c = 0; c < n; ++c) {
        int piv = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
        std::swap(a[c], a[piv]);
        for (int r = 0; r < n; ++r) {
            if (r == c) continue;
            const double f = a[r][c] / a[c][c];
            for (int j = c; j <= n; ++j) a[r][j] -= f * a[c][j];
        }
    }
    std::vector<double> out(n);
    for (int i = 0; i < n; ++i) out[i] = a[i][n] / a[i][i];
    return out;
}

// R22 of the MH0 model, in SI: what the fixtures are made from.
struct R22Source {
    double tc;                 // K, of the exponential term
    double pcBar, vc, M, Rbar; // bar, m3/kg, kg/kmol, bar m3/(kg K)
    double A[4], B[4], C[4];   // in bar, m3/kg, K
    double b, k;
    std::vector<double> T;     // saturation temperatures of the fits, K
    std::vector<double> pBar;  // MH0's saturation pressure there
    std::vector<double> hLiq;  // kJ/kg
    std::vector<double> rhoLiq;
    double cp0[3];             // kJ/(kg K), quadratic in T
    double hVap0, sVap0;       // saturated vapour at 0 degC, kJ/kg and kJ/(kg K)
    double dipole, acentric;
};

inline const R22Source& r22Source()
{
    static const R22Source src = [] {
        const MH0ConstRecord* e = nullptr;
        for (const MH0ConstRecord& r : mh0Records)
            if (r.id == 6) e = &r;
        R22Source s{};
        const double q = 16.01845;             // ft3/lb per m3/kg
        const double cp = 1e-5 / 0.00014503768;  // bar per psia
        s.tc = e->tcEos / 1.8;
        s.b = e->eosb / q;
        s.k = e->eosk;
        s.Rbar = cp * e->rgas * 1.8 / q;
        for (int i = 1; i <= 4; ++i) {
            const double qi = std::pow(q, i + 1);
            s.A[i - 1] = cp * e->eosA[i] / qi;
            s.B[i - 1] = cp * 1.8 * e->eosB[i] / qi;
            s.C[i - 1] = cp * e->eosC[i] / qi;
        }
        s.pcBar = e->pcrit;
        s.vc = e->vcrit;
        s.M = 8314.3 / e->rspec;
        s.dipole = e->dipole;
        s.acentric = e->acentric;

        const MH0ConstRecord* saved = mh0Cur;
        const int savedCheck = hxlibInputCheck;
        hxlibInputCheck = 0;
        MH0UseRecord(e);
        for (double T = 195.0; T <= 356.0; T += 2.5) {
            const double t = T - kT0;
            s.T.push_back(T);
            s.pBar.push_back(Psat_MH0(t) / 1e5);
            s.hLiq.push_back(Hliq_MH0(t) / 1000.0);
            s.rhoLiq.push_back(1.0 / Vliq_MH0(t));
        }
        std::vector<double> Tg, cpg;
        for (double T = 190.0; T <= 470.0; T += 10.0) {
            Tg.push_back(T);
            cpg.push_back((CV0gas_MH0(T - kT0) + e->rspec) / 1000.0);
        }
        const std::vector<double> c = polyFit(Tg, cpg, 3);
        for (int i = 0; i < 3; ++i) s.cp0[i] = c[i];
        s.hVap0 = Hsatgas_MH0(0.0) / 1000.0;
        s.sVap0 = Ssatgas_MH0(0.0) / 1000.0;
        MH0UseRecord(saved);
        hxlibInputCheck = savedCheck;
        return s;
    }();
    return src;
}

// The limits both fixtures share, in K, m3/kg, kJ/kg and kJ/(kg K).
template <class Rec>
void fixtureShape(Rec& r, const R22Source& s)
{
    r.id = 0;
    r.name = "fixture";
    r.composition = "R22";
    r.molw = s.M;
    r.dipole = s.dipole;
    r.acentric = s.acentric;
    r.tcrit = s.tc;
    r.vcrit = s.vc;
    r.rhocrit = 1.0 / s.vc;
    r.tsatmin = 200.0;
    r.tsatmax = 340.0;
    r.tgasmax = 450.0;
    r.hmin = 50.0;
    r.hliqmax = 300.0;
    r.hgasmin = 350.0;
    r.hmax = 600.0;
    r.smin = 0.5;
    r.sliqmax = 1.5;
    r.sgasmin = 1.6;
    r.sgasmax = 2.0;
    r.smax = 2.6;
    r.vmin = 0.0005;
    r.vgasmin = 0.0015;
    r.vsatgasmax = 1.3;
    r.vmax = 5.0;
    r.eosb = s.b;
    r.eosk = s.k;
    r.hliqofs = 0.1;
    std::vector<double> y;
    for (double T : s.T) y.push_back(std::cbrt(1.0 - T / s.tc) - r.hliqofs);
    const std::vector<double> h = polyFit(y, s.hLiq, 6);
    for (int i = 0; i < 6; ++i) r.hliq[i] = h[i];
    r.supplied = true;
}

// MH1: kPa. Transport fits over -50 .. 60 degC.
inline const MH1ConstRecord& mh1Fixture()
{
    static const MH1ConstRecord rec = [] {
        const R22Source& s = r22Source();
        MH1ConstRecord r{};
        fixtureShape(r, s);
        r.number = 22;
        r.pcrit = s.pcBar * 100.0;
        r.rgas = s.Rbar * 100.0;
        for (int i = 0; i < 4; ++i) {
            const double f = 100.0;  // kPa per bar
            r.eosA[i] = s.A[i] * f;
            r.eosB[i] = s.B[i] * f;
            r.eosC[i] = s.C[i] * f;
        }
        r.cp0[0] = s.cp0[0];
        r.cp0[1] = s.cp0[1];
        r.cp0[2] = s.cp0[2];
        r.cp0[3] = 0.0;
        r.pliqofs = r.pgasofs = 0.2;
        std::vector<double> y, pl, pg, x, rho;
        for (size_t i = 0; i < s.T.size(); ++i) {
            const double Tr = s.T[i] / s.tc;
            y.push_back(1.0 - Tr - 0.2);
            pg.push_back(Tr * std::log(s.pBar[i] * 100.0 / r.pcrit));
            pl.push_back(Tr * std::log(1.03 * s.pBar[i] * 100.0 / r.pcrit));
            x.push_back(std::cbrt(1.0 - Tr));
            rho.push_back(s.rhoLiq[i] / r.rhocrit);
        }
        const std::vector<double> cg = polyFit(y, pg, 6), cl = polyFit(y, pl, 6), cr = polyFit(x, rho, 5);
        for (int i = 0; i < 6; ++i) {
            r.pgas[i] = cg[i];
            r.pliq[i] = cl[i];
        }
        for (int i = 0; i < 5; ++i) r.rholiq[i] = cr[i];
        r.tcliq = MH1SatFit{0, -50, 60, 3, {0.1, -4e-4, -2e-6}};
        r.tcgas = MH1SatFit{0, -50, 60, 2, {0.0095, 6e-5}};
        r.dvliq = MH1SatFit{0, -50, 60, 2, {-1.77, -0.011}};
        r.dvgas = MH1SatFit{1, -50, 60, 2, {12.6, 0.045}};
        r.stliq = MH1SatFit{0, -50, 60, 2, {11.6, -0.16}};
        // Enthalpy and entropy constants: the saturated vapour of MH0's R22 at 0 degC.
        r.href = r.sref = 0.0;
        MH1UseRecord(&r);
        const int check = hxlibInputCheck;
        hxlibInputCheck = 0;
        // The saturation temperatures are solved between 2 K inside the
        // range (the dew line up to 0.5 K): the pressure range is what both
        // lines reach there.
        r.psatmin = PsatliqT_MH1(r.tsatmin + 2.0);
        r.psatmax = std::min(PsatliqT_MH1(r.tsatmax - 2.0), PsatgasT_MH1(r.tsatmax - 0.5));
        r.href = s.hVap0 - HsatgasT_MH1(kT0);
        r.sref = s.sVap0 - SsatgasT_MH1(kT0);
        hxlibInputCheck = check;
        MH1UseRecord(nullptr);
        hxlibStatus = 0;
        return r;
    }();
    return rec;
}

// MH2: bar. Transport fits over -50 .. 60 degC, dilute-gas fits -50 .. 260.
inline const MH2ConstRecord& mh2Fixture()
{
    static const MH2ConstRecord rec = [] {
        const R22Source& s = r22Source();
        MH2ConstRecord r{};
        fixtureShape(r, s);
        r.number = 7407;
        r.pcrit = s.pcBar;
        r.rgas = r.rgas0 = s.Rbar;
        for (int i = 0; i < 4; ++i) {
            r.eosA[i] = s.A[i];
            r.eosB[i] = s.B[i];
            r.eosC[i] = s.C[i];
        }
        r.cp0[0] = s.cp0[0];
        r.cp0[1] = s.cp0[1];
        r.cp0[2] = s.cp0[2];
        r.cp0[3] = 0.0;
        std::vector<double> L, x, rho;
        for (size_t i = 0; i < s.T.size(); ++i) {
            L.push_back(std::log(s.pBar[i]));
            x.push_back(std::cbrt(1.0 - s.T[i] / s.tc));
            rho.push_back(s.rhoLiq[i]);
        }
        const std::vector<double> cg = polyFit(L, s.T, 4), cr = polyFit(x, rho, 5);
        for (int i = 0; i < 4; ++i) r.tgasp[i] = r.tliqp[i] = r.tmidp[i] = cg[i];
        r.tliqp[0] -= 3.0;
        r.tmidp[0] -= 1.5;
        for (int i = 0; i < 5; ++i) r.rholiq[i] = cr[i];
        r.tcliq = MHSatFit{0, -50, 60, 3, {0.1, -4e-4, -2e-6, 0, 0}};
        r.tcgas = MHSatFit{0, -50, 60, 2, {-0.0062, 6e-5, 0, 0, 0}};
        r.dvliq = MHSatFit{0, -50, 60, 2, {-1.77, -0.011, 0, 0, 0}};
        r.dvgas = MHSatFit{1, -50, 60, 2, {-0.0002, 4.5e-5, 0, 0, 0}};
        r.stliq = MHSatFit{0, -50, 60, 2, {11.6, -0.16, 0, 0, 0}};
        r.tcdil = MHSatFit{0, -50, 260, 2, {-0.006, 5.5e-5, 0, 0, 0}};
        r.dvdil = MHSatFit{0, -50, 260, 2, {-0.0002, 4.5e-5, 0, 0, 0}};
        r.href = r.sref = 0.0;
        MH2UseRecord(&r);
        const int check = hxlibInputCheck;
        hxlibInputCheck = 0;
        // The saturation pressures are solved inside the pressure range:
        // it reaches a little beyond the dew pressure at the lowest and the
        // bubble pressure at the highest saturation temperature.
        r.psatmin = 0.05;
        r.psatmax = 49.0;
        const double pmin = PsatgasT_MH2(r.tsatmin), pmax = PsatliqT_MH2(r.tsatmax);
        r.psatmin = pmin - 0.01;
        r.psatmax = pmax + 0.01;
        r.href = s.hVap0 - HsatgasT_MH2(kT0);
        r.sref = s.sVap0 - SsatgasT_MH2(kT0);
        hxlibInputCheck = check;
        MH2UseRecord(nullptr);
        hxlibStatus = 0;
        return r;
    }();
    return rec;
}

// A clean library with range checks on, extrapolation by straight lines,
// and both fixtures installed.
class Mh12Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        hxlibInputCheck = 1;
        hxlibExtOption = HX_EXT_EXTRA;
        MH1UseRecord(&mh1Fixture());
        MH2UseRecord(&mh2Fixture());
        hxlibStatus = 0;
    }
    void TearDown() override
    {
        MH1UseRecord(nullptr);
        MH2UseRecord(nullptr);
        hxlibResetState();
    }
};

}  // namespace mh12
