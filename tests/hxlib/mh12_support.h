#pragma once
// The test fixture of the MH1 and MH2 models: a clean library with range
// checks on, extrapolation by straight lines, and both R22 fixture records
// installed.

#include <gtest/gtest.h>

#include <functional>

#include "mh12_fixture.h"

namespace mh12 {

class Mh12Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        hxlibInputCheck = 1;
        hxlibExtOption = HX_EXT_EXTRA;
        MH1UseRecord(&mh1Fixture());
        MH2UseRecord(&mh2Fixture());
        hxlibStatus = 0;
    }
    void TearDown() override
    {
        MH1UseRecord(nullptr);
        MH2UseRecord(nullptr);
        hxlibResetState();
    }
};

}  // namespace mh12
