// What the fitting tool needs to know about a PRSV1 blend beyond its record:
// where its reference tables are, where each component's constants come
// from, and which of the record's fits are given values.
#pragma once

#include <vector>

struct Prsv1Component {
    const char* name;        // "R125"
    const char* table;       // reference table stem whose vapour pressure gives the acentric
                             // factor at 0.7 Tc (null: the acentric factor is given)
    const char* source;      // where the critical data, molar mass and acentric factor come from
    double omega;            // the given acentric factor (when `table` is null): where the fit of
                             // the alpha function starts
};

struct Prsv1FitConfig {
    const char* record;      // record name in the PRSV1 table ("R404A")
    const char* table;       // pseudo-pure reference tables under saturation/, superheated/
    const char* lowTable;    // full-mixture tables below them under saturation_low/
    Prsv1Component comp[3];
    const char* dipoleSource;
    bool keepTcliq;          // the liquid-conductivity fit is a given value
    bool keepDvgas;          // the vapour-viscosity fit is a given value
    bool fitKij;             // the interaction parameters are fitted (else given)
    const char* note;        // what the record assumes, written above it
};

const std::vector<Prsv1FitConfig>& prsv1FitConfigs();
const Prsv1FitConfig* findPrsv1FitConfig(const char* record);
