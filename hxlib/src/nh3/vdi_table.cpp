// Routine table of the ammonia model (VDI), reached by the R_ dispatch.
#include "hxlib_models.h"
#include "nh3/vdi.h"

// Assigns by member name, so the member order in HxModelVDI does not matter. No model routine runs
// here; InitVDI, which resets the saved state and calls SetupVDI, has still to be called.
static HxModelVDI makeTable()
{
    // Value-initialised, so a member without an assignment below stays null instead of
    // indeterminate.
    HxModelVDI t{};
    t.InitVDI = InitVDI;
    t.Tsatmin_VDI = Tsatmin_VDI;
    t.Tsatmax_VDI = Tsatmax_VDI;
    t.Tgasmax_VDI = Tgasmax_VDI;
    t.Vmin_VDI = Vmin_VDI;
    t.Vmax_VDI = Vmax_VDI;
    t.Psatmin_VDI = Psatmin_VDI;
    t.Psatmax_VDI = Psatmax_VDI;
    t.Pgasmax_VDI = Pgasmax_VDI;
    // The limit depends on T: from 220 K up it is capped at 400000000.0, below that it is the
    // pressure at kVmin.
    t.PmaxT_VDI = PmaxT_VDI;
    t.MOLW_VDI = MOLW_VDI;
    t.Tcrit_VDI = Tcrit_VDI;
    t.Pcrit_VDI = Pcrit_VDI;
    t.Vcrit_VDI = Vcrit_VDI;
    t.DVTliqmin_VDI = DVTliqmin_VDI;
    t.DVTliqmax_VDI = DVTliqmax_VDI;
    t.DVTgasmin_VDI = DVTgasmin_VDI;
    t.DVTgasmax_VDI = DVTgasmax_VDI;
    t.TCTliqmin_VDI = TCTliqmin_VDI;
    t.TCTliqmax_VDI = TCTliqmax_VDI;
    t.TCTgasmin_VDI = TCTgasmin_VDI;
    t.TCTgasmax_VDI = TCTgasmax_VDI;
    t.TsatP_VDI = TsatP_VDI;
    t.PsatT_VDI = PsatT_VDI;
    t.HsatliqT_VDI = HsatliqT_VDI;
    t.HsatgasT_VDI = HsatgasT_VDI;
    t.HsatliqP_VDI = HsatliqP_VDI;
    t.HsatgasP_VDI = HsatgasP_VDI;
    t.SsatliqT_VDI = SsatliqT_VDI;
    t.SsatgasT_VDI = SsatgasT_VDI;
    t.VsatliqT_VDI = VsatliqT_VDI;
    t.VsatgasT_VDI = VsatgasT_VDI;
    t.CPsatliqT_VDI = CPsatliqT_VDI;
    t.CPsatgasT_VDI = CPsatgasT_VDI;
    t.TCsatliqT_VDI = TCsatliqT_VDI;
    t.DVsatliqT_VDI = DVsatliqT_VDI;
    // Takes degC, unlike the K of TCsatliqT_VDI and DVsatliqT_VDI, and gives 0 from the critical
    // temperature up.
    t.STsatliqT_VDI = STsatliqT_VDI;
    t.TCsatgasT_VDI = TCsatgasT_VDI;
    t.DVsatgasT_VDI = DVsatgasT_VDI;
    t.HlqgsTX_VDI = HlqgsTX_VDI;
    t.XlqgsTH_VDI = XlqgsTH_VDI;
    t.TgasHP_VDI = TgasHP_VDI;
    t.TgasSP_VDI = TgasSP_VDI;
    t.TgasVP_VDI = TgasVP_VDI;
    t.PgasTV_VDI = PgasTV_VDI;
    t.dPgasdvTV_VDI = dPgasdvTV_VDI;
    t.PgasTS_VDI = PgasTS_VDI;
    t.HgasTP_VDI = HgasTP_VDI;
    t.HgasSP_VDI = HgasSP_VDI;
    t.HgasTV_VDI = HgasTV_VDI;
    t.SgasTP_VDI = SgasTP_VDI;
    t.SgasTV_VDI = SgasTV_VDI;
    t.VgasTP_VDI = VgasTP_VDI;
    t.CPgasTP_VDI = CPgasTP_VDI;
    t.TCgasDiluteT_VDI = TCgasDiluteT_VDI;
    t.DVgasDiluteT_VDI = DVgasDiluteT_VDI;
    t.TCgasTP_VDI = TCgasTP_VDI;
    t.DVgasTP_VDI = DVgasTP_VDI;
    t.DVliqTP_VDI = DVliqTP_VDI;
    t.TxHP_VDI = TxHP_VDI;
    t.TxSP_VDI = TxSP_VDI;
    t.HxSP_VDI = HxSP_VDI;
    t.SxHP_VDI = SxHP_VDI;
    t.HxVT_VDI = HxVT_VDI;
    t.SxVT_VDI = SxVT_VDI;
    t.PxVT_VDI = PxVT_VDI;
    t.HxTPX_VDI = HxTPX_VDI;
    t.SxTH_VDI = SxTH_VDI;
    t.SxTP_VDI = SxTP_VDI;
    t.VxTP_VDI = VxTP_VDI;
    return t;
}

// May be filled by dynamic initialisation, so a static initialiser in another source file must not
// rely on it: it could run first and find the table still zeroed.
HxModelVDI hxModelVDI = makeTable();
