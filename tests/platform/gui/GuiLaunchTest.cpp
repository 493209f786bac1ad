// Starting programs and opening documents: argument vectors only, never a
// shell command line; nothing to start is a warning, not a launch.
#include "GuiLaunch.h"
#include "HeadlessTest.h"

#include "../../framework/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using GuiLaunch = HeadlessTest;

std::string writeFile(const std::string& path, const std::string& text, mode_t mode)
{
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
    return path;
}

// The fault mended: a missing path went to the shell as "<null>"; now a
// null, empty or missing path starts nothing and leaves a warning record.
TEST_F(GuiLaunch, NothingToOpenIsAWarningAndStartsNothing)
{
    ScopedErrorLog errors;
    struct Case {
        const char* path;
        const char* logged;
    } cases[] = {
        {nullptr, "Nothing to open"},
        {"", "Nothing to open"},
        {"/nonexistent/velomar/manual.pdf", "Cannot open /nonexistent/velomar/manual.pdf: no such file"},
        {"C:\\VELOMAR\\TABLES.EXE", "Cannot open C:\\VELOMAR\\TABLES.EXE: no such file"},
    };
    for (const Case& c : cases) {
        const int warnings = BVErrZel::warningCount();
        EXPECT_EQ(guiShellOpen(c.path), 0) << (c.path ? c.path : "(null)");
        EXPECT_EQ(BVErrZel::warningCount(), warnings + 1) << (c.path ? c.path : "(null)");
        EXPECT_NE(errors.contents().find(c.logged), std::string::npos) << errors.contents();
    }
    EXPECT_NE(errors.contents().find("method=guiShellOpen"), std::string::npos);
    EXPECT_TRUE(gui.launches().empty());
}

// An executable starts with the argument vector {path}; another file and a
// URL open in their default application.
TEST_F(GuiLaunch, ProgramsStartWithTheirPathAloneAndDocumentsOpenByUri)
{
    TempDir dir;
    const std::string program = writeFile(dir.path() + "/tables", "#!/bin/sh\n", 0755);
    const std::string manual = writeFile(dir.path() + "/manual 1.txt", "manual\n", 0644);
    EXPECT_EQ(guiShellOpen(program.c_str()), 1);
    EXPECT_EQ(guiShellOpen(manual.c_str()), 1);
    EXPECT_EQ(guiShellOpen("https://example.org/velomar/manual.pdf"), 1);
    ASSERT_EQ(gui.launches().size(), 3u);
    EXPECT_TRUE(gui.launches()[0].spawned);
    EXPECT_EQ(gui.launches()[0].argv, std::vector<std::string>{program});
    EXPECT_FALSE(gui.launches()[1].spawned);
    EXPECT_EQ(gui.launches()[1].argv, std::vector<std::string>{"file://" + dir.path() + "/manual%201.txt"});
    EXPECT_EQ(gui.launches()[2].argv, std::vector<std::string>{"https://example.org/velomar/manual.pdf"});
}

TEST_F(GuiLaunch, AFailedStartIsAWarning)
{
    ScopedErrorLog errors;
    TempDir dir;
    const std::string program = writeFile(dir.path() + "/tables", "#!/bin/sh\n", 0755);
    gui.failLaunches(true);
    const int warnings = BVErrZel::warningCount();
    EXPECT_EQ(guiShellOpen(program.c_str()), 0);
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
    EXPECT_NE(errors.contents().find("Could not open " + program), std::string::npos) << errors.contents();
}

// The real launcher: a program whose name holds blanks and a shell command
// runs as itself (it leaves a marker); no shell ever sees the name.
TEST_F(GuiLaunch, TheRealLauncherRunsAProgramNamedLikeACommandAsItself)
{
    TempDir dir;
    const std::string program = writeFile(dir.path() + "/a b; touch pwned",
                                          "#!/bin/sh\n: > \"$(dirname \"$0\")/marker\"\n", 0755);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    GuiLauncher* headless = guiSetLauncher(&guiRealLauncher());
    const int started = guiShellOpen(program.c_str());
    guiSetLauncher(headless);

    bool marked = false;
    for (int i = 0; i < 200 && !marked; ++i) {
        marked = std::filesystem::exists(dir.path() + "/marker");
        if (!marked)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(marked);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/pwned"));
    EXPECT_FALSE(std::filesystem::exists(before / "pwned"));
}

} // namespace
