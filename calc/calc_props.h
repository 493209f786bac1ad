#pragma once
// The property layer: the engine's only way to the refrigerant-property
// library. It sets the library up for a calculation (units, input checks,
// trace, the refrigerant), wraps every library call the engine makes in the
// engine's units (t degC, p bar, h kJ/kg, s J/(kg K)) and keeps the number
// of the selected refrigerant.
//
// A wrapper whose library call fails (non-zero status, or no value) logs
// the failure when "dc_hx.txt" exists and answers CALC_FAILURE_VALUE
// (-1.23e30) unconverted: is_defined() is 0 for it.

// Number of the selected refrigerant (717, 744, ...); -1 when the last
// selection failed.
extern int prop_refrig_number;
// 1 when the debug log "dc_hx.txt" was found at the last selection.
extern int prop_debug_log;

void prop_set_units();
// Selects the refrigerant of that name (R717 runs on the Martin-Hou row
// "R717_MH", "R600A/290" on "HK3", "RAdiver" on the user mixture "HK0" of
// R600a and R290). Stores the refrigerant number in *number (may be null)
// and in prop_refrig_number, and answers it. An unknown name, or a
// refrigerant whose model cannot be selected, answers -1 and writes a
// warning record.
int prop_select_refrigerant(const char* name, int* number);
// The same selection without writing a record: answers the library status
// of the selection (0 when the refrigerant's model answers, 6 for a name the
// library does not know, 1 when its model is not available) and stores the
// number, or -1 when the status is not 0, in *number (may be null) and in
// prop_refrig_number.
int prop_try_select_refrigerant(const char* name, int* number);
// 1 when the last library call succeeded; otherwise 0, after appending
// "<routine> err(<status>) <value>" to "dc_hx.txt" when logging.
int prop_check_status(const char* routine, double value);

double prop_KappaTP(double t, double p);
double prop_HsatliqT(double t);
double prop_HsatgasT(double t);
double prop_HsatliqP(double p);
double prop_HsatgasP(double p);
double prop_PsatgasT(double t);
double prop_PsatliqT(double t);
double prop_TsatliqP(double p);
double prop_TsatgasP(double p);
double prop_TgasHP(double h, double p);
double prop_HxTPX(double t, double p, double x);
double prop_HgasTP(double t, double p);
double prop_TxHP(double h, double p);
double prop_SgasTP(double t, double p);
double prop_HgasSP(double s, double p);
double prop_VsatliqP(double p);
double prop_VsatliqT(double t);
double prop_VxTPX(double t, double p, double x);
double prop_VgasTP(double t, double p);
double prop_DHlqgsT(double t);
double prop_VsatgasT(double t);
double prop_MOLW();
double prop_CPgasTP(double t, double p);
double prop_HlqgsPX(double p, double x);
double prop_HlqgsTX(double t, double x);
double prop_DVxTPX(double t, double p, double x);
// Vapour fraction of the state (h, p): exactly 1 at and above the
// saturated-gas enthalpy, exactly 0 at and below the saturated-liquid one.
double prop_XlqgsHP(double h, double p);
