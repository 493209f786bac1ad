/*
 * Classifies a line element from its type text, by comparison with fixed lists or by a search for
 * a part of the text. The valve variant is not in the text: comp_variant fetches it from the
 * component database, with calc_sys.line choosing the line. That shared field must therefore be
 * set before a variant is asked for. safety_valve_family writes it as well, so calling it can
 * change what a later variant query answers.
 */
#include "comp_class.h"

#include <cstring>

#include "BVStr.h"
#include "BVVar.h"
#include "calc_records.h"
#include "calc_run.h"
#include "comp_db.h"

namespace {

// Null equals nothing, not even another null, so a missing record or database cell fails the test
// without a check by the caller.
bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// The list must end with nullptr; the loop has no other bound.
bool oneOf(const char* text, const char* const* list) {
  for (; *list; ++list)
    if (same(text, *list)) return true;
  return false;
}

const char* typeOf(const LineComponent* rec) { return rec ? rec->type_id.c_str() : nullptr; }

const char* const kStopValves[] = {"TUW straight", "TUW angle",        "TYB",
                                   "TOQ straight", "TOQ angle",        "TOQ/TUW straight",
                                   "JQ",           "WOZ",              "WEX",
                                   "TOQ/TUW angle", nullptr};
const char* const kFilters[] = {"XE",           "NUP",       "NUP straight",     "NUP angle",
                                "TAJ straight", "TAJ angle", "NUP/TAJ straight", "NUP/TAJ angle",
                                nullptr};
const char* const kRegulators[] = {"MUV-L", "MUV-V", "MUV straight", "MUV angle", "MUV", nullptr};

struct KindRule {
  const char* pattern;
  int kind;
};

// In the order they are tried; the first pattern the text contains decides.
const KindRule kKindRules[] = {
    {"BEND", COMP_BEND},
    {"FITUP", COMP_FITTING_UP},
    {"FITDN", COMP_FITTING_DOWN},
    {"C-REDUCER", COMP_FITTING_DOWN},
    {"E-REDUCER", COMP_FITTING_DOWN},
    {"TUBH", COMP_TUBE_HORIZONTAL},
    {"H-PIPE", COMP_TUBE_HORIZONTAL},
    {"TUBUP", COMP_TUBE_UP},
    {"VU-PIPE", COMP_TUBE_UP},
    {"TUBDN", COMP_TUBE_DOWN},
    {"VD-PIPE", COMP_TUBE_DOWN},
};

// The position plus one is the variant index, so the order must follow VARIANT_B2 to VARIANT_B7:
// "B4" at position 2 gives 3.
const char* const kVariantCodes[] = {"B2", "B3", "B4", "B5", "B6", "B7"};

constexpr int kExternalSafetyLine = 7;

}  // namespace

// The pattern comes first, the reverse of strstr.
int key_contains(const char* pattern, const char* text) {
  if (!pattern || !text) return 0;
  return std::strstr(text, pattern) ? 1 : 0;
}

int comp_kind(const char* typeId) {
  for (const KindRule& rule : kKindRules)
    if (key_contains(rule.pattern, typeId)) return rule.kind;
  return COMP_VALVE;
}

int comp_is_spring_check(const LineComponent* rec) { return same(typeOf(rec), "ZOH") ? 1 : 0; }

int comp_is_cuz(const LineComponent* rec) { return key_contains("CUZ", typeOf(rec)); }

int comp_check_class(const LineComponent* rec) {
  // rec can be read here because a null record has already failed the spring check. DN 40 gives 2,
  // DN 50 gives 3.
  if (comp_is_spring_check(rec)) return rec->dn < 50 ? 2 : 3;
  return comp_is_cuz(rec) ? 1 : 0;
}

int comp_is_check_family(const LineComponent* rec) { return comp_check_class(rec) > 0 ? 1 : 0; }

int comp_is_stop_valve(const LineComponent* rec) { return oneOf(typeOf(rec), kStopValves) ? 1 : 0; }

int comp_is_filter(const LineComponent* rec) { return oneOf(typeOf(rec), kFilters) ? 1 : 0; }

int comp_is_regulator(const LineComponent* rec) {
  return oneOf(typeOf(rec), kRegulators) ? 1 : 0;
}

int comp_is_bqfl(const LineComponent* rec) { return same(typeOf(rec), "BQFL") ? 1 : 0; }

const char* comp_variant_text(const LineComponent* rec) {
  QVBase* base = QVBase::global();
  const int line = calc_sys.line;
  // The range test guards the index into calc_line_key_names. The key found there is turned back
  // into a sheet column by getLineCell.
  if (!base || !rec || line < 0 || line >= CALC_LINE_COUNT) return nullptr;
  return base->getLineCell(calc_line_key_names[line], rec->type_id.c_str());
}

int comp_variant(const LineComponent* rec) {
  const char* text = comp_variant_text(rec);
  for (int i = 0; i < static_cast<int>(sizeof kVariantCodes / sizeof kVariantCodes[0]); ++i)
    if (same(text, kVariantCodes[i])) return i + 1;
  return VARIANT_NONE;
}

int comp_is_variant_b3(const LineComponent* rec) {
  return comp_variant(rec) == VARIANT_B3 ? 1 : 0;
}

int comp_is_b3_liquid(const LineComponent* rec) {
  return comp_is_variant_b3(rec) && calc_sys.line == 1 ? 1 : 0;
}

int safety_valve_family(const LineComponent* rec) {
  const int saved = calc_sys.line;
  calc_sys.line = kExternalSafetyLine;
  const char* type = typeOf(rec);
  int family = 0;
  if (same(type, "QAT"))
    family = 1;
  else if (same(type, "QAT+QEN") || same(type, "QEN+QAT") || same(type, "QEN"))
    family = 2;
  else if (same(type, "RYM"))
    family = 3;
  if (family == 0) calc_sys.line = saved;
  return family;
}

int refrig_get_int(const char* typeName) {
  const char* refrigerant = BVVar::lookupValue(BVStr("GLOBVAR.REFRIG"));
  if (!typeName) return 1;
  QVBase* base = QVBase::global();
  const int code = base ? base->typeFitsRefrigerant(refrigerant, typeName) : -1;
  // Only a failed lookup becomes 6. An empty cell whose line and column exist reads as 0 and is
  // passed on as 0.
  return code == -1 ? 6 : code;
}
