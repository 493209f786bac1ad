// The property-call frame and the limit and constant functions.

#include "hxprops.h"

#include <cstdio>
#include <string>

using namespace hxmodels;

namespace {

// Indexed by model kind 0..7.
const char* const kTemp[8] = {"K", "C", "K", "K", "K", "K", "K", "C"};
const char* const kPres[8] = {"Pa", "Pa", "kPa", "bar", "kPa", "Pa", "Pa", "Pa"};
const char* const kEnth[8] = {"J/kg", "J/kg", "kJ/kg", "kJ/kg", "kJ/kg", "J/kg", "kJ/kg", "J/kg"};
const char* const kEntr[8] = {"J/kgK", "J/kgK", "kJ/kgK", "kJ/kgK",
                              "kJ/kgK", "J/kgK", "kJ/kgK", "J/kgK"};

}  // namespace

const HxUnit* hxModelUnitRefs[8][HXQ_COUNT] = {};

namespace {

bool resolveModelUnits() {
  for (int k = 0; k < 8; ++k)
    for (int q = 0; q < HXQ_COUNT; ++q) hxModelUnitRefs[k][q] = hxResolveUnit(q, hxModelUnit(k, q));
  return true;
}

const bool g_modelUnitsResolved = resolveModelUnits();

}  // namespace

const char* hxModelUnit(int kind, int quantity) {
  if (kind < 0 || kind > 7) kind = 0;
  switch (quantity) {
    case HXQ_T: return kTemp[kind];
    case HXQ_P: return kPres[kind];
    case HXQ_H: return kEnth[kind];
    case HXQ_S:
    case HXQ_CP: return kEntr[kind];
    case HXQ_V: return "m3/kg";
    case HXQ_TC: return "W/mK";
    case HXQ_DV: return "Ns/m2";
    case HXQ_ST: return "N/m";
    case HXQ_X: return "kg/kg";
    case HXQ_MW: return "kg/kmol";
    default: return "";
  }
}

void hxTraceCall(const char* name, const char* inputNames, std::initializer_list<double> inputs) {
  if (hxlibTraceLevel < 2 || !hxlibTraceFile) return;
  std::string line = name;
  line += " ->";
  if (inputs.size() > 0) {
    line += " ";
    line += inputNames;
    line += " =";
    for (double v : inputs) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " %f", v);
      line += buf;
    }
  }
  line += "\n";
  TraceLine(2, "%s", line.c_str());
}

HxProp::HxProp(const char* name, int number, int routine, double fail, const char* inputNames,
               std::initializer_list<double> inputs)
    : kind_(CurrentRowKind()), fail_(fail) {
  if (kind_ < 0 || kind_ > 7) kind_ = HX_EOS_NONE;
  if (hxlibTraceLevel >= 2) hxTraceCall(name, inputNames, inputs);
  hxlibStatus = 0;
  hxlibRoutineName = name;
  hxlibRoutineNo = number;
  ErrorReset();
  if (routine >= 0) {
    if (RoutineEnterNumbers(routine, __FILE__, __LINE__, inputs.begin(),
                            static_cast<int>(inputs.size())))
      entered_ = true;
    else
      refused_ = true;
  }
}

namespace {

// The G_Con routine of the quantity between the caller's unit text and a
// model unit text (null: the kind's).
[[gnu::noinline]] double convertByRoutine(int kind, int q, double v, const char* modelUnit,
                                          bool toModel) {
  if (q < 0 || q >= HXQ_COUNT) return v;
  const char* modelText = modelUnit ? modelUnit : hxModelUnit(kind, q);
  return toModel ? hxlibConvert(q, v, hxlibUnit(q), modelText)
                 : hxlibConvert(q, v, modelText, hxlibUnit(q));
}

}  // namespace

// Between the caller's unit and a model unit (the text's, or the current
// kind's): both resolved, a plain conversion is its arithmetic alone; else the
// G_Con routine runs with the texts.
double HxProp::convert(int q, double v, const char* modelUnit, bool toModel) const {
  if (q < 0 || q >= HXQ_COUNT) return v;
  const HxUnit* model = modelUnit ? hxResolveUnit(q, modelUnit) : hxModelUnitRefs[kind_][q];
  const HxUnit* caller = hxlibUnitRefs[q];
  if (model && caller && hxlibPlainConversion())
    return toModel ? model->fromBase(caller->toBase(v)) : caller->fromBase(model->toBase(v));
  return convertByRoutine(kind_, q, v, modelUnit, toModel);
}


double HxProp::doneRaw(double v) {
  leave();
  return v;
}

double HxProp::unavailable() {
  ErrorRaise(HXERR_AVAIL);
  hxlibStatus = 1;
  leave();
  return fail_;
}

HxComposed::HxComposed(int routine, double input) {
  ErrorReset();
  refused_ = !RoutineEnter(routine, __FILE__, __LINE__, input);
}

double HxComposed::finish(double v) {
  RoutineLeave();
  return v;
}

namespace {


}  // namespace

double hxProp1(const HxDesc& d, double a, const HxRoute1 (&r)[8]) {
  HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {a});
  if (f.refused()) return f.fail();
  const int k = f.kind();
  if (k < 1 || k > 7 || !r[k].fn) return f.unavailable();
  const HxRoute1& x = r[k];
  const double v = x.fn(f.inU(d.qin[0], a, x.u1));
  return f.doneU(d.qout, v, x.uout);
}

double hxProp2(const HxDesc& d, double a, double b, const HxRoute2 (&r)[8]) {
  HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {a, b});
  if (f.refused()) return f.fail();
  const int k = f.kind();
  if (k < 1 || k > 7 || !r[k].fn) return f.unavailable();
  const HxRoute2& x = r[k];
  const double ma = f.inU(d.qin[0], a, x.u1);
  const double mb = f.inU(d.qin[1], b, x.u2);
  return f.doneU(d.qout, x.fn(ma, mb), x.uout);
}

double hxProp3(const HxDesc& d, double a, double b, double c, const HxRoute3 (&r)[8]) {
  HxProp f(d.name, d.number, d.routine, d.fail, d.inputs, {a, b, c});
  if (f.refused()) return f.fail();
  const int k = f.kind();
  if (k < 1 || k > 7 || !r[k].fn) return f.unavailable();
  const HxRoute3& x = r[k];
  const double ma = f.inU(d.qin[0], a, x.u1);
  const double mb = f.inU(d.qin[1], b, x.u2);
  const double mc = f.inU(d.qin[2], c, x.u3);
  return f.doneU(d.qout, x.fn(ma, mb, mc), x.uout);
}

// ---- limits and constants ---------------------------------------------------

namespace {

// One output of MinMax_MH0 (1 lowest saturation temperature ... 7 highest
// pressure); false when the model has no such routine.
bool mh0MinMax(int k, double* out) {
  if (!hxModelMH0.MinMax_MH0) return false;
  double v[7] = {0, 0, 0, 0, 0, 0, 0};
  hxModelMH0.MinMax_MH0(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
  *out = v[k - 1];
  return true;
}

// The transport limits that MH1, MH2, PRSV1 and MBWR keep in their record.
bool recordLimits(int kind, HxRecordLimits* out) {
  HxRecordLimits (*fn)() = nullptr;
  switch (kind) {
    case HX_EOS_MH1: fn = hxModelMH1.ConstRecordLimits; break;
    case HX_EOS_MH2: fn = hxModelMH2.ConstRecordLimits; break;
    case HX_EOS_PRSV1: fn = hxModelPRSV1.ConstRecordLimits; break;
    case HX_EOS_MBWR: fn = hxModelMBWR.ConstRecordLimits; break;
    default: return false;
  }
  if (!fn) return false;
  *out = fn();
  return true;
}

using Fn0 = double (*)();

// A limit with one routine per kind: index 1..7 (MH0's own column is a
// MinMax_MH0 output when mh0Out > 0).
struct LimitDesc {
  const char* name;
  int number;
  int routine;
  int quantity;
  int mh0Out;
};

double limit(const LimitDesc& d, double fail, Fn0 mh0, Fn0 mh1, Fn0 mh2, Fn0 prsv1, Fn0 mbwr,
             Fn0 vdi, Fn0 co2) {
  HxProp f(d.name, d.number, d.routine, fail, "", {});
  if (f.refused()) return f.fail();
  double v = 0;
  switch (f.kind()) {
    case HX_EOS_MH0:
      if (d.mh0Out > 0) {
        if (mh0MinMax(d.mh0Out, &v)) return f.done(d.quantity, v);
      } else if (mh0) {
        return f.done(d.quantity, mh0());
      }
      break;
    case HX_EOS_MH1: if (mh1) return f.done(d.quantity, mh1()); break;
    case HX_EOS_MH2: if (mh2) return f.done(d.quantity, mh2()); break;
    case HX_EOS_PRSV1: if (prsv1) return f.done(d.quantity, prsv1()); break;
    case HX_EOS_MBWR: if (mbwr) return f.done(d.quantity, mbwr()); break;
    case HX_EOS_VDI: if (vdi) return f.done(d.quantity, vdi()); break;
    case HX_EOS_IUPAC1: if (co2) return f.done(d.quantity, co2()); break;
    default: break;
  }
  return f.unavailable();
}

// A transport-correlation limit: MH0, VDI and IUPAC1 by routine, the others
// from the current record. Temperatures in C, except VDI's in K.
double transportLimit(const char* name, int number, int routine, Fn0 mh0, int mh0Out,
                      double HxRecordLimits::*field, Fn0 vdi, Fn0 co2) {
  HxProp f(name, number, routine, hxlibErrorValue, "", {});
  if (f.refused()) return f.fail();
  double v = 0;
  HxRecordLimits lim;
  switch (f.kind()) {
    case HX_EOS_MH0:
      if (mh0Out > 0) {
        if (mh0MinMax(mh0Out, &v)) return f.doneU(HXQ_T, v, "C");
      } else if (mh0) {
        return f.doneU(HXQ_T, mh0(), "C");
      }
      break;
    case HX_EOS_MH1:
    case HX_EOS_MH2:
    case HX_EOS_PRSV1:
    case HX_EOS_MBWR:
      if (recordLimits(f.kind(), &lim)) return f.doneU(HXQ_T, lim.*field, "C");
      break;
    case HX_EOS_VDI: if (vdi) return f.doneU(HXQ_T, vdi(), "K"); break;
    case HX_EOS_IUPAC1: if (co2) return f.doneU(HXQ_T, co2(), "C"); break;
    default: break;
  }
  return f.unavailable();
}

}  // namespace

double R_Tsatmin() {
  return limit({"R_Tsatmin", 2010, HXR_R_Tsatmin, HXQ_T, 1}, 0.0, nullptr, M1.Tsatmin_MH1,
               M2.Tsatmin_MH2, MP.Tsatmin_PRSV1, MB.Tsatmin_MBWR, MV.Tsatmin_VDI, MC.CO2_Tsatmin);
}

double R_Tsatmax() {
  return limit({"R_Tsatmax", 2020, HXR_R_Tsatmax, HXQ_T, 2}, 0.0, nullptr, M1.Tsatmax_MH1,
               M2.Tsatmax_MH2, MP.Tsatmax_PRSV1, MB.Tsatmax_MBWR, MV.Tsatmax_VDI, MC.CO2_Tsatmax);
}

double R_Tgasmax() {
  return limit({"R_Tgasmax", 2030, HXR_R_Tgasmax, HXQ_T, 3}, hxlibErrorValue, nullptr,
               M1.Tgasmax_MH1, M2.Tgasmax_MH2, MP.Tgasmax_PRSV1, MB.Tgasmax_MBWR,
               MV.Tgasmax_VDI, MC.CO2_Tgasmax);
}

double R_Vmin() {
  return limit({"R_Vmin", 2040, HXR_R_Vmin, HXQ_V, 4}, -1.0, nullptr, M1.Vmin_MH1, M2.Vmin_MH2,
               MP.Vmin_PRSV1, nullptr, MV.Vmin_VDI, MC.CO2_Vmin);
}

double R_Vmax() {
  return limit({"R_Vmax", 2050, HXR_R_Vmax, HXQ_V, 5}, -1.0, nullptr, M1.Vmax_MH1, M2.Vmax_MH2,
               MP.Vmax_PRSV1, nullptr, MV.Vmax_VDI, MC.CO2_Vmax);
}

double R_Psatmin() {
  return limit({"R_Psatmin", 2060, HXR_R_Psatmin, HXQ_P, 6}, -1.0, nullptr, M1.Psatmin_MH1,
               M2.Psatmin_MH2, MP.Psatmin_PRSV1, MB.Psatmin_MBWR, MV.Psatmin_VDI,
               MC.CO2_Psatmin);
}

double R_Psatmax() {
  return limit({"R_Psatmax", 2070, HXR_R_Psatmax, HXQ_P, 7}, -1.0, nullptr, M1.Psatmax_MH1,
               M2.Psatmax_MH2, MP.Psatmax_PRSV1, MB.Psatmax_MBWR, MV.Psatmax_VDI,
               MC.CO2_Psatmax);
}

double R_Pgasmax() {
  return limit({"R_Pgasmax", 2070, HXR_R_Pgasmax, HXQ_P, 7}, -1.0, nullptr, M1.Pgasmax_MH1,
               M2.Pgasmax_MH2, MP.Pgasmax_PRSV1, MB.Pgasmax_MBWR, MV.Pgasmax_VDI,
               MC.CO2_Pgasmax);
}

double R_PmaxT(double t) {
  // Traced without its input; the call stack records it under R_Pgasmax,
  // whose row describes no argument.
  HxProp f("R_PmaxT", 20701, HXR_R_Pgasmax, -1.0, "", {});
  if (f.refused()) return f.fail();
  double v = 0;
  switch (f.kind()) {
    case HX_EOS_MH0:
      if (mh0MinMax(7, &v)) return f.done(HXQ_P, v);
      break;
    case HX_EOS_MH1: if (M1.Pgasmax_MH1) return f.done(HXQ_P, M1.Pgasmax_MH1()); break;
    case HX_EOS_MH2: if (M2.Pgasmax_MH2) return f.done(HXQ_P, M2.Pgasmax_MH2()); break;
    case HX_EOS_PRSV1: if (MP.Pgasmax_PRSV1) return f.done(HXQ_P, MP.Pgasmax_PRSV1()); break;
    case HX_EOS_MBWR: if (MB.Pgasmax_MBWR) return f.done(HXQ_P, MB.Pgasmax_MBWR()); break;
    case HX_EOS_VDI:
      if (MV.PmaxT_VDI) return f.done(HXQ_P, MV.PmaxT_VDI(f.inU(HXQ_T, t, "K")));
      break;
    case HX_EOS_IUPAC1:
      if (MC.CO2_PmaxT) return f.done(HXQ_P, MC.CO2_PmaxT(f.inU(HXQ_T, t, "K")));
      break;
    default: break;
  }
  return f.unavailable();
}

double R_MOLW() {
  return limit({"R_MOLW", 2080, HXR_R_MOLW, HXQ_MW, 0}, -1.0, M0.Molw_MH0, M1.MOLW_MH1,
               M2.MOLW_MH2, MP.MOLW_PRSV1, MB.MOLW_MBWR, MV.MOLW_VDI, MC.CO2_MOLW);
}

double R_Tcrit() {
  return limit({"R_Tcrit", 2090, HXR_R_Tcrit, HXQ_T, 0}, -1.0, M0.Tcrit_MH0, M1.Tcrit_MH1,
               M2.Tcrit_MH2, MP.Tcrit_PRSV1, MB.Tcrit_MBWR, MV.Tcrit_VDI, MC.CO2_Tcrit);
}

double R_Pcrit() {
  return limit({"R_Pcrit", 2100, HXR_R_Pcrit, HXQ_P, 0}, -1.0, M0.Pcrit_MH0, M1.Pcrit_MH1,
               M2.Pcrit_MH2, MP.Pcrit_PRSV1, MB.Pcrit_MBWR, MV.Pcrit_VDI, MC.CO2_Pcrit);
}

double R_Vcrit() {
  return limit({"R_Vcrit", 2110, HXR_R_Vcrit, HXQ_V, 0}, -1.0, M0.Vcrit_MH0, M1.Vcrit_MH1,
               M2.Vcrit_MH2, MP.Vcrit_PRSV1, MB.Vcrit_MBWR, MV.Vcrit_VDI, MC.CO2_Vcrit);
}

double R_DVTliqmin() {
  return transportLimit("R_DVTliqmin", 2120, HXR_R_DVTliqmin, M0.DVTliqmin_MH0, 0,
                        &HxRecordLimits::dvliqMin, MV.DVTliqmin_VDI, MC.CO2_DVTliqmin);
}

double R_DVTliqmax() {
  return transportLimit("R_DVTliqmax", 2130, HXR_R_DVTliqmax, M0.DVTliqmax_MH0, 0,
                        &HxRecordLimits::dvliqMax, MV.DVTliqmax_VDI, MC.CO2_DVTliqmax);
}

double R_DVTgasmin() {
  return transportLimit("R_DVTgasmin", 2140, HXR_R_DVTgasmin, M0.DVTgasmin_MH0, 0,
                        &HxRecordLimits::dvgasMin, MV.DVTgasmin_VDI, MC.CO2_DVTgasmin);
}

double R_DVTgasmax() {
  return transportLimit("R_DVTgasmax", 2150, HXR_R_DVTgasmax, M0.DVTgasmax_MH0, 0,
                        &HxRecordLimits::dvgasMax, MV.DVTgasmax_VDI, MC.CO2_DVTgasmax);
}

double R_TCTliqmin() {
  return transportLimit("R_TCTliqmin", 2160, HXR_R_TCTliqmin, M0.TCTliqmin_MH0, 0,
                        &HxRecordLimits::tcliqMin, MV.TCTliqmin_VDI, MC.CO2_TCTliqmin);
}

double R_TCTliqmax() {
  return transportLimit("R_TCTliqmax", 2170, HXR_R_TCTliqmax, M0.TCTliqmax_MH0, 0,
                        &HxRecordLimits::tcliqMax, MV.TCTliqmax_VDI, MC.CO2_TCTliqmax);
}

double R_TCTgasmin() {
  return transportLimit("R_TCTgasmin", 2180, HXR_R_TCTgasmin, M0.TCTgasmin_MH0, 0,
                        &HxRecordLimits::tcgasMin, MV.TCTgasmin_VDI, MC.CO2_TCTgasmin);
}

double R_TCTgasmax() {
  return transportLimit("R_TCTgasmax", 2190, HXR_R_TCTgasmax, M0.TCTgasmax_MH0, 0,
                        &HxRecordLimits::tcgasMax, MV.TCTgasmax_VDI, MC.CO2_TCTgasmax);
}

double R_STTliqmin() {
  return transportLimit("R_STTliqmin", 2160, HXR_R_STTliqmin, nullptr, 1,
                        &HxRecordLimits::stMin, MV.TCTliqmin_VDI, MC.CO2_TCTliqmin);
}

double R_STTliqmax() {
  return transportLimit("R_STTliqmax", 2170, HXR_R_STTliqmax, nullptr, 2,
                        &HxRecordLimits::stMax, MV.TCTliqmax_VDI, MC.CO2_TCTliqmax);
}
