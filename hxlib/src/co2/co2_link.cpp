// Link between the carbon-dioxide library and the property library: the
// status word that CO2_Error hands the range code to, and the shared root
// finders. Until the property library's core is in the tree these are local
// stand-ins with the library's algorithms (Illinois regula falsi).
#include "co2/co2_core.h"

#include <cmath>

namespace {
int gStatusWord = 0;
}

// Status word seen by the tests until the library's own word is linked.
int CO2_LinkedStatus() { return gStatusWord; }
void CO2_ResetLinkedStatus() { gStatusWord = 0; }

void CO2_HandStatus(int status) { gStatusWord = status; }

int CO2_Regula1(double (*f)(double), double* x, double x2, double tol, double xlimit, double target)
{
    double F2 = f(x2) - target;
    double F1 = f(*x) - target;
    int steps = 0;
    int side = -1;
    double xn = *x;
    for (;;) {
        xn = (F1 * x2 - F2 * *x) / (F1 - F2);
        const double Fn = f(xn) - target;
        if (Fn * F1 < 0.0) {
            if (side == 0) F1 /= 2.0;
            F2 = Fn;
            x2 = xn;
            side = 0;
        } else {
            if (side == 1) F2 /= 2.0;
            F1 = Fn;
            *x = xn;
            side = 1;
        }
        ++steps;
        if (steps == 15 || std::fabs(x2 - *x) < tol) break;
    }
    const int ok = steps != 15 && *x > xlimit;
    *x = xn;
    return ok;
}

int CO2_Regula2(double (*f)(double, double), double* x, double x2, double y, double tol, double xlow,
                int mode, double target)
{
    auto eval = [&](double v) { return mode == 2 ? f(v, y) : f(y, v); };
    double F2 = eval(x2) - target;
    double F1 = eval(*x) - target;
    int steps = 0;
    int side = -1;
    double xn = *x;
    for (;;) {
        xn = (F1 * x2 - F2 * *x) / (F1 - F2);
        if (xn < xlow) xn = xlow;
        const double Fn = eval(xn) - target;
        if (std::fabs(Fn) < tol) {
            *x = xn;
            x2 = xn;
        } else if (Fn * F1 < 0.0) {
            if (side == 0) F1 /= 2.0;
            F2 = Fn;
            x2 = xn;
            side = 0;
        } else {
            if (side == 1) F2 /= 2.0;
            F1 = Fn;
            *x = xn;
            side = 1;
        }
        ++steps;
        if (steps >= 25 || std::fabs(*x - x2) <= tol) break;
    }
    *x = xn;
    return steps < 25 ? steps : 0;
}
