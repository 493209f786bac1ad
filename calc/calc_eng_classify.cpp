/*
 * Sorts component records by the text of their type identifier: comp_kind looks for substrings,
 * while the stop valve, filter and regulator tests want the whole text to match. Check valves get
 * a class number on which the family test rests. Variant codes come from a replaceable hook, and
 * one test also reads the current line from calc_sys, so its answer can change for an unchanged
 * record.
 */
#include "calc_eng_classify.h"

#include <cstdlib>
#include <cstring>

#include "calc_util.h"

const char* (*eng_variant_hook)(const LineComponent* rec) = nullptr;

namespace {
int contains(const std::string& text, const char* pattern) {
  return text.find(pattern) != std::string::npos;
}
int oneOf(const std::string& text, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (text == n) return 1;
  return 0;
}
}  // namespace

int comp_kind(const char* typeId) {
  // The first matching pattern decides, so the order counts for a text that holds two of them.
  // Null or unknown text falls through to COMP_VALVE.
  const std::string t = typeId ? typeId : "";
  if (contains(t, "BEND")) return COMP_BEND;
  if (contains(t, "FITUP")) return COMP_FITTING_UP;
  if (contains(t, "FITDN") || contains(t, "C-REDUCER") || contains(t, "E-REDUCER"))
    return COMP_FITTING_DOWN;
  if (contains(t, "TUBH") || contains(t, "H-PIPE")) return COMP_TUBE_HORIZONTAL;
  if (contains(t, "TUBUP") || contains(t, "VU-PIPE")) return COMP_TUBE_UP;
  if (contains(t, "TUBDN") || contains(t, "VD-PIPE")) return COMP_TUBE_DOWN;
  return COMP_VALVE;
}
int comp_is_spring_check(const LineComponent* rec) { return rec->type_id == "ZOH"; }
int comp_is_cuz(const LineComponent* rec) { return contains(rec->type_id, "CUZ"); }
int comp_check_class(const LineComponent* rec) {
  // Size 40 gives class 2, size 50 class 3. Class 0 has to stay reserved for "no check valve",
  // since comp_is_check_family tests for a value above 0.
  if (comp_is_spring_check(rec)) return rec->dn < 50 ? 2 : 3;
  return comp_is_cuz(rec) ? 1 : 0;
}
int comp_is_check_family(const LineComponent* rec) { return comp_check_class(rec) > 0; }
int comp_is_stop_valve(const LineComponent* rec) {
  return oneOf(rec->type_id, {"TUW straight", "TUW angle", "TYB", "TOQ straight", "TOQ angle",
                              "TOQ/TUW straight", "JQ", "WOZ", "WEX", "TOQ/TUW angle"});
}
int comp_is_filter(const LineComponent* rec) {
  return oneOf(rec->type_id, {"XE", "NUP", "NUP straight", "NUP angle", "TAJ straight",
                              "TAJ angle", "NUP/TAJ straight", "NUP/TAJ angle"});
}
int comp_is_regulator(const LineComponent* rec) {
  return oneOf(rec->type_id, {"MUV-L", "MUV-V", "MUV straight", "MUV angle", "MUV"});
}
int comp_is_bqfl(const LineComponent* rec) { return rec->type_id == "BQFL"; }
const char* comp_variant_text(const LineComponent* rec) {
  return eng_variant_hook ? eng_variant_hook(rec) : nullptr;
}
int comp_variant(const LineComponent* rec) {
  const char* text = comp_variant_text(rec);
  static const char* const kCodes[] = {"B2", "B3", "B4", "B5", "B6", "B7"};
  for (int i = 0; i < 6; ++i)
    if (str_equal(text, kCodes[i])) return i + 1;
  return 0;
}
int comp_is_variant_b3(const LineComponent* rec) { return comp_variant(rec) == 2; }
int comp_is_b3_liquid(const LineComponent* rec) {
  return comp_is_variant_b3(rec) && calc_sys.line == 1;
}

double calc_size_of_dn(const char* text) {
  // The length test keeps text + 2 inside the string. The two leading characters are skipped
  // unread, and atoi drops decimals and gives 0 without digits.
  if (!text || std::strlen(text) < 2) return 0;
  return std::atoi(text + 2);
}
int eng_dp_open_choice(const char*, const char* wanted, std::string* result) {
  *result = wanted ? wanted : "";
  return 1;
}
int eng_set_kkontra(BVStruct*, const char*, const char*) { return 0; }
