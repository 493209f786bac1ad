// Texts measure the same whatever fontconfig settings the machine or the
// user has: the contexts read only their own font files.
#include "GuiDC.h"
#include "RunTool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

std::string measureAll()
{
    std::string out;
    const GuiFont fonts[] = {GuiFont(GUI_FONT_SANS, 10, 8, 8), GuiFont(GUI_FONT_SANS, 14, 10, 9),
                             GuiFont(GUI_FONT_FIXED, 10, 8, 8)};
    GuiMemoryDC dc(10, 10);
    for (const GuiFont& f : fonts) {
        dc.setFont(f);
        int a, d;
        dc.textHeight(a, d);
        out += std::to_string(a) + "/" + std::to_string(d) + "/" +
               std::to_string(dc.textWidth("Wil 0123 \xB0" "C")) + " ";
    }
    return out;
}

// The test runs itself again in a process of its own, under a fontconfig
// configuration that puts another face first and turns hinting on; there it
// only prints what it measures.
TEST(GuiFontsPinned, FontsIgnoreMachineSettings)
{
    if (std::getenv("VELOMAR_FONT_CHILD")) {
        std::printf("MEASURED %s\n", measureAll().c_str());
        return;
    }
    char* cwd = getcwd(nullptr, 0);
    const std::string conf = std::string(cwd) + "/" + testTempDir() + "/fonts.conf";
    std::free(cwd);
    std::ofstream(conf) << R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <match target="pattern">
    <edit name="family" mode="prepend" binding="strong"><string>DejaVu Sans Mono</string></edit>
  </match>
  <match target="font">
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="pixelsize" mode="assign"><double>30</double></edit>
  </match>
</fontconfig>
)";
    const std::string expected = measureAll();
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    setenv("VELOMAR_FONT_CHILD", "1", 1);
    std::string out;
    const int rc = runTool({"/proc/self/exe", "--gtest_filter=GuiFontsPinned.FontsIgnoreMachineSettings"}, out);
    unsetenv("FONTCONFIG_FILE");
    unsetenv("VELOMAR_FONT_CHILD");
    ASSERT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("MEASURED " + expected + "\n"), std::string::npos)
        << "expected " << expected << "\n" << out;
}

}  // namespace
