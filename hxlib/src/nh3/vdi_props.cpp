// Ammonia model: range check and the property functions behind the R_ switch.
//
// Every function that checks its state sets the range level to 2 on entry.
// A failed check returns 0.0 and leaves the range code of the offending
// argument in the library's status word; the argument positions given to the
// check are those of the R_ function that the model function serves.
#include "nh3/vdi.h"
#include "nh3/vdi_internal.h"

#include <algorithm>
#include <cmath>

using namespace nh3;

namespace {

// Notices, in the code page of the program's texts (0xE5 is the a with ring).
const char* const kInvalid = "Utenfor gyldig omr\xe5" "de!";
const char* const kInvalidNoMark = "Utenfor gyldig omr\xe5" "de";
const char* const kInvalidT = "Verdier p\xe5 \"T\" er utenfor gyldig-omr\xe5" "de!";
const char* const kPressureTable = "Trykk utenfor tabellomr\xe5" "de";
const char* const kPressureTableS = "Trykket utenfor tabellomr\xe5" "de";
const char* const kTemperatureTable = "Temperatur utenfor tabellomr\xe5" "de";
const char* const kTable = "Utenfor tabellomr\xe5" "de";
const char* const kSolveS = "Solve IKKE OK fra S_hp";
const char* const kSolveH = "Solve IKKE OK fra H_sp";

// Band limits of the range check, in degrees Celsius.
struct Band {
    double pmax;
    double hardLow, softLow, softHigh;
};
constexpr Band kBands[] = {
    {250000.0, -77.6, -77.6, 250.0},
    {550000.0, -77.0, -40.0, 280.0},
    {10000000.0, -77.0, -40.0, 300.0},
    {120000000.0, -77.0, -40.0, 320.0},
    {200000000.0, -77.0, 30.0, 300.0},
};
constexpr Band kTopBand = {0.0, -77.0, 80.0, 300.0};

// Level of (T, p) and which limit decided it (+-1 temperature, +-2 pressure).
void classify(double T, double p, int* level, int* violation)
{
    *level = 0;
    *violation = 0;
    if (!std::isfinite(T) || !std::isfinite(p)) {
        *level = 2;
        *violation = std::isfinite(p) ? -1 : -2;
        return;
    }
    const double t = T - 273.15;
    const Band* band = &kTopBand;
    for (const Band& b : kBands) {
        if (p <= b.pmax) {
            band = &b;
            break;
        }
    }
    if (t < band->hardLow) {
        *level = 2;
        *violation = -1;
    } else if (t > 470.0) {
        *level = 2;
        *violation = 1;
    }
    // A pressure outside its range names the pressure, whatever the temperature.
    if (p < 100.0) {
        *level = 2;
        *violation = -2;
    } else if (p > 400000000.0) {
        *level = 2;
        *violation = 2;
    }
    if (*level == 2) return;
    if (t < band->softLow) {
        *level = 1;
        *violation = -1;
    } else if (t > band->softHigh) {
        *level = 1;
        *violation = 1;
    }
    if (p < 10000.0) {
        *level = 1;
        *violation = -2;
    }
}

// Range check with the argument positions of the temperature and pressure.
bool checkAt(double T, double p, int posT, int posP)
{
    if (Check_VDI(T, p)) return true;
    reportRange(posT, posP);
    return false;
}

// A state found by an inverse solve: when it lies outside the valid range the
// result is not to be trusted, which the status tells; the level of the
// function's own check is left as it is.
void flagSolvedState(double T, double p, int posT, int posP)
{
    int level = 0, violation = 0;
    classify(T, p, &level, &violation);
    if (level < state.errorThreshold) return;
    const int saved = state.violation;
    state.violation = violation;
    reportRange(posT, posP);
    state.violation = saved;
}

// A root search that used up its steps: the last iterate stands, and the
// status says that the value is not available to the accuracy asked.
void flagSolveFailure()
{
    reportStatus(1);
}

// The same for a saturation state whose phases are not in equilibrium.
void flagSaturation()
{
    if (!state.satOk) reportStatus(1);
}

double hOfTP(double T, double p)
{
    return HvT_VDI(Vpt(p, T), T);
}

double sOfTP(double T, double p)
{
    return SvT_VDI(Vpt(p, T), T);
}

// An inverse search can stop on its step rule without having found a root
// (no root in reach, or a bracket end on a spurious branch of the equation).
// A result is sound when the function crosses the value there: at a root, or
// on the step that the phase change makes (a saturated or wet value, whose
// temperature is the saturation temperature).  The function is evaluated
// afresh, not through the volume cache.
constexpr double kHTol = 0.05;  // kJ/kg
constexpr double kSTol = 1e-4;  // kJ/(kg K)

double hFresh(double T, double p)
{
    return HvT_VDI(volumeAt(p, T), T);
}

double sFresh(double T, double p)
{
    return SvT_VDI(volumeAt(p, T), T);
}

// Whether f(., y) crosses value between x - dx and x + dx (tol: slack on f).
bool crossesAt(double (*f)(double, double), double x, double dx, double y, double value,
               double tol)
{
    const double a = f(x - dx, y), b = f(x + dx, y);
    return value >= std::min(a, b) - tol && value <= std::max(a, b) + tol;
}

// Temperature search at p for h or s.  The searches place the phase step
// where the auxiliary vapour pressure puts it, up to about 0.1 K from the
// equation's own saturation temperature; a search that ends that close to the
// step has found it.
bool temperatureFound(double T, double p, double value, bool entropy)
{
    return entropy ? crossesAt(sFresh, T, 0.1, p, value, kSTol)
                   : crossesAt(hFresh, T, 0.1, p, value, kHTol);
}

// Solves T at p for h (or s) from the start bracket; a result where the
// function does not cross the value is flagged.
double solveT(double value, double p, bool entropy, double T2, double tol)
{
    double T = 283.15;
    RegulaFalsi2(entropy ? sOfTP : hOfTP, &T, T2, p, tol, 195.49, 2, value);
    if (!temperatureFound(T, p, value, entropy)) flagSolveFailure();
    return T;
}

// Saturated liquid (gas) value of the saturation state.
double satValue(bool gas, bool entropy, double T, double vl, double vg)
{
    const double v = gas ? vg : vl;
    return entropy ? SvT_VDI(v, T) : HvT_VDI(v, T);
}

// ---------------------------------------------------------------------------
// Saturation by pressure
// ---------------------------------------------------------------------------

double satByP(double p, bool gas, bool entropy, int posP)
{
    ModelState& st = state;
    st.level = 2;
    if (!(p < kPcrit)) {
        notice(!gas && !entropy ? kInvalidNoMark : kInvalid);
        reportStatus(10 * posP + 1);
        return 0.0;
    }
    if (!checkAt(300.0, p, posP, posP)) return 0.0;
    double Tsat;
    if (p == st.cacheP && st.satSource == SatSource::ByP && st.satKey == p) {
        Tsat = st.cacheTsat;
    } else {
        Tsat = SatP_VDI(p);
    }
    flagSaturation();
    const double result = satValue(gas, entropy, Tsat, st.satVl, st.satVg);
    if (st.level == 1) notice(entropy ? kPressureTableS : kPressureTable);
    st.cacheP = p;
    st.cacheTsat = Tsat;
    return result;
}

double tsatByP(double p, int posP)
{
    state.level = 2;
    if (!(p < kPcrit)) {
        notice(kInvalid);
        reportStatus(10 * posP + 1);
        return 0.0;
    }
    if (!checkAt(300.0, p, posP, posP)) return 0.0;
    // The saturation state of the same pressure, when the last solve was one
    // (as in the any-phase functions, which have just asked for its enthalpies).
    const ModelState& st = state;
    const double Tsat = st.satSource == SatSource::ByP && st.satKey == p ? st.satT : SatP_VDI(p);
    flagSaturation();
    return Tsat;
}

// ---------------------------------------------------------------------------
// Saturation by temperature
// ---------------------------------------------------------------------------

enum class SatQty { H, CP, S, V, P };

double satByT(double T, bool gas, SatQty q)
{
    ModelState& st = state;
    st.level = 2;
    if (!(T < kTsatLimit)) {
        notice(kInvalid);
        reportStatus(11);
        return 0.0;
    }
    if (!checkAt(T, 100000.0, 1, 1)) {
        notice(q == SatQty::S ? kInvalidT : kInvalid);
        return 0.0;
    }
    if (!(T == st.cacheT && st.satSource == SatSource::ByT && st.satKey == T)) SatT_VDI(T);
    flagSaturation();
    const double v = gas ? st.satVg : st.satVl;
    double result = 0.0;
    switch (q) {
    case SatQty::H: result = HvT_VDI(v, T); break;
    case SatQty::CP: result = CPvT_VDI(v, T); break;
    case SatQty::S: result = SvT_VDI(v, T); break;
    case SatQty::V: result = 0.001 * v; break;
    case SatQty::P: result = st.satP; break;
    }
    if (st.level == 1) notice(kTemperatureTable);
    st.cacheT = T;
    return result;
}

// ---------------------------------------------------------------------------
// Single phase from (T, p) and gas from (v, T)
// ---------------------------------------------------------------------------

enum class Qty { H, CP, S, V, P };

double singleTP(double T, double p, Qty q)
{
    state.level = 2;
    if (!checkAt(T, p, 1, 2)) {
        notice(q == Qty::S ? kInvalidT : kInvalid);
        return 0.0;
    }
    const double v = Vpt(p, T);
    switch (q) {
    case Qty::H: return HvT_VDI(v, T);
    case Qty::CP: return CPvT_VDI(v, T);
    case Qty::S: return SvT_VDI(v, T);
    default: break;
    }
    if (state.level == 1) notice(kTable);
    return 0.001 * v;
}

// v in m3/kg; the R_ functions take (t, v).
double gasVT(double v, double T, Qty q)
{
    state.level = 2;
    if (!checkAt(T, 1000000.0, 1, 1)) {
        notice(q == Qty::S ? kInvalidT : kInvalid);
        return 0.0;
    }
    if (!(v > 0.0)) {
        reportStatus(20);
        return 0.0;
    }
    const double vd = 1000.0 * v;
    switch (q) {
    case Qty::P: return PvT_VDI(vd, T);
    case Qty::H: return HvT_VDI(vd, T);
    case Qty::S: return SvT_VDI(vd, T);
    default: return 0.0;
    }
}

// Any phase from (v, T), v in dm3/kg; the R_ functions take (v, t).
double anyVT(double v, double T, Qty q)
{
    state.level = 2;
    if (!checkAt(T, kPcrit, 2, 2)) {
        notice(kInvalidT);
        return 0.0;
    }
    if (!(v > 0.0)) {
        reportStatus(10);
        return 0.0;
    }
    auto single = [&]() {
        switch (q) {
        case Qty::H: return HvT_VDI(v, T);
        case Qty::S: return SvT_VDI(v, T);
        default: return PvT_VDI(v, T);
        }
    };
    if (T > kTsatLimit) return single();
    const double psat = SatT_VDI(T);
    flagSaturation();
    const double vl = state.satVl, vg = state.satVg;
    if (v < vl || v > vg) return single();
    if (q == Qty::P) return psat;
    auto value = [&](double vv) { return q == Qty::H ? HvT_VDI(vv, T) : SvT_VDI(vv, T); };
    if (v == vl) return value(vl);
    if (v == vg) return value(vg);
    const double x = (v - vl) / (vg - vl);
    return x * value(vg) + (1.0 - x) * value(vl);
}

// ---------------------------------------------------------------------------
// Inverse functions
// ---------------------------------------------------------------------------

// T from h or s at p; the R_ functions take (h or s, p).
double tempFromHS(double value, double p, bool entropy, int posP)
{
    state.level = 2;
    if (!checkAt(300.0, p, posP, posP)) {
        notice(kInvalid);
        return 0.0;
    }
    const int level = state.level;
    const double T = solveT(value, p, entropy, 395.4, 0.000001);
    flagSolvedState(T, p, 1, posP);
    if (level == 1) notice(kTable);
    return T;
}

double tempFromHSAnyPhase(double value, double p, bool entropy, int posP)
{
    if (!(p < kPcrit)) return tempFromHS(value, p, entropy, posP);
    const int before = hxlibStatus;
    const double liq = satByP(p, false, entropy, posP);
    const double gas = satByP(p, true, entropy, posP);
    if (hxlibStatus == 1 && !state.satOk) {
        // No liquid stands beside the gas at p (below the triple point):
        // there is no wet region, only the single-phase state.
        hxlibStatus = before;
        return tempFromHS(value, p, entropy, posP);
    }
    if (liq < value && value < gas) return tsatByP(p, posP);
    return tempFromHS(value, p, entropy, posP);
}

// Interpolation between the saturated values with the end rules of the
// (v, T) functions.
double interpolate(double given, double givenL, double givenG, double wantL, double wantG)
{
    if (given == givenL) return wantL;
    if (given == givenG) return wantG;
    const double x = (given - givenL) / (givenG - givenL);
    return x * wantG + (1.0 - x) * wantL;
}

}  // namespace

// ---------------------------------------------------------------------------
// Range check
// ---------------------------------------------------------------------------

int Check_VDI(double T, double p)
{
    int level = 0, violation = 0;
    classify(T, p, &level, &violation);
    state.level = level;
    state.violation = violation;
    return level < state.errorThreshold ? 1 : 0;
}

int Level_VDI()
{
    return state.level;
}

// ---------------------------------------------------------------------------
// Public property functions
// ---------------------------------------------------------------------------

double HsatliqP_VDI(double p) { return satByP(p, false, false, 1); }
double HsatgasP_VDI(double p) { return satByP(p, true, false, 1); }
double SsatliqP_VDI(double p) { return satByP(p, false, true, 1); }
double SsatgasP_VDI(double p) { return satByP(p, true, true, 1); }
double TsatP_VDI(double p) { return tsatByP(p, 1); }

double HsatliqT_VDI(double T) { return satByT(T, false, SatQty::H); }
double HsatgasT_VDI(double T) { return satByT(T, true, SatQty::H); }
double CPsatliqT_VDI(double T) { return satByT(T, false, SatQty::CP); }
double CPsatgasT_VDI(double T) { return satByT(T, true, SatQty::CP); }
double SsatliqT_VDI(double T) { return satByT(T, false, SatQty::S); }
double SsatgasT_VDI(double T) { return satByT(T, true, SatQty::S); }
double VsatliqT_VDI(double T) { return satByT(T, false, SatQty::V); }
double VsatgasT_VDI(double T) { return satByT(T, true, SatQty::V); }
double PsatT_VDI(double T) { return satByT(T, false, SatQty::P); }

double HgasTP_VDI(double T, double p) { return singleTP(T, p, Qty::H); }
double CPgasTP_VDI(double T, double p) { return singleTP(T, p, Qty::CP); }
double SgasTP_VDI(double T, double p) { return singleTP(T, p, Qty::S); }
double SxTP_VDI(double T, double p) { return singleTP(T, p, Qty::S); }
double VgasTP_VDI(double T, double p) { return singleTP(T, p, Qty::V); }
double VxTP_VDI(double T, double p) { return singleTP(T, p, Qty::V); }

double PgasTV_VDI(double T, double v) { return gasVT(v, T, Qty::P); }
double HgasTV_VDI(double T, double v) { return gasVT(v, T, Qty::H); }
double SgasTV_VDI(double T, double v) { return gasVT(v, T, Qty::S); }

double dPgasdvTV_VDI(double T, double v)
{
    state.level = 2;
    if (!checkAt(T, 1000000.0, 1, 1)) {
        notice(kInvalid);
        return 0.0;
    }
    if (!(v > 0.0)) {
        reportStatus(20);
        return 0.0;
    }
    // dp/dv = dp/drho * drho/dv with rho = 0.001 / v (kg/dm3, v in m3/kg).
    const double vd = 1000.0 * v;
    const double rho = 1.0 / vd;
    return -1000.0 * rho * rho * DPDrhoVT_VDI(vd, T);
}

double HxVT_VDI(double v, double T) { return anyVT(v, T, Qty::H); }
double SxVT_VDI(double v, double T) { return anyVT(v, T, Qty::S); }
double PxVT_VDI(double v, double T) { return anyVT(v, T, Qty::P); }

double HlqgsTX_VDI(double T, double x)
{
    const double hl = HsatliqT_VDI(T);
    const double hg = HsatgasT_VDI(T);
    // The saturated values themselves at the ends, which the formula can miss
    // by a rounding.
    if (x == 0.0) return hl;
    return hg + (x - 1.0) * (hg - hl);
}

double HxTPX_VDI(double T, double p, double x)
{
    if (p >= kPcrit || x >= 1.0 || x <= 0.0) return HgasTP_VDI(T, p);
    return HlqgsTX_VDI(T, x);
}

double XlqgsTH_VDI(double T, double h)
{
    if (T > kTcrit) return 1.0;
    const double hl = HsatliqT_VDI(T);
    const double hg = HsatgasT_VDI(T);
    // No two-phase width left (the saturation functions end just below the
    // critical temperature): the state counts as vapour, as above it.
    if (hg == hl) return 1.0;
    return (h - hl) / (hg - hl);
}

double TgasHP_VDI(double h, double p) { return tempFromHS(h, p, false, 2); }
double TgasSP_VDI(double s, double p) { return tempFromHS(s, p, true, 2); }

double HgasSP_VDI(double s, double p)
{
    state.level = 2;
    const double T = solveT(s, p, true, 395.4, 0.000001);
    if (!checkAt(T, p, 1, 2)) {
        notice(kInvalidNoMark);
        return 0.0;
    }
    if (state.level == 1) notice(kTable);
    return hOfTP(T, p);
}

double TgasVP_VDI(double v, double p)
{
    state.level = 2;
    if (!(v > 0.0)) {
        reportStatus(10);
        return 0.0;
    }
    const double vd = 1000.0 * v;
    auto solved = [&](double T) { return std::fabs(PvT_VDI(vd, T) - p) <= 1e-4 * std::fabs(p); };
    double T = 283.15;
    RegulaFalsi2(PvT_VDI, &T, 598.15 - 10.0, vd, 0.0001, 195.49, 3, p);
    if (!solved(T)) {
        // At liquid-like densities the lower end of the bracket can lie in the
        // equation's two-phase loop, where the pressure is no guide; above the
        // critical temperature the pressure rises with T at every volume.
        T = kTcrit + 0.1;
        RegulaFalsi2(PvT_VDI, &T, 598.15 - 10.0, vd, 0.0001, 195.49, 3, p);
        if (!solved(T)) flagSolveFailure();
    }
    if (!checkAt(T, p, 1, 2)) {
        notice(kInvalidNoMark);
        return 0.0;
    }
    if (state.level == 1) notice(kTable);
    return T;
}

double PgasTS_VDI(double T, double s)
{
    state.level = 2;
    double p = 110.0;
    RegulaFalsi2(sOfTP, &p, PmaxT_VDI(T), T, 0.0001, 100.0, 3, s);
    auto sAtP = [](double pp, double TT) { return sFresh(TT, pp); };
    if (!crossesAt(sAtP, p, 1e-3 * p, T, s, kSTol)) flagSolveFailure();
    if (!checkAt(T, p, 1, 2)) {
        notice(kInvalidNoMark);
        return 0.0;
    }
    if (state.level == 1) notice(kTable);
    return p;
}

double HxSP_VDI(double s, double p)
{
    state.level = 2;
    if (!checkAt(300.0, p, 2, 2)) {
        notice(kInvalidNoMark);
        return 0.0;
    }
    if (p > kPcrit) {
        const double T = solveT(s, p, true, 605.4, 0.00001);
        if (!checkAt(T, p, 1, 2)) {
            notice(kInvalidNoMark);
            return 0.0;
        }
        if (state.level == 1) notice(kTable);
        return hOfTP(T, p);
    }
    // Without an equilibrium at p (below the triple point) there is no wet
    // region, only the single-phase state.
    const double Tsat = SatP_VDI(p);
    const double vl = state.satVl, vg = state.satVg;
    const double sl = SvT_VDI(vl, Tsat), sg = SvT_VDI(vg, Tsat);
    if (!state.satOk || s < sl || s > sg) {
        double T = 283.15;
        const bool done = RegulaFalsi2(sOfTP, &T, 605.4, p, 0.000001, 195.49, 2, s) != 0;
        if (!done) notice(kSolveH);
        if (!done || !temperatureFound(T, p, s, true)) flagSolveFailure();
        flagSolvedState(T, p, 1, 2);
        return hOfTP(T, p);
    }
    return interpolate(s, sl, sg, HvT_VDI(vl, Tsat), HvT_VDI(vg, Tsat));
}

double SxHP_VDI(double h, double p)
{
    state.level = 2;
    if (!checkAt(300.0, p, 2, 2)) {
        notice(kInvalidNoMark);
        return 0.0;
    }
    if (p > kPcrit) {
        double T = 283.15;
        const bool done = RegulaFalsi2(hOfTP, &T, 605.4, p, 0.000001, 195.49, 2, h) != 0;
        if (!done) notice(kSolveS);
        if (!done || !temperatureFound(T, p, h, false)) flagSolveFailure();
        flagSolvedState(T, p, 1, 2);
        return sOfTP(T, p);
    }
    const double Tsat = SatP_VDI(p);
    const double vl = state.satVl, vg = state.satVg;
    const double hl = HvT_VDI(vl, Tsat), hg = HvT_VDI(vg, Tsat);
    if (!state.satOk || h < hl || h > hg) {
        const double T = solveT(h, p, false, 605.4, 0.000001);
        if (!checkAt(T, p, 1, 2)) {
            notice(kInvalidNoMark);
            return 0.0;
        }
        if (state.level == 1) notice(kTable);
        return sOfTP(T, p);
    }
    return interpolate(h, hl, hg, SvT_VDI(vl, Tsat), SvT_VDI(vg, Tsat));
}

double SxTH_VDI(double T, double h)
{
    state.level = 2;
    if (!checkAt(T, kPcrit, 1, 1)) {
        notice(kInvalidT);
        return 0.0;
    }
    auto solveP = [&](double pStart) {
        // The finder applies its tolerance to the residual as well; a pressure
        // tolerance of 1000 Pa would accept any enthalpy within 1000 kJ/kg and
        // stop after one step.  This one holds for both.
        double p = pStart;
        const bool done = RegulaFalsi2(hOfTP, &p, 21333400.0, T, 0.0001, 100.0, 3, h) != 0;
        if (!done) notice(kSolveS);
        auto hAtP = [](double pp, double TT) { return hFresh(TT, pp); };
        if (!done || !crossesAt(hAtP, p, 1e-3 * p, T, h, kHTol)) flagSolveFailure();
        flagSolvedState(T, p, 1, 2);
        return sOfTP(T, p);
    };
    if (T > kTcrit) return solveP(10100.0);
    SatT_VDI(T);
    flagSaturation();
    const double vl = state.satVl, vg = state.satVg;
    const double hl = HvT_VDI(vl, T), hg = HvT_VDI(vg, T);
    if (h < hl || h > hg) return solveP(100100.0);
    return interpolate(h, hl, hg, SvT_VDI(vl, T), SvT_VDI(vg, T));
}

double TxHP_VDI(double h, double p) { return tempFromHSAnyPhase(h, p, false, 2); }
double TxSP_VDI(double s, double p) { return tempFromHSAnyPhase(s, p, true, 2); }
