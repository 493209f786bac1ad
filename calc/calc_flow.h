#pragma once
// Hydraulic correlations of the engine: the frictional pressure gradient of
// a straight tube (single-phase, or two-phase after Friedel), the static
// head of a vertical tube, the pressure drop of a fitting from its loss
// coefficient, and the loss coefficients of bends and diameter changes.
//
// SI units throughout: G mass flux kg/(m2 s), t degC, p Pa, d and lengths m,
// x vapour fraction 0..1. Gradients in Pa/m and pressure drops in Pa are
// negative in the direction of flow. Friction factors are Darcy factors
// unless called Fanning. The functions call the R_ functions directly, so
// the property layer must be open (calc_props.h).
//
// A state that does not flow or cannot be worked out (G <= 0, d <= 0, a
// missing or non-positive density, viscosity or surface tension) answers
// CALC_FAILURE_VALUE, never a NaN: the caller marks its element
// CALC_ERR_NO_CALC and goes on.

double flow_dpdl(double G, double x, double t, double p, double d);
double flow_dpdl_single(double G, double x, double t, double p, double d);
double flow_dpdl_friedel(double G, double x, double t, double p, double d);
// Single-phase density (kg/m3) and dynamic viscosity (N s/m2); 0 when the
// state has no usable value (then both out values are CALC_FAILURE_VALUE),
// else 1.
int flow_props_single(double t, double p, double x, double* rho, double* mu);
double flow_friction_single(double Re);
double flow_friction_turb(double Re, double d, double roughness);
double flow_blend_weight(double reLow, double reHigh, double Re);
double flow_dp_fitting(double G, double x, double t, double p, double d, double zeta);
// Weight of the fluid column (Pa) over the height L for upward and
// downward flow.
double flow_static_up(double G, double x, double t, double p, double d, double L);
double flow_static_down(double G, double x, double t, double p, double d, double L);
// The Reynolds number is that of the whole flow as liquid, with the
// saturated liquid's viscosity at t.
double flow_zeta_bend(double G, double t, double d, double r, int angle);
// The same at a given Reynolds number and ratio of bend radius to diameter.
double flow_zeta_bend_re(double Re, double rd, int angle);
double flow_zeta_reducer(double d1, double d2, double L);

// Gravity, m/s2.
constexpr double FLOW_G = 9.81;
