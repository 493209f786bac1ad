// Text and number utilities shared by the whole framework: number texts with
// fixed bounds and status codes, display texts of numbers, the ring of
// short-lived text blocks, the shared message format buffer, in-place text
// edits and the start-up milestone timer.
//
// Texts are single-byte (Windows-1252) and zero-terminated; the numeric
// locale is "C". Nothing here reports through error records.
#pragma once

#include <string>

// Bounds of number texts. Ints are valid strictly between -UTIL_INT_LIMIT and
// UTIL_INT_LIMIT, doubles from -UTIL_DOUBLE_LIMIT to UTIL_DOUBLE_LIMIT.
// A failed conversion returns the limit itself, whatever the sign.
constexpr int UTIL_INT_LIMIT = 2000000000;
constexpr double UTIL_DOUBLE_LIMIT = 1e300;

// Status codes of utilStrToInt and utilStrToDouble.
constexpr int UTIL_STATUS_OK = 0;
constexpr int UTIL_STATUS_NOT_A_NUMBER = -1;
constexpr int UTIL_STATUS_OUT_OF_RANGE = -2;

// Size of the ring of temporary text blocks, and the longest request it takes.
constexpr int UTIL_RING_SIZE = 320000;
constexpr int UTIL_RING_MAX_REQUEST = 1024;
constexpr int UTIL_RING_SLACK = 128;

// --- Conversions -----------------------------------------------------------

// Reads an int: one optional sign, then decimal digits (leading zeros are
// skipped, so "010" is ten and "0x10" is no number). The empty text is 0; a
// lone sign, a second sign or a blank is no number. status: 0 valid, -1 not
// a number, -2 out of range; UTIL_INT_LIMIT unless 0.
int utilStrToInt(const char* text, int& status);
// Reads a double in decimal notation ("nan", "inf" and hexadecimal forms are
// no numbers). The empty text is 0. Status as for utilStrToInt; 1e300 unless 0.
double utilStrToDouble(const char* text, int& status);
// The same with a flag (1 valid, 0 invalid); here the empty text is invalid.
int utilStrToIntFlag(const char* text, int& flag);
double utilStrToDoubleFlag(const char* text, int& flag);

int utilIsIntInRange(int value);          // 1 when strictly inside the int bounds
double utilIsDoubleInRange(double value); // 1.0 when strictly inside, else 0.0

const char* utilIntToText(int value);             // "%d", in a ring block
const char* utilDoubleToExactText(double value);  // "%1.12e", in a ring block
// Display text of a double: three significant digits in fixed notation for
// exponents -8 to 2, all integer digits for exponents 3 to 8, tidied
// e-notation beyond, "(big)" / "(-big)" beyond plus or minus 1e32, "0" for NaN.
const char* utilDoubleToText(double value);
// Decimals that show the value with that many significant digits (at least 0).
int utilDecimalsFor(double value, int digits);
// Tidies the exponent in place: "1.50e+020" -> "1.50e+20", "1.00e+000" -> "1.00e+".
char* utilTrimExponent(char* text);

// --- Text storage ----------------------------------------------------------

// A ring block with at least length + 128 usable bytes; null (with a printed
// notice) for a length above 1024. Blocks are reused once the ring wraps.
char* utilRingAlloc(int length);
// A ring copy of the text; null for a text longer than 1024 characters.
char* utilRingCopy(const char* text);
// Formats a message into the one shared buffer and returns it; the next call
// overwrites it. The directives are "%s" (the next argument text) and "%%";
// only the arguments before the first null one are used, a "%s" without an
// argument gives nothing, and any other "%" is kept as it stands. The
// arguments are never read as formats. "" for a null format.
const char* utilFormat(const char* format, const char* a1 = nullptr, const char* a2 = nullptr,
                       const char* a3 = nullptr, const char* a4 = nullptr,
                       const char* a5 = nullptr, const char* a6 = nullptr);
// The same formatting into a buffer of the caller's.
const char* utilFormatInto(std::string& buffer, const char* format, const char* a1 = nullptr,
                           const char* a2 = nullptr, const char* a3 = nullptr,
                           const char* a4 = nullptr, const char* a5 = nullptr,
                           const char* a6 = nullptr);
// A new heap block (release with free) holding at most the first n characters;
// null when n < 1 or for a null text.
char* utilDupN(const char* text, int n);
// utilDupN of the span without leading and trailing blanks in the first n characters.
char* utilDupTrimmed(const char* text, int n);

// --- Text edits and lookups ------------------------------------------------

// Copies exactly n bytes of the source (also past a terminator in it; the
// source must hold n bytes) into the destination; returns its characters.
const char* utilCopyN(std::string& destination, const char* source, int n);
const char* utilCopy(std::string& destination, const char* source);
// Empties the buffer, then appends every non-null text in order.
const char* utilConcat(std::string& buffer, const char* t1, const char* t2 = nullptr,
                       const char* t3 = nullptr, const char* t4 = nullptr,
                       const char* t5 = nullptr, const char* t6 = nullptr,
                       const char* t7 = nullptr, const char* t8 = nullptr);
// 1 when either text is null, else strcmp.
int utilCompare(const char* a, const char* b);
// In place: leading and trailing blanks removed. Null for null.
char* utilTrim(char* text);
// In place: runs of blanks become one blank, leading and trailing runs go; a
// text of blanks only is left as it is. Null for null.
char* utilCollapseBlanks(char* text);
// Start of the first non-blank character within the first length characters;
// length becomes the span's length without leading and trailing blanks.
const char* utilTrimSpan(const char* text, int& length);
// In place: only a-z (A-Z) change; bytes of 128 and above stay.
char* utilToUpper(char* text);
char* utilToLower(char* text);
// Blank, tab, line feed, vertical tab, form feed, carriage return.
int utilIsBlank(int character);
// Index of the first entry equal to the text in a null-terminated array, -1 when none.
int utilIndexInList(const char* const* list, const char* text);
int utilListLength(const char* const* list);

// --- Milestone timer -------------------------------------------------------

void utilMilestoneInit();
// Prints "  -- Milestone(<name>) time: ..., cpu: ..." and starts a new milestone.
void utilMilestone(const char* name);
void utilMilestoneMark();
double utilCpuSinceStart();
double utilCpuSinceMilestone();
double utilTimeSinceStart();
double utilTimeSinceMilestone();
