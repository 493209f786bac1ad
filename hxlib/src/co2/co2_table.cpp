// Routine table of the carbon-dioxide library (IUPAC1), reached by the R_ dispatch.
// Every routine the dispatch calls is the library's own function of that name.

#include "co2/co2.h"
#include "hxlib_models.h"

// Builds the table of function pointers through which the dispatch reaches the carbon-dioxide
// routines, and stores it in one global object. Each entry is assigned by member name, so the
// order of the lines need not follow the order of members in HxModelCO2. Only addresses are taken
// and no library routine is called, so building the table does not depend on CO2_Init having run.
static HxModelCO2 makeTable()
{
    // The empty braces zero the members, so an entry without an assignment below is a null pointer
    // rather than garbage.
    HxModelCO2 t{};
    t.CO2_Init = CO2_Init;
    t.CO2_Tsatmin = CO2_Tsatmin;
    t.CO2_Tsatmax = CO2_Tsatmax;
    t.CO2_Tgasmax = CO2_Tgasmax;
    t.CO2_Vmin = CO2_Vmin;
    t.CO2_Vmax = CO2_Vmax;
    t.CO2_Psatmin = CO2_Psatmin;
    t.CO2_Psatmax = CO2_Psatmax;
    t.CO2_Pgasmax = CO2_Pgasmax;
    t.CO2_PmaxT = CO2_PmaxT;
    t.CO2_MOLW = CO2_MOLW;
    t.CO2_Tcrit = CO2_Tcrit;
    t.CO2_Pcrit = CO2_Pcrit;
    t.CO2_Vcrit = CO2_Vcrit;
    t.CO2_DVTliqmin = CO2_DVTliqmin;
    t.CO2_DVTliqmax = CO2_DVTliqmax;
    t.CO2_DVTgasmin = CO2_DVTgasmin;
    t.CO2_DVTgasmax = CO2_DVTgasmax;
    t.CO2_TCTliqmin = CO2_TCTliqmin;
    t.CO2_TCTliqmax = CO2_TCTliqmax;
    t.CO2_TCTgasmin = CO2_TCTgasmin;
    t.CO2_TCTgasmax = CO2_TCTgasmax;
    t.CO2_Tsat_p = CO2_Tsat_p;
    t.CO2_Psat_t = CO2_Psat_t;
    t.CO2_HsatLiq_t = CO2_HsatLiq_t;
    t.CO2_HsatGas_t = CO2_HsatGas_t;
    t.CO2_SsatLiq_t = CO2_SsatLiq_t;
    t.CO2_SsatGas_t = CO2_SsatGas_t;
    t.CO2_VsatLiq_t = CO2_VsatLiq_t;
    t.CO2_VsatGas_t = CO2_VsatGas_t;
    t.CO2_CPsatLiq_t = CO2_CPsatLiq_t;
    t.CO2_CPsatGas_t = CO2_CPsatGas_t;
    t.CO2_HsatLiq_p = CO2_HsatLiq_p;
    t.CO2_HsatGas_p = CO2_HsatGas_p;
    t.CO2_TCsatLiq2_t = CO2_TCsatLiq2_t;
    t.CO2_DvSatLiq2_t = CO2_DvSatLiq2_t;
    t.CO2_ST_t2x = CO2_ST_t2x;
    t.CO2_TCsatGas2_t = CO2_TCsatGas2_t;
    t.CO2_DvSatGas2_t = CO2_DvSatGas2_t;
    t.CO2_TCsatLiq_t = CO2_TCsatLiq_t;
    t.CO2_TCsatGas_t = CO2_TCsatGas_t;
    t.CO2_DvSatLiq_t = CO2_DvSatLiq_t;
    t.CO2_DvSatGas_t = CO2_DvSatGas_t;
    t.CO2_Hlqgs_tx = CO2_Hlqgs_tx;
    t.CO2_Xlqgs_th = CO2_Xlqgs_th;
    t.CO2_T_hp = CO2_T_hp;
    t.CO2_T_sp = CO2_T_sp;
    t.CO2_T_vp = CO2_T_vp;
    t.CO2_P_st = CO2_P_st;
    // The gas entry skips the range check and the wet-region test; CO2_P_vt further down is the
    // any-phase counterpart, so the two must not be swapped.
    t.CO2_Pgas_vt = CO2_Pgas_vt;
    t.CO2_dPdv_vt = CO2_dPdv_vt;
    t.CO2_Hgas_vt = CO2_Hgas_vt;
    t.CO2_Sgas_vt = CO2_Sgas_vt;
    t.CO2_Hgas_tp = CO2_Hgas_tp;
    t.CO2_Sgas_tp = CO2_Sgas_tp;
    t.CO2_Vgas_tp = CO2_Vgas_tp;
    t.CO2_CP_tp = CO2_CP_tp;
    t.CO2_Hgas_sp = CO2_Hgas_sp;
    t.CO2_S_tp = CO2_S_tp;
    t.CO2_V_tp = CO2_V_tp;
    t.CO2_TcGas_tp = CO2_TcGas_tp;
    t.CO2_DvGas_tp = CO2_DvGas_tp;
    t.CO2_TcDilute_t = CO2_TcDilute_t;
    t.CO2_DvDilute_t = CO2_DvDilute_t;
    t.CO2_Tc_tp = CO2_Tc_tp;
    t.CO2_Dv_tp = CO2_Dv_tp;
    t.CO2_W_tp = CO2_W_tp;
    t.CO2_Kappa_tp = CO2_Kappa_tp;
    t.CO2_Vexp_tp = CO2_Vexp_tp;
    t.CO2_TxHP = CO2_TxHP;
    t.CO2_TxSP = CO2_TxSP;
    t.CO2_H_sp = CO2_H_sp;
    t.CO2_S_hp = CO2_S_hp;
    t.CO2_S_th = CO2_S_th;
    t.CO2_H_vt = CO2_H_vt;
    t.CO2_S_vt = CO2_S_vt;
    t.CO2_P_vt = CO2_P_vt;
    t.CO2_HxTPX = CO2_HxTPX;
    return t;
}

// Filled during static initialisation. The language sets no order between source files here, so
// another file's static initialiser must not count on the entries being set.
HxModelCO2 hxModelCO2 = makeTable();
