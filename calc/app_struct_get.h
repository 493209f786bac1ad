#pragma once
// Getters through which the calculation reads the members of a structure
// variable (GLOBVAR, SINGLEVAR, SAFETY, a component structure) by their short
// name. They belong with the application pages, which use them too; they sit
// here, on the framework alone, until those pages exist.
//
// A missing member is asked about in one place: "No variable with name <name>
// found in struct <structure>" with "Exit now?" (rsrcAskExit). When the
// program goes on, the getter answers a value that reads as "nothing":
// CALC_NO_VALUE for doubles, "" for texts, 0 for sizes.
//
// Returned texts belong to the framework (the variable's own value text):
// use them at once or copy them.

class BVStruct;

// 0 when the member exists and its result state is 2 (the value does not
// apply), else 1, also for a missing member, which is not asked about.
int struct_var_valid(BVStruct* s, const char* name);

// The default text of the multilingual text of that key, the key itself
// when there is no such text; creates none.
const char* ling_text(const char* key);

// The member's value as a double; CALC_NO_VALUE (-1.1e30, undefined for
// is_defined) when the member is not in use for this component (in-use flag
// 0), whatever it holds.
double struct_get_double(BVStruct* s, const char* name);

// The member's value text as stored.
const char* struct_get_string(BVStruct* s, const char* name);

// The nominal size number of a size member ("DN" when the name is null or
// empty): the value text without its first two characters when it is longer
// than two, read as an integer up to the first non-digit; 0 when there is no
// number. "DN25" gives 25, "DN" and "-" give 0.
int struct_get_dn(BVStruct* s, const char* name);
