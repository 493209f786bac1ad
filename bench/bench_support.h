#pragma once
// What the benchmarks share: the application's vocabulary and the shipped
// component catalogue, made once per run of the benchmarks, and the means to
// keep each benchmark independent of the others run before it in the same
// process: each sets the inputs it reads at every call, owns what it lists,
// and what is made once per process (the program's start) runs in a fresh
// process of its own (benchInChild).

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "BVFil.h"

class BVStruct;
class GuiHeadless;
class QVBase;
class QVListStore;

// Keeps the file kinds' directory set-up away from the process's working
// directory: the working directory is the given one and never changes.
class BenchFixedDirectory : public BVDirectoryService {
 public:
  explicit BenchFixedDirectory(std::string path) : path_(std::move(path)) {}
  std::string currentDirectory() override { return path_; }
  int changeDirectory(const std::string&) override { return -1; }

 private:
  std::string path_;
};

// Makes the vocabulary and loads the catalogue the first time; the plant
// type SYSTEM_FLOOD and the refrigerant R717 are selected then.
QVBase* benchCatalogue();

// The default styles made and "NORMAL" pushed on the components' style
// stack, the first time.
void benchStyles();

// The shell's part of the bindings, as the set-up installs it: the hooks
// that make them and the help action every binding offers on its popup.
void benchShellServices();

// The shipped layout files that define the named symbols, styles and line
// ends, read once as the program's set-up reads them (before its catalogue,
// so that the palette's icons are made from the symbols).
void benchShippedSymbols();

// For one benchmark's life the calculation's logs go to a directory of their
// own, removed with what they wrote: the minimum-load log is written at every
// main, servo and check valve computed, and must not pile up where the
// benchmarks are run.
class BenchDumpDirectory {
 public:
  BenchDumpDirectory();
  ~BenchDumpDirectory();
  BenchDumpDirectory(const BenchDumpDirectory&) = delete;
  BenchDumpDirectory& operator=(const BenchDumpDirectory&) = delete;

 private:
  std::string path_;
};

// A component-list store of one benchmark's own, the program's store while
// it lives. The structures listed through it are destroyed with it, and only
// those: what other benchmarks made stays as it is.
class BenchStore {
 public:
  BenchStore();
  ~BenchStore();
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  QVListStore& store() { return *store_; }
  // A copy of the template appended to the current list; null when none.
  BVStruct* list(BVStruct* templ);

 private:
  QVListStore* store_;
  std::vector<BVStruct*> listed_;
};

// One element of the benchmarks' wet suction line: its component type and,
// for a tube, its length in m (null for other elements).
struct BenchElement {
  const char* type;
  const char* length;
};
// The 20 elements of the line: tubes, bends, a riser and a drop, stop
// valves, a filter, a check valve and a regulating valve.
extern const BenchElement kBenchWetLine[20];

// Sets the operating data of the line (series task, wet suction line of a
// pump-circulation plant, R717 or `refrig`, 300 kW at -30 / +35 degC,
// circulation rate 3) and answers its design size: the recommended size
// raised to a standard size. Loads the catalogue first when needed. Every
// benchmark of the line sets them anew, whatever another one set meanwhile.
double benchWetSuctionSetUp(const char* refrig = "R717");

// The structures of the line's 20 elements for refrigerant `refrig`, made
// the first time they are asked for and filled from their catalogue models
// anew at every call; the operating data are set for the next calculation.
const std::vector<BVStruct*>& benchWetSuctionStructs(const char* refrig);

// The 20 elements of the line listed in the store (models for the design
// size, tube lengths) and calculated once; false when one could not be made.
bool benchListCalculatedLine(BenchStore& store);

// One whole calculation through calc_run per iteration: the 20-element wet
// suction line of refrigerant `refrig` with the catalogue's models for its
// design size, the regulating valve at its default opening or at `opening`
// (per cent). The counter "computed" tells how many elements got a result.
// With `fresh` every iteration moves the evaporating temperature by a
// micro-kelvin, so that no state of the line was ever asked before: the cost
// of a calculation after an edit, not of the same one again.
void benchWetSuctionLine20(benchmark::State& state, const char* refrig,
                           const char* opening = nullptr, bool fresh = false);

// A kind of file registered by the benchmarks that need it: the registered
// one when there is one (another benchmark of this run made it), else a new
// one kept for the run.
BVFil* benchFileKind(const char* id, int mode, const char* baseName, const char* extension);

// A body that runs in a fresh process of the benchmark program: it gets the
// arguments given to benchInChild and answers seconds (negative: it failed).
using BenchChildBody = double (*)(const std::vector<std::string>& args);

// Registers a body under a name, at static initialisation:
//   const BenchChild kStart("start", startOnce);
class BenchChild {
 public:
  BenchChild(const char* name, BenchChildBody body);
};

// What a child answered: the body's seconds (negative when the child failed)
// and the most memory the child held, in MiB.
struct BenchChildResult {
  double seconds = -1;
  double peakMiB = 0;
};

// Runs the named body in a new process of this program, started afresh from
// its file, so that nothing another benchmark made in this process is there;
// with a home of its own (XDG_DATA_HOME, removed after) and standard output
// silenced. For what is made once per process, such as the program's start.
BenchChildResult benchInChild(const char* name, const std::vector<std::string>& args = {});

// The benchmark program's main asks first: when its arguments name a child
// body, runs it and answers the process's exit status; else -1.
int benchChildMain(int argc, char** argv);

// In a child: the program started headless as the user starts it, the first
// start's notice answered; null when the start failed.
GuiHeadless* benchStartProgram();

// In the started program: the operating data of the wet suction line (as
// benchWetSuctionSetUp sets them) and `count` components appended to its
// series list, the 20 elements of kBenchWetLine over and over, each as the
// palette offers it; false when one could not be listed.
bool benchListWetSuctionLine(int count);
