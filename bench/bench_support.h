#pragma once
// What the benchmarks of the engine share: the application's vocabulary and
// the shipped component catalogue, made once per run of the benchmarks.

#include <string>

class QVBase;

// Makes the vocabulary and loads the catalogue the first time; the plant
// type SYSTEM_FLOOD and the refrigerant R717 are selected then.
QVBase* benchCatalogue();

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
