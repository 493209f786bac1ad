// MH0 transport properties and surface tension of the saturated phases:
// the older fixed-form correlations (_MH00), the newer temperature fits, the
// hand-over to the dense-gas correlations at the saturation pressure and the
// wet-region mixtures.
#include <cmath>

#include "marhou0_int.h"

using namespace mh0;

namespace {

// Works out viscosity, conductivity and surface tension at saturation from the current record
// mh0Cur. A correlation here is a plain function of t that tests no range of its own. The public
// routines choose one, mainly by the form number of the record's fit, and pass it with its limits
// to rangePattern, which settles by hxlibExtOption and hxlibStatus what an argument outside them
// gets. The wet-region routines sit on top and mix the two saturated values by x.
constexpr double kT0 = 273.15;

// What a correlation answers for an argument outside its range, by the
// library's extrapolation option. `f` takes t in the same unit as the limit
// points loF/hiF; the range test itself runs on `tc` against lo..hi.
struct RangeRule {
    double emptyWidth;   // _MH00 and surface tension: no line over a range this narrow
    bool satFit;         // the saturated fits: no line unless the status is 10 or 11
    double limitFail;    // HX_EXT_LIMIT with a status other than 10/11
};

// The check has to run first, because the later branches read from hxlibStatus which limit was
// broken: 10 the lower, 11 the upper. With limits 0 to 50 and t = 60, HX_EXT_LIMIT gives f(50),
// HX_EXT_EXTRA a line through f(48) and f(49), HX_EXT_EXTEND f(60), and any other option kFail.
double rangePattern(const char* name, double (*f)(double), double tc, double t, double lo, double hi,
                    double loF, double hiF, const RangeRule& rule)
{
    const bool in = Check_Range_MH0(name, 1, tc, lo, hi) == 0;
    const int32_t opt = hxlibExtOption;
    if (in || opt == HX_EXT_EXTEND) return f(t);
    const int32_t st = hxlibStatus;
    if (opt == HX_EXT_LIMIT) {
        if (st == 10) return f(loF);
        if (st == 11) return f(hiF);
        return rule.limitFail;
    }
    if (opt == HX_EXT_EXTRA) {
        // The older correlations refuse a line when the limits nearly coincide, as with 20 to
        // 20.005 under a width of 0.01: the sample points, one and two degrees inside a limit,
        // would fall outside such a range.
        if (rule.satFit) {
            if (st != 10 && st != 11) return kFail;
        } else if (std::fabs(hi - lo) < rule.emptyWidth || (st != 10 && st != 11)) {
            return kFail;
        }
        return ExtrapolateLinear(f, st, t, loF, hiF);
    }
    return kFail;
}

// The common case: range test and limit points on t itself.
double rangePattern(const char* name, double (*f)(double), double t, double lo, double hi, const RangeRule& rule)
{
    return rangePattern(name, f, t, t, lo, hi, lo, hi, rule);
}

constexpr RangeRule kOlder{0.01, false, kFail};
// Liquid viscosity answers 0.0 instead of kFail when HX_EXT_LIMIT meets a status other than 10 or
// 11.
constexpr RangeRule kOlderDVliq{0.01, false, 0.0};
constexpr RangeRule kOlderDVgas{0.001, false, kFail};
constexpr RangeRule kSatFit{0.0, true, kFail};

double cubic(const double* c, double y)
{
    return c[0] + y * (c[1] + y * (c[2] + y * c[3]));
}

// --- the correlations themselves, t in degrees Celsius ---

double dvliqOlder(double t)
{
    const MH0ConstRecord& r = *mh0Cur;
    const double* d = r.dvliqC;
    const double T = t + kT0;
    // The switch point is in K. Forms 1 and 2 keep this low-temperature pair apart from their own
    // coefficients, which start at d[2]; forms 3 to 9 use d[0] and d[1] again, so changing those
    // moves both branches.
    if (T < r.dvliqTsw) return 0.001 * std::exp(d[0] + d[1] / T);
    switch (r.dvliqForm) {
    case 1: return 0.001 * std::exp(d[2] + d[3] / T + d[4] / (T * T) + d[5] / (T * T * T));
    case 2: return 0.001 * (d[2] + d[3] * T + d[4] * T * T + d[5] * T * T * T);
    case 3: return 0.001 * std::exp(d[0] + d[1] / T + d[2] * T);
    // The factor is ln 10, so the bracket is a decimal logarithm: a bracket of 2 gives 1e-6 * 100
    // = 1e-4.
    case 4: return 1e-6 * std::exp(2.302585092994046 * (d[0] + d[1] / T + d[2] * T + d[3] * T * T));
    case 5: {
        // Molar mass times specific volume gives the molar volume, so this form also depends on
        // the liquid volume routine at the same t.
        const double vm = Molw_MH0() * Vliq_MH0(t);
        return 0.001 / (d[0] * std::exp(d[1] / (T * T)) * (vm + d[2]));
    }
    case 6: return 0.001 * std::exp(d[0] + d[1] / T + d[2] * T + d[3] * T * T);
    case 7: return 1e-6 * std::exp(d[0] + d[1] / T + d[2] / (T * T) + d[3] / (T * T * T));
    // Forms 8 and 9 take t in degrees Celsius, while the forms above work in K.
    case 8: return 1e-6 * std::exp(cubic(d, t));
    case 9: return 0.001 * std::exp(cubic(d, t));
    default: return 0.0;
    }
}

double dvgasOlder(double t)
{
    const MH0ConstRecord& r = *mh0Cur;
    const double T = t + kT0;
    switch (r.number) {
    // The cubic of these records runs in degrees Celsius and is scaled by 1e-6; the default branch
    // runs in K and is scaled by 0.001. Coefficients therefore cannot move between the branches
    // unchanged. For 143 the cubic gives the logarithm of the value.
    case 14: case 32: case 143: case 141: case 507: case 125: case 124: case 1230: case 152: {
        const double L = cubic(r.dvgasC, t);
        return r.number == 143 ? 1e-6 * std::exp(L) : 1e-6 * L;
    }
    case 718:
        return 1e-6 * (88.6263 + T * (-0.850824 + T * (0.00324364 + T * (-5.19982e-06 + T * 3.07836e-09))));
    default: return 0.001 * cubic(r.dvgasC, T);
    }
}

double tcliqOlder(double t)
{
    const MH0ConstRecord& r = *mh0Cur;
    const double* c = r.tcliqC;
    switch (r.tcliqForm) {
    case 1: return c[2] + c[3] * (c[0] + c[1] * t);
    case 2: {
        // The variable falls to 0 at the critical temperature, where the result is c[0]. At T =
        // 0.875 tcrit it is cbrt(0.125) = 0.5.
        const double y = std::cbrt(1.0 - (t + kT0) / r.tcrit);
        return cubic(c, y);
    }
    case 3: {
        const double l = cubic(c, t);
        // The coefficients of these three records already give the final unit; the others need the
        // factor 0.001.
        return (r.number == 14 || r.number == 507 || r.number == 143) ? l : 0.001 * l;
    }
    default: return kFail;
    }
}

double tcgasOlder(double t)
{
    const MH0ConstRecord& r = *mh0Cur;
    if (r.number == 718) {
        const double T = t + kT0;
        return 0.001 * (15730.4 + T * (-235.507 + T * (1.44986 + T * (-0.00469518 + T * (8.43938e-06 +
                                                                                      T * (-7.98554e-09 + T * 3.10967e-12))))));
    }
    // The record sets the temperature scale of its cubic: an offset of 0 with factor 1 means
    // degrees Celsius, 273.15 with factor 1 means K.
    return cubic(r.tcgasC, r.tcgasT0 + r.tcgasTf * t);
}

double tcliqFitValue(double t)
{
    const MHSatFit& f = mh0Cur->tcliqFit;
    return f.form == 0 ? MHSatFitPoly(f, t) : kFail;
}

double dvliqFitValue(double t)
{
    const MHSatFit& f = mh0Cur->dvliqFit;
    // The polynomial runs in 1/T with T in K, unlike the other three fits, which take t directly.
    // Form 0 yields a logarithm, form 1 the value itself.
    const double y = MHSatFitPoly(f, 1.0 / (t + kT0));
    if (f.form == 0) return 1e-6 * std::exp(y);
    if (f.form == 1) return y;
    return kFail;
}

double tcgasFitValue(double t)
{
    const MHSatFit& f = mh0Cur->tcgasFit;
    return f.form == 0 ? MHSatFitPoly(f, t) : kFail;
}

double dvgasFitValue(double t)
{
    const MHSatFit& f = mh0Cur->dvgasFit;
    const double y = MHSatFitPoly(f, t);
    if (f.form == 0) return 1e-6 * y;
    if (f.form == 1) return y;
    return kFail;
}

double surfaceTension(double t)
{
    const MH0ConstRecord& r = *mh0Cur;
    // With a positive exponent the tension falls to zero as T reaches tcrit.
    return 0.001 * r.stSigma0 * std::pow(1.0 - (t + kT0) / r.tcrit, r.stExp);
}

}  // namespace

double DVliq_MH00(double t)
{
    if (missingTransport()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    return rangePattern("DVliq_MH00", dvliqOlder, t, r.dvliqTmin, r.dvliqTmax, kOlderDVliq);
}

double DVgas_MH00(double t)
{
    if (missingTransport()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    return rangePattern("DVgas_MH00", dvgasOlder, t, r.dvgasTmin, r.dvgasTmax, kOlderDVgas);
}

double TCliq_MH00(double t)
{
    if (missingTransport()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    return rangePattern("TCliq_MH00", tcliqOlder, t, r.tcliqTmin, r.tcliqTmax, kOlder);
}

double TCgas_MH00(double t)
{
    if (missingTransport()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    return rangePattern("TCgas_MH00", tcgasOlder, t, r.tcgasTmin, r.tcgasTmax, kOlder);
}

double DVsatgas_MH00(double t)
{
    return DVgas_MH00(t);
}

double TCsatgas_MH00(double t)
{
    return TCgas_MH00(t);
}

double TCsatliqT_MH0(double t)
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->tcliqFit;
    // A negative form means the record has no newer fit. The older routine makes its own transport
    // check, so this return can come before the one below.
    if (f.form < 0) return TCliq_MH00(t);
    if (missingTransport()) return kFail;
    return rangePattern("TCsatliqT_MH0", tcliqFitValue, t, f.tmin, f.tmax, kSatFit);
}

double DVsatliqT_MH0(double t)
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->dvliqFit;
    if (f.form < 0) return DVliq_MH00(t);
    if (missingTransport()) return kFail;
    // The fit's range is in K and tested on T; its limit points go to the
    // correlation in degrees Celsius.
    return rangePattern("DVsatliqT_MH0", dvliqFitValue, t + kT0, t, f.tmin, f.tmax, f.tmin - kT0,
                        f.tmax - kT0, kSatFit);
}

double TCsatgasT_MH0(double t)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    const MHSatFit& f = r.tcgasFit;
    // The order of these tests decides: record 152 goes to its own correlation with form -1 or
    // above, but to Ely and Hanley with form -2 or below. Only the other records reach the older
    // correlation or the fit.
    if (f.form < -1) return TCgasElyHanleyTP_MH0(t, Psat_MH0(t));
    if (r.number == 152) return TCgasR152aKraussStephanTP_MH0(t, Psat_MH0(t));
    if (f.form == -1) return TCgas_MH00(t);
    if (missingTransport()) return kFail;
    return rangePattern("TCsatgasT_MH0", tcgasFitValue, t, f.tmin, f.tmax, kSatFit);
}

double DVsatgasT_MH0(double t)
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->dvgasFit;
    // Form -2 and below needs the saturation pressure at t, form -1 the older correlation; neither
    // reads the limits stored in the fit.
    if (f.form < -1) return DVgasBruleStarling_MH0(t, Psat_MH0(t));
    if (f.form == -1) return DVgas_MH00(t);
    if (missingTransport()) return kFail;
    return rangePattern("DVsatgasT_MH0", dvgasFitValue, t, f.tmin, f.tmax, kSatFit);
}

double STliq_MH0(double t)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    // The limits are those of the saturation range, not of a transport correlation, and
    // missingTransport() is not consulted.
    return rangePattern("STliq_MH0", surfaceTension, t, r.tsatmin, r.tsatmax, kOlder);
}

double DVx_MH0(double t, double x)
{
    if (missing()) return kFail;
    // A quality at or beyond either end counts as a single phase and skips the two range tests
    // below.
    if (x >= 1.0) return DVsatgasT_MH0(t);
    if (x <= 0.0) return DVsatliqT_MH0(t);
    const MH0ConstRecord& r = *mh0Cur;
    // Both phases must lie within the limits of the older correlations, whichever correlation then
    // supplies the values. A rejected t answers 0.0, not kFail.
    if (rejects("DVx_MH0", 1, t, r.dvgasTmin, r.dvgasTmax)) return 0.0;
    if (rejects("DVx_MH0", 1, t, r.dvliqTmin, r.dvliqTmax)) return 0.0;
    // Linear in the mass fraction: x = 0.25 with 2.0e-4 for liquid and 1.2e-5 for vapour gives
    // 1.5e-4 + 0.03e-4 = 1.53e-4.
    return (1.0 - x) * DVsatliqT_MH0(t) + x * DVsatgasT_MH0(t);
}

double TCx_MH0(double t, double x)
{
    if (missing()) return kFail;
    if (x >= 1.0) return TCsatgasT_MH0(t);
    if (x <= 0.0) return TCsatliqT_MH0(t);
    const MH0ConstRecord& r = *mh0Cur;
    // As for viscosity, a t outside the older limits of either phase answers 0.0.
    if (rejects("TCx_MH0", 1, t, r.tcgasTmin, r.tcgasTmax)) return 0.0;
    if (rejects("TCx_MH0", 1, t, r.tcliqTmin, r.tcliqTmax)) return 0.0;
    return (1.0 - x) * TCsatliqT_MH0(t) + x * TCsatgasT_MH0(t);
}
