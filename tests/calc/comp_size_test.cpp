// Standard sizes and the DN table.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "BVSTable.h"
#include "BVShell.h"
#include "comp_db_test_support.h"
#include "comp_size.h"

namespace {

std::string texts(const BVList<BVStr>& list) {
  std::string s;
  for (int i = 0; i < list.count(); ++i) s += (i ? "," : "") + std::string(list[i].getCValue());
  return s;
}

// Converting to double lets one template serve int and double lists. %g keeps six significant
// digits, so 17.3 stays 17.3 while 2000000000 becomes 2e+09, the form the expectations use.
template <class T>
std::string numbers(const BVList<T>& list) {
  std::string s;
  for (int i = 0; i < list.count(); ++i) {
    char n[32];
    std::snprintf(n, sizeof n, "%g", static_cast<double>(list[i]));
    s += (i ? "," : "") + std::string(n);
  }
  return s;
}

// The size list and the DN table outlive a single test, so they are cleared both before and after
// each one.
class SizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = bvSetShell(&shell_);
    qvClearSizes();
  }
  void TearDown() override {
    qvClearSizes();
    bvSetShell(previous_);
  }
  // Appends in the order given, without sorting or clearing; a test that wants a second list calls
  // qvClearSizes first.
  void standardSizes(std::initializer_list<double> sizes) {
    for (double size : sizes) getSizeList().append(size);
  }
  // A dntable sheet from lines of (name, DN number, diameter) texts.
  BVSTable* dnSheet(std::initializer_list<std::initializer_list<const char*>> lines) {
    // One row more than the lines given, because row 0 is the header and data start at row 1.
    sheet_.setSize(static_cast<int>(lines.size()) + 1, 3);
    sheet_.setCell(0, 0, "0");
    int i = 1;
    for (const auto& line : lines) {
      int j = 0;
      for (const char* cell : line) {
        // A null text leaves the cell unset, which is how a test makes a missing value.
        if (cell) sheet_.setCell(i, j, cell);
        ++j;
      }
      ++i;
    }
    return &sheet_;
  }
  BoxRecordingShell shell_;
  BVShell* previous_ = nullptr;
  BVSTable sheet_{BVStr("dntable")};
};

}  // namespace

TEST_F(SizeTest, TheSmallestStandardSizeNotBelowASize) {
  standardSizes({10, 15, 20, 25});
  // A size slightly above a standard one still gets it: 15.1 gives 15 and 25.25 gives 25, but 20.3
  // is too far above 20 and moves on to 25. Past the last entry, 30 gives QV_NO_SIZE.
  const std::pair<double, double> cases[] = {
      {15.1, 15}, {20.3, 25}, {30, QV_NO_SIZE}, {0, 10}, {25.25, 25}, {-3, 10}};
  for (const auto& [size, expected] : cases) EXPECT_EQ(getSizeAtLeast(size), expected) << size;
  // A negative entry ends the list: the entry before it answers.
  qvClearSizes();
  // The 40 behind the -1 is not reached, and 30 gets 15 here, not QV_NO_SIZE as in a list without
  // a negative entry.
  standardSizes({10, 15, -1, 40});
  EXPECT_EQ(getSizeAtLeast(30), 15);
  qvClearSizes();
  standardSizes({-1, 15});
  EXPECT_EQ(getSizeAtLeast(12), QV_NO_SIZE);
  qvClearSizes();
  EXPECT_EQ(getSizeAtLeast(12), QV_NO_SIZE);
}

TEST_F(SizeTest, StandardSizesBetweenTwoBounds) {
  standardSizes({10, 15, 20, 25});
  BVList<double> list;
  // The old entry shows that the call empties the list first, also when nothing fits. Both bounds
  // are inclusive, and reversed bounds give an empty list.
  list.append(99);
  const struct {
    double low, high;
    const char* sizes;
  } cases[] = {{0, 64000, "10,15,20,25"}, {15, 20, "15,20"}, {12, 22, "15,20"},
               {26, 30, ""},              {20, 15, ""}};
  for (const auto& c : cases) {
    getSizesBetween(list, c.low, c.high);
    EXPECT_EQ(numbers(list), c.sizes) << c.low << ".." << c.high;
  }
  BVList<BVStr> names;
  names.append("old");
  getSizeNamesBetween(names, 12, 30);
  EXPECT_EQ(texts(names), "DN15,DN20,DN25");
}

TEST_F(SizeTest, TheNumberOfASizeText) {
  // The first two characters are skipped whatever they are, so XY125 gives 125. Null and texts
  // with nothing after them give 0, and a rest that is no number gives 2e9.
  const std::pair<const char*, double> cases[] = {
      {"DN40", 40}, {"DN", 0}, {"D", 0}, {"", 0}, {nullptr, 0}, {"XY125", 125}, {"DNxy", 2e9}};
  for (const auto& [text, number] : cases)
    EXPECT_EQ(getSizeFromDN(text), number) << (text ? text : "null");
  testing::internal::CaptureStdout();
  EXPECT_EQ(getSizeFromDN("DN-5"), -5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "getSizeFromDN: Internal error 1: DN-5\n");
}

TEST_F(SizeTest, TheDnTableIsKeptInOrderOfDiameter) {
  // The rows are out of order on purpose of the check: DN20 comes first but is listed third. DN15
  // and DN16 share 17.3 and keep their sheet order.
  BVSTable* sheet = dnSheet({{"DN20", "20", "22.3"},
                             {"DN15", "15", "17.3"},
                             {"DN16", "16", "17.3"},
                             {"DN25", "25", "28.5"}});
  testing::internal::CaptureStdout();
  readDnTable(sheet);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "    HELPER D=15, DEXACT=17.3 NAME=DN15\n"
            "    HELPER D=16, DEXACT=17.3 NAME=DN16\n"
            "    HELPER D=20, DEXACT=22.3 NAME=DN20\n"
            "    HELPER D=25, DEXACT=28.5 NAME=DN25\n");
  BVList<int> dns;
  listDnNumbers(dns);
  EXPECT_EQ(numbers(dns), "15,16,20,25");
  EXPECT_EQ(getExactDiameterFromName("DN20"), 22.3);
  EXPECT_EQ(getExactDiameterFromName("DN16"), 17.3);
  EXPECT_EQ(getExactDiameterFromName("DN32"), -1);
  EXPECT_EQ(getExactDiameterFromName(nullptr), -1);
  BVList<double> diameters;
  // The bounds are exact diameters, not DN numbers: DN25 measures 28.5 and falls outside 25, while
  // both entries at the lower bound 17.3 are included.
  getExactDiametersBetween(diameters, 17.3, 25);
  EXPECT_EQ(numbers(diameters), "17.3,17.3,22.3");
  EXPECT_TRUE(shell_.boxes.empty());
}

TEST_F(SizeTest, BadDnTableCellsAreShownAndReadAsConverted) {
  BVSTable* sheet = dnSheet({{"DN10", "10", "13.6"},
                             {"DNx", "ten", "x"},
                             {"DN15", nullptr, "17.3"},
                             {"DN20", "20", nullptr}});
  testing::internal::CaptureStdout();
  readDnTable(sheet);
  testing::internal::GetCapturedStdout();
  // An assertion that stops the test, since the lines below index three boxes. The missing DN
  // number of DN15 raises none.
  ASSERT_EQ(shell_.boxes.size(), 3u);
  // Positions count from 1 and include the header row: "ten" sits at row 2, column 1 counted from
  // 0, and is reported as (3, 2).
  EXPECT_EQ(shell_.boxes[0],
            std::make_pair(std::string("Database error"),
                           std::string("dntable.dba: Integer expected at (3, 2):ten")));
  EXPECT_EQ(shell_.boxes[1].second, "dntable.dba: Double expected at (3, 3):x");
  EXPECT_EQ(shell_.boxes[2].second, "dntable.dba: Double expected at (5, 3):");
  BVList<int> dns;
  // The order is still by diameter: 13.6, then 17.3, then the two rows without a readable
  // diameter, in sheet order.
  listDnNumbers(dns);
  // A missing DN number reads as 0, a text that is no number as 2000000000.
  EXPECT_EQ(numbers(dns), "10,0,2e+09,20");
}
