/*
 * Borrows global state for one test and puts it back in reverse order. StoreScope saves the
 * template's fields before it builds the store; its destructor drops the store, empties the heads
 * and rewrites the template, and the saved keys follow as its members go. StoreTest nests all this
 * inside the set-up and tear-down of CompDbTest. The language readers stand apart: their sheets
 * stay registered for the whole process.
 */
#include "app_test_support.h"

#include <gtest/gtest.h>

#include "BVFil.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"

namespace {

// Relies on a deleted field leaving its head, which is what ends the loop.
void emptyHead(const std::string& name) {
  BVStruct* head = BVStruct::lookupGlobal(BVStr(name.c_str()));
  if (!head) return;
  while (head->getFieldCount() > 0) delete head->getFieldAt(head->getFieldCount() - 1);
}

BVStruct* templ() { return BVStruct::lookupGlobal(BVStr("THESTRUCT")); }

}  // namespace

const std::vector<std::string>& StoreScope::arrayNames() {
  static const std::vector<std::string> names = {
      "TASK_NONE",         "TASK_SINGLE",      "TASK_SAFETY",     "LINE_NONE",
      "LINE_LIQUID_WITH",  "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET", "LINE_SUCTION_DRY",
      "LINE_DISCHARGE",    "LINE_BYPASS",      "LINE_EXT_SAFETY", "LINE_PRES_CONTROL",
      "LINE_INT_SAFETY"};
  return names;
}

StoreScope::StoreScope()
    : keys_({"GLOBVAR.KEY_TASK", "GLOBVAR.KEY_LINE", "SINGLEVAR.KEY_SNGLTY"}) {
  // Filling the single-task list writes into the template; keep it.
  BVStruct* t = templ();
  // Saved by position, so the template must keep its fields and their order until the destructor.
  for (int i = 0; i < t->getFieldCount(); ++i)
    templateFields_.emplace_back(t->getFieldAt(i)->getCValue(), t->getFieldAt(i)->getFlags());
  store_ = std::make_unique<QVListStore>();
}

StoreScope::~StoreScope() {
  // The store goes first, so its arrays never outlive the structures deleted next.
  store_.reset();
  for (const std::string& name : arrayNames()) emptyHead(name);
  BVStruct* t = templ();
  for (int i = 0; i < t->getFieldCount(); ++i) {
    BVVar::skipNextRangeCheck();
    t->getFieldAt(i)->setCValueNoAction(BVStr(templateFields_[static_cast<std::size_t>(i)].first.c_str()));
    // Flags follow the value, so nothing the write does to them remains.
    t->getFieldAt(i)->setFlags(templateFields_[static_cast<std::size_t>(i)].second);
  }
}

void StoreScope::select(const char* task, const char* line, const char* type) {
  auto put = [](const char* path, const char* value) {
    // Null leaves a variable alone: select("TASK_SINGLE") sets only KEY_TASK.
    if (value) BVVar::lookupGlobal(BVStr(path), 1)->setCValueNoAction(BVStr(value));
  };
  put("GLOBVAR.KEY_TASK", task);
  put("GLOBVAR.KEY_LINE", line);
  put("SINGLEVAR.KEY_SNGLTY", type);
}

void StoreTest::SetUp() {
  CompDbTest::SetUp();
  scope_ = std::make_unique<StoreScope>();
}

void StoreTest::TearDown() {
  scope_.reset();
  CompDbTest::TearDown();
}

void loadShippedLanguage() {
  static bool done = false;
  if (done) return;
  done = true;
  readShippedLanguage();
}

void readShippedLanguage() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    BVMLing::addTextSheet("types");
    BVMLing::addTextSheet("label");
    BVMLing::addDefaultTextSheet("mling");
  }
  const BVStr keep = BVFil::directoryOfKind(1);
  BVFil::setDirectory(1, BVStr(VELOMAR_DATA_DIR));
  std::unique_ptr<BVFil> sheets;
  // A kind made here lives until the function returns, so it is there when setLanguage needs it.
  if (!BVFil::lookup(BVStr("FILE_DBA")))
    sheets = std::make_unique<BVFil>("FILE_DBA", 1, "mling", ".dba", "File with database sheet");
  std::unique_ptr<BVFil> help;
  if (!BVFil::lookup(BVStr("FILE_LNG")))
    help = std::make_unique<BVFil>("FILE_LNG", 1, "uk", ".lng", "Input file with language definitions");
  BVMLing::setLanguage("UK");
  BVFil::setDirectory(1, keep);
}
