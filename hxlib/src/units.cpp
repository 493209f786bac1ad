// The caller's unit texts, their setters and getters, and the conversions
// of each quantity between unit texts.

#include <cstring>
#include <string>

#include "hxlib_core.h"
#include "hxlib_units.h"

// Keeps the caller's chosen unit for each quantity and converts values between units. Each choice
// is held twice, as the text the getters return and as a pointer to its conversion entry in this
// array, and both are written together. Setters check a text against a list of accepted names
// before storing it, while conversions look both names up in the quantity's table and go through a
// base unit. All tables are indexed by HxQuantity, so their order must match it. The SI set is
// loaded on first use; until then the pointers here are null.
const HxUnit* hxlibUnitRefs[HXQ_COUNT] = {};

namespace {

// The eleven caller-side unit texts, in the order of HxQuantity.
const char* const kSI[HXQ_COUNT] = {"K",     "kPa",  "kJ/kg", "kJ/kgK", "m3/kg",  "kJ/kgK",
                                    "W/mK",  "Pas",  "N/m",   "kg/kg",  "kg/kmol"};
// Entropy and heat capacity are per kelvin here, not per degree Fahrenheit, although the
// temperature unit of this set is F.
const char* const kEnglish[HXQ_COUNT] = {"F",           "psia",     "Btu/lb", "Btu/K-lb",
                                         "ft3/lb",      "Btu/K-lb", "Btu/hr-ft-F",
                                         "lbm/ft-s",    "lbf/ft",   "lb/lb",  "lb/kmol"};

constexpr std::size_t kUnitTextSize = 128;
char g_units[HXQ_COUNT][kUnitTextSize];
// Set only by storeUnits, once a full set is in place; storing a single unit does not set it.
bool g_unitsReady = false;

// Copies the text first and resolves the stored copy, so text and pointer agree. The caller's
// letter case is kept, because the lookup ignores case.
void storeUnit(int q, const char* text) {
  BoundedCopy(g_units[q], text, kUnitTextSize);
  hxlibUnitRefs[q] = hxResolveUnit(q, g_units[q]);
}

void storeUnits(const char* const* set) {
  for (int q = 0; q < HXQ_COUNT; ++q) storeUnit(q, set[q]);
  g_unitsReady = true;
}

// Must run before a single unit is stored; otherwise the first later call would load the SI set
// over that choice.
void prepareUnits() {
  if (!g_unitsReady) storeUnits(kSI);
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

// Entropy and heat capacity share one list. Each accepted name also exists in the matching
// conversion table, so a unit that passes the setter resolves to an entry; keep that true when
// adding names.
const char* const* const kAccept[HXQ_COUNT] = {kTAccept,  kPAccept,  kHAccept,  kSAccept,
                                               kVAccept,  kSAccept,  kTCAccept, kDVAccept,
                                               kSTAccept, kXAccept,  kMWAccept};

struct SetterDesc {
  const char* name;
  int number;
  int routine;
};
// Indexed by quantity, so the rows must stay in HxQuantity order; a swapped row would report the
// wrong routine name and number with an error.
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

// Null becomes an empty string, which is in no accepted list and is therefore refused like any
// unknown name.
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
  // An index outside 1 to HXERR_COUNT - 1 falls back to HXERR_AVAIL, which keeps the ErrorTable
  // access below within bounds.
  const int k = (hxlibErrorIndex > 0 && hxlibErrorIndex < HXERR_COUNT) ? hxlibErrorIndex
                                                                       : HXERR_AVAIL;
  hxlibStatus = ErrorTable[k].status;
  return hxlibStatus;
}

// Shared body of the single-unit setters. It returns 0 on success, 7 for an unknown unit, or the
// status of an earlier error when entry is refused. In the last two cases the previous unit stays
// in force.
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
    // Stores the original text, not the upper-cased one: after setting "kpa" the getter returns
    // "kpa".
    storeUnit(q, unit);
  } else {
    ErrorRaise(HXERR_UNIT);
    hxlibStatus = 7;
  }
  // Reached only after a successful RoutineEnter; the refused path above returns without leaving.
  RoutineLeave();
  return hxlibStatus;
}

// ---- conversion tables ------------------------------------------------------

using U = HxUnit;
// Celsius and Fahrenheit have shifted zero points, which a single factor cannot express, so the
// temperature scales use kinds of their own.
const U kTemp[] = {{"K", U::kSame, 1}, {"C", U::kCelsius, 0}, {"F", U::kFahrenheit, 0},
                   {"R", U::kRankine, 0}, {nullptr, U::kSame, 0}};
// The base is Pa, so 100 PSIA to BAR goes 100 * 6894.757 = 689475.7 Pa, then / 100000 = 6.894757.
// The null name ends the search and must stay last.
const U kPres[] = {{"PA", U::kSame, 1},          {"N/M2", U::kSame, 1},
                   {"KPA", U::kMul, 1000},       {"MPA", U::kMul, 1e6},
                   {"BAR", U::kMul, 100000},     {"BARA", U::kMul, 100000},
                   {"ATM", U::kMul, 101325},     {"PSIA", U::kMul, 6894.757},
                   {"MMHG", U::kMul, 133.3},     {nullptr, U::kSame, 0}};
const U kEnth[] = {{"J/KG", U::kSame, 1}, {"KJ/KG", U::kMul, 1000},
                   {"BTU/LB", U::kMul, 2326.0213}, {nullptr, U::kSame, 0}};
const U kEntr[] = {{"J/KGK", U::kSame, 1}, {"KJ/KGK", U::kMul, 1000},
                   {"BTU/K-LB", U::kMul, 2326.0213}, {nullptr, U::kSame, 0}};
// DM3/KG and CM3/G work in conversions only; the volume setter does not accept them.
const U kVol[] = {{"M3/KG", U::kSame, 1}, {"DM3/KG", U::kDiv, 1000}, {"CM3/G", U::kDiv, 1000},
                  {"FT3/LB", U::kMul, 0.0624352}, {nullptr, U::kSame, 0}};
const U kTC[] = {{"W/MK", U::kSame, 1}, {"BTU/HR-FT-F", U::kMul, 1.730735}, {nullptr, U::kSame, 0}};
const U kDV[] = {{"PAS", U::kSame, 1},     {"NS/M2", U::kSame, 1},
                 {"CP", U::kDiv, 1000},    {"MPAS", U::kDiv, 1e6},
                 {"LBM/FT-S", U::kMul, 1.48816}, {nullptr, U::kSame, 0}};
const U kST[] = {{"N/M", U::kSame, 1}, {"LBF/FT", U::kMul, 14.5939}, {nullptr, U::kSame, 0}};
const U kX[] = {{"KG/KG", U::kSame, 1}, {"LB/LB", U::kSame, 1}, {nullptr, U::kSame, 0}};
const U kMW[] = {{"KG/KMOL", U::kSame, 1}, {"LB/KMOL", U::kMul, 0.45359}, {nullptr, U::kSame, 0}};

// The table and the G_Con routine of each quantity, in the order of HxQuantity.
const U* const kTables[HXQ_COUNT] = {kTemp, kPres, kEnth, kEntr, kVol, kEntr,
                                     kTC,   kDV,   kST,   kX,    kMW};
const int kConRoutines[HXQ_COUNT] = {HXR_G_ConTemp,      HXR_G_ConPres,   HXR_G_ConEnth,
                                     HXR_G_ConEntr,      HXR_G_ConVol,    HXR_G_ConHeatCap,
                                     HXR_G_ConThermCond, HXR_G_ConDynVisc, HXR_G_ConSurfTens,
                                     HXR_G_ConVapFrac,   HXR_G_ConMolWei};

// The text, upper-cased, equals the upper-case name.
bool namesUnit(const char* text, const char* name) {
  for (; *name; ++text, ++name) {
    char c = *text;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // This also stops at the end of a shorter text, since its terminator differs from the name's
    // next letter.
    if (c != *name) return false;
  }
  // Rejects a text that merely starts with the name, such as "KPAX" against "KPA".
  return *text == '\0';
}

// The result points into a static table, so it can be kept for the whole run. Null or empty text
// matches nothing and gives null.
const U* find(const U* table, const char* text) {
  if (!text) text = "";
  for (; table->text; ++table)
    if (namesUnit(text, table->text)) return table;
  return nullptr;
}

// The G_Con routine of quantity q, with its own call-stack frame.
double convert(int q, double value, const char* from, const char* to, int* error) {
  // Any path that cannot convert returns the input value unchanged, so only the error code or the
  // recorded error tells the caller.
  double result = value;
  int err = 0;
  if (!RoutineEnter(kConRoutines[q], __FILE__, __LINE__, value, from ? from : "",
                    to ? to : "")) {
    if (error) *error = 0;
    return value;
  }
  const U* f = find(kTables[q], from);
  // The source unit is checked first: if both names are unknown the code is 1, and 2 means that
  // only the target is unknown.
  if (!f) {
    ErrorRaise(HXERR_UNIT);
    err = 1;
  } else if (NoErrorPending()) {
    const double base = f->toBase(value);
    if (const U* t = find(kTables[q], to)) {
      result = t->fromBase(base);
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

// Returns the live buffer, not a copy, so a later setter call changes the text behind a pointer
// obtained earlier.
const char* hxlibUnit(int quantity) {
  prepareUnits();
  if (quantity < 0 || quantity >= HXQ_COUNT) return "";
  return g_units[quantity];
}

void hxlibResetUnits() { storeUnits(kSI); }

const HxUnit* hxResolveUnit(int quantity, const char* text) {
  if (quantity < 0 || quantity >= HXQ_COUNT) return nullptr;
  return find(kTables[quantity], text);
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

// Matches "SI" or "ENGLISH" in any letter case and replaces all units at once. Another name, or
// null, gives status 7 and leaves the units as they were.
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
    storeUnits(set);
  } else {
    ErrorRaise(HXERR_UNIT);
    hxlibStatus = 7;
  }
  RoutineLeave();
  return hxlibStatus;
}

double G_ConTemp(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_T, v, from, to, error);
}
double G_ConPres(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_P, v, from, to, error);
}
double G_ConEnth(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_H, v, from, to, error);
}
double G_ConEntr(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_S, v, from, to, error);
}
double G_ConVol(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_V, v, from, to, error);
}
// Uses the same conversion table as entropy but its own routine number, so errors are reported
// under this name.
double G_ConHeatCap(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_CP, v, from, to, error);
}
double G_ConThermCond(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_TC, v, from, to, error);
}
double G_ConDynVisc(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_DV, v, from, to, error);
}
double G_ConSurfTens(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_ST, v, from, to, error);
}
// Both names of this quantity have the same factor, so a valid conversion leaves the value as it
// is.
double G_ConVapFrac(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_X, v, from, to, error);
}
double G_ConMolWei(double v, const char* from, const char* to, int* error) {
  return convert(HXQ_MW, v, from, to, error);
}

double hxlibConvert(int quantity, double value, const char* from, const char* to) {
  // The range check has to come first, because convert indexes its tables with the quantity
  // unchecked.
  if (quantity < 0 || quantity >= HXQ_COUNT) return value;
  int err = 0;
  // The code in err is dropped here; a failed lookup still raises HXERR_UNIT.
  return convert(quantity, value, from, to, &err);
}
