// QVReportCanvas: the result report, one canvas ("REPORT" on the page
// "PAGE_REPORT") showing one report page at a time.
//
// The report is not kept between uses: every layout of the canvas rebuilds
// the project, system and operation sections (and, for the series task, the
// tube line) from the current variables, and the component sections from the
// structures of the current task, then places the header and the sections
// of the current page below each other. Pages are not cut by height: the
// first page carries the data sections and, outside the series task, the
// first three components; every further page five components.
//
// Every page starts with the same header, whose last line is the page label
// ("Page 2 of 3"); a click on it steps to the next page. Printing lays out
// and draws the pages one after the other (appPrintReport).
//
// Sections are sheets of label, unit and value rows (addVarRow); only the
// sections of the page shown are children of the canvas. The header and the
// component sheets are kept and reused; the data sections are made anew at
// every build.
#pragma once

#include "GRCanvas.h"

#include "BVList.h"

#include <string>

class BVStruct;
class GRSheet;
class GRTextObject;

class QVReportCanvas : public GRCanvas {
public:
    // Registers the canvas under the name and builds the header.
    explicit QVReportCanvas(const char* name);
    // Deletes the header, the data sections and the component sheets; the
    // structures listed are not the report's.
    ~QVReportCanvas() override;

    // Rebuilds the report and places the current page (the last page when
    // the one asked for is past the report's end); answers 0.
    int layout() override;

    // One row of the variable at the path (which must exist) on the sheet's
    // line `row`: label, the unit when withUnit, the value (an edit field
    // when editable) and the value of the second variable when that path
    // names one; the row then advances. A variable that is not shown leaves
    // the line alone; one without a value (result state 2) only empties the
    // line's first two cells and sets its inset, and the row stays.
    virtual void addVarRow(GRSheet* sheet, int& row, int withUnit, const char* path,
                           const char* secondPath, int editable);
    // The same row with "-" in place of every value.
    virtual void addVarRowNoValue(GRSheet* sheet, int& row, int withUnit, const char* path,
                                  const char* secondPath, int editable);
    // Fills component sheet `index` (which must exist) with the structure of
    // a series or single component.
    virtual void reportComponent(int index, BVStruct* structure);
    // Fills component sheet `index` with a safety valve; selected 1 when the
    // user chose it, 0 when it is only the first of the array (title only).
    virtual void reportSafetyValve(int index, BVStruct* structure, int selected);
    // Refreshes _BRIV, makes the data sections anew, collects the structures
    // of the current task and fills their component sheets.
    virtual void buildData();
    // The next page, after the last the first.
    virtual void togglePage();
    // Makes page n current (clamped to the pages of the report as the
    // layout builds it), lays the canvas out and redraws it from its top.
    virtual void showPage(int n);
    virtual void nextPage();
    virtual void previousPage();
    // The component indices of the current page: first and one past the last.
    virtual void pageRange(int& first, int& end);
    // The number of report pages, at least 1.
    virtual int pageCount();
    // Prepares a data sheet of `lines` x `columns` (made when null): no cell
    // boxes but the title's, margins 0, column insets 4, line 0 inset 2, the
    // two frames and the minimum column widths. Answers the sheet.
    virtual GRSheet* makeDataSheet(GRSheet* sheet, int lines, int columns);
    // The text in font "NORMAL" as the sheet's title in cell (0, 0).
    virtual GRSheet* setSheetTitle(GRSheet* sheet, const char* text);
    // Component sheet i, made (20 x 3) when i is past the last one.
    virtual GRSheet* componentSheet(int i);

    int getCurrentPage() const { return currentPage_; }
    GRSheet* getHeader() const { return header_; }
    GRSheet* getProjectData() const { return projectData_; }
    GRSheet* getSystemData() const { return systemData_; }
    GRSheet* getOperationData() const { return operationData_; }
    GRSheet* getTubeLine() const { return tubeLine_; }
    int componentSheetCount() const { return componentSheets_.count(); }
    const BVList<BVStruct*>& reportedStructs() const { return structs_; }
    // The text the page label shows ("----" before the first layout).
    const char* getPageLabel() const;
    // The default inset of data rows other than the first.
    int getLineInset() const { return lineInset_; }

    // The report of the program, made on the first call.
    static QVReportCanvas* getInstance();

private:
    // The header sheet of every page.
    void buildHeader();
    // The tube line of the series task: the symbols and identifiers of the
    // listed components, six a row.
    void buildTubeLine();
    // Adds the section to the canvas at (left, y) and moves y below it.
    void place(GRSheet* section, int& y);
    // The steps both row builders share; without values "-" stands for them.
    void addRow(GRSheet* sheet, int& row, int withUnit, const char* path, const char* secondPath,
                int editable, bool withValues);

    int currentPage_ = 0;
    int headerColumnWidth_ = 300;
    int left_ = 20;
    int top_ = 20;
    int gap_ = 10;
    int columnInset_ = 4;
    int lineInset_ = 0;
    int titleMargin_ = 3;
    GRTextObject* pageLabel_ = nullptr;  // owned by its text in the header
    GRSheet* header_ = nullptr;
    GRSheet* systemData_ = nullptr;
    GRSheet* projectData_ = nullptr;
    GRSheet* operationData_ = nullptr;
    GRSheet* tubeLine_ = nullptr;
    BVList<GRSheet*> componentSheets_;
    BVList<BVStruct*> structs_;

    static QVReportCanvas* instance_;
};

// The title line of a report section: the multilingual text of the key in
// the current language, the key itself when there is none.
const char* appReportTitle(const char* key);
// A line text of a component section: the text of the key in the current
// language (made with the key as its text when there is none), cut to its
// first 51 characters, with "..." after it when what was taken is longer
// than 47 characters.
std::string appReportLineText(const char* key);

// The handler of "ACTION_TOGGLE_REPORT_PAGE": the next page of the
// program's report (togglePage). Answers 0.
int appToggleReportPage(const char* argument);
