/*
 * Sets up the state a report test runs in and takes it down again. SetUp loads the data and makes
 * a component store and a report canvas; a test then picks its task, fills the store through
 * listed or listMany and writes single variables with setValue. Once the canvas is laid out,
 * lineTexts and rows turn its sheets back into strings to compare.
 */
#include "ReportTestSupport.h"

#include "GRPage.h"
#include "ShellResources.h"

#include "GRSheet.h"
#include "GRText.h"
#include "GRTextObject.h"

#include "BVAction.h"
#include "BVFil.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <gtest/gtest.h>

namespace {

// Identifiers of listMany, alternating among a valve, a tube and a bend.
const char* const kManyKinds[] = {"TUWS-50", "TUBH-50", "B90-50"};

} // namespace

void ReportTest::SetUp()
{
    PagesTest::SetUp();
    loadFrom(VELOMAR_DATA_DIR);
    loadShippedLanguage();
    if (!BVStruct::lookupGlobal(BVStr("_BRIV"))) shellDefineStructs();
    if (!BVFil::lookup(BVStr("FILE_INP")))
        inputKind_ = std::make_unique<BVFil>("FILE_INP", 3, "", ".zel", "Input file");
    GRPage::createBuffer();
    // Every binding offers the help on its item.
    if (!BVAction::lookup("ACTION_HOTHELP"))
        new BVAction("ACTION_HOTHELP", "Help on hot item", [](const char*) { return 0; });
    // Comes after the structs are defined, since the paths lie in them.
    keep_ = std::make_unique<RestoreValues>(std::initializer_list<const char*>{
        "_BRIV.DATE", "_BRIV.PROJECT", "_BRIV.PRJ_INFO", "_BRIV.FILE", "_BRIV.INFO",
        "SAFETY.SELECT", "SAFETY.SF_ERR_R", "SAFETY.FLAG_SF_MASS"});
    // Kept as a string of its own, which TearDown writes back.
    projectName_ = BVFil::getProjectName().getCValue();
    store_ = std::make_unique<StoreScope>();
    report_ = std::make_unique<QVReportCanvas>("REPORT");
}

void ReportTest::TearDown()
{
    // The canvas goes first, while the store it was made after still exists.
    report_.reset();
    store_.reset();
    keep_.reset();
    BVFil::setProjectName(BVStr(projectName_.c_str()));
    inputKind_.reset();
    PagesTest::TearDown();
}

void ReportTest::task(const char* key)
{
    StoreScope::select(key, std::string(key) == "TASK_SERIES" ? "LINE_SUCTION_WET" : nullptr);
}

BVStruct* ReportTest::listed(const char* kompid)
{
    // The counter gives each template a new name, so one test can list many.
    BVStruct* templ = newComponent(("REPORT_T" + std::to_string(++made_)).c_str());
    templ->lookupField(BVStr("KOMPID"), 1)->setCValueNoAction(BVStr(kompid));
    BVStruct* s = store_->store().insertComponent(templ, 9999);
    EXPECT_NE(s, nullptr) << kompid;
    // As calculated without a fault: no error bits, and a refrigerant that
    // suits the component.
    if (s) {
        s->lookupField(BVStr("ERR"), 1)->setCValueNoAction(BVStr("0"));
        s->lookupField(BVStr("ERR_REFRIG"), 1)->setCValueNoAction(BVStr("1"));
    }
    return s;
}

void ReportTest::listMany(int n)
{
    for (int i = 0; i < n; ++i) {
        BVStruct* s = listed(kManyKinds[i % 3]);
        // The kind is needed only for the insertion; the new name tells the position. With n = 7
        // the last one, i = 6, goes in as TUWS-50 and becomes C7.
        s->lookupField(BVStr("KOMPID"), 1)->setCValueNoAction(BVStr(("C" + std::to_string(i + 1)).c_str()));
    }
}

void ReportTest::setValue(const char* path, const char* text)
{
    BVVar::skipNextRangeCheck();
    BVVar::lookupGlobal(BVStr(path), 1)->setCValueNoAction(BVStr(text));
}

// One entry per column, so an index is a column number; a cell without a component gives an empty
// string.
std::vector<std::string> ReportTest::lineTexts(GRSheet* sheet, int line)
{
    std::vector<std::string> texts;
    for (int j = 0; j < sheet->getNCol(); ++j) {
        GRComp* comp = sheet->getCellComp(line, j);
        if (!comp)
            texts.emplace_back("");
        else if (comp->getTextObject())
            texts.emplace_back(comp->getTextObject()->getText());
        else
            texts.emplace_back("<shape>");
    }
    return texts;
}

std::vector<std::string> ReportTest::rows(GRSheet* sheet)
{
    std::vector<std::string> out;
    for (int i = 1; i < sheet->getNLin(); ++i) {
        const std::vector<std::string> cells = lineTexts(sheet, i);
        std::string row;
        bool any = false;
        // Inner blanks keep their bars and trailing ones go: "a", "", "b", "" gives "a||b".
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (j > 0) row += "|";
            row += cells[j];
            if (!cells[j].empty()) any = true;
        }
        // The first line without text ends the result, even if filled lines follow.
        if (!any) break;
        while (!row.empty() && row.back() == '|') row.pop_back();
        out.push_back(row);
    }
    return out;
}
