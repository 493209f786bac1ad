// The caller's unit texts, their setters and getters, and the conversions
// of each quantity between unit texts.

#include <cstring>
#include <string>

#include "hxlib_core.h"
#include "hxlib_units.h"

namespace {

// The eleven caller-side unit texts, in the order of HxQuantity.
const char* const kSI[HXQ_COUNT] = {"K",     "kPa",  "kJ/kg", "kJ/kgK", "m3/kg",  "kJ/kgK",
                                    "W/mK",  "Pas",  "N/m",   "kg/kg",  "kg/kmol"};
const char* const kEnglish[HXQ_COUNT] = {"F",           "psia",     "Btu/lb", "Btu/K-lb",
                                         "ft3/lb",      "Btu/K-lb", "Btu/hr-ft-F",
                                         "lbm/ft-s",    "lbf/ft",   "lb/lb",  "lb/kmol"};

constexpr std::size_t kUnitTextSize = 128;
char g_units[HXQ_COUNT][kUnitTextSize];
bool g_unitsReady = false;

void prepareUnits() {
  if (g_unitsReady) return;
  for (int q = 0; q < HXQ_COUNT; ++q) BoundedCopy(g_units[q], kSI[q], kUnitTextSize);
  g_unitsReady = true;
}

// Texts that each setter accepts (upper case).
const char* const kTAccept[] = {"K", "C", "F", "R", nullptr};
const char* const kPAccept[] = {"PA", "KPA", "MPA", "BAR", "BARA", "ATM", "PSIA", "MMHG", "N/M2",
                                nullptr};
const char* const kHAccept[] = {"J/KG", "KJ/KG", "BTU/LB", nullptr};
const char* const kSAccept[] = {"J/KGK", "KJ/KGK", "BTU/K-LB", nullptr};
const char* const kVAccept[] = {"M3/KG", "FT3/LB", nullptr};
const char* const kTCAccept[] = {"W/MK", "BTU/HR-FT-F", nullptr};
const char* const kDVAccept[] = {"PAS", "MPAS", "NS/M2", "LBM/FT-S", nullptr};
const char* const kSTAccept[] = {"N/M", "LBF/FT", nullptr};
const char* const kXAccept[] = {"KG/KG", "LB/LB", nullptr};
const char* const kMWAccept[] = {"KG/KMOL", "LB/KMOL", nullptr};

const char* const* const kAccept[HXQ_COUNT] = {kTAccept,  kPAccept,  kHAccept,  kSAccept,
                                               kVAccept,  kSAccept,  kTCAccept, kDVAccept,
                                               kSTAccept, kXAccept,  kMWAccept};

struct SetterDesc {
  const char* name;
  int number;
  int routine;
};
const SetterDesc kSetters[HXQ_COUNT] = {
    {"R_SetTunit", 8020, HXR_R_SetTunit},   {"R_SetPunit", 8030, HXR_R_SetPunit},
    {"R_SetHunit", 8040, HXR_R_SetHunit},   {"R_SetSunit", 8050, HXR_R_SetSunit},
    {"R_SetVunit", 8060, HXR_R_SetVunit},   {"R_SetCPunit", 8070, HXR_R_SetCPunit},
    {"R_SetTCunit", 8080, HXR_R_SetTCunit}, {"R_SetDVunit", 8090, HXR_R_SetDVunit},
    {"R_SetSTunit", 8100, HXR_R_SetSTunit}, {"R_SetXunit", 8110, HXR_R_SetXunit},
    {"R_SetMWunit", 8120, HXR_R_SetMWunit},
};

// A unit longer than the longest accepted text ("BTU/HR-FT-F") is refused.
constexpr std::size_t kMaxUnitLength = 11;

std::string upper(const char* text) {
  std::string s = text ? text : "";
  StrToUpper(s);
  return s;
}

bool listed(const char* const* list, const std::string& text) {
  for (; *list; ++list)
    if (text == *list) return true;
  return false;
}

// The entry of a setter was refused because an error of an earlier call is
// still recorded: report that error's status rather than success.
int refusedEntryStatus() {
  const int k = (hxlibErrorIndex > 0 && hxlibErrorIndex < HXERR_COUNT) ? hxlibErrorIndex
                                                                       : HXERR_AVAIL;
  hxlibStatus = ErrorTable[k].status;
  return hxlibStatus;
}

int setUnit(int q, const char* unit) {
  const SetterDesc& d = kSetters[q];
  hxlibStatus = 0;
  hxlibRoutineName = d.name;
  hxlibRoutineNo = d.number;
  prepareUnits();
  const std::string up = upper(unit);
  if (!RoutineEnter(d.routine, __FILE__, __LINE__, unit ? unit : ""))
    return refusedEntryStatus();
  if (up.size() <= kMaxUnitLength && listed(kAccept[q], up)) {
    BoundedCopy(g_units[q], unit, kUnitTextSize);
  } else {
    ErrorRaise(HXERR_UNIT);
    hxlibStatus = 7;
  }
  RoutineLeave();
  return hxlibStatus;
}

// ---- conversion tables ------------------------------------------------------

enum Op { kSame, kMul, kDiv };
struct Factor {
  const char* text;  // upper case
  Op op;             // how a value in this unit becomes a base value
  double f;
};

const Factor kPres[] = {{"PA", kSame, 1},          {"N/M2", kSame, 1},      {"KPA", kMul, 1000},
                        {"MPA", kMul, 1e6},        {"BAR", kMul, 100000},   {"BARA", kMul, 100000},
                        {"ATM", kMul, 101325},     {"PSIA", kMul, 6894.757}, {"MMHG", kMul, 133.3},
                        {nullptr, kSame, 0}};
const Factor kEnth[] = {{"J/KG", kSame, 1}, {"KJ/KG", kMul, 1000}, {"BTU/LB", kMul, 2326.0213},
                        {nullptr, kSame, 0}};
const Factor kEntr[] = {{"J/KGK", kSame, 1}, {"KJ/KGK", kMul, 1000},
                        {"BTU/K-LB", kMul, 2326.0213}, {nullptr, kSame, 0}};
const Factor kVol[] = {{"M3/KG", kSame, 1}, {"DM3/KG", kDiv, 1000}, {"CM3/G", kDiv, 1000},
                       {"FT3/LB", kMul, 0.0624352}, {nullptr, kSame, 0}};
const Factor kTC[] = {{"W/MK", kSame, 1}, {"BTU/HR-FT-F", kMul, 1.730735}, {nullptr, kSame, 0}};
const Factor kDV[] = {{"PAS", kSame, 1},   {"NS/M2", kSame, 1},       {"CP", kDiv, 1000},
                      {"MPAS", kDiv, 1e6}, {"LBM/FT-S", kMul, 1.48816}, {nullptr, kSame, 0}};
const Factor kST[] = {{"N/M", kSame, 1}, {"LBF/FT", kMul, 14.5939}, {nullptr, kSame, 0}};
const Factor kX[] = {{"KG/KG", kSame, 1}, {"LB/LB", kSame, 1}, {nullptr, kSame, 0}};
const Factor kMW[] = {{"KG/KMOL", kSame, 1}, {"LB/KMOL", kMul, 0.45359}, {nullptr, kSame, 0}};

const Factor* find(const Factor* table, const std::string& text) {
  for (; table->text; ++table)
    if (text == table->text) return table;
  return nullptr;
}

double toBase(const Factor* u, double v) {
  switch (u->op) {
    case kMul: return v * u->f;
    case kDiv: return v / u->f;
    default: return v;
  }
}

double fromBase(const Factor* u, double v) {
  switch (u->op) {
    case kMul: return v / u->f;
    case kDiv: return v * u->f;
    default: return v;
  }
}

// Temperatures convert through K with offsets.
bool tempToBase(const std::string& u, double v, double* out) {
  if (u == "K") *out = v;
  else if (u == "C") *out = v + 273.15;
  else if (u == "F") *out = (v - 32) * 0.5555555555555556 + 273.15;
  else if (u == "R") *out = 0.5555555555555556 * v;
  else return false;
  return true;
}

bool tempFromBase(const std::string& u, double v, double* out) {
  if (u == "K") *out = v;
  else if (u == "C") *out = v - 273.15;
  else if (u == "F") *out = 1.8 * (v - 273.15) + 32;
  else if (u == "R") *out = 1.8 * v;
  else return false;
  return true;
}

std::string upperCopy(const char* text) {
  // Conversion texts are at most 127 characters.
  std::string s = text ? text : "";
  if (s.size() > 127) s.resize(127);
  StrToUpper(s);
  return s;
}

double convert(int routine, const Factor* table, double value, const char* from, const char* to,
               int* error) {
  double result = value;
  int err = 0;
  const std::string f = upperCopy(from), t = upperCopy(to);
  if (!RoutineEnter(routine, __FILE__, __LINE__, value, from ? from : "", to ? to : "")) {
    if (error) *error = 0;
    return value;
  }
  double base = value;
  bool ok;
  if (!table) {
    ok = tempToBase(f, value, &base);
  } else {
    const Factor* u = find(table, f);
    ok = u != nullptr;
    if (ok) base = toBase(u, value);
  }
  if (!ok) {
    ErrorRaise(HXERR_UNIT);
    err = 1;
  } else if (NoErrorPending()) {
    double out = base;
    bool ok2;
    if (!table) {
      ok2 = tempFromBase(t, base, &out);
    } else {
      const Factor* u = find(table, t);
      ok2 = u != nullptr;
      if (ok2) out = fromBase(u, base);
    }
    if (ok2) {
      result = out;
    } else {
      ErrorRaise(HXERR_UNIT);
      err = 2;
    }
  }
  RoutineLeave();
  if (error) *error = err;
  return result;
}

}  // namespace

const char* hxlibUnit(int quantity) {
  prepareUnits();
  if (quantity < 0 || quantity >= HXQ_COUNT) return "";
  return g_units[quantity];
}

void hxlibResetUnits() {
  for (int q = 0; q < HXQ_COUNT; ++q) BoundedCopy(g_units[q], kSI[q], kUnitTextSize);
  g_unitsReady = true;
}

int R_SetTunit(const char* unit) { return setUnit(HXQ_T, unit); }
int R_SetPunit(const char* unit) { return setUnit(HXQ_P, unit); }
int R_SetHunit(const char* unit) { return setUnit(HXQ_H, unit); }
int R_SetSunit(const char* unit) { return setUnit(HXQ_S, unit); }
int R_SetVunit(const char* unit) { return setUnit(HXQ_V, unit); }
int R_SetCPunit(const char* unit) { return setUnit(HXQ_CP, unit); }
int R_SetTCunit(const char* unit) { return setUnit(HXQ_TC, unit); }
int R_SetDVunit(const char* unit) { return setUnit(HXQ_DV, unit); }
int R_SetSTunit(const char* unit) { return setUnit(HXQ_ST, unit); }
int R_SetXunit(const char* unit) { return setUnit(HXQ_X, unit); }
int R_SetMWunit(const char* unit) { return setUnit(HXQ_MW, unit); }

const char* R_GetTunit() { return hxlibUnit(HXQ_T); }
const char* R_GetPunit() { return hxlibUnit(HXQ_P); }
const char* R_GetHunit() { return hxlibUnit(HXQ_H); }
const char* R_GetSunit() { return hxlibUnit(HXQ_S); }
const char* R_GetVunit() { return hxlibUnit(HXQ_V); }
const char* R_GetCPunit() { return hxlibUnit(HXQ_CP); }
const char* R_GetTCunit() { return hxlibUnit(HXQ_TC); }
const char* R_GetDVunit() { return hxlibUnit(HXQ_DV); }
const char* R_GetSTunit() { return hxlibUnit(HXQ_ST); }
const char* R_GetXunit() { return hxlibUnit(HXQ_X); }
const char* R_GetMWunit() { return hxlibUnit(HXQ_MW); }

int R_SetUnitSystem(const char* system) {
  hxlibStatus = 0;
  hxlibRoutineName = "R_SetUnitSystem";
  hxlibRoutineNo = 8010;
  prepareUnits();
  const std::string up = upper(system);
  if (!RoutineEnter(HXR_R_SetUnitSystem, __FILE__, __LINE__, system ? system : ""))
    return refusedEntryStatus();
  const char* const* set = nullptr;
  if (up == "SI") set = kSI;
  else if (up == "ENGLISH") set = kEnglish;
  if (set) {
    for (int q = 0; q < HXQ_COUNT; ++q) BoundedCopy(g_units[q], set[q], kUnitTextSize);
  } else {
    ErrorRaise(HXERR_UNIT);
    hxlibStatus = 7;
  }
  RoutineLeave();
  return hxlibStatus;
}

double G_ConTemp(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConTemp, nullptr, v, from, to, error);
}
double G_ConPres(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConPres, kPres, v, from, to, error);
}
double G_ConEnth(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConEnth, kEnth, v, from, to, error);
}
double G_ConEntr(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConEntr, kEntr, v, from, to, error);
}
double G_ConVol(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConVol, kVol, v, from, to, error);
}
double G_ConHeatCap(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConHeatCap, kEntr, v, from, to, error);
}
double G_ConThermCond(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConThermCond, kTC, v, from, to, error);
}
double G_ConDynVisc(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConDynVisc, kDV, v, from, to, error);
}
double G_ConSurfTens(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConSurfTens, kST, v, from, to, error);
}
double G_ConVapFrac(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConVapFrac, kX, v, from, to, error);
}
double G_ConMolWei(double v, const char* from, const char* to, int* error) {
  return convert(HXR_G_ConMolWei, kMW, v, from, to, error);
}

double hxlibConvert(int quantity, double value, const char* from, const char* to) {
  int err = 0;
  switch (quantity) {
    case HXQ_T: return G_ConTemp(value, from, to, &err);
    case HXQ_P: return G_ConPres(value, from, to, &err);
    case HXQ_H: return G_ConEnth(value, from, to, &err);
    case HXQ_S: return G_ConEntr(value, from, to, &err);
    case HXQ_V: return G_ConVol(value, from, to, &err);
    case HXQ_CP: return G_ConHeatCap(value, from, to, &err);
    case HXQ_TC: return G_ConThermCond(value, from, to, &err);
    case HXQ_DV: return G_ConDynVisc(value, from, to, &err);
    case HXQ_ST: return G_ConSurfTens(value, from, to, &err);
    case HXQ_X: return G_ConVapFrac(value, from, to, &err);
    case HXQ_MW: return G_ConMolWei(value, from, to, &err);
    default: return value;
  }
}
