#pragma once
// Shared fixture of the PRSV1 model tests: a clean library state with range
// checks on and the blend under test selected; trial copies of a record made
// current for cases that need a record the table does not hold.

#include <gtest/gtest.h>

#include <cmath>

#include "hxlib_core.h"
#include "prsv1/prsv1.h"

constexpr int kPrsvR404A = 24;
constexpr int kPrsvR407C = 27;

class Prsv1Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        hxlibInputCheck = 1;
        hxlibExtOption = HX_EXT_EXTRA;
    }
    void TearDown() override
    {
        PRSV1UseRecord(nullptr);
        hxlibResetState();
    }
    void select(int id)
    {
        ErrorReset();
        ASSERT_EQ(SelectPRSV1Const(id), 0);
        hxlibStatus = 0;
    }
    // A copy of the selected blend's record, made current; the caller edits it.
    PRSV1ConstRecord& trial(int id)
    {
        select(id);
        trial_ = *prsv1Cur;
        PRSV1UseRecord(&trial_);
        return trial_;
    }
    static double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

    PRSV1ConstRecord trial_{};
};
