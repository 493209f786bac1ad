#pragma once
// The calculation dump "ddsim.txt": the system quantities and every line
// element with its data, states and flags, for checking a calculation by
// hand. It is written only when a file of that name already exists in the
// dump directory (calc_debug.h); nothing here ever creates it, and a file
// that cannot be opened or written is ignored. Numbers are printed with "%g".
//
// Order of use at the end of a calculation: when ddsim_system(0) answers 1,
// ddsim_line writes a heading and ddsim_component(record i, 1, 1) follows for
// every record i from 1 to ncomp - 1.

#include <cstdio>

#include "calc_records.h"

// The dump's file name.
constexpr const char* DDSIM_FILE = "ddsim.txt";

// Writes the system block of calc_sys. 0 when the dump does not exist
// (nothing written), else 1. With append 0 the file is emptied first;
// otherwise the block is appended after an empty line.
int ddsim_system(int append);
// Appends the text and a line end.
void ddsim_line(const char* text);
// Appends the block of one record: kind, identifiers, with withData the
// diameter, length, loss coefficient and (valves) the valve data, then kv,
// pressure drop, mass flux, mass flow and Reynolds number, with withInlet
// the inlet state, always the outlet state, and the error flags.
void ddsim_component(const LineComponent& rec, int withData, int withInlet);
// Writes one state under the label; 0 when its pressure is negative (then
// temperature, vapour fraction and density are shown as "??"), else 1.
int ddsim_state(std::FILE* file, const FluidState& state, const char* label);
// The valve-data lines: the size and every defined limit, coefficient, area
// and spring value of the record.
void ddsim_valve_data(std::FILE* file, const LineComponent& rec);
// One valve-data line "  <name> <value> [<unit>]".
void ddsim_value(std::FILE* file, const char* name, const char* unit, double value);

// Development dumps, appended to the dump when it exists; no calculation
// step calls them.
// Expansion of the subcooled liquid at p_cond (t_cond - dt_scool) down to
// p_evap in `steps` equal pressure steps at constant enthalpy.
void ddsim_expansion(int steps);
// The inlet of the dry-suction, discharge, liquid-with-gas and
// liquid-without-gas lines of a dry-expansion plant in turn: the line is
// built and record 0 dumped with its data (the inlet state from the second
// line on); the plant type and line are put back.
void ddsim_inlet_test();
// Saturation round trip t -> p -> t for t = 20, 40, ... 200 degC with the
// library's status after each call, under the title.
void ddsim_saturation(const char* title);
