#include "bench_support.h"

#include "BVFil.h"
#include "BVStr.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "app_actions.h"
#include "app_structs.h"
#include "calc_debug.h"
#include "comp_db.h"

#include <cstdlib>
#include <filesystem>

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

BenchDumpDirectory::BenchDumpDirectory() {
  char pattern[] = "/tmp/velomar-bench-logs-XXXXXX";
  if (const char* made = mkdtemp(pattern)) path_ = made;
  calc_debug_set_directory(path_.c_str());
}

BenchDumpDirectory::~BenchDumpDirectory() {
  calc_debug_set_directory(nullptr);
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}
