// Fitting one MH0 record to reference tables, through the module's routines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fluids.h"
#include "marhou0/marhou0.h"
#include "table.h"

// Reference data of one fluid, restricted to the record's saturation range.
struct FitData {
    RefTable sat;
    RefTable sup;
    std::vector<size_t> satRows;   // saturation rows inside the fitted range
    std::vector<size_t> supRows;   // superheated rows whose Tsat lies inside it
    double tlo = 0, thi = 0;       // fitted saturation range, degC
    // Reference surface tension (degC, N/m) at the saturation temperatures:
    // the fluid's tabulated values or its correlation.
    std::vector<std::pair<double, double>> sigma;
};

// Loads the tables of `cfg` from `refdir` and picks the rows for `rec`.
bool loadFitData(const std::string& refdir, const FluidConfig& cfg, const MH0ConstRecord& rec,
                 FitData& data, std::string& error);

// The same for a saturation range tmin..tmax in degrees Celsius (any model).
bool loadFitData(const std::string& refdir, const FluidConfig& cfg, double tmin, double tmax, FitData& data,
                 std::string& error);

// Fits the coefficient fields `slots`, on which the model outputs `eval`
// depend affinely, to `target` (weighted least squares): evaluates the
// model with one coefficient at a time and checks that the fitted record
// reproduces the prediction. On failure says why in `error`.
bool fitAffineSlots(const char* name, const std::vector<double*>& slots,
                    const std::function<std::vector<double>()>& eval, const std::vector<double>& target,
                    const std::vector<double>& weight, std::string& error);

// The joint fit of a gas equation and its ideal gas to gas states: pressures
// `p` at the tabulated densities (weighed as relative density errors of
// 0.2 %, at first through the pressure itself), enthalpies `h` (0.1 % of the
// largest, the saturated states three times) and enthalpy rises at one
// pressure (0.5 % of each). Fills the targets and first weights in that
// order and answers the enthalpy scale.
double jointGasTargets(const std::vector<double>& p, const std::vector<double>& h,
                       const std::vector<bool>& saturated, const std::vector<double>& rises,
                       std::vector<double>& target, std::vector<double>& weight);
// The weight of a pressure row once the equation's slope dp/dv at the
// state's volume v is known: dv/v = dp / (v |dp/dv|).
double jointGasPressureWeight(double v, double p, double dpdv, bool saturated);

// The tables' bubble pressure (bar) at T (K), ln p interpolated linearly in
// 1/T between the saturation rows; NaN outside them.
double tableBubblePressure(const FitData& d, double T);

// Fits every coefficient group of `rec` (which must be current through
// MH0UseRecord) and marks it supplied. Progress goes to standard output.
bool fitRecord(const FluidConfig& cfg, const FitData& data, MH0ConstRecord& rec, std::string& error);

// Mulero-type reference surface tension, N/m.
double referenceSurfaceTension(const SurfaceTensionRef& st, double T);
