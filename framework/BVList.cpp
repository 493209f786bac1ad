/*
 * Holds texts in an array of BVStr objects, of which the first count_ are in use. append and both
 * splitters go through insertAt, which makes room with grow before it shifts. The splitters add to
 * what the list already holds.
 */
#include "BVList.h"

#include "BVUtil.h"

#include <cstring>

BVList<BVStr>::BVList() : data_(new BVStr[3]), count_(0), capacity_(3) {}

BVList<BVStr>::~BVList() { delete[] data_; }

void BVList<BVStr>::grow()
{
    if (count_ < capacity_) return;
    // Integer arithmetic: capacity 3 gives 7 * 130 / 100 = 9, and 9 gives 16.
    const int bigger = BVList<int>::grownCapacity(capacity_);
    BVStr* fresh = new BVStr[bigger];
    for (int i = 0; i < count_; ++i) fresh[i] = data_[i];
    delete[] data_;
    data_ = fresh;
    capacity_ = bigger;
}

BVStr& BVList<BVStr>::insertAt(const BVStr& text, int index)
{
    if (index < 0) index = 0;
    if (index > count_) index = count_;
    const BVStr copy(text);  // the text may be one of this list's own
    grow();
    // Runs from the top down so that no text is overwritten before it has moved.
    for (int i = count_; i > index; --i) data_[i] = data_[i - 1];
    data_[index] = copy;
    ++count_;
    return data_[index];
}

BVStr& BVList<BVStr>::append(const BVStr& text) { return insertAt(text, count_); }

void BVList<BVStr>::setAt(int index, const BVStr& text) { data_[index] = text; }

int BVList<BVStr>::indexOf(const char* text) const
{
    if (!text) return -1;
    for (int i = 0; i < count_; ++i)
        if (data_[i] == text) return i;
    return -1;
}

void BVList<BVStr>::splitWords(const char* text)
{
    if (!text) return;
    const char* p = text;
    while (*p) {
        while (*p && utilIsBlank(static_cast<unsigned char>(*p))) ++p;
        const char* start = p;
        while (*p && !utilIsBlank(static_cast<unsigned char>(*p))) ++p;
        BVStr word;
        // For "ab " the first pass gives last index 1; the second meets only the end and adds an
        // empty word.
        if (p > start) word.appendUpTo(start, static_cast<int>(p - start) - 1);
        append(word);
    }
}

void BVList<BVStr>::splitAt(const char* text, const char* separator)
{
    if (!separator || !*separator) {
        append(BVStr(text));
        return;
    }
    if (!text) return;
    const std::size_t separatorLength = std::strlen(separator);
    const char* p = text;
    while (*p) {
        const char* hit = std::strstr(p, separator);
        BVStr piece;
        if (!hit) {
            piece.append(p);
            append(piece);
            return;
        }
        if (hit > p) piece.appendUpTo(p, static_cast<int>(hit - p) - 1);
        append(piece);
        // With separator "," the text "a,,b," gives "a", "" and "b"; p then stands on the
        // terminator, which ends the loop.
        p = hit + separatorLength;
    }
}
