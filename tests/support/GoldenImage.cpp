/*
 * Compares a drawn cairo image with a stored PNG, pixel by pixel, and turns the result into a
 * gtest assertion. The comparison rejects a missing image, then either rewrites the golden or
 * loads it, and checks the sizes before it looks at pixels. Pixels are read through one
 * bounds-checked accessor, and a difference picture is built in the same pass that counts the
 * mismatches. Failing comparisons save their pictures first, so that the message can name the
 * paths.
 */
#include "GoldenImage.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifndef VELOMAR_GOLDEN_OUT_DIR
#define VELOMAR_GOLDEN_OUT_DIR "golden-out"
#endif

namespace {

// The test is strict: a channel that is off by exactly 40 still matches, 41 does not.
constexpr int kChannelTolerance = 40;
constexpr double kShareTolerance = 0.005;

// Only the exact value "1" asks for an update; unset, empty or "true" leaves the comparison on.
bool updateRequested()
{
    const char* v = std::getenv("VELOMAR_UPDATE_GOLDEN");
    return v && std::strcmp(v, "1") == 0;
}

// Creates each prefix that ends before a slash, then the whole path: "a/b" makes "a" and then
// "a/b". Starting at 1 skips the root slash of an absolute path. The result of mkdir is ignored
// because it also fails for a directory that already exists.
void makeDirs(const std::string& path)
{
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
    }
}

// The row offset uses the stride, since cairo may pad rows. Nothing is checked here: the caller
// must have flushed the surface and verified the bounds.
uint32_t rawPixel(cairo_surface_t* s, int x, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    uint32_t v;
    std::memcpy(&v, data + y * stride + 4 * x, 4);
    return v;
}

std::string writeImage(cairo_surface_t* s, const std::string& file)
{
    const std::string dir = goldenOutputDir();
    makeDirs(dir);
    const std::string path = dir + "/" + file;
    cairo_surface_write_to_png(s, path.c_str());
    return path;
}

}  // namespace

std::string goldenOutputDir()
{
    return VELOMAR_GOLDEN_OUT_DIR;
}

// A null image, another surface type or a point outside the picture gives a default GuiColor. The
// flush makes cairo finish pending drawing before the memory is read directly.
GuiColor pixelAt(cairo_surface_t* image, int x, int y)
{
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return GuiColor();
    cairo_surface_flush(image);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(image) ||
        y >= cairo_image_surface_get_height(image)) {
        return GuiColor();
    }
    const uint32_t v = rawPixel(image, x, y);
    // The top byte (alpha or unused) is dropped: 0x00D6E7F5 gives 214, 231, 245.
    return GuiColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

::testing::AssertionResult matchesGolden(const GuiDC& dc, const std::string& goldenDir,
                                         const std::string& name)
{
    return matchesGolden(dc.surface(), goldenDir, name);
}

::testing::AssertionResult matchesGolden(cairo_surface_t* actual, const std::string& goldenDir,
                                         const std::string& name)
{
    if (!actual || cairo_surface_get_type(actual) != CAIRO_SURFACE_TYPE_IMAGE) {
        return ::testing::AssertionFailure() << name << ": no image to compare";
    }
    cairo_surface_flush(actual);
    const std::string goldenPath = goldenDir + "/" + name + ".png";
    // This comes before the golden is loaded, so an update can also create a golden that does not
    // exist yet.
    if (updateRequested()) {
        makeDirs(goldenDir);
        if (cairo_surface_write_to_png(actual, goldenPath.c_str()) != CAIRO_STATUS_SUCCESS) {
            return ::testing::AssertionFailure() << "cannot write " << goldenPath;
        }
        return ::testing::AssertionSuccess() << "rewrote " << goldenPath;
    }

    // On failure cairo returns an error surface, not null, so the status tells whether the load
    // worked and the surface still has to be destroyed.
    cairo_surface_t* golden = cairo_image_surface_create_from_png(goldenPath.c_str());
    if (cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(golden);
        const std::string a = writeImage(actual, name + ".actual.png");
        return ::testing::AssertionFailure()
               << "no golden image " << goldenPath << "; actual image: " << a
               << " (VELOMAR_UPDATE_GOLDEN=1 writes it)";
    }
    const int w = cairo_image_surface_get_width(actual);
    const int h = cairo_image_surface_get_height(actual);
    if (w != cairo_image_surface_get_width(golden) || h != cairo_image_surface_get_height(golden)) {
        // The message needs the golden's size, so it is read before the surface is destroyed.
        const int gw = cairo_image_surface_get_width(golden);
        const int gh = cairo_image_surface_get_height(golden);
        cairo_surface_destroy(golden);
        const std::string a = writeImage(actual, name + ".actual.png");
        return ::testing::AssertionFailure() << name << ": size " << w << "x" << h
                                             << " differs from the golden " << gw << "x" << gh
                                             << "; actual image: " << a;
    }

    cairo_surface_t* diff = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* diffData = cairo_image_surface_get_data(diff);
    const int diffStride = cairo_image_surface_get_stride(diff);
    long differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const GuiColor a = pixelAt(actual, x, y);
            const GuiColor g = pixelAt(golden, x, y);
            // The largest of the three channel differences decides: (10, 20, 30) against (10, 65,
            // 30) gives 45 and counts as differing.
            const int d = std::max({std::abs(a.r - g.r), std::abs(a.g - g.g), std::abs(a.b - g.b)});
            uint32_t out;
            if (d > kChannelTolerance) {
                ++differing;
                out = 0xFF0000;  // red where the images differ
            } else {
                // The channel sum runs from 0 to 765, so the grey runs from 192 for black to 255
                // for white and cannot spill into the next byte.
                const uint32_t grey = 192 + (a.r + a.g + a.b) / 12;  // the picture, faded
                out = (grey << 16) | (grey << 8) | grey;
            }
            std::memcpy(diffData + y * diffStride + 4 * x, &out, 4);
        }
    }
    // The pixels were written behind cairo's back; it must be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(diff);
    cairo_surface_destroy(golden);
    // The cast rounds down: 264 x 105 pixels allow 138 (from 138.6), and an image under 200 pixels
    // allows none.
    const long allowed = static_cast<long>(kShareTolerance * w * h);
    if (differing <= allowed) {
        cairo_surface_destroy(diff);
        return ::testing::AssertionSuccess();
    }
    const std::string a = writeImage(actual, name + ".actual.png");
    const std::string dpath = writeImage(diff, name + ".diff.png");
    cairo_surface_destroy(diff);
    return ::testing::AssertionFailure()
           << name << ": " << differing << " of " << static_cast<long>(w) * h
           << " pixels differ by more than " << kChannelTolerance << " (at most " << allowed
           << " may); actual: " << a << ", difference: " << dpath;
}
