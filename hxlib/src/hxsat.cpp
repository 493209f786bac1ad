// Saturated-liquid and saturated-gas functions, their pressure forms and the
// inversions of the saturated volumes.

#include "hxprops.h"

using namespace hxmodels;

namespace {

// Evaluates a property of the saturated liquid or gas from one known value, for the equation of
// state of the current refrigerant. The direct functions hand hxProp1 a descriptor and a row of
// model routines; an entry names no model, so its position alone ties it to one. The pressure
// forms chain two direct functions through pressureForm, saturation temperature first, and check
// hxlibStatus between the calls. The volume inversions search a direct function by regula falsi.
// Mixture gas viscosity leaves this scheme for R_DVgasTP and needs a depth counter to end the
// recursion.
constexpr int T = HXQ_T, P = HXQ_P, H = HXQ_H, S = HXQ_S, V = HXQ_V, CP = HXQ_CP, TC = HXQ_TC,
              DV = HXQ_DV, ST = HXQ_ST;

// Mixture viscosity in progress: the mixture route of R_DVsatgasT goes
// through R_DVgasTP, which with option 0 comes back here.
int g_mixtureViscosityDepth = 0;

// Both function arguments are public R_ functions working in the caller's units, so t goes from
// one to the other unconverted. The result on failure depends on the step: a failed temperature
// gives hxlibErrorValue, while a failed property hands on that function's own failure value, such
// as -1 for a volume or 0 for a viscosity.
double pressureForm(int routine, double p, double (*temperatureFn)(double),
                    double (*propertyFn)(double)) {
  HxComposed c(routine, p);
  if (c.refused()) return hxlibErrorValue;
  const double t = temperatureFn(p);
  // A failed saturation temperature must not be handed on: the second call
  // would clear the status and return a plausible value for a wrong state.
  if (hxlibStatus != 0) return c.finish(hxlibErrorValue);
  return c.finish(propertyFn(t));
}

}  // namespace

// ---- saturated liquid ----------------------------------------------------------

double R_TsatliqP(double p) {
  // MH0, VDI and CO2 use the same routine here as in R_TsatgasP, so their boiling and dew
  // temperatures at a pressure coincide. The other models have separate liquid and gas routines,
  // which lets the two differ for mixtures.
  return hxProp1({"R_TsatliqP", 3010, HXR_R_TsatliqP, hxlibErrorValue, "p", {P}, T},
                 p,
                 {{}, {M0.Tsat_MH0}, {M1.TsatliqP_MH1}, {M2.TsatliqP_MH2}, {MP.TsatliqP_PRSV1},
                  {MB.TsatliqP_MBWR}, {MV.TsatP_VDI}, {MC.CO2_Tsat_p}});
}

// The two empty entries at the end keep the places of VDI and CO2, which have no inversion from
// enthalpy. Dropping an empty entry from the middle of such a row would shift the later routines
// to the wrong model.
double R_TsatliqH(double h) {
  return hxProp1({"R_TsatliqH", 3020, HXR_R_TsatliqH, hxlibErrorValue, "h", {H}, T},
                 h,
                 {{}, {M0.TliqH_MH0}, {M1.TsatliqH_MH1}, {M2.TsatliqH_MH2},
                  {MP.TsatliqH_PRSV1}, {MB.TsatliqH_MBWR}, {}, {}});
}

double R_TsatliqS(double s) {
  return hxProp1({"R_TsatliqS", 3030, HXR_R_TsatliqS, hxlibErrorValue, "s", {S}, T},
                 s,
                 {{}, {M0.TliqS_MH0}, {M1.TsatliqS_MH1}, {M2.TsatliqS_MH2},
                  {MP.TsatliqS_PRSV1}, {MB.TsatliqS_MBWR}, {}, {}});
}

// The number after the routine id is the failure result. A pressure, volume or heat capacity uses
// -1, which no real value takes; enthalpy and entropy can be negative, depending on their
// reference state, and use hxlibErrorValue.
double R_PsatliqT(double t) {
  return hxProp1({"R_PsatliqT", 3040, HXR_R_PsatliqT, -1.0, "t", {T}, P},
                 t,
                 {{}, {M0.Psat_MH0}, {M1.PsatliqT_MH1}, {M2.PsatliqT_MH2}, {MP.PsatliqT_PRSV1},
                  {MB.PsatliqT_MBWR}, {MV.PsatT_VDI}, {MC.CO2_Psat_t}});
}

double R_HsatliqT(double t) {
  return hxProp1({"R_HsatliqT", 3050, HXR_R_HsatliqT, hxlibErrorValue, "t", {T}, H},
                 t,
                 {{}, {M0.Hliq_MH0}, {M1.HsatliqT_MH1}, {M2.HsatliqT_MH2}, {MP.HsatliqT_PRSV1},
                  {MB.HsatliqT_MBWR}, {MV.HsatliqT_VDI}, {MC.CO2_HsatLiq_t}});
}

double R_SsatliqT(double t) {
  return hxProp1({"R_SsatliqT", 3060, HXR_R_SsatliqT, hxlibErrorValue, "t", {T}, S},
                 t,
                 {{}, {M0.Sliq_MH0}, {M1.SsatliqT_MH1}, {M2.SsatliqT_MH2}, {MP.SsatliqT_PRSV1},
                  {MB.SsatliqT_MBWR}, {MV.SsatliqT_VDI}, {MC.CO2_SsatLiq_t}});
}

double R_VsatliqT(double t) {
  return hxProp1({"R_VsatliqT", 3070, HXR_R_VsatliqT, -1.0, "t", {T}, V},
                 t,
                 {{}, {M0.Vliq_MH0}, {M1.VsatliqT_MH1}, {M2.VsatliqT_MH2}, {MP.VsatliqT_PRSV1},
                  {MB.VsatliqT_MBWR}, {MV.VsatliqT_VDI}, {MC.CO2_VsatLiq_t}});
}

double R_CPsatliqT(double t) {
  return hxProp1({"R_CPsatliqT", 3080, HXR_R_CPsatliqT, -1.0, "t", {T}, CP},
                 t,
                 {{}, {M0.CPliq_MH0}, {M1.CPsatliqT_MH1}, {M2.CPsatliqT_MH2},
                  {MP.CPsatliqT_PRSV1}, {MB.CPsatliqT_MBWR}, {MV.CPsatliqT_VDI},
                  {MC.CO2_CPsatLiq_t}});
}

// The saturated transport functions take the temperature in degrees Celsius
// (the ammonia conductivity and viscosity in K).
double R_TCsatliqT(double t) {
  return hxProp1({"R_TCsatliqT", 3090, HXR_R_TCsatliqT, hxlibErrorValue, "t", {T}, TC},
                 t,
                 {{}, {M0.TCsatliqT_MH0, "C"}, {M1.TCsatliqT_MH1, "C"}, {M2.TCsatliqT_MH2, "C"},
                  {MP.TCsatliqT_PRSV1, "C"}, {MB.TCsatliqT_MBWR, "C"}, {MV.TCsatliqT_VDI, "K"},
                  {MC.CO2_TCsatLiq2_t, "C"}});
}

double R_DVsatliqT(double t) {
  // The optional strings of an entry are the temperature unit the routine takes and the unit it
  // answers in. MH2 answers in centipoise: 0.2 cP is 0.0002 Ns/m2, so losing the third field would
  // put the result out by a factor of 1000.
  return hxProp1({"R_DVsatliqT", 3100, HXR_R_DVsatliqT, 0.0, "t", {T}, DV},
                 t,
                 {{}, {M0.DVsatliqT_MH0, "C"}, {M1.DVsatliqT_MH1, "C"},
                  {M2.DVsatliqT_MH2, "C", "CP"}, {MP.DVsatliqT_PRSV1, "C"},
                  {MB.DVsatliqT_MBWR, "C"}, {MV.DVsatliqT_VDI, "K"}, {MC.CO2_DvSatLiq2_t, "C"}});
}

double R_STsatliqT(double t) {
  // VDI takes degrees Celsius here, although its conductivity and viscosity routines take kelvin:
  // 20 degC goes in as 20, not as 293.15.
  return hxProp1({"R_STsatliqT", 3110, HXR_R_STsatliqT, 0.0, "t", {T}, ST},
                 t,
                 {{}, {M0.STliq_MH0, "C"}, {M1.STsatliqT_MH1, "C"}, {M2.STsatliqT_MH2, "C"},
                  {MP.STsatliqT_PRSV1, "C"}, {MB.STsatliqT_MBWR, "C"}, {MV.STsatliqT_VDI, "C"},
                  {MC.CO2_ST_t2x, "C"}});
}

// A liquid property must be paired with R_TsatliqP. With the dew temperature from R_TsatgasP a
// mixture would be evaluated at a temperature where its liquid does not boil at p.
double R_HsatliqP(double p) { return pressureForm(HXR_R_HsatliqP, p, R_TsatliqP, R_HsatliqT); }
double R_SsatliqP(double p) { return pressureForm(HXR_R_SsatliqP, p, R_TsatliqP, R_SsatliqT); }
double R_VsatliqP(double p) { return pressureForm(HXR_R_VsatliqP, p, R_TsatliqP, R_VsatliqT); }
double R_CPsatliqP(double p) {
  return pressureForm(HXR_R_CPsatliqP, p, R_TsatliqP, R_CPsatliqT);
}
double R_TCsatliqP(double p) {
  return pressureForm(HXR_R_TCsatliqP, p, R_TsatliqP, R_TCsatliqT);
}
double R_DVsatliqP(double p) {
  return pressureForm(HXR_R_DVsatliqP, p, R_TsatliqP, R_DVsatliqT);
}
double R_STsatliqP(double p) {
  return pressureForm(HXR_R_STsatliqP, p, R_TsatliqP, R_STsatliqT);
}

// Finds the temperature at which R_VsatliqT gives v, in the caller's units. The search starts from
// the lowest saturation temperature and a point 5 degrees above it, for example -40 and -35.
double TsatliqV(double v) {
  double t = R_Tsatmin();
  const double t2 = R_Tsatmin() + 5.0;
  // t is passed twice: its address receives the result, and its value, copied before the call
  // begins, is the lower starting temperature.
  RegulaFalsi1(R_VsatliqT, &t, t2, 0.01, t, v);
  return t;
}

// Same search on the gas side, but started from both ends of the saturation range, across which
// the gas volume changes far more than the liquid volume.
double TsatgasV(double v) {
  double t = R_Tsatmin();
  const double t2 = R_Tsatmax();
  RegulaFalsi1(R_VsatgasT, &t, t2, 0.01, t, v);
  return t;
}

// ---- saturated gas ----------------------------------------------------------------

double R_TsatgasP(double p) {
  return hxProp1({"R_TsatgasP", 5010, HXR_R_TsatgasP, hxlibErrorValue, "p", {P}, T},
                 p,
                 {{}, {M0.Tsat_MH0}, {M1.TsatgasP_MH1}, {M2.TsatgasP_MH2}, {MP.TsatgasP_PRSV1},
                  {MB.TsatgasP_MBWR}, {MV.TsatP_VDI}, {MC.CO2_Tsat_p}});
}

double R_TsatgasS(double s) {
  return hxProp1({"R_TsatgasS", 5020, HXR_R_TsatgasS, hxlibErrorValue, "s", {S}, T},
                 s,
                 {{}, {M0.TsatgasS_MH0}, {M1.TsatgasS_MH1}, {M2.TsatgasS_MH2},
                  {MP.TsatgasS_PRSV1}, {MB.TsatgasS_MBWR}, {}, {}});
}

double R_PsatgasT(double t) {
  // Gives the dew pressure that R_DVsatgasT needs for mixtures, already in the caller's unit.
  return hxProp1({"R_PsatgasT", 5040, HXR_R_PsatgasT, -1.0, "t", {T}, P},
                 t,
                 {{}, {M0.Psat_MH0}, {M1.PsatgasT_MH1}, {M2.PsatgasT_MH2}, {MP.PsatgasT_PRSV1},
                  {MB.PsatgasT_MBWR}, {MV.PsatT_VDI}, {MC.CO2_Psat_t}});
}

double R_HsatgasT(double t) {
  return hxProp1({"R_HsatgasT", 5050, HXR_R_HsatgasT, hxlibErrorValue, "t", {T}, H},
                 t,
                 {{}, {M0.Hsatgas_MH0}, {M1.HsatgasT_MH1}, {M2.HsatgasT_MH2},
                  {MP.HsatgasT_PRSV1}, {MB.HsatgasT_MBWR}, {MV.HsatgasT_VDI},
                  {MC.CO2_HsatGas_t}});
}

double R_SsatgasT(double t) {
  return hxProp1({"R_SsatgasT", 5060, HXR_R_SsatgasT, hxlibErrorValue, "t", {T}, S},
                 t,
                 {{}, {M0.Ssatgas_MH0}, {M1.SsatgasT_MH1}, {M2.SsatgasT_MH2},
                  {MP.SsatgasT_PRSV1}, {MB.SsatgasT_MBWR}, {MV.SsatgasT_VDI},
                  {MC.CO2_SsatGas_t}});
}

double R_VsatgasT(double t) {
  return hxProp1({"R_VsatgasT", 5070, HXR_R_VsatgasT, -1.0, "t", {T}, V},
                 t,
                 {{}, {M0.Vsatgas_MH0}, {M1.VsatgasT_MH1}, {M2.VsatgasT_MH2},
                  {MP.VsatgasT_PRSV1}, {MB.VsatgasT_MBWR}, {MV.VsatgasT_VDI},
                  {MC.CO2_VsatGas_t}});
}

double R_CPsatgasT(double t) {
  return hxProp1({"R_CPsatgasT", 5080, HXR_R_CPsatgasT, -1.0, "t", {T}, CP},
                 t,
                 {{}, {M0.CPsatgas_MH0}, {M1.CPsatgasT_MH1}, {M2.CPsatgasT_MH2},
                  {MP.CPsatgasT_PRSV1}, {MB.CPsatgasT_MBWR}, {MV.CPsatgasT_VDI},
                  {MC.CO2_CPsatGas_t}});
}

double R_TCsatgasT(double t) {
  // Failure gives 0 here but hxlibErrorValue in R_TCsatliqT, so a caller handling both phases
  // should test hxlibStatus rather than one fixed value.
  return hxProp1({"R_TCsatgasT", 5090, HXR_R_TCsatgasT, 0.0, "t", {T}, TC},
                 t,
                 {{}, {M0.TCsatgasT_MH0, "C"}, {M1.TCsatgasT_MH1, "C"}, {M2.TCsatgasT_MH2, "C"},
                  {MP.TCsatgasT_PRSV1, "C"}, {MB.TCsatgasT_MBWR, "C"}, {MV.TCsatgasT_VDI, "K"},
                  {MC.CO2_TCsatGas2_t, "C"}});
}

double R_DVsatgasT(double t) {
  // Shared by the mixture branch and the table call, so both report the same name, number and
  // failure value.
  const HxDesc d = {"R_DVsatgasT", 5100, HXR_R_DVsatgasT, 0.0, "t", {T}, DV};
  if (CurrentRowKind() == HX_EOS_MBWR && CurrentRowIndex() >= HX_FIRST_MIXTURE) {
    // The mixtures have no saturated-gas viscosity of their own: take the
    // gas viscosity at the dew pressure. With gas-viscosity option 0 that
    // comes back here; the second visit is refused instead of looping.
    HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {t});
    // A refusal must leave before the depth counter is touched, or the counter would stay raised.
    if (f.refused()) return f.fail();
    // With option 0 the calls run R_DVsatgasT (depth 0, raised to 1), R_DVgasTP, then R_DVsatgasT
    // again, which finds depth 1 and stops here. With options 1 to 5 R_DVgasTP uses a correlation
    // and does not come back.
    if (g_mixtureViscosityDepth > 0) return f.unavailable();
    // Must be matched by the decrement below. A return added between the two would leave the depth
    // at 1 and make later mixture calls report the viscosity as unavailable.
    ++g_mixtureViscosityDepth;
    const double p = R_PsatgasT(t);
    const double v = R_DVgasTP(t, p);
    --g_mixtureViscosityDepth;
    // Raw, because R_DVgasTP has already converted its result to the caller's unit; a second
    // conversion would scale it twice.
    return f.doneRaw(v);
  }
  // MH2 takes kelvin for the gas, while its liquid routine in R_DVsatliqT takes degrees Celsius,
  // so the unit strings cannot be copied from one phase to the other.
  return hxProp1(d, t,
                 {{}, {M0.DVsatgasT_MH0, "C"}, {M1.DVsatgasT_MH1, "C"}, {M2.DVsatgasT_MH2, "K"},
                  {MP.DVsatgasT_PRSV1, "C"}, {MB.DVsatgasT_MBWR, "C"}, {MV.DVsatgasT_VDI, "K"},
                  {MC.CO2_DvSatGas2_t, "C"}});
}

double R_HsatgasP(double p) { return pressureForm(HXR_R_HsatgasP, p, R_TsatgasP, R_HsatgasT); }
double R_SsatgasP(double p) { return pressureForm(HXR_R_SsatgasP, p, R_TsatgasP, R_SsatgasT); }
double R_VsatgasP(double p) { return pressureForm(HXR_R_VsatgasP, p, R_TsatgasP, R_VsatgasT); }
double R_CPsatgasP(double p) {
  return pressureForm(HXR_R_CPsatgasP, p, R_TsatgasP, R_CPsatgasT);
}
double R_TCsatgasP(double p) {
  return pressureForm(HXR_R_TCsatgasP, p, R_TsatgasP, R_TCsatgasT);
}
// For a mixture this goes from p to the dew temperature, and R_DVsatgasT then goes back to the dew
// pressure before asking R_DVgasTP.
double R_DVsatgasP(double p) {
  return pressureForm(HXR_R_DVsatgasP, p, R_TsatgasP, R_DVsatgasT);
}
