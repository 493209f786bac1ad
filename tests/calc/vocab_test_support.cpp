/*
 * Builds the application's global vocabulary once per test process and gives each engine test its
 * own log directory and shell. SetUp redirects the logs before the build, so that records written
 * by it land in the temporary directory.
 */
#include "vocab_test_support.h"

#include "BVErrZel.h"
#include "BVMLing.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "app_actions.h"
#include "app_structs.h"
#include "calc_debug.h"

namespace {
int setUpRecords = 0;
}  // namespace

int vocabularySetUpRecords() { return setUpRecords; }

RestoreValues::RestoreValues(std::initializer_list<const char*> paths) {
  // A path without a variable is skipped, so the destructor looks up only variables that existed
  // here; they must outlive this object.
  for (const char* path : paths)
    if (BVVar* var = BVVar::lookupGlobal(BVStr(path), 0)) saved_.emplace_back(path, var->getCValue());
}

RestoreValues::~RestoreValues() {
  for (const auto& [path, value] : saved_)
    BVVar::lookupGlobal(BVStr(path.c_str()), 0)->setCValueNoAction(BVStr(value.c_str()));
}

void vocabularySetUp() {
  static bool done = false;
  if (done) return;
  done = true;
  // The counters may already be above zero: 3 before and 5 after gives 2.
  const int before = BVErrZel::fatalCount() + BVErrZel::warningCount();
  BVVar::createGlobalScope();
  BVMLing::getOrCreate("ACTION_REPORT", "Resultater");
  appInitActions();
  BVUnitSeries::createBuiltinSeries();
  appInitVarTypes();
  appInitStructs();
  appUnitsLoaded();
  setUpRecords = BVErrZel::fatalCount() + BVErrZel::warningCount() - before;
}

void VocabTest::SetUp() {
  BVErrZel::setLogDirectory(dir_.path().c_str());
  calc_debug_set_directory(dir_.path().c_str());
  previousShell_ = bvSetShell(&shell_);
  vocabularySetUp();
}

void VocabTest::TearDown() {
  bvSetShell(previousShell_);
  calc_debug_set_directory(nullptr);
  BVErrZel::setLogDirectory("");
}
