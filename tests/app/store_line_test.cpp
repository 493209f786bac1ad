// Whole-line calculations over the shipped catalogue read their components
// through the store exactly as through a plain list: the same line built
// with insertComponent, and the single task's list built by GenerateSingle,
// give the same results to the last digit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BVStruct.h"
#include "BVVar.h"
#include "app_test_support.h"
#include "calc_run.h"
#include "line_test_support.h"

namespace {

const char* const kResults[] = {"ERR",         "ERR_REFRIG",    "DP_MAXLOAD",    "DT_MAXLOAD",
                                "KV",          "IN_P_MAXLOAD",  "OUT_P_MAXLOAD", "OUT_T_MAXLOAD",
                                "IN_VEL_MAXLOAD", "OUT_X_MAXLOAD", "INFO",        "INFO_MAXREC"};

class StoreLine : public EngineLine {
 protected:
  void SetUp() override {
    EngineLine::SetUp();
    glob("DH_CIRC", "5");
  }
  void TearDown() override {
    scope_.reset();
    EngineLine::TearDown();
  }

  static std::vector<std::string> results(const std::vector<BVStruct*>& structs) {
    std::vector<std::string> out;
    for (BVStruct* s : structs)
      for (const char* name : kResults) out.push_back(s->lookupField(BVStr(name), 1)->getCValue());
    out.push_back(BVVar::lookupValue(BVStr("GLOBVAR.DP_MAXLOAD")));
    return out;
  }

  std::unique_ptr<StoreScope> scope_;
};

}  // namespace

TEST_F(StoreLine, SeriesLineThroughTheStoreGivesTheSameResults) {
  const char* const kompids[] = {"TUBH-50", "TUWS-50", "B90-50", "TUBH-50", "TUBH-50"};
  std::vector<BVStruct*> plain;
  for (const char* kompid : kompids) plain.push_back(comp(kompid));
  set(plain[0], "TUBELEN", "5");
  set(plain[3], "TUBELEN", "3");
  lists_.series = plain;
  ASSERT_EQ(calc_run(1), 1);
  const std::vector<std::string> expected = results(plain);

  scope_ = std::make_unique<StoreScope>();
  StoreScope::select("TASK_SERIES", "LINE_LIQUID_WITHOUT");
  std::vector<BVStruct*> listed;
  for (BVStruct* templ : plain) listed.push_back(scope_->store().insertComponent(templ, 99));
  // A copy is refreshed from its catalogue row; the lengths are the user's.
  set(listed[0], "TUBELEN", "5");
  set(listed[3], "TUBELEN", "3");
  // Results of the plain run must not leak into the copies' comparison.
  BVVar::lookupGlobal(BVStr("GLOBVAR.DP_MAXLOAD"), 1)->setCValueNoAction(BVStr("0"));
  for (BVStruct* s : listed) set(s, "DP_MAXLOAD", "-9999");
  ASSERT_EQ(calc_run(1), 1);
  EXPECT_EQ(results(listed), expected);
  EXPECT_EQ(value(listed[1], "ERR"), "0");
}

TEST_F(StoreLine, SingleTaskListFromTheStoreGivesTheSameResults) {
  glob("KEY_TASK", "TASK_SINGLE");
  BVVar::lookupGlobal(BVStr("SINGLEVAR.KEY_BASED"), 1)->setCValueNoAction(BVStr("BASE_VEL"));
  scope_ = std::make_unique<StoreScope>();
  StoreScope::select("TASK_SINGLE", nullptr, "TUW straight");
  scope_->store().GenerateSingle();
  QVStructArr* arr = QVListStore::getStructArr();
  ASSERT_GT(arr->count(), 5);
  std::vector<BVStruct*> listed;
  for (int i = 0; i < arr->count(); ++i) listed.push_back((*arr)[i]);
  ASSERT_EQ(calc_run(1), 1);
  const std::vector<std::string> throughStore = results(listed);

  // The same structures as a plain list.
  for (BVStruct* s : listed) set(s, "DP_MAXLOAD", "-9999");
  lists_.array.clear();
  for (BVStruct* s : listed) lists_.array.append(s);
  CalcAppServices* store = calc_set_app(&lists_);
  ASSERT_EQ(calc_run(1), 1);
  calc_set_app(store);
  EXPECT_EQ(results(listed), throughStore);
}
