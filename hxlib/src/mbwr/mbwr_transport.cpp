// MBWR adapter transport: the saturated fits of the records with the
// library's extrapolation option (a mixture combines its components' fits at
// the same temperature), the wet-region mixes, and the gas viscosity and
// conductivity correlations (shared with the other models in gascorr) over
// the record's constants or a mixture's pseudo-critical ones.
#include <algorithm>

#include "gascorr.h"
#include "mbwr/mbwr_int.h"

using namespace mbwr;
using gascorr::GasFluid;

namespace {

constexpr double kT0 = 273.15;

// The five saturated fits of a record.
enum class Fit { TCliq, TCgas, DVliq, DVgas, ST };

const MHSatFit& fitOf(const MBWRConstRecord& r, Fit which)
{
    switch (which) {
    case Fit::TCliq: return r.tcliq;
    case Fit::TCgas: return r.tcgas;
    case Fit::DVliq: return r.dvliq;
    case Fit::DVgas: return r.dvgas;
    default: return r.stliq;
    }
}

// One record's fit at t (degC) in the form the adapter knows for it; NaN
// for an empty fit or a form it does not know.
double recordValue(const MBWRConstRecord& r, Fit which, double t)
{
    const MHSatFit& f = fitOf(r, which);
    if (f.n <= 0) return NAN;
    switch (which) {
    case Fit::TCliq: return f.form == 0 ? MHSatFitPoly(f, t) : NAN;
    case Fit::TCgas: return f.form == 1 ? std::exp(MHSatFitPoly(f, t)) : NAN;
    case Fit::DVliq:
    case Fit::DVgas: return f.form == 1 ? std::exp(MHSatFitPoly(f, t)) * 1e-6 : NAN;
    case Fit::ST:
        if (f.form == 0) return MHSatFitPoly(f, t) * 0.001;
        if (f.form == 1) return f.c[0] * std::pow(1.0 - (t + kT0) / r.tcrit, 11.0 / 9.0) * 0.001;
        return NAN;
    }
    return NAN;
}

// The range over which the current fluid's fit holds; for a mixture the range
// that all its components' fits share. `usable` is false when a fit (of the
// fluid or of a component) is empty.
struct FitRange {
    double tmin = 0.0, tmax = 0.0;
    bool usable = false;
};

FitRange rangeOf(Fit which)
{
    FitRange range;
    if (!MBWRIsMixture()) {
        if (mbwrCur == nullptr) return range;
        const MHSatFit& f = fitOf(*mbwrCur, which);
        return {f.tmin, f.tmax, f.n > 0};
    }
    range.tmin = -1e300;
    range.tmax = 1e300;
    range.usable = true;
    for (int i = 0; i < TP_NC; ++i) {
        if (!(mbwrZ[i] > 0.0)) continue;
        const MBWRConstRecord* r = recordOfComponent(i);
        if (r == nullptr || fitOf(*r, which).n <= 0) return {};
        range.tmin = std::max(range.tmin, fitOf(*r, which).tmin);
        range.tmax = std::min(range.tmax, fitOf(*r, which).tmax);
    }
    if (range.tmax < range.tmin) range.tmax = range.tmin;  // no common range: empty
    return range;
}

// The current fluid's value at t: the record's fit, or for a mixture its
// components' values combined at the same temperature (viscosities by the
// mole-fraction mean of their logarithms, conductivities by the mass-fraction
// mean, surface tension by the mole-fraction mean).
double fluidValue(Fit which, double t)
{
    if (!MBWRIsMixture()) return mbwrCur ? recordValue(*mbwrCur, which, t) : NAN;
    const double M = molarMass();
    double sum = 0.0;
    for (int i = 0; i < TP_NC; ++i) {
        if (!(mbwrZ[i] > 0.0)) continue;
        const MBWRConstRecord* r = recordOfComponent(i);
        if (r == nullptr) return NAN;
        const double v = recordValue(*r, which, t);
        switch (which) {
        case Fit::DVliq:
        case Fit::DVgas: sum += mbwrZ[i] * std::log(v); break;
        case Fit::TCliq:
        case Fit::TCgas: sum += mbwrZ[i] * r->molw / M * v; break;
        case Fit::ST: sum += mbwrZ[i] * v; break;
        }
    }
    return (which == Fit::DVliq || which == Fit::DVgas) ? std::exp(sum) : sum;
}

double tcliqValue(double t) { return fluidValue(Fit::TCliq, t); }
double tcgasValue(double t) { return fluidValue(Fit::TCgas, t); }
double dvliqValue(double t) { return fluidValue(Fit::DVliq, t); }
double dvgasValue(double t) { return fluidValue(Fit::DVgas, t); }
double stValue(double t) { return fluidValue(Fit::ST, t); }

// A saturated fit at t with the extrapolation option: in range (or under
// HX_EXT_EXTEND) the fit itself; out of range the value at the violated
// limit (HX_EXT_LIMIT), the straight line through the values 1 and 2 degC
// inside it (HX_EXT_EXTRA), else -1.0. `self` is the public function.
double fitWithOption(const char* name, double (*self)(double), double (*value)(double), Fit which, double t)
{
    const FitRange range = rangeOf(which);
    if (!range.usable) {
        reportFailure();  // "Not available": no data for this fluid
        return kFail;
    }
    const bool in = Check_Range_MBWR(name, 1, t, range.tmin, range.tmax) == 0;
    const int st = hxlibStatus;
    if (!in && st != 10 && st != 11) return kFail;  // empty range
    if (in || hxlibExtOption == HX_EXT_EXTEND) return finish(value(t));
    switch (hxlibExtOption) {
    case HX_EXT_LIMIT: return self(st == 10 ? range.tmin : range.tmax);
    case HX_EXT_EXTRA: return finish(ExtrapolateLinear(self, st, t, range.tmin, range.tmax));
    default: return kFail;
    }
}

}  // namespace

HxRecordLimits ConstRecordLimits_MBWR()
{
    const FitRange dl = rangeOf(Fit::DVliq), dg = rangeOf(Fit::DVgas);
    const FitRange tl = rangeOf(Fit::TCliq), tg = rangeOf(Fit::TCgas), st = rangeOf(Fit::ST);
    return {dl.tmin, dl.tmax, dg.tmin, dg.tmax, tl.tmin, tl.tmax, tg.tmin, tg.tmax, st.tmin, st.tmax};
}

// --- saturated transport and surface tension -------------------------------------------

double TCsatliqT_MBWR(double t)
{
    return fitWithOption("TCsatliqT_MBWR", TCsatliqT_MBWR, tcliqValue, Fit::TCliq, t);
}

double DVsatliqT_MBWR(double t)
{
    return fitWithOption("DVsatliqT_MBWR", DVsatliqT_MBWR, dvliqValue, Fit::DVliq, t);
}

double STsatliqT_MBWR(double t)
{
    return fitWithOption("STsatliqT_MBWR", STsatliqT_MBWR, stValue, Fit::ST, t);
}

double TCsatgasT_MBWR(double t)
{
    return fitWithOption("TCsatgasT_MBWR", TCsatgasT_MBWR, tcgasValue, Fit::TCgas, t);
}

double DVsatgasT_MBWR(double t)
{
    return fitWithOption("DVsatgasT_MBWR", DVsatgasT_MBWR, dvgasValue, Fit::DVgas, t);
}

double TCxTX_MBWR(double t, double x)
{
    if (x >= 1.0) return TCsatgasT_MBWR(t);
    if (x <= 0.0) return TCsatliqT_MBWR(t);
    return finish((1.0 - x) * TCsatliqT_MBWR(t) + x * TCsatgasT_MBWR(t));
}

double DVxTX_MBWR(double t, double x)
{
    if (x >= 1.0) return DVsatgasT_MBWR(t);
    if (x <= 0.0) return DVsatliqT_MBWR(t);
    return finish((1.0 - x) * DVsatliqT_MBWR(t) + x * DVsatgasT_MBWR(t));
}

// --- the fluid as the gas correlations read it --------------------------------------------

namespace {

// A pure fluid: its record's constants, Vc = R Zc Tc / (M Pc). A mixture:
// the pseudo-critical constants of the package (its code in the status
// word), the mean molar mass and the mixture's dipole moment.
GasFluid fluid()
{
    GasFluid f{};
    if (!MBWRIsMixture()) {
        const MBWRConstRecord& r = *mbwrCur;
        f.Tc = r.tcrit;
        f.Pc = r.pcrit;
        f.M = r.molw;
        f.Zc = r.zcrit;
        f.w = r.acentric;
        f.mu = r.dipole;
        f.Vc = TP_R * f.Zc * f.Tc / (f.M * f.Pc);
        return f;
    }
    double vpc = 0.0;
    packageCode(TP_pseudo(mbwrZ, &f.Tc, &f.Pc, &f.w, &f.Zc, &vpc));
    f.M = molarMass();
    f.Vc = vpc / f.M;
    f.mu = mbwrMixDipole;
    return f;
}

// Molar ideal-gas isochoric heat capacity, J/(kmol K).
double molarCv0(double T)
{
    return CV0gasT_MBWR(T) * molarMass();
}

double chungViscosity(double T, double p, gascorr::ChungTable table)
{
    const GasFluid f = fluid();
    const double v = VgasTP_MBWR(T, p);
    return finish(gascorr::ViscosityChungDense(f, gascorr::ChungReducedDipole(f), T, v, table).value);
}

}  // namespace

// --- viscosity ----------------------------------------------------------------------------------

double DVgasLowPres_MBWR(double T)
{
    if (unselected()) return kFail;
    return finish(gascorr::ViscosityLowPressureLucas(fluid(), T, 1.0));
}

double DVgasReichenberg_MBWR(double T, double p, double dv0)
{
    if (unselected()) return kFail;
    return finish(gascorr::ViscosityReichenberg(fluid(), T, p, dv0, 1.0, gascorr::VapourTest::Margin,
                                                PsatgasT_MBWR));
}

double DVgasLucas_MBWR(double T, double p)
{
    if (unselected()) return kFail;
    const GasFluid f = fluid();
    const double Tr = T / f.Tc;
    const double Fp0 = gascorr::LucasPolarity(gascorr::ReducedDipoleBar(f), f.Zc, Tr);
    return finish(gascorr::ViscosityLucas(f, T, p, Fp0, Fp0 * gascorr::LucasFunction(Tr),
                                          gascorr::VapourTest::Margin, PsatgasT_MBWR));
}

double DVgasJossiStielThodos_MBWR(double T, double p)
{
    if (unselected()) return kFail;
    double eta = kFail;
    gascorr::ViscosityJossiStielThodos(fluid(), T, VgasTP_MBWR(T, p), 1.0, 101340.0, &eta);
    return finish(eta);
}

double DVgasChung_MBWR(double T, double p)
{
    if (unselected()) return kFail;
    return chungViscosity(T, p, gascorr::ChungTable::Chung);
}

double DVgasBruleStarling_MBWR(double T, double p)
{
    if (unselected()) return kFail;
    return chungViscosity(T, p, gascorr::ChungTable::BruleStarling);
}

// --- thermal conductivity -------------------------------------------------------------------

double TCgasDiluteChungT_MBWR(double T)
{
    if (unselected()) return kFail;
    const GasFluid f = fluid();
    const double v = VgasTP_MBWR(T, 100000.0);
    const gascorr::ChungConductivity c = gascorr::ConductivityChungParts(
        f, gascorr::ChungReducedDipole(f), T, v, DVgasLowPres_MBWR(T), molarCv0(T));
    return finish(c.kinetic);
}

double TCgasDiluteElyHanleyT_MBWR(double T)
{
    if (unselected()) return kFail;
    return finish(gascorr::ConductivityDiluteElyHanley(fluid(), T, molarCv0(T)));
}

double TCgasChung_MBWR(double T, double p)
{
    if (unselected()) return kFail;
    const GasFluid f = fluid();
    return finish(gascorr::ConductivityChung(f, gascorr::ChungReducedDipole(f), T, VgasTP_MBWR(T, p),
                                             DVgasLowPres_MBWR(T), molarCv0(T)));
}

double TCgasElyHanleyTP_MBWR(double T, double p)
{
    if (unselected()) return kFail;
    return finish(gascorr::ConductivityElyHanley(fluid(), T, VgasTP_MBWR(T, p), molarCv0(T)));
}
