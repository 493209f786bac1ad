#pragma once
// Safety-valve sizing tests: the sizes of a safety-valve type as the task's
// structure array, and a fixture with the application's vocabulary, a
// recording shell and the SAFETY inputs put back after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BVList.h"
#include "calc_app.h"
#include "calc_run.h"
#include "calc_test_fluid.h"
#include "vocab_test_support.h"

class BVStruct;

// Component structures made from THESTRUCT, listed as the safety task's
// structure array. Every member holds no value (state word 0) until set.
class SafetySizes : public CalcAppServices {
 public:
  ~SafetySizes() override;
  BVList<BVStruct*>* structArray() override { return &list_; }

  // A size of the type with flow area ah (mm2); set-pressure range 10 to
  // 20 bar, discharge polynomial 0.8 and coefficient cdh 0.7.
  BVStruct* add(const char* kompid, const char* type, double ah);
  void clear();
  BVStruct* at(int i) { return list_.getAt(i); }

  static void set(BVStruct* s, const char* name, const char* text);
  static void set(BVStruct* s, const char* name, double value);
  // No value in the member (state word 0).
  static void unset(BVStruct* s, const char* name);

 private:
  BVList<BVStruct*> list_;
  std::vector<BVStruct*> owned_;
};

// Keeps every member of SAFETY and GLOBVAR.REFRIG with its limits, and puts
// them back (limits first) when it goes out of scope.
class SafetyInputsGuard {
 public:
  SafetyInputsGuard();
  ~SafetyInputsGuard();
  SafetyInputsGuard(const SafetyInputsGuard&) = delete;
  SafetyInputsGuard& operator=(const SafetyInputsGuard&) = delete;

 private:
  struct Saved {
    std::string path, text;
    double min, max;
  };
  std::vector<Saved> saved_;
};

// SAFETY.<name> (or GLOBVAR.REFRIG and the like for a dotted path), written
// past any range an earlier sizing left.
void safetyInput(const char* name, const char* text);
void safetyInput(const char* name, double value);
std::string safetyValue(const char* name);

class SafetyTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // SAFETY.<name> (or GLOBVAR.REFRIG and the like for a dotted path).
  static void input(const char* name, const char* text);
  static void input(const char* name, double value);
  static std::string value(const char* name);
  static double number(const char* name);

  TempDir dir_;
  RecordingShell shell_;
  SafetySizes sizes_;

 private:
  BVShell* previousShell_ = nullptr;
  CalcAppServices* previousApp_ = nullptr;
  std::unique_ptr<SafetyInputsGuard> inputs_;
};

// The safety fixture over the closed-form test fluid, selected as "R717".
class SafetyFluidTest : public SafetyTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::unique_ptr<TestFluidModel> model_;
};

// Matches a line against a printf format whose %d and %g stand for numbers,
// which are appended to numbers; false when the line differs elsewhere.
bool matchFormat(const std::string& line, const char* format, std::vector<double>* numbers);
