// Routine table of the first-generation Martin-Hou model (MH0), reached by the
// R_ dispatch.

#include "hxlib_models.h"
#include "marhou0.h"

// Builds the model's table of function pointers, one assignment per slot, each slot taking the
// routine of the same name. No routine is called here; the table only makes them reachable. The
// compiler checks a routine's signature against its slot but not its meaning: TCx_MH0 and DVx_MH0
// both take two doubles and return one, so swapping them would still compile. The older _MH00
// correlations have no slot and are reached through the saturated routines, such as TCsatliqT_MH0.
static constexpr HxModelMH0 makeTable()
{
    // The braces value-initialise the table, so a slot without an assignment below does not hold
    // an indeterminate pointer.
    HxModelMH0 t{};
    t.SelectMH0Const = SelectMH0Const;
    t.MinMax_MH0 = MinMax_MH0;
    t.Molw_MH0 = Molw_MH0;
    t.Tcrit_MH0 = Tcrit_MH0;
    t.Pcrit_MH0 = Pcrit_MH0;
    t.Vcrit_MH0 = Vcrit_MH0;
    t.DVTliqmin_MH0 = DVTliqmin_MH0;
    t.DVTliqmax_MH0 = DVTliqmax_MH0;
    t.DVTgasmin_MH0 = DVTgasmin_MH0;
    t.DVTgasmax_MH0 = DVTgasmax_MH0;
    t.TCTliqmin_MH0 = TCTliqmin_MH0;
    t.TCTliqmax_MH0 = TCTliqmax_MH0;
    t.TCTgasmin_MH0 = TCTgasmin_MH0;
    t.TCTgasmax_MH0 = TCTgasmax_MH0;
    t.Tsat_MH0 = Tsat_MH0;
    t.TliqH_MH0 = TliqH_MH0;
    t.TliqS_MH0 = TliqS_MH0;
    t.Psat_MH0 = Psat_MH0;
    t.Hliq_MH0 = Hliq_MH0;
    t.Sliq_MH0 = Sliq_MH0;
    t.Vliq_MH0 = Vliq_MH0;
    t.CPliq_MH0 = CPliq_MH0;
    t.TCsatliqT_MH0 = TCsatliqT_MH0;
    t.DVsatliqT_MH0 = DVsatliqT_MH0;
    t.STliq_MH0 = STliq_MH0;
    t.TsatgasS_MH0 = TsatgasS_MH0;
    t.Hsatgas_MH0 = Hsatgas_MH0;
    t.Ssatgas_MH0 = Ssatgas_MH0;
    t.Vsatgas_MH0 = Vsatgas_MH0;
    t.CPsatgas_MH0 = CPsatgas_MH0;
    t.TCsatgasT_MH0 = TCsatgasT_MH0;
    t.DVsatgasT_MH0 = DVsatgasT_MH0;
    t.Hlqgs_MH0 = Hlqgs_MH0;
    t.Xlqgs_MH0 = Xlqgs_MH0;
    t.DHlqgs_MH0 = DHlqgs_MH0;
    t.Slqgs_MH0 = Slqgs_MH0;
    t.SlqgsH_MH0 = SlqgsH_MH0;
    t.TgasH_MH0 = TgasH_MH0;
    t.TgasS_MH0 = TgasS_MH0;
    t.TgasV_MH0 = TgasV_MH0;
    t.TgasSV_MH0 = TgasSV_MH0;
    t.Pgas_MH0 = Pgas_MH0;
    t.dpdvgas_MH0 = dpdvgas_MH0;
    t.PgasS_MH0 = PgasS_MH0;
    t.Hgas_MH0 = Hgas_MH0;
    t.HgasS_MH0 = HgasS_MH0;
    t.HgasV_MH0 = HgasV_MH0;
    t.Sgas_MH0 = Sgas_MH0;
    t.SgasV_MH0 = SgasV_MH0;
    t.Vgas_MH0 = Vgas_MH0;
    t.CPgas_MH0 = CPgas_MH0;
    t.TxH_MH0 = TxH_MH0;
    t.TxS_MH0 = TxS_MH0;
    t.HxS_MH0 = HxS_MH0;
    t.HxV_MH0 = HxV_MH0;
    t.SxV_MH0 = SxV_MH0;
    t.PxV_MH0 = PxV_MH0;
    t.Hx_MH0 = Hx_MH0;
    t.SxTH_MH0 = SxTH_MH0;
    t.Sx_MH0 = Sx_MH0;
    t.Vx_MH0 = Vx_MH0;
    t.CPx_MH0 = CPx_MH0;
    t.TCx_MH0 = TCx_MH0;
    t.DVx_MH0 = DVx_MH0;
    t.TCgasDiluteT_MH0 = TCgasDiluteT_MH0;
    t.DVgasDiluteT_MH0 = DVgasDiluteT_MH0;
    t.DVgasLowPres_MH0 = DVgasLowPres_MH0;
    t.DVgasReichenberg_MH0 = DVgasReichenberg_MH0;
    t.DVgasLucas_MH0 = DVgasLucas_MH0;
    t.DVgasChung_MH0 = DVgasChung_MH0;
    t.DVgasBruleStarling_MH0 = DVgasBruleStarling_MH0;
    t.DVgasR152aKraussStephanTP_MH0 = DVgasR152aKraussStephanTP_MH0;
    t.TCgasStielThodos_MH0 = TCgasStielThodos_MH0;
    t.TCgasChung_MH0 = TCgasChung_MH0;
    t.TCgasElyHanleyTP_MH0 = TCgasElyHanleyTP_MH0;
    t.TCgasR152aKraussStephanTP_MH0 = TCgasR152aKraussStephanTP_MH0;
    t.TCgasSpindlerHahneTP_MH0 = TCgasSpindlerHahneTP_MH0;
    return t;
}

// The initialiser can be evaluated at compile time, so the table is filled before dynamic
// initialisers run in other translation units. The object itself is not const.
HxModelMH0 hxModelMH0 = makeTable();
