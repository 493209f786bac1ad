// Thermodynamic package for nitrogen and the light hydrocarbons (N2, C1, C2,
// C3, nC4, iC4, propylene) on a generalised two-parameter cubic equation of
// state (SRK by default). TP_ routines are the package level, CB_ routines
// the cubic core.
//
// Units throughout: K, Pa, kmol, J/kmol, J/(kmol K), m3/kmol;
// R = 8314.3 J/(kmol K). Compositions are mole fractions indexed by the
// component table (0 N2, 1 C1, 2 C2, 3 C3, 4 NC4, 5 IC4, 6 PRLN); only the
// active entries (first..last, set by TP_init) are read or written.
//
// Routines return 0 on success and 1 on failure unless they return a value.
// Problems are reported on standard output (TP_error's three lines, "OBS!
// Contact programmer" and "Error with ... in ..." lines) and the work goes on
// with what it has; the status is the only thing a caller can act on. A trace
// goes to the file "TPLOG" in the working directory when the log level was
// above 0 at TP_init. Every number is printed in the C locale.
//
// Result arrays are fixed-size and typed, so that no routine can be handed a
// shorter array than it writes:
//   TPOut  value, d/dT, d/dp, then one entry per component (3 + 7);
//   TPFug  fugacity coefficients, d ln phi/dT, d ln phi/dp, then
//          n d ln phi_i/dn_j at [3*7 + j*7 + i] (3*7 + 7*7);
//   TPKval K-values, d ln K/dT, d ln K/dp, the liquid block and the negated
//          vapour block of composition derivatives (3*7 + 2*7*7).
// Entries that were not requested, and entries of inactive components, are
// left as they were.
//
// The package keeps process-wide state (component table with its reference
// offsets, selectors, the mixture and derivative blocks of the last
// evaluation); calls must not overlap.
#ifndef VELOMAR_HXLIB_MIXTURE_MIXTURE_H
#define VELOMAR_HXLIB_MIXTURE_MIXTURE_H

constexpr int TP_NC = 7;
constexpr int TP_NOUT = 3 + TP_NC;
constexpr int TP_NFUG = 3 * TP_NC + TP_NC * TP_NC;
constexpr int TP_NKVAL = 3 * TP_NC + 2 * TP_NC * TP_NC;
constexpr int TP_NKIJ = 6;  // slots of the pair interaction table

constexpr double TP_R = 8314.3;  // J/(kmol K)

using TPComp = double[TP_NC];
using TPOut = double[TP_NOUT];
using TPFug = double[TP_NFUG];
using TPKval = double[TP_NKVAL];
using TPJac = double[6];

// The set-up's generation: a number that two calls return alike exactly when
// everything the equation of state's answers depend on besides the
// compositions and the state asked for was the same at both (the active
// range, the selectors and flags, the equation's variant, the components'
// critical temperatures, critical pressures and acentric factors, the
// interaction table), compared bit for bit with what it was at the last
// call. A set-up that changes, even back to an earlier one, gets a new
// number. The package's caches and those of its callers are keyed on it
// (with the composition), so that none ever answers for another fluid,
// another composition or changed coefficients.
unsigned long TP_setupGeneration();
// Whether the package keeps what it has worked out between calls: the
// pseudo-critical points of the feeds it has met (for the start estimates of
// its bubble and dew iterations) and the mixing rules of its last inputs.
// On at program start. Off, nothing is kept or used. Either way every answer,
// status and printed line is the same bit for bit: what is kept is exactly
// what working it out again gives.
void TP_setkeeping(int on);
int TP_keeping();
// The number of lines the package has printed on standard output so far, so
// that a caller keeps only an answer whose call printed nothing.
unsigned long TP_printed();

// What the caloric values carry beyond the set-up: per component its molar
// mass, ideal-gas coefficients and reference offsets, in turn.
constexpr int TP_NCALORIC = 9 * TP_NC;
void TP_caloricData(double out[TP_NCALORIC]);

// --- set-up, data and log ---------------------------------------------------
int TP_setlog(int level);
// The package always works on its own component table in table order; the
// list of component codes is not read. count is limited to 1..7.
int TP_init(const char* const* list, int count);
int TP_default();
int TP_close();
// Pair interaction record number slot (0..5) := {i, j, kij}; 1 for a slot
// outside the table.
int TP_setinteraction(int slot, int i, int j, double kij);
void TP_error(int err, const char* rout, const char* errtext);
// Scales the active fractions to sum 1; 1 (z unchanged) when they sum to 0
// or less.
int TP_norm(TPComp& z);
double TP_molw(const TPComp& z);
double TP_cpid(double T, int i);
double TP_hid(double T, int i);
double TP_sid(double T, double p, int i);
double TP_cpidmix(double T, const TPComp& z);
int TP_hidmix(double T, const TPComp& z, TPOut& out, int iT, int iP, int iN);
int TP_sidmix(double T, double p, const TPComp& z, TPOut& out, int iT, int iP, int iN);
double TP_psat(int i, double T);
int TP_kideal(double T, double p, TPComp& K);

// --- cubic core -----------------------------------------------------------------
int CB_init();
int CB_mix(double T, double p, const TPComp& z);
int CB_deriv(double T, double p, double Z);
int CB_press(double T, double v, double* p, double* dpdv);
int CB_cubic(double c2, double c1, double c0, double* Z, int* ifail);
int CB_zfac(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN);
double CB_gibbs(double T, double p, double Z);
int CB_fug(double T, double p, double Z, TPFug& out, int iT, int iP, int iN);
int CB_kvalue(double T, double p, const TPComp& x, const TPComp& y, TPKval& K, int iT, int iP,
              int iNl, int iNv);
int CB_gres(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN);
int CB_denthalpy(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP,
                 int iN);
int CB_dentropy(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP,
                int iN);
int CB_pseudo(const TPComp& z, double* tpc, double* ppc, double* acfpc, double* zpc, double* vpc);

// --- bubble, dew and flash (phase 1 liquid, phase 2 vapour) ----------------------
// w is the vapour fraction: 0 bubble point, 1 dew point. x and y return the
// liquid and vapour compositions.
int TP_budet(double* T, double p, TPComp& x, TPComp& y, const TPComp& z, double w);
int TP_budep(double T, double* p, TPComp& x, TPComp& y, const TPComp& z, double w);
// Start estimates from the pseudo-pure saturation point; when none can be
// made (p or T above the pseudo-critical one) the caller's value stays as the
// start. Both set x := y := z.
int TP_Ch_BDT(double* T, double p, TPComp& x, TPComp& y, const TPComp& z, double w);
int TP_Ch_BDP(double T, double* p, TPComp& x, TPComp& y, const TPComp& z, double w);
int TP_puretsat(double* T, double p, const TPComp& z, double tpc, double ppc);
int TP_purepsat(double T, double* p, const TPComp& z, double tpc, double ppc);
// opt 1 (T, p), 2 (p, enthalpy spec), 3 (p, entropy spec).
int TP_flash(int opt, double* T, double p, TPComp& x, TPComp& y, const TPComp& z, double* w,
             int* phase, double spec, TPJac& jac);
int FL_method2(int opt, double* T, double p, TPComp& x, TPComp& y, const TPComp& z, double* w,
               int* phase, double spec, TPJac& jac);
int TP_phaseorder(double* T, double p, TPComp& x, TPComp& y, const TPComp& z);

// --- mixture properties and reference state -------------------------------------
int TP_pseudo(const TPComp& z, double* tpc, double* ppc, double* acfpc, double* zpc, double* vpc);
int TP_dzfac(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN);
double TP_zfac(double T, double p, const TPComp& z, int phase);
double TP_density(double T, double p, const TPComp& z, int phase);  // kmol/m3
int TP_denthalpy(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP,
                 int iN);
int TP_dentropy(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP,
                int iN);
double TP_enthalpy(double T, double p, const TPComp& z, int phase);
double TP_entropy(double T, double p, const TPComp& z, int phase);
double TP_cp(double T, double p, const TPComp& z, int phase);
double TP_cv(double T, double p, const TPComp& z, int phase);
int TP_gres(double T, double p, const TPComp& z, int phase, TPOut& out, int iT, int iP, int iN);
int TP_kvl(double T, double p, const TPComp& x, const TPComp& y, TPKval& K, int* trivial, int iT,
           int iP, int iNl, int iNv);
// opt 1 enthalpy, 2 entropy.
int TP_dtemp(int opt, double* T, double p, const TPComp& z, int phase, double spec, double Tlo,
             double Thi);
int TP_temp(int opt, double* T, double p, const TPComp& z, int phase, double spec);
// refcode 1: no offsets (the zero of the ideal-gas correlations); 2: h = s = 0
// and 3: h = 200 kJ/kg, s = 1 kJ/(kg K), both for the saturated liquid at
// 273.15 K (the vapour at 1 bar for a component above its critical point).
// 1 for another refcode (nothing changed) or when a boiling point did not
// converge (the offsets then rest on the last pressure iterate).
int TP_hsref(int refcode);

#endif
