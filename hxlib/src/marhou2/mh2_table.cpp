// Routine table of the third-generation Martin-Hou model (MH2), reached by
// the R_ dispatch: every entry is the module routine of the same name.

#include "hxlib_models.h"
#include "marhou2.h"

namespace {

HxRecordLimits ConstRecordLimits()
{
    return ConstRecordLimits_MH2();
}

#define MH2_TABLE_ENTRY(ret, name, params) t.name = name;

constexpr HxModelMH2 makeTable()
{
    HxModelMH2 t{};
    HX_MH2_ROUTINES(MH2_TABLE_ENTRY)
    return t;
}

}  // namespace

HxModelMH2 hxModelMH2 = makeTable();
