// Golden-image comparison shared by every GUI test suite.
//
// matchesGolden(surface, goldenDir, name) compares an RGB image with
// goldenDir/name.png: the images match when they have the same size and at
// most 0.5 % of the pixels differ by more than 40 in some channel. On a
// mismatch (or a missing golden) the actual image and a difference picture
// are written into the build tree and their paths are part of the failure
// message. With VELOMAR_UPDATE_GOLDEN=1 in the environment the golden file
// is rewritten from the actual image and the comparison passes.
#pragma once

#include "GuiDC.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

::testing::AssertionResult matchesGolden(cairo_surface_t* actual, const std::string& goldenDir,
                                         const std::string& name);
::testing::AssertionResult matchesGolden(const GuiDC& dc, const std::string& goldenDir,
                                         const std::string& name);

// The colour of one pixel of an RGB or ARGB image surface.
GuiColor pixelAt(cairo_surface_t* image, int x, int y);
inline GuiColor pixelAt(const GuiDC& dc, int x, int y) { return pixelAt(dc.surface(), x, y); }

// Where mismatching images are written (a folder of the build tree).
std::string goldenOutputDir();
