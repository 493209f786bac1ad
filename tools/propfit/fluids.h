// What the fitting tool needs to know about a fluid beyond its record: where
// its reference tables are, which coefficients it fits, and the published
// values it uses where the tables have none.
#pragma once

#include <vector>

// A surface-tension correlation sigma = sum_i s_i (1 - T/Tc)^n_i (N/m).
struct SurfaceTensionRef {
    double tc;            // K
    int terms;
    double sigma[3];
    double n[3];
    const char* source;   // citation, written into the record source
};

struct FluidConfig {
    const char* record;         // record name in the MH0 table ("R717_MH")
    const char* table;          // reference table stem under saturation/, superheated/
    std::vector<int> vpFree;    // vapour-pressure coefficients fitted (vp[i])
    std::vector<std::pair<int, double>> vpFixed;  // set before fitting
    int cv0Terms;               // ideal-gas heat-capacity coefficients fitted
    double gasTmax;             // saturated vapour above this (degC) stays out of
                                // the equation-of-state and heat-capacity fits
    bool keepAntoine;           // antA/antB are given values
    bool keepDvliqFit;          // the liquid-viscosity fit is a given value
    SurfaceTensionRef st;
    double dipole;              // debye
    const char* dipoleSource;
    bool transport = true;      // the tables hold viscosity and conductivity
    const char* note = nullptr; // what the record assumes, written above it
    // Stem of the saturation table below -70 degC when it is not `table`
    // (a pseudo-pure blend's equation ends at -73.15 degC: its full mixture
    // model continues it).
    const char* lowTable = nullptr;
    // Superheat (K) up to which the gas must meet its accuracy targets.
    double superheatMax = 100.0;
    // Weight of the saturation rows below -70 degC in the vapour-pressure and
    // liquid-density fits (the rows from -50 to 50 degC weigh 3, the others 1).
    double lowWeight = 0.3;
    // Stem of a file under transport_estimates/ whose saturated-liquid and
    // -vapour transport properties stand in for the tables' blank columns.
    const char* transportTable = nullptr;
    // The fluid's name in surface_tension.csv when the record is fitted to
    // those values instead of the correlation `st` (which then only names
    // the source).
    const char* stTable = nullptr;
    // After the linear gas fit, refine the equation of state and the
    // ideal-gas heat capacity on the gas figures at the tables' pressures
    // (see refineGasAtPressure), the saturated vapour's figures weighted by
    // refineSaturatedWeight against the largest superheated ones.
    bool refineAtPressure = false;
    double refineSaturatedWeight = 1.0;
    // The equation's sixth term (A6 and B6 at the record's alpha) is fitted
    // with the others; else its coefficients stay zero.
    bool sixthTerm = false;
    // Temperature (degC) of the saturated liquid that gets the record's hoff
    // and soff: 0 degC, or within the record's range where that lies above
    // the critical point.
    double referenceT = 0.0;
    // Martin-Hou terms i = 2 .. eosTerms + 1 whose A, B and C are fitted
    // (the others stay zero): 4 where the gas data allow.
    int eosTerms = 4;
};

// Surface tension estimated by the corresponding-states method of Brock and
// Bird from the critical point and the normal boiling point: the one-term
// form sigma0 (1 - T/Tc)^(11/9).
SurfaceTensionRef brockBird(double tcK, double pcBar, double tbK);

const std::vector<FluidConfig>& fluidConfigs();
const FluidConfig* findFluidConfig(const char* record);
