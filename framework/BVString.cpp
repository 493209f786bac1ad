/*
 * Keeps an editable text in a char vector one byte longer than capacity_, with a zero byte marking
 * where the text ends. Edits that lengthen the text measure it, make room through growTo and only
 * then fetch the character pointer, because growing replaces the array. Growing therefore also
 * invalidates pointers returned earlier by getCValue() or by an edit. Assigning and clearing keep
 * the capacity, while initialize() sets it anew.
 */
#include "BVString.h"

#include "BVErrZel.h"
#include "BVUtil.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {
bool lies(const char* text, const std::vector<char>& array)
{
    const auto t = reinterpret_cast<std::uintptr_t>(text);
    const auto begin = reinterpret_cast<std::uintptr_t>(array.data());
    // The range is the whole array, including unused bytes after the terminator.
    return t >= begin && t < begin + array.size();
}
} // namespace

BVString::BVString() { initialize("", 8); }

BVString::BVString(const char* text) { initialize(text, 0); }

BVString::BVString(const char* text, int minimumCapacity) { initialize(text, minimumCapacity); }

BVString::~BVString() = default;

int BVString::classId() const { return BV_STRING; }

const char* BVString::getCValue() const { return array_.data(); }

void BVString::initialize(const char* text, int minimumCapacity)
{
    // Copied first: the text may be this string's own.
    const std::string taken = text ? text : "";
    const int length = static_cast<int>(taken.size());
    // The larger of the two wins: "hello" with minimum 0 gives capacity 5 and 6 bytes, with
    // minimum 8 it gives capacity 8 and 9 bytes.
    capacity_ = length > minimumCapacity ? length : minimumCapacity;
    array_.assign(static_cast<std::size_t>(capacity_) + 1, '\0');
    std::memcpy(array_.data(), taken.c_str(), taken.size() + 1);
}

int BVString::length() const { return static_cast<int>(std::strlen(array_.data())); }

void BVString::growTo(int n, const char* method)
{
    // The result is larger than n, so a request for 8 gives 13. With a 32-bit int, n must not
    // exceed 715827882, or 3 * n overflows.
    const int bigger = (3 * n) / 2 + 1;
    int keep = length();
    if (keep > bigger) {
        fatal(method, "Internal error: Corrupted length (_arr=%s)", array_.data());
        // Should fatal() return, the shortened count keeps the copy below inside the new array.
        keep = bigger;
    }
    std::vector<char> fresh(static_cast<std::size_t>(bigger) + 1, '\0');
    // The new array is filled with zeros, so the byte after the copied characters already ends the
    // text.
    std::memcpy(fresh.data(), array_.data(), static_cast<std::size_t>(keep));
    array_.swap(fresh);
    capacity_ = bigger;
}

void BVString::makeRoomFor(int n)
{
    if (n >= capacity_) growTo(n, "makeRoomFor");
}

const char* BVString::insertChar(char character, int position)
{
    const int len = length();
    if (position < 0) position = 0;
    if (position > len) position = len;
    makeRoomFor(len + 1);
    char* a = chars();
    // The tail moves together with its terminator: for 'c' at position 2 in "abd", the "d" and the
    // zero byte move up one place, which gives "abcd".
    std::memmove(a + position + 1, a + position, static_cast<std::size_t>(len - position) + 1);
    a[position] = character;
    return getCValue();
}

const char* BVString::insertText(const char* text, int position)
{
    if (!text) return getCValue();
    const std::string piece = text;  // the text may lie in this string
    const int len = length();
    const int add = static_cast<int>(piece.size());
    if (position < 0) position = 0;
    if (position > len) position = len;
    makeRoomFor(len + add);
    char* a = chars();
    std::memmove(a + position + add, a + position, static_cast<std::size_t>(len - position) + 1);
    // The terminator of the piece is left out, because the moved tail brought its own and must not
    // be cut off.
    std::memcpy(a + position, piece.data(), piece.size());
    return getCValue();
}

const char* BVString::removeRange(int from, int to)
{
    const int len = length();
    if (from < 0) from = 0;
    if (to > len) to = len;
    if (from >= to || from >= len) return getCValue();
    char* a = chars();
    // Removing 1 to 3 from "abcdef" moves "def" and its terminator to index 1 and leaves "adef".
    std::memmove(a + from, a + to, static_cast<std::size_t>(len - to) + 1);
    return getCValue();
}

const char* BVString::append(const char* text)
{
    if (!text) return getCValue();
    // growTo() may free the array the text lies in, and memcpy allows no overlap, so an own text
    // is appended from a copy outside the array.
    if (lies(text, array_)) {
        const std::string copy = text;
        return append(copy.c_str());
    }
    const int len = length();
    const int add = static_cast<int>(std::strlen(text));
    const int n = len + add;
    if (n >= capacity_) growTo(n, "append");
    std::memcpy(chars() + len, text, static_cast<std::size_t>(add) + 1);
    return getCValue();
}

const char* BVString::appendUpTo(const char* text, int last)
{
    if (!text || last < 0) return getCValue();
    std::size_t n = 0;
    while (n <= static_cast<std::size_t>(last) && text[n]) ++n;
    const std::string piece(text, n);
    return append(piece.c_str());
}

const char* BVString::appendRepeat(char character, int n)
{
    if (n <= 0) return getCValue();
    const std::string piece(static_cast<std::size_t>(n), character);
    return append(piece.c_str());
}

const char* BVString::assign(const char* text)
{
    if (text == array_.data()) return getCValue();
    // The text may lie in this string, where clear() and append() would write over it.
    const std::string copy = text ? text : "";
    clear();
    return append(copy.c_str());
}

const char* BVString::assignInt(int value) { return assign(utilIntToText(value)); }

const char* BVString::assignDouble(double value) { return assign(utilDoubleToText(value)); }

const char* BVString::substring(BVString& destination, int from, int to) const
{
    // The destination may be this string, so the source is copied before the destination is
    // cleared.
    const std::string source = getCValue();
    const int len = static_cast<int>(source.size());
    if (from < 0) from = 0;
    if (to > len) to = len;
    destination.clear();
    if (from < len && from <= to) destination.appendUpTo(source.c_str() + from, to - from);
    return destination.getCValue();
}

void BVString::clear() { array_[0] = '\0'; }

BVString& BVString::temporary()
{
    // The strings are made on first use and not deleted, so they remain usable while other static
    // objects are destroyed at exit.
    static BVString** pool = [] {
        auto** strings = new BVString*[100];
        for (int i = 0; i < 100; ++i) strings[i] = new BVString;
        return strings;
    }();
    static int index = -1;
    if (++index >= 99) index = 0;
    // The string keeps whatever capacity it gained in earlier turns.
    pool[index]->assign("");
    return *pool[index];
}
