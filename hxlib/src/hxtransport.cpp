// Gas transport properties: dilute-gas values, the pressure correlations
// chosen by option, and the liquid viscosity at temperature and pressure.

#include "hxprops.h"

using namespace hxmodels;

namespace {

// Computes gas viscosity and thermal conductivity, and liquid viscosity, by choosing a model
// routine from the equation of state and, for gases at pressure, from the correlation option of
// the current refrigerant. Option 0 hands the work to the saturated-gas functions at the dew
// point. Otherwise the inputs are converted to the units of the chosen routine, and the result
// goes back through finishCorrelation. An empty routine pointer means that the model lacks the
// correlation, and it is tested before the call. Models or refrigerants with one fixed correlation
// also call R_SetDVgasCorr or R_SetTCgasCorr.
constexpr int T = HXQ_T, P = HXQ_P, TC = HXQ_TC, DV = HXQ_DV;

// Refrigerant rows with correlations of their own; they are compared with CurrentRowIndex only
// inside the MH0 branches.
constexpr int kRowR32 = 8;
constexpr int kRowR152a = 20;

using Fn2 = double (*)(double, double);
using Fn3 = double (*)(double, double, double);
using Fn1 = double (*)(double);

// Result of a correlation: converted to the caller's unit unless it is the
// failure value -9999, which is passed on as it is.
double finishCorrelation(HxProp& f, int q, double v, const char* unit) {
  // The exact comparison works because the failure value is handed on, not calculated. Converted
  // from Ns/m2 to cP it would become -9999000 and callers would no longer recognise it.
  if (v == HX_FAIL_9999) return f.doneRaw(v);
  return f.doneU(q, v, unit);
}

// A model's own correlation at (t, p), taking t in tUnit and p in Pa; error
// 1 when the model has none.
double ownCorrelation(HxProp& f, int q, Fn2 fn, double t, double p, const char* tUnit,
                      const char* unit) {
  if (!fn) return f.unavailable();
  return finishCorrelation(f, q, fn(f.inU(T, t, tUnit), f.inU(P, p, "Pa")), unit);
}

// The Reichenberg route: the low-pressure viscosity first, then the
// correlation with it.
double reichenberg(Fn1 lowPressure, Fn3 correlation, double tLow, double t, double p) {
  const double dv0 = lowPressure(tLow);
  return correlation(t, p, dv0);
}

// Viscosity of R32 from the dilute-gas value and a density polynomial
// (t in degC, p in Pa; Ns/m2).
double viscosityR32(double t, double p) {
  const double rho = 1.0 / M0.Vgas_MH0(t, p);
  const double eta0 = M0.DVgasDiluteT_MH0(t + 273.15);
  return 1e-6 *
         (1e6 * eta0 +
          rho * (0.04013 + rho * (0.0006102 + rho * (-1.724e-6 + rho * (2.16e-9 - 9.07e-13 * rho)))));
}

}  // namespace

double R_TCgasDiluteT(double t) {
  HxProp f("R_TCgasDiluteT", 6150, -1, 0.0, "t", {t});
  Fn1 fn = nullptr;
  const char* tu = "K";
  switch (f.kind()) {
    case HX_EOS_MH0: fn = M0.TCgasDiluteT_MH0; break;
    case HX_EOS_MH1: fn = M1.TCgasDiluteT_MH1; break;
    case HX_EOS_MH2: fn = M2.TCgasDiluteT_MH2; break;
    case HX_EOS_PRSV1:
      fn = MP.TCgasDiluteT_PRSV1;
      tu = "C";
      break;
    case HX_EOS_MBWR:
      // Only options 2 and 3 name a dilute-gas routine.
      if (hxlibCurRefrig.tcGasCorr == 2) {
        fn = MB.TCgasDiluteChungT_MBWR;
      } else if (hxlibCurRefrig.tcGasCorr == 3) {
        fn = MB.TCgasDiluteElyHanleyT_MBWR;
      } else {
        // This exit returns -9999, not the failure value 0 given to f above, so a caller has to
        // allow for both or test hxlibStatus.
        ErrorRaise(HXERR_AVAIL);
        hxlibStatus = 1;
        return f.doneRaw(HX_FAIL_9999);
      }
      break;
    case HX_EOS_VDI: fn = MV.TCgasDiluteT_VDI; break;
    case HX_EOS_IUPAC1: fn = MC.CO2_TcDilute_t; break;
    default: break;
  }
  if (!fn) return f.unavailable();
  return f.done(TC, fn(f.inU(T, t, tu)));
}

// tu and dvu hold the usual units, and a case changes them where its model differs: PRSV1 takes
// degrees Celsius, MH2 answers in centipoise. A new case must set them if its routine departs from
// kelvin or Ns/m2.
double R_DVgasDiluteT(double t) {
  HxProp f("R_DVgasDiluteT", 6150, HXR_R_DVgasDiluteT, 0.0, "t", {t});
  if (f.refused()) return f.fail();
  Fn1 fn = nullptr;
  const char* tu = "K";
  const char* dvu = "Ns/m2";
  switch (f.kind()) {
    case HX_EOS_MH0: fn = M0.DVgasDiluteT_MH0; break;
    case HX_EOS_MH1: fn = M1.DVgasLowPres_MH1; break;
    case HX_EOS_MH2:
      fn = M2.DVgasDiluteT_MH2;
      dvu = "CP";
      break;
    case HX_EOS_PRSV1:
      fn = MP.DVgasDiluteT_PRSV1;
      tu = "C";
      break;
    case HX_EOS_MBWR: fn = MB.DVgasLowPres_MBWR; break;
    case HX_EOS_VDI: fn = MV.DVgasDiluteT_VDI; break;
    case HX_EOS_IUPAC1: fn = MC.CO2_DvDilute_t; break;
    default: break;
  }
  if (!fn) return f.unavailable();
  return f.doneU(DV, fn(f.inU(T, t, tu)), dvu);
}

double R_DVgasTP(double t, double p) {
  HxProp f("R_DVgasTP", 6150, HXR_R_DVgasTP, HX_FAIL_9999, "t,p", {t, p});
  if (f.refused()) return f.fail();
  // Read once, so the R_SetDVgasCorr calls further down do not affect the choice already made in
  // this call.
  const int option = hxlibCurRefrig.dvGasCorr;
  // t has no influence on this route. For a mixture entered through R_DVsatgasT, this is the step
  // that leads back there and is refused.
  if (option == 0) {
    // No pressure dependency: the saturated-gas value at the dew point of p.
    const double v = R_DVsatgasT(R_TsatgasP(p));
    return f.doneRaw(v);
  }
  const int kind = f.kind();
  const int row = CurrentRowIndex();
  if (kind == HX_EOS_MH0) {
    const double mt = f.inU(T, t, "C");
    const double mp = f.inU(P, p, "Pa");
    // R32 and R152a are handled before the switch, so for them every option other than 0 gives the
    // same correlation.
    if (row == kRowR32) {
      if (!M0.Vgas_MH0 || !M0.DVgasDiluteT_MH0) return f.unavailable();
      return finishCorrelation(f, DV, viscosityR32(mt, mp), "Ns/m2");
    }
    if (row == kRowR152a) {
      R_SetDVgasCorr(6);
      if (!M0.DVgasR152aKraussStephanTP_MH0) return f.unavailable();
      return finishCorrelation(f, DV, M0.DVgasR152aKraussStephanTP_MH0(mt, mp), "Ns/m2");
    }
    // Options 3 and 5 share the Brule-Starling routine in this model. An unknown option leaves fn
    // null and ends as unavailable.
    Fn2 fn = nullptr;
    switch (option) {
      case 1:
        if (!M0.DVgasLowPres_MH0 || !M0.DVgasReichenberg_MH0) return f.unavailable();
        return finishCorrelation(
            f, DV, reichenberg(M0.DVgasLowPres_MH0, M0.DVgasReichenberg_MH0, mt, mt, mp),
            "Ns/m2");
      case 2: fn = M0.DVgasLucas_MH0; break;
      case 3: fn = M0.DVgasBruleStarling_MH0; break;
      case 4: fn = M0.DVgasChung_MH0; break;
      case 5: fn = M0.DVgasBruleStarling_MH0; break;
      default: break;
    }
    if (!fn) return f.unavailable();
    return finishCorrelation(f, DV, fn(mt, mp), "Ns/m2");
  }
  if (kind == HX_EOS_IUPAC1) {
    R_SetDVgasCorr(7);
    return ownCorrelation(f, DV, MC.CO2_Dv_tp, t, p, "C", "Ns/m2");
  }
  if (kind == HX_EOS_VDI) {
    R_SetDVgasCorr(4);
    return ownCorrelation(f, DV, MV.DVgasTP_VDI, t, p, "K", "Ns/m2");
  }
  // Compares numeric values, so MH1 to MBWR must stay consecutive. It also ensures that the
  // default case of the switch below is reached by MBWR alone.
  if (kind < HX_EOS_MH1 || kind > HX_EOS_MBWR) return f.unavailable();

  // MH1, MH2, PRSV1, MBWR: K and the kind's pressure; MH2 answers in cP.
  const double mt = f.in(T, t);
  const double mp = f.in(P, p);
  const char* unit = kind == HX_EOS_MH2 ? "CP" : "Ns/m2";
  Fn1 low = nullptr;
  Fn3 reich = nullptr;
  double tLow = mt;
  // A pointer left null marks an option the model does not have; MH1 leaves jst null because its
  // option 3 takes the Reichenberg route.
  Fn2 lucas = nullptr, jst = nullptr, chung = nullptr, bs = nullptr;
  switch (kind) {
    case HX_EOS_MH1:
      low = M1.DVgasLowPres_MH1;
      reich = M1.DVgasReichenberg_MH1;
      lucas = M1.DVgasLucas_MH1;
      chung = M1.DVgasChung_MH1;
      bs = M1.DVgasBruleStarling_MH1;
      break;
    case HX_EOS_MH2:
      low = M2.DVgasDiluteT_MH2;
      reich = M2.DVgasReichenberg_MH2;
      lucas = M2.DVgasLucas_MH2;
      // Options 3, 4 and 5 all lead to the Brule-Starling routine for MH2 and give the same value.
      jst = M2.DVgasBruleStarling_MH2;
      chung = M2.DVgasBruleStarling_MH2;
      bs = M2.DVgasBruleStarling_MH2;
      break;
    case HX_EOS_PRSV1:
      // The low-pressure viscosity of this model takes degrees Celsius.
      low = MP.DVgasLowPres_PRSV1;
      tLow = f.inU(T, t, "C");
      reich = MP.DVgasReichenberg_PRSV1;
      lucas = MP.DVgasLucas_PRSV1;
      jst = MP.DVgasJossiStielThodos_PRSV1;
      chung = MP.DVgasChung_PRSV1;
      bs = MP.DVgasBruleStarling_PRSV1;
      break;
    default:  // MBWR
      low = MB.DVgasLowPres_MBWR;
      reich = MB.DVgasReichenberg_MBWR;
      lucas = MB.DVgasLucas_MBWR;
      jst = MB.DVgasJossiStielThodos_MBWR;
      chung = MB.DVgasChung_MBWR;
      bs = MB.DVgasBruleStarling_MBWR;
      break;
  }
  // These cases need two routines in sequence and cannot be expressed as one fn(t, p), so they are
  // settled before the option switch.
  const bool reichenbergOption = option == 1 || (option == 3 && kind == HX_EOS_MH1);
  if (reichenbergOption) {
    if (!low || !reich) return f.unavailable();
    return finishCorrelation(f, DV, reichenberg(low, reich, tLow, mt, mp), unit);
  }
  Fn2 fn = nullptr;
  switch (option) {
    case 2: fn = lucas; break;
    case 3: fn = jst; break;
    case 4: fn = chung; break;
    case 5: fn = bs; break;
    default: break;
  }
  if (!fn) return f.unavailable();
  return finishCorrelation(f, DV, fn(mt, mp), unit);
}

// Built like R_DVgasTP, but with option numbers of its own: 3 means Ely-Hanley here, and 1 is
// Stiel-Thodos.
double R_TCgasTP(double t, double p) {
  HxProp f("R_TCgasTP", 6140, HXR_R_TCgasTP, HX_FAIL_9999, "t,p", {t, p});
  if (f.refused()) return f.fail();
  const int option = hxlibCurRefrig.tcGasCorr;
  if (option == 0) {
    const double v = R_TCsatgasT(R_TsatgasP(p));
    return f.doneRaw(v);
  }
  const int kind = f.kind();
  if (kind == HX_EOS_MH0) {
    const double mt = f.inU(T, t, "C");
    const double mp = f.inU(P, p, "Pa");
    if (CurrentRowIndex() == kRowR152a) {
      R_SetTCgasCorr(4);
      if (!M0.TCgasR152aKraussStephanTP_MH0) return f.unavailable();
      return finishCorrelation(f, TC, M0.TCgasR152aKraussStephanTP_MH0(mt, mp), "W/mK");
    }
    Fn2 fn = nullptr;
    // Option 4 has no case because it is the number set for R152a above; chosen for another MH0
    // refrigerant it ends as unavailable.
    switch (option) {
      case 1: fn = M0.TCgasStielThodos_MH0; break;
      case 2: fn = M0.TCgasChung_MH0; break;
      case 3: fn = M0.TCgasElyHanleyTP_MH0; break;
      case 5: fn = M0.TCgasSpindlerHahneTP_MH0; break;
      default: break;
    }
    if (!fn) return f.unavailable();
    return finishCorrelation(f, TC, fn(mt, mp), "W/mK");
  }
  if (kind == HX_EOS_IUPAC1) {
    R_SetTCgasCorr(7);
    return ownCorrelation(f, TC, MC.CO2_Tc_tp, t, p, "C", "W/mK");
  }
  if (kind == HX_EOS_VDI) {
    R_SetTCgasCorr(6);
    return ownCorrelation(f, TC, MV.TCgasTP_VDI, t, p, "K", "W/mK");
  }
  // MBWR leaves st null, so option 1 is unavailable for it although the other three models offer
  // it.
  Fn2 st = nullptr, chung = nullptr, eh = nullptr;
  switch (kind) {
    case HX_EOS_MH1:
      st = M1.TCgasStielThodos_MH1;
      chung = M1.TCgasChung_MH1;
      eh = M1.TCgasElyHanleyTP_MH1;
      break;
    case HX_EOS_MH2:
      st = M2.TCgasStielThodos_MH2;
      chung = M2.TCgasChung_MH2;
      eh = M2.TCgasElyHanleyTP_MH2;
      break;
    case HX_EOS_PRSV1:
      st = MP.TCgasStielThodos_PRSV1;
      chung = MP.TCgasChung_PRSV1;
      eh = MP.TCgasElyHanleyTP_PRSV1;
      break;
    case HX_EOS_MBWR:
      chung = MB.TCgasChung_MBWR;
      eh = MB.TCgasElyHanleyTP_MBWR;
      break;
    default:
      return f.unavailable();
  }
  // Options above 3 give null here, unlike the MH0 branch, which also knows option 5.
  Fn2 fn = option == 1 ? st : option == 2 ? chung : option == 3 ? eh : nullptr;
  if (!fn) return f.unavailable();
  return finishCorrelation(f, TC, fn(f.in(T, t), f.in(P, p)), "W/mK");
}

// How p counts depends on the model: MH0 ignores it and returns the saturated-liquid value at t,
// while VDI and CO2 use both inputs. The remaining models have no route, and a missing routine
// breaks out of the switch to the same unavailable result.
double R_DVliqTP(double t, double p) {
  HxProp f("R_DVliqTP", 7120, HXR_R_DVliqTP, 0.0, "t,p", {t, p});
  if (f.refused()) return f.fail();
  switch (f.kind()) {
    case HX_EOS_MH0:
      if (!M0.DVsatliqT_MH0) break;
      return f.done(DV, M0.DVsatliqT_MH0(f.inU(T, t, "C")));
    case HX_EOS_VDI:
      R_SetDVgasCorr(4);
      if (!MV.DVliqTP_VDI) break;
      return f.done(DV, MV.DVliqTP_VDI(f.inU(T, t, "K"), f.inU(P, p, "Pa")));
    // The routine is the one R_DVgasTP uses for CO2, so t and p alone determine whether the value
    // is that of a liquid or a gas.
    case HX_EOS_IUPAC1:
      R_SetDVgasCorr(7);
      if (!MC.CO2_Dv_tp) break;
      return f.done(DV, MC.CO2_Dv_tp(f.inU(T, t, "C"), f.inU(P, p, "Pa")));
    default:
      break;
  }
  return f.unavailable();
}
