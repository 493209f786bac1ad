// Internals shared by the MBWR adapter's source files.
#pragma once

#include <cmath>

#include "hxlib_core.h"
#include "mbwr/mbwr.h"

namespace mbwr {

constexpr double kFail = -1.0;
constexpr double kTgasMax = 1000.0;  // K
constexpr double kPgasMax = 9e7;     // Pa
constexpr double kPmin = 1e-4;       // Pa
constexpr int kPhaseLiquid = 1;
constexpr int kPhaseVapour = 2;

// Marks a failure (a package code of 1, a search out of steps, a value that
// is no number) in the status word, unless an earlier reason is there.
inline void reportFailure()
{
    if (hxlibStatus == 0) hxlibStatus = 1;
}

// Stores a package return code: 1 marks a failure, 0 leaves the word as it is
// (so that a later success never hides an earlier failure of the same call).
inline void packageCode(int code)
{
    if (code != 0) reportFailure();
}

// A computed value that is no number is reported, never returned.
inline double finish(double value)
{
    if (std::isfinite(value)) return value;
    reportFailure();
    return kFail;
}

// No fluid selected yet: status 1.
inline bool unselected()
{
    if (mbwrCur != nullptr) return false;
    reportFailure();
    return true;
}

// Range check of argument `argno`; true when the caller must fail.
inline bool rejects(const char* name, int argno, double value, double lo, double hi)
{
    return Check_Range_MBWR(name, argno, value, lo, hi) != 0;
}

// Mean molar mass of the current composition, kg/kmol.
inline double molarMass()
{
    return TP_molw(mbwrZ);
}

// The record of a package component index, or null.
const MBWRConstRecord* recordOfComponent(int tpindex);

// Critical specific volume zcrit tcrit R / pcrit / molw of one record, m3/kg.
double recordVcrit(const MBWRConstRecord& r);

// Lowest saturation temperature of the current fluid, K.
double tsatmin();

// The bubble pressure at tsatmin() (PsatliqT_MBWR), Pa: kept for the fluid
// once its iteration has converged without a failure and a printed line.
double lowestBubblePressure();

// Package evaluations at (T, p) for the current composition, per kg; NaN
// (and status 1) for a state the package cannot take (T or p not a positive
// number).
double enthalpy(double T, double p, int phase);
double entropy(double T, double p, int phase);
double volume(double T, double p, int phase);
double heatCapacity(double T, double p, int phase);

}  // namespace mbwr
