#pragma once
// What the benchmarks of the engine share: the application's vocabulary and
// the shipped component catalogue, made once per run of the benchmarks.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "BVFil.h"

class BVStruct;
class QVBase;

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
// raised to a standard size. Loads the catalogue first when needed.
double benchWetSuctionSetUp(const char* refrig = "R717");

// The structures of the line's 20 elements for refrigerant `refrig`, made
// (with the operating data set) the first time they are asked for; the
// refrigerant is selected for the next calculation.
const std::vector<BVStruct*>& benchWetSuctionStructs(const char* refrig);

// One whole calculation through calc_run per iteration: the 20-element wet
// suction line of refrigerant `refrig` with the catalogue's models for its
// design size, the regulating valve at its default opening or at `opening`
// (per cent). The counter "computed" tells how many elements got a result.
// With `fresh` every iteration moves the evaporating temperature by a
// micro-kelvin, so that no state of the line was ever asked before: the cost
// of a calculation after an edit, not of the same one again.
void benchWetSuctionLine20(benchmark::State& state, const char* refrig,
                           const char* opening = nullptr, bool fresh = false);

// Runs the body in a child process of its own, with a home of its own
// (XDG_DATA_HOME) and standard output silenced, and answers the seconds the
// body answered; a negative number when the child failed. For what is made
// once per process, such as the program's start.
double benchInChild(double (*body)());
