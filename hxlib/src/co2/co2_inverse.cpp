// Carbon-dioxide library: inverse functions. A temperature or a pressure
// is found from a caloric or volumetric property by regula falsi on a core
// function; enthalpy and entropy are found from each other in any phase.
#include "co2/co2.h"
#include "co2/co2_core.h"

namespace {

#define CO2_OMRAADE "omr" CO2_AA "de"
#define CO2_OUTSIDE "Utenfor gyldig " CO2_OMRAADE

const char* const kTable = "Utenfor tabell" CO2_OMRAADE;

// Residuals in the argument order of the core functions.
double pressureVT(double v, double T) { return CO2_P_vT(v, T); }
double energyVT(double v, double T) { return CO2_Um_vT(v, T); }
double enthalpyVT(double v, double T) { return CO2_Hm_vT(v, T); }
double enthalpyPT(double p, double T) { return CO2_Hm_pT(p, T); }
double entropyPT(double p, double T) { return CO2_Sm_pT(p, T); }

// Entry of a solver function: range level 2, result state -1, then the range
// check on (T, p). On failure the range message goes out and false returns;
// on a limit the table message goes out and the caller still iterates.
bool enter(double T, double p, const char* rangeMsg)
{
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    if (!CO2_CheckRange(T, p)) {
        CO2_Format("%s", rangeMsg);
        CO2_Error();
        return false;
    }
    if (CO2_RangeLevel != 0) {
        CO2_Format("%s", kTable);
        CO2_Error();
    }
    return true;
}

void leave()
{
    if (CO2_RangeLevel < CO2_ErrorLevel) CO2_ResultState = 0;
}

// Result of a function that passed its range check: the molar value in the
// caller's basis, or -1 when the range level reached the error level.
double accept(double molar)
{
    const double val = CO2_PerBasis(molar);
    if (CO2_RangeLevel < CO2_ErrorLevel) {
        CO2_ResultState = 0;
        return val;
    }
    return -1.0;
}

// Lever rule in the wet region: the property w where the known property k
// lies between its saturated values kl and kg; at either end the saturated
// value itself.
double lever(double k, double kl, double kg, double wl, double wg)
{
    if (k == kl) return wl;
    if (k == kg) return wg;
    const double x = (k - kl) / (kg - kl);
    return (1.0 - x) * wl + x * wg;
}

// Solved variable by regula falsi; the solver message on failure. The
// estimate stands either way.
double solve(double (*residual)(double, double), double start1, double start2, double fixed, double tol,
             double clamp, int position, double target, const char* solverMsg)
{
    double x = start1;
    if (!CO2_Regula2(residual, &x, start2, fixed, tol, clamp, position, target)) {
        CO2_Format("%s", solverMsg);
        CO2_Error();
    }
    return x;
}

// Temperature solver of the table form: range pair (checkT, checkP), T in
// the second place of the residual.
double solveTemperature(double (*residual)(double, double), double fixed, double target, double checkT,
                        double checkP, double start1, double start2, double tol, const char* rangeMsg,
                        const char* solverMsg)
{
    double T = 0.0;
    if (enter(checkT, checkP, rangeMsg))
        T = solve(residual, start1, start2, fixed, tol, 216.58, 3, target, solverMsg);
    leave();
    return T - CO2_TempOffset;
}

// Pressure solver of the table form: range pair (T, 1e5 Pa), p in the first
// place of the residual.
double solvePressure(double (*residual)(double, double), double T, double target, const char* rangeMsg,
                     const char* solverMsg)
{
    double p = 0.0;
    if (enter(T, 1e5, rangeMsg))
        p = solve(residual, 7382501.0, CO2_Limits.pgasMax, T, 1e-6, 518500.0, 2, target, solverMsg);
    leave();
    return p;
}

// Context of the frictional outlet-temperature residual.
struct FricContext {
    double s1 = 0.0;
    double c = 0.0;
    double T1 = 0.0;
    double p2 = 0.0;
} gFric;

double fricResidual(double T2)
{
    return (CO2_S_tp(T2 - CO2_TempOffset, gFric.p2) - gFric.s1) * gFric.c * (gFric.T1 + T2);
}

}  // namespace

double CO2_T_vp(double v, double p)
{
    const double r = solveTemperature(pressureVT, 1000.0 * CO2_VolumeIn(v), p, 300.0, p, 314.2, 500.0, 1e-10,
                                      CO2_OUTSIDE " i T_vp!", "Solve IKKE OK fra T_vp");
    CO2_Log("CO2_T_vp(%g, %g) = %g\n", v, p, r);
    return r;
}

double CO2_T_vu(double v, double u)
{
    const double r = solveTemperature(energyVT, 1000.0 * CO2_VolumeIn(v), CO2_CaloricIn(u), 300.0, 1e7, 314.2,
                                      500.0, 1e-6, CO2_OUTSIDE " i T_vu!", "Solve IKKE OK fra T_vu");
    CO2_Log("CO2_T_vu(%g, %g) = %g\n", v, u, r);
    return r;
}

double CO2_T_vh(double v, double h)
{
    const double r = solveTemperature(enthalpyVT, 1000.0 * CO2_VolumeIn(v), CO2_CaloricIn(h), 300.0, 1e7, 314.2,
                                      500.0, 0.001, CO2_OUTSIDE " i T_vh!", "Solve IKKE OK fra T_vh");
    CO2_Log("CO2_T_vu(%g, %g) = %g\n", v, h, r);
    return r;
}

double CO2_T_hp(double h, double p)
{
    const double r = solveTemperature(enthalpyPT, p, CO2_CaloricIn(h), 300.0, p, 226.58, 294.2, 0.001,
                                      CO2_OUTSIDE " i T_hp!", "Solve IKKE OK fra T_hp");
    CO2_Log("CO2_T_hp(%g, %g) = %g\n", h, p, r);
    return r;
}

double CO2_Tliq_hp(double h, double p)
{
    const double hm = CO2_CaloricIn(h);
    double T = 0.0;
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    if (!CO2_CheckRange(300.0, p)) {
        CO2_Format(CO2_OUTSIDE " i Tliq_hp! p: %g", p / 1e5);
        CO2_Error();
    } else {
        if (CO2_RangeLevel != 0) {
            CO2_Format("%s", kTable);
            CO2_Error();
        }
        if (hm <= 17000.0) {
            CO2_Format("H under minste entalpi i T_Hp. H = %g", h);
            CO2_Error();
            T = 223.58;
        } else {
            T = 223.58;
            if (!CO2_Regula2(enthalpyPT, &T, 294.2, p, 1e-4, 216.58, 3, hm)) {
                CO2_Format("Solve IKKE OK fra Tliq_hp, H: %g, t1x %g, t2x: %g", hm, T, 294.2);
                CO2_Error();
            }
        }
    }
    leave();
    const double r = T - CO2_TempOffset;
    CO2_Log("CO2_Tliq_hp(%g, %g) = %g\n", h, p, r);
    return r;
}

double CO2_Tliq_sp(double s, double p)
{
    const double r = solveTemperature(entropyPT, p, CO2_CaloricIn(s), 300.0, p, 283.15, 294.2, 1e-6,
                                      CO2_OUTSIDE " Tliq_sp!", "Solve IKKE OK fra Tliq_sp");
    CO2_Log("CO2_Tliq_sp(%g, %g) = %g\n", s, p, r);
    return r;
}

double CO2_T_sp(double s, double p)
{
    const double r = solveTemperature(entropyPT, p, CO2_CaloricIn(s), 300.0, p, 314.2, 500.0, 1e-6,
                                      CO2_OUTSIDE " i T_sp!", "Solve IKKE OK fra T_sp");
    CO2_Log("CO2_T_sp(%g, %g) = %g\n", s, p, r);
    return r;
}

double CO2_P_st(double s, double t)
{
    const double T = t + CO2_TempOffset;
    const double r = solvePressure(entropyPT, T, CO2_CaloricIn(s), CO2_OUTSIDE " i P_St!", "Solve IKKE OK fra P_st");
    CO2_Log("CO2_P_st(%g, %g) = %g\n", s, T, r);
    return r;
}

double CO2_P_ht(double h, double t)
{
    const double T = t + CO2_TempOffset;
    const double r = solvePressure(enthalpyPT, T, CO2_CaloricIn(h), CO2_OUTSIDE " i P_ht!", "Solve IKKE OK fra P_ht");
    CO2_Log("CO2_P_ht(%g, %g) = %g\n", h, T, r);
    return r;
}

// Gas variants: solve first, then check the state found.
namespace {

double gasAfterSolve(double (*solveFor)(double, double), double (*valueCore)(double, double), double arg, double p,
                     const char* solverMsg, const char* rangeMsg)
{
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    const double T = solve(solveFor, 283.15, 294.2, p, 1e-6, 216.58, 3, CO2_CaloricIn(arg), solverMsg);
    if (!CO2_CheckRange(T, p)) {
        CO2_Format("%s", rangeMsg);
        CO2_Error();
        return -1.0;
    }
    if (CO2_RangeLevel != 0) {
        CO2_Format("%s", kTable);
        CO2_Error();
    }
    return accept(valueCore(p, T));
}

}  // namespace

double CO2_Hgas_sp(double s, double p)
{
    const double r =
        gasAfterSolve(entropyPT, CO2_Hm_pT, s, p, "Solve IKKE OK fra Hsp", CO2_OUTSIDE " i Hgas_sp");
    CO2_Log("CO2_Hgas_sp(%g, %g) = %g\n", s, p, r);
    return r;
}

double CO2_Sgas_hp(double h, double p)
{
    const double r =
        gasAfterSolve(enthalpyPT, CO2_Sm_pT, h, p, "Solve IKKE OK fra S_Hp", CO2_OUTSIDE " i Sgas_hp");
    CO2_Log("CO2_Sgas_hp(%g, %g) = %g\n", h, p, r);
    return r;
}

double CO2_H_sp(double s, double p)
{
    const double sm = CO2_CaloricIn(s);
    double hm = 0.0;
    double result = -1.0;
    if (enter(300.0, p, CO2_OUTSIDE " i H_sp")) {
        // At the critical pressure itself there is no wet region and no
        // saturation temperature to solve for: take the single-phase branch.
        if (p < CO2_P_CRIT) {
            const double Ts = CO2_Tsat(p);
            const double vl = CO2_Sat.vLiq;
            const double vg = CO2_Sat.vGas;
            const double sl = CO2_Sm_vT(vl, Ts);
            const double sg = CO2_Sm_vT(vg, Ts);
            if (sm >= sl && sm <= sg) {
                const double hl = CO2_Hm_vT(vl, Ts);
                const double hg = CO2_Hm_vT(vg, Ts);
                hm = lever(sm, sl, sg, hl, hg);
            } else if (sm > sg) {
                const double T = solve(entropyPT, Ts - 1.0, 504.2, p, 1e-4, Ts - 1.0, 3, sm, "Solve IKKE OK fra H_sp");
                hm = CO2_Hm_pT(p, T);
            } else {
                const double T = solve(entropyPT, 216.68, 504.2, p, 1e-4, 216.68, 3, sm, "Solve IKKE OK fra H_sp");
                hm = CO2_Hm_pT(p, T);
            }
        } else {
            const double T = solve(entropyPT, 226.58, 504.2, p, 1e-6, 216.58, 3, sm, "Solve IKKE OK fra Shp");
            hm = CO2_Hm_pT(p, T);
        }
        result = accept(hm);
    }
    CO2_Log("CO2_H_sp(%g, %g) = %g\n", s, p, result);
    return result;
}

double CO2_S_hp(double h, double p)
{
    const double hm = CO2_CaloricIn(h);
    double sm = 0.0;
    double result = -1.0;
    if (enter(300.0, p, CO2_OUTSIDE " i S_hp")) {
        // At the critical pressure itself there is no wet region and no
        // saturation temperature to solve for: take the single-phase branch.
        if (p < CO2_P_CRIT) {
            const double Ts = CO2_Tsat(p);
            const double vl = CO2_Sat.vLiq;
            const double vg = CO2_Sat.vGas;
            const double hl = CO2_Hm_vT(vl, Ts);
            const double hg = CO2_Hm_vT(vg, Ts);
            if (hm >= hl && hm <= hg) {
                const double sl = CO2_Sm_vT(vl, Ts);
                const double sg = CO2_Sm_vT(vg, Ts);
                sm = lever(hm, hl, hg, sl, sg);
            } else {
                const double T = solve(enthalpyPT, 216.68, 504.2, p, 1e-6, 216.58, 3, hm, "Solve IKKE OK fra S_hp");
                sm = CO2_Sm_pT(p, T);
            }
        } else {
            const double T = solve(enthalpyPT, 226.58, 504.2, p, 1e-6, 216.58, 3, hm, "Solve IKKE OK fra S_hp");
            sm = CO2_Sm_pT(p, T);
        }
        result = accept(sm);
    }
    CO2_Log("CO2_S_hp(%g, %g) = %g\n", h, p, result);
    return result;
}

double CO2_S_th(double t, double h)
{
    const double T = t + CO2_TempOffset;
    const double hm = CO2_CaloricIn(h);
    double sm = 0.0;
    double result = -1.0;
    CO2_RangeLevel = 2;
    CO2_ResultState = -1;
    if (!CO2_CheckRange(T, CO2_P_CRIT)) {
        CO2_Format("Verdier p" CO2_AA " \"T\" er utenfor gyldig-" CO2_OMRAADE "!");
        CO2_Error();
    } else {
        bool wet = false;
        double pStart = 528500.0;
        if (T <= CO2_T_RED) {
            CO2_SatState(T);
            const double hl = CO2_Hm_vT(CO2_Sat.vLiq, T);
            const double hg = CO2_Hm_vT(CO2_Sat.vGas, T);
            if (hm >= hl && hm <= hg) {
                wet = true;
                const double sl = CO2_Sm_vT(CO2_Sat.vLiq, T);
                const double sg = CO2_Sm_vT(CO2_Sat.vGas, T);
                sm = lever(hm, hl, hg, sl, sg);
            }
            pStart = 618500.0;
        }
        if (!wet) {
            const double p = solve(enthalpyPT, pStart, 17382500.0, T, 1000.0, 518500.0, 2, hm, "Solve IKKE OK fra S_hp");
            sm = CO2_Sm_pT(p, T);
        }
        result = accept(sm);
    }
    CO2_Log("CO2_S_th(%g, %g) = %g\n", T, h, result);
    return result;
}

double CO2_T2Fric(double a, double b, double c, double t1, double p1, double p2)
{
    gFric.T1 = t1 + CO2_TempOffset;
    gFric.s1 = CO2_S_tp(t1, p1);
    gFric.c = c;
    gFric.p2 = p2;
    const double ts = CO2_T_sp(gFric.s1, p2);
    double T2 = ts + CO2_TempOffset - 10.0;
    const double T2up = ts + CO2_TempOffset + 10.0;
    if (!CO2_Regula1(fricResidual, &T2, T2up, 1e-4, gFric.T1, 2.0 * (a - b))) {
        CO2_Format("Solve ikke OK fra T2Fric. t2low %g t2up %g", T2, T2up);
        CO2_Error();
    }
    return T2 - CO2_TempOffset;
}
