/*
 * Turns texts into numbers and back under fixed bounds, hands out short-lived text storage, edits
 * texts in place and times milestones. The readers return a value plus a status, and the flag
 * forms wrap them to refuse the empty text. The number writers print into blocks of one static
 * ring, so a result lasts until the ring comes round again; utilFormat likewise keeps a single
 * message buffer. Display texts take two passes: the rounded e-notation gives the exponent, which
 * then picks the final format. The timer works from two pairs of start values, which
 * utilMilestoneInit sets together.
 */
#include "BVUtil.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// ---------------------------------------------------------------------------
// Conversions
// ---------------------------------------------------------------------------

int utilStrToInt(const char* text, int& status)
{
    status = UTIL_STATUS_OK;
    if (!text) {
        status = UTIL_STATUS_NOT_A_NUMBER;
        return UTIL_INT_LIMIT;
    }
    long sign = 1;
    const char* p = text;
    if (*p == '+') {
        ++p;
    } else if (*p == '-') {
        sign = -1;
        ++p;
    }
    // Kept to tell "-" from "-0": both end with p at the terminator, but only "-0" has moved p
    // past digits. The empty text has p == text and passes as 0.
    const char* digits = p;
    while (*p == '0') ++p;
    // One optional sign, then digits: the conversion below would take a
    // second sign or blanks of its own, and a lone sign holds no number.
    if (*p == '\0' ? p == digits && p != text : !std::isdigit(static_cast<unsigned char>(*p))) {
        status = UTIL_STATUS_NOT_A_NUMBER;
        return UTIL_INT_LIMIT;
    }

    errno = 0;
    char* end = nullptr;
    // With the leading zeros gone, base 0 meets a digit from 1 to 9 or the end of the text, so it
    // reads decimal: "010" arrives as "10". "0x10" was refused above, because an x follows its
    // zero.
    long value = std::strtol(p, &end, 0);
    const bool overflow = (errno == ERANGE);
    if (*end != '\0') status = UTIL_STATUS_NOT_A_NUMBER;
    // Tested after the trailing text, so range wins: "3000000000abc" gives -2, not -1. The sign is
    // already stripped, so "-2000000000" is compared as 2000000000 and is out of range.
    if (overflow || value >= UTIL_INT_LIMIT || value <= -UTIL_INT_LIMIT)
        status = UTIL_STATUS_OUT_OF_RANGE;
    if (status != UTIL_STATUS_OK) return UTIL_INT_LIMIT;
    return static_cast<int>(sign * value);
}

// Only decimal notation counts as a number text; the C library would also
// take "nan", "inf" and hexadecimal floating forms.
static bool isDecimalSpan(const char* begin, const char* end)
{
    // The letter e passes, since "1e5" is decimal; "inf" and "0x1p3" each hold a letter that stops
    // the scan.
    for (const char* p = begin; p < end; ++p) {
        switch (*p) {
        case 'x': case 'X': case 'n': case 'N': case 'i': case 'I': case 'p': case 'P':
            return false;
        default:
            break;
        }
    }
    return true;
}

double utilStrToDouble(const char* text, int& status)
{
    status = UTIL_STATUS_OK;
    if (!text) {
        status = UTIL_STATUS_NOT_A_NUMBER;
        return UTIL_DOUBLE_LIMIT;
    }
    // A plain decimal number that std::from_chars reads whole is read to the
    // same double as strtod reads it (both round correctly), much faster;
    // anything else (blanks, a sign "+", hexadecimal, a number beyond the
    // double's range, trailing text) takes strtod's reading below.
    const std::size_t length = std::strlen(text);
    double value = 0.0;
    const std::from_chars_result quick = std::from_chars(text, text + length, value);
    if (length > 0 && quick.ec == std::errc() && quick.ptr == text + length &&
        isDecimalSpan(text, quick.ptr)) {
        // These bounds are inclusive, unlike those of the int reader: "1e300" is valid, "1e301"
        // gives -2.
        if (value > UTIL_DOUBLE_LIMIT || value < -UTIL_DOUBLE_LIMIT) {
            status = UTIL_STATUS_OUT_OF_RANGE;
            return UTIL_DOUBLE_LIMIT;
        }
        return value;
    }
    char* end = nullptr;
    // For the empty text strtod converts nothing and end stays on the terminator, so the result is
    // a valid 0. A text of blanks converts nothing either, but end then stands on a blank and the
    // status becomes -1.
    value = std::strtod(text, &end);
    if (!isDecimalSpan(text, end)) {
        status = UTIL_STATUS_NOT_A_NUMBER;
        return UTIL_DOUBLE_LIMIT;
    }
    if (*end != '\0') status = UTIL_STATUS_NOT_A_NUMBER;
    // A number too large for a double, such as "1e400", comes back from strtod as infinity and is
    // caught by this comparison, so errno is not consulted.
    if (value > UTIL_DOUBLE_LIMIT || value < -UTIL_DOUBLE_LIMIT) status = UTIL_STATUS_OUT_OF_RANGE;
    if (status != UTIL_STATUS_OK) return UTIL_DOUBLE_LIMIT;
    return value;
}

int utilStrToIntFlag(const char* text, int& flag)
{
    flag = 0;
    // The empty text has to be refused here, because utilStrToInt reads it as a valid 0.
    if (!text || !*text) return UTIL_INT_LIMIT;
    int status = 0;
    int value = utilStrToInt(text, status);
    flag = (status == UTIL_STATUS_OK) ? 1 : 0;
    return value;
}

double utilStrToDoubleFlag(const char* text, int& flag)
{
    flag = 0;
    if (!text || !*text) return UTIL_DOUBLE_LIMIT;
    int status = 0;
    double value = utilStrToDouble(text, status);
    flag = (status == UTIL_STATUS_OK) ? 1 : 0;
    return value;
}

int utilIsIntInRange(int value)
{
    return (value > -UTIL_INT_LIMIT && value < UTIL_INT_LIMIT) ? 1 : 0;
}

double utilIsDoubleInRange(double value)
{
    // NaN fails both comparisons and so gives 0.0.
    return (value > -UTIL_DOUBLE_LIMIT && value < UTIL_DOUBLE_LIMIT) ? 1.0 : 0.0;
}

const char* utilIntToText(int value)
{
    char* block = utilRingAlloc(64);
    std::snprintf(block, 64, "%d", value);
    return block;
}

const char* utilDoubleToExactText(double value)
{
    char* block = utilRingAlloc(128);
    // std::to_chars writes a finite number exactly as printf's "%1.12e"
    // does, digit for digit and rounded alike, without printf's cost.
    if (std::isfinite(value)) {
        // The limit of 127 leaves a byte for the terminator, which to_chars does not write. The
        // longest finite text has 20 characters, as in "-1.234567890123e-308", so the conversion
        // cannot run out of room.
        const std::to_chars_result r =
            std::to_chars(block, block + 127, value, std::chars_format::scientific, 12);
        *r.ptr = '\0';
    } else {
        // Infinities and NaN become texts such as "inf", which utilStrToDouble refuses, so they do
        // not survive a round trip.
        std::snprintf(block, 128, "%1.12e", value);
    }
    return block;
}

char* utilTrimExponent(char* text)
{
    char* e = std::strchr(text, 'e');
    if (!e) return text;
    char* p = e + 1;
    if (*p == '+') ++p;
    if (*p == '-') ++p;
    char* zeros = p;
    while (*zeros == '0') ++zeros;
    // The + 1 takes the terminator along: in "1.50e-05" the "5" moves one place left, giving
    // "1.50e-5".
    if (zeros != p) std::memmove(p, zeros, std::strlen(zeros) + 1);
    return text;
}

// The exponent of a tidied e-notation text; 0 when it has none.
static int exponentOf(const char* text, bool& found)
{
    const char* e = std::strchr(text, 'e');
    found = (e != nullptr);
    if (!e) return 0;
    // A tidied zero exponent has no digits left ("1.00e+"): it is 0.
    int status = 0;
    const int exponent = utilStrToInt(e + 1, status);
    return status == UTIL_STATUS_OK ? exponent : 0;
}

const char* utilDoubleToText(double value)
{
    static const double displayLimit = std::pow(10.0, 32);
    // NaN has to be caught first: it is neither above nor below the limit and would reach the
    // formatting. Infinities are taken by the next two tests.
    if (std::isnan(value)) return "0";
    if (value > displayLimit) return "(big)";
    if (value < -displayLimit) return "(-big)";

    char* block = utilRingAlloc(128);
    // The exponent comes from the rounded text, not from the value: 999.6 prints as "1.00e+03",
    // counts as exponent 3 and is shown as "1000".
    std::snprintf(block, 128, "%1.2e", value);
    utilTrimExponent(block);
    bool found = false;
    int e = exponentOf(block, found);
    if (!found) return block;
    if (e > 8 || e < -8) return block;

    // Three significant digits need 2 - e decimals: 12.5 has exponent 1 and gets one, 0.00123 has
    // exponent -3 and gets five. From exponent 3 upward whole digits are enough, so 12345.6 shows
    // as "12346".
    int decimals = (e < 3) ? 2 - e : 0;
    char* fixed = utilRingAlloc(128);
    if (decimals > 0)
        std::snprintf(fixed, 128, "%*.*f", 1, decimals, value);
    else
        std::snprintf(fixed, 128, "%0.0f", value);
    return fixed;
}

int utilDecimalsFor(double value, int digits)
{
    char local[256];
    std::snprintf(local, sizeof local, "%1.2e", value);
    utilTrimExponent(local);
    bool found = false;
    int e = exponentOf(local, found);
    // e + 1 digits stand before the point and the rest are decimals: 12.5 with 3 digits gives 3 -
    // 1 - 1 = 1, while 12345 gives -2, raised to 0. An infinity prints without an exponent and
    // counts as exponent 0.
    int decimals = digits - e - 1;
    return decimals > 0 ? decimals : 0;
}

// ---------------------------------------------------------------------------
// Text storage
// ---------------------------------------------------------------------------

namespace {
// Blocks are not released one by one; a text that must outlive later ring requests has to be
// copied by its holder.
char ringArea[UTIL_RING_SIZE];
char* ringPosition = ringArea;
char* const ringEnd = ringArea + UTIL_RING_SIZE;
} // namespace

char* utilRingAlloc(int length)
{
    if (length > UTIL_RING_MAX_REQUEST) {
        std::printf("utilRingAlloc overflow, null returned!\n");
        std::printf("  allocated: %d\n", length);
        std::printf("  max:       %d\n", UTIL_RING_SIZE);
        std::fflush(stdout);
        return nullptr;
    }
    if (length < 0) length = 0;
    // The slack leaves room for the terminator and for small additions by the caller. A block
    // takes at most 1152 bytes, so even the largest requests get 277 blocks in one round.
    const long take = static_cast<long>(length) + UTIL_RING_SLACK;
    char* block = ringPosition;
    // A block must be contiguous, so a tail that is too short stays unused and the block starts at
    // the front, over the oldest texts. With 1000 bytes left, a request for 1024 needs 1152 and
    // wraps.
    if (ringEnd - ringPosition < take) block = ringArea;
    ringPosition = block + take;
    return block;
}

char* utilRingCopy(const char* text)
{
    if (!text) text = "";
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(UTIL_RING_MAX_REQUEST)) {
        // Refused with the ring's own overflow notice.
        return utilRingAlloc(length > 2147483647u ? 2147483647 : static_cast<int>(length));
    }
    char* block = utilRingAlloc(static_cast<int>(length));
    // The terminator fits although only length bytes were requested, thanks to the slack.
    std::memcpy(block, text, length + 1);
    return block;
}

const char* utilFormatInto(std::string& buffer, const char* format, const char* a1,
                           const char* a2, const char* a3, const char* a4, const char* a5,
                           const char* a6)
{
    // Emptied before the format and the arguments are read, so none of them may point into this
    // buffer.
    buffer.clear();
    if (!format) return buffer.c_str();

    const char* args[6] = {a1, a2, a3, a4, a5, a6};
    int usable = 0;
    // Each argument is inserted at most once, so the format's length plus all argument lengths
    // bounds the result, and one reservation suffices.
    std::size_t total = std::strlen(format);
    while (usable < 6 && args[usable]) ++usable;
    for (const char* a : args)
        if (a) total += std::strlen(a);
    buffer.reserve(total);

    int next = 0;
    for (const char* p = format; *p; ++p) {
        // Each "%s" steps to the next argument even when none is left, and then adds nothing. "%s
        // of %s: 50%%" with "3" and "7" gives "3 of 7: 50%"; with "3" alone it gives "3 of : 50%".
        if (*p == '%' && p[1] == 's') {
            if (next < usable) buffer += args[next];
            ++next;
            ++p;
        } else if (*p == '%' && p[1] == '%') {
            buffer += '%';
            ++p;
        } else {
            // A "%" at the very end lands here too: p[1] is then the terminator and matches
            // neither directive.
            buffer += *p;
        }
    }
    return buffer.c_str();
}

const char* utilFormat(const char* format, const char* a1, const char* a2, const char* a3,
                       const char* a4, const char* a5, const char* a6)
{
    // One buffer for every message; it keeps its largest size.
    static std::string* shared = [] {
        // The string is not deleted, so messages formatted while static objects are being
        // destroyed still have their buffer.
        auto* s = new std::string;
        s->reserve(512);
        return s;
    }();
    // The result of an earlier utilFormat call cannot be an argument here, since it lives in the
    // buffer about to be emptied; copy it first.
    return utilFormatInto(*shared, format, a1, a2, a3, a4, a5, a6);
}

char* utilDupN(const char* text, int n)
{
    if (!text || n < 1) return nullptr;
    // The count stops at n or at the terminator, so a text of n characters needs no terminator.
    // The block still gets n + 1 bytes when the text is shorter.
    std::size_t take = 0;
    while (take < static_cast<std::size_t>(n) && text[take]) ++take;
    char* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(n) + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, text, take);
    copy[take] = '\0';
    return copy;
}

char* utilDupTrimmed(const char* text, int n)
{
    // "  ab  " with n = 5 gives "ab". A span of blanks only has length 0, for which utilDupN
    // returns null, not an empty text.
    int length = n;
    const char* start = utilTrimSpan(text, length);
    return utilDupN(start, length);
}

// ---------------------------------------------------------------------------
// Text edits and lookups
// ---------------------------------------------------------------------------

const char* utilCopyN(std::string& destination, const char* source, int n)
{
    // Without this a negative n would become a huge size in the cast below.
    if (n < 0) n = 0;
    destination.assign(source ? source : "", source ? static_cast<std::size_t>(n) : 0);
    return destination.c_str();
}

const char* utilCopy(std::string& destination, const char* source)
{
    destination.assign(source ? source : "");
    return destination.c_str();
}

const char* utilConcat(std::string& buffer, const char* t1, const char* t2, const char* t3,
                       const char* t4, const char* t5, const char* t6, const char* t7,
                       const char* t8)
{
    buffer.clear();
    // A null text is skipped and does not end the list, unlike in utilFormatInto.
    for (const char* t : {t1, t2, t3, t4, t5, t6, t7, t8})
        if (t) buffer += t;
    return buffer.c_str();
}

int utilCompare(const char* a, const char* b)
{
    // Two null texts also count as different, so this result is no ordering.
    if (!a || !b) return 1;
    return std::strcmp(a, b);
}

int utilIsBlank(int character)
{
    // The control characters from tab to carriage return are contiguous (9 to 13). The test
    // ignores the locale, and the no-break space (160) is not blank.
    return (character == ' ' || (character >= '\t' && character <= '\r')) ? 1 : 0;
}

char* utilTrim(char* text)
{
    if (!text) return nullptr;
    char* first = text;
    while (*first && utilIsBlank(static_cast<unsigned char>(*first))) ++first;
    if (first != text) std::memmove(text, first, std::strlen(first) + 1);
    std::size_t length = std::strlen(text);
    while (length > 0 && utilIsBlank(static_cast<unsigned char>(text[length - 1])))
        text[--length] = '\0';
    return text;
}

char* utilCollapseBlanks(char* text)
{
    if (!text) return nullptr;
    char* read = text;
    char* write = text;
    // Starting as if a blank had just passed drops the leading run. write cannot overtake read, so
    // the edit works in place: " a  b " becomes "a b".
    bool previousBlank = true;
    for (; *read; ++read) {
        if (utilIsBlank(static_cast<unsigned char>(*read))) {
            if (!previousBlank) *write++ = ' ';
            previousBlank = true;
        } else {
            *write++ = *read;
            previousBlank = false;
        }
    }
    // A trailing run has left one blank as the last character written; the terminator replaces it.
    if (write != text) {
        if (write[-1] == ' ')
            write[-1] = '\0';
        else
            *write = '\0';
    }
    return text;
}

const char* utilTrimSpan(const char* text, int& length)
{
    if (!text) return nullptr;
    if (length < 1) length = 0;
    int begin = 0;
    while (begin < length && text[begin] && utilIsBlank(static_cast<unsigned char>(text[begin])))
        ++begin;
    // The search stops at the terminator or at length, whichever comes first, so a text shorter
    // than length is not read past its end.
    int end = begin;
    while (end < length && text[end]) ++end;
    while (end > begin && utilIsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    length = end - begin;
    return text + begin;
}

char* utilToUpper(char* text)
{
    for (char* p = text; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 32);
    return text;
}

char* utilToLower(char* text)
{
    for (char* p = text; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p + 32);
    return text;
}

int utilIndexInList(const char* const* list, const char* text)
{
    if (!list || !text) return -1;
    for (int i = 0; list[i]; ++i)
        if (std::strcmp(list[i], text) == 0) return i;
    return -1;
}

int utilListLength(const char* const* list)
{
    int n = 0;
    if (list)
        while (list[n]) ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Milestone timer
// ---------------------------------------------------------------------------

namespace {
std::clock_t cpuAtStart = 0;
std::time_t wallAtStart = 0;
std::clock_t cpuAtMilestone = 0;
std::time_t wallAtMilestone = 0;

double cpuSecondsBetween(std::clock_t then, std::clock_t now)
{
    // The processor clock counted in milliseconds.
    const double msThen = static_cast<double>(then) * 1000.0 / CLOCKS_PER_SEC;
    const double msNow = static_cast<double>(now) * 1000.0 / CLOCKS_PER_SEC;
    return (msNow - msThen) * 1.0 / 1000.0;
}
} // namespace

void utilMilestoneMark()
{
    cpuAtMilestone = std::clock();
    wallAtMilestone = std::time(nullptr);
}

void utilMilestoneInit()
{
    cpuAtStart = std::clock();
    wallAtStart = std::time(nullptr);
    utilMilestoneMark();
}

double utilCpuSinceStart() { return cpuSecondsBetween(cpuAtStart, std::clock()); }
double utilCpuSinceMilestone() { return cpuSecondsBetween(cpuAtMilestone, std::clock()); }
double utilTimeSinceStart() { return std::difftime(std::time(nullptr), wallAtStart); }
double utilTimeSinceMilestone() { return std::difftime(std::time(nullptr), wallAtMilestone); }

void utilMilestone(const char* name)
{
    // Printed before the new mark is set, so the figures in parentheses cover the time since the
    // previous milestone; marking first would show about zero.
    std::printf("  -- Milestone(%s) time: %g(%g), cpu: %g(%g)\n", name ? name : "",
                utilTimeSinceStart(), utilTimeSinceMilestone(), utilCpuSinceStart(),
                utilCpuSinceMilestone());
    std::fflush(stdout);
    utilMilestoneMark();
}
