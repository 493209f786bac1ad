#pragma once
// The result stage of the series and single tasks: runs the line march,
// makes the checks that need the whole line (flashing in liquid lines, the
// fit of each type to the refrigerant, changes of nominal size between
// neighbours) and writes the results where the pages read them:
//
// - series task: every record into its component structure (record i + 1
//   into the structure of row i of the series list), and the pressure and
//   saturation-temperature drop of the whole line into GLOBVAR, with the
//   identifiers of the components the totals leave out because they have
//   no result (GLOBVAR.TOTAL_NOCALC, "MUVS-20, TUBH-20"; empty and marked
//   as no result when the totals are complete);
// - single task: the computed sizes ranked against the sizing basis; the
//   structure array of the task keeps the three best, in order of merit.
//
// When "ddsim.txt" exists the state of every record is dumped into it.
//
// Result members receive a result mark (BVVar::setState): 0 for a value
// that applies to the component, 2 for one that does not. A number that is
// no value (a failed property call) is stored as the failure value with
// mark 2; no NaN or infinity is ever written.

#include "calc_records.h"

class BVStruct;

// The standard nominal sizes, ascending.
constexpr int CALC_DN_SERIES_COUNT = 35;
extern const int dn_series[CALC_DN_SERIES_COUNT];

// One computed alternative of the single task.
struct SingleCandidate {
  int index = 0;        // record index
  double value = 0;     // the record's basis value
  double diff = 0;      // value - target
  double dev = 0;       // |diff|
  double second = 0;    // the opening, or its deviation from the target opening
  unsigned bits = 0;    // err | err_refrig
};

// The whole result stage (calc_march(1) first).
void calc_series_results();
// The whole-line checks over records 1 .. ncomp - 1, in the order the stage
// runs them: ERR_FLASH on liquid lines where the refrigerant starts to boil
// (before an expansion valve in the series task), ERR_REFRIG and the
// suitability code for types that do not suit the refrigerant, and, in the
// series task, WARN_DIFF_SIZE where the nominal size changes.
void calc_check_flashing();
void calc_check_refrigerant();
void calc_check_size_changes();
// Copies one record's results into its component structure.
void calc_store_component(BVStruct& s, const LineComponent& rec);
// After operating data that give no valid result: every result of the
// task's structures (the series list and its line totals, or the single
// task's sizes) set to 0 and marked as not applying (mark 2), with no
// error bits and no information; the structures' inputs stay as they are.
// The series list keeps its components; the single task's array keeps none
// of its sizes, as when no size suits.
void calc_store_no_results();
// Ranks the records of the single task and keeps the three best structures
// in the task's structure array. With plain set the ranking ignores the
// error bits.
void calc_single_results(int plain);

// The record's value on the basis (0 inlet velocity, 1 nominal size, 2
// pressure drop); on the pressure-drop basis with want_second also its
// opening into *second.
void single_basis_value(const LineComponent& rec, double* value, double* second, int basis,
                        int want_second);
// The ranking key: dev weighted by 2 per limit error bit (dev counted as
// 1e-8 when it is 0 and some limit is exceeded).
double candidate_key(double dev, unsigned bits);
// 1 when a ranks after b.
int candidate_after(const SingleCandidate& a, const SingleCandidate& b, int use_second,
                    int plain);
int dbl_equal(double a, double b);

// Nominal size at the record's inlet (outlet 0) or outlet (outlet 1).
int comp_dn(const LineComponent& rec, int outlet);
// Saturation-temperature drop over the record; 0 without result,
// CALC_FAILURE_VALUE when a saturation temperature cannot be had.
double comp_dt_sat(const LineComponent& rec);
// Pressure drop from the first record's inlet to the last one's outlet and
// the matching saturation-temperature drop (CALC_FAILURE_VALUE when it
// cannot be had).
void series_dp_dt(const LineComponent& first, const LineComponent& last, double* dp, double* dt);
// x <= 0.001.
int x_is_liquid(double x);
