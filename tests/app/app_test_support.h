#pragma once
// Fixtures of the application-core tests: a component-list store made for
// the test, whose head structures are emptied and whose component template
// is put back afterwards, so that every test starts from a fresh store.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp_db_test_support.h"
#include "list_store.h"
#include "vocab_test_support.h"

class BVStruct;

// The store of one test. Keeps GLOBVAR.KEY_TASK, KEY_LINE and
// SINGLEVAR.KEY_SNGLTY and the template THESTRUCT, and puts them back.
class StoreScope {
 public:
  StoreScope();
  ~StoreScope();
  StoreScope(const StoreScope&) = delete;
  StoreScope& operator=(const StoreScope&) = delete;

  QVListStore& store() { return *store_; }
  // Selects the task, the line and the single-task type (value texts, no
  // change actions).
  static void select(const char* task, const char* line = nullptr, const char* type = nullptr);

  // The names of the thirteen arrays in creation order.
  static const std::vector<std::string>& arrayNames();

 private:
  RestoreValues keys_;
  std::vector<std::pair<std::string, int>> templateFields_;
  std::unique_ptr<QVListStore> store_;
};

// The catalogue of comp_db_test_support loaded, a store made.
class StoreTest : public CompDbTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::unique_ptr<StoreScope> scope_;
};

// Reads the shipped language sheets and help texts in UK through the
// framework's own readers (once per process; later calls do nothing). Only
// inside a CompDbTest, whose directory service keeps the process where it is.
void loadShippedLanguage();
// Reads them again, every call.
void readShippedLanguage();
