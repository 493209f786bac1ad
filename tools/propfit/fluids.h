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
};

// Surface tension estimated by the corresponding-states method of Brock and
// Bird from the critical point and the normal boiling point: the one-term
// form sigma0 (1 - T/Tc)^(11/9).
SurfaceTensionRef brockBird(double tcK, double pcBar, double tbK);

const std::vector<FluidConfig>& fluidConfigs();
const FluidConfig* findFluidConfig(const char* record);
