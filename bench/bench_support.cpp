#include "bench_support.h"

#include "BVFil.h"
#include "BVStr.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "app_actions.h"
#include "app_structs.h"
#include "calc_debug.h"
#include "calc_inputs.h"
#include "calc_records.h"
#include "calc_run.h"
#include "comp_db.h"

#include <cstdlib>
#include <filesystem>
#include <string>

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

const BenchElement kBenchWetLine[20] = {
    {"TUBH", "10"},         {"TUW straight", nullptr}, {"90-BEND", nullptr}, {"TUBH", "6"},
    {"90-BEND", nullptr},   {"TUBUP", "4"},            {"90-BEND", nullptr}, {"XE", nullptr},
    {"TUBH", "3"},          {"CUZA", nullptr},         {"90-BEND", nullptr}, {"TUBH", "8"},
    {"MUV straight", nullptr}, {"90-BEND", nullptr},   {"TUBH", "5"},        {"90-BEND", nullptr},
    {"TUBDN", "3"},         {"TUW straight", nullptr}, {"90-BEND", nullptr}, {"TUBH", "4"},
};

namespace {

void setGlobal(const char* name, const char* text) {
  BVVar::skipNextRangeCheck();
  BVVar::lookupGlobal(BVStr((std::string("GLOBVAR.") + name).c_str()), 1)
      ->setCValueNoAction(BVStr(text));
}

}  // namespace

double benchWetSuctionSetUp() {
  benchCatalogue();
  setGlobal("KEY_TASK", "TASK_SERIES");
  setGlobal("KEY_SYSTEM", "SYSTEM_FLOOD");
  setGlobal("KEY_LINE", "LINE_SUCTION_WET");
  setGlobal("REFRIG", "R717");
  setGlobal("FLAG_MQ", "LOAD");
  setGlobal("FLAG_TP_EVAP", "TEMP");
  setGlobal("FLAG_TP_COND", "TEMP");
  setGlobal("Q_EVAP", "300");
  setGlobal("N_CIRC", "3");
  setGlobal("T_EVAP", "-30");
  setGlobal("T_COND", "35");
  calc_sys.task = 1;
  calc_read_inputs(calc_system_number());
  return getSizeAtLeast(calc_sys.rec_size);
}
