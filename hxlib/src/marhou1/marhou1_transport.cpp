// MH1 transport properties: the saturated fits (t in degrees Celsius), the
// hand-over of a vapour fit to the dense-gas correlations at the dew point,
// the wet-region mixtures, and the module's copy of the gas viscosity and
// conductivity correlations (T in K, p in kPa, Pa s).
#include <cmath>

#include "marhou1_int.h"

using mhfam::kFail;
using F1 = MH1Family;

namespace {

constexpr double kT0 = 273.15;

const MH1ConstRecord& rec()
{
    return *mh1Cur;
}

// A vapour fit of form -2 or below: the property is the dense-gas
// correlation's value at the dew point of t.
bool atDewPoint(const MH1SatFit& f)
{
    return f.form <= -2;
}

// The dense-gas correlation for the saturated vapour at t in degrees Celsius:
// at the dew point, its pressure kept inside the gas range (psatmin to
// psatmax, which a blend's dew pressures overstep by their glide near the
// ends). Above tsatmax there is no dew point (the gas of a discharge line
// may be hotter than any saturated vapour): the correlation's value for
// the gas of the lowest pressure, the dilute gas, with the range status 11
// as a note; below tsatmin, that gas too, with status 10.
double dewPointValue(double t, double (*correlation)(double, double))
{
    const MH1ConstRecord& r = rec();
    const double T = t + kT0;
    const int32_t before = hxlibStatus;
    const double p = PsatgasT_MH1(T);
    const bool noDewPoint = hxlibStatus != before;
    hxlibStatus = before;
    if (!noDewPoint) return correlation(T, F1::inGasRange(p));
    const double v = correlation(T, r.psatmin);
    if (hxlibStatus == before) hxlibStatus = T < r.tsatmin ? 10 : 11;
    return v;
}

double tcliqForm(double t)
{
    const MH1SatFit& f = rec().tcliq;
    if (f.form == 0) return mhfam::fitPoly(f, t);
    return mhfam::unknownForm();
}

double dvliqForm(double t)
{
    const MH1SatFit& f = rec().dvliq;
    if (f.form == 0) return 0.001 * std::exp(mhfam::fitPoly(f, t));
    return mhfam::unknownForm();
}

double stliqForm(double t)
{
    const MH1SatFit& f = rec().stliq;
    if (f.form == 0) return 0.001 * mhfam::fitPoly(f, t);
    return mhfam::unknownForm();
}

double tcgasForm(double t)
{
    const MH1SatFit& f = rec().tcgas;
    if (f.form == 0) return mhfam::fitPoly(f, t);
    return mhfam::unknownForm();
}

double dvgasForm(double t)
{
    const MH1SatFit& f = rec().dvgas;
    if (f.form == 0) return 1e-6 * std::exp(mhfam::fitPoly(f, t));
    if (f.form == 1) return 1e-6 * mhfam::fitPoly(f, t);
    return mhfam::unknownForm();
}

}  // namespace

// --- saturated phases -------------------------------------------------------------

double TCsatliqT_MH1(double t)
{
    if (F1::missing()) return kFail;
    return mhfam::fitValue(rec().tcliq, t, 0.0, tcliqForm);
}

double DVsatliqT_MH1(double t)
{
    if (F1::missing()) return kFail;
    return mhfam::fitValue(rec().dvliq, t, 0.0, dvliqForm);
}

double STsatliqT_MH1(double t)
{
    if (F1::missing()) return kFail;
    return mhfam::fitValue(rec().stliq, t, 0.0, stliqForm);
}

double TCsatgasT_MH1(double t)
{
    if (F1::missing()) return kFail;
    if (atDewPoint(rec().tcgas)) return dewPointValue(t, TCgasElyHanleyTP_MH1);
    return mhfam::fitValue(rec().tcgas, t, 0.0, tcgasForm);
}

double DVsatgasT_MH1(double t)
{
    if (F1::missing()) return kFail;
    if (atDewPoint(rec().dvgas)) return dewPointValue(t, DVgasBruleStarling_MH1);
    return mhfam::fitValue(rec().dvgas, t, 0.0, dvgasForm);
}

double DVxTX_MH1(double t, double x)
{
    if (F1::missing()) return kFail;
    return F1::wetTransport(t, x, DVsatliqT_MH1, DVsatgasT_MH1);
}

// --- gas viscosity, Pa s ------------------------------------------------------------

// Lucas's low-pressure viscosity with the polarity factor of the record's
// dipole moment.
double DVgasLowPres_MH1(double T)
{
    if (F1::missing()) return kFail;
    const gascorr::GasFluid f = F1::fluid(true);
    const double Fp0 = gascorr::LucasPolarity(gascorr::ReducedDipoleSI(f), f.Zc, T / f.Tc);
    return mhfam::valueOrFail(gascorr::ViscosityLowPressureLucas(f, T, Fp0));
}

double DVgasChung_MH1(double T, double p)
{
    return F1::DVgasChung(T, p);
}

// --- gas thermal conductivity ----------------------------------------------------------

double TCgasDiluteT_MH1(double T)
{
    return TCgasDiluteChungT_MH1(T);
}
