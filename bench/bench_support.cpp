/*
 * Builds the plant data that the benchmarks share and runs measurements that need a process of
 * their own. The catalogue, styles and symbols are set up once per process and reused, while the
 * operating data live in global variables that each line set-up writes again before the inputs are
 * read and the pipe size is chosen. The 20-element line can be filled into structures kept per
 * refrigerant, listed in a store, or listed in a started program. For child runs the parent starts
 * this same executable again with a flag, and the child sends its two numbers back through a pipe.
 */
#include "bench_support.h"

#include "AppStart.h"
#include "BVAction.h"
#include "BVFil.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRComp.h"
#include "GRLayoutReader.h"
#include "GRNamed.h"
#include "GuiApp.h"
#include "GuiHeadless.h"
#include "ShellStart.h"
#include "UIProp.h"
#include "app_actions.h"
#include "app_structs.h"
#include "calc_app.h"
#include "calc_debug.h"
#include "calc_inputs.h"
#include "calc_records.h"
#include "calc_run.h"
#include "comp_db.h"
#include "comp_type.h"
#include "list_store.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The static initialiser runs the whole start-up on the first call, and later calls return the
// same base. The global scope comes first because the variables set at the end are looked up in
// it. These are only starting values: benchWetSuctionSetUp writes the system and refrigerant
// again.
QVBase* benchCatalogue() {
  static QVBase* base = [] {
    BVVar::createGlobalScope();
    appInitActions();
    BVUnitSeries::createBuiltinSeries();
    appInitVarTypes();
    appInitStructs();
    appUnitsLoaded();
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    benchFileKind("FILE_DBA", 1, "types", ".dba");
    QVBase* made = new QVBase();  // lists the DN table on standard output once
    BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"), 1)->setCValueNoAction(BVStr("SYSTEM_FLOOD"));
    BVVar::lookupGlobal(BVStr("GLOBVAR.REFRIG"), 1)->setCValueNoAction(BVStr("R717"));
    return made;
  }();
  return base;
}

// A kind already registered under the id is returned as it is, even when the other arguments
// differ from those it was made with.
BVFil* benchFileKind(const char* id, int mode, const char* baseName, const char* extension) {
  if (BVFil* registered = BVFil::lookup(BVStr(id))) return registered;
  return new BVFil(BVStr(id), mode, BVStr(baseName), BVStr(extension), BVStr(""));  // kept for the run
}

// The flag keeps a second call from pushing the default style again.
void benchStyles() {
  static bool made = false;
  if (made) return;
  uiCreateDefaultStyles();
  GRComp::pushDefaultStyle();
  made = true;
}

void benchShellServices() {
  shellInstallBindingHooks();
  if (!BVAction::lookup("ACTION_HOTHELP"))
    new BVAction("ACTION_HOTHELP", "Help on hot item", [](const char*) { return 0; });  // kept for the run
}

void benchShippedSymbols() {
  static bool read = false;
  if (read) return;
  read = true;
  benchStyles();
  benchFileKind("FILE_FLG", 1, "layout", ".flg");
  BVFil::setDirectory(1, VELOMAR_DATA_DIR);
  // The group only receives what the four layout files parse into, and it is destroyed when the
  // function returns.
  GRGroup scratch(nullptr, 0, 0);
  for (const char* name : {"pencase", "toolbox", "comp", "buttons"}) grParseIntoGRGroup(&scratch, name, nullptr);
}

// The lists follow the vocabulary's tasks and lines: the vocabulary first.
BenchStore::BenchStore() : store_((benchCatalogue(), new QVListStore)) {}

// The lists are emptied and the store deleted while the structures still exist. The structures
// handed out by list() belong to this object and go last.
BenchStore::~BenchStore() {
  store_->clearStructArrs();
  delete store_;
  for (BVStruct* s : listed_) delete s;
}

// Only a structure that was really inserted is recorded for deletion; a null result goes back to
// the caller, who has to test it.
BVStruct* BenchStore::list(BVStruct* templ) {
  BVStruct* s = store_->insertComponent(templ, 1 << 20);
  if (s) listed_.push_back(s);
  return s;
}

// If no directory can be made, path_ stays empty and the destructor has nothing to remove.
BenchDumpDirectory::BenchDumpDirectory() {
  char pattern[] = "/tmp/velomar-bench-logs-XXXXXX";
  if (const char* made = mkdtemp(pattern)) path_ = made;
  calc_debug_set_directory(path_.c_str());
}

// The dump directory is unset before it is deleted. The error_code form of remove_all reports a
// failed removal without throwing out of the destructor.
BenchDumpDirectory::~BenchDumpDirectory() {
  calc_debug_set_directory(nullptr);
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

// Elements in flow order with their tube lengths as field text; a null length leaves TUBELEN as
// the catalogue model gave it. Other code indexes this table in parallel with the structures, so
// the order and the count of 20 must stay in step.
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

// The order matters: the variables are written first, calc_read_inputs then takes them over, and
// only after that is rec_size used to pick the size returned here.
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

// The line of one refrigerant, its structures made the first time it is
// asked for. The operating data are set, and every structure is filled from
// its catalogue model anew, whatever another benchmark changed meanwhile.
SeriesList& wetSuctionLine(const char* refrig) {
  // Adding a refrigerant to a std::map does not move the other entries, so references returned
  // earlier stay valid.
  static std::map<std::string, SeriesList> lines;
  const double size = benchWetSuctionSetUp(refrig);
  SeriesList& list = lines[refrig];
  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  for (std::size_t i = 0; i < 20; ++i) {
    const BenchElement& e = kBenchWetLine[i];
    // True only while the list is first being filled: at i = 3 with three structures present,
    // BENCH_WET_R717_4 is added. Once all 20 exist, they are reused.
    if (list.structs.size() == i) {
      const std::string name = std::string("BENCH_WET_") + refrig + "_" + std::to_string(i + 1);
      list.structs.push_back(BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr(name.c_str()))));
    }
    BVStruct* s = list.structs[i];
    QVCompSize* model = QVCompType::getBestOnSize(e.type, size);
    if (model) QVCompType::assignStruct(model->getName(), s);
    // Set after assignStruct, so that filling from the catalogue model cannot replace the length.
    if (e.length) s->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
  }
  return list;
}

}  // namespace

const std::vector<BVStruct*>& benchWetSuctionStructs(const char* refrig) {
  return wetSuctionLine(refrig).structs;
}

bool benchListCalculatedLine(BenchStore& store) {
  const double size = benchWetSuctionSetUp();
  // The template the elements are copied from, made once.
  static BVStruct* model = BVStruct::cast(
      BVStruct::lookupGlobal(BVStr("THESTRUCT"))->copyVar(BVVar::getGlobalScope(), BVStr("BENCH_LINE_MODEL")));
  // One model structure is refilled for each element. The length is written to the listed
  // structure and not to the model, so it does not carry over to the next element.
  for (const BenchElement& e : kBenchWetLine) {
    QVCompSize* best = QVCompType::getBestOnSize(e.type, size);
    if (!best) return false;
    QVCompType::assignStruct(best->getName(), model);
    BVStruct* s = store.list(model);
    if (!s) return false;
    if (e.length) s->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
  }
  return calc_run(1) == 1;
}

void benchWetSuctionLine20(benchmark::State& state, const char* refrig, const char* opening,
                           bool fresh) {
  BenchDumpDirectory logs;
  SeriesList& line = wetSuctionLine(refrig);
  if (opening != nullptr)
    for (std::size_t i = 0; i < line.structs.size(); ++i)
      if (std::string(kBenchWetLine[i].type) == "MUV straight")
        line.structs[i]->lookupField(BVStr("OPENING"), 1)->setCValue(BVStr(opening));
  // The calculation gets its series from this line until the previous services are put back at the
  // end. The failure branch inside the loop therefore breaks and does not return.
  CalcAppServices* previous = calc_set_app(&line);
  long run = 0;
  for (auto _ : state) {
    if (fresh) {
      char tEvap[32];
      // Steps the temperature by a millionth of a degree: the first pass gives -30.0000010, the
      // second -30.0000020. Seven decimals keep neighbouring passes distinct as text, and the
      // modulo keeps the value above -31, repeating after a million passes.
      std::snprintf(tEvap, sizeof tEvap, "%.7f", -30.0 - 1e-6 * static_cast<double>(++run % 1000000));
      setGlobal("T_EVAP", tEvap);
    }
    if (calc_run(1) != 1) {
      state.SkipWithError("the calculation did not run");
      break;
    }
  }
  // Records 1 to 20 are the elements, structure i matching record i + 1, so a whole line has ncomp
  // 21. The counter shows how many of them were not marked nocalc.
  if (calc_sys.ncomp != 21) state.SkipWithError("the line was not built whole");
  int computed = 0;
  for (int i = 1; i < calc_sys.ncomp; ++i) computed += calc_comp[i].nocalc == 0 ? 1 : 0;
  state.counters["computed"] = computed;
  if (fresh) setGlobal("T_EVAP", "-30");
  calc_set_app(previous);
}

namespace {

// BenchChild objects in other source files register during static initialisation, whose order
// across files is not fixed. A static inside the function exists as soon as the first of them asks
// for it.
std::map<std::string, BenchChildBody>& childBodies() {
  static std::map<std::string, BenchChildBody> bodies;
  return bodies;
}

constexpr const char* kChildFlag = "--velomar-bench-child";

// The most memory this process has held, in MiB (VmHWM: of this program
// image alone, not of the process it was forked from).
double peakMiB() {
  // Gives 0 when the file cannot be opened or has no such line. The value is in kB, so 204800
  // becomes 200 MiB.
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  double kib = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %lf kB", &kib) == 1) break;
  std::fclose(status);
  return kib / 1024.0;
}

}  // namespace

BenchChild::BenchChild(const char* name, BenchChildBody body) { childBodies()[name] = body; }

// On failure the result keeps its default values, which callers test for. The child gets a fresh
// home directory as its data home, so runs do not see each other's files.
BenchChildResult benchInChild(const char* name, const std::vector<std::string>& args) {
  BenchChildResult result;
  char home[] = "/tmp/velomar-bench-XXXXXX";
  if (!::mkdtemp(home)) return result;
  int fds[2];
  if (::pipe(fds) != 0) {
    ::rmdir(home);
    return result;
  }
  // The arguments are made before the fork: the child only execs.
  const std::string fd = std::to_string(fds[1]);
  // These pointers refer to the strings in fd and args, which must stay alive until execv. The
  // write end stays open across the exec, so its number can be passed as text.
  std::vector<const char*> argv = {"velomar_bench", kChildFlag, name, fd.c_str()};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::setenv("XDG_DATA_HOME", home, 1);
    // Standard output is discarded so that the child's printing does not mix with the benchmark
    // report; standard error is kept. Exit code 127 means that the exec failed.
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 1);
    ::execv("/proc/self/exe", const_cast<char* const*>(argv.data()));
    ::_exit(127);
  }
  ::close(fds[1]);
  // The parent has closed its own write end by now, so a child that dies without answering ends
  // the read with 0 bytes and does not block it forever. The home directory is removed only after
  // the child has been waited for.
  double answer[2] = {-1, 0};
  const ssize_t n = pid > 0 ? ::read(fds[0], answer, sizeof answer) : 0;
  ::close(fds[0]);
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  // An answer counts only if both doubles arrived and the child exited normally with 0.
  if (n == sizeof answer && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    result.seconds = answer[0];
    result.peakMiB = answer[1];
  }
  return result;
}

// Expects the program name, the flag, the child's name and the descriptor, then the body's own
// arguments. It returns -1 when this is not a child run and 2 for an unknown name; otherwise it
// ends the process and does not return.
int benchChildMain(int argc, char** argv) {
  if (argc < 4 || std::string(argv[1]) != kChildFlag) return -1;
  const auto found = childBodies().find(argv[2]);
  if (found == childBodies().end()) {
    std::fprintf(stderr, "no benchmark child named %s\n", argv[2]);
    return 2;
  }
  const int fd = std::atoi(argv[3]);
  const std::vector<std::string> args(argv + 4, argv + argc);
  const double seconds = found->second(args);
  // The peak is read after the body has finished, so it covers the body's memory.
  const double answer[2] = {seconds, peakMiB()};
  // Streams are flushed by hand because _exit does not do it. A negative time or a short write
  // gives exit code 1, which makes the parent drop the answer.
  const ssize_t written = ::write(fd, answer, sizeof answer);
  // The program's objects are left as they are, as when it ends.
  std::fflush(nullptr);
  ::_exit(written == sizeof answer && seconds >= 0 ? 0 : 1);
}

// The answer is scripted before the run, since nobody is there to give it. The application object
// is static because the shell keeps using it after this function returns. A null result means that
// the start failed.
GuiHeadless* benchStartProgram() {
  auto* gui = new GuiHeadless;  // the back end of the child's run
  gui->script(GuiAnswer::ok);   // the first start's notice
  static VelomarApplication application;
  shellSetApplication(&application);
  char name[] = "velomar";
  char* argv[] = {name, nullptr};
  return guiRunApplication(1, argv, AppMain) == 0 ? gui : nullptr;
}

// Lists into the running program's own store and does not calculate. A count above 20 starts the
// table again, so element 21 is the first tube once more. The first type without an icon or failed
// insertion returns false, with the earlier elements still listed.
bool benchListWetSuctionLine(int count) {
  const std::pair<const char*, const char*> data[] = {
      {"KEY_TASK", "TASK_SERIES"}, {"KEY_SYSTEM", "SYSTEM_FLOOD"}, {"KEY_LINE", "LINE_SUCTION_WET"},
      {"REFRIG", "R717"},          {"FLAG_MQ", "LOAD"},            {"FLAG_TP_EVAP", "TEMP"},
      {"FLAG_TP_COND", "TEMP"},    {"Q_EVAP", "300"},              {"N_CIRC", "3"},
      {"T_EVAP", "-30"},           {"T_COND", "35"},
  };
  for (const auto& [variable, value] : data) setGlobal(variable, value);
  QVListStore* store = QVListStore::instance();
  for (int i = 0; i < count; ++i) {
    const BenchElement& e = kBenchWetLine[i % 20];
    QVCompType* type = QVCompType::find(e.type);
    GRModel* icon = type ? type->getIcon() : nullptr;
    BVStruct* listed = store && icon ? store->insertComponent(icon->getStruct(), count) : nullptr;
    if (!listed) return false;
    if (e.length) listed->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
  }
  return true;
}
