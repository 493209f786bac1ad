// Internals shared by the PRSV1 module's source files.
#pragma once

#include <cmath>

#include "prsv1.h"

namespace prsv1 {

constexpr const char* kSource = "hxlib/src/prsv1";
constexpr double kFail = -1.0;
constexpr double kRu = 0.0083143;  // kJ/(mol K)
constexpr double kCal = 4.184;     // J per cal

// Range check of argument `argno`; true when the caller must fail.
inline bool rejects(const char* name, int argno, double value, double lo, double hi)
{
    return Check_Range_PRSV1(name, argno, value, lo, hi) != 0;
}

// Range check of a pressure argument. The widened ranges reach below zero
// (psatmin is a few kPa): a pressure at or below zero has no logarithm and
// fails with the argument's low status, whether checks are on or not.
inline bool pressureRejects(const char* name, int argno, double p, double lo, double hi)
{
    if (rejects(name, argno, p, lo, hi)) return true;
    if (p > 0.0) return false;
    if (argno >= 1 && argno <= 3) hxlibStatus = 10 * argno;
    return true;
}

// A computed value that is no number (a nested failure carried into a
// logarithm or a root) is reported, never returned as a value.
inline double finish(double value)
{
    if (std::isfinite(value)) return value;
    if (hxlibStatus == 0) hxlibStatus = 1;
    return kFail;
}

// Saturation-temperature check of argument 1: [tsatmin - 1, tsatmax + 1].
inline bool satRejects(const char* name, double T)
{
    return rejects(name, 1, T, prsv1Cur->tsatmin - 1.0, prsv1Cur->tsatmax + 1.0);
}

// Gas-temperature check of argument 1: [tsatmin - 1, tgasmax + 1].
inline bool gasTRejects(const char* name, double T)
{
    return rejects(name, 1, T, prsv1Cur->tsatmin - 1.0, prsv1Cur->tgasmax + 1.0);
}

// A saturated transport or dilute-gas fit at t (degC) with the library's
// extrapolation option. `self` is the public function (its values at the
// limits and the straight line beyond), `value` the fit's own form, which
// answers NaN for a form it does not know.
double fitWithOption(const char* name, double (*self)(double), double (*value)(double),
                     const MHSatFit& fit, double t);

}  // namespace prsv1
