/*
 * Checks the framework's containers: BVList for pointers, numbers and texts, the hash tables
 * BVHashTable, BVTHash and BVHashList, and BVVector. The tests fill a container, then follow
 * capacity, order and returned elements through inserting, removing and clearing. Misuse such as a
 * duplicate or empty key or a bad index is provoked on purpose, and its traces are compared with
 * the error log, the captured output and the fake shell. The hash and vector tests pass in
 * pointers to objects that the tests own, except where deleteAll is tried.
 */
#include "BVHashList.h"
#include "BVHashTable.h"
#include "BVList.h"
#include "BVVector.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <tcl.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// BVList
// ---------------------------------------------------------------------------

TEST(BVList, GrowsByThirtyPercentPlusFour)
{
    BVList<int*> list;
    // Sized once and never resized, so the addresses put into the list stay valid.
    std::vector<int> values(200);
    std::vector<int> capacities{list.capacity()};
    for (int i = 0; i < 140; ++i) {
        list.append(&values[static_cast<std::size_t>(i)]);
        if (list.capacity() != capacities.back()) capacities.push_back(list.capacity());
        if (i == 3) {
            EXPECT_EQ(list.capacity(), 9);  // fourth append
        } else if (i == 9) {
            EXPECT_EQ(list.capacity(), 16);  // tenth append
        }
    }
    // A full list takes capacity plus four, adds thirty percent and drops the fraction: (3 + 4) *
    // 1.3 = 9.1 gives 9, then (9 + 4) * 1.3 = 16.9 gives 16. The four is added before the
    // percentage; 3 * 1.3 + 4 would give 7.
    EXPECT_EQ(capacities, (std::vector<int>{3, 9, 16, 26, 39, 55, 76, 104, 140}));
    for (int i = 0; i < 140; ++i) ASSERT_EQ(list[i], &values[static_cast<std::size_t>(i)]);
}

TEST(BVList, EmptyAndAbsentGiveNull)
{
    // For a list of pointers, null is the answer both for an empty list and for a value not found.
    // The removing calls otherwise return the element they took out.
    BVList<BVObject*> list;
    EXPECT_EQ(list.pop(), nullptr);
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.last(), nullptr);
    BVObject a, b, c, absent;
    list.append(&a);
    list.append(&c);
    list.insertAt(&b, 1);
    EXPECT_EQ(list.removeValue(&absent), nullptr);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.indexOf(&b), 1);
    EXPECT_EQ(list.first(), &a);
    EXPECT_EQ(list.last(), &c);
    EXPECT_EQ(list.removeAt(0), &a);
    // The later elements move down by one, so b is now at index 0.
    EXPECT_EQ(list.getAt(0), &b);
    EXPECT_EQ(list.removeValue(&c), &c);
    EXPECT_EQ(list.pop(), &b);
    EXPECT_EQ(list.count(), 0);

    list.append(&a);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.capacity(), 3);  // the array is kept
}

TEST(BVList, NumberLists)
{
    BVList<int> sizes;
    for (int dn : {15, 20, 25, 32}) sizes.append(dn);
    // Value first, index second. Both are integers here, so the compiler would not notice if they
    // were swapped.
    sizes.insertAt(10, 0);
    EXPECT_EQ(sizes.indexOf(25), 3);
    EXPECT_EQ(sizes.getAt(0), 10);
    EXPECT_EQ(sizes.pop(), 32);

    BVList<double> multipliers;
    multipliers.append(1.0);
    // Fills up to a total of four elements, adding 0.5 three times. A target below the current
    // count, as in the second call, neither shortens the list nor changes it.
    multipliers.padTo(4, 0.5);
    EXPECT_EQ(multipliers.count(), 4);
    EXPECT_EQ(multipliers[3], 0.5);
    multipliers.padTo(2, 9.0);
    EXPECT_EQ(multipliers.count(), 4);
}

TEST(BVListOfTexts, InsertClampsAndKeepsTextsAcrossGrowth)
{
    BVList<BVStr> list;
    list.append("one");
    list.append("two");
    // Indexes outside the list are moved to the nearest end: 50 appends and -1 inserts at the
    // front.
    list.insertAt("end", 50);
    list.insertAt("start", -1);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list[0], "start");
    EXPECT_EQ(list[3], "end");
    // Thirty more texts make 34, which takes the list through capacities 9, 16 and 26 to 39. The
    // texts must survive each of these moves to a larger array.
    for (int i = 0; i < 30; ++i) list.append(std::to_string(i).c_str());
    EXPECT_EQ(list.capacity(), 39);
    EXPECT_EQ(list[1], "one");
    EXPECT_EQ(list[33], "29");
    // The argument refers into the very array that is shifted by the insertion, so its text has to
    // be secured before the elements move.
    list.insertAt(list[1], 0);  // an element of the list itself
    EXPECT_EQ(list[0], "one");
    list.setAt(2, "uno");
    EXPECT_EQ(list.indexOf("uno"), 2);
    EXPECT_EQ(list.indexOf("missing"), -1);
    // Null finds nothing, whereas "" is an ordinary text that is found once it has been appended.
    EXPECT_EQ(list.indexOf(nullptr), -1);
    list.append("");
    EXPECT_EQ(list.indexOf(""), list.count() - 1);
}

struct SplitCase {
    const char* text;
    const char* separator;  // null: split into words
    std::vector<std::string> pieces;
};

// The two ways of splitting treat empty pieces differently. Words skip leading and repeated white
// space, but trailing white space leaves one empty piece at the end. Separators keep empty pieces
// in front and in between, while a separator at the very end adds none.
TEST(BVListOfTexts, SplittingIntoWordsAndAtSeparators)
{
    const SplitCase cases[] = {
        {"two words ", nullptr, {"two", "words", ""}},
        {"  two  words", nullptr, {"two", "words"}},
        {"a\tb\r\nc", nullptr, {"a", "b", "c"}},
        {"   ", nullptr, {""}},
        {"", nullptr, {}},
        {"lookupGlobal\nFATAL error method=x\n  text\n", "\n",
         {"lookupGlobal", "FATAL error method=x", "  text"}},
        {"a;b;", ";", {"a", "b"}},
        {";a;;b", ";", {"", "a", "", "b"}},
        {"a::b", "::", {"a", "b"}},
        {"", ";", {}},
        {"a;b", "", {"a;b"}},
    };
    for (const SplitCase& c : cases) {
        BVList<BVStr> list;
        if (c.separator)
            list.splitAt(c.text, c.separator);
        else
            list.splitWords(c.text);
        std::vector<std::string> got;
        for (int i = 0; i < list.count(); ++i) got.emplace_back(list[i].getCValue());
        EXPECT_EQ(got, c.pieces) << '"' << c.text << '"';
    }
    BVList<BVStr> list;
    list.splitWords(static_cast<const char*>(nullptr));
    list.splitAt(nullptr, ";");
    EXPECT_EQ(list.count(), 0);
    // A null text adds nothing when there is a separator. With the separator null as well, one
    // empty text is added.
    list.splitAt(nullptr, nullptr);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list[0], "");
}

// ---------------------------------------------------------------------------
// Hash tables
// ---------------------------------------------------------------------------

class HashTest : public ::testing::Test {
protected:
    // Ends the capture begun by the test. Some tests call it only to keep the expected messages
    // out of the test output.
    std::string captured()
    {
        return testing::internal::GetCapturedStdout();
    }
    ScopedErrorLog log;
    FakeShell shell;
    // Declared after shell and thus destroyed before it, so the shell is not left installed once
    // it is gone.
    ScopedShell scope{&shell};
};

TEST_F(HashTest, StoresFindsAndRemovesByExactKey)
{
    BVHashTable table;
    int a = 1, b = 2;
    EXPECT_EQ(table.add(&a, "R717"), &a);
    EXPECT_EQ(table.add(&b, "r717"), &b);  // case matters
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.find("R717"), &a);
    EXPECT_EQ(table.find("r717"), &b);
    EXPECT_EQ(table.find("R71"), nullptr);
    EXPECT_EQ(table.remove("R717"), &a);
    EXPECT_EQ(table.remove("R717"), nullptr);
    EXPECT_EQ(table.count(), 1);
    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.find("r717"), nullptr);

    // The table stores addresses, so the vector gets its full size before the first one is taken.
    std::vector<int> many(5000);
    for (int i = 0; i < 5000; ++i)
        table.add(&many[static_cast<std::size_t>(i)], ("KEY_" + std::to_string(i)).c_str());
    EXPECT_EQ(table.count(), 5000);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(table.find(("KEY_" + std::to_string(i)).c_str()), &many[static_cast<std::size_t>(i)]);
    // No warning after 5000 insertions: none of the different keys was taken for a duplicate.
    EXPECT_EQ(log.contents(), "");
}

TEST_F(HashTest, DuplicateKeyKeepsTheFirstValueAndWarns)
{
    BVHashTable table;
    int first = 1, second = 2;
    table.add(&first, "ACTION_NEW");
    testing::internal::CaptureStdout();
    void* result = table.add(&second, "ACTION_NEW");
    captured();
    // The result differs from the value passed in, which tells the caller that it was not stored.
    EXPECT_NE(result, &second);
    EXPECT_EQ(table.find("ACTION_NEW"), &first);
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(log.contents(),
              "WARNING error method=BVTHash::add\n"
              "  Duplicate hash key: ACTION_NEW\n"
              "\n");
    // A duplicate key is a warning only and does not reach the shell as a fatal error.
    EXPECT_EQ(shell.fatal, 0);
}

TEST_F(HashTest, EmptyKeysAreRefusedOnAddAndIgnoredOnLookup)
{
    BVHashTable table;
    int value = 1;
    // Looking up or removing with an empty or null key returns null and logs nothing. Adding with
    // such a key is logged as FATAL and stores nothing.
    EXPECT_EQ(table.find(""), nullptr);
    EXPECT_EQ(table.find(nullptr), nullptr);
    EXPECT_EQ(table.remove(""), nullptr);
    EXPECT_EQ(log.contents(), "");

    testing::internal::CaptureStdout();
    table.add(&value, "");
    table.add(&value, nullptr);
    captured();
    EXPECT_EQ(table.count(), 0);
    const std::string entry =
        "FATAL error method=BVHashTable::add\n"
        "  --->BVHashxTable::add: Null key or key==\"\"\n"
        "\n";
    EXPECT_EQ(log.contents(), entry + entry);
    // Both refusals are in the log, yet the shell's value stands at 1.
    EXPECT_EQ(shell.fatal, 1);
}

TEST_F(HashTest, TypedHashLooksUpByTextValue)
{
    BVTHash<BVObject> hash;
    BVObject a;
    hash.add(&a, BVStr("PAGE_START"));
    // A key given as BVStr and one given as a plain string meet by their text, so either form
    // finds the entry.
    EXPECT_EQ(hash.find("PAGE_START"), &a);
    EXPECT_EQ(hash.lookup(BVStr("PAGE_START")), &a);
    EXPECT_EQ(hash.remove("PAGE_START"), &a);
    EXPECT_EQ(hash.lookup("PAGE_START"), nullptr);
}

TEST_F(HashTest, HashListKeepsOrderAndDuplicates)
{
    BVHashList<BVObject> registry;
    BVObject first, second, third;
    registry.add(&first, "FILE_INP");
    testing::internal::CaptureStdout();
    registry.add(&second, "FILE_INP");  // duplicate: listed, not findable
    registry.add(&third, "");           // refused by the hash, listed
    captured();
    // The count is that of the list, not of the hash, so elements the hash did not take are
    // included.
    EXPECT_EQ(registry.count(), 3);
    EXPECT_EQ(registry.find("FILE_INP"), &first);
    EXPECT_EQ(registry.getAt(1), &second);
    EXPECT_EQ(registry[2], &third);
    EXPECT_EQ(registry.first(), &first);
    EXPECT_EQ(registry.last(), &third);
    EXPECT_EQ(BVErrZel::warningCount() > 0, true);

    // Removal goes by key: the hash entry and the element it names leave together. The second
    // object stays listed but cannot be found, since its key was never entered for it.
    EXPECT_EQ(registry.remove("FILE_INP"), &first);
    EXPECT_EQ(registry.count(), 2);
    EXPECT_EQ(registry.first(), &second);
    EXPECT_EQ(registry.find("FILE_INP"), nullptr);

    registry.clear();
    EXPECT_EQ(registry.count(), 0);
    EXPECT_EQ(registry.first(), nullptr);
    EXPECT_EQ(registry.last(), nullptr);
}

TEST_F(HashTest, RemovingAnAbsentKeyLeavesTheListAlone)
{
    BVHashList<const char> texts;
    texts.add("mling", "SHEET_MLING");
    // An absent key yields null from the hash. If that null were then removed from the list by
    // value, this element would disappear; the count of 2 shows that it stays.
    texts.add(nullptr, "SHEET_EMPTY");  // a null element in the list
    EXPECT_EQ(texts.remove("SHEET_MISSING"), nullptr);
    EXPECT_EQ(texts.count(), 2);
    // The std::string on the right makes this a comparison of texts rather than of addresses.
    EXPECT_EQ(texts.lookup("SHEET_MLING"), std::string("mling"));
}

TEST(TclHashPanic, EndsTheProgramWithAFailureStatus)
{
    // The block runs in a child process, so its exit does not end the test program.
    EXPECT_EXIT(
        {
            BVHashTable table;  // installs the panic handler
            dup2(STDERR_FILENO, STDOUT_FILENO);
            Tcl_HashTable raw;
            Tcl_InitHashTable(&raw, TCL_STRING_KEYS);
            Tcl_DeleteHashTable(&raw);
            Tcl_FindHashEntry(&raw, "KEY");
        },
        ::testing::ExitedWithCode(1), "TCHASH PANIC: called Tcl_FindHashEntry on deleted table");
}

// ---------------------------------------------------------------------------
// BVVector
// ---------------------------------------------------------------------------

class Counted : public BVObject {
public:
    // Keeps a reference to the test's counter, so the counter must outlive the object.
    explicit Counted(int& destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++destroyed_; }
    // This is the text that a dump of the vector prints for the element.
    const char* getCValue() const override { return "counted"; }

private:
    int& destroyed_;
};

TEST(BVVector, GrowsAndShiftsLikeAList)
{
    BVVector vector;
    EXPECT_EQ(vector.capacity(), 5);
    std::vector<BVObject> objects(30);
    for (int i = 0; i < 6; ++i) vector.append(&objects[static_cast<std::size_t>(i)]);
    // The sixth append takes the capacity from 5 to 14 and the fifteenth from 14 to 26, which are
    // other steps than those of BVList.
    EXPECT_EQ(vector.capacity(), 14);
    for (int i = 6; i < 15; ++i) vector.append(&objects[static_cast<std::size_t>(i)]);
    EXPECT_EQ(vector.capacity(), 26);

    // Object first, index second. The elements behind move up, so objects[14] is found at 15
    // afterwards.
    vector.insert(&objects[20], 0);
    EXPECT_EQ(vector.getAt(0), &objects[20]);
    EXPECT_EQ(vector.getAt(1), &objects[0]);
    EXPECT_EQ(vector.indexOf(&objects[14]), 15);
    EXPECT_EQ(vector.removeValue(&objects[20]), &objects[20]);
    EXPECT_EQ(vector.removeValue(&objects[29]), nullptr);
    EXPECT_EQ(vector.removeValue(nullptr), nullptr);
    EXPECT_EQ(vector.setAt(&objects[21], 2), &objects[21]);
    EXPECT_EQ(vector.remove(2), &objects[21]);
    EXPECT_EQ(vector.count(), 14);
    // Only the pointers are dropped. The objects belong to the std::vector above and must not be
    // deleted through this container.
    vector.clear();
    EXPECT_EQ(vector.count(), 0);
}

TEST(BVVector, IndexOutsideRangeIsReported)
{
    ScopedErrorLog log;
    FakeShell shell;
    ScopedShell scope(&shell);
    BVVector vector;
    int destroyed = 0;
    vector.append(new Counted(destroyed));

    testing::internal::CaptureStdout();
    EXPECT_EQ(vector.getAt(1), nullptr);
    const std::string printed = testing::internal::GetCapturedStdout();
    // Finding the text at position 0 means that the output starts with it. An index outside the
    // range first dumps the vector, then prints size and index.
    EXPECT_EQ(printed.rfind("Hei, this is BVVector, size=1\n"
                            "  0: counted\n"
                            "  --> Size = 1, index = 1\n",
                            0),
              0u)
        << printed;
    const std::string entry = log.contents();
    // The entry names the object by a number that is not known beforehand, so the parts before and
    // after it are checked separately.
    EXPECT_EQ(entry.rfind("FATAL error (class=BVObject, object=$BVObject:#", 0), 0u) << entry;
    EXPECT_NE(entry.find(") method=getAt\n  Index outside range\n"), std::string::npos) << entry;
    EXPECT_EQ(shell.fatal, 1);

    testing::internal::CaptureStdout();
    // With one element, 3, -1 and 1 all lie outside the range. Each call returns null and the
    // vector keeps its single element.
    EXPECT_EQ(vector.insert(nullptr, 3), nullptr);
    EXPECT_EQ(vector.remove(-1), nullptr);
    EXPECT_EQ(vector.setAt(nullptr, 1), nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(vector.count(), 1);

    vector.append(nullptr);  // a null element is listed, not followed
    testing::internal::CaptureStdout();
    vector.dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Hei, this is BVVector, size=2\n  0: counted\n  1: (null)\n");

    // Unlike clear, this deletes the elements too. The counter shows one destructor call, and the
    // null element is passed over.
    vector.deleteAll();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(vector.count(), 0);
}

} // namespace
