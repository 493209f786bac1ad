#include "bench_support.h"

#include "BVFil.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "app_actions.h"
#include "app_structs.h"
#include "calc_inputs.h"
#include "calc_records.h"
#include "calc_run.h"
#include "comp_db.h"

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

double benchWetSuctionSetUp(const char* refrigerant) {
  benchCatalogue();
  setGlobal("KEY_TASK", "TASK_SERIES");
  setGlobal("KEY_SYSTEM", "SYSTEM_FLOOD");
  setGlobal("KEY_LINE", "LINE_SUCTION_WET");
  setGlobal("REFRIG", refrigerant);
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

void benchWetSuctionLine(const char* refrigerant, const char* prefix, BenchSeriesList& list) {
  const double size = benchWetSuctionSetUp(refrigerant);
  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  int n = 0;
  for (const BenchElement& e : kBenchWetLine) {
    const std::string name = std::string(prefix) + "_" + std::to_string(++n);
    BVStruct* s = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr(name.c_str())));
    QVCompSize* model = QVCompType::getBestOnSize(e.type, size);
    if (model) QVCompType::assignStruct(model->getName(), s);
    if (e.length) s->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
    list.structs.push_back(s);
  }
}
