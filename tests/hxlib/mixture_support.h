#pragma once
// Shared fixture of the mixture-package tests: the package initialised as the
// property library sets it up (log level 0, all seven components, the
// nitrogen-hydrocarbon interaction parameters), standard output captured so
// that the package's messages can be checked, and the compositions the tests
// use.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "mixture/mixture_internal.h"

// Interaction parameters of nitrogen with C1, C2, C3, nC4, iC4 and propylene,
// as the property library enters them.
inline constexpr double kMixKijN2[6] = {0.028, 0.041, 0.076, 0.07, 0.094, 0.09};

inline void mixInitPackage(int count = TP_NC)
{
    TP_setlog(0);
    TP_init(nullptr, count);
    for (int k = 1; k <= 6; ++k) TP_setinteraction(k - 1, 0, k, kMixKijN2[k - 1]);
}

// Compositions, indexed by the package's component table.
inline void mixPure(TPComp& z, int i)
{
    for (double& v : z) v = 0.0;
    z[i] = 1.0;
}

enum { N2 = 0, C1 = 1, C2 = 2, C3 = 3, NC4 = 4, IC4 = 5, PRLN = 6 };

class MixtureTest : public ::testing::Test {
 protected:
    void SetUp() override
    {
        mixInitPackage();
        TP_hsref(1);
        ::testing::internal::CaptureStdout();
    }

    void TearDown() override
    {
        log_ += ::testing::internal::GetCapturedStdout();
        TP_close();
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

    static double rel(double value, double reference) { return value / reference - 1.0; }

 private:
    std::string log_;
};

// The three lines of the package's error print.
inline std::string mixErrorText(int err, const std::string& routine, const std::string& text)
{
    return "err = " + std::to_string(err) + "\nrout = " + routine + "\nerrtext = " + text + "\n";
}
