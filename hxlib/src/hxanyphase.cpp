// Any-phase functions.

#include "hxprops.h"

using namespace hxmodels;

namespace {

constexpr int T = HXQ_T, P = HXQ_P, H = HXQ_H, S = HXQ_S, V = HXQ_V, CP = HXQ_CP, TC = HXQ_TC,
              DV = HXQ_DV, X = HXQ_X;

using Fn1 = double (*)(double);
using Fn2 = double (*)(double, double);

// The three routines of a property whose phase the library decides from x.
struct ByX {
  Fn2 single;  // single-phase value at (t, p)
  Fn1 liq;     // saturated liquid at t
  Fn1 gas;     // saturated gas at t
};

// x >= 1: the single-phase value; x <= 0 (and a fraction that is not a
// number): the single-phase value, or for the transport properties the
// saturated liquid; in between the mix of the saturated values. Formed in
// the model's units.
double phaseByX(const ByX& r, bool liquidBelow, double t, double p, double x) {
  if (x >= 1) return r.single(t, p);
  if (x > 0 && x < 1) return (1 - x) * r.liq(t) + x * r.gas(t);
  return liquidBelow ? r.liq(t) : r.single(t, p);
}

// phaseByX in the frame f: inputs converted to the model's units, the result
// back to the caller's; error 1 when a routine is missing.
double doneByX(HxProp& f, const HxDesc& d, const ByX& r, bool liquidBelow, double t, double p,
               double x) {
  if (!r.single || !r.liq || !r.gas) return f.unavailable();
  const double mt = f.in(T, t);
  const double mp = f.in(P, p);
  const double mx = f.in(X, x);
  return f.done(d.qout, phaseByX(r, liquidBelow, mt, mp, mx));
}

// A function of (t, p, x) whose VDI and IUPAC1 columns go by x; the other
// kinds have one routine each.
double withPhaseRule(const HxDesc& d, double t, double p, double x, const ByX& vdi,
                     const ByX& co2, bool liquidBelow, const HxRoute3 (&r)[8]) {
  const int kind = CurrentRowKind();
  if (kind != HX_EOS_VDI && kind != HX_EOS_IUPAC1) return hxProp3(d, t, p, x, r);
  HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {t, p, x});
  if (f.refused()) return f.fail();
  return doneByX(f, d, kind == HX_EOS_VDI ? vdi : co2, liquidBelow, t, p, x);
}

// The transport routines of MH0 ... MBWR take only t (in degC) and x.
double transportByX(const HxDesc& d, double t, double p, double x, Fn2 byKind[8],
                    const ByX& co2) {
  HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {t, p, x});
  if (f.refused()) return f.fail();
  const int kind = f.kind();
  if (kind == HX_EOS_IUPAC1) return doneByX(f, d, co2, true, t, p, x);
  if (kind < 1 || kind > 5 || !byKind[kind]) return f.unavailable();
  const double mt = f.inU(T, t, "C");
  const double mx = f.in(X, x);
  return f.done(d.qout, byKind[kind](mt, mx));
}

}  // namespace

double R_TxHP(double h, double p) {
  return hxProp2({"R_TxHP", 7010, HXR_R_TxHP, hxlibErrorValue, "h,p", {H, P}, T},
                 h, p,
                 {{}, {M0.TxH_MH0}, {M1.TxHP_MH1}, {M2.TxHP_MH2}, {MP.TxHP_PRSV1},
                  {MB.TxHP_MBWR}, {MV.TxHP_VDI}, {MC.CO2_TxHP}});
}

double R_TxSP(double s, double p) {
  return hxProp2({"R_TxSP", 7020, HXR_R_TxSP, hxlibErrorValue, "s,p", {S, P}, T},
                 s, p,
                 {{}, {M0.TxS_MH0}, {M1.TxSP_MH1}, {M2.TxSP_MH2}, {MP.TxSP_PRSV1},
                  {MB.TxSP_MBWR}, {MV.TxSP_VDI}, {MC.CO2_TxSP}});
}

double R_HxSP(double s, double p) {
  return hxProp2({"R_HxSP", 7030, HXR_R_HxSP, hxlibErrorValue, "s,p", {S, P}, H},
                 s, p,
                 {{}, {M0.HxS_MH0}, {M1.HxSP_MH1}, {M2.HxSP_MH2}, {MP.HxSP_PRSV1},
                  {MB.HxSP_MBWR}, {MV.HxSP_VDI}, {MC.CO2_H_sp}});
}

// The ammonia routines of (v, t) take the volume in dm3/kg.
double R_HxVT(double v, double t) {
  return hxProp2({"R_HxVT", 7040, HXR_R_HxVT, hxlibErrorValue, "v,t", {V, T}, H},
                 v, t,
                 {{}, {M0.HxV_MH0}, {M1.HxVT_MH1}, {M2.HxVT_MH2}, {MP.HxVT_PRSV1},
                  {MB.HxVT_MBWR}, {MV.HxVT_VDI, "dm3/kg"}, {MC.CO2_H_vt}});
}

double R_SxVT(double v, double t) {
  return hxProp2({"R_SxVT", 70401, HXR_R_SxVT, hxlibErrorValue, "v,t", {V, T}, S},
                 v, t,
                 {{}, {M0.SxV_MH0}, {M1.SxVT_MH1}, {M2.SxVT_MH2}, {MP.SxVT_PRSV1},
                  {MB.SxVT_MBWR}, {MV.SxVT_VDI, "dm3/kg"}, {MC.CO2_S_vt}});
}

double R_PxVT(double v, double t) {
  return hxProp2({"R_PxVT", 70401, HXR_R_PxVT, hxlibErrorValue, "v,t", {V, T}, P},
                 v, t,
                 {{}, {M0.PxV_MH0}, {M1.PxVT_MH1}, {M2.PxVT_MH2}, {MP.PxVT_PRSV1},
                  {MB.PxVT_MBWR}, {MV.PxVT_VDI, "dm3/kg"}, {MC.CO2_P_vt}});
}

double R_HxTPX(double t, double p, double x) {
  return hxProp3({"R_HxTPX", 7050, HXR_R_HxTPX, hxlibErrorValue, "t,p,x", {T, P, X}, H},
                 t, p, x,
                 {{}, {M0.Hx_MH0}, {M1.HxTPX_MH1}, {M2.HxTPX_MH2}, {MP.HxTPX_PRSV1},
                  {MB.HxTPX_MBWR}, {MV.HxTPX_VDI}, {MC.CO2_HxTPX}});
}

double R_SxTH(double t, double h) {
  return hxProp2({"R_SxTH", 7060, HXR_R_SxTH, hxlibErrorValue, "t,h", {T, H}, S},
                 t, h,
                 {{}, {M0.SxTH_MH0}, {M1.SxTH_MH1}, {M2.SxTH_MH2}, {MP.SxTH_PRSV1},
                  {MB.SxHP_MBWR}, {MV.SxTH_VDI}, {MC.CO2_S_th}});
}

double R_SxTPX(double t, double p, double x) {
  return withPhaseRule(
      {"R_SxTPX", 7070, HXR_R_SxTPX, hxlibErrorValue, "t,p,x", {T, P, X}, S}, t, p, x,
      {MV.SxTP_VDI, MV.SsatliqT_VDI, MV.SsatgasT_VDI},
      {MC.CO2_S_tp, MC.CO2_SsatLiq_t, MC.CO2_SsatGas_t}, false,
      {{}, {M0.Sx_MH0}, {M1.SxTPX_MH1}, {M2.SxTPX_MH2}, {MP.SxTPX_PRSV1}, {MB.SxTPX_MBWR},
       {}, {}});
}

double R_SxHP(double h, double p) {
  return hxProp2({"R_SxHP", 7120, HXR_R_SxHP, hxlibErrorValue, "h,p", {H, P}, S},
                 h, p,
                 {{}, {}, {}, {}, {}, {}, {MV.SxHP_VDI}, {MC.CO2_S_hp}});
}

double R_VxTPX(double t, double p, double x) {
  return withPhaseRule(
      {"R_VxTPX", 7080, HXR_R_VxTPX, -1.0, "t,p,x", {T, P, X}, V}, t, p, x,
      {MV.VxTP_VDI, MV.VsatliqT_VDI, MV.VsatgasT_VDI},
      {MC.CO2_V_tp, MC.CO2_VsatLiq_t, MC.CO2_VsatGas_t}, false,
      {{}, {M0.Vx_MH0}, {M1.VxTPX_MH1}, {M2.VxTPX_MH2}, {MP.VxTPX_PRSV1}, {MB.VxTPX_MBWR},
       {}, {}});
}

double R_CPxTPX(double t, double p, double x) {
  return withPhaseRule(
      {"R_CPxTPX", 7090, HXR_R_CPxTPX, -1.0, "t,p,x", {T, P, X}, CP}, t, p, x,
      {MV.CPgasTP_VDI, MV.CPsatliqT_VDI, MV.CPsatgasT_VDI},
      {MC.CO2_CP_tp, MC.CO2_CPsatLiq_t, MC.CO2_CPsatGas_t}, false,
      {{}, {M0.CPx_MH0}, {M1.CPxTPX_MH1}, {M2.CPxTPX_MH2}, {MP.CPxTPX_PRSV1},
       {MB.CPxTPX_MBWR}, {}, {}});
}

double R_TCxTPX(double t, double p, double x) {
  Fn2 byKind[8] = {nullptr,         M0.TCx_MH0,       M1.TCxTX_MH1, M2.TCxTX_MH2,
                   MP.TCxTX_PRSV1,  MB.TCxTX_MBWR,    nullptr,      nullptr};
  return transportByX({"R_TCxTPX", 7100, HXR_R_TCxTPX, 0.0, "t,p,x", {T, P, X}, TC}, t, p, x,
                      byKind, {MC.CO2_TcGas_tp, MC.CO2_TCsatLiq_t, MC.CO2_TCsatGas_t});
}

double R_DVxTPX(double t, double p, double x) {
  if (CurrentRowKind() == HX_EOS_IUPAC1) R_SetDVgasCorr(7);
  Fn2 byKind[8] = {nullptr,        M0.DVx_MH0,    M1.DVxTX_MH1, M2.DVxTX_MH2,
                   MP.DVxTX_PRSV1, MB.DVxTX_MBWR, nullptr,      nullptr};
  return transportByX({"R_DVxTPX", 7110, HXR_R_DVxTPX, 0.0, "t,p,x", {T, P, X}, DV}, t, p, x,
                      byKind, {MC.CO2_DvGas_tp, MC.CO2_DvSatLiq_t, MC.CO2_DvSatGas_t});
}
