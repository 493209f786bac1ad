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

// The mixing rules' inputs: the set-up's generation, the temperature and the
// composition (its active part), compared bit for bit.
struct CBMixKey {
    unsigned long generation = 0;
    double T = 0.0;
    TPComp z = {};
    void take(double T, const TPComp& z);
    bool matches(double T, const TPComp& z) const;
};

// Whether the last CB_pseudo call converged.
bool cbPseudoConverged();

int CB_variants();
int CB_critconst(CBVariant& v);
// The variant selected by 'thermo', or null for an illegal value.
const CBVariant* cbVariant();

// --- building blocks of the cubic core ----------------------------------------
// The public routines and the equilibrium iterations' own evaluations
// (below) are made of these, so that both give the same numbers bit for bit.

// Soave's terms of one component at T: s = sqrt(a_c alpha), its first and
// second temperature derivatives, and the co-volume b.
struct CBTerms {
    double s, s1, s2, b;
};
CBTerms cbTerms(const CBVariant& v, const TPComponent& c, double T);

// The cubic in Z at the reduced parameters A and B, its value at the
// equation's critical Z and, where its derivative has two zeros (D > 0), its
// turning points and the values there.
struct CBCubic {
    double B, c2, c1, c0, D, fc, Zminus, Zplus, fminus, fplus;
};
CBCubic cbCubic(double A, double B, const CBVariant& v);
inline bool cbThreeRoots(const CBCubic& c) { return c.D > 0.0 && !(c.fminus * c.fplus > 0.0); }

// The root that CB_zfac takes for `phase` (1 or 2), for every case but the
// three-root one under root mode 3. ifail is that of the last solve;
// *substitute tells that a turning point stands in for a missing root. With
// `report` a failing solve prints its message, as CB_zfac does; without, it
// is left to the caller to see ifail.
double cbPhaseRoot(const CBCubic& c, int phase, int rootmode, double p, int& ifail, bool& substitute,
                   bool report);

// Which entries of the derivative block cbDerivParts writes.
enum : unsigned {
    kDerivPressure = 1,     // Prep, Pa, Pb, PT, Pv
    kDerivGibbs = 2,        // g, F
    kDerivFirst = 4,        // Fa, Fb, FT
    kDerivTemperature = 8,  // Fab, FaT, FbT, FTT
    kDerivSecond = 16,      // gb, Fbb, Fv, FvT, Fva, Fvv
    kDerivAll = 31,
};
// The derivative block of CB_deriv, the parts asked for, from the mixture's
// a and b; 1 when d3/d2 or v/d1 is not positive (the pressure entries are
// written before the second test), nothing reported.
int cbDerivParts(const CBVariant& var, double a, double b, double T, double p, double Z, CBDerivBlock& d,
                 unsigned parts);

// --- the equilibrium iterations' own evaluations ------------------------------
// The bubble, dew and pseudo-pure iterations evaluate the equation of state
// for the components of their feed only: the mixing rules sum over the
// components whose fraction is not 0 (the others add exactly nothing), the
// terms of one temperature serve both phases and every step at that
// temperature, and only the derivative entries a step uses are formed. The
// arithmetic is that of CB_mix, CB_zfac, CB_fug and the residual functions,
// so the numbers are the same bit for bit. Wherever the public routines
// would print or log something (a failed solve, a block that cannot be
// completed, the log open, root mode 3, a variant without coefficients) an
// iteration takes its step through them instead.

// The variant the iterations' own evaluations work with, or null when a
// step must go through the public routines.
inline const CBVariant* tpOwnVariant();

// Soave's terms of the components at one temperature, each worked out when
// first asked for.
class TPTermsAtT {
public:
    void set(const CBVariant& v, double T)
    {
        var_ = &v;
        T_ = T;
        have_ = 0;
    }
    bool at(double T) const { return var_ != nullptr && T_ == T; }
    double T() const { return T_; }
    const CBTerms& operator[](int i)
    {
        if (!(have_ & (1u << i))) {
            t_[i] = cbTerms(*var_, tpComp[i], T_);
            have_ |= 1u << i;
        }
        return t_[i];
    }

private:
    const CBVariant* var_ = nullptr;
    double T_ = 0.0;
    unsigned have_ = 0;
    CBTerms t_[TP_NC];
};

// The interaction records whose two components are active, in table order.
struct TPActiveRecords {
    struct Record {
        int i, j;
        unsigned bi, bj;  // 1 << i, 1 << j
        double kij;
    };
    Record r[TP_NKIJ];
    int n = 0;
    void take();
};

// The mixing rules of one composition at the temperature of its terms, as
// CB_mix forms them: a, b and a's temperature derivatives, and a_i' and
// a_i'_T of any component when asked for.
class TPPhaseMix {
public:
    void set(TPTermsAtT& terms, const TPActiveRecords& records, const TPComp& c);
    // Set for this composition, bit for bit, at these terms' temperature.
    bool holds(const TPTermsAtT& terms, const TPComp& c) const;
    double ai(int i)
    {
        if (!(haveAi_ & (1u << i))) need(i, false);
        return ai_[i];
    }
    double aiT(int i)
    {
        if (!(haveAiT_ & (1u << i))) need(i, true);
        return aiT_[i];
    }
    double bi(int i) { return (*terms_)[i].b; }
    double a = 0.0, b = 0.0, aT = 0.0, aTT = 0.0;

private:
    // a_i' (and, byT, a_i'_T) worked out and kept.
    void need(int i, bool byT);
    TPTermsAtT* terms_ = nullptr;
    const TPActiveRecords* records_ = nullptr;
    double T_ = 0.0;
    TPComp c_ = {};
    double S_ = 0.0, S1_ = 0.0;
    unsigned present_ = 0;  // the components whose fraction is not 0
    unsigned live_ = 0;     // the records with a component present
    unsigned haveAi_ = 0, haveAiT_ = 0;
    double ai_[TP_NC] = {}, aiT_[TP_NC] = {};
};

// The mixing rules the iterations meet at one temperature: the terms of the
// components and the rules of the last two compositions. Null where a step
// must go through the public routines.
class TPOwnMixes {
public:
    TPPhaseMix* at(double T, const TPComp& c);
    const CBVariant* variant() const { return var_; }

private:
    const CBVariant* var_ = nullptr;
    TPTermsAtT terms_;
    TPActiveRecords records_;
    TPPhaseMix mix_[2];
    int recent_ = 0;
};

// One phase at (T, p): its root (as CB_zfac takes it, the phase's
// substitute-root flag set as CB_zfac sets it), ln Z and the derivative
// entries asked for. False where CB_zfac would report something or the root
// is not positive: the step is then taken through the public routines.
struct TPPhase {
    double Z, lnZ;  // ln Z with the entries of kDerivGibbs
    CBDerivBlock d;
};
bool tpEvaluatePhase(const CBVariant& var, const TPPhaseMix& m, const CBCubic& c, double T, double p, int phase,
                     unsigned parts, TPPhase& out);
// The same for a phase (1 or 2) of composition z at (T, p), its mixing
// rules from mixes (in *mix).
bool tpOwnPhase(double T, double p, const TPComp& z, int phase, unsigned parts, TPOwnMixes& mixes, TPPhaseMix*& mix,
                TPPhase& out);

inline const CBVariant* tpOwnVariant()
{
    const int t = tpPkg.thermo;
    if (tpPkg.log != nullptr || tpPkg.rootmode == 3 || (t != 1 && t != 2 && t != 5)) return nullptr;
    return &tpPkg.variants[t - 1];
}

// Whether a log line of this level would be written.
inline bool tpLogs(int level) { return tpPkg.log != nullptr && tpPkg.loglevel >= level; }

// Message channels; numbers always in the C locale.
void tpPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A log line of the given level (0: whenever the log is open).
void tpLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same line on standard output and in the log.
void tpPrintLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline bool tpInside(double v, double lo, double hi) { return v >= lo && v <= hi; }

#endif
