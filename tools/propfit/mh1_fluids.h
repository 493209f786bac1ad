// What the fitting tool needs to know about an MH1 record beyond its shape:
// where its reference tables are, which of its given values it keeps, and
// where the values it takes from elsewhere come from.
#pragma once

#include <vector>

struct Mh1FitConfig {
    const char* record;          // record name in the MH1 table ("R410A")
    const char* table;           // tables under saturation/ and superheated_dense/
    const char* lowTable;        // saturation below -70 degC under saturation_low/
    const char* transportTable;  // transport_estimates/ file standing in for the tables'
                                 // blank transport columns, or null
    const char* stTable;         // the fluid's name in surface_tension.csv
    const char* stSource;        // what those surface tensions are
    bool acentricFromTables;     // the acentric factor from the tables' vapour pressure
                                 // at 0.7 Tc (else the record's given value)
    bool keepIdealGas;           // the given ideal-gas heat capacity stays
    const char* shapeNote;       // where the record's shape comes from
    const char* note;            // what the record assumes, written above it
};

const std::vector<Mh1FitConfig>& mh1FitConfigs();
const Mh1FitConfig* findMh1FitConfig(const char* record);
