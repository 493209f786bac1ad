// Every R_ property function against every model kind, over recording fake
// models: public number, routine recorded, call-stack routine, failure value,
// the model routine called, and the units handed in and out.
//
// The caller works in English units so that every conversion shows; the
// model units and factors below are written out independently of the
// library's own tables.

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fake_models.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

// The quantities a function takes or returns. The order matters: T to MW index the unit list in
// callerUnit, so a new quantity must be added in both places at the same position. RAW stands last
// and has no unit there; it marks results that are compared without conversion, and conv and the
// main test both branch on it before looking a unit up.
enum Q { T, P, H, S, V, CP, TC, DV, ST, X, MW, RAW };

// Factor to the base unit (K uses offsets below).
double toBase(Q q, const std::string& u, double v) {
  // Temperature scales differ by an offset as well as a factor, so they can't come from the factor
  // table. 50 F gives (50 - 32) * 5 / 9 + 273.15 = 283.15 K.
  if (q == T) {
    if (u == "K") return v;
    if (u == "C") return v + 273.15;
    if (u == "F") return (v - 32) * 5.0 / 9.0 + 273.15;
  }
  // One flat table serves all the other quantities, since no unit name in it needs two meanings.
  // It is static, so it is built once although conversions run for each argument of each row and
  // kind. The factors are typed in here on purpose and must not be replaced by the library's
  // constants, or an error there would cancel out of the comparison.
  static const std::map<std::string, double> f = {
      {"Pa", 1},          {"kPa", 1e3},        {"bar", 1e5},        {"psia", 6894.757},
      {"J/kg", 1},        {"kJ/kg", 1e3},      {"Btu/lb", 2326.0213}, {"J/kgK", 1},
      {"kJ/kgK", 1e3},    {"Btu/K-lb", 2326.0213}, {"m3/kg", 1},    {"dm3/kg", 1e-3},
      {"ft3/lb", 0.0624352}, {"W/mK", 1},      {"Btu/hr-ft-F", 1.730735}, {"Ns/m2", 1},
      {"cP", 1e-3},       {"lbm/ft-s", 1.48816}, {"N/m", 1},        {"lbf/ft", 14.5939},
      {"kg/kg", 1},       {"lb/lb", 1},        {"kg/kmol", 1},      {"lb/kmol", 0.45359},
  };
  // A misspelt unit in a row or unit list is a mistake in the test tables, so it is reported by
  // name.
  auto it = f.find(u);
  if (it == f.end()) ADD_FAILURE() << "unit " << u;
  return v * it->second;
}

// Inverse of toBase for the same quantity and unit. Temperature is undone by hand because of its
// offset; the rest relies on toBase being purely proportional.
double fromBase(Q q, const std::string& u, double v) {
  if (q == T) {
    if (u == "K") return v;
    if (u == "C") return v - 273.15;
    if (u == "F") return (v - 273.15) * 9.0 / 5.0 + 32;
  }
  // toBase of 1.0 is the unit's factor itself, so dividing by it inverts the conversion without a
  // second table: 206842.71 Pa / 6894.757 gives back 30 psia.
  return v / toBase(q, u, 1.0);
}

// Converts by way of the base unit, so each unit needs just one factor rather than one for each
// pair. 30 psia to kPa runs 30 * 6894.757 = 206842.71 Pa, then / 1e3 = 206.84271. RAW leaves first
// because it has no unit that the table could find.
double conv(Q q, double v, const std::string& from, const std::string& to) {
  if (q == RAW) return v;
  return fromBase(q, to, toBase(q, from, v));
}

// The caller's English units.
const char* callerUnit(Q q) {
  // Indexed by Q, so the entries follow the enum from T to MW. S and CP both read Btu/K-lb. There
  // is no entry for RAW, which must not be passed in.
  static const char* u[] = {"F",           "psia",     "Btu/lb", "Btu/K-lb", "ft3/lb", "Btu/K-lb",
                            "Btu/hr-ft-F", "lbm/ft-s", "lbf/ft", "lb/lb",    "lb/kmol"};
  return u[q];
}

// Each kind's own units.
const char* modelUnit(int kind, Q q) {
  // Indexed by kind 1 to 7, which the routine names in the rows show to be MH0, MH1, MH2, PRSV1,
  // MBWR, VDI and CO2. Entry 0 is empty because nothing serves kind 0. The kinds mix C with K and
  // Pa with kPa and bar, so a conversion taken from the wrong kind shows up as a wrong argument or
  // result.
  static const char* t[8] = {"", "C", "K", "K", "K", "K", "K", "C"};
  static const char* p[8] = {"", "Pa", "kPa", "bar", "kPa", "Pa", "Pa", "Pa"};
  static const char* h[8] = {"", "J/kg", "kJ/kg", "kJ/kg", "kJ/kg", "J/kg", "kJ/kg", "J/kg"};
  static const char* s[8] = {"", "J/kgK", "kJ/kgK", "kJ/kgK", "kJ/kgK", "J/kgK", "kJ/kgK", "J/kgK"};
  // Just temperature, pressure, enthalpy and entropy vary by kind; CP shares the entropy units.
  // The other quantities use one unit for all kinds, and a routine that departs from it needs an
  // Ovr in its row.
  switch (q) {
    case T: return t[kind];
    case P: return p[kind];
    case H: return h[kind];
    case S:
    case CP: return s[kind];
    case V: return "m3/kg";
    case TC: return "W/mK";
    case DV: return "Ns/m2";
    case ST: return "N/m";
    case X: return "kg/kg";
    case MW: return "kg/kmol";
    default: return "";
  }
}

// What a function returns when it can't answer, which differs from function to function: the
// configurable error value, -1, 0 or -9999.
enum Fail { F_ERR, F_M1, F_0, F_9999 };
// Written into hxlibErrorValue before the calls, so a function expected to return the configured
// value can't pass by returning one of the fixed ones.
constexpr double kErrorValue = -1.23e30;
// The fixed values are expected as they stand, with no unit conversion: a failed temperature of 0
// stays 0 and does not become 32 F.
double failValue(Fail f) {
  switch (f) {
    case F_ERR: return kErrorValue;
    case F_M1: return -1;
    case F_0: return 0;
    default: return -9999;
  }
}

// One bit for each kind, so that a set of kinds fits in an unsigned: K(3) is 8, and K(6) | K(7) is
// 64 + 128 = 192.
constexpr unsigned K(int k) { return 1u << k; }
constexpr unsigned ALL = 0xFE;  // kinds 1..7

// An exception to modelUnit for one argument, or for the result, of one function in the kinds
// whose bits are set. Several may stand in a row; unitFor takes the first that fits.
struct Ovr {
  unsigned kinds;
  int arg;  // 0..2 an input, 3 the result
  const char* unit;
};

using Call = std::function<double(double, double, double)>;

// What is expected of one public function, for all kinds at once. Rows are filled by position, so
// a late field such as diffKinds needs every field before it written out, and a new field belongs
// at the end with a default. The number is not unique: R_Psatmax and R_Pgasmax both carry 2070,
// which is why the name is checked as well.
struct Row {
  const char* name;  // as left in the last routine name
  int number;
  int routine;  // call-stack routine id, -1 for none
  Fail fail;
  std::vector<Q> in;
  Q out;
  Call call;
  std::array<const char*, 8> routines;  // per kind; "" = not served; "a,b" = two calls
  std::vector<Ovr> ovr = {};
  std::array<const char*, 8> order = {};  // model argument order per kind ("10": swapped)
  int mh0Out = 0;                          // MH0 answers through MinMax_MH0 output k
  int recField = 0;                        // MH1..MBWR answer from record limit k
  unsigned diffKinds = 0;                  // result is a difference of equal values
};

// The unit in which a kind takes argument arg or, for arg 3, gives its result. For R_DVsatliqT and
// kind 3 the row's exceptions turn argument 0 from K into C and the result from Ns/m2 into cP.
// Kind 6 matches neither and keeps its own K.
const char* unitFor(const Row& r, int kind, int arg, Q q) {
  for (const Ovr& o : r.ovr)
    if ((o.kinds & K(kind)) && o.arg == arg) return o.unit;
  // No exception matched, so the kind's usual unit holds. For RAW this is an empty string.
  return modelUnit(kind, q);
}

// Turns a row's routine entry into the list of calls expected in order. An empty string gives an
// empty list, which the main test reads as "not served"; "Tsat_MH0,DHlqgs_MH0" gives two names.
// Spaces are not trimmed, so none may stand around the comma.
std::vector<std::string> split(const char* list) {
  std::vector<std::string> out;
  std::stringstream ss(list);
  std::string item;
  while (std::getline(ss, item, ',')) out.push_back(item);
  return out;
}

// A row of each kind for the selection: R22, R410A, R407A, R404A, R290,
// R717, R744.
const int kRowOfKind[8] = {0, 6, 29, 25, 24, 23, 37, 41};

// These wrap functions of zero to three arguments into one three-argument form, so that the test
// loops can call every row alike. Inputs a function does not take are dropped.
#define R0(fn) [](double, double, double) { return fn(); }
#define R1(fn) [](double a, double, double) { return fn(a); }
#define R2(fn) [](double a, double b, double) { return fn(a, b); }
#define R3(fn) [](double a, double b, double c) { return fn(a, b, c); }

// The kinds that answer the transport-correlation limits from a shared record: MH1, MH2, PRSV1 and
// MBWR.
const unsigned kRec = K(2) | K(3) | K(4) | K(5);

// Builds the whole table in three parts: limits and constants, the ten transport-correlation
// limits, then the functions with inputs. The middle part is generated in a loop because its rows
// differ in a few fields only. The vector is built anew on each call, so a test can't disturb the
// rows of another.
std::vector<Row> rows() {
  // The number that ends many of these rows is mh0Out. MinMax_MH0 answers all of them for MH0
  // through different outputs, and the number says which one the function must pick. R_Psatmax,
  // R_Pgasmax and R_PmaxT all expect output 7. An empty routine, as for R_Vmin with MBWR, means
  // the call must fail as not available.
  std::vector<Row> r = {
      // ---- limits and constants
      {"R_Tsatmin", 2010, 383, F_0, {}, T, R0(R_Tsatmin),
       {"", "MinMax_MH0", "Tsatmin_MH1", "Tsatmin_MH2", "Tsatmin_PRSV1", "Tsatmin_MBWR",
        "Tsatmin_VDI", "CO2_Tsatmin"}, {}, {}, 1},
      {"R_Tsatmax", 2020, 384, F_0, {}, T, R0(R_Tsatmax),
       {"", "MinMax_MH0", "Tsatmax_MH1", "Tsatmax_MH2", "Tsatmax_PRSV1", "Tsatmax_MBWR",
        "Tsatmax_VDI", "CO2_Tsatmax"}, {}, {}, 2},
      {"R_Tgasmax", 2030, 385, F_ERR, {}, T, R0(R_Tgasmax),
       {"", "MinMax_MH0", "Tgasmax_MH1", "Tgasmax_MH2", "Tgasmax_PRSV1", "Tgasmax_MBWR",
        "Tgasmax_VDI", "CO2_Tgasmax"}, {}, {}, 3},
      {"R_Vmin", 2040, 386, F_M1, {}, V, R0(R_Vmin),
       {"", "MinMax_MH0", "Vmin_MH1", "Vmin_MH2", "Vmin_PRSV1", "", "Vmin_VDI", "CO2_Vmin"},
       {}, {}, 4},
      {"R_Vmax", 2050, 387, F_M1, {}, V, R0(R_Vmax),
       {"", "MinMax_MH0", "Vmax_MH1", "Vmax_MH2", "Vmax_PRSV1", "", "Vmax_VDI", "CO2_Vmax"},
       {}, {}, 5},
      {"R_Psatmin", 2060, 388, F_M1, {}, P, R0(R_Psatmin),
       {"", "MinMax_MH0", "Psatmin_MH1", "Psatmin_MH2", "Psatmin_PRSV1", "Psatmin_MBWR",
        "Psatmin_VDI", "CO2_Psatmin"}, {}, {}, 6},
      {"R_Psatmax", 2070, 389, F_M1, {}, P, R0(R_Psatmax),
       {"", "MinMax_MH0", "Psatmax_MH1", "Psatmax_MH2", "Psatmax_PRSV1", "Psatmax_MBWR",
        "Psatmax_VDI", "CO2_Psatmax"}, {}, {}, 7},
      {"R_Pgasmax", 2070, 390, F_M1, {}, P, R0(R_Pgasmax),
       {"", "MinMax_MH0", "Pgasmax_MH1", "Pgasmax_MH2", "Pgasmax_PRSV1", "Pgasmax_MBWR",
        "Pgasmax_VDI", "CO2_Pgasmax"}, {}, {}, 7},
      {"R_PmaxT", 20701, 390, F_M1, {T}, P, R1(R_PmaxT),
       {"", "MinMax_MH0", "Pgasmax_MH1", "Pgasmax_MH2", "Pgasmax_PRSV1", "Pgasmax_MBWR",
        "PmaxT_VDI", "CO2_PmaxT"}, {{K(6) | K(7), 0, "K"}}, {}, 7},
      {"R_MOLW", 2080, 392, F_M1, {}, MW, R0(R_MOLW),
       {"", "Molw_MH0", "MOLW_MH1", "MOLW_MH2", "MOLW_PRSV1", "MOLW_MBWR", "MOLW_VDI",
        "CO2_MOLW"}},
      {"R_Tcrit", 2090, 393, F_M1, {}, T, R0(R_Tcrit),
       {"", "Tcrit_MH0", "Tcrit_MH1", "Tcrit_MH2", "Tcrit_PRSV1", "Tcrit_MBWR", "Tcrit_VDI",
        "CO2_Tcrit"}},
      {"R_Pcrit", 2100, 394, F_M1, {}, P, R0(R_Pcrit),
       {"", "Pcrit_MH0", "Pcrit_MH1", "Pcrit_MH2", "Pcrit_PRSV1", "Pcrit_MBWR", "Pcrit_VDI",
        "CO2_Pcrit"}},
      {"R_Vcrit", 2110, 395, F_M1, {}, V, R0(R_Vcrit),
       {"", "Vcrit_MH0", "Vcrit_MH1", "Vcrit_MH2", "Vcrit_PRSV1", "Vcrit_MBWR", "Vcrit_VDI",
        "CO2_Vcrit"}},
  };
  // The transport-correlation limits: record fields 1..10 for MH1..MBWR, in C.
  const struct {
    // Holds just what varies between the ten limits. The two surface-tension limits are irregular:
    // they reuse the numbers 2160 and 2170 and the VDI and CO2 routines of the liquid conductivity
    // limits, but for MH0 they go to MinMax_MH0 outputs 1 and 2.
    const char* name;
    int number, routine;
    Call call;
    const char *mh0, *vdi, *co2;
    int mh0Out, field;
  } lim[] = {
      {"R_DVTliqmin", 2120, 396, R0(R_DVTliqmin), "DVTliqmin_MH0", "DVTliqmin_VDI", "CO2_DVTliqmin", 0, 1},
      {"R_DVTliqmax", 2130, 397, R0(R_DVTliqmax), "DVTliqmax_MH0", "DVTliqmax_VDI", "CO2_DVTliqmax", 0, 2},
      {"R_DVTgasmin", 2140, 398, R0(R_DVTgasmin), "DVTgasmin_MH0", "DVTgasmin_VDI", "CO2_DVTgasmin", 0, 3},
      {"R_DVTgasmax", 2150, 399, R0(R_DVTgasmax), "DVTgasmax_MH0", "DVTgasmax_VDI", "CO2_DVTgasmax", 0, 4},
      {"R_TCTliqmin", 2160, 400, R0(R_TCTliqmin), "TCTliqmin_MH0", "TCTliqmin_VDI", "CO2_TCTliqmin", 0, 5},
      {"R_TCTliqmax", 2170, 401, R0(R_TCTliqmax), "TCTliqmax_MH0", "TCTliqmax_VDI", "CO2_TCTliqmax", 0, 6},
      {"R_TCTgasmin", 2180, 402, R0(R_TCTgasmin), "TCTgasmin_MH0", "TCTgasmin_VDI", "CO2_TCTgasmin", 0, 7},
      {"R_TCTgasmax", 2190, 403, R0(R_TCTgasmax), "TCTgasmax_MH0", "TCTgasmax_VDI", "CO2_TCTgasmax", 0, 8},
      {"R_STTliqmin", 2160, 404, R0(R_STTliqmin), "MinMax_MH0", "TCTliqmin_VDI", "CO2_TCTliqmin", 1, 9},
      {"R_STTliqmax", 2170, 405, R0(R_STTliqmax), "MinMax_MH0", "TCTliqmax_VDI", "CO2_TCTliqmax", 2, 10},
  };
  for (const auto& l : lim) {
    // Kinds 2 to 5 all expect the same ConstRecordLimits call, so the routine name can't tell the
    // ten limits apart; the record field does. The override is needed because the record holds C
    // while these kinds otherwise work in K. Field 3 read as 3 C must come back as 3 * 9 / 5 + 32
    // = 37.4 F.
    Row row{l.name, l.number, l.routine, F_ERR, {}, T, l.call,
            {"", l.mh0, "ConstRecordLimits", "ConstRecordLimits", "ConstRecordLimits",
             "ConstRecordLimits", l.vdi, l.co2},
            {{kRec, 3, "C"}}};
    // Set by name, since by position the order field would have to be written out first.
    row.mh0Out = l.mh0Out;
    row.recField = l.field;
    r.push_back(row);
  }

  // Many transport routines take their temperature in C even where the kind otherwise uses K, and
  // VDI is the exception that stays with K. For MH0 and CO2, whose own unit is C already, the
  // override changes nothing.
  const unsigned notVDI = ALL & ~K(6);
  // Where two routines are listed, both fakes return the same number. A mix by vapour fraction
  // then gives that number again, but a difference, as in R_DHlqgsT for VDI and CO2, gives zero;
  // diffKinds marks those. An order of "10" says that the model takes the two inputs swapped, and
  // "02" that it takes the first and third and leaves the pressure out.
  std::vector<Row> more = {
      // ---- saturated liquid
      {"R_TsatliqP", 3010, 406, F_ERR, {P}, T, R1(R_TsatliqP),
       {"", "Tsat_MH0", "TsatliqP_MH1", "TsatliqP_MH2", "TsatliqP_PRSV1", "TsatliqP_MBWR",
        "TsatP_VDI", "CO2_Tsat_p"}},
      {"R_TsatliqH", 3020, 407, F_ERR, {H}, T, R1(R_TsatliqH),
       {"", "TliqH_MH0", "TsatliqH_MH1", "TsatliqH_MH2", "TsatliqH_PRSV1", "TsatliqH_MBWR", "",
        ""}},
      {"R_TsatliqS", 3030, 408, F_ERR, {S}, T, R1(R_TsatliqS),
       {"", "TliqS_MH0", "TsatliqS_MH1", "TsatliqS_MH2", "TsatliqS_PRSV1", "TsatliqS_MBWR", "",
        ""}},
      {"R_PsatliqT", 3040, 409, F_M1, {T}, P, R1(R_PsatliqT),
       {"", "Psat_MH0", "PsatliqT_MH1", "PsatliqT_MH2", "PsatliqT_PRSV1", "PsatliqT_MBWR",
        "PsatT_VDI", "CO2_Psat_t"}},
      {"R_HsatliqT", 3050, 410, F_ERR, {T}, H, R1(R_HsatliqT),
       {"", "Hliq_MH0", "HsatliqT_MH1", "HsatliqT_MH2", "HsatliqT_PRSV1", "HsatliqT_MBWR",
        "HsatliqT_VDI", "CO2_HsatLiq_t"}},
      {"R_SsatliqT", 3060, 411, F_ERR, {T}, S, R1(R_SsatliqT),
       {"", "Sliq_MH0", "SsatliqT_MH1", "SsatliqT_MH2", "SsatliqT_PRSV1", "SsatliqT_MBWR",
        "SsatliqT_VDI", "CO2_SsatLiq_t"}},
      {"R_VsatliqT", 3070, 412, F_M1, {T}, V, R1(R_VsatliqT),
       {"", "Vliq_MH0", "VsatliqT_MH1", "VsatliqT_MH2", "VsatliqT_PRSV1", "VsatliqT_MBWR",
        "VsatliqT_VDI", "CO2_VsatLiq_t"}},
      {"R_CPsatliqT", 3080, 413, F_M1, {T}, CP, R1(R_CPsatliqT),
       {"", "CPliq_MH0", "CPsatliqT_MH1", "CPsatliqT_MH2", "CPsatliqT_PRSV1", "CPsatliqT_MBWR",
        "CPsatliqT_VDI", "CO2_CPsatLiq_t"}},
      {"R_TCsatliqT", 3090, 414, F_ERR, {T}, TC, R1(R_TCsatliqT),
       {"", "TCsatliqT_MH0", "TCsatliqT_MH1", "TCsatliqT_MH2", "TCsatliqT_PRSV1",
        "TCsatliqT_MBWR", "TCsatliqT_VDI", "CO2_TCsatLiq2_t"},
       {{notVDI, 0, "C"}}},
      {"R_DVsatliqT", 3100, 415, F_0, {T}, DV, R1(R_DVsatliqT),
       {"", "DVsatliqT_MH0", "DVsatliqT_MH1", "DVsatliqT_MH2", "DVsatliqT_PRSV1",
        "DVsatliqT_MBWR", "DVsatliqT_VDI", "CO2_DvSatLiq2_t"},
       {{notVDI, 0, "C"}, {K(3), 3, "cP"}}},
      {"R_STsatliqT", 3110, 416, F_0, {T}, ST, R1(R_STsatliqT),
       {"", "STliq_MH0", "STsatliqT_MH1", "STsatliqT_MH2", "STsatliqT_PRSV1", "STsatliqT_MBWR",
        "STsatliqT_VDI", "CO2_ST_t2x"},
       {{ALL, 0, "C"}}},
      // ---- saturated gas
      {"R_TsatgasP", 5010, 434, F_ERR, {P}, T, R1(R_TsatgasP),
       {"", "Tsat_MH0", "TsatgasP_MH1", "TsatgasP_MH2", "TsatgasP_PRSV1", "TsatgasP_MBWR",
        "TsatP_VDI", "CO2_Tsat_p"}},
      {"R_TsatgasS", 5020, 435, F_ERR, {S}, T, R1(R_TsatgasS),
       {"", "TsatgasS_MH0", "TsatgasS_MH1", "TsatgasS_MH2", "TsatgasS_PRSV1", "TsatgasS_MBWR",
        "", ""}},
      {"R_PsatgasT", 5040, 437, F_M1, {T}, P, R1(R_PsatgasT),
       {"", "Psat_MH0", "PsatgasT_MH1", "PsatgasT_MH2", "PsatgasT_PRSV1", "PsatgasT_MBWR",
        "PsatT_VDI", "CO2_Psat_t"}},
      {"R_HsatgasT", 5050, 438, F_ERR, {T}, H, R1(R_HsatgasT),
       {"", "Hsatgas_MH0", "HsatgasT_MH1", "HsatgasT_MH2", "HsatgasT_PRSV1", "HsatgasT_MBWR",
        "HsatgasT_VDI", "CO2_HsatGas_t"}},
      {"R_SsatgasT", 5060, 439, F_ERR, {T}, S, R1(R_SsatgasT),
       {"", "Ssatgas_MH0", "SsatgasT_MH1", "SsatgasT_MH2", "SsatgasT_PRSV1", "SsatgasT_MBWR",
        "SsatgasT_VDI", "CO2_SsatGas_t"}},
      {"R_VsatgasT", 5070, 440, F_M1, {T}, V, R1(R_VsatgasT),
       {"", "Vsatgas_MH0", "VsatgasT_MH1", "VsatgasT_MH2", "VsatgasT_PRSV1", "VsatgasT_MBWR",
        "VsatgasT_VDI", "CO2_VsatGas_t"}},
      {"R_CPsatgasT", 5080, 441, F_M1, {T}, CP, R1(R_CPsatgasT),
       {"", "CPsatgas_MH0", "CPsatgasT_MH1", "CPsatgasT_MH2", "CPsatgasT_PRSV1",
        "CPsatgasT_MBWR", "CPsatgasT_VDI", "CO2_CPsatGas_t"}},
      {"R_TCsatgasT", 5090, 442, F_0, {T}, TC, R1(R_TCsatgasT),
       {"", "TCsatgasT_MH0", "TCsatgasT_MH1", "TCsatgasT_MH2", "TCsatgasT_PRSV1",
        "TCsatgasT_MBWR", "TCsatgasT_VDI", "CO2_TCsatGas2_t"},
       {{notVDI, 0, "C"}}},
      {"R_DVsatgasT", 5100, 443, F_0, {T}, DV, R1(R_DVsatgasT),
       {"", "DVsatgasT_MH0", "DVsatgasT_MH1", "DVsatgasT_MH2", "DVsatgasT_PRSV1",
        "DVsatgasT_MBWR", "DVsatgasT_VDI", "CO2_DvSatGas2_t"},
       {{K(1) | K(2) | K(4) | K(5) | K(7), 0, "C"}}},
      // ---- two-phase
      {"R_HlqgsTX", 4010, 424, F_ERR, {T, X}, H, R2(R_HlqgsTX),
       {"", "Hlqgs_MH0", "HlqgsTX_MH1", "HlqgsTX_MH2", "HlqgsTX_PRSV1", "HlqgsTX_MBWR",
        "HlqgsTX_VDI", "CO2_Hlqgs_tx"}},
      {"R_XlqgsTH", 4020, 426, F_M1, {T, H}, X, R2(R_XlqgsTH),
       {"", "Xlqgs_MH0", "XlqgsTH_MH1", "XlqgsTH_MH2", "XlqgsTH_PRSV1", "XlqgsTH_MBWR",
        "XlqgsTH_VDI", "CO2_Xlqgs_th"}},
      {"R_DHlqgsT", 4030, 428, F_M1, {T}, H, R1(R_DHlqgsT),
       {"", "DHlqgs_MH0", "DHlqgsT_MH1", "DHlqgsT_MH2", "DHlqgsT_PRSV1", "DHlqgsT_MBWR",
        "HsatgasT_VDI,HsatliqT_VDI", "CO2_HsatGas_t,CO2_HsatLiq_t"},
       {}, {}, 0, 0, K(6) | K(7)},
      {"R_DHlqgsP", 4040, 429, F_M1, {P}, H, R1(R_DHlqgsP),
       {"", "Tsat_MH0,DHlqgs_MH0", "DHlqgsP_MH1", "DHlqgsP_MH2", "DHlqgsP_PRSV1",
        "DHlqgsP_MBWR", "HsatgasP_VDI,HsatliqP_VDI", "CO2_HsatGas_p,CO2_HsatLiq_p"},
       {}, {}, 0, 0, K(6) | K(7)},
      {"R_SlqgsTX", 4050, 430, F_ERR, {T, X}, S, R2(R_SlqgsTX),
       {"", "Slqgs_MH0", "SlqgsTX_MH1", "SlqgsTX_MH2", "SlqgsTX_PRSV1", "SlqgsTX_MBWR",
        "SsatliqT_VDI,SsatgasT_VDI", "CO2_SsatLiq_t,CO2_SsatGas_t"}},
      {"R_SlqgsTH", 4060, 432, F_ERR, {T, H}, S, R2(R_SlqgsTH),
       {"", "SlqgsH_MH0", "SlqgsTH_MH1", "SlqgsTH_MH2", "SlqgsTH_PRSV1", "SlqgsTH_MBWR", "",
        ""}},
      // ---- superheated gas
      {"R_TgasHP", 6010, 450, F_ERR, {H, P}, T, R2(R_TgasHP),
       {"", "TgasH_MH0", "TgasHP_MH1", "TgasHP_MH2", "TgasHP_PRSV1", "TgasHP_MBWR",
        "TgasHP_VDI", "CO2_T_hp"}},
      {"R_TgasSP", 6020, 451, F_ERR, {S, P}, T, R2(R_TgasSP),
       {"", "TgasS_MH0", "TgasSP_MH1", "TgasSP_MH2", "TgasSP_PRSV1", "TgasSP_MBWR",
        "TgasSP_VDI", "CO2_T_sp"}},
      {"R_TgasVP", 6030, 452, F_ERR, {V, P}, T, R2(R_TgasVP),
       {"", "TgasV_MH0", "TgasVP_MH1", "TgasVP_MH2", "TgasVP_PRSV1", "TgasVP_MBWR",
        "TgasVP_VDI", "CO2_T_vp"}},
      {"R_TgasSV", 6040, 453, F_ERR, {S, V}, T, R2(R_TgasSV),
       {"", "TgasSV_MH0", "TgasSV_MH1", "TgasSV_MH2", "TgasSV_PRSV1", "TgasSV_MBWR", "", ""}},
      {"R_PgasTV", 6050, 454, F_M1, {T, V}, P, R2(R_PgasTV),
       {"", "Pgas_MH0", "PgasTV_MH1", "PgasTV_MH2", "PgasTV_PRSV1", "PgasTV_MBWR",
        "PgasTV_VDI", "CO2_Pgas_vt"},
       {}, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "10"}},
      {"R_dPgasdvTV", 60501, 455, F_M1, {T, V}, P, R2(R_dPgasdvTV),
       {"", "dpdvgas_MH0", "dPgasdvTV_MH1", "dPgasdvTV_MH2", "dPgasdvTV_PRSV1",
        "dPgasdvTV_MBWR", "dPgasdvTV_VDI", "CO2_dPdv_vt"},
       {}, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "10"}},
      {"R_PgasTS", 6060, 456, F_M1, {T, S}, P, R2(R_PgasTS),
       {"", "PgasS_MH0", "PgasTS_MH1", "PgasTS_MH2", "PgasTS_PRSV1", "PgasTS_MBWR",
        "PgasTS_VDI", "CO2_P_st"},
       {}, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "10"}},
      {"R_HgasTP", 6070, 457, F_ERR, {T, P}, H, R2(R_HgasTP),
       {"", "Hgas_MH0", "HgasTP_MH1", "HgasTP_MH2", "HgasTP_PRSV1", "HgasTP_MBWR",
        "HgasTP_VDI", "CO2_Hgas_tp"}},
      {"R_HgasSP", 6080, 458, F_ERR, {S, P}, H, R2(R_HgasSP),
       {"", "HgasS_MH0", "HgasSP_MH1", "HgasSP_MH2", "HgasSP_PRSV1", "HgasSP_MBWR",
        "HgasSP_VDI", "CO2_Hgas_sp"}},
      {"R_HgasTV", 6090, 459, F_ERR, {T, V}, H, R2(R_HgasTV),
       {"", "HgasV_MH0", "HgasTV_MH1", "HgasTV_MH2", "HgasTV_PRSV1", "HgasTV_MBWR",
        "HgasTV_VDI", "CO2_Hgas_vt"},
       {}, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "10"}},
      {"R_SgasTP", 6100, 460, F_ERR, {T, P}, S, R2(R_SgasTP),
       {"", "Sgas_MH0", "SgasTP_MH1", "SgasTP_MH2", "SgasTP_PRSV1", "SgasTP_MBWR",
        "SgasTP_VDI", "CO2_Sgas_tp"}},
      {"R_SgasTV", 6110, 461, F_ERR, {T, V}, S, R2(R_SgasTV),
       {"", "SgasV_MH0", "SgasTV_MH1", "SgasTV_MH2", "SgasTV_PRSV1", "SgasTV_MBWR",
        "SgasTV_VDI", "CO2_Sgas_vt"},
       {}, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "10"}},
      {"R_VgasTP", 6120, 462, F_M1, {T, P}, V, R2(R_VgasTP),
       {"", "Vgas_MH0", "VgasTP_MH1", "VgasTP_MH2", "VgasTP_PRSV1", "VgasTP_MBWR",
        "VgasTP_VDI", "CO2_Vgas_tp"}},
      {"R_CPgasTP", 6130, 463, F_M1, {T, P}, CP, R2(R_CPgasTP),
       {"", "CPgas_MH0", "CPgasTP_MH1", "CPgasTP_MH2", "CPgasTP_PRSV1", "CPgasTP_MBWR",
        "CPgasTP_VDI", "CO2_CP_tp"}},
      {"R_wxTP", 6130, -1, F_M1, {T, P}, RAW, R2(R_wxTP),
       {"", "", "", "", "", "", "", "CO2_W_tp"}},
      {"R_kappaTP", 6130, -1, F_M1, {T, P}, RAW, R2(R_KappaTP),
       {"", "", "", "", "", "", "", "CO2_Kappa_tp"}},
      {"R_VexpTP", 6130, -1, F_M1, {T, P}, RAW, R2(R_VexpTP),
       {"", "", "", "", "", "", "", "CO2_Vexp_tp"}},
      // ---- any phase
      {"R_TxHP", 7010, 468, F_ERR, {H, P}, T, R2(R_TxHP),
       {"", "TxH_MH0", "TxHP_MH1", "TxHP_MH2", "TxHP_PRSV1", "TxHP_MBWR", "TxHP_VDI",
        "CO2_TxHP"}},
      {"R_TxSP", 7020, 469, F_ERR, {S, P}, T, R2(R_TxSP),
       {"", "TxS_MH0", "TxSP_MH1", "TxSP_MH2", "TxSP_PRSV1", "TxSP_MBWR", "TxSP_VDI",
        "CO2_TxSP"}},
      {"R_HxSP", 7030, 470, F_ERR, {S, P}, H, R2(R_HxSP),
       {"", "HxS_MH0", "HxSP_MH1", "HxSP_MH2", "HxSP_PRSV1", "HxSP_MBWR", "HxSP_VDI",
        "CO2_H_sp"}},
      {"R_HxVT", 7040, 471, F_ERR, {V, T}, H, R2(R_HxVT),
       {"", "HxV_MH0", "HxVT_MH1", "HxVT_MH2", "HxVT_PRSV1", "HxVT_MBWR", "HxVT_VDI",
        "CO2_H_vt"},
       {{K(6), 0, "dm3/kg"}}},
      {"R_SxVT", 70401, 473, F_ERR, {V, T}, S, R2(R_SxVT),
       {"", "SxV_MH0", "SxVT_MH1", "SxVT_MH2", "SxVT_PRSV1", "SxVT_MBWR", "SxVT_VDI",
        "CO2_S_vt"},
       {{K(6), 0, "dm3/kg"}}},
      {"R_PxVT", 70401, 472, F_ERR, {V, T}, P, R2(R_PxVT),
       {"", "PxV_MH0", "PxVT_MH1", "PxVT_MH2", "PxVT_PRSV1", "PxVT_MBWR", "PxVT_VDI",
        "CO2_P_vt"},
       {{K(6), 0, "dm3/kg"}}},
      {"R_HxTPX", 7050, 475, F_ERR, {T, P, X}, H, R3(R_HxTPX),
       {"", "Hx_MH0", "HxTPX_MH1", "HxTPX_MH2", "HxTPX_PRSV1", "HxTPX_MBWR", "HxTPX_VDI",
        "CO2_HxTPX"}},
      {"R_SxTH", 7060, 476, F_ERR, {T, H}, S, R2(R_SxTH),
       {"", "SxTH_MH0", "SxTH_MH1", "SxTH_MH2", "SxTH_PRSV1", "SxHP_MBWR", "SxTH_VDI",
        "CO2_S_th"}},
      {"R_SxTPX", 7070, 477, F_ERR, {T, P, X}, S, R3(R_SxTPX),
       {"", "Sx_MH0", "SxTPX_MH1", "SxTPX_MH2", "SxTPX_PRSV1", "SxTPX_MBWR",
        "SsatliqT_VDI,SsatgasT_VDI", "CO2_SsatLiq_t,CO2_SsatGas_t"}},
      {"R_SxHP", 7120, 478, F_ERR, {H, P}, S, R2(R_SxHP),
       {"", "", "", "", "", "", "SxHP_VDI", "CO2_S_hp"}},
      {"R_VxTPX", 7080, 479, F_M1, {T, P, X}, V, R3(R_VxTPX),
       {"", "Vx_MH0", "VxTPX_MH1", "VxTPX_MH2", "VxTPX_PRSV1", "VxTPX_MBWR",
        "VsatliqT_VDI,VsatgasT_VDI", "CO2_VsatLiq_t,CO2_VsatGas_t"}},
      {"R_CPxTPX", 7090, 480, F_M1, {T, P, X}, CP, R3(R_CPxTPX),
       {"", "CPx_MH0", "CPxTPX_MH1", "CPxTPX_MH2", "CPxTPX_PRSV1", "CPxTPX_MBWR",
        "CPsatliqT_VDI,CPsatgasT_VDI", "CO2_CPsatLiq_t,CO2_CPsatGas_t"}},
      {"R_TCxTPX", 7100, 481, F_0, {T, P, X}, TC, R3(R_TCxTPX),
       {"", "TCx_MH0", "TCxTX_MH1", "TCxTX_MH2", "TCxTX_PRSV1", "TCxTX_MBWR", "",
        "CO2_TCsatLiq_t,CO2_TCsatGas_t"},
       {{ALL, 0, "C"}}, {nullptr, "02", "02", "02", "02", "02", nullptr, nullptr}},
      {"R_DVxTPX", 7110, 482, F_0, {T, P, X}, DV, R3(R_DVxTPX),
       {"", "DVx_MH0", "DVxTX_MH1", "DVxTX_MH2", "DVxTX_PRSV1", "DVxTX_MBWR", "",
        "CO2_DvSatLiq_t,CO2_DvSatGas_t"},
       {{ALL, 0, "C"}}, {nullptr, "02", "02", "02", "02", "02", nullptr, nullptr}},
      // ---- gas transport (options as left by the selection: 5 and 3)
      {"R_TCgasDiluteT", 6150, -1, F_0, {T}, TC, R1(R_TCgasDiluteT),
       {"", "TCgasDiluteT_MH0", "TCgasDiluteT_MH1", "TCgasDiluteT_MH2", "TCgasDiluteT_PRSV1",
        "TCgasDiluteElyHanleyT_MBWR", "TCgasDiluteT_VDI", "CO2_TcDilute_t"},
       {{K(1) | K(7), 0, "K"}, {K(4), 0, "C"}}},
      {"R_DVgasDiluteT", 6150, 466, F_0, {T}, DV, R1(R_DVgasDiluteT),
       {"", "DVgasDiluteT_MH0", "DVgasLowPres_MH1", "DVgasDiluteT_MH2", "DVgasDiluteT_PRSV1",
        "DVgasLowPres_MBWR", "DVgasDiluteT_VDI", "CO2_DvDilute_t"},
       {{K(1) | K(7), 0, "K"}, {K(4), 0, "C"}, {K(3), 3, "cP"}}},
      {"R_DVgasTP", 6150, 465, F_9999, {T, P}, DV, R2(R_DVgasTP),
       {"", "DVgasBruleStarling_MH0", "DVgasBruleStarling_MH1", "DVgasBruleStarling_MH2",
        "DVgasBruleStarling_PRSV1", "DVgasBruleStarling_MBWR", "DVgasTP_VDI", "CO2_Dv_tp"},
       {{K(3), 3, "cP"}}},
      {"R_TCgasTP", 6140, 464, F_9999, {T, P}, TC, R2(R_TCgasTP),
       {"", "TCgasElyHanleyTP_MH0", "TCgasElyHanleyTP_MH1", "TCgasElyHanleyTP_MH2",
        "TCgasElyHanleyTP_PRSV1", "TCgasElyHanleyTP_MBWR", "TCgasTP_VDI", "CO2_Tc_tp"}},
      {"R_DVliqTP", 7120, 483, F_0, {T, P}, DV, R2(R_DVliqTP),
       {"", "DVsatliqT_MH0", "", "", "", "", "DVliqTP_VDI", "CO2_Dv_tp"}},
  };
  r.insert(r.end(), more.begin(), more.end());
  return r;
}

// Shared setup for the tests below, on top of the fixture that provides the recording fakes.
class Dispatch : public HxFakeTest {
 protected:
  // Puts the library into a known state with one kind selected, English units set, no error
  // pending and no calls recorded. The order counts: the error value is set after the reset so
  // that the reset can't undo it, and the records are cleared last so that calls made while
  // selecting don't pass for calls of the function under test. The ASSERT leaves only this helper;
  // the calling test goes on after a failure here.
  void select(int kind) {
    hxlibResetState();
    hxlibErrorValue = kErrorValue;
    R_SelRefr(kRowOfKind[kind]);
    ErrorReset();  // row 0 leaves its selection error recorded
    ASSERT_EQ(R_SetUnitSystem("ENGLISH"), 0);
    g_fakeCalls.clear();
  }
};

TEST_F(Dispatch, EveryFunctionAgainstEveryKind) {
  // Differs from the fixed failure values 0, -1 and -9999 and from the error value, so an answer
  // from a model can't be mistaken for a failure.
  g_fakeReturn = 2.0;
  // The loop keeps the returned vector alive until it ends, so the reference to a row stays valid.
  for (const Row& r : rows()) {
    // A vapour fraction inside the wet region, other inputs well apart.
    double inputs[3] = {50, 30, 20};
    // The position of the vapour fraction varies: R_HlqgsTX has it second, R_HxTPX third. The
    // latter is therefore called with 50 F, 30 psia and 0.5.
    for (std::size_t i = 0; i < r.in.size(); ++i)
      if (r.in[i] == X) inputs[i] = 0.5;
    // Kind 0 is the case where the selection fails. Its routine entry is empty in every row, so
    // each function must refuse it.
    for (int kind = 0; kind <= 7; ++kind) {
      SCOPED_TRACE(std::string(r.name) + " kind " + std::to_string(kind));
      // Selecting anew for each pair keeps an error, a recorded call or an option left by one
      // function from reaching the next.
      select(kind);
      const double result = r.call(inputs[0], inputs[1], inputs[2]);

      // Number and name are checked before the branch on served and unserved kinds, because a
      // refused call must leave them too.
      EXPECT_EQ(hxlibRoutineNo, r.number);
      EXPECT_EQ(hxlibRoutineName, r.name);
      const std::vector<std::string> expected = split(r.routines[kind]);
      // For an unserved kind the refusal must come before any model routine runs, must be recorded
      // as a "not available" error, and must return the function's own failure value unconverted.
      if (expected.empty()) {
        EXPECT_TRUE(g_fakeCalls.empty());
        EXPECT_EQ(R_Status(), 1);
        EXPECT_EQ(LastErrorIndex(), HXERR_AVAIL);
        EXPECT_EQ(result, failValue(r.fail));
        continue;
      }
      EXPECT_EQ(R_Status(), 0);
      // This has to be an ASSERT: the expected list is not empty here, so equality guarantees the
      // first recorded call that is read below. A mismatch ends the whole test, including the rows
      // still to come.
      ASSERT_EQ(fakeCallNames(), expected);

      // Arguments handed to the first model routine, in model units.
      std::vector<double> model;
      // Works out the arguments in the public function's order, each in the unit its model
      // expects. For R_HgasTP and kind 2, 50 F becomes 283.15 K and 30 psia becomes 206.84271 kPa.
      for (std::size_t i = 0; i < r.in.size(); ++i)
        model.push_back(conv(r.in[i], inputs[i], callerUnit(r.in[i]),
                             unitFor(r, kind, static_cast<int>(i), r.in[i])));
      std::vector<double> want;
      // Each character is an index into the converted inputs. With "10", R_PgasTV for CO2 expects
      // volume and then temperature; with "02", R_TCxTPX expects temperature and vapour fraction.
      // A null entry keeps the public order.
      if (r.order[kind]) {
        for (const char* c = r.order[kind]; *c; ++c) want.push_back(model[*c - '0']);
      } else {
        want = model;
      }
      // Just the first call is compared. In a chain such as Tsat_MH0 followed by DHlqgs_MH0, the
      // second argument comes from the first answer rather than from the caller.
      const std::vector<double>& got = g_fakeCalls[0].args;
      // A model routine may record fewer arguments than the public function was given; the leading
      // ones are then compared. More than expected is an error, and would also run past the end of
      // want.
      ASSERT_LE(got.size(), want.size());
      // The tolerance is relative, with a small absolute part so that an expected value of zero
      // can still match.
      for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9 * std::fabs(want[i]) + 1e-12) << "argument " << i;

      // The call stack holds the function's frame with the caller's inputs.
      EXPECT_EQ(g_fakeCalls[0].top, r.routine);
      // Functions with routine -1 push no frame and have no table entry to index. For the rest the
      // frame must hold the inputs exactly as the caller gave them, before conversion, hence the
      // comparison without tolerance.
      if (r.routine >= 0) {
        for (int i = 0; i < RoutineTable[r.routine].nargs; ++i)
          EXPECT_EQ(g_fakeCalls[0].frameArgs[i], inputs[i]);
      }
      // Depth -1 is the empty stack: the function must have removed its own frame before
      // returning.
      EXPECT_EQ(CallDepth(), -1);

      // The result, converted from the model's unit.
      double value = g_fakeReturn;
      // Here each output is expected to carry its own index, so picking the wrong one shows. For
      // R_Tsatmax, output 2 read as 2 C must come back as 35.6 F.
      if (kind == 1 && r.mh0Out) value = r.mh0Out;
      // The same scheme for the record: the field number is the value expected from it, but for
      // kinds 2 to 5 only. VDI and CO2 still answer with the common fake value.
      if (r.recField && (kRec & K(kind))) value = r.recField;
      // Argument index 3 asks unitFor for the result's unit. For R_DVsatliqT and kind 3 the 2.0 is
      // in cP, so 0.002 Ns/m2 / 1.48816 gives about 0.001344 lbm/ft-s.
      double expectedResult =
          r.out == RAW ? value : conv(r.out, value, unitFor(r, kind, 3, r.out), callerUnit(r.out));
      // Two equal model answers subtracted leave zero in any unit. The order of the subtraction is
      // therefore not tested here, only the two calls and their order.
      if (r.diffKinds & K(kind)) expectedResult = 0;
      EXPECT_NEAR(result, expectedResult, 1e-9 * std::fabs(expectedResult) + 1e-12);
    }
  }
}

// Calls every function without select, so neither a refrigerant nor English units have been set by
// the test. The inputs don't matter, because each call has to fail before they are used by a
// model.
TEST_F(Dispatch, BeforeAnySelectionEveryFunctionIsNotAvailable) {
  // Needed here because select, which sets it for the other tests, is not called.
  hxlibErrorValue = kErrorValue;
  // Options as a selection leaves them (option 0 would route through the
  // saturated-gas functions first).
  R_SetDVgasCorr(5);
  // The second of the two options; both must be in place before the loop, since the gas transport
  // functions choose their route by them.
  R_SetTCgasCorr(3);
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.name);
    // Cleared for each row so that a stray model call is reported under the function that made it.
    g_fakeCalls.clear();
    const double result = r.call(1, 2, 0.5);
    EXPECT_EQ(R_Status(), 1);
    EXPECT_EQ(result, failValue(r.fail));
    EXPECT_TRUE(g_fakeCalls.empty());
    char msg[128];
    // The message names the routine found from the number, not the row's name, since several
    // functions share a number and the number alone decides the text.
    R_Message(msg, sizeof msg);
    EXPECT_EQ(std::string(msg), std::string("Error in routine ") + RoutineNameOfNumber(r.number) +
                                    " => Not available");
  }
}

// A model without a routine for a function: the entry left null fails as
// an unserved kind does.
TEST_F(Dispatch, NullEntriesFailLikeUnservedKinds) {
  // The entries are cleared after the selection, so the test also shows that the model table is
  // consulted at the time of the call.
  select(2);
  hxModelMH1.HgasTP_MH1 = nullptr;
  // Clearing this one entry takes away the source of all ten transport-correlation limits for this
  // kind; R_DVTgasmax stands for them.
  hxModelMH1.ConstRecordLimits = nullptr;
  EXPECT_EQ(R_HgasTP(1, 2), kErrorValue);
  EXPECT_EQ(R_Status(), 1);
  EXPECT_EQ(R_DVTgasmax(), kErrorValue);
  EXPECT_EQ(R_Status(), 1);
  // Selecting again also resets the state and the error left by the calls above, so the status
  // checked next belongs to R_Tsatmin.
  select(1);
  hxModelMH0.MinMax_MH0 = nullptr;
  // The failure value of R_Tsatmin is 0, which could also be a temperature, so only the status
  // check after it tells the failure apart from an answer.
  EXPECT_EQ(R_Tsatmin(), 0);
  EXPECT_EQ(R_Status(), 1);
}

}  // namespace
