// The package's own state: component table, selectors and flags, the variant
// table and the mixture and derivative blocks that every evaluation leaves
// for the next one. One instance, zero (apart from the table data) at
// program start. Read and set by the package's routines and by its tests.
#ifndef VELOMAR_HXLIB_MIXTURE_MIXTURE_INTERNAL_H
#define VELOMAR_HXLIB_MIXTURE_MIXTURE_INTERNAL_H

#include <cstdio>

#include "mixture/mixture.h"

// Iteration limits shared by the outer iterations.
constexpr int TP_MAXITER = 300;
constexpr double TP_TMIN = 60.0;
constexpr double TP_TMAX = 1000.0;
constexpr double TP_PMIN = 1e-4;
constexpr double TP_PMAX = 9e7;
constexpr double TP_TOLSUM = 1e-5;   // sums of fractions, residuals, relative p step
constexpr double TP_TOLTRIV = 1e-4;  // K-value triviality
constexpr double TP_TOLT = 1e-3;     // temperature steps, K

struct TPComponent {
    const char* code;
    double M;      // kg/kmol
    double Tc;     // K
    double Pc;     // Pa
    double Zc;
    double omega;  // acentric factor
    double href;   // J/kmol, set by TP_hsref
    double sref;   // J/(kmol K), set by TP_hsref
    int igcode;    // ideal-gas form: 2 = enthalpy polynomial in kJ/kg
    double ig[6];  // A..F of h(T) = A + B T + ... + F T^5, kJ/kg
    double antoine[3];  // ln(P/mmHg) = A - B/(T + C)
    double antTmin, antTmax;
    int hypothetical;
};

struct TPInteraction {
    int i, j;
    double kij;
};

struct CBVariant {
    char name[10];
    int u;  // 0 Soave-Redlich-Kwong form, 1 Peng-Robinson form
    double mA, mB, mC;  // m(omega) = mA + mB omega - mC omega^2
    double m1, m2, omegaA, omegaB, Zc;
};

// Mixture parameters at the (T, p, z) of the last CB_mix call.
struct CBMixBlock {
    double a, b, A, B, aT, aTT;
    double bi[TP_NC];
    double ai[TP_NC];   // 2 sum_j z_j sqrt(a_i a_j)(1 - k_ij)
    double aiT[TP_NC];
    double aij[TP_NC][TP_NC];
};

// Derivatives of the reduced residual Helmholtz energy F and of the pressure
// for one phase at (T, p, Z) (CB_deriv).
struct CBDerivBlock {
    double g, gb, F, Fa, Fb, FT, Fab, FaT, Fbb, FbT, FTT, Fv, FvT, Fva, Fvv;
    double Prep, Pa, Pb, PT, Pv;
};

// The component table, compiled in; only the reference offsets change.
extern TPComponent tpComp[TP_NC];

struct TPPackage {
    // State block.
    int first, last;
    int loglevel;
    FILE* log;
    int thermo;
    int psatcode;
    int refcode;
    int rootmode;
    int substitute[2];  // phase 1 and 2
    int checking;
    int iter;
    TPInteraction kij[TP_NKIJ];
    int nkij;
    // Cubic core.
    CBVariant variants[5];
    CBMixBlock mix;
    CBDerivBlock der;
    TPFug fugL, fugV;  // the two phases of CB_kvalue
};

extern TPPackage tpPkg;  // zero at program start

// What the cubic's mixture parameters at one temperature depend on besides
// the pressure: the temperature, the composition and the active range, the
// variant, the components' critical data and acentric factors and the
// interaction table, as plain doubles compared bit for bit. The package's
// caches are keyed on it, so that no other fluid, composition or changed
// coefficient is ever answered from them.
struct CBMixKey {
    double v[13 + 4 * TP_NC + 3 * TP_NKIJ];
    CBMixKey(double T, const TPComp& z);
    bool operator==(const CBMixKey& o) const;
};

// Whether the last CB_pseudo call converged.
bool cbPseudoConverged();

int CB_variants();
int CB_critconst(CBVariant& v);
// The variant selected by 'thermo', or null for an illegal value.
const CBVariant* cbVariant();

// Message channels; numbers always in the C locale.
void tpPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A log line of the given level (0: whenever the log is open).
void tpLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same line on standard output and in the log.
void tpPrintLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline bool tpInside(double v, double lo, double hi) { return v >= lo && v <= hi; }

#endif
