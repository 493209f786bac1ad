#pragma once
// The engine's input step for the series and single tasks: copies the
// operating data of GLOBVAR (and SINGLEVAR) into calc_sys, completes what
// the user left to be derived (pressures from temperatures or the reverse,
// mass flows from the capacity or the reverse, the discharge temperature,
// the condensing state when none is given), fills the reference points of
// the cycle, the line's inlet record and the recommended velocity and size,
// and writes the derived values back into GLOBVAR.
//
// Units as in calc_records.h: bar, degC, kJ/kg, kg/h, kW, mm, m/s.

#include <array>

#include "calc_records.h"

class BVStruct;

// 1 when the calculation can go on; 0 when there is no line, the
// refrigerant is not valid, a given operating value lies outside its
// member's limits, or a worked-out value would be infinite (a notice says
// which), and when the operating data give no valid result (evaporating at
// or above the condensing conditions given, or no flow: told through
// calc_no_valid_result; the worked-out temperatures and pressures, and with
// no flow the flows, are written back, nothing else). After a refusal
// calc_sys (but for the task, plant type, line and refrigerant number) and
// the inlet record hold what they held before.
int calc_read_inputs(int plantType);
// Minimum and maximum of the input variables of GLOBVAR from the property
// library's range (safety 0), or of SAFETY.PSET, PBACK and SF_TEMP from the
// ranges of the last safety-valve sizing (safety not 0,
// safety_set_input_limits). A temperature or pressure the user gave that is
// moved into the refrigerant's range is reported in a notice.
void calc_set_input_limits(int safety);
// 1 when a value selected by the mask (CHANGE_...) differs from its change
// copy; every selected value that differs is copied.
int calc_inputs_changed(int mask);
// The change copies taken from GLOBVAR as it stands (plant type,
// refrigerant number, evaporating and condensing temperature and pressure),
// so that the next input step counts none of them as changed.
void calc_inputs_adopt();
// The change copies back to their values at start: the next input step
// counts every input as changed.
void calc_inputs_forget();

// Saturation temperature (degC) or pressure (bar) on the side of the
// current line: dew point on the dry-suction and discharge lines, bubble
// point on the others.
double sat_temp_for_line(double p);
double sat_pressure_for_line(double t);
// 1 on the lines that carry the pumped circulation (2 and 3).
int line_is_circulated();
// Pressure lift (bar) between the evaporator and the pumped liquid: the
// pump's lift, or the liquid column of a gravity-flooded plant.
double static_lift();
// kW <-> kg/h through dh_evap and the line multiplier; CALC_FAILURE_VALUE
// when dh_evap or the multiplier has no positive value.
double capacity_to_mass_flow(double q);
double mass_flow_to_capacity(double m);
// Recommended velocity (m/s) of the current line from the preferences.
double rec_velocity();
// The recommended velocity and the inner diameter (mm) that carries m_line
// at it with the inlet density.
void calc_recommended(const LineComponent& inlet, double* vel, double* size);
// The reference points of the cycle; computes t_hotgas when it is 0 or less.
void calc_cycle_points(std::array<double, CALC_POINT_COUNT>& pts);
// Compressor discharge temperature (degC) for an isentropic efficiency of 0.7.
double discharge_temperature(double tSuction, double hSuction);

// Minimum and/or maximum of a member variable; with clamp a value outside is
// set to the limit it violates (the lower one first).
void struct_set_min(BVStruct* s, const char* name, double min, int clamp);
void struct_set_max(BVStruct* s, const char* name, double max, int clamp);
void struct_set_limits(BVStruct* s, const char* name, double min, double max, int clamp);
// Writes a number into a member with the range test skipped for this one
// assignment.
void struct_set_forced(BVStruct* s, const char* name, double value);
// Writes a number into a member by its ordinary (range-tested) assignment.
// A value the member refuses is not stored; when report is set the user is
// told which value could not be shown and why. Answers the check result (0
// when stored or unchanged).
int struct_set_double(BVStruct* s, const char* name, double value, int report);
