// Two-phase functions: wet enthalpy and entropy, vapour fraction and the
// enthalpy of evaporation.

#include "hxprops.h"

using namespace hxmodels;

namespace {

constexpr int T = HXQ_T, P = HXQ_P, H = HXQ_H, S = HXQ_S, X = HXQ_X;

// Wet entropy of the models that leave the phase to the library:
// x >= 1 the saturated gas, x <= 0 the saturated liquid, else the mix.
double entropyByX(double (*liq)(double), double (*gas)(double), double t, double x) {
  if (x >= 1) return gas(t);
  if (x > 0 && x < 1) return (1 - x) * liq(t) + x * gas(t);
  return liq(t);
}

// Evaporation enthalpy of the models that give both saturated enthalpies at
// the argument a: the difference of the two in the caller's unit.
double evaporationFromSat(HxProp& f, int kind, double (*gas)(double), double (*liq)(double), double a) {
  const double hg = hxlibConvert(H, gas(a), hxModelUnit(kind, H), hxlibUnit(H));
  const double hl = hxlibConvert(H, liq(a), hxModelUnit(kind, H), hxlibUnit(H));
  return f.doneRaw(hg - hl);
}

}  // namespace

double R_HlqgsTX(double t, double x) {
  return hxProp2({"R_HlqgsTX", 4010, HXR_R_HlqgsTX, hxlibErrorValue, "t,x", {T, X}, H},
                 t, x,
                 {{}, {M0.Hlqgs_MH0}, {M1.HlqgsTX_MH1}, {M2.HlqgsTX_MH2}, {MP.HlqgsTX_PRSV1},
                  {MB.HlqgsTX_MBWR}, {MV.HlqgsTX_VDI}, {MC.CO2_Hlqgs_tx}});
}

double R_XlqgsTH(double t, double h) {
  return hxProp2({"R_XlqgsTH", 4020, HXR_R_XlqgsTH, -1.0, "t,h", {T, H}, X},
                 t, h,
                 {{}, {M0.Xlqgs_MH0}, {M1.XlqgsTH_MH1}, {M2.XlqgsTH_MH2}, {MP.XlqgsTH_PRSV1},
                  {MB.XlqgsTH_MBWR}, {MV.XlqgsTH_VDI}, {MC.CO2_Xlqgs_th}});
}

double R_DHlqgsT(double t) {
  const HxDesc d = {"R_DHlqgsT", 4030, HXR_R_DHlqgsT, -1.0, "t", {T}, H};
  const int kind = CurrentRowKind();
  if (kind == HX_EOS_VDI || kind == HX_EOS_IUPAC1) {
    HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {t});
    if (f.refused()) return f.fail();
    double (*gas)(double) = kind == HX_EOS_VDI ? MV.HsatgasT_VDI : MC.CO2_HsatGas_t;
    double (*liq)(double) = kind == HX_EOS_VDI ? MV.HsatliqT_VDI : MC.CO2_HsatLiq_t;
    if (!gas || !liq) return f.unavailable();
    return evaporationFromSat(f, kind, gas, liq, f.in(T, t));
  }
  return hxProp1(d, t,
                 {{}, {M0.DHlqgs_MH0}, {M1.DHlqgsT_MH1}, {M2.DHlqgsT_MH2}, {MP.DHlqgsT_PRSV1},
                  {MB.DHlqgsT_MBWR}, {}, {}});
}

double R_DHlqgsP(double p) {
  const HxDesc d = {"R_DHlqgsP", 4040, HXR_R_DHlqgsP, -1.0, "p", {P}, H};
  const int kind = CurrentRowKind();
  if (kind == HX_EOS_VDI || kind == HX_EOS_IUPAC1 || kind == HX_EOS_MH0) {
    HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {p});
    if (f.refused()) return f.fail();
    const double mp = f.in(P, p);
    if (kind == HX_EOS_MH0) {
      // The saturation temperature first, then the evaporation enthalpy there.
      if (!M0.Tsat_MH0 || !M0.DHlqgs_MH0) return f.unavailable();
      return f.done(H, M0.DHlqgs_MH0(M0.Tsat_MH0(mp)));
    }
    double (*gas)(double) = kind == HX_EOS_VDI ? MV.HsatgasP_VDI : MC.CO2_HsatGas_p;
    double (*liq)(double) = kind == HX_EOS_VDI ? MV.HsatliqP_VDI : MC.CO2_HsatLiq_p;
    if (!gas || !liq) return f.unavailable();
    return evaporationFromSat(f, kind, gas, liq, mp);
  }
  return hxProp1(d, p,
                 {{}, {}, {M1.DHlqgsP_MH1}, {M2.DHlqgsP_MH2}, {MP.DHlqgsP_PRSV1},
                  {MB.DHlqgsP_MBWR}, {}, {}});
}

double R_SlqgsTX(double t, double x) {
  const HxDesc d = {"R_SlqgsTX", 4050, HXR_R_SlqgsTX, hxlibErrorValue, "t,x", {T, X}, S};
  const int kind = CurrentRowKind();
  if (kind == HX_EOS_VDI || kind == HX_EOS_IUPAC1) {
    HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {t, x});
    if (f.refused()) return f.fail();
    double (*liq)(double) = kind == HX_EOS_VDI ? MV.SsatliqT_VDI : MC.CO2_SsatLiq_t;
    double (*gas)(double) = kind == HX_EOS_VDI ? MV.SsatgasT_VDI : MC.CO2_SsatGas_t;
    if (!liq || !gas) return f.unavailable();
    const double mt = f.in(T, t);
    const double mx = f.in(X, x);
    return f.done(S, entropyByX(liq, gas, mt, mx));
  }
  return hxProp2(d, t, x,
                 {{}, {M0.Slqgs_MH0}, {M1.SlqgsTX_MH1}, {M2.SlqgsTX_MH2}, {MP.SlqgsTX_PRSV1},
                  {MB.SlqgsTX_MBWR}, {}, {}});
}

double R_SlqgsTH(double t, double h) {
  return hxProp2({"R_SlqgsTH", 4060, HXR_R_SlqgsTH, hxlibErrorValue, "t,h", {T, H}, S},
                 t, h,
                 {{}, {M0.SlqgsH_MH0}, {M1.SlqgsTH_MH1}, {M2.SlqgsTH_MH2}, {MP.SlqgsTH_PRSV1},
                  {MB.SlqgsTH_MBWR}, {}, {}});
}

// ---- pressure forms: built from the saturated functions ----------------------------

namespace {

void pressureFormStart(const char* name, const char* inputs, double p, double b) {
  hxTraceCall(name, inputs, {p, b});
  ErrorReset();
}

// Each inner call clears the status of the one before, so a failure is
// caught right after the call that made it; the caller then gets the error
// value with the failing call's status, never a mix of failed values.
bool innerFailed() { return hxlibStatus != 0; }

// x of the saturated gas and 1 - x of the liquid at p, from the saturated
// functions of p (the gas is asked first); the error value when either fails.
double mixAtP(double p, double x, double (*gas)(double), double (*liq)(double)) {
  const double g = gas(p);
  if (innerFailed()) return hxlibErrorValue;
  const double l = liq(p);
  if (innerFailed()) return hxlibErrorValue;
  return x * g + (1 - x) * l;
}

// Both saturated enthalpies at p (the liquid is asked first); false when
// either fails.
bool satEnthalpies(double p, double* hl, double* hg) {
  *hl = R_HsatliqP(p);
  if (innerFailed()) return false;
  *hg = R_HsatgasP(p);
  return !innerFailed();
}

}  // namespace

double R_HlqgsPX(double p, double x) {
  pressureFormStart("R_HlqgsPX", "p,x", p, x);
  return mixAtP(p, x, R_HsatgasP, R_HsatliqP);
}

double R_XlqgsPH(double p, double h) {
  pressureFormStart("R_XlqgsPH", "p,h", p, h);
  double hl, hg;
  if (!satEnthalpies(p, &hl, &hg)) return -1.0;
  double x = (h - hl) / (hg - hl);
  if (x < 0) x = 0;
  if (x > 1) x = 1;
  if (x != x) x = h < hl ? 0 : 1;  // no wet region (h' = h''): by the side of h
  return x;
}

double R_SlqgsPX(double p, double x) {
  pressureFormStart("R_SlqgsPX", "p,x", p, x);
  return mixAtP(p, x, R_SsatgasP, R_SsatliqP);
}

double R_SlqgsPH(double p, double h) {
  pressureFormStart("R_SlqgsPH", "p,h", p, h);
  double hl, hg;
  if (!satEnthalpies(p, &hl, &hg)) return hxlibErrorValue;
  const double x = (h - hl) / (hg - hl);
  return mixAtP(p, x, R_SsatgasP, R_SsatliqP);
}
