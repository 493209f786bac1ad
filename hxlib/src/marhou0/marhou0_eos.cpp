// MH0 equation of state and caloric functions: gas pressure and volume,
// saturation pressure and temperature, saturated-liquid volume, enthalpy of
// vaporisation, gas enthalpy and entropy, dp/dv and the ideal-gas cv.
#include <cmath>

#include "marhou0_int.h"

using namespace mh0;

namespace {

// Evaluates the gas equation and the functions derived from it for the current record, in several
// equation forms that formOf tells apart. Arguments are converted to the form's own temperature
// and volume, the terms are computed there, and the result is converted back. Vgas_MH0 and
// Tsat_MH0 invert Pgas_MH0 and Psat_MH0 by search, and DHlqgs_MH0 builds on the saturation
// pressure and both volumes. Enthalpy, entropy, dp/dv and cv0 come from integrals or derivatives
// of the same fits, so a change to an equation has to be carried into each of them.
constexpr double kLn10 = 2.302585;             // as the vapour-pressure fits use it
constexpr double kPsiaPerPa = 0.00014503768;
constexpr double kFt3lbPerM3kg = 16.01845;

// Temperature and volume in the units of the record's equation form.
double formT(const MH0ConstRecord& r, Form f, double t)
{
    // The English form works in degrees Rankine: with toff 273.15 and trf 1.8, 25 degC becomes
    // 536.67.
    return f == Form::English ? (t + r.toff) * r.trf : t + r.toff;
}

double formV(const MH0ConstRecord& r, Form f, double v)
{
    switch (f) {
    case Form::English: return kFt3lbPerM3kg * v;
    case Form::SIMolar: return v * kRmol / r.rspec;
    default: return v;
    }
}

double paPerFormPressure(Form f)
{
    switch (f) {
    case Form::English: return 1.0 / kPsiaPerPa;
    case Form::SIMolar: return 1e6;
    default: return 1e5;
    }
}

// The Martin-Hou terms at one (T, v') of the English and SI forms.
struct MHTerms {
    double T, vp, u, E, F, X[7], W, eav;
    bool sixth;   // alpha v' <= 40: the sixth term is present
};

// Pressure, enthalpy, entropy and dp/dv share these terms. v' must stay above eosb, where u =
// 1/(v' - b) is singular.
MHTerms mhTerms(const MH0ConstRecord& r, double T, double vp)
{
    MHTerms m{};
    m.T = T;
    m.vp = vp;
    m.E = std::exp(-r.eosk * T / r.tcEos);
    m.F = r.eosWE * m.E + r.eosWT3 / (T * T * T);
    m.u = 1.0 / (vp - r.eosb);
    for (int i = 2; i <= 5; ++i) {
        // Terms 2 and 4 take F, terms 3 and 5 take E; with eosWE 1 and eosWT3 0 the two coincide.
        // X keeps the term's own number while the coefficient arrays start at 0, so X[2] reads
        // eosA[1].
        const double G = (i == 2 || i == 4) ? m.F : m.E;
        m.X[i] = r.eosA[i - 1] + r.eosB[i - 1] * T + r.eosC[i - 1] * G;
    }
    m.X[6] = r.eosA[5] + r.eosB[5] * T + r.eosC[5] * m.E;
    const double av = r.eosAlpha * vp;
    // exp(-40) is about 4e-18, so the term is negligible beyond this point, and the cut-off keeps
    // exp(av) from overflowing at large volumes.
    m.sixth = av <= 40.0;
    m.eav = m.sixth ? std::exp(av) : 0.0;
    m.W = m.sixth ? 1.0 / (m.eav * (1.0 + r.eosCprime * m.eav)) : 0.0;
    return m;
}

// p' of the English and SI forms, in the form's pressure unit.
double mhPressure(const MH0ConstRecord& r, const MHTerms& m)
{
    const double u = m.u;
    return r.rgas * m.T * u + u * u * (m.X[2] + u * (m.X[3] + u * (m.X[4] + u * m.X[5]))) +
           m.X[6] * m.W;
}

// Ammonia form: reduced pressure at reduced density rho and tau = T/Tc.
double nh3ReducedPressure(const MH0ConstRecord& r, double rho, double tau)
{
    const double* A = r.eosA;
    const double* B = r.eosB;
    const double* C = r.eosC;
    const double a = 1.0 - rho;
    const double a2 = a * a;
    const double a5 = a2 * a2 * a;
    const double Z1 = 1.0 + rho * (A[0] + rho * A[1] * (A[2] - rho) / (1.0 + 4.0 * a2));
    const double P = rho * (B[0] + rho * (B[1] + rho * (B[2] + rho * (B[3] + rho * (B[4] + rho * B[5])))));
    const double Q = rho * rho * (C[1] + C[2] * rho + C[3] * rho * rho);
    return 1.0 - a5 * Z1 + (tau - 1.0) * (P + (tau - 1.0) * Q / tau);
}

// Gas pressure in Pa without range checks.
double pgasRaw(const MH0ConstRecord& r, double t, double v)
{
    const Form f = formOf(r);
    if (f == Form::Ammonia) {
        const double T = t + r.toff;
        return r.pcrit * 1e5 * nh3ReducedPressure(r, r.vcrit / v, T / r.tcrit);
    }
    const MHTerms m = mhTerms(r, formT(r, f, t), formV(r, f, v));
    return mhPressure(r, m) * paPerFormPressure(f);
}

// The decimal-log vapour-pressure fit of the English and SI molar forms.
double logVapourPressure(const double* vp, double T)
{
    const double A = vp[0], B = vp[1], C = vp[2], D = vp[3], E = vp[4], F = vp[5];
    const double G = vp[6], H = vp[7], I = vp[8], J = vp[9];
    // The absolute difference keeps the logarithm real on both sides of F. Dividing by kLn10 gives
    // decimal logarithms, which Psat_MH0 reverses with the same constant.
    return A + B / T + C * std::log(T) / kLn10 + D * T +
           J * E * ((F - T) / T) * std::log(std::fabs(F - T)) / kLn10 + G / (T * T) + H * T * T +
           I * T * T * T;
}

}  // namespace

double Pgas_MH0(double t, double v)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    // The temperature limits match those of solveVgas, so a temperature admitted there is not
    // refused here at its trial points.
    if (rejects("Pgas_MH0", 1, t, r.tsatmin - 1.0, r.tsatmax + 201.0)) return kFail;
    if (rejects("Pgas_MH0", 2, v, r.vmin - 0.0001, r.vmax + 0.1)) return kFail;
    return pgasRaw(r, t, v);
}

namespace {

double solveVgas(double t, double p)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    if (rejects("Vgas_MH0", 1, t, r.tsatmin - 1.0, r.tsatmax + 201.0)) return kFail;
    if (rejects("Vgas_MH0", 2, p, r.psatmin - 25000.0, r.psatmax + 10000.0)) return kFail;
    // The search brackets the ideal-gas volume, mostly on the low side because a real vapour is
    // usually denser. At 300 K, rspec 100 and 1e5 Pa, vi is 0.3 and the bracket 0.18 to 0.315
    // m3/kg, before it is clamped to the record's volume range.
    const double vi = (t + r.toff) * r.rspec / p;
    double vlo = 0.6 * vi;
    if (vlo < r.vmin) vlo = r.vmin;
    double vhi = 1.05 * vi;
    if (vhi > r.vmax) vhi = r.vmax;
    bool converged = false;
    const double v = flaggedSearch([t, p](double x) { return Pgas_MH0(t, x) - p; }, vlo, vhi, 1.0,
                                   40, &converged);
    if (!converged) reportNoConvergence();
    return v;
}

// Vgas_MH0, Tsat_MH0 and DHlqgs_MH0 each have an object of their own, so equal arguments given to
// different functions do not meet. The objects live as long as the program, across changes of
// mh0Cur.
KeptAnswers g_vgas;

}  // namespace

double Vgas_MH0(double t, double p)
{
    return g_vgas.answer(t, p, [t, p] { return solveVgas(t, p); });
}

double Psat_MH0(double t)
{
    if (missing() || satRejects("Psat_MH0", t)) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    const Form f = formOf(r);
    const double T = formT(r, f, t);
    switch (f) {
    case Form::SISpecific: {
        // ln(p/pc) is S / tau, so at tcrit x and S are 0 and the result is pcrit. Above tcrit x is
        // negative, and pow with a fractional exponent has no real value.
        const double tau = T / r.tcrit;
        const double x = 1.0 - tau;
        const double S = r.vp[0] * x + r.vp[1] * std::pow(x, r.vp[4]) +
                         r.vp[2] * std::pow(x, r.vp[5]) + r.vp[3] * std::pow(x, r.vp[6]);
        return std::exp(S / tau) * r.pcrit * 1e5;
    }
    case Form::Ammonia: {
        const double y = 0.01 * T;
        return 1e5 * std::exp(r.vp[0] + r.vp[1] / y + r.vp[2] * std::log(y) +
                              r.vp[3] * std::pow(y, r.vp[4]));
    }
    default: {
        const double pf = std::exp(kLn10 * logVapourPressure(r.vp, T));
        return f == Form::English ? pf / kPsiaPerPa : pf * 1e6;
    }
    }
}

namespace {

double solveTsat(double p)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    if (rejects("Tsat_MH0", 1, p, r.psatmin - 10000.0, r.psatmax + 25000.0)) return kFail;
    double result = r.tsatmin;
    bool converged = false;
    // The first pass takes its tolerance at tsatmax, where the vapour pressure is steepest and the
    // tolerance coarsest. Its result becomes the lower bound of the second pass and the
    // temperature at which the finer tolerance is computed.
    for (int pass = 1; pass <= 2; ++pass) {
        const double ta = pass == 1 ? r.tsatmax : result;
        // Half the pressure change over dttol. The two-constant fit only sizes the tolerance; the
        // root comes from Psat_MH0. With antB -2500, 300 K, 1e6 Pa and dttol 0.01 K it is about
        // 139 Pa.
        const double tol = 0.5 * (std::exp(r.antA + r.antB / (ta + r.toff + r.dttol)) -
                                  std::exp(r.antA + r.antB / (ta + r.toff)));
        result = flaggedSearch([p](double x) { return Psat_MH0(x) - p; }, result, r.tsatmax, tol,
                               20, &converged);
    }
    if (!converged) reportNoConvergence();
    return result;
}

KeptAnswers g_tsat;

}  // namespace

double Tsat_MH0(double p)
{
    return g_tsat.answer(p, 0.0, [p] { return solveTsat(p); });
}

double Vliq_MH0(double t)
{
    if (missing() || satRejects("Vliq_MH0", t)) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    const Form f = formOf(r);
    const double T = formT(r, f, t);
    const double* c = r.rholiq;
    switch (f) {
    case Form::Ammonia: {
        // Density is 1/vcrit plus powers of the cube root of Tc - T, so the volume becomes vcrit
        // at the critical temperature, which T must not exceed.
        const double s = std::pow(r.tcrit - T, 0.3333333);
        return 1.0 / (1.0 / r.vcrit + s * (c[0] + s * (c[1] + s * c[2])));
    }
    case Form::SISpecific: {
        const double x = 1.0 - T / r.tcrit;
        const double s = std::cbrt(x);
        return r.vcrit / (1.0 + c[0] * s + c[1] * s * s + c[2] * x + c[3] * x * s);
    }
    default: break;
    }
    const double x = 1.0 - T / r.tcEos;
    // Number 152 uses the built-in coefficients below and does not read rholiq. pw raises x to a
    // power through its logarithm, so T has to lie below tcEos.
    if (r.number == 152) {
        const double lx = std::log(x);
        auto pw = [lx](double e) { return std::exp(e * lx); };
        const double rho =
            (1.0 / r.vcrit) *
            (1.666665442e-05 * pw(-10.0 / 3.0) - 0.0001603503399 * pw(-3.0) +
             0.0004507340845 * pw(-8.0 / 3.0) - 0.001246643944 * pw(-2.0) +
             0.216819303 * pw(-1.0 / 3.0) + 3.464116238 * pw(1.0 / 3.0) + 1.880454859 * pw(4.0) -
             1.800656728 * pw(13.0 / 3.0));
        return (r.rspec / kRmol) / rho;
    }
    const double s = std::exp(std::log(x) / 3.0);
    const double rho = c[0] + c[1] * s + c[2] * s * s + c[3] * x + c[4] * s * s * s * s +
                       c[5] * std::sqrt(x) + c[6] * x * x;
    // The fitted density is in lb/ft3 for the English form and kmol/m3 for the molar form: 62.4
    // lb/ft3 gives about 0.0010 m3/kg.
    if (f == Form::English) return 1.0 / (kFt3lbPerM3kg * rho);
    return (r.rspec / kRmol) / rho;
}

namespace {

double evaporationEnthalpy(double t)
{
    if (missing() || satRejects("DHlqgs_MH0", t)) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    // All forms below use Clausius-Clapeyron, (vg - vl) p T d(ln p)/dT. The factor T d(ln p)/dT is
    // dimensionless and the same in kelvin or Rankine, so p in Pa and volumes in m3/kg give J/kg
    // directly.
    const double p = Psat_MH0(t);
    const double vg = Vgas_MH0(t, p);
    const double vl = Vliq_MH0(t);
    const Form f = formOf(r);
    const double T = formT(r, f, t);
    switch (f) {
    case Form::Ammonia:
        // The slope has its own coefficients in dhx, so a change to vp does not carry over to this
        // line.
        return (vg - vl) * p * (r.dhx[0] * std::pow(T, 6) + r.dhx[1] + r.dhx[2] / T);
    case Form::SISpecific: {
        const double* a = r.vp;
        const double tau = T / r.tcrit;
        const double x = 1.0 - tau;
        const double x2 = std::pow(x, a[4]), x3 = std::pow(x, a[5]), x4 = std::pow(x, a[6]);
        const double S = a[0] * x + a[1] * x2 + a[2] * x3 + a[3] * x4;
        // Sd is dS/dx; its sign turns in dpdT because x = 1 - tau. The divisions by x exclude T =
        // tcrit.
        const double Sd = a[0] + a[4] * a[1] * x2 / x + a[5] * a[2] * x3 / x + a[6] * a[3] * x4 / x;
        const double dpdT = p * (-Sd - S / tau) / T;
        return dpdT * T * (vg - vl);
    }
    default: {
        const double* c = r.vp;
        const double B = c[1], C = c[2], D = c[3], E = c[4], F = c[5];
        const double G = c[6], H = c[7], I = c[8], J = c[9];
        // dL serves as the slope of the decimal logarithm of pressure, so kLn10 * dL stands for
        // d(ln p)/dT.
        const double dL = C / (kLn10 * T) - B / (T * T) + D -
                          (E / (kLn10 * T)) * ((F / T) * std::log(std::fabs((F - T) * J)) + 1.0) -
                          2.0 * (G / (T * T * T) - H * T) + 3.0 * I * T * T;
        return (vg - vl) * kLn10 * T * dL * p;
    }
    }
}

KeptAnswers g_dhlqgs;

}  // namespace

double DHlqgs_MH0(double t)
{
    return g_dhlqgs.answer(t, 0.0, [t] { return evaporationEnthalpy(t); });
}

namespace {

// Residual internal-energy sum of the ammonia form (per pc vc), with
// a = 1 - rho and s = 4 a^2 + 1: the integral from zero density of
// (pr - T dpr/dT) / rho^2 at constant temperature.
double nh3ResidualEnergy(const MH0ConstRecord& r, double rho, double tau)
{
    const double* A = r.eosA;
    const double* B = r.eosB;
    const double* C = r.eosC;
    const double A1 = A[0], A2 = A[1], A3 = A[2];
    const double a = 1.0 - rho;
    const double s = 4.0 * a * a + 1.0;
    const double lr = std::log(rho);
    // At low density the reduced pressure starts as (5 - A1 - B[0]) rho + B[0] rho tau. An
    // ideal-gas limit needs 5 - A1 equal to B[0], and then this logarithm cancels the one
    // subtracted with B[0] below.
    double Rs = (5.0 - A1) * lr +
                rho * ((5.0 * A1 - 10.0) +
                       rho * ((5.0 - 5.0 * A1) +
                              rho * ((10.0 * A1 - 5.0) / 3.0 +
                                     rho * ((0.25 - 1.25 * A1) + 0.2 * A1 * rho))));
    // a^5 (A3 - 1 + a) / (1 + 4a^2) integrated in a.
    const double a3 = a * a * a;
    Rs += ((A3 - 1.0) * A2 / 128.0) * ((0.5 * s - 2.0) * s + std::log(s)) +
          A2 * (a3 * a * a / 20.0 - a3 / 48.0 + a / 64.0 - std::atan(2.0 * a) / 128.0);
    Rs -= B[0] * lr +
          rho * (B[1] + rho * (B[2] / 2.0 + rho * (B[3] / 3.0 + rho * (B[4] / 4.0 + 0.2 * B[5] * rho))));
    // The pressure carries Q with the factor f = (tau - 1)^2 / tau, and f - tau df/dtau is 2/tau -
    // 2: 0.5 at tau = 0.8 and 0 at the critical temperature.
    Rs += (2.0 / tau - 2.0) * rho * (C[1] + rho * (C[2] / 2.0 + rho * C[3] / 3.0));
    return Rs;
}

// Range checks of the functions of (t, v) over the gas region of the
// current record; true when the caller must fail.
bool gasTVRejects(const char* name, double t, double v)
{
    const MH0ConstRecord& r = *mh0Cur;
    // The volume is tested only if the temperature passes. The record is read directly, so callers
    // must test missing() first, which the order of their conditions ensures.
    return rejects(name, 1, t, r.tsatmin - 1.0, r.tsatmax + 201.0) || rejects(name, 2, v, r.vmin, r.vmax);
}

// Sixth-term factor of enthalpy and entropy: y = exp(-alpha v').
double sixthY(const MH0ConstRecord& r, const MHTerms& m)
{
    return m.sixth ? std::exp(-r.eosAlpha * m.vp) : 0.0;
}

// alpha times the integral of the sixth term's factor W from v' to infinite
// volume: y - c' ln(y + c'), up to a constant; y itself when c' is 0 (where
// the logarithm of y = 0 beyond alpha v' = 40 would not be a number).
double sixthIntegral(const MH0ConstRecord& r, const MHTerms& m)
{
    const double y = sixthY(r, m);
    return r.eosCprime != 0.0 ? y - r.eosCprime * std::log(y + r.eosCprime) : y;
}

}  // namespace

double HgasV_MH0(double t, double v)
{
    if (missing() || gasTVRejects("HgasV_MH0", t, v)) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    const Form f = formOf(r);
    const double T = formT(r, f, t);
    if (f == Form::Ammonia) {
        const double* k = r.cv0x;
        const double x = 100.0 / T;
        // Ideal-gas internal energy, the integral of the cv0 series in CV0gas_MH0 over T. The k[1]
        // term goes as 1/T and therefore integrates to the logarithm.
        const double U0 = (k[0] - r.rgas) * T + 100.0 * k[1] * std::log(T) -
                          100.0 * x * (k[2] + x * (k[3] / 2.0 + x * (k[4] / 3.0 + x * k[5] / 4.0))) -
                          r.h0const;
        const double rho = r.vcrit / v;
        const double Rs = nh3ResidualEnergy(r, rho, T / r.tcrit);
        const double pb = pgasRaw(r, t, v) * 1e-5;
        // Adding p v turns internal energy into enthalpy; 1 bar m3/kg is 100 kJ/kg, and the final
        // 1000 gives J/kg.
        return ((pb * v + r.pcrit * r.vcrit * Rs) * 100.0 - r.hrconst + r.hoff + U0) * 1000.0;
    }
    const double* g = r.cv0;
    const double* A = r.eosA;
    const double* C = r.eosC;
    const MHTerms m = mhTerms(r, T, formV(r, f, v));
    const double pf = mhPressure(r, m);
    const double u = m.u;
    // Es is E - T dE/dT. The enthalpy needs X - T dX/dT of each term, in which B T cancels and A +
    // C Es is left.
    const double Es = m.E * (1.0 + r.eosk * T / r.tcEos);
    // On this path g holds cp0, so R T is subtracted from the residual part. hcpConst is the only
    // additive constant; hoff, h0const and hrconst are not read.
    if (r.cpForm > 0.0) {
        const double H0 = T * (g[0] + T * (g[1] / 2.0 + T * (0.333333 * g[2] + 0.25 * g[3] * T))) +
                          g[5] * std::log(T);
        const double Hr = (A[1] + C[1] * Es) * u + (A[2] + C[2] * Es) * u * u / 2.0 +
                          0.3333333 * (A[3] + C[3] * Es) * u * u * u +
                          (A[4] + C[4] * Es) * u * u * u * u / 4.0 + pf * m.vp - r.rgas * T;
        return (r.cpForm * Hr + r.hcpConst + H0) * 2324.446200692685;
    }
    // F - T dF/dT: the 1/T^3 part contributes itself plus three times itself, hence the factor 4.
    const double Fs = r.eosWE * Es + 4.0 * r.eosWT3 / (T * T * T);
    // Term-by-term integral of the polynomial c in CV0gas_MH0; SgasV_MH0 integrates c / T. The
    // three have to change together.
    const double H0 =
        T * (g[0] + T * (g[1] / 2.0 + T * (0.333333 * g[2] + T * (0.25 * g[3] + 0.2 * g[6] * T)))) -
        g[4] / T + g[5] * std::log(T) - r.h0const;
    const double Hr = (A[1] + C[1] * Fs) * u + (A[2] + C[2] * Es) * u * u / 2.0 +
                      0.3333333 * (A[3] + C[3] * Fs) * u * u * u +
                      (A[4] + C[4] * Es) * u * u * u * u / 4.0 + pf * m.vp;
    // The sixth term's share, whenever the pressure carries one (also with
    // c' = 0: the pressure's X6 W then needs it as much).
    double H6 = 0.0;
    if (r.eosAlpha != 0.0) {
        if (r.number == 23)
            H6 = (A[5] / r.eosAlpha) * sixthY(r, m);
        else
            H6 = ((A[5] + C[5] * Es) / r.eosAlpha) * sixthIntegral(r, m);
    }
    // The English form subtracts hrconst in its own units before conversion, while the others add
    // it in kJ/kg afterwards. SISpecific also subtracts R T because its g holds cp0, whereas the
    // English g holds cv0.
    switch (f) {
    case Form::English:
        return ((H0 + 0.185037 * (Hr + H6 - r.hrconst)) / 0.4299 + r.hoff) * 1000.0;
    case Form::SISpecific:
        // Hr is in bar m3/kg here: 100 kJ/kg each.
        return (H0 + r.hoff + (Hr - r.rgas * T) * 100.0 + r.hrconst) * 1000.0;
    default:
        return (H0 * r.rspec / kRmol + r.hoff + 1000.0 * (Hr + H6) * r.rspec / kRmol + r.hrconst) *
               1000.0;
    }
}

double SgasV_MH0(double t, double v)
{
    if (missing() || gasTVRejects("SgasV_MH0", t, v)) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    const Form f = formOf(r);
    const double T = formT(r, f, t);
    const double* B = r.eosB;
    const double* C = r.eosC;
    if (f == Form::Ammonia) {
        const double* k = r.cv0x;
        const double x = 100.0 / T;
        const double S0 = (k[0] - r.rgas) * std::log(T) -
                          x * (k[1] + x * (k[2] / 2.0 + x * (k[3] / 3.0 + x * (k[4] / 4.0 + 0.2 * k[5] * x)))) -
                          r.s0const;
        const double rho = r.vcrit / v;
        const double tau = T / r.tcrit;
        // The integral of the pressure's temperature derivative over density. The C part carries 1
        // - 1/tau^2, the derivative of (tau - 1)^2 / tau, and so drops out at the critical
        // temperature.
        const double Sr =
            -100.0 * r.pcrit * (r.vcrit / r.tcrit) *
                (B[0] * std::log(rho) +
                 rho * (B[1] + rho * (B[2] / 2.0 + rho * (B[3] / 3.0 + rho * (B[4] / 4.0 + 0.2 * B[5] * rho)))) +
                 (1.0 - 1.0 / (tau * tau)) * rho * (C[1] + rho * (C[2] / 2.0 + rho * C[3] / 3.0))) -
            r.srconst;
        return (S0 + r.soff + Sr) * 1000.0;
    }
    const double* g = r.cv0;
    const MHTerms m = mhTerms(r, T, formV(r, f, v));
    const double u = m.u;
    // Ep is -dE/dT, so C Ep - B is -dX/dT, the entropy counterpart of A + C Es in HgasV_MH0.
    const double Ep = (r.eosk / r.tcEos) * m.E;
    if (r.cpForm > 0.0) {
        // One standard atmosphere in psia, about 14.696. It makes the logarithm's argument
        // dimensionless, and equal to 1 for an ideal gas with b = 0 at that pressure.
        const double p0 = kPsiaPerPa * 101325.0;
        const double S0 = g[0] * std::log(T) - g[5] / T + T * (g[1] + T * (g[2] / 2.0 + T * g[3] / 3.0));
        const double Sr = r.rgas * std::log((m.vp - r.eosb) * p0 / (T * r.rgas)) +
                          (C[1] * Ep - B[1]) * u + (C[2] * Ep - B[2]) * u * u / 2.0 +
                          (C[3] * Ep - B[3]) * u * u * u / 3.0 +
                          (C[4] * Ep - B[4]) * u * u * u * u / 4.0;
        return (r.cpForm * Sr + S0 + r.scpConst) * 4184.100418410042;
    }
    const double Fp = r.eosWE * Ep + 3.0 * r.eosWT3 / (T * T * T * T);
    const double S0 = g[0] * std::log(T) + g[1] * T + 0.5 * g[2] * T * T + 0.333333 * g[3] * T * T * T -
                      0.5 * g[4] / (T * T) - g[5] / T + 0.25 * g[6] * T * T * T * T - r.s0const;
    // Entropy built on cp0 needs a reference pressure, here 1.01325 bar; with cv0 in g the volume
    // alone is enough.
    const double Lv = f == Form::SISpecific
                          ? std::log((m.vp - r.eosb) * 1.01325 / (T * r.rgas))
                          : std::log(m.vp - r.eosb);
    const double Sr = r.rgas * Lv + (C[1] * Fp - B[1]) * u + (C[2] * Ep - B[2]) * u * u / 2.0 +
                      (C[3] * Fp - B[3]) * u * u * u / 3.0 + (C[4] * Ep - B[4]) * u * u * u * u / 4.0;
    double S6 = 0.0;
    if (r.eosAlpha != 0.0) {
        // Number 23 takes the plain exponential and B[5] alone, matching its branch in HgasV_MH0.
        if (r.number == 23)
            S6 = (-B[5] / r.eosAlpha) * sixthY(r, m);
        else
            S6 = -((B[5] - C[5] * Ep) / r.eosAlpha) * sixthIntegral(r, m);
    }
    switch (f) {
    case Form::English:
        return ((S0 + 0.185037 * (Sr + S6 - r.srconst)) / 0.2388 + r.soff) * 1000.0;
    case Form::SISpecific:
        // Sr is in bar m3/(kg K) here: 100 kJ/(kg K) each.
        return (S0 + r.soff + Sr * 100.0 + r.srconst) * 1000.0;
    default:
        return (S0 * r.rspec / kRmol + r.soff + 1000.0 * (Sr + S6) * r.rspec / kRmol + r.srconst) *
               1000.0;
    }
}

double dpdvgas_MH0(double t, double v)
{
    if (missing() || gasTVRejects("dpdvgas_MH0", t, v)) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    const Form f = formOf(r);
    const double T = formT(r, f, t);
    if (f == Form::Ammonia) {
        const double* A = r.eosA;
        const double* B = r.eosB;
        const double* C = r.eosC;
        const double rho = r.vcrit / v;
        const double tau = T / r.tcrit;
        const double a = 1.0 - rho;
        const double a4 = a * a * a * a;
        const double s = 4.0 * a * a + 1.0;
        // dZ - dY is the derivative of -a^5 Z1 with respect to rho, and drho/dv = -rho^2 / vcrit
        // turns the sum into dp/dv. At rho = 1 and tau = 1 both a and tau - 1 are 0, so the slope
        // is 0, as it must be at the critical point.
        const double dZ = 5.0 * a4 * (1.0 + A[0] * rho + A[1] * (A[2] - rho) * rho * rho / s);
        const double dY =
            a4 * a *
            (A[0] + (A[1] * (2.0 * A[2] * rho - 3.0 * rho * rho) * s +
                     8.0 * a * A[1] * (A[2] - rho) * rho * rho) /
                        (s * s));
        const double Pd = B[0] + rho * (2.0 * B[1] + rho * (3.0 * B[2] + rho * (4.0 * B[3] + rho * (5.0 * B[4] + rho * 6.0 * B[5]))));
        const double Qd = rho * (2.0 * C[1] + rho * (3.0 * C[2] + rho * 4.0 * C[3]));
        return -(rho * rho * r.pcrit * 1e5 / r.vcrit) *
               (dZ - dY + (tau - 1.0) * Pd + ((tau - 1.0) * (tau - 1.0) / tau) * Qd);
    }
    const MHTerms m = mhTerms(r, T, formV(r, f, v));
    const double u = m.u;
    double d = -u * u *
               (r.rgas * T + u * (2.0 * m.X[2] + u * (3.0 * m.X[3] + u * (4.0 * m.X[4] + u * 5.0 * m.X[5]))));
    if (m.sixth) {
        const double ce = 1.0 + r.eosCprime * m.eav;
        d -= r.eosAlpha * m.X[6] * (1.0 + 2.0 * r.eosCprime * m.eav) / (m.eav * ce * ce);
    }
    switch (f) {
    // Both conversions enlarge the slope: psi to Pa, and 1/0.062428, about 16.018, because v'
    // grows by that many ft3/lb for each m3/kg.
    case Form::English: return d * 6894.7572 / 0.062428;
    case Form::SIMolar: return d * 1e6 * kRmol / r.rspec;
    default: return d * 1e5;
    }
}

double CV0gas_MH0(double t)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    if (rejects("CV0gas_MH0", 1, t, r.tsatmin - 1.0, r.tsatmax + 200.0)) return kFail;
    const Form f = formOf(r);
    const double T = formT(r, f, t);
    if (f == Form::Ammonia) {
        const double* k = r.cv0x;
        const double x = 100.0 / T;
        return (k[0] - r.rgas + x * (k[1] + x * (k[2] + x * (k[3] + x * (k[4] + x * k[5]))))) * 1000.0;
    }
    if (f == Form::SIMolar) {
        const double* k = r.cv0x;
        // This cubic takes t in degrees Celsius, not the kelvin T of the other branches. It gives
        // cp0 in kJ/(kg K), and subtracting rspec in J/(kg K) leaves cv0.
        return (k[0] + t * (k[1] + t * (k[2] + t * k[3]))) * 1000.0 - r.rspec;
    }
    // The temperature derivative of the ideal-gas part of HgasV_MH0 for the
    // record's form, so that cv0 and the enthalpy agree.
    const double* g = r.cv0;
    if (r.cpForm > 0.0) {
        const double cp0 = g[0] + T * (g[1] + T * (g[2] + T * g[3])) + g[5] / T;
        return cp0 * 4184.0 - r.rspec;
    }
    const double c = g[0] + T * (g[1] + T * (g[2] + T * (g[3] + T * g[6]))) + g[4] / (T * T) + g[5] / T;
    // SISpecific coefficients describe cp0, so the gas constant comes off; the English ones
    // already describe cv0 and only need their unit converted.
    if (f == Form::SISpecific) return c * 1000.0 - r.rspec;
    return c * 4184.0;
}
