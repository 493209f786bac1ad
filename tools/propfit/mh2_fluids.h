// What the fitting tool needs to know about an MH2 record beyond its shape:
// where its reference tables are and where the values it takes from
// elsewhere come from.
#pragma once

#include <vector>

struct Mh2FitConfig {
    const char* record;          // record name in the MH2 table ("R407A")
    const char* table;           // tables under saturation/, saturation_low/ and superheated_dense/
    const char* transportTable;  // transport_estimates/ file standing in for the tables' blank columns
    const char* stTable;         // the fluid's name in surface_tension.csv
    const char* stSource;        // what those surface tensions are
    bool keepIdealGas;           // the given ideal-gas heat capacity stays
    const char* shapeNote;       // where the record's shape comes from
    const char* note;            // what the record assumes, written above it
};

const std::vector<Mh2FitConfig>& mh2FitConfigs();
const Mh2FitConfig* findMh2FitConfig(const char* record);

// What both records' transport properties rest on.
const char* mh2TransportNote();
