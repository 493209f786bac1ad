// TEMPORARY stand-in for the library interface until it lands.
#include <cmath>
#include <cstdarg>

#include "marhou0_lib.h"

// Provides the library's state words, error bookkeeping, a root finder and linear extrapolation.
// ErrorRaise records an error row and its status; while that row is nonzero, RoutineEnter refuses
// entry, and ErrorReset clears both along with the call depth.
int32_t hxlibStatus = 0;
int32_t hxlibInputCheck = 0;
int32_t hxlibExtOption = 0;
int32_t hxlibTraceLevel = 0;
FILE* hxlibTraceFile = nullptr;
static int32_t errIndex = 0;
static int32_t depth = -1;
static const int32_t kStatusOfRow[12] = {0, 1, 2, 3, 6, 7, 10, 11, 20, 21, 30, 31};

int32_t RoutineEnter(int32_t, const char*, int32_t, ...)
{
    if (errIndex != 0) return 0;
    ++depth;
    return 1;
}
void RoutineLeave()
{
    if (depth >= 0) --depth;
}
int32_t ErrorRaise(int32_t k)
{
    errIndex = k;
    // The argument is a row, not a status: row 6 gives status 10, row 8 gives 20. A row outside
    // the table gives status 0 but still blocks RoutineEnter.
    hxlibStatus = (k >= 0 && k < 12) ? kStatusOfRow[k] : 0;
    return hxlibStatus;
}
void ErrorReset()
{
    depth = -1;
    errIndex = 0;
    hxlibStatus = 0;
}
int32_t RegulaFalsi2(double (*f)(double, double), double* x, double x2, double y, double tol,
                     double xlow, int32_t mode, double target)
{
    // Mode 3 solves for the second argument of f, any other mode for the first.
    auto F = [&](double v) { return (mode == 3 ? f(y, v) : f(v, y)) - target; };
    double a = *x, b = x2;
    double F1 = F(a), F2 = F(b), xn = a;
    int side = -1, steps = 0;
    do {
        xn = (F1 * b - F2 * a) / (F1 - F2);
        if (xn < xlow) xn = xlow;
        double Fn = F(xn);
        if (std::fabs(Fn) < tol) {
            a = xn;
            b = xn;
        } else if (Fn * F1 < 0) {
            // When the same end moves twice running, the value kept at the other end is halved,
            // which pulls the next estimate towards the end that is stuck.
            if (side == 0) F1 /= 2;
            F2 = Fn;
            b = xn;
            side = 0;
        } else {
            if (side == 1) F2 /= 2;
            F1 = Fn;
            a = xn;
            side = 1;
        }
        ++steps;
    } while (steps < 25 && std::fabs(a - b) > tol);
    *x = xn;
    // Zero means the step limit was reached, though *x has still been overwritten.
    return steps < 25 ? steps : 0;
}
double ExtrapolateLinear(double (*f)(double), int32_t mode, double x, double xmin, double xmax)
{
    // For xmin = -40 and mode 10 the line runs through -39 and -38, so x = -45 gives y1 - 6 *
    // slope.
    double x1 = mode == 10 ? xmin + 1 : xmax - 2;
    double x2 = mode == 10 ? xmin + 2 : xmax - 1;
    double y1 = f(x1), y2 = f(x2);
    double slope = x2 == x1 ? 1e10 : (y2 - y1) / (x2 - x1);
    return y1 + (x - x1) * slope;
}
