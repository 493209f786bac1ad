/*
 * Computes the sum that reveals a changed sheet and compares it with the stamp in the top-left
 * cell. checkHeader brings the two together, and countBadHeader passes a failure on to the
 * database. computeChecksum stores nothing itself, so after an edit its result must be handed to
 * setStoredChecksum.
 */
#include "BVDataSheet.h"

#include "BVDataBase.h"
#include "BVUtil.h"

#include <cstdint>

static_assert(BV_CHECKSUM_START >= 0 && BV_CHECKSUM_START <= BV_CHECKSUM_BOUND,
              "the start value must lie within the bound");
static_assert(static_cast<std::int64_t>(BV_CHECKSUM_BOUND) + 127 * (BV_CHECKSUM_MODULUS - 1) <
                  UTIL_INT_LIMIT,
              "a checksum must stay a valid int text and the sum must not overflow");

BVDataSheet::BVDataSheet(const BVStr& name) : BVSTable(name) {}

BVDataSheet::~BVDataSheet() = default;

int BVDataSheet::computeChecksum()
{
    std::int32_t sum = BV_CHECKSUM_START;
    for (int i = 0; i < lineCount(); ++i) {
        for (int j = 0; j < columnCount(); ++j) {
            // The stamp's own cell stays out of the sum, so writing the stamp does not alter what
            // it is compared with.
            if (i == 0 && j == 0) continue;
            const char* text = cellAt(i, j);
            if (!text) continue;
            // The weight runs through the modulus; keep its inputs reduced so
            // that no size of sheet or cell can overflow it.
            std::int64_t weight = (static_cast<std::int64_t>(i) + j + BV_CHECKSUM_OFFSET) %
                                  BV_CHECKSUM_MODULUS;
            for (const char* p = text; *p; ++p) {
                const signed char c = static_cast<signed char>(*p);
                if (c <= 32) continue;
                // In cell (0, 1) the text "A" has weight 0 + 1 + 13 = 14 and adds 65 x 14 = 910,
                // taking the start value 20011 to 20921.
                sum += c * static_cast<std::int32_t>(weight);
                // One subtraction is enough: a step adds at most 127 x 250 = 31750 to a sum that
                // was within the bound.
                if (sum > BV_CHECKSUM_BOUND) sum -= BV_CHECKSUM_BOUND;
                weight = (weight + 1) % BV_CHECKSUM_MODULUS;  // the next counted byte: k + 1
            }
        }
    }
    return sum;
}

int BVDataSheet::checkHeader()
{
    if (!canCarryChecksum()) return 0;
    const int stored = getStoredChecksum();
    const int computed = computeChecksum();
    return stored == computed ? 1 : 0;
}

void BVDataSheet::countBadHeader()
{
    // A sheet read from a file but too small for a stamp counts as bad too, because checkHeader
    // gives 0 for it.
    if (getFile() && !checkHeader()) BVDataBase::noteBadHeader();
}

int BVDataSheet::getStoredChecksum()
{
    if (!canCarryChecksum()) return 0;
    const char* text = cellAt(0, 0);
    int status = 0;
    return utilStrToInt(text ? text : "", status);
}

void BVDataSheet::setStoredChecksum(int value)
{
    if (!canCarryChecksum()) return;
    setCell(0, 0, BVStr(utilIntToText(value)));
}
