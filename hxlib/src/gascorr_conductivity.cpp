// Gas thermal-conductivity correlations shared by the property models (SI
// units, see gascorr.h).
#include <algorithm>
#include <cmath>

#include "gascorr.h"

namespace gascorr {

namespace {

constexpr double kBar = 1e5;

// Chung's coefficients of B_i = a + b w + c mur^4 + d kappa.
struct Coef4 {
    double a, b, c, d;
};

// Row i supplies B[i] in ConductivityChungParts: rows 0 to 4 shape H2, row 5 enters the kinetic
// part and row 6 the dense part, so the row order must stay as it is.
constexpr Coef4 kChungCond[7] = {
    {2.4166, 0.74824, -0.91858, 121.72},
    {-0.50924, -1.5094, -49.991, 69.983},
    {6.6107, 5.6207, 64.760, 27.039},
    {14.543, -8.9139, -5.6379, 74.344},
    {0.79274, 0.82019, -0.69369, 6.3173},
    {-5.8634, 12.801, 9.5893, 65.529},
    {91.089, 128.11, -54.217, 523.81},
};

// (1 - exp(-a y)) / y, with the limit a returned at y = 0, where the quotient would be 0/0. expm1
// keeps the digits that 1 - exp(...) would lose when a y is small.
double expRatio(double a, double y)
{
    if (y == 0.0) return a;
    return -std::expm1(-a * y) / y;
}

// Methane, the reference fluid of Ely and Hanley.
constexpr double kW0 = 0.011;
constexpr double kZc0 = 0.288;
constexpr double kTc0 = 190.4;     // K
constexpr double kVc0 = 99.2;      // cm3/mol
constexpr double kM0 = 0.01604;    // kg/mol
constexpr double kRhoc0 = 0.1617;  // g/cm3

// Dilute viscosity of methane, Pa s, at T0 in K.
double methaneDiluteViscosity(double T0)
{
    constexpr double C[9] = {2907740, -3312870, 1608100, -433190, 70624.8, -7116.62, 432.517, -14.4591,
                             0.203712};
    double sum = 0.0;
    // The exponents run from -1 at n = 1 to 5/3 at n = 9, and n = 4 gives the constant term. The
    // 3.0 matters: an integer division would drop the thirds.
    for (int n = 1; n <= 9; ++n) sum += C[n - 1] * std::pow(T0, (n - 4) / 3.0);
    return 1e-7 * sum;
}

// Internal (Eucken) part from the reference viscosity eta0 of methane.
double internalPart(double eta0, double Flambda, double Mk, double cv)
{
    // Mk is divided out again in the next step. The result is zero at cv = 1.5 kRgas = 12471
    // J/(kmol K), and the final 1000 brings cv to J/(mol K) to match kM0 in kg/mol.
    const double etaStar = eta0 * Flambda * Mk / kM0;
    return 1.32 * (etaStar / Mk) * (cv - 1.5 * kRgas) / 1000.0;
}

}  // namespace

double ConductivityStielThodos(const GasFluid& f, double lambda0, double rr)
{
    const double pcb = f.Pc / kBar;
    const double gamma = 210.0 * std::pow(f.Tc * f.M * f.M * f.M / (pcb * pcb * pcb * pcb), 1.0 / 6.0);
    const double zc5 = f.Zc * f.Zc * f.Zc * f.Zc * f.Zc;
    double dLambda;
    // The three fits nearly join at their limits: at rr = 0.5 the first gives 0.00377 and the
    // second 0.00378, at rr = 2 the second gives 0.0316 and the third 0.0317. At rr = 0 the excess
    // is zero and lambda0 comes back unchanged.
    if (rr < 0.5)
        dLambda = 0.0123 * (std::exp(0.535 * rr) - 1.0);
    else if (rr < 2.0)
        dLambda = 0.0115 * (std::exp(0.67 * rr) - 1.069);
    else
        dLambda = 0.00262 * (std::exp(1.155 * rr) + 2.016);
    // Zc enters to the fifth power, so an error of 1 % in Zc moves the excess by about 5 %.
    return lambda0 + dLambda / (gamma * zc5);
}

ChungConductivity ConductivityChungParts(const GasFluid& f, double mur, double T, double v,
                                         double eta0, double cv)
{
    const double Tr = T / f.Tc;
    const double Z = 2.0 + 10.5 * Tr * Tr;
    const double Mk = f.M / 1000.0;
    const double beta = 0.7862 - 0.7109 * f.w + 1.3168 * f.w * f.w;
    const double alpha = cv / kRgas - 1.5;
    const double psi =
        1.0 + alpha * (0.215 + 0.28288 * alpha - 1.061 * beta + 0.26665 * Z) / (0.6366 + beta * Z + 1.061 * alpha * beta);
    const double vcm = MolarCriticalVolume(f);
    // With kappa at zero the d column of kChungCond has no effect on B.
    const double kappa = 0.0;
    const double mur4 = std::pow(mur, 4);
    double B[7];
    for (int i = 0; i < 7; ++i)
        B[i] = kChungCond[i].a + kChungCond[i].b * f.w + kChungCond[i].c * mur4 + kChungCond[i].d * kappa;
    const double rho = 1.0 / (1000.0 * v * f.M);  // mol/cm3
    // The molar mass cancels, so y = Vc / (6 v), which is 1/6 at the critical volume. G1 has a
    // pole at y = 1, so v must stay above Vc / 6.
    const double y = rho * vcm / 6.0;
    const double G1 = (1.0 - 0.5 * y) / ((1.0 - y) * (1.0 - y) * (1.0 - y));
    // At y = 0 both expRatio(B[3], y) = B[3] and G1 = 1 hold, so numerator and denominator are
    // equal and H2 = 1. The dense part then vanishes and the kinetic part reduces to 31.2 eta0 psi
    // / Mk.
    const double H2 = (B[0] * expRatio(B[3], y) + B[1] * G1 * std::exp(B[4] * y) + B[2] * G1) /
                      (B[0] * B[3] + B[1] + B[2]);
    ChungConductivity r{};
    r.kinetic = 31.2 * eta0 * psi / Mk * (1.0 / H2 + B[5] * y);
    r.dense = 3.586e-3 * std::sqrt(f.Tc / Mk) / std::pow(vcm, 2.0 / 3.0) * B[6] * y * y * H2 * std::sqrt(Tr);
    return r;
}

double ConductivityChung(const GasFluid& f, double mur, double T, double v, double eta0, double cv)
{
    return ConductivityChungParts(f, mur, T, v, eta0, cv).value();
}

double ConductivityElyHanley(const GasFluid& f, double T, double v, double cv)
{
    const double Tr = T / f.Tc;
    const double Vr = v / f.Vc;
    // The shape factors theta and phi use the reduced state held within these limits, while T0 and
    // rho0 below use the real T and v.
    const double Tp = std::min(Tr, 2.0);
    const double Vp = std::clamp(Vr, 0.5, 2.0);
    const double dw = f.w - kW0;
    const double lnT = std::log(Tp);
    const double theta = 1.0 + dw * (0.09057 - 0.86276 * lnT + (0.31664 - 0.46568 / Tp) * (Vp - 0.5));
    const double phi = (1.0 + dw * (0.3949 * (Vp - 1.02355) - 0.93281 * (Vp - 0.75464) * lnT)) * kZc0 / f.Zc;
    const double fs = f.Tc / kTc0 * theta;
    const double hs = 1000.0 * f.Vc * f.M / kVc0 * phi;
    const double T0 = T / fs;
    // At v = Vc and phi = 1 this gives 1000 x 0.01604 / 99.2 = 0.1617 g/cm3, the reference
    // critical density kRhoc0.
    const double rho0 = hs * kM0 / (v * f.M);  // g/cm3
    const double eta0 = methaneDiluteViscosity(T0);
    const double lambda1 = 1944.0 * eta0;
    constexpr double b1 = -0.00025276, b2 = 0.00033433, b3 = 1.12, b4 = 168.0;
    const double lb = b3 - std::log(T0 / b4);
    const double lambda2 = (b1 + b2 * lb * lb) * rho0;
    constexpr double a1 = -7.19771, a2 = 85.67822, a3 = 12.47183, a4 = -984.6252, a5 = 0.3594685,
                     a6 = 69.79841, a7 = -872.8833;
    // As rho0 goes to zero the inner exponent goes to zero and the bracket to 1 - 1 = 0, so this
    // term, like lambda2, fades out and leaves lambda1.
    const double lambda3 =
        0.001 * std::exp(a1 + a2 / T0) *
        (std::exp((a3 + a4 / std::pow(T0, 1.5)) * std::pow(rho0, 0.1) +
                  (rho0 / kRhoc0 - 1.0) * std::sqrt(rho0) * (a5 + a6 / T0 + a7 / (T0 * T0))) -
         1.0);
    const double Mk = f.M / 1000.0;
    const double Flambda = std::sqrt(fs * kM0 / Mk) / std::pow(hs, 2.0 / 3.0);
    // (d theta / dT) at constant volume: the derivative of theta above, with
    // d(1/T+)/dT = -Tc/T^2; 0 where T+ is held at 2.
    const double dthetadT = Tr <= 2.0 ? dw * (-0.86276 / T + 0.46568 * (Vp - 0.5) * f.Tc / (T * T)) : 0.0;
    const double dfdT = f.Tc / kTc0 * dthetadT;
    // The base must not be negative, or the power 1.5 gives NaN. With w = kW0 and Zc = kZc0 the
    // factor is 1.
    const double X = std::pow((1.0 - T / fs * dfdT) * kZc0 / f.Zc, 1.5);
    const double lambdaRef = (lambda1 + lambda2 + lambda3) * Flambda * X;
    return internalPart(eta0, Flambda, Mk, cv) + lambdaRef;
}

double ConductivityDiluteElyHanley(const GasFluid& f, double T, double cv)
{
    const double Tp = std::min(T / f.Tc, 2.0);
    const double dw = f.w - kW0;
    const double lnT = std::log(Tp);
    // These constants are those of ConductivityElyHanley with Vp fixed at 2: 0.09057 + 0.31664 x
    // 1.5 = 0.56553 and 0.46568 x 1.5 = 0.69852. The constants of phi follow the same way, so a
    // change to either function must be carried to the other.
    const double theta = 1.0 + dw * (0.56553 - 0.86276 * lnT - 0.69852 / Tp);
    const double phi = (1.0 + dw * (0.3856 - 1.1617 * lnT)) * kZc0 / f.Zc;
    const double fs = f.Tc / kTc0 * theta;
    const double hs = 1000.0 * f.Vc * f.M / kVc0 * phi;
    const double eta0 = methaneDiluteViscosity(T / fs);
    const double Mk = f.M / 1000.0;
    const double Flambda = std::sqrt(fs * kM0 / Mk) / std::pow(hs, 2.0 / 3.0);
    return 1944.0 * eta0 * Flambda + internalPart(eta0, Flambda, Mk, cv);
}

bool ConductivityR152a(double lambda0, double rr, double* lambda)
{
    constexpr double d1 = -14.3802, d2 = 45.7801, d3 = -58.9574, d4 = -18.3107;
    if (std::fabs(rr - 1.0) < 1e-9) {
        *lambda = -1.0;
        return false;
    }
    // The last + d4 cancels d4 / (rr - 1) at rr = 0, so the excess is zero at zero density and
    // lambda0 is returned.
    const double dLambda = rr * (d1 + rr * (d2 + rr * d3)) + d4 / (rr - 1.0) + d4;
    *lambda = lambda0 + 1.155e-3 * dLambda;
    return true;
}

}  // namespace gascorr
