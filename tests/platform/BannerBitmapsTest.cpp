// The banner bitmaps shipped in data/bitmaps: found by name at the sizes the
// task-selection page lays out, stored as 24-bit RGB, and exactly what the
// drawing tool makes now (so a change to the tool cannot be left uncommitted
// in the pictures, and running it twice gives the same bytes).
#include "GuiBitmap.h"
#include "RunTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Banner {
    const char* name;
    int width;
    int height;
};

const Banner kBanners[] = {
    {"IDB_HORIZONBAR1", 264, 105},
    {"IDB_HORIZONBAR2", 77, 107},
    {"IDB_HORIZONBAR3", 205, 53},
};

const std::string kShippedDir = VELOMAR_DATA_DIR "/bitmaps";

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned be32(const std::string& s, std::size_t at)
{
    unsigned v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

class BannerBitmaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = GuiBitmap::getDirectory();
        GuiBitmap::setDirectory(kShippedDir.c_str());
    }
    void TearDown() override { GuiBitmap::setDirectory(previous_.c_str()); }
    std::string previous_;
};

TEST_F(BannerBitmaps, LoadByNameAtTheirLaidOutSizes)
{
    for (const Banner& b : kBanners) {
        GuiBitmap bitmap;
        ASSERT_TRUE(bitmap.load(b.name)) << b.name;
        EXPECT_EQ(bitmap.width(), b.width) << b.name;
        EXPECT_EQ(bitmap.height(), b.height) << b.name;
    }
}

TEST_F(BannerBitmaps, AreStoredAsTwentyFourBitRgb)
{
    for (const Banner& b : kBanners) {
        const std::string png = readFile(kShippedDir + "/" + b.name + ".png");
        // Signature, then the IHDR chunk: width, height, bit depth, colour type.
        ASSERT_GT(png.size(), 33u) << b.name;
        ASSERT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << b.name;
        ASSERT_EQ(png.compare(12, 4, "IHDR"), 0) << b.name;
        EXPECT_EQ(be32(png, 16), static_cast<unsigned>(b.width)) << b.name;
        EXPECT_EQ(be32(png, 20), static_cast<unsigned>(b.height)) << b.name;
        EXPECT_EQ(png[24], 8) << b.name << ": 8 bits per channel";
        EXPECT_EQ(png[25], 2) << b.name << ": colour type RGB, no alpha";
    }
}

TEST_F(BannerBitmaps, ShippedFilesAreWhatTheToolDrawsNow)
{
    const std::string dir = testTempDir();
    std::string output;
    ASSERT_EQ(runTool({VELOMAR_BANNERART, dir}, output), 0) << output;
    for (const Banner& b : kBanners) {
        const std::string made = readFile(dir + "/" + b.name + ".png");
        ASSERT_FALSE(made.empty()) << b.name;
        EXPECT_TRUE(made == readFile(kShippedDir + "/" + b.name + ".png"))
            << b.name << " differs from tools/bannerart's drawing: run "
            << "'cmake --build <build dir> --target banner_bitmaps' and commit data/bitmaps";
    }
}

}  // namespace
