// PRSV1 transport: the saturated fits with the extrapolation option, the
// wet-region mixes, and the gas viscosity and conductivity correlations
// (shared with the other models in gascorr) over the blend's components.
#include <cmath>

#include "gascorr.h"
#include "prsv1_int.h"

using namespace prsv1;
using gascorr::GasFluid;

double prsv1::fitWithOption(const char* name, double (*self)(double), double (*value)(double),
                            const MHSatFit& fit, double t)
{
    // A fit without coefficients has no value under any option.
    if (fit.n <= 0) {
        hxlibStatus = 1;
        return kFail;
    }
    const bool in = Check_Range_PRSV1(name, 1, t, fit.tmin, fit.tmax) == 0;
    const int32_t st = hxlibStatus;
    if (!in && st != 10 && st != 11) return kFail;  // empty range: under every option
    if (in || hxlibExtOption == HX_EXT_EXTEND) {
        const double v = value(t);
        if (std::isfinite(v)) return v;
        hxlibStatus = 1;  // a form the module does not know
        return kFail;
    }
    switch (hxlibExtOption) {
    case HX_EXT_LIMIT: return self(st == 10 ? fit.tmin : fit.tmax);
    case HX_EXT_EXTRA: return ExtrapolateLinear(self, st, t, fit.tmin, fit.tmax);
    default: return kFail;
    }
}

namespace {

const PRSV1ConstRecord& rec()
{
    return *prsv1Cur;
}

// The fit forms, NaN for a form the module does not know.
double polyForm0(const MHSatFit& f, double t)
{
    return f.form == 0 ? MHSatFitPoly(f, t) : NAN;
}

double tcliqValue(double t) { return polyForm0(rec().tcliq, t); }
double tcgasValue(double t) { return polyForm0(rec().tcgas, t); }
double stliqValue(double t) { return polyForm0(rec().stliq, t); }
double tcdilValue(double t) { return polyForm0(rec().tcdil, t); }
double dvdilValue(double t) { return polyForm0(rec().dvdil, t); }

double dvliqValue(double t)
{
    const MHSatFit& f = rec().dvliq;
    return f.form == 0 ? std::exp(MHSatFitPoly(f, t)) * 0.001 : NAN;
}

double dvgasValue(double t)
{
    const MHSatFit& f = rec().dvgas;
    if (f.form == 0) return std::exp(MHSatFitPoly(f, t)) * 1e-6;
    if (f.form == 1) return MHSatFitPoly(f, t) * 1e-6;
    return NAN;
}

}  // namespace

// --- saturated transport and surface tension ------------------------------------------

double TCsatliqT_PRSV1(double t)
{
    return fitWithOption("TCsatliqT_PRSV1", TCsatliqT_PRSV1, tcliqValue, rec().tcliq, t);
}

double DVsatliqT_PRSV1(double t)
{
    return fitWithOption("DVsatliqT_PRSV1", DVsatliqT_PRSV1, dvliqValue, rec().dvliq, t);
}

double STsatliqT_PRSV1(double t)
{
    return fitWithOption("STsatliqT_PRSV1", STsatliqT_PRSV1, stliqValue, rec().stliq, t);
}

double TCsatgasT_PRSV1(double t)
{
    return fitWithOption("TCsatgasT_PRSV1", TCsatgasT_PRSV1, tcgasValue, rec().tcgas, t);
}

double DVsatgasT_PRSV1(double t)
{
    return fitWithOption("DVsatgasT_PRSV1", DVsatgasT_PRSV1, dvgasValue, rec().dvgas, t);
}

double TCxTX_PRSV1(double t, double x)
{
    if (x >= 1.0) return TCsatgasT_PRSV1(t);
    if (x <= 0.0) return TCsatliqT_PRSV1(t);
    return finish((1.0 - x) * TCsatliqT_PRSV1(t) + x * TCsatgasT_PRSV1(t));
}

double DVxTX_PRSV1(double t, double x)
{
    if (x >= 1.0) return DVsatgasT_PRSV1(t);
    if (x <= 0.0) return DVsatliqT_PRSV1(t);
    return finish((1.0 - x) * DVsatliqT_PRSV1(t) + x * DVsatgasT_PRSV1(t));
}

// --- the blend as the gas correlations read it -------------------------------------------

namespace {

// The record's own (mixture) critical data: Tc, Pc in Pa, Vc, M, Zc by the
// record's gas constant, the mole-fraction mean acentric factor.
GasFluid blend()
{
    const PRSV1ConstRecord& r = rec();
    GasFluid f{};
    f.Tc = r.tcrit;
    f.Pc = r.pcrit * 1000.0;
    f.Vc = r.vcrit;
    f.M = r.molw;
    f.Zc = r.pcrit * r.vcrit / (r.rgas * r.tcrit);
    for (int i = 0; i < r.ncomp; ++i) f.w += r.xmole[i] * r.comega[i];
    f.mu = 0.0;
    return f;
}

GasFluid component(int i)
{
    const PRSV1ConstRecord& r = rec();
    GasFluid f{};
    f.Tc = r.ctc[i];
    f.Pc = r.cpc[i] * 1000.0;
    f.Vc = r.cvc[i];
    f.M = r.cmolw[i];
    f.Zc = gascorr::CriticalCompressibility(f.Tc, f.Pc, f.Vc, f.M);
    f.w = r.comega[i];
    f.mu = r.cdipole[i];
    return f;
}

double meanMolarMass()
{
    double M = 0.0;
    for (int i = 0; i < rec().ncomp; ++i) M += rec().xmole[i] * rec().cmolw[i];
    return M;
}

// Lucas's polarity factor as the mole-fraction sum over the components at
// their own reduced temperatures; `si` picks the reduced dipole moment from
// the molecular constants, else the form with Pc in bar.
double mixturePolarity(double T, bool si)
{
    double Fp0 = 0.0;
    for (int i = 0; i < rec().ncomp; ++i) {
        const GasFluid c = component(i);
        const double mur = si ? gascorr::ReducedDipoleSI(c) : gascorr::ReducedDipoleBar(c);
        Fp0 += rec().xmole[i] * gascorr::LucasPolarity(mur, c.Zc, T / c.Tc);
    }
    return Fp0;
}

// Chung's reduced dipole moment as the mole-fraction sum over the components.
double mixtureChungDipole()
{
    double mur = 0.0;
    for (int i = 0; i < rec().ncomp; ++i) mur += rec().xmole[i] * gascorr::ChungReducedDipole(component(i));
    return mur;
}

// Dew pressure at T in K, Pa (the vapour-pressure test of Lucas's method).
double psatPa(double T)
{
    return PsatgasT_PRSV1(T) * 1000.0;
}

double molarCv0(double T)
{
    return CV0gasT_PRSV1(T) * 1000.0 * rec().molw;
}

}  // namespace

// --- viscosity -------------------------------------------------------------------------------

double DVgasDiluteT_PRSV1(double t)
{
    return fitWithOption("DVgasDiluteT_PRSV1", DVgasDiluteT_PRSV1, dvdilValue, rec().dvdil, t);
}

double DVgasLowPres_PRSV1(double t)
{
    GasFluid f = blend();
    f.M = meanMolarMass();
    const double T = t + 273.15;
    return gascorr::ViscosityLowPressureLucas(f, T, mixturePolarity(T, true));
}

double DVgasReichenberg_PRSV1(double T, double p, double dv0)
{
    GasFluid f = blend();
    f.M = meanMolarMass();
    double Q = 0.0;
    for (int i = 0; i < rec().ncomp; ++i) Q += rec().xmole[i] * gascorr::ReichenbergQ(component(i));
    return gascorr::ViscosityReichenberg(f, T, p * 1000.0, dv0, Q, gascorr::VapourTest::Always, psatPa);
}

double DVgasLucas_PRSV1(double T, double p)
{
    const PRSV1ConstRecord& r = rec();
    // Pseudo-critical constants of the blend.
    GasFluid f{};
    for (int i = 0; i < r.ncomp; ++i) {
        const GasFluid c = component(i);
        f.Tc += r.xmole[i] * c.Tc;
        f.M += r.xmole[i] * c.M;
        f.Zc += r.xmole[i] * c.Zc;
        f.Vc += r.xmole[i] * c.Vc;
    }
    f.Pc = gascorr::kRgas * f.Tc * f.Zc / (f.Vc * f.M);  // Pa
    const double Fp0 = mixturePolarity(T, false);
    const double Z1 = Fp0 * gascorr::LucasFunction(T / f.Tc);
    const double pPa = p * 1000.0;
    if (!gascorr::BelowVapourPressure(f, T, pPa, gascorr::VapourTest::Margin, psatPa))
        return gascorr::ViscosityLucas(f, T, pPa, Fp0, Z1, gascorr::VapourTest::Margin, psatPa);
    // Below the vapour pressure Lucas's sub-critical value, its reduced
    // pressure taken on the record's critical pressure.
    const double Z2 = gascorr::LucasSubcritical(T / f.Tc, p / r.pcrit);
    const double Y = Z2 / Z1;
    const double Fp = (1.0 + (Fp0 - 1.0) / (Y * Y * Y)) / Fp0;
    return Z2 * Fp / gascorr::LucasInverseViscosity(f) * 1e-7;
}

double DVgasJossiStielThodos_PRSV1(double T, double p)
{
    GasFluid f = blend();
    double eta;
    gascorr::ViscosityJossiStielThodos(f, T, VgasTP_PRSV1(T, p), mixturePolarity(T, false), 101350.0, &eta);
    return eta;
}

namespace {

double chungViscosity(double T, double p, gascorr::ChungTable table)
{
    return gascorr::ViscosityChungDense(blend(), mixtureChungDipole(), T, VgasTP_PRSV1(T, p), table).value;
}

}  // namespace

double DVgasChung_PRSV1(double T, double p)
{
    return chungViscosity(T, p, gascorr::ChungTable::Chung);
}

double DVgasBruleStarling_PRSV1(double T, double p)
{
    return chungViscosity(T, p, gascorr::ChungTable::BruleStarling);
}

// --- thermal conductivity ---------------------------------------------------------------------

double TCgasDiluteT_PRSV1(double t)
{
    return fitWithOption("TCgasDiluteT_PRSV1", TCgasDiluteT_PRSV1, tcdilValue, rec().tcdil, t);
}

double TCgasDiluteElyHanleyT_PRSV1(double t)
{
    GasFluid f = blend();
    f.Zc = gascorr::CriticalCompressibility(f.Tc, f.Pc, f.Vc, f.M);
    const double T = t + 273.15;
    return gascorr::ConductivityDiluteElyHanley(f, T, molarCv0(T));
}

double TCgasStielThodos_PRSV1(double T, double p)
{
    const double lambda0 = TCgasDiluteT_PRSV1(T - 273.15);
    const double rr = (1.0 / VgasTP_PRSV1(T, p)) / rec().rhocrit;
    return gascorr::ConductivityStielThodos(blend(), lambda0, rr);
}

double TCgasChung_PRSV1(double T, double p)
{
    return gascorr::ConductivityChung(blend(), mixtureChungDipole(), T, VgasTP_PRSV1(T, p),
                                      DVgasDiluteT_PRSV1(T - 273.15), molarCv0(T));
}

double TCgasElyHanleyTP_PRSV1(double T, double p)
{
    GasFluid f = blend();
    f.Zc = gascorr::CriticalCompressibility(f.Tc, f.Pc, f.Vc, f.M);
    return gascorr::ConductivityElyHanley(f, T, VgasTP_PRSV1(T, p), molarCv0(T));
}
