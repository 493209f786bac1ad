// Routine table of the second-generation Martin-Hou model (MH1), reached by
// the R_ dispatch: every entry is the module routine of the same name.

#include "hxlib_models.h"
#include "marhou1.h"

namespace {

HxRecordLimits ConstRecordLimits()
{
    return ConstRecordLimits_MH1();
}

#define MH1_TABLE_ENTRY(ret, name, params) t.name = name;

constexpr HxModelMH1 makeTable()
{
    HxModelMH1 t{};
    HX_MH1_ROUTINES(MH1_TABLE_ENTRY)
    return t;
}

}  // namespace

HxModelMH1 hxModelMH1 = makeTable();
