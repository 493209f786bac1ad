// The printer context: A4 PDF pages from the job and page calls, and texts
// placed by their baseline, read back with pdfinfo and pdftotext.
#include "GuiDC.h"
#include "RunTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace {

std::string pdfInfo(const std::string& path)
{
    std::string out;
    EXPECT_EQ(runTool({"pdfinfo", path}, out), 0) << out;
    return out;
}

int pageCount(const std::string& path)
{
    std::smatch m;
    const std::string info = pdfInfo(path);
    if (!std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::atoi(m[1].str().c_str());
}

TEST(GuiPrinterDC, PagesFromTheJobAndPageCalls)
{
    const std::string dir = testTempDir();
    const GuiFont font(GUI_FONT_SANS, 10, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL);
    const struct {
        const char* name;
        int pairs;
        bool drawAfter;  // drawing after the last pair opens one more page
        int pages;
    } cases[] = {
        {"three.pdf", 3, false, 3},
        {"none.pdf", 0, true, 1},
        {"empty.pdf", 0, false, 1},
        {"after.pdf", 2, true, 3},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/" + c.name;
        GuiPrinterDC printer(path.c_str());
        EXPECT_EQ(printer.getPageWidth(), 630);
        EXPECT_EQ(printer.getPageHeight(), 891);
        ASSERT_EQ(printer.beginJob(), 1) << c.name;
        printer.setFont(font);
        for (int i = 0; i < c.pairs; ++i) {
            printer.beginPage();
            printer.drawText(100, 100, "Page");
            printer.endPage();
        }
        if (c.drawAfter) printer.drawRectangle(10, 10, 100, 100);
        printer.endJob();
        EXPECT_EQ(pageCount(path), c.pages) << c.name;
        EXPECT_NE(pdfInfo(path).find("(A4)"), std::string::npos) << c.name;
    }
}

TEST(GuiPrinterDC, JobFailsWhenTheFileCannotBeMade)
{
    GuiPrinterDC printer("no-such-directory/out.pdf");
    EXPECT_EQ(printer.beginJob(), 0);
    printer.drawText(10, 10, "nothing");  // harmless without a job
    printer.endPage();
    printer.endJob();
    GuiPrinterDC unnamed("");
    EXPECT_EQ(unnamed.beginJob(), 0);
}

// A text drawn at y + ascent has its top at y: 450 units of a third of a
// millimetre are 150 mm = 425.2 pt, 300 units 283.5 pt.
TEST(GuiPrinterDC, TextsStandOnTheirBaseline)
{
    const std::string path = testTempDir() + "/text.pdf";
    GuiPrinterDC printer(path.c_str());
    ASSERT_EQ(printer.beginJob(), 1);
    printer.setFont(GuiFont(GUI_FONT_SANS, 10, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL));
    int ascent, descent;
    printer.textHeight(ascent, descent);
    printer.drawText(300, 450 + ascent, "Baseline");
    printer.setTranslation(40, -10);
    printer.drawText(0, 610 + ascent, "Moved");  // at (40, 600)
    printer.endJob();

    std::string out;
    ASSERT_EQ(runTool({"pdftotext", "-bbox", path, "-"}, out), 0);
    const struct {
        const char* word;
        double x, y;  // points
    } words[] = {{"Baseline", 283.46, 425.20}, {"Moved", 37.80, 566.93}};
    for (const auto& w : words) {
        std::smatch m;
        const std::regex re(std::string("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") + w.word +
                            "<");
        ASSERT_TRUE(std::regex_search(out, m, re)) << out;
        EXPECT_NEAR(std::atof(m[1].str().c_str()), w.x, 1.0) << w.word;
        EXPECT_NEAR(std::atof(m[2].str().c_str()), w.y, 1.0) << w.word;
    }
}

}  // namespace
