// MBWR adapter (EOS kind 5, "MBWR"): the light hydrocarbons and nitrogen of
// the refrigerant table (R50, R170, R290, R600, R600a, R728, R1270) and the
// hydrocarbon mixtures HK1, HK2, HK3 and HK0. Every thermodynamic property
// comes from the mixture package (mixture/mixture.h), a cubic equation of
// state over its seven components, for the composition `mbwrZ`; the adapter
// turns the package's molar quantities into specific ones and keeps one
// record per pure fluid with its critical data, its interaction parameter
// with nitrogen, its lowest saturation temperature, its saturated-liquid
// density fit and its saturated transport fits.
//
// Units of every routine: T in K, p in Pa, h in J/kg, s and cp in J/(kg K),
// v in m3/kg, x in kg/kg; the saturated transport and surface-tension
// routines take t in degrees Celsius and give W/(m K), Pa s and N/m. A
// routine that fails returns -1.0 (a search or a package iteration that did
// not converge: its last iterate) and leaves the reason in the library's
// status word: 10/11, 20/21, 30/31 for an argument out of range, 1 for an
// empty range, a failed package call or search, or a value that is no
// number. No routine returns a value that is not finite with status 0.
#pragma once

#include <cstdint>

#include "hxlib_models.h"
#include "mh_satfit.h"
#include "mixture/mixture.h"

// One pure fluid. The unnamed fields of the record layout are kept under
// `spare...` names; nothing reads them.
struct MBWRConstRecord {
    int32_t id;               // refrigerant-table index
    char name[11];            // "R50" ...
    char description[31];     // "METHANE (R50)" ...
    char code[10];            // component code of the mixture package ("C1" ...)
    char formula[32];         // "CH4" ...
    int32_t spare1;           // 1
    int32_t tpindex;          // index in the package's component table (N2 0 ... PRLN 6)
    double spare2[4];
    double kijn2;             // interaction parameter with nitrogen
    double kijn2b;            // a second one, not read
    double molw;              // kg/kmol
    double tcrit;             // K
    double acentric;
    double dipole;            // debye
    double pcrit;             // Pa
    double zcrit;
    double tboil;             // normal boiling point, K, not read
    double tsatmin;           // lowest temperature of the saturation functions, K
    double antoine[5];        // ln(p/mmHg) = A - B/(T + C), T range in K; not read
    int32_t spare3;           // 2
    double spare4[7];
    double spare5[2];
    double tlimits[10];       // degC, not read
    MHSatFit tcliq;           // saturated-liquid conductivity, form 0
    MHSatFit tcgas;           // saturated-vapour conductivity, form 1
    MHSatFit dvliq;           // saturated-liquid viscosity, form 1
    MHSatFit dvgas;           // saturated-vapour viscosity, form 1
    MHSatFit stliq;           // surface tension, form 0 or 1
    // Saturated-liquid density rho/rhoc = c0 + c1 y + ... + c4 y^4 with
    // y = (1 - T/tcrit)^(1/3) and rhoc = 1/Vcrit; all zero: no fit (the
    // package's liquid root serves).
    double rholiq[5];
};

constexpr int kMBWRRecordCount = 7;
extern const MBWRConstRecord mbwrRecords[kMBWRRecordCount];

// --- adapter state -----------------------------------------------------------
// The current record: the selected pure fluid, or R1270's (the last record)
// after a mixture selection, as the log names it.
extern const MBWRConstRecord* mbwrCur;
extern TPComp mbwrZ;            // overall mole fractions by package index
extern TPComp mbwrX, mbwrY;     // liquid and vapour compositions of the last saturation call
extern int mbwrCount;           // components handed to TP_init: 7
extern double mbwrMixDipole;    // mole-fraction mean dipole moment of a mixture, debye

// --- selection and set-up -------------------------------------------------------
int SelectMBWRConst(int refrig);
// count 2 to 5 components by refrigerant-table index with their fractions
// (taken as mole fractions and normalised). Status 6, nothing changed, for a
// count outside 2..5, a fraction below zero or not a number, no component
// with a record, or fractions of those components that sum to zero.
int SelectMBWRMixture(int n, const int idx[], const double frac[]);
int InitMBWR(const char* const* list, int count);
// Makes a caller-owned record current in place of the selected pure fluid's
// (the composition stays). For the fitting tool and tests, which evaluate
// trial coefficients through the adapter's own routines; the record must
// outlive its use.
void MBWRUseRecord(const MBWRConstRecord* rec);
// True while a mixture (refrigerant-table index 43 and above) is selected.
bool MBWRIsMixture();
// Whether the rows keep answers between calls: the adapter's answers to its
// bubble and dew questions, its range limits and lowest bubble pressure, and
// what the mixture package keeps (TP_setkeeping). On at program start. Off,
// every call is worked out afresh, which must give every answer, status and
// printed line as the keeping does, bit for bit.
void MBWRSetKeeping(bool on);
bool MBWRKeeping();

// --- limits and critical values ---------------------------------------------
double Tsatmin_MBWR();
double Tsatmax_MBWR();
double Tgasmax_MBWR();
double Psatmin_MBWR();
double Psatmax_MBWR();
double Pgasmax_MBWR();
double MOLW_MBWR();
double Tcrit_MBWR();
double Pcrit_MBWR();
double Vcrit_MBWR();
double Vmin_MBWR();
double Vmax_MBWR();
double DVTliqmin_MBWR();
double DVTliqmax_MBWR();
double DVTgasmin_MBWR();
double DVTgasmax_MBWR();
double TCTliqmin_MBWR();
double TCTliqmax_MBWR();
double TCTgasmin_MBWR();
double TCTgasmax_MBWR();
double STTliqmin_MBWR();
double STTliqmax_MBWR();
// The ten transport limits (degC) of the current fluid; for a mixture the
// range its components' fits share.
HxRecordLimits ConstRecordLimits_MBWR();

double CV0gasT_MBWR(double T);
int Check_Range_MBWR(const char* routine, int argno, double value, double min, double max);
void MBWR_Log(const char* routine, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// --- saturation ---------------------------------------------------------------------
double TsatliqP_MBWR(double p);
double TsatgasP_MBWR(double p);
double PsatliqT_MBWR(double T);
double PsatgasT_MBWR(double T);
double HsatliqT_MBWR(double T);
double SsatliqT_MBWR(double T);
double VsatliqT_MBWR(double T);
double CPsatliqT_MBWR(double T);
double HsatgasT_MBWR(double T);
double SsatgasT_MBWR(double T);
double VsatgasT_MBWR(double T);
double CPsatgasT_MBWR(double T);
double TsatliqH_MBWR(double h);
double TsatliqS_MBWR(double s);
double TsatgasS_MBWR(double s);
double TsatgasV_MBWR(double v);

// --- two-phase -------------------------------------------------------------------------
double HlqgsTX_MBWR(double T, double x);
double XlqgsTH_MBWR(double T, double h);
double DHlqgsT_MBWR(double T);
double DHlqgsP_MBWR(double p);
double SlqgsTX_MBWR(double T, double x);
double SlqgsTH_MBWR(double T, double h);

// --- gas ------------------------------------------------------------------------------------
double TgasHP_MBWR(double h, double p);
double TgasSP_MBWR(double s, double p);
double TgasVP_MBWR(double v, double p);
double TgasSV_MBWR(double s, double v);
double PgasTV_MBWR(double T, double v);
double dPgasdvTV_MBWR(double T, double v);
double PgasTS_MBWR(double T, double s);
double HgasTP_MBWR(double T, double p);
double HgasSP_MBWR(double s, double p);
double HgasTV_MBWR(double T, double v);
double SgasTP_MBWR(double T, double p);
double SgasTV_MBWR(double T, double v);
double VgasTP_MBWR(double T, double p);
double CPgasTP_MBWR(double T, double p);

// --- any phase ------------------------------------------------------------------------------
double TxHP_MBWR(double h, double p);
double TxSP_MBWR(double s, double p);
double HxSP_MBWR(double s, double p);
double HxVT_MBWR(double v, double T);
double SxVT_MBWR(double v, double T);
double PxVT_MBWR(double v, double T);
double HxTPX_MBWR(double T, double p, double x);
double SxHP_MBWR(double T, double h);
double SxTPX_MBWR(double T, double p, double x);
double VxTPX_MBWR(double T, double p, double x);
double CPxTPX_MBWR(double T, double p, double x);

// --- saturated transport (t in degC) -------------------------------------------------
double TCsatliqT_MBWR(double t);
double DVsatliqT_MBWR(double t);
double STsatliqT_MBWR(double t);
double TCsatgasT_MBWR(double t);
double DVsatgasT_MBWR(double t);
double TCxTX_MBWR(double t, double x);
double DVxTX_MBWR(double t, double x);

// --- gas viscosity and conductivity (T in K, p in Pa) ----------------------------------
double DVgasLowPres_MBWR(double T);
double DVgasReichenberg_MBWR(double T, double p, double dv0);
double DVgasLucas_MBWR(double T, double p);
double DVgasJossiStielThodos_MBWR(double T, double p);
double DVgasChung_MBWR(double T, double p);
double DVgasBruleStarling_MBWR(double T, double p);
double TCgasDiluteChungT_MBWR(double T);
double TCgasDiluteElyHanleyT_MBWR(double T);
double TCgasChung_MBWR(double T, double p);
double TCgasElyHanleyTP_MBWR(double T, double p);
