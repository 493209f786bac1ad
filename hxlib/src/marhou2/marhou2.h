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
#include "mh_family_routines.h"
#include "mh_record.h"
#include "mh_satfit.h"

// Coefficients of one blend. `supplied` is false for a record whose
// coefficients are not there: selecting it fails with status 6 and every
// routine then answers status 1 ("Not available") instead of computing.
// Pressures in bar, the gas constants in bar m3/(kg K); cp0 = a + b T +
// c T^2 + d/T; the liquid density in kg/m3.
struct MH2ConstRecord : MHRecordBase {
    double rgas0;             // gas constant of the ideal-gas entropy and cv
    double tliqp[4];          // bubble temperature, cubic in ln p
    double tgasp[4];          // dew temperature, cubic in ln p
    double tmidp[4];          // mid saturation temperature, cubic in ln p
    MHSatFit tcliq;           // saturated-liquid conductivity
    MHSatFit tcgas;           // saturated-vapour conductivity
    MHSatFit dvliq;           // saturated-liquid viscosity
    MHSatFit dvgas;           // saturated-vapour viscosity
    MHSatFit stliq;           // surface tension
    MHSatFit tcdil;           // dilute-gas conductivity
    MHSatFit dvdil;           // dilute-gas viscosity
};

constexpr int kMH2RecordCount = 3;
extern const MH2ConstRecord mh2Records[kMH2RecordCount];

// The current record; set by SelectMH2Const (and MH2UseRecord).
extern const MH2ConstRecord* mh2Cur;

// --- the routines shared with MH1 (mh_family_routines.h): accessors, range
// check, solver, equation of state, saturation, gas, any-phase routines and
// gas transport correlations, each as N_MH2
MH_FAMILY_ROUTINES(MH_DECLARE_ROUTINE, MH2)

// --- the routines both modules have, each computed its own way: saturation
// temperatures (fits in ln p) and pressures (solved from them), the gas at
// (T, v), the entropy at (T, h), the ideal gas, the saturated transport fits
// and the dilute-gas conductivity fit
MH_MODULE_OWN_ROUTINES(MH_DECLARE_ROUTINE, MH2)

// --- record selection ------------------------------------------------------
int32_t SelectMH2Const(int32_t refrig);
// Makes a caller-owned record current without the table lookup, for the
// coefficient-fitting tool and tests. The record must outlive its use.
void MH2UseRecord(const MH2ConstRecord* rec);

// --- routines only this module has ------------------------------------------
double TsatmidP(double p);
double SsatliqP_MH2(double p);
double HsatgasP_MH2(double p);
double SsatgasP_MH2(double p);
double VsatgasP_MH2(double p);
double CPsatgasP_MH2(double p);
// Gas viscosity (cP): the record's dilute-gas fit, and Chung's method, which
// no option selects.
double DVgasDiluteT_MH2(double T);
double DVgasChung_MH3(double T, double p);
