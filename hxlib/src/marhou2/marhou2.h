// Third-generation Martin-Hou property model (EOS kind 3, "MH2"): the
// zeotropic blends R407A and R407B.
//
// Module units: T in K, p in bar, v in m3/kg, h in kJ/kg, s and cp in
// kJ/(kg K), x in kg/kg. The saturated transport routines take t in degrees
// Celsius, except DVsatgasT_MH2 (T in K); DVsatliqT_MH2 and the gas
// viscosities answer in cP, DVsatgasT_MH2 and DVxTX_MH2 in N s/m2. A routine
// whose argument fails its range check returns -1.0 and leaves the reason in
// the library's status word (10/11, 20/21, 30/31, or 1); callers read the
// status word, not the value.
#pragma once

#include <cstdint>

#include "hxlib_models.h"
#include "mh_satfit.h"

// Coefficients of one blend. `supplied` is false for a record whose
// coefficients are not there: selecting it fails with status 6 and every
// routine then answers status 1 ("Not available") instead of computing.
struct MH2ConstRecord {
    int32_t id;               // refrigerant-table index, the key
    const char* name;
    int32_t number;           // refrigerant number as in the refrigerant table
    const char* composition;
    double molw;              // kg/kmol
    double dipole;            // debye (gas transport)
    double acentric;          // (gas transport)
    double tcrit;             // K
    double pcrit;             // bar
    double rhocrit;           // kg/m3 (gas transport)
    double vcrit;             // m3/kg
    double rgas;              // bar m3/(kg K), of the equation of state
    double rgas0;             // bar m3/(kg K), of the ideal-gas entropy and cv
    double tsatmin, tsatmax;  // K, saturation functions
    double tgasmax;           // K, highest gas temperature
    double psatmin, psatmax;  // bar, saturation and gas functions
    double hmin, hliqmax, hgasmin, hmax;            // kJ/kg
    double smin, sliqmax, sgasmin, sgasmax, smax;   // kJ/(kg K)
    double vmin, vgasmin, vsatgasmax, vmax;         // m3/kg
    double eosA[4], eosB[4], eosC[4];               // A2..A5, B2..B5, C2..C5
    double eosb;              // co-volume, m3/kg
    double eosk;
    double cp0[4];            // cp0 = a + b T + c T^2 + d/T, kJ/(kg K)
    double hliq[6];           // saturated-liquid enthalpy in y = (1 - T/Tc)^(1/3) - hliqofs
    double hliqofs;
    double href, sref;        // ideal-gas enthalpy and entropy constants
    double tliqp[4];          // bubble temperature, cubic in ln p
    double tgasp[4];          // dew temperature, cubic in ln p
    double tmidp[4];          // mid saturation temperature, cubic in ln p
    double rholiq[5];         // saturated-liquid density in (1 - T/Tc)^(1/3), kg/m3
    MHSatFit tcliq;           // saturated-liquid conductivity
    MHSatFit tcgas;           // saturated-vapour conductivity
    MHSatFit dvliq;           // saturated-liquid viscosity
    MHSatFit dvgas;           // saturated-vapour viscosity
    MHSatFit stliq;           // surface tension
    MHSatFit tcdil;           // dilute-gas conductivity
    MHSatFit dvdil;           // dilute-gas viscosity
    bool supplied;            // coefficients present
};

constexpr int kMH2RecordCount = 3;
extern const MH2ConstRecord mh2Records[kMH2RecordCount];

// The current record; set by SelectMH2Const (and MH2UseRecord).
extern const MH2ConstRecord* mh2Cur;

// --- module core ---------------------------------------------------------
int32_t SelectMH2Const(int32_t refrig);
// Makes a caller-owned record current without the table lookup, for the
// coefficient-fitting tool and tests. The record must outlive its use.
void MH2UseRecord(const MH2ConstRecord* rec);

double Tsatmin_MH2();
double Tsatmax_MH2();
double Tgasmax_MH2();
double Vmin_MH2();
double Vmax_MH2();
double Hmin_MH2();
double Hmax_MH2();
double Smin_MH2();
double Smax_MH2();
double Psatmin_MH2();
double Psatmax_MH2();
double Pgasmax_MH2();
double MOLW_MH2();
double Tcrit_MH2();
double Pcrit_MH2();
double Vcrit_MH2();
double DVTliqmin_MH2();
double DVTliqmax_MH2();
double DVTgasmin_MH2();
double DVTgasmax_MH2();
double TCTliqmin_MH2();
double TCTliqmax_MH2();
double TCTgasmin_MH2();
double TCTgasmax_MH2();
double STTliqmin_MH2();
double STTliqmax_MH2();
HxRecordLimits ConstRecordLimits_MH2();

int32_t Check_Range_MH2(const char* fname, int32_t pno, double val, double min, double max);
double Solve_MH2(const char* FName, int32_t FNo, double Crit, double x1, double x2, double p1, double p2);
double SolveFunc_MH2(int32_t FNo, double x, double p1, double p2);

// Equation of state and its caloric parts, without range checks.
double EosPTV_MH2(double T, double v);
double EosdPdvTV_MH2(double T, double v);
double EosdPdTTV_MH2(double T, double v);
double EosVTP_MH2(double T, double p);
double CP0gasT_MH2(double T);
double H0gasT_MH2(double T);
double S0gasTP_MH2(double T, double p);
double ResGTV_MH2(double T, double v);
double ResGdTTV_MH2(double T, double v);
double ResGdT2TV_MH2(double T, double v);
double HresTVP_MH2(double T, double v, double p);
double SresTVP_MH2(double T, double v, double p);
double CPresTV_MH2(double T, double v);

// --- property routines ---------------------------------------------------
double TsatmidP(double p);
double TsatliqP_MH2(double p);
double TsatliqH_MH2(double h);
double TsatliqS_MH2(double s);
double PsatliqT_MH2(double T);
double HsatliqT_MH2(double T);
double SsatliqT_MH2(double T);
double SsatliqP_MH2(double p);
double VsatliqT_MH2(double T);
double CPsatliqT_MH2(double T);

double HlqgsTX_MH2(double T, double x);
double XlqgsTH_MH2(double T, double h);
double DHlqgsT_MH2(double T);
double DHlqgsP_MH2(double p);
double SlqgsTX_MH2(double T, double x);
double SlqgsTH_MH2(double T, double h);

double TsatgasP_MH2(double p);
double TsatgasS_MH2(double s);
double TsatgasV_MH2(double v);
double PsatgasT_MH2(double T);
double HsatgasT_MH2(double T);
double HsatgasP_MH2(double p);
double SsatgasT_MH2(double T);
double SsatgasP_MH2(double p);
double VsatgasT_MH2(double T);
double VsatgasP_MH2(double p);
double CPsatgasT_MH2(double T);
double CPsatgasP_MH2(double p);
double CV0gasT_MH2(double T);

double TgasHP_MH2(double h, double p);
double TgasSP_MH2(double s, double p);
double TgasVP_MH2(double v, double p);
double TgasSV_MH2(double s, double v);
double PgasTV_MH2(double T, double v);
double dPgasdvTV_MH2(double T, double v);
double PgasTS_MH2(double T, double s);
double HgasTP_MH2(double T, double p);
double HgasSP_MH2(double s, double p);
double HgasTV_MH2(double T, double v);
double SgasTP_MH2(double T, double p);
double SgasTV_MH2(double T, double v);
double VgasTP_MH2(double T, double p);
double CPgasTP_MH2(double T, double p);

double TxHP_MH2(double h, double p);
double TxSP_MH2(double s, double p);
double HxSP_MH2(double s, double p);
double HxVT_MH2(double v, double T);
double SxVT_MH2(double v, double T);
double PxVT_MH2(double v, double T);
double HxTPX_MH2(double T, double p, double x);
double SxTH_MH2(double T, double h);
double SxTPX_MH2(double T, double p, double x);
double VxTPX_MH2(double T, double p, double x);
double CPxTPX_MH2(double T, double p, double x);

// --- saturated transport and surface tension -----------------------------
double TCsatliqT_MH2(double t);
double DVsatliqT_MH2(double t);
double STsatliqT_MH2(double t);
double TCsatgasT_MH2(double t);
double DVsatgasT_MH2(double T);
double TCxTX_MH2(double t, double x);
double DVxTX_MH2(double t, double x);

// --- gas viscosity (cP) and thermal conductivity (W/(m K)), T in K, p in bar
double DVgasDiluteT_MH2(double T);
double DVgasReichenberg_MH2(double T, double p, double dv0);
double DVgasLucas_MH2(double T, double p);
double DVgasChung_MH3(double T, double p);
double DVgasBruleStarling_MH2(double T, double p);
double TCgasDiluteT_MH2(double T);
double TCgasDiluteChungT_MH2(double T);
double TCgasDiluteElyHanleyT_MH2(double T);
double TCgasStielThodos_MH2(double T, double p);
double TCgasChung_MH2(double T, double p);
double TCgasElyHanleyTP_MH2(double T, double p);
