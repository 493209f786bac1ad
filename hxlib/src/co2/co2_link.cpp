// Link between the carbon-dioxide library and the property library: the
// status word that CO2_Error hands the range code to, and the shared root
// finders.
#include "co2/co2_core.h"
#include "hxlib_core.h"

void CO2_HandStatus(int status) { hxlibStatus = status; }

int CO2_Regula1(double (*f)(double), double* x, double x2, double tol, double xlimit, double target)
{
    return RegulaFalsi1(f, x, x2, tol, xlimit, target);
}

int CO2_Regula2(double (*f)(double, double), double* x, double x2, double y, double tol, double xlow,
                int mode, double target)
{
    return RegulaFalsi2(f, x, x2, y, tol, xlow, mode, target);
}
