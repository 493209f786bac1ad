// Carbon-dioxide library: thermal conductivity, viscosity and surface
// tension.
//
// First set: polynomials for saturated states and the Stiel-Thodos
// conductivity and Jossi-Stiel-Thodos viscosity corrections in the reduced
// density. Second set: dilute-gas, excess and critical-enhancement
// conductivity of Vesovic et al. (1990) and a blended viscosity (dilute gas,
// excess, liquid), both over the equation-of-state density.
#include "co2/co2.h"
#include "co2/co2_core.h"

#include <cmath>
#include <cstdio>

namespace {

#define CO2_OMRAADE "omr" CO2_AA "de"
#define CO2_OUTSIDE "Utenfor gyldig " CO2_OMRAADE

constexpr double kZc = 0.2440697;
constexpr double kPi = 3.14159265358979323846;  // 4 arctan 1
constexpr double kTstar = 251.196;

// Range failure of the saturated transport functions: T at or above the
// critical temperature.
bool tooHot(double T, const char* msg)
{
    if (T < CO2_T_RED) return false;
    CO2_Status = 11;
    CO2_Format("%s", msg);
    CO2_Error();
    return true;
}

double dvLiqExp(double T)
{
    const double* c = CO2_DvLiqCoef;
    return std::exp(c[0] / T + c[1] + c[2] * T + c[3] * T * T) / 1000.0;
}

// Second-set dilute-gas viscosity in micro Pa s at T (K).
double dvDilute(double T)
{
    const double a[5] = {0.235156, -0.491266, 0.05211155, 0.05347906, -0.01537102};
    const double lt = std::log(T / kTstar);
    double sum = 0.0;
    double lp = 1.0;
    for (int i = 0; i < 5; ++i) {
        sum += a[i] * lp;
        lp *= lt;
    }
    return 1.00697 * std::sqrt(T) / std::exp(sum);
}

// Saturated volume (dm3/kg) of the phase at the last CO2_SatState.
double satVolume(bool gas)
{
    return gas ? CO2_Sat.vGas : CO2_Sat.vLiq;
}

// A first-set saturated function: a cubic in the Celsius temperature up to
// tcFit, above that the dense-fluid correlation at the saturated volume.
struct FirstSetSat {
    const char* name;     // for the log line
    double tcFit;         // degC
    double a[4];          // cubic coefficients
    double polyScale;     // cubic -> result unit
    bool gas;             // saturated gas, else liquid
    double (*dense)(double v, double T);
    double denseScale;    // dense correlation -> result unit
};

double firstSetSat(const FirstSetSat& s, double t, const char* outside)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    if (tooHot(T, outside)) return -1.0;
    const double tc = T - 273.15;
    double r;
    if (tc <= s.tcFit) {
        r = (s.a[0] + tc * (s.a[1] + tc * (s.a[2] + tc * s.a[3]))) * s.polyScale;
    } else {
        CO2_SatState(T);
        r = s.dense(satVolume(s.gas), T) * s.denseScale;
    }
    CO2_Log("%s (%g) = %g\n", s.name, T, r);
    return r;
}

// A second-set saturated function: the core correlation (v in m3/kg) at the
// saturated volume, scaled to the result unit.
double secondSetSat(const char* name, double t, const char* outside, bool gas, double (*core)(double v, double T),
                    double scale)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    if (tooHot(T, outside)) return -1.0;
    CO2_SatState(T);
    const double r = core(satVolume(gas) / 1000.0, T) * scale;
    CO2_Log("%s (%g) = %g\n", name, T, r);
    return r;
}

// Second-set conductivity in mW/(m K) at v (m3/kg) and T (K).
double lambdaTotal(double v, double T)
{
    const double rho = 1.0 / v;
    const double d[4] = {0.02447164, 8.705605e-05, -6.54795e-08, 6.594919e-11};
    double excess = 0.0;
    double rp = 1.0;
    for (int i = 0; i < 4; ++i) {
        rp *= rho;
        excess += d[i] * rp;
    }

    const double cp = CO2_Cpm_vT(1000.0 * v, T) / CO2_M;
    const double cv = CO2_Cvm_vT(1000.0 * v, T) / CO2_M;
    const double eta = CO2_DvCore(v, T) * 1e-6;
    const double xi = CO2_CorrLength(rho, T);
    const double y = 2.5e9 * xi;
    const double omega = 2.0 / kPi * (((cp - cv) / cp) * std::atan(y) + (cv / cp) * y);
    const double q = y * 468.0 / rho;
    const double omega0 = 2.0 / kPi * (1.0 - std::exp(-1.0 / (1.0 / y + q * q / 3.0)));
    const double crit = 1000.0 * rho * cp * 1.01 * 1.3805e-23 * T / (6.0 * kPi * eta * xi) * (omega - omega0);

    const double T0 = CO2_TcDilute_t(T) * 1000.0;
    return T0 + excess + crit;
}

// Symmetrised compressibility used by the correlation length.
double chi(double rho, double T)
{
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_MECH * rho / 1000.0;
    const double dpdrho = CO2_R_GAS * T * (1.0 + 2.0 * w * CO2_ResS(tau, w) + w * w * CO2_ResS_w(tau, w)) * 1000.0;
    return CO2_P_CRIT / (219024.0 * 304.2) * rho * T / dpdrho;
}

}  // namespace

// --- cores -----------------------------------------------------------------------

double CO2_TcLiqPoly(double T)
{
    const double* c = CO2_TcLiqCoef;
    return c[0] + c[1] * T + c[2] * T * T;
}

double CO2_TcDense(double v, double T)
{
    const double* c = CO2_TcDiluteCoef;
    const double lg = c[0] + c[1] * T + c[2] * T * T + c[3] * T * T * T;
    const double rr = CO2_V_RED_MECH / v;
    const double gz = CO2_ThermCondGamma * std::pow(kZc, 5);
    double excess;
    if (rr < 0.5) {
        excess = 0.0122 * (std::exp(0.535 * rr) - 1.0) / gz;
    } else if (rr < 2.0) {
        excess = 0.0114 * (std::exp(0.67 * rr) - 1.069) / gz;
    } else if (rr < 2.8) {
        excess = 0.0026 * (std::exp(1.155 * rr) + 2.016) / gz;
    } else {
        excess = 0.0;
        std::fputs("Utenfor gyldig " CO2_OMRAADE " for konduktivitet!\n\n", stdout);
    }
    return lg + excess;
}

double CO2_DvDiluteST(double T)
{
    const double tr = T / CO2_T_RED;
    if (tr <= 1.5) return 0.00034 * std::pow(tr, 0.94) / CO2_ViscXi;
    return 0.0001778 * std::pow(4.58 * tr - 1.67, 0.625) / CO2_ViscXi;
}

double CO2_DvDense(double v, double T)
{
    double eta = CO2_DvDiluteST(T);
    if (CO2_P_vT(v, T) > 500000.0) {
        const double rr = CO2_V_RED_MECH / v;
        const double* c = CO2_JSTCoef;
        const double P = c[0] + rr * (c[1] + rr * (c[2] + rr * (c[3] + rr * c[4])));
        eta += (P * P * P * P - 1e-4) / CO2_ViscXi;
    }
    return eta;
}

double CO2_CorrLength(double rho, double T)
{
    if (T > 445.0) return CO2_CorrLength(rho, 445.0) * std::exp(-(T - 445.0) / 10.0);
    double dchi = chi(rho, T) - chi(rho, 450.0) * 450.0 / T;
    if (dchi < 0.0) dchi = 1e-10;
    return 1.5e-10 * std::pow(dchi / 0.052, 0.63 / 1.2415);
}

double CO2_DvCore(double v, double T)
{
    const double rho = 1.0 / v;
    const double eta0 = dvDilute(T);
    const double rho2 = rho * rho;
    const double excess = 0.0036350734 * rho + 7.209997e-05 * rho2 + 3.00306e-20 * rho2 * rho2 * rho2 * rho;
    const double etaL = 1.0 / ((v - (0.000741 - 3.3e-07 * T)) * (18.56 + 0.014 * T));

    double A = T - 302.0;
    double B = rho - 467.689;
    if (std::fabs(A) > 709.0) A = std::copysign(709.0, A);
    if (std::fabs(B) > 709.0) B = std::copysign(709.0, B);
    const double E1 = 1.0 + std::exp(-A);
    const double D1 = A + B > 709.0 ? std::exp(709.0) : (1.0 + std::exp(A)) * (1.0 + std::exp(B));
    const double D2 = A - B > 709.0 ? std::exp(709.0) : (1.0 + std::exp(A)) * (1.0 + std::exp(-B));
    return eta0 + excess / E1 + excess / D1 + (etaL - eta0) / D2;
}

// --- first set -----------------------------------------------------------------

double CO2_TcGas_tp(double t, double p)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    const double v = CO2_Vpt(p, T);
    const double r = (v < CO2_V_RED_CAL && p < CO2_P_CRIT) ? CO2_TcLiqPoly(T) : CO2_TcDense(v, T);
    CO2_Log("CO2_TcGas_tp(%g, %g) = %g\n", T, p, r);
    return r;
}

double CO2_TCsatGas_t(double t)
{
    static const FirstSetSat s = {"CO2_TCsatGas_t", 20.0,
                                  {20.5840029, 0.431042261, 0.00936258577, 8.41960468e-05},
                                  0.001, true, CO2_TcDense, 1.0};
    return firstSetSat(s, t, CO2_OUTSIDE " i TCsatgas_t!");
}

double CO2_TCsatLiq_t(double t)
{
    static const FirstSetSat s = {"CO2_TCsatLiq_t", 20.0,
                                  {110.740776, -1.19356937, 0.000742098911, 4.45128304e-07},
                                  0.001, false, CO2_TcDense, 1.0};
    return firstSetSat(s, t, CO2_OUTSIDE " i TCsatlic_t!");
}

double CO2_DvGas_tp(double t, double p)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    const double r = CO2_DvDense(CO2_Vpt(p, T), T) * 0.001;
    CO2_Log("CO2_DvGas_tp (%g, %g) = %g\n", T, p, r);
    return r;
}

double CO2_DvSatGas_t(double t)
{
    static const FirstSetSat s = {"CO2_DvSatGas_t", 30.0,
                                  {14.1059547, 0.141620891, 0.00536256023, 7.27241512e-05},
                                  1e-6, true, CO2_DvDense, 0.001};
    return firstSetSat(s, t, CO2_OUTSIDE " i DVsatGas_t!");
}

double CO2_DvSatLiq_t(double t)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    if (tooHot(T, CO2_OUTSIDE " i DVsatliq_t!")) return -1.0;
    const double tc = T - 273.15;
    double r;
    if (tc <= 30.0) {
        r = (105.406427 + tc * (-1.8474591 + tc * (0.000957488307 - tc * 0.000250356927))) * 1e-6;
    } else {
        r = dvLiqExp(T);
    }
    CO2_Log("CO2_DvSatGas_t (%g) = %g\n", T, r);
    return r;
}

double CO2_Dvliq_t(double t)
{
    CO2_ResultState = -1;
    const double T = t + CO2_TempOffset;
    if (tooHot(T, CO2_OUTSIDE " i DVliq_t!")) return -1.0;
    const double r = dvLiqExp(T);
    CO2_ResultState = 0;
    CO2_Log("CO2_Dvliq_t (%g) = %g\n", T, r);
    return r;
}

// --- second set ----------------------------------------------------------------

double CO2_TcDilute_t(double T)
{
    CO2_ResultState = 0;
    const double b[8] = {0.4226159, 0.6280115, -0.5387661, 0.6735941, 0.0, 0.0, -0.4362677, 0.2255388};
    const double c[5] = {0.02387869, 4.350794, -10.33404, 7.98159, -1.940558};
    const double ts = T / kTstar;
    double G = 0.0;
    double tp = 1.0;
    for (int i = 0; i < 8; ++i) {
        G += b[i] / tp;
        tp *= ts;
    }
    double sum = 0.0;
    for (int i = 1; i <= 5; ++i) sum += c[i - 1] * std::pow(T / 100.0, 2 - i);
    const double r2 = 0.4 * (1.0 + std::exp(-183.5 / T) * sum);
    return 0.475598 * std::sqrt(T) * (1.0 + r2) / G * 0.001;
}

double CO2_Tc_tp(double t, double p)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    const double v = CO2_Vpt(p, T) / 1000.0;
    const double r = lambdaTotal(v, T) * 0.001;
    CO2_Log("CO2_Tc_tp(%g, %g) = %g\n", T, p, r);
    return r;
}

double CO2_TCsatGas2_t(double t)
{
    return secondSetSat("CO2_TCsatGas2_t", t, CO2_OUTSIDE " i TCsatgas2_t!", true, lambdaTotal, 0.001);
}

double CO2_TCsatLiq2_t(double t)
{
    return secondSetSat("CO2_TCsatLiq2_t", t, CO2_OUTSIDE " i TCsatliq2_t!", false, lambdaTotal, 0.001);
}

double CO2_DvDilute_t(double T)
{
    CO2_ResultState = 0;
    return dvDilute(T) * 1e-6;
}

double CO2_Dv_tp(double t, double p)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    const double r = CO2_DvCore(CO2_Vpt(p, T) / 1000.0, T) * 1e-6;
    CO2_Log("CO2_Dv_tp (%g, %g) = %g\n", T, p, r);
    return r;
}

double CO2_DvSatGas2_t(double t)
{
    return secondSetSat("CO2_DvSatGas_t", t, CO2_OUTSIDE " i DVsatGas2_t!", true, CO2_DvCore, 1e-6);
}

double CO2_DvSatLiq2_t(double t)
{
    // Like the other saturated functions this one fails at or above the
    // critical temperature, where the saturation fits have no real solution,
    // instead of returning NaN and leaving it in the saturation cache.
    return secondSetSat("CO2_DvSatGas2_t", t, CO2_OUTSIDE " i DVsatLiq2_t!", false, CO2_DvCore, 1e-6);
}

double CO2_ST_t2x(double t)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    // The surface tension vanishes at the critical point and stays zero above.
    const double r = T < CO2_T_RED ? 88.256 * std::pow(1.0 - T / CO2_T_RED, 1.2222) * 0.001 : 0.0;
    CO2_Log("CO2_ST_t2x (%g) = %g\n", t, r);
    return r;
}
