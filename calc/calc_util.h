#pragma once
// Engine utilities: unit conversions between the engine's units and the
// property library's, pipe geometry, state points, the pressure drop of a
// local resistance, the property library's range and three text operations.

#include <cmath>
#include <cstddef>
#include <string>

#include "calc_records.h"

// ---- unit conversions ---------------------------------------------------------
// Each family: direction 1 the first form, any other direction the second.

double unit_pressure(int direction, double v);  // 1: Pa -> bar, else bar -> Pa
double unit_length(int direction, double v);    // 1: m -> mm, else mm -> m
double unit_hour(int direction, double v);      // 1: per s -> per h, else per h -> per s
double unit_hour2(int direction, double v);     // 1: x 3600, else / 3600
double unit_kilo(int direction, double v);      // 1: / 1000, else x 1000
double unit_kilo2(int direction, double v);     // 1: J/kg -> kJ/kg, else kJ/kg -> J/kg

double pa_to_bar(double p);
double bar_to_pa(double p);
double m_to_mm(double l);
double mm_to_m(double l);
double per_s_to_per_h(double v);
double per_h_to_per_s(double v);
double unit_hour2_up(double v);
double unit_hour2_down(double v);
double unit_kilo_down(double v);
double unit_kilo_up(double v);
double j_to_kj(double h);
double kj_to_j(double h);

// Gauge and absolute pressure (bar) and degC / kelvin (273.0 in the engine).
double gauge_to_abs(double p);
double abs_to_gauge(double p);
double c_to_k(double t);
double k_to_c(double t);

// The engine's value of pi.
constexpr double CALC_PI = 3.14159265;

// ---- geometry and numbers --------------------------------------------------------

int sign(double v);  // 1 when v >= 0, else -1
// A number that may go on into the arithmetic: defined and finite.
inline bool usable(double v) { return is_defined(v) && std::isfinite(v); }
// A usable number above 0.
inline bool positive(double v) { return usable(v) && v > 0; }
double circle_area(double d);
// kg/s through a pipe of that inner diameter (mm) at a mass flux kg/(s m2).
double mass_flow_of_flux(double mflux, double diaMm);
// kg/(s m2) of a mass flow kg/s through a pipe of that inner diameter (mm);
// CALC_FAILURE_VALUE when the diameter is not positive.
double flux_of_mass_flow(double m, double diaMm);
double product(double a, double b);
// Loss coefficient of a valve of that kv (m3/h) in a pipe of that inner
// diameter (mm); CALC_FAILURE_VALUE when kv is not positive.
double zeta_from_kv(double kv, double diaMm);
// 100 a / b, at most 100; 100 when b is 0.
double percent_of(double a, double b);
// |dp| of the record, at least 1e-6 bar.
double abs_dp(const LineComponent* rec);
// Vapour density at 0 degC and 101320 Pa (kg/m3); the ideal gas's when the
// property model has no gas there; CALC_FAILURE_VALUE without a molar mass.
double normal_gas_density();

// ---- state points ------------------------------------------------------------------

// Phases of a state point.
constexpr int PHASE_UNKNOWN = -1;  // the vapour fraction has no value
constexpr int PHASE_LIQUID = 0;
constexpr int PHASE_TWO_PHASE = 1;
constexpr int PHASE_VAPOUR = 2;

void state_update_x(FluidState& s);
// Refreshes s.x and answers the phase (PHASE_UNKNOWN when x has no value).
int state_phase(FluidState& s);
// m3/kg by phase; CALC_FAILURE_VALUE when the phase or volume has no value.
double state_specific_volume(FluidState& s);
// kg/m3; CALC_FAILURE_VALUE when the volume has no positive value.
double state_density(FluidState& s);
double state_viscosity(const FluidState& s);
// m/s at the mass flux; CALC_FAILURE_VALUE when the volume has no value.
double state_velocity(FluidState& s, double mflux);
// x, rho, dv and vel from h, p and t at the mass flux.
void state_complete(FluidState& s, double mflux);

// ---- local resistance ----------------------------------------------------------------

// Pressure change (Pa, negative for a loss) over a bend or fitting with the
// record's loss coefficient kji, from the record's inlet state. When it
// cannot be worked out (no flow, no diameter, no loss coefficient, missing
// properties) the record gets CALC_ERR_NO_CALC and the answer is 0.
double dp_local_resistance(LineComponent* rec, double mflux, double diaMm);

// ---- property-library range -------------------------------------------------------------

void calc_library_limits(double* pmin, double* pmax, double* tmin, double* tmax,
                         double* tgasmax);
double temp_limit(int upper);
double pressure_limit(int upper);
// Range bits (CALC_LIB_...) of a state point.
int state_range_flags(const FluidState& s);
int pressure_range_flags(double p);

// ---- texts ----------------------------------------------------------------------------

// 1 when both texts are given and equal.
int str_equal(const char* a, const char* b);
// Appends at most size - length(dst) - 1 characters of src to the buffer
// dst of size characters; answers the count appended.
int str_append_bounded(char* dst, const char* src, std::size_t size);
// The same for a text held to size - 1 characters.
int str_append_bounded(std::string& dst, const char* src, std::size_t size);
// The number at the start of a text, 0 when there is none.
double text_to_double(const char* text);
