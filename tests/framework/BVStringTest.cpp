/*
 * Covers the growable string class, which keeps a capacity apart from its length and edits its
 * text in place. Most editing calls return the resulting text, so a chain of expectations on one
 * object also checks that each step starts from what the previous one left. Growth, clamping of
 * positions, sources that lie in the string's own buffer and the pool of temporaries each have
 * their own case.
 */
#include "BVString.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(BVString, IdentityAndConstruction)
{
    BVString empty;
    EXPECT_EQ(empty.classId(), BV_STRING);
    EXPECT_STREQ(empty.className(), "BVString");
    EXPECT_EQ(empty.capacity(), 8);
    EXPECT_STREQ(empty.getCValue(), "");

    BVString text("abc");
    EXPECT_EQ(text.capacity(), 3);
    EXPECT_STREQ(text.getCValue(), "abc");
    const BVObject& asObject = text;
    EXPECT_STREQ(asObject.getCValue(), "abc");

    BVString roomy("ab", 40);
    EXPECT_EQ(roomy.capacity(), 40);
    BVString fromNull(nullptr);
    EXPECT_STREQ(fromNull.getCValue(), "");
}

TEST(BVString, LongTextsAreKeptWhole)
{
    ScopedErrorLog log;
    const std::string long1200(1200, 'q');
    BVString text(long1200.c_str());
    EXPECT_EQ(text.length(), 1200);
    EXPECT_EQ(text.getCValue(), long1200);
    EXPECT_EQ(log.contents(), "");  // nothing to report
}

TEST(BVString, GrowsToThreeHalvesPlusOne)
{
    BVString s;
    s.append("1234567");
    EXPECT_EQ(s.capacity(), 8);
    // Growth sets in once the wanted length reaches the capacity, not only beyond it: 8 * 3 / 2 +
    // 1 = 13, and below 13 * 3 / 2 + 1 = 20 in whole numbers.
    s.append("8");  // 8 characters no longer fit a capacity of 8
    EXPECT_EQ(s.capacity(), 13);
    s.makeRoomFor(5);
    EXPECT_EQ(s.capacity(), 13);
    s.makeRoomFor(13);
    EXPECT_EQ(s.capacity(), 20);
    EXPECT_STREQ(s.getCValue(), "12345678");
    s.clear();
    EXPECT_STREQ(s.getCValue(), "");
    EXPECT_EQ(s.capacity(), 20);  // capacity only grows
}

TEST(BVString, EditsInPlaceClampTheirPositions)
{
    BVString s("abcdef");
    // The end is exclusive here, unlike in substring: 1 to 3 removes "bc", and 3 to 3 removes
    // nothing.
    EXPECT_STREQ(s.removeRange(1, 3), "adef");
    EXPECT_STREQ(s.removeRange(3, 3), "adef");
    EXPECT_STREQ(s.removeRange(-5, 1), "def");
    EXPECT_STREQ(s.removeRange(2, 99), "de");
    EXPECT_STREQ(s.removeRange(5, 9), "de");

    BVString t("ab");
    EXPECT_STREQ(t.insertChar('z', 99), "abz");
    EXPECT_STREQ(t.insertChar('y', -5), "yabz");
    EXPECT_STREQ(t.insertText("--", 2), "ya--bz");
    EXPECT_STREQ(t.insertText(nullptr, 0), "ya--bz");
    // The insertion shifts the very text being inserted, so the source has to survive the move.
    EXPECT_STREQ(t.insertText(t.getCValue(), 0), "ya--bzya--bz");  // its own text

    BVString u("x");
    EXPECT_STREQ(u.appendRepeat('.', 3), "x...");
    EXPECT_STREQ(u.appendUpTo("12345", 1), "x...12");
    EXPECT_STREQ(u.appendUpTo("12", 9), "x...1212");
    EXPECT_STREQ(u.append(u.getCValue()), "x...1212x...1212");
    EXPECT_STREQ(u.assign(u.getCValue() + 4), "1212x...1212");
    EXPECT_STREQ(u.assignInt(17), "17");
    EXPECT_STREQ(u.assignDouble(0.012345), "0.0123");
}

TEST(BVString, Substrings)
{
    BVString s("abcdef");
    BVString dest("old");
    EXPECT_STREQ(s.substring(dest, 1, 3), "bcd");
    EXPECT_STREQ(s.substring(dest, -2, 1), "ab");
    EXPECT_STREQ(s.substring(dest, 4, 50), "ef");
    EXPECT_STREQ(s.substring(dest, 3, 2), "");
    EXPECT_STREQ(s.substring(dest, 6, 8), "");
    // Source and destination are one object, so the piece must be taken before the old text is
    // overwritten.
    EXPECT_STREQ(s.substring(s, 2, 3), "cd");
}

TEST(BVString, TemporariesComeFromAPoolOf99)
{
    BVString& first = BVString::temporary();
    first.assign("kept");
    std::set<BVString*> seen{&first};
    for (int i = 1; i < 99; ++i) seen.insert(&BVString::temporary());
    EXPECT_EQ(seen.size(), 99u);
    EXPECT_STREQ(first.getCValue(), "kept");
    BVString& again = BVString::temporary();  // the 100th call
    EXPECT_EQ(&again, &first);
    EXPECT_STREQ(again.getCValue(), "");
}

} // namespace
