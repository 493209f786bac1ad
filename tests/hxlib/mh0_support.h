#pragma once
// Shared fixtures of the MH0 model tests: a clean library state with range
// checks on, and the record under test made current; or the R_ functions
// read in degrees Celsius, bar, kJ/kg, kJ/(kg K) and m3/kg.

#include <gtest/gtest.h>

#include <cmath>

#include "hxlib.h"
#include "hxlib_core.h"
#include "marhou0/marhou0.h"

constexpr int kMh0R22 = 6;
constexpr int kMh0R717 = 36;

class Mh0Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        hxlibInputCheck = 1;
        hxlibExtOption = HX_EXT_EXTRA;
    }
    void TearDown() override
    {
        MH0UseRecord(nullptr);
        hxlibResetState();
    }
    static const MH0ConstRecord& record(int id)
    {
        for (const MH0ConstRecord& r : mh0Records)
            if (r.id == id) return r;
        return mh0Records[0];
    }
    void select(int id)
    {
        ErrorReset();
        ASSERT_EQ(SelectMH0Const(id), 0);
        hxlibStatus = 0;
    }
};

// The records reached through the R_ functions; rel is the relative error
// |a - b| / |b|.
class Mh0RFunctions : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        R_SetInputCheck(1);
        R_SetTunit("C");
        R_SetPunit("bar");
        R_SetHunit("kJ/kg");
        R_SetSunit("kJ/kgK");
        R_SetVunit("m3/kg");
    }
    void TearDown() override { hxlibResetState(); }

    static double rel(double a, double b)
    {
        return std::fabs(a - b) / std::fabs(b);
    }
};
