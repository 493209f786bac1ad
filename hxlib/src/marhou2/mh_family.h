// What the two later Martin-Hou modules (MH1 and MH2) share: the argument
// range check, the Illinois root finder, the five-term Martin-Hou equation of
// state with its residual functions, the temperature fits of the transport
// properties with the library's extrapolation options, and every property
// routine whose method is the same in both modules.
//
// A module describes itself by a traits class (its record type and current
// record, its units, the brackets of its solves and the routines it computes
// its own way) and gets the shared routines from Family<Traits>; its public
// routines (HgasTP_MH2 ...) are thin entry points over them, from the list
// in mh_family_routines.h.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "gascorr.h"
#include "hxlib_core.h"
#include "hxlib_models.h"
#include "mh_family_routines.h"

namespace mhfam {

constexpr double kFail = -1.0;          // what a routine returns when it fails
constexpr double kSolveCrit = 0.01;     // bracket width that ends the property solves
constexpr int kVolumeEvaluations = 10000;

// Range check of argument pno (1, 2 or 3) against [min, max]: 0 when
// accepted (or input checking is off), else the status written: 10/11,
// 20/21, 30/31 below/above, 1 for a range narrower than 1e-5.
int32_t checkRange(int32_t pno, double val, double min, double max);

// v itself when it is a number; otherwise -1 and, unless a failure is
// already reported, status 1. No routine hands NaN or infinity to a caller.
double valueOrFail(double v);

// The record selection of a module: the record of refrigerant-table index
// `refrig` becomes current. An index without a record makes the first
// ("None") current, and a record whose coefficients are not supplied is
// refused; both raise error 4 (status 6). With an error pending and a
// nonzero panic level nothing changes. Returns the status word.
template <class Rec, int N>
int32_t selectRecord(int routine, const char* source, int line, int32_t refrig, const Rec (&table)[N],
                     const Rec*& cur)
{
    if (!RoutineEnter(routine, source, line, refrig)) return hxlibStatus;
    cur = nullptr;
    for (const Rec& r : table) {
        if (r.id == refrig) {
            cur = &r;
            break;
        }
    }
    if (cur == nullptr) cur = &table[0];
    if (cur->id != refrig || !cur->supplied) ErrorRaise(HXERR_REFRIG);
    RoutineLeave();
    return hxlibStatus;
}

// --- temperature fits of the transport properties --------------------------

template <class Fit>
constexpr int fitCapacity()
{
    return static_cast<int>(std::extent<decltype(Fit::c)>::value);
}

// c[0] + c[1] y + ... + c[n-1] y^(n-1) by Horner's rule.
template <class Fit>
double fitPoly(const Fit& f, double y)
{
    int n = f.n;
    if (n > fitCapacity<Fit>()) n = fitCapacity<Fit>();
    double r = 0.0;
    for (int i = n - 1; i >= 0; --i) r = r * y + f.c[i];
    return r;
}

// A fit evaluated at t through `form` (the fit's own formula, without any
// check). The range [tmin, tmax] is tested on t - shift (the limits are in
// degrees Celsius; shift is 273.15 for a routine that takes kelvin). Outside
// it the extrapolation option decides: the formula anyway, the value at the
// violated limit, the straight line through the values 1 and 2 degrees
// inside it, or -1; the range status stays set. A fit with an empty range,
// or without coefficients where its form reads them, has no value at all:
// -1 and status 1.
template <class Fit>
double fitValue(const Fit& fit, double t, double shift, double (*form)(double), bool readsCoefficients = true)
{
    if ((readsCoefficients && fit.n <= 0) || std::fabs(fit.tmax - fit.tmin) < 1e-5) {
        hxlibStatus = 1;
        return kFail;
    }
    if (checkRange(1, t - shift, fit.tmin, fit.tmax) == 0 || hxlibExtOption == HX_EXT_EXTEND)
        return valueOrFail(form(t));
    const int32_t status = hxlibStatus;
    const double lo = fit.tmin + shift, hi = fit.tmax + shift;
    double v = kFail;
    if (hxlibExtOption == HX_EXT_LIMIT) {
        if (status == 10) v = form(lo);
        if (status == 11) v = form(hi);
    } else if (hxlibExtOption == HX_EXT_EXTRA && (status == 10 || status == 11)) {
        v = ExtrapolateLinear(form, status, t, lo, hi);
    }
    hxlibStatus = status;
    return std::isfinite(v) ? v : kFail;
}

// A fit form the module does not know: no value (status 1).
inline double unknownForm()
{
    hxlibStatus = 1;
    return kFail;
}

// --- root finder -------------------------------------------------------------

// Illinois regula falsi for residual(x) = 0 between x1 and x2, at most
// `steps` steps. It ends at a residual below 1e-6 or once the bracket is
// narrower than crit; the latter counts only for ends whose residuals differ
// in sign. A converged search leaves the status word as it found it (range
// failures of trial points do not outlive it); a failed one (step limit,
// narrowing without a root, no number) reports status 1 unless a failure
// was reported before and returns 0.0.
template <class F>
double illinois(F&& residual, double crit, double x1, double x2, int steps)
{
    const int32_t before = hxlibStatus;
    double xlo = x1, xhi = x2;
    double flo = residual(xlo), fhi = residual(xhi);
    if (xhi < xlo) {
        std::swap(xlo, xhi);
        std::swap(flo, fhi);
    }
    const bool bracketed = flo * fhi <= 0.0;
    double fprev = 0.0;
    for (int i = 1; i <= steps; ++i) {
        const double x = (fhi * xlo - flo * xhi) / (fhi - flo);
        const double f = residual(x);
        if (!std::isfinite(x) || !std::isfinite(f)) break;
        const bool root = std::fabs(f) < 1e-6;
        if (root || xhi - xlo < crit) {
            if (!root && !bracketed) break;
            hxlibStatus = before;
            return x;
        }
        if (f * flo < 0) {
            if (fprev * fhi > 0) flo /= 2;
            fprev = fhi;
            fhi = f;
            xhi = x;
        } else {
            if (fprev * flo > 0) fhi /= 2;
            fprev = flo;
            flo = f;
            xlo = x;
        }
    }
    hxlibStatus = before != 0 ? before : 1;
    return 0.0;
}

// --- equation of state ---------------------------------------------------------

// p = R T/(v - b) + sum over i = 2..5 of F_i(T)/(v - b)^i with
// F_i = A_i + B_i T + C_i exp(-k T/Tc), in the module's units. `energy` is
// the energy of one pressure x volume unit in kJ (1 for kPa m3, 100 for
// bar m3): the residual enthalpy, entropy and heat capacity come out in kJ.
struct MartinHou {
    const double* A;
    const double* B;
    const double* C;
    double b, k, Tc, R, energy;

    // F_i, F_i' and F_i'' for i = j + 2.
    double F(int j, double T) const { return A[j] + B[j] * T + C[j] * std::exp(-k * T / Tc); }
    double dF(int j, double T) const { return B[j] - k / Tc * C[j] * std::exp(-k * T / Tc); }
    double d2F(int j, double T) const { return k / Tc * k / Tc * C[j] * std::exp(-k * T / Tc); }

    double pressure(double T, double v) const;
    double dpdv(double T, double v) const;
    double dpdT(double T, double v) const;
    // The gas volume at (T, p): Newton's method from the ideal gas, kept on
    // the gas branch of the isotherm; *ok is false when there is no gas
    // root (the pressure lies above the gas branch), at the evaluation
    // limit, when it leaves the numbers or lands at or below b.
    double volume(double T, double p, bool* ok) const;

    // The residual Helmholtz energy over R T and its temperature derivatives.
    double G(double T, double v) const;
    double GT(double T, double v) const;
    double GTT(double T, double v) const;

    double hres(double T, double v, double p) const;
    double sres(double T, double v, double p) const;
    double cpres(double T, double v) const;
};

template <class Rec>
MartinHou eosOf(const Rec& r, double energy)
{
    return MartinHou{r.eosA, r.eosB, r.eosC, r.eosb, r.eosk, r.tcrit, r.rgas, energy};
}

// Bracket margins of the solves that differ between the modules.
struct Margins {
    double lo;  // added to the lower end
    double hi;  // taken off the upper end
};

struct Brackets {
    Margins liqH;    // TsatliqH over [tsatmin + lo, tsatmax - hi]
    Margins gasS;    // TsatgasS
    Margins gasV;    // TsatgasV
    Margins gasHP;   // TgasHP over [dew temperature + lo, tgasmax - hi]
    Margins gasSP;   // TgasSP
    Margins gasVP;   // TgasVP: base = dew temperature + lo; [base + 1, tgasmax - hi]
    double svBase;   // TgasSV: base = (TgasVP or TsatgasV) + svBase
    Margins gasSV;   //   over [base + lo, tgasmax - hi]
    Margins pgasTS;  // PgasTS over [psatmin + lo, top], top = dew pressure - hi
};

// --- the shared routines ----------------------------------------------------

template <class Tr>
struct Family {
    using Rec = typename Tr::Record;

    static const Rec& r() { return *Tr::cur(); }

    // No record, or one whose coefficients are not supplied: status 1.
    static bool missing()
    {
        const Rec* c = Tr::cur();
        if (c != nullptr && c->supplied) return false;
        hxlibStatus = 1;
        return true;
    }

    static bool rejects(int32_t pno, double v, double lo, double hi) { return checkRange(pno, v, lo, hi) != 0; }
    static bool rejectsSatT(double T) { return rejects(1, T, r().tsatmin, r().tsatmax); }
    static bool rejectsGasT(double T) { return rejects(1, T, r().tsatmin, r().tgasmax); }
    static bool rejectsP(int32_t pno, double p) { return rejects(pno, p, r().psatmin, r().psatmax); }

    static MartinHou eos() { return eosOf(r(), Tr::kEnergy); }

    // A field of the current record.
    static double field(double Rec::*f)
    {
        if (missing()) return kFail;
        return r().*f;
    }

    // The transport-fit limits that the library's limit queries read.
    static HxRecordLimits ConstRecordLimits()
    {
        if (missing()) return HxRecordLimits{kFail, kFail, kFail, kFail, kFail, kFail, kFail, kFail, kFail, kFail};
        const Rec& c = r();
        return HxRecordLimits{c.dvliq.tmin, c.dvliq.tmax, c.dvgas.tmin, c.dvgas.tmax, c.tcliq.tmin,
                              c.tcliq.tmax, c.tcgas.tmin, c.tcgas.tmax, c.stliq.tmin, c.stliq.tmax};
    }

    static double Tsatmin() { return field(&Rec::tsatmin); }
    static double Tsatmax() { return field(&Rec::tsatmax); }
    static double Tgasmax() { return field(&Rec::tgasmax); }
    static double Vmin() { return field(&Rec::vmin); }
    static double Vmax() { return field(&Rec::vmax); }
    static double Hmin() { return field(&Rec::hmin); }
    static double Hmax() { return field(&Rec::hmax); }
    static double Smin() { return field(&Rec::smin); }
    static double Smax() { return field(&Rec::smax); }
    static double Psatmin() { return field(&Rec::psatmin); }
    static double Psatmax() { return field(&Rec::psatmax); }
    // The gas routines take the saturation range's pressures.
    static double Pgasmax() { return field(&Rec::psatmax); }
    static double MOLW() { return field(&Rec::molw); }
    static double Tcrit() { return field(&Rec::tcrit); }
    static double Pcrit() { return field(&Rec::pcrit); }
    static double Vcrit() { return field(&Rec::vcrit); }
    static double DVTliqmin() { return ConstRecordLimits().dvliqMin; }
    static double DVTliqmax() { return ConstRecordLimits().dvliqMax; }
    static double DVTgasmin() { return ConstRecordLimits().dvgasMin; }
    static double DVTgasmax() { return ConstRecordLimits().dvgasMax; }
    static double TCTliqmin() { return ConstRecordLimits().tcliqMin; }
    static double TCTliqmax() { return ConstRecordLimits().tcliqMax; }
    static double TCTgasmin() { return ConstRecordLimits().tcgasMin; }
    static double TCTgasmax() { return ConstRecordLimits().tcgasMax; }
    static double STTliqmin() { return ConstRecordLimits().stMin; }
    static double STTliqmax() { return ConstRecordLimits().stMax; }

    // The range check; the caller's name is not used.
    static int32_t Check_Range(const char*, int32_t pno, double val, double min, double max)
    {
        return checkRange(pno, val, min, max);
    }

    // --- solver --------------------------------------------------------------

    static double SolveFunc(int32_t FNo, double x, double p1, double p2)
    {
        switch (FNo) {
        case 1: return Tr::liqResidual(x) - p1;
        case 2: return Tr::gasResidual(x) - p1;
        case 3: return HgasTP(x, p2) - p1;
        case 4: return HsatliqT(x) - p1;
        case 5: return SsatliqT(x) - p1;
        case 6: return SgasTP(x, p2) - p1;
        case 7: return HgasTP(p1, x) - p2;
        case 8: return SgasTP(p1, x) - p2;
        case 9: return SsatgasT(x) - p1;
        case 10: return VsatgasT(x) - p1;
        case 11: return VgasTP(x, p2) - p1;
        case 12: return Tr::SgasTV(x, p2) - p1;
        default: return 0.0;
        }
    }

    // The root in x of residual FNo between x1 and x2; the caller's name is
    // not used.
    static double Solve(const char*, int32_t FNo, double Crit, double x1, double x2, double p1, double p2)
    {
        if (FNo < 1 || FNo > 12) {
            hxlibStatus = 1;
            return 0.0;
        }
        return illinois([&](double x) { return SolveFunc(FNo, x, p1, p2); }, Crit, x1, x2, Tr::kSolveSteps);
    }

    // The property routines' solves.
    static double solve(int32_t FNo, double x1, double x2, double p1, double p2 = 0.0)
    {
        return Solve(nullptr, FNo, kSolveCrit, x1, x2, p1, p2);
    }

    // --- equation of state -----------------------------------------------------

    static double EosPTV(double T, double v) { return missing() ? kFail : valueOrFail(eos().pressure(T, v)); }
    static double EosdPdvTV(double T, double v) { return missing() ? kFail : valueOrFail(eos().dpdv(T, v)); }
    static double EosdPdTTV(double T, double v) { return missing() ? kFail : valueOrFail(eos().dpdT(T, v)); }
    static double ResGTV(double T, double v) { return missing() ? kFail : valueOrFail(eos().G(T, v)); }
    static double ResGdTTV(double T, double v) { return missing() ? kFail : valueOrFail(eos().GT(T, v)); }
    static double ResGdT2TV(double T, double v) { return missing() ? kFail : valueOrFail(eos().GTT(T, v)); }
    static double HresTVP(double T, double v, double p) { return missing() ? kFail : valueOrFail(eos().hres(T, v, p)); }
    static double SresTVP(double T, double v, double p) { return missing() ? kFail : valueOrFail(eos().sres(T, v, p)); }
    static double CPresTV(double T, double v) { return missing() ? kFail : valueOrFail(eos().cpres(T, v)); }

    // The gas volume at (T, p); status 1 when the iteration found none.
    static double EosVTP(double T, double p)
    {
        if (missing()) return kFail;
        bool ok = false;
        const double v = eos().volume(T, p, &ok);
        if (!ok && hxlibStatus == 0) hxlibStatus = 1;
        return std::isfinite(v) ? v : kFail;
    }

    // Gas enthalpy, entropy and heat capacity at (T, p) on the equation.
    static double hgas(double T, double p)
    {
        const double v = EosVTP(T, p);
        return Tr::H0gasT(T) + eos().hres(T, v, p);
    }
    static double sgas(double T, double p)
    {
        const double v = EosVTP(T, p);
        return Tr::S0gasTP(T, p) + eos().sres(T, v, p);
    }
    static double cpgas(double T, double p) { return Tr::CP0gasT(T) + eos().cpres(T, EosVTP(T, p)); }

    // --- saturated liquid (bubble line) ---------------------------------------

    // tau = 1 - T/Tc of the liquid correlations; above the critical
    // temperature they have no value (status 11). `strict` also refuses Tc.
    static bool liquidTau(double T, double* tau, bool strict = false)
    {
        *tau = 1.0 - T / r().tcrit;
        if (*tau > 0.0 || (*tau == 0.0 && !strict)) return true;
        hxlibStatus = 11;
        return false;
    }

    static double TsatliqH(double h)
    {
        if (missing() || rejects(1, h, r().hmin, r().hliqmax)) return kFail;
        const Margins m = Tr::kBrackets.liqH;
        return solve(4, r().tsatmin + m.lo, r().tsatmax - m.hi, h);
    }

    static double TsatliqS(double s)
    {
        if (missing() || rejects(1, s, r().smin, r().sliqmax)) return kFail;
        return solve(5, r().tsatmin + 2.0, r().tsatmax - 2.0, s);
    }

    static double HsatliqT(double T)
    {
        double tau;
        if (missing() || rejectsSatT(T) || !liquidTau(T, &tau)) return kFail;
        const double y = std::cbrt(tau) - r().hliqofs;
        const double* e = r().hliq;
        return valueOrFail(e[0] + y * (e[1] + y * (e[2] + y * (e[3] + y * (e[4] + y * e[5])))));
    }

    static double SsatliqT(double T)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        return valueOrFail(SsatgasT(T) - (HsatgasT(T) - HsatliqT(T)) / T);
    }

    static double VsatliqT(double T)
    {
        double tau;
        if (missing() || rejectsSatT(T) || !liquidTau(T, &tau)) return kFail;
        const double x = std::cbrt(tau);
        const double* d = r().rholiq;
        return valueOrFail(1.0 / (Tr::liquidDensityScale() * (d[0] + x * (d[1] + x * (d[2] + x * (d[3] + x * d[4]))))));
    }

    static double CPsatliqT(double T)
    {
        double tau;
        if (missing() || rejectsSatT(T) || !liquidTau(T, &tau, true)) return kFail;
        const double y = std::cbrt(tau) - r().hliqofs;
        const double* e = r().hliq;
        const double dhdy = e[1] + y * (2 * e[2] + y * (3 * e[3] + y * (4 * e[4] + y * 5 * e[5])));
        return valueOrFail(dhdy * (-1.0 / (3.0 * r().tcrit * std::cbrt(tau) * std::cbrt(tau))));
    }

    // --- wet region --------------------------------------------------------------

    // (1 - x) liquid + x vapour, the pure phases at the ends.
    static double lever(double x, double liq, double gas)
    {
        if (x >= 1.0) return gas;
        if (x <= 0.0) return liq;
        return (1.0 - x) * liq + x * gas;
    }

    static double HlqgsTX(double T, double x)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        if (x >= 1.0) return HsatgasT(T);
        if (x <= 0.0) return HsatliqT(T);
        return valueOrFail(lever(x, HsatliqT(T), HsatgasT(T)));
    }

    static double xOf(double T, double h)
    {
        const double hl = HsatliqT(T), hg = HsatgasT(T);
        const double x = (h - hl) / (hg - hl);
        if (x <= 0.0) return 0.0;
        if (x >= 1.0) return 1.0;
        return x;
    }

    static double XlqgsTH(double T, double h)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        return valueOrFail(xOf(T, h));
    }

    static double DHlqgsT(double T)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        return valueOrFail(HsatgasT(T) - HsatliqT(T));
    }

    static double DHlqgsP(double p)
    {
        if (missing() || rejectsP(1, p)) return kFail;
        return valueOrFail(HsatgasT(Tr::TsatgasP(p)) - HsatliqT(Tr::TsatliqP(p)));
    }

    static double SlqgsTX(double T, double x)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        if (x >= 1.0) return SsatgasT(T);
        if (x <= 0.0) return SsatliqT(T);
        return valueOrFail(lever(x, SsatliqT(T), SsatgasT(T)));
    }

    static double SlqgsTH(double T, double h)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        return SlqgsTX(T, XlqgsTH(T, h));
    }

    // --- saturated vapour (dew line) -----------------------------------------------

    static double TsatgasS(double s)
    {
        if (missing() || rejects(1, s, r().sgasmin, r().sgasmax)) return kFail;
        const Margins m = Tr::kBrackets.gasS;
        return solve(9, r().tsatmin + m.lo, r().tsatmax - m.hi, s);
    }

    static double TsatgasV(double v)
    {
        if (missing() || rejects(1, v, r().vgasmin, r().vsatgasmax)) return kFail;
        const Margins m = Tr::kBrackets.gasV;
        return solve(10, r().tsatmin + m.lo, r().tsatmax - m.hi, v);
    }

    static double HsatgasT(double T)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        return valueOrFail(hgas(T, Tr::PsatgasT(T)));
    }

    static double SsatgasT(double T)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        return valueOrFail(sgas(T, Tr::PsatgasT(T)));
    }

    static double VsatgasT(double T)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        return EosVTP(T, Tr::PsatgasT(T));
    }

    static double CPsatgasT(double T)
    {
        if (missing() || rejectsSatT(T)) return kFail;
        return valueOrFail(cpgas(T, Tr::PsatgasT(T)));
    }

    // --- superheated gas -----------------------------------------------------------

    static double TgasHP(double h, double p)
    {
        if (missing() || rejects(1, h, r().hgasmin, r().hmax) || rejectsP(2, p)) return kFail;
        const Margins m = Tr::kBrackets.gasHP;
        return solve(3, Tr::TsatgasP(p) + m.lo, r().tgasmax - m.hi, h, p);
    }

    static double TgasSP(double s, double p)
    {
        if (missing() || rejects(1, s, r().sgasmin, r().smax) || rejectsP(2, p)) return kFail;
        const Margins m = Tr::kBrackets.gasSP;
        return solve(6, Tr::TsatgasP(p) + m.lo, r().tgasmax - m.hi, s, p);
    }

    static double TgasVP(double v, double p)
    {
        if (missing() || rejects(1, v, r().vgasmin, r().vmax) || rejectsP(2, p)) return kFail;
        const Margins m = Tr::kBrackets.gasVP;
        const double base = p <= r().psatmax ? Tr::TsatgasP(p) + m.lo : r().tsatmin;
        return solve(11, base + 1.0, r().tgasmax - m.hi, v, p);
    }

    static double TgasSV(double s, double v)
    {
        if (missing() || rejects(1, s, r().sgasmin, r().smax) || rejects(2, v, r().vgasmin, r().vmax)) return kFail;
        const double vl = VgasTP(r().tsatmin, r().psatmin);
        const double base =
            (v > vl ? TgasVP(v, r().psatmin) : TsatgasV(v)) + Tr::kBrackets.svBase;
        const Margins m = Tr::kBrackets.gasSV;
        return solve(12, base + m.lo, r().tgasmax - m.hi, s, v);
    }

    static double PgasTV(double T, double v)
    {
        if (missing() || rejectsGasT(T) || rejects(2, v, r().vgasmin, r().vmax)) return kFail;
        return valueOrFail(eos().pressure(T, v));
    }

    static double dPgasdvTV(double T, double v)
    {
        if (missing() || rejectsGasT(T) || rejects(2, v, r().vgasmin, r().vmax)) return kFail;
        return valueOrFail(eos().dpdv(T, v));
    }

    static double PgasTS(double T, double s)
    {
        if (missing() || rejectsGasT(T) || rejects(2, s, r().sgasmin, r().smax)) return kFail;
        const Margins m = Tr::kBrackets.pgasTS;
        const double top = (T < r().tsatmax ? Tr::PsatgasT(T) : r().psatmax) - m.hi;
        return solve(8, r().psatmin + m.lo, top, T, s);
    }

    static double HgasTP(double T, double p)
    {
        if (missing() || rejectsGasT(T) || Tr::rejectsGasPressure(p)) return kFail;
        return valueOrFail(hgas(T, p));
    }

    static double HgasSP(double s, double p)
    {
        if (missing() || rejects(1, s, r().sgasmin, r().smax) || rejectsP(2, p)) return kFail;
        return HgasTP(TgasSP(s, p), p);
    }

    static double SgasTP(double T, double p)
    {
        if (missing() || rejectsGasT(T) || rejectsP(2, p)) return kFail;
        return valueOrFail(sgas(T, p));
    }

    static double VgasTP(double T, double p)
    {
        if (missing() || rejectsGasT(T) || rejectsP(2, p)) return kFail;
        return EosVTP(T, p);
    }

    static double CPgasTP(double T, double p)
    {
        if (missing() || rejectsGasT(T) || rejectsP(2, p)) return kFail;
        return valueOrFail(cpgas(T, p));
    }

    // --- any phase -------------------------------------------------------------------

    // The temperature at pressure p from an enthalpy or entropy y: the
    // bubble temperature Tl for the liquid end, the dew temperature Tg for
    // the vapour end, linear in y between them; beyond them the gas and the
    // saturated-liquid inversions. The pressure is checked first.
    static double glideTemperature(double y, double p, double ymin, double ymax, double (*liq)(double),
                                   double (*vap)(double), double (*gas)(double, double),
                                   double (*liqInverse)(double))
    {
        if (missing() || rejectsP(2, p) || rejects(1, y, ymin, ymax)) return kFail;
        const double Tl = Tr::TsatliqP(p), Tg = Tr::TsatgasP(p);
        const double yl = liq(Tl), yg = vap(Tg);
        if (y > yg) return gas(y, p);
        if (y <= yl) return liqInverse(y);
        const double w = (y - yl) / (yg - yl);
        return valueOrFail((1.0 - w) * Tl + w * Tg);
    }

    static double TxHP(double h, double p)
    {
        if (missing()) return kFail;
        return glideTemperature(h, p, r().hmin, r().hmax, HsatliqT, HsatgasT, TgasHP, TsatliqH);
    }

    static double TxSP(double s, double p)
    {
        if (missing()) return kFail;
        return glideTemperature(s, p, r().smin, r().smax, SsatliqT, SsatgasT, TgasSP, TsatliqS);
    }

    static double HxSP(double s, double p)
    {
        if (missing() || rejects(1, s, r().smin, r().smax) || rejectsP(2, p)) return kFail;
        const double Tl = Tr::TsatliqP(p), Tg = Tr::TsatgasP(p);
        const double sl = SsatliqT(Tl), sg = SsatgasT(Tg);
        if (s > sg) return HgasSP(s, p);
        if (s < sl) return HsatliqT(Tl);
        const double w = (s - sl) / (sg - sl);
        return valueOrFail((1.0 - w) * HsatliqT(Tl) + w * HsatgasT(Tg));
    }

    // A property of (v, T) in any phase: the gas routine above the
    // saturation range or beyond the saturated-vapour volume, the lever
    // rule by volume in the wet region, the saturated liquid below it.
    template <class Gas, class Liq, class Vap>
    static double byVolume(double v, double T, Gas gas, Liq liq, Vap vap)
    {
        if (missing() || rejects(1, v, r().vmin, r().vmax) || rejects(2, T, r().tsatmin, r().tgasmax)) return kFail;
        if (T > r().tsatmax) return gas(T, v);
        const double vg = VsatgasT(T);
        if (v > vg) return gas(T, v);
        const double vl = VsatliqT(T);
        if (v > vl) {
            const double w = (v - vl) / (vg - vl);
            return valueOrFail((1.0 - w) * liq(T) + w * vap(T));
        }
        return liq(T);
    }

    static double HxVT(double v, double T) { return byVolume(v, T, Tr::HgasTV, HsatliqT, HsatgasT); }
    static double SxVT(double v, double T) { return byVolume(v, T, Tr::SgasTV, SsatliqT, SsatgasT); }
    static double PxVT(double v, double T) { return byVolume(v, T, PgasTV, Tr::PsatliqT, Tr::PsatgasT); }

    // A property of (T, p, x): the gas at (T, p) for x >= 1, the saturated
    // liquid at T for x <= 0, the lever rule at T in between.
    template <class Gas, class Liq, class Vap>
    static double byFraction(double T, double p, double x, Gas gas, Liq liq, Vap vap)
    {
        if (missing() || rejectsGasT(T) || rejectsP(2, p)) return kFail;
        if (x >= 1.0) return gas(T, p);
        if (x <= 0.0) return liq(T);
        return valueOrFail((1.0 - x) * liq(T) + x * vap(T));
    }

    static double gasAtDew(double (*gas)(double, double), double T) { return gas(T, Tr::PsatgasT(T)); }

    static double HxTPX(double T, double p, double x) { return byFraction(T, p, x, HgasTP, HsatliqT, HsatgasT); }
    static double SxTPX(double T, double p, double x) { return byFraction(T, p, x, SgasTP, SsatliqT, SsatgasT); }
    static double VxTPX(double T, double p, double x)
    {
        return byFraction(T, p, x, VgasTP, VsatliqT, [](double t) { return gasAtDew(VgasTP, t); });
    }
    static double CPxTPX(double T, double p, double x)
    {
        return byFraction(T, p, x, CPgasTP, CPsatliqT, [](double t) { return gasAtDew(CPgasTP, t); });
    }

    // Wet-region transport at t in degrees Celsius from the saturated values.
    static double wetTransport(double t, double x, double (*liq)(double), double (*gas)(double))
    {
        if (x >= 1.0) return gas(t);
        if (x <= 0.0) return liq(t);
        return valueOrFail((1.0 - x) * liq(t) + x * gas(t));
    }

    static double TCxTX(double t, double x)
    {
        if (missing()) return kFail;
        return wetTransport(t, x, Tr::TCsatliqT, Tr::TCsatgasT);
    }

    // --- gas viscosity and thermal conductivity ----------------------------------------

    // The record's constants for the correlations: Pc in Pa, Zc from the
    // record's gas constant (Pc Vc / (Rs Tc) in the module's units) or from
    // the molar mass (Pc Vc M / (R Tc)).
    static gascorr::GasFluid fluid(bool zcFromGasConstant)
    {
        const Rec& c = r();
        gascorr::GasFluid f{};
        f.Tc = c.tcrit;
        f.Pc = c.pcrit * Tr::kPascal;
        f.Vc = c.vcrit;
        f.M = c.molw;
        f.Zc = zcFromGasConstant ? c.pcrit * c.vcrit / (c.rgas * c.tcrit)
                                 : gascorr::CriticalCompressibility(f.Tc, f.Pc, f.Vc, f.M);
        f.w = c.acentric;
        f.mu = c.dipole;
        return f;
    }

    // A pressure kept inside the gas range, psatmin to psatmax, which a
    // blend's dew pressures overstep by their glide near the ends.
    static double inGasRange(double p) { return std::min(std::max(p, r().psatmin), r().psatmax); }

    // The vapour pressure against which Reichenberg's and Lucas's methods
    // tell a gas from a compressed liquid, in Pa: the dew pressure inside
    // the gas range. Between tsatmax and the critical temperature the
    // saturation equations end, and the dew pressure lies beyond the gas
    // range: every gas the module has there lies below it (no range note).
    static double psatPascal(double T)
    {
        const double p = T > r().tsatmax ? r().psatmax : inGasRange(Tr::PsatgasT(T));
        return p * Tr::kPascal;
    }

    // Molar ideal-gas isochoric heat capacity, J/(kmol K).
    static double molarCv0(double T) { return Tr::CV0gasT(T) * 1000.0 * r().molw; }

    // Viscosities leave the correlations in Pa s and the module in its own
    // unit (Pa s, or cP in MH2).
    static double viscosityOut(double etaPaS) { return valueOrFail(etaPaS * Tr::kViscosity); }

    static double DVgasReichenberg(double T, double p, double dv0)
    {
        if (missing()) return kFail;
        const gascorr::GasFluid f = fluid(true);
        return viscosityOut(gascorr::ViscosityReichenberg(f, T, p * Tr::kPascal, dv0 / Tr::kViscosity,
                                                          gascorr::ReichenbergQ(f), gascorr::VapourTest::NotAbove,
                                                          psatPascal));
    }

    static double DVgasLucas(double T, double p)
    {
        if (missing()) return kFail;
        const gascorr::GasFluid f = fluid(true);
        const double Fp0 = gascorr::LucasPolarity(gascorr::ReducedDipoleBar(f), f.Zc, T / f.Tc);
        return viscosityOut(gascorr::ViscosityLucas(f, T, p * Tr::kPascal, Fp0, Tr::lucasZ1(f, T, Fp0),
                                                    gascorr::VapourTest::NotAbove, psatPascal));
    }

    static double chungViscosity(double T, double p, gascorr::ChungTable table)
    {
        if (missing()) return kFail;
        const gascorr::GasFluid f = fluid(true);
        return viscosityOut(
            gascorr::ViscosityChungDense(f, gascorr::ChungReducedDipole(f), T, VgasTP(T, p), table).value);
    }

    static double DVgasChung(double T, double p) { return chungViscosity(T, p, gascorr::ChungTable::Chung); }
    static double DVgasBruleStarling(double T, double p)
    {
        return chungViscosity(T, p, gascorr::ChungTable::BruleStarling);
    }

    static double TCgasStielThodos(double T, double p)
    {
        if (missing()) return kFail;
        const double lambda0 = Tr::TCgasDiluteT(T);
        const double rr = 1.0 / (VgasTP(T, p) * Tr::criticalDensity());
        return valueOrFail(gascorr::ConductivityStielThodos(fluid(Tr::kStielThodosZcFromGasConstant), lambda0, rr));
    }

    static gascorr::ChungConductivity chungConductivity(double T, double v)
    {
        const gascorr::GasFluid f = fluid(true);
        return gascorr::ConductivityChungParts(f, gascorr::ChungReducedDipole(f), T, v,
                                               Tr::diluteViscosityPaS(T), molarCv0(T));
    }

    static double TCgasChung(double T, double p)
    {
        if (missing()) return kFail;
        return valueOrFail(chungConductivity(T, VgasTP(T, p)).value());
    }

    // Chung's conductivity without its dense part, at the gas of 1 bar.
    static double TCgasDiluteChungT(double T)
    {
        if (missing()) return kFail;
        return valueOrFail(chungConductivity(T, VgasTP(T, 1e5 / Tr::kPascal)).kinetic);
    }

    static double TCgasElyHanleyTP(double T, double p)
    {
        if (missing()) return kFail;
        return valueOrFail(gascorr::ConductivityElyHanley(fluid(false), T, VgasTP(T, p), molarCv0(T)));
    }

    static double TCgasDiluteElyHanleyT(double T)
    {
        if (missing()) return kFail;
        return valueOrFail(gascorr::ConductivityDiluteElyHanley(fluid(false), T, molarCv0(T)));
    }
};

}  // namespace mhfam
