// MH0 module core: record selection, accessors, range check, root finders.
#include <cmath>
#include <cstdio>

#include "marhou0_int.h"

using namespace mh0;

// Everything here works on one shared pointer, mh0Cur, so SelectMH0Const or MH0UseRecord has to
// run before the accessors, which return kFail while missing() holds. The accessors convert the
// record's stored units on the way out. The two root finders evaluate property routines at trial
// points, through SolveFunc_MH0 and SolveStateFunc_MH0, and so depend on the same current record.
const MH0ConstRecord* mh0Cur = nullptr;

// An unknown id falls back to the first record, and a row that is not supplied stays current, so
// once the search has run mh0Cur is not null even if ErrorRaise was called. If RoutineEnter
// refuses, the previous record stays current.
int32_t SelectMH0Const(int32_t refrig)
{
    if (!RoutineEnter(HXR_SelectMH0Const, kSource, __LINE__, refrig)) return hxlibStatus;
    mh0Cur = nullptr;
    for (const MH0ConstRecord& r : mh0Records) {
        if (r.id == refrig) {
            mh0Cur = &r;
            break;
        }
    }
    if (mh0Cur == nullptr) {
        mh0Cur = &mh0Records[0];
        ErrorRaise(4);
    } else if (!mh0Cur->supplied) {
        // The row exists but its coefficients are not there yet: refuse it
        // rather than compute with empty data.
        ErrorRaise(4);
    }
    RoutineLeave();
    return hxlibStatus;
}

void MH0UseRecord(const MH0ConstRecord* rec)
{
    mh0Cur = rec;
}

// --- accessors --------------------------------------------------------------

double Tcrit_MH0()
{
    if (missing()) return kFail;
    return mh0Cur->tcrit - 273.15;
}

double Pcrit_MH0()
{
    if (missing()) return kFail;
    // The SI molar form stores MPa and the others bar: 4.5 becomes 4.5e6 Pa or 4.5e5 Pa.
    if (formOf(*mh0Cur) == Form::SIMolar) return mh0Cur->pcrit * 1e6;
    return mh0Cur->pcrit * 1e5;
}

double Vcrit_MH0()
{
    if (missing()) return kFail;
    // rspec / kRmol is the reciprocal of the molar mass: 0.18 m3/kmol at 60 kg/kmol gives 0.003
    // m3/kg.
    if (formOf(*mh0Cur) == Form::SIMolar) return mh0Cur->vcrit * mh0Cur->rspec / kRmol;
    return mh0Cur->vcrit;
}

double Molw_MH0()
{
    if (missing()) return kFail;
    return kRmol / mh0Cur->rspec;
}

double DVTliqmin_MH0()
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->dvliqFit;
    // Form -1 takes the limits from the record's own fields. The fit's limits are in kelvin for
    // liquid viscosity, so 233.15 becomes -40; the vapour viscosity and conductivity accessors
    // return theirs unconverted.
    return f.form == -1 ? mh0Cur->dvliqTmin : f.tmin - 273.15;
}

double DVTliqmax_MH0()
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->dvliqFit;
    return f.form == -1 ? mh0Cur->dvliqTmax : f.tmax - 273.15;
}

double DVTgasmin_MH0()
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->dvgasFit;
    return f.form == -1 ? mh0Cur->dvgasTmin : f.tmin;
}

double DVTgasmax_MH0()
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->dvgasFit;
    return f.form == -1 ? mh0Cur->dvgasTmax : f.tmax;
}

double TCTliqmin_MH0()
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->tcliqFit;
    return f.form == -1 ? mh0Cur->tcliqTmin : f.tmin;
}

double TCTliqmax_MH0()
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->tcliqFit;
    return f.form == -1 ? mh0Cur->tcliqTmax : f.tmax;
}

double TCTgasmin_MH0()
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->tcgasFit;
    return f.form == -1 ? mh0Cur->tcgasTmin : f.tmin;
}

double TCTgasmax_MH0()
{
    if (missing()) return kFail;
    const MHSatFit& f = mh0Cur->tcgasFit;
    return f.form == -1 ? mh0Cur->tcgasTmax : f.tmax;
}

double STTliqmin_MH0()
{
    if (missing()) return kFail;
    return mh0Cur->tsatmin;
}

double STTliqmax_MH0()
{
    if (missing()) return kFail;
    return mh0Cur->tsatmax;
}

void MinMax_MH0(double* tmin, double* tmax1, double* tmax2, double* vmin, double* vmax,
                double* pmin, double* pmax)
{
    const bool none = missing();
    const MH0ConstRecord* r = mh0Cur;
    auto put = [none](double* out, double value) {
        if (out != nullptr) *out = none ? kFail : value;
    };
    put(tmin, none ? 0 : r->tsatmin);
    put(tmax1, none ? 0 : r->tsatmax);
    put(tmax2, none ? 0 : r->tsatmax + 200.0);
    put(vmin, none ? 0 : r->vmin);
    put(vmax, none ? 0 : r->vmax);
    put(pmin, none ? 0 : r->psatmin);
    put(pmax, none ? 0 : r->psatmax);
}

// --- range check ------------------------------------------------------------

int32_t Check_Range_MH0(const char* fname, int32_t pno, double val, double min, double max)
{
    (void)fname;
    if (hxlibInputCheck == 0) return 0;
    int kind;  // 0 accepted, 1 empty, 2 low, 3 high
    // An interval narrower than 1e-5, in the argument's own unit, counts as empty. This is tested
    // first, so such a range gives status 1 whatever the value.
    if (std::fabs(min - max) < 1e-5)
        kind = 1;
    else if (val < min)
        kind = 2;
    else if (val > max)
        kind = 3;
    else
        kind = 0;
    if (kind == 0) return 0;
    if (kind == 1) {
        hxlibStatus = 1;
    } else {
        // The tens digit names the argument and the last digit the side: argument 2 above its
        // maximum gives 21. An accepted value leaves an earlier status untouched.
        const int32_t base = pno == 1 ? 10 : pno == 2 ? 20 : 30;
        hxlibStatus = base + (kind == 3 ? 1 : 0);
    }
    return hxlibStatus;
}

// --- root finders -----------------------------------------------------------

double SolveFunc_MH0(int32_t FNo, double x, double p1, double p2)
{
    if (!RoutineEnter(HXR_SolveFunc_MH0, kSource, __LINE__, FNo, x, p1)) return 0.0;
    double r;
    // In cases 1 to 3 p1 is the target value; in cases 4 and 7 p1 is the temperature, x the
    // pressure and p2 the target.
    switch (FNo) {
    case 1: r = Vgas_MH0(x, p2) - p1; break;
    case 2: r = Hliq_MH0(x) - p1; break;
    case 3: r = SgasV_MH0(x, p2) - p1; break;
    case 4: r = Sgas_MH0(p1, x) - p2; break;
    case 7: r = Hgas_MH0(p1, x) - p2; break;
    default: r = 0.0; break;
    }
    RoutineLeave();
    return r;
}

// Needs x1 below x2, because the width x2 - x1 is compared with Crit without taking its absolute
// value.
double Solve_MH0(const char* FName, int32_t FNo, double Crit, double x1, double x2, double p1,
                 double p2)
{
    double f1 = SolveFunc_MH0(FNo, x1, p1, p2);
    double f2 = SolveFunc_MH0(FNo, x2, p1, p2);
    // Without a sign change between the ends a narrow bracket proves nothing:
    // only a vanishing residual counts as a root then.
    const bool bracketed = f1 * f2 <= 0.0;
    double fprev = 0.0;
    for (int i = 1; i < 500; ++i) {
        // The chord through both ends crosses zero here: ends 0 and 10 with residuals -1 and 3
        // give x = 2.5.
        const double x = (f2 * x1 - f1 * x2) / (f2 - f1);
        const double f = SolveFunc_MH0(FNo, x, p1, p2);
        if (!bracketed && std::fabs(f) >= 1e-6 && x2 - x1 < Crit) {
            reportNoConvergence();
            return x;
        }
        if (x2 - x1 < Crit || std::fabs(f) < 1e-6) {
            // A range failure met at a trial point does not outlive the solve.
            hxlibStatus = 0;
            ErrorReset();
            return x;
        }
        if (f * f1 < 0) {
            // If fprev has the sign of f2, the x2 end was also the last one replaced. Halving the
            // residual kept at x1 pulls the next trial towards that end, which could otherwise
            // stay fixed and slow the convergence. fprev starts at 0, so the first step halves
            // nothing.
            if (fprev * f2 > 0) f1 /= 2;
            fprev = f2;
            f2 = f;
            x2 = x;
        } else {
            if (fprev * f1 > 0) f2 /= 2;
            fprev = f1;
            f1 = f;
            x1 = x;
        }
    }
    if (hxlibTraceLevel != 0 && hxlibTraceFile != nullptr) {
        std::fprintf(hxlibTraceFile, "Error in Solve_MH0 (iter>500) called by %s\n",
                     FName != nullptr ? FName : "");
        std::fflush(hxlibTraceFile);
    }
    reportNoConvergence();
    return 0.0;
}

// Number 2 means saturated-vapour entropy here but liquid enthalpy in SolveFunc_MH0, so the two
// sets of numbers are not interchangeable.
double SolveStateFunc_MH0(double x, const MH0SolveState* st)
{
    switch (st->fno) {
    case 1: return Vgas_MH0(x, st->p2) - st->p1;
    case 2: return Ssatgas_MH0(x) - st->p1;
    case 3: return SgasV_MH0(x, st->p2) - st->p1;
    case 4: return Sgas_MH0(st->p1, x) - st->p2;
    default: return 0.0;
    }
}

void SolveStateReport_MH0(int32_t kind, const MH0SolveState* st)
{
    if (st->report == 0) return;
    if (kind == 1)
        std::printf("Ingen losning i omradet \n");
    else if (kind == 2)
        std::printf("Ingen konvergens i solve etter %d iterasjoner\n", st->iter);
    std::printf("Nedre grense  x :% .5E fun( x1 ) :% .5E\n", st->x1, st->f1);
    std::printf("Ovre  grense  x :% .5E fun( x2 ) :% .5E\n", st->x2, st->f2);
    std::printf("Tre. sis. ver x :% .5E fun( x3 ) :% .5E\n", st->x3, st->f3);
}

// Uses the same halved-chord steps as Solve_MH0, but ends without a sign change are refused at
// once with *x at 0, and success does not reset the library status. The returned status is 1 on
// every path; the failing paths call reportNoConvergence.
int32_t SolveState_MH0(int32_t fno, double* x, double tol, double xlo, double xhi, int32_t report,
                       double p1, double p2)
{
    MH0SolveState st{};
    st.fno = fno;
    st.report = report;
    st.p1 = p1;
    st.p2 = p2;
    st.status = 1;
    st.x1 = xlo;
    st.x2 = xhi;
    st.x3 = 0.0;
    *x = 0.0;
    st.f1 = SolveStateFunc_MH0(st.x1, &st);
    st.f2 = SolveStateFunc_MH0(st.x2, &st);
    st.f3 = 0.0;
    if (st.f1 * st.f2 > 0) {
        SolveStateReport_MH0(1, &st);
        reportNoConvergence();
        return st.status;
    }
    for (st.iter = 1; st.iter <= 200; ++st.iter) {
        *x = (st.f2 * st.x1 - st.f1 * st.x2) / (st.f2 - st.f1);
        const double f = SolveStateFunc_MH0(*x, &st);
        // The width tested is the one before this trial replaces an end. Apart from the width only
        // an exact zero is accepted; there is no residual tolerance as in Solve_MH0.
        if (st.x2 - st.x1 < tol || f == 0.0) return st.status;
        if (f * st.f1 < 0) {
            if (st.f3 * st.f2 > 0) st.f1 /= 2;
            st.f3 = st.f2;
            st.x3 = st.x2;
            st.f2 = f;
            st.x2 = *x;
        } else {
            if (st.f3 * st.f1 > 0) st.f2 /= 2;
            st.f3 = st.f1;
            st.x3 = st.x1;
            st.f1 = f;
            st.x1 = *x;
        }
    }
    SolveStateReport_MH0(2, &st);
    reportNoConvergence();
    return st.status;
}
