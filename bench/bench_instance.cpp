// Project files: writing and reading the instance text of the application's
// project structures with a full series list of 100 components, each a copy
// of the component template (about 10,000 lines).
#include "InstanceFile.h"

#include "bench_support.h"

#include "BVFil.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The project: copies of the application's project structures and a series
// list of 100 components under a structure of the benchmark's own, so that
// what is written does not depend on what other benchmarks of the run made.
// Made once; each benchmark writes it into a directory of its own, removed
// at its end.
BVStruct* benchProjectRoot() {
  static BVStruct* root = [] {
    benchCatalogue();
    BVVar::parseFromString(BVStr("* T_STRUCT BENCH_PROJECT s_p * * * {Benchmark project}"));
    BVStruct* made = BVStruct::lookupGlobal(BVStr("BENCH_PROJECT"));
    for (const char* name : {"GLOBVAR", "SINGLEVAR", "SAFETY"})
      BVStruct::lookupGlobal(BVStr(name))->copyVar(made, BVStr(name));
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    for (int i = 0; i < 100; ++i) {
      const std::string name = "MODEL_" + std::to_string(i);
      templ->copyVar(made, BVStr(name.c_str()))->setRole(roleSP);
    }
    return made;
  }();
  return root;
}

class ProjectDirectory {
 public:
  ProjectDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velomar-bench-XXXXXX").string();
    directory_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    BVFil::setDirectory(0, BVStr(directory_.c_str()));
    kind_ = benchFileKind("FILE_BENCH_PROJECT", 0, "project", ".zel");
  }
  ~ProjectDirectory() {
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }
  long bytes() const { return kind_->countChars(); }

 private:
  std::string directory_;
  BVFil* kind_ = nullptr;
};

void BM_ProjectFileWrite(benchmark::State& state) {
  BVStruct* root = benchProjectRoot();
  ProjectDirectory project;
  for (auto _ : state) benchmark::DoNotOptimize(writeInstanceFile("FILE_BENCH_PROJECT", root, 0, false));
  state.SetBytesProcessed(state.iterations() * project.bytes());
}
BENCHMARK(BM_ProjectFileWrite)->Unit(benchmark::kMillisecond);

void BM_ProjectFileRead(benchmark::State& state) {
  BVStruct* root = benchProjectRoot();
  ProjectDirectory project;
  writeInstanceFile("FILE_BENCH_PROJECT", root, 0, false);
  for (auto _ : state) benchmark::DoNotOptimize(readInstanceFile("FILE_BENCH_PROJECT"));
  state.SetBytesProcessed(state.iterations() * project.bytes());
}
BENCHMARK(BM_ProjectFileRead)->Unit(benchmark::kMillisecond);

}  // namespace
