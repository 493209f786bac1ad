// The getters through which the calculation reads structure members.
#include <string>

#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "app_struct_get.h"
#include "calc_records.h"
#include "vocab_test_support.h"

namespace {

// A component structure made from the template, as the component database
// makes one for every listed component; removed again afterwards.
class StructGetTest : public VocabTest {
 protected:
  void SetUp() override {
    VocabTest::SetUp();
    BVStruct* series = BVStruct::lookupGlobal(BVStr("SERIES"));
    BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    ASSERT_NE(series, nullptr);
    ASSERT_NE(templ, nullptr);
    comp_ = BVStruct::cast(templ->copyVar(series, BVStr("TUWS-25")));
    ASSERT_NE(comp_, nullptr);
  }
  void TearDown() override {
    delete comp_;
    VocabTest::TearDown();
  }
  void set(const char* member, const char* value) {
    comp_->lookupField(BVStr(member), 1)->setCValueNoAction(BVStr(value));
  }
  BVStruct* comp_ = nullptr;
};

}  // namespace

TEST_F(StructGetTest, SizeNumbersSkipTwoCharactersOfLongerTexts) {
  struct Row {
    const char* value;
    int dn;
  };
  const Row rows[] = {{"DN25", 25}, {"DN", 0}, {"-", 0}, {"125", 5}, {"DN300", 300}, {"DNx", 0}};
  for (const Row& row : rows) {
    set("DN", row.value);
    EXPECT_EQ(struct_get_dn(comp_, "DN"), row.dn) << row.value;
    // No name, or an empty one, reads the member DN.
    EXPECT_EQ(struct_get_dn(comp_, ""), row.dn) << row.value;
    EXPECT_EQ(struct_get_dn(comp_, nullptr), row.dn) << row.value;
  }
  set("DN2", "DN40");
  EXPECT_EQ(struct_get_dn(comp_, "DN2"), 40);
  EXPECT_TRUE(shell_.questions.empty());
}

TEST_F(StructGetTest, DoublesOfMembersNotInUseReadAsNoValue) {
  set("KV", "12.5");
  EXPECT_DOUBLE_EQ(struct_get_double(comp_, "KV"), 12.5);
  // The component type marks the members it does not define.
  comp_->lookupField(BVStr("KV"), 1)->setFlags(0);
  EXPECT_EQ(struct_get_double(comp_, "KV"), CALC_NO_VALUE);
  EXPECT_FALSE(is_defined(struct_get_double(comp_, "KV")));
  comp_->lookupField(BVStr("KV"), 1)->setFlags(1);
  EXPECT_DOUBLE_EQ(struct_get_double(comp_, "KV"), 12.5);
  EXPECT_STREQ(struct_get_string(comp_, "KINDID"), "VALVE");
}

TEST_F(StructGetTest, ResultStateTwoMarksAMemberWithoutResult) {
  BVVar* kv = comp_->lookupField(BVStr("KV"), 1);
  EXPECT_EQ(struct_var_valid(comp_, "KV"), 1);
  kv->setState(2);
  EXPECT_EQ(struct_var_valid(comp_, "KV"), 0);
  kv->setState(1);
  EXPECT_EQ(struct_var_valid(comp_, "KV"), 1);
  // A member the structure lacks counts as valid and is not asked about.
  EXPECT_EQ(struct_var_valid(comp_, "NO_SUCH_MEMBER"), 1);
  EXPECT_TRUE(shell_.questions.empty());
}

TEST_F(StructGetTest, AMissingMemberIsAskedAboutAndReadsAsNothing) {
  BVStruct* globvar = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  ASSERT_NE(globvar, nullptr);
  const double d = struct_get_double(globvar, "T_NOWHERE");
  EXPECT_FALSE(is_defined(d));
  EXPECT_STREQ(struct_get_string(globvar, "T_NOWHERE"), "");
  EXPECT_EQ(struct_get_dn(globvar, "T_NOWHERE"), 0);
  ASSERT_EQ(shell_.questions.size(), 3u);
  for (const std::string& q : shell_.questions)
    EXPECT_EQ(q, "No variable with name T_NOWHERE found in struct GLOBVAR\nExit now?");

  // A name of any length is looked up whole, never cut into a fixed buffer.
  const std::string longName(150, 'D');
  EXPECT_EQ(struct_get_dn(globvar, longName.c_str()), 0);
  ASSERT_EQ(shell_.questions.size(), 4u);
  EXPECT_NE(shell_.questions[3].find(longName), std::string::npos);
}

TEST_F(StructGetTest, TextsOfKeysAreTheirDefaultsOrTheKeyItself) {
  EXPECT_STREQ(ling_text("TASK_SERIES"), "Components in series");
  EXPECT_STREQ(ling_text("TXT_NOT_A_KEY_ANYWHERE"), "TXT_NOT_A_KEY_ANYWHERE");
  EXPECT_EQ(BVMLing::lookup("TXT_NOT_A_KEY_ANYWHERE"), nullptr);
}
