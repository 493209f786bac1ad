#include "calc_props.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "BVErrZel.h"
#include "BVUtil.h"
#include "calc_debug.h"
#include "calc_records.h"
#include "calc_util.h"
#include "hxlib_core.h"

int prop_refrig_number = 0;
int prop_debug_log = 0;

namespace {

constexpr const char* kDebugLog = "dc_hx.txt";

// 1 while the library trace was switched on by the layer's debug log.
int g_traceOnByLayer = 0;

std::string upperAscii(const char* text) {
  std::string s = text ? text : "";
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Appends one line to the debug log, when it exists.
void appendDebugLine(const std::string& line) {
  std::FILE* f = calc_debug_open_existing(kDebugLog, "a");
  if (!f) return;
  std::fputs(line.c_str(), f);
  std::fclose(f);
}

// Checks a raw library result and brings it into the engine's unit by
// dividing by scale. A failed call keeps its failure value unconverted.
double finish(const char* routine, double raw, double scale) {
  if (!prop_check_status(routine, raw)) return CALC_FAILURE_VALUE;
  if (!is_defined(raw) || !std::isfinite(raw)) return CALC_FAILURE_VALUE;
  return raw / scale;
}

// Transport values: the property fits extrapolate outside their temperature
// range (the library's extrapolation option) and leave the range note 10 or
// 11 in the status. Such a value is usable; a range failure of a model that
// does not extrapolate returns no positive value and stays a failure.
double finishTransport(const char* routine, double raw) {
  const int status = R_Status();
  const bool extrapolated = (status == 10 || status == 11) && std::isfinite(raw) && raw > 0;
  if (!prop_check_status(routine, raw) && !extrapolated) return CALC_FAILURE_VALUE;
  if (!is_defined(raw) || !std::isfinite(raw)) return CALC_FAILURE_VALUE;
  return raw;
}

constexpr double kPa = 100000.0;  // Pa per bar
constexpr double kJ = 1000.0;     // J per kJ

}  // namespace

void prop_set_units() {
  R_SetPunit("Pa");
  R_SetHunit("J/kg");
  R_SetSunit("J/kgK");
  R_SetCPunit("J/kgK");
  R_SetDVunit("Ns/m2");
}

namespace {

// The selection of both entry points: the library status of the selection,
// *known 0 for a name the refrigerant table does not hold.
int selectRefrigerant(const char* name, int* number, bool* known) {
  const std::string given = upperAscii(name);

  prop_debug_log = calc_debug_file_exists(kDebugLog);

  // An error left recorded by an earlier library call would make the unit
  // setters refuse their work; start the set-up from a clean slate.
  ErrorReset();
  prop_set_units();
  R_SetTunit("C");
  R_SetInputCheck(1);
  if (prop_debug_log) {
    R_SetPrint(2);
    g_traceOnByLayer = 1;
  } else if (g_traceOnByLayer) {
    // The debug log is gone: so is the trace it switched on.
    R_SetPrint(0);
    g_traceOnByLayer = 0;
  }

  std::string mapped = given;
  bool userMixture = false;
  if (given == "R717") {
    mapped = "R717_MH";
  } else if (given == "R600A/290") {
    mapped = "HK3";
  } else if (given == "RADIVER") {
    mapped = "HK0";
    userMixture = true;
  }

  hxlibErrorValue = CALC_FAILURE_VALUE;

  int num = -1;
  int status = 0;
  *known = true;
  if (userMixture) {
    const int first = R_lookupRefrig("R600a");
    const int second = R_lookupRefrig("R290");
    hxlibMixture.count = 2;
    hxlibMixture.index[0] = first;
    hxlibMixture.index[1] = second;
    hxlibMixture.fraction[0] = 0.5;
    hxlibMixture.fraction[1] = 0.5;
    num = R_lookupRefrigNo(first);
    status = R_SelRefr(HX_USER_MIXTURE);
  } else {
    const int index = R_lookupRefrig(mapped.c_str());
    const int lookupStatus = R_Status();
    *known = index != 0;
    num = R_lookupRefrigNo(index);
    // An unknown name still selects the error row, so that no later call
    // computes with the refrigerant of an earlier calculation.
    status = R_SelRefr(index);
    if (!*known) status = lookupStatus != 0 ? lookupStatus : 6;
  }
  if (status != 0) num = -1;

  prop_refrig_number = num;
  *number = num;
  if (prop_debug_log) appendDebugLine("Refrig: " + mapped + "\n");
  return status;
}

}  // namespace

int prop_try_select_refrigerant(const char* name, int* number) {
  int num = -1;
  bool known = true;
  const int status = selectRefrigerant(name, &num, &known);
  if (number) *number = num;
  return status;
}

int prop_select_refrigerant(const char* name, int* number) {
  int num = -1;
  bool known = true;
  const int status = selectRefrigerant(name, &num, &known);
  if (!known) {
    bvWarning("prop_select_refrigerant", "Unknown refrigerant: %s", name ? name : "");
  } else if (status != 0) {
    const std::string statusText = utilIntToText(status);
    bvWarning("prop_select_refrigerant",
              "Refrigerant %s could not be selected in the property library (status %s)",
              name ? name : "", statusText.c_str());
  }
  if (number) *number = num;
  return num;
}

int prop_check_status(const char* routine, double value) {
  const int status = R_Status();
  if (status == 0) return 1;
  if (prop_debug_log) {
    char tail[64];
    std::snprintf(tail, sizeof tail, " err(%d) %g\n", status, value);
    appendDebugLine(std::string(routine ? routine : "") + tail);
  }
  return 0;
}

double prop_KappaTP(double t, double p) {
  return finish("R_KappaTP", R_KappaTP(t, p * kPa), 1.0);
}
double prop_HsatliqT(double t) { return finish("R_HsatliqT", R_HsatliqT(t), kJ); }
double prop_HsatgasT(double t) { return finish("R_HsatgasT", R_HsatgasT(t), kJ); }
double prop_HsatliqP(double p) { return finish("R_HsatliqP", R_HsatliqP(p * kPa), kJ); }
double prop_HsatgasP(double p) { return finish("R_HsatgasP", R_HsatgasP(p * kPa), kJ); }
double prop_PsatgasT(double t) { return finish("R_PsatgasT", R_PsatgasT(t), kPa); }
double prop_PsatliqT(double t) { return finish("R_PsatliqT", R_PsatliqT(t), kPa); }
double prop_TsatliqP(double p) { return finish("R_TsatliqP", R_TsatliqP(p * kPa), 1.0); }
double prop_TsatgasP(double p) { return finish("R_TsatgasP", R_TsatgasP(p * kPa), 1.0); }
double prop_TgasHP(double h, double p) {
  return finish("R_TgasHP", R_TgasHP(h * kJ, p * kPa), 1.0);
}
double prop_HxTPX(double t, double p, double x) {
  return finish("R_HxTPX", R_HxTPX(t, p * kPa, x), kJ);
}
double prop_HgasTP(double t, double p) { return finish("R_HgasTP", R_HgasTP(t, p * kPa), kJ); }
double prop_TxHP(double h, double p) { return finish("R_TxHP", R_TxHP(h * kJ, p * kPa), 1.0); }
double prop_SgasTP(double t, double p) { return finish("R_SgasTP", R_SgasTP(t, p * kPa), 1.0); }
double prop_HgasSP(double s, double p) { return finish("R_HgasSP", R_HgasSP(s, p * kPa), kJ); }
double prop_VsatliqP(double p) { return finish("R_VsatliqP", R_VsatliqP(p * kPa), 1.0); }
double prop_VsatliqT(double t) { return finish("R_VsatliqT", R_VsatliqT(t), 1.0); }
double prop_VxTPX(double t, double p, double x) {
  return finish("R_VxTPX", R_VxTPX(t, p * kPa, x), 1.0);
}
double prop_VgasTP(double t, double p) { return finish("R_VgasTP", R_VgasTP(t, p * kPa), 1.0); }
double prop_DHlqgsT(double t) { return finish("R_DHlqgsT", R_DHlqgsT(t), kJ); }
double prop_VsatgasT(double t) { return finish("R_VsatgasT", R_VsatgasT(t), 1.0); }
double prop_MOLW() { return finish("R_MOLW", R_MOLW(), 1.0); }
double prop_CPgasTP(double t, double p) {
  return finish("R_CPgasTP", R_CPgasTP(t, p * kPa), 1.0);
}
double prop_HlqgsPX(double p, double x) {
  return finish("R_HlqgsPX", R_HlqgsPX(p * kPa, x), kJ);
}
double prop_HlqgsTX(double t, double x) { return finish("R_HlqgsTX", R_HlqgsTX(t, x), kJ); }
double prop_DVxTPX(double t, double p, double x) {
  return finishTransport("R_DVxTPX", R_DVxTPX(t, p * kPa, x));
}

double prop_XlqgsHP(double h, double p) {
  if (!is_defined(h)) return CALC_FAILURE_VALUE;
  const double hl = prop_HsatliqP(p);
  const double hg = prop_HsatgasP(p);
  if (!is_defined(hl) || !is_defined(hg)) return CALC_FAILURE_VALUE;
  if (h >= hg) return 1.0;
  if (h <= hl) return 0.0;
  const double t = finish("R_TxHP", R_TxHP(h * kJ, p * kPa), 1.0);
  if (!is_defined(t)) return CALC_FAILURE_VALUE;
  return finish("R_XlqgsTH", R_XlqgsTH(t, h * kJ), 1.0);
}
