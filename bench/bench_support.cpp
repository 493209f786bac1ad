#include "bench_support.h"

#include "BVFil.h"
#include "BVStr.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "app_actions.h"
#include "app_structs.h"
#include "comp_db.h"

QVBase* benchCatalogue() {
  static QVBase* base = [] {
    BVVar::createGlobalScope();
    appInitActions();
    BVUnitSeries::createBuiltinSeries();
    appInitVarTypes();
    appInitStructs();
    appUnitsLoaded();
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    static BVFil kind("FILE_DBA", 1, "types", ".dba", "File with database sheet");
    QVBase* made = new QVBase();  // lists the DN table on standard output once
    BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"), 1)->setCValueNoAction(BVStr("SYSTEM_FLOOD"));
    BVVar::lookupGlobal(BVStr("GLOBVAR.REFRIG"), 1)->setCValueNoAction(BVStr("R717"));
    return made;
  }();
  return base;
}
