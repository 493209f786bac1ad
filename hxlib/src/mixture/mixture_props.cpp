// Mixture properties at given temperature, pressure and phase (total values:
// residual part from the cubic core plus the ideal gas), K-values, the
// temperature from an enthalpy or entropy, and the reference state.

#include <algorithm>
#include <cmath>

#include "mixture/mixture_internal.h"

namespace {

// Accepts the model selectors 1, 2, 3 and 5; 0 and 4 are refused like other values. The public
// entry points ask this before they touch the cubic core, so an unset flag ends in an error
// return.
bool thermoValid()
{
    const int t = tpPkg.thermo;
    return t == 1 || t == 2 || t == 3 || t == 5;
}

void logComposition(int level, const TPComp& z)
{
    for (int i = tpPkg.first; i <= tpPkg.last; ++i) tpLog(level, " - z[%2d] = %f\n", i, z[i]);
}

// The single-phase values below come from the package's own evaluation of
// the phase (the components present only, the derivative entries the value
// needs; the same arithmetic as CB_zfac and the residual functions) where it
// can be made; where the public routines would report something they answer
// themselves. The ideal-gas sums are TP_hidmix's, TP_sidmix's and
// TP_cpidmix's.
struct Own {
    // Working storage for tpOwnPhase. The pointer mix is null until at() has run, and callers read
    // mix, ph and FT() only after at() has returned true.
    TPOwnMixes mixes;
    TPPhaseMix* mix = nullptr;
    TPPhase ph;
    // True means ph and mix now describe the phase. False means the caller must take its fallback
    // through the public routine. The bits in parts choose which derivatives are filled, so a
    // caller must request the bits for each entry it reads.
    bool at(double T, double p, const TPComp& z, int phase, unsigned parts)
    {
        return tpOwnPhase(T, p, z, phase, parts, mixes, mix, ph);
    }
    // The total temperature derivatives of F of the residual functions.
    double FT() const { return ph.d.Fa * mix->aT + ph.d.FT; }
};

}  // namespace

// The return value reports the model flag alone: 1 for an illegal flag, with the outputs left
// untouched. A CB_pseudo failure goes to the print channel.
int TP_pseudo(const TPComp& z, double* tpc, double* ppc, double* acfpc, double* zpc, double* vpc)
{
    if (!thermoValid()) {
        TP_error(10, "TP_pseudo", "Flag 'thermo' have illegal value, called 'TP_init' ?");
        return 1;
    }
    if (CB_pseudo(z, tpc, ppc, acfpc, zpc, vpc) != 0) tpPrint("Error with CB_pseudo in TP_pseudo\n");
    return 0;
}

// Layout of out, shared by the routines below: [0] the value, [1] its temperature derivative, [2]
// its pressure derivative, [3 + i] the entry of component i. Both checks return before out is
// written, so a caller that reads out[0] regardless must clear it first.
int TP_dzfac(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN)
{
    if (phase != 1 && phase != 2) {
        TP_error(1, "TP_dzfac", "Parameter 'phase' have illegal value");
        tpLog(3, "TP_dzfac called with phase %d\n", phase);
        return 1;
    }
    if (!thermoValid()) {
        TP_error(10, "TP_dzfac", "flag 'thermo' have illegal value, called 'TP_init' ?");
        return 1;
    }
    const int rc = CB_zfac(T, p, z, phase, out, iT, iP, iN);
    if (rc != 0) tpPrint("Error with CB_zfac in TP_dzfac\n");
    tpLog(3, "TP_dzfac for phase %d zfac = %f\n", phase, out[0]);
    return rc;
}

double TP_zfac(double T, double p, const TPComp& z, int phase)
{
    // Cleared because TP_dzfac can return without writing; an illegal phase such as 3 then yields
    // 0.0 instead of an indeterminate value.
    TPOut out = {};
    if (TP_dzfac(T, p, z, phase, out, 0, 0, 0) != 0) tpPrint("Error with TP_dzfac in TP_zfac\n");
    return out[0];
}

double TP_density(double T, double p, const TPComp& z, int phase)
{
    Own own;
    // Molar density from p = rho Z R T. Only Z is needed, so no derivative parts are requested.
    if (own.at(T, p, z, phase, 0)) return p / (TP_R * own.ph.Z * T);
    TPOut out = {};
    if (TP_dzfac(T, p, z, phase, out, 0, 0, 0) != 0) tpPrint("Error with TP_dzfac in TP_density\n");
    return p / (TP_R * out[0] * T);
}

// Only the model flag is checked here; unlike TP_dzfac, the phase is handed on to CB_gres
// unchecked.
int TP_gres(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN)
{
    if (!thermoValid()) {
        TP_error(10, "TP_gres", "flag 'thermo' have illegal value, called 'TP_init' ?");
        return 1;
    }
    const int rc = CB_gres(T, p, z, phase, out, iT, iP, iN);
    if (rc != 0) tpPrint("Error with CB_gres in TP_gres\n");
    tpLog(3, "TP_gres for phase %d is %f J/kmole\n", phase, out[0]);
    return rc;
}

namespace {

// Residual part from the core plus the ideal-gas part, entry by entry. The
// composition entries get the ideal-gas partial quantities only for iN >= 2,
// so iN = 1 gives the residual partial quantities alone.
using PropertyFn = int (*)(double, double, const TPComp&, int, TPOut&, int, int, int);
using IdealGas = void (*)(double, double, const TPComp&, TPOut&, int, int, int);

// With an illegal flag this returns 1 silently and leaves out as the caller passed it. Otherwise
// the ideal-gas part is added whatever the residual routine returned, and that return code is
// passed on.
int totalProperty(PropertyFn residual, IdealGas ideal, const char* failure, double T, double p,
                  const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN)
{
    if (!thermoValid()) return 1;
    const int rc = residual(T, p, z, phase, out, iT, iP, iN);
    if (rc != 0) tpPrint("%s", failure);
    // Not initialised, so the additions below touch only entries that were requested. With iT = 1,
    // iP = 0 and iN = 1, out[0] and out[1] become totals while out[3 + i] stays residual.
    TPOut ig;
    ideal(T, p, z, ig, iT, iP, iN);
    out[0] += ig[0];
    if (iT >= 1) out[1] += ig[1];
    if (iP >= 1) out[2] += ig[2];
    if (iN >= 2)
        for (int i = tpPkg.first; i <= tpPkg.last; ++i) out[3 + i] += ig[3 + i];
    return rc;
}

// Adapter to the IdealGas signature. The enthalpy of an ideal gas does not depend on pressure, so
// that argument is dropped.
void idealEnthalpy(double T, double, const TPComp& z, TPOut& out, int iT, int iP, int iN)
{
    TP_hidmix(T, z, out, iT, iP, iN);
}

void idealEntropy(double T, double p, const TPComp& z, TPOut& out, int iT, int iP, int iN)
{
    TP_sidmix(T, p, z, out, iT, iP, iN);
}

}  // namespace

// With iT = 1, out[1] is the heat capacity at constant pressure; TP_cp, TP_cv and TP_dtemp rely on
// this.
int TP_denthalpy(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP,
                 int iN)
{
    return totalProperty(CB_denthalpy, idealEnthalpy,
                         "OBS! Contact programmer (Error in TP_denthalpy)\n", T, p, z, phase, out,
                         iT, iP, iN);
}

int TP_dentropy(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP,
                int iN)
{
    return totalProperty(CB_dentropy, idealEntropy,
                         "OBS! Contact programmer (Error in TP_dentropy)\n", T, p, z, phase, out,
                         iT, iP, iN);
}

namespace {

void logEntry(const char* routine, double T, double p, const TPComp& z, int phase)
{
    tpLog(2, "Enter %s with\n", routine);
    tpLog(2, " - t     = %f\n", T);
    tpLog(2, " - p     = %f\n", p);
    tpLog(2, " - phase = %d\n", phase);
    logComposition(2, z);
}

}  // namespace

namespace {

// Fallback for TP_enthalpy and TP_entropy, and the only path that logs the entry state. The
// cleared out makes a refused call return 0.0.
double totalValue(const char* routine, PropertyFn total, const char* failure, double T, double p,
                  const TPComp& z, int phase)
{
    logEntry(routine, T, p, z, phase);
    TPOut out = {};
    if (total(T, p, z, phase, out, 0, 0, 0) != 0) tpPrintLog("%s", failure);
    return out[0];
}

}  // namespace

namespace {

double idealValue(void (*ideal)(double, double, const TPComp&, TPOut&, int, int, int), double T, double p,
                  const TPComp& z)
{
    TPOut ig;
    ideal(T, p, z, ig, 0, 0, 0);
    return ig[0];
}

}  // namespace

double TP_enthalpy(double T, double p, const TPComp& z, int phase)
{
    Own own;
    // The residual enthalpy is R T (Z - 1) - R T^2 dF/dT, with F the residual Helmholtz energy
    // over R T. F itself cancels, so the first derivatives are enough.
    if (own.at(T, p, z, phase, kDerivFirst)) {
        const double Z = own.ph.Z;
        return (TP_R * T * (Z - 1.0) - TP_R * T * T * own.FT()) + idealValue(idealEnthalpy, T, p, z);
    }
    return totalValue("TP_enthalpy", TP_denthalpy, "Error with TP_denthalpy in TP_enthalpy)\n", T,
                      p, z, phase);
}

double TP_entropy(double T, double p, const TPComp& z, int phase)
{
    Own own;
    // Entropy also needs F and ln Z, hence the extra kDerivGibbs. The ln Z term moves the residual
    // from equal volume to equal pressure, the basis on which the ideal-gas entropy at p is added.
    if (own.at(T, p, z, phase, kDerivGibbs | kDerivFirst))
        return -TP_R * (T * own.FT() + own.ph.d.F - own.ph.lnZ) + idealValue(idealEntropy, T, p, z);
    return totalValue("TP_entropy", TP_dentropy, "Error with TP_dentropy in TP_entropy)\n", T, p,
                      z, phase);
}

double TP_cp(double T, double p, const TPComp& z, int phase)
{
    Own own;
    if (own.at(T, p, z, phase, kDerivPressure | kDerivFirst | kDerivTemperature)) {
        const CBDerivBlock& d = own.ph.d;
        const TPPhaseMix& m = *own.mix;
        const double FT = own.FT();
        // Total second temperature derivative of F through a(T). There is no term in aT squared
        // because F of a cubic equation is linear in a.
        const double FTT = d.Fa * m.aTT + 2.0 * d.FaT * m.aT + d.FTT;
        const double PT = d.Pa * m.aT + d.PT;
        // Residual cv, plus the step from cv to cp, minus R for the same step in the ideal gas.
        // Check with an ideal gas: PT = R/v and Pv = -R T/v^2 make the middle term +R, which
        // cancels the -R and leaves TP_cpidmix alone.
        return (-TP_R * T * (2.0 * FT + T * FTT) - T * PT * PT / d.Pv - TP_R) + TP_cpidmix(T, z);
    }
    TPOut out = {};
    TP_denthalpy(T, p, z, phase, out, 1, 0, 0);
    return out[1];
}

double TP_cv(double T, double p, const TPComp& z, int phase)
{
    TPOut zo = {};
    TP_dzfac(T, p, z, phase, zo, 1, 1, 0);
    const double Z = zo[0];
    // Both volume derivatives come from v = Z R T / p, which is why Z is requested with its T and
    // p derivatives.
    const double dvdT = TP_R * (Z + T * zo[1]) / p;
    const double dvdp = TP_R * T * (p * zo[2] - Z) / (p * p);
    TPOut ho = {};
    TP_denthalpy(T, p, z, phase, ho, 1, 0, 0);
    // cv = cp + T (dv/dT)^2 / (dv/dp). Since dv/dp is negative in a stable phase, cv comes out
    // below cp; with Z = 1 the second term is exactly -R.
    return ho[1] + T * dvdT * dvdT / dvdp;
}

int TP_kvl(double T, double p, const TPComp& x, const TPComp& y, TPKval& K, int* trivial, int iT,
           int iP, int iNl, int iNv)
{
    if (!thermoValid()) return 1;
    if (CB_kvalue(T, p, x, y, K, iT, iP, iNl, iNv) != 0)
        tpPrint("OBS! Contact programmer (Error with CB_kvalue)\n");
    // With one active component the flag is left alone.
    if (tpPkg.last > tpPkg.first) {
        *trivial = 1;
        // The solution counts as trivial only if each active K-value lies within TP_TOLTRIV of 1;
        // the first one outside settles it. A pure component has K = 1 at true saturation, so the
        // test would mean nothing there.
        for (int i = tpPkg.first; i <= tpPkg.last; ++i) {
            if (std::fabs(K[i] - 1.0) > TP_TOLTRIV) {
                *trivial = 0;
                break;
            }
        }
    }
    return 0;
}

// Newton's method on enthalpy (opt 1) or entropy (other values). *T is both start value and
// result, and it is overwritten even when the search fails. tpPkg.iter keeps the step count for
// the caller.
int TP_dtemp(int opt, double* T, double p, const TPComp& z, int phase, double spec, double Tlo,
             double Thi)
{
    tpPkg.iter = 0;
    int above = 0, below = 0;  // the range guard, armed by one step outside
    for (int step = 1; step <= TP_MAXITER; ++step) {
        tpPkg.iter = step;
        TPOut out = {};
        if (opt == 1) {
            if (TP_denthalpy(*T, p, z, phase, out, 1, 0, 0) != 0)
                tpPrintLog("Error with TP_denthalpy in TP_dtemp)\n");
        } else {
            if (TP_dentropy(*T, p, z, phase, out, 1, 0, 0) != 0)
                tpPrintLog("Error with TP_dentropy in TP_dtemp)\n");
        }
        const double y = out[0] - spec, yd = out[1];
        // The slope is cp, or cp/T for entropy. Steps are limited to 10 K: y = 60000 with yd =
        // 3000 asks for -20 K and gets -10 K. A NaN passes through the clamp and is caught by the
        // range guard.
        const double dT = std::clamp(-y / yd, -10.0, 10.0);
        *T += dT;
        above = *T > TP_TMAX ? above + 1 : 0;
        below = *T < TP_TMIN ? below + 1 : 0;
        // This must come before T is pulled back between Tlo and Thi, or an excursion would never
        // be seen. One step outside is forgiven; two in succession on the same side end the
        // search.
        if (above >= 2 || below >= 2 || std::isnan(*T)) {
            TP_error(3, "TP_dtemp", "Temperature out of range during iteration");
            return 1;
        }
        *T = std::min(*T, Thi - 0.001);
        *T = std::max(*T, Tlo + 0.001);
        tpLog(2, "TP_dtemp at iter %d t = %f deltat = %f\n", step, *T, dT);
        tpLog(2, "                    y = %f yd     = %f\n", y, yd);
        // Tests the Newton step, not the distance T really moved. When T is held at a bound and
        // the step still points outwards, this does not count as convergence.
        if (std::fabs(dT) < TP_TOLT) {
            tpLog(1, "TP_dtemp convergence in %d iterations t = %f\n", step, *T);
            return 0;
        }
    }
    TP_error(4, "TP_dtemp", "Convergence not obtained");
    return 1;
}

int TP_temp(int opt, double* T, double p, const TPComp& z, int phase, double spec)
{
    tpLog(2, "Enter 'TP_temp with'\n");
    tpLog(2, " - opt   = %d\n", opt);
    tpLog(2, " - t     = %f\n", *T);
    tpLog(2, " - p     = %f\n", p);
    logComposition(2, z);
    tpLog(2, " - phase = %d\n", phase);
    tpLog(2, " - spec  = %f\n", spec);
    if (opt != 1 && opt != 2) {
        TP_error(1, "TP_temp", "illegal parameter 'opt'");
        return 1;
    }
    if (phase != 1 && phase != 2) {
        TP_error(1, "TP_temp", "illegal parameter 'phase'");
        return 1;
    }
    // If TP_pseudo refuses, these zeros remain, and any positive p then takes the branch above the
    // pseudo-critical pressure.
    double tpc = 0.0, ppc = 0.0, acfpc = 0.0, zpc = 0.0, vpc = 0.0;
    if (TP_pseudo(z, &tpc, &ppc, &acfpc, &zpc, &vpc) != 0) {
        tpLog(0, "Error with TP_pseudo in TP_temp\n\n");
        tpPrint("Error with TP_pseudo in TP_temp\n");
    }
    tpLog(2, "'TP_temp' pseudo-critical parameters\n");
    tpLog(2, " - tpc   = %f\n", tpc);
    tpLog(2, " - ppc   = %f\n", ppc);
    tpLog(2, " - acfpc = %f\n", acfpc);
    tpLog(2, " - zpc   = %f\n", zpc);
    tpLog(2, " - vpc   = %f\n", vpc);

    bool failed = false;
    double Tlo = TP_TMIN, Thi = TP_TMAX;
    if (p > ppc) {
        // One compressibility root at every temperature: the caller's T starts.
        tpLog(3, "'TP_temp' one 'zfactor' for all temperatures\n");
    } else {
        double Tsat = *T;
        if (TP_puretsat(&Tsat, p, z, tpc, ppc) != 0) {
            tpLog(0, "Error with TP_puretsat in TP_temp\n\n");
            tpPrint("Error with TP_puretsat in TP_temp\n");
            // The search continues from the Tsat at hand, but the final return is 1 even if
            // TP_dtemp converges.
            failed = true;
        }
        tpLog(2, "TP_temp sat temp to %f K with %d iterations\n", Tsat, tpPkg.iter);
        TPOut out = {};
        if (opt == 1) {
            if (TP_denthalpy(Tsat, p, z, phase, out, 0, 0, 0) != 0)
                tpPrintLog("Error with TP_denthalpy in TP_temp)\n");
        } else {
            if (TP_dentropy(Tsat, p, z, phase, out, 0, 0, 0) != 0)
                tpPrintLog("Error with TP_dentropy in TP_temp)\n");
        }
        // Enthalpy and entropy rise with temperature, so a liquid spec may not exceed the
        // saturated liquid value nor a vapour spec fall below the saturated vapour value. With
        // 10000 and 30000 at saturation, a spec of 20000 is two-phase and is refused for either
        // phase.
        const bool wrongPhase = phase == 1 ? spec > out[0] : spec < out[0];
        if (wrongPhase) {
            TP_error(1, "TP_temp", "Wrong phase according to parameter 'spec'");
            return 1;
        }
        // Tsat becomes a one-sided bound that keeps the iteration on the side of the requested
        // phase. For Tsat = 300, liquid starts at 285 and stays at or below 299.999; vapour starts
        // at 315 and stays at or above 300.001.
        if (phase == 1) {
            Thi = Tsat;
            *T = Tsat - 15.0;
        } else {
            Tlo = Tsat;
            *T = Tsat + 15.0;
        }
    }
    if (TP_dtemp(opt, T, p, z, phase, spec, Tlo, Thi) != 0) {
        tpPrintLog("Error with TP_dentropy in TP_temp)\n");
        failed = true;
    }
    // A temperature that was not found is reported as such.
    return failed ? 1 : 0;
}

int TP_hsref(int refcode)
{
    struct Reference {
        double T, p, h, s;
    };
    // Pressures are in Pa, h in J/kg and s in J/(kg K). Row 1 means no offsets, so its T and p
    // only reach the log line.
    static const Reference table[3] = {
        {0.0, 1000.0, 0.0, 0.0},
        {273.15, 100000.0, 0.0, 0.0},
        {273.15, 100000.0, 200000.0, 1000.0},
    };
    if (refcode < 1 || refcode > 3) {
        TP_error(1, "TP_hsref", "Parameter 'refcode' out of range\n");
        return 1;
    }
    tpPkg.refcode = refcode;
    const Reference& ref = table[refcode - 1];
    // All offsets are cleared first: a pure-component evaluation sums over
    // every component (with fraction 0), so an offset left from an earlier
    // failed call must not reach it.
    for (TPComponent& c : tpComp) c.href = c.sref = 0.0;
    int result = 0;
    // Runs over all TP_NC components, not just the active range first to last. Code 1 skips the
    // loop and keeps the cleared offsets.
    for (int i = 0; i < TP_NC && refcode != 1; ++i) {
        TPComponent& c = tpComp[i];
        TPComp x = {}, y = {}, z = {};
        x[i] = y[i] = z[i] = 1.0;
        double H, S;
        // Above its critical temperature a component has no boiling point, so the gas at the table
        // pressure serves as reference. Otherwise it is the saturated liquid at ref.T, and the
        // table pressure is not used.
        if (ref.T > c.Tc) {
            tpLog(1, "Supercritical component %s pressure %f Pa\n", c.code, ref.p);
            H = TP_enthalpy(ref.T, ref.p, z, 2);
            S = TP_entropy(ref.T, ref.p, z, 2);
        } else {
            double psat = TP_psat(i, ref.T);
            // The package-wide root mode is changed only for this component's bubble point and the
            // H and S that follow. No path leaves the loop body before it is restored.
            const int rootmode = tpPkg.rootmode;
            tpPkg.rootmode = 1;
            if (TP_budep(ref.T, &psat, x, y, z, 1.0) != 0) {
                tpPrint("Error with TP_budep in TP_hsref\n");
                tpLog(0, "Error with TP_budep in TP_hsref)\n");
                // The offsets still rest on the last iterate; the caller is told.
                result = 1;
            }
            tpLog(1, "Boiling point component %s pressure %f Pa\n", c.code, psat);
            H = TP_enthalpy(ref.T, psat, z, 1);
            S = TP_entropy(ref.T, psat, z, 1);
            tpPkg.rootmode = rootmode;
        }
        // A state that is no number leaves no offset behind.
        if (std::isfinite(H) && std::isfinite(S)) {
            // H was computed with this component's offset at zero, so the difference, converted to
            // molar units by M, is the whole offset. With M = 17, ref.h = 200000 and H = 5.0e6,
            // href is 3.4e6 - 5.0e6 = -1.6e6.
            c.href = ref.h * c.M - H;
            c.sref = ref.s * c.M - S;
        } else {
            // The component keeps its zero offsets and the loop goes on, so a return of 1 can
            // leave the other components referenced normally.
            result = 1;
        }
    }
    tpLog(1, "Reference is enthalpy %.1f J/kg and entropy %.1f J/kgK                  at %.1f K\n",
          ref.h, ref.s, ref.T);
    return result;
}
