// Phase equilibrium: bubble and dew temperatures and pressures at a given
// vapour fraction, their start estimates from the mixture taken as one
// pseudo-pure fluid, the isothermal, isenthalpic and isentropic flash, and
// the phase ordering of a single-phase feed.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "mixture/mixture_internal.h"

namespace {

constexpr int NC = TP_NC;

// The iterations' own limits, beside those the package shares
// (mixture_internal.h).
constexpr double kBubbleStepT = 20.0;        // K: largest temperature step of TP_budet
constexpr double kLnPhiCap = 30.0;           // largest ln of a fugacity coefficient, as CB_fug caps it
constexpr double kPseudoCriticalP = 2000.0;  // Pa: TP_puretsat answers tpc this close below ppc
constexpr double kPseudoCriticalT = 0.02;    // K: TP_purepsat answers ppc this close below tpc
constexpr double kPseudoPureTolP = 1e-3;     // relative pressure step at which TP_purepsat has converged
constexpr double kPseudoPureStartP = 1e5;    // Pa: its start where the correlation gives no number
// The correlation's inversion: the start from ln Pr = 5.4 (1 - 1/Tr), at
// most this many Newton steps, done at a step in Tr below the tolerance.
constexpr double kTwoParameterSlope = 5.4;
constexpr int kInversionSteps = 20;
constexpr double kInversionTol = 1e-9;
// The flash: largest steps of the vapour fraction and of the temperature
// (K), and the number of steps in a row outside 0..1 that make the feed
// single-phase.
constexpr double kFlashStepW = 0.2;
constexpr double kFlashStepT = 50.0;
constexpr int kFlashOutside = 5;

double activeSum(const TPComp& z)
{
    double s = 0.0;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) s += z[i];
    return s;
}

bool sumsToOne(const TPComp& z) { return std::fabs(activeSum(z) - 1.0) <= TP_TOLSUM; }

void copyActive(TPComp& to, const TPComp& from)
{
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) to[i] = from[i];
}

// The active components of a feed whose fraction is not 0. The others add
// exactly nothing to the split's residual, and their phase fractions stay
// the feed's 0.
struct Present {
    int n = 0;
    int idx[NC] = {};
    explicit Present(const TPComp& z)
    {
        for (int i = tpPkg.first; i <= tpPkg.last; ++i)
            if (z[i] != 0.0) idx[n++] = i;
    }
};

// Residual of the split at fixed vapour fraction w and its derivative through
// the K-values' logarithmic derivative at offset (7 for T, 14 for p).
struct Residual {
    double f, df;
};

Residual splitResidual(const TPKval& K, const TPComp& z, double w, int offset, const Present& present)
{
    Residual r{0.0, 0.0};
    for (int k = 0; k < present.n; ++k) {
        const int i = present.idx[k];
        const double d = w * K[i] + 1.0 - w;
        r.f += z[i] * (K[i] - 1.0) / d;
        r.df += ((d * z[i] - (K[i] - 1.0) * z[i] * w) / (d * d)) * K[i] * K[offset + i];
    }
    return r;
}

// K carried to the new temperature or pressure by its logarithmic derivative,
// then the phase compositions of the split.
void carryAndSplit(TPKval& K, double step, int offset, const TPComp& z, double w, TPComp& x, TPComp& y,
                   const Present& present)
{
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) x[i] = y[i] = z[i];
    for (int k = 0; k < present.n; ++k) {
        const int i = present.idx[k];
        K[i] *= std::exp(step * K[offset + i]);
        x[i] = z[i] / (w * K[i] + 1.0 - w);
        y[i] = K[i] * x[i];
    }
}

// The K-values of the bubble and dew iterations: those of the feed's
// components with ln K's derivative by T (byT) or by p, and the triviality
// test of TP_kvl when asked for. Taken from the iteration's own evaluations
// where it can (the terms and mixing rules of one temperature kept for the
// next step), else from TP_kvl.
class KValues {
public:
    KValues(const TPComp& z, const Present& present, TPOwnMixes& mixes) : z_(z), present_(present), mixes_(mixes)
    {
    }

    // TP_kvl's result: 0, or 1 (nothing computed) for an illegal 'thermo'.
    int operator()(double T, double p, const TPComp& x, const TPComp& y, TPKval& K, bool byT, int* trivial)
    {
        if (own(T, p, x, y, K, byT, trivial)) return 0;
        int flag = 0;
        const int rc = TP_kvl(T, p, x, y, K, trivial ? trivial : &flag, byT ? 1 : 0, byT ? 0 : 1, 0, 0);
        return rc;
    }

    // The same from the iteration's own evaluations alone; false (K as it
    // was or partly written) where they cannot serve.
    bool own(double T, double p, const TPComp& x, const TPComp& y, TPKval& K, bool byT, int* trivial)
    {
        TPPhaseMix* liquidMix = mixes_.at(T, x);
        if (liquidMix == nullptr) return false;
        // The liquid's rules stay kept while the vapour's are worked out
        // (the least recent of the two is replaced).
        TPPhaseMix* vapourMix = mixes_.at(T, y);
        const CBVariant& var = *mixes_.variant();
        const double RT = TP_R * T;
        const CBCubic cl = cbCubic(liquidMix->a * p / (RT * RT), liquidMix->b * p / RT, var);
        const CBCubic cv =
            vapourMix == liquidMix ? cl : cbCubic(vapourMix->a * p / (RT * RT), vapourMix->b * p / RT, var);
        const unsigned parts = kDerivPressure | kDerivGibbs | kDerivFirst | (byT ? kDerivTemperature : 0u);
        TPPhase L, V;
        if (!tpEvaluatePhase(var, *liquidMix, cl, T, p, 1, parts, L) ||
            !tpEvaluatePhase(var, *vapourMix, cv, T, p, 2, parts, V))
            return false;
        TPPhaseMix& lm = *liquidMix;
        TPPhaseMix& vm = *vapourMix;
        for (int k = 0; k < present_.n; ++k) {
            const int i = present_.idx[k];
            if (byT) K[NC + i] = dlnPhidT(L, lm, T, i) - dlnPhidT(V, vm, T, i);
            K[i] = phi(L, lm, i) / phi(V, vm, i);
            if (!byT)
                K[2 * NC + i] = (-dPdn(L, lm, i) / (T * TP_R * L.d.Pv) - 1.0 / p) -
                                (-dPdn(V, vm, i) / (T * TP_R * V.d.Pv) - 1.0 / p);
        }
        if (trivial != nullptr && tpPkg.last > tpPkg.first) {
            // TP_kvl's test over every active component: the feed's own
            // first, whose K-values are at hand, then its absent ones,
            // worked out only as far as the test reads them.
            *trivial = 1;
            for (int k = 0; k < present_.n && *trivial; ++k)
                if (std::fabs(K[present_.idx[k]] - 1.0) > TP_TOLTRIV) *trivial = 0;
            for (int i = tpPkg.first; i <= tpPkg.last && *trivial; ++i)
                if (z_[i] == 0.0 && absentApart(L, lm, V, vm, i)) *trivial = 0;
        }
        return true;
    }

private:
    // ln of the fugacity coefficient of CB_fug, capped at 30, and the
    // coefficient.
    static double lnPhi(const TPPhase& ph, TPPhaseMix& m, int i)
    {
        const double lnphi = ph.d.g + ph.d.Fa * m.ai(i) + ph.d.Fb * m.bi(i) - ph.lnZ;
        return lnphi > kLnPhiCap ? kLnPhiCap : lnphi;
    }
    static double phi(const TPPhase& ph, TPPhaseMix& m, int i) { return std::exp(lnPhi(ph, m, i)); }

    // Whether the K-value of a component the feed does not hold differs from
    // 1 by more than the triviality tolerance. Its logarithm tells where it
    // lies well clear of the tolerance (exp(d) - 1 and d agree to d^2/2, the
    // quotient of the two exponentials to a few units of the last place);
    // near it the quotient decides, as TP_kvl forms it.
    static bool absentApart(const TPPhase& L, TPPhaseMix& lm, const TPPhase& V, TPPhaseMix& vm, int i)
    {
        const double a = lnPhi(L, lm, i), b = lnPhi(V, vm, i), d = a - b;
        if (std::fabs(d) > 2.0 * TP_TOLTRIV) return true;
        if (std::fabs(d) < 0.5 * TP_TOLTRIV) return false;
        return std::fabs(std::exp(a) / std::exp(b) - 1.0) > TP_TOLTRIV;
    }
    static double dPdn(const TPPhase& ph, TPPhaseMix& m, int i)
    {
        return ph.d.Prep + ph.d.Pa * m.ai(i) + ph.d.Pb * m.bi(i);
    }
    static double dlnPhidT(const TPPhase& ph, TPPhaseMix& m, double T, int i)
    {
        const CBDerivBlock& d = ph.d;
        const double aiT = m.aiT(i);  // first: a_i' is worked out with it
        const double dPdT = d.Pa * m.aT + d.PT;
        return 1.0 / T + dPdn(ph, m, i) * dPdT / (T * TP_R * d.Pv) + (d.Fab * m.aT + d.FbT) * m.bi(i) +
               d.Fa * aiT + d.FaT * m.ai(i);
    }

    const TPComp& z_;
    const Present& present_;
    TPOwnMixes& mixes_;
};

// The start estimates of TP_Ch_BDT (temperature) and TP_Ch_BDP, below.
int startEstimate(bool temperature, double* T, double* p, TPComp& x, TPComp& y, const TPComp& z,
                  TPOwnMixes& mixes);

// The checks and start estimate shared by TP_budet and TP_budep; 0 to go on.
int saturationChecks(bool temperature, double* T, double* p, TPComp& x, TPComp& y,
                     const TPComp& z, double w, TPOwnMixes& mixes)
{
    const char* routine = temperature ? "TP_budet" : "TP_budep";
    if (tpLogs(2)) {
        tpLog(2, "Enter %s with\n", routine);
        tpLog(2, " - t          = %f\n", *T);
        tpLog(2, " - p          = %f\n", *p);
        for (int i = tpPkg.first; i <= tpPkg.last; ++i)
            tpLog(2, " - x,y,z [%2d] = %f %f %f\n", i, x[i], y[i], z[i]);
        tpLog(2, " - w          = %f\n", w);
    }
    tpPkg.iter = 0;
    if (!tpInside(w, 0.0, 1.0)) {
        TP_error(1, routine, "Parameter 'w' have illegal value\n");
        return 1;
    }
    if (temperature && !tpInside(*p, TP_PMIN, TP_PMAX)) {
        TP_error(1, routine, "Pressure out of range\n");
        return 1;
    }
    if (!temperature && !tpInside(*T, TP_TMIN, TP_TMAX)) {
        TP_error(1, routine, "Temperature out of range\n");
        return 1;
    }
    if (!sumsToOne(z)) {
        TP_error(1, routine, "'z' does not sum to one\n");
        return 1;
    }
    if (tpPkg.checking) startEstimate(temperature, T, p, x, y, z, mixes);
    if (!sumsToOne(x)) {
        TP_error(1, routine, "'x' does not sum to one\n");
        return 1;
    }
    if (!sumsToOne(y)) {
        TP_error(1, routine, "'y' does not sum to one\n");
        return 1;
    }
    return 0;
}

bool substituted() { return tpPkg.substitute[0] || tpPkg.substitute[1]; }

// Both phases scaled to sum 1; false when either could not be.
bool normaliseBoth(TPComp& x, TPComp& y)
{
    const int rx = TP_norm(x);
    const int ry = TP_norm(y);
    return rx == 0 && ry == 0;
}

// TP_norm of a phase whose only fractions that are not 0 are those of the
// feed's components (as the split leaves them): the zeros add nothing to the
// sum and stay what they are.
bool normalisePresent(TPComp& c, const Present& present)
{
    double sum = 0.0;
    for (int k = 0; k < present.n; ++k) sum += c[present.idx[k]];
    if (!(sum > 0.0)) return false;
    for (int k = 0; k < present.n; ++k) c[present.idx[k]] /= sum;
    return true;
}

bool normaliseBoth(TPComp& x, TPComp& y, const Present& present)
{
    const bool rx = normalisePresent(x, present);
    const bool ry = normalisePresent(y, present);
    return rx && ry;
}

}  // namespace

int TP_budet(double* T, double p, TPComp& x, TPComp& y, const TPComp& zIn, double w)
{
    TPComp z = {};
    copyActive(z, zIn);  // x or y may be the caller's z
    TPOwnMixes mixes;
    if (saturationChecks(true, T, &p, x, y, z, w, mixes) != 0) return 1;
    const Present present(z);
    KValues kvalues(z, present, mixes);
    TPKval K;
    std::fill(K, K + 3 * NC, 0.0);  // all a step reads
    for (int step = 1; step <= TP_MAXITER; ++step) {
        tpPkg.iter = step;
        if (kvalues(*T, p, x, y, K, true, nullptr) != 0) tpPrint("Error with TP_kvl in TP_budet\n");
        const Residual r = splitResidual(K, z, w, NC, present);
        const double dT = std::clamp(-r.f / r.df, -kBubbleStepT, kBubbleStepT);
        *T += dT;
        carryAndSplit(K, dT, NC, z, w, x, y, present);
        if (!normaliseBoth(x, y, present))
            tpPrint("OBS! Contact programmer (Error in TP_budet)\n");
        if (!tpInside(*T, TP_TMIN, TP_TMAX)) {
            tpPrint("In TP_budet, temperature out of range during iteration\n");
            return 1;
        }
        if (std::fabs(dT) < TP_TOLT && std::fabs(r.f) < TP_TOLSUM) {
            if (substituted()) {
                tpPrint("In TP_budet, false solution according to the zorvanen method\n");
                return 1;
            }
            return 0;
        }
    }
    tpPrint("In TP_budet, convergence not obtained\n");
    return 1;
}

int TP_budep(double T, double* p, TPComp& x, TPComp& y, const TPComp& zIn, double w)
{
    TPComp z = {};
    copyActive(z, zIn);
    TPOwnMixes mixes;
    if (saturationChecks(false, &T, p, x, y, z, w, mixes) != 0) return 1;
    const Present present(z);
    KValues kvalues(z, present, mixes);
    TPKval K;
    std::fill(K, K + 3 * NC, 0.0);  // all a step reads
    for (int step = 1; step <= TP_MAXITER; ++step) {
        tpPkg.iter = step;
        int trivial = 0;
        if (kvalues(T, *p, x, y, K, false, &trivial) != 0) tpPrint("Error with TP_kvl in TP_budep\n");
        if (trivial) {
            TP_error(9, "TP_budep", "The k-values approaching unity, trivial solution\n");
            return 1;
        }
        const Residual r = splitResidual(K, z, w, 2 * NC, present);
        // At most halving or doubling the pressure in one step.
        const double dp = std::clamp(-r.f / r.df, -*p / 2.0, *p);
        *p += dp;
        carryAndSplit(K, dp, 2 * NC, z, w, x, y, present);
        if (!normaliseBoth(x, y, present)) tpPrint("Error with TP_norm in TP_budep\n");
        if (tpLogs(3)) tpLog(3, "TP_budep at iteration %d p = %f f = %f\n", step, *p, r.f);
        if (!tpInside(*p, TP_PMIN, TP_PMAX)) {
            TP_error(3, "TP_budep", "Pressure out of range during iteration\n");
            return 1;
        }
        if (std::fabs(dp / *p) < TP_TOLSUM && std::fabs(r.f) < TP_TOLSUM) {
            if (substituted()) {
                TP_error(8, "TP_budep", "False solution according to the zorvanen method\n");
                return 1;
            }
            tpLog(2, "Convergence in TP_budep after %d iterations, p = %f\n", step, *p);
            return 0;
        }
    }
    TP_error(4, "TP_budep", "Convergence not obtained\n");
    return 1;
}

namespace {

// Residual Gibbs energies of the liquid and vapour roots with one derivative.
struct GibbsPair {
    double diff, ddiff;
};

// The residual Gibbs energies of the mixture's liquid and vapour roots at
// (T, p) as TP_gres gives them, from the routines' own evaluations where
// they can (one composition: the terms and mixing rules of a temperature and
// the cubic of a state serve both roots), else from TP_gres.
class GibbsDifference {
public:
    GibbsDifference(const TPComp& z, TPOwnMixes& mixes) : z_(z), mixes_(mixes) {}

    GibbsPair operator()(double T, double p, bool byT)
    {
        GibbsPair g;
        if (own(T, p, byT ? kByT : kByP, g, g)) return g;
        TPOut gl = {}, gv = {};
        const int iT = byT ? 1 : 0, iP = byT ? 0 : 1;
        const int rl = TP_gres(T, p, z_, 1, gl, iT, iP, 0);
        const int rv = TP_gres(T, p, z_, 2, gv, iT, iP, 0);
        if (rl != 0 || rv != 0) tpPrint("Error with TP_gres in TP_puretsat)\n");
        const int k = byT ? 1 : 2;
        return {gl[0] - gv[0], gl[k] - gv[k]};
    }

private:
    enum Wanted { kByT = 1, kByP = 2 };
    // From the routines' own evaluations: the difference with its derivative
    // by T in gT and by p in gp, as wanted; false where TP_gres must be asked.
    bool own(double T, double p, int wanted, GibbsPair& gT, GibbsPair& gp)
    {
        TPPhaseMix* mix = mixes_.at(T, z_);
        if (mix == nullptr) return false;
        const CBVariant& var = *mixes_.variant();
        const double RT = TP_R * T;
        const CBCubic c = cbCubic(mix->a * p / (RT * RT), mix->b * p / RT, var);
        TPPhase L, V;
        const unsigned parts = kDerivGibbs | (wanted & kByT ? kDerivFirst : 0u);
        if (!tpEvaluatePhase(var, *mix, c, T, p, 1, parts, L) || !tpEvaluatePhase(var, *mix, c, T, p, 2, parts, V))
            return false;
        const double diff = value(L, T) - value(V, T);
        if (wanted & kByT) gT = {diff, derivative(L, *mix, T, p, true) - derivative(V, *mix, T, p, true)};
        if (wanted & kByP) gp = {diff, derivative(L, *mix, T, p, false) - derivative(V, *mix, T, p, false)};
        return true;
    }

    // CB_gres's value and its derivative by T or p (ln |Z| is ph.lnZ: the
    // root is positive).
    static double value(const TPPhase& ph, double T)
    {
        return TP_R * T * (ph.Z - 1.0) + TP_R * T * (ph.d.F - ph.lnZ);
    }
    static double derivative(const TPPhase& ph, const TPPhaseMix& mix, double T, double p, bool byT)
    {
        if (!byT) return (ph.Z - 1.0) * TP_R * T / p;
        const double FT = ph.d.Fa * mix.aT + ph.d.FT;
        return TP_R * (T * FT + ph.d.F - ph.lnZ);
    }

    const TPComp& z_;
    TPOwnMixes& mixes_;
};
// The Newton iteration of the pseudo-pure routines under root mode 2, which
// substitutes a turning point for a missing root. step() makes one step and
// says whether it was small enough. A converged point reached with a
// substitute root is reported, and still returned as found: it serves as a
// start estimate.
template <class Step>
int pseudoPureIteration(const char* routine, Step step)
{
    const int rootmode = tpPkg.rootmode;
    tpPkg.rootmode = 2;
    for (int k = 1; k <= TP_MAXITER; ++k) {
        tpPkg.iter = k;
        if (step()) {
            tpPkg.rootmode = rootmode;
            if (substituted())
                TP_error(8, "TP_puretsat", "False solution according to Zorvanes method");
            return 0;
        }
    }
    TP_error(4, routine, "No convergence");
    tpPkg.rootmode = rootmode;
    return 1;
}

// The pseudo-pure fluid's reduced vapour pressure ln(p/ppc) at Tr = T/tpc by
// the package's own vapour-pressure correlation (method 5 of TP_psat) with the
// mean acentric factor, and its derivative by Tr: the start of the
// pseudo-pure iterations, within a few per cent of their solution.
struct ReducedVapourPressure {
    double lnPr, slope;
};

ReducedVapourPressure reducedVapourPressure(double Tr, double omega)
{
    const double a = 5.81 + 4.92 * omega, b = 0.0838 * (2.06 + 4.92 * omega);
    const double lnTr = std::log(Tr), Tr5 = Tr * Tr * Tr * Tr * Tr;
    return {a * lnTr - b * (36.0 / Tr - 35.0 - Tr5 * Tr + 42.0 * lnTr),
            a / Tr - b * (-36.0 / (Tr * Tr) - 6.0 * Tr5 + 42.0 / Tr)};
}

double meanAcentricFactor(const TPComp& z)
{
    double omega = 0.0;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) omega += z[i] * tpComp[i].omega;
    return omega;
}

// The correlation's pressure at T, unbounded (not finite where T is no
// temperature).
double correlationPressure(double T, const TPComp& z, double tpc, double ppc)
{
    return ppc * std::exp(reducedVapourPressure(T / tpc, meanAcentricFactor(z)).lnPr);
}

// The correlation inverted at p below ppc by Newton's method from the
// two-parameter form; at most tpc.
double correlationTemperature(double p, const TPComp& z, double tpc, double ppc)
{
    const double omega = meanAcentricFactor(z), target = std::log(p / ppc);
    double Tr = 1.0 / (1.0 - target / kTwoParameterSlope);
    for (int k = 0; k < kInversionSteps && std::isfinite(Tr) && Tr > 0.0; ++k) {
        const ReducedVapourPressure r = reducedVapourPressure(Tr, omega);
        const double step = (r.lnPr - target) / r.slope;
        Tr = std::min(Tr - step, 1.0);
        if (std::fabs(step) < kInversionTol) break;
    }
    return std::isfinite(Tr) && Tr > 0.0 ? Tr * tpc : tpc;
}

// Start pressure of the pseudo-pure iteration at T below tpc, from the
// correlation, in [TP_PMIN, ppc].
double startPressure(double T, const TPComp& z, double tpc, double ppc)
{
    const double p = correlationPressure(T, z, tpc, ppc);
    return std::isfinite(p) ? std::clamp(p, TP_PMIN, ppc) : kPseudoPureStartP;
}

int puretsat(double* T, double p, const TPComp& z, double tpc, double ppc, TPOwnMixes& mixes)
{
    if (p > ppc) {
        TP_error(1, "TP_puretsat", "Pressure above pseudo critical pressure");
        return 1;
    }
    *T = tpc;
    if (ppc - p < kPseudoCriticalP) return 0;
    *T = correlationTemperature(p, z, tpc, ppc);
    GibbsDifference gibbsDifference(z, mixes);
    return pseudoPureIteration("TP_puretsat", [&]() {
        const GibbsPair g = gibbsDifference(*T, p, true);
        const double dT = -g.diff / g.ddiff;
        *T = std::min(*T + dT, tpc);
        return std::fabs(dT) < TP_TOLT;
    });
}

int purepsat(double T, double* p, const TPComp& z, double tpc, double ppc, TPOwnMixes& mixes)
{
    if (T > tpc) {
        TP_error(1, "TP_purepsat", "Temperature above pseudo critical temperature");
        return 1;
    }
    if (tpc - T < kPseudoCriticalT) {
        *p = ppc;
        return 1;
    }
    *p = startPressure(T, z, tpc, ppc);
    GibbsDifference gibbsDifference(z, mixes);
    return pseudoPureIteration("TP_purepsat", [&]() {
        const GibbsPair g = gibbsDifference(T, *p, false);
        const double dp = std::clamp(-g.diff / g.ddiff, -*p / 2.0, *p / 2.0);
        *p = std::max(std::min(*p + dp, ppc), TP_PMIN);
        return std::fabs(dp / *p) < kPseudoPureTolP;
    });
}

// What the start estimates keep per feed: its pseudo-critical point when
// that calculation converged and printed nothing (the mixture parameters it
// leaves behind are replaced by the iteration that follows, so that keeping
// it changes nothing but the time). A few feeds are kept, so that the
// reference state's pure components (TP_hsref at every selection of a
// fluid) do not push the fluid's own out.
struct PseudoPoint {
    bool used = false;
    CBMixKey key;  // at T = 0
    double tpc = 0.0, ppc = 0.0;
    unsigned long stamp = 0;
};

class PseudoPoints {
public:
    // The kept point of z, or null.
    PseudoPoint* find(const TPComp& z)
    {
        if (last_ != nullptr && last_->used && last_->key.matches(0.0, z)) return last_;
        for (PseudoPoint& e : entries_) {
            if (e.used && e.key.matches(0.0, z)) {
                e.stamp = ++clock_;
                return last_ = &e;
            }
        }
        return nullptr;
    }
    // Keeps a converged point of z in place of the least recently used one.
    PseudoPoint& keep(const TPComp& z, double tpc, double ppc)
    {
        PseudoPoint* e = &entries_[0];
        for (PseudoPoint& c : entries_)
            if (c.stamp < e->stamp) e = &c;
        e->used = true;
        e->key.take(0.0, z);
        e->tpc = tpc;
        e->ppc = ppc;
        e->stamp = ++clock_;
        return *(last_ = e);
    }

private:
    PseudoPoint entries_[8];
    PseudoPoint* last_ = nullptr;
    unsigned long clock_ = 0;
};
PseudoPoints pseudoPoints;

// The pseudo-critical point of z in *tpc and *ppc: the kept one, or worked
// out (and kept, with the keeping on, where it converged without a word).
void pseudoPoint(const TPComp& z, double* tpc, double* ppc)
{
    const bool keep = TP_keeping() != 0;
    if (const PseudoPoint* kept = keep ? pseudoPoints.find(z) : nullptr) {
        *tpc = kept->tpc;
        *ppc = kept->ppc;
        return;
    }
    double acfpc = 0.0, zpc = 0.0, vpc = 0.0;
    const unsigned long printed = TP_printed();
    if (TP_pseudo(z, tpc, ppc, &acfpc, &zpc, &vpc) == 0 && cbPseudoConverged() && keep && TP_printed() == printed)
        pseudoPoints.keep(z, *tpc, *ppc);
}

// The last start estimates worked out without a word, of a temperature at a
// pressure and of a pressure at a temperature: an estimate is the
// pseudo-pure point of the feed at the pressure (temperature) given, the
// same for its bubble and its dew iteration, which take it from here
// instead of working it out again.
struct KeptEstimate {
    bool used = false;
    CBMixKey key;  // the feed, at T = 0
    double given = 0.0, estimate = 0.0;
};

class KeptEstimates {
public:
    const KeptEstimate* find(bool temperature, double given, const TPComp& z) const
    {
        for (const KeptEstimate& e : kept_[temperature ? 1 : 0])
            if (e.used && std::memcmp(&e.given, &given, sizeof given) == 0 && e.key.matches(0.0, z)) return &e;
        return nullptr;
    }
    void keep(bool temperature, double given, const TPComp& z, double estimate)
    {
        int& next = next_[temperature ? 1 : 0];
        KeptEstimate& e = kept_[temperature ? 1 : 0][next];
        next = 1 - next;
        e.used = true;
        e.key.take(0.0, z);
        e.given = given;
        e.estimate = estimate;
    }

private:
    KeptEstimate kept_[2][2];
    int next_[2] = {0, 0};
};
KeptEstimates keptEstimates;

// Start estimates of the bubble and dew iterations from the pseudo-pure
// saturation point. Above the pseudo-critical pressure (temperature) no
// estimate can be made: the error is printed, the caller's value is left as
// it is and the iteration starts from it.
int startEstimate(bool temperature, double* T, double* p, TPComp& x, TPComp& y, const TPComp& z,
                  TPOwnMixes& mixes)
{
    copyActive(x, z);
    copyActive(y, z);
    const bool keep = TP_keeping() != 0;
    const double given = temperature ? *p : *T;
    double& estimate = temperature ? *T : *p;
    if (const KeptEstimate* e = keep ? keptEstimates.find(temperature, given, z) : nullptr) {
        estimate = e->estimate;
        return 0;
    }
    const unsigned long printed = TP_printed();
    double tpc = 0.0, ppc = 0.0;
    pseudoPoint(z, &tpc, &ppc);
    if (temperature) {
        if (*p > ppc)
            TP_error(1, "TP_Ch_BDT", "Pressure above pseudo-critical temperature");
        else
            puretsat(T, *p, z, tpc, ppc, mixes);
    } else {
        if (*T > tpc)
            TP_error(1, "TP_Ch_BDP", "Temperature above pseudo-critical temperature");
        else
            purepsat(*T, p, z, tpc, ppc, mixes);
    }
    if (keep && TP_printed() == printed) keptEstimates.keep(temperature, given, z, estimate);
    return 0;
}

}  // namespace

int TP_Ch_BDT(double* T, double p, TPComp& x, TPComp& y, const TPComp& z, double)
{
    TPOwnMixes mixes;
    return startEstimate(true, T, &p, x, y, z, mixes);
}

int TP_Ch_BDP(double T, double* p, TPComp& x, TPComp& y, const TPComp& z, double)
{
    TPOwnMixes mixes;
    return startEstimate(false, &T, p, x, y, z, mixes);
}

int TP_puretsat(double* T, double p, const TPComp& z, double tpc, double ppc)
{
    TPOwnMixes mixes;
    return puretsat(T, p, z, tpc, ppc, mixes);
}

int TP_purepsat(double T, double* p, const TPComp& z, double tpc, double ppc)
{
    TPOwnMixes mixes;
    return purepsat(T, p, z, tpc, ppc, mixes);
}

int TP_flash(int opt, double* T, double p, TPComp& x, TPComp& y, const TPComp& zIn, double* w,
             int* phase, double spec, TPJac& jac)
{
    if (opt < 1 || opt > 3) {
        TP_error(1, "TP_flash", "Parameter 'opt' have illegal value");
        tpPrint("In TP_flash, 'opt' have illegal value\n");
        return 1;
    }
    if (opt == 1 && !tpInside(*T, TP_TMIN, TP_TMAX)) {
        tpPrint("In TP_flash, temperature out of range with 'opt' = 1\n");
        return 1;
    }
    if (!tpInside(p, TP_PMIN, TP_PMAX)) {
        tpPrint("In TP_flash, pressure out of range\n");
        return 1;
    }
    if (!sumsToOne(zIn)) {
        tpPrint("In TP_flash, 'z' does not sum to one\n");
        return 1;
    }
    if (tpPkg.checking) {
        // The flash check and its start estimate are not part of the package:
        // with checking on nothing is flashed.
        if (*phase == 1 || *phase == 2) tpPrint("In TP_flash, '*phase' = 0\n");
        return 1;
    }
    TPComp z = {};
    copyActive(z, zIn);
    TPComp K = {};
    TP_kideal(*T, p, K);
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) {
        x[i] = z[i] / ((K[i] - 1.0) * *w + 1.0);
        y[i] = K[i] * x[i];
    }
    if (!normaliseBoth(x, y)) tpPrint("OBS! Contact programmer (Error in TP_flash)\n");
    if (!sumsToOne(y)) {
        tpPrint("In TP_flash, estimate for 'y' does not sum to one\n");
        return 1;
    }
    if (!sumsToOne(x)) {
        tpPrint("In TP_flash, estimate for 'x' does not sum to one\n");
        return 1;
    }
    const int phaseIn = *phase;
    *phase = -1;
    if (FL_method2(opt, T, p, x, y, z, w, phase, spec, jac) != 0) {
        tpPrint("OBS! Contact programmer (Error in TP_flash)\n");
        // A feed found to be all liquid or all vapour is an answer; any other
        // end of the iteration is not.
        if (*phase != 1 && *phase != 2) {
            *phase = phaseIn;
            return 1;
        }
    }
    return 0;
}

int FL_method2(int opt, double* T, double p, TPComp& x, TPComp& y, const TPComp& z, double* w,
               int* phase, double spec, TPJac& jac)
{
    constexpr double scale = 2494290.0;  // R * 300 K
    const bool caloric = opt != 1;
    TPKval K = {};
    int outside = 0;
    for (int step = 1; step <= TP_MAXITER; ++step) {
        tpPkg.iter = step;
        int trivial = 0;
        if (TP_kvl(*T, p, x, y, K, &trivial, caloric ? 1 : 0, 0, 0, 0) != 0)
            tpPrint("Error with TP_kvl in TP_flmethod2\n");
        if (trivial) {
            tpPrint("In FL_method2, trivial solution obtained \n");
            return 1;
        }
        TPOut HL = {}, HV = {};
        if (caloric) {
            const int rl = opt == 2 ? TP_denthalpy(*T, p, x, 1, HL, 1, 0, 1)
                                    : TP_dentropy(*T, p, x, 1, HL, 1, 0, 1);
            const int rv = opt == 2 ? TP_denthalpy(*T, p, y, 2, HV, 1, 0, 1)
                                    : TP_dentropy(*T, p, y, 2, HV, 1, 0, 1);
            if (rl != 0 || rv != 0) tpPrint("OBS! Contact programmer (Error in FL_method2)\n");
        }
        const double W = *w;
        double f = 0.0, fw = 0.0, fT = 0.0;
        double sx = 0.0, sy = 0.0, sdxT = 0.0, sdyT = 0.0, gw = 0.0;
        for (int i = tpPkg.first; i <= tpPkg.last; ++i) {
            const double d = (K[i] - 1.0) * W + 1.0;
            const double xi = z[i] / d, dxw = -z[i] * (K[i] - 1.0) / (d * d);
            const double yi = K[i] * xi, dyw = K[i] * dxw;
            f += yi - xi;
            fw += dyw - dxw;
            sx += xi;
            sy += yi;
            if (caloric) {
                const double dlnK = K[NC + i];
                const double dxT = -z[i] * W * K[i] * dlnK / (d * d);
                const double dyT = K[i] * dxT + K[i] * dlnK * xi;
                fT += dyT - dxT;
                sdxT += dxT;
                sdyT += dyT;
                gw += W * dyw * HV[3 + i] + yi * HV[3 + i] + (1.0 - W) * dxw * HL[3 + i] -
                      xi * HL[3 + i];
            }
        }
        double g = 0.0, gT = 0.0, dw, dT = 0.0;
        if (!caloric) {
            dw = -f / fw;
        } else {
            g = (W * sy * HV[0] + (1.0 - W) * sx * HL[0] - spec) / scale;
            gT = (W * (sy * HV[1] + sdyT * HV[0]) + (1.0 - W) * (sx * HL[1] + sdxT * HL[0])) / scale;
            gw /= scale;
            const double det = fw * gT - fT * gw;
            dw = -(f * gT - g * fT) / det;
            dT = -(g * fw - f * gw) / det;
        }
        dw = std::clamp(dw, -kFlashStepW, kFlashStepW);
        dT = std::clamp(dT, -kFlashStepT, kFlashStepT);
        *T += dT;
        *w += dw;
        if (caloric) {
            for (int i = tpPkg.first; i <= tpPkg.last; ++i)
                K[i] = std::max(K[i] * std::exp(dT * K[NC + i]), 0.0);
        }
        for (int i = tpPkg.first; i <= tpPkg.last; ++i) {
            x[i] = z[i] / ((K[i] - 1.0) * *w + 1.0);
            y[i] = K[i] * x[i];
        }
        if (!normaliseBoth(x, y)) tpPrint("Error with TP_norm in FL_method2\n");
        if (std::fabs(f) < TP_TOLSUM && std::fabs(dT) < TP_TOLT && std::fabs(dw) < TP_TOLSUM) {
            if (substituted()) {
                tpPrint("In FL_method2, false solution according to zorvanes method \n");
                return 1;
            }
            *phase = 0;
            jac[0] = f;
            jac[1] = g * scale;
            jac[2] = fw;
            jac[3] = fT;
            jac[4] = gw * scale;
            jac[5] = gT * scale;
            return 0;
        }
        outside = tpInside(*w, 0.0, 1.0) ? 0 : outside + 1;
        if (outside >= kFlashOutside) {
            // The feed stays on one side: all liquid or all vapour.
            *phase = *w <= 0.5 ? 1 : 2;
            tpPrint("In FL_method2, noutside >= 5\n");
            return 1;
        }
        *w = std::min(std::max(*w, 0.0), 1.0);
        if (caloric && !tpInside(*T, TP_TMIN, TP_TMAX)) {
            tpPrint("In FL_method2, temperature out of range\n");
            return 1;
        }
    }
    tpPrint("In FL_method2, convergence not obtained after maximum no. of iterations \n");
    return 1;
}

int TP_phaseorder(double* T, double p, TPComp& x, TPComp& y, const TPComp& zIn)
{
    TPComp z = {};
    copyActive(z, zIn);
    const int rootmode = tpPkg.rootmode;
    tpPkg.rootmode = 3;
    // Both as the stable root: the feed with the smaller Z is the denser phase.
    TPOut feed = {}, liquid = {};
    TP_dzfac(*T, p, z, 2, feed, 0, 0, 0);
    TP_dzfac(*T, p, x, 2, liquid, 0, 0, 0);
    if (feed[0] < liquid[0]) {
        copyActive(y, x);
        copyActive(x, z);
    } else {
        copyActive(y, z);
    }
    tpPkg.rootmode = rootmode;
    return 0;
}
