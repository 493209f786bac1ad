// BVString: the framework's text object, a BVObject (class id 1) holding a
// growable character array with an explicit capacity. Used where a text must
// live in the class tree, is edited in place character by character, or is
// filled from a file. Capacity only grows: to (3 x n) / 2 + 1 when n
// characters no longer fit.
#pragma once

#include "BVObject.h"

#include <vector>

class BVString : public BVObject {
public:
    BVString();                                      // "", capacity 8
    explicit BVString(const char* text);             // capacity = text length
    BVString(const char* text, int minimumCapacity);
    ~BVString() override;

    int classId() const override;
    const char* getCValue() const override;  // the characters

    void initialize(const char* text, int minimumCapacity);
    int length() const;
    int capacity() const { return capacity_; }

    // Insert before the position, clamped to 0..length.
    const char* insertChar(char character, int position);
    const char* insertText(const char* text, int position);
    // Removes the characters from index from up to but not including index to.
    const char* removeRange(int from, int to);
    // Grows when n >= capacity.
    void makeRoomFor(int n);
    const char* append(const char* text);
    // Appends the characters of the text from index 0 through index last.
    const char* appendUpTo(const char* text, int last);
    const char* appendRepeat(char character, int n);
    const char* assign(const char* text);
    const char* assignInt(int value);
    const char* assignDouble(double value);  // display form of utilDoubleToText
    // Characters from index from through index to into the destination.
    const char* substring(BVString& destination, int from, int to) const;
    void clear();

    // The next of a pool of 100 strings (99 handed out in turn), emptied.
    static BVString& temporary();

private:
    void growTo(int n, const char* method);
    char* chars() { return array_.data(); }

    int capacity_ = 0;
    std::vector<char> array_;  // capacity_ + 1 bytes, zero-terminated
};
