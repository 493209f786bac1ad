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
#include "marhou2/mh_family_routines.h"
#include "marhou2/mh_record.h"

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
// Pressures in kPa, the gas constant in kJ/(kg K) (also of the ideal-gas
// entropy); cp0 = a + b T + c T^2 + d T^3; the liquid density over rhocrit.
struct MH1ConstRecord : MHRecordBase {
    double pliq[6];           // bubble pressure: p = pc exp(P(1 - Tr - pliqofs)/Tr)
    double pliqofs;
    double pgas[6];           // dew pressure, the same form
    double pgasofs;
    MH1SatFit tcliq;          // saturated-liquid conductivity
    MH1SatFit tcgas;          // saturated-vapour conductivity (form <= -2: Ely and Hanley)
    MH1SatFit dvliq;          // saturated-liquid viscosity
    MH1SatFit dvgas;          // saturated-vapour viscosity (form <= -2: Brule and Starling)
    MH1SatFit stliq;          // surface tension
};

constexpr int kMH1RecordCount = 3;
extern const MH1ConstRecord mh1Records[kMH1RecordCount];

// The current record; set by SelectMH1Const (and MH1UseRecord).
extern const MH1ConstRecord* mh1Cur;

// --- the routines shared with MH2 (marhou2/mh_family_routines.h):
// accessors, range check, solver, equation of state, saturation, gas,
// any-phase routines and gas transport correlations, each as N_MH1
MH_FAMILY_ROUTINES(MH_DECLARE_ROUTINE, MH1)

// --- the routines both modules have, each computed its own way: saturation
// pressures (direct) and temperatures (solved from them), the gas at (T, v),
// the entropy at (T, h), the ideal gas, the saturated transport fits (form
// -2 and below of the vapour fits: the dense-gas value at the dew point) and
// the dilute-gas conductivity (Chung's)
MH_MODULE_OWN_ROUTINES(MH_DECLARE_ROUTINE, MH1)

// --- record selection ------------------------------------------------------
int32_t SelectMH1Const(int32_t refrig);
// Makes a caller-owned record current without the table lookup, for the
// coefficient-fitting tool and tests. The record must outlive its use.
void MH1UseRecord(const MH1ConstRecord* rec);

// --- routines only this module has ------------------------------------------
// Gas viscosity (Pa s): Lucas's low-pressure value, and Chung's method.
double DVgasLowPres_MH1(double T);
double DVgasChung_MH1(double T, double p);
