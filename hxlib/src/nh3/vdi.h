// Ammonia property model, model kind 6 ("VDI") of the property library.
//
// A residual Helmholtz-energy equation (31 polynomial and exponential terms
// plus three Gaussian density terms) with its ideal-gas part, the solvers built
// on it, the property functions behind the library's R_ functions, the model's
// limits and its transport correlations.
//
// Units at this interface, unless a declaration says otherwise:
//   temperature K, pressure Pa, enthalpy kJ/kg, entropy and heat capacity
//   kJ/(kg K), specific volume m3/kg, viscosity Pa s, thermal conductivity
//   W/(m K), surface tension N/m.
// The equation itself and the solvers work with the specific volume in dm3/kg.
//
// Failures go to the library's status word.  A state outside the model's
// valid range returns 0.0 with a range code (10/11, 20/21, 30/31: argument 1,
// 2 or 3 of the serving R_ function below/above its range).  A search that
// ends without a solution, or a saturation state whose phases are not in
// equilibrium (below the triple point), keeps its last estimate with status 1.
// The model's notices (in Norwegian, as the model has always worded them) go
// to standard output.
#pragma once

// ---------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------

// Called by the library each time it selects the row "R717": stores the error
// threshold of the range check and the stop flag, resets every cache and
// writes the coefficient set.
void InitVDI(int errorThreshold, int stopFlag);
// Writes the coefficient set of the equation of state.
void SetupVDI();

// ---------------------------------------------------------------------------
// Equation of state (tau = T0 / T, rho in kg/dm3)
// ---------------------------------------------------------------------------

double AlphaR_VDI(double tau, double rho);
double AlphaRd_VDI(double tau, double rho);
double AlphaRdd_VDI(double tau, double rho);
double AlphaRt_VDI(double tau, double rho);
double AlphaRtt_VDI(double tau, double rho);
double AlphaRdt_VDI(double tau, double rho);
double Alpha0_VDI(double tau);
double Alpha0t_VDI(double tau);
double Alpha0tt_VDI(double tau);

// Quantities from specific volume v (dm3/kg) and T (K).
double PvT_VDI(double v, double T);   // Pa
double HvT_VDI(double v, double T);   // kJ/kg
double SvT_VDI(double v, double T);   // kJ/(kg K)
double CVvT_VDI(double v, double T);  // kJ/(kg K)
double CPvT_VDI(double v, double T);  // kJ/(kg K)
double UvT_VDI(double v, double T);   // kJ/kg
// dp/drho in Pa per kg/dm3.
double DPDrhoVT_VDI(double v, double T);

// Auxiliary saturation equations: starting values of the solvers.
struct VDIAuxSat {
    double ps;  // vapour pressure, Pa
    double vl;  // saturated-liquid volume, dm3/kg
    double vg;  // saturated-gas volume, dm3/kg
};
VDIAuxSat AuxSat_VDI(double T);

// Specific volume (dm3/kg) at p (Pa) and T (K); the phase follows the
// auxiliary vapour pressure.
double Vpt(double p, double T);

// Phase equilibrium at T: returns the saturation pressure (Pa) and sets the
// saturation state.
double SatT_VDI(double T);
// Phase equilibrium at p: returns the saturation temperature (K) and sets the
// saturation state.
double SatP_VDI(double p);

// The saturation state of the last SatT_VDI or SatP_VDI call.
struct VDISatState {
    double T;   // K
    double p;   // Pa
    double vl;  // dm3/kg
    double vg;  // dm3/kg
};
VDISatState SatState_VDI();

// ---------------------------------------------------------------------------
// Range check
// ---------------------------------------------------------------------------

// Classifies (T, p) into level 0 (inside the table range), 1 (outside the
// table range, inside the valid range) or 2 (outside the valid range) and
// returns 1 when the level is below the error threshold, else 0.
int Check_VDI(double T, double p);
// The level of the last range check.
int Level_VDI();

// ---------------------------------------------------------------------------
// Property functions
// ---------------------------------------------------------------------------

// Saturation by pressure.
double HsatliqP_VDI(double p);
double HsatgasP_VDI(double p);
double SsatliqP_VDI(double p);
double SsatgasP_VDI(double p);
double TsatP_VDI(double p);

// Saturation by temperature.
double HsatliqT_VDI(double T);
double HsatgasT_VDI(double T);
double CPsatliqT_VDI(double T);
double CPsatgasT_VDI(double T);
double SsatliqT_VDI(double T);
double SsatgasT_VDI(double T);
double VsatliqT_VDI(double T);  // m3/kg
double VsatgasT_VDI(double T);  // m3/kg
double PsatT_VDI(double T);

// Single phase from (T, p).
double HgasTP_VDI(double T, double p);
double CPgasTP_VDI(double T, double p);
double SgasTP_VDI(double T, double p);
double SxTP_VDI(double T, double p);
double VgasTP_VDI(double T, double p);  // m3/kg
double VxTP_VDI(double T, double p);    // m3/kg

// Gas from T and v, v in m3/kg.
double PgasTV_VDI(double T, double v);
double dPgasdvTV_VDI(double T, double v);  // Pa per m3/kg
double HgasTV_VDI(double T, double v);
double SgasTV_VDI(double T, double v);

// Any phase from (v, T), v in dm3/kg.
double HxVT_VDI(double v, double T);
double SxVT_VDI(double v, double T);
double PxVT_VDI(double v, double T);

// Two-phase and mixed.
double HlqgsTX_VDI(double T, double x);
double HxTPX_VDI(double T, double p, double x);
double XlqgsTH_VDI(double T, double h);

// Inverse functions.
double TgasHP_VDI(double h, double p);
double TgasSP_VDI(double s, double p);
double HgasSP_VDI(double s, double p);
double TgasVP_VDI(double v, double p);  // v in m3/kg
double PgasTS_VDI(double T, double s);
double HxSP_VDI(double s, double p);
double SxHP_VDI(double h, double p);
double SxTH_VDI(double T, double h);
double TxHP_VDI(double h, double p);
double TxSP_VDI(double s, double p);

// ---------------------------------------------------------------------------
// Limits and constants
// ---------------------------------------------------------------------------

double Tcrit_VDI();
double Pcrit_VDI();
double Tsatmin_VDI();
double Tsatmax_VDI();
double Tgasmax_VDI();
double Psatmin_VDI();
double Psatmax_VDI();
double Pgasmax_VDI();
double MOLW_VDI();
double Vcrit_VDI();
double Vmin_VDI();
double Vmax_VDI();
double TCTliqmin_VDI();
double TCTliqmax_VDI();
double TCTgasmin_VDI();
double TCTgasmax_VDI();
double DVTliqmin_VDI();
double DVTliqmax_VDI();
double DVTgasmin_VDI();
double DVTgasmax_VDI();
// Highest pressure allowed at T.
double PmaxT_VDI(double T);

// ---------------------------------------------------------------------------
// Transport properties
// ---------------------------------------------------------------------------

double TCsatliqT_VDI(double T);
double TCsatgasT_VDI(double T);
double TCgasDiluteT_VDI(double T);
double TCgasTP_VDI(double T, double p);
double DVsatliqT_VDI(double T);
double DVsatgasT_VDI(double T);
double DVgasDiluteT_VDI(double T);
double DVgasTP_VDI(double T, double p);
double DVliqTP_VDI(double T, double p);
// Dense-fluid viscosity (Pa s) at v (dm3/kg) and T (K).
double DVdenseVT_VDI(double v, double T);
// Surface tension at t in degrees Celsius (the library hands this one C).
double STsatliqT_VDI(double t);
