#pragma once
// Shared fixture of the ammonia-model tests: a freshly initialised model and a
// clear library status word before each test, standard output captured so
// that the model's notices can be checked.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hxlib_core.h"
#include "nh3/vdi.h"

class Nh3Test : public ::testing::Test {
 protected:
    void SetUp() override
    {
        InitVDI(2, 0);
        hxlibStatus = 0;
        ::testing::internal::CaptureStdout();
    }

    // Standard output of a failed test (with GoogleTest's own messages) is
    // shown again.
    void TearDown() override
    {
        log_ += ::testing::internal::GetCapturedStdout();
        if (HasFailure()) std::fputs(log_.c_str(), stdout);
    }

    // Everything printed since the last call (or since SetUp).
    std::string output()
    {
        std::string text = ::testing::internal::GetCapturedStdout();
        log_ += text;
        ::testing::internal::CaptureStdout();
        return text;
    }

    // Relative difference.
    static double rel(double value, double reference) { return value / reference - 1.0; }

 private:
    std::string log_;
};

// The model's notices, in the code page of the program's texts.
#define NH3_INVALID "Utenfor gyldig omr\xe5" "de!\n"
#define NH3_INVALID_NO_MARK "Utenfor gyldig omr\xe5" "de\n"
#define NH3_TABLE "Utenfor tabellomr\xe5" "de\n"
