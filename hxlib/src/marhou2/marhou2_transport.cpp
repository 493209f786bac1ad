// MH2 transport properties: the saturated fits (t in degrees Celsius, the
// vapour viscosity at T in K), the wet-region mixtures, and the module's copy
// of the gas viscosity (cP) and conductivity correlations (T in K, p in bar).
#include <cmath>

#include "marhou2_int.h"

using mhfam::kFail;
using F2 = MH2Family;

namespace {

constexpr double kT0 = 273.15;

const MH2ConstRecord& rec()
{
    return *mh2Cur;
}

// --- the fits' own formulas ---

double tcliqForm(double t)
{
    const MHSatFit& f = rec().tcliq;
    if (f.form == 0) return mhfam::fitPoly(f, t);
    if (f.form == 1) {
        // in the reduced mid saturation temperature at the bubble pressure
        double tau;
        if (!F2::liquidTau(TsatmidP(PsatliqT_MH2(t + kT0)), &tau)) return kFail;
        return mhfam::fitPoly(f, std::cbrt(tau));
    }
    return mhfam::unknownForm();
}

double dvliqForm(double t)
{
    const MHSatFit& f = rec().dvliq;
    if (f.form == 0) return std::exp(mhfam::fitPoly(f, t));
    if (f.form == 1) return mhfam::fitPoly(f, t + kT0);
    return mhfam::unknownForm();
}

double stliqForm(double t)
{
    const MHSatFit& f = rec().stliq;
    if (f.form == 0) return 0.001 * mhfam::fitPoly(f, t);
    return mhfam::unknownForm();
}

double tcgasForm(double t)
{
    const MHSatFit& f = rec().tcgas;
    if (f.form == 0) return mhfam::fitPoly(f, t + kT0);
    return mhfam::unknownForm();
}

// T in K.
double dvgasForm(double T)
{
    const MHSatFit& f = rec().dvgas;
    if (f.form == 0) return 0.001 * std::exp(mhfam::fitPoly(f, T));
    if (f.form == 1) return 0.001 * mhfam::fitPoly(f, T);
    return mhfam::unknownForm();
}

// The dilute-gas fits, polynomials in T in K.
double dvdilForm(double T)
{
    const MHSatFit& f = rec().dvdil;
    if (f.form == 0) return mhfam::fitPoly(f, T);
    return mhfam::unknownForm();
}

double tcdilForm(double T)
{
    const MHSatFit& f = rec().tcdil;
    if (f.form == -1) return TCgasDiluteChungT_MH2(T);
    if (f.form == 0) return mhfam::fitPoly(f, T);
    return mhfam::unknownForm();
}

double liquidViscosityPaS(double t)
{
    return DVsatliqT_MH2(t) / 1000.0;
}

double vapourViscosityAtCelsius(double t)
{
    return DVsatgasT_MH2(t + kT0);
}

}  // namespace

// --- saturated phases ---------------------------------------------------------------

double TCsatliqT_MH2(double t)
{
    if (F2::missing()) return kFail;
    return mhfam::fitValue(rec().tcliq, t, 0.0, tcliqForm);
}

double DVsatliqT_MH2(double t)
{
    if (F2::missing()) return kFail;
    return mhfam::fitValue(rec().dvliq, t, 0.0, dvliqForm);
}

double STsatliqT_MH2(double t)
{
    if (F2::missing()) return kFail;
    return mhfam::fitValue(rec().stliq, t, 0.0, stliqForm);
}

double TCsatgasT_MH2(double t)
{
    if (F2::missing()) return kFail;
    return mhfam::fitValue(rec().tcgas, t, 0.0, tcgasForm);
}

double DVsatgasT_MH2(double T)
{
    if (F2::missing()) return kFail;
    return mhfam::fitValue(rec().dvgas, T, kT0, dvgasForm);
}

// The liquid viscosity comes in cP and leaves in N s/m2.
double DVxTX_MH2(double t, double x)
{
    if (F2::missing()) return kFail;
    return F2::wetTransport(t, x, liquidViscosityPaS, vapourViscosityAtCelsius);
}

// --- gas viscosity, cP ---------------------------------------------------------------

double DVgasDiluteT_MH2(double T)
{
    if (F2::missing()) return kFail;
    return mhfam::fitValue(rec().dvdil, T, kT0, dvdilForm);
}

double DVgasChung_MH3(double T, double p)
{
    return F2::DVgasChung(T, p);
}

// --- gas thermal conductivity ---------------------------------------------------------

double TCgasDiluteT_MH2(double T)
{
    if (F2::missing()) return kFail;
    // form -1 hands over to Chung's dilute value, which needs no coefficients
    return mhfam::fitValue(rec().tcdil, T, kT0, tcdilForm, rec().tcdil.form != -1);
}
