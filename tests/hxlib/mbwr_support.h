#pragma once
// Shared fixture of the MBWR adapter tests: a clean library state with range
// checks on and the default extrapolation; fluids selected through the
// library (so that its current row is theirs), the adapter then called
// directly in its own units (K, Pa, J/kg, m3/kg).

#include <gtest/gtest.h>

#include <cmath>

#include "hxlib.h"
#include "hxlib_core.h"
#include "mbwr/mbwr.h"

class MbwrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        R_SetInputCheck(1);
    }
    void TearDown() override
    {
        MBWRUseRecord(nullptr);
        hxlibResetState();
    }
    // Selects a table row by name; its status.
    static int select(const char* name) { return R_SelRefr(R_lookupRefrig(name)); }
    static double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }
};
