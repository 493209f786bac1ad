// Project files: writing and reading the instance text of the application's
// project variables with a full series list of 100 components, each a copy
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

// The project in a directory of its own, removed at the end of the run.
class BenchProject {
 public:
  BenchProject() {
    benchCatalogue();
    std::string pattern = (std::filesystem::temp_directory_path() / "velomar-bench-XXXXXX").string();
    directory_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    BVFil::setDirectory(0, BVStr(directory_.c_str()));
    kind_ = new BVFil("FILE_BENCH_PROJECT", 0, "project", ".zel", "Benchmark project");
    BVVar::parseFromString(BVStr("* T_STRUCT BENCH_LIST s_p * * * {Components}"));
    BVStruct* list = BVStruct::lookupGlobal(BVStr("BENCH_LIST"));
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    for (int i = 0; i < 100; ++i) {
      const std::string name = "MODEL_" + std::to_string(i);
      templ->copyVar(list, BVStr(name.c_str()))->setRole(roleSP);
    }
  }
  ~BenchProject() {
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }
  long bytes() const { return kind_->countChars(); }

 private:
  std::string directory_;
  BVFil* kind_ = nullptr;
};

BenchProject& benchProject() {
  static BenchProject* project = new BenchProject;
  return *project;
}

void BM_ProjectFileWrite(benchmark::State& state) {
  BenchProject& project = benchProject();
  for (auto _ : state)
    benchmark::DoNotOptimize(writeInstanceFile("FILE_BENCH_PROJECT", BVVar::getGlobalScope(), 0, false));
  state.SetBytesProcessed(state.iterations() * project.bytes());
}
BENCHMARK(BM_ProjectFileWrite)->Unit(benchmark::kMillisecond);

void BM_ProjectFileRead(benchmark::State& state) {
  BenchProject& project = benchProject();
  writeInstanceFile("FILE_BENCH_PROJECT", BVVar::getGlobalScope(), 0, false);
  for (auto _ : state) benchmark::DoNotOptimize(readInstanceFile("FILE_BENCH_PROJECT"));
  state.SetBytesProcessed(state.iterations() * project.bytes());
}
BENCHMARK(BM_ProjectFileRead)->Unit(benchmark::kMillisecond);

}  // namespace
