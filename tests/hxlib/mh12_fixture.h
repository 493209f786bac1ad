#pragma once
// Fixture records of the MH1 and MH2 models (for their tests and
// benchmarks). The reference tables hold none of their refrigerants, so the
// modules run on R22 written in their forms: the Martin-Hou equation of the
// fitted MH0 R22 record converted from its English units (psia, ft3/lb, R)
// into K, m3/kg and kPa (MH1) or bar (MH2); the ideal-gas cp a quadratic in
// T fitted to that record's; the
// saturation lines, the liquid enthalpy and density fitted to that record's
// values in the modules' functional forms. The blends' glide is imitated:
// MH1's bubble pressure lies 3 % above the dew pressure, MH2's bubble
// temperature 3 K below the dew temperature. The transport fits are made up
// and simple, so that their values can be worked by hand.

#include <algorithm>
#include <cmath>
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

// R22 in SI: what the fixtures are made from.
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

// The equation of state, the ideal-gas cp and the constants are fixed here
// (the values worked by hand in the tests rest on them): the MH0 model's
// R22 equation converted from psia, ft3/lb and R (Tc of its exponential term
// 664.5 R), and a quadratic fitted to its ideal-gas cp over 190 .. 470 K.
// The saturation lines and the liquid come from the MH0 model as it stands.
inline const R22Source& r22Source()
{
    static const R22Source src = [] {
        R22Source s{};
        s.tc = 664.5 / 1.8;
        s.pcBar = 49.9;
        s.vc = 0.0019493;
        s.M = 86.483242266041316;
        s.Rbar = 0.00096147047688585185;
        const double A[4] = {-0.00095821288449550609, -9.2596404840544517e-06, 4.8085763300595885e-08,
                             1.4027287292731563e-09};
        const double B[4] = {6.5758579040565072e-07, 2.5162583771055847e-08, -1.5638703332549074e-10,
                             -2.9299659398988056e-12};
        const double C[4] = {-0.012890719670946632, 4.7978240572422383e-05, 7.3227035699732211e-07,
                             -2.158861637149196e-08};
        for (int i = 0; i < 4; ++i) {
            s.A[i] = A[i];
            s.B[i] = B[i];
            s.C[i] = C[i];
        }
        s.b = 0.00012485602539571554;
        s.k = 4.2;
        s.cp0[0] = 0.23193052769489669;
        s.cp0[1] = 0.0016599975284247244;
        s.cp0[2] = -8.727776894773957e-07;
        s.dipole = 1.458;
        s.acentric = 0.22021714479036469;

        const MH0ConstRecord* e = nullptr;
        for (const MH0ConstRecord& r : mh0Records)
            if (r.id == 6) e = &r;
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

}  // namespace mh12
