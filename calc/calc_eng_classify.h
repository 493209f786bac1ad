#pragma once
// Stand-in for the component classification until the component database
// lands: the type tests on a record's TYPEID and its variant code.

#include "calc_records.h"

int comp_kind(const char* typeId);
int comp_is_spring_check(const LineComponent* rec);
int comp_is_cuz(const LineComponent* rec);
int comp_check_class(const LineComponent* rec);
int comp_is_check_family(const LineComponent* rec);
int comp_is_stop_valve(const LineComponent* rec);
int comp_is_filter(const LineComponent* rec);
int comp_is_regulator(const LineComponent* rec);
int comp_is_bqfl(const LineComponent* rec);
const char* comp_variant_text(const LineComponent* rec);
int comp_variant(const LineComponent* rec);
int comp_is_variant_b3(const LineComponent* rec);
int comp_is_b3_liquid(const LineComponent* rec);

// Test hook: the variant text of every record.
extern const char* (*eng_variant_hook)(const LineComponent* rec);

class BVStruct;
#include <string>
// The number of a size text ("DN25" gives 25).
double calc_size_of_dn(const char* text);
// The opening pressure a check valve offers for the wanted one.
int eng_dp_open_choice(const char* kompid, const char* wanted, std::string* result);
// KKONTRA of the valve at that opening pressure into the structure; 1 when found.
int eng_set_kkontra(BVStruct* s, const char* kompid, const char* dpopen);
