// Carbon-dioxide library: pressure derivatives, speed of sound, isentropic
// exponent, volume expansion, ideal-gas heat capacity, vapour fractions and
// two-phase enthalpy and entropy.
#include "co2/co2.h"
#include "co2/co2_core.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the residual terms of the equation of state into derived properties at a given state. The
// cores work on a volume in dm3/kg and a temperature in kelvin, and the public wrappers convert
// from the caller's volume basis and from Celsius before calling them. The (t, p) forms first
// obtain that volume from CO2_Vpt. Success or failure is reported through the shared globals
// CO2_RangeLevel and CO2_ResultState. The vapour fractions and wet-region values need no core,
// only lever-rule arithmetic on saturated liquid and gas values.
#define CO2_OMRAADE "omr" CO2_AA "de"

// Reduced quantities at (v dm3/kg, T K) with the caloric reduced density.
struct Reduced {
    // Isotherm slope in reduced form, -(dp/dv) * v^2 / (R T); it falls to zero where the isotherm
    // is flat.
    double A;  // 1 + 2wS + w^2 S_w
    double X;  // 1 + wS - w tau S_tau
    double c;  // cv / R
    double S;
    double w;
};

Reduced reduced(double v, double T)
{
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_CAL / v;
    Reduced r;
    r.S = CO2_ResS(tau, w);
    r.w = w;
    r.A = 1.0 + 2.0 * w * r.S + w * w * CO2_ResS_w(tau, w);
    r.X = 1.0 + w * r.S - w * tau * CO2_ResS_t(tau, w);
    // The residual function is not zero at w = 0, so its zero-density value is subtracted to leave
    // the ideal-gas cv there. The final -1 turns the cp/R polynomial into cv/R.
    r.c = CO2_IdealCv(tau) + tau * tau * (CO2_ResA_tt(tau, 0.0) - CO2_ResA_tt(tau, w)) - 1.0;
    return r;
}

// Common call pattern of the checked (t, p) functions.
double checkedTP(double t, double p, const char* rangeMsg, double failValue, const char* trace,
                 double (*core)(double v, double T))
{
    const double T = t + CO2_TempOffset;
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    double result = failValue;
    if (!CO2_CheckRange(T, p)) {
        CO2_Format("%s", rangeMsg);
        CO2_Error();
    } else {
        const double val = core(CO2_Vpt(p, T), T);
        // Tested after the core has run, so a level raised inside CO2_Vpt also rejects the value;
        // failValue and state -1 then stand.
        if (CO2_RangeLevel < CO2_ErrorLevel) {
            CO2_ResultState = 0;
            result = val;
        }
    }
    // Runs on rejection too, and prints T in kelvin although the caller passed Celsius; trace must
    // take three doubles.
    CO2_Log(trace, T, p, result);
    return result;
}

}  // namespace

// --- cores ------------------------------------------------------------------------

double CO2_W_vT(double v, double T)
{
    const Reduced r = reduced(v, T);
    const double ratio = CO2_Cpm_vT(v, T) / CO2_Cvm_vT(v, T);
    return std::sqrt(ratio * 188.92272 * T * r.A);
}

double CO2_Kappa_vT(double v, double T)
{
    const Reduced r = reduced(v, T);
    // This is (cp/cv) * A / Z with Z = 1 + wS = p v / (R T). In the ideal-gas limit A = X = Z = 1,
    // so c = 2.5 gives 3.5 / 2.5 = 1.4.
    return r.A / (1.0 + r.w * r.S) * (r.X * r.X / r.A + r.c) / r.c;
}

double CO2_Vexp_vT(double v, double T)
{
    const Reduced r = reduced(v, T);
    // Equals minus (dv/dT) at constant pressure, not divided by v; 0.001 converts dm3 to m3.
    return -(v / T) * (r.X / r.A) * 0.001;
}

// --- unchecked (v, t) functions -------------------------------------------------

double CO2_dPdT_vt(double v, double t)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    const double vd = 1000.0 * CO2_VolumeIn(v);
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_MECH / vd;
    return CO2_R_GAS / vd * (1.0 + w * CO2_ResS(tau, w) - w * tau * CO2_ResS_t(tau, w)) * 1e6;
}

double CO2_dPdv_vt(double v, double t)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    const double vd = 1000.0 * CO2_VolumeIn(v);
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_MECH / vd;
    // 1e9 combines 1e6 for MPa to Pa with 1e3 for per dm3 to per m3.
    return -CO2_R_GAS * T / (vd * vd) * (1.0 + 2.0 * w * CO2_ResS(tau, w) + w * w * CO2_ResS_w(tau, w)) * 1e9;
}

double CO2_PtauTerm_vt(double v, double t)
{
    CO2_ResultState = 0;
    const double T = t + CO2_TempOffset;
    const double vd = 1000.0 * CO2_VolumeIn(v);
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_CAL / vd;
    // Equals T * (dp/dT) - p, which is (du/dv) at constant T: the 1 + wS parts cancel and only the
    // tau term is left.
    return -CO2_R_GAS * T / vd * tau * w * CO2_ResS_t(tau, w) * 1e6;
}

double CO2_Cv0_t(double t)
{
    CO2_ResultState = 0;
    const double tau = CO2_T_RED / (t + CO2_TempOffset);
    return 1000.0 * (CO2_IdealCv(tau) - 1.0) * CO2_R_MOLAR / CO2_M;
}

double CO2_W_vt(double v, double t)
{
    CO2_ResultState = 0;
    return CO2_W_vT(1000.0 * CO2_VolumeIn(v), t + CO2_TempOffset);
}

double CO2_Kappa_vt(double v, double t)
{
    CO2_ResultState = 0;
    return CO2_Kappa_vT(1000.0 * CO2_VolumeIn(v), t + CO2_TempOffset);
}

double CO2_Kappa_vp(double v, double p)
{
    // v goes in unconverted because CO2_T_vp applies CO2_VolumeIn itself.
    const double t = CO2_T_vp(v, p);
    CO2_ResultState = 0;
    return CO2_Kappa_vT(1000.0 * CO2_VolumeIn(v), t + CO2_TempOffset);
}

double CO2_Vexp_vt(double v, double t)
{
    CO2_ResultState = 0;
    return CO2_Vexp_vT(1000.0 * CO2_VolumeIn(v), t + CO2_TempOffset);
}

// --- (t, p) functions ---------------------------------------------------------

double CO2_W_tp(double t, double p)
{
    const double T = t + CO2_TempOffset;
    const double r = CO2_W_vT(CO2_Vpt(p, T), T);
    if (CO2_RangeLevel < CO2_ErrorLevel) CO2_ResultState = 0;
    return r;
}

double CO2_Kappa_tp(double t, double p)
{
    return checkedTP(t, p, "Utenfor gyldig " CO2_OMRAADE " i Kappa_tp!", 0.0, "CO2_Kappa_tp(%g, %g) = %g\n",
                     CO2_Kappa_vT);
}

double CO2_Vexp_tp(double t, double p)
{
    return checkedTP(t, p, "Utenfor gyldig " CO2_OMRAADE " i Vexp_tp!", -1.0, "CO2_Vexp_tp(%g, %g) = %g\n",
                     CO2_Vexp_vT);
}

// --- vapour fractions and two-phase values -------------------------------------

namespace {

// Vapour fraction at t from a property and its saturated values (liquid
// first); 1 above the critical temperature.
double fractionAtT(double t, double value, double (*liq)(double), double (*gas)(double))
{
    if (t > CO2_T_RED - CO2_TempOffset) return 1.0;
    const double l = liq(t);
    const double g = gas(t);
    // Not clamped: with l = 200 and g = 400, a value of 150 gives -0.25, and a superheated one
    // exceeds 1.
    return (value - l) / (g - l);
}

// Wet-region value at t and vapour fraction x from the saturated values
// (liquid first).
double wetAtT(double t, double x, double (*liq)(double), double (*gas)(double))
{
    const double l = liq(t);
    const double g = gas(t);
    // Same as l + x * (g - l), but gives exactly g at x = 1. With l = 200, g = 400 and x = 0.25 it
    // is 400 - 150 = 250.
    return g + (x - 1.0) * (g - l);
}

}  // namespace

double CO2_Xlqgs_hp(double h, double p)
{
    double x = 1.0;
    if (!(p > CO2_P_CRIT)) {
        const double hl = CO2_HsatLiq_p(p);
        const double hg = CO2_HsatGas_p(p);
        // Clamped, unlike fractionAtT, so subcooled liquid reads 0 and superheated gas reads 1.
        x = std::min(1.0, std::max(0.0, (h - hl) / (hg - hl)));
    }
    CO2_Log("CO2_Xlqgs_hp (%g, %g) = %g\n", h, p, x);
    return x;
}

double CO2_Xlqgs_th(double t, double h)
{
    const double x = fractionAtT(t, h, CO2_HsatLiq_t, CO2_HsatGas_t);
    CO2_Log("CO2_Xlqgs_hp (%g, %g) = %g\n", t, h, x);
    return x;
}

double CO2_Xlqgs_ts(double t, double s)
{
    const double x = fractionAtT(t, s, CO2_SsatLiq_t, CO2_SsatGas_t);
    CO2_Log("CO2_Xlqgs_ts (%g, %g) = %g\n", t, s, x);
    return x;
}

double CO2_Hlqgs_tx(double t, double x)
{
    const double h = wetAtT(t, x, CO2_HsatLiq_t, CO2_HsatGas_t);
    CO2_Log("CO2_Hlqgs_tx (%g, %g) = %g\n", t, x, h);
    return h;
}

double CO2_Slqgs_tx(double t, double x)
{
    const double s = wetAtT(t, x, CO2_SsatLiq_t, CO2_SsatGas_t);
    CO2_Log("CO2_Slqgs_tx (%g, %g) = %g\n", t, x, s);
    return s;
}
