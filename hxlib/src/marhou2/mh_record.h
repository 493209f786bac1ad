// What the coefficient records of the MH1 and MH2 models have in common,
// each in its module's units: T in K, p in kPa (MH1) or bar (MH2), v in
// m3/kg, h in kJ/kg, s in kJ/(kg K).
#pragma once

#include <cstdint>

struct MHRecordBase {
    int32_t id;               // refrigerant-table index, the key
    const char* name;
    int32_t number;           // refrigerant number as in the refrigerant table
    const char* composition;
    double molw;              // kg/kmol
    double dipole;            // debye (gas transport)
    double acentric;          // (gas transport)
    double tcrit;             // K
    double pcrit;
    double rhocrit;           // kg/m3
    double vcrit;             // m3/kg
    double rgas;              // gas constant of the equation of state, p m3/(kg K)
    double tsatmin, tsatmax;  // saturation functions
    double tgasmax;           // highest gas temperature
    double psatmin, psatmax;  // saturation and gas functions
    double hmin, hliqmax, hgasmin, hmax;
    double smin, sliqmax, sgasmin, sgasmax, smax;
    double vmin, vgasmin, vsatgasmax, vmax;
    double eosA[4], eosB[4], eosC[4];  // A2..A5, B2..B5, C2..C5
    double eosb;              // co-volume, m3/kg
    double eosk;
    double cp0[4];            // ideal-gas cp, kJ/(kg K), in the module's form
    double hliq[6];           // saturated-liquid enthalpy in y = (1 - T/Tc)^(1/3) - hliqofs
    double hliqofs;
    double href, sref;        // ideal-gas enthalpy and entropy constants
    double rholiq[5];         // saturated-liquid density in (1 - T/Tc)^(1/3)
    bool supplied;            // coefficients present
};
