// Cubic equation-of-state core: p = R T/(v - b) - a(T)/((v - m1 b)(v - m2 b))
// with Soave's temperature function, van der Waals one-fluid mixing rules and
// one interaction parameter per pair. Compressibility roots, the residual
// Helmholtz-energy derivatives, fugacity coefficients, K-values, residual
// Gibbs energy, enthalpy and entropy with their derivatives, and the
// pseudo-critical point of a mixture.

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "mixture/mixture_internal.h"

namespace {

// Evaluates a cubic equation of state through two shared blocks: CB_mix fills tpPkg.mix with the
// mixture's a and b terms, and CB_deriv fills tpPkg.der with the derivatives at one volume.
// CB_zfac runs both in that order around its choice of root. CB_fug and the residual functions
// then only combine what the blocks hold, so they are valid just for the phase evaluated last. The
// variant constants they rest on come from CB_init, which has to run first.
constexpr double R = TP_R;

// The second-order Newton step of every iteration of the core: the root of
// the local quadratic, falling back to the plain Newton step where the
// quadratic has none.
double quadraticStep(double f, double f1, double f2)
{
    // The step solves f + f1 s + f2 s^2/2 = 0 for the root nearest zero, in the form whose
    // denominator does not cancel. For x^2 - 2 at x = 1: f = -1, f1 = f2 = 2, d = 2, step
    // 2/(2.41421*2) = 0.41421, which lands on the root at once.
    double d = 1.0 - 2.0 * f * f2 / (f1 * f1);
    d = d <= 0.0 ? 1.0 : std::sqrt(d);
    return -2.0 * f / ((1.0 + d) * f1);
}

double cubicValue(double c2, double c1, double c0, double Z) { return ((Z + c2) * Z + c1) * Z + c0; }

bool activeIndex(int i) { return i >= tpPkg.first && i <= tpPkg.last; }

}  // namespace

namespace {

// The active part of a composition (the rest as 0).
void activePart(const TPComp& z, TPComp& out)
{
    // Zeroing the inactive slots keeps leftovers in them from making two equal feeds compare as
    // different in CBMixKey::matches.
    for (int i = 0; i < TP_NC; ++i) out[i] = i >= tpPkg.first && i <= tpPkg.last ? z[i] : 0.0;
}

}  // namespace

void CBMixKey::take(double temperature, const TPComp& comp)
{
    generation = TP_setupGeneration();
    T = temperature;
    activePart(comp, z);
}

bool CBMixKey::matches(double temperature, const TPComp& comp) const
{
    // Generation 0 matches nothing. The temperature is compared by its bits, so 0.0 and -0.0 count
    // as different, which costs a recalculation but can't return another state's values.
    if (generation == 0 || std::memcmp(&T, &temperature, sizeof T) != 0) return false;
    TPComp active;
    activePart(comp, active);
    // The generation is asked for last, because finding it means comparing the whole set-up; a
    // different composition is turned away before that.
    return std::memcmp(z, active, sizeof z) == 0 && generation == TP_setupGeneration();
}

const CBVariant* cbVariant()
{
    // The selector counts from 1, the table from 0; a selector outside 1..5 gives null, which
    // callers have to test.
    const int t = tpPkg.thermo;
    return t >= 1 && t <= 5 ? &tpPkg.variants[t - 1] : nullptr;
}

int CB_variants()
{
    struct Row {
        const char* name;
        int u;
        double mA, mB, mC;
    };
    // The row order is fixed by tpPkg.thermo - 1. CB_mix accepts selectors 1, 2 and 5 only, so the
    // 1e20 coefficients of rows 3 and 4 never reach cbTerms through it.
    static const Row rows[5] = {
        {"SRK", 0, 0.48, 1.574, 0.176},
        {"GDSRK", 0, 0.48508, 1.55171, 0.15613},
        {"GLSRK", 0, 1e20, 1e20, 1e20},
        {"NOT IMPL", 0, 1e20, 1e20, 1e20},
        {"PR", 1, 0.37464, 1.54226, 0.26992},
    };
    for (int k = 0; k < 5; ++k) {
        CBVariant& v = tpPkg.variants[k];
        // The reset also clears the constants CB_critconst derives, so that routine has to run
        // again after this one, as CB_init does.
        v = CBVariant{};
        std::snprintf(v.name, sizeof v.name, "%s", rows[k].name);
        v.u = rows[k].u;
        v.mA = rows[k].mA;
        v.mB = rows[k].mB;
        v.mC = rows[k].mC;
    }
    return 0;
}

int CB_critconst(CBVariant& v)
{
    const double u = v.u;
    // m1 and m2 are the roots of m^2 + (u + 1) m - u = 0. u = 0 gives m1 = 0, m2 = -1, hence the
    // denominator v (v + b); u = 1 gives 0.4142 and -2.4142, hence v^2 + 2 b v - b^2.
    const double root = std::sqrt(u * u + 6.0 * u + 1.0);
    v.m1 = (-(u + 1.0) + root) / 2.0;
    v.m2 = (-(u + 1.0) - root) / 2.0;
    // x = critical molar volume / b: the root of the equation's critical
    // conditions, from x = 5.
    double x = 5.0;
    for (int k = 0; k < 10; ++k) {
        const double a = x - 1.0, b1 = x - v.m1, b2 = x - v.m2;
        // This is what remains when a and T are eliminated from dp/dv = 0 and d2p/dv2 = 0, with
        // volumes in units of b. For u = 0 it reduces to x^3 - 3 x^2 - 3 x - 1, whose root is x =
        // 3.8473.
        const double f = a * b1 * b1 + a * b1 * b2 + a * b2 * b2 - b1 * b1 * b2 - b1 * b2 * b2;
        const double f1 = 3.0 * (a * b1 + a * b2 - b1 * b2);
        const double delta = quadraticStep(f, f1, 6.0 * a);
        x += delta;
        if (std::fabs(delta) < 1e-10) {
            // a, b1, b2 of the last step, as the converged point.
            const double y = b1 * b2 / (a * b1 + a * b2);
            // omegaB is b Pc/(R Tc), and omegaA is a Pc/(R Tc)^2 from the pressure equation at the
            // critical point. For u = 0, y = 0.7533 gives omegaB = 0.2467/2.8473 = 0.08664, Zc =
            // 1/3 and omegaA = 0.42748.
            v.omegaB = (1.0 - y) / (x - 1.0);
            v.Zc = x * v.omegaB;
            v.omegaA = (1.0 / a - v.omegaB) * v.omegaB * b1 * b2;
            return 0;
        }
    }
    return 1;
}

int CB_init()
{
    CB_variants();
    for (CBVariant& v : tpPkg.variants)
        if (CB_critconst(v) != 0) tpPrint("OBS! Contact programmer\n");
    tpPkg.nkij = TP_NKIJ;
    return 0;
}

namespace {

// The last two sets of mixture parameters (a bubble or dew point evaluates
// its two phases in turn, each at one temperature over several pressures).
struct MixCache {
    // The pressure is not part of the key: of the whole block only A and B depend on it, and
    // CB_mix works those out anew on a hit.
    struct Entry {
        bool used = false;
        CBMixKey key;
        CBMixBlock block{};
    };
    Entry entries[2];
    int next = 0;
};
MixCache mixCache;

}  // namespace

// Returns b of one component and s = sqrt(a) with its first two temperature derivatives. Working
// with the square root lets CB_mix form the mixture's a as the square of a single sum.
CBTerms cbTerms(const CBVariant& v, const TPComponent& c, double T)
{
    CBTerms t;
    const double aci = v.omegaA * (R * c.Tc) * (R * c.Tc) / c.Pc;
    t.b = v.omegaB * R * c.Tc / c.Pc;
    const double mi = v.mA + v.mB * c.omega - v.mC * c.omega * c.omega;
    const double Tr = T / c.Tc;
    // This is (1 + mi (1 - sqrt(Tr)))^2 multiplied out, so alpha is 1 at the critical temperature.
    // With mi = 0.5 and Tr = 0.81: 1 - 0.0475 + 0.15 = 1.1025 = 1.05^2.
    const double alpha = 1.0 + mi * mi * (Tr - 1.0) - 2.0 * mi * (mi + 1.0) * (std::sqrt(Tr) - 1.0);
    const double sqTTc = std::sqrt(T * c.Tc);
    const double dalpha = mi * mi / c.Tc - mi * (mi + 1.0) / sqTTc;
    t.s = std::sqrt(aci * alpha);
    t.s1 = aci * dalpha / (2.0 * t.s);
    // Second derivative of sqrt(aci alpha), that is aci/(4 s) times (2 alpha'' - alpha'^2/alpha);
    // the first product in the bracket is -2 alpha''.
    t.s2 = -0.25 * (aci / t.s) * (-2.0 * mi * (mi + 1.0) / (2.0 * sqTTc * T) + dalpha * dalpha / alpha);
    return t;
}

// Fills tpPkg.mix for T, p and z, from the cache when it can. It returns 1 for a selector without
// usable coefficients and leaves the block as it was.
int CB_mix(double T, double p, const TPComp& z)
{
    const int t = tpPkg.thermo;
    if (t != 1 && t != 2 && t != 5) return 1;
    const CBVariant& v = tpPkg.variants[t - 1];
    CBMixBlock& m = tpPkg.mix;
    const int first = tpPkg.first, last = tpPkg.last;

    const bool keep = TP_keeping() != 0;
    for (const MixCache::Entry& e : mixCache.entries) {
        if (keep && e.used && e.key.matches(T, z)) {
            m = e.block;
            // The stored A and B belong to the pressure of the call that filled the entry, so both
            // have to be replaced before the block is used.
            m.B = m.b * p / (R * T);
            m.A = m.a * p / ((R * T) * (R * T));
            return 0;
        }
    }

    double s[TP_NC] = {}, s1[TP_NC] = {}, s2[TP_NC] = {};
    double S = 0.0, S1 = 0.0, S2 = 0.0, b = 0.0;
    for (int i = first; i <= last; ++i) {
        const CBTerms c = cbTerms(v, tpComp[i], T);
        // The single-component terms are kept even for a zero fraction, because CB_fug gives a
        // fugacity coefficient for a component at infinite dilution too.
        m.bi[i] = c.b;
        s[i] = c.s;
        s1[i] = c.s1;
        s2[i] = c.s2;
        // A component that is not there adds nothing (and none of its
        // terms, whatever they are).
        if (z[i] == 0.0) continue;
        S += z[i] * s[i];
        S1 += z[i] * s1[i];
        S2 += z[i] * s2[i];
        b += z[i] * m.bi[i];
    }
    // Without interactions the double sum of z_i z_j sqrt(a_i a_j) is just S^2; the loop over the
    // pair records below takes the kij part off again.
    m.a = S * S;
    m.aT = 2.0 * S * S1;
    m.aTT = 2.0 * (S1 * S1 + S * S2);
    m.b = b;
    for (int i = first; i <= last; ++i) {
        // ai[i] is the derivative of n^2 a by n_i at n = 1, so the sum of z_i ai[i] is 2 a. The
        // pair corrections keep that relation, which the fugacity formulas rest on.
        m.ai[i] = 2.0 * s[i] * S;
        m.aiT[i] = 2.0 * (s1[i] * S + S1 * s[i]);
        for (int j = first; j <= last; ++j) m.aij[i][j] = 2.0 * s[i] * s[j];
    }
    const int nkij = tpPkg.nkij < TP_NKIJ ? tpPkg.nkij : TP_NKIJ;
    for (int k = 0; k < nkij; ++k) {
        const TPInteraction& r = tpPkg.kij[k];
        const int i = r.i, j = r.j;
        // A record touching an inactive component is passed over. Two records for the same pair
        // both take effect, so their kij add up.
        if (!activeIndex(i) || !activeIndex(j)) continue;
        const double q = s[i] * s[j] * r.kij;
        const double q1 = (s[j] * s1[i] + s[i] * s1[j]) * r.kij;
        const double q2 = (s[j] * s2[i] + 2.0 * s1[i] * s1[j] + s[i] * s2[j]) * r.kij;
        if (z[i] != 0.0 && z[j] != 0.0) {
            // The 2 counts the pair as (i,j) and (j,i). With fractions 0.5 and 0.5, s of 2 and 3
            // and kij = 0.1, S^2 = 6.25 loses 0.3 and leaves 5.95, the same as 1 + 2.25 + 2.7 from
            // the full double sum.
            m.a -= 2.0 * z[i] * z[j] * q;
            m.aT -= 2.0 * z[i] * z[j] * q1;
            m.aTT -= 2.0 * z[i] * z[j] * q2;
        }
        // Each side is tested by the other component's fraction alone, so an absent component
        // still gets its own correction from the ones present.
        if (z[j] != 0.0) {
            m.ai[i] -= 2.0 * q * z[j];
            m.aiT[i] -= 2.0 * q1 * z[j];
        }
        if (z[i] != 0.0) {
            m.ai[j] -= 2.0 * q * z[i];
            m.aiT[j] -= 2.0 * q1 * z[i];
        }
        m.aij[i][j] -= 2.0 * q;
        m.aij[j][i] -= 2.0 * q;
    }
    m.B = m.b * p / (R * T);
    m.A = m.a * p / ((R * T) * (R * T));
    if (!keep) return 0;
    MixCache::Entry& e = mixCache.entries[mixCache.next];
    // The two entries are overwritten in turn, so the liquid and the vapour of one iteration don't
    // push each other out.
    mixCache.next = 1 - mixCache.next;
    e.used = true;
    e.key.take(T, z);
    e.block = m;
    return 0;
}

// Works on the a and b handed in, not on tpPkg.mix, and writes only the groups named in parts. On
// a return of 1, groups not reached keep their earlier contents, so d must not be read as a
// complete set.
int cbDerivParts(const CBVariant& var, double a, double b, double T, double p, double Z, CBDerivBlock& d,
                 unsigned parts)
{
    const double m1 = var.m1, m2 = var.m2;
    const double v = Z * R * T / p;
    const double d1 = v - b, d2 = v - m1 * b, d3 = v - m2 * b, d23 = d2 * d3;
    const double RT = R * T;
    // Written as a negated test so that NaN fails too; the logarithm L below needs this ratio
    // positive.
    if (!(d3 / d2 > 0.0)) return 1;
    if (parts & kDerivPressure) {
        d.Prep = RT / d1;
        d.Pa = -1.0 / d23;
        d.Pb = RT / (d1 * d1) - a * (m1 * d3 + m2 * d2) / (d23 * d23);
        d.PT = R / d1;
        d.Pv = -RT / (d1 * d1) + a * (d2 + d3) / (d23 * d23);
    }
    // For a positive volume this demands v > b. The pressure group has already been written when
    // this test fails.
    if (!(v / d1 > 0.0)) return 1;
    // The logarithm is spared when only pressure derivatives are wanted.
    if (!(parts & (kDerivGibbs | kDerivFirst | kDerivTemperature | kDerivSecond))) return 0;
    const double L = std::log(d3 / d2);
    const double dm = m1 - m2;
    if (parts & kDerivGibbs) {
        d.g = std::log(v / d1);
        // F is the residual Helmholtz energy over R T at given T and v. Its partial derivatives
        // below treat a, b, T and v as independent.
        d.F = d.g - a * L / (dm * b * RT);
    }
    if (parts & kDerivFirst) {
        d.Fa = -L / (dm * b * RT);
        d.Fb = 1.0 / d1 - a * v / (b * RT * d23) + a * L / (b * b * RT * dm);
        d.FT = a * L / (dm * b * RT * T);
    }
    if (parts & kDerivTemperature) {
        d.Fab = L / (dm * b * b * RT) - v / (b * RT * d23);
        d.FaT = L / (dm * b * RT * T);
        d.FbT = a * v / (b * RT * T * d23) - a * L / (b * b * T * T * R * dm);
        // The temperature derivatives hold a fixed; residualState and dlnPhidT add the part that
        // comes through a(T).
        d.FTT = -2.0 * a * L / (dm * b * RT * T * T);
    }
    if (parts & kDerivSecond) {
        d.gb = 1.0 / d1;
        d.Fbb = 1.0 / (d1 * d1) - 2.0 * a * L / (b * b * b * RT * dm) +
                a * v * (d23 - b * (m1 * d3 + m2 * d2)) / (b * b * d23 * d23 * RT) + a * v / (b * b * RT * d23);
        d.Fv = -b / (v * d1) + a / (d23 * RT);
        d.FvT = -a / (d23 * RT * T);
        d.Fva = 1.0 / (d23 * RT);
        d.Fvv = (2.0 * v - b) * b / (v * v * d1 * d1) - (a / RT) * (d2 + d3) / (d2 * d2 * d3 * d3);
    }
    return 0;
}

int CB_deriv(double T, double p, double Z)
{
    const CBVariant* var = cbVariant();
    if (!var) return 1;
    // A negative Z is only logged here; the tests in cbDerivParts decide whether the evaluation
    // fails.
    if (Z < 0.0) {
        tpLog(2, "Enter CB_deriv with\n");
        tpLog(2, " - t    = %f\n", T);
        tpLog(2, " - p    = %f\n", p);
        tpLog(2, " - zfac = %f\n", Z);
    }
    if (cbDerivParts(*var, tpPkg.mix.a, tpPkg.mix.b, T, p, Z, tpPkg.der, kDerivAll) == 0) return 0;
    TP_error(10, "CB_deriv", "Parameter completely out of range, check TP_log-file\n");
    tpLog(1, "CB_deriv : t = %f p = %e zfac = %e m1(cb) = %f m2(cb) = %f\n", T, p, Z, var->m1, var->m2);
    return 1;
}

// Reads a and b from the last CB_mix, so T has to be the temperature of that call: here it enters
// only through R T. Without a valid selector the SRK pair of m1 and m2 is used.
int CB_press(double T, double v, double* p, double* dpdv)
{
    const CBVariant* var = cbVariant();
    const double m1 = var ? var->m1 : 0.0, m2 = var ? var->m2 : -1.0;
    const CBMixBlock& m = tpPkg.mix;
    const double d1 = v - m.b, d2 = v - m1 * m.b, d3 = v - m2 * m.b, d23 = d2 * d3;
    *p = R * T / d1 - m.a / d23;
    *dpdv = -R * T / (d1 * d1) + m.a * (d2 + d3) / (d23 * d23);
    return 0;
}

// Z brings the start value and returns the root or the last accepted iterate. ifail is 0 for a
// root, 1 when 50 steps did not suffice, 2 for the middle root and 3 when no shortened step
// lowered the residual; the return value is 1 for the last three.
int CB_cubic(double c2, double c1, double c0, double* Z, int* ifail)
{
    double z = *Z;
    // f at z: the value the step's test found at the point it moved to.
    double f = cubicValue(c2, c1, c0, z);
    for (int step = 0; step < 50; ++step) {
        const double f1 = (2.0 * c2 + 3.0 * z) * z + c1;
        const double f2 = 2.0 * c2 + 6.0 * z;
        double delta = quadraticStep(f, f1, f2);
        if (std::fabs(delta) < 1e-10) {
            *Z = z + delta;
            // A negative slope is the middle one of three roots.
            *ifail = f1 < 0.0 ? 2 : 0;
            return *ifail ? 1 : 0;
        }
        int halvings = 0;
        double fnew;
        // A step is taken only if it does not increase |f|. It may be halved 15 times, down to
        // 1/32768 of its length, which stops the iteration from jumping away near a turning point.
        while (std::fabs(fnew = cubicValue(c2, c1, c0, z + delta)) > std::fabs(f)) {
            if (++halvings > 15) {
                *ifail = 3;
                return 1;
            }
            delta *= 0.5;
        }
        z += delta;
        f = fnew;
        *Z = z;
    }
    *ifail = 1;
    return 1;
}

double CB_gibbs(double T, double p, double Z)
{
    const CBVariant* var = cbVariant();
    if (!var) return 0.0;
    const CBMixBlock& m = tpPkg.mix;
    const double v = Z * R * T / p;
    const double d1 = v - m.b, d2 = v - var->m1 * m.b, d3 = v - var->m2 * m.b;
    if (!(d3 / d2 > 0.0) || !(v / d1 > 0.0)) return 0.0;
    CBDerivBlock& d = tpPkg.der;
    // Overwrites g and F in the shared block. CB_zfac compares two roots with this function and
    // calls CB_deriv afterwards, which brings the block back to the root chosen.
    d.g = std::log(v / d1);
    d.F = d.g - m.a * std::log(d3 / d2) / ((var->m1 - var->m2) * m.b * R * T);
    // Residual Gibbs energy relative to the ideal gas at the same T and p; the -ln Z term converts
    // F from equal volume to equal pressure.
    return R * T * (d.F - std::log(Z) + Z - 1.0);
}

CBCubic cbCubic(double A, double B, const CBVariant& v)
{
    CBCubic c{};
    const double u = v.u;
    c.B = B;
    // Coefficients of Z^3 + c2 Z^2 + c1 Z + c0, from multiplying the pressure equation out with v
    // = Z R T/p. With A = B = 0 it is Z^3 - Z^2, whose root 1 is the ideal gas.
    c.c2 = u * B - 1.0;
    c.c1 = A - (B + 1.0) * B - 2.0 * u * B * B - u * B;
    c.c0 = (B * B * B + B * B) * u - A * B;
    // Discriminant of the slope 3 Z^2 + 2 c2 Z + c1: when positive, the cubic has a maximum at
    // Zminus and a minimum at Zplus. Otherwise those fields stay 0 and mean nothing.
    c.D = 4.0 * c.c2 * c.c2 - 12.0 * c.c1;
    // With a single root the cubic is negative below it and positive above, so a positive value at
    // Zc puts the root below Zc, on the liquid side.
    c.fc = cubicValue(c.c2, c.c1, c.c0, v.Zc);
    if (c.D > 0.0) {
        c.Zminus = (-2.0 * c.c2 - std::sqrt(c.D)) / 6.0;
        c.Zplus = (-2.0 * c.c2 + std::sqrt(c.D)) / 6.0;
        c.fminus = cubicValue(c.c2, c.c1, c.c0, c.Zminus);
        c.fplus = cubicValue(c.c2, c.c1, c.c0, c.Zplus);
    }
    return c;
}

// Picks a start value from which CB_cubic should reach the root of the phase asked for. In root
// mode 2 a phase that does not exist gets a turning point instead, flagged by substitute. ifail is
// not written on that path, so the caller has to set it to 0 first.
double cbPhaseRoot(const CBCubic& c, int phase, int rootmode, double p, int& ifail, bool& substitute, bool report)
{
    const double B = c.B;
    // One solve from a start value; message number n when it fails.
    auto solve = [&](double start, int n) {
        double root = start;
        if (CB_cubic(c.c2, c.c1, c.c0, &root, &ifail) != 0 && report)
            tpPrint("OBS! Error with CB_cubic in CB_zfac #%d\n", n);
        return root;
    };
    auto turning = [&](double Zturn) {
        substitute = true;
        // The floor keeps the volume 0.1 % above b; at or below b the derivative block could not
        // be evaluated.
        return std::fmax(Zturn, 1.001 * B);
    };
    substitute = false;
    // Without turning points the cubic rises throughout and has one root, whatever the phase; the
    // start is put on the root's side of Zc.
    if (c.D <= 0.0) return solve(c.fc <= 0.0 ? 1.0 : B, 1);
    // Equal signs at both turning points mean the curve crosses zero once. A product of exactly 0,
    // a double root, goes on to the three-root case.
    if (c.fminus * c.fplus > 0.0) {
        // One root.
        if (c.fc > 0.0) {  // on the liquid side
            if (phase == 1) return solve(B, 2);
            return rootmode == 2 ? turning(c.Zplus) : solve(B, 3);
        }
        // On the vapour side.
        if (phase == 1) return rootmode == 2 ? turning(c.Zminus) : solve(1.0, 4);
        return solve(1.0, 5);
    }
    // Three roots: the liquid's the smallest (above B, where the cubic is
    // -2 B^2), the vapour's the largest.
    if (phase == 1) {
        double Z = solve(B, 8);
        // A root below B would mean a volume smaller than b, so the search is repeated from the
        // ideal-gas side.
        if (Z < B) {
            Z = solve(1.0, 9);
            tpLog(1, "CB_cfac : Negative 'zfac' avoided p = %e\n", p);
        }
        return Z;
    }
    return solve(1.0, 10);
}

// Sets up the mixture, chooses Z and leaves tpPkg.mix and tpPkg.der at that root for CB_fug and
// the residual functions. A root that did not converge is still carried through, with a return of
// 1.
int CB_zfac(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN)
{
    if (CB_mix(T, p, z) != 0) tpPrint("OBS! Contact programmer (Error with CB_mix)\n");
    if (phase != 1 && phase != 2) {
        TP_error(10, "CB__zfac", "Parameter 'phase' have illegal value\n");
        return 1;
    }
    const CBVariant* var = cbVariant();
    if (!var) return 1;
    tpPkg.substitute[phase - 1] = 0;
    const CBMixBlock& m = tpPkg.mix;
    const CBCubic c = cbCubic(m.A, m.B, *var);
    const double B = m.B;

    int ifail1 = 0, ifail2 = 0;
    double Z = 0.0;
    if (cbThreeRoots(c) && tpPkg.rootmode == 3) {
        // Three roots: the stable one, whatever the phase asked for.
        auto solve = [&](double start, int n, int& ifail) {
            double root = start;
            if (CB_cubic(c.c2, c.c1, c.c0, &root, &ifail) != 0)
                tpPrint("OBS! Error with CB_cubic in CB_zfac #%d\n", n);
            return root;
        };
        const double ZL = solve(B, 6, ifail1);
        const double ZV = solve(1.0, 7, ifail2);
        double GL, GV;
        if (ZL < B) {
            // A root below B gets a Gibbs energy that loses against an ordinary value of the other
            // root.
            GL = 1e20;
            tpLog(1, "CB_cfac : Negative 'zfac' avoided p = %e for 'phase' = 1\n", p);
        } else {
            GL = CB_gibbs(T, p, ZL);
        }
        if (ZV < B) {
            GV = 1e20;
            tpLog(1, "CB_cfac : Negative 'zfac' avoided p = %e for 'phase' = 2\n", p);
        } else {
            GV = CB_gibbs(T, p, ZV);
        }
        // Equal Gibbs energies give the vapour root.
        Z = GL < GV ? ZL : ZV;
    } else {
        bool substitute = false;
        Z = cbPhaseRoot(c, phase, tpPkg.rootmode, p, ifail1, substitute, true);
        if (substitute) tpPkg.substitute[phase - 1] = 1;
    }
    if (ifail1 != 0 || ifail2 != 0) {
        TP_error(4, "CB_zfac", "No convergence after maximum no of iterations");
        tpLog(1, "Cconvergence could not be achieved in CB_zfac\n");
        tpLog(1, " - ifail1 = %d\n", ifail1);
        tpLog(1, " - ifail2 = %d\n", ifail2);
        tpLog(1, "Proceeding with the bad values\n");
    }
    int result = ifail1 != 0 || ifail2 != 0 ? 1 : 0;
    // Has to follow the final choice of Z: the derivatives below and those of later callers read
    // the block at this root.
    if (CB_deriv(T, p, Z) != 0) {
        tpPrint("OBS! Contact programmer (Error with CB_deriv)\n");
        result = 1;
    }

    const CBDerivBlock& d = tpPkg.der;
    const double RT = R * T;
    out[0] = Z;
    if (iT >= 1) out[1] = p * (-(d.Pa * m.aT + d.PT) / d.Pv) / RT - Z / T;
    // From Z = p v/(R T) with dv/dp = 1/Pv. For an ideal gas Pv = -p^2/(R T), so the second term
    // is -1/p and cancels the first.
    if (iP >= 1) out[2] = Z / p + p / (d.Pv * RT);
    if (iN >= 1) {
        for (int i = tpPkg.first; i <= tpPkg.last; ++i) {
            const double dPdn = d.Prep + d.Pa * m.ai[i] + d.Pb * m.bi[i];
            // -dPdn/Pv is the partial molar volume, which makes this n dZ/dn_i at constant T and
            // p.
            out[3 + i] = (p / RT) * (-dPdn / d.Pv) - Z;
        }
    }
    // Values from a root that was not found, or from a block that could not
    // be completed, are passed on but not as a success.
    return result;
}

namespace {

// Quantities of the phase that the last CB_zfac call left in the blocks.
double dPdT() { return tpPkg.der.Pa * tpPkg.mix.aT + tpPkg.der.PT; }

double dPdn(int i)
{
    const CBDerivBlock& d = tpPkg.der;
    return d.Prep + d.Pa * tpPkg.mix.ai[i] + d.Pb * tpPkg.mix.bi[i];
}

// ln phi_i, given ln Z.
double lnPhi(double lnZ, int i)
{
    const CBDerivBlock& d = tpPkg.der;
    return d.g + d.Fa * tpPkg.mix.ai[i] + d.Fb * tpPkg.mix.bi[i] - lnZ;
}

// d ln phi_i / dT at constant p and composition.
double dlnPhidT(double T, int i)
{
    const CBDerivBlock& d = tpPkg.der;
    const CBMixBlock& m = tpPkg.mix;
    // ai also changes with temperature, through aiT; b does not, so bi has no such term.
    return 1.0 / T + dPdn(i) * dPdT() / (T * R * d.Pv) + (d.Fab * m.aT + d.FbT) * m.bi[i] +
           d.Fa * m.aiT[i] + d.FaT * m.ai[i];
}

}  // namespace

// Reads both blocks without checking them: T, p and Z have to be those of the CB_zfac call just
// before.
int CB_fug(double T, double p, double Z, TPFug& out, int iT, int iP, int iN)
{
    const CBDerivBlock& d = tpPkg.der;
    const CBMixBlock& m = tpPkg.mix;
    const int first = tpPkg.first, last = tpPkg.last;
    const double lnZ = std::log(Z);
    for (int i = first; i <= last; ++i) {
        double lnphi = lnPhi(lnZ, i);
        // Limits the coefficient to exp(30), about 1.07e13, so the exponential can't overflow. The
        // derivatives below are those of the unlimited value.
        if (lnphi > 30.0) lnphi = 30.0;
        out[i] = std::exp(lnphi);
        if (iT >= 1) out[TP_NC + i] = dlnPhidT(T, i);
        if (iP >= 1) out[2 * TP_NC + i] = -dPdn(i) / (T * R * d.Pv) - 1.0 / p;
    }
    if (iN >= 1) {
        for (int j = first; j <= last; ++j) {
            for (int i = first; i <= last; ++i) {
                out[3 * TP_NC + j * TP_NC + i] =
                    dPdn(i) * dPdn(j) / (T * R * d.Pv) +
                    (d.Fbb * m.bi[j] + d.Fab * m.ai[j] + d.gb) * m.bi[i] + d.Fa * m.aij[i][j] +
                    d.Fab * m.bi[j] * m.ai[i] + d.gb * m.bi[j] + 1.0;
            }
        }
    }
    return 0;
}

int CB_kvalue(double T, double p, const TPComp& x, const TPComp& y, TPKval& K, int iT, int iP,
              int iNl, int iNv)
{
    TPFug& L = tpPkg.fugL;
    TPFug& V = tpPkg.fugV;
    TPOut zl = {}, zv = {};
    if (CB_zfac(T, p, x, 1, zl, 0, 0, 0) != 0)
        tpPrint("OBS! Contact programmer (Error with CB_zfac)\n");
    // The liquid's coefficients must be taken before the vapour's CB_zfac, which overwrites both
    // blocks. On return the blocks describe the vapour.
    if (CB_fug(T, p, zl[0], L, iT, iP, iNl) != 0)
        tpPrint("OBS! Contact programmer (Error with CB_fug)\n");
    if (CB_zfac(T, p, y, 2, zv, 0, 0, 0) != 0)
        tpPrint("OBS! Contact programmer (Error with CB_zfac)\n");
    if (CB_fug(T, p, zv[0], V, iT, iP, iNv) != 0)
        tpPrint("OBS! Contact programmer (Error with CB_fug)\n");
    const int first = tpPkg.first, last = tpPkg.last;
    constexpr int nc = TP_NC;
    for (int i = first; i <= last; ++i) {
        if (iT >= 1) K[nc + i] = L[nc + i] - V[nc + i];
        if (iP >= 1) K[2 * nc + i] = L[2 * nc + i] - V[2 * nc + i];
        for (int j = first; j <= last; ++j) {
            if (iNl >= 1) K[3 * nc + j * nc + i] = L[3 * nc + j * nc + i];
            // ln K is ln phi of the liquid minus ln phi of the vapour, so the vapour block enters
            // with a minus sign.
            if (iNv >= 1) K[3 * nc + nc * nc + j * nc + i] = -V[3 * nc + j * nc + i];
        }
    }
    for (int i = first; i <= last; ++i) K[i] = L[i] / V[i];
    return 0;
}

namespace {

// What the residual functions share: the root of the phase and the total
// temperature derivatives of F and of the pressure.
struct Residual {
    int status;
    double Z, lnZ, FT, FTT, PT;
};

// Runs CB_zfac and gathers the terms for the residual functions. These still read F, Pv and the
// component terms from the shared blocks, so no other evaluation may come in between.
Residual residualState(double T, double p, const TPComp& z, int phase, const char* failure)
{
    TPOut zo = {};
    Residual r{};
    r.status = CB_zfac(T, p, z, phase, zo, 0, 0, 0);
    if (r.status != 0) tpPrint("%s", failure);
    const CBDerivBlock& d = tpPkg.der;
    const CBMixBlock& m = tpPkg.mix;
    r.Z = zo[0];
    // The absolute value keeps the logarithm defined should a failed solve leave a negative Z.
    r.lnZ = std::log(std::fabs(r.Z));
    r.FT = d.Fa * m.aT + d.FT;
    // F is linear in a, so the chain rule has no term in aT squared.
    r.FTT = d.Fa * m.aTT + 2.0 * d.FaT * m.aT + d.FTT;
    r.PT = dPdT();
    return r;
}

}  // namespace

int CB_gres(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN)
{
    const Residual r =
        residualState(T, p, z, phase, "OBS! Contact programmer (Error with CB_zfac)\n");
    const double F = tpPkg.der.F;
    out[0] = R * T * (r.Z - 1.0) + R * T * (F - r.lnZ);
    // At constant pressure this is minus the residual entropy, the exact negative of out[0] in
    // CB_dentropy.
    if (iT >= 1) out[1] = R * (T * r.FT + F - r.lnZ);
    if (iP >= 1) out[2] = (r.Z - 1.0) * R * T / p;
    if (iN >= 1) {
        const double lnZ = std::log(r.Z);
        for (int i = tpPkg.first; i <= tpPkg.last; ++i) out[3 + i] = R * T * lnPhi(lnZ, i);
    }
    return r.status;
}

int CB_denthalpy(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP,
                 int iN)
{
    const Residual r =
        residualState(T, p, z, phase, "OBS! Contact programmer (Error in CB_zfac)\n");
    const double Pv = tpPkg.der.Pv;
    out[0] = R * T * (r.Z - 1.0) - R * T * T * r.FT;
    // Residual heat capacity at constant pressure: the constant-volume part first, then the step
    // from volume to pressure, less the ideal gas's R.
    if (iT >= 1) out[1] = -R * T * (2.0 * r.FT + T * r.FTT) - T * r.PT * r.PT / Pv - R;
    // This is v - T dv/dT, with dv/dT = -PT/Pv.
    if (iP >= 1) out[2] = T * r.PT / Pv + r.Z * R * T / p;
    if (iN >= 1)
        for (int i = tpPkg.first; i <= tpPkg.last; ++i) out[3 + i] = -R * T * T * dlnPhidT(T, i);
    return r.status;
}

int CB_dentropy(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP,
                int iN)
{
    const Residual r =
        residualState(T, p, z, phase, "OBS! Contact programmer (Error with CB_zfac)\n");
    const double Pv = tpPkg.der.Pv;
    out[0] = -R * (T * r.FT + tpPkg.der.F - r.lnZ);
    // The enthalpy's temperature derivative divided by T, so a change in CB_denthalpy has to be
    // made here as well.
    if (iT >= 1) out[1] = -R * (2.0 * r.FT + T * r.FTT) - r.PT * r.PT / Pv - R / T;
    if (iP >= 1) out[2] = R / p + r.PT / Pv;
    if (iN >= 1) {
        const double lnZ = std::log(r.Z);
        for (int i = tpPkg.first; i <= tpPkg.last; ++i)
            out[3 + i] = -R * T * dlnPhidT(T, i) - R * lnPhi(lnZ, i);
    }
    return r.status;
}

namespace {
bool g_pseudoConverged = false;
}

bool cbPseudoConverged()
{
    return g_pseudoConverged;
}

int CB_pseudo(const TPComp& z, double* tpc, double* ppc, double* acfpc, double* zpc, double* vpc)
{
    // Cleared on entry, so cbPseudoConverged answers for the latest call, including one that
    // returned early.
    g_pseudoConverged = false;
    const CBVariant* var = cbVariant();
    if (!var) return 1;
    // Kay's rule as the start.
    double t = 0.0, pk = 0.0;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) {
        t += z[i] * tpComp[i].Tc;
        pk += z[i] * tpComp[i].Pc;
    }
    *ppc = pk;
    // For a pure component at its critical point a/b = (omegaA/omegaB) R Tc, about 4.934 R Tc for
    // SRK, so the iteration gives back Tc itself.
    const double ratio = var->omegaA / var->omegaB;
    const CBMixBlock& m = tpPkg.mix;
    // The temperature at which a/b of the mixture equals the equation's
    // critical ratio Omega_a R T / Omega_b.
    for (int step = 0; step < 20; ++step) {
        // Refills tpPkg.mix at each trial temperature, so a caller's earlier mixture set-up is
        // lost. The start pressure pk affects only A and B, which are not used here.
        if (CB_mix(t, pk, z) != 0) tpPrint("OBS! Contact programmer (Error with CB_mix)\n");
        const double f = m.a - ratio * R * t * m.b;
        const double f1 = m.aT - ratio * R * m.b;
        const double delta = quadraticStep(f, f1, m.aTT);
        t += delta;
        if (std::fabs(delta) < 1e-10) {
            *tpc = t;
            *zpc = var->Zc;
            *vpc = m.b * var->Zc / var->omegaB;
            *ppc = R * t / (*vpc - m.b) - m.a / ((*vpc - var->m2 * m.b) * (*vpc - var->m1 * m.b));
            double acf = 0.0;
            for (int i = tpPkg.first; i <= tpPkg.last; ++i) acf += z[i] * tpComp[i].omega;
            *acfpc = acf;
            g_pseudoConverged = true;
            return 0;
        }
    }
    *tpc = t;
    // Without convergence tpc is the last iterate and ppc the Kay's-rule value; acfpc, zpc and vpc
    // are not written.
    return 1;
}
