// PRSV1 module core: record selection, accessors, range check, root finder
// and the equation of state with its ideal-gas and residual functions.
#include <cmath>
#include <cstring>

#include "hxlib_routines.h"
#include "prsv1_int.h"

using namespace prsv1;

const PRSV1ConstRecord* prsv1Cur = nullptr;

int SelectPRSV1Const(int refrig)
{
    if (!RoutineEnter(HXR_SelectPRSV1Const, kSource, __LINE__, refrig)) return hxlibStatus;
    prsv1Cur = nullptr;
    for (const PRSV1ConstRecord& r : prsv1Records) {
        if (r.id == refrig) {
            prsv1Cur = &r;
            break;
        }
    }
    if (prsv1Cur == nullptr) {
        prsv1Cur = &prsv1Records[0];
        ErrorRaise(4);
    }
    RoutineLeave();
    return hxlibStatus;
}

void PRSV1UseRecord(const PRSV1ConstRecord* rec)
{
    prsv1Cur = rec;
}

// --- accessors ------------------------------------------------------------------

HxRecordLimits ConstRecordLimits_PRSV1()
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    return {r.dvliq.tmin, r.dvliq.tmax, r.dvgas.tmin, r.dvgas.tmax, r.tcliq.tmin,
            r.tcliq.tmax, r.tcgas.tmin, r.tcgas.tmax, r.stliq.tmin, r.stliq.tmax};
}

double Tsatmin_PRSV1() { return prsv1Cur->tsatmin; }
double Tsatmax_PRSV1() { return prsv1Cur->tsatmax; }
double Tgasmax_PRSV1() { return prsv1Cur->tgasmax; }
double Vmin_PRSV1() { return prsv1Cur->vmin; }
double Vmax_PRSV1() { return prsv1Cur->vmax; }
double Hmin_PRSV1() { return prsv1Cur->hmin; }
double Hmax_PRSV1() { return prsv1Cur->hmax; }
double Smin_PRSV1() { return prsv1Cur->smin; }
double Smax_PRSV1() { return prsv1Cur->smax; }
double Psatmin_PRSV1() { return prsv1Cur->psatmin; }
double Psatmax_PRSV1() { return prsv1Cur->psatmax; }
double Pgasmax_PRSV1() { return prsv1Cur->psatmax; }
double MOLW_PRSV1() { return prsv1Cur->molw; }
double Tcrit_PRSV1() { return prsv1Cur->tcrit; }
double Pcrit_PRSV1() { return prsv1Cur->pcrit; }
double Vcrit_PRSV1() { return prsv1Cur->vcrit; }
double DVTliqmin_PRSV1() { return prsv1Cur->dvliq.tmin; }
double DVTliqmax_PRSV1() { return prsv1Cur->dvliq.tmax; }
double DVTgasmin_PRSV1() { return prsv1Cur->dvgas.tmin; }
double DVTgasmax_PRSV1() { return prsv1Cur->dvgas.tmax; }
double TCTliqmin_PRSV1() { return prsv1Cur->tcliq.tmin; }
double TCTliqmax_PRSV1() { return prsv1Cur->tcliq.tmax; }
double TCTgasmin_PRSV1() { return prsv1Cur->tcgas.tmin; }
double TCTgasmax_PRSV1() { return prsv1Cur->tcgas.tmax; }
double STTliqmin_PRSV1() { return prsv1Cur->stliq.tmin; }
double STTliqmax_PRSV1() { return prsv1Cur->stliq.tmax; }

// --- range check ------------------------------------------------------------------

int Check_Range_PRSV1(const char* routine, int argno, double value, double min, double max)
{
    (void)routine;
    if (hxlibInputCheck == 0) return 0;
    int kind;  // 0 accepted, 1 empty range, 2 low, 3 high
    if (std::fabs(min - max) < 1e-5)
        kind = 1;
    else if (value < min)
        kind = 2;
    else if (value > max)
        kind = 3;
    else
        kind = 0;
    if (kind == 0) return 0;
    if (argno >= 1 && argno <= 3) hxlibStatus = kind == 1 ? 1 : 10 * argno + (kind == 3 ? 1 : 0);
    return hxlibStatus;
}

// --- root finder ------------------------------------------------------------------

double SolveFunc_PRSV1(int funcno, double x, double target, double aux)
{
    switch (funcno) {
    case 1: return PsatliqT_PRSV1(x) - target;
    case 2: return PsatgasT_PRSV1(x) - target;
    case 3: return HgasTP_PRSV1(x, aux) - target;
    case 4: return HsatliqT_PRSV1(x) - target;
    case 5: return SsatliqT_PRSV1(x) - target;
    case 6: return SgasTP_PRSV1(x, aux) - target;
    case 7: return HgasTP_PRSV1(target, x) - aux;
    case 8: return SgasTP_PRSV1(target, x) - aux;
    case 9: return SsatgasT_PRSV1(x) - target;
    case 10: return VsatgasT_PRSV1(x) - target;
    case 11: return VgasTP_PRSV1(x, aux) - target;
    case 12: return SgasTV_PRSV1(x, aux) - target;
    default: return 0.0;
    }
}

double Solve_PRSV1(const char* routine, int funcno, double tol, double x1, double x2, double target,
                   double aux)
{
    (void)routine;
    // The trial points may fail their own range checks; a converged solve
    // hands back the status word as it found it.
    const int32_t before = hxlibStatus;
    double f1 = SolveFunc_PRSV1(funcno, x1, target, aux);
    double f2 = SolveFunc_PRSV1(funcno, x2, target, aux);
    double fprev = 0.0;
    // The last trial point with its residual as evaluated (the ends'
    // residuals are halved by the Illinois rule and no longer give a slope).
    double xa = x2, fa = f2;
    for (int pass = 1; pass < 500; ++pass) {
        const double x = (f2 * x1 - f1 * x2) / (f2 - f1);
        if (!std::isfinite(x)) break;
        const double f = SolveFunc_PRSV1(funcno, x, target, aux);
        const double slope = (f - fa) / (x - xa);
        xa = x;
        fa = f;
        const bool small = std::fabs(f) <= 1e-6;
        // The ends are replaced by the sign of the residual, so once they
        // enclose the root they may lie in either order: the bracket is
        // narrow by its width, not by the signed difference.
        if (std::fabs(x2 - x1) < tol || small) {
            // Ends without a sign change between them can close in on a
            // point that is no root; the point counts only when the secant
            // through the last two trial points puts the root within tol of it.
            const bool near = std::isfinite(slope) && slope != 0.0 && std::fabs(f / slope) < tol;
            // (signs, not the product: halved residuals can underflow)
            const bool sameSign = (f1 > 0.0 && f2 > 0.0) || (f1 < 0.0 && f2 < 0.0);
            if (sameSign && !small && !near) {
                hxlibStatus = 1;
                return x;
            }
            hxlibStatus = before;
            return x;
        }
        if (f * f1 < 0) {
            if (fprev * f2 > 0) f1 /= 2;
            fprev = f2;
            x2 = x;
            f2 = f;
        } else {
            if (fprev * f1 > 0) f2 /= 2;
            fprev = f1;
            x1 = x;
            f1 = f;
        }
    }
    hxlibStatus = 1;
    return 0.0;
}

// --- alpha function and mixing rules -----------------------------------------------

namespace {

// The factor that multiplies kappa1 in kappa, with its first two derivatives
// in Tr. Up to Tr 0.7 it is Stryjek and Vera's (1 + sqrt Tr)(0.7 - Tr).
// Switched off at 0.7, its slope would jump there, and with it da/dT and
// every residual enthalpy and entropy: the saturated liquid would step by a
// few kJ/kg at each component's 0.7 Tc. Above 0.7 it therefore fades out by
// the component's critical temperature, along the quintic that takes over
// its value, slope and curvature at 0.7 and ends at Tr 1 with value, slope
// and curvature zero: alpha stays twice continuously differentiable, and
// above Tr 1 kappa is kappa0 alone.
struct KappaTerm {
    double f, df, d2f;
};

constexpr double kSwitchTr = 0.7;
constexpr double kFadeWidth = 1.0 - kSwitchTr;

KappaTerm kappa1Term(double Tr)
{
    if (Tr <= kSwitchTr) {
        const double s = std::sqrt(Tr);
        return {(1.0 + s) * (kSwitchTr - Tr), 0.5 * (kSwitchTr - Tr) / s - (1.0 + s),
                -0.25 * (kSwitchTr - Tr) / (s * s * s) - 1.0 / s};
    }
    const double u = Tr - kSwitchTr;
    if (u >= kFadeWidth) return {0.0, 0.0, 0.0};
    // (m u + beta u^2)(1 - u/w)^3: slope m and curvature c at u = 0.
    const double w = kFadeWidth;
    const double m = -(1.0 + std::sqrt(kSwitchTr));
    const double c = -1.0 / std::sqrt(kSwitchTr);
    const double beta = 0.5 * c + 3.0 * m / w;
    const double P = u * (m + beta * u), dP = m + 2.0 * beta * u, d2P = 2.0 * beta;
    const double e = 1.0 - u / w;
    const double E = e * e * e, dE = -3.0 * e * e / w, d2E = 6.0 * e / (w * w);
    return {P * E, dP * E + P * dE, d2P * E + 2.0 * dP * dE + P * d2E};
}

}  // namespace

double Alpha_PRSV1(double T, int i)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    const double Tr = T / r.ctc[i];
    const double s = std::sqrt(Tr);
    const double kappa = r.ckappa0[i] + r.ckappa1[i] * kappa1Term(Tr).f;
    const double g = 1.0 + kappa * (1.0 - s);
    return g * g;
}

namespace {

// g = sqrt(alpha), kappa and their first two temperature derivatives.
struct AlphaParts {
    double g, dg, d2g;
};

AlphaParts alphaParts(double T, int i)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    const double Tc = r.ctc[i];
    const double Tr = T / Tc;
    const double s = std::sqrt(Tr);
    const KappaTerm t = kappa1Term(Tr);
    const double k1 = r.ckappa1[i];
    const double kappa = r.ckappa0[i] + k1 * t.f;
    const double dk = k1 * t.df / Tc;
    const double d2k = k1 * t.d2f / (Tc * Tc);
    AlphaParts a{};
    a.g = 1.0 + kappa * (1.0 - s);
    a.dg = dk * (1.0 - s) - 0.5 * kappa / (Tc * s);
    a.d2g = d2k * (1.0 - s) - dk / (Tc * s) + 0.25 * kappa / (Tc * Tc * s * s * s);
    return a;
}

// a(T) and its derivatives over the three components.
struct MixParts {
    double a, da, d2a;
};

MixParts computeMixParts(double T, int order);

// The mixture's a(T) of the last temperature, up to the derivative order it
// was computed to: the volume searches evaluate the equation many times at
// one temperature. Kept with what it was computed from (the temperature and
// the record's values that alphaParts and computeMixParts read), so that
// another record, or a record changed in place, is computed afresh.
struct MixKey {
    double v[1 + 5 * kPRSV1Components + kPRSV1Components * kPRSV1Components];

    MixKey(double T, const PRSV1ConstRecord& r)
    {
        double* out = v;
        *out++ = T;
        for (int i = 0; i < kPRSV1Components; ++i) {
            *out++ = r.ctc[i];
            *out++ = r.ckappa0[i];
            *out++ = r.ckappa1[i];
            *out++ = r.ca[i];
            *out++ = r.xmole[i];
            for (int j = 0; j < kPRSV1Components; ++j) *out++ = r.kij[i][j];
        }
    }
    bool operator==(const MixKey& o) const { return std::memcmp(v, o.v, sizeof v) == 0; }
};

struct MixCache {
    bool used = false;
    int order = -1;
    MixKey key{0.0, PRSV1ConstRecord{}};
    MixParts parts{};
};
MixCache g_mixCache;

MixParts mixParts(double T, int order)
{
    MixCache& c = g_mixCache;
    const MixKey key(T, *prsv1Cur);
    if (c.used && order <= c.order && c.key == key) return c.parts;
    const MixParts parts = computeMixParts(T, order);
    c.used = true;
    c.order = order;
    c.key = key;
    c.parts = parts;
    return parts;
}

MixParts computeMixParts(double T, int order)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    double A[kPRSV1Components], dA[kPRSV1Components], d2A[kPRSV1Components];
    for (int i = 0; i < kPRSV1Components; ++i) {
        const AlphaParts p = alphaParts(T, i);
        A[i] = r.ca[i] * p.g * p.g;
        dA[i] = r.ca[i] * 2.0 * p.g * p.dg;
        d2A[i] = r.ca[i] * (2.0 * p.dg * p.dg + 2.0 * p.g * p.d2g);
    }
    MixParts m{};
    for (int i = 0; i < kPRSV1Components; ++i) {
        for (int j = 0; j < kPRSV1Components; ++j) {
            const double w = r.xmole[i] * r.xmole[j] * (1.0 - r.kij[i][j]);
            const double AA = A[i] * A[j];
            const double root = std::sqrt(AA);
            m.a += w * root;
            if (order < 1) continue;
            const double cross = dA[i] * A[j] + A[i] * dA[j];
            m.da += w * cross / (2.0 * root);
            if (order < 2) continue;
            m.d2a += w * ((d2A[i] * A[j] + 2.0 * dA[i] * dA[j] + A[i] * d2A[j]) / (2.0 * root) -
                          cross * cross / (4.0 * AA * root));
        }
    }
    return m;
}

}  // namespace

double dAlphadT_PRSV1(double T, int i)
{
    const AlphaParts p = alphaParts(T, i);
    return 2.0 * p.g * p.dg;
}

double d2AlphadT2_PRSV1(double T, int i)
{
    const AlphaParts p = alphaParts(T, i);
    return 2.0 * p.dg * p.dg + 2.0 * p.g * p.d2g;
}

double Amix_PRSV1(double T) { return mixParts(T, 0).a; }
double dAmixdT_PRSV1(double T) { return mixParts(T, 1).da; }
double d2AmixdT2_PRSV1(double T) { return mixParts(T, 2).d2a; }

// --- equation of state ------------------------------------------------------------

namespace {

double molarVolume(double v)
{
    return v * prsv1Cur->molw / 1000.0;
}

}  // namespace

double EosPTV_PRSV1(double T, double v)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    const double vm = molarVolume(v);
    return kRu * T / (vm - r.bmix) - Amix_PRSV1(T) / ((vm - r.r1) * (vm - r.r2));
}

double EosdPdvTV_PRSV1(double T, double v)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    const double vm = molarVolume(v);
    const double a = Amix_PRSV1(T);
    const double d1 = vm - r.r1, d2 = vm - r.r2, db = vm - r.bmix;
    return (-kRu * T / (db * db) + a / (d1 * d1 * d2) + a / (d2 * d2 * d1)) * r.molw / 1000.0;
}

double EosdPdTTV_PRSV1(double T, double v)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    const double vm = molarVolume(v);
    return kRu / (vm - r.bmix) - dAmixdT_PRSV1(T) / ((vm - r.r1) * (vm - r.r2));
}

double RholiqT_PRSV1(double T)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    // The fit runs in the cube root of (1 - T/tcrit): no liquid at or above
    // the critical temperature, whether input checks are on or not.
    if (!(T < r.tcrit)) {
        hxlibStatus = 11;
        return kFail;
    }
    const double y = std::cbrt(1.0 - T / r.tcrit) - r.rholiqofs;
    const double* c = r.rholiq;
    return r.rhocrit * (c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4]))));
}

double EosVTP_PRSV1(double T, double p, int phase)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    if (!(p > 0.0) || !(T > 0.0)) {
        if (hxlibStatus == 0) hxlibStatus = 1;
        return kFail;
    }
    double vstart, clamp;
    if (phase == 2) {
        vstart = r.rgas * T / p;
        clamp = r.vgasmin;
    } else {
        const double rho = RholiqT_PRSV1(T);
        if (!(rho > 0.0)) {
            if (hxlibStatus == 0) hxlibStatus = 1;
            return kFail;
        }
        vstart = 1.0 / rho;
        clamp = r.vmin;
    }
    double v = vstart;
    RegulaFalsi2(EosPTV_PRSV1, &v, vstart / 10.0, T, 1e-10, clamp, 3, p);
    // The search ends when its ends lie within 1e-10 m3/kg; on the steep
    // liquid isotherm that still leaves the pressure visibly off, so a few
    // Newton steps finish the root where the search left it.
    for (int step = 0; step < 4; ++step) {
        const double miss = EosPTV_PRSV1(T, v) - p;
        if (std::fabs(miss) <= 1e-9 * p) break;
        const double next = v - miss / EosdPdvTV_PRSV1(T, v);
        if (!std::isfinite(next) || next < clamp || std::fabs(next - v) > 1e-3 * v) break;
        v = next;
    }
    // The search may stop on its clamp or its step limit short of a root.
    if (!(std::fabs(EosPTV_PRSV1(T, v) - p) <= 1e-6 * p)) hxlibStatus = 1;
    return v;
}

double PbubT_PRSV1(double T)
{
    const double* c = prsv1Cur->pbubfit;
    return std::exp(c[0] + c[1] / T + c[2] * std::log(T) + c[3] * T * T);
}

double PdewT_PRSV1(double T)
{
    const double* c = prsv1Cur->pdewfit;
    return std::exp(c[0] + c[1] / T + c[2] * std::log(T) + c[3] * T * T);
}

// --- ideal gas ----------------------------------------------------------------------

double CP0gasT_PRSV1(double T)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    double sum = 0.0;
    for (int i = 0; i < r.ncomp; ++i) {
        double poly = 0.0;
        for (int k = 5; k >= 0; --k) poly = poly * T + r.ccp0[k][i];
        sum += r.xmole[i] * kCal * poly;
    }
    return sum / r.molw;
}

double H0gasT_PRSV1(double T)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    double sum = 0.0;
    for (int i = 0; i < r.ncomp; ++i) {
        double poly = 0.0;
        for (int k = 5; k >= 0; --k) poly = poly * T + r.ccp0[k][i] / (k + 1);
        sum += r.xmole[i] * kCal * T * poly;
    }
    return sum / r.molw + r.href;
}

double S0gasTP_PRSV1(double T, double p)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    double sum = 0.0;
    for (int i = 0; i < r.ncomp; ++i) {
        double part = r.ccp0[0][i] * std::log(T);
        double Tk = 1.0;
        for (int k = 1; k <= 5; ++k) {
            Tk *= T;
            part += r.ccp0[k][i] * (Tk - 1.0) / k;
        }
        sum += r.xmole[i] * kCal * part;
    }
    return (sum - 8.3143 * std::log(p)) / r.molw + r.sref;
}

double CV0gasT_PRSV1(double T)
{
    return CP0gasT_PRSV1(T) - prsv1Cur->rgas;
}

// --- residual functions ----------------------------------------------------------

namespace {

// ln((vm - r2)/(vm - r1)) / (r2 - r1).
double logTerm(double v)
{
    const PRSV1ConstRecord& r = *prsv1Cur;
    const double vm = molarVolume(v);
    return std::log((vm - r.r2) / (vm - r.r1)) / (r.r2 - r.r1);
}

}  // namespace

double ResGTV_PRSV1(double T, double v)
{
    const double vm = molarVolume(v);
    return std::log(vm / (vm - prsv1Cur->bmix)) + Amix_PRSV1(T) * logTerm(v) / (kRu * T);
}

double ResGdTTV_PRSV1(double T, double v)
{
    const MixParts m = mixParts(T, 1);
    return (m.da / (kRu * T) - m.a / (kRu * T * T)) * logTerm(v);
}

double ResGdT2TV_PRSV1(double T, double v)
{
    const MixParts m = mixParts(T, 2);
    return (m.d2a / (kRu * T) - 2.0 * m.da / (kRu * T * T) + 2.0 * m.a / (kRu * T * T * T)) * logTerm(v);
}

double HresTVP_PRSV1(double T, double v, double p)
{
    const double R = prsv1Cur->rgas;
    const double Z = p * v / (R * T);
    return R * T * (Z - 1.0) - R * T * T * ResGdTTV_PRSV1(T, v);
}

double SresTVP_PRSV1(double T, double v, double p)
{
    const double R = prsv1Cur->rgas;
    const double Z = p * v / (R * T);
    return -R * (T * ResGdTTV_PRSV1(T, v) + ResGTV_PRSV1(T, v) - std::log(Z));
}

double CPresTV_PRSV1(double T, double v)
{
    const double R = prsv1Cur->rgas;
    const double dpdT = EosdPdTTV_PRSV1(T, v);
    return -R * T * (2.0 * ResGdTTV_PRSV1(T, v) + T * ResGdT2TV_PRSV1(T, v)) -
           T * dpdT * dpdT / EosdPdvTV_PRSV1(T, v) - R;
}
