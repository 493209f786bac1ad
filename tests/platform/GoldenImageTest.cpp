// The golden-image comparison every GUI suite relies on: its tolerances and
// what it leaves behind on a mismatch.
#include "GoldenImage.h"
#include "GuiDC.h"
#include "RunTool.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Writes a plain grey picture as the golden one, then compares contexts with it through
// matchesGolden, on both sides of its tolerances and in its failures. The golden file must be
// written before the first comparison, and the output files are looked for only after one that
// failed.
bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// 100 x 100 pixels: 0.5 % are 50 pixels.
TEST(GoldenImage, ToleranceAndMismatchOutput)
{
    const std::string dir = testTempDir();
    GuiMemoryDC golden(100, 100);
    golden.setBackgroundColor(GuiColor(100, 100, 100));
    golden.clear();
    ASSERT_TRUE(golden.writePng((dir + "/grey.png").c_str()));

    // A channel off by 40 is tolerated even in all 10000 pixels; at 41 the pixel counts as
    // changed, and 50 of those pass where 51 fail.
    const struct {
        int count;   // pixels changed
        int delta;   // by this much in the red channel
        bool match;
    } cases[] = {{0, 0, true}, {10000, 40, true}, {50, 41, true}, {51, 41, false}, {1, 200, true}};
    for (const auto& c : cases) {
        GuiMemoryDC actual(100, 100);
        actual.setBackgroundColor(GuiColor(100, 100, 100));
        actual.clear();
        actual.setPen(GuiPen(GuiColor(100 + c.delta, 100, 100), 1, GUI_PEN_SOLID));
        for (int i = 0; i < c.count; ++i) actual.drawPoint(i % 100, i / 100);
        EXPECT_EQ(static_cast<bool>(matchesGolden(actual, dir, "grey")), c.match)
            << c.count << " pixels by " << c.delta;
    }

    // Left white as created, so every pixel is 155 away from the grey in each channel.
    GuiMemoryDC other(100, 100);
    const ::testing::AssertionResult r = matchesGolden(other, dir, "grey");
    EXPECT_FALSE(r);
    const std::string actualPath = goldenOutputDir() + "/grey.actual.png";
    const std::string diffPath = goldenOutputDir() + "/grey.diff.png";
    EXPECT_NE(std::string(r.message()).find(actualPath), std::string::npos) << r.message();
    EXPECT_NE(std::string(r.message()).find(diffPath), std::string::npos) << r.message();
    EXPECT_TRUE(exists(actualPath));
    EXPECT_TRUE(exists(diffPath));

    EXPECT_FALSE(matchesGolden(GuiMemoryDC(99, 100), dir, "grey"));  // another size
    // An absent golden picture must fail the comparison.
    EXPECT_FALSE(matchesGolden(other, dir, "missing"));
}

}  // namespace
