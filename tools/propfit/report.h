// Deviation report of a fitted record against its reference tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fit.h"

// Max and mean absolute deviation of one property over one temperature window.
struct DevStat {
    int n = 0;
    double max = 0, sum = 0, at = 0;
    double superheat = -1;   // of the worst superheated row (K), else -1
    void add(double dev, double where, double superheatK = -1);
    double mean() const { return n > 0 ? sum / n : 0.0; }
};

// One property: relative deviations in per cent, or absolute in table units.
struct DevRow {
    std::string property;
    bool relative = true;
    bool saturated = true;   // a saturation property (else the superheated grid)
    bool transport = false;
    double lo = 0, hi = 0;   // temperatures compared, degC
    DevStat full;            // the record's whole range (or the whole grid)
    DevStat work;            // the working range (below; superheated rows:
                             // superheat up to the fluid's superheatMax)
    int failed = 0;          // model calls that left a status: not counted
};

struct DeviationReport {
    std::string record, table;
    double tlo = 0, thi = 0;     // saturation rows compared, degC
    double wlo = 0, whi = 0;     // working range: -60 degC (or tlo) to 10 K below Tc
    double slo = 0, shi = 0;     // saturation temperatures of the superheated grid, degC
    double superheatMax = 0;     // K, the gas targets' range
    size_t satRows = 0, supRows = 0;
    std::vector<DevRow> rows;
    int badStatus = 0;           // model calls that left a nonzero status word
    std::vector<double> badAt;
};

// A saturation property against the tables: the model at t (degC) in the
// tables' units, the reference value of a saturation row, relative (%) or
// absolute, compared over lo..hi (degC) as far as the report's saturation
// range tlo..thi reaches.
struct SatComparison {
    std::string name;
    std::function<double(double)> model;
    std::function<double(size_t)> reference;
    bool relative;
    bool transport;
    double lo, hi;
};

// A property of the superheated grid: the model at t (degC) and p (bar) in
// the tables' units against the grid's column.
struct GasComparison {
    std::string name;
    const char* column;
    std::function<double(double, double)> model;
    bool relative;
};

// The rows these add to `rep` (whose ranges tlo, thi, wlo, whi and
// superheatMax are set), each model call counted when it leaves a status:
// saturation properties; gas properties over the grid (working range: the
// superheat up to superheatMax); the enthalpy rise at one pressure from the
// least superheated row of each saturation temperature; gas transport
// correlations over the grid and its low pressures (saturation temperatures
// up to -20 degC).
void compareSaturation(const FitData& d, const std::vector<SatComparison>& props, DeviationReport& rep);
void compareSuperheated(const FitData& d, const std::vector<GasComparison>& props, DeviationReport& rep);
void compareEnthalpyRise(const FitData& d, const std::function<double(double, double)>& enthalpy,
                         DeviationReport& rep);
void compareGasTransport(const FitData& d, const std::vector<GasComparison>& props, DeviationReport& rep);

// Prints a report as a table; returns the number of model calls that left a
// nonzero status word.
int printReportTable(const DeviationReport& rep);

// Compares the record with its tables, range checks on (the record is made
// current through MH0UseRecord and released again).
DeviationReport computeDeviations(const FluidConfig& cfg, const FitData& d, const MH0ConstRecord& rec);

// Prints the report of one record; returns the number of model calls that
// left a nonzero status word.
int printDeviationReport(const FluidConfig& cfg, const FitData& d, const MH0ConstRecord& rec);

// Evaluates one model call at temperature t with a clean status word; false
// when the call left a status or no finite value (it is then not a property
// value and is counted in `rep`).
bool countedCall(const std::function<double()>& f, double t, DeviationReport& rep, double& value);

// The Markdown section of one record's deviations.
std::string recordSection(const DeviationReport& rep);

// Writes the accuracy report of several records as Markdown to `path`
// (through a temporary file renamed over it); `appendix` (the other models'
// part) follows the MH0 part.
bool writeAccuracyReport(const std::string& path, const std::vector<DeviationReport>& reports,
                         const std::vector<std::string>& notes, std::string& error,
                         const std::string& appendix = "");
