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

// Fits every coefficient group of `rec` (which must be current through
// MH0UseRecord) and marks it supplied. Progress goes to standard output.
bool fitRecord(const FluidConfig& cfg, const FitData& data, MH0ConstRecord& rec, std::string& error);

// Mulero-type reference surface tension, N/m.
double referenceSurfaceTension(const SurfaceTensionRef& st, double T);
