// Internal state and helpers of the ammonia model; not for use outside nh3/
// and its tests.
#pragma once

#include "hxlib_core.h"

namespace nh3 {

// Constants of the equation (see vdi_eos.cpp for their use).
constexpr double kT0 = 195.486;              // reducing temperature, K
constexpr double kR = 0.4882098;             // specific gas constant, kJ/(kg K)
constexpr double kTcrit = 405.403;           // K
constexpr double kPcrit = 11333400.0;        // Pa
constexpr double kVmin = 1.3612;             // smallest volume of the solvers, dm3/kg
constexpr double kTsatLimit = 405.4;         // saturation functions end here, K

// Coefficient set of the equation of state, written by SetupVDI.
struct Coefficients {
    double a[32];  // a[1] .. a[31]
    int d[32];     // density exponents
    int t[32];     // tau exponents
    double g1, g2, g3;
    double b[6];   // b[1] .. b[5], Gaussian terms
    double c[7];   // c[1] .. c[6], ideal-gas part
    double cs, cu; // reference-state constants
    // Auxiliary saturation equations.
    double auxTc;                 // K, reducing temperature of the density fits
    double rhol[5];               // liquid density fit
    double rhog[8];               // gas density fit (ln rho)
    double psTc;                  // K, reducing temperature of the vapour pressure
    double psPc;                  // bar
    double ps[4];                 // vapour-pressure fit
};
extern Coefficients coef;

// Which solver produced the saturation state, so that a cache reuses it only
// for the key it was computed for.
enum class SatSource { None, ByT, ByP };

struct ModelState {
    int errorThreshold = 2;
    int stopFlag = 0;
    int level = 0;
    // Which limit the last failed check met: +-1 temperature low/high,
    // +-2 pressure low/high, 0 none.
    int violation = 0;

    // Volume cache of Vpt.
    double vptT = -100.0, vptP = -100.0, vptV = -100.0;

    // Saturation state of the last SatT_VDI / SatP_VDI call.
    double satT = -100.0, satP = -100.0, satVl = -100.0, satVg = -100.0;
    SatSource satSource = SatSource::None;
    bool satOk = false;  // the two phases of the state are in equilibrium
    double satKey = -100.0;

    // Saturation-by-temperature cache (temperature of the last call).
    double cacheT = -100.0;
    // Saturation-by-pressure cache (pressure and saturation temperature).
    double cacheP = -100.0, cacheTsat = -100.0;
};
extern ModelState state;

// The volume solve of Vpt without its cache (dm3/kg).
double volumeAt(double p, double T);

// The phase equilibrium by regula falsi on the equal-Gibbs condition, as
// SatT_VDI and SatP_VDI (which take Newton's method wherever it settles on two
// phases) solve it near the critical point and below the triple point.
double satTGeneral(double T);
double satPGeneral(double p);

// Prints one notice line on standard output.
void notice(const char* text);
// Leaves a failure code in the library's status word.
void reportStatus(int code);
// After a failed Check_VDI: reports the range code of the argument that
// carries the violated quantity (argument positions 1..3 of the serving R_
// function for the temperature and for the pressure of the check).
void reportRange(int posT, int posP);

}  // namespace nh3
