// Carbon-dioxide property library (R744).
//
// Plain functions named CO2_ + quantity + _ + inputs. At this boundary
// temperatures are in degrees Celsius (kelvin after CO2_SetCelsius(0)),
// pressures in Pa, specific volumes in m3/kg and enthalpies, entropies and
// heat capacities per kilogram (J/kg, J/(kg K)); thermal conductivity in
// W/(m K), viscosity in Pa s, surface tension in N/m.
//
// A call that fails its range check returns a value without meaning (-1, 0,
// or -273.15 degC / 0 Pa for the inverse functions) and leaves a range code
// 10, 11, 20 or 21 in the property library's status word; callers test the
// status, never the value. CO2_Init must run before any other call.
#ifndef VELOMAR_HXLIB_CO2_CO2_H
#define VELOMAR_HXLIB_CO2_CO2_H

// --- initialisation, settings -------------------------------------------
void CO2_Init(int errorLevel, int mode);
int CO2_SetErrorLevel(int n);
int CO2_SetEosMode(int n);
int CO2_SetUnitBasis(int n);
int CO2_SetShowMessages(int n);
int CO2_SetLog(int n);
int CO2_SetCelsius(int n);
int CO2_GetResultState();
const char* CO2_GetMessage();

// --- constants and limits -----------------------------------------------
double CO2_Tcrit();
double CO2_TcritK();
double CO2_Pcrit();
double CO2_Vcrit();
double CO2_RhoCrit();
double CO2_Hcrit();
double CO2_Scrit();
double CO2_Ttriple();
double CO2_Ptriple();
double CO2_MOLW();
double CO2_Tsatmin();
double CO2_Tsatmax();
double CO2_Tgasmax();
double CO2_Psatmin();
double CO2_Psatmax();
double CO2_Pgasmax();
double CO2_PmaxT(double T);  // T in kelvin
double CO2_Vmin();
double CO2_Vmax();
double CO2_DVTliqmin();
double CO2_DVTliqmax();
double CO2_DVTgasmin();
double CO2_DVTgasmax();
double CO2_TCTliqmin();
double CO2_TCTliqmax();
double CO2_TCTgasmin();
double CO2_TCTgasmax();

// --- saturation at a pressure --------------------------------------------
double CO2_HsatLiq_p(double p);
double CO2_HsatGas_p(double p);
double CO2_SsatLiq_p(double p);
double CO2_SsatGas_p(double p);
double CO2_VsatLiq_p(double p);
double CO2_VsatGas_p(double p);
double CO2_Tsat_p(double p);

// --- saturation at a temperature -----------------------------------------
double CO2_HsatLiq_t(double t);
double CO2_HsatGas_t(double t);
double CO2_SsatLiq_t(double t);
double CO2_SsatGas_t(double t);
double CO2_VsatLiq_t(double t);
double CO2_VsatGas_t(double t);
double CO2_Psat_t(double t);
double CO2_CPsatLiq_t(double t);
double CO2_CPsatGas_t(double t);
double CO2_DHlqgs_t(double t);

// --- single phase at (t, p) ----------------------------------------------
double CO2_Hgas_tp(double t, double p);
double CO2_Hliq_tp(double t, double p);
double CO2_H_tp(double t, double p);
double CO2_U_tp(double t, double p);
double CO2_Sgas_tp(double t, double p);
double CO2_Sliq_tp(double t, double p);
double CO2_S_tp(double t, double p);
double CO2_CP_tp(double t, double p);
double CO2_Cv_tp(double t, double p);
double CO2_Vgas_tp(double t, double p);
double CO2_Vliq_tp(double t, double p);
double CO2_V_tp(double t, double p);

// --- gas at (v, t), no range check ---------------------------------------
double CO2_Pgas_vt(double v, double t);
double CO2_Hgas_vt(double v, double t);
double CO2_Sgas_vt(double v, double t);
double CO2_Ugas_vt(double v, double t);
double CO2_Cpgas_vt(double v, double t);
double CO2_Cvgas_vt(double v, double t);

// --- any phase at (v, t) -------------------------------------------------
double CO2_S_vt(double v, double t);
double CO2_H_vt(double v, double t);
double CO2_U_vt(double v, double t);
double CO2_CP_vt(double v, double t);
double CO2_CV_vt(double v, double t);
double CO2_P_vt(double v, double t);

// --- inverse functions ---------------------------------------------------
double CO2_T_vp(double v, double p);
double CO2_T_vu(double v, double u);
double CO2_T_vh(double v, double h);
double CO2_T_hp(double h, double p);
double CO2_Tliq_hp(double h, double p);
double CO2_Tliq_sp(double s, double p);
double CO2_T_sp(double s, double p);
double CO2_P_st(double s, double t);
double CO2_P_ht(double h, double t);
double CO2_Hgas_sp(double s, double p);
double CO2_Sgas_hp(double h, double p);
double CO2_H_sp(double s, double p);
double CO2_S_hp(double h, double p);
double CO2_S_th(double t, double h);
double CO2_T2Fric(double a, double b, double c, double t1, double p1, double p2);

// --- transport properties ------------------------------------------------
double CO2_TcGas_tp(double t, double p);
double CO2_TCsatGas_t(double t);
double CO2_TCsatLiq_t(double t);
double CO2_DvGas_tp(double t, double p);
double CO2_DvSatGas_t(double t);
double CO2_DvSatLiq_t(double t);
double CO2_Dvliq_t(double t);
double CO2_TcDilute_t(double T);  // T in kelvin
double CO2_Tc_tp(double t, double p);
double CO2_TCsatGas2_t(double t);
double CO2_TCsatLiq2_t(double t);
double CO2_DvDilute_t(double T);  // T in kelvin
double CO2_Dv_tp(double t, double p);
double CO2_DvSatGas2_t(double t);
double CO2_DvSatLiq2_t(double t);
double CO2_ST_t2x(double t);

// --- derived quantities and two-phase functions --------------------------
double CO2_dPdT_vt(double v, double t);
double CO2_dPdv_vt(double v, double t);
double CO2_PtauTerm_vt(double v, double t);
double CO2_Cv0_t(double t);
double CO2_W_tp(double t, double p);
double CO2_W_vt(double v, double t);
double CO2_Kappa_tp(double t, double p);
double CO2_Kappa_vt(double v, double t);
double CO2_Kappa_vp(double v, double p);
double CO2_Vexp_tp(double t, double p);
double CO2_Vexp_vt(double v, double t);
double CO2_Xlqgs_hp(double h, double p);
double CO2_Xlqgs_th(double t, double h);
double CO2_Xlqgs_ts(double t, double s);
double CO2_Hlqgs_tx(double t, double x);
double CO2_Slqgs_tx(double t, double x);

// --- any-phase entry points of the property library ----------------------
double CO2_HxTPX(double t, double p, double x);
double CO2_TxHP(double h, double p);
double CO2_TxSP(double s, double p);

#endif
