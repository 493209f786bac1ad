#pragma once
// Check valves: non-return valves (types containing "CUZ"), whose kv follows
// the characteristic polynomial between dp0 and dp100, and spring-loaded
// check valves ("ZOH"), whose cone lifts against a spring (from DN 50) or
// opens fully within 0.04 bar above the opening pressure (below DN 50).

#include "calc_records.h"

// The band over which a small spring-loaded check valve opens, bar.
constexpr double CHECK_SMALL_BAND = 0.04;

// The operating pressure drop, the minimum load and the result texts of a
// check valve; nothing for any other valve.
void kontra_kvdp(LineComponent& rec, double p_out, int family);
// The spring law: pressure drop (bar) at an opening in per cent of the full
// stroke, and the reverse.
double check_dp_of_opening(const LineComponent& rec, double op);
double check_opening_of_dp(const LineComponent& rec, double dp);
// The pressure drops over which the valve opens.
void check_dp_range(const LineComponent& rec, double* lo, double* hi);
// kv of a spring-loaded check valve below DN 50.
double check_kv_small(const LineComponent& rec, double dp);
// The check valve's kv at a pressure drop, by its class.
double check_kv_of_dp(const LineComponent& rec, double dp);
// Recommended, lowest and highest inlet velocity, m/s, from the inlet density.
double check_vel_rec(const LineComponent& rec);
double check_vel_min(const LineComponent& rec);
double check_vel_max(const LineComponent& rec);
