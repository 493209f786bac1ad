// Ammonia model: the equation of state, its derived quantities, the auxiliary
// saturation equations, the volume solver and the phase-equilibrium solvers.
#include "nh3/vdi.h"
#include "nh3/vdi_internal.h"

#include <cmath>
#include <cstdio>

namespace nh3 {

namespace {

// The coefficient set as SetupVDI writes it.
constexpr Coefficients kCoefficients = {
    // a_i
    {0.0,
     8.400593042, -73.03933239, 58.557675838, 20.511632442, -1.811120495,
     3.022477686, -93.754777908, 168.176174164, -124.053924561, 189.867265701,
     -361.479595184, 753.238174438, -651.657173157, -558.692939758, -191.391027451,
     232.55541229, 1856.22746277, -1416.29397583, 12.28974807, -237.82527161,
     338.01672363, -199.99126625, -1434.24581909, 7526.68713379, -8013.73413086,
     -948.2144394, 8127.4113769, -20724.4030762, 14718.1384277, 9248.4832764,
     -9815.359375},
    // d_i
    {0, 1, 1, 1, 1, 1, 2, 2, 3, 4, 5, 5, 7, 9, 9, 10, 11, 12, 14,
     1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4},
    // t_i
    {0, 1, 2, 3, 6, 9, 0, 4, 2, 1, 1, 2, 3, 3, 5, 1, 1, 5, 5,
     2, 5, 6, 7, 5, 6, 7, 3, 4, 5, 6, 6, 7},
    17.0, 10000.0, 1000000.0,
    {0.0, 0.002396612, -0.003918963, 0.010058721, -0.025089557, 0.016458423},
    {0.0, 4.111814, 0.219794, 1.001259, -0.2468087, 0.02888955, -0.001479979},
    -3.1465228, 11.038443,
    405.4,
    {0.20934, 0.567267, -0.0834902, 0.241904, -0.0170017},
    {-1.543159, 0.244396, -19.043976, 68.659386, -164.256, 197.8132, -106.3088, -53.5888},
    405.5, 113.5304,
    {-7.28322, 1.5716, -1.85672, -2.39312},
};

constexpr int kPolyTerms = 18;
constexpr int kTerms = 31;

// alpha_r and all its first and second derivatives in one pass.
struct Residual {
    double a = 0, d = 0, dd = 0, t = 0, tt = 0, dt = 0;
};

Residual residual(double tau, double rho)
{
    const Coefficients& c = coef;
    double tp[10];  // tau^0 .. tau^9
    tp[0] = 1.0;
    for (int k = 1; k < 10; ++k) tp[k] = tp[k - 1] * tau;
    double rp[15];  // rho^0 .. rho^14
    rp[0] = 1.0;
    for (int k = 1; k < 15; ++k) rp[k] = rp[k - 1] * rho;

    Residual r;
    // Plain polynomial terms.
    for (int i = 1; i <= kPolyTerms; ++i) {
        const int d = c.d[i], t = c.t[i];
        const double ai = c.a[i];
        const double tT = tp[t];
        const double tT1 = t > 0 ? t * tp[t - 1] : 0.0;
        const double tT2 = t > 1 ? t * (t - 1) * tp[t - 2] : 0.0;
        const double rD = rp[d];
        const double rD1 = d * rp[d - 1];
        const double rD2 = d > 1 ? d * (d - 1) * rp[d - 2] : 0.0;
        r.a += ai * tT * rD;
        r.d += ai * tT * rD1;
        r.dd += ai * tT * rD2;
        r.t += ai * tT1 * rD;
        r.tt += ai * tT2 * rD;
        r.dt += ai * tT1 * rD1;
    }

    // Polynomial terms under exp(-g1 rho^2): f = S e, e' = -2 g rho e.
    {
        double S = 0, Sd = 0, Sdd = 0, St = 0, Stt = 0, Sdt = 0;
        for (int i = kPolyTerms + 1; i <= kTerms; ++i) {
            const int d = c.d[i], t = c.t[i];
            const double ai = c.a[i];
            const double tT = tp[t];
            const double tT1 = t * tp[t - 1];
            const double tT2 = t > 1 ? t * (t - 1) * tp[t - 2] : 0.0;
            const double rD = rp[d];
            const double rD1 = d * rp[d - 1];
            const double rD2 = d > 1 ? d * (d - 1) * rp[d - 2] : 0.0;
            S += ai * tT * rD;
            Sd += ai * tT * rD1;
            Sdd += ai * tT * rD2;
            St += ai * tT1 * rD;
            Stt += ai * tT2 * rD;
            Sdt += ai * tT1 * rD1;
        }
        const double g = c.g1;
        const double e = std::exp(-g * rho * rho);
        const double q = -2.0 * g * rho;                      // e'/e
        const double q2 = 4.0 * g * g * rho * rho - 2.0 * g;  // e''/e
        r.a += S * e;
        r.d += (Sd + q * S) * e;
        r.dd += (Sdd + 2.0 * q * Sd + q2 * S) * e;
        r.t += St * e;
        r.tt += Stt * e;
        r.dt += (Sdt + q * St) * e;
    }

    // Gaussian density terms: (b1 tau + b2 tau^2) e2 + (b3 + b4 tau + b5 tau^2) e3.
    auto gaussian = [&](double g, double P, double Pt, double Ptt) {
        const double e = std::exp(-g * rho * rho);
        const double q = -2.0 * g * rho;
        const double q2 = 4.0 * g * g * rho * rho - 2.0 * g;
        r.a += P * e;
        r.d += q * P * e;
        r.dd += q2 * P * e;
        r.t += Pt * e;
        r.tt += Ptt * e;
        r.dt += q * Pt * e;
    };
    gaussian(c.g2, c.b[1] * tau + c.b[2] * tau * tau, c.b[1] + 2.0 * c.b[2] * tau, 2.0 * c.b[2]);
    gaussian(c.g3, c.b[3] + c.b[4] * tau + c.b[5] * tau * tau, c.b[4] + 2.0 * c.b[5] * tau,
             2.0 * c.b[5]);
    return r;
}

}  // namespace

Coefficients coef = kCoefficients;
ModelState state;

}  // namespace nh3

using namespace nh3;

void SetupVDI()
{
    coef = kCoefficients;
}

// ---------------------------------------------------------------------------
// Residual and ideal parts
// ---------------------------------------------------------------------------

double AlphaR_VDI(double tau, double rho) { return residual(tau, rho).a; }
double AlphaRd_VDI(double tau, double rho) { return residual(tau, rho).d; }
double AlphaRdd_VDI(double tau, double rho) { return residual(tau, rho).dd; }
double AlphaRt_VDI(double tau, double rho) { return residual(tau, rho).t; }
double AlphaRtt_VDI(double tau, double rho) { return residual(tau, rho).tt; }
double AlphaRdt_VDI(double tau, double rho) { return residual(tau, rho).dt; }

// The ideal part's powers tau^(2 - i), i = 3..6, are 1/tau .. 1/tau^4.
double Alpha0_VDI(double tau)
{
    const double* c = coef.c;
    const double u = 1.0 / tau;
    double a = (c[1] + c[2] * tau) * std::log(tau);
    a += u * (c[3] + u * (c[4] + u * (c[5] + u * c[6])));
    return a;
}

double Alpha0t_VDI(double tau)
{
    const double* c = coef.c;
    const double u = 1.0 / tau;
    double a = c[1] * u + c[2] * (std::log(tau) + 1.0);
    a -= u * u * (c[3] + u * (2.0 * c[4] + u * (3.0 * c[5] + u * 4.0 * c[6])));
    return a;
}

double Alpha0tt_VDI(double tau)
{
    const double* c = coef.c;
    const double u = 1.0 / tau;
    double a = -c[1] * u * u + c[2] * u;
    a += u * u * u * (2.0 * c[3] + u * (6.0 * c[4] + u * (12.0 * c[5] + u * 20.0 * c[6])));
    return a;
}

// ---------------------------------------------------------------------------
// Quantities from (v, T)
// ---------------------------------------------------------------------------

double PvT_VDI(double v, double T)
{
    const double rho = 1.0 / v;
    const double tau = kT0 / T;
    return 1e6 * rho * kR * T * (1.0 + rho * AlphaRd_VDI(tau, rho));
}

double DPDrhoVT_VDI(double v, double T)
{
    const double rho = 1.0 / v;
    const Residual r = residual(kT0 / T, rho);
    return 1e6 * kR * T * (1.0 + 2.0 * rho * r.d + rho * rho * r.dd);
}

double UvT_VDI(double v, double T)
{
    const double rho = 1.0 / v;
    const double tau = kT0 / T;
    return kR * kT0 * (Alpha0t_VDI(tau) + AlphaRt_VDI(tau, rho) + coef.cu);
}

double HvT_VDI(double v, double T)
{
    const double rho = 1.0 / v;
    const double tau = kT0 / T;
    const Residual r = residual(tau, rho);
    return kR * T * (1.0 + tau * (Alpha0t_VDI(tau) + r.t) + rho * r.d + coef.cu * tau);
}

double SvT_VDI(double v, double T)
{
    const double rho = 1.0 / v;
    const double tau = kT0 / T;
    const Residual r = residual(tau, rho);
    return kR * (tau * (Alpha0t_VDI(tau) + r.t) - std::log(rho) - Alpha0_VDI(tau) - coef.cs - r.a);
}

double CVvT_VDI(double v, double T)
{
    const double rho = 1.0 / v;
    const double tau = kT0 / T;
    return -kR * tau * tau * (Alpha0tt_VDI(tau) + AlphaRtt_VDI(tau, rho));
}

double CPvT_VDI(double v, double T)
{
    const double rho = 1.0 / v;
    const double tau = kT0 / T;
    const Residual r = residual(tau, rho);
    const double cv = -kR * tau * tau * (Alpha0tt_VDI(tau) + r.tt);
    const double num = 1.0 + rho * r.d - tau * rho * r.dt;
    const double den = 1.0 + 2.0 * rho * r.d + rho * rho * r.dd;
    return cv + kR * num * num / den;
}

// ---------------------------------------------------------------------------
// Auxiliary saturation equations
// ---------------------------------------------------------------------------

VDIAuxSat AuxSat_VDI(double T)
{
    const Coefficients& c = coef;
    double th = 1.0 - T / c.auxTc;
    if (th <= 0.0) th = 0.001;
    const double rhol = c.rhol[0] + c.rhol[1] * std::pow(th, 0.33333) +
                        c.rhol[2] * std::pow(th, 2.0 / 3.0) + c.rhol[3] * th +
                        c.rhol[4] * th * th * th;
    const double lnRhog = c.rhog[0] + c.rhog[1] * std::pow(th, 0.3333) +
                          c.rhog[2] * std::pow(th, 2.0 / 3.0) + c.rhog[3] * th +
                          c.rhog[4] * std::pow(th, 4.0 / 3.0) +
                          c.rhog[5] * std::pow(th, 5.0 / 3.0) + c.rhog[6] * th * th +
                          c.rhog[7] * std::pow(th, 19.0 / 3.0);

    const double tr = T / c.psTc;
    double phi = 1.0 - tr;
    if (phi <= 0.0) phi = 0.0001;
    const double expo = (1.0 / tr) * (c.ps[0] * phi + c.ps[1] * std::pow(phi, 1.5) +
                                      c.ps[2] * std::pow(phi, 2.5) + c.ps[3] * std::pow(phi, 5.0));
    VDIAuxSat a;
    a.ps = c.psPc * std::exp(expo) * 100000.0;
    a.vl = 1.0 / rhol;
    a.vg = 1.0 / std::exp(lnRhog);
    return a;
}

// ---------------------------------------------------------------------------
// Volume solver
// ---------------------------------------------------------------------------

namespace {

double pressureOfLogVolume(double x, double T)
{
    return PvT_VDI(std::pow(10.0, x), T);
}

// Whether x = log10 v solves p(v, T) = p to the tolerance: the Newton step
// that would remain, in x, is compared with the tolerance.
bool volumeSolves(double x, double T, double p, double tol)
{
    const double v = std::pow(10.0, x);
    const double dpdx = -DPDrhoVT_VDI(v, T) / v * std::log(10.0);
    const double residual = PvT_VDI(v, T) - p;
    if (residual == 0.0) return true;
    if (!(dpdx < 0.0)) return false;
    return std::fabs(residual / dpdx) <= 10.0 * tol;
}

}  // namespace

double Vpt(double p, double T)
{
    ModelState& st = state;
    if (std::fabs(T - st.vptT) <= 0.001 && std::fabs(p - st.vptP) <= 1.0) return st.vptV;
    const double v = nh3::volumeAt(p, T);
    st.vptT = T;
    st.vptP = p;
    st.vptV = v;
    return v;
}

double nh3::volumeAt(double p, double T)
{
    const VDIAuxSat aux = AuxSat_VDI(T);
    double vlow, vhigh, tol;
    bool gasSide = false;
    const double vliq = T >= 220.0 ? 1.4 : kVmin;
    if (p < kPcrit) {
        if (T < kTcrit) {
            if (p <= aux.ps) {
                vlow = aux.vg - 0.1;
                vhigh = 50000.0;
                gasSide = true;
            } else {
                vlow = vliq;
                vhigh = aux.vl + 0.025;
            }
            tol = 0.001;
        } else {
            vlow = aux.vg - 0.1;
            vhigh = T <= 500.0 ? 20000.0 : 200000.0;
            tol = 0.0001;
            gasSide = true;
        }
    } else {
        if (T >= kTcrit) {
            vlow = kVmin;
            vhigh = 50.0;
            tol = 0.00001;
        } else {
            vlow = vliq;
            vhigh = p < 9.25e7 ? aux.vl + 0.005 : aux.vl + 2.5;
            tol = 0.001;
        }
    }

    const double x1 = std::log10(vlow), x2 = std::log10(vhigh);
    double x = x1;
    bool solved = RegulaFalsi2(pressureOfLogVolume, &x, x2, T, tol, 0.0, 2, p) != 0;
    if (std::pow(10.0, x) >= kVmin) solved = solved && volumeSolves(x, T, p, tol);
    if (!solved && gasSide && p > 0.0) {
        // At very low pressures the gas can lie beyond the upper end of the
        // bracket, where the search runs out of steps; search again around the
        // ideal-gas volume, which such a gas nearly has.
        const double xIdeal = std::log10(1e6 * kR * T / p);
        x = xIdeal - 0.3;
        solved = RegulaFalsi2(pressureOfLogVolume, &x, xIdeal + 0.3, T, tol, 0.0, 2, p) != 0 &&
                 volumeSolves(x, T, p, tol);
    }
    if (!solved) {
        std::printf("Obs: Ingen lxsning av Vpt(%g,%g):x1 = %15.8f og x2= %15.8f \n", p, T, x1, x2);
        reportStatus(1);
    }
    double v = std::pow(10.0, x);
    if (v < kVmin) {
        std::printf("Obs: Return Vmin=%g from Vpt(%g,%g)\nChanged from %g\n", kVmin, p, T, v);
        v = kVmin;
    }
    return v;
}

// ---------------------------------------------------------------------------
// Phase equilibrium
// ---------------------------------------------------------------------------

namespace {

// The residual part at one temperature, gathered into polynomials in rho:
// the equilibrium solvers below evaluate it many times at one temperature.
// alpha_r = P(rho) + E(rho) exp(-g1 rho^2) + G2 exp(-g2 rho^2) + G3 exp(-g3 rho^2),
// and the same form for the tau derivative.
struct AtTemperature {
    double T, tau;
    double P[15], E[5], G2, G3;      // alpha_r
    double Pt[15], Et[5], G2t, G3t;  // d alpha_r / d tau
};

AtTemperature atTemperature(double T)
{
    const Coefficients& c = coef;
    AtTemperature at{};
    at.T = T;
    at.tau = kT0 / T;
    double tp[10];
    tp[0] = 1.0;
    for (int k = 1; k < 10; ++k) tp[k] = tp[k - 1] * at.tau;
    for (int i = 1; i <= kTerms; ++i) {
        const int t = c.t[i];
        const double value = c.a[i] * tp[t];
        const double slope = t > 0 ? c.a[i] * t * tp[t - 1] : 0.0;
        if (i <= kPolyTerms) {
            at.P[c.d[i]] += value;
            at.Pt[c.d[i]] += slope;
        } else {
            at.E[c.d[i]] += value;
            at.Et[c.d[i]] += slope;
        }
    }
    const double tau = at.tau;
    at.G2 = c.b[1] * tau + c.b[2] * tau * tau;
    at.G2t = c.b[1] + 2.0 * c.b[2] * tau;
    at.G3 = c.b[3] + c.b[4] * tau + c.b[5] * tau * tau;
    at.G3t = c.b[4] + 2.0 * c.b[5] * tau;
    return at;
}

// A polynomial in rho with its first and second derivatives.
template <int N>
void polynomial(const double (&c)[N], double rho, double& v, double& d1, double& d2)
{
    v = c[N - 1];
    d1 = 0.0;
    d2 = 0.0;
    for (int k = N - 2; k >= 0; --k) {
        d2 = d2 * rho + 2.0 * d1;
        d1 = d1 * rho + v;
        v = v * rho + c[k];
    }
}

// alpha_r with its rho derivatives (and, when asked, its tau derivative and
// the mixed one) at one density.
struct PhaseValues {
    double a, d, dd, t, dt;
};

PhaseValues phaseValues(const AtTemperature& at, double rho, bool withTau)
{
    const Coefficients& c = coef;
    PhaseValues r{};
    double p, p1, p2, e, e1, e2;
    polynomial(at.P, rho, p, p1, p2);
    polynomial(at.E, rho, e, e1, e2);
    const double r2 = rho * rho;
    // exp of less than -746 is 0: the Gaussian terms vanish at liquid densities.
    auto gauss = [r2](double g) { return g * r2 < 746.0 ? std::exp(-g * r2) : 0.0; };
    const double x1 = gauss(c.g1), q1 = -2.0 * c.g1 * rho, s1 = 4.0 * c.g1 * c.g1 * r2 - 2.0 * c.g1;
    const double x2 = gauss(c.g2), q2 = -2.0 * c.g2 * rho, s2 = 4.0 * c.g2 * c.g2 * r2 - 2.0 * c.g2;
    const double x3 = gauss(c.g3), q3 = -2.0 * c.g3 * rho, s3 = 4.0 * c.g3 * c.g3 * r2 - 2.0 * c.g3;
    r.a = p + e * x1 + at.G2 * x2 + at.G3 * x3;
    r.d = p1 + (e1 + q1 * e) * x1 + q2 * at.G2 * x2 + q3 * at.G3 * x3;
    r.dd = p2 + (e2 + 2.0 * q1 * e1 + s1 * e) * x1 + s2 * at.G2 * x2 + s3 * at.G3 * x3;
    if (withTau) {
        double pt, pt1, pt2, et, et1, et2;
        polynomial(at.Pt, rho, pt, pt1, pt2);
        polynomial(at.Et, rho, et, et1, et2);
        r.t = pt + et * x1 + at.G2t * x2 + at.G3t * x3;
        r.dt = pt1 + (et1 + q1 * et) * x1 + q2 * at.G2t * x2 + q3 * at.G3t * x3;
    }
    return r;
}

// Start values from the auxiliary equations, with the fractional powers taken
// through cube and square roots (the auxiliary equations hold to about 1e-3;
// the solvers below need no more).
struct SatStart {
    double lnps, rhol, rhog;
};

SatStart satStart(double T)
{
    const Coefficients& c = coef;
    double th = 1.0 - T / c.auxTc;
    if (th <= 0.0) th = 0.001;
    const double c1 = std::cbrt(th), c2 = c1 * c1;
    SatStart s;
    s.rhol = c.rhol[0] + c.rhol[1] * c1 + c.rhol[2] * c2 + c.rhol[3] * th + c.rhol[4] * th * th * th;
    const double th2 = th * th;
    s.rhog = std::exp(c.rhog[0] + c.rhog[1] * c1 + c.rhog[2] * c2 + c.rhog[3] * th + c.rhog[4] * th * c1 +
                      c.rhog[5] * th * c2 + c.rhog[6] * th2 + c.rhog[7] * th2 * th2 * th2 * c1);
    const double tr = T / c.psTc;
    double phi = 1.0 - tr;
    if (phi <= 0.0) phi = 0.0001;
    const double sq = std::sqrt(phi), phi2 = phi * phi;
    s.lnps = std::log(c.psPc * 100000.0) +
             (c.ps[0] * phi + c.ps[1] * phi * sq + c.ps[2] * phi2 * sq + c.ps[3] * phi2 * phi2 * phi) / tr;
    return s;
}

// The temperature at which the auxiliary vapour pressure is p, by Newton's
// method on its logarithm; NaN where it finds none.
double auxTemperature(double p)
{
    const Coefficients& c = coef;
    const double lnp = std::log(p), lnpc = std::log(c.psPc * 100000.0);
    // ln(p/pc) is about 7.28 (1 - Tc/T).
    double tr = 1.0 / (1.0 - (lnp - lnpc) / 7.28);
    for (int k = 0; k < 20; ++k) {
        const double phi = 1.0 - tr;
        if (!(phi > 0.0) || !(tr > 0.0)) return NAN;
        const double sq = std::sqrt(phi), phi2 = phi * phi;
        const double S = c.ps[0] * phi + c.ps[1] * phi * sq + c.ps[2] * phi2 * sq + c.ps[3] * phi2 * phi2 * phi;
        const double dS = -(c.ps[0] + 1.5 * c.ps[1] * sq + 2.5 * c.ps[2] * phi * sq + 5.0 * c.ps[3] * phi2 * phi2);
        const double f = lnpc + S / tr - lnp;
        const double df = dS / tr - S / (tr * tr);
        const double step = f / df;
        tr -= step;
        if (std::fabs(step) < 1e-12) return tr * c.psTc;
    }
    return NAN;
}

// Reduced pressure p / (R T) and Gibbs energy g / (R T) (up to what depends on
// the temperature alone) of a phase, with their density derivatives.
struct Reduced {
    double p, dp, g;
};

Reduced reduced(const PhaseValues& v, double rho)
{
    Reduced r;
    r.p = rho * (1.0 + rho * v.d);
    r.dp = 1.0 + 2.0 * rho * v.d + rho * rho * v.dd;
    r.g = std::log(rho) + v.a + rho * v.d;
    return r;
}

// A solution the saturation state can stand on: two distinct phases, the
// liquid above the solvers' smallest volume.
bool distinctPhases(double rhol, double rhog)
{
    return std::isfinite(rhol) && std::isfinite(rhog) && rhog > 0.0 && 1.0 / rhol > kVmin &&
           rhol > 1.05 * rhog;
}

// Newton's method converges quadratically here: once a step is below 3e-5 of
// the densities (and of tau) what remains is below 1e-8 of them, and the
// saturation pressure and temperature lie within 1e-8 of the exact solution,
// well inside the tolerances of the general solvers (1e-7 of the pressure,
// 1e-6 K).
constexpr int kNewtonSteps = 12;
constexpr double kNewtonTol = 3e-5;

// Equal pressure and Gibbs energy of the two phases at T, by Newton's method
// in the two densities from the auxiliary equations. False when it does not
// settle on two distinct phases; the general solver then takes over.
bool equilibriumAtT(double T, double* p, double* vl, double* vg)
{
    const AtTemperature at = atTemperature(T);
    const SatStart start = satStart(T);
    double rl = start.rhol, rg = start.rhog;
    for (int k = 0; k < kNewtonSteps; ++k) {
        const Reduced L = reduced(phaseValues(at, rl, false), rl);
        const Reduced G = reduced(phaseValues(at, rg, false), rg);
        const double f1 = L.p - G.p, f2 = L.g - G.g;
        // d g / d rho = (d p / d rho) / rho.
        const double det = L.dp * G.dp * (1.0 / rl - 1.0 / rg);
        if (!(det != 0.0) || !std::isfinite(det)) return false;
        const double dl = (f1 * G.dp / rg - f2 * G.dp) / det;
        const double dg = (f1 * L.dp / rl - f2 * L.dp) / det;
        const double pr = G.p + G.dp * dg;
        rl += dl;
        rg += dg;
        if (!distinctPhases(rl, rg)) return false;
        if (std::fabs(dl) < kNewtonTol * rl && std::fabs(dg) < kNewtonTol * rg) {
            *p = 1e6 * kR * T * pr;
            *vl = 1.0 / rl;
            *vg = 1.0 / rg;
            return std::isfinite(*p) && *p > 0.0;
        }
    }
    return false;
}

// The same at p: Newton's method in tau and the two densities, from the
// temperature of the auxiliary vapour pressure.
bool equilibriumAtP(double p, double* T, double* vl, double* vg)
{
    const double T0 = auxTemperature(p);
    if (!(T0 > 0.0) || !(T0 < kTsatLimit)) return false;
    const SatStart start = satStart(T0);
    double tau = kT0 / T0, rl = start.rhol, rg = start.rhog;
    const double pi0 = p / (1e6 * kR * kT0);  // p / (R T) = pi0 tau
    for (int k = 0; k < kNewtonSteps; ++k) {
        const double Tk = kT0 / tau;
        const AtTemperature at = atTemperature(Tk);
        const PhaseValues lv = phaseValues(at, rl, true), gv = phaseValues(at, rg, true);
        const Reduced L = reduced(lv, rl), G = reduced(gv, rg);
        const double pi = pi0 * tau;
        const double f1 = L.p - pi, f2 = G.p - pi, f3 = L.g - G.g;
        const double c1 = rl * rl * lv.dt - pi0, c2 = rg * rg * gv.dt - pi0;
        const double c3 = (lv.t + rl * lv.dt) - (gv.t + rg * gv.dt);
        const double den = c3 - c1 / rl + c2 / rg;
        if (!(den != 0.0) || !std::isfinite(den) || !(L.dp > 0.0) || !(G.dp > 0.0)) return false;
        const double dtau = (-f3 + f1 / rl - f2 / rg) / den;
        const double dl = -(f1 + c1 * dtau) / L.dp;
        const double dg = -(f2 + c2 * dtau) / G.dp;
        tau += dtau;
        rl += dl;
        rg += dg;
        if (!distinctPhases(rl, rg) || !(tau > 0.0)) return false;
        if (std::fabs(dtau) < kNewtonTol * tau && std::fabs(dl) < kNewtonTol * rl &&
            std::fabs(dg) < kNewtonTol * rg) {
            *T = kT0 / tau;
            *vl = 1.0 / rl;
            *vg = 1.0 / rg;
            return std::isfinite(*T);
        }
    }
    return false;
}

}  // namespace


namespace {

// Fixed arguments and running volumes of the residuals below.
double gSatT = 0.0;
double gSatP = 0.0;
double gVl = 0.0;
double gVg = 0.0;

// Liquid and gas volumes at (T, P), each solved from the previous solution.
void solvePhaseVolumes(double T, double P, double tolL, double tolG)
{
    double vl = gVl - 0.01;
    RegulaFalsi2(PvT_VDI, &vl, gVl + 0.01, T, tolL, kVmin, 2, P);
    gVl = vl;
    double vg = gVg - 0.01;
    RegulaFalsi2(PvT_VDI, &vg, gVg + 0.01, T, tolG, kVmin, 2, P);
    gVg = vg;
}

// Equal Gibbs energy of the two phases: the pressure that makes the
// liquid and gas of the current volumes coexist.
double maxwellPressure(double T)
{
    const double tau = kT0 / T;
    const double rl = 1.0 / gVl, rg = 1.0 / gVg;
    return 1e6 * kR * T * rl * rg / (rl - rg) *
           (std::log(rl / rg) + AlphaR_VDI(tau, rl) - AlphaR_VDI(tau, rg));
}

double satTResidual(double P)
{
    solvePhaseVolumes(gSatT, P, 0.0001, 0.0001);
    return maxwellPressure(gSatT) - P;
}

double satPResidual(double T)
{
    solvePhaseVolumes(T, gSatP, 0.0001, 0.000001);
    return maxwellPressure(T) - gSatP;
}

double auxPressure(double T)
{
    return AuxSat_VDI(T).ps;
}

// An equilibrium holds when the liquid volume lies above the solvers' lower
// clamp, the gas is lighter than the liquid and the equal-Gibbs pressure is p.
// Below the triple point, where the liquid would need a volume under the
// clamp, or where a solve stopped at its step cap, it does not.
bool equilibriumHolds(double T, double p)
{
    if (!(gVl > kVmin) || !(gVg > gVl)) return false;
    return std::fabs(maxwellPressure(T) - p) <= 1e-6 * p;
}

void storeSaturation(double T, double p, SatSource source, double key, bool solved = false)
{
    ModelState& st = state;
    st.satOk = solved || equilibriumHolds(T, p);
    st.satT = T;
    st.satP = p;
    st.satVl = gVl;
    st.satVg = gVg;
    st.satSource = source;
    st.satKey = key;
}

}  // namespace

double nh3::satTGeneral(double T)
{
    // Regula falsi on the equal-Gibbs pressure.
    const VDIAuxSat aux = AuxSat_VDI(T);
    gSatT = T;
    gVl = aux.vl;
    gVg = aux.vg;
    double P1 = aux.ps;
    const double P2 = aux.ps + satTResidual(aux.ps);
    // The finder leaves its last evaluated point in P1, so the running volumes
    // belong to the result.
    RegulaFalsi1(satTResidual, &P1, P2, 1e-7 * aux.ps, 0.0, 0.0);
    storeSaturation(T, P1, SatSource::ByT, T);
    return P1;
}

double nh3::satPGeneral(double p)
{
    double T = 205.49;
    RegulaFalsi1(auxPressure, &T, 395.4, 0.0001, 0.0, p);
    const VDIAuxSat aux = AuxSat_VDI(T);
    gSatP = p;
    gVl = aux.vl;
    gVg = aux.vg;
    double T1 = T - 0.2;
    const int ok = RegulaFalsi1(satPResidual, &T1, T + 0.5, 1e-6, 0.0, 0.0);
    if (!ok || !(gVg - gVl > 1e-3 * gVg)) {
        // Close to the critical point the volume solves of a trial temperature
        // can fall onto one branch, where any temperature satisfies the
        // equal-Gibbs condition.  Find the temperature whose equilibrium
        // pressure is p instead; the temperature form keeps the two phases apart.
        double Ta = T;
        RegulaFalsi1(satTGeneral, &Ta, T - 0.05, 1e-7, 0.0, p);
        T1 = Ta;
        satTGeneral(T1);
        gVl = state.satVl;
        gVg = state.satVg;
    }
    storeSaturation(T1, p, SatSource::ByP, p);
    return T1;
}

// Newton's method where it settles on two phases; the general solvers near
// the critical point and below the triple point.
double SatT_VDI(double T)
{
    double p = 0.0;
    if (!equilibriumAtT(T, &p, &gVl, &gVg)) return satTGeneral(T);
    storeSaturation(T, p, SatSource::ByT, T, true);
    return p;
}

double SatP_VDI(double p)
{
    double T = 0.0;
    if (!equilibriumAtP(p, &T, &gVl, &gVg)) return satPGeneral(p);
    storeSaturation(T, p, SatSource::ByP, p, true);
    return T;
}

VDISatState SatState_VDI()
{
    const ModelState& st = state;
    return VDISatState{st.satT, st.satP, st.satVl, st.satVg};
}
