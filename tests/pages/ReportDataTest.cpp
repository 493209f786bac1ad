// The report's project, system and operation sections, the project record
// they refresh, the safety valve's section and the tube line of the series
// task.
#include "ReportTestSupport.h"

#include "GRNamed.h"
#include "GRSheet.h"
#include "GRTable.h"
#include "GRText.h"
#include "GRTextObject.h"

#include "BVFil.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

using ReportData = ReportTest;

std::vector<std::string> labels(GRSheet* sheet)
{
    std::vector<std::string> out;
    for (const std::string& row : ReportTest::rows(sheet)) out.push_back(row.substr(0, row.find('|')));
    return out;
}

std::string globalValue(const char* path) { return BVVar::lookupValue(BVStr(path)); }

// With no task the report holds the header, the project section with its
// four rows and the other two sections with their titles only.
TEST_F(ReportData, NoTaskGivesTheProjectSectionOnly)
{
    task("TASK_NONE");
    report_->showPage(0);
    EXPECT_EQ(labels(report_->getProjectData()),
              (std::vector<std::string>{"Date", "File", "Project title", "Information"}));
    EXPECT_EQ(lineTexts(report_->getSystemData(), 0)[0], "System data");
    EXPECT_EQ(lineTexts(report_->getOperationData(), 0)[0], "Operating data");
    EXPECT_TRUE(rows(report_->getSystemData()).empty());
    EXPECT_TRUE(rows(report_->getOperationData()).empty());
    EXPECT_EQ(report_->componentSheetCount(), 0);
    EXPECT_EQ(report_->pageCount(), 1);
    EXPECT_EQ(report_->count(), 4);  // header and three sections, no tube line
}

// Each build dates the project today, names it and its file, and gives an
// empty project title the project's name.
TEST_F(ReportData, ProjectRecordIsRefreshedAtEveryBuild)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[32];
    std::snprintf(today, sizeof today, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);

    // An unnamed project: the file is the text of "TXT_UNNAMED" with ".zel".
    BVFil::setProjectName(BVStr(BVMLing::text("TXT_UNNAMED", nullptr)));
    setValue("_BRIV.PRJ_INFO", "");
    report_->showPage(0);
    EXPECT_EQ(globalValue("_BRIV.DATE"), today);
    EXPECT_EQ(globalValue("_BRIV.PROJECT"), "Unnamed");
    EXPECT_EQ(globalValue("_BRIV.FILE"), "Unnamed.zel");
    EXPECT_EQ(globalValue("_BRIV.PRJ_INFO"), "Unnamed");
    EXPECT_EQ(rows(report_->getProjectData())[1], "File|Unnamed.zel");

    // The title is filled once; a title of the user's stays.
    BVFil::setProjectName(BVStr("plant7"));
    setValue("_BRIV.PRJ_INFO", "Freezer tunnel");
    report_->showPage(0);
    EXPECT_EQ(globalValue("_BRIV.FILE"), "plant7.zel");
    EXPECT_EQ(globalValue("_BRIV.PRJ_INFO"), "Freezer tunnel");
    setValue("_BRIV.PRJ_INFO", "");
    report_->showPage(0);
    EXPECT_EQ(globalValue("_BRIV.PRJ_INFO"), "plant7");
}

// A second build on the same day changes nothing of the project; a build on
// a later day marks it modified.
TEST_F(ReportData, RebuildingOnTheSameDayLeavesTheModifiedMark)
{
    task("TASK_SERIES");
    listMany(2);
    report_->showPage(0);
    bvShell()->setModified(0);
    report_->showPage(0);
    report_->togglePage();
    EXPECT_EQ(bvShell()->isModified(), 0);

    setValue("_BRIV.DATE", "01.01.2000");
    bvShell()->setModified(0);
    report_->showPage(0);
    EXPECT_EQ(bvShell()->isModified(), 1);
}

// Rows by task: the series task adds the two max-load results; a variable
// not in use takes no line and the rows after it move up.
TEST_F(ReportData, SystemAndOperationRowsOfTheSeriesAndSingleTasks)
{
    const std::vector<std::string> system = {"Refrigerant",       "Selected task",
                                             "Selected system",   "Selected tubeline",
                                             "Recommended size",  "Recommended velocity"};
    std::vector<std::string> operation = {
        "Evap. Capacity", "Line massflow rate", "Evap.temp",        "Evap.pres",
        "Cond.temp",      "Cond.pres",          "Superheating",     "Subcooling",
        "Circ. rate",     "Line multiplier",    "Pump pressure lift", "Liquid pressure height",
        "Hot gas temperature"};

    task("TASK_SINGLE");
    report_->showPage(0);
    EXPECT_EQ(labels(report_->getSystemData()), system);
    EXPECT_EQ(labels(report_->getOperationData()), operation);
    EXPECT_EQ(rows(report_->getSystemData())[1], "Selected task||Single component");

    task("TASK_SERIES");
    report_->showPage(0);
    std::vector<std::string> series = operation;
    series.push_back("Calculated total pressure drop, max load");
    series.push_back("Calculated total temperature drop, max load");
    EXPECT_EQ(labels(report_->getOperationData()), series);
    EXPECT_EQ(rows(report_->getOperationData())[2], "Evap.temp|\xB0" "C|-10.0");

    BVVar* pEvap = BVVar::lookupGlobal(BVStr("GLOBVAR.P_EVAP"), 1);
    pEvap->setState(2);
    report_->showPage(0);
    pEvap->setState(0);
    series.erase(series.begin() + 3);
    EXPECT_EQ(labels(report_->getOperationData()), series);
}

// The safety task's rows: the basis of the mass flow decides which inputs
// stand between it and the designed mass flow.
TEST_F(ReportData, SafetyRowsFollowTheMassFlowBasis)
{
    task("TASK_SAFETY");
    struct Case {
        const char* basis;
        std::vector<std::string> inputs;
    };
    const Case cases[] = {
        {"VESSEL", {"Length of vessel", "Diameter of vessel"}},
        {"VESSELAREA", {"Area of vessel"}},
        {"VOLUMEFLOW", {"Volumeflow"}},
        {"COMPRESSOR",
         {"Cylinder capacity of compressor", "Compressor revolutions", "Volumetric efficiency"}},
        {"MASSFLOW", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basis);
        setValue("SAFETY.FLAG_SF_MASS", c.basis);
        report_->showPage(0);
        std::vector<std::string> expected = {"Give massflow by:"};
        expected.insert(expected.end(), c.inputs.begin(), c.inputs.end());
        for (const char* after : {"Designed massflow", "Set pressure", "Max pressure",
                                  "Back pressure", "Inlet temperature"})
            expected.emplace_back(after);
        EXPECT_EQ(labels(report_->getOperationData()), expected);
        EXPECT_EQ(labels(report_->getSystemData()),
                  (std::vector<std::string>{"Refrigerant", "Selected task", "Standard"}));
    }
}

// One section at most: the chosen valve with its sizes, its capacity and its
// settings; without a choice the first size with its type's name only. A
// choice past the end of the array counts as none, and an empty array gives
// no section.
TEST_F(ReportData, SafetyValveSectionByTheChoice)
{
    task("TASK_SAFETY");
    struct Case {
        int arraySize;
        int select;
        std::vector<std::string> section;  // title, then the rows
    };
    const Case cases[] = {
        {3, 1, {"Component:  QAT-20", "Size||DN20", "Size, inch||3/4", "Valve massflow capacity|kg/h|"}},
        {3, -1, {"Component:  QAT"}},
        {3, 3, {"Component:  QAT"}},
        {3, 99, {"Component:  QAT"}},
        {0, -1, {}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.arraySize) + " sizes, SELECT " + std::to_string(c.select));
        store_ = std::make_unique<StoreScope>();
        task("TASK_SAFETY");
        for (const char* kompid : {"QAT-15", "QAT-20", "QAT-25"})
            if (QVListStore::getStructArr()->count() < c.arraySize) listed(kompid);
        setValue("SAFETY.SELECT", std::to_string(c.select).c_str());
        setValue("SAFETY.SF_ERR_R", "1");
        setValue("SAFETY.SF_CAPACITY", "1290");
        report_->showPage(0);
        EXPECT_EQ(report_->pageCount(), 1);
        const int sections = report_->count() - 4;
        ASSERT_EQ(sections, c.section.empty() ? 0 : 1);
        EXPECT_EQ(report_->reportedStructs().count(), sections);
        if (!sections) continue;
        GRSheet* sheet = report_->componentSheet(0);
        std::vector<std::string> section = {lineTexts(sheet, 0)[0]};
        for (const std::string& row : rows(sheet)) section.push_back(row);
        // The capacity's value depends on the display unit; its label and
        // unit are what counts here.
        if (section.size() > 3) section[3] = section[3].substr(0, section[3].rfind('|') + 1);
        section.resize(std::min<std::size_t>(section.size(), 4));
        EXPECT_EQ(section, c.section);
    }
}

// The chosen valve's refrigerant feedback: 1 is no message, anything else
// the line of "ERR_REFRIG" with its number.
TEST_F(ReportData, SafetyValveRefrigerantLine)
{
    task("TASK_SAFETY");
    listed("QAT-25");
    setValue("SAFETY.SELECT", "0");
    for (const char* feedback : {"1", "0"}) {
        SCOPED_TRACE(feedback);
        setValue("SAFETY.SF_ERR_R", feedback);
        report_->showPage(0);
        const std::vector<std::string> lines = rows(report_->componentSheet(0));
        ASSERT_FALSE(lines.empty());
        const bool refrigLine = lines.back() == "The component does not suit the refrigerant";
        EXPECT_EQ(refrigLine, std::string(feedback) == "0");
    }
}

// The tube line of a series task: six components a chunk, symbols above
// identifiers; identifiers cut to 12 characters.
TEST_F(ReportData, TubeLineInChunksOfSix)
{
    task("TASK_SERIES");
    listMany(7);
    BVStruct* first = QVListStore::getStructArr()->getAt(0);
    BVStruct* second = QVListStore::getStructArr()->getAt(1);
    first->lookupField(BVStr("KOMPID"), 1)->setCValueNoAction(BVStr("ABCDEFGHIJKL"));
    second->lookupField(BVStr("KOMPID"), 1)->setCValueNoAction(BVStr("ABCDEFGHIJKLM"));
    report_->showPage(0);

    GRSheet* tube = report_->getTubeLine();
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(lineTexts(tube, 0)[0], "Tube line");
    auto* table = static_cast<GRTable*>(tube->getCellComp(1, 0));
    ASSERT_EQ(table->classId(), GR_TABLE);
    ASSERT_EQ(table->count(), 24);
    std::vector<std::string> cells;
    for (int i = 0; i < table->count(); ++i) {
        GRComp* c = table->getComp(i);
        if (c->getTextObject())
            cells.emplace_back(c->getTextObject()->getText());
        else
            cells.emplace_back(c->getMode() == 1 ? "." : "S");  // spacer or symbol
    }
    EXPECT_EQ(cells, (std::vector<std::string>{
                         "S", "S", "S", "S", "S", "S",
                         "ABCDEFGHIJKL", "ABCDEFGHI...", "C3", "C4", "C5", "C6",
                         "S", ".", ".", ".", ".", ".",
                         "C7", ".", ".", ".", ".", "."}));
}

// A type whose symbol and the symbol "GENERIC" both are missing gets an
// empty cell of 1 by 1.
TEST_F(ReportData, TubeLineWithoutAnySymbolKeepsAnEmptyCell)
{
    task("TASK_SERIES");
    listMany(1);
    const std::string symbol = "SYM_STOP";  // the symbol of "TUW straight"
    GRNamed* stop = GRNamed::lookup(BVStr(symbol.c_str()), 0);
    GRNamed* generic = GRNamed::lookup(BVStr("GENERIC"), 0);
    ASSERT_TRUE(stop && generic);
    // Both are taken out of the register for the test and put back after.
    std::unique_ptr<GRComp> stopCopy(stop->copyComp(nullptr));
    std::unique_ptr<GRComp> genericCopy(generic->copyComp(nullptr));
    delete stop;
    delete generic;
    report_->showPage(0);
    auto restore = [](const char* name, GRComp* copy) {
        auto* named = new GRNamed(BVStr(name));
        auto* group = static_cast<GRGroup*>(copy);
        while (group->count() > 0) named->addComp(group->getComp(0));
    };
    restore(symbol.c_str(), stopCopy.get());
    restore("GENERIC", genericCopy.get());

    auto* table = static_cast<GRTable*>(report_->getTubeLine()->getCellComp(1, 0));
    GRComp* cell = table->getComp(0);
    int x1, y1, x2, y2;
    ASSERT_TRUE(cell->getLocalBBox(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<int>({x2 - x1, y2 - y1}), std::vector<int>({1, 1}));
    EXPECT_EQ(cell->getMode(), 1);
    EXPECT_EQ(table->getComp(6)->getTextObject()->getText(), std::string("C1"));
}

} // namespace
