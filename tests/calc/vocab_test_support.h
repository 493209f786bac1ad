#pragma once
// The application's vocabulary for engine tests: the start-up steps that make
// the global scope, the actions, the unit series, the unit types and the
// global structures, in the program's order, once per test process.
//
// Before the actions a text keyed "ACTION_REPORT" is made with the default
// "Resultater", as a language sheet read first would make it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "BVShell.h"
#include "calc_test_fluid.h"

// Runs the start-up steps the first time it is called; later calls do nothing.
void vocabularySetUp();
// The number of error records (fatal and warning) the start-up steps wrote.
int vocabularySetUpRecords();

// Keeps the value texts of global variables and puts them back, without
// firing their actions, when it goes out of scope.
class RestoreValues {
 public:
  explicit RestoreValues(std::initializer_list<const char*> paths);
  ~RestoreValues();
  RestoreValues(const RestoreValues&) = delete;
  RestoreValues& operator=(const RestoreValues&) = delete;

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

// A headless shell that keeps the questions it is asked ("Exit now?" answered
// No) and the notices it shows.
class RecordingShell : public BVHeadlessShell {
 public:
  void askExit(const char* message) override { questions.emplace_back(message ? message : ""); }
  void notice(const char* text) override { notices.emplace_back(text ? text : ""); }
  std::vector<std::string> questions;
  std::vector<std::string> notices;
};

// The vocabulary made, the error log in a temporary directory, a recording
// shell installed and the debug dumps pointed at the temporary directory.
class VocabTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TempDir dir_;
  RecordingShell shell_;
  BVShell* previousShell_ = nullptr;
};
