#pragma once
// PRSV1: the cubic property model of the three-component blends R404A and
// R407C. Peng-Robinson equation of state with the Stryjek-Vera alpha
// function and one-fluid quadratic mixing rules; fitted bubble and dew
// pressures, a fitted saturated-liquid density, per-component ideal-gas heat
// capacities and per-blend saturated transport fits.
//
// Units: T in K, p in kPa, h in kJ/kg, s and cp in kJ/(kg K), v in m3/kg;
// inside the equation of state the molar volume in m3/mol with
// Ru = 0.0083143 kJ/(mol K). The saturated transport fits and the dilute-gas
// functions take t in degC; results in W/(m K), Pa s and N/m.
//
// Every public function answers -1.0 on failure and leaves the reason in the
// library's status word (10/11, 20/21, 30/31 for argument 1, 2, 3 below or
// above its range, 1 for an empty range or a failed search).

#include <cstdint>

#include "hxlib_core.h"
#include "hxlib_models.h"
#include "mh_satfit.h"

constexpr int kPRSV1Components = 3;

struct PRSV1ConstRecord {
    int32_t id;               // refrigerant-table index (0: the fallback record)
    const char* name;         // "None", "R404A", "R407C"
    int32_t number;           // kept for reference, not read
    const char* composition;  // formulas of the components, not read
    double molw;              // kg/kmol
    double tboil;             // normal boiling (bubble) temperature, K, not read
    double tcrit;             // K
    double pcrit;             // kPa
    double rhocrit;           // kg/m3, scales the liquid-density fit
    double vcrit;             // m3/kg
    double rgas;              // 8.314 / molw, kJ/(kg K)
    double tsatmin, tsatmax;  // saturation functions, K
    double tgasmax;           // gas functions, K
    double psatmin;           // bubble pressure at tsatmin, kPa
    double psatmax;           // dew pressure at tsatmax, kPa
    double hmin;              // saturated liquid at tsatmin, kJ/kg
    double hliqmax;           // saturated liquid at tsatmax
    double hgasmin;           // saturated vapour at tsatmin
    double hgasmax;           // gas at tgasmax and psatmin (equal to hmax), not read
    double hmax;              // gas at tgasmax and psatmin
    double smin;              // saturated liquid at tsatmin, kJ/(kg K)
    double sliqmax;           // saturated liquid at tsatmax
    double sgasmin;           // saturated vapour at tsatmax
    double sgasmax;           // saturated vapour at tsatmin
    double smax;              // gas at tgasmax and psatmin
    double vmin;              // 1 / liquid-density fit at tsatmin, m3/kg
    double vliqmax;           // 1 / liquid-density fit at tsatmax, not read
    double vgasmin;           // saturated vapour at tsatmax; lower clamp of the gas root
    double vsatgasmax;        // saturated vapour at tsatmin
    double vmax;              // gas at tgasmax and psatmin
    int32_t ncomp;            // 3
    const char* compname[kPRSV1Components];
    const char* compformula[kPRSV1Components];
    double ctc[kPRSV1Components];      // K
    double cpc[kPRSV1Components];      // kPa
    double cvc[kPRSV1Components];      // m3/kg
    double comega[kPRSV1Components];   // acentric factor
    double cdipole[kPRSV1Components];  // debye
    double ckappa1[kPRSV1Components];  // Stryjek-Vera kappa1
    double cmolw[kPRSV1Components];    // kg/kmol
    double xmole[kPRSV1Components];
    double xmass[kPRSV1Components];    // not read
    double kij[kPRSV1Components][kPRSV1Components];
    double href;              // enthalpy constant of the ideal gas, kJ/kg
    double sref;              // entropy constant of the ideal gas, kJ/(kg K)
    double ccp0[6][kPRSV1Components];  // cp0 = a0 + a1 T + ... + a5 T^5, cal/(mol K)
    double pbubfit[4];        // ln p = A + B/T + C ln T + D T^2, p in kPa
    double pdewfit[4];
    double rholiq[5];         // rho/rhocrit = c0 + c1 y + ... + c4 y^4
    double rholiqofs;         // y = (1 - T/tcrit)^(1/3) - rholiqofs
    MHSatFit tcliq;           // form 0: W/(m K)
    MHSatFit tcgas;           // form 0: W/(m K)
    MHSatFit dvliq;           // form 0: exp(P) mPa s
    MHSatFit dvgas;           // form 0: exp(P) uPa s; form 1: P uPa s
    MHSatFit stliq;           // form 0: N/m
    MHSatFit tcdil;           // form 0: W/(m K), dilute gas
    MHSatFit dvdil;           // form 0: Pa s, dilute gas
    double bmix;              // co-volume, m3/mol
    double ckappa0[kPRSV1Components];
    double ca[kPRSV1Components];  // kPa m6/mol2
    double r1;                // (sqrt 2 - 1) bmix
    double r2;                // -(1 + sqrt 2) bmix
};

constexpr int kPRSV1RecordCount = 3;
extern const PRSV1ConstRecord prsv1Records[kPRSV1RecordCount];
extern const PRSV1ConstRecord* prsv1Cur;

// Makes `rec` current without a table search (the fitting tool evaluates
// trial records through the module's own routines); null clears it.
void PRSV1UseRecord(const PRSV1ConstRecord* rec);

// Record selection, accessors, range check, root finder.
int SelectPRSV1Const(int refrig);
HxRecordLimits ConstRecordLimits_PRSV1();
double Tsatmin_PRSV1();
double Tsatmax_PRSV1();
double Tgasmax_PRSV1();
double Vmin_PRSV1();
double Vmax_PRSV1();
double Hmin_PRSV1();
double Hmax_PRSV1();
double Smin_PRSV1();
double Smax_PRSV1();
double Psatmin_PRSV1();
double Psatmax_PRSV1();
double Pgasmax_PRSV1();
double MOLW_PRSV1();
double Tcrit_PRSV1();
double Pcrit_PRSV1();
double Vcrit_PRSV1();
double DVTliqmin_PRSV1();
double DVTliqmax_PRSV1();
double DVTgasmin_PRSV1();
double DVTgasmax_PRSV1();
double TCTliqmin_PRSV1();
double TCTliqmax_PRSV1();
double TCTgasmin_PRSV1();
double TCTgasmax_PRSV1();
double STTliqmin_PRSV1();
double STTliqmax_PRSV1();
int Check_Range_PRSV1(const char* routine, int argno, double value, double min, double max);
double Solve_PRSV1(const char* routine, int funcno, double tol, double x1, double x2, double target,
                   double aux);
double SolveFunc_PRSV1(int funcno, double x, double target, double aux);

// Equation-of-state core (no range checks).
double Alpha_PRSV1(double T, int i);
double dAlphadT_PRSV1(double T, int i);
double d2AlphadT2_PRSV1(double T, int i);
double Amix_PRSV1(double T);
double dAmixdT_PRSV1(double T);
double d2AmixdT2_PRSV1(double T);
double EosPTV_PRSV1(double T, double v);
double EosdPdvTV_PRSV1(double T, double v);
double EosdPdTTV_PRSV1(double T, double v);
double RholiqT_PRSV1(double T);
double EosVTP_PRSV1(double T, double p, int phase);
double PbubT_PRSV1(double T);
double PdewT_PRSV1(double T);
double CP0gasT_PRSV1(double T);
double H0gasT_PRSV1(double T);
double S0gasTP_PRSV1(double T, double p);
double CV0gasT_PRSV1(double T);
double ResGTV_PRSV1(double T, double v);
double ResGdTTV_PRSV1(double T, double v);
double ResGdT2TV_PRSV1(double T, double v);
double HresTVP_PRSV1(double T, double v, double p);
double SresTVP_PRSV1(double T, double v, double p);
double CPresTV_PRSV1(double T, double v);

// Property functions.
double TsatliqP_PRSV1(double p);
double TsatliqH_PRSV1(double h);
double TsatliqS_PRSV1(double s);
double PsatliqT_PRSV1(double T);
double HsatliqT_PRSV1(double T);
double SsatliqT_PRSV1(double T);
double VsatliqT_PRSV1(double T);
double CPsatliqT_PRSV1(double T);
double TsatgasP_PRSV1(double p);
double TsatgasS_PRSV1(double s);
double TsatgasV_PRSV1(double v);
double PsatgasT_PRSV1(double T);
double HsatgasT_PRSV1(double T);
double SsatgasT_PRSV1(double T);
double VsatgasT_PRSV1(double T);
double CPsatgasT_PRSV1(double T);
double HlqgsTX_PRSV1(double T, double x);
double XlqgsTH_PRSV1(double T, double h);
double DHlqgsT_PRSV1(double T);
double DHlqgsP_PRSV1(double p);
double SlqgsTX_PRSV1(double T, double x);
double SlqgsTH_PRSV1(double T, double h);
double TgasHP_PRSV1(double h, double p);
double TgasSP_PRSV1(double s, double p);
double TgasVP_PRSV1(double v, double p);
double TgasSV_PRSV1(double s, double v);
double PgasTV_PRSV1(double T, double v);
double dPgasdvTV_PRSV1(double T, double v);
double PgasTS_PRSV1(double T, double s);
double HgasTP_PRSV1(double T, double p);
double HgasSP_PRSV1(double s, double p);
double HgasTV_PRSV1(double T, double v);
double SgasTP_PRSV1(double T, double p);
double SgasTV_PRSV1(double T, double v);
double VgasTP_PRSV1(double T, double p);
double CPgasTP_PRSV1(double T, double p);
double TxHP_PRSV1(double h, double p);
double TxSP_PRSV1(double s, double p);
double HxSP_PRSV1(double s, double p);
double HxVT_PRSV1(double v, double T);
double SxVT_PRSV1(double v, double T);
double PxVT_PRSV1(double v, double T);
double HxTPX_PRSV1(double T, double p, double x);
double SxTH_PRSV1(double T, double h);
double SxTPX_PRSV1(double T, double p, double x);
double VxTPX_PRSV1(double T, double p, double x);
double CPxTPX_PRSV1(double T, double p, double x);

// Saturated transport properties and surface tension (t in degC).
double TCsatliqT_PRSV1(double t);
double DVsatliqT_PRSV1(double t);
double STsatliqT_PRSV1(double t);
double TCsatgasT_PRSV1(double t);
double DVsatgasT_PRSV1(double t);
double TCxTX_PRSV1(double t, double x);
double DVxTX_PRSV1(double t, double x);

// Gas viscosity and conductivity (T in K and p in kPa; the dilute-gas and
// low-pressure functions take t in degC).
double DVgasDiluteT_PRSV1(double t);
double DVgasLowPres_PRSV1(double t);
double DVgasReichenberg_PRSV1(double T, double p, double dv0);
double DVgasLucas_PRSV1(double T, double p);
double DVgasJossiStielThodos_PRSV1(double T, double p);
double DVgasChung_PRSV1(double T, double p);
double DVgasBruleStarling_PRSV1(double T, double p);
double TCgasDiluteT_PRSV1(double t);
double TCgasDiluteElyHanleyT_PRSV1(double t);
double TCgasStielThodos_PRSV1(double T, double p);
double TCgasChung_PRSV1(double T, double p);
double TCgasElyHanleyTP_PRSV1(double T, double p);
