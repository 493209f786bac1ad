// Printing one canvas on one page.
#include "ShellResources.h"

#include "GRCanvas.h"

#include "GRComp.h"
#include "UIStyle.h"

#include "GuiPrinter.h"

#include "BVShell.h"

#include <algorithm>

namespace {

// The share of the page the canvas may take, in per cent.
constexpr int USED_SHARE = 90;

void moveContent(GRCanvas* canvas, int dx, int dy)
{
    for (int i = 0; i < canvas->count(); ++i) canvas->getComp(i)->moveBy(dx, dy);
}

} // namespace

int shellPrintCanvas(const char* canvasName)
{
    const char* name = canvasName ? canvasName : "";
    GRCanvas* canvas = GRCanvas::lookup(name);
    if (!canvas) {
        rsrcNotice("ACTION_PRINT: Sorry, could not find page %s", name);
        return 0;
    }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    canvas->getLocalBBox(x1, y1, x2, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;

    GuiPrinter printer;
    GuiPrintJobDC dc(printer);
    printer.setup();
    if (!dc.beginJob()) return 0;  // no printer chosen: nothing to say
    const int pageW = printer.pageWidth();
    const int pageH = printer.pageHeight();

    moveContent(canvas, -x1, -y1);
    GRComp::setPrinterDC(nullptr, &dc);

    // The free share of the page goes 6 to 4 to the left margin and 4 to 6
    // to the top margin.
    const int m = USED_SHARE;
    dc.setTranslation(((100 - m) * pageW / 100) * 6 / 10, ((100 - m) * pageH / 100) * 4 / 10);
    const int usableW = pageW * m / 100;
    const int usableH = pageH * m / 100;
    const int s = std::max(w * 100 / usableW, h * 100 / usableH);
    if (s > 100) {
        dc.setScale(100, s);
        UIFont::setScalePercent(10000 / s);
    }
    canvas->layout();
    canvas->draw(static_cast<GuiDC*>(&dc));

    UIFont::setScalePercent(100);
    moveContent(canvas, x1, y1);
    GRComp::clearPrinterDC();
    dc.endJob();
    return 0;
}
