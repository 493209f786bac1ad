#pragma once
// The valve step of the line march and the formula layer below it: for each
// valve family the pressure drop for a kv, the kv needed for a pressure
// drop, the mass flow for a pressure drop and a kv, and the valve's
// capacity.
//
// Families (the variant index of the valve's type for the current plant
// type and line): 1 liquid ("B2"), 2 expansion ("B3"), 3 hot gas ("B4"),
// 4 dry gas ("B5"), 5 wet ("B6"); 6 ("B7") and 0 are not calculated.
//
// The formulas read the line mass flow m_line (kg/h) of calc_sys and the
// record's inlet state (rho kg/m3, p bar, t degC); kv in m3/h, pressure
// drops in bar. A formula that cannot be evaluated (a correction factor,
// area or kv that is zero or has no value, an inlet without density or
// pressure, a failed property call) marks the record CALC_ERR_NO_CALC and
// answers 0, never a division by zero.

#include "calc_records.h"

constexpr int VALVE_FAMILY_NONE = 0;
constexpr int VALVE_FAMILY_LIQUID = 1;
constexpr int VALVE_FAMILY_EXPANSION = 2;
constexpr int VALVE_FAMILY_HOT_GAS = 3;
constexpr int VALVE_FAMILY_DRY_GAS = 4;
constexpr int VALVE_FAMILY_WET = 5;
constexpr int VALVE_FAMILY_NOT_CALCULATED = 6;

// The flow through the expansion valve in units of the line mass flow.
constexpr double expansion_flow_factor = 1.0;

// The valve part of the component step: sets variant, kv, dp and maxrec,
// then lets the type-specific routines refine them.
void valve_step(LineComponent& rec);

// Dispatch by family (1 .. 5; any other family answers 0).
double dp_by_medium(LineComponent& rec, double kv, double p_out, int family);
double kv_by_medium(LineComponent& rec, double dp, double p_out, int family);
double m_by_medium(LineComponent& rec, double dp, double kv, double p_out, int family);
double m_max_by_medium(LineComponent& rec, double p_out, int family);

// Critical flow of a gas at the inlet state.
int gas_is_choked(LineComponent& rec, double dp);
double gas_dp_crit(LineComponent& rec);
double gas_p_crit(LineComponent& rec);

// Liquid.
double kv_liquid(LineComponent& rec);
double dp_liquid(LineComponent& rec, double kv);
double m_liquid(LineComponent& rec, double dp, double kv);

// Hot gas. kv_hot hands back the drop it used (limited by p_out) in *dpEff.
double kv_hot(LineComponent& rec, double p_out, double* dpEff);
double m_hot(LineComponent& rec, double dp, double kv, double p_out);
double kv_hot_crit(LineComponent& rec);
double m_hot_crit(LineComponent& rec, double kv);
double dp_subcrit_hot(LineComponent& rec, double kv, double p_out);

// Dry gas. kv_dry hands back the drop it used in *dpEff.
double kv_dry(LineComponent& rec, double* dpEff);
double m_dry(LineComponent& rec, double dp, double kv);
double kv_dry_crit(LineComponent& rec);
double m_dry_crit(LineComponent& rec, double kv);
double dp_subcrit_dry(LineComponent& rec, double kv);

// Wet.
double wet_circ_factor(double n);
double wet_dp_factor(double p1, double dp);
double kv_wet(LineComponent& rec);
double m_wet(LineComponent& rec, double dp, double kv);
double dp_subcrit_wet(LineComponent& rec, double kv);

// Expansion: three orifices in series (areas mm2, flows kg/h, drops bar).
double orifice_m(double area, double cd, double rho, double dp);
double orifice_dp(double m, double area, double cd, double rho);
// 1 when each flow lies within 0.1 per cent of their mean.
int flows_converged(double m1, double m2, double m3);
// 1 when the two drops differ by at most 0.001 bar.
int dp_converged(double a, double b);
// Capacity of the expansion valve down to p_out (kg/h); leaves the sum of
// the stage drops in the record's dp.
double g_expansion(LineComponent& rec, double p_out);
double dp_expansion(LineComponent& rec, double p_out);
