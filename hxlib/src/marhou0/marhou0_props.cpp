// MH0 property routines built on the equation of state: saturated and gas
// properties, the inversions, the two-phase mixing rules and the any-phase
// routines.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "marhou0_int.h"

using namespace mh0;

namespace {

// Heat capacity of the gas at (t, p): a central difference, or the 1 K
// forward difference at the saturation temperature when t lies below it.
double cpgasAt(double t, double p)
{
    const double ts = Tsat_MH0(p);
    // At or above saturation the slope spans 5 K, from t - 2.5 to t + 2.5, so the factor 0.2
    // divides by 5. Below saturation there is no gas at (t, p), so the step runs from ts to ts + 1
    // and needs no divisor.
    if (ts > t) return Hgas_MH0(ts + 1.0, p) - Hgas_MH0(ts, p);
    return (Hgas_MH0(t + 2.5, p) - Hgas_MH0(t - 2.5, p)) * 0.2;
}

// Lowest volume of the gas-side volume searches at t: the gas at the
// saturation pressure below the top of the saturation range, above it the
// gas at the highest pressure of the record. (The equation of state is no
// gas inside the wet region and can give any value there.) Never below the
// record's volume limit, where the gas routines refuse.
double gasSearchVmin(double t)
{
    const MH0ConstRecord& r = *mh0Cur;
    // Psat_MH0 is capped at psatmax, so a curve that overshoots slightly near tsatmax cannot ask
    // for a pressure above the record's highest.
    const double p = t <= r.tsatmax ? std::min(Psat_MH0(t), r.psatmax) : r.psatmax;
    return std::max(Vgas_MH0(t, p), r.vmin);
}

// The volume searches run over a variable in which the residual is nearly
// straight, so that the regula falsi converges over volume ranges of four
// decades: the entropy is close to linear in ln v, the enthalpy in 1/v.
// v from the search variable, kept inside the volume limits that the
// rounding of exp and 1/x could step over by an ulp.
double limitedV(double v)
{
    return std::min(std::max(v, mh0Cur->vmin), mh0Cur->vmax);
}

double sgasLnV(double t, double lnv)
{
    return SgasV_MH0(t, limitedV(std::exp(lnv)));
}

// The search variable is density, so the limits swap: the largest volume gives the lowest density.
double hgasDensity(double t, double rho)
{
    return HgasV_MH0(t, limitedV(1.0 / rho));
}

}  // namespace

// --- saturation and gas properties ------------------------------------------

double Hgas_MH0(double t, double p)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    // The upper limit of tsatmax + 201 leaves room for TgasH_MH0, whose search bracket ends at
    // tsatmax + 200. Narrowing it would make that search fail at its own end point.
    if (rejects("Hgas_MH0", 1, t, r.tsatmin - 1.0, r.tsatmax + 201.0)) return kFail;
    if (rejects("Hgas_MH0", 2, p, r.psatmin - 25000.0, r.psatmax + 10000.0)) return kFail;
    return HgasV_MH0(t, Vgas_MH0(t, p));
}

double Sgas_MH0(double t, double p)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    if (rejects("Sgas_MH0", 1, t, r.tsatmin - 1.0, r.tsatmax + 201.0)) return kFail;
    // The upper margin is 25000 Pa here but 10000 Pa in Hgas_MH0, so with input checking on, a
    // pressure 20000 Pa above psatmax passes here and goes to the range check there.
    if (rejects("Sgas_MH0", 2, p, r.psatmin - 25000.0, r.psatmax + 25000.0)) return kFail;
    return SgasV_MH0(t, Vgas_MH0(t, p));
}

namespace {
KeptAnswers g_hsatgas;
}  // namespace

double Hsatgas_MH0(double t)
{
    // The second key is a constant 0.0 because the answer depends on t alone. The checks sit
    // inside the lambda, so they run whenever the value is computed; a missing record sets the
    // status word, which keeps that failure from being stored.
    return g_hsatgas.answer(t, 0.0, [t] {
        if (missing() || satRejects("Hsatgas_MH0", t)) return kFail;
        return Hgas_MH0(t, Psat_MH0(t));
    });
}

double Ssatgas_MH0(double t)
{
    if (missing() || satRejects("Ssatgas_MH0", t)) return kFail;
    return Sgas_MH0(t, Psat_MH0(t));
}

double Vsatgas_MH0(double t)
{
    if (missing() || satRejects("Vsatgas_MH0", t)) return kFail;
    return Vgas_MH0(t, Psat_MH0(t));
}

double Hliq_MH0(double t)
{
    if (missing() || satRejects("Hliq_MH0", t)) return kFail;
    // Liquid enthalpy has no equation of its own: it is the saturated gas value less the heat of
    // evaporation. Any change to the gas enthalpy therefore shifts the liquid side too.
    return Hsatgas_MH0(t) - DHlqgs_MH0(t);
}

double Sliq_MH0(double t)
{
    if (missing() || satRejects("Sliq_MH0", t)) return kFail;
    // Evaporation at constant temperature changes entropy by heat over absolute temperature, hence
    // toff. With 200000 J/kg at 273.15 K the liquid lies 732.2 J/(kg K) below the gas.
    return Sgas_MH0(t, Psat_MH0(t)) - DHlqgs_MH0(t) / (t + mh0Cur->toff);
}

double CPliq_MH0(double t)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    if (rejects("CPliq_MH0", 1, t + 2.5, r.tsatmin - 1.0, r.tsatmax + 2.5)) return kFail;
    // Record number 718 takes a cubic in t instead of the enthalpy difference; at t = 20 it gives
    // about 4184.5.
    if (r.number == 718) return 4225.19 - 2.92659 * t + 0.0489583 * t * t - 0.000211806 * t * t * t;
    return (Hliq_MH0(t + 2.5) - Hliq_MH0(t - 2.5)) * 0.2;
}

double CPgas_MH0(double t, double p)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    if (rejects("CPgas_MH0", 1, t, r.tsatmin - 2.5, r.tsatmax + 202.5)) return kFail;
    if (rejects("CPgas_MH0", 2, p, r.psatmin - 250.0, r.psatmax + 250.0)) return kFail;
    return cpgasAt(t, p);
}

double CPsatgas_MH0(double t)
{
    if (missing() || satRejects("CPsatgas_MH0", t)) return kFail;
    return cpgasAt(t, Psat_MH0(t));
}

// --- inversions -------------------------------------------------------------

double TliqH_MH0(double h)
{
    if (missing()) return kFail;
    return Solve_MH0("TliqH", 2, 0.01, mh0Cur->tsatmin, mh0Cur->tsatmax, h, 0.0);
}

double TliqS_MH0(double s)
{
    if (missing()) return kFail;
    bool converged = false;
    // The tolerance 0.1 applies to the entropy residual, not to temperature: at 280 K and a heat
    // capacity of 1400 J/(kg K) it is worth about 0.02 K. If s lies outside the entropies at the
    // two ends, the first step extrapolates beyond the bracket.
    const double t = flaggedSearch([s](double x) { return Sliq_MH0(x) - s; }, mh0Cur->tsatmin + 5.0,
                                   mh0Cur->tsatmax - 5.0, 0.1, 40, &converged);
    if (!converged) reportNoConvergence();
    return t;
}

double TsatgasS_MH0(double s)
{
    if (missing()) return kFail;
    double t = 0.0;
    SolveState_MH0(2, &t, 0.01, mh0Cur->tsatmin + 2.0, mh0Cur->tsatmax - 2.0, 1, s, 0.0);
    return t;
}

double TsatgasV_MH0(double v)
{
    if (missing()) return kFail;
    double t = mh0Cur->tsatmax;
    double tn = t;
    int count = 0;
    double d;
    // Fixed-point iteration: the gas pressure at (t, v) gives a saturation temperature, which
    // becomes the next t. It settles where v is the saturated gas volume. Errors shrink because
    // gas pressure at fixed volume changes slowly with t while saturation pressure changes
    // steeply: 10 K off at 300 K is roughly 3 % in pressure, worth about 1 K on a curve rising 3 %
    // per K.
    do {
        ++count;
        const double p = Pgas_MH0(t, v);
        tn = Tsat_MH0(p);
        d = std::fabs(t - tn);
        t = tn;
    } while (d > 0.01 && count < 50);
    // Pass 50 may itself converge, so the message depends on the count alone while the status also
    // needs d above the tolerance.
    if (count >= 50) {
        std::printf("Max. iterasjoner i \"TsatgasV\"\n");
        if (d > 0.01) reportNoConvergence();
    }
    return tn;
}

double TgasH_MH0(double h, double p)
{
    if (missing()) return kFail;
    bool converged = false;
    // The residual tolerance is 2 J/kg, about 0.002 K at a heat capacity of 1000 J/(kg K). The
    // bracket starts at saturation, so h should be at least the saturated gas enthalpy at p;
    // TxH_MH0 checks this before calling.
    const double t = flaggedSearch([h, p](double x) { return Hgas_MH0(x, p) - h; }, Tsat_MH0(p),
                                   mh0Cur->tsatmax + 200.0, 2.0, 40, &converged);
    if (!converged) reportNoConvergence();
    return t;
}

double TgasS_MH0(double s, double p)
{
    if (missing()) return kFail;
    bool converged = false;
    const double t = flaggedSearch([s, p](double x) { return Sgas_MH0(x, p) - s; }, Tsat_MH0(p),
                                   mh0Cur->tsatmax + 200.0, 0.1, 40, &converged);
    if (!converged) reportNoConvergence();
    return t;
}

double HgasS_MH0(double s, double p)
{
    if (missing()) return kFail;
    return Hgas_MH0(TgasS_MH0(s, p), p);
}

double TgasV_MH0(double v, double p)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    // Starting 0.1 K under saturation keeps the saturated gas volume itself inside the bracket.
    // Within 1 Pa of psatmax the search starts 2 K above the critical temperature instead.
    const double tlo = std::fabs(p - r.psatmax) < 1.0 ? Tcrit_MH0() + 2.0 : Tsat_MH0(p) - 0.1;
    return Solve_MH0("TgasV", 1, 0.01, tlo, r.tsatmax + 200.0, v, p);
}

double TgasSV_MH0(double s, double v)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    // A volume larger than that of the gas at (tsatmin, psatmin) has no saturation temperature
    // within the record's range, so the lower end is then the temperature at which gas at psatmin
    // fills v.
    const double tlo = v > Vgas_MH0(r.tsatmin, r.psatmin) ? TgasV_MH0(v, r.psatmin) - 0.1
                                                          : TsatgasV_MH0(v) - 0.1;
    return Solve_MH0("TgasSV", 3, 0.01, tlo, r.tsatmax + 200.0, s, v);
}

double PgasS_MH0(double t, double s)
{
    if (missing()) return kFail;
    const double lo = std::log(gasSearchVmin(t)), hi = std::log(mh0Cur->vmax);
    // No gas state at t has that entropy when both ends lie on one side.
    if ((sgasLnV(t, lo) - s) * (sgasLnV(t, hi) - s) > 0) reportNoConvergence();
    // A missing sign change only sets the status; the search still runs and a pressure is still
    // returned, so callers must look at the status.
    double lnv = lo;
    if (RegulaFalsi2(sgasLnV, &lnv, hi, t, 1e-7, lo, 3, s) == 0) reportNoConvergence();
    return Pgas_MH0(t, limitedV(std::exp(lnv)));
}

// --- two-phase --------------------------------------------------------------

double Xlqgs_MH0(double t, double h)
{
    if (missing()) return kFail;
    const double hg = Hsatgas_MH0(t);
    const double hl = hg - DHlqgs_MH0(t);
    // With hg = 400000, a heat of evaporation of 200000 and h = 250000, hl is 200000 and x is
    // 0.25. The limits below turn subcooled liquid into 0 and superheated gas into 1.
    double x = (h - hl) / (hg - hl);
    if (x < 0.0) x = 0.0;
    if (x > 1.0) x = 1.0;
    return x;
}

double Hlqgs_MH0(double t, double x)
{
    if (missing()) return kFail;
    // Inverse of Xlqgs_MH0 for x from 0 to 1: x = 0.25 with the numbers there gives 250000 again.
    // Here x is not limited, so x = 1.1 continues the straight line past the gas value, unlike
    // Slqgs_MH0.
    return (x - 1.0) * DHlqgs_MH0(t) + Hsatgas_MH0(t);
}

double Slqgs_MH0(double t, double x)
{
    if (missing()) return kFail;
    if (x >= 1.0) return Ssatgas_MH0(t);
    if (x <= 0.0) return Sliq_MH0(t);
    return (1.0 - x) * Sliq_MH0(t) + x * Ssatgas_MH0(t);
}

double SlqgsH_MH0(double t, double h)
{
    if (missing()) return kFail;
    return Slqgs_MH0(t, Xlqgs_MH0(t, h));
}

// --- any phase --------------------------------------------------------------

double TxH_MH0(double h, double p)
{
    if (missing()) return kFail;
    const double ts = Tsat_MH0(p);
    const double hl = Hliq_MH0(ts);
    const double hg = Hsatgas_MH0(ts);
    // Equality with either limit falls through to ts, so the searches start only for states
    // strictly outside the two-phase region. The liquid search ignores p.
    if (h > hg) return TgasH_MH0(h, p);
    if (h < hl) return TliqH_MH0(h);
    return ts;
}

double TxS_MH0(double s, double p)
{
    if (missing()) return kFail;
    const double ts = Tsat_MH0(p);
    const double sl = Sliq_MH0(ts);
    // Taken at (ts, p) because TgasS_MH0 evaluates the same state at its lower end; s > sg thus
    // makes the residual negative there.
    const double sg = Sgas_MH0(ts, p);
    if (s > sg) return TgasS_MH0(s, p);
    if (s < sl) return TliqS_MH0(s);
    return ts;
}

double Hx_MH0(double t, double p, double x)
{
    if (missing()) return kFail;
    // p counts only for x >= 1, where the gas may be superheated. For smaller x the state is fixed
    // by t, and the gas share is taken at Psat_MH0(t). Vx_MH0, Sx_MH0 and CPx_MH0 follow the same
    // rule.
    if (x >= 1.0) return Hgas_MH0(t, p);
    if (x <= 0.0) return Hliq_MH0(t);
    return (1.0 - x) * Hliq_MH0(t) + x * Hgas_MH0(t, Psat_MH0(t));
}

double Vx_MH0(double t, double p, double x)
{
    if (missing()) return kFail;
    if (x >= 1.0) return Vgas_MH0(t, p);
    if (x <= 0.0) return Vliq_MH0(t);
    return (1.0 - x) * Vliq_MH0(t) + x * Vgas_MH0(t, Psat_MH0(t));
}

double Sx_MH0(double t, double p, double x)
{
    if (missing()) return kFail;
    if (x >= 1.0) return Sgas_MH0(t, p);
    if (x <= 0.0) return Sliq_MH0(t);
    return (1.0 - x) * Sliq_MH0(t) + x * Sgas_MH0(t, Psat_MH0(t));
}

double CPx_MH0(double t, double p, double x)
{
    if (missing()) return kFail;
    if (x >= 1.0) return CPgas_MH0(t, p);
    if (x <= 0.0) return CPliq_MH0(t);
    // A weighted mean of the two phases' heat capacities, not the slope of the mixture enthalpy.
    return (1.0 - x) * CPliq_MH0(t) + x * CPgas_MH0(t, Psat_MH0(t));
}

double SxTH_MH0(double t, double h)
{
    if (missing()) return kFail;
    const MH0ConstRecord& r = *mh0Cur;
    if (rejects("SxTH_MH0", 1, t, r.tsatmin - 1.0, r.tsatmax + 201.0)) return kFail;
    if (t <= r.tsatmax) {
        const double hl = Hliq_MH0(t);
        const double hg = Hsatgas_MH0(t);
        // Below saturated liquid the enthalpy decides the liquid temperature, and t has served
        // only to find the phase.
        if (h <= hl) return Sliq_MH0(TliqH_MH0(h));
        if (h < hg) {
            const double x = (h - hl) / (hg - hl);
            return (1.0 - x) * Sliq_MH0(t) + x * Ssatgas_MH0(t);
        }
        if (h == hg) return Ssatgas_MH0(t);
    }
    // Only superheated states, or t above tsatmax, get here. The density is searched at fixed t,
    // and the entropy follows from the volume found.
    const double rhoLo = 1.0 / r.vmax, rhoHi = 1.0 / gasSearchVmin(t);
    if ((hgasDensity(t, rhoLo) - h) * (hgasDensity(t, rhoHi) - h) > 0) reportNoConvergence();
    double rho = rhoLo;
    if (RegulaFalsi2(hgasDensity, &rho, rhoHi, t, 1e-7, rhoLo, 3, h) == 0) reportNoConvergence();
    return SgasV_MH0(t, limitedV(1.0 / rho));
}

double HxS_MH0(double s, double p)
{
    if (missing()) return kFail;
    const double ts = Tsat_MH0(p);
    const double sg = Sgas_MH0(ts, p);
    if (s > sg) return HgasS_MH0(s, p);
    const double sl = Sliq_MH0(ts);
    if (s > sl) {
        // With sl = 1000, sg = 1800 and s = 1200, x is 0.25, and the same share then weights the
        // enthalpies.
        const double x = (s - sl) / (sg - sl);
        return (1.0 - x) * Hliq_MH0(ts) + x * Hsatgas_MH0(ts);
    }
    return Hliq_MH0(TliqS_MH0(s));
}

// v comes before t, the reverse of HgasV_MH0; both are doubles, so a swapped call still compiles.
double HxV_MH0(double v, double t)
{
    if (missing()) return kFail;
    const double vg = Vgas_MH0(t, Psat_MH0(t));
    if (v > vg) return HgasV_MH0(t, v);
    const double vl = Vliq_MH0(t);
    if (v > vl) {
        const double x = (v - vl) / (vg - vl);
        return (1.0 - x) * Hliq_MH0(t) + x * Hsatgas_MH0(t);
    }
    return Hliq_MH0(t);
}

double SxV_MH0(double v, double t)
{
    if (missing()) return kFail;
    const double vg = Vgas_MH0(t, Psat_MH0(t));
    if (v > vg) return SgasV_MH0(t, v);
    const double vl = Vliq_MH0(t);
    if (v > vl) {
        const double x = (v - vl) / (vg - vl);
        return (1.0 - x) * Sliq_MH0(t) + x * Ssatgas_MH0(t);
    }
    // Volumes at or below vl get the saturated liquid value at t, so compression of the liquid has
    // no effect.
    return Sliq_MH0(t);
}

double PxV_MH0(double v, double t)
{
    if (missing()) return kFail;
    const double ps = Psat_MH0(t);
    const double vg = Vgas_MH0(t, ps);
    // Two-phase and liquid volumes both return the saturation pressure; only superheated gas uses
    // the equation of state at v.
    if (v > vg) return Pgas_MH0(t, v);
    return ps;
}
