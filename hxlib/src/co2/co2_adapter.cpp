// Carbon-dioxide library: initialisation, settings, constants, limits and
// the any-phase entry points that the property library calls.
#include "co2/co2.h"
#include "co2/co2_core.h"

#include <algorithm>

// --- initialisation and settings ---------------------------------------------------

void CO2_Init(int errorLevel, int /*mode*/)
{
    CO2_ResultState = -1;
    CO2_ShowMessages = 0;
    CO2_ErrorLevel = errorLevel;
    CO2_UnitBasis = 0;
    CO2_TempOffset = 273.15;
    CO2_LogOn = 0;
    CO2_EosMode = 2;

    // No real pressure equals -999, so CO2_Tsat cannot take a state left from before this call as
    // a match.
    CO2_Sat.T = -999.0;
    CO2_Sat.p = -999.0;
    CO2_Sat.vmLiq = -999.0;
    CO2_Sat.vmGas = -999.0;
    CO2_Sat.vLiq = -999.0;
    CO2_Sat.vGas = -999.0;

    CO2_SetCoefficients();

    // Must follow the offset and the coefficients set above. The limits are fixed in kelvin, and
    // subtracting the offset turns them into the caller's unit that CO2_Psat_t expects: 218.15
    // becomes -55 and 303.15 becomes 30.
    CO2_Limits.psatMin = CO2_Psat_t(218.15 - CO2_TempOffset);
    CO2_Limits.psatMax = CO2_Psat_t(303.15 - CO2_TempOffset);
    CO2_Limits.pgasMax = CO2_P_GAS_MAX;
}

int CO2_SetErrorLevel(int n) { return CO2_ErrorLevel = n; }
int CO2_SetEosMode(int n) { return CO2_EosMode = n; }

int CO2_SetUnitBasis(int n)
{
    // Other values leave the basis alone but are still returned, so the result is the argument and
    // not necessarily the setting in force.
    if (n == 0 || n == 1) CO2_UnitBasis = n;
    return n;
}

int CO2_SetShowMessages(int n) { return CO2_ShowMessages = n; }
int CO2_SetLog(int n) { return CO2_LogOn = n; }

int CO2_SetCelsius(int n)
{
    // Only the offset changes here; the limits stored by CO2_Init are pressures and need no
    // conversion.
    if (n == 0) CO2_TempOffset = 0.0;
    else if (n == 1) CO2_TempOffset = 273.15;
    return n;
}

int CO2_GetResultState() { return CO2_ResultState; }

const char* CO2_GetMessage()
{
    // Reading the message clears the result state, so ask CO2_GetResultState first. The returned
    // pointer refers to the shared string and holds only until the next CO2_Format.
    CO2_ResultState = 0;
    return CO2_Message.c_str();
}

// --- constants ---------------------------------------------------------------------

namespace {
// Marks the call as successful and passes the value through. The argument is evaluated first, so
// the 0 overrides any state left by functions used to compute it.
double ok(double value)
{
    CO2_ResultState = 0;
    return value;
}
}  // namespace

// Follows the temperature setting: 304.2 - 273.15 = 31.05 in Celsius, 304.2 with a zero offset.
double CO2_Tcrit() { return ok(CO2_T_RED - CO2_TempOffset); }
double CO2_TcritK() { return ok(CO2_T_RED); }
double CO2_Pcrit() { return ok(CO2_P_CRIT); }
// Under unit basis 1 the volume is per kilomole: 2.136752e-3 * 44.009 = 0.0940363.
double CO2_Vcrit() { return ok(CO2_UnitBasis == 1 ? 0.094036318768 : 2.136752e-3); }
double CO2_RhoCrit() { return ok(1.0 / CO2_Vcrit()); }
double CO2_Hcrit() { return ok(636642.5); }
double CO2_Scrit() { return ok(3557.9); }
double CO2_Ttriple() { return ok(216.58 - CO2_TempOffset); }
double CO2_Ptriple() { return ok(518500.0); }
double CO2_MOLW() { return ok(CO2_M); }

// --- limits ------------------------------------------------------------------------

double CO2_Tsatmin() { return ok(218.15 - CO2_TempOffset); }
double CO2_Tsatmax() { return ok(303.15 - CO2_TempOffset); }
double CO2_Tgasmax() { return ok(1400.0 - CO2_TempOffset); }
double CO2_Psatmin() { return ok(CO2_Limits.psatMin); }
double CO2_Psatmax() { return ok(CO2_Limits.psatMax); }
double CO2_Pgasmax() { return ok(CO2_Limits.pgasMax); }
// The pressure at the densest volume, capped at the gas limit. T goes to the core unconverted,
// hence kelvin.
double CO2_PmaxT(double T) { return ok(std::min(CO2_P_vT(CO2_V_MIN_DM3, T), CO2_Limits.pgasMax)); }
double CO2_Vmin() { return ok(CO2_V_MIN_DM3 * 1e-3); }
// The lowest pressure with the highest temperature gives the largest volume. It needs the limits
// from CO2_Init, and the factor turns dm3/kg into m3/kg.
double CO2_Vmax() { return ok(CO2_Vpt(CO2_Limits.psatMin, 1400.0) * 0.001); }
double CO2_DVTliqmin() { return ok(218.15 - CO2_TempOffset); }
double CO2_DVTliqmax() { return ok(303.15 - CO2_TempOffset); }
double CO2_DVTgasmin() { return ok(218.15 - CO2_TempOffset); }
double CO2_DVTgasmax() { return ok(1400.0 - CO2_TempOffset); }
double CO2_TCTliqmin() { return ok(218.15 - CO2_TempOffset); }
double CO2_TCTliqmax() { return ok(303.15 - CO2_TempOffset); }
double CO2_TCTgasmin() { return ok(218.15 - CO2_TempOffset); }
double CO2_TCTgasmax() { return ok(1400.0 - CO2_TempOffset); }

// --- any-phase entry points --------------------------------------------------------

double CO2_HxTPX(double t, double p, double x)
{
    CO2_ResultState = 0;
    // In the mixture branch p only selects the branch, since t and x fix the enthalpy. With x
    // exactly 0 or 1, or at critical pressure and above, x is ignored and the point is treated as
    // single phase.
    if (p < CO2_P_CRIT && x > 0.0 && x < 1.0) return CO2_Hlqgs_tx(t, x);
    return CO2_H_tp(t, p);
}

namespace {

// Temperature at p from a caloric value: the saturation temperature when the
// value lies strictly between its saturated values (liquid asked first), else
// the single-phase inversion.
double temperatureAnyPhase(double value, double p, double (*liq)(double), double (*gas)(double),
                           double (*single)(double, double))
{
    // From the critical pressure upwards there is no two-phase region, so the saturation functions
    // are not called.
    if (p < CO2_P_CRIT) {
        const double l = liq(p);
        const double g = gas(p);
        if (value > l && value < g) return CO2_Tsat_p(p);
    }
    return single(value, p);
}

}  // namespace

double CO2_TxHP(double h, double p)
{
    // All three functions must use the same caloric quantity, and the inversion takes it before
    // the pressure.
    return temperatureAnyPhase(h, p, CO2_HsatLiq_p, CO2_HsatGas_p, CO2_T_hp);
}

double CO2_TxSP(double s, double p)
{
    return temperatureAnyPhase(s, p, CO2_SsatLiq_p, CO2_SsatGas_p, CO2_T_sp);
}
