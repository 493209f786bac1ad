/*
 * Looks up a structure's members by name for the calculation and the result file, with one finder
 * behind all the getters. The finder decides whether a missing member is asked about, and each
 * getter then supplies its own neutral value, so callers need no null check. Sizes go through the
 * text getter and a forgiving integer reader, and the row texts also widen the caller's columns as
 * they are read.
 */
#include "app_struct_get.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "BVMLing.h"
#include "BVShell.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "calc_records.h"

namespace {

// The member, or null; a missing one is asked about when `ask` is set.
BVVar* findMember(BVStruct* s, const char* name, bool ask) {
  // A null name becomes "", which keeps both the search and the message below valid; a null
  // structure counts as a missing member.
  const char* member = name ? name : "";
  BVVar* var = s ? s->findField(member) : nullptr;
  if (!var && ask)
    rsrcAskExit("No variable with name %s found in struct %s", member,
                s ? s->getShortName() : "");
  return var;
}

// Optional blanks and sign, then decimal digits up to the first other
// character; 0 without digits. Saturates instead of overflowing.
int leadingInt(const char* text) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  int sign = 1;
  if (*p == '+' || *p == '-') {
    if (*p == '-') sign = -1;
    ++p;
  }
  long long value = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    // Digits stop being added once the value reaches INT_MAX. The largest value still multiplied
    // is INT_MAX - 1, whose result fits in a long long; the remaining digits are just passed over.
    if (value < INT_MAX) value = value * 10 + (*p - '0');
    ++p;
  }
  // Limited before the sign is applied, so the negative end is -INT_MAX; "-12ab" gives -12.
  if (value > INT_MAX) value = INT_MAX;
  return sign * static_cast<int>(value);
}

}  // namespace

int struct_var_valid(BVStruct* s, const char* name) {
  BVVar* var = findMember(s, name, false);
  return var && var->getState() == 2 ? 0 : 1;
}

const char* ling_text(const char* key) {
  if (!key) return "";
  BVMLing* text = BVMLing::lookup(key);
  return text ? text->getDefaultText() : key;
}

double struct_get_double(BVStruct* s, const char* name) {
  BVVar* var = findMember(s, name, true);
  if (!var || var->getFlags() == 0) return CALC_NO_VALUE;
  return var->getCValueDouble();
}

const char* struct_get_string(BVStruct* s, const char* name) {
  BVVar* var = findMember(s, name, true);
  return var ? var->getCValue() : "";
}

int struct_get_int(BVStruct* s, const char* name) {
  BVVar* var = findMember(s, name, true);
  return var ? var->getCValueInt() : 0;
}

const char* struct_get_display(BVStruct* s, const char* name) {
  BVVar* var = findMember(s, name, true);
  return var ? var->getDisplayValue() : "";
}

const char* struct_get_unit(BVStruct* s, const char* name) {
  BVVar* var = findMember(s, name, true);
  return var ? var->getUnit() : "";
}

void struct_get_row_texts(BVStruct* s, const char* name, std::string& label, std::string& unit,
                          std::string& value, ReportWidths& widths) {
  // Emptied first, so that a missing member leaves no texts of the row before.
  label.clear();
  unit.clear();
  value.clear();
  BVVar* var = findMember(s, name, true);
  if (!var) return;
  if (BVMLing* description = var->getDescription()) {
    label = description->getText();
    if (label.empty()) label = description->getDefaultText();
  }
  unit = var->getUnit();
  const int code = var->getTypeCode();
  // Numbers show as numbers; a text that is a key shows its text.
  value = code == 1 || code == 2 ? var->getDisplayValue() : ling_text(var->getDisplayValue());
  // The widths only grow, so all rows have to pass through here before columns are laid out by
  // them.
  widths.label = std::max(widths.label, label.size());
  if (!unit.empty()) {
    widths.unit = std::max(widths.unit, unit.size());
    widths.value = std::max(widths.value, value.size());
  } else {
    widths.valueNoUnit = std::max(widths.valueNoUnit, value.size());
  }
}

int struct_get_dn(BVStruct* s, const char* name) {
  // The default name is settled here, so a missing "DN" is asked about under that name.
  const char* member = name && *name ? name : "DN";
  const char* text = struct_get_string(s, member);
  // Only a text longer than two characters loses its beginning: "DN25" is read from "25", while
  // "25" is read whole; both give 25.
  if (std::strlen(text) > 2) text += 2;
  return leadingInt(text);
}
