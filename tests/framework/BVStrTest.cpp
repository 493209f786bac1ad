/*
 * Pins down the string value class by what a caller can observe: text, length, block address and
 * whether storage is held at all. A value owns either no storage or a run of 16-byte blocks, so
 * several cases save the address from getCValue and compare it after an edit to see whether the
 * block was replaced. Others pass a string its own text as the source, or draw on the shared ring
 * of temporaries, whose position outlives a single test.
 */
#include "BVStr.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

TEST(BVStr, EmptyValuesHoldNoStorageAndReadAsEmptyText)
{
    BVStr fresh;
    BVStr fromNull(nullptr);
    BVStr fromEmpty("");
    BVStr emptied("abc");
    emptied = "";
    BVStr cleared("abc");
    cleared.clear();
    for (const BVStr* s : {&fresh, &fromNull, &fromEmpty, &emptied, &cleared}) {
        EXPECT_FALSE(s->hasStorage());
        ASSERT_NE(s->getCValue(), nullptr);
        EXPECT_STREQ(s->getCValue(), "");
        EXPECT_EQ(s->length(), 0);
    }
    BVStr copy(fresh);
    EXPECT_FALSE(copy.hasStorage());
}

TEST(BVStr, StorageComesInSixteenByteBlocks)
{
    // The pairs fit the length plus two bytes, rounded up to a multiple of 16: 14 + 2 fills one
    // block, while 15 + 2 = 17 takes two. Length 0 is the exception and takes no block.
    const std::pair<std::size_t, std::size_t> sizes[] = {
        {0, 0}, {1, 16}, {14, 16}, {15, 32}, {30, 32}, {31, 48}, {46, 48}, {47, 64},
    };
    for (const auto& s : sizes) EXPECT_EQ(BVStr::blockBytes(s.first), s.second) << s.first;
}

TEST(BVStr, ReallocatesOnlyWhenTheBlockCountChanges)
{
    BVStr s(std::string(14, 'a').c_str());
    const char* block = s.getCValue();
    s.append("b");  // 15 characters need a second block
    EXPECT_NE(s.getCValue(), block);
    EXPECT_EQ(s, (std::string(14, 'a') + "b").c_str());

    // 40 characters need 42 bytes and 35 need 37, so both take 48. 20 characters need 22, which
    // takes 32, and the block is exchanged even though the old one was large enough.
    BVStr t(std::string(40, 'x').c_str());
    block = t.getCValue();
    t = std::string(35, 'y').c_str();  // still three blocks
    EXPECT_EQ(t.getCValue(), block);
    EXPECT_EQ(t.length(), 35);
    t = std::string(20, 'z').c_str();  // two blocks
    EXPECT_NE(t.getCValue(), block);
    EXPECT_EQ(t, std::string(20, 'z').c_str());

    BVStr u("abc");
    block = u.getCValue();
    u += "defgh";
    // The number is the index of the last character taken, so 2 adds "ijk". The result has 11
    // characters and still fits the first block.
    u.appendUpTo("ijklmnop", 2);
    EXPECT_EQ(u.getCValue(), block);
    EXPECT_EQ(u, "abcdefghijk");
}

TEST(BVStr, EmptyTextsCompareEqualAndOrderFirst)
{
    const BVStr empty;
    const BVStr abc("abc");
    EXPECT_TRUE(empty == "");
    EXPECT_FALSE(empty != "");
    EXPECT_TRUE(empty == static_cast<const char*>(nullptr));
    EXPECT_TRUE(empty == BVStr(""));
    EXPECT_TRUE(empty < abc);
    EXPECT_TRUE(empty <= "");
    EXPECT_TRUE(empty <= abc);
    EXPECT_FALSE(empty > "");
    EXPECT_TRUE("a" < abc);
    EXPECT_TRUE(abc > "ab");
    EXPECT_TRUE(abc >= "abc");
    EXPECT_TRUE("abd" > abc);
    EXPECT_TRUE(abc != "ABC");  // case matters
    // As a signed char this byte would be negative and sort before "z".
    EXPECT_TRUE(BVStr("\xe9") > "z");  // bytes compare unsigned
}

TEST(BVStr, SelfReferencesAreCopiedFirst)
{
    BVStr s("ab");
    s.append(s);
    EXPECT_EQ(s, "abab");
    s += s;
    EXPECT_EQ(s, "abababab");

    BVStr t("0123456789012345678901234567890123456789");
    // The 10-character suffix needs 16 bytes instead of 48, so the block that holds the source is
    // given up. The text has to be copied out before that happens.
    t.assign(t.getCValue() + 30);  // a suffix of its own storage, fewer blocks
    EXPECT_EQ(t, "0123456789");
    t.assign(t.getCValue() + 5);  // same block
    EXPECT_EQ(t, "56789");
    t.append(t.getCValue() + 3);
    EXPECT_EQ(t, "5678989");

    BVStr u("x");
    u.assignConcat(u, "-", u, "", "", "", "", "");
    EXPECT_EQ(u, "x-x");
}

TEST(BVStr, PiecesAndShortenedCopies)
{
    BVStr dest;
    // Both positions are inclusive, so 0 to 0 is one character.
    BVStr("abcde").substring(dest, 0, 0);
    EXPECT_EQ(dest, "a");

    BVStr target;
    target.appendUpTo("abcde", 2);
    EXPECT_EQ(target, "abc");
    target.clear();
    target.appendUpTo("abcde", 10);
    EXPECT_EQ(target, "abcde");
    target.appendUpTo("xyz", -1);
    target.appendUpTo(nullptr, 3);
    EXPECT_EQ(target, "abcde");

    const BVStr six("abcdef");
    EXPECT_EQ(six.substring(dest, 1, 3), "bcd");
    EXPECT_EQ(six.substring(dest, 2, 100), "cdef");
    EXPECT_EQ(six.substring(dest, 7, 9), "");
    EXPECT_EQ(six.substring(dest, 3, 2), "");

    EXPECT_EQ(BVStr("abc").truncated(dest, 12, "..."), "abc");
    // The width acts like a last index: the result has at most 13 characters, 10 of the text and 3
    // of the suffix.
    EXPECT_EQ(BVStr("0123456789abcdef").truncated(dest, 12, "..."), "0123456789...");
    EXPECT_EQ(BVStr("0123456789").truncated(dest, 1, nullptr), "0123");  // width counts as 3
    BVStr self("0123456789abcdef");
    self.truncated(self, 12, "...");
    EXPECT_EQ(self, "0123456789...");
}

TEST(BVStr, FillNumbersAndInPlaceEdits)
{
    BVStr s;
    EXPECT_EQ(s.fill('-', 5), "-----");
    EXPECT_FALSE(s.fill('-', 0).hasStorage());
    EXPECT_EQ(s.assignInt(-42), "-42");
    EXPECT_EQ(s.assignDouble(12.345), "12.3");
    EXPECT_EQ(s.assignDouble(3e40), "(big)");

    BVStr t("  Hello \t World  ");
    // 17 characters take two blocks. After the trim 13 would fit in one, yet the address must stay
    // the same.
    const char* block = t.getCValue();
    t.trim();
    EXPECT_EQ(t, "Hello \t World");
    t.collapseBlanks();
    EXPECT_EQ(t, "Hello World");
    t.toUpper();
    EXPECT_EQ(t, "HELLO WORLD");
    t.toLower();
    EXPECT_EQ(t, "hello world");
    EXPECT_EQ(t.getCValue(), block);  // edits in place never reallocate

    BVStr blanks("   ");
    blanks.trim();
    EXPECT_TRUE(blanks == "");
    EXPECT_EQ(blanks.length(), 0);
    blanks = "abc";  // storage reused or replaced, the value is right
    EXPECT_EQ(blanks, "abc");
}

TEST(BVStr, ConcatenationAndStreaming)
{
    const BVStr a("GLOBVAR");
    EXPECT_EQ(a + "." + BVStr("T_EVAP"), "GLOBVAR.T_EVAP");
    EXPECT_EQ("_PREF." + BVStr("LANGUAGE"), "_PREF.LANGUAGE");
    EXPECT_EQ(BVStr(nullptr, "x"), "x");
    EXPECT_FALSE(BVStr("", nullptr).hasStorage());

    BVStr all;
    all.append("a", "b", "", "c", "", "", "", "d");
    EXPECT_EQ(all, "abcd");

    std::ostringstream out;
    out << a << '|' << BVStr();
    EXPECT_EQ(out.str(), "GLOBVAR|");
}

TEST(BVStr, TemporariesComeFromARingOf999)
{
    BVStr& first = BVStr::temporary();
    first = "kept";
    std::set<BVStr*> seen{&first};
    // With the first call this makes 999. A temporary handed out twice would leave the set
    // smaller.
    for (int i = 1; i < 999; ++i) seen.insert(&BVStr::temporary());
    EXPECT_EQ(seen.size(), 999u);
    EXPECT_EQ(first, "kept");  // untouched for the next 998 calls
    BVStr& again = BVStr::temporary();  // the 1000th call
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again, "");  // handed out emptied
}

} // namespace
