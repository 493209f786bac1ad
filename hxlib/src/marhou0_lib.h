// What the MH0 module uses of the property library: the state words, the
// routine-entry and error machinery, the root finder and the extrapolation.
// TEMPORARY: declared here until the library interface lands.
#pragma once

#include <cstdint>
#include <cstdio>

extern int32_t hxlibStatus;
extern int32_t hxlibInputCheck;
extern int32_t hxlibExtOption;
extern int32_t hxlibTraceLevel;
extern FILE* hxlibTraceFile;

enum { HX_EXT_NONE = 0, HX_EXT_LIMIT = 1, HX_EXT_EXTRA = 2, HX_EXT_EXTEND = 3 };

int32_t RoutineEnter(int32_t id, const char* file, int32_t line, ...);
void RoutineLeave();
int32_t ErrorRaise(int32_t k);
void ErrorReset();
int32_t RegulaFalsi2(double (*f)(double, double), double* x, double x2, double fixed, double tol,
                     double xclamp, int32_t mode, double target);
double ExtrapolateLinear(double (*f)(double), int32_t mode, double x, double xmin, double xmax);
