#pragma once
// Gas properties for critical-flow tests and safety-valve sizing: the
// isentropic exponent from the library's single-phase functions, or from the
// ideal-gas relation on the heat capacity. They run inside an open property
// layer (calc_props.h).
//
// When a property call fails, or the difference quotients have no meaning
// (equal densities), the answer is CALC_FAILURE_VALUE; callers test it with
// is_defined() before using it in a power.

// Isentropic exponent of the gas at t (degC) and p (bar).
double gas_kappa(double t, double p);
// Ideal-gas isentropic exponent cp / (cp - R) at t (degC).
double gas_kappa_ideal(double t);
// Isentropic and isothermal slopes dp/drho (Pa m3/kg) at t (degC), p (Pa).
double gas_dpdrho_s(double t, double p);
double gas_dpdrho_t(double t, double p);

// Share of the saturation pressure at which the ideal-gas point is taken.
constexpr double GAS_SUPERHEAT_PRESSURE_SHARE = 0.8;
// Molar gas constant, J/(kmol K).
constexpr double GAS_MOLAR_CONSTANT = 8314.4;
