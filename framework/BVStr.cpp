/*
 * Holds a text as one zero-terminated heap block owned by the object, or as a null pointer when
 * there is none. Neither the length nor the block size is stored: both are worked out from strlen
 * at each use, so a block must have at least blockBytes(length()) bytes. Assignments end in
 * assign(const char*) and appends in appendN, and these two compare block sizes to decide whether
 * a new block is needed. A source text may lie inside the block about to be replaced, so it is
 * copied before that block is deleted.
 */
#include "BVStr.h"

#include "BVUtil.h"

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

std::size_t BVStr::blockBytes(std::size_t length)
{
    if (length == 0) return 0;
    // The added 1 counts the terminator. Length 14 gives 16 * (15 / 16 + 1) = 16 bytes, while
    // length 15 gives 16 * (16 / 16 + 1) = 32, so one byte beyond the terminator is always spare.
    return 16 * ((length + 1) / 16 + 1);
}

BVStr::BVStr() = default;

BVStr::BVStr(const char* text) { assign(text); }

BVStr::BVStr(const BVStr& other) { assign(other.chars_); }

BVStr::BVStr(const char* a, const char* b)
{
    const std::size_t la = a ? std::strlen(a) : 0;
    const std::size_t lb = b ? std::strlen(b) : 0;
    // Two empty parts leave chars_ null, so the result holds no storage.
    if (la + lb == 0) return;
    chars_ = new char[blockBytes(la + lb)];
    if (la) std::memcpy(chars_, a, la);
    if (lb) std::memcpy(chars_ + la, b, lb);
    chars_[la + lb] = '\0';
}

BVStr::~BVStr() { delete[] chars_; }

bool BVStr::owns(const char* text) const
{
    if (!chars_ || !text) return false;
    // The addresses are compared as integers because ordering pointers into unrelated arrays has
    // no specified result. The terminator counts as owned, hence the <= at the upper end.
    const auto t = reinterpret_cast<std::uintptr_t>(text);
    const auto begin = reinterpret_cast<std::uintptr_t>(chars_);
    return t >= begin && t <= begin + std::strlen(chars_);
}

void BVStr::resizeKeeping(std::size_t oldLength, std::size_t newLength)
{
    const std::size_t newBytes = blockBytes(newLength);
    // With equal block sizes the text fits where it is: going from 5 to 12 characters stays within
    // 16 bytes.
    if (blockBytes(oldLength) == newBytes && chars_) return;
    if (newBytes == 0) {
        delete[] chars_;
        chars_ = nullptr;
        return;
    }
    char* fresh = new char[newBytes];
    fresh[0] = '\0';
    if (chars_) {
        const std::size_t keep = oldLength < newLength ? oldLength : newLength;
        std::memcpy(fresh, chars_, keep);
        fresh[keep] = '\0';
    }
    delete[] chars_;
    chars_ = fresh;
}

int BVStr::length() const { return chars_ ? static_cast<int>(std::strlen(chars_)) : 0; }

BVStr& BVStr::clear()
{
    delete[] chars_;
    chars_ = nullptr;
    return *this;
}

BVStr& BVStr::append(const BVStr& other) { return append(other.getCValue()); }

void BVStr::appendN(const char* text, std::size_t n)
{
    if (!text || n == 0) return;
    // Growing may delete the block that text points into, so an own text is first taken into a
    // separate string. That string lies outside chars_, so the nested call goes straight on to the
    // copying.
    if (owns(text)) {
        const std::string copy(text, n);
        appendN(copy.c_str(), n);
        return;
    }
    const std::size_t current = static_cast<std::size_t>(length());
    resizeKeeping(current, current + n);
    std::memcpy(chars_ + current, text, n);
    chars_[current + n] = '\0';
}

BVStr& BVStr::append(const char* text)
{
    if (text && *text) appendN(text, std::strlen(text));
    return *this;
}

BVStr& BVStr::appendUpTo(const char* text, int last)
{
    if (!text || !*text || last < 0) return *this;
    // The index last is included: for "abcdef" and 2 the loop ends with n = 3 and "abc" is added.
    // Nothing beyond index last is read, so a longer text needs no terminator.
    std::size_t n = 0;
    while (n <= static_cast<std::size_t>(last) && text[n]) ++n;
    appendN(text, n);
    return *this;
}

BVStr& BVStr::fill(char character, int n)
{
    if (n <= 0) return clear();
    // assign() stops at the first zero byte, so filling with the zero character gives an empty
    // value.
    const std::string copies(static_cast<std::size_t>(n), character);
    return assign(copies.c_str());
}

BVStr& BVStr::assign(const BVStr& other) { return assign(other.getCValue()); }

BVStr& BVStr::assign(const char* text)
{
    // This also covers null given to a value without storage, which is what the copy constructor
    // passes for an empty source.
    if (text == chars_) return *this;
    const std::size_t newLength = text ? std::strlen(text) : 0;
    const std::size_t current = static_cast<std::size_t>(length());
    if (blockBytes(newLength) != blockBytes(current)) {
        if (newLength == 0) return clear();
        // Copy before the old storage goes: the text may lie inside it.
        char* fresh = new char[blockBytes(newLength)];
        std::memcpy(fresh, text, newLength + 1);
        delete[] chars_;
        chars_ = fresh;
    } else if (chars_) {
        // The block is reused. The text may point into it, so the ranges can overlap and memmove
        // is required. At length 0 the text may be null, so the terminator is written directly.
        if (newLength)
            std::memmove(chars_, text, newLength + 1);
        else
            chars_[0] = '\0';
    }
    return *this;
}

BVStr& BVStr::assignInt(int value) { return assign(utilIntToText(value)); }

BVStr& BVStr::assignDouble(double value) { return assign(utilDoubleToText(value)); }

BVStr& BVStr::truncated(BVStr& destination, unsigned width, const char* marker) const
{
    if (!marker) marker = "";
    if (width < 3) width = 3;
    // The destination may be this very value, so the characters are copied out before clear()
    // deletes them.
    const std::string source = getCValue();
    if (source.size() <= width) return destination.assign(source.c_str());
    const long markerLength = static_cast<long>(std::strlen(marker));
    long keep = static_cast<long>(width) - markerLength;
    // appendUpTo() adds nothing for a negative index; at 0 the first character still precedes a
    // marker longer than the width.
    if (keep < 0) keep = 0;
    destination.clear();
    destination.appendUpTo(source.c_str(), static_cast<int>(keep));
    destination.append(marker);
    return destination;
}

BVStr& BVStr::substring(BVStr& destination, unsigned from, unsigned to) const
{
    const std::string source = getCValue();
    const unsigned len = static_cast<unsigned>(source.size());
    if (to > len) to = len;
    destination.clear();
    if (from > len || to < from) return destination;
    // Both methods take an inclusive end, so the difference is passed on as it is: 2 to 4 of
    // "abcdef" becomes last index 2 counted from "c" and gives "cde".
    destination.appendUpTo(source.c_str() + from, static_cast<int>(to - from));
    return destination;
}

const char* BVStr::getCValue() const { return chars_ ? chars_ : ""; }

BVStr& BVStr::toLower()
{
    if (chars_) utilToLower(chars_);
    return *this;
}

BVStr& BVStr::toUpper()
{
    if (chars_) utilToUpper(chars_);
    return *this;
}

BVStr& BVStr::trim()
{
    // If the edit shortens the text, the block keeps its size and may be larger than
    // blockBytes(length()). A text edited down to nothing still has storage although isEmpty() is
    // true.
    if (chars_) utilTrim(chars_);
    return *this;
}

BVStr& BVStr::collapseBlanks()
{
    if (chars_) utilCollapseBlanks(chars_);
    return *this;
}

BVStr& BVStr::operator=(const BVStr& other) { return assign(other.chars_); }
BVStr& BVStr::operator=(const char* text) { return assign(text); }
BVStr& BVStr::operator+=(const BVStr& other) { return append(other.getCValue()); }
BVStr& BVStr::operator+=(const char* text) { return append(text); }

BVStr& BVStr::assignConcat(const BVStr& a, const BVStr& b, const BVStr& c, const BVStr& d,
                           const BVStr& e, const BVStr& f, const BVStr& g, const BVStr& h)
{
    // The parts may include this value itself: join them before assigning.
    std::string joined;
    for (const BVStr* part : {&a, &b, &c, &d, &e, &f, &g, &h}) joined += part->getCValue();
    return assign(joined.c_str());
}

BVStr& BVStr::append(const BVStr& a, const BVStr& b, const BVStr& c, const BVStr& d,
                     const BVStr& e, const BVStr& f, const BVStr& g, const BVStr& h)
{
    // The parts are read one at a time, so this value among them contributes what was added before
    // its turn: "a" with the parts "b" and itself becomes "abab". assignConcat() instead reads all
    // parts before it changes anything.
    for (const BVStr* part : {&a, &b, &c, &d, &e, &f, &g, &h}) append(part->getCValue());
    return *this;
}

BVStr& BVStr::temporary()
{
    static BVStr ring[1000];
    static int index = -1;
    // The index runs from 0 to 998 and starts over, so the 999th call after this one empties and
    // hands out the same object again.
    if (++index >= 999) index = 0;
    return ring[index].clear();
}

BVStr operator+(const BVStr& a, const BVStr& b) { return BVStr(a.getCValue(), b.getCValue()); }
BVStr operator+(const BVStr& a, const char* b) { return BVStr(a.getCValue(), b); }
BVStr operator+(const char* a, const BVStr& b) { return BVStr(a, b.getCValue()); }

int bvStrCompare(const char* a, const char* b)
{
    // Null and "" are settled here because strcmp must not be given a null pointer.
    const bool emptyA = !a || !*a;
    const bool emptyB = !b || !*b;
    if (emptyA && emptyB) return 0;
    if (emptyA) return -1;
    if (emptyB) return 1;
    return std::strcmp(a, b);
}

// One use defines an operator for three operand pairs by testing the result of bvStrCompare
// against 0, so all six operators follow the same order. Raw pointers are passed on unchanged and
// may be null.
#define BVSTR_COMPARISON(op)                                                                    \
    bool operator op(const BVStr& a, const BVStr& b)                                            \
    {                                                                                           \
        return bvStrCompare(a.getCValue(), b.getCValue()) op 0;                                 \
    }                                                                                           \
    bool operator op(const BVStr& a, const char* b) { return bvStrCompare(a.getCValue(), b) op 0; } \
    bool operator op(const char* a, const BVStr& b) { return bvStrCompare(a, b.getCValue()) op 0; }

BVSTR_COMPARISON(==)
BVSTR_COMPARISON(!=)
BVSTR_COMPARISON(<)
BVSTR_COMPARISON(<=)
BVSTR_COMPARISON(>)
BVSTR_COMPARISON(>=)

#undef BVSTR_COMPARISON

std::ostream& operator<<(std::ostream& out, const BVStr& value) { return out << value.getCValue(); }
