#pragma once
// Recording fakes of every model routine the R_ dispatch can call, and a
// test fixture that resets the library state around each test.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hxlib_core.h"
#include "hxlib_models.h"

struct FakeCall {
  std::string name;
  std::vector<double> args;
  int top = -1;                  // routine id of the top call-stack frame, -1 for none
  std::vector<double> frameArgs; // its double arguments
};

// Calls made to the fakes, in order.
extern std::vector<FakeCall> g_fakeCalls;
// Value every fake routine of type double returns unless overridden.
extern double g_fakeReturn;
// Per-routine behaviour by name (double and int routines).
extern std::map<std::string, std::function<double(const std::vector<double>&)>> g_fakeFn;
// The seven outputs of MinMax_MH0 and the record limits of the fakes.
extern double g_fakeMinMax[7];
extern HxRecordLimits g_fakeLimits;

// Installs fakes into all seven model tables; restores the real tables when
// destroyed.
class FakeModels {
 public:
  FakeModels();
  ~FakeModels();
  FakeModels(const FakeModels&) = delete;
  FakeModels& operator=(const FakeModels&) = delete;

 private:
  HxModelMH0 mh0_;
  HxModelMH1 mh1_;
  HxModelMH2 mh2_;
  HxModelPRSV1 prsv1_;
  HxModelMBWR mbwr_;
  HxModelVDI vdi_;
  HxModelCO2 co2_;
};

// Names of the fake calls made so far.
std::vector<std::string> fakeCallNames();

// The library's last message (R_Message) and last routine name
// (R_LastRoutineName).
std::string message();
std::string lastName();

// Resets the library before and after each test.
class HxLibTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Resets the library and installs the recording fakes.
class HxFakeTest : public HxLibTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  FakeModels* fakes_ = nullptr;
};

// A fresh empty directory under the system's temporary directory, removed
// with its content when destroyed.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
