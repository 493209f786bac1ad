// Internals shared by the MH0 module's source files.
#pragma once

#include <cmath>

#include "marhou0.h"
#include "marhou0_lib.h"

namespace mh0 {

constexpr const char* kSource = "hxlib/src/marhou0";
constexpr double kFail = -1.0;
constexpr double kRmol = 8314.3;      // J/(kmol K)

// The equation forms one module holds, chosen by the refrigerant number.
enum class Form { English, SIMolar, SISpecific, Ammonia };

inline Form formOf(const MH0ConstRecord& r)
{
    switch (r.number) {
    case 152:
    case 23: return Form::SIMolar;
    case 141: return Form::SISpecific;
    case 717: return Form::Ammonia;
    default: return Form::English;
    }
}

// True (and status 1, "Not available") when no usable record is current:
// none selected yet, or a row whose coefficients are not supplied.
inline bool missing()
{
    if (mh0Cur != nullptr && mh0Cur->supplied) return false;
    hxlibStatus = 1;
    return true;
}

// True (and status 1, "Not available") as `missing`, and also when the
// current record carries no fitted transport properties.
inline bool missingTransport()
{
    if (missing()) return true;
    if (!mh0Cur->noTransportData) return false;
    hxlibStatus = 1;
    return true;
}

// Range check of argument `pno`; nonzero when the caller must fail.
inline bool rejects(const char* fname, int32_t pno, double val, double lo, double hi)
{
    return Check_Range_MH0(fname, pno, val, lo, hi) != 0;
}

// Range check of a saturation temperature t (argument 1) of the current
// record; true when the caller must fail.
inline bool satRejects(const char* fname, double t)
{
    return rejects(fname, 1, t, mh0Cur->tsatmin - 1.0, mh0Cur->tsatmax + 1.0);
}

// Step limit reached without convergence: report it unless a more specific
// status (a range failure met on the way) is already set.
inline void reportNoConvergence()
{
    if (hxlibStatus == 0) hxlibStatus = 1;
}

// The flagged Illinois search shared by the module's step-limited solvers:
// residual f between xlo and xhi; the flag remembers the end replaced last
// and starts at "upper", so a first step that replaces the upper end halves
// the lower residual. Stops after maxSteps steps or as soon as |f(x)| < tol
// and returns the last point; *converged tells which.
template <class F>
double flaggedSearch(F f, double xlo, double xhi, double tol, int maxSteps, bool* converged)
{
    double flo = f(xlo);
    double fhi = f(xhi);
    bool upperLast = true;
    double x = xlo;
    *converged = false;
    for (int step = 1; step <= maxSteps; ++step) {
        x = (flo * xhi - fhi * xlo) / (flo - fhi);
        const double fx = f(x);
        if (fx * flo < 0) {
            if (upperLast) flo /= 2;
            xhi = x;
            fhi = fx;
            upperLast = true;
        } else {
            if (!upperLast) fhi /= 2;
            xlo = x;
            flo = fx;
            upperLast = false;
        }
        if (std::fabs(fx) < tol) {
            *converged = true;
            break;
        }
    }
    return x;
}

}  // namespace mh0
