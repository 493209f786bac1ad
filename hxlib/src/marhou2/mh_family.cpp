// The parts of the shared Martin-Hou core that are not templates: the range
// check, the number guard and the equation of state.
#include "mh_family.h"

#include <cfloat>

namespace mhfam {

int32_t checkRange(int32_t pno, double val, double min, double max)
{
    if (hxlibInputCheck == 0) return 0;
    int32_t status;
    if (std::fabs(min - max) < 1e-5)
        status = 1;
    else if (val < min)
        status = 10 * pno;
    else if (val > max)
        status = 10 * pno + 1;
    else
        return 0;
    hxlibStatus = status;
    return status;
}

double valueOrFail(double v)
{
    if (std::isfinite(v)) return v;
    if (hxlibStatus == 0) hxlibStatus = 1;
    return kFail;
}

// --- equation of state ---------------------------------------------------------

double MartinHou::pressure(double T, double v) const
{
    const double u = 1.0 / (v - b);
    double sum = 0.0, ui = u * u;
    for (int j = 0; j < 4; ++j, ui *= u) sum += F(j, T) * ui;
    return R * T * u + sum;
}

double MartinHou::dpdv(double T, double v) const
{
    const double u = 1.0 / (v - b);
    double sum = 0.0, ui = u * u * u;
    for (int j = 0; j < 4; ++j, ui *= u) sum += (j + 2) * F(j, T) * ui;
    return -R * T * u * u - sum;
}

double MartinHou::dpdT(double T, double v) const
{
    const double u = 1.0 / (v - b);
    double sum = 0.0, ui = u * u;
    for (int j = 0; j < 4; ++j, ui *= u) sum += dF(j, T) * ui;
    return R * u + sum;
}

double MartinHou::volume(double T, double p, bool* ok) const
{
    // Newton's method over the density, from the ideal gas's. The gas
    // isotherm is concave in the density, so the steps approach the gas root
    // from below and do not jump past it (Newton's method over the volume
    // overshoots near the critical point and ends on the liquid root or
    // nowhere). The densities seen so far bracket the root: below it a gas
    // density whose pressure is too low (the pressure rises along the gas
    // branch, so a lower one lies past its maximum), above it a density
    // whose pressure is too high or one past the gas branch (where the
    // isotherm falls). A step that leaves the bracket is replaced by its
    // bisection; without a gas root the bracket closes on the end of the gas
    // branch, and there is no volume.
    *ok = false;
    if (!(p > 0.0) || !(T > 0.0)) return kFail;
    double lo = 0.0, flo = -p;                        // a gas density below the root
    double hi = b > 0.0 ? 1.0 / b : HUGE_VAL;         // a density above it, or past the gas branch
    bool hiAboveRoot = false;                         // hi is a gas density of too high a pressure
    double rho = p / (R * T);
    for (int n = 1; n <= kVolumeEvaluations; ++n) {
        const double v = 1.0 / rho;
        const double f = pressure(T, v) - p;
        if (std::fabs(f) < 1e-10) {
            *ok = std::isfinite(v) && v > b;
            return v;
        }
        const double slope = -dpdv(T, v) * v * v;  // dp/drho
        if (!std::isfinite(f) || !std::isfinite(slope)) break;
        if (slope > 0.0 && f < 0.0 && f >= flo) {
            lo = rho;
            flo = f;
        } else {
            hi = rho;
            hiAboveRoot = slope > 0.0 && f > 0.0;
        }
        // The bracket has closed to the rounding of the numbers: the root
        // lies in it, unless the gas branch ended there.
        if (std::isfinite(hi) && hi - lo <= 4.0 * DBL_EPSILON * hi) {
            *ok = hiAboveRoot;
            return 1.0 / hi;
        }
        double next = slope > 0.0 ? rho - f / slope : lo;
        if (!(next > lo && next < hi)) next = std::isfinite(hi) ? 0.5 * (lo + hi) : 2.0 * rho;
        rho = next;
    }
    return 1.0 / rho;
}

// G = ln v - ln(v - b) + sum over i of F_i / (R T (i - 1) (v - b)^(i - 1)),
// with i = j + 2 and u = 1/(v - b).
double MartinHou::G(double T, double v) const
{
    const double u = 1.0 / (v - b);
    double sum = 0.0, ui = u;
    for (int j = 0; j < 4; ++j, ui *= u) sum += F(j, T) * ui / (j + 1);
    return std::log(v) - std::log(v - b) + sum / (R * T);
}

double MartinHou::GT(double T, double v) const
{
    const double u = 1.0 / (v - b);
    double sum = 0.0, ui = u;
    for (int j = 0; j < 4; ++j, ui *= u) sum += (dF(j, T) / (R * T) - F(j, T) / (R * T * T)) * ui / (j + 1);
    return sum;
}

double MartinHou::GTT(double T, double v) const
{
    const double u = 1.0 / (v - b);
    double sum = 0.0, ui = u;
    for (int j = 0; j < 4; ++j, ui *= u)
        sum += (d2F(j, T) / (R * T) - 2.0 * dF(j, T) / (R * T * T) + 2.0 * F(j, T) / (R * T * T * T)) * ui /
               (j + 1);
    return sum;
}

double MartinHou::hres(double T, double v, double p) const
{
    const double z = p * v / (R * T);
    return energy * (R * T * (z - 1.0) - R * T * T * GT(T, v));
}

double MartinHou::sres(double T, double v, double p) const
{
    const double z = p * v / (R * T);
    return -energy * R * (T * GT(T, v) + G(T, v) - std::log(z));
}

double MartinHou::cpres(double T, double v) const
{
    const double dT = dpdT(T, v);
    return energy * (-R * T * (2.0 * GT(T, v) + T * GTT(T, v)) - T * dT * dT / dpdv(T, v) - R);
}

}  // namespace mhfam
