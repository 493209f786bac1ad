// The package's component table and state, initialisation, the log and the
// message channels, compositions, ideal-gas properties and the component
// vapour-pressure correlations.

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <initializer_list>
#include <locale.h>

#include "mixture/mixture_internal.h"

// Supplies the pure-component constants and the one shared package state from which the phase
// calculations work. TP_init resets that state through TP_default, opens or closes the log and
// picks the active range first..last, so it comes before the mixture sums, which run over that
// range alone. The pure-component functions turn table rows into molar enthalpy, entropy, heat
// capacity and vapour pressure; the mix versions weight them by mole fraction. TP_psat feeds
// TP_kideal, whose K-values start the flash. Messages are counted as they are printed, so that a
// caller can tell whether a calculation ran silently.
TPComponent tpComp[TP_NC] = {
    // code, M, Tc, Pc, Zc, omega, href, sref, igcode, A..F (kJ/kg),
    // Antoine A, B, C, Tmin, Tmax, hypothetical
    {"N2", 28.013, 126.161, 3394400, 0.29, 0.04, 0, 0, 2,
     {-2.17251, 1.06849, -0.000134096, 2.15569e-07, -7.8632e-11, 6.985e-15},
     {14.9542, 588.72, -6.6}, 54, 90, 0},
    {"C1", 16.043, 190.555, 4598840, 0.283742, 0.01131, 0, 0, 2,
     {-16.2285, 2.39359, -0.00221801, 5.74022e-06, -3.7279e-09, 8.54968e-13},
     {15.2243, 897.84, -7.16}, 93, 120, 0},
    {"C2", 30.07, 305.4, 4883900, 0.285, 0.098, 0, 0, 2,
     {-0.049334, 1.10899, -0.000188512, 3.96558e-06, -3.14021e-09, 8.00819e-13},
     {15.6637, 1511.42, -17.16}, 130, 199, 0},
    {"C3", 44.097, 369.8, 4245500, 0.281, 0.152, 0, 0, 2,
     {-1.71757, 0.722648, 0.000708716, 2.9239e-06, -2.61507e-09, 7.00055e-13},
     {15.726, 1872.46, -25.16}, 164, 249, 0},
    {"NC4", 58.124, 425.2, 3799700, 0.274, 0.193, 0, 0, 2,
     {17.2831, 0.412696, 0.0020286, 7.02953e-07, -1.02587e-09, 2.88339e-13},
     {15.6782, 2154.9, -34.42}, 195, 290, 0},
    {"IC4", 58.124, 408.1, 3647700, 0.283, 0.176, 0, 0, 2,
     {26.7442, 0.195448, 0.00252314, 1.95651e-07, -7.72615e-10, 2.38609e-13},
     {15.5381, 2032.73, -33.15}, 187, 280, 0},
    {"PRLN", 42.081, 364.9, 4600000, 0.274, 0.144, 0, 0, 2,
     {66.37, 0.128994, 0.00264691, -6.71019e-07, -5.5225e-11, 4.9469e-14},
     {15.7027, 1807.53, -26.15}, 160, 240, 0},
};

TPPackage tpPkg;

// Returns a number that changes when a setting or constant compared here has changed since the
// last call. The current values are flattened into an array of doubles and compared with the
// previous snapshot; the first call gives 1.
unsigned long TP_setupGeneration()
{
    // Eight flags, nine variant values, three constants per component and three values per
    // interaction slot. The count must match the writes below exactly: a field added to a loop
    // without raising it would run past the array.
    constexpr int n = 8 + 9 + 3 * TP_NC + 3 * TP_NKIJ;
    static double last[n];
    static unsigned long generation = 0;
    double now[n];
    double* v = now;
    for (int flag : {tpPkg.first, tpPkg.last, tpPkg.thermo, tpPkg.psatcode, tpPkg.refcode, tpPkg.rootmode,
                     tpPkg.checking, tpPkg.nkij})
        *v++ = flag;
    const int t = tpPkg.thermo;
    // A 'thermo' outside 1..5 has no table entry, so a default variant stands in and the index
    // stays in bounds.
    const CBVariant var = t >= 1 && t <= 5 ? tpPkg.variants[t - 1] : CBVariant{};
    for (double x : {static_cast<double>(var.u), var.mA, var.mB, var.mC, var.m1, var.m2, var.omegaA, var.omegaB,
                     var.Zc})
        *v++ = x;
    for (const TPComponent& c : tpComp) {
        *v++ = c.Tc;
        *v++ = c.Pc;
        *v++ = c.omega;
    }
    for (const TPInteraction& r : tpPkg.kij) {
        *v++ = r.i;
        *v++ = r.j;
        *v++ = r.kij;
    }
    // The comparison is bitwise, so 0.0 and -0.0 count as different, while a NaN with unchanged
    // bits counts as equal.
    if (generation != 0 && std::memcmp(last, now, sizeof now) == 0) return generation;
    std::memcpy(last, now, sizeof now);
    return ++generation;
}

// Writes nine values per component in table order: M, the six ideal-gas coefficients, href and
// sref. None of these enters TP_setupGeneration, so changing one does not move the generation.
void TP_caloricData(double out[TP_NCALORIC])
{
    for (const TPComponent& c : tpComp) {
        *out++ = c.M;
        for (double k : c.ig) *out++ = k;
        *out++ = c.href;
        *out++ = c.sref;
    }
}

// --- message channels ---------------------------------------------------------

namespace {

// Formatting switched to the C locale for the duration of one print, so that
// a program that set its own numeric locale still gets "1.5", never "1,5".
class CLocale {
 public:
    CLocale()
    {
        // Created once and kept for the life of the program. If creation fails, old_ stays null
        // and printing goes on in the current locale.
        static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        // uselocale acts on the calling thread only and returns the locale it replaces, which the
        // destructor puts back.
        old_ = c ? uselocale(c) : static_cast<locale_t>(nullptr);
    }
    ~CLocale()
    {
        if (old_) uselocale(old_);
    }
    // A copy would restore the old locale a second time, possibly in the middle of another print.
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

 private:
    locale_t old_;
};

// Counts calls of tpPrint and tpPrintLog, not lines of text; tpLog leaves it alone. The start
// estimates compare it before and after a calculation and keep only results that printed nothing.
unsigned long printedLines = 0;
bool keeping = true;

}  // namespace

void TP_setkeeping(int on) { keeping = on != 0; }

int TP_keeping() { return keeping ? 1 : 0; }

unsigned long TP_printed() { return printedLines; }

void tpPrint(const char* format, ...)
{
    ++printedLines;
    CLocale c;
    va_list ap;
    va_start(ap, format);
    std::vfprintf(stdout, format, ap);
    va_end(ap);
}

void tpLog(int level, const char* format, ...)
{
    if (!tpPkg.log || tpPkg.loglevel < level) return;
    CLocale c;
    va_list ap;
    va_start(ap, format);
    std::vfprintf(tpPkg.log, format, ap);
    va_end(ap);
}

void tpPrintLog(const char* format, ...)
{
    ++printedLines;
    CLocale c;
    va_list ap;
    va_start(ap, format);
    if (tpPkg.log) {
        // vfprintf uses up its argument list, so the log gets a copy and the original is left for
        // stdout.
        va_list aq;
        va_copy(aq, ap);
        std::vfprintf(tpPkg.log, format, aq);
        va_end(aq);
    }
    std::vfprintf(stdout, format, ap);
    va_end(ap);
}

void TP_error(int err, const char* rout, const char* errtext)
{
    // Goes through tpPrint, so one error raises the printed count by three.
    tpPrint("err = %d\n", err);
    tpPrint("rout = %s\n", rout);
    tpPrint("errtext = %s\n", errtext);
}

// --- set-up ---------------------------------------------------------------------

int TP_setlog(int level)
{
    // Only stores the level. The file itself is opened or closed by the next TP_init.
    tpPkg.loglevel = level;
    return 0;
}

int TP_default()
{
    TPPackage& s = tpPkg;
    s.first = 0;
    s.last = TP_NC - 1;
    // A level set before TP_init survives the reset, which is how TP_init knows whether to open
    // the log; only a negative one is raised to 0.
    if (s.loglevel < 0) s.loglevel = 0;
    s.thermo = 1;
    s.psatcode = 5;
    s.refcode = 1;
    s.rootmode = 1;
    s.substitute[0] = s.substitute[1] = 0;
    // With checking on, the bubble and dew routines make their own start estimates, but TP_flash
    // returns 1 without flashing. Turn it off before a flash.
    s.checking = 1;
    s.iter = 0;
    return 0;
}

int TP_init(const char* const* /*list*/, int count)
{
    TP_default();
    // The log is open exactly when the level was above 0 at the last
    // TP_init; a log left open by an earlier one is kept, not opened twice.
    if (tpPkg.loglevel > 0) {
        if (!tpPkg.log) tpPkg.log = std::fopen("TPLOG", "a+");
    } else {
        TP_close();
    }
    tpPkg.first = 0;
    // Narrows the full range set by TP_default: a count of 3 activates components 0 to 2, a count
    // of 0 or less still activates component 0, and too large a count stops at the last row.
    tpPkg.last = std::clamp(count, 1, TP_NC) - 1;
    CB_init();
    return 0;
}

int TP_close()
{
    if (tpPkg.log) {
        std::fclose(tpPkg.log);
        tpPkg.log = nullptr;
    }
    return 0;
}

int TP_setinteraction(int slot, int i, int j, double kij)
{
    if (slot < 0 || slot >= TP_NKIJ) return 1;
    tpPkg.kij[slot] = {i, j, kij};
    return 0;
}

// --- compositions ---------------------------------------------------------------

int TP_norm(TPComp& z)
{
    // Only active fractions are summed and scaled: 1 and 3 become 0.25 and 0.75. The negated test
    // below also turns away a NaN sum.
    double sum = 0.0;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) sum += z[i];
    // An empty composition has no proportions to keep: leave it as it is.
    if (!(sum > 0.0)) return 1;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) z[i] /= sum;
    return 0;
}

// Does not divide by the sum, so z must already be normalised. Equal parts of N2 and C1 give
// (28.013 + 16.043) / 2 = 22.028.
double TP_molw(const TPComp& z)
{
    double m = 0.0;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) m += z[i] * tpComp[i].M;
    return m;
}

// --- ideal gas ------------------------------------------------------------------

namespace {

// Tests against the whole table, not the active range, so inactive components can be queried too.
bool validComponent(int i) { return i >= 0 && i < TP_NC; }

}  // namespace

// The temperature derivative of the polynomial in TP_hid, term by term; the two must change
// together. The factor 1000 M turns kJ/kg into J/kmol.
double TP_cpid(double T, int i)
{
    if (!validComponent(i)) return 0.0;
    const TPComponent& c = tpComp[i];
    const double* k = c.ig;
    return 1000.0 * c.M * (k[1] + T * (2 * k[2] + T * (3 * k[3] + T * (4 * k[4] + T * 5 * k[5]))));
}

double TP_hid(double T, int i)
{
    if (!validComponent(i)) return 0.0;
    const TPComponent& c = tpComp[i];
    const double* k = c.ig;
    return 1000.0 * c.M * (k[0] + T * (k[1] + T * (k[2] + T * (k[3] + T * (k[4] + T * k[5]))))) +
           c.href;
}

// Integrates cp/T term by term, hence the factors 2, 3/2, 4/3 and 5/4 and the logarithm for k[1].
// The pressure term vanishes at p = 1000.
double TP_sid(double T, double p, int i)
{
    if (!validComponent(i)) return 0.0;
    const TPComponent& c = tpComp[i];
    const double* k = c.ig;
    const double poly =
        k[1] * std::log(std::fabs(T)) + T * (2 * k[2] + T * (1.5 * k[3] + T * (4.0 / 3.0 * k[4] +
                                                                              T * 1.25 * k[5])));
    return 1000.0 * c.M * poly - TP_R * std::log(std::fabs(p) / 1000.0) + c.sref;
}

// Sums over the components skip those whose fraction is 0: they add exactly
// nothing (their terms are finite) and cost the time of the others.

double TP_cpidmix(double T, const TPComp& z)
{
    double cp = 0.0;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i)
        if (z[i] != 0.0) cp += z[i] * TP_cpid(T, i);
    return cp;
}

int TP_hidmix(double T, const TPComp& z, TPOut& out, int iT, int iP, int iN)
{
    double h = 0.0;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) {
        // When composition derivatives are wanted, absent components are worked out as well, since
        // their out[3 + i] entries must be filled.
        if (z[i] == 0.0 && iN < 1) continue;
        const double hi = TP_hid(T, i);
        if (z[i] != 0.0) h += z[i] * hi;
        if (iN >= 1) out[3 + i] = hi;
    }
    out[0] = h;
    if (iT >= 1) out[1] = TP_cpidmix(T, z);
    if (iP >= 1) out[2] = 0.0;
    return 0;
}

int TP_sidmix(double T, double p, const TPComp& z, TPOut& out, int iT, int iP, int iN)
{
    double s = 0.0;
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) {
        if (z[i] == 0.0 && iN < 1) continue;
        // A fraction of 0 enters the mixing term as 1e-35, so z ln z stays 0.
        const double zi = std::fabs(z[i]) < 1e-35 ? 1e-35 : z[i];
        // ln 1e-35 is about -80.6, so an absent component's partial entropy is large but finite.
        const double si = TP_sid(T, p, i) - TP_R * std::log(zi);
        if (z[i] != 0.0) s += z[i] * si;
        if (iN >= 1) out[3 + i] = si;
    }
    out[0] = s;
    if (iT >= 1) out[1] = TP_cpidmix(T, z) / T;
    // Each component contributes -R/p times its fraction, so this holds for fractions that sum to
    // one.
    if (iP >= 1) out[2] = -TP_R / p;
    return 0;
}

// --- vapour pressures -------------------------------------------------------------

namespace {

// Natural-log form in kelvin and mmHg; 133.3224 converts to Pa. N2 at 77 K: exp(14.9542 - 588.72 /
// 70.4) is about 729 mmHg, or 97 kPa.
double antoine(const TPComponent& c, double T)
{
    return 133.3224 * std::exp(c.antoine[0] - c.antoine[1] / (T + c.antoine[2]));
}

// Gives Pc at Tc and about 0.0044 Pc at half of Tc. The floor keeps the result above zero at low
// temperatures, where the exponential would vanish.
double simpleExp(const TPComponent& c, double T)
{
    return std::max(c.Pc * std::exp(5.42 * (1.0 - c.Tc / T)), 1e-6);
}

}  // namespace

double TP_psat(int i, double T)
{
    if (!validComponent(i)) return 0.0;
    const TPComponent& c = tpComp[i];
    const int method = tpPkg.psatcode;
    // Only reports; the calculation carries on with the chosen method.
    if (method >= 1 && method <= 3 && c.hypothetical)
        TP_error(10, "TP_psat", "This 'psatcode' can not be used for hypotetic components");
    const bool inRange = tpInside(T, c.antTmin, c.antTmax);
    switch (method) {
    case 1:
        return antoine(c, T);
    case 2:
        // Method 2 still extrapolates after its message, whereas method 3 changes to the simple
        // exponential.
        if (!inRange)
            TP_error(1, "TP_psat", "Temperature out of valid range for Antoine equation");
        return antoine(c, T);
    case 3:
        if (inRange) return antoine(c, T);
        TP_error(1, "TP_psat", "Temperature out of valid range for Antoine equation");
        return simpleExp(c, T);
    case 4:
        return simpleExp(c, T);
    case 5: {
        // Both branches meet at Pc: at Tr = 1 the logarithm is 0 and 36 - 35 - 1 cancels. The
        // lower branch is repeated with its slope in reducedVapourPressure, so change both
        // together.
        const double Tr = T / c.Tc;
        double lnPr;
        if (T <= c.Tc) {
            const double lnTr = std::log(Tr);
            lnPr = (5.81 + 4.92 * c.omega) * lnTr -
                   0.0838 * (2.06 + 4.92 * c.omega) *
                       (36.0 / Tr - 35.0 - std::pow(Tr, 6) + 42.0 * lnTr);
        } else {
            // Above the critical point: a pseudo vapour pressure above Pc, a
            // start value for iterations.
            const double e = -8.68 * std::pow(Tr - 1.8 + 6.2 * c.Zc, 2);
            // Below 1e-30 the term is dropped as negligible. C1 at Tr = 2 has e of about -33.3, so
            // q is 0.
            const double q = e <= -30.0 ? 0.0 : std::pow(10.0, e);
            lnPr = -(16.26 - 73.85 * c.Zc + 90.0 * c.Zc * c.Zc) * (1.0 - Tr) / Tr - q;
        }
        return c.Pc * std::exp(lnPr);
    }
    default:
        return 0.0;
    }
}

int TP_kideal(double T, double p, TPComp& K)
{
    // Raoult's law K-values, independent of composition; p must not be zero. Entries outside the
    // active range are left untouched.
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) K[i] = TP_psat(i, T) / p;
    return 0;
}
