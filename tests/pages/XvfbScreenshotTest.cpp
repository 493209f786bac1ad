// The task selection page as the real program shows it under Xvfb: the
// window dump that task_page_xvfb_test.sh takes (its path in VELOMAR_XWD)
// holds the headless golden picture of the page, within the golden
// tolerance, below the window's menu bar and toolbar.
#include "AppStartTestSupport.h"

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// An X window dump (xwd, 24 or 32 bits a pixel, TrueColor) as rows of RGB.
struct WindowDump {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel

    const std::uint8_t* at(int x, int y) const { return &rgb[3 * (static_cast<std::size_t>(y) * width + x)]; }
};

std::uint32_t bigEndian(const std::string& bytes, std::size_t word)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[4 * word + i]);
    return v;
}

bool readDump(const std::string& path, WindowDump& dump, std::string& why)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 100) return why = "no window dump at " + path, false;
    const std::uint32_t headerSize = bigEndian(bytes, 0);
    const std::uint32_t bitsPerPixel = bigEndian(bytes, 11);
    const std::uint32_t bytesPerLine = bigEndian(bytes, 12);
    const std::uint32_t byteOrder = bigEndian(bytes, 7);
    const std::uint32_t colours = bigEndian(bytes, 19);
    dump.width = static_cast<int>(bigEndian(bytes, 4));
    dump.height = static_cast<int>(bigEndian(bytes, 5));
    if (bitsPerPixel != 32 && bitsPerPixel != 24) return why = "unexpected pixel size", false;
    const std::size_t start = headerSize + 12 * colours;
    if (bytes.size() < start + bytesPerLine * dump.height) return why = "short window dump", false;
    const int step = static_cast<int>(bitsPerPixel / 8);
    dump.rgb.resize(3 * static_cast<std::size_t>(dump.width) * dump.height);
    for (int y = 0; y < dump.height; ++y)
        for (int x = 0; x < dump.width; ++x) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(&bytes[start + y * bytesPerLine + x * step]);
            std::uint8_t* out = &dump.rgb[3 * (static_cast<std::size_t>(y) * dump.width + x)];
            // LSB first: blue, green, red; MSB first: (pad,) red, green, blue.
            if (byteOrder == 0) {
                out[0] = p[2], out[1] = p[1], out[2] = p[0];
            } else {
                const int o = step == 4 ? 1 : 0;
                out[0] = p[o], out[1] = p[o + 1], out[2] = p[o + 2];
            }
        }
    return true;
}

// Pixels of the golden's region (w x h from its top-left) that differ by
// more than 40 in a channel from the dump at the offset.
int differing(const WindowDump& dump, cairo_surface_t* golden, int dx, int dy, int w, int h)
{
    const int stride = cairo_image_surface_get_stride(golden);
    const unsigned char* data = cairo_image_surface_get_data(golden);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
            const int g[3] = {static_cast<int>(pixel >> 16 & 255), static_cast<int>(pixel >> 8 & 255),
                              static_cast<int>(pixel & 255)};
            const std::uint8_t* d = dump.at(x + dx, y + dy);
            for (int c = 0; c < 3; ++c)
                if (std::abs(g[c] - d[c]) > 40) {
                    ++n;
                    break;
                }
        }
    return n;
}

} // namespace

TEST(XvfbScreenshot, TaskPageAsTheProgramShowsIt)
{
    const char* path = std::getenv("VELOMAR_XWD");
    if (!path) GTEST_SKIP() << "runs from task_page_xvfb_test.sh";
    WindowDump dump;
    std::string why;
    ASSERT_TRUE(readDump(path, dump, why)) << why;
    cairo_surface_t* golden = cairo_image_surface_create_from_png((kPagesGolden + "/task_page.png").c_str());
    ASSERT_EQ(cairo_surface_status(golden), CAIRO_STATUS_SUCCESS);
    // The page's content: the left column and the banner with its text (the
    // pane's scroll bar and the status line below are left out).
    const int w = std::min(950, dump.width), h = 450;
    ASSERT_GE(dump.height, h);
    // The pane lies below the menu bar and the toolbar: the best match of
    // the first rows tells where.
    int bestY = -1, best = w * 60 + 1;
    for (int dy = 0; dy + h <= dump.height && dy < 200; ++dy) {
        const int n = differing(dump, golden, 0, dy, w, 60);
        if (n < best) best = n, bestY = dy;
    }
    ASSERT_GE(bestY, 0);
    const int n = differing(dump, golden, 0, bestY, w, h);
    EXPECT_LE(n, w * h / 200) << n << " of " << w * h << " pixels differ (pane at y " << bestY << ")";
    cairo_surface_destroy(golden);
}
