// Internals shared by the MH0 module's source files.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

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

// Range check of argument `pno`; nonzero when the caller must fail. A value
// inside a range that is not empty passes without the call.
inline bool rejects(const char* fname, int32_t pno, double val, double lo, double hi)
{
    if (hxlibInputCheck == 0) return false;
    if (!(std::fabs(lo - hi) < 1e-5) && val >= lo && val <= hi) return false;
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

// The answers of one of the module's functions of the state (the saturation
// temperature at p, the gas volume at t and p, ...) given so far. These
// functions depend on nothing but the current record, the input-check switch
// and their arguments, so an answer given without touching the status word
// (no range note, no failed search) is the answer to the same question
// again; the line calculation asks the saturation state of one pressure many
// times over, from the march and again from the results. Answers are kept
// for the library's own records only, which never change: a trial record
// made current with MH0UseRecord (the fitting tool's, whose coefficients
// change between calls) is always computed. Arguments are told apart by
// their bits; each question has one place, where a newer question replaces
// an older one.
class KeptAnswers {
public:
    // The answer of compute(), kept or taken from an earlier question.
    template <class F>
    double answer(double x1, double x2, F compute)
    {
        if (!libraryRecord(mh0Cur)) return compute();
        const std::uint64_t k1 = bits(x1), k2 = bits(x2);
        Entry& e = entries_[slot(k1, k2)];
        if (e.used && e.k1 == k1 && e.k2 == k2 && e.record == mh0Cur &&
            e.inputCheck == hxlibInputCheck)
            return e.value;
        const int status = hxlibStatus;
        const double y = compute();
        if (status == 0 && hxlibStatus == 0) e = {true, k1, k2, mh0Cur, hxlibInputCheck, y};
        return y;
    }

private:
    static bool libraryRecord(const MH0ConstRecord* r)
    {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(r);
        return at >= reinterpret_cast<std::uintptr_t>(&mh0Records[0]) &&
               at < reinterpret_cast<std::uintptr_t>(&mh0Records[0] + kMH0RecordCount);
    }
    static constexpr int kBits = 8;
    static std::uint64_t bits(double x)
    {
        std::uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    }
    static int slot(std::uint64_t k1, std::uint64_t k2)
    {
        const std::uint64_t h = k1 * 0x9E3779B97F4A7C15ULL ^ k2 * 0xC2B2AE3D27D4EB4FULL;
        return static_cast<int>(h >> (64 - kBits));
    }
    struct Entry {
        bool used;
        std::uint64_t k1, k2;
        const MH0ConstRecord* record;
        int inputCheck;
        double value;
    };
    Entry entries_[1 << kBits] = {};
};

}  // namespace mh0
