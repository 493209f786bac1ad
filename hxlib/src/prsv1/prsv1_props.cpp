// PRSV1 property functions: saturated liquid and vapour, the wet region,
// the gas region and the any-phase functions, in the module's units.
#include <cmath>

#include "prsv1_int.h"

using namespace prsv1;

namespace {

// The record is read through prsv1Cur on each call, so every limit used below follows whichever
// record is current at that moment. prsv1Cur must point to a record before a function here runs.
const PRSV1ConstRecord& rec()
{
    return *prsv1Cur;
}

// The last argument picks the root of the equation of state: 1 for the liquid here, 2 for the gas
// in gasRoot. Neither helper checks its range or passes its result through finish, so callers do
// both.
double liquidRoot(double T, double p)
{
    return EosVTP_PRSV1(T, p, 1);
}

double gasRoot(double T, double p)
{
    return EosVTP_PRSV1(T, p, 2);
}

// Pressure ranges: the record's saturation range widened by `by` kPa.
bool pRejects(const char* name, int argno, double p, double by)
{
    // With psatmin = 5 and by = 100 the lower limit is -95, so p = -3 passes the range check and
    // is then refused by the positive-pressure test in pressureRejects.
    return pressureRejects(name, argno, p, rec().psatmin - by, rec().psatmax + by);
}

// The argument number is passed in because the volume comes first in TgasVP_PRSV1 and second in
// the functions of (T, v) and (s, v).
bool gasVRejects(const char* name, int argno, double v)
{
    return rejects(name, argno, v, rec().vgasmin, rec().vmax);
}

// Enthalpy and entropy at (T, v) with the pressure p of that state.
double hAt(double T, double v, double p)
{
    return H0gasT_PRSV1(T) + HresTVP_PRSV1(T, v, p);
}

double sAt(double T, double v, double p)
{
    // Unlike the ideal-gas enthalpy, the ideal-gas entropy depends on pressure as well as
    // temperature. So p must be the pressure belonging to (T, v), and it must be positive.
    return S0gasTP_PRSV1(T, p) + SresTVP_PRSV1(T, v, p);
}

// A saturation temperature from a property value in [lo, hi] by the
// solver's residual funcno.
double satTemperature(const char* name, int funcno, double value, double lo, double hi)
{
    if (rejects(name, 1, value, lo, hi)) return kFail;
    // funcno must name the residual of the same property that lo and hi bound: the callers use 4
    // and 5 for liquid enthalpy and entropy, 9 and 10 for vapour entropy and volume. The final 0.0
    // fills the slot that two-property solves use for their second given value.
    return finish(Solve_PRSV1(name, funcno, 0.01, rec().tsatmin, rec().tsatmax, value, 0.0));
}

// The saturated liquid (bubble pressure, liquid root) or vapour (dew
// pressure, gas root) at T.
struct SatState {
    double p, v;
};

// Pressure and volume are taken together for one phase, since a blend has different bubble and dew
// pressures at the same T. There is no range check here; satEnthalpy and satEntropy make it first.
SatState satState(double T, bool liquid)
{
    const double p = liquid ? PbubT_PRSV1(T) : PdewT_PRSV1(T);
    return {p, liquid ? liquidRoot(T, p) : gasRoot(T, p)};
}

double satEnthalpy(const char* name, double T, bool liquid)
{
    if (satRejects(name, T)) return kFail;
    const SatState st = satState(T, liquid);
    return finish(hAt(T, st.v, st.p));
}

double satEntropy(const char* name, double T, bool liquid)
{
    if (satRejects(name, T)) return kFail;
    const SatState st = satState(T, liquid);
    return finish(sAt(T, st.v, st.p));
}

// cp of the saturated liquid or vapour, with its trace lines.
double satHeatCapacity(const char* name, double T, bool liquid)
{
    if (satRejects(name, T)) return kFail;
    // These public functions accept T up to tcrit, so the narrower limit of tsatmax + 1 comes from
    // the satRejects call above.
    const double p = liquid ? PsatliqT_PRSV1(T) : PsatgasT_PRSV1(T);
    const double v = liquid ? liquidRoot(T, p) : gasRoot(T, p);
    const double cpid = CP0gasT_PRSV1(T);
    const double cpres = CPresTV_PRSV1(T, v);
    TraceLine(2, liquid ? "CPsatliqT -> t     = %.2f\n" : "CPsatgasT -> t     = %.2f\n", T);
    TraceLine(2, liquid ? "             pbub  = %.5f\n" : "             pdew  = %.5f\n", p);
    TraceLine(2, "             v     = %.5f\n", v);
    TraceLine(2, "             cpid  = %.5f\n", cpid);
    TraceLine(2, "             cpres = %.5f\n", cpres);
    // cp is the ideal-gas part at T plus the residual part at (T, v). The trace lines come before
    // finish, so the parts are still traced when their sum is not finite.
    return finish(cpid + cpres);
}

// The wet-region mix (1 - x) a + x b, with the ends taken whole.
double lever(double x, double liquid, double vapour)
{
    // Whole ends keep a quality outside 0 to 1 from extrapolating. Between them, x = 0.25 with
    // liquid 200 and vapour 400 gives 0.75 * 200 + 0.25 * 400 = 250.
    if (x >= 1.0) return vapour;
    if (x <= 0.0) return liquid;
    return (1.0 - x) * liquid + x * vapour;
}

}  // namespace

// --- saturated liquid -----------------------------------------------------------

double TsatliqP_PRSV1(double p)
{
    if (pRejects("TsatliqP_PRSV1", 1, p, 10.0)) return kFail;
    // The check above lets p lie up to 10 kPa outside the saturation range, but the temperature
    // bracket stays at tsatmin to tsatmax.
    return finish(Solve_PRSV1("TsatliqP_PRSV1", 1, 0.01, rec().tsatmin, rec().tsatmax, p, 0.0));
}

double TsatliqH_PRSV1(double h)
{
    return satTemperature("TsatliqH_PRSV1", 4, h, rec().hmin, rec().hliqmax);
}

double TsatliqS_PRSV1(double s)
{
    return satTemperature("TsatliqS_PRSV1", 5, s, rec().smin, rec().sliqmax);
}

double PsatliqT_PRSV1(double T)
{
    // The upper limit is tcrit instead of the tsatmax + 1 used by satRejects, so the saturation
    // pressure can be asked for closer to the critical point than the saturated enthalpy or
    // entropy.
    if (rejects("PsatliqT_PRSV1", 1, T, rec().tsatmin - 1.0, rec().tcrit)) return kFail;
    return finish(PbubT_PRSV1(T));
}

double HsatliqT_PRSV1(double T)
{
    return satEnthalpy("HsatliqT_PRSV1", T, true);
}

double SsatliqT_PRSV1(double T)
{
    return satEntropy("SsatliqT_PRSV1", T, true);
}

double VsatliqT_PRSV1(double T)
{
    if (satRejects("VsatliqT_PRSV1", T)) return kFail;
    // The liquid volume comes from the density function and not from liquidRoot, which supplies
    // the volume for the saturated enthalpy, entropy and cp. The two need not agree exactly.
    const double rho = RholiqT_PRSV1(T);
    // Written as a negated test so that NaN is caught along with zero and negative densities. A
    // density of -1 would otherwise give a finite volume of -1 that finish lets through.
    if (!(rho > 0.0)) return finish(NAN);
    return finish(1.0 / rho);
}

double CPsatliqT_PRSV1(double T)
{
    return satHeatCapacity("CPsatliqT_PRSV1", T, true);
}

// --- saturated vapour ------------------------------------------------------------

double TsatgasP_PRSV1(double p)
{
    if (pRejects("TsatgasP_PRSV1", 1, p, 250.0)) return kFail;
    return finish(Solve_PRSV1("TsatgasP_PRSV1", 2, 0.01, rec().tsatmin, rec().tsatmax, p, 0.0));
}

double TsatgasS_PRSV1(double s)
{
    return satTemperature("TsatgasS_PRSV1", 9, s, rec().sgasmin, rec().sgasmax);
}

double TsatgasV_PRSV1(double v)
{
    return satTemperature("TsatgasV_PRSV1", 10, v, rec().vgasmin, rec().vsatgasmax);
}

double PsatgasT_PRSV1(double T)
{
    if (rejects("PsatgasT_PRSV1", 1, T, rec().tsatmin - 1.0, rec().tcrit)) return kFail;
    return finish(PdewT_PRSV1(T));
}

double HsatgasT_PRSV1(double T)
{
    return satEnthalpy("HsatgasT_PRSV1", T, false);
}

double SsatgasT_PRSV1(double T)
{
    return satEntropy("SsatgasT_PRSV1", T, false);
}

double VsatgasT_PRSV1(double T)
{
    if (satRejects("VsatgasT_PRSV1", T)) return kFail;
    // The gas root is taken at the dew pressure, the same pair that satState builds for the
    // vapour.
    return finish(gasRoot(T, PdewT_PRSV1(T)));
}

double CPsatgasT_PRSV1(double T)
{
    return satHeatCapacity("CPsatgasT_PRSV1", T, false);
}

// --- wet region at one temperature -----------------------------------------------

double HlqgsTX_PRSV1(double T, double x)
{
    if (satRejects("HlqgsTX_PRSV1", T)) return kFail;
    // The ends return before the mix so that just one saturated side is evaluated; lever alone
    // would get both values already computed.
    if (x >= 1.0) return HsatgasT_PRSV1(T);
    if (x <= 0.0) return HsatliqT_PRSV1(T);
    return finish(lever(x, HsatliqT_PRSV1(T), HsatgasT_PRSV1(T)));
}

double XlqgsTH_PRSV1(double T, double h)
{
    if (satRejects("XlqgsTH_PRSV1", T)) return kFail;
    const double hg = HsatgasT_PRSV1(T);
    const double hl = HsatliqT_PRSV1(T);
    const double x = (h - hl) / (hg - hl);
    // This test must come before the clamps. If hg equals hl the division gives an infinity or
    // NaN, and an infinite x would otherwise be returned as a plain 0 or 1.
    if (!std::isfinite(x)) return finish(x);
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return x;
}

double DHlqgsT_PRSV1(double T)
{
    if (satRejects("DHlqgsT_PRSV1", T)) return kFail;
    // Both enthalpies are at the same T, so for a blend they belong to two different pressures.
    // DHlqgsP_PRSV1 instead holds the pressure and takes each end at its own saturation
    // temperature.
    return finish(HsatgasT_PRSV1(T) - HsatliqT_PRSV1(T));
}

double DHlqgsP_PRSV1(double p)
{
    if (pRejects("DHlqgsP_PRSV1", 1, p, 100.0)) return kFail;
    return finish(HsatgasT_PRSV1(TsatgasP_PRSV1(p)) - HsatliqT_PRSV1(TsatliqP_PRSV1(p)));
}

double SlqgsTX_PRSV1(double T, double x)
{
    if (satRejects("SlqgsTX_PRSV1", T)) return kFail;
    if (x >= 1.0) return SsatgasT_PRSV1(T);
    if (x <= 0.0) return SsatliqT_PRSV1(T);
    return finish(lever(x, SsatliqT_PRSV1(T), SsatgasT_PRSV1(T)));
}

double SlqgsTH_PRSV1(double T, double h)
{
    if (satRejects("SlqgsTH_PRSV1", T)) return kFail;
    // The quality arrives clamped, so an enthalpy outside the wet region gives the saturated end.
    // With hl = 200, hg = 400 and h = 450, x = 1.25 becomes 1 and the result is SsatgasT_PRSV1(T).
    return SlqgsTX_PRSV1(T, XlqgsTH_PRSV1(T, h));
}

// --- gas region -----------------------------------------------------------------------

double TgasHP_PRSV1(double h, double p)
{
    if (rejects("TgasHP_PRSV1", 1, h, rec().hgasmin, rec().hmax)) return kFail;
    if (pRejects("TgasHP_PRSV1", 2, p, 100.0)) return kFail;
    // The search starts at the dew temperature of p, which keeps it on the gas side, and ends at
    // tgasmax. The target h comes first and the fixed p second.
    return finish(Solve_PRSV1("TgasHP_PRSV1", 3, 0.01, TsatgasP_PRSV1(p), rec().tgasmax, h, p));
}

double TgasSP_PRSV1(double s, double p)
{
    if (rejects("TgasSP_PRSV1", 1, s, rec().sgasmin, rec().smax)) return kFail;
    if (pRejects("TgasSP_PRSV1", 2, p, 100.0)) return kFail;
    return finish(Solve_PRSV1("TgasSP_PRSV1", 6, 0.01, TsatgasP_PRSV1(p), rec().tgasmax, s, p));
}

double TgasVP_PRSV1(double v, double p)
{
    if (gasVRejects("TgasVP_PRSV1", 1, v)) return kFail;
    if (pRejects("TgasVP_PRSV1", 2, p, 100.0)) return kFail;
    // Above psatmax, which the check allows by up to 100 kPa, there is no dew temperature within
    // the record's range, so the bracket opens at tsatmin.
    const double lower = p <= rec().psatmax ? TsatgasP_PRSV1(p) : rec().tsatmin;
    return finish(Solve_PRSV1("TgasVP_PRSV1", 11, 0.01, lower, rec().tgasmax, v, p));
}

double TgasSV_PRSV1(double s, double v)
{
    if (rejects("TgasSV_PRSV1", 1, s, rec().sgasmin, rec().smax)) return kFail;
    if (gasVRejects("TgasSV_PRSV1", 2, v)) return kFail;
    // A volume larger than that of the gas at (tsatmin, psatmin) has no dew point within the
    // range, so the search starts where v is reached at psatmin. A smaller volume starts at its
    // own dew temperature.
    const double lower = v > VgasTP_PRSV1(rec().tsatmin, rec().psatmin) ? TgasVP_PRSV1(v, rec().psatmin)
                                                                          : TsatgasV_PRSV1(v);
    return finish(Solve_PRSV1("TgasSV_PRSV1", 12, 0.01, lower, rec().tgasmax, s, v));
}

double PgasTV_PRSV1(double T, double v)
{
    if (gasTRejects("PgasTV_PRSV1", T)) return kFail;
    if (gasVRejects("PgasTV_PRSV1", 2, v)) return kFail;
    return finish(EosPTV_PRSV1(T, v));
}

double dPgasdvTV_PRSV1(double T, double v)
{
    if (gasTRejects("dPgasdvTV_PRSV1", T)) return kFail;
    if (gasVRejects("dPgasdvTV_PRSV1", 2, v)) return kFail;
    return finish(EosdPdvTV_PRSV1(T, v));
}

double PgasTS_PRSV1(double T, double s)
{
    if (gasTRejects("PgasTS_PRSV1", T)) return kFail;
    if (rejects("PgasTS_PRSV1", 2, s, rec().smin, rec().smax)) return kFail;
    // Here the unknown is the pressure. Below tsatmax the dew pressure is the upper end, because
    // above it the state is no longer gas; from tsatmax on psatmax takes its place. The solver
    // gets T and then s as the given values.
    const double upper = T < rec().tsatmax ? PsatgasT_PRSV1(T) : rec().psatmax;
    return finish(Solve_PRSV1("PgasTS_PRSV1", 8, 0.01, rec().psatmin, upper, T, s));
}

double HgasTP_PRSV1(double T, double p)
{
    if (gasTRejects("HgasTP_PRSV1", T)) return kFail;
    if (pRejects("HgasTP_PRSV1", 2, p, 250.0)) return kFail;
    const double v = gasRoot(T, p);
    return finish(hAt(T, v, p));
}

double HgasSP_PRSV1(double s, double p)
{
    if (rejects("HgasSP_PRSV1", 1, s, rec().sgasmin, rec().smax)) return kFail;
    if (pressureRejects("HgasSP_PRSV1", 2, p, rec().psatmin - 100.0, rec().psatmax + 250.0)) return kFail;
    return finish(HgasTP_PRSV1(TgasSP_PRSV1(s, p), p));
}

double HgasTV_PRSV1(double T, double v)
{
    if (gasTRejects("HgasTV_PRSV1", T)) return kFail;
    if (gasVRejects("HgasTV_PRSV1", 2, v)) return kFail;
    // T and v have passed their checks, so the equation of state is called directly instead of
    // through PgasTV_PRSV1, which would repeat them.
    const double p = EosPTV_PRSV1(T, v);
    return finish(hAt(T, v, p));
}

double SgasTP_PRSV1(double T, double p)
{
    if (gasTRejects("SgasTP_PRSV1", T)) return kFail;
    if (pRejects("SgasTP_PRSV1", 2, p, 100.0)) return kFail;
    const double v = gasRoot(T, p);
    return finish(sAt(T, v, p));
}

double SgasTV_PRSV1(double T, double v)
{
    if (gasTRejects("SgasTV_PRSV1", T)) return kFail;
    if (gasVRejects("SgasTV_PRSV1", 2, v)) return kFail;
    const double p = PgasTV_PRSV1(T, v);
    // The entropy needs a positive pressure. This also stops the -1 of a failed PgasTV_PRSV1 from
    // being used as one.
    if (!(p > 0.0)) return finish(NAN);
    return finish(sAt(T, v, p));
}

double VgasTP_PRSV1(double T, double p)
{
    if (gasTRejects("VgasTP_PRSV1", T)) return kFail;
    if (pRejects("VgasTP_PRSV1", 2, p, 100.0)) return kFail;
    return finish(gasRoot(T, p));
}

double CPgasTP_PRSV1(double T, double p)
{
    if (gasTRejects("CPgasTP_PRSV1", T)) return kFail;
    if (pRejects("CPgasTP_PRSV1", 2, p, 100.0)) return kFail;
    const double v = gasRoot(T, p);
    const double cpid = CP0gasT_PRSV1(T);
    const double cpres = CPresTV_PRSV1(T, v);
    TraceLine(2, "CPgasTP -> t     = %.2f\n", T);
    TraceLine(2, "           p     = %.2f\n", p);
    TraceLine(2, "           v     = %.5f\n", v);
    TraceLine(2, "           cpid  = %.5f\n", cpid);
    TraceLine(2, "           cpres = %.5f\n", cpres);
    return finish(cpid + cpres);
}

// --- any phase -----------------------------------------------------------------------

double TxHP_PRSV1(double h, double p)
{
    // The pressure is checked before the enthalpy although it is argument 2, so a bad pressure is
    // the one reported when both are out of range.
    if (pRejects("TxHP_PRSV1", 2, p, 100.0)) return kFail;
    if (rejects("TxHP_PRSV1", 1, h, rec().hmin, rec().hmax)) return kFail;
    const double Tb = TsatliqP_PRSV1(p);
    const double Td = TsatgasP_PRSV1(p);
    const double hl = HsatliqT_PRSV1(Tb);
    const double hg = HsatgasT_PRSV1(Td);
    if (h > hg) return TgasHP_PRSV1(h, p);
    // Liquid below the bubble point gets the saturation temperature that matches h, so p no longer
    // affects the result. With this branch and the one above taken, hl < h <= hg holds and the
    // division below has a positive divisor.
    if (h <= hl) return TsatliqH_PRSV1(h);
    const double x = (h - hl) / (hg - hl);
    // The temperature is taken as linear in x between bubble and dew point. With hl = 200, hg =
    // 400, h = 250, Tb = 10 and Td = 16, x is 0.25 and the result is 11.5.
    return finish((1.0 - x) * Tb + x * Td);
}

double TxSP_PRSV1(double s, double p)
{
    if (pRejects("TxSP_PRSV1", 2, p, 100.0)) return kFail;
    if (rejects("TxSP_PRSV1", 1, s, rec().smin, rec().smax)) return kFail;
    const double Tb = TsatliqP_PRSV1(p);
    const double Td = TsatgasP_PRSV1(p);
    const double sl = SsatliqT_PRSV1(Tb);
    const double sg = SsatgasT_PRSV1(Td);
    if (s > sg) return TgasSP_PRSV1(s, p);
    if (s <= sl) return TsatliqS_PRSV1(s);
    // The same split as in TxHP_PRSV1 with entropy as the measure: beyond sg the gas solver
    // answers, at or below sl the saturated liquid.
    const double x = (s - sl) / (sg - sl);
    return finish((1.0 - x) * Tb + x * Td);
}

double HxSP_PRSV1(double s, double p)
{
    if (rejects("HxSP_PRSV1", 1, s, rec().smin, rec().smax)) return kFail;
    if (pRejects("HxSP_PRSV1", 2, p, 100.0)) return kFail;
    const double Td = TsatgasP_PRSV1(p);
    const double sg = SsatgasT_PRSV1(Td);
    const double Tb = TsatliqP_PRSV1(p);
    const double sl = SsatliqT_PRSV1(Tb);
    if (s > sg) return HgasSP_PRSV1(s, p);
    // For entropy below the bubble point the result is the saturated liquid enthalpy at Tb, which
    // depends on p and not on s.
    if (s < sl) return HsatliqT_PRSV1(Tb);
    const double x = (s - sl) / (sg - sl);
    // The vapour and liquid ends are at one pressure but at their own temperatures, Td and Tb, so
    // the mix follows a line of constant pressure.
    return finish((1.0 - x) * HsatliqT_PRSV1(Tb) + x * HsatgasT_PRSV1(Td));
}

namespace {

// The phase rule of HxVT, SxVT and PxVT: the gas function above tsatmax or
// beyond the saturated vapour, the lever rule between the saturated volumes,
// the saturated liquid below them.
double anyPhaseVT(const char* name, double v, double T, double (*gas)(double, double),
                  double (*liq)(double), double (*vap)(double))
{
    if (rejects(name, 1, v, rec().vmin, rec().vmax)) return kFail;
    if (rejects(name, 2, T, rec().tsatmin - 1.0, rec().tgasmax + 1.0)) return kFail;
    // Callers pass (v, T) but the gas functions take (T, v), hence the swapped order. T between
    // tsatmax and tsatmax + 1 goes to the gas function too, though the saturated functions would
    // accept it.
    if (T > rec().tsatmax) return gas(T, v);
    const double vg = VsatgasT_PRSV1(T);
    if (v > vg) return gas(T, v);
    const double vl = VsatliqT_PRSV1(T);
    if (v > vl) {
        // Here vl < v <= vg, so the divisor is positive. For PxVT_PRSV1 with vl = 0.001, vg =
        // 0.021 and v = 0.006, x is 0.25, and bubble and dew pressures of 1000 and 900 give 975.
        const double x = (v - vl) / (vg - vl);
        return finish((1.0 - x) * liq(T) + x * vap(T));
    }
    return liq(T);
}

}  // namespace

double HxVT_PRSV1(double v, double T)
{
    return anyPhaseVT("HxVT_PRSV1", v, T, HgasTV_PRSV1, HsatliqT_PRSV1, HsatgasT_PRSV1);
}

double SxVT_PRSV1(double v, double T)
{
    return anyPhaseVT("SxVT_PRSV1", v, T, SgasTV_PRSV1, SsatliqT_PRSV1, SsatgasT_PRSV1);
}

double PxVT_PRSV1(double v, double T)
{
    return anyPhaseVT("PxVT_PRSV1", v, T, PgasTV_PRSV1, PsatliqT_PRSV1, PsatgasT_PRSV1);
}

namespace {

// Shared by the four functions of (T, p, x), whose first two arguments are in this order, so 1 and
// 2 are the right argument numbers for each.
bool tpxRejects(const char* name, double T, double p)
{
    if (gasTRejects(name, T)) return true;
    return pRejects(name, 2, p, 100.0);
}

}  // namespace

double HxTPX_PRSV1(double T, double p, double x)
{
    if (tpxRejects("HxTPX_PRSV1", T, p)) return kFail;
    // The pressure shapes the result just in this branch, where the gas may be superheated. For x
    // below 1 it is range-checked but T alone fixes the saturated ends.
    if (x >= 1.0) return HgasTP_PRSV1(T, p);
    if (x <= 0.0) return HsatliqT_PRSV1(T);
    return finish(lever(x, HsatliqT_PRSV1(T), HsatgasT_PRSV1(T)));
}

double SxTPX_PRSV1(double T, double p, double x)
{
    if (tpxRejects("SxTPX_PRSV1", T, p)) return kFail;
    if (x >= 1.0) return SgasTP_PRSV1(T, p);
    if (x <= 0.0) return SsatliqT_PRSV1(T);
    return finish(lever(x, SsatliqT_PRSV1(T), SsatgasT_PRSV1(T)));
}

double VxTPX_PRSV1(double T, double p, double x)
{
    if (tpxRejects("VxTPX_PRSV1", T, p)) return kFail;
    if (x >= 1.0) return VgasTP_PRSV1(T, p);
    if (x <= 0.0) return VsatliqT_PRSV1(T);
    // The vapour end is the gas volume at the dew pressure of T, and not at the p passed in, so
    // that it lies on the saturation line.
    return finish(lever(x, VsatliqT_PRSV1(T), VgasTP_PRSV1(T, PsatgasT_PRSV1(T))));
}

double CPxTPX_PRSV1(double T, double p, double x)
{
    if (tpxRejects("CPxTPX_PRSV1", T, p)) return kFail;
    if (x >= 1.0) return CPgasTP_PRSV1(T, p);
    if (x <= 0.0) return CPsatliqT_PRSV1(T);
    // The vapour end goes through CPgasTP_PRSV1 at the dew pressure, so the trace shows that
    // function's lines and not those of CPsatgasT.
    return finish(lever(x, CPsatliqT_PRSV1(T), CPgasTP_PRSV1(T, PsatgasT_PRSV1(T))));
}

double SxTH_PRSV1(double T, double h)
{
    if (gasTRejects("SxTH_PRSV1", T)) return kFail;
    if (rejects("SxTH_PRSV1", 2, h, rec().hmin, rec().hmax)) return kFail;
    if (T <= rec().tsatmax) {
        const double hl = HsatliqT_PRSV1(T);
        if (h < hl) return SsatliqT_PRSV1(T);
        const double hg = HsatgasT_PRSV1(T);
        // When h is above hg nothing returns here, and control falls out of the block to the gas
        // search, as it does for T above tsatmax.
        if (h <= hg) {
            const double x = (h - hl) / (hg - hl);
            return finish((1.0 - x) * SsatliqT_PRSV1(T) + x * SsatgasT_PRSV1(T));
        }
    }
    // Superheated or above tsatmax: the gas volume of (T, h), then s(T, v).
    const int32_t before = hxlibStatus;
    double v = Vcrit_PRSV1();
    const int steps = RegulaFalsi2(HgasTV_PRSV1, &v, rec().vmax, T, 1e-4, Vcrit_PRSV1(), 3, h);
    // Below vgasmin the gas enthalpy fails (-1): the search can close in on
    // that edge, which is no root.
    const bool root = std::fabs(HgasTV_PRSV1(T, v) - h) <= 1e-3 * std::fmax(1.0, std::fabs(h));
    if (steps == 0 || !root) {
        hxlibStatus = 1;
        return kFail;
    }
    // The status is restored after the last HgasTV_PRSV1 call and before SgasTV_PRSV1, so that a
    // failure in the final entropy step is still reported.
    hxlibStatus = before;
    return SgasTV_PRSV1(T, v);
}
