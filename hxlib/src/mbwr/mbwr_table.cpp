// Routine table of the MBWR adapter (hydrocarbons, nitrogen, mixtures),
// reached by the R_ dispatch.

#include "hxlib_models.h"
#include "mbwr/mbwr.h"

// Expands to one assignment into a local that must be called t; ret and params are accepted but
// unused, since only the name matters here.
#define MBWR_ENTRY(ret, name, params) t.name = name;

static HxModelMBWR makeTable()
{
    // The empty braces null any routine pointer that no line below assigns, instead of leaving it
    // indeterminate.
    HxModelMBWR t{};
    t.SelectMBWRConst = SelectMBWRConst;
    t.SelectMBWRMixture = SelectMBWRMixture;
    t.ConstRecordLimits = ConstRecordLimits_MBWR;
    HX_MH_COMMON_ROUTINES(MBWR_ENTRY, MBWR)
    t.SxHP_MBWR = SxHP_MBWR;
    t.TCgasDiluteChungT_MBWR = TCgasDiluteChungT_MBWR;
    t.TCgasDiluteElyHanleyT_MBWR = TCgasDiluteElyHanleyT_MBWR;
    t.DVgasLowPres_MBWR = DVgasLowPres_MBWR;
    t.DVgasReichenberg_MBWR = DVgasReichenberg_MBWR;
    t.DVgasLucas_MBWR = DVgasLucas_MBWR;
    t.DVgasJossiStielThodos_MBWR = DVgasJossiStielThodos_MBWR;
    t.DVgasChung_MBWR = DVgasChung_MBWR;
    t.DVgasBruleStarling_MBWR = DVgasBruleStarling_MBWR;
    t.TCgasChung_MBWR = TCgasChung_MBWR;
    t.TCgasElyHanleyTP_MBWR = TCgasElyHanleyTP_MBWR;
    return t;
}

#undef MBWR_ENTRY

// Filled during static initialisation, so another source file's static initialiser may run earlier
// and find null pointers.
HxModelMBWR hxModelMBWR = makeTable();
