// The component-list store: its thirteen arrays and heads, which array is
// current, what counts as something to report, model names, inserting and
// moving components, the single-task list and emptying the arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BVStruct.h"
#include "BVVar.h"
#include "app_test_support.h"
#include "calc_app.h"

namespace {

class ListStore : public StoreTest {
 protected:
  QVListStore& store() { return scope_->store(); }
  static QVStructArr* current() { return QVListStore::getStructArr(); }

  // A structure of the current head made directly, standing for a
  // component put into the list earlier.
  BVStruct* member(const char* name) {
    current();
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    return BVStruct::cast(templ->copyVar(store().currentHead(), BVStr(name)));
  }

  // The list as the names of its structures.
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    QVStructArr* arr = current();
    for (int i = 0; arr && i < arr->count(); ++i) out.push_back((*arr)[i]->getShortName());
    return out;
  }
};

}  // namespace

TEST_F(ListStore, MakesThirteenEmptyArraysWithTheirHeadsInOrder) {
  const std::vector<std::string>& expected = StoreScope::arrayNames();
  ASSERT_EQ(store().arrayCount(), 13);
  for (int i = 0; i < 13; ++i) {
    const std::string& name = expected[static_cast<std::size_t>(i)];
    EXPECT_EQ(store().arrayAt(i), store().findArray(name.c_str())) << name;
    EXPECT_EQ(store().arrayAt(i)->count(), 0) << name;
    BVStruct* head = BVStruct::lookupGlobal(BVStr(name.c_str()));
    ASSERT_NE(head, nullptr) << name;
    EXPECT_EQ(head->getFieldCount(), 0) << name;
    EXPECT_STREQ(head->getRoleName(), "s_p") << name;
  }
  EXPECT_EQ(store().findArray("TASK_SERIES"), nullptr);
  EXPECT_EQ(store().currentHead(), nullptr);
  EXPECT_EQ(count("FATAL"), 0);
}

TEST_F(ListStore, CurrentArrayFollowsTheTaskAndUnderTheSeriesTaskTheLine) {
  struct Case {
    const char* task;
    const char* line;
    const char* array;
  };
  const Case cases[] = {
      {"TASK_SERIES", "LINE_SUCTION_DRY", "LINE_SUCTION_DRY"},
      {"TASK_SERIES", "LINE_DISCHARGE", "LINE_DISCHARGE"},
      {"TASK_SINGLE", "LINE_DISCHARGE", "TASK_SINGLE"},
      {"TASK_SINGLE", "LINE_NONE", "TASK_SINGLE"},
      {"TASK_SAFETY", "LINE_BYPASS", "TASK_SAFETY"},
      {"TASK_NONE", "LINE_BYPASS", "TASK_NONE"},
  };
  for (const Case& c : cases) {
    StoreScope::select(c.task, c.line);
    EXPECT_EQ(current(), store().findArray(c.array)) << c.task << " " << c.line;
    EXPECT_EQ(store().currentHead(), BVStruct::lookupGlobal(BVStr(c.array)));
    // The calculation reads the same list through its own name.
    EXPECT_EQ(getStructArr(), current());
  }
}

TEST_F(ListStore, TaskAndLineNamingNoArrayAreReportedAndGiveNoArray) {
  StoreScope::select("TASK_ELSEWHERE", "LINE_NOWHERE");
  EXPECT_EQ(current(), nullptr);
  EXPECT_EQ(store().currentHead(), nullptr);
  EXPECT_EQ(count("Array name not found: task=TASK_ELSEWHERE, line=LINE_NOWHERE, size=13"), 1);
  EXPECT_EQ(QVListStore::isComponentSelected(), 0);
}

TEST_F(ListStore, SomethingToReportDependsOnTheTask) {
  struct Case {
    const char* task;
    const char* type;
    bool oneInLine;
    int selected;
  };
  const Case cases[] = {
      {"TASK_NONE", "TUBH", true, 0},       {"TASK_SERIES", "NONE", false, 0},
      {"TASK_SERIES", "NONE", true, 1},     {"TASK_SINGLE", "NONE", false, 0},
      {"TASK_SINGLE", "TUBH", false, 1},    {"TASK_SAFETY", "NONE", false, 0},
      {"TASK_SAFETY", "QAT", false, 1},
  };
  BVStruct* one = nullptr;
  for (const Case& c : cases) {
    StoreScope::select(c.task, "LINE_SUCTION_WET", c.type);
    QVStructArr* arr = current();
    ASSERT_NE(arr, nullptr);
    if (c.oneInLine && !one) one = member("ONE");
    arr->clear();
    if (c.oneInLine) arr->append(one);
    EXPECT_EQ(QVListStore::isComponentSelected(), c.selected) << c.task << " " << c.type;
    arr->clear();
  }
}

TEST_F(ListStore, ModelNamesCountOnAndSkipNamesTheHeadHolds) {
  StoreScope::select("TASK_SERIES", "LINE_BYPASS");
  current();
  const std::string first = store().nextModelName();
  ASSERT_EQ(first.rfind("MODEL_", 0), 0u);
  const int n = std::stoi(first.substr(6));
  EXPECT_EQ(std::string(store().nextModelName()), "MODEL_" + std::to_string(n + 1));
  EXPECT_EQ(std::string(store().nextModelName()), "MODEL_" + std::to_string(n + 2));
  // A member of the next name is passed over.
  member(("MODEL_" + std::to_string(n + 3)).c_str());
  EXPECT_EQ(std::string(store().nextModelName()), "MODEL_" + std::to_string(n + 4));
  // The counter runs on in another array.
  StoreScope::select("TASK_SERIES", "LINE_DISCHARGE");
  current();
  EXPECT_EQ(std::string(store().nextModelName()), "MODEL_" + std::to_string(n + 5));
}

TEST_F(ListStore, InsertingClampsTheIndexAndMovingReplacesByAFreshCopy) {
  load();
  StoreScope::select("TASK_SERIES", "LINE_LIQUID_WITH");
  BVStruct* templ = newComponent("TEMPLATE");
  QVCompType::assignStruct("TUWS-25", templ);

  // Index 99 into a list of two appends, -4 inserts at the front.
  BVStruct* a = store().insertComponent(templ, 0);
  BVStruct* b = store().insertComponent(templ, 1);
  BVStruct* end = store().insertComponent(templ, 99);
  BVStruct* front = store().insertComponent(templ, -4);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{front->getShortName(), a->getShortName(),
                                               b->getShortName(), end->getShortName()}));
  // Each copy is a new MODEL_ member of the line's head, refreshed from its
  // catalogue row.
  EXPECT_EQ(std::string(a->getName()), std::string("LINE_LIQUID_WITH.") + a->getShortName());
  EXPECT_EQ(value(a, "KOMPID"), "TUWS-25");
  EXPECT_EQ(value(a, "KVMAX"), "15");

  struct Move {
    int to;
    std::vector<int> order;  // positions in [A, B, C] before the move; -1: the copy of A
  };
  const Move moves[] = {{3, {1, 2, -1}}, {2, {1, -1, 2}}, {0, {-1, 1, 2}}, {1, {-1, 1, 2}}};
  for (const Move& m : moves) {
    QVStructArr* arr = current();
    arr->clear();
    BVStruct* abc[] = {a, b, end};
    for (BVStruct* s : abc) arr->append(s);
    BVStruct* moved = store().insertComponent(a, m.to);
    ASSERT_NE(moved, a);
    std::vector<std::string> expected;
    for (int i : m.order) expected.push_back(i < 0 ? moved->getShortName() : abc[i]->getShortName());
    EXPECT_EQ(names(), expected) << "to " << m.to;
    // The moved structure stays a member of its head.
    EXPECT_EQ(store().currentHead()->lookupField(BVStr(a->getShortName()), 0), a);
  }
}

TEST_F(ListStore, SingleListHoldsOneStructurePerSizeAndKeepsItWhileTheTypeStays) {
  load();
  StoreScope::select("TASK_SINGLE", "LINE_NONE", "ZOH");
  store().GenerateSingle();
  EXPECT_EQ(names().size(), 3u);
  std::vector<std::string> kompids;
  for (int i = 0; i < current()->count(); ++i) kompids.push_back(value((*current())[i], "KOMPID"));
  EXPECT_EQ(kompids, (std::vector<std::string>{"ZOH-25", "ZOH-50", "ZOH-80"}));
  EXPECT_EQ(value((*current())[2], "KVMAX"), "130");

  std::vector<BVStruct*> before;
  for (int i = 0; i < current()->count(); ++i) before.push_back((*current())[i]);
  // The list emptied (a project closed) and asked for again.
  store().clearStructArrs();
  store().GenerateSingle();
  ASSERT_EQ(current()->count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ((*current())[i], before[static_cast<std::size_t>(i)]);

  // Another type: the old structures are destroyed, one per new size made.
  StoreScope::select("TASK_SINGLE", "LINE_NONE", "TUBH");
  store().GenerateSingle();
  EXPECT_EQ(store().currentHead()->getFieldCount(), 3);
  kompids.clear();
  for (int i = 0; i < current()->count(); ++i) kompids.push_back(value((*current())[i], "KOMPID"));
  EXPECT_EQ(kompids, (std::vector<std::string>{"TUBH-20", "TUBH-25", "TUBH-50"}));

  // No type: an empty list.
  StoreScope::select("TASK_SINGLE", "LINE_NONE", "NONE");
  store().GenerateSingle();
  EXPECT_EQ(current()->count(), 0);
  EXPECT_EQ(store().currentHead()->getFieldCount(), 0);
  EXPECT_EQ(count("FATAL"), 0);
}

// The single and the safety task keep their lists apart: going back and
// forth between them, with the same and with another type, and emptying the
// lists between, never leaves one list pointing at the other's structures
// (AddressSanitizer checks that nothing freed is read).
TEST_F(ListStore, SingleAndSafetyListsNeverShareStructures) {
  load();
  struct Step {
    const char* task;
    const char* type;
    bool clearFirst;
    int count;
  };
  const Step steps[] = {
      {"TASK_SINGLE", "TUBH", false, 3}, {"TASK_SAFETY", "ZOH", false, 3},
      {"TASK_SINGLE", "ZOH", false, 3},  {"TASK_SAFETY", "QAT", false, 1},
      {"TASK_SINGLE", "ZOH", true, 3},   {"TASK_SAFETY", "QAT", true, 1},
      {"TASK_SINGLE", "TUBH", false, 3}, {"TASK_SAFETY", "ZOH", false, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.task) + " " + step.type);
    if (step.clearFirst) store().clearStructArrs();
    StoreScope::select(step.task, "LINE_NONE", step.type);
    store().GenerateSingle();
    ASSERT_EQ(current()->count(), step.count);
    // Every listed structure is a live member of its own task's head.
    for (const char* task : {"TASK_SINGLE", "TASK_SAFETY"}) {
      QVStructArr* arr = store().findArray(task);
      BVStruct* head = BVStruct::lookupGlobal(BVStr(task));
      for (int i = 0; i < arr->count(); ++i) {
        EXPECT_EQ(head->lookupField(BVStr((*arr)[i]->getShortName()), 0), (*arr)[i]);
        EXPECT_EQ(value((*arr)[i], "TYPEID").empty(), false);
      }
    }
  }
}

// A series line's components are the user's: a single-task list built
// before does not touch them when the series task asks for its list.
TEST_F(ListStore, SeriesListSurvivesTheSingleTaskList) {
  load();
  StoreScope::select("TASK_SINGLE", "LINE_NONE", "ZOH");
  store().GenerateSingle();
  StoreScope::select("TASK_SERIES", "LINE_LIQUID_WITH", "NONE");
  BVStruct* templ = newComponent("TEMPLATE");
  QVCompType::assignStruct("TUWS-25", templ);
  BVStruct* listed = store().insertComponent(templ, 0);
  store().GenerateSingle();
  ASSERT_EQ(current()->count(), 1);
  EXPECT_EQ((*current())[0], listed);
  EXPECT_EQ(value(listed, "KOMPID"), "TUWS-25");
}

TEST_F(ListStore, EmptyingArraysKeepsHeadsAndTheirStructures) {
  load();
  StoreScope::select("TASK_SERIES", "LINE_SUCTION_WET");
  BVStruct* templ = newComponent("TEMPLATE");
  QVCompType::assignStruct("TUBH-25", templ);
  BVStruct* s = store().insertComponent(templ, 0);
  StoreScope::select("TASK_SINGLE", "LINE_NONE", "TUBH");
  store().GenerateSingle();
  store().clearStructArrs();
  for (int i = 0; i < store().arrayCount(); ++i) EXPECT_EQ(store().arrayAt(i)->count(), 0);
  BVStruct* wet = BVStruct::lookupGlobal(BVStr("LINE_SUCTION_WET"));
  EXPECT_EQ(wet->lookupField(BVStr(s->getShortName()), 0), s);
  EXPECT_EQ(BVStruct::lookupGlobal(BVStr("TASK_SINGLE"))->getFieldCount(), 3);
}

TEST_F(ListStore, WithoutAStoreThereIsNoListAndNothingToReport) {
  scope_.reset();
  StoreScope::select("TASK_SERIES", "LINE_SUCTION_WET");
  EXPECT_EQ(QVListStore::getStructArr(), nullptr);
  EXPECT_EQ(getStructArr(), nullptr);
  EXPECT_EQ(QVListStore::isComponentSelected(), 0);
  scope_ = std::make_unique<StoreScope>();
}
