// Gas viscosity correlations shared by the property models (SI units, see
// gascorr.h).
#include <cmath>

#include "gascorr.h"

namespace gascorr {

namespace {

constexpr double kBar = 1e5;

// Chung's coefficients a, b, c, d of E_i = a + b w + c mur^4 + d kappa.
struct Coef4 {
    double a, b, c, d;
};

// Row i supplies E[i] in ViscosityChungDense for either table, so both tables must keep ten rows
// in the same order.
constexpr Coef4 kChungVisc[10] = {
    {6.324, 50.412, -51.680, 1189.0},
    {1.210e-3, -1.154e-3, -6.257e-3, 0.03728},
    {5.283, 254.209, -168.48, 3898.0},
    {6.623, 38.096, -8.464, 31.42},
    {19.745, 7.630, -14.354, 31.53},
    {-1.900, -12.537, 4.985, -18.15},
    {24.275, 3.450, -11.291, 69.35},
    {0.7972, 1.117, 0.01235, -4.117},
    {-0.2382, 0.0677, -0.8163, 4.025},
    {0.06863, 0.3479, 0.5926, -0.727},
};

// Brule and Starling: E_i = a + b w only.
constexpr Coef4 kBruleStarlingVisc[10] = {
    {17.450, 34.063, 0, 0},
    {-9.611e-4, 7.235e-3, 0, 0},
    {51.043, 169.46, 0, 0},
    {-0.6059, 71.174, 0, 0},
    {21.382, -2.110, 0, 0},
    {4.668, -39.941, 0, 0},
    {3.762, 56.623, 0, 0},
    {1.004, 3.140, 0, 0},
    {-0.07774, -3.584, 0, 0},
    {0.3175, 1.160, 0, 0},
};

// (1 - exp(-a y)) / y, with its limit a at y = 0 (zero density).
double expRatio(double a, double y)
{
    // Only an exact zero needs the limit; expm1 keeps the quotient accurate for small y.
    if (y == 0.0) return a;
    return -std::expm1(-a * y) / y;
}

}  // namespace

double CriticalCompressibility(double Tc, double Pc, double Vc, double M)
{
    return Pc * Vc * M / (kRgas * Tc);
}

// The result is dimensionless and becomes a viscosity when divided by one of the inverse
// viscosities below. At Tr = 1 it is 0.807 - 0.228 + 0.006 + 0.018 = 0.603.
double LucasFunction(double Tr)
{
    return 0.807 * std::pow(Tr, 0.618) - 0.357 * std::exp(-0.449 * Tr) + 0.340 * std::exp(-4.058 * Tr) +
           0.018;
}

double ReducedDipoleBar(const GasFluid& f)
{
    return 52.46 * f.mu * f.mu * (f.Pc / kBar) / (f.Tc * f.Tc);
}

// For mu = 2, Pc = 4e6 and Tc = 400 this gives 0.0525, and ReducedDipoleBar gives 0.05246. The
// small difference can matter close to the limits in LucasPolarity.
double ReducedDipoleSI(const GasFluid& f)
{
    return f.mu * f.mu * 1e-36 * 1e-13 * f.Pc / (kBoltzmann * kBoltzmann * f.Tc * f.Tc);
}

double LucasPolarity(double mur, double Zc, double Tr)
{
    if (mur < 0.022) return 1.0;
    // In the polar branches Zc must not exceed 0.292, since a negative base with a fractional
    // exponent gives NaN. Zc = 0.272 gives a base of about 0.037. The early return above keeps
    // weakly polar fluids independent of Zc.
    const double base = 30.55 * std::pow(0.292 - Zc, 1.72);
    if (mur < 0.075) return 1.0 + base;
    return 1.0 + base * std::fabs(0.96 + 0.1 * (Tr - 0.7));
}

double LucasInverseViscositySI(const GasFluid& f)
{
    return std::pow(f.Tc, 1.0 / 6.0) * std::pow(kRgas, 1.0 / 6.0) * std::cbrt(kAvogadro) /
           (std::pow(f.Pc, 2.0 / 3.0) * std::sqrt(f.M));
}

// A reduced viscosity divided by this is in microP, so callers multiply by 1e-7 to reach Pa s. The
// SI form above needs no such factor, and the two must not be swapped.
double LucasInverseViscosity(const GasFluid& f)
{
    const double pcb = f.Pc / kBar;
    return 0.176 * std::pow(f.Tc / (pcb * pcb * pcb * pcb * f.M * f.M * f.M), 1.0 / 6.0);
}

// As Pr goes to zero both powers vanish and the result tends to 0.6 - 0.6 (1 - Tr) = 0.6 Tr, for
// example 0.48 at Tr = 0.8.
double LucasSubcritical(double Tr, double Pr)
{
    const double alpha = 3.262 + 14.98 * std::pow(Pr, 5.508);
    const double beta = 1.390 + 5.746 * Pr;
    return 0.600 + 0.760 * std::pow(Pr, alpha) + (6.990 * std::pow(Pr, beta) - 0.6) * (1.0 - Tr);
}

// The order of the tests keeps psat from being called above Tc or with Always, so its value is not
// used there. With Pr = 0.5005 and Pvr = 0.5, Margin answers true and NotAbove false. A psat of
// -1.0 Pa makes pvr slightly negative, so NotAbove is then false for any positive p.
bool BelowVapourPressure(const GasFluid& f, double T, double p, VapourTest test, PsatFn psat)
{
    if (T / f.Tc > 1.0) return false;
    if (test == VapourTest::Always) return true;
    const double pr = p / f.Pc;
    const double pvr = psat(T) / f.Pc;
    if (test == VapourTest::Margin) return pr - pvr < 0.001;
    return pr <= pvr;
}

double ReichenbergQ(const GasFluid& f)
{
    return 1.0 - 5.66 * ReducedDipoleBar(f);
}

double MolarCriticalVolume(const GasFluid& f)
{
    // m3/kg times kg/kmol is m3/kmol, which is 1000 cm3/mol: Vc = 0.002 and M = 100 give 200
    // cm3/mol.
    return 1000.0 * f.Vc * f.M;
}

double ChungReducedDipole(const GasFluid& f)
{
    return 131.0 * f.mu / std::sqrt(MolarCriticalVolume(f) * f.Tc);
}

double ChungCollisionIntegral(double Tstar)
{
    return 1.16145 * std::pow(Tstar, -0.14874) + 0.52487 * std::exp(-0.77320 * Tstar) +
           2.16178 * std::exp(-2.43787 * Tstar);
}

double ViscosityLowPressureLucas(const GasFluid& f, double T, double Fp0)
{
    return Fp0 * LucasFunction(T / f.Tc) / LucasInverseViscositySI(f);
}

double ViscosityDiluteChung(const GasFluid& f, double T)
{
    const double vcm = MolarCriticalVolume(f);
    const double mur = ChungReducedDipole(f);
    const double kappa = 0.0;
    const double Fc = 1.0 - 0.2756 * f.w + 0.059035 * std::pow(mur, 4) + kappa;
    const double omega = ChungCollisionIntegral(1.2593 * T / f.Tc);
    return 40.785 * Fc * std::sqrt(f.M * T) / (std::pow(vcm, 2.0 / 3.0) * omega) * 1e-7;
}

double ViscosityReichenberg(const GasFluid& f, double T, double p, double dv0, double Q,
                            VapourTest test, PsatFn psat)
{
    const double Tr = T / f.Tc;
    const double Pr = p / f.Pc;
    if (BelowVapourPressure(f, T, p, test, psat))
        return LucasSubcritical(Tr, Pr) / LucasInverseViscosity(f) * 1e-7;
    const double A = 1.9824e-3 / Tr * std::exp(5.2683 * std::pow(Tr, -0.5767));
    const double B = A * (1.6552 * Tr - 1.2760);
    const double x = 3.7035 * std::pow(Tr, -79.8678);
    // x climbs steeply below Tr = 1 and passes 60 near Tr = 0.966; at Tr = 0.9 it is above 16000
    // and exp(x) would overflow. An infinite C times a Pr^D that has underflowed to zero would be
    // NaN, so C is held at 1e8.
    const double C = x > 60.0 ? 1e8 : 0.1319 / Tr * std::exp(x);
    const double D = 2.9496 / Tr * std::exp(2.9190 * std::pow(Tr, -16.6169));
    // At Pr = 0 the correction is zero and dv0 is returned unchanged.
    return dv0 * (1.0 + Q * A * std::pow(Pr, 1.5) / (B * Pr + 1.0 / (1.0 + C * std::pow(Pr, D))));
}

// Turns Pa s into microP and makes it dimensionless, the reverse of the last step of
// ViscosityLucas, so both must use the same inverse viscosity.
double LucasZ1FromViscosity(const GasFluid& f, double eta0)
{
    return eta0 * 1e7 * LucasInverseViscosity(f);
}

double ViscosityLucas(const GasFluid& f, double T, double p, double Fp0, double Z1,
                      VapourTest test, PsatFn psat)
{
    const double Tr = T / f.Tc;
    const double Pr = p / f.Pc;
    const double xiL = LucasInverseViscosity(f);
    double Z2;
    if (BelowVapourPressure(f, T, p, test, psat)) {
        Z2 = LucasSubcritical(Tr, Pr);
    } else {
        const double a = 1.245e-3 / Tr * std::exp(5.1726 * std::pow(Tr, -0.3286));
        const double b = a * (1.6553 * Tr - 1.2723);
        const double x = std::pow(Tr, -37.7332);
        // The limit is on x alone, before the factor 3.0578, so the exponent can reach about 183
        // before the fixed value takes over, near Tr = 0.897.
        const double c = x > 60.0 ? 1e8 : 0.4489 / Tr * std::exp(3.0578 * x);
        const double d = 1.7368 / Tr * std::exp(2.2310 * std::pow(Tr, -7.6351));
        const double e = 1.3088;
        const double ff = 0.9425 * std::exp(-0.1853 * std::pow(Tr, 0.4489));
        Z2 = Z1 * (1.0 + a * std::pow(Pr, e) / (b * std::pow(Pr, ff) + 1.0 / (1.0 + c * std::pow(Pr, d))));
    }
    // Z1 must not be zero. It matters in the sub-critical branch too, through Y, unless Fp0 = 1.
    // Where Z2 = Z1, Fp is 1 because Z1 already holds the polarity; with Fp0 = 1.2 and Y = 2 it is
    // (1 + 0.2 / 8) / 1.2 = 0.854.
    const double Y = Z2 / Z1;
    const double Fp = (1.0 + (Fp0 - 1.0) / (Y * Y * Y)) / Fp0;
    return Z2 * Fp / xiL * 1e-7;
}

bool ViscosityJossiStielThodos(const GasFluid& f, double T, double v, double Fp0, double atm,
                               double* eta)
{
    const double Tr = T / f.Tc;
    const double rr = f.Vc / v;
    const double eta0 = Fp0 * LucasFunction(Tr) / LucasInverseViscosity(f);  // microP
    const double pca = f.Pc / atm;
    // This uses Pc in the model's atmospheres and has no 0.176, so it is not interchangeable with
    // the inverse viscosity that scales eta0.
    const double xiT = std::pow(f.Tc / (pca * pca * pca * pca * f.M * f.M * f.M), 1.0 / 6.0);
    double dEta;
    // The non-polar form has no upper density limit and so always yields a value. At rr = 1, s =
    // 1.5277 and s^4 - 1 = 4.447.
    if (Fp0 <= 1.0) {
        const double s = 1.0230 + rr * (0.23364 + rr * (0.58533 + rr * (-0.40758 + rr * 0.093324)));
        dEta = (s * s * s * s - 1.0) / xiT;
    } else if (rr <= 0.1) {
        dEta = 1.656 * std::pow(rr, 1.111) / xiT;
    } else if (rr <= 0.9) {
        dEta = 0.0607 * std::pow(9.045 * rr + 0.63, 1.739) / xiT;
    } else if (rr < 2.6) {
        const double r3 = rr * rr * rr;
        // The extra term starts close to zero, since 2.2^3 = 10.648, so there is no visible step
        // at rr = 2.2.
        const double delta = rr <= 2.2 ? 0.0 : 4.75e-4 * (r3 - 10.65) * (r3 - 10.65);
        // At rr = 0.9 this form gives 2.652 and the power law before it 2.649, so the ranges
        // nearly join.
        dEta = std::pow(10.0, 4.0 - std::pow(10.0, 0.6439 - 0.1005 * rr + delta)) / xiT;
    } else if (std::fabs(rr - 2.8) <= 0.001) {
        dEta = 90.0 / xiT;
    } else if (std::fabs(rr - 3.0) <= 0.001) {
        dEta = 210.0 / xiT;
    } else {
        // The polar form has no value at these densities (liquid-like).
        *eta = -1.0;
        return false;
    }
    *eta = (Fp0 * dEta + eta0) * 1e-7;
    return true;
}

// The molar mass and Vc cancel in the ratio of the two formulas, and 0.891 is 36.344 / 40.785, the
// quotient of their leading constants.
double ChungViscosity::scaled(double dilute) const
{
    return dilute * 0.891 * etaStar * omega / (Fc * std::sqrt(Tr));
}

ChungViscosity ViscosityChungDense(const GasFluid& f, double mur, double T, double v,
                                   ChungTable table)
{
    // The Brule-Starling table has zeros in column c, so there mur acts only through Fc and not
    // through E.
    const Coef4* k = table == ChungTable::Chung ? kChungVisc : kBruleStarlingVisc;
    const double kappa = 0.0;
    const double mur4 = std::pow(mur, 4);
    double E[10];
    for (int i = 0; i < 10; ++i) E[i] = k[i].a + k[i].b * f.w + k[i].c * mur4 + k[i].d * kappa;

    ChungViscosity r{};
    r.Tr = T / f.Tc;
    const double Ts = 1.2593 * r.Tr;
    r.omega = ChungCollisionIntegral(Ts);
    const double vcm = MolarCriticalVolume(f);
    const double rho = 1.0 / (1000.0 * v * f.M);  // mol/cm3
    r.Fc = 1.0 - 0.2756 * f.w + 0.059035 * mur4 + kappa;
    // This equals Vc / (6 v) and must stay below 1, where G1 has its pole.
    const double y = rho * vcm / 6.0;
    const double G1 = (1.0 - 0.5 * y) / ((1.0 - y) * (1.0 - y) * (1.0 - y));
    const double G2 = (E[0] * expRatio(E[3], y) + E[1] * G1 * std::exp(E[4] * y) + E[2] * G1) /
                      (E[0] * E[3] + E[1] + E[2]);
    const double etaSS = E[6] * y * y * G2 * std::exp(E[7] + E[8] / Ts + E[9] / (Ts * Ts));
    // At y = 0, G2 = 1 and etaSS = 0. As 36.344 x sqrt(1.2593) = 40.785, value then agrees with
    // ViscosityDiluteChung for the same mur.
    r.etaStar = std::sqrt(Ts) / r.omega * r.Fc * (1.0 / G2 + E[5] * y) + etaSS;
    r.value = 36.344 * r.etaStar * std::sqrt(f.M * f.Tc) / std::pow(vcm, 2.0 / 3.0) * 1e-7;
    return r;
}

bool ViscosityR152a(double eta0, double rr, double* eta)
{
    constexpr double e1 = -0.059935, e2 = 0.436912, e3 = -0.239134, e4 = 0.0890719, e5 = -0.484846,
                     e6 = 2.93007;
    if (std::fabs(rr - e6) < 1e-9) {
        *eta = -1.0;
        return false;
    }
    // The closing e5 / e6 cancels the pole term at rr = 0, so the excess starts from zero and eta0
    // is returned there.
    const double dEta = rr * (e1 + rr * (e2 + rr * (e3 + rr * e4))) + e5 / (rr - e6) + e5 / e6;
    *eta = eta0 + 51.12e-6 * dEta;
    return true;
}

}  // namespace gascorr
