// Second-generation Martin-Hou property model (EOS kind 2, "MH1"): R410A
// and R508B.
//
// Module units: T in K, p in kPa, v in m3/kg, h in kJ/kg, s and cp in
// kJ/(kg K), x in kg/kg. The saturated transport routines take t in degrees
// Celsius; viscosities are in N s/m2. A routine whose argument fails its
// range check returns -1.0 and leaves the reason in the library's status word
// (10/11, 20/21, 30/31, or 1); callers read the status word, not the value.
#pragma once

#include <cstdint>

#include "hxlib_models.h"

// Temperature fit of one transport property, up to ten coefficients:
// c[0] + c[1] y + ... + c[n-1] y^(n-1) over [tmin, tmax] in degrees Celsius.
struct MH1SatFit {
    int32_t form;  // what y is and how the polynomial is turned into the property
    double tmin;
    double tmax;
    int32_t n;
    double c[10];
};

// Coefficients of one refrigerant. `supplied` is false for a record whose
// coefficients are not there: selecting it fails with status 6 and every
// routine then answers status 1 ("Not available") instead of computing.
struct MH1ConstRecord {
    int32_t id;               // refrigerant-table index, the key
    const char* name;
    int32_t number;           // refrigerant number as in the refrigerant table
    const char* composition;
    double molw;              // kg/kmol
    double tcrit;             // K
    double pcrit;             // kPa
    double rhocrit;           // kg/m3
    double vcrit;             // m3/kg
    double rgas;              // kJ/(kg K), of the equation of state and the ideal-gas entropy
    double dipole;            // debye (gas transport)
    double acentric;          // (gas transport)
    double tsatmin, tsatmax;  // K, saturation functions
    double tgasmax;           // K, highest gas temperature
    double psatmin, psatmax;  // kPa, saturation and gas functions
    double hmin, hliqmax, hgasmin, hmax;            // kJ/kg
    double smin, sliqmax, sgasmin, sgasmax, smax;   // kJ/(kg K)
    double vmin, vgasmin, vsatgasmax, vmax;         // m3/kg
    double eosA[4], eosB[4], eosC[4];               // A2..A5, B2..B5, C2..C5
    double eosb;              // co-volume, m3/kg
    double eosk;
    double cp0[4];            // cp0 = a + b T + c T^2 + d T^3, kJ/(kg K)
    double hliq[6];           // saturated-liquid enthalpy in y = (1 - T/Tc)^(1/3) - hliqofs
    double hliqofs;
    double href, sref;        // ideal-gas enthalpy and entropy constants
    double pliq[6];           // bubble pressure: p = pc exp(P(1 - Tr - pliqofs)/Tr)
    double pliqofs;
    double pgas[6];           // dew pressure, the same form
    double pgasofs;
    double rholiq[5];         // saturated-liquid density over rhocrit in (1 - T/Tc)^(1/3)
    MH1SatFit tcliq;          // saturated-liquid conductivity
    MH1SatFit tcgas;          // saturated-vapour conductivity (form <= -2: Ely and Hanley)
    MH1SatFit dvliq;          // saturated-liquid viscosity
    MH1SatFit dvgas;          // saturated-vapour viscosity (form <= -2: Brule and Starling)
    MH1SatFit stliq;          // surface tension
    bool supplied;            // coefficients present
};

constexpr int kMH1RecordCount = 3;
extern const MH1ConstRecord mh1Records[kMH1RecordCount];

// The current record; set by SelectMH1Const (and MH1UseRecord).
extern const MH1ConstRecord* mh1Cur;

// --- module core ---------------------------------------------------------
int32_t SelectMH1Const(int32_t refrig);
// Makes a caller-owned record current without the table lookup, for the
// coefficient-fitting tool and tests. The record must outlive its use.
void MH1UseRecord(const MH1ConstRecord* rec);

double Tsatmin_MH1();
double Tsatmax_MH1();
double Tgasmax_MH1();
double Vmin_MH1();
double Vmax_MH1();
double Hmin_MH1();
double Hmax_MH1();
double Smin_MH1();
double Smax_MH1();
double Psatmin_MH1();
double Psatmax_MH1();
double Pgasmax_MH1();
double MOLW_MH1();
double Tcrit_MH1();
double Pcrit_MH1();
double Vcrit_MH1();
double DVTliqmin_MH1();
double DVTliqmax_MH1();
double DVTgasmin_MH1();
double DVTgasmax_MH1();
double TCTliqmin_MH1();
double TCTliqmax_MH1();
double TCTgasmin_MH1();
double TCTgasmax_MH1();
double STTliqmin_MH1();
double STTliqmax_MH1();
HxRecordLimits ConstRecordLimits_MH1();

int32_t Check_Range_MH1(const char* fname, int32_t pno, double val, double min, double max);
double Solve_MH1(const char* FName, int32_t FNo, double Crit, double x1, double x2, double p1, double p2);
double SolveFunc_MH1(int32_t FNo, double x, double p1, double p2);

// Equation of state and its caloric parts, without range checks.
double EosPTV_MH1(double T, double v);
double EosdPdvTV_MH1(double T, double v);
double EosdPdTTV_MH1(double T, double v);
double EosVTP_MH1(double T, double p);
double CP0gasT_MH1(double T);
double H0gasT_MH1(double T);
double S0gasTP_MH1(double T, double p);
double ResGTV_MH1(double T, double v);
double ResGdTTV_MH1(double T, double v);
double ResGdT2TV_MH1(double T, double v);
double HresTVP_MH1(double T, double v, double p);
double SresTVP_MH1(double T, double v, double p);
double CPresTV_MH1(double T, double v);

// --- property routines ---------------------------------------------------
double TsatliqP_MH1(double p);
double TsatliqH_MH1(double h);
double TsatliqS_MH1(double s);
double PsatliqT_MH1(double T);
double HsatliqT_MH1(double T);
double SsatliqT_MH1(double T);
double VsatliqT_MH1(double T);
double CPsatliqT_MH1(double T);

double HlqgsTX_MH1(double T, double x);
double XlqgsTH_MH1(double T, double h);
double DHlqgsT_MH1(double T);
double DHlqgsP_MH1(double p);
double SlqgsTX_MH1(double T, double x);
double SlqgsTH_MH1(double T, double h);

double TsatgasP_MH1(double p);
double TsatgasS_MH1(double s);
double TsatgasV_MH1(double v);
double PsatgasT_MH1(double T);
double HsatgasT_MH1(double T);
double SsatgasT_MH1(double T);
double VsatgasT_MH1(double T);
double CPsatgasT_MH1(double T);
double CV0gasT_MH1(double T);

double TgasHP_MH1(double h, double p);
double TgasSP_MH1(double s, double p);
double TgasVP_MH1(double v, double p);
double TgasSV_MH1(double s, double v);
double PgasTV_MH1(double T, double v);
double dPgasdvTV_MH1(double T, double v);
double PgasTS_MH1(double T, double s);
double HgasTP_MH1(double T, double p);
double HgasSP_MH1(double s, double p);
double HgasTV_MH1(double T, double v);
double SgasTP_MH1(double T, double p);
double SgasTV_MH1(double T, double v);
double VgasTP_MH1(double T, double p);
double CPgasTP_MH1(double T, double p);

double TxHP_MH1(double h, double p);
double TxSP_MH1(double s, double p);
double HxSP_MH1(double s, double p);
double HxVT_MH1(double v, double T);
double SxVT_MH1(double v, double T);
double PxVT_MH1(double v, double T);
double HxTPX_MH1(double T, double p, double x);
double SxTH_MH1(double T, double h);
double SxTPX_MH1(double T, double p, double x);
double VxTPX_MH1(double T, double p, double x);
double CPxTPX_MH1(double T, double p, double x);

// --- saturated transport and surface tension, t in degrees Celsius --------
double TCsatliqT_MH1(double t);
double DVsatliqT_MH1(double t);
double STsatliqT_MH1(double t);
double TCsatgasT_MH1(double t);
double DVsatgasT_MH1(double t);
double TCxTX_MH1(double t, double x);
double DVxTX_MH1(double t, double x);

// --- gas viscosity (Pa s) and thermal conductivity (W/(m K)), T in K, p in kPa
double DVgasLowPres_MH1(double T);
double DVgasReichenberg_MH1(double T, double p, double dv0);
double DVgasLucas_MH1(double T, double p);
double DVgasChung_MH1(double T, double p);
double DVgasBruleStarling_MH1(double T, double p);
double TCgasDiluteT_MH1(double T);
double TCgasDiluteChungT_MH1(double T);
double TCgasDiluteElyHanleyT_MH1(double T);
double TCgasStielThodos_MH1(double T, double p);
double TCgasChung_MH1(double T, double p);
double TCgasElyHanleyTP_MH1(double T, double p);
