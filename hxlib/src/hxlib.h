#pragma once
// Refrigerant-property library: the public R_ interface.
//
// Plain functions over library-global state. Every call reports its outcome
// through the status word: read R_Status() after each call and turn it into a
// sentence with R_Message(). Values returned by a failing call are fixed per
// function and are not meaningful by themselves.
//
// Units: every property function takes and returns values in the caller's
// unit texts (R_SetTunit ... R_SetMWunit, or R_SetUnitSystem), initially
// "K", "kPa", "kJ/kg", "kJ/kgK", "m3/kg", "kJ/kgK", "W/mK", "Pas", "N/m",
// "kg/kg", "kg/kmol".
//
// The library's shared words (status, error value, current refrigerant,
// mixture definition) are declared in hxlib_core.h.

#include <cstddef>

// ---- status, messages, control -------------------------------------------
int R_Status();
// Copies the message of the current status into mess (at most size - 1
// characters and a terminating NUL). Returns 0.
int R_Message(char* mess, std::size_t size);
// Copies the name of the last public routine entered into name (bounded).
int R_LastRoutineName(char* name, std::size_t size);
int R_LastRoutineNo();
int R_SetInputCheck(int n);
int R_SetPrint(int n);
int R_SetOutputDirectory(const char* directory);

// ---- units ---------------------------------------------------------------
int R_SetUnitSystem(const char* system);
int R_SetTunit(const char* unit);
int R_SetPunit(const char* unit);
int R_SetHunit(const char* unit);
int R_SetSunit(const char* unit);
int R_SetVunit(const char* unit);
int R_SetCPunit(const char* unit);
int R_SetTCunit(const char* unit);
int R_SetDVunit(const char* unit);
int R_SetSTunit(const char* unit);
int R_SetXunit(const char* unit);
int R_SetMWunit(const char* unit);
const char* R_GetTunit();
const char* R_GetPunit();
const char* R_GetHunit();
const char* R_GetSunit();
const char* R_GetVunit();
const char* R_GetCPunit();
const char* R_GetTCunit();
const char* R_GetDVunit();
const char* R_GetSTunit();
const char* R_GetXunit();
const char* R_GetMWunit();

// Unit conversions of one quantity between two unit texts. error (may be
// null) receives 0 on success, 1 for an unknown from-text, 2 for an unknown
// to-text; on failure the value comes back unconverted.
double G_ConTemp(double temp, const char* from, const char* to, int* error);
double G_ConPres(double pres, const char* from, const char* to, int* error);
double G_ConEnth(double enth, const char* from, const char* to, int* error);
double G_ConEntr(double entr, const char* from, const char* to, int* error);
double G_ConVol(double vol, const char* from, const char* to, int* error);
double G_ConHeatCap(double heatcap, const char* from, const char* to, int* error);
double G_ConThermCond(double thermcond, const char* from, const char* to, int* error);
double G_ConDynVisc(double dynvisc, const char* from, const char* to, int* error);
double G_ConSurfTens(double surftens, const char* from, const char* to, int* error);
double G_ConVapFrac(double vapfrac, const char* from, const char* to, int* error);
double G_ConMolWei(double molwei, const char* from, const char* to, int* error);

// ---- refrigerant table and selection -------------------------------------
int R_lookupRefrig(const char* name);
int R_lookupRefrigNo(int index);
int R_lookupRefrigEOS(int index);
int R_SelRefr(int index);
int R_SelRefrByName(const char* name);
int R_SetExtOpt(int n);
int R_SetDVgasCorr(int n);
int R_SetTCgasCorr(int n);
const char* R_getEOSName();
const char* R_getextOptName();
const char* R_getDVgasCorrName();
const char* R_getTCgasCorrName();

// ---- limits and constants ------------------------------------------------
double R_Tsatmin();
double R_Tsatmax();
double R_Tgasmax();
double R_Vmin();
double R_Vmax();
double R_Psatmin();
double R_Psatmax();
double R_Pgasmax();
double R_PmaxT(double t);
double R_MOLW();
double R_Tcrit();
double R_Pcrit();
double R_Vcrit();
double R_DVTliqmin();
double R_DVTliqmax();
double R_DVTgasmin();
double R_DVTgasmax();
double R_TCTliqmin();
double R_TCTliqmax();
double R_TCTgasmin();
double R_TCTgasmax();
double R_STTliqmin();
double R_STTliqmax();

// ---- saturated liquid ----------------------------------------------------
double R_TsatliqP(double p);
double R_TsatliqH(double h);
double R_TsatliqS(double s);
double R_PsatliqT(double t);
double R_HsatliqT(double t);
double R_SsatliqT(double t);
double R_VsatliqT(double t);
double R_CPsatliqT(double t);
double R_TCsatliqT(double t);
double R_DVsatliqT(double t);
double R_STsatliqT(double t);
double R_HsatliqP(double p);
double R_SsatliqP(double p);
double R_VsatliqP(double p);
double R_CPsatliqP(double p);
double R_TCsatliqP(double p);
double R_DVsatliqP(double p);
double R_STsatliqP(double p);
// Saturation temperature whose saturated-liquid (gas) volume is v.
double TsatliqV(double v);
double TsatgasV(double v);

// ---- two-phase -----------------------------------------------------------
double R_HlqgsTX(double t, double x);
double R_XlqgsTH(double t, double h);
double R_DHlqgsT(double t);
double R_DHlqgsP(double p);
double R_SlqgsTX(double t, double x);
double R_SlqgsTH(double t, double h);
double R_HlqgsPX(double p, double x);
double R_XlqgsPH(double p, double h);
double R_SlqgsPX(double p, double x);
double R_SlqgsPH(double p, double h);

// ---- saturated gas -------------------------------------------------------
double R_TsatgasP(double p);
double R_TsatgasS(double s);
double R_PsatgasT(double t);
double R_HsatgasT(double t);
double R_SsatgasT(double t);
double R_VsatgasT(double t);
double R_CPsatgasT(double t);
double R_TCsatgasT(double t);
double R_DVsatgasT(double t);
double R_HsatgasP(double p);
double R_SsatgasP(double p);
double R_VsatgasP(double p);
double R_CPsatgasP(double p);
double R_TCsatgasP(double p);
double R_DVsatgasP(double p);

// ---- superheated gas -----------------------------------------------------
double R_TgasHP(double h, double p);
double R_TgasSP(double s, double p);
double R_TgasVP(double v, double p);
double R_TgasSV(double s, double v);
double R_PgasTV(double t, double v);
double R_dPgasdvTV(double t, double v);
double R_PgasTS(double t, double s);
double R_HgasTP(double t, double p);
double R_HgasSP(double s, double p);
double R_HgasTV(double t, double v);
double R_SgasTP(double t, double p);
double R_SgasTV(double t, double v);
double R_VgasTP(double t, double p);
double R_CPgasTP(double t, double p);
double R_wxTP(double t, double p);
double R_KappaTP(double t, double p);
double R_VexpTP(double t, double p);

// ---- any phase -----------------------------------------------------------
double R_TxHP(double h, double p);
double R_TxSP(double s, double p);
double R_HxSP(double s, double p);
double R_HxVT(double v, double t);
double R_SxVT(double v, double t);
double R_PxVT(double v, double t);
double R_HxTPX(double t, double p, double x);
double R_SxTH(double t, double h);
double R_SxTPX(double t, double p, double x);
double R_SxHP(double h, double p);
double R_VxTPX(double t, double p, double x);
double R_CPxTPX(double t, double p, double x);
double R_TCxTPX(double t, double p, double x);
double R_DVxTPX(double t, double p, double x);

// ---- gas transport -------------------------------------------------------
double R_TCgasDiluteT(double t);
double R_TCgasTP(double t, double p);
double R_DVgasDiluteT(double t);
double R_DVgasTP(double t, double p);
double R_DVliqTP(double t, double p);
