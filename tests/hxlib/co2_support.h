// Shared set-up of the carbon-dioxide library tests.
#ifndef VELOMAR_TESTS_HXLIB_CO2_SUPPORT_H
#define VELOMAR_TESTS_HXLIB_CO2_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "co2/co2.h"
#include "co2/co2_core.h"
#include "hxlib_core.h"

// Status word of the property library as the CO2 library last handed it over.
inline int co2LibraryStatus() { return hxlibStatus; }
inline void resetLibraryStatus() { hxlibStatus = 0; }

// Every test starts from a freshly initialised library, as after selecting R744.
class Co2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        CO2_Init(2, 0);
        resetLibraryStatus();
        CO2_Message.clear();
    }
};

// Relative deviation of a from b.
inline double relDev(double a, double b) { return a / b - 1.0; }

#endif
