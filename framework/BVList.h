// BVList: the framework's growable list of pointers or small values (int,
// double) and, specialised, of text values (BVStr). A new list has room for
// 3 elements and grows to (capacity + 4) x 130 / 100 places when full; it
// never shrinks, and clear() only resets the count.
//
// A list never owns what its pointers refer to. Index arguments are not
// checked: callers keep 0 <= index < count (<= count for insertAt); the list
// of text values clamps its insert index instead.
#pragma once

#include "BVStr.h"

template <class T>
class BVList {
public:
    BVList() : data_(new T[3]()), count_(0), capacity_(3) {}
    BVList(const BVList&) = delete;
    BVList& operator=(const BVList&) = delete;
    virtual ~BVList() { delete[] data_; }

    // Shifts the elements from index on up by one and stores the element there.
    T& insertAt(const T& element, int index)
    {
        const T copy = element;  // the element may live in this list
        grow();
        for (int i = count_; i > index; --i) data_[i] = data_[i - 1];
        data_[index] = copy;
        ++count_;
        return data_[index];
    }
    T& append(const T& element) { return insertAt(element, count_); }

    T getAt(int index) const { return data_[index]; }
    T& operator[](int index) { return data_[index]; }
    const T& operator[](int index) const { return data_[index]; }
    int count() const { return count_; }
    int capacity() const { return capacity_; }

    // The first / last element, or 0 when the list is empty.
    T first() const { return count_ > 0 ? data_[0] : T(); }
    T last() const { return count_ > 0 ? data_[count_ - 1] : T(); }

    // Index of the first equal element (identity for pointers), -1 when none.
    int indexOf(const T& element) const
    {
        for (int i = 0; i < count_; ++i)
            if (data_[i] == element) return i;
        return -1;
    }

    T removeAt(int index)
    {
        T removed = data_[index];
        for (int i = index; i < count_ - 1; ++i) data_[i] = data_[i + 1];
        --count_;
        return removed;
    }
    // Removes the first equal element and returns it; 0 and no change when absent.
    T removeValue(const T& element)
    {
        const int index = indexOf(element);
        return index < 0 ? T() : removeAt(index);
    }
    // Removes and returns the last element; 0 when the list is empty.
    T pop() { return count_ > 0 ? data_[--count_] : T(); }
    void clear() { count_ = 0; }

    // Appends the value until the list holds n elements.
    void padTo(int n, const T& value)
    {
        while (count_ < n) append(value);
    }

    static int grownCapacity(int capacity) { return (capacity + 4) * 130 / 100; }

private:
    void grow()
    {
        if (count_ < capacity_) return;
        const int bigger = grownCapacity(capacity_);
        T* fresh = new T[bigger]();
        for (int i = 0; i < count_; ++i) fresh[i] = data_[i];
        delete[] data_;
        data_ = fresh;
        capacity_ = bigger;
    }

    T* data_;
    int count_;
    int capacity_;
};

// The list of text values: it holds its texts by value and owns them.
template <>
class BVList<BVStr> {
public:
    BVList();
    BVList(const BVList&) = delete;
    BVList& operator=(const BVList&) = delete;
    virtual ~BVList();

    // index is clamped to 0..count; a copy of the text is stored there.
    BVStr& insertAt(const BVStr& text, int index);
    BVStr& append(const BVStr& text);
    void setAt(int index, const BVStr& text);
    BVStr& operator[](int index) { return data_[index]; }
    const BVStr& operator[](int index) const { return data_[index]; }
    int count() const { return count_; }
    int capacity() const { return capacity_; }
    void clear() { count_ = 0; }

    // Index of the first element equal to the text (empty texts are equal),
    // -1 when none or for a null text.
    int indexOf(const char* text) const;

    // Appends the blank-separated words of the text. A text ending in blanks
    // gives a final empty word; a text of blanks only gives one empty word.
    void splitWords(const char* text);
    void splitWords(const BVStr& text) { splitWords(text.getCValue()); }

    // Appends the pieces between occurrences of the separator. Two separators
    // in a row give an empty piece, a trailing separator none; a null or
    // empty separator gives the whole text as one piece.
    void splitAt(const char* text, const char* separator);

private:
    void grow();

    BVStr* data_;
    int count_;
    int capacity_;
};
