// MBWR adapter property functions: saturation, two-phase, gas and any-phase
// properties, each a question to the mixture package for the current
// composition, with molar results turned into specific ones.
#include <algorithm>
#include <cstring>

#include "mbwr/mbwr_int.h"

using namespace mbwr;

namespace {

// A state the package can take: a positive, finite temperature and pressure.
bool admissible(double T, double p)
{
    if (T > 0.0 && p > 0.0 && std::isfinite(T) && std::isfinite(p)) return true;
    reportFailure();
    return false;
}

// What the adapter's caches are keyed on: the package's set-up generation,
// the current composition and the fluid's lowest saturation temperature (the
// record's, or its components' for a mixture), compared bit for bit.
struct AdapterKey {
    unsigned long generation = 0;
    double z[TP_NC] = {};
    double tmin = 0.0;

    bool operator==(const AdapterKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

AdapterKey currentKey()
{
    AdapterKey key;
    key.generation = TP_setupGeneration();
    std::memcpy(key.z, mbwrZ, sizeof key.z);
    key.tmin = tsatmin();
    return key;
}

// The same for values that carry molar masses, ideal-gas coefficients or
// the reference state: those too.
struct CaloricKey {
    AdapterKey adapter;
    double caloric[TP_NCALORIC] = {};

    bool operator==(const CaloricKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

CaloricKey caloricKey()
{
    CaloricKey key;
    key.adapter = currentKey();
    TP_caloricData(key.caloric);
    return key;
}

// The answers of the bubble and dew iterations, kept per question: the
// bubble or the dew temperature at a pressure, the bubble or the dew pressure
// at a temperature, each with the phase compositions the package returned.
// A question asked again takes its kept answer; no question takes another's
// (the bubble pressure at the bubble temperature just found at p is solved
// for, not taken as p: the two iterations may end differently, one failing
// where the other does not). Only an answer that the package found without a
// failure and without a printed line is kept, so that it is the answer the
// iteration gives again, whatever was asked in between.
struct SaturationAnswer {
    AdapterKey key{};
    double question = 0.0, answer = 0.0;
    TPComp x = {}, y = {};
};

class SaturationAnswers {
public:
    const SaturationAnswer* find(const AdapterKey& key, double question) const
    {
        for (const SaturationAnswer& a : answers_)
            if (a.question == question && a.key == key) return &a;
        return nullptr;
    }
    void keep(const AdapterKey& key, double question, double answer)
    {
        SaturationAnswer& a = answers_[next_];
        next_ = (next_ + 1) % kAnswers;
        a.key = key;
        a.question = question;
        a.answer = answer;
        std::copy(std::begin(mbwrX), std::end(mbwrX), std::begin(a.x));
        std::copy(std::begin(mbwrY), std::end(mbwrY), std::begin(a.y));
    }

private:
    // A line calculation asks a few saturation states over and over.
    static constexpr int kAnswers = 4;
    SaturationAnswer answers_[kAnswers];  // an empty one's generation 0 is no set-up's
    int next_ = 0;
};

// By question: temperature (0) or pressure (1), bubble (w 0) or dew (w 1).
SaturationAnswers g_saturation[2][2];

// The iteration's answer to one question, kept where it may be.
template <class Solve>
double saturationAnswer(bool pressure, double w, double question, double start, Solve solve)
{
    std::copy(std::begin(mbwrZ), std::end(mbwrZ), std::begin(mbwrX));
    std::copy(std::begin(mbwrZ), std::end(mbwrZ), std::begin(mbwrY));
    if (!(pressure ? admissible(question, start) : admissible(start, question))) return NAN;
    SaturationAnswers& answers = g_saturation[pressure ? 1 : 0][w != 0.0 ? 1 : 0];
    const bool keeping = MBWRKeeping();
    const AdapterKey key = keeping ? currentKey() : AdapterKey{};
    if (keeping) {
        if (const SaturationAnswer* a = answers.find(key, question)) {
            std::copy(std::begin(a->x), std::end(a->x), std::begin(mbwrX));
            std::copy(std::begin(a->y), std::end(a->y), std::begin(mbwrY));
            return a->answer;
        }
    }
    const unsigned long printed = TP_printed();
    double answer = start;
    const int code = solve(&answer);
    packageCode(code);
    if (keeping && code == 0 && TP_printed() == printed) answers.keep(key, question, answer);
    return answer;
}

// Bubble (w 0) or dew (w 1) temperature at p, K.
double saturationTemperature(double p, double w)
{
    return saturationAnswer(false, w, p, 273.15,
                            [&](double* T) { return TP_budet(T, p, mbwrX, mbwrY, mbwrZ, w); });
}

// Bubble (w 0) or dew (w 1) pressure at T, Pa, from the start pressure p.
double saturationPressure(double T, double w, double p)
{
    return saturationAnswer(true, w, T, p, [&](double* P) { return TP_budep(T, P, mbwrX, mbwrY, mbwrZ, w); });
}

// The bubble and dew iterations' tolerance on a temperature step, K: an
// answer that close beyond an end of the row's range is that end, found.
constexpr double kTemperatureTolerance = 1e-3;

// The bubble (w 0) or dew (w 1) temperature at p as the saturation functions
// answer it. One outside the row's saturation range (by more than the
// iteration's tolerance) is no saturation state of the row: it is refused as
// a range violation of p, argument argno of the routine asking; false then.
bool saturationTemperatureInRange(const char* name, int argno, double p, double w, double* T)
{
    *T = saturationTemperature(p, w);
    if (hxlibStatus != 0 || !std::isfinite(*T)) return true;
    const double lo = tsatmin() - kTemperatureTolerance, hi = Tsatmax_MBWR() + kTemperatureTolerance;
    if (hxlibStatus != 0 || !rejects(name, argno, *T, lo, hi)) return true;
    *T = kFail;
    return false;
}

double bubblePressure(double T)
{
    return saturationPressure(T, 0.0, T < 100.0 ? 1000.0 : 200000.0);
}

double dewPressure(double T)
{
    return saturationPressure(T, 1.0, 200000.0);
}

// Saturated-liquid density fit of one record, kg/m3; NaN where it does not
// serve (no fit, or within 0.1 K of the critical temperature and above).
double fittedLiquidDensity(const MBWRConstRecord& r, double T)
{
    bool any = false;
    for (double c : r.rholiq) any = any || c != 0.0;
    if (!any || !(T < r.tcrit - 0.1)) return NAN;
    const double y = std::cbrt(1.0 - T / r.tcrit);
    const double* c = r.rholiq;
    const double ratio = c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
    return ratio / recordVcrit(r);
}

// Saturated-liquid specific volume from the density fits: the fluid's own, or
// for a mixture the mole-fraction sum of its components' molar volumes. NaN
// when a component has no fit there.
double fittedLiquidVolume(double T)
{
    if (!MBWRIsMixture()) return mbwrCur ? 1.0 / fittedLiquidDensity(*mbwrCur, T) : NAN;
    double vm = 0.0;
    for (int i = 0; i < TP_NC; ++i) {
        if (!(mbwrZ[i] > 0.0)) continue;
        const MBWRConstRecord* r = recordOfComponent(i);
        if (r == nullptr) return NAN;
        vm += mbwrZ[i] * r->molw / fittedLiquidDensity(*r, T);
    }
    return vm / molarMass();
}

// A search that ran out of steps (or found no root) is a failure.
void searchResult(bool ok)
{
    if (!ok) reportFailure();
}

// Temperature search of f(T, y) = target from T0 to the other end, clamped
// at the lowest saturation temperature; returns the number of steps (0: no
// convergence) in *steps.
double temperatureSearch(double (*f)(double, double), double target, double y, double T0, double other,
                         double tol, int* steps = nullptr)
{
    double T = T0;
    const int n = RegulaFalsi2(f, &T, other, y, tol, tsatmin(), 2, target);
    if (steps) *steps = n;
    searchResult(n != 0);
    return T;
}

// Pressure search of HgasTP(T, p) = h or SgasTP(T, p) = s.
double pressureSearch(double (*f)(double, double), double target, double T, double p0, double other,
                      double tol)
{
    double p = p0;
    const int n = RegulaFalsi2(f, &p, other, T, tol, kPmin, 3, target);
    searchResult(n != 0);
    return p;
}

// Saturated-liquid temperature search of f(T) = target.
double saturatedSearch(double (*f)(double), double target, double other, double limit)
{
    double T = tsatmin() + 1.0;
    searchResult(RegulaFalsi1(f, &T, other, 0.001, limit, target) != 0);
    return T;
}

// Linear mix of a liquid and a vapour value by the vapour fraction x.
double mix(double x, double liquid, double vapour)
{
    return (1.0 - x) * liquid + x * vapour;
}

// The any-phase functions' limits: the package's values at the lowest
// saturation temperature and 1e-4 Pa (liquid) and at 1000 K and 1e-4 Pa (gas).
// They depend on the fluid alone and are kept for it; a value that is no
// number, or whose evaluation printed a line, is not kept (it is worked out,
// and reports, at every call).
// The lowest bubble pressure: likewise, a failed iteration or one that
// printed a line is not kept.
struct LowestBubble {
    bool known = false;
    AdapterKey key{};
    double p = 0.0;
};
LowestBubble g_lowestBubble;

enum Limit { kHLow, kHHigh, kSLow, kSHigh, kVLow, kVHigh, kLimits };

struct Limits {
    CaloricKey key{};
    bool known[kLimits] = {};
    double value[kLimits] = {};
};
Limits g_limits;

double limit(Limit which)
{
    const CaloricKey key = caloricKey();
    if (!(g_limits.key == key)) g_limits = Limits{key};
    const bool keeping = MBWRKeeping();
    if (keeping && g_limits.known[which]) return g_limits.value[which];
    const unsigned long printed = TP_printed();
    double v = NAN;
    switch (which) {
    case kHLow: v = enthalpy(tsatmin(), kPmin, kPhaseLiquid); break;
    case kHHigh: v = enthalpy(kTgasMax, kPmin, kPhaseVapour); break;
    case kSLow: v = entropy(tsatmin(), kPmin, kPhaseLiquid); break;
    case kSHigh: v = entropy(kTgasMax, kPmin, kPhaseVapour); break;
    case kVLow: v = volume(tsatmin(), kPgasMax, kPhaseLiquid); break;
    default: v = volume(kTgasMax, kPmin, kPhaseVapour); break;
    }
    if (keeping && std::isfinite(v) && TP_printed() == printed) {
        g_limits.known[which] = true;
        g_limits.value[which] = v;
    }
    return v;
}

double enthalpyLow() { return limit(kHLow); }
double enthalpyHigh() { return limit(kHHigh); }
double entropyLow() { return limit(kSLow); }
double entropyHigh() { return limit(kSHigh); }
double volumeLow() { return limit(kVLow); }
double volumeHigh() { return limit(kVHigh); }

bool temperatureRejects(const char* name, int argno, double T)
{
    return rejects(name, argno, T, tsatmin(), kTgasMax);
}

bool pressureRejects(const char* name, int argno, double p)
{
    return rejects(name, argno, p, kPmin, kPgasMax);
}

}  // namespace

double mbwr::lowestBubblePressure()
{
    const bool keeping = MBWRKeeping();
    const AdapterKey key = currentKey();
    if (keeping && g_lowestBubble.known && g_lowestBubble.key == key) return g_lowestBubble.p;
    // A failure reported before stays the status word's; this call's own is
    // seen on a clear word.
    const int before = hxlibStatus;
    hxlibStatus = 0;
    const unsigned long printed = TP_printed();
    const double p = PsatliqT_MBWR(tsatmin());
    if (keeping && hxlibStatus == 0 && std::isfinite(p) && TP_printed() == printed)
        g_lowestBubble = {true, key, p};
    if (before != 0) hxlibStatus = before;
    return p;
}

// --- package evaluations per kg -------------------------------------------------------

double mbwr::enthalpy(double T, double p, int phase)
{
    if (!admissible(T, p)) return NAN;
    return TP_enthalpy(T, p, mbwrZ, phase) / molarMass();
}

double mbwr::entropy(double T, double p, int phase)
{
    if (!admissible(T, p)) return NAN;
    return TP_entropy(T, p, mbwrZ, phase) / molarMass();
}

double mbwr::volume(double T, double p, int phase)
{
    if (!admissible(T, p)) return NAN;
    return 1.0 / (TP_density(T, p, mbwrZ, phase) * molarMass());
}

double mbwr::heatCapacity(double T, double p, int phase)
{
    if (!admissible(T, p)) return NAN;
    return TP_cp(T, p, mbwrZ, phase) / molarMass();
}

// --- saturation -------------------------------------------------------------------------

double TsatliqP_MBWR(double p)
{
    double T;
    saturationTemperatureInRange("TsatliqP_MBWR", 1, p, 0.0, &T);
    return finish(T);
}

double TsatgasP_MBWR(double p)
{
    double T;
    saturationTemperatureInRange("TsatgasP_MBWR", 1, p, 1.0, &T);
    return finish(T);
}
double PsatliqT_MBWR(double T) { return finish(bubblePressure(T)); }
double PsatgasT_MBWR(double T) { return finish(dewPressure(T)); }

double HsatliqT_MBWR(double T) { return finish(enthalpy(T, bubblePressure(T), kPhaseLiquid)); }
double SsatliqT_MBWR(double T) { return finish(entropy(T, bubblePressure(T), kPhaseLiquid)); }
double CPsatliqT_MBWR(double T) { return finish(heatCapacity(T, bubblePressure(T), kPhaseLiquid)); }

double VsatliqT_MBWR(double T)
{
    // The cubic's liquid root is 5 to 20 % too light; the density fits of the
    // records serve wherever they hold.
    const double v = fittedLiquidVolume(T);
    if (std::isfinite(v) && v > 0.0) return v;
    return finish(volume(T, bubblePressure(T), kPhaseLiquid));
}

double HsatgasT_MBWR(double T) { return finish(enthalpy(T, dewPressure(T), kPhaseVapour)); }
double SsatgasT_MBWR(double T) { return finish(entropy(T, dewPressure(T), kPhaseVapour)); }
double VsatgasT_MBWR(double T) { return finish(volume(T, dewPressure(T), kPhaseVapour)); }
double CPsatgasT_MBWR(double T) { return finish(heatCapacity(T, dewPressure(T), kPhaseVapour)); }

double TsatliqH_MBWR(double h)
{
    return finish(saturatedSearch(HsatliqT_MBWR, h, Tsatmax_MBWR() - 2.0, tsatmin() + 1.0));
}

double TsatliqS_MBWR(double s)
{
    return finish(saturatedSearch(SsatliqT_MBWR, s, Tsatmax_MBWR() - 2.0, tsatmin() + 1.0));
}

double TsatgasS_MBWR(double s)
{
    return finish(saturatedSearch(SsatgasT_MBWR, s, Tsatmax_MBWR() - 2.0, tsatmin()));
}

double TsatgasV_MBWR(double v)
{
    return finish(saturatedSearch(VsatgasT_MBWR, v, Tsatmax_MBWR() - 1.0, tsatmin()));
}

// --- two-phase --------------------------------------------------------------------------

double HlqgsTX_MBWR(double T, double x)
{
    return finish(mix(x, HsatliqT_MBWR(T), HsatgasT_MBWR(T)));
}

double XlqgsTH_MBWR(double T, double h)
{
    const double hl = HsatliqT_MBWR(T);
    const double hg = HsatgasT_MBWR(T);
    return finish((h - hl) / (hg - hl));
}

double DHlqgsT_MBWR(double T)
{
    return finish(HsatgasT_MBWR(T) - HsatliqT_MBWR(T));
}

double DHlqgsP_MBWR(double p)
{
    double Td, Tb;
    if (!saturationTemperatureInRange("DHlqgsP_MBWR", 1, p, 1.0, &Td)) return kFail;
    const double hg = HsatgasT_MBWR(Td);
    if (!saturationTemperatureInRange("DHlqgsP_MBWR", 1, p, 0.0, &Tb)) return kFail;
    return finish(hg - HsatliqT_MBWR(Tb));
}

double SlqgsTX_MBWR(double T, double x)
{
    return finish(mix(x, SsatliqT_MBWR(T), SsatgasT_MBWR(T)));
}

double SlqgsTH_MBWR(double T, double h)
{
    const double x = XlqgsTH_MBWR(T, h);
    return finish(mix(x, SsatliqT_MBWR(T), SsatgasT_MBWR(T)));
}

// --- gas ----------------------------------------------------------------------------------

double TgasHP_MBWR(double h, double p)
{
    return finish(temperatureSearch(HgasTP_MBWR, h, p, tsatmin() + 2.0, 999.0, 0.001));
}

double TgasSP_MBWR(double s, double p)
{
    return finish(temperatureSearch(SgasTP_MBWR, s, p, tsatmin() + 2.0, 999.0, 0.001));
}

double TgasVP_MBWR(double v, double p)
{
    const char* name = mbwrCur ? mbwrCur->name : "";
    const double T0 = tsatmin() + 30.0, other = 900.0;
    MBWR_Log("TgasVP_MBWR", "Refr: %s, t= %g, t2=%g, v= %g, p=%g\n", name, T0, other, v, p);
    int steps = 0;
    const double T = temperatureSearch(VgasTP_MBWR, v, p, T0, other, 1e-8, &steps);
    MBWR_Log("TgasVP_MBWR", "Refr: %s, Etter solve: nIter = %d,  t = %g, t2= %g\n", name, steps, T, other);
    return finish(T);
}

double TgasSV_MBWR(double s, double v)
{
    return finish(temperatureSearch(SgasTV_MBWR, s, v, tsatmin() + 1.0, 999.0, 1e-6));
}

namespace {

// Pressure and dp/dv (Pa per m3/kmol) of the cubic at (T, v) for the current
// composition. The mixture parameters are set up for this temperature first:
// the package's pressure routine works with whatever its last evaluation left.
bool cubicPressure(double T, double v, double* p, double* dpdvMolar)
{
    *p = 200000.0;
    *dpdvMolar = -1e10;
    if (!admissible(T, *p)) return false;
    if (!std::isfinite(v)) {
        reportFailure();
        return false;
    }
    if (CB_mix(T, *p, mbwrZ) != 0) {
        reportFailure();
        return false;
    }
    packageCode(CB_press(T, v * molarMass(), p, dpdvMolar));
    return true;
}

}  // namespace

double PgasTV_MBWR(double T, double v)
{
    double p, dpdv;
    if (!cubicPressure(T, v, &p, &dpdv)) return kFail;
    return finish(p);
}

double dPgasdvTV_MBWR(double T, double v)
{
    double p, dpdv;
    if (!cubicPressure(T, v, &p, &dpdv)) return kFail;
    return finish(dpdv * molarMass());
}

double PgasTS_MBWR(double T, double s)
{
    const double other = T < Tsatmax_MBWR() ? Psatmax_MBWR() - 100.0 : kPgasMax - 100.0;
    return finish(pressureSearch(SgasTP_MBWR, s, T, kPmin + 1.0, other, 0.001));
}

double HgasTP_MBWR(double T, double p) { return finish(enthalpy(T, p, kPhaseVapour)); }
double SgasTP_MBWR(double T, double p) { return finish(entropy(T, p, kPhaseVapour)); }
double VgasTP_MBWR(double T, double p) { return finish(volume(T, p, kPhaseVapour)); }
double CPgasTP_MBWR(double T, double p) { return finish(heatCapacity(T, p, kPhaseVapour)); }

double HgasSP_MBWR(double s, double p) { return HgasTP_MBWR(TgasSP_MBWR(s, p), p); }
double HgasTV_MBWR(double T, double v) { return HgasTP_MBWR(T, PgasTV_MBWR(T, v)); }
double SgasTV_MBWR(double T, double v) { return SgasTP_MBWR(T, PgasTV_MBWR(T, v)); }

// --- any phase -------------------------------------------------------------------------------

namespace {

// The temperature at pressure p of a state given by its enthalpy or its
// entropy y (checked against [low, high] as argument 1, after p as
// argument 2): the gas beyond the saturated vapour, the saturated liquid of
// that y at or below the saturated liquid, else the wet state's temperature
// mixed between the bubble and dew temperatures.
struct ByProperty {
    const char* name;
    double (*low)();
    double (*high)();
    double (*liquid)(double T);        // saturated liquid's y at T
    double (*vapour)(double T);        // saturated vapour's y at T
    double (*gas)(double y, double p);  // gas temperature from y and p
    double (*liquidT)(double y);       // saturated-liquid temperature from y
};

double temperatureFrom(const ByProperty& by, double y, double p)
{
    if (pressureRejects(by.name, 2, p)) return kFail;
    if (rejects(by.name, 1, y, by.low(), by.high())) return kFail;
    double Tb, Td;
    if (!saturationTemperatureInRange(by.name, 2, p, 0.0, &Tb) ||
        !saturationTemperatureInRange(by.name, 2, p, 1.0, &Td))
        return kFail;
    const double yl = by.liquid(Tb), yg = by.vapour(Td);
    if (y > yg) return by.gas(y, p);
    if (y <= yl) return by.liquidT(y);
    return finish(mix((y - yl) / (yg - yl), Tb, Td));
}

}  // namespace

double TxHP_MBWR(double h, double p)
{
    static const ByProperty by = {"TxHP_MBWR",   enthalpyLow,  enthalpyHigh,  HsatliqT_MBWR,
                                  HsatgasT_MBWR, TgasHP_MBWR, TsatliqH_MBWR};
    return temperatureFrom(by, h, p);
}

double TxSP_MBWR(double s, double p)
{
    static const ByProperty by = {"TxSP_MBWR",   entropyLow,  entropyHigh,  SsatliqT_MBWR,
                                  SsatgasT_MBWR, TgasSP_MBWR, TsatliqS_MBWR};
    return temperatureFrom(by, s, p);
}

double HxSP_MBWR(double s, double p)
{
    if (rejects("HxSP_MBWR", 1, s, entropyLow(), entropyHigh())) return kFail;
    if (pressureRejects("HxSP_MBWR", 2, p)) return kFail;
    double Td, Tb;
    if (!saturationTemperatureInRange("HxSP_MBWR", 2, p, 1.0, &Td)) return kFail;
    const double sg = SsatgasT_MBWR(Td);
    if (!saturationTemperatureInRange("HxSP_MBWR", 2, p, 0.0, &Tb)) return kFail;
    const double sl = SsatliqT_MBWR(Tb);
    if (s > sg) return HgasSP_MBWR(s, p);
    if (s < sl) return HsatliqT_MBWR(Tb);
    const double x = (s - sl) / (sg - sl);
    return finish(mix(x, HsatliqT_MBWR(Tb), HsatgasT_MBWR(Td)));
}

namespace {

// The (v, T) functions: gas beyond the saturated vapour (or above the
// highest saturation temperature), wet between the saturated volumes,
// saturated liquid below.
double anyPhaseVT(const char* name, double v, double T, double (*gas)(double, double), double (*liquid)(double),
                  double (*vapour)(double))
{
    if (rejects(name, 1, v, volumeLow(), volumeHigh())) return kFail;
    if (temperatureRejects(name, 2, T)) return kFail;
    if (T > Tsatmax_MBWR()) return gas(T, v);
    const double vg = VsatgasT_MBWR(T);
    if (v > vg) return gas(T, v);
    const double vl = VsatliqT_MBWR(T);
    if (v > vl) return finish(mix((v - vl) / (vg - vl), liquid(T), vapour(T)));
    return liquid(T);
}

// The (T, p, x) functions' checks.
bool tpxRejects(const char* name, double T, double p)
{
    return temperatureRejects(name, 1, T) || pressureRejects(name, 2, p);
}

}  // namespace

double HxVT_MBWR(double v, double T)
{
    return anyPhaseVT("HxVT_MBWR", v, T, HgasTV_MBWR, HsatliqT_MBWR, HsatgasT_MBWR);
}

double SxVT_MBWR(double v, double T)
{
    return anyPhaseVT("SxVT_MBWR", v, T, SgasTV_MBWR, SsatliqT_MBWR, SsatgasT_MBWR);
}

double PxVT_MBWR(double v, double T)
{
    return anyPhaseVT("PxVT_MBWR", v, T, PgasTV_MBWR, PsatliqT_MBWR, PsatgasT_MBWR);
}

double HxTPX_MBWR(double T, double p, double x)
{
    if (tpxRejects("HxTPX_MBWR", T, p)) return kFail;
    if (x >= 1.0) return HgasTP_MBWR(T, p);
    if (x <= 0.0) return HsatliqT_MBWR(T);
    return finish(mix(x, HsatliqT_MBWR(T), HsatgasT_MBWR(T)));
}

double SxHP_MBWR(double T, double h)
{
    if (temperatureRejects("SxHP_MBWR", 1, T)) return kFail;
    if (rejects("SxHP_MBWR", 2, h, enthalpyLow(), enthalpyHigh())) return kFail;
    if (T > Tsatmax_MBWR()) {
        const double p = pressureSearch(HgasTP_MBWR, h, T, kPmin + 100.0, kPgasMax - 100.0, 0.01);
        return SgasTP_MBWR(T, p);
    }
    const double hl = HsatliqT_MBWR(T);
    if (h < hl) return SsatliqT_MBWR(T);
    const double hg = HsatgasT_MBWR(T);
    if (h <= hg) return finish(mix((h - hl) / (hg - hl), SsatliqT_MBWR(T), SsatgasT_MBWR(T)));
    const double p = pressureSearch(HgasTP_MBWR, h, T, kPmin + 100.0, PsatgasT_MBWR(T) - 100.0, 0.1);
    return SgasTP_MBWR(T, p);
}

double SxTPX_MBWR(double T, double p, double x)
{
    if (tpxRejects("SxTPX_MBWR", T, p)) return kFail;
    if (x >= 1.0) return SgasTP_MBWR(T, p);
    if (x <= 0.0) return SsatliqT_MBWR(T);
    return finish(mix(x, SsatliqT_MBWR(T), SsatgasT_MBWR(T)));
}

double VxTPX_MBWR(double T, double p, double x)
{
    if (tpxRejects("VxTPX_MBWR", T, p)) return kFail;
    if (x >= 1.0) return VgasTP_MBWR(T, p);
    if (x <= 0.0) return VsatliqT_MBWR(T);
    return finish(mix(x, VsatliqT_MBWR(T), VgasTP_MBWR(T, PsatgasT_MBWR(T))));
}

double CPxTPX_MBWR(double T, double p, double x)
{
    if (tpxRejects("CPxTPX_MBWR", T, p)) return kFail;
    if (x >= 1.0) return CPgasTP_MBWR(T, p);
    if (x <= 0.0) return CPsatliqT_MBWR(T);
    return finish(mix(x, CPsatliqT_MBWR(T), CPgasTP_MBWR(T, PsatgasT_MBWR(T))));
}
