/*
 * Checks the shared, reference-counted text type, its registry of representations and the array
 * built on it. The string tests compare representation pointers and reference counts as well as
 * texts, because sharing and copying give the same characters. The registry test works with
 * differences from counts taken at its start, since strings from elsewhere may be alive. The array
 * tests read contents through the stream operator and check growth, clipped positions and
 * self-insertion.
 */
#include "RefString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(RefString, CopiesShareUntilOneChanges)
{
    RefString a("R717");
    RefString b(a);
    EXPECT_EQ(a.rep(), b.rep());
    EXPECT_EQ(a.rep()->refCount(), 2);

    // Changing b gives it a representation of its own, which brings the count of a's text from 2
    // back to 1.
    b.assign("R744");
    EXPECT_NE(a.rep(), b.rep());
    EXPECT_STREQ(a.getCValue(), "R717");
    EXPECT_STREQ(b.getCValue(), "R744");
    EXPECT_EQ(a.rep()->refCount(), 1);

    RefString c(a);
    c.append("-liquid");
    EXPECT_STREQ(a.getCValue(), "R717");
    EXPECT_STREQ(c.getCValue(), "R717-liquid");

    // The writable buffer must belong to d alone before the pointer is handed out, otherwise
    // writing 'X' would show through in a.
    RefString d(a);
    char* own = d.writableBuffer();
    own[0] = 'X';
    EXPECT_STREQ(a.getCValue(), "R717");
    EXPECT_STREQ(d.getCValue(), "X717");
    EXPECT_EQ(a.rep()->refCount(), 1);

    // Self-assignment must neither release the text nor count it twice, so the count stays at 2
    // for a and d.
    d = a;
    d = d;
    EXPECT_EQ(d.rep(), a.rep());
    EXPECT_EQ(a.rep()->refCount(), 2);
}

TEST(RefString, SolelyHeldTextChangesInPlaceWhenItFits)
{
    // The second argument sets the room: 10 characters and a terminator make 11, whatever the
    // length of the initial text.
    RefString a("abcdef", 10);
    EXPECT_EQ(a.rep()->size(), 11);
    const RefStringRep* rep = a.rep();
    // "xy", "z" and "-7" come to five characters, which fit in the 11 bytes, so the representation
    // pointer must not change.
    a.assign("xy");
    a.append("z");
    a.appendInt(-7);
    EXPECT_EQ(a.rep(), rep);
    EXPECT_STREQ(a.getCValue(), "xyz-7");
    a.append("0123456789");  // no longer fits
    EXPECT_NE(a.rep(), rep);
    EXPECT_STREQ(a.getCValue(), "xyz-70123456789");

    RefString two("ab", 10);
    EXPECT_EQ(two.rep()->size(), 11);

    // Source and destination are the same text here, so growing must not lose the characters still
    // to be copied.
    RefString self("ab");
    self.append(self);
    EXPECT_STREQ(self.getCValue(), "abab");

    RefString n;
    n.assignDouble(2.5);
    n.appendDouble(1e-20);
    EXPECT_STREQ(n.getCValue(), "2.51e-20");
}

TEST(RefString, NumbersFollowTheFrameworkRules)
{
    // Starting from 9, which is neither result value, proves that the conversion writes the flag
    // even when it fails.
    int flag = 9;
    EXPECT_EQ(RefString("").toInt(flag), 2000000000);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(RefString("-0007").toInt(flag), -7);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(RefString("1.5e2").toDouble(flag), 150.0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(RefString("1.5e301").toDouble(flag), 1e300);
    EXPECT_EQ(flag, 0);
}

TEST(RefString, RegistryListingShowsLiveRepresentations)
{
    // Deleting a string lowers the live count but not the total, so one deletion out of two new
    // strings gives +2 and +1 below.
    const int totalBefore = RefStringRep::total();
    const int liveBefore = RefStringRep::live();
    if (totalBefore + 2 > RefStringRep::REGISTRY_SLOTS)
        GTEST_SKIP() << "registry slots already used up in this run";

    auto* kept = new RefString("kept text");
    auto* dropped = new RefString("dropped text");
    // The slots are read before the deletion, as dropped can't be asked afterwards.
    const int keptSlot = kept->rep()->slot();
    const int droppedSlot = dropped->rep()->slot();
    delete dropped;

    EXPECT_EQ(RefStringRep::total(), totalBefore + 2);
    EXPECT_EQ(RefStringRep::live(), liveBefore + 1);

    testing::internal::CaptureStdout();
    refStringDump("Listing");
    const std::string listing = testing::internal::GetCapturedStdout();
    std::ostringstream head;
    head << "Listing Count=" << totalBefore + 2 << ", _total=" << liveBefore + 1 << "\n";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(listing.rfind(head.str(), 0), 0u) << listing;
    std::ostringstream line;
    line << "    ALLA[" << keptSlot << "] = \"kept text\" ndef=1\n";
    EXPECT_NE(listing.find(line.str()), std::string::npos) << listing;
    std::ostringstream gone;
    // The closing bracket matters: without it slot 1 would also match slot 12.
    gone << "    ALLA[" << droppedSlot << "]";
    EXPECT_EQ(listing.find(gone.str()), std::string::npos) << listing;
    delete kept;
}

// Elements are separated by line ends with none after the last, so an empty element shows up as an
// empty line.
std::string texts(const RefStringArray& array)
{
    std::ostringstream out;
    out << array;
    return out.str();
}

TEST(RefStringArray, GrowsInBlocksOfEight)
{
    RefStringArray array;
    EXPECT_EQ(array.capacity(), 8);
    for (int i = 1; i <= 17; ++i) {
        RefString s;
        s.assignInt(i);
        array.append(s);
        if (i == 8) {
            EXPECT_EQ(array.capacity(), 8);
        } else if (i == 9 || i == 16) {
            EXPECT_EQ(array.capacity(), 16);
        }
    }
    EXPECT_EQ(array.capacity(), 24);
    EXPECT_EQ(array.count(), 17);
    EXPECT_STREQ(array.at(16).getCValue(), "17");

    RefStringArray copy(array);
    EXPECT_EQ(copy.count(), 17);
    EXPECT_EQ(copy.at(3).rep(), array.at(3).rep());  // shared, not copied
}

TEST(RefStringArray, InsertsAndRemovesRanges)
{
    RefStringArray array;
    for (const char* t : {"a", "b", "c", "d", "e"}) array.append(RefString(t));

    array.removeRange(1, 1);
    EXPECT_EQ(texts(array), "a\nc\nd\ne");
    array.removeRange(2, 100);  // only what follows the position
    EXPECT_EQ(texts(array), "a\nc");

    // Positions outside the array are clipped: -4 inserts at the front and 99 at the end.
    array.insertAt(-4, RefString("first"));
    array.insertAt(99, RefString("last"));
    array.insertAt(1, array.at(0));
    EXPECT_EQ(texts(array), "first\nfirst\na\nc\nlast");

    array.insertEmpty(2, 2);
    EXPECT_EQ(array.count(), 7);
    EXPECT_EQ(texts(array), "first\nfirst\n\n\na\nc\nlast");

    RefStringArray other;
    other.append(RefString("x"));
    other.append(RefString("y"));
    array.removeRange(0, 7);
    array.append(RefString("m"));
    array.insertArray(1, other);
    // Inserting the array into itself must take the three elements as they were before the call,
    // giving six.
    array.insertArray(0, array);
    EXPECT_EQ(texts(array), "m\nx\ny\nm\nx\ny");
}

} // namespace
