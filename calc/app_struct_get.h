#pragma once
// Getters through which the calculation and the result file read the members
// of a structure variable (GLOBVAR, SINGLEVAR, SAFETY, a component structure)
// by their short name. They sit on the framework alone, so that the engine
// can call them without the pages.
//
// A missing member is asked about in one place: "No variable with name <name>
// found in struct <structure>" with "Exit now?" (rsrcAskExit). When the
// program goes on, the getter answers a value that reads as "nothing":
// CALC_NO_VALUE for doubles, 0 for ints and sizes, "" for texts.
//
// Returned texts belong to the framework (the variable's own value text or
// its ring of display texts): use them at once or copy them.

#include <cstddef>
#include <string>

class BVStruct;

// Column widths of the result file, in characters: the prefix column ("In ",
// four blanks), the label, the unit, a value printed beside a unit and a
// value printed without one.
struct ReportWidths {
  std::size_t prefix = 0;
  std::size_t label = 0;
  std::size_t unit = 0;
  std::size_t value = 0;
  std::size_t valueNoUnit = 0;
};

// 0 when the member exists and its result state is 2 (the value does not
// apply), else 1, also for a missing member, which is not asked about.
int struct_var_valid(BVStruct* s, const char* name);

// The default text of the multilingual text of that key (its key when it has
// none), the key itself when there is no such text; creates none.
const char* ling_text(const char* key);

// The member's value as a double; CALC_NO_VALUE (-1.1e30, undefined for
// is_defined) when the member is not in use for this component (in-use flag
// 0), whatever it holds.
double struct_get_double(BVStruct* s, const char* name);

// The member's value as an int.
int struct_get_int(BVStruct* s, const char* name);

// The member's value text as stored.
const char* struct_get_string(BVStruct* s, const char* name);

// The member's value as shown: a number in the unit selected for its type,
// an enumeration choice in the current language, other texts as stored.
const char* struct_get_display(BVStruct* s, const char* name);

// The name of the unit the member is shown in; "" for a member without a
// unit type.
const char* struct_get_unit(BVStruct* s, const char* name);

// The nominal size number of a size member ("DN" when the name is null or
// empty): the value text without its first two characters when it is longer
// than two, read as an integer up to the first non-digit; 0 when there is no
// number. "DN25" gives 25, "DN" and "-" give 0.
int struct_get_dn(BVStruct* s, const char* name);

// The three texts of a result-file row: the member's label in the current
// language (its default label when that is empty), its unit, and its value
// as shown (a text value that is the key of a multilingual text shows that
// text). Widens the label column, and the unit and value columns when there
// is a unit, else the value-without-unit column; the prefix is left alone.
// A missing member is asked about and gives three empty texts.
void struct_get_row_texts(BVStruct* s, const char* name, std::string& label, std::string& unit,
                          std::string& value, ReportWidths& widths);
