#pragma once
// Component classification: what the engine does with a line element is
// decided from the text of its component type (LineComponent::type_id) and,
// for the valve family, from the variant code that the plant-module sheet of
// the component database gives the type for the current plant type and
// line. Type texts compare exactly (case-sensitive) unless a test says
// "contains". None of the tests allocates.

struct LineComponent;

// Variant indices (comp_variant): the valve family of a valve record.
constexpr int VARIANT_NONE = 0;
constexpr int VARIANT_B2 = 1;  // liquid
constexpr int VARIANT_B3 = 2;  // expansion
constexpr int VARIANT_B4 = 3;  // hot gas
constexpr int VARIANT_B5 = 4;  // dry gas
constexpr int VARIANT_B6 = 5;  // wet
constexpr int VARIANT_B7 = 6;  // listed, not calculated

// 1 when the text contains the pattern; 0 when either is null.
int key_contains(const char* pattern, const char* text);
// The element kind (COMP_VALVE .. COMP_TUBE_DOWN, calc_records.h) of a type
// text, by the first rule it meets: "BEND" bend; "FITUP" upward fitting;
// "FITDN", "C-REDUCER", "E-REDUCER" downward fitting or reducer; "TUBH",
// "H-PIPE" horizontal, "TUBUP", "VU-PIPE" upward, "TUBDN", "VD-PIPE"
// downward tube; anything else (null too) a valve.
int comp_kind(const char* typeId);

// "ZOH", the spring-loaded check valve.
int comp_is_spring_check(const LineComponent* rec);
// The type contains "CUZ" (also combinations such as "BQ+CUZS").
int comp_is_cuz(const LineComponent* rec);
// 0 no check valve; 1 a "CUZ" type other than "ZOH"; "ZOH" 2 below DN 50,
// 3 from DN 50.
int comp_check_class(const LineComponent* rec);
int comp_is_check_family(const LineComponent* rec);
int comp_is_stop_valve(const LineComponent* rec);
int comp_is_filter(const LineComponent* rec);
int comp_is_regulator(const LineComponent* rec);
int comp_is_bqfl(const LineComponent* rec);

// The variant cell of the type for the current plant type
// (GLOBVAR.KEY_SYSTEM) and line (calc_sys.line); null when the database has
// none or there is no database.
const char* comp_variant_text(const LineComponent* rec);
// "B2" 1, "B3" 2, "B4" 3, "B5" 4, "B6" 5, "B7" 6; anything else and null 0.
int comp_variant(const LineComponent* rec);
int comp_is_variant_b3(const LineComponent* rec);
// Variant "B3" on line 1.
int comp_is_b3_liquid(const LineComponent* rec);

// The safety-valve family: "QAT" 1; "QAT+QEN", "QEN+QAT", "QEN" 2; "RYM" 3;
// anything else 0. For a safety valve (1 to 3) calc_sys.line is set to 7
// (external safety) and stays so; otherwise it is left as it was.
int safety_valve_family(const LineComponent* rec);

// The suitability code of a component type for the refrigerant of
// GLOBVAR.REFRIG: 1 without a type name; otherwise the code of the refrig
// sheet, 6 when the sheet has no line for the type or no column for the
// refrigerant (or there is no database).
int refrig_get_int(const char* typeName);
