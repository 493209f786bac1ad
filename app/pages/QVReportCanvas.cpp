// The report canvas: its header, its pages and the data sheets its sections
// are made of.
#include "QVReportCanvas.h"

#include "AppDrawHelpers.h"

#include "GRBinding.h"

#include "GRNamed.h"
#include "GRPoly.h"
#include "GRRectangle.h"
#include "GRSheet.h"
#include "GRTable.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "BVAction.h"
#include "BVMLing.h"
#include "BVVar.h"

#include <string>

namespace {

// Base widths of the columns of data and component sheets.
constexpr int LABEL_WIDTH = 250;
constexpr int UNIT_WIDTH = 40;
constexpr int VALUE_WIDTH = 100;
constexpr int SECOND_VALUE_WIDTH = 110;
// The maximum stored with each minimum width (no maximum).
constexpr int NO_MAXIMUM = -9999;

// Component sections on the first page (none for the series task) and on
// every further page.
constexpr int FIRST_PAGE_COMPONENTS = 3;
constexpr int PAGE_COMPONENTS = 5;

UIProp* prop(const char* name) { return UIProp::lookup(BVStr(name)); }
UIFont* font(const char* name) { return UIFont::lookup(BVStr(name)); }

bool isSeriesTask()
{
    BVVar* task = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 0);
    return task && std::string(task->getCValue()) == "TASK_SERIES";
}

} // namespace

QVReportCanvas* QVReportCanvas::instance_ = nullptr;

QVReportCanvas::QVReportCanvas(const char* name) : GRCanvas(name)
{
    if (!instance_) instance_ = this;
    buildHeader();
}

QVReportCanvas::~QVReportCanvas()
{
    // The sections shown are children of the canvas; they are taken out
    // first so that each is deleted once, here.
    removeAll();
    delete header_;
    delete projectData_;
    delete systemData_;
    delete operationData_;
    delete tubeLine_;
    for (int i = 0; i < componentSheets_.count(); ++i) delete componentSheets_.getAt(i);
    if (instance_ == this) instance_ = nullptr;
}

QVReportCanvas* QVReportCanvas::getInstance()
{
    if (!instance_) new QVReportCanvas("REPORT");  // kept until the program ends
    return instance_;
}

void QVReportCanvas::buildHeader()
{
    header_ = new GRSheet(nullptr, 4, 3);
    header_->setAllCellBoxes(0);
    header_->setAllLineMargins(0, 0);
    header_->setAllColumnMargins(0, 0);
    header_->setLineInset(0);
    header_->setColumnInset(0);

    // The product name with its trade mark at its top right; a table keeps
    // the mark beside the name whatever size the fonts are made in.
    auto* name = new GRTable(nullptr, 0, 0, 2);
    name->setMargin(0);
    grAddText(name, "VeloMar", font("14"));
    grAddText(name, "TM", font("12"));
    header_->setCellComp(0, 0, name);
    header_->setCellVAlign(0, 0, 0);

    BVMLing* title = BVMLing::getOrCreate("TXT_REPORT_HEADER", "Line and valve calculation");
    header_->setCellComp(0, 1, grAddLingDefaultText(nullptr, title, font("14")));
    header_->setCellHAlign(0, 1, 1);
    header_->setCellVAlign(0, 1, 0);
    header_->setColumnMinSize(1, headerColumnWidth_, -1);

    auto* logo = new GRFrameGroup(nullptr, 0, 0, prop("RED"), 0);
    grAddLogoOutline(logo, "WHITE", 110);
    logo->normalise();
    header_->setCellComp(0, 2, logo);
    header_->setCellStyle(0, 2, prop("RED"));
    header_->setCellBox(0, 2, 1);
    header_->setColumnInsetAt(2, 3);

    header_->setCellComp(2, 2, grAddText(nullptr, "Quorvel Industrial", font("12")));
    header_->setCellComp(3, 2, grAddText(nullptr, "Zavezovororid I/D", font("12")));
    for (int line = 2; line <= 3; ++line) {
        header_->setCellStyle(line, 2, prop("WHITE_ON_RED"));
        header_->setCellBox(line, 2, 1);
        header_->setLineInsetAt(line, 3);
    }

    // A red rule across the header.
    header_->setCellComp(1, 0, new GRRectangle(nullptr, 0, 0, 100, 4, prop("DIMRED")));
    header_->setCellSpan(1, 0, 3);
    header_->setCellStyle(1, 0, prop("DIMRED"));
    header_->setCellBox(1, 0, 1);
    header_->setLineMargins(1, 3, 3);

    pageLabel_ = new GRTextObject("----", nullptr);
    auto* label = new GRTextOrnamented(nullptr, 0, 0, prop("EDIT_LABEL"), pageLabel_);
    new GRBindingButton(label, BVAction::lookup("ACTION_TOGGLE_REPORT_PAGE"), "");
    header_->setCellComp(3, 0, label);

    systemData_ = nullptr;
    projectData_ = nullptr;
    operationData_ = nullptr;
    tubeLine_ = nullptr;
}

const char* QVReportCanvas::getPageLabel() const { return pageLabel_->getText(); }

GRSheet* QVReportCanvas::makeDataSheet(GRSheet* sheet, int lines, int columns)
{
    if (!sheet) sheet = new GRSheet(nullptr, lines, columns);
    sheet->setAllCellBoxes(0);
    sheet->setCellBox(0, 0, 1);
    sheet->setCellSpan(0, 0, columns);
    sheet->setAllLineMargins(0, 0);
    sheet->setAllColumnMargins(0, 0);
    sheet->setColumnInset(columnInset_);
    sheet->setLineInset(0);
    sheet->setLineInsetAt(0, 2);
    // A frame round the rows and a rule before the last column; a sheet
    // prepared again keeps the frames it has.
    if (sheet->getFrameCount() == 0) {
        sheet->addFrame(1, 0, lines - 1, columns - 1, prop("NORMAL"), 1);
        sheet->addFrame(1, 0, lines - 1, columns - 2, prop("NORMAL"), 1);
    }
    switch (columns) {
    case 2:
        sheet->setColumnMinSize(0, LABEL_WIDTH + UNIT_WIDTH, NO_MAXIMUM);
        sheet->setColumnMinSize(1, VALUE_WIDTH + SECOND_VALUE_WIDTH, NO_MAXIMUM);
        break;
    case 3:
        sheet->setColumnMinSize(0, LABEL_WIDTH, NO_MAXIMUM);
        sheet->setColumnMinSize(1, UNIT_WIDTH, NO_MAXIMUM);
        sheet->setColumnMinSize(2, VALUE_WIDTH + SECOND_VALUE_WIDTH, NO_MAXIMUM);
        break;
    case 4:
        sheet->setColumnMinSize(0, LABEL_WIDTH, NO_MAXIMUM);
        sheet->setColumnMinSize(1, UNIT_WIDTH, NO_MAXIMUM);
        sheet->setColumnMinSize(2, VALUE_WIDTH, NO_MAXIMUM);
        sheet->setColumnMinSize(3, SECOND_VALUE_WIDTH, NO_MAXIMUM);
        break;
    default:
        break;
    }
    return sheet;
}

GRSheet* QVReportCanvas::setSheetTitle(GRSheet* sheet, const char* text)
{
    sheet->clearCell(0, 0);
    sheet->setCellComp(0, 0, grAddText(nullptr, text, font("NORMAL")));
    // The space after the title line stays as it is.
    sheet->setLineMargins(0, titleMargin_, sheet->getLine(0)->marginAfter);
    sheet->setCellStyle(0, 0, prop("BUTTON_LABEL"));
    return sheet;
}

GRSheet* QVReportCanvas::componentSheet(int i)
{
    if (i < 0) return nullptr;
    while (i >= componentSheets_.count()) componentSheets_.append(makeDataSheet(nullptr, 20, 3));
    return componentSheets_.getAt(i);
}

int QVReportCanvas::pageCount()
{
    const int n = structs_.count();
    const int k = isSeriesTask() ? 0 : FIRST_PAGE_COMPONENTS;
    const int rest = n - k;
    return 1 + rest / PAGE_COMPONENTS + (rest % PAGE_COMPONENTS > 0 ? 1 : 0);
}

void QVReportCanvas::pageRange(int& first, int& end)
{
    const int n = structs_.count();
    const int k = isSeriesTask() ? 0 : FIRST_PAGE_COMPONENTS;
    if (currentPage_ == 0) {
        first = 0;
        end = k;
    } else {
        first = k + PAGE_COMPONENTS * (currentPage_ - 1);
        end = first + PAGE_COMPONENTS;
    }
    if (end > n) end = n;
}

void QVReportCanvas::showPage(int n)
{
    // The layout keeps the page within the pages of the report it builds,
    // so a list that changed since the last build is counted as it is now.
    currentPage_ = n < 0 ? 0 : n;
    // A page shown is read from its top, whatever was scrolled to before.
    scrollToOrigin();
    removeAll();
    layout();
    draw(1);
}

void QVReportCanvas::togglePage()
{
    int n = currentPage_ + 1;
    if (n >= pageCount()) n = 0;
    showPage(n);
}

void QVReportCanvas::nextPage() { showPage(currentPage_ + 1); }

void QVReportCanvas::previousPage() { showPage(currentPage_ - 1); }

void QVReportCanvas::place(GRSheet* section, int& y)
{
    if (!section) return;
    addComp(section);
    section->moveTo(left_, y);
    int width = 0;
    int height = 0;
    section->getSize(width, height);
    y += height + gap_;
}

int QVReportCanvas::layout()
{
    buildData();
    // Past the last page of what was built, the last page is shown.
    const int count = pageCount();
    if (currentPage_ >= count) currentPage_ = count - 1;

    const std::string label = std::string(BVMLing::text("TXT_PAGE", "Page")) + " " +
                              std::to_string(currentPage_ + 1) + BVMLing::text("TXT_OF", " of ") +
                              std::to_string(count);
    pageLabel_->setText(label.c_str());

    removeAll();
    int y = top_;
    place(header_, y);
    if (currentPage_ == 0) {
        place(projectData_, y);
        place(systemData_, y);
        place(operationData_, y);
        if (isSeriesTask()) place(tubeLine_, y);
    }
    int first = 0;
    int end = 0;
    pageRange(first, end);
    for (int i = first; i < end; ++i) place(componentSheets_.getAt(i), y);
    // The items of the page placed are the ones a click can hit.
    GRBinding::collectForCanvas(this);
    markLaidOut();
    return 0;
}

const char* appReportTitle(const char* key)
{
    return BVMLing::textOrId(key);
}

std::string appReportLineText(const char* key)
{
    const std::string text = BVMLing::text(key, nullptr);
    std::string taken = text.substr(0, 51);
    if (taken.size() > 47) taken += "...";
    return taken;
}

int appToggleReportPage(const char* /*argument*/)
{
    QVReportCanvas::getInstance()->togglePage();
    return 0;
}
