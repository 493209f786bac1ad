/*
 * Pins down the exact results of the utility functions: number conversion both ways, the ring of
 * temporary text blocks, message formatting, in-place text edits, lookups and milestone output.
 * Most number tests run tables of cases, while one compares thousands of values with the C library
 * as reference. Functions that edit in place get a writable std::string copy of each literal.
 * Where a function prints, standard output is captured around the call so that the text can be
 * checked or kept out of the test output.
 */
#include "BVUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct IntCase {
    const char* text;
    int value;
    int status;
};

// Status 0 means converted, -1 not a number and -2 out of range. Both failures return 2000000000,
// even for negative input, so the value alone doesn't tell them apart. The empty text counts as a
// valid 0, but a null pointer is an error. "99999999999x" gives -2 rather than -1: the range error
// takes precedence over the stray letter.
TEST(UtilNumberText, IntConversionBoundsAndStatus)
{
    const IntCase cases[] = {
        {"", 0, 0},
        {"+", 2000000000, -1},
        {"-", 2000000000, -1},
        {"--5", 2000000000, -1},  // one sign only
        {"+-5", 2000000000, -1},
        {"- 5", 2000000000, -1},
        {"0 5", 2000000000, -1},
        {" 5", 2000000000, -1},
        {"+5", 5, 0},
        {"-0", 0, 0},
        {"42", 42, 0},
        {"1999999999", 1999999999, 0},
        {"-1999999999", -1999999999, 0},
        {"2000000000", 2000000000, -2},
        {"-2000000000", 2000000000, -2},
        {"12x", 2000000000, -1},
        {"99999999999x", 2000000000, -2},
        {"99999999999999999999999", 2000000000, -2},
        {"0010", 10, 0},  // zeros are skipped, so no octal
        {"-007", -7, 0},
        {"0x10", 2000000000, -1},
        {"12 ", 2000000000, -1},
        {"1.5", 2000000000, -1},
    };
    for (const IntCase& c : cases) {
        // 99 is no valid status, so a conversion that left it unset would fail the check.
        int status = 99;
        EXPECT_EQ(utilStrToInt(c.text, status), c.value) << '"' << c.text << '"';
        EXPECT_EQ(status, c.status) << '"' << c.text << '"';
    }
    int status = 0;
    EXPECT_EQ(utilStrToInt(nullptr, status), 2000000000);
    EXPECT_EQ(status, -1);
}

struct DoubleCase {
    const char* text;
    double value;
    int status;
};

// The statuses are those of the integer conversion, but the limit itself is accepted here: 1e300
// and -1e300 convert, while 2000000000 as an integer is refused. Failures return positive 1e300
// whatever the sign of the input.
TEST(UtilNumberText, DoubleConversionBoundsAndStatus)
{
    const DoubleCase cases[] = {
        {"", 0.0, 0},
        {"2.5", 2.5, 0},
        {"-1.25e-3", -1.25e-3, 0},
        {"1e300", 1e300, 0},
        {"-1e300", -1e300, 0},
        {"1.1e300", 1e300, -2},
        {"-1.1e300", 1e300, -2},
        {"1e400", 1e300, -2},
        {"3.0x", 1e300, -1},
        {"1,5", 1e300, -1},  // numeric locale "C": the comma is no decimal sign
        {"nan", 1e300, -1},
        {"inf", 1e300, -1},
        {"-infinity", 1e300, -1},
        {"0x1p3", 1e300, -1},
    };
    for (const DoubleCase& c : cases) {
        int status = 99;
        EXPECT_EQ(utilStrToDouble(c.text, status), c.value) << '"' << c.text << '"';
        EXPECT_EQ(status, c.status) << '"' << c.text << '"';
    }
    int status = 0;
    EXPECT_EQ(utilStrToDouble(nullptr, status), 1e300);
    EXPECT_EQ(status, -1);
}

// Every result is written as printf's "%1.12e" text and read back as strtod
// reads it; the faster conversions give the very same texts and doubles.
TEST(UtilNumberText, ExactTextsAndReadingAreTheCLibrarys)
{
    std::vector<double> values = {
        0.0, -0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, -1.23e30,
        0.1, -273.15, 1e300, 1.0000000000001e300,
        12345678901234.5,  // a tie at the last printed digit: rounds to even
        1234567890123.5, 1234567890124.5, 0.5, 2.5e-5,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()};
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937_64 random(52);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        // Random bit patterns reach the whole range of exponents, including subnormals, infinities
        // and NaNs. Copying the bytes avoids converting the integer's value.
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        // The shift leaves 53 bits, which a double holds exactly; scaling by 2^-40 then gives
        // values of ordinary size, below 2^13 = 8192.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -40));
    }
    std::vector<std::string> texts = {"", "1.", ".5", "-.5", "+1", " 1", "1e", "1e+", "-", ".",
                                      "00012.5000", "1e-400", "1e400", "1.1e300", "12abc",
                                      "0x1p3", "inf", "nan", "9007199254740993"};
    char printed[128];
    for (double v : values) {
        std::snprintf(printed, sizeof printed, "%1.12e", v);
        EXPECT_STREQ(utilDoubleToExactText(v), printed);
        // Each value is read back in two forms. The 13 digits of the first may round, while the 17
        // of the second identify the double exactly. For 1.0000000000001e300 the first text rounds
        // to 1e300 and is accepted, but the second stays above the limit and gives -2.
        texts.push_back(printed);
        std::snprintf(printed, sizeof printed, "%.17g", v);
        texts.push_back(printed);
    }
    for (const std::string& t : texts) {
        // strtod's reading with the conversion's rules on what follows.
        char* end = nullptr;
        const double read = std::strtod(t.c_str(), &end);
        // strtod also takes hexadecimal, infinity and NaN, which the conversion refuses. Only the
        // part strtod consumed is searched for their letters; anything left over is caught by the
        // test of *end. Leading blanks are consumed by strtod, so " 1" is expected to convert,
        // unlike " 5" as an integer.
        const bool decimal = std::string(t.c_str(), static_cast<const char*>(end)).find_first_of("xXnNiIpP") == std::string::npos;
        int expectedStatus = decimal && *end == '\0' ? 0 : -1;
        // strtod returns infinity for "1e400", which lands here as out of range, while "1e-400"
        // underflows and stays valid.
        if (expectedStatus == 0 && std::fabs(read) > 1e300) expectedStatus = -2;
        int status = 99;
        const double got = utilStrToDouble(t.c_str(), status);
        EXPECT_EQ(status, expectedStatus) << '"' << t << '"';
        const double expected = expectedStatus == 0 ? read : 1e300;
        // Comparing bytes is stricter than ==, which would treat -0.0 and 0.0 as equal.
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << '"' << t << '"';
    }
}

TEST(UtilNumberText, FlagFormsRejectTheEmptyText)
{
    // The flag is 1 for success and 0 for any failure, so the reason is lost. Unlike the status
    // forms, these treat the empty text as a failure and return the limit instead of 0.
    int flag = 7;
    EXPECT_EQ(utilStrToIntFlag("", flag), 2000000000);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(utilStrToDoubleFlag("", flag), 1e300);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(utilStrToIntFlag("-12", flag), -12);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(utilStrToDoubleFlag("0.5", flag), 0.5);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(utilStrToIntFlag("2000000000", flag), 2000000000);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(utilStrToDoubleFlag("abc", flag), 1e300);
    EXPECT_EQ(flag, 0);
}

TEST(UtilNumberText, RangeTestsAreStrict)
{
    EXPECT_EQ(utilIsIntInRange(1999999999), 1);
    EXPECT_EQ(utilIsIntInRange(-1999999999), 1);
    EXPECT_EQ(utilIsIntInRange(2000000000), 0);
    EXPECT_EQ(utilIsIntInRange(-2000000000), 0);
    // The answer is a double, 1.0 or 0.0. The limit itself is outside, although utilStrToDouble
    // accepts "1e300".
    EXPECT_EQ(utilIsDoubleInRange(9.9e299), 1.0);
    EXPECT_EQ(utilIsDoubleInRange(1e300), 0.0);
    EXPECT_EQ(utilIsDoubleInRange(-1e300), 0.0);
}

struct DisplayCase {
    double value;
    const char* text;
};

TEST(UtilNumberText, DisplayOfDoubles)
{
    const DisplayCase cases[] = {
        {12.345, "12.3"},
        {-12.345, "-12.3"},
        {0.012345, "0.0123"},
        {0.00123456, "0.00123"},
        {987.6, "988"},
        {99.96, "100"},
        {1234.4, "1234"},
        {0.0, "0.00"},
        {123456789.0, "123456789"},
        {1.5e9, "1.50e+9"},
        {1.5e20, "1.50e+20"},
        {1e-8, "0.0000000100"},
        {1e-9, "1.00e-9"},
        {9.996, "10.0"},
        {1e32, "1.00e+32"},
        {2e32, "(big)"},
        {-2e32, "(-big)"},
        {std::numeric_limits<double>::infinity(), "(big)"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const DisplayCase& c : cases) EXPECT_STREQ(utilDoubleToText(c.value), c.text) << c.value;

    // The smallest int is written as a difference because 2147483648 doesn't fit in an int, so
    // negating that literal would give a wider type.
    EXPECT_STREQ(utilIntToText(-2147483647 - 1), "-2147483648");
    EXPECT_STREQ(utilDoubleToExactText(0.1), "1.000000000000e-01");
    EXPECT_STREQ(utilDoubleToExactText(-273.15), "-2.731500000000e+02");
}

TEST(UtilNumberText, ExponentTidyingAndDecimals)
{
    // All leading zeros of the exponent go, even when nothing else remains: "e+000" ends as "e+".
    const std::pair<const char*, const char*> tidy[] = {
        {"1.50e+020", "1.50e+20"},
        {"1.50e-005", "1.50e-5"},
        {"1.00e+000", "1.00e+"},
        {"12.5", "12.5"},
    };
    for (const auto& t : tidy) {
        std::string text = t.first;
        EXPECT_STREQ(utilTrimExponent(text.data()), t.second);
    }
    // Three significant digits of 12.345 are 12.3, one decimal; 0.012345 needs four for 0.0123.
    // Large numbers give 0, never a negative count.
    EXPECT_EQ(utilDecimalsFor(12.345, 3), 1);
    EXPECT_EQ(utilDecimalsFor(0.012345, 3), 4);
    EXPECT_EQ(utilDecimalsFor(9.996, 3), 1);  // rounds to 10.0
    EXPECT_EQ(utilDecimalsFor(987.6, 3), 0);
    EXPECT_EQ(utilDecimalsFor(123456.0, 3), 0);
}

TEST(UtilRing, RefusesLongRequestsWithANotice)
{
    // 1024 is the largest request granted; one more is refused with null, so callers have to
    // expect a null result.
    EXPECT_NE(utilRingAlloc(1024), nullptr);
    testing::internal::CaptureStdout();
    char* refused = utilRingAlloc(1025);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(printed,
              "utilRingAlloc overflow, null returned!\n"
              "  allocated: 1025\n"
              "  max:       320000\n");

    // The limit applies to the characters without the terminator: a text of 1024 is still copied
    // whole.
    const std::string longest(1024, 'a');
    const char* copy = utilRingCopy(longest.c_str());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, longest);
    testing::internal::CaptureStdout();
    EXPECT_EQ(utilRingCopy(std::string(1025, 'a').c_str()), nullptr);
    // Ends the capture and drops the refusal notice, whose wording was checked above.
    testing::internal::GetCapturedStdout();
}

TEST(UtilRing, BlocksFollowEachOtherAndWrapBeforeTheEnd)
{
    // Blocks of 100 bytes take 228 with the slack; the first block that would
    // pass the end of the 320000 bytes starts again at the beginning.
    char* previous = utilRingAlloc(100);
    bool wrapped = false;
    // 320000 / 228 is about 1403 blocks, so 2000 rounds are enough to meet the end, and the bound
    // stops the loop if wrapping never happens.
    for (int i = 0; i < 2000 && !wrapped; ++i) {
        char* next = utilRingAlloc(100);
        if (next < previous) {
            wrapped = true;
            // Here next is the start of the ring and previous the last block before the end. That
            // block must end within 320000, and another 228 bytes must not have fitted, so the
            // ring wraps neither late nor early. With 1403 blocks from the start, 319884 fits and
            // 320112 doesn't.
            EXPECT_LE((previous + 228) - next, 320000);
            EXPECT_GT((previous + 456) - next, 320000);
        } else {
            ASSERT_EQ(next - previous, 228);
        }
        previous = next;
    }
    EXPECT_TRUE(wrapped);
}

TEST(UtilFormat, SubstitutesTextArgumentsWithoutReadingThemAsFormats)
{
    EXPECT_STREQ(utilFormat("Unknown variable: %s", "GLOBVAR.T_EVAP"),
                 "Unknown variable: GLOBVAR.T_EVAP");
    // Percent signs inside an argument are copied as they stand and take no further arguments.
    EXPECT_STREQ(utilFormat("%s and %s", "%d%n%s", "100%"), "%d%n%s and 100%");
    // A percent sign that starts neither "%%" nor "%s" is kept as text.
    EXPECT_STREQ(utilFormat("100%% sure, 5% left"), "100% sure, 5% left");
    // Only the arguments before the first null one are used.
    EXPECT_STREQ(utilFormat("[%s][%s][%s]", "a", nullptr, "c"), "[a][][]");
    EXPECT_STREQ(utilFormat(nullptr, "a"), "");

    // 5000 characters exceed the 1024 allowed for a ring request, so messages must not be cut or
    // refused at that limit. The surplus second argument is ignored.
    const std::string big(5000, 'x');
    const std::string message = utilFormat("<%s>", big.c_str(), big.c_str());
    EXPECT_EQ(message, "<" + big + ">");

    std::string own;
    utilFormatInto(own, "%s-%s", "R717", "R744");
    EXPECT_EQ(own, "R717-R744");
}

TEST(UtilTextEdits, CollapseTrimAndSpan)
{
    // Runs of blanks become one space and the ends are cleared, but a text of blanks alone stays
    // unchanged, whereas utilTrim makes it empty.
    const std::pair<const char*, const char*> collapse[] = {
        {"  a \t b  ", "a b"},
        {"x", "x"},
        {"   ", "   "},
        {"", ""},
        {"a\r\n\v\fb", "a b"},
    };
    for (const auto& c : collapse) {
        std::string text = c.first;
        EXPECT_STREQ(utilCollapseBlanks(text.data()), c.second) << '"' << c.first << '"';
    }
    const std::pair<const char*, const char*> trim[] = {
        {"   ", ""},
        {" \ta b\r\n", "a b"},
        {"ab", "ab"},
    };
    for (const auto& t : trim) {
        std::string text = t.first;
        EXPECT_STREQ(utilTrim(text.data()), t.second);
    }
    EXPECT_EQ(utilTrim(nullptr), nullptr);
    EXPECT_EQ(utilCollapseBlanks(nullptr), nullptr);

    // The length goes in as the span to look at and comes back as the trimmed length. The first
    // six characters are "  ab  ", so "cd" is not seen and 2 remains. The text itself isn't
    // changed, so the result has no terminator of its own.
    int length = 6;
    const char* text = "  ab  cd";
    const char* start = utilTrimSpan(text, length);
    EXPECT_EQ(start, text + 2);
    EXPECT_EQ(length, 2);
    // A negative length is treated as an empty span.
    length = -3;
    EXPECT_EQ(utilTrimSpan(text, length), text);
    EXPECT_EQ(length, 0);

    // The copies come from the C heap and belong to the caller, hence std::free. A length of 0
    // gives null, not an empty text.
    char* dup = utilDupN("abcdef", 3);
    EXPECT_STREQ(dup, "abc");
    std::free(dup);
    EXPECT_EQ(utilDupN("abc", 0), nullptr);
    dup = utilDupN("ab", 10);  // shorter than n: the whole text
    EXPECT_STREQ(dup, "ab");
    std::free(dup);
    // The first eight characters end after the "c" and one blank, so the "x" is cut off before
    // trimming.
    dup = utilDupTrimmed(" \t ab c  x", 8);
    EXPECT_STREQ(dup, "ab c");
    std::free(dup);
}

TEST(UtilTextEdits, CaseChangesOnlyAsciiLetters)
{
    std::string text = "abc\xe9\xc9Z9_";  // e-acute, E-acute in Windows-1252
    EXPECT_STREQ(utilToUpper(text.data()), "ABC\xe9\xc9Z9_");
    EXPECT_STREQ(utilToLower(text.data()), "abc\xe9\xc9z9_");
}

TEST(UtilTextEdits, CopiesLookupsAndComparison)
{
    std::string dest;
    // The zero byte in the middle must be copied too: the length decides, not the terminator.
    const char source[] = {'a', 'b', '\0', 'c', 'd', '\0'};
    utilCopyN(dest, source, 5);
    EXPECT_EQ(dest, std::string(source, 5));
    EXPECT_STREQ(utilCopy(dest, "R717"), "R717");
    // A null argument is skipped and the later ones still count, unlike in utilFormat.
    EXPECT_STREQ(utilConcat(dest, "a", nullptr, "b", "c"), "abc");

    // Null on either side gives 1, so the result is no consistent ordering and can't be used to
    // sort lists containing null.
    EXPECT_EQ(utilCompare(nullptr, "a"), 1);
    EXPECT_EQ(utilCompare("a", nullptr), 1);
    EXPECT_EQ(utilCompare("a", "a"), 0);
    EXPECT_LT(utilCompare("a", "b"), 0);

    // The null entry ends the list and isn't counted in its length. Lookup is case-sensitive and
    // gives -1 when nothing matches.
    const char* const list[] = {"UK", "SE", "DE", nullptr};
    EXPECT_EQ(utilIndexInList(list, "UK"), 0);
    EXPECT_EQ(utilIndexInList(list, "DE"), 2);
    EXPECT_EQ(utilIndexInList(list, "uk"), -1);
    EXPECT_EQ(utilListLength(list), 3);

    for (int c : {' ', '\t', '\n', '\v', '\f', '\r'}) EXPECT_EQ(utilIsBlank(c), 1) << c;
    for (int c : {int('a'), 0, 0xA0, 0x1F, int('_')}) EXPECT_EQ(utilIsBlank(c), 0) << c;
}

TEST(UtilMilestone, PrintsTheMilestoneLine)
{
    utilMilestoneInit();
    testing::internal::CaptureStdout();
    utilMilestone("units");
    const std::string line = testing::internal::GetCapturedStdout();
    // The times differ from run to run, so the pattern fixes just the layout. MatchesRegex must
    // match the whole text, which also rules out extra output.
    EXPECT_THAT(line, testing::MatchesRegex(
                          "  -- Milestone\\(units\\) time: [0-9.e+-]+\\([0-9.e+-]+\\), "
                          "cpu: [0-9.e+-]+\\([0-9.e+-]+\\)\n"));
    EXPECT_GE(utilCpuSinceStart(), 0.0);
    EXPECT_GE(utilTimeSinceMilestone(), 0.0);
}

} // namespace
