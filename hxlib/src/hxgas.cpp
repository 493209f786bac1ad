// Superheated-gas functions.

#include "hxprops.h"

using namespace hxmodels;

namespace {

constexpr int T = HXQ_T, P = HXQ_P, H = HXQ_H, S = HXQ_S, V = HXQ_V, CP = HXQ_CP;

// The carbon-dioxide routines take (v, t) and (s, t) where the library's
// functions take (t, v) and (t, s).
double co2Pgas(double t, double v) { return hxModelCO2.CO2_Pgas_vt(v, t); }
// The pointer is read from hxModelCO2 on each call and called without a null test; co2Swapped
// makes that test before handing the adapter out.
double co2dPdv(double t, double v) { return hxModelCO2.CO2_dPdv_vt(v, t); }
double co2Pst(double t, double s) { return hxModelCO2.CO2_P_st(s, t); }
double co2Hgas(double t, double v) { return hxModelCO2.CO2_Hgas_vt(v, t); }
double co2Sgas(double t, double v) { return hxModelCO2.CO2_Sgas_vt(v, t); }

// An adapter's address is never null, so listing it directly would hide an unfilled model entry.
// This tests the entry itself, without calling it, and yields null when it is null. F takes
// whatever signature the entry has.
template <class F>
double (*co2Swapped(F* entry, double (*adapter)(double, double)))(double, double) {
  return entry ? adapter : nullptr;
}

// Speed of sound, isentropic exponent and expansion coefficient: carbon
// dioxide only, values as the model gives them, no call-stack entry.
double co2Only(const char* name, double t, double p, double (*fn)(double, double)) {
  HxProp f(name, 6130, -1, -1.0, "t,p", {t, p});
  // Refuses when f reports a model kind other than 7 or when the entry is null, so fn is not
  // called in either case.
  if (f.kind() != HX_EOS_IUPAC1 || !fn) return f.unavailable();
  // The arguments are asked for in degC and Pa because the carbon-dioxide entries are declared in
  // those units, whatever units the caller has set.
  return f.doneRaw(fn(f.inU(T, t, "C"), f.inU(P, p, "Pa")));
}

}  // namespace

// The list is positional by model kind, 0 to 7: slot 0 is empty for "no model", slot 1 has the MH0
// entry and slot 7 the carbon-dioxide one. Entries must keep that order and take h before p, since
// a swap of two doubles still compiles.
double R_TgasHP(double h, double p) {
  return hxProp2({"R_TgasHP", 6010, HXR_R_TgasHP, hxlibErrorValue, "h,p", {H, P}, T},
                 h, p,
                 {{}, {M0.TgasH_MH0}, {M1.TgasHP_MH1}, {M2.TgasHP_MH2}, {MP.TgasHP_PRSV1},
                  {MB.TgasHP_MBWR}, {MV.TgasHP_VDI}, {MC.CO2_T_hp}});
}

// hxlibErrorValue is read at each call, so a change to that global changes the failure value
// passed by the next call. The functions here for pressure, volume and heat capacity pass the
// constant -1.0 instead.
double R_TgasSP(double s, double p) {
  return hxProp2({"R_TgasSP", 6020, HXR_R_TgasSP, hxlibErrorValue, "s,p", {S, P}, T},
                 s, p,
                 {{}, {M0.TgasS_MH0}, {M1.TgasSP_MH1}, {M2.TgasSP_MH2}, {MP.TgasSP_PRSV1},
                  {MB.TgasSP_MBWR}, {MV.TgasSP_VDI}, {MC.CO2_T_sp}});
}

double R_TgasVP(double v, double p) {
  return hxProp2({"R_TgasVP", 6030, HXR_R_TgasVP, hxlibErrorValue, "v,p", {V, P}, T},
                 v, p,
                 {{}, {M0.TgasV_MH0}, {M1.TgasVP_MH1}, {M2.TgasVP_MH2}, {MP.TgasVP_PRSV1},
                  {MB.TgasVP_MBWR}, {MV.TgasVP_VDI}, {MC.CO2_T_vp}});
}

// Slots 6 and 7 are empty because the ammonia and carbon-dioxide tables have no routine that finds
// a temperature from s and v; those refrigerants get the not-available failure.
double R_TgasSV(double s, double v) {
  return hxProp2({"R_TgasSV", 6040, HXR_R_TgasSV, hxlibErrorValue, "s,v", {S, V}, T},
                 s, v,
                 {{}, {M0.TgasSV_MH0}, {M1.TgasSV_MH1}, {M2.TgasSV_MH2}, {MP.TgasSV_PRSV1},
                  {MB.TgasSV_MBWR}, {}, {}});
}

// For carbon dioxide (t, v) goes through co2Pgas to CO2_Pgas_vt(v, t). Without the adapter the two
// doubles would arrive exchanged and the code would still compile.
double R_PgasTV(double t, double v) {
  return hxProp2({"R_PgasTV", 6050, HXR_R_PgasTV, -1.0, "t,v", {T, V}, P},
                 t, v,
                 {{}, {M0.Pgas_MH0}, {M1.PgasTV_MH1}, {M2.PgasTV_MH2}, {MP.PgasTV_PRSV1},
                  {MB.PgasTV_MBWR}, {MV.PgasTV_VDI}, {co2Swapped(MC.CO2_Pgas_vt, co2Pgas)}});
}

// dp/dv in the model's pressure unit per m3/kg, converted as a pressure: the
// result is in the caller's pressure unit per m3/kg. For carbon dioxide the
// model's own derivative serves.
double R_dPgasdvTV(double t, double v) {
  // With a model in Pa and a caller in kPa, -2000000 becomes -2000. The caller's volume unit
  // applies to the argument v, not to the denominator of the result.
  return hxProp2({"R_dPgasdvTV", 60501, HXR_R_dPgasdvTV, -1.0, "t,v", {T, V}, P},
                 t, v,
                 {{}, {M0.dpdvgas_MH0}, {M1.dPgasdvTV_MH1}, {M2.dPgasdvTV_MH2},
                  {MP.dPgasdvTV_PRSV1}, {MB.dPgasdvTV_MBWR}, {MV.dPgasdvTV_VDI},
                  {co2Swapped(MC.CO2_dPdv_vt, co2dPdv)}});
}

double R_PgasTS(double t, double s) {
  return hxProp2({"R_PgasTS", 6060, HXR_R_PgasTS, -1.0, "t,s", {T, S}, P},
                 t, s,
                 {{}, {M0.PgasS_MH0}, {M1.PgasTS_MH1}, {M2.PgasTS_MH2}, {MP.PgasTS_PRSV1},
                  {MB.PgasTS_MBWR}, {MV.PgasTS_VDI}, {co2Swapped(MC.CO2_P_st, co2Pst)}});
}

// CO2_Hgas_tp already takes (t, p), so no adapter is needed and a null entry passes into the list
// as it is.
double R_HgasTP(double t, double p) {
  return hxProp2({"R_HgasTP", 6070, HXR_R_HgasTP, hxlibErrorValue, "t,p", {T, P}, H},
                 t, p,
                 {{}, {M0.Hgas_MH0}, {M1.HgasTP_MH1}, {M2.HgasTP_MH2}, {MP.HgasTP_PRSV1},
                  {MB.HgasTP_MBWR}, {MV.HgasTP_VDI}, {MC.CO2_Hgas_tp}});
}

double R_HgasSP(double s, double p) {
  return hxProp2({"R_HgasSP", 6080, HXR_R_HgasSP, hxlibErrorValue, "s,p", {S, P}, H},
                 s, p,
                 {{}, {M0.HgasS_MH0}, {M1.HgasSP_MH1}, {M2.HgasSP_MH2}, {MP.HgasSP_PRSV1},
                  {MB.HgasSP_MBWR}, {MV.HgasSP_VDI}, {MC.CO2_Hgas_sp}});
}

double R_HgasTV(double t, double v) {
  return hxProp2({"R_HgasTV", 6090, HXR_R_HgasTV, hxlibErrorValue, "t,v", {T, V}, H},
                 t, v,
                 {{}, {M0.HgasV_MH0}, {M1.HgasTV_MH1}, {M2.HgasTV_MH2}, {MP.HgasTV_PRSV1},
                  {MB.HgasTV_MBWR}, {MV.HgasTV_VDI}, {co2Swapped(MC.CO2_Hgas_vt, co2Hgas)}});
}

double R_SgasTP(double t, double p) {
  return hxProp2({"R_SgasTP", 6100, HXR_R_SgasTP, hxlibErrorValue, "t,p", {T, P}, S},
                 t, p,
                 {{}, {M0.Sgas_MH0}, {M1.SgasTP_MH1}, {M2.SgasTP_MH2}, {MP.SgasTP_PRSV1},
                  {MB.SgasTP_MBWR}, {MV.SgasTP_VDI}, {MC.CO2_Sgas_tp}});
}

double R_SgasTV(double t, double v) {
  return hxProp2({"R_SgasTV", 6110, HXR_R_SgasTV, hxlibErrorValue, "t,v", {T, V}, S},
                 t, v,
                 {{}, {M0.SgasV_MH0}, {M1.SgasTV_MH1}, {M2.SgasTV_MH2}, {MP.SgasTV_PRSV1},
                  {MB.SgasTV_MBWR}, {MV.SgasTV_VDI}, {co2Swapped(MC.CO2_Sgas_vt, co2Sgas)}});
}

double R_VgasTP(double t, double p) {
  return hxProp2({"R_VgasTP", 6120, HXR_R_VgasTP, -1.0, "t,p", {T, P}, V},
                 t, p,
                 {{}, {M0.Vgas_MH0}, {M1.VgasTP_MH1}, {M2.VgasTP_MH2}, {MP.VgasTP_PRSV1},
                  {MB.VgasTP_MBWR}, {MV.VgasTP_VDI}, {MC.CO2_Vgas_tp}});
}

double R_CPgasTP(double t, double p) {
  return hxProp2({"R_CPgasTP", 6130, HXR_R_CPgasTP, -1.0, "t,p", {T, P}, CP},
                 t, p,
                 {{}, {M0.CPgas_MH0}, {M1.CPgasTP_MH1}, {M2.CPgasTP_MH2}, {MP.CPgasTP_PRSV1},
                  {MB.CPgasTP_MBWR}, {MV.CPgasTP_VDI}, {MC.CO2_CP_tp}});
}

// The entry is read at this call, so a null pointer reaches co2Only as fn and is refused there.
double R_wxTP(double t, double p) { return co2Only("R_wxTP", t, p, hxModelCO2.CO2_W_tp); }

double R_KappaTP(double t, double p) {
  return co2Only("R_kappaTP", t, p, hxModelCO2.CO2_Kappa_tp);
}

double R_VexpTP(double t, double p) { return co2Only("R_VexpTP", t, p, hxModelCO2.CO2_Vexp_tp); }
