// Printing through the headless back end: the print dialog's answer says
// where the PDF goes; pages are A4 in thirds of a millimetre.
#include "GuiPrinter.h"
#include "HeadlessTest.h"
#include "RunTool.h"

#include "../../framework/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using GuiPrint = HeadlessTest;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST_F(GuiPrint, ATwoPageJobGivesATwoPageA4PdfWithTextWhereItWasDrawn)
{
    TempDir dir;
    const std::string pdf = dir.path() + "/report.pdf";
    gui.script(GuiAnswer::ok, pdf);
    std::string jobFile;
    {
        GuiPrinter printer;
        GuiPrintJobDC dc(printer);
        ASSERT_EQ(printer.setup(), 1);
        EXPECT_EQ(printer.pageWidth(), 630);
        EXPECT_EQ(printer.pageHeight(), 891);
        ASSERT_EQ(dc.beginJob(), 1);
        jobFile = printer.jobFile();
        dc.beginPage();
        dc.setFont(GuiFont(GUI_FONT_SANS, 12, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL, 0));
        dc.drawText(300, 450, "Velomar");
        dc.endPage();
        dc.beginPage();
        dc.drawText(60, 60, "Page2");
        dc.endPage();
        dc.endJob();
    }
    ASSERT_EQ(gui.modalLog().size(), 1u);
    EXPECT_EQ(gui.modalLog()[0].request.kind, GuiModalKind::printSetup);
    EXPECT_FALSE(std::filesystem::exists(jobFile)); // the job's own file is gone

    std::string info;
    ASSERT_EQ(runTool({"pdfinfo", pdf}, info), 0) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    // (300, 450) thirds of a millimetre = (100 mm, 150 mm) = (283.46 pt,
    // 425.20 pt); the printer places a text by its baseline.
    std::string bbox;
    ASSERT_EQ(runTool({"pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"}, bbox), 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(bbox, m,
                                  std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\""
                                             " yMax=\"([0-9.]+)\">Velomar<")))
        << bbox;
    const double xMin = std::stod(m[1]);
    const double yMin = std::stod(m[2]);
    const double yMax = std::stod(m[3]);
    EXPECT_NEAR(xMin, 283.46, 1.5);
    EXPECT_LT(yMin, 425.20);
    EXPECT_GT(yMax, 425.20);
    EXPECT_NEAR(yMax, 425.20, 5.0);
}

TEST_F(GuiPrint, ACancelledDialogGivesNoJob)
{
    gui.script(GuiAnswer::cancel);
    GuiPrinter printer;
    GuiPrintJobDC dc(printer);
    EXPECT_EQ(printer.setup(), 0);
    EXPECT_EQ(dc.beginJob(), 0);
    dc.drawText(10, 10, "nothing");
    dc.endJob();
    EXPECT_FALSE(std::filesystem::exists(printer.jobFile()));
}

// "Print to File" over an existing file replaces it whole; a file that
// cannot be written is reported, the job counts as failed, and an older
// file stays as it was.
TEST_F(GuiPrint, PrintingToAFileReplacesItOnlyWhenTheJobIsComplete)
{
    ScopedErrorLog errors;
    TempDir dir;
    const std::string target = dir.path() + "/old.pdf";
    std::ofstream(target) << "older report";

    gui.script(GuiAnswer::ok, dir.path() + "/missing/old.pdf");
    {
        GuiPrinter printer;
        GuiPrintJobDC dc(printer);
        printer.setup();
        ASSERT_EQ(dc.beginJob(), 1);
        dc.drawText(10, 10, "x");
        const int warnings = BVErrZel::warningCount();
        dc.endJob();
        EXPECT_FALSE(dc.jobSucceeded());
        EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
        EXPECT_NE(errors.contents().find("Could not print to " + dir.path() + "/missing/old.pdf"),
                  std::string::npos)
            << errors.contents();
    }

    gui.script(GuiAnswer::ok, target);
    {
        GuiPrinter printer;
        GuiPrintJobDC dc(printer);
        printer.setup();
        ASSERT_EQ(dc.beginJob(), 1);
        EXPECT_EQ(readAll(target), "older report"); // untouched while the job runs
        EXPECT_FALSE(dc.jobSucceeded());
        dc.drawText(10, 10, "x");
        dc.endJob();
        EXPECT_TRUE(dc.jobSucceeded());
    }
    EXPECT_EQ(readAll(target).substr(0, 5), "%PDF-");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u); // no partial file left beside it
}

} // namespace
