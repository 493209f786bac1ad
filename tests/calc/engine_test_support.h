#pragma once
// Support for tests of the engine's steps: the engine's globals kept and put
// back, a real refrigerant selected for a test's life, and states of it.

#include <gtest/gtest.h>

#include <string>

#include "calc_records.h"
#include "calc_test_fluid.h"

// Keeps calc_sys, the change copies, use_given_opening, p_ref and
// label_text, clears the component records, and puts everything back (the
// records cleared again) when destroyed.
class EngineGlobals {
 public:
  EngineGlobals();
  ~EngineGlobals();
  EngineGlobals(const EngineGlobals&) = delete;
  EngineGlobals& operator=(const EngineGlobals&) = delete;

 private:
  SystemState sys_;
  CalcChangeCopies prev_;
  int useGivenOpening_;
  double pRef_;
  int labelText_;
};

// The error log and the debug dumps in a temporary directory, the engine's
// globals kept, and a real refrigerant selected by name.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Resets the library and selects the refrigerant; fails the test when it
  // cannot be selected.
  void useRefrigerant(const char* name);
  // Creates an empty dump file in the test's directory, so that the engine
  // writes it.
  void enableDump(const char* name);
  std::string dump(const char* name) const;
  TempDir dir_;
  EngineGlobals* globals_ = nullptr;
};

// States of the selected refrigerant (engine units), completed at the mass
// flux (kg/(s m2)).
FluidState liquidState(double t, double p, double mflux);
FluidState gasState(double t, double p, double mflux);
FluidState wetState(double p, double x, double mflux);

// Counts the lines of a text.
int lineCount(const std::string& text);
