// Printing the report through the headless back end, whose print dialog
// answers from the test's script and writes the PDF where it says; the PDF
// is read back with pdfinfo and pdftotext.
#include "ReportTestSupport.h"

#include "AppPrint.h"

#include "GuiHeadless.h"
#include "RunTool.h"

#include "BVErrZel.h"
#include "GRSheet.h"
#include "UIStyle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

class ReportPrint : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        gui_.onUnscripted([](const std::string& dialog) { ADD_FAILURE() << "unscripted: " << dialog; });
        baseSize_ = UIFont::getBaseSize();
        UIFont::setBaseSize(14);
        dir_ = testTempDir();
        task("TASK_SERIES");
        listMany(7);  // three pages: the data, components 1 to 5, components 6 and 7
        report_->showPage(1);
        boxShell_.notices.clear();
    }
    void TearDown() override
    {
        UIFont::setBaseSize(baseSize_);
        ReportTest::TearDown();
    }

    // With layout, the text in lines as it stands on the page.
    static std::string pageText(const std::string& pdf, int page, bool layout = false)
    {
        std::string text;
        const std::string n = std::to_string(page);
        std::vector<std::string> argv = {"pdftotext", "-f", n, "-l", n, pdf, "-"};
        if (layout) argv.insert(argv.begin() + 1, "-layout");
        EXPECT_EQ(runTool(argv, text), 0) << text;
        return text;
    }

    // Each piece found in the text after the one before it.
    static ::testing::AssertionResult inOrder(const std::string& text,
                                              const std::vector<std::string>& pieces)
    {
        std::size_t at = 0;
        for (const std::string& piece : pieces) {
            const std::size_t found = text.find(piece, at);
            if (found == std::string::npos)
                return ::testing::AssertionFailure() << "\"" << piece << "\" not in order in:\n" << text;
            at = found + piece.size();
        }
        return ::testing::AssertionSuccess();
    }

    GuiHeadless gui_;
    int baseSize_ = 10;
    std::string dir_;
};

TEST_F(ReportPrint, ThreePagesOnThreeA4Pages)
{
    const std::string pdf = dir_ + "/report.pdf";
    gui_.script(GuiAnswer::ok, pdf);
    EXPECT_EQ(appPrintReport(""), 0);
    EXPECT_EQ(gui_.scriptedLeft(), 0);
    EXPECT_TRUE(boxShell_.notices.empty());

    std::string info;
    ASSERT_EQ(runTool({"pdfinfo", pdf}, info), 0) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +3\n"))) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    // (pdftotext gives the two blanks after "Component:" as one.)
    const std::string first = pageText(pdf, 1, true);
    EXPECT_TRUE(inOrder(first, {"Page 1 of 3", "Project data", "System data", "Operating data",
                                "Tube line", "C1", "C2", "C3", "C4", "C5", "C6", "C7"}));
    EXPECT_TRUE(inOrder(pageText(pdf, 2), {"Page 2 of 3", "1. Component: C1", "2. Component: C2",
                                           "3. Component: C3", "4. Component: C4",
                                           "5. Component: C5"}));
    EXPECT_TRUE(inOrder(pageText(pdf, 3), {"Page 3 of 3", "6. Component: C6", "7. Component: C7"}));

    // The screen shows the first page again, at the user's font size.
    EXPECT_EQ(report_->getCurrentPage(), 0);
    EXPECT_STREQ(report_->getPageLabel(), "Page 1 of 3");
    EXPECT_EQ(UIFont::getBaseSize(), 14);
}

// The report is printed at the base size 10: the text "NORMAL" of 10 points
// at the base 10 stands 10 points high in the PDF (Liberation Sans: ascent
// 0.905 + descent 0.212 of the size = 11.2 pt for its box); at the base 14
// it would be 15.6 pt.
TEST_F(ReportPrint, PrintedAtTheBaseFontSize10)
{
    const std::string pdf = dir_ + "/report.pdf";
    gui_.script(GuiAnswer::ok, pdf);
    appPrintReport("");
    std::string bbox;
    ASSERT_EQ(runTool({"pdftotext", "-bbox", "-f", "2", "-l", "2", pdf, "-"}, bbox), 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        bbox, m, std::regex("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Component:<")))
        << bbox;
    EXPECT_NEAR(std::stod(m[2]) - std::stod(m[1]), 11.2, 0.6);
    EXPECT_EQ(UIFont::getBaseSize(), 14);
}

// A printed page is laid out in the widths its texts are printed in: the
// trade mark stands right behind the product name (not where the screen's
// wider text would end), raised by its smaller font set at the name's top.
// The screen lays the header out as before afterwards.
TEST_F(ReportPrint, TradeMarkStandsRightBehindTheName)
{
    report_->showPage(0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(report_->getHeader()->getCellComp(0, 0)->getAbsBBox(x1, y1, x2, y2));
    const std::vector<int> onScreen = {x1, y1, x2, y2};

    const std::string pdf = dir_ + "/report.pdf";
    gui_.script(GuiAnswer::ok, pdf);
    appPrintReport("");
    std::string bbox;
    ASSERT_EQ(runTool({"pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"}, bbox), 0);
    std::smatch name;
    std::smatch mark;
    const std::string box = "xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">";
    ASSERT_TRUE(std::regex_search(bbox, name, std::regex(box + "VeloMar<"))) << bbox;
    ASSERT_TRUE(std::regex_search(bbox, mark, std::regex(box + "TM<"))) << bbox;
    EXPECT_NEAR(std::stod(mark[1]), std::stod(name[2]), 1.0);
    EXPECT_LT(std::stod(mark[3]), std::stod(name[3]) - 1.0);

    ASSERT_TRUE(report_->getHeader()->getCellComp(0, 0)->getAbsBBox(x1, y1, x2, y2));
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), onScreen);
}

// Cancelling the dialog prints nothing and changes nothing on the screen.
TEST_F(ReportPrint, CancelledDialogGivesTheNoticeAndNoFile)
{
    gui_.script(GuiAnswer::cancel);
    EXPECT_EQ(appPrintReport(""), 0);
    EXPECT_EQ(boxShell_.notices, (std::vector<std::string>{"Could not initialize printer"}));
    EXPECT_EQ(UIFont::getBaseSize(), 14);
    EXPECT_EQ(report_->getCurrentPage(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// A PDF that cannot be written: the job runs to its end, the failure is
// logged and shown, and the screen is restored as after any print.
TEST_F(ReportPrint, UnwritableFileGivesTheFailureNotice)
{
    const std::string pdf = dir_ + "/missing/report.pdf";
    gui_.script(GuiAnswer::ok, pdf);
    const int warnings = BVErrZel::warningCount();
    EXPECT_EQ(appPrintReport(""), 0);
    EXPECT_EQ(boxShell_.notices,
              (std::vector<std::string>{"Printing failed: the report was not printed"}));
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
    EXPECT_EQ(count("Could not print to " + pdf), 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(UIFont::getBaseSize(), 14);
    EXPECT_EQ(report_->getCurrentPage(), 0);
}

} // namespace
