// MH0 gas viscosity and thermal conductivity: the dilute-gas fits of the
// record and the dense-gas correlations (shared with the other models in
// gascorr), in the module's units (t in degrees Celsius, p in Pa, Pa s,
// W/(m K); the dilute-gas fits and the Chung dilute values take T in K).
#include <cmath>

#include "gascorr.h"
#include "marhou0_int.h"

using namespace mh0;
using gascorr::GasFluid;

namespace {

constexpr int kIdR32 = 8;
constexpr int kIdR125 = 15;

// The current record's constants as the correlations read them.
GasFluid fluid()
{
    const MH0ConstRecord& r = *mh0Cur;
    GasFluid f{};
    f.Tc = r.tcrit;
    f.Pc = Pcrit_MH0();
    f.Vc = Vcrit_MH0();
    f.M = Molw_MH0();
    f.Zc = gascorr::CriticalCompressibility(f.Tc, f.Pc, f.Vc, f.M);
    f.w = r.acentric;
    f.mu = r.dipole;
    return f;
}

double kelvin(double t)
{
    return t + mh0Cur->toff;
}

// Saturation pressure at T in K, for the vapour-pressure test.
double psatKelvin(double T)
{
    return Psat_MH0(T - mh0Cur->toff);
}

// Molar ideal-gas isochoric heat capacity, J/(kmol K), at t in degC.
double molarCv0(double t)
{
    return CV0gas_MH0(t) * Molw_MH0();
}

// A dilute-gas fit of the record over its kelvin range, outside it by the
// extrapolation option. `self` is the public routine (for the values at the
// limits and the straight line), `value` the fit's own form.
double diluteFit(const char* name, double (*self)(double), double (*value)(double), const MHSatFit& fit,
                 double T)
{
    const bool in = Check_Range_MH0(name, 1, T, fit.tmin, fit.tmax) == 0;
    if (in || hxlibExtOption == HX_EXT_EXTEND) return value(T);
    const int32_t st = hxlibStatus;
    switch (hxlibExtOption) {
    case HX_EXT_LIMIT:
        if (st == 10) return self(fit.tmin);
        if (st == 11) return self(fit.tmax);
        return kFail;
    case HX_EXT_EXTRA:
        if ((st != 10 && st != 11) || std::fabs(fit.tmax - fit.tmin) < 0.01) return kFail;
        return ExtrapolateLinear(self, st, T, fit.tmin, fit.tmax);
    default:
        return kFail;
    }
}

// Viscosity fit: form 0 sqrt(T) 1e-6 / (c1 + c2/T + ...), form 1
// 1e-6 (c1 + c2 T + ...).
double viscosityFitValue(double T)
{
    const MHSatFit& f = mh0Cur->dvdil;
    if (f.form == 0) return std::sqrt(T) * 1e-6 / MHSatFitPoly(f, 1.0 / T);
    if (f.form == 1) return 1e-6 * MHSatFitPoly(f, T);
    return kFail;
}

// Conductivity fit: form 0 sqrt(T) / (c1 + c2/T + ...), form 1
// c1 + c2 T + ...
double conductivityFitValue(double T)
{
    const MHSatFit& f = mh0Cur->tcdil;
    if (f.form == 0) return std::sqrt(T) / MHSatFitPoly(f, 1.0 / T);
    if (f.form == 1) return MHSatFitPoly(f, T);
    return kFail;
}

// Reduced density rho/rhoc of the gas at (t, p).
double reducedDensity(double t, double p)
{
    return Vcrit_MH0() / Vgas_MH0(t, p);
}

// A correlation without a value at the state (a pole): not available.
double noValue()
{
    ErrorRaise(HXERR_AVAIL);
    return kFail;
}

}  // namespace

// --- viscosity -------------------------------------------------------------

double DVgasDiluteT_MH0(double T)
{
    if (missing()) return kFail;
    const MHSatFit& fit = mh0Cur->dvdil;
    if (fit.form < 0) return DVgasDiluteChungT_MH0(T);
    return diluteFit("DVgasDiluteT_MH0", DVgasDiluteT_MH0, viscosityFitValue, fit, T);
}

double DVgasDiluteChungT_MH0(double T)
{
    if (missing()) return kFail;
    return gascorr::ViscosityDiluteChung(fluid(), T);
}

double DVgasLowPres_MH0(double t)
{
    if (missing()) return kFail;
    const GasFluid f = fluid();
    const double T = kelvin(t);
    const double Fp0 = gascorr::LucasPolarity(gascorr::ReducedDipoleSI(f), f.Zc, T / f.Tc);
    return gascorr::ViscosityLowPressureLucas(f, T, Fp0);
}

double DVgasReichenberg_MH0(double t, double p, double dv0)
{
    if (missing()) return kFail;
    const GasFluid f = fluid();
    return gascorr::ViscosityReichenberg(f, kelvin(t), p, dv0, gascorr::ReichenbergQ(f),
                                         gascorr::VapourTest::Margin, psatKelvin);
}

double DVgasLucas_MH0(double t, double p)
{
    if (missing()) return kFail;
    const GasFluid f = fluid();
    const double T = kelvin(t);
    const double Fp0 = gascorr::LucasPolarity(gascorr::ReducedDipoleBar(f), f.Zc, T / f.Tc);
    const double Z1 = gascorr::LucasZ1FromViscosity(f, DVgasDiluteT_MH0(T));
    return gascorr::ViscosityLucas(f, T, p, Fp0, Z1, gascorr::VapourTest::Margin, psatKelvin);
}

namespace {

// Chung and Brule-Starling: the record's dilute value scaled by the
// correlation's ratio of dense to dilute viscosity.
double chungScaled(double t, double p, gascorr::ChungTable table)
{
    const GasFluid f = fluid();
    const double T = t + 273.15;
    const gascorr::ChungViscosity c =
        gascorr::ViscosityChungDense(f, gascorr::ChungReducedDipole(f), T, Vgas_MH0(t, p), table);
    return c.scaled(DVgasDiluteT_MH0(T));
}

}  // namespace

double DVgasChung_MH0(double t, double p)
{
    if (missing()) return kFail;
    return chungScaled(t, p, gascorr::ChungTable::Chung);
}

double DVgasBruleStarling_MH0(double t, double p)
{
    if (missing()) return kFail;
    return chungScaled(t, p, gascorr::ChungTable::BruleStarling);
}

double DVgasR152aKraussStephanTP_MH0(double t, double p)
{
    if (missing()) return kFail;
    const double eta0 = DVgasDiluteT_MH0(t + 273.15);
    double eta;
    if (!gascorr::ViscosityR152a(eta0, reducedDensity(t, p), &eta)) return noValue();
    return eta;
}

// --- thermal conductivity ----------------------------------------------------

double TCgasDiluteT_MH0(double T)
{
    if (missing()) return kFail;
    const MHSatFit& fit = mh0Cur->tcdil;
    if (fit.form < 0) return TCgasDiluteChungT_MH0(T);
    return diluteFit("TCgasDiluteT_MH0", TCgasDiluteT_MH0, conductivityFitValue, fit, T);
}

double TCgasDiluteChungT_MH0(double T)
{
    if (missing()) return kFail;
    const GasFluid f = fluid();
    const double t = T - 273.15;
    return gascorr::ConductivityChungParts(f, gascorr::ChungReducedDipole(f), T, Vgas_MH0(t, 1e5),
                                           DVgasDiluteT_MH0(T), molarCv0(t))
        .kinetic;
}

double TCgasDiluteElyHanleyT_MH0(double t)
{
    if (missing()) return kFail;
    return gascorr::ConductivityDiluteElyHanley(fluid(), t + 273.15, molarCv0(t));
}

double TCgasStielThodos_MH0(double t, double p)
{
    if (missing()) return kFail;
    const double lambda0 = TCgasDiluteT_MH0(t + 273.15);
    return gascorr::ConductivityStielThodos(fluid(), lambda0, reducedDensity(t, p));
}

double TCgasChung_MH0(double t, double p)
{
    if (missing()) return kFail;
    const GasFluid f = fluid();
    const double T = t + 273.15;
    return gascorr::ConductivityChung(f, gascorr::ChungReducedDipole(f), T, Vgas_MH0(t, p),
                                      DVgasDiluteT_MH0(T), molarCv0(t));
}

double TCgasElyHanleyTP_MH0(double t, double p)
{
    if (missing()) return kFail;
    return gascorr::ConductivityElyHanley(fluid(), t + 273.15, Vgas_MH0(t, p), molarCv0(t));
}

double TCgasSpindlerHahneTP_MH0(double t, double p)
{
    if (missing()) return kFail;
    const int32_t id = mh0Cur->id;
    if (id != kIdR32 && id != kIdR125) {
        ErrorRaise(HXERR_AVAIL);
        return -9999.0;
    }
    const double rho = 1.0 / Vgas_MH0(t, p);
    if (id == kIdR32)
        return 0.0109723 + 5.7755e-5 * t +
               rho * (9.31033e-5 + rho * (6.37052e-8 + rho * (-1.50746e-10 + 1.13899e-13 * rho)));
    return 0.0134765 + 7.17477e-5 * t +
           rho * (1.31572e-5 + rho * (7.0481e-8 + rho * (-8.81454e-11 + 4.05117e-14 * rho)));
}

double TCgasR152aKraussStephanTP_MH0(double t, double p)
{
    if (missing()) return kFail;
    const double lambda0 = TCgasDiluteT_MH0(t + 273.15);
    double lambda;
    if (!gascorr::ConductivityR152a(lambda0, reducedDensity(t, p), &lambda)) return noValue();
    return lambda;
}
