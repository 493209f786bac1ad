#include "bench_support.h"

#include "BVFil.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "GRComp.h"
#include "UIProp.h"
#include "app_actions.h"
#include "app_structs.h"
#include "calc_app.h"
#include "calc_debug.h"
#include "calc_inputs.h"
#include "calc_records.h"
#include "calc_run.h"
#include "comp_db.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

void benchStyles() {
  static bool made = false;
  if (made) return;
  uiCreateDefaultStyles();
  GRComp::pushDefaultStyle();
  made = true;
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

double benchWetSuctionSetUp(const char* refrig) {
  benchCatalogue();
  setGlobal("KEY_TASK", "TASK_SERIES");
  setGlobal("KEY_SYSTEM", "SYSTEM_FLOOD");
  setGlobal("KEY_LINE", "LINE_SUCTION_WET");
  setGlobal("REFRIG", refrig);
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

namespace {

// The series list of the line.
class SeriesList : public CalcAppServices {
 public:
  int seriesCount() override { return static_cast<int>(structs.size()); }
  BVStruct* seriesAt(int i) override { return structs[static_cast<std::size_t>(i)]; }
  std::vector<BVStruct*> structs;
};

// The line of one refrigerant, built the first time it is asked for.
SeriesList& wetSuctionLine(const char* refrig) {
  static std::map<std::string, SeriesList> lines;
  auto found = lines.find(refrig);
  if (found != lines.end()) return found->second;
  SeriesList& list = lines[refrig];
  const double size = benchWetSuctionSetUp(refrig);
  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  int n = 0;
  for (const BenchElement& e : kBenchWetLine) {
    const std::string name = std::string("BENCH_WET_") + refrig + "_" + std::to_string(++n);
    BVStruct* s = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr(name.c_str())));
    QVCompSize* model = QVCompType::getBestOnSize(e.type, size);
    if (model) QVCompType::assignStruct(model->getName(), s);
    if (e.length) s->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
    list.structs.push_back(s);
  }
  return list;
}

}  // namespace

const std::vector<BVStruct*>& benchWetSuctionStructs(const char* refrig) {
  const SeriesList& line = wetSuctionLine(refrig);
  setGlobal("REFRIG", refrig);
  return line.structs;
}

void benchWetSuctionLine20(benchmark::State& state, const char* refrig, const char* opening,
                           bool fresh) {
  BenchDumpDirectory logs;
  SeriesList& line = wetSuctionLine(refrig);
  setGlobal("REFRIG", refrig);
  if (opening != nullptr)
    for (std::size_t i = 0; i < line.structs.size(); ++i)
      if (std::string(kBenchWetLine[i].type) == "MUV straight")
        line.structs[i]->lookupField(BVStr("OPENING"), 1)->setCValue(BVStr(opening));
  CalcAppServices* previous = calc_set_app(&line);
  long run = 0;
  for (auto _ : state) {
    if (fresh) {
      char tEvap[32];
      std::snprintf(tEvap, sizeof tEvap, "%.7f", -30.0 - 1e-6 * static_cast<double>(++run % 1000000));
      setGlobal("T_EVAP", tEvap);
    }
    if (calc_run(1) != 1) {
      state.SkipWithError("the calculation did not run");
      break;
    }
  }
  if (calc_sys.ncomp != 21) state.SkipWithError("the line was not built whole");
  int computed = 0;
  for (int i = 1; i < calc_sys.ncomp; ++i) computed += calc_comp[i].nocalc == 0 ? 1 : 0;
  state.counters["computed"] = computed;
  if (fresh) setGlobal("T_EVAP", "-30");
  calc_set_app(previous);
}

double benchInChild(double (*body)()) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    char home[] = "/tmp/velomar-bench-XXXXXX";
    if (!::mkdtemp(home)) ::_exit(1);
    ::setenv("XDG_DATA_HOME", home, 1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 1);
    const double seconds = body();
    const ssize_t written = ::write(fds[1], &seconds, sizeof seconds);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    ::_exit(written == sizeof seconds ? 0 : 1);
  }
  ::close(fds[1]);
  double seconds = -1;
  const ssize_t n = ::read(fds[0], &seconds, sizeof seconds);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return n == sizeof seconds ? seconds : -1;
}
