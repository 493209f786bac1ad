// Carbon-dioxide library core: settings, saturation fits and cache, the
// saturation-temperature and specific-volume solvers, range check,
// messages and the trace log.
#include "co2/co2_core.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

// These starting values equal those CO2_Init writes, except that the error level then comes from
// its argument.
int CO2_ErrorLevel = 2;
int CO2_EosMode = 2;
int CO2_UnitBasis = 0;
double CO2_TempOffset = 273.15;
int CO2_ShowMessages = 0;
int CO2_LogOn = 0;
int CO2_ResultState = -1;
int CO2_Status = 0;
int CO2_RangeLevel = 0;
std::string CO2_Message;

CO2SatCache CO2_Sat;
CO2VolCache CO2_VolCache;
CO2Limits CO2_Limits;

double CO2_ThermCondGamma = 0.0;
double CO2_ViscXi = 0.0;
double CO2_TcLiqCoef[3];
double CO2_TcDiluteCoef[4];
double CO2_JSTCoef[5];
double CO2_DvLiqCoef[4];

namespace {

constexpr double kSatE[5] = {11.377371, -6.8849249, -9.5924263, 13.679755, -8.605643};
constexpr double kSatD[3] = {1.9073793, 0.38225012, 0.42897885};
constexpr double kSatG[3] = {-1.7988929, -0.71728276, 1.7739244};
// Its reciprocal is about 94.07 cm3/mol, which is why the fitted molar volumes come out in
// cm3/mol.
constexpr double kRhoRed = 0.01063;  // mol/cm3

std::string vformat(const char* format, va_list ap)
{
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves ap for the
    // real formatting.
    va_copy(copy, ap);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Negative means a formatting error and zero an empty text; both give an empty string.
    if (n <= 0) return std::string();
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, ap);
    return std::string(buf.data(), static_cast<size_t>(n));
}

}  // namespace

// --- saturation ---------------------------------------------------------------

namespace {

// The vapour-pressure fit alone.
double fittedPressure(double T)
{
    const double tr = T / CO2_T_RED;
    // At the critical temperature theta and u are both 0, so the exponent vanishes and the result
    // is the critical pressure. Above it theta is negative and pow with a fractional exponent
    // gives NaN, so callers must stay at or below it.
    const double theta = 1.0 - tr;
    const double u = 1.0 / tr - 1.0;
    double ex = kSatE[0] * std::pow(theta, 1.935);
    double uk = 1.0;
    for (int k = 1; k <= 4; ++k) {
        uk *= u;
        ex += kSatE[k] * uk;
    }
    return CO2_P_CRIT * std::exp(ex);
}

// CO2_PsatResidual without the saturated volumes, which the search for a
// saturation temperature does not need until it has found it.
double pressureResidual(double T)
{
    // Just below 304.2, which keeps theta positive when the search steps too far.
    if (T >= CO2_T_RED) T = 304.199;
    return fittedPressure(T);
}

}  // namespace

CO2SatFit CO2_SatFits(double T)
{
    const double tr = T / CO2_T_RED;
    const double theta = 1.0 - tr;
    CO2SatFit fit;
    fit.p = fittedPressure(T);
    const double t1 = std::pow(theta, 0.347);
    const double t2 = std::pow(theta, 2.0 / 3.0);
    // With theta 0 both densities equal kRhoRed, so liquid and gas volumes meet at the critical
    // point.
    const double rhoLiq = kRhoRed * (1.0 + kSatD[0] * t1 + kSatD[1] * t2 + kSatD[2] * theta);
    const double rhoGas = kRhoRed * (1.0 + kSatG[0] * t1 + kSatG[1] * t2 + kSatG[2] * theta);
    fit.vmLiq = 1.0 / rhoLiq;
    fit.vmGas = 1.0 / rhoGas;
    return fit;
}

// Replaces the whole cache at once, so temperature, pressure and volumes belong to one state.
// Dividing cm3/mol by kg/kmol gives dm3/kg directly: 94.07 / 44.009 = 2.1376.
void CO2_SatState(double T)
{
    const CO2SatFit fit = CO2_SatFits(T);
    CO2_Sat.T = T;
    CO2_Sat.p = fit.p;
    CO2_Sat.vmLiq = fit.vmLiq;
    CO2_Sat.vmGas = fit.vmGas;
    CO2_Sat.vLiq = fit.vmLiq / CO2_M;
    CO2_Sat.vGas = fit.vmGas / CO2_M;
}

// Returns the saturation pressure itself, not a difference; the solver gets its target separately.
// The cache holds the capped temperature when T was too high.
double CO2_PsatResidual(double T)
{
    if (T >= CO2_T_RED) T = 304.199;
    CO2_SatState(T);
    return CO2_Sat.p;
}

double CO2_Tsat(double p)
{
    // Needs exactly the pressure stored with the state. A searched pressure may differ slightly
    // from the stored one, which is refitted at the temperature found.
    if (p == CO2_Sat.p) return CO2_Sat.T;
    double T = 226.58;
    const int ok = CO2_Regula1(pressureResidual, &T, 294.2, 1e-4, 216.58, p);
    // The search ends on its last evaluation: the saturation state is that
    // point's, as if each step had set it.
    CO2_PsatResidual(T);
    // A failed search is reported, but the last temperature is still returned.
    if (!ok) {
        CO2_Format("Solve IKKE OK fra Tsat. T1: %g, T2: %g", T, 294.2);
        CO2_Error();
    }
    return T;
}

// --- specific volume from (p, T) ----------------------------------------------

double CO2_Vpt(double p, double T)
{
    // On a hit the saturation cache is not refreshed, so it may belong to another temperature.
    if (std::fabs(T - CO2_VolCache.T) <= 1e-6 && std::fabs(p - CO2_VolCache.p) <= 1e-6) return CO2_VolCache.v;

    double va;
    double vb;
    // From the critical temperature upwards there is no saturation state at T, so the pressure
    // alone picks the starting interval.
    if (T >= CO2_T_RED) {
        if (p <= CO2_P_CRIT) {
            va = CO2_Sat.vGas - 0.5;
            vb = 1000.0;
        } else {
            va = CO2_V_MIN_DM3;
            vb = 20.0;
        }
    } else {
        // Below the critical temperature the saturation pressure tells the phases apart: at or
        // below it the search starts from the saturated gas volume, above it from the densest
        // liquid.
        CO2_SatState(T);
        if (p <= CO2_Sat.p) {
            va = CO2_Sat.vGas;
            vb = p <= 2e6 ? 1000.0 : 25.0;
        } else {
            va = CO2_V_MIN_DM3;
            vb = CO2_Sat.vLiq - 0.5;
        }
    }

    // The search runs on log10 of the volume because volumes span several decades: 0.7658 to 1000
    // becomes about -0.12 to 3.
    double x = std::log10(va);
    const double xb = std::log10(vb);
    const int steps = CO2_Regula2(CO2_P_logvT, &x, xb, T, 1e-6, std::log10(CO2_V_MIN_DM3), 2, p);
    const double v = std::pow(10.0, x);
    if (!steps) {
        CO2_Format("Solve IKKE OK fra Vpt. v1: %g, v2 %g", v, xb);
        CO2_Error();
    }
    // One remembered point is enough for enthalpy, energy and entropy at the same p and T to share
    // a single solve.
    CO2_VolCache.p = p;
    CO2_VolCache.T = T;
    CO2_VolCache.v = v;
    return v;
}

double CO2_Hm_pT(double p, double T) { return CO2_Hm_vT(CO2_Vpt(p, T), T); }
double CO2_Um_pT(double p, double T) { return CO2_Um_vT(CO2_Vpt(p, T), T); }
double CO2_Sm_pT(double p, double T) { return CO2_Sm_vT(CO2_Vpt(p, T), T); }

// --- range check, messages, trace ---------------------------------------------

int CO2_CheckRange(double T, double p)
{
    // Later tests overwrite earlier ones, so a pressure fault wins over a temperature fault: T =
    // 1500 with p = 500 sets 11, then 20.
    CO2_Status = 0;
    if (T < 218.0) CO2_Status = 10;
    if (T > 1400.0) CO2_Status = 11;
    if (p < 1000.0) CO2_Status = 20;
    if (p > CO2_P_GAS_MAX) CO2_Status = 21;
    // A value that is no number lies in no range; report it rather than
    // failing with status 0.
    if (CO2_Status == 0 && std::isnan(T)) CO2_Status = 10;
    if (CO2_Status == 0 && std::isnan(p)) CO2_Status = 20;

    // Level 0 is strictly inside, 1 exactly on a limit, 2 outside. NaN fails these comparisons and
    // so lands in level 2.
    if (T >= 218.0 && T <= 1400.0 && p >= 1000.0 && p <= CO2_P_GAS_MAX) {
        const bool onLimit = T == 218.0 || T == 1400.0 || p == 1000.0 || p == CO2_P_GAS_MAX;
        CO2_RangeLevel = onLimit ? 1 : 0;
    } else {
        CO2_RangeLevel = 2;
    }
    // Answers 1 when the point is accepted. T = 218.0 has level 1, so it passes at error level 2
    // but not at 1; error level 3 lets everything through.
    return CO2_RangeLevel < CO2_ErrorLevel ? 1 : 0;
}

void CO2_Format(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    CO2_Message = vformat(format, ap);
    va_end(ap);
}

void CO2_Error()
{
    // Hands on the status of the latest CO2_CheckRange, whether or not messages are shown.
    CO2_HandStatus(CO2_Status);
    if (CO2_ShowMessages) {
        std::fputs(CO2_Message.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void CO2_Log(const char* format, ...)
{
    if (!CO2_LogOn) return;
    // Opened and closed on each call, so every entry is written out at once; if the file cannot be
    // opened, the entry is dropped silently.
    std::FILE* f = std::fopen("co2lib.log", "a+");
    if (!f) return;
    va_list ap;
    va_start(ap, format);
    std::vfprintf(f, format, ap);
    va_end(ap);
    std::fclose(f);
}
