#pragma once
// Valves whose opening is not simply full, refined after the valve step has
// computed them at full kv: regulating valves (MUV types, kv a polynomial
// of the opening in per cent), pressure regulators (DUL, DUP, DUR, kv a
// polynomial of the set-point offset in bar) and main and servo valves (BQ,
// OWD, with or without a built-in check valve, kv a polynomial of the
// pressure drop), with the minimum-load log "ddminl.txt".

#include "calc_records.h"

int is_dul(const LineComponent& rec);
int is_dup_dur(const LineComponent& rec);
int is_pressure_regulator(const LineComponent& rec);
int is_main_valve(const LineComponent& rec);

// Regulating valve: kv from the given opening, or the opening from the kv
// the design pressure drop needs; the spindle turns and the result text.
// Answers 1 for a regulating valve, 0 (nothing done) for any other.
int muv_valve_step(LineComponent& rec, double p_out, int family, double kv_in);
// The opening op (per cent) as spindle turns in sp_turn: "??" without a
// number of turns, else whole turns and quarters ("5", "5 2/4").
void muv_turns_text(LineComponent& rec, double op);
// Pressure regulator: answers 1 for DUL, DUP and DUR, 0 for any other.
int regulator_step(LineComponent& rec, double p_out, int family);
// Main and servo valve: the operating pressure drop and the minimum load.
void main_valve_step(LineComponent& rec, double p_out, int family);
// The main valve's kv at a pressure drop: 0 up to dp0, kvmax from dp100.
double main_valve_kv_of_dp(const LineComponent& rec, double dp);
// Appends one line to "ddminl.txt" in the dump directory, creating the file
// when it is missing.
void log_min_load(const LineComponent& rec, int family, double m, double vel, double m_min,
                  double vel_min, double dp);
