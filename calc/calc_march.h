#pragma once
// The line march: the refrigerant's state through the components of the
// line at maximum load. Each record gets its loss coefficient, its pressure
// drop by kind (valve, bend, fitting, tube), its outlet state and its limit
// checks. In the series task the outlet of a record is the inlet of the
// next; in the single task every component starts from the line's inlet,
// the components being alternatives for one place.
//
// Two outer iterations: in the series task the pressure behind an expansion
// valve that stands before the end of the line (the end must reach the
// evaporating pressure), and on the discharge line the inlet pressure (the
// outlet must reach the line's reference pressure).
//
// No record ever receives a NaN or an infinity: an element whose pressure
// drop or outlet cannot be worked out (no flow, a failed property call, a
// valve without usable data) is marked CALC_ERR_NO_CALC and has no result.

#include "calc_records.h"

// The pressure behind the expansion valve, bar; the valve step expands the
// valve to it.
extern double p_ref;
// 1 while result texts carry their label.
extern int label_text;

// Runs the whole march over calc_comp[0 .. ncomp - 1].
void calc_march(int labelText);
void calc_component_step(LineComponent& rec);
// Sets and answers the loss coefficient of bends and fittings.
double calc_component_zeta(LineComponent& rec);
// The outlet state, the load and velocity checks, then the limit checks.
void calc_outlet_state(LineComponent& rec);
void calc_check_limits(LineComponent& rec);
void calc_check_state_limits(LineComponent& rec, const FluidState& s, int is_valve);
// Marks a record as without result.
void calc_reset_no_result(LineComponent& rec);
// The discharge line's inlet: the reference pressure raised by dp, at the
// hot-gas temperature.
void discharge_inlet_state(FluidState& dst, const FluidState& ref, double dp, double mflux);

int comp_is_valve(const LineComponent& rec);
int calc_is_series();
// m_line, kg/h.
double line_mass_flow();
// Mass flux of m_line through the record's dia, kg/(s m2); 0 when the line
// has no flow or the record no diameter.
double line_mass_flux(const LineComponent& rec);
// Velocity (m/s) of m_line at the inlet density in a pipe of d_mm; 0 when
// either has no positive value.
double vel_in_diameter(const LineComponent& rec, double d_mm);
// Inner diameter (mm) that carries m_line at the velocity v with the inlet
// density; 0 when there is none.
double diameter_for_velocity(const LineComponent& rec, double v);
// Mass flow (kg/h) at the velocity v through d_mm with the inlet density.
double mass_flow_for_velocity(const LineComponent& rec, double d_mm, double v);
// Enthalpy difference (kJ/kg) that turns capacity into mass flow: the
// latent heat at t_evap (latent 1), else suction gas minus subcooled liquid.
double calc_evap_dh(int latent);
// The inlet velocity below the component's lowest: a spring-loaded check
// valve's minimum velocity, a non-return valve's velocity at its minimum
// load (none for every other component).
int vel_below_min(LineComponent& rec);
int vel_above_max(LineComponent& rec);
