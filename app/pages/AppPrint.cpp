#include "AppPrint.h"

#include "QVReportCanvas.h"

#include "GRPage.h"

#include "GRComp.h"
#include "UIStyle.h"

#include "GuiPrinter.h"

#include "BVMLing.h"
#include "BVShell.h"

namespace {

// Where the report stands on the printed page.
constexpr int PRINT_LEFT = 40;
constexpr int PRINT_UP = 10;
// The base font size the report is printed with.
constexpr int PRINT_BASE_SIZE = 10;

} // namespace

int appPrintReport(const char* /*argument*/)
{
    QVReportCanvas* report = QVReportCanvas::getInstance();
    GuiPrinter printer;
    GuiPrintJobDC dc(printer);
    printer.setup();

    const int baseSize = UIFont::getBaseSize();
    UIFont::setBaseSize(PRINT_BASE_SIZE);
    GRComp::setPrinterDC(nullptr, &dc);
    if (!dc.beginJob()) {
        rsrcNotice("Could not initialize printer");
        GRComp::clearPrinterDC();
        UIFont::setBaseSize(baseSize);
        return 0;
    }

    dc.setTranslation(PRINT_LEFT, -PRINT_UP);
    // The count is asked again after each page: the first layout may find
    // more components than the report held before.
    for (int i = 0; i < report->pageCount(); ++i) {
        dc.beginPage();
        report->showPage(i);  // lays the page out (and shows it)
        report->draw(static_cast<GuiDC*>(&dc));
        dc.endPage();
    }
    dc.endJob();
    dc.setTranslation(0, 0);

    GRComp::clearPrinterDC();
    UIFont::setBaseSize(baseSize);
    // The first page again, laid out at the user's font size.
    report->showPage(0);
    GRPage::redraw(1);
    if (!dc.jobSucceeded())
        rsrcNotice("%s", BVMLing::text("TXT_PRINT_FAILED", "Printing failed: the report was not printed"));
    return 0;
}
