/*
 * Checks how framework objects identify and report themselves. Serials are compared only by their
 * distance from an earlier object's, because the count may already have moved on when a test
 * begins. Full ids join the class name and the serial and are written into one shared area that is
 * reused from its start, so a returned pointer holds its text only for a while. The report test
 * replaces the log and the shell for its own scope and compares the exact text written.
 */
#include "BVObject.h"
#include "BVString.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A named class that keeps the symbol's id, as the unit series does.
class InheritsSymbolId : public BVSymbol {
public:
    explicit InheritsSymbolId(const char* name) : BVSymbol(name) {}
};

// A class answering an id of its own gets the matching class name.
class AnswersVarId : public BVObject {
public:
    int classId() const override { return BV_VAR; }
};

// Skips the leading '#', so "#17" gives 17. A serial without it fails the expectation, but the
// conversion still runs.
int serialNumber(const BVObject& object)
{
    const char* serial = object.getSerial();
    EXPECT_EQ(serial[0], '#');
    return std::atoi(serial + 1);
}

TEST(BVObject, SerialsCountEveryConstructedObject)
{
    BVObject a;
    BVSymbol b("b");
    BVString c("c");
    AnswersVarId d;
    EXPECT_EQ(serialNumber(b), serialNumber(a) + 1);
    EXPECT_EQ(serialNumber(c), serialNumber(a) + 2);
    EXPECT_EQ(serialNumber(d), serialNumber(a) + 3);
    EXPECT_EQ(a.getSerial(), a.getSerial());  // the serial itself, not a copy
}

TEST(BVObject, ClassIdentityAndNames)
{
    BVObject plain;
    const std::string fullId = std::string("$BVObject:") + plain.getSerial();
    EXPECT_EQ(plain.classId(), BV_OBJECT);
    EXPECT_STREQ(plain.className(), "BVObject");
    EXPECT_EQ(plain.getFullId(), fullId);
    EXPECT_EQ(plain.getName(), fullId);
    EXPECT_EQ(plain.getDebugName(), fullId);
    EXPECT_STREQ(plain.getCValue(), "BVObject");

    BVSymbol unnamed("");
    EXPECT_STREQ(unnamed.getName(), "");
    EXPECT_EQ(unnamed.getFullId(), std::string("$BVSymbol:") + unnamed.getSerial());

    InheritsSymbolId series("PRESSURE");
    EXPECT_EQ(series.classId(), 22);
    EXPECT_STREQ(series.className(), "BVSymbol");
    EXPECT_STREQ(series.getName(), "PRESSURE");

    AnswersVarId var;
    EXPECT_STREQ(var.className(), "BVVar");
    EXPECT_EQ(var.getFullId(), std::string("$BVVar:") + var.getSerial());

    EXPECT_STREQ(bvClassNames[BV_STABLE], "BVSTable");
    EXPECT_STREQ(bvClassNames[BV_STRUCT], "BVStruct");
    EXPECT_STREQ(bvClassNames[GR_CANVAS], "GRCanvas");
    EXPECT_STREQ(bvClassNames[UI_PROP], "UIProp");
    for (int id = 0; id < BV_CLASS_COUNT; ++id) {
        ASSERT_NE(bvClassNames[id], nullptr);
        EXPECT_LE(std::strlen(bvClassNames[id]), 16u) << id;
    }
}

TEST(BVObject, FullIdsFollowEachOtherAndWrapBeforeTheEnd)
{
    BVObject object;
    const char* first = object.getFullId();
    const char* second = object.getFullId();
    EXPECT_NE(first, second);
    // Ids lie back to back: a 12-character id and its terminator take 13 bytes, so the next begins
    // 13 bytes on.
    EXPECT_EQ(second, first + std::strlen(first) + 1);

    // The area holds 91024 bytes; once fewer than 32 remain after an id, the
    // next one is written at the start.
    const char* previous = second;
    bool wrapped = false;
    // The shortest id, such as "$BVObject:#1", takes 13 bytes with its terminator, so about 7000
    // calls fill the area. The limit of 20000 only stops the loop if wrapping never happens.
    for (int i = 0; i < 20000 && !wrapped; ++i) {
        const char* next = object.getFullId();
        if (next < previous) {
            wrapped = true;
            // After the wrap next is the start of the area, so this difference is the offset just
            // behind the terminator of the previous id. It must lie in 90992 to 91023.
            const long endOfPrevious = (previous + std::strlen(previous) + 1) - next;
            EXPECT_GT(endOfPrevious, 91023 - 32);
            EXPECT_LE(endOfPrevious, 91023);
        }
        previous = next;
    }
    EXPECT_TRUE(wrapped);
}

TEST(BVObject, DebugText)
{
    EXPECT_STREQ(bvObjectDebugText(nullptr), "<null>");
    // The temporary string is gone after this statement, so the text expected below relies on the
    // symbol having its own copy of the name.
    BVSymbol symbol(std::string(300, 'n').c_str());  // longer than any fixed buffer
    const std::string text = bvObjectDebugText(&symbol);
    const std::string expected = "<BVSymbol " + std::string(300, 'n') + " " +
                                 std::to_string(reinterpret_cast<std::intptr_t>(&symbol)) + ">";
    EXPECT_EQ(text, expected);
}

TEST(BVObject, ReportsNameTheObject)
{
    ScopedErrorLog log;
    FakeShell shell;
    ScopedShell scope(&shell);
    BVSymbol symbol("T_EVAP");
    // Whatever the two reports print is captured and dropped; the comparison uses the log alone.
    testing::internal::CaptureStdout();
    BVErrZel* warning = symbol.warning("setCValue", "Not a number: %s", "12x");
    BVErrZel* fatal = symbol.fatal("lookup", "Unknown variable: %s", "X");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(warning->level(), BV_LEVEL_WARNING);
    EXPECT_EQ(fatal->level(), BV_LEVEL_FATAL);
    EXPECT_EQ(log.contents(),
              "WARNING error (class=BVSymbol, object=T_EVAP) method=setCValue\n"
              "  Not a number: 12x\n"
              "FATAL error (class=BVSymbol, object=T_EVAP) method=lookup\n"
              "  Unknown variable: X\n");
    // The warning does not reach this counter, only the fatal report does.
    EXPECT_EQ(shell.fatal, 1);
}

} // namespace
