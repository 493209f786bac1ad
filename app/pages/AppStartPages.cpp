/*
 * Fills the about page and the banner of the task selection with fixed texts and pictures. Both
 * builders look their canvas up without creating it and do nothing when it does not exist, so the
 * canvas has to be made first. The about page is a sheet whose cells receive pieces made without a
 * parent, among them the finished version block; the banner is a set of nested tables whose pieces
 * take their places in the order they are created.
 */
#include "AppStartPages.h"

#include "AppDrawHelpers.h"
#include "AppWorldMap.h"

#include "GRBitmapComp.h"
#include "GRCanvas.h"
#include "GRLayoutReader.h"
#include "GRNamed.h"
#include "GRPoly.h"
#include "GRRectangle.h"
#include "GRSheet.h"
#include "GRTable.h"
#include "GRText.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "BVMLing.h"

#include <string>

namespace {

UIProp* prop(const char* name) { return UIProp::lookup(BVStr(name)); }
UIFont* font(const char* name) { return UIFont::lookup(BVStr(name)); }

// A text in the font showing the key's text in the current language.
GRText* lingText(const char* key, const char* fontName)
{
    auto* text = new GRText(nullptr, 0, 0, font(fontName));
    text->setLing(BVMLing::getOrCreateNamed(key));
    return text;
}

GRText* plainText(GRGroup* parent, const char* text, const char* fontName)
{
    auto* made = new GRText(parent, 0, 0, font(fontName));
    made->setPlainText(text);
    return made;
}

// An empty rectangle of that size that holds a place in a table.
GRRectangle* addGap(GRGroup* parent, int width, int height)
{
    auto* gap = new GRRectangle(parent, 0, 0, width, height, nullptr);
    gap->setMode(1);
    return gap;
}

// Takes every text of the group and its groups out of the drawing and
// the layout (mode 2).
void leaveOutTexts(GRGroup* group)
{
    // Groups are searched to any depth, and pieces that are neither texts nor groups keep their
    // mode.
    for (int i = 0; i < group->count(); ++i) {
        GRComp* comp = group->getComp(i);
        if (dynamic_cast<GRText*>(comp))
            comp->setMode(2);
        else if (auto* inner = dynamic_cast<GRGroup*>(comp))
            leaveOutTexts(inner);
    }
}

} // namespace

// Four columns for four pieces, so name, "TM", version and picture stand in one row; a fifth piece
// would begin a second row.
GRTable* appMakeVersionBlock()
{
    auto* block = new GRTable(nullptr, 0, 0, 4);
    block->setMargin(3);
    plainText(block, "Velomar", "16");
    plainText(block, "TM", "12");
    const std::string version = std::string("version ") + BVMLing::text("TXT_QUORVEL_VERSION", nullptr);
    plainText(block, version.c_str(), "16");
    auto* picture = new GRGroup(block, 0, 0);
    grParseIntoGRGroup(picture, "hlogp01", nullptr);
    // Texts keep their size when a picture shrinks: the small picture
    // leaves them out.
    leaveOutTexts(picture);
    // Measured only after the texts are out, so the width of 30 applies to the drawing alone.
    picture->normalise();
    picture->irrevScaleToWidth(30);
    block->normalise();
    picture->layout();
    block->layout();
    return block;
}

void appBuildAboutPage(const char* canvasName)
{
    GRCanvas* canvas = GRCanvas::lookup(canvasName);
    if (!canvas) return;
    auto* sheet = new GRSheet(canvas, 7, 3);
    sheet->moveTo(20, 20);
    sheet->setAllCellBoxes(0);
    sheet->setColumnInset(0);
    sheet->setLineInset(0);
    sheet->setAllColumnMargins(0, 0);
    sheet->setAllLineMargins(0, 0);
    // The middle column has no piece of its own; its minimum width of 200 keeps the version block
    // and the logo apart.
    sheet->setColumnMinSize(1, 200, -1);

    sheet->setCellComp(0, 0, appMakeVersionBlock());

    sheet->setCellComp(0, 2, grAddLogoOutline(nullptr, "QUORVEL_LOGO", 120));
    sheet->setCellStyle(0, 2, prop("QUORVEL_LOGO"));
    sheet->setCellHAlign(0, 2, 2);
    sheet->setCellVAlign(0, 2, 2);

    // A red rule across the page.
    sheet->setCellComp(1, 0, new GRRectangle(nullptr, 0, 0, 3, 3, prop("DIMRED")));
    // The span of 3 starts at column 0 and so covers the sheet's full width.
    sheet->setCellSpan(1, 0, 3);
    sheet->setCellVAlign(1, 0, 2);
    sheet->setCellStyle(1, 0, prop("DIMRED"));
    sheet->setCellBox(1, 0, 1);
    sheet->setLineMargins(1, 6, 6);

    const char* const makers[] = {"TXT_QUORVEL_INDUSTRIAL_1", "TXT_QUORVEL_INDUSTRIAL_2"};
    for (int i = 0; i < 2; ++i) {
        sheet->setCellComp(2 + i, 2, lingText(makers[i], "14"));
        sheet->setCellStyle(2 + i, 2, prop("RED_TEXT"));
        sheet->setCellHAlign(2 + i, 2, 2);
    }

    // These two calls supply the default wording and must precede the loop below, since lingText
    // asks for a text by its key alone.
    BVMLing::getOrCreate("TXT_VELOMAR_IS_1",
                         "VelomarTM is a world wide distributed valve selection & line sizing");
    BVMLing::getOrCreate("TXT_VELOMAR_IS_2", "programme for industrial refrigeration purpose");
    const char* const product[] = {"TXT_VELOMAR_IS_1", "TXT_VELOMAR_IS_2"};
    for (int i = 0; i < 2; ++i) {
        sheet->setCellComp(4 + i, 0, lingText(product[i], "14"));
        sheet->setCellSpan(4 + i, 0, 3);
        sheet->setCellHAlign(4 + i, 0, 1);
    }
    // Only the first product line gets the extra 10, so the two lines read as one sentence.
    sheet->setLineMargins(4, 10, 0);

    sheet->setCellComp(6, 0, grAddWorldMap(nullptr, "WORLD_LAND", "WORLD_SEA", "WORLD_GRID", 350));
    sheet->setCellSpan(6, 0, 3);
    sheet->setCellHAlign(6, 0, 1);
    sheet->setLineMargins(6, 10, 0);
}

void appBuildTaskSelectBanner(const char* canvasName)
{
    GRCanvas* canvas = GRCanvas::lookup(canvasName);
    if (!canvas) return;
    auto* outer = new GRTable(canvas, 100, 100, 1);
    outer->setMargin(0);

    // Three columns filled in order: the left stack, a gap 40 wide, the second bar. Without the
    // gap the bar would move into the middle column.
    auto* bars = new GRTable(outer, 0, 0, 3);
    bars->setMargin(1);
    // One column: the first bar, a gap 20 high and the third bar, one below the other.
    auto* leftStack = new GRTable(bars, 0, 0, 1);
    leftStack->setMargin(0);
    GRBitmapComp::create(leftStack, 0, 0, "IDB_HORIZONBAR1");
    addGap(leftStack, 0, 20);
    GRBitmapComp::create(leftStack, 0, 0, "IDB_HORIZONBAR3");
    addGap(bars, 40, 0);
    GRBitmapComp::create(bars, 0, 0, "IDB_HORIZONBAR2");

    addGap(outer, 0, 20);
    auto* text = new GRText(outer, 0, 0, nullptr);
    text->setText("TXT11");
    // Laid out once the last piece is in, so that the text below the bars is counted too.
    outer->layout();
}
