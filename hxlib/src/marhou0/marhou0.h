// First-generation Martin-Hou property model (EOS kind 1, "MH0").
//
// Module units for every routine: t in degrees Celsius, p in Pa, v in m3/kg,
// h in J/kg, s and cp in J/(kg K), x in kg/kg, viscosity Pa s, conductivity
// W/(m K), surface tension N/m, molar mass kg/kmol. A routine whose argument
// fails its range check returns -1.0 and leaves the reason in the library's
// status word (10/11, 20/21, 30/31, or 1 for an empty range); callers read
// the status word, not the value.
#pragma once

#include <cstdint>

#include "mh_satfit.h"

// Coefficients of one refrigerant. Field meanings and units are those of the
// module's documentation; `supplied` is false for a row whose coefficients
// have not been fitted yet: selecting it fails with status 6 and every routine
// then answers status 1 ("Not available") instead of computing.
struct MH0ConstRecord {
    int32_t id;                 // refrigerant-table index, the key
    const char* name;           // short name, not read
    int32_t number;             // refrigerant number: selects the form
    const char* designation;    // not read
    int32_t dvliqForm;          // method 1..9 of DVliq_MH00
    int32_t tcliqForm;          // method 1..3 of TCliq_MH00
    double eosA[6];             // A1..A6 (A1 only in the ammonia form)
    double eosB[6];             // B1..B6
    double eosC[6];             // C1..C6
    double vp[10];              // vapour-pressure coefficients
    double cv0[7];              // g0..g6, ideal-gas heat capacity (English/SI)
    double cv0x[6];             // k0..k5 (ammonia); cp0 cubic in t (SI molar)
    double dhx[3];              // enthalpy of vaporisation, ammonia form
    double rholiq[7];           // saturated-liquid density Af..Gf
    double rgas;                // gas constant in the form's units
    double rspec;               // specific gas constant, J/(kg K)
    double eosWE;               // weight of exp(-kT/Tc) in F
    double eosWT3;              // weight of 1/T^3 in F
    double eosb;                // b, form's volume unit
    double eosk;                // k
    double eosAlpha;            // alpha of the sixth term
    double eosCprime;           // c' of the sixth term
    double tcEos;               // critical temperature in the form's unit
    double pcrit;               // bar (MPa for numbers 152 and 23)
    double vcrit;               // m3/kg (m3/kmol for numbers 152 and 23)
    double tcrit;               // K
    double hoff;                // kJ/kg added to every enthalpy
    double soff;                // kJ/(kg K) added to every entropy
    double h0const;             // ideal-gas enthalpy constant
    double hrconst;             // residual enthalpy constant
    double s0const;             // ideal-gas entropy constant
    double srconst;             // residual entropy constant
    double dvliqTsw;            // K; below it DVliq_MH00 uses exp(d0 + d1/T)
    double dvliqC[6];           // d0..d5
    double dvliqTmin, dvliqTmax;
    double dvgasC[4];
    double dvgasTmin, dvgasTmax;
    double tcliqC[4];
    double tcliqTmin, tcliqTmax;
    double tcgasT0, tcgasTf;    // y = tcgasT0 + tcgasTf * t
    double tcgasC[4];
    double tcgasTmin, tcgasTmax;
    double stSigma0, stExp;     // mN/m and exponent
    double psatmin, psatmax;    // Pa
    double tsatmin, tsatmax;    // degC
    double vmin, vmax;          // m3/kg
    double antA, antB;          // ln p[Pa] = antA + antB/T[K]
    double toff;                // 273.15
    double trf;                 // 1.8
    double dttol;               // 0.01 K
    double cpForm;              // 0, or 0.18505 for the cp form
    double hcpConst, scpConst;
    double dipole, acentric;    // debye; read by the gas correlations
    MHSatFit tcliqFit;          // saturated-liquid conductivity
    MHSatFit tcgasFit;          // saturated-vapour conductivity
    MHSatFit dvliqFit;          // saturated-liquid viscosity (limits in K)
    MHSatFit dvgasFit;          // saturated-vapour viscosity
    MHSatFit tcdil;             // dilute-gas conductivity
    MHSatFit dvdil;             // dilute-gas viscosity
    bool supplied;              // coefficients present
    // The reference data held no transport properties: the liquid's
    // viscosity and conductivity, the older correlations and the saturated
    // fits answer status 1 ("Not available"); the dense-gas correlations
    // (and the vapour fits of form -2 that hand over to them) still answer.
    bool noTransportData;
};

// The static table of the module: 28 records in refrigerant-table order.
constexpr int kMH0RecordCount = 28;
extern const MH0ConstRecord mh0Records[kMH0RecordCount];

// The current record; set by SelectMH0Const (and MH0UseRecord).
extern const MH0ConstRecord* mh0Cur;

// State record of SolveState_MH0.
struct MH0SolveState {
    int32_t status;
    int32_t fno;
    int32_t report;
    double p1, p2;
    double x1, x2, x3;
    double f1, f2, f3;
    int32_t iter;
};

// --- module core ---------------------------------------------------------
int32_t SelectMH0Const(int32_t refrig);
// Makes a caller-owned record current without the table lookup. For the
// coefficient-fitting tool and tests, which evaluate trial records through
// this module's own routines. The record must outlive its use.
void MH0UseRecord(const MH0ConstRecord* rec);

double Tcrit_MH0();
double Pcrit_MH0();
double Vcrit_MH0();
double Molw_MH0();
double DVTliqmin_MH0();
double DVTliqmax_MH0();
double DVTgasmin_MH0();
double DVTgasmax_MH0();
double TCTliqmin_MH0();
double TCTliqmax_MH0();
double TCTgasmin_MH0();
double TCTgasmax_MH0();
double STTliqmin_MH0();
double STTliqmax_MH0();
void MinMax_MH0(double* tmin, double* tmax1, double* tmax2, double* vmin, double* vmax,
                double* pmin, double* pmax);

int32_t Check_Range_MH0(const char* fname, int32_t pno, double val, double min, double max);
double Solve_MH0(const char* FName, int32_t FNo, double Crit, double x1, double x2, double p1,
                 double p2);
double SolveFunc_MH0(int32_t FNo, double x, double p1, double p2);
int32_t SolveState_MH0(int32_t fno, double* x, double tol, double xlo, double xhi, int32_t report,
                       double p1, double p2);
double SolveStateFunc_MH0(double x, const MH0SolveState* st);
void SolveStateReport_MH0(int32_t kind, const MH0SolveState* st);

// --- equation of state and caloric functions -----------------------------
double Pgas_MH0(double t, double v);
double Vgas_MH0(double t, double p);
double Psat_MH0(double t);
double Tsat_MH0(double p);
double Vliq_MH0(double t);
double DHlqgs_MH0(double t);
double HgasV_MH0(double t, double v);
double SgasV_MH0(double t, double v);
double dpdvgas_MH0(double t, double v);
double CV0gas_MH0(double t);

// --- property functions --------------------------------------------------
double Hgas_MH0(double t, double p);
double Sgas_MH0(double t, double p);
double Hsatgas_MH0(double t);
double Ssatgas_MH0(double t);
double Vsatgas_MH0(double t);
double Hliq_MH0(double t);
double Sliq_MH0(double t);
double CPliq_MH0(double t);
double CPgas_MH0(double t, double p);
double CPsatgas_MH0(double t);

double TliqH_MH0(double h);
double TliqS_MH0(double s);
double TsatgasS_MH0(double s);
double TsatgasV_MH0(double v);
double TgasH_MH0(double h, double p);
double TgasS_MH0(double s, double p);
double HgasS_MH0(double s, double p);
double TgasV_MH0(double v, double p);
double TgasSV_MH0(double s, double v);
double PgasS_MH0(double t, double s);

double Xlqgs_MH0(double t, double h);
double Hlqgs_MH0(double t, double x);
double Slqgs_MH0(double t, double x);
double SlqgsH_MH0(double t, double h);

double TxH_MH0(double h, double p);
double TxS_MH0(double s, double p);
double Hx_MH0(double t, double p, double x);
double Vx_MH0(double t, double p, double x);
double Sx_MH0(double t, double p, double x);
double CPx_MH0(double t, double p, double x);
double SxTH_MH0(double t, double h);
double HxS_MH0(double s, double p);
double HxV_MH0(double v, double t);
double SxV_MH0(double v, double t);
double PxV_MH0(double v, double t);

// --- transport and surface tension ---------------------------------------
double DVliq_MH00(double t);
double DVgas_MH00(double t);
double TCliq_MH00(double t);
double TCgas_MH00(double t);
double DVsatgas_MH00(double t);
double TCsatgas_MH00(double t);
double TCsatliqT_MH0(double t);
double DVsatliqT_MH0(double t);
double TCsatgasT_MH0(double t);
double DVsatgasT_MH0(double t);
double STliq_MH0(double t);
double DVx_MH0(double t, double x);
double TCx_MH0(double t, double x);

// --- gas viscosity and thermal conductivity --------------------------------
// The dilute-gas routines take T in K; the others t in degrees Celsius and p
// in Pa. Dense-gas viscosities: 1 Reichenberg over the low-pressure value
// dv0, 2 Lucas, 4 Chung et al., 3 and 5 Brule and Starling; conductivities:
// 1 Stiel and Thodos, 2 Chung et al., 3 Ely and Hanley, 5 Spindler and Hahne
// (R32 and R125 only); R152a has correlations of its own.
double DVgasDiluteT_MH0(double T);
double DVgasDiluteChungT_MH0(double T);
double DVgasLowPres_MH0(double t);
double DVgasReichenberg_MH0(double t, double p, double dv0);
double DVgasLucas_MH0(double t, double p);
double DVgasChung_MH0(double t, double p);
double DVgasBruleStarling_MH0(double t, double p);
double DVgasR152aKraussStephanTP_MH0(double t, double p);
double TCgasDiluteT_MH0(double T);
double TCgasDiluteChungT_MH0(double T);
double TCgasDiluteElyHanleyT_MH0(double t);
double TCgasStielThodos_MH0(double t, double p);
double TCgasChung_MH0(double t, double p);
double TCgasElyHanleyTP_MH0(double t, double p);
double TCgasSpindlerHahneTP_MH0(double t, double p);
double TCgasR152aKraussStephanTP_MH0(double t, double p);
