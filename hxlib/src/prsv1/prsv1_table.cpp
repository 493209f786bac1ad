// Routine table of the cubic PRSV1 model (R404A, R407C), reached by the R_
// dispatch.

#include "hxlib_models.h"
#include "prsv1.h"

// Collects the PRSV1 routines into one structure of function pointers, so that callers can reach
// the model through a table instead of by function name. The table starts value-initialised, so a
// pointer member that is not assigned here stays null unless the type gives it a default. Function
// addresses are constant expressions, which lets the global be filled before any dynamic
// initialiser runs. The table holds no refrigerant data: the transport routines behind it read the
// record that is current at the time of the call.
static constexpr HxModelPRSV1 makeTable()
{
    HxModelPRSV1 t{};
    t.SelectPRSV1Const = SelectPRSV1Const;
    t.ConstRecordLimits = ConstRecordLimits_PRSV1;
    t.Vmin_PRSV1 = Vmin_PRSV1;
    t.Vmax_PRSV1 = Vmax_PRSV1;
    t.Tsatmin_PRSV1 = Tsatmin_PRSV1;
    t.Tsatmax_PRSV1 = Tsatmax_PRSV1;
    t.Tgasmax_PRSV1 = Tgasmax_PRSV1;
    t.Psatmin_PRSV1 = Psatmin_PRSV1;
    t.Psatmax_PRSV1 = Psatmax_PRSV1;
    t.Pgasmax_PRSV1 = Pgasmax_PRSV1;
    t.MOLW_PRSV1 = MOLW_PRSV1;
    t.Tcrit_PRSV1 = Tcrit_PRSV1;
    t.Pcrit_PRSV1 = Pcrit_PRSV1;
    t.Vcrit_PRSV1 = Vcrit_PRSV1;
    t.TsatliqP_PRSV1 = TsatliqP_PRSV1;
    t.TsatliqH_PRSV1 = TsatliqH_PRSV1;
    t.TsatliqS_PRSV1 = TsatliqS_PRSV1;
    t.PsatliqT_PRSV1 = PsatliqT_PRSV1;
    t.HsatliqT_PRSV1 = HsatliqT_PRSV1;
    t.SsatliqT_PRSV1 = SsatliqT_PRSV1;
    t.VsatliqT_PRSV1 = VsatliqT_PRSV1;
    t.CPsatliqT_PRSV1 = CPsatliqT_PRSV1;
    // The result depends on the current record having this fit: R404A carries one for -50 to 60,
    // while R407C has none and gets kFail with status 1.
    t.TCsatliqT_PRSV1 = TCsatliqT_PRSV1;
    t.DVsatliqT_PRSV1 = DVsatliqT_PRSV1;
    t.STsatliqT_PRSV1 = STsatliqT_PRSV1;
    t.TsatgasP_PRSV1 = TsatgasP_PRSV1;
    t.TsatgasS_PRSV1 = TsatgasS_PRSV1;
    t.PsatgasT_PRSV1 = PsatgasT_PRSV1;
    t.HsatgasT_PRSV1 = HsatgasT_PRSV1;
    t.SsatgasT_PRSV1 = SsatgasT_PRSV1;
    t.VsatgasT_PRSV1 = VsatgasT_PRSV1;
    t.CPsatgasT_PRSV1 = CPsatgasT_PRSV1;
    t.TCsatgasT_PRSV1 = TCsatgasT_PRSV1;
    t.DVsatgasT_PRSV1 = DVsatgasT_PRSV1;
    t.HlqgsTX_PRSV1 = HlqgsTX_PRSV1;
    t.XlqgsTH_PRSV1 = XlqgsTH_PRSV1;
    t.DHlqgsT_PRSV1 = DHlqgsT_PRSV1;
    t.DHlqgsP_PRSV1 = DHlqgsP_PRSV1;
    t.SlqgsTX_PRSV1 = SlqgsTX_PRSV1;
    t.SlqgsTH_PRSV1 = SlqgsTH_PRSV1;
    t.TgasHP_PRSV1 = TgasHP_PRSV1;
    t.TgasSP_PRSV1 = TgasSP_PRSV1;
    t.TgasVP_PRSV1 = TgasVP_PRSV1;
    t.TgasSV_PRSV1 = TgasSV_PRSV1;
    t.PgasTV_PRSV1 = PgasTV_PRSV1;
    t.dPgasdvTV_PRSV1 = dPgasdvTV_PRSV1;
    t.PgasTS_PRSV1 = PgasTS_PRSV1;
    t.HgasTP_PRSV1 = HgasTP_PRSV1;
    t.HgasSP_PRSV1 = HgasSP_PRSV1;
    t.HgasTV_PRSV1 = HgasTV_PRSV1;
    t.SgasTP_PRSV1 = SgasTP_PRSV1;
    t.SgasTV_PRSV1 = SgasTV_PRSV1;
    t.VgasTP_PRSV1 = VgasTP_PRSV1;
    t.CPgasTP_PRSV1 = CPgasTP_PRSV1;
    t.TxHP_PRSV1 = TxHP_PRSV1;
    t.TxSP_PRSV1 = TxSP_PRSV1;
    t.HxSP_PRSV1 = HxSP_PRSV1;
    t.HxVT_PRSV1 = HxVT_PRSV1;
    t.SxVT_PRSV1 = SxVT_PRSV1;
    t.PxVT_PRSV1 = PxVT_PRSV1;
    t.HxTPX_PRSV1 = HxTPX_PRSV1;
    t.SxTPX_PRSV1 = SxTPX_PRSV1;
    t.VxTPX_PRSV1 = VxTPX_PRSV1;
    t.CPxTPX_PRSV1 = CPxTPX_PRSV1;
    // Between x = 0 and x = 1 this mixes the liquid and gas values linearly, so it needs both
    // fits; at or beyond either end it needs only one.
    t.TCxTX_PRSV1 = TCxTX_PRSV1;
    t.DVxTX_PRSV1 = DVxTX_PRSV1;
    t.SxTH_PRSV1 = SxTH_PRSV1;
    // Takes Celsius, unlike the dense-gas routines below, which take kelvin and subtract 273.15
    // before they call it.
    t.TCgasDiluteT_PRSV1 = TCgasDiluteT_PRSV1;
    t.DVgasDiluteT_PRSV1 = DVgasDiluteT_PRSV1;
    t.DVgasLowPres_PRSV1 = DVgasLowPres_PRSV1;
    // Needs the dilute-gas viscosity from the caller as a third argument, after temperature and
    // pressure.
    t.DVgasReichenberg_PRSV1 = DVgasReichenberg_PRSV1;
    t.DVgasLucas_PRSV1 = DVgasLucas_PRSV1;
    t.DVgasJossiStielThodos_PRSV1 = DVgasJossiStielThodos_PRSV1;
    t.DVgasChung_PRSV1 = DVgasChung_PRSV1;
    t.DVgasBruleStarling_PRSV1 = DVgasBruleStarling_PRSV1;
    t.TCgasStielThodos_PRSV1 = TCgasStielThodos_PRSV1;
    t.TCgasChung_PRSV1 = TCgasChung_PRSV1;
    t.TCgasElyHanleyTP_PRSV1 = TCgasElyHanleyTP_PRSV1;
    return t;
}

HxModelPRSV1 hxModelPRSV1 = makeTable();
