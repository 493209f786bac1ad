// BVDataSheet: a sheet of the component database that carries a header
// checksum. The checksum is a decimal integer in the first cell of the title
// line (line 0, column 0) and covers every other cell of the sheet, header
// and data lines included, so a sheet file changed after it was stamped is
// found by the header test. A failed test stops nothing: a sheet read from a
// file adds one to the database's count of bad headers and stays in use.
//
// The checksum: starting from BV_CHECKSUM_START, every cell (i, j) but the
// top-left one is walked byte by byte; a byte c counts when, read as a
// signed byte, it is above 32 (blanks, control bytes and bytes 128 to 255
// neither count nor advance the cell's counter k). A counted byte adds
// c x ((k + i + j + BV_CHECKSUM_OFFSET) mod BV_CHECKSUM_MODULUS) to the sum,
// and a sum above BV_CHECKSUM_BOUND is lowered by the bound once. The result
// lies between 0 and the bound, inside the range of an int text.
//
// Shipped sheets are stamped with these same constants by the tool
// "sheetstamp" (tools/README.md); changing a constant invalidates every
// stamped sheet.
#pragma once

#include "BVSTable.h"

constexpr int BV_CHECKSUM_START = 20011;
constexpr int BV_CHECKSUM_OFFSET = 13;
constexpr int BV_CHECKSUM_MODULUS = 251;
constexpr int BV_CHECKSUM_BOUND = 999999937;

class BVDataSheet : public BVSTable {
public:
    explicit BVDataSheet(const BVStr& name);
    ~BVDataSheet() override;

    // 1 when the stored checksum equals the computed one; 0 for a sheet of
    // no line or fewer than two columns, which cannot carry a checksum.
    int checkHeader() override;
    int computeChecksum() override;
    // Counts a failed header test with the database, for sheets read from a
    // file only.
    void countBadHeader() override;

    // The top-left cell as an int (an absent cell reads as 0, a text that is
    // no number as the conversion's error value); 0 for a sheet too small to
    // carry a checksum.
    virtual int getStoredChecksum();
    // Writes the value into the top-left cell; nothing for a sheet too small.
    virtual void setStoredChecksum(int value);

private:
    bool canCarryChecksum() const { return lineCount() >= 1 && columnCount() >= 2; }
};
