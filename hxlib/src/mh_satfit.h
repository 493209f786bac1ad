// Temperature fit of one transport property inside a Martin-Hou (or cubic,
// or MBWR) coefficient record: a polynomial of at most five coefficients
// with its validity range. What `form` means and in which variable the
// polynomial runs is up to the model that reads it.
#pragma once

#include <cstdint>

struct MHSatFit {
    int32_t form;   // model-specific form code; negative values hand over
    double tmin;    // validity range (unit as the model says)
    double tmax;
    int32_t n;      // number of coefficients in use, at most 5
    double c[5];    // c[0] + c[1] y + ... + c[n-1] y^(n-1)
};

// Horner evaluation of the fit's polynomial in y.
inline double MHSatFitPoly(const MHSatFit& f, double y)
{
    int32_t n = f.n;
    if (n > 5) n = 5;
    double r = 0.0;
    for (int32_t i = n - 1; i >= 0; --i) r = r * y + f.c[i];
    return r;
}
