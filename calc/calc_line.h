#pragma once
// The line build: turns the current line into its array of component
// records. Record 0 is the line's inlet, built from the reference points of
// the cycle; every listed component becomes one record, filled from its
// component structure. For the single task the build also chooses, once per
// component type (and variant), whether the sizing is based on a design
// pressure drop or a design velocity.

#include <string>

#include "calc_records.h"

class BVStruct;

// Builds the records for the current task (calc_sys.task).
void calc_build_line();
// Fills record 0 for the line: its inlet code and state.
void calc_line_inlet(LineComponent& rec, int plantType, int line);
// mflux of every record in use from m_line and the record's dia.
void calc_line_fluxes();
// Fills one record from its component structure; a missing structure is
// asked about and leaves a record that is not calculated.
void comp_from_struct(LineComponent& rec, BVStruct* s);
// The valve data of a record.
void valve_from_struct(LineComponent& rec, BVStruct* s, int zeroCoefficients);
// Spindle turns of a MAXOMDR text: "2+1" gives 3, "4" gives 4; 0 for a text
// that does not start with a number. Turns beyond the int range are a number
// error (FATAL record) and give 0.
int parse_turns(const char* text);
// The design pressure drop (bar) of a valve type into *dp; 1 when the type
// decides it, 0 when calc_sys.base_dp stands.
int valve_base_dp(const LineComponent& rec, double* dp);
// The design velocity (m/s) into *vel; 1 when the type decides it, 0 when
// calc_sys.rec_vel stands.
int valve_base_vel(LineComponent& rec, double rhoInlet, double* vel);

// The type (and variant) of the component the single task last sized; the
// basis is chosen anew only when it changes.
const std::string& calc_single_key();
void calc_forget_single_key();
// The next single calculation, when it sizes a component of the type,
// takes it as the one last sized and so keeps the basis the project holds
// (the key of a record depends on inputs that the calculation copies in
// first, so it is taken then).
void calc_adopt_single_key(const char* type);
// Nothing is to be taken over any more (another task was calculated).
void calc_forget_adopted_type();

// The basis that the type last sized anew chose for itself: the choice of
// SINGLEVAR.KEY_BASED ("BASE_DP" or "BASE_VEL") and the value written into
// that member. The basis is empty when the type left the choice to the user,
// and after the single key was forgotten or taken over from a project.
struct SingleTypeBasis {
  std::string type;
  std::string basis;
  double value = 0.0;
};
const SingleTypeBasis& calc_single_type_basis();
