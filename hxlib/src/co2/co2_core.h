// Internals of the carbon-dioxide library: equation of state, saturation
// fits, solvers, range check, messages and the library's settings.
//
// Core units: T in kelvin, v in dm3/kg, pressures in Pa (MPa inside the
// formulas); the caloric core functions return molar values times 1000
// (J/kmol, J/(kmol K)).
#ifndef VELOMAR_HXLIB_CO2_CO2_CORE_H
#define VELOMAR_HXLIB_CO2_CO2_CORE_H

#include <string>

// --- constants -------------------------------------------------------------
constexpr double CO2_T_RED = 304.2;           // reducing and critical temperature, K
constexpr double CO2_V_RED_MECH = 2.136752;   // dm3/kg, pressure and volume solver
constexpr double CO2_V_RED_CAL = 2.137594;    // dm3/kg, caloric functions
constexpr double CO2_R_GAS = 0.18892272;     // kJ/(kg K)
constexpr double CO2_R_MOLAR = 8.3143;        // J/(mol K)
constexpr double CO2_M = 44.009;              // kg/kmol
constexpr double CO2_U_REF = 26250.0;         // J/mol
constexpr double CO2_P_SREF = 101325.0;       // Pa
constexpr double CO2_P_CRIT = 7.3825e6;       // Pa
constexpr double CO2_V_MIN_DM3 = 0.7658;      // densest liquid, dm3/kg
constexpr double CO2_P_GAS_MAX = 1.2e8;       // Pa

// The library's messages are Windows-1252 text; CO2_AA is the letter a with
// ring above. Write it as a separate literal piece ("omr" CO2_AA "de") so that
// no hex digit follows the escape.
#define CO2_AA "\xE5"

// --- settings and state ----------------------------------------------------
extern int CO2_ErrorLevel;
extern int CO2_EosMode;
extern int CO2_UnitBasis;
extern double CO2_TempOffset;
extern int CO2_ShowMessages;
extern int CO2_LogOn;
extern int CO2_ResultState;
extern int CO2_Status;
extern int CO2_RangeLevel;
extern std::string CO2_Message;

struct CO2SatCache {
    double T = -999.0;       // last temperature, K
    double p = -999.0;       // its saturation pressure, Pa
    double vmLiq = -999.0;   // molar volumes, cm3/mol
    double vmGas = -999.0;
    double vLiq = -999.0;    // mass volumes, dm3/kg
    double vGas = -999.0;
};
extern CO2SatCache CO2_Sat;

struct CO2VolCache {
    double p = 0.0;
    double T = 0.0;
    double v = 0.0;          // dm3/kg
};
extern CO2VolCache CO2_VolCache;

struct CO2Limits {
    double psatMin = 0.0;    // Pa, at 218.15 K
    double psatMax = 0.0;    // Pa, at 303.15 K
    double pgasMax = 0.0;    // Pa
};
extern CO2Limits CO2_Limits;

// Transport constants computed at initialisation.
extern double CO2_ThermCondGamma;
extern double CO2_ViscXi;

// --- coefficients ----------------------------------------------------------
void CO2_SetCoefficients();
double CO2_IdealH(double tau);
double CO2_IdealS(double tau);
double CO2_IdealCv(double tau);

// Transport coefficient lists (filled by CO2_SetCoefficients).
extern double CO2_TcLiqCoef[3];
extern double CO2_TcDiluteCoef[4];
extern double CO2_JSTCoef[5];
extern double CO2_DvLiqCoef[4];

// --- equation of state -----------------------------------------------------
int CO2_InCritRegion(double tau, double omega);
double CO2_ResA(double tau, double omega);
double CO2_ResA_t(double tau, double omega);
double CO2_ResA_tt(double tau, double omega);
double CO2_ResS(double tau, double omega);
double CO2_ResS_w(double tau, double omega);
double CO2_ResS_ww(double tau, double omega);
double CO2_ResS_www(double tau, double omega);
double CO2_ResS_t(double tau, double omega);

double CO2_P_vT(double v, double T);
double CO2_P_rhoT(double rho, double T);
double CO2_P_logvT(double x, double T);
double CO2_Hm_vT(double v, double T);
double CO2_Um_vT(double v, double T);
double CO2_Sm_vT(double v, double T);
double CO2_Cpm_vT(double v, double T);
double CO2_Cvm_vT(double v, double T);

double CO2_d2Pdv2(double v, double T);
double CO2_d3Pdv3(double v, double T);
double CO2_d2Pdw2_rhoT(double rho, double T);
double CO2_d3Pdw3_rhoT(double rho, double T);
double CO2_InvTPoly(double x);

// --- saturation and volume solver ------------------------------------------
struct CO2SatFit {
    double p;        // Pa
    double vmLiq;    // cm3/mol
    double vmGas;    // cm3/mol
};
CO2SatFit CO2_SatFits(double T);
void CO2_SatState(double T);
double CO2_PsatResidual(double T);
double CO2_Tsat(double p);
double CO2_Vpt(double p, double T);
double CO2_Hm_pT(double p, double T);
double CO2_Um_pT(double p, double T);
double CO2_Sm_pT(double p, double T);

// --- range check, messages, trace --------------------------------------------
int CO2_CheckRange(double T, double p);
void CO2_Error();
void CO2_Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats the pending message into CO2_Message.
void CO2_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// --- derived-quantity cores (v dm3/kg, T K) ----------------------------------
double CO2_W_vT(double v, double T);
double CO2_Kappa_vT(double v, double T);
double CO2_Vexp_vT(double v, double T);

// --- transport cores ---------------------------------------------------------
double CO2_TcLiqPoly(double T);
double CO2_TcDense(double v, double T);
double CO2_DvDiluteST(double T);
double CO2_DvDense(double v, double T);
double CO2_CorrLength(double rho, double T);
double CO2_DvCore(double v, double T);   // v in m3/kg, result in micro Pa s

// --- unit basis helpers ------------------------------------------------------
// Core molar value (times 1000) to the caller's basis: per kilogram, or per
// kilomole under unit basis 1.
inline double CO2_PerBasis(double core) { return CO2_UnitBasis == 1 ? core : core / CO2_M; }
// Caller's caloric value to the core's molar value times 1000.
inline double CO2_CaloricIn(double value) { return CO2_UnitBasis == 1 ? value : value * CO2_M; }
// Caller's specific volume to m3/kg.
inline double CO2_VolumeIn(double v) { return CO2_UnitBasis == 1 ? v / CO2_M : v; }
// Volume in m3/kg to the caller's basis.
inline double CO2_VolumeOut(double v) { return CO2_UnitBasis == 1 ? v * CO2_M : v; }

// --- link to the property library (status word and root finders) -----------
void CO2_HandStatus(int status);
int CO2_Regula1(double (*f)(double), double* x, double x2, double tol, double xlimit, double target);
int CO2_Regula2(double (*f)(double, double), double* x, double x2, double y, double tol, double xlow,
                int mode, double target);

#endif
