/*
 * Turns the components chosen by the user into the numeric records in calc_comp that a line
 * calculation works on. calc_build_line clears the records, puts the inlet state from calc_sys
 * into record 0, converts each component struct through comp_from_struct, and finally computes the
 * mass fluxes from the diameters just read. For a single component it also chooses whether sizing
 * starts from a pressure drop or a velocity. That choice is remembered under a key of type and
 * variant in function-local statics, so it is made again only when the key changes or is
 * forgotten. The cycle points, pressures and recommended values in calc_sys must be filled
 * beforehand.
 */
#include "calc_line.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "BVErrZel.h"
#include "BVList.h"
#include "BVShell.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "app_struct_get.h"
#include "calc_app.h"
#include "calc_check.h"
#include "calc_inputs.h"
#include "calc_march.h"
#include "calc_util.h"
#include "comp_class.h"
#include "comp_db.h"

namespace {

// Type and variant for which the sizing basis was last chosen. It outlives a single calculation,
// so calc_build_line can tell a repeated run from a newly picked component.
std::string& singleKey() {
  static std::string key;
  return key;
}

// A design pressure drop by type name.
struct TypeDrop {
  const char* type;
  double dp;
};

// The types whose design pressure drop is fixed, after the family rules.
const TypeDrop kTypeDrops[] = {
    {"BQ", 0.2},          {"BQ+CUZS", 0.25},    {"BQL", 0.02},       {"BQLX", 0.02},
    {"FEM", 0.02},        {"NAJA", 0.1},        {"NAJAT", 0.1},      {"NAJA+CUZS", 0.1},
    {"NAJAT+CUZS", 0.1},  {"OWD", 0.2},         {"OWD+CUZS", 0.25},  {"OWDL", 0.02},
    {"OWDLX", 0.02},      {"DUL", 0.2},         {"DUP", 0.2},        {"DUR", 0.2},
    {"GIR", 0.1},         {"GIRS", 0.1},        {"CUZ", 0.1},        {"CUZA", 0.15},
    {"NAJ", 0.1},         {"NAJS", 0.05},       {"NAJST", 0.05},     {"BQ-YIP", 0.2},
    {"BQ-EXT", 0.05},     {"OWD-YIP", 0.2},     {"OWD-EXT", 0.05},
};

double getDouble(BVStruct* s, const char* name) { return struct_get_double(s, name); }

// The member of that name, looked up without report.
BVVar* field(BVStruct* s, const char* name) {
  return s ? s->lookupField(BVStr(name), 0) : nullptr;
}

// A number into the member by its ordinary assignment.
void writeDouble(BVStruct* s, const char* name, double value) {
  struct_set_double(s, name, value, 0);
}

// The opening is written back where the component's row fills the member.
void writeOpening(BVStruct* s, double value) {
  BVVar* var = field(s, "OPENING");
  if (var && var->getFlags() != 0) writeDouble(s, "OPENING", value);
}

// Compares the whole type name, so "BQ" does not match "BQ+CUZS"; each combination needs its own
// row in kTypeDrops.
bool typeIs(const LineComponent& rec, const char* name) { return rec.type_id == name; }

}  // namespace

const std::string& calc_single_key() { return singleKey(); }

namespace {

// The component type whose key the next single calculation takes as the one
// last sized; empty when none is to be taken.
std::string& adoptedType() {
  static std::string type;
  return type;
}

// The basis picked for the current key: type, name of the base variable and its value. It stays at
// its default when neither a pressure drop nor a velocity rule applied.
SingleTypeBasis& typeBasis() {
  static SingleTypeBasis basis;
  return basis;
}

// The type, and the variant where it has one, of a record.
std::string singleKeyOf(const LineComponent& rec) {
  std::string key = rec.type_id;
  if (const char* variant = comp_variant_text(&rec)) key += variant;
  return key;
}

}  // namespace

// Clears the key, the adopted type and the basis together, so the next single calculation chooses
// a basis anew and overwrites the base values.
void calc_forget_single_key() {
  singleKey().clear();
  adoptedType().clear();
  typeBasis() = SingleTypeBasis();
}

// Arms a one-time exception: if the next single component has this type, calc_build_line takes
// over its key without choosing a basis, and the present base values survive. A null type leaves
// nothing armed, which equals calc_forget_single_key.
void calc_adopt_single_key(const char* type) {
  singleKey().clear();
  adoptedType() = type ? type : "";
  typeBasis() = SingleTypeBasis();
}

const SingleTypeBasis& calc_single_type_basis() { return typeBasis(); }

// Drops only the pending adoption; the key and the basis already chosen stay valid.
void calc_forget_adopted_type() { adoptedType().clear(); }

namespace {

// An int as "%d" reads it (blanks, one optional sign, digits) into *value;
// the position after it, or null when no digits follow. *inRange is cleared
// for a number beyond the int range.
const char* readTurnsInt(const char* p, long long* value, bool* inRange) {
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return nullptr;
  // Wider than int so that overflow can be seen: growth stops after the first value above INT_MAX,
  // at most about 2.1e10, while the remaining digits are still consumed.
  long long v = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
    if (v <= INT_MAX) v = v * 10 + (*p - '0');  // stops growing once out of range
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) *inRange = false;
  *value = v;
  return p;
}

}  // namespace

// Number of spindle turns from text, 0 for null or when no number leads the text. "5" gives 5. For
// "2+1" the first read stops at the plus sign, the second starts behind it, and the result is 3.
// Without a readable second number the first one counts alone.
int parse_turns(const char* text) {
  if (!text) return 0;
  long long a = 0;
  long long b = 0;
  bool inRange = true;
  const char* rest = readTurnsInt(text, &a, &inRange);
  if (!rest) return 0;
  long long turns = a;
  // Two numbers joined by one character ("2+1"): their sum.
  if (std::strchr(text, '+') && *rest != '\0' && readTurnsInt(rest + 1, &b, &inRange))
    turns = a + b;
  // The sum is tested as well as the parts, since two numbers within the int range can add up to
  // one beyond it.
  if (!inRange || turns > INT_MAX || turns < INT_MIN) {
    bvFatal("parse_turns", "Number error in the spindle turns: %s", text);
    return 0;
  }
  return static_cast<int>(turns);
}

// Design pressure drop in bar for a single component. Answers 1 when a rule or a table row
// applies; otherwise 0, with *dp left at the current calc_sys.base_dp. The order of the tests
// matters: named types and families are decided before the table is searched.
int valve_base_dp(const LineComponent& rec, double* dp) {
  *dp = calc_sys.base_dp;
  double value = 0.0;
  if (comp_is_b3_liquid(&rec)) {
    // The valve takes the full difference between the two cycle pressures: 12 bar condensing and 3
    // bar evaporating give 9 bar.
    value = calc_sys.p_cond - calc_sys.p_evap;
  } else if (typeIs(rec, "PEW")) {
    value = 1.2;
  } else if (typeIs(rec, "PEWA") || typeIs(rec, "LYB")) {
    value = 2.0;
  } else if (typeIs(rec, "LUK")) {
    value = 0.05;
  } else if (comp_is_regulator(&rec)) {
    value = 1.2;
  } else if (comp_is_filter(&rec) || comp_is_stop_valve(&rec) || rec.typ != COMP_VALVE) {
    // Everything that is not a valve ends here too, so only valves can reach the table and answer
    // 0.
    value = 0.02;
  } else {
    bool found = false;
    for (const TypeDrop& row : kTypeDrops)
      if (typeIs(rec, row.type)) {
        value = row.dp;
        found = true;
        break;
      }
    if (!found) return 0;
  }
  *dp = value;
  return 1;
}

// Design velocity for a single component. *vel is set to the recommended velocity even when the
// answer is 0, so the caller's value changes either way; the answer only says whether velocity is
// to be the sizing basis.
int valve_base_vel(LineComponent& rec, double rhoInlet, double* vel) {
  *vel = calc_sys.rec_vel;
  if (comp_is_spring_check(&rec)) {
    // check_vel_rec is handed nothing but the record, so the inlet density has to be stored in it
    // first.
    rec.in.rho = rhoInlet;
    *vel = check_vel_rec(rec);
    return 1;
  }
  if (comp_is_stop_valve(&rec) || comp_is_filter(&rec) || rec.typ != COMP_VALVE) return 1;
  return 0;
}

// Fills the inlet record from the cycle points of the chosen line. Each case sets pressure,
// enthalpy and temperature, and state_complete derives the rest from them and the mass flux. An
// unknown line number leaves the function before any state is set.
void calc_line_inlet(LineComponent& rec, int plantType, int line) {
  const SystemState& S = calc_sys;
  rec.dia = 1000.0;
  // Taken after the diameter is set, because the flux has to belong to this record's own bore.
  rec.mflux = line_mass_flux(rec);
  FluidState& out = rec.out;
  switch (line) {
    case 1:
      rec.typ = INLET_SUBCOOLED_LIQUID;
      out.p = S.p_cond;
      out.h = S.pts[5];
      out.t = S.pts[14];
      break;
    case 2:
      rec.typ = plantType == 1 ? INLET_PUMPED_LIQUID_DRY : INLET_PUMPED_LIQUID;
      out.p = S.pts[18];
      out.h = S.pts[10];
      out.t = S.pts[15];
      break;
    case 3:
      rec.typ = INLET_TWO_PHASE_RETURN;
      out.p = S.pts[19];
      out.h = S.pts[11];
      out.t = S.pts[16];
      break;
    case 4:
      rec.typ = plantType == 1 ? INLET_TWO_PHASE_RETURN : INLET_SUCTION_GAS;
      out.p = S.p_evap;
      out.h = S.pts[1];
      out.t = S.pts[12];
      break;
    case 5:
      rec.typ = INLET_HOT_GAS;
      out.p = S.p_cond;
      out.h = S.pts[2];
      out.t = S.pts[13];
      break;
    default:
      return;
  }
  state_complete(out, rec.mflux);
  // An inlet has no length or resistance of its own, so both of its sides carry the same state.
  rec.in = out;
}

// Must run after the component diameters are read. The count is capped at the record room so that
// the loop cannot run past calc_comp.
void calc_line_fluxes() {
  int n = calc_sys.ncomp;
  if (n > CALC_RECORD_ROOM) n = CALC_RECORD_ROOM;
  for (int i = 0; i < n; ++i) calc_comp[i].mflux = line_mass_flux(calc_comp[i]);
}

// Reads a valve's data into the record, and writes the opening and the opening pressure actually
// used back into the struct. With zeroCoefficients set, undefined K to K5 become 0 so that they
// can enter a formula as absent terms.
void valve_from_struct(LineComponent& rec, BVStruct* s, int zeroCoefficients) {
  SystemState& S = calc_sys;
  rec.dn = struct_get_dn(s, "DN");
  struct Field {
    double* target;
    const char* name;
  };
  const Field limits[] = {
      {&rec.maxdp, "MAXDP"}, {&rec.mindp, "MINDP"}, {&rec.maxp, "MAXP"},   {&rec.minp, "MINP"},
      {&rec.maxt, "MAXT"},   {&rec.mint, "MINT"},   {&rec.maxta, "MAXTA"}, {&rec.minta, "MINTA"},
      {&rec.kvmin, "KVMIN"}, {&rec.kvmax, "KVMAX"}, {&rec.dp0, "DP0"},     {&rec.dp100, "DP100"},
      {&rec.k, "K"},         {&rec.k1, "K1"},       {&rec.k2, "K2"},       {&rec.k3, "K3"},
      {&rec.k4, "K4"},       {&rec.k5, "K5"},
  };
  for (const Field& f : limits) *f.target = getDouble(s, f.name);
  if (zeroCoefficients)
    for (double* k : {&rec.k, &rec.k1, &rec.k2, &rec.k3, &rec.k4, &rec.k5})
      if (!is_defined(*k)) *k = 0.0;
  const Field data[] = {
      {&rec.kl, "KL"},     {&rec.kts, "KTS"},   {&rec.kvs, "KVS"},         {&rec.khg, "KHG"},
      {&rec.di, "DI"},     {&rec.smax, "SMAX"}, {&rec.ak, "AK"},           {&rec.af, "AF"},
      {&rec.ah, "AH"},     {&rec.ae, "AE"},     {&rec.cdf, "CDF"},         {&rec.cdh, "CDH"},
      {&rec.cde, "CDE"},   {&rec.keglenr, "KEGLENR"}, {&rec.maske, "MASKE"}, {&rec.cfjed, "CFJED"},
  };
  for (const Field& f : data) *f.target = getDouble(s, f.name);
  rec.maxomdr = parse_turns(struct_get_string(s, "MAXOMDR"));

  rec.opening = getDouble(s, "OPENING");
  if (is_defined(rec.opening)) {
    // OPEN_USED gets the opening as read, before the overrides below. In a single calculation an
    // opening of 80 is kept here as 80, while the record goes on with 60, or with 100 for a B3
    // variant. An undefined opening skips all of this.
    writeDouble(s, "OPEN_USED", rec.opening);
    if (S.task == 2) {
      rec.opening = 60.0;
      writeOpening(s, 60.0);
    }
    if (comp_is_variant_b3(&rec)) {
      rec.opening = 100.0;
      writeOpening(s, 100.0);
    }
  }
  // In a series this runs for each valve in turn, so the last one sets base_opening.
  if (use_given_opening == 0) S.base_opening = rec.opening;

  rec.spring_type = struct_get_string(s, "SPRING_TYPE");
  rec.kvx_pmax = getDouble(s, "KVX_PMAX");
  if (is_defined(rec.kvx_pmax)) struct_set_limits(s, "KVX_PMAX", abs_to_gauge(S.p_evap), 6.0, 1);
  rec.kvx_offset = getDouble(s, "KVX_OFFSET");
  rec.sp_turn = struct_get_string(s, "SP_TURN");

  if (comp_is_check_family(&rec)) {
    std::string wanted;
    if (S.task == 2) {
      const char* single = BVVar::lookupValue(BVStr("SINGLEVAR.DPOPEN"));
      wanted = single ? single : "";
    } else {
      wanted = struct_get_string(s, "DPOPEN");
    }
    // For these types the spring decides: SOFT or HARD replaces the opening pressure asked for,
    // whichever source it came from.
    if (comp_is_cuz(&rec)) {
      if (rec.spring_type == "SOFT") wanted = "0.001";
      if (rec.spring_type == "HARD") wanted = "2.0";
    }
    std::string choice;
    QVBase* base = QVBase::global();
    // The database turns the wanted value into one offered for this component. That text, not the
    // user's, goes into the struct, the record and the KKONTRA lookup.
    if (base) base->getDpOpenChoice(rec.kompid.c_str(), wanted.c_str(), choice);
    if (BVVar* var = field(s, "DPOPEN")) var->setCValue(BVStr(choice.c_str()));
    rec.dpopen = std::strtod(choice.c_str(), nullptr);
    rec.kkontra = 0.0;
    if (base && base->setKKontra(s, rec.kompid.c_str(), choice.c_str()))
      rec.kkontra = getDouble(s, "KKONTRA");
  }
  // The flux calculation and the code shared with other components read dia and dn1, so a valve
  // has to supply them as well.
  rec.dia = rec.di;
  rec.dn1 = rec.dn;
}

// Converts one struct into a record. The kind derived from the type decides which members are
// read: valves go to valve_from_struct, and kinds without a case of their own are read as straight
// tube. rad_do holds the bend radius for bends but the member DO for fittings.
void comp_from_struct(LineComponent& rec, BVStruct* s) {
  if (!s) {
    // The user chose to go on: the record stays empty and is not calculated.
    rsrcAskExit("Sorry, unknown component %s", "");
    rec.nocalc = 1;
    return;
  }
  rec.kompid = struct_get_string(s, "KOMPID");
  rec.type_id = struct_get_string(s, "TYPEID");
  rec.typ = comp_kind(rec.type_id.c_str());
  if (rec.typ == COMP_VALVE) {
    valve_from_struct(rec, s, 1);
    return;
  }
  rec.dia = getDouble(s, "DI");
  switch (rec.typ) {
    case COMP_BEND:
      rec.dn1 = struct_get_dn(s, "DN");
      rec.rad_do = getDouble(s, "RAD");
      rec.angle = getDouble(s, "ANGLE");
      break;
    case COMP_FITTING_UP:
    case COMP_FITTING_DOWN:
      rec.dn1 = struct_get_dn(s, "DN1");
      rec.dn2 = struct_get_dn(s, "DN2");
      rec.rad_do = getDouble(s, "DO");
      rec.len = getDouble(s, "LEN");
      break;
    default:
      rec.dn1 = struct_get_dn(s, "DN");
      rec.len = getDouble(s, "TUBELEN");
      break;
  }
}

void calc_build_line() {
  SystemState& S = calc_sys;
  label_text = 0;
  calc_clear_records();
  if (S.task != 3) calc_line_inlet(calc_comp[0], S.sys, S.line);
  S.ncomp = 1;

  auto add = [&S](BVStruct* s) {
    // Record 0 is the inlet, so components occupy 1 to CALC_MAX_LINE_COMPONENTS, and ncomp counts
    // the inlet too. Components beyond that are not added.
    if (S.ncomp > CALC_MAX_LINE_COMPONENTS) return;
    comp_from_struct(calc_comp[S.ncomp], s);
    ++S.ncomp;
  };
  if (S.task == 1) {
    CalcAppServices* app = calc_app();
    const int count = app->seriesCount();
    for (int i = 0; i < count; ++i) add(app->seriesAt(i));
  } else {
    BVList<BVStruct*>* list = getStructArr();
    const int count = list ? list->count() : 0;
    for (int i = 0; i < count; ++i) add((*list)[i]);
  }

  if (S.task == 2 && S.ncomp > 1) {
    LineComponent& first = calc_comp[1];
    const std::string key = singleKeyOf(first);
    // The type of an opened project keeps the basis the project holds.
    if (!adoptedType().empty() && adoptedType() == first.type_id) singleKey() = key;
    // Cleared whether or not the type matched, so an adoption affects one calculation only.
    adoptedType().clear();
    // With an unchanged key the whole block is skipped, and base values edited since the last run
    // remain in force.
    if (key != singleKey()) {
      singleKey() = key;
      BVStruct* single = BVStruct::lookupGlobal(BVStr("SINGLEVAR"));
      BVVar* based = field(single, "KEY_BASED");
      SingleTypeBasis& chosen = typeBasis();
      chosen = SingleTypeBasis();
      if (valve_base_dp(first, &S.base_dp)) {
        if (based) based->setCValue(BVStr("BASE_DP"));
        S.cva = 2;
        chosen = {first.type_id, "BASE_DP", S.base_dp};
      }
      // Tested after the pressure drop so that velocity wins when both apply. A stop valve with a
      // drop of 0.02 bar first gets cva 2, then cva 0 and BASE_VEL; base_dp still keeps the 0.02.
      // If neither applies, cva stays as it was.
      if (valve_base_vel(first, calc_comp[0].out.rho, &S.base_vel)) {
        if (based) based->setCValue(BVStr("BASE_VEL"));
        S.cva = 0;
        chosen = {first.type_id, "BASE_VEL", S.base_vel};
      }
      // The openings follow the basis of this very calculation: sized on a
      // pressure drop they are worked out, on a velocity they are given.
      use_given_opening = S.cva == 2 ? 0 : 1;
      // Repeated here because use_given_opening may just have changed, after valve_from_struct had
      // already tested the old value.
      if (use_given_opening == 0) S.base_opening = first.opening;
      S.base_size = S.rec_size;
      if (single) {
        writeDouble(single, "BASE_VEL", S.base_vel);
        writeDouble(single, "BASE_DP", S.base_dp);
      }
    }
  }
  if (S.task != 3) calc_line_fluxes();
}
