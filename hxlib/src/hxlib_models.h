/*
 * Turns a written list of routines for each property model into a struct of function pointers, and
 * declares one global object of each struct through which the public functions reach the models. A
 * list row gives return type, name and parameters once; a field macro makes the pointer member
 * from it, so declaration and list cannot drift apart. Four models draw most of their rows from
 * one common list with their own suffix pasted on. The tables are writable shared state, and the
 * units and argument orders differ between them, so a caller has to convert for the table it picks
 * before it calls an entry.
 */
#pragma once
// The seam between the R_ dispatch and the property models.
//
// How a model plugs in
// --------------------
// Each model kind has one table of routine pointers below (HxModelMH0 for
// kind 1 ... HxModelCO2 for kind 7), with one entry per model routine that
// the library calls, named as the routine. The table object itself (for
// example `hxModelMH0`) is defined in a source file of the model's own
// folder:
//
//     hxlib/src/marhou0/mh0_table.cpp   HxModelMH0   hxModelMH0    kind 1 MH0
//     hxlib/src/marhou1/mh1_table.cpp   HxModelMH1   hxModelMH1    kind 2 MH1
//     hxlib/src/marhou2/mh2_table.cpp   HxModelMH2   hxModelMH2    kind 3 MH2
//     hxlib/src/prsv1/prsv1_table.cpp   HxModelPRSV1 hxModelPRSV1  kind 4 PRSV1
//     hxlib/src/mbwr/mbwr_table.cpp     HxModelMBWR  hxModelMBWR   kind 5 MBWR
//     hxlib/src/nh3/vdi_table.cpp       HxModelVDI   hxModelVDI    kind 6 VDI
//     hxlib/src/co2/co2_table.cpp       HxModelCO2   hxModelCO2    kind 7 IUPAC1
//
// The dispatch code refers to these objects by name, so the linker always
// keeps them; do not rely on static-initialisation registration. A model
// fills its table in that file only, e.g.
//
//     #include "hxlib_models.h"
//     #include "mh0.h"                 // the model's own declarations
//     static constexpr HxModelMH0 makeTable() {
//       HxModelMH0 t{};
//       t.SelectMH0Const = SelectMH0Const;
//       t.Tsat_MH0 = Tsat_MH0;
//       ...
//       return t;
//     }
//     HxModelMH0 hxModelMH0 = makeTable();
//
// An entry left null makes every R_ function that needs it fail with error
// row 1 ("Not available", status 1) and its fixed failure value, exactly as
// for a model kind that the function does not serve. A missing selection
// routine (Select...Const, InitVDI, CO2_Init) makes R_SelRefr report status 1.
//
// Arguments are passed in the order and in the units written in each entry
// (the model's own units). Where a model's function takes its arguments in
// another order or returns another type, put a captureless lambda in the
// entry. Units: T temperature (K), t temperature (degC), p pressure in the
// model's pressure unit, h, s, cp in the model's energy units, v in m3/kg
// unless marked dm3/kg, x vapour fraction kg/kg.
//
// Tests substitute a recording fake by copying a table, assigning the
// global and restoring it afterwards (see tests/hxlib/fake_models.h).

#include "hxlib_core.h"

// Ten temperature limits (degC) of the transport correlations held in the
// current coefficient record of MH1, MH2, PRSV1 and MBWR.
struct HxRecordLimits {
  // Both ends are in degC although these four models take most temperatures in K. The DVsatliqT
  // entries take t in degC, so a limit compares directly with their argument: with limits of -40
  // and 60, t = -30 is inside, while the same state written as 243.15 K would seem far above the
  // range. Bring both to one scale before comparing.
  double dvliqMin, dvliqMax;  // saturated-liquid viscosity
  // For MH1, PRSV1 and MBWR these compare directly with the argument of DVsatgasT, which is in
  // degC. DVsatgasT_MH2 takes T in K, so for that model the check belongs before the conversion:
  // 20 is compared with the limits, then 293.15 is passed to the routine.
  double dvgasMin, dvgasMax;  // saturated-gas viscosity
  // The TCsatliqT entries of all four models take degC, so no shift is needed between these limits
  // and the argument. As the members are all plain doubles, a table that fills the record by
  // position must keep the declared order, liquid before gas and minimum before maximum; an
  // exchanged pair compiles without a warning.
  double tcliqMin, tcliqMax;  // saturated-liquid conductivity
  // The struct gives its members no default values: a local record declared without braces holds
  // indeterminate numbers, while one declared with {} holds zeros. If such a zero pair is handed
  // to CheckRange as lo and hi, it counts as an empty range and raises row 1, not a low or high
  // error.
  double tcgasMin, tcgasMax;  // saturated-gas conductivity
  // This record is the only place in the tables for surface-tension limits. The MH0, ammonia and
  // carbon-dioxide tables have separate entries for the viscosity and conductivity limits but none
  // for surface tension, so code that serves these limits for every kind needs another source for
  // those three. The STsatliqT entries of the four record models take degC, as these limits do.
  double stMin, stMax;        // surface tension
};

// X(return type, routine name, parameter list)

// Kind 1, first Martin-Hou generation: degC, Pa, J/kg, J/kgK.
#define HX_MH0_ROUTINES(X)                                                              \
  X(int, SelectMH0Const, (int refrig))                                                  \
  X(void, MinMax_MH0,                                                                   \
    (double* tmin, double* tmax1, double* tmax2, double* vmin, double* vmax,            \
     double* pmin, double* pmax))                                                       \
  X(double, Molw_MH0, ())                                                               \
  X(double, Tcrit_MH0, ())                                                              \
  X(double, Pcrit_MH0, ())                                                              \
  X(double, Vcrit_MH0, ())                                                              \
  X(double, DVTliqmin_MH0, ())                                                          \
  X(double, DVTliqmax_MH0, ())                                                          \
  X(double, DVTgasmin_MH0, ())                                                          \
  X(double, DVTgasmax_MH0, ())                                                          \
  X(double, TCTliqmin_MH0, ())                                                          \
  X(double, TCTliqmax_MH0, ())                                                          \
  X(double, TCTgasmin_MH0, ())                                                          \
  X(double, TCTgasmax_MH0, ())                                                          \
  X(double, Tsat_MH0, (double p))                                                       \
  X(double, TliqH_MH0, (double h))                                                      \
  X(double, TliqS_MH0, (double s))                                                      \
  X(double, Psat_MH0, (double t))                                                       \
  X(double, Hliq_MH0, (double t))                                                       \
  X(double, Sliq_MH0, (double t))                                                       \
  X(double, Vliq_MH0, (double t))                                                       \
  X(double, CPliq_MH0, (double t))                                                      \
  X(double, TCsatliqT_MH0, (double t))                                                  \
  X(double, DVsatliqT_MH0, (double t))                                                  \
  X(double, STliq_MH0, (double t))                                                      \
  X(double, TsatgasS_MH0, (double s))                                                   \
  X(double, Hsatgas_MH0, (double t))                                                    \
  X(double, Ssatgas_MH0, (double t))                                                    \
  X(double, Vsatgas_MH0, (double t))                                                    \
  X(double, CPsatgas_MH0, (double t))                                                   \
  X(double, TCsatgasT_MH0, (double t))                                                  \
  X(double, DVsatgasT_MH0, (double t))                                                  \
  X(double, Hlqgs_MH0, (double t, double x))                                            \
  X(double, Xlqgs_MH0, (double t, double h))                                            \
  X(double, DHlqgs_MH0, (double t))                                                     \
  X(double, Slqgs_MH0, (double t, double x))                                            \
  X(double, SlqgsH_MH0, (double t, double h))                                           \
  X(double, TgasH_MH0, (double h, double p))                                            \
  X(double, TgasS_MH0, (double s, double p))                                            \
  X(double, TgasV_MH0, (double v, double p))                                            \
  X(double, TgasSV_MH0, (double s, double v))                                           \
  X(double, Pgas_MH0, (double t, double v))                                             \
  X(double, dpdvgas_MH0, (double t, double v))                                          \
  X(double, PgasS_MH0, (double t, double s))                                            \
  X(double, Hgas_MH0, (double t, double p))                                             \
  X(double, HgasS_MH0, (double s, double p))                                            \
  X(double, HgasV_MH0, (double t, double v))                                            \
  X(double, Sgas_MH0, (double t, double p))                                             \
  X(double, SgasV_MH0, (double t, double v))                                            \
  X(double, Vgas_MH0, (double t, double p))                                             \
  X(double, CPgas_MH0, (double t, double p))                                            \
  X(double, TxH_MH0, (double h, double p))                                              \
  X(double, TxS_MH0, (double s, double p))                                              \
  X(double, HxS_MH0, (double s, double p))                                              \
  X(double, HxV_MH0, (double v, double t))                                              \
  X(double, SxV_MH0, (double v, double t))                                              \
  X(double, PxV_MH0, (double v, double t))                                              \
  X(double, Hx_MH0, (double t, double p, double x))                                     \
  X(double, SxTH_MH0, (double t, double h))                                             \
  X(double, Sx_MH0, (double t, double p, double x))                                     \
  X(double, Vx_MH0, (double t, double p, double x))                                     \
  X(double, CPx_MH0, (double t, double p, double x))                                    \
  X(double, TCx_MH0, (double t, double x))                                              \
  X(double, DVx_MH0, (double t, double x))                                              \
  /* gas transport: T in K for the two dilute routines, else degC and Pa */           \
  X(double, TCgasDiluteT_MH0, (double T))                                               \
  X(double, DVgasDiluteT_MH0, (double T))                                               \
  X(double, DVgasLowPres_MH0, (double t))                                               \
  X(double, DVgasReichenberg_MH0, (double t, double p, double dv0))                     \
  X(double, DVgasLucas_MH0, (double t, double p))                                       \
  X(double, DVgasChung_MH0, (double t, double p))                                       \
  X(double, DVgasBruleStarling_MH0, (double t, double p))                               \
  X(double, DVgasR152aKraussStephanTP_MH0, (double t, double p))                        \
  X(double, TCgasStielThodos_MH0, (double t, double p))                                 \
  X(double, TCgasChung_MH0, (double t, double p))                                       \
  X(double, TCgasElyHanleyTP_MH0, (double t, double p))                                 \
  X(double, TCgasR152aKraussStephanTP_MH0, (double t, double p))                        \
  X(double, TCgasSpindlerHahneTP_MH0, (double t, double p))

// The routines that MH1, MH2, PRSV1 and MBWR share in name and form
// (T in K; saturated transport and surface tension at t in degC, except the
// MH2 saturated-gas viscosity at T in K). S is the model suffix.
#define HX_MH_COMMON_ROUTINES(X, S)                                                     \
  X(double, Tsatmin_##S, ())                                                            \
  X(double, Tsatmax_##S, ())                                                            \
  X(double, Tgasmax_##S, ())                                                            \
  X(double, Psatmin_##S, ())                                                            \
  X(double, Psatmax_##S, ())                                                            \
  X(double, Pgasmax_##S, ())                                                            \
  X(double, MOLW_##S, ())                                                               \
  X(double, Tcrit_##S, ())                                                              \
  X(double, Pcrit_##S, ())                                                              \
  X(double, Vcrit_##S, ())                                                              \
  X(double, TsatliqP_##S, (double p))                                                   \
  X(double, TsatliqH_##S, (double h))                                                   \
  X(double, TsatliqS_##S, (double s))                                                   \
  X(double, PsatliqT_##S, (double T))                                                   \
  X(double, HsatliqT_##S, (double T))                                                   \
  X(double, SsatliqT_##S, (double T))                                                   \
  X(double, VsatliqT_##S, (double T))                                                   \
  X(double, CPsatliqT_##S, (double T))                                                  \
  X(double, TCsatliqT_##S, (double t))                                                  \
  X(double, DVsatliqT_##S, (double t))                                                  \
  X(double, STsatliqT_##S, (double t))                                                  \
  X(double, TsatgasP_##S, (double p))                                                   \
  X(double, TsatgasS_##S, (double s))                                                   \
  X(double, PsatgasT_##S, (double T))                                                   \
  X(double, HsatgasT_##S, (double T))                                                   \
  X(double, SsatgasT_##S, (double T))                                                   \
  X(double, VsatgasT_##S, (double T))                                                   \
  X(double, CPsatgasT_##S, (double T))                                                  \
  X(double, TCsatgasT_##S, (double t))                                                  \
  X(double, DVsatgasT_##S, (double t))                                                  \
  X(double, HlqgsTX_##S, (double T, double x))                                          \
  X(double, XlqgsTH_##S, (double T, double h))                                          \
  X(double, DHlqgsT_##S, (double T))                                                    \
  X(double, DHlqgsP_##S, (double p))                                                    \
  X(double, SlqgsTX_##S, (double T, double x))                                          \
  X(double, SlqgsTH_##S, (double T, double h))                                          \
  X(double, TgasHP_##S, (double h, double p))                                           \
  X(double, TgasSP_##S, (double s, double p))                                           \
  X(double, TgasVP_##S, (double v, double p))                                           \
  X(double, TgasSV_##S, (double s, double v))                                           \
  X(double, PgasTV_##S, (double T, double v))                                           \
  X(double, dPgasdvTV_##S, (double T, double v))                                        \
  X(double, PgasTS_##S, (double T, double s))                                           \
  X(double, HgasTP_##S, (double T, double p))                                           \
  X(double, HgasSP_##S, (double s, double p))                                           \
  X(double, HgasTV_##S, (double T, double v))                                           \
  X(double, SgasTP_##S, (double T, double p))                                           \
  X(double, SgasTV_##S, (double T, double v))                                           \
  X(double, VgasTP_##S, (double T, double p))                                           \
  X(double, CPgasTP_##S, (double T, double p))                                          \
  X(double, TxHP_##S, (double h, double p))                                             \
  X(double, TxSP_##S, (double s, double p))                                             \
  X(double, HxSP_##S, (double s, double p))                                             \
  X(double, HxVT_##S, (double v, double T))                                             \
  X(double, SxVT_##S, (double v, double T))                                             \
  X(double, PxVT_##S, (double v, double T))                                             \
  X(double, HxTPX_##S, (double T, double p, double x))                                  \
  X(double, SxTPX_##S, (double T, double p, double x))                                  \
  X(double, VxTPX_##S, (double T, double p, double x))                                  \
  X(double, CPxTPX_##S, (double T, double p, double x))                                 \
  X(double, TCxTX_##S, (double t, double x))                                            \
  X(double, DVxTX_##S, (double t, double x))

// Kind 2, second Martin-Hou generation: K, kPa, kJ/kg, kJ/kgK.
#define HX_MH1_ROUTINES(X)                                                              \
  X(int, SelectMH1Const, (int refrig))                                                  \
  X(HxRecordLimits, ConstRecordLimits, ())                                              \
  X(double, Vmin_MH1, ())                                                               \
  X(double, Vmax_MH1, ())                                                               \
  HX_MH_COMMON_ROUTINES(X, MH1)                                                         \
  X(double, SxTH_MH1, (double T, double h))                                             \
  X(double, TCgasDiluteT_MH1, (double T))                                               \
  X(double, DVgasLowPres_MH1, (double T))                                               \
  X(double, DVgasReichenberg_MH1, (double T, double p, double dv0))                     \
  X(double, DVgasLucas_MH1, (double T, double p))                                       \
  X(double, DVgasChung_MH1, (double T, double p))                                       \
  X(double, DVgasBruleStarling_MH1, (double T, double p))                               \
  X(double, TCgasStielThodos_MH1, (double T, double p))                                 \
  X(double, TCgasChung_MH1, (double T, double p))                                       \
  X(double, TCgasElyHanleyTP_MH1, (double T, double p))

// Kind 3, third Martin-Hou generation: K, bar, kJ/kg, kJ/kgK; viscosities of
// DVsatliqT_MH2, DVgasDiluteT_MH2, DVgasReichenberg_MH2, DVgasLucas_MH2 and
// DVgasBruleStarling_MH2 in cP; DVsatgasT_MH2 takes T in K.
#define HX_MH2_ROUTINES(X)                                                              \
  X(int, SelectMH2Const, (int refrig))                                                  \
  X(HxRecordLimits, ConstRecordLimits, ())                                              \
  X(double, Vmin_MH2, ())                                                               \
  X(double, Vmax_MH2, ())                                                               \
  HX_MH_COMMON_ROUTINES(X, MH2)                                                         \
  X(double, SxTH_MH2, (double T, double h))                                             \
  X(double, TCgasDiluteT_MH2, (double T))                                               \
  X(double, DVgasDiluteT_MH2, (double T))                                               \
  X(double, DVgasReichenberg_MH2, (double T, double p, double dv0))                     \
  X(double, DVgasLucas_MH2, (double T, double p))                                       \
  X(double, DVgasBruleStarling_MH2, (double T, double p))                               \
  X(double, TCgasStielThodos_MH2, (double T, double p))                                 \
  X(double, TCgasChung_MH2, (double T, double p))                                       \
  X(double, TCgasElyHanleyTP_MH2, (double T, double p))

// Kind 4, cubic equation of state: K, kPa, kJ/kg, kJ/kgK; the dilute-gas
// routines take t in degC.
#define HX_PRSV1_ROUTINES(X)                                                            \
  X(int, SelectPRSV1Const, (int refrig))                                                \
  X(HxRecordLimits, ConstRecordLimits, ())                                              \
  X(double, Vmin_PRSV1, ())                                                             \
  X(double, Vmax_PRSV1, ())                                                             \
  HX_MH_COMMON_ROUTINES(X, PRSV1)                                                       \
  X(double, SxTH_PRSV1, (double T, double h))                                           \
  X(double, TCgasDiluteT_PRSV1, (double t))                                             \
  X(double, DVgasDiluteT_PRSV1, (double t))                                             \
  X(double, DVgasLowPres_PRSV1, (double t))                                             \
  X(double, DVgasReichenberg_PRSV1, (double T, double p, double dv0))                   \
  X(double, DVgasLucas_PRSV1, (double T, double p))                                     \
  X(double, DVgasJossiStielThodos_PRSV1, (double T, double p))                          \
  X(double, DVgasChung_PRSV1, (double T, double p))                                     \
  X(double, DVgasBruleStarling_PRSV1, (double T, double p))                             \
  X(double, TCgasStielThodos_PRSV1, (double T, double p))                               \
  X(double, TCgasChung_PRSV1, (double T, double p))                                     \
  X(double, TCgasElyHanleyTP_PRSV1, (double T, double p))

// Kind 5, MBWR adapter for the hydrocarbons, nitrogen and their mixtures:
// K, Pa, J/kg, J/kgK. SelectMBWRMixture takes count components (2 to 5).
#define HX_MBWR_ROUTINES(X)                                                             \
  X(int, SelectMBWRConst, (int refrig))                                                 \
  X(int, SelectMBWRMixture, (int count, const int* index, const double* fraction))      \
  X(HxRecordLimits, ConstRecordLimits, ())                                              \
  HX_MH_COMMON_ROUTINES(X, MBWR)                                                        \
  X(double, SxHP_MBWR, (double T, double h))                                            \
  X(double, TCgasDiluteChungT_MBWR, (double T))                                         \
  X(double, TCgasDiluteElyHanleyT_MBWR, (double T))                                     \
  X(double, DVgasLowPres_MBWR, (double T))                                              \
  X(double, DVgasReichenberg_MBWR, (double T, double p, double dv0))                    \
  X(double, DVgasLucas_MBWR, (double T, double p))                                      \
  X(double, DVgasJossiStielThodos_MBWR, (double T, double p))                           \
  X(double, DVgasChung_MBWR, (double T, double p))                                      \
  X(double, DVgasBruleStarling_MBWR, (double T, double p))                              \
  X(double, TCgasChung_MBWR, (double T, double p))                                      \
  X(double, TCgasElyHanleyTP_MBWR, (double T, double p))

// Kind 6, ammonia: K, Pa, kJ/kg, kJ/kgK. Transport limits in K.
// STsatliqT_VDI takes t in degC; HxVT_VDI, SxVT_VDI, PxVT_VDI take v in dm3/kg.
#define HX_VDI_ROUTINES(X)                                                              \
  X(void, InitVDI, (int errorThreshold, int stopFlag))                                  \
  X(double, Tsatmin_VDI, ())                                                            \
  X(double, Tsatmax_VDI, ())                                                            \
  X(double, Tgasmax_VDI, ())                                                            \
  X(double, Vmin_VDI, ())                                                               \
  X(double, Vmax_VDI, ())                                                               \
  X(double, Psatmin_VDI, ())                                                            \
  X(double, Psatmax_VDI, ())                                                            \
  X(double, Pgasmax_VDI, ())                                                            \
  X(double, PmaxT_VDI, (double T))                                                      \
  X(double, MOLW_VDI, ())                                                               \
  X(double, Tcrit_VDI, ())                                                              \
  X(double, Pcrit_VDI, ())                                                              \
  X(double, Vcrit_VDI, ())                                                              \
  X(double, DVTliqmin_VDI, ())                                                          \
  X(double, DVTliqmax_VDI, ())                                                          \
  X(double, DVTgasmin_VDI, ())                                                          \
  X(double, DVTgasmax_VDI, ())                                                          \
  X(double, TCTliqmin_VDI, ())                                                          \
  X(double, TCTliqmax_VDI, ())                                                          \
  X(double, TCTgasmin_VDI, ())                                                          \
  X(double, TCTgasmax_VDI, ())                                                          \
  X(double, TsatP_VDI, (double p))                                                      \
  X(double, PsatT_VDI, (double T))                                                      \
  X(double, HsatliqT_VDI, (double T))                                                   \
  X(double, HsatgasT_VDI, (double T))                                                   \
  X(double, HsatliqP_VDI, (double p))                                                   \
  X(double, HsatgasP_VDI, (double p))                                                   \
  X(double, SsatliqT_VDI, (double T))                                                   \
  X(double, SsatgasT_VDI, (double T))                                                   \
  X(double, VsatliqT_VDI, (double T))                                                   \
  X(double, VsatgasT_VDI, (double T))                                                   \
  X(double, CPsatliqT_VDI, (double T))                                                  \
  X(double, CPsatgasT_VDI, (double T))                                                  \
  X(double, TCsatliqT_VDI, (double T))                                                  \
  X(double, DVsatliqT_VDI, (double T))                                                  \
  X(double, STsatliqT_VDI, (double t))                                                  \
  X(double, TCsatgasT_VDI, (double T))                                                  \
  X(double, DVsatgasT_VDI, (double T))                                                  \
  X(double, HlqgsTX_VDI, (double T, double x))                                          \
  X(double, XlqgsTH_VDI, (double T, double h))                                          \
  X(double, TgasHP_VDI, (double h, double p))                                           \
  X(double, TgasSP_VDI, (double s, double p))                                           \
  X(double, TgasVP_VDI, (double v, double p))                                           \
  X(double, PgasTV_VDI, (double T, double v))                                           \
  X(double, dPgasdvTV_VDI, (double T, double v))                                        \
  X(double, PgasTS_VDI, (double T, double s))                                           \
  X(double, HgasTP_VDI, (double T, double p))                                           \
  X(double, HgasSP_VDI, (double s, double p))                                           \
  X(double, HgasTV_VDI, (double T, double v))                                           \
  X(double, SgasTP_VDI, (double T, double p))                                           \
  X(double, SgasTV_VDI, (double T, double v))                                           \
  X(double, VgasTP_VDI, (double T, double p))                                           \
  X(double, CPgasTP_VDI, (double T, double p))                                          \
  X(double, TCgasDiluteT_VDI, (double T))                                               \
  X(double, DVgasDiluteT_VDI, (double T))                                               \
  X(double, TCgasTP_VDI, (double T, double p))                                          \
  X(double, DVgasTP_VDI, (double T, double p))                                          \
  X(double, DVliqTP_VDI, (double T, double p))                                          \
  X(double, TxHP_VDI, (double h, double p))                                             \
  X(double, TxSP_VDI, (double s, double p))                                             \
  X(double, HxSP_VDI, (double s, double p))                                             \
  X(double, SxHP_VDI, (double h, double p))                                             \
  X(double, HxVT_VDI, (double v_dm3, double T))                                         \
  X(double, SxVT_VDI, (double v_dm3, double T))                                         \
  X(double, PxVT_VDI, (double v_dm3, double T))                                         \
  X(double, HxTPX_VDI, (double T, double p, double x))                                  \
  X(double, SxTH_VDI, (double T, double h))                                             \
  X(double, SxTP_VDI, (double T, double p))                                             \
  X(double, VxTP_VDI, (double T, double p))

// Kind 7, carbon dioxide: degC, Pa, J/kg, J/kgK. CO2_PmaxT, CO2_TcDilute_t
// and CO2_DvDilute_t take T in K. Transport limits in degC.
#define HX_CO2_ROUTINES(X)                                                              \
  X(void, CO2_Init, (int errorLevel, int mode))                                         \
  X(double, CO2_Tsatmin, ())                                                            \
  X(double, CO2_Tsatmax, ())                                                            \
  X(double, CO2_Tgasmax, ())                                                            \
  X(double, CO2_Vmin, ())                                                               \
  X(double, CO2_Vmax, ())                                                               \
  X(double, CO2_Psatmin, ())                                                            \
  X(double, CO2_Psatmax, ())                                                            \
  X(double, CO2_Pgasmax, ())                                                            \
  X(double, CO2_PmaxT, (double T))                                                      \
  X(double, CO2_MOLW, ())                                                               \
  X(double, CO2_Tcrit, ())                                                              \
  X(double, CO2_Pcrit, ())                                                              \
  X(double, CO2_Vcrit, ())                                                              \
  X(double, CO2_DVTliqmin, ())                                                          \
  X(double, CO2_DVTliqmax, ())                                                          \
  X(double, CO2_DVTgasmin, ())                                                          \
  X(double, CO2_DVTgasmax, ())                                                          \
  X(double, CO2_TCTliqmin, ())                                                          \
  X(double, CO2_TCTliqmax, ())                                                          \
  X(double, CO2_TCTgasmin, ())                                                          \
  X(double, CO2_TCTgasmax, ())                                                          \
  X(double, CO2_Tsat_p, (double p))                                                     \
  X(double, CO2_Psat_t, (double t))                                                     \
  X(double, CO2_HsatLiq_t, (double t))                                                  \
  X(double, CO2_HsatGas_t, (double t))                                                  \
  X(double, CO2_SsatLiq_t, (double t))                                                  \
  X(double, CO2_SsatGas_t, (double t))                                                  \
  X(double, CO2_VsatLiq_t, (double t))                                                  \
  X(double, CO2_VsatGas_t, (double t))                                                  \
  X(double, CO2_CPsatLiq_t, (double t))                                                 \
  X(double, CO2_CPsatGas_t, (double t))                                                 \
  X(double, CO2_HsatLiq_p, (double p))                                                  \
  X(double, CO2_HsatGas_p, (double p))                                                  \
  X(double, CO2_TCsatLiq2_t, (double t))                                                \
  X(double, CO2_DvSatLiq2_t, (double t))                                                \
  X(double, CO2_ST_t2x, (double t))                                                     \
  X(double, CO2_TCsatGas2_t, (double t))                                                \
  X(double, CO2_DvSatGas2_t, (double t))                                                \
  X(double, CO2_TCsatLiq_t, (double t))                                                 \
  X(double, CO2_TCsatGas_t, (double t))                                                 \
  X(double, CO2_DvSatLiq_t, (double t))                                                 \
  X(double, CO2_DvSatGas_t, (double t))                                                 \
  X(double, CO2_Hlqgs_tx, (double t, double x))                                         \
  X(double, CO2_Xlqgs_th, (double t, double h))                                         \
  X(double, CO2_T_hp, (double h, double p))                                             \
  X(double, CO2_T_sp, (double s, double p))                                             \
  X(double, CO2_T_vp, (double v, double p))                                             \
  X(double, CO2_P_st, (double s, double t))                                             \
  X(double, CO2_Pgas_vt, (double v, double t))                                          \
  X(double, CO2_dPdv_vt, (double v, double t))                                          \
  X(double, CO2_Hgas_vt, (double v, double t))                                          \
  X(double, CO2_Sgas_vt, (double v, double t))                                          \
  X(double, CO2_Hgas_tp, (double t, double p))                                          \
  X(double, CO2_Sgas_tp, (double t, double p))                                          \
  X(double, CO2_Vgas_tp, (double t, double p))                                          \
  X(double, CO2_CP_tp, (double t, double p))                                            \
  X(double, CO2_Hgas_sp, (double s, double p))                                          \
  X(double, CO2_S_tp, (double t, double p))                                             \
  X(double, CO2_V_tp, (double t, double p))                                             \
  X(double, CO2_TcGas_tp, (double t, double p))                                         \
  X(double, CO2_DvGas_tp, (double t, double p))                                         \
  X(double, CO2_TcDilute_t, (double T))                                                 \
  X(double, CO2_DvDilute_t, (double T))                                                 \
  X(double, CO2_Tc_tp, (double t, double p))                                            \
  X(double, CO2_Dv_tp, (double t, double p))                                            \
  X(double, CO2_W_tp, (double t, double p))                                             \
  X(double, CO2_Kappa_tp, (double t, double p))                                         \
  X(double, CO2_Vexp_tp, (double t, double p))                                          \
  X(double, CO2_TxHP, (double h, double p))                                             \
  X(double, CO2_TxSP, (double s, double p))                                             \
  X(double, CO2_H_sp, (double s, double p))                                             \
  X(double, CO2_S_hp, (double h, double p))                                             \
  X(double, CO2_S_th, (double t, double h))                                             \
  X(double, CO2_H_vt, (double v, double t))                                             \
  X(double, CO2_S_vt, (double v, double t))                                             \
  X(double, CO2_P_vt, (double v, double t))                                             \
  X(double, CO2_HxTPX, (double t, double p, double x))

// Makes one pointer member from one list row: X(double, Hlqgs_MH0, (double t, double x)) becomes
// double(*Hlqgs_MH0)(double t, double x); in the struct. The parameter list carries its own
// parentheses, so its commas do not split it into further macro arguments. The semicolon is part
// of this macro, which is why the rows have no separators. An empty list () declares a function
// without parameters. Another macro with the same three arguments could walk the lists for a
// different purpose.
#define HX_MODEL_FIELD(ret, name, params) ret(*name) params;

// This model does not use the common list, so its names follow another pattern: TgasH_MH0 stands
// where the others have TgasHP, and HgasV_MH0 where they have HgasTV. Code written for one struct
// cannot be carried over by changing only the suffix. Temperatures are in degC rather than K,
// apart from the two dilute-gas routines, so 20 degC goes to Hliq_MH0 as 20 but to
// TCgasDiluteT_MH0 as 293.15.
struct HxModelMH0 {
  // The general limits come from one call, MinMax_MH0, which returns nothing and hands back seven
  // values through pointers, where the other tables have one entry per limit. The caller must
  // supply storage for the results. One Tsat_MH0 and one Psat_MH0 serve both the liquid and the
  // gas side, since the list has no separate pair. TCx_MH0 and DVx_MH0 take t and x without a
  // pressure, unlike CPx_MH0.
  HX_MH0_ROUTINES(HX_MODEL_FIELD)
};
// Temperatures come in two scales within this one struct. The state functions take K and the
// saturated transport and surface-tension functions take degC, told apart only by the parameter
// name T or t. At 20 degC, HsatliqT_MH1 needs 293.15 and TCsatliqT_MH1 needs 20. Both are doubles,
// so the compiler cannot notice a mix-up. Pressures are in kPa, so 5 bar is passed as 500.
struct HxModelMH1 {
  // The nested list is expanded with MH1 as suffix, so TgasHP_##S becomes the member TgasHP_MH1. A
  // row added to the common list therefore appears in all four structs that use it, and each of
  // those tables has to fill it or leave it null. Rows outside the common list belong to this
  // model alone: it has DVgasLowPres_MH1, for example, but no member named DVgasDiluteT_MH1.
  HX_MH1_ROUTINES(HX_MODEL_FIELD)
};
// Pressures are in bar here, against kPa in the MH1 and PRSV1 tables, although the entry names
// match except for the suffix. A pressure of 500 kPa has to be passed as 5. The error would be a
// factor of 100 and would show up neither at compile time nor as a null entry, so the conversion
// must follow the model kind and not the name of the routine.
struct HxModelMH2 {
  // Viscosity units are mixed inside this struct: the entries that the list comment names return
  // cP, where 1 cP is 0.001 Pa s, so 0.012 from DVgasLucas_MH2 means 0.000012 Pa s. DVsatgasT_MH2
  // is not among them and differs in another way, by taking K. The dense-gas viscosity choices are
  // Reichenberg, Lucas and Brule-Starling; there is no Chung entry for viscosity, though there is
  // one for conductivity.
  HX_MH2_ROUTINES(HX_MODEL_FIELD)
};
// Shares its base units, K and kPa, with the MH1 table, but not the scale of the dilute-gas
// routines. At 20 degC TCgasDiluteT_PRSV1 takes 20 while TCgasDiluteT_MH1 takes 293.15. A shared
// helper for the two models must treat that argument separately. The dense-gas entries such as
// DVgasLucas_PRSV1 are back in K, so a single call path may need both scales for one state.
struct HxModelPRSV1 {
  // ConstRecordLimits has no model suffix and occurs in four structs. That causes no clash,
  // because each is a member of its own type, and the object through which it is called decides
  // whose record is read. DVgasReichenberg_PRSV1 takes a third argument, dv0, so it cannot be
  // stored in the same kind of pointer as the Lucas or Chung entries, which take only T and p.
  HX_PRSV1_ROUTINES(HX_MODEL_FIELD)
};
// Has two selection routines, one for a single refrigerant and one for a mixture.
// SelectMBWRMixture receives a count and two parallel arrays, so index[i] and fraction[i] describe
// the same component and both arrays must hold at least count elements. Its upper bound of 5
// components equals HX_MIX_MAX, the capacity of the arrays in HxMixture. Energies are in J/kg and
// pressures in Pa: 400 kJ/kg is passed as 400000.
struct HxModelMBWR {
  // There are no Vmin or Vmax entries here, unlike in the other three structs built on the common
  // list, so a function for the volume limits cannot take them from this table. SxHP_MBWR takes T
  // and h in spite of its name and stands where the others have SxTH; calling it with h and p
  // would compile and give wrong values. Dilute-gas conductivity has two entries, Chung and
  // Ely-Hanley, both in K.
  HX_MBWR_ROUTINES(HX_MODEL_FIELD)
};
// Pressure and energy follow different scales here: Pa, but kJ/kg. Neither the factor set of the
// MBWR table nor that of MH1 fits as a whole. InitVDI returns void, so it cannot report a failure
// through its result as the int selection routines of the other tables can. STsatliqT_VDI is an
// exception to the K rule: for 293.15 K it must be given 20.
struct HxModelVDI {
  // Volume has two scales. PgasTV_VDI and its gas neighbours take m3/kg, while HxVT_VDI, SxVT_VDI
  // and PxVT_VDI take dm3/kg, so 0.05 m3/kg becomes 50 for those three. One TsatP_VDI and one
  // PsatT_VDI cover both saturation lines. SxTP_VDI and VxTP_VDI have no vapour fraction, although
  // HxTPX_VDI has one, so a caller holding x has to treat a two-phase state for entropy and volume
  // by other means.
  HX_VDI_ROUTINES(HX_MODEL_FIELD)
};
// The lower-case letters after the last underscore give the argument order: CO2_T_hp takes (h, p),
// CO2_P_st takes (s, t) and CO2_Hgas_vt takes (v, t). The last two are the reverse of the public
// functions, which put t first, and hxgas.cpp bridges them with small adapters. The scale also
// varies: CO2_Psat_t takes 20 for 20 degC, whereas CO2_PmaxT takes 293.15.
struct HxModelCO2 {
  // Several rows differ by little more than a digit or a word yet have the same type, such as
  // CO2_TCsatLiq_t and CO2_TCsatLiq2_t, or CO2_Pgas_vt and CO2_P_vt. Assigning one to the other's
  // member compiles, so check names when filling the table. CO2_W_tp, CO2_Kappa_tp and CO2_Vexp_tp
  // have no counterpart in the other structs, which is why R_wxTP, R_KappaTP and R_VexpTP serve
  // kind 7 alone.
  HX_CO2_ROUTINES(HX_MODEL_FIELD)
};

// Only declared here, so including this header creates no table. Exactly one source file may
// define the object: none gives a link error once dispatch code refers to it, and two give a
// duplicate symbol. With a constexpr builder, as in the example above, the pointers are in place
// before any dynamic initialisation runs, so a constructor of another global could already use
// them.
extern HxModelMH0 hxModelMH0;
// Not const, so the whole struct can be assigned, which is how a fake table is put in place.
// Nothing here guards that assignment: replace the table only while no other thread is calling
// through it, and restore the saved copy before later code expects the real model. A copy with one
// changed pointer keeps the other entries working as before.
extern HxModelMH1 hxModelMH1;
// Copying this object copies pointers only. The coefficient record that the MH2 routines work on
// lies outside the table, so saving and restoring the table does not save or restore the selected
// refrigerant. After a swap that ran a real selection routine, select again if the earlier
// refrigerant is needed.
extern HxModelMH2 hxModelMH2;
// The gas functions place this table's entries in slot 4 of their lists, equal to HX_EOS_PRSV1.
// The number of a kind, its position in those lists and its table have to agree. If the kinds in
// HxModelKind were renumbered, each positional list would need the same change, since entries of
// equal signature give no type error when they land in another slot.
extern HxModelPRSV1 hxModelPRSV1;
// Besides single refrigerants this table serves the mixtures, which hold rows 43 to 46 of the
// refrigerant table. Row 46, "HK0", takes its composition from the caller; HxMixture holds the
// count, index and fraction that match the parameters of SelectMBWRMixture. Such a mixture has to
// be selected through that entry before the property entries can give values for it.
extern HxModelMBWR hxModelMBWR;
// Some public functions have no entry to take from here. R_TgasSV leaves slot 6 empty, and the
// list has no rows for the heat of evaporation or for two-phase entropy. An empty slot is a
// decision in the calling function, whereas a null member is a gap in the table; the header
// comment above promises the same status 1 for both.
extern HxModelVDI hxModelVDI;
// hxgas.cpp uses this object by name in its adapters as well as in the slot lists. An adapter
// looks up the pointer again when it runs, after co2Swapped has tested it, so the table must not
// change between the two within one call. A replacement made between calls takes effect at the
// next one, for the adapters and for the three functions that only carbon dioxide serves.
extern HxModelCO2 hxModelCO2;
