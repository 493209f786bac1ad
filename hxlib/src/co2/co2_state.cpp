// Carbon-dioxide library: saturation properties at a pressure or a
// temperature, single-phase properties at (t, p), gas properties at (v, t)
// without a range check and any-phase properties at (v, t).
#include "co2/co2.h"
#include "co2/co2_core.h"

namespace {

// Computes carbon-dioxide saturation, single-phase and mixed-phase properties; the public
// functions mostly just pass message texts, a log format and a small evaluator to one of the
// shared helpers. The range-checked helpers start from a failed state, test the inputs, find a
// volume or saturation state, call the evaluator, and give out its value only if CO2_RangeLevel
// then lies below CO2_ErrorLevel; otherwise they return -1.0. The saturation evaluators take their
// volumes from the shared cache CO2_Sat, so the cache must be filled for the right temperature
// before they run. Success or failure is also left in the global CO2_ResultState.
#define CO2_OMRAADE "omr" CO2_AA "de"

const char* const kTableTemp = "Temperatur utenfor tabell" CO2_OMRAADE;
// Holds no conversion of its own, so it is passed through "%s"; the entropy functions at (t, p)
// and the any-phase helper share it.
const char* const kOutsideT = "Verdier p" CO2_AA " \"T\" er utenfor gyldig-" CO2_OMRAADE "!";

// Saturated volumes of the cache in m3/kg (or m3/kmol under unit basis 1).
double satVolLiq() { return CO2_UnitBasis == 1 ? CO2_Sat.vmLiq * 0.001 : CO2_Sat.vmLiq * 0.001 / CO2_M; }
double satVolGas() { return CO2_UnitBasis == 1 ? CO2_Sat.vmGas * 0.001 : CO2_Sat.vmGas * 0.001 / CO2_M; }

// Saturation at a pressure: pre-check p below the critical pressure, range
// pair (300 K, p), then the saturation temperature and the cached volumes.
double satAtP(double p, const char* rangeFmt, const char* tableFmt, const char* trace, double (*value)(double T))
{
    // Failure is assumed from the start, so the rejecting branches below need not set the state or
    // the -1.0 themselves.
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    double result = -1.0;
    // Written as a negated "less than" so that NaN is rejected too, along with the critical
    // pressure itself. CO2_CheckRange is not called on this branch, so the status code is set by
    // hand.
    if (!(p < CO2_P_CRIT)) {
        CO2_Status = 21;
        // The input is in Pa and the messages speak of bar: 5000000 Pa is shown as 50.
        CO2_Format(rangeFmt, p / 1e5);
        CO2_Error();
    } else if (!CO2_CheckRange(300.0, p)) {
        CO2_Format(rangeFmt, p / 1e5);
        CO2_Error();
    } else {
        // Must come before value(T): the evaluators read CO2_Sat, and vLiqAt and vGasAt ignore T
        // altogether, so in the other order they would give the volumes of an earlier state.
        const double T = CO2_Tsat(p);
        const double val = value(T);
        // CO2_Tsat_p passes a null tableFmt and gets no message here, but its result still has to
        // pass the level test below.
        if (CO2_RangeLevel != 0 && tableFmt) {
            CO2_Format(tableFmt, p / 1e5);
            CO2_Error();
        }
        // A message alone does not discard the value. With CO2_ErrorLevel at 2, a level of 1 here
        // still returns val, while a level of 2 leaves -1.0 and state -1.
        if (CO2_RangeLevel < CO2_ErrorLevel) {
            CO2_ResultState = 0;
            result = val;
        }
    }
    CO2_Log(trace, p, result);
    return result;
}

// Saturation at a temperature: pre-check T below the critical temperature,
// range pair (T, 1e5 Pa), the fits unless T is the cached temperature.
double satAtT(double t, const char* rangeFmt, const char* trace, double (*value)(double T))
{
    // The offset turns the caller's temperature into kelvin; the limits, the cache and the log
    // line all use T, not t.
    const double T = t + CO2_TempOffset;
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    double result = -1.0;
    // Rejects NaN and the critical temperature itself, so the saturation fits are reached only
    // from below it.
    if (!(T < CO2_T_RED)) {
        CO2_Status = 11;
        CO2_Format(rangeFmt, T);
        CO2_Error();
    } else if (!CO2_CheckRange(T, 1e5)) {
        CO2_Format(rangeFmt, T);
        CO2_Error();
    } else {
        // An exact comparison is enough, because a near miss only costs a new evaluation of the
        // fits. It lets several properties be asked for at one temperature without repeating them.
        if (T != CO2_Sat.T) CO2_SatState(T);
        const double val = value(T);
        // No null test as in satAtP, since the text is the same constant for every caller.
        if (CO2_RangeLevel != 0) {
            CO2_Format("%s", kTableTemp);
            CO2_Error();
        }
        if (CO2_RangeLevel < CO2_ErrorLevel) {
            CO2_ResultState = 0;
            result = val;
        }
    }
    CO2_Log(trace, T, result);
    return result;
}

// Single phase at (t, p): range pair (T, p), v from the volume solver.
double singlePhase(double t, double p, const char* rangeMsg, const char* tableMsg, const char* trace,
                   double (*value)(double v, double T))
{
    const double T = t + CO2_TempOffset;
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    double result = -1.0;
    if (!CO2_CheckRange(T, p)) {
        CO2_Format("%s", rangeMsg);
        CO2_Error();
    } else {
        // The solver takes pressure first, the reverse of the (t, p) order of the public
        // functions. The volume comes back in dm3/kg, the unit the property cores expect.
        const double v = CO2_Vpt(p, T);
        const double val = value(v, T);
        // Only the volume functions supply tableMsg; for the others a raised level shows solely in
        // the returned value and CO2_ResultState.
        if (CO2_RangeLevel != 0 && tableMsg) {
            CO2_Format("%s", tableMsg);
            CO2_Error();
        }
        if (CO2_RangeLevel < CO2_ErrorLevel) {
            CO2_ResultState = 0;
            result = val;
        }
    }
    CO2_Log(trace, T, p, result);
    return result;
}

// Gas at (v, t) without a range check.
double gasVT(double v, double t, const char* trace, double (*core)(double v, double T))
{
    const double T = t + CO2_TempOffset;
    // CO2_VolumeIn gives m3/kg and the cores want dm3/kg, hence the factor 1000: 0.05 m3/kg
    // becomes 50 dm3/kg. CO2_PerBasis then brings the core's result to the chosen unit basis.
    const double result = CO2_PerBasis(core(1000.0 * CO2_VolumeIn(v), T));
    // Set without a condition, as this path neither sets nor tests CO2_RangeLevel.
    CO2_ResultState = 0;
    CO2_Log(trace, v, T, result);
    return result;
}

// Any phase at (v, t): mixed linearly in the wet region below the critical
// temperature, else the equation of state at v. pressure selects CO2_P_vt.
double anyPhaseVT(double v, double t, const char* trace, double (*core)(double v, double T), bool pressure)
{
    const double T = t + CO2_TempOffset;
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    double result = -1.0;
    // The pressure is not known yet at (v, t), so the critical pressure stands in for it and the
    // check is in effect one on T.
    if (!CO2_CheckRange(T, CO2_P_CRIT)) {
        CO2_Format("%s", kOutsideT);
        CO2_Error();
    } else {
        const double vk = CO2_VolumeIn(v);  // m3/kg
        double val;
        bool done = false;
        if (T <= CO2_T_RED) {
            CO2_SatState(T);
            // Always per kg, whatever CO2_UnitBasis says, because vk is per kg as well; satVolLiq
            // would give a molar volume under basis 1 and spoil the comparison.
            const double vl = CO2_Sat.vmLiq * 0.001 / CO2_M;
            const double vg = CO2_Sat.vmGas * 0.001 / CO2_M;
            // Both ends count as wet, so a volume exactly on the saturation line uses the cached
            // state.
            if (vk >= vl && vk <= vg) {
                done = true;
                if (pressure) {
                    // Pressure is constant across the wet region at a given temperature, so
                    // nothing is mixed and core is not called.
                    val = CO2_Sat.p;
                } else if (vk == vl) {
                    val = core(CO2_Sat.vLiq, T);
                } else if (vk == vg) {
                    val = core(CO2_Sat.vGas, T);
                } else {
                    // Gas mass fraction by the lever rule. With vl = 0.001, vg = 0.005 and vk =
                    // 0.002, x is 0.25, and the result is 0.75 of the liquid value plus 0.25 of
                    // the gas value.
                    const double x = (vk - vl) / (vg - vl);
                    val = (1.0 - x) * core(CO2_Sat.vLiq, T) + x * core(CO2_Sat.vGas, T);
                }
            }
        }
        // Reached for volumes outside the wet region and for temperatures above critical.
        if (!done) val = core(1000.0 * vk, T);
        // Applied once, after mixing. Pressure has no mass or molar basis and must stay
        // unconverted.
        if (!pressure) val = CO2_PerBasis(val);
        if (CO2_RangeLevel < CO2_ErrorLevel) {
            CO2_ResultState = 0;
            result = val;
        }
    }
    CO2_Log(trace, v, T, result);
    return result;
}

// The saturation evaluators are valid only while CO2_Sat holds the state at the T passed in;
// satAtP and satAtT see to that before calling them.
double hLiqAt(double T) { return CO2_PerBasis(CO2_Hm_vT(CO2_Sat.vLiq, T)); }
double hGasAt(double T) { return CO2_PerBasis(CO2_Hm_vT(CO2_Sat.vGas, T)); }
double sLiqAt(double T) { return CO2_PerBasis(CO2_Sm_vT(CO2_Sat.vLiq, T)); }
double sGasAt(double T) { return CO2_PerBasis(CO2_Sm_vT(CO2_Sat.vGas, T)); }
double cpLiqAt(double T) { return CO2_PerBasis(CO2_Cpm_vT(CO2_Sat.vLiq, T)); }
double cpGasAt(double T) { return CO2_PerBasis(CO2_Cpm_vT(CO2_Sat.vGas, T)); }
// The unused parameter keeps the signature that satAtP and satAtT call through.
double vLiqAt(double) { return satVolLiq(); }
double vGasAt(double) { return satVolGas(); }
// Undoes the offset that satAtT adds, so temperatures go out on the same scale as they come in.
double tempAt(double T) { return T - CO2_TempOffset; }
double psatAt(double) { return CO2_Sat.p; }

// These evaluators get their volume as an argument and do not touch the saturation cache.
double hAt(double v, double T) { return CO2_PerBasis(CO2_Hm_vT(v, T)); }
double uAt(double v, double T) { return CO2_PerBasis(CO2_Um_vT(v, T)); }
double sAt(double v, double T) { return CO2_PerBasis(CO2_Sm_vT(v, T)); }
double cpAt(double v, double T) { return CO2_PerBasis(CO2_Cpm_vT(v, T)); }
double cvAt(double v, double T) { return CO2_PerBasis(CO2_Cvm_vT(v, T)); }
// Brings dm3/kg back to m3/kg before the conversion to the caller's volume unit.
double volAt(double v, double) { return CO2_VolumeOut(v * 0.001); }

}  // namespace

// --- saturation at a pressure -------------------------------------------------

double CO2_HsatLiq_p(double p)
{
    return satAtP(p, "Trykk er utenfor gyldig " CO2_OMRAADE " i HsatLiq_p. P = %g bar",
                  "Trykk utenfor tabell" CO2_OMRAADE ". p = %g bar", "CO2_HsatLiq_p(%g) = %g\n", hLiqAt);
}

double CO2_HsatGas_p(double p)
{
    return satAtP(p, "Trykk er utenfor gyldig " CO2_OMRAADE " i HsatGas_p. P = %g bar",
                  "Trykk utenfor tabell" CO2_OMRAADE, "CO2_HsatGas_p(%g) = %g\n", hGasAt);
}

double CO2_SsatLiq_p(double p)
{
    return satAtP(p, "Trykket %g bar er utenfor gyldig " CO2_OMRAADE " i SsatLiq_p!",
                  "Trykket utenfor tabell" CO2_OMRAADE, "CO2_SsatLiq_p(%g) = %g\n", sLiqAt);
}

double CO2_SsatGas_p(double p)
{
    return satAtP(p, "Trykket %g bar er utenfor gyldig " CO2_OMRAADE " i SsatGas_p!",
                  "Trykket utenfor tabell" CO2_OMRAADE, "CO2_SsatGas_p(%g) = %g\n", sGasAt);
}

double CO2_VsatLiq_p(double p)
{
    return satAtP(p, "Trykket %g bar er utenfor gyldig " CO2_OMRAADE " i VsatLiq_p!",
                  "Trykket utenfor tabell" CO2_OMRAADE, "CO2_VsatLiq_p(%g) = %g\n", vLiqAt);
}

double CO2_VsatGas_p(double p)
{
    return satAtP(p, "Trykket %g bar er utenfor gyldig " CO2_OMRAADE " i VsatGas_p!",
                  "Trykket utenfor tabell" CO2_OMRAADE, "CO2_VsatGas_p(%g) = %g\n", vGasAt);
}

double CO2_Tsat_p(double p)
{
    return satAtP(p, "Trykk %g (bar) er utenfor gyldig " CO2_OMRAADE " i Tsat_P!", nullptr,
                  "CO2_Tsat_p(%g) = %g\n", tempAt);
}

// --- saturation at a temperature ----------------------------------------------

double CO2_HsatLiq_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " i HsatLiq_t!", "CO2_HsatLiq_t(%g) = %g\n",
                  hLiqAt);
}

double CO2_HsatGas_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " i HsatGas_t!", "CO2_HsatGas_t(%g) = %g\n",
                  hGasAt);
}

double CO2_SsatLiq_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " i SsatLiq_t!", "CO2_SatLiq_t(%g) = %g\n",
                  sLiqAt);
}

double CO2_SsatGas_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " i SsatGas_t! ", "CO2_SsatGas_t(%g) = %g\n",
                  sGasAt);
}

double CO2_VsatLiq_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " VsatLiq_t!", "CO2_VsatLiq_t(%g) = %g\n",
                  vLiqAt);
}

double CO2_VsatGas_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " i VsatGas_t!", "CO2_VsatGas_t(%g) = %g\n",
                  vGasAt);
}

double CO2_Psat_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " i Psat_T!", "CO2_Psat_t(%g) = %g\n", psatAt);
}

double CO2_CPsatLiq_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " i CPsatLiq_t!",
                  "CO2_CPsatLiq_t(%g) = %g\n", cpLiqAt);
}

double CO2_CPsatGas_t(double t)
{
    return satAtT(t, "Temperatur %g (K) er utenfor gyldig " CO2_OMRAADE " i CPsatGas_t!",
                  "CO2_CPsatGas_t(%g) = %g\n", cpGasAt);
}

// Whichever call runs second finds its temperature already in the cache, so the fits are evaluated
// at most once.
double CO2_DHlqgs_t(double t) { return CO2_HsatGas_t(t) - CO2_HsatLiq_t(t); }

// --- single phase at (t, p) -----------------------------------------------------

#define CO2_OUTSIDE "Utenfor gyldig " CO2_OMRAADE

// The gas, liquid and general enthalpy functions do the same calculation and differ only in their
// texts; the phase follows from the volume the solver returns.
double CO2_Hgas_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i Hgas_tp!", nullptr, "CO2_Hgas_tp(%g, %g) = %g\n", hAt);
}

double CO2_Hliq_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i Hliq_tp!", nullptr, "CO2_Hliq_tp(%g, %g) = %g\n", hAt);
}

double CO2_H_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i H_tp!", nullptr, "CO2_H_tp(%g, %g) = %g\n", hAt);
}

double CO2_U_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i U_tp!", nullptr, "CO2_U_tp(%g, %g) = %g\n", uAt);
}

double CO2_Sgas_tp(double t, double p)
{
    return singlePhase(t, p, kOutsideT, nullptr, "CO2_Sgas_tp(%g, %g) = %g\n", sAt);
}

double CO2_Sliq_tp(double t, double p)
{
    return singlePhase(t, p, "Verdier p" CO2_AA " \"T\" er utenfor gyldig-" CO2_OMRAADE " i Sliq_tp", nullptr,
                       "CO2_Sliq_tp(%g, %g) = %g\n", sAt);
}

double CO2_S_tp(double t, double p)
{
    return singlePhase(t, p, kOutsideT, nullptr, "CO2_S_tp(%g, %g) = %g\n", sAt);
}

double CO2_CP_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i Cp_tp!", nullptr, "CO2_CP_tp(%g, %g) = %g\n", cpAt);
}

double CO2_Cv_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i Cv_tp!", nullptr, "CO2_Cv_tp(%g, %g) = %g\n", cvAt);
}

double CO2_Vgas_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i Vgas_tp!", "Utenfor tabell" CO2_OMRAADE, "CO2_Vgas_tp(%g, %g) = %g\n",
                       volAt);
}

double CO2_Vliq_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i Vliq_tp!", "Utenfor tabell" CO2_OMRAADE, "CO2_Vliq_tp(%g, %g) = %g\n",
                       volAt);
}

double CO2_V_tp(double t, double p)
{
    return singlePhase(t, p, CO2_OUTSIDE " i V_tp!", "Utenfor tabell" CO2_OMRAADE, "CO2_V_tp(%g, %g) = %g\n", volAt);
}

// --- gas at (v, t) --------------------------------------------------------------

double CO2_Pgas_vt(double v, double t)
{
    const double T = t + CO2_TempOffset;
    // Not routed through gasVT, which would apply CO2_PerBasis to the pressure.
    const double result = CO2_P_vT(1000.0 * CO2_VolumeIn(v), T);
    CO2_ResultState = 0;
    CO2_Log("CO2_Pgas_vt (%g, %g) = %g\n", v, T, result);
    return result;
}

// The cores are passed bare because gasVT does the basis conversion; passing hAt here would
// convert twice.
double CO2_Hgas_vt(double v, double t) { return gasVT(v, t, "CO2_Hgas_vt (%g, %g) = %g\n", CO2_Hm_vT); }
double CO2_Sgas_vt(double v, double t) { return gasVT(v, t, "CO2_Sgas_vt (%g, %g) = %g\n", CO2_Sm_vT); }
double CO2_Ugas_vt(double v, double t) { return gasVT(v, t, "CO2_Ugas_vt (%g, %g) = %g\n", CO2_Um_vT); }
double CO2_Cpgas_vt(double v, double t) { return gasVT(v, t, "CO2_Cpgas_vt (%g, %g) = %g\n", CO2_Cpm_vT); }
double CO2_Cvgas_vt(double v, double t) { return gasVT(v, t, "CO2_Cvgas_vt (%g, %g) = %g\n", CO2_Cvm_vT); }

// --- any phase at (v, t) --------------------------------------------------------

double CO2_S_vt(double v, double t) { return anyPhaseVT(v, t, "CO2_S_vt(%g, %g) = %g\n", CO2_Sm_vT, false); }
double CO2_H_vt(double v, double t) { return anyPhaseVT(v, t, "CO2_H_vt(%g, %g) = %g\n", CO2_Hm_vT, false); }
double CO2_U_vt(double v, double t) { return anyPhaseVT(v, t, "CO2_U_vt(%g, %g) = %g\n", CO2_Um_vT, false); }
double CO2_CP_vt(double v, double t) { return anyPhaseVT(v, t, "CO2_CP_vt(%g, %g) = %g\n", CO2_Cpm_vT, false); }
double CO2_CV_vt(double v, double t) { return anyPhaseVT(v, t, "CO2_CV_vt(%g, %g) = %g\n", CO2_Cvm_vT, false); }
// The final true returns the saturation pressure in the wet region, so CO2_P_vT is used only
// outside it.
double CO2_P_vt(double v, double t) { return anyPhaseVT(v, t, "CO2_P_vt(%g, %g) = %g\n", CO2_P_vT, true); }
