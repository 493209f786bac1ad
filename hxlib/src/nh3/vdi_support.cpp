// Ammonia model: notices and status reporting.
#include "nh3/vdi_internal.h"

#include <cstdio>

namespace nh3 {

void notice(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
}

void reportStatus(int code)
{
    hxlibStatus = code;
}

void reportRange(int posT, int posP)
{
    // The sign of the violation means low or high, and magnitude 2 picks posP: -2 with posP 3
    // reports 30, 1 with posT 1 reports 11.
    const int v = state.violation;
    if (v == 0) return;
    const int pos = (v == 2 || v == -2) ? posP : posT;
    const bool high = v > 0;
    reportStatus(10 * pos + (high ? 1 : 0));
}

}  // namespace nh3
