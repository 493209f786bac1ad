#pragma once
// Safety-valve sizing for gas (vapour) discharge.
//
// The sizes of the chosen safety-valve type are the component structures of
// the safety task (getStructArr, one per size, in list order); the line
// build turns them into records 1 .. ncomp - 1 (record i is structure i - 1).
// SAFETY holds the inputs and receives the results. The sizing
//  1. works out the designed mass flow by one of five methods,
//  2. clamps set pressure, back pressure and relieving temperature into the
//     ranges of the valve type and the refrigerant and derives the maximum
//     (relieving) pressure,
//  3. computes every size's minimum flow area with the gas-flow formulas of
//     EN ISO 4126-1 (flow function C, discharge coefficient Kd, back-pressure
//     correction Kb),
//  4. selects the size whose flow area exceeds its required area by the
//     smallest margin and computes its mass-flow capacity,
//  5. writes the results into SAFETY and the selected size's structure.
// All three standards offered in SAFETY.SF_STANDARD size alike; the choice
// is kept with the result.
//
// Units: bar (set pressure gauge, the others absolute), degC, kJ/kg, m3/kg,
// mm2, kg/h.
//
// A value that cannot be worked out (a failed property call, a designed
// mass flow that is not positive, a discharge coefficient or exponent
// outside its physical range) never reaches a structure: the size's record
// gets CALC_ERR_NO_CALC, its required area stays undefined and it is not
// selected; SAFETY then reports no selection.

#include <string>

#include "calc_records.h"

// Mass-flow methods (SafetyState::method) and their keys in FLAG_SF_MASS.
constexpr int SAFETY_METHOD_VESSEL_AREA = 0;  // "VESSELAREA"
constexpr int SAFETY_METHOD_VESSEL = 1;       // "VESSEL"
constexpr int SAFETY_METHOD_COMPRESSOR = 2;   // "COMPRESSOR"
constexpr int SAFETY_METHOD_VOLUME_FLOW = 3;  // "VOLUMEFLOW"
constexpr int SAFETY_METHOD_MASS_FLOW = 4;    // "MASSFLOW", and any other text

// Heat flux into a vessel exposed to fire, kW/m2.
constexpr double SAFETY_FIRE_HEAT_FLUX = 10.0;
// The temperature at which the isentropic exponent is taken, degC.
constexpr double SAFETY_KAPPA_TEMPERATURE = 25.0;
// The saturated-vapour temperature of the compressor and volume-flow
// methods, degC.
constexpr double SAFETY_SUCTION_TEMPERATURE = 10.0;

// The debug dump of the sizing, rewritten at every sizing while it exists.
constexpr const char* SAFETY_DUMP_FILE = "ddsaf.txt";

// The state of one sizing; each run overwrites the fields it reaches (a
// vessel or compressor field only when its method is chosen).
struct SafetyState {
  int family = 0;          // valve family of the first size: 0 none, 1, 2, 3
  int method = 0;          // SAFETY_METHOD_...
  std::string standard;    // SAFETY.SF_STANDARD (at most 103 characters)
  double a_vessel = 0;     // m2
  double l_vessel = 0;     // m
  double d_vessel = 0;     // m
  double heat_flux = 0;    // kW/m2
  double v_compr = 0;      // m3, swept volume per revolution
  double rpm_compr = 0;    // 1/min
  double eta_vol = 0;      // volumetric efficiency
  double vol_flow = 0;     // m3/h
  double pset = 0;         // bar gauge, after clamping
  double pset_min = 0, pset_max = 0;
  double pmax = 0;         // bar, maximum (relieving) pressure
  double pback = 0;        // bar, after clamping
  double pback_min = 0, pback_max = 0;
  double temp = 0;         // degC, relieving temperature after clamping
  double temp_min = 0, temp_max = 0;
};

// The one sizing state. Only the sizing and the limit setter of the safety
// inputs read it.
extern SafetyState safety_state;

// Longest standard name kept in SafetyState::standard.
constexpr std::size_t SAFETY_STANDARD_MAX = 103;

// Runs the whole sizing on the current variables. Answers 1 when the sizes
// were sized and the results written, 0 when it stopped early (no valid
// refrigerant, no size, a type of no safety-valve family, no records).
// A designed mass flow of zero chooses no valve (it needs no area) and is
// told through calc_no_valid_result.
int calc_safety();

// Maximum pressure from the set pressure (gauge) and back pressure, by the
// family in safety_state: 1.1 pset + 1.0 (families 1, 2), 1.1 pset + pback
// (family 3).
double safety_pmax(double pset, double pback);
// Highest admissible back pressure: family 1 pset; family 2 pset - 6;
// family 3 0.3 pset below 20 bar, else 26 - pset. 0 for no family.
double safety_pback_max(double pset);
// The isentropic exponent of every formula: the ideal-gas exponent of the
// refrigerant at 25 degC. CALC_FAILURE_VALUE unless it is above 1.
double safety_kappa();
// 1 when pback / pmax is at or below the critical pressure ratio
// (2 / (k + 1))^(k / (k - 1)).
int safety_is_critical(const LineComponent& rec);
// Discharge coefficient: family 1 the record's polynomial in pback / pset,
// families 2 and 3 its cdh. CALC_FAILURE_VALUE unless positive.
double safety_discharge_coeff(const LineComponent& rec);
// Flow function C = 3.948 sqrt(k (2 / (k + 1))^((k + 1) / (k - 1))).
double safety_flow_coeff_c(const LineComponent& rec);
// Back-pressure correction factor: 1 for critical flow, else the subcritical
// expression in r = pback / pmax. CALC_FAILURE_VALUE when there is no flow
// (r of 1 or more).
double safety_backpressure_factor(const LineComponent& rec);
// Mass-flow capacity (kg/h) of the record's flow area ah at its inlet
// state: 0.2883 C ah Kd Kb sqrt(pmax / v). CALC_FAILURE_VALUE when a factor
// has no value.
double safety_capacity(const LineComponent& rec);
// Minimum flow area (mm2) for the mass flow qm (kg/h):
// 3.469 qm / (C Kd Kb) sqrt(v / pmax). CALC_FAILURE_VALUE when qm is not
// positive or a factor has no value.
double safety_required_area(const LineComponent& rec, double qm);
// Prepares one size: clears its flags and fit, and sets its inlet state to
// the relieving state (temp, pmax, superheated or saturated vapour).
void safety_init_record(LineComponent& rec);
// Outer surface (m2) of a cylindrical vessel with flat ends of length and
// diameter in m.
double vessel_surface_area(double length, double diameter);

// Designed mass flows (kg/h) by method; CALC_FAILURE_VALUE when a property
// is missing or the result is not finite.
// A vessel of that outer surface (m2) in a fire of the heat flux (kW/m2),
// relieving at pmax: 3600 flux area / latent heat at the saturation
// temperature of pmax.
double safety_flow_fire(double area, double heatFlux, double pmax);
// A compressor of swept volume v (m3 per revolution), speed rpm (1/min) and
// volumetric efficiency eta, drawing saturated vapour at 10 degC.
double safety_flow_compressor(double v, double rpm, double eta);
// A volume flow (m3/h) of saturated vapour at 10 degC.
double safety_flow_volume(double volumeFlow);

// The method number of a FLAG_SF_MASS text; any unknown text (or null) is
// the mass-flow method.
int safety_method_of(const char* key);

// Gives SAFETY.PSET, PBACK and SF_TEMP the ranges of the last sizing as
// minimum and maximum; a value outside is replaced by the bound. A bound
// without value is left out. calc_set_input_limits(1) runs it.
void safety_set_input_limits();
