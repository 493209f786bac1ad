// The component sections of the report: title, size rows of fittings and
// other components, settable parameters, the results at maximum load and
// the error and warning lines.
#include "ReportTestSupport.h"

#include "GRSheet.h"
#include "UIProp.h"

#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ReportComponents : public ReportTest {
protected:
    void put(BVStruct* s, const char* member, const char* value)
    {
        BVVar::skipNextRangeCheck();
        s->lookupField(BVStr(member), 1)->setCValueNoAction(BVStr(value));
    }
    // The section of component i after a build of the series task.
    std::vector<std::string> section(int i)
    {
        report_->showPage(0);
        GRSheet* sheet = report_->componentSheet(i);
        std::vector<std::string> out = {lineTexts(sheet, 0)[0]};
        for (const std::string& row : rows(sheet)) out.push_back(row);
        return out;
    }
    std::vector<std::string> labels(int i)
    {
        std::vector<std::string> out;
        for (const std::string& row : section(i)) out.push_back(row.substr(0, row.find('|')));
        out.erase(out.begin());
        return out;
    }
};

// "3. Component:  <identifier> <type's text>".
TEST_F(ReportComponents, TitleNamesPositionIdentifierAndType)
{
    task("TASK_SERIES");
    listed("TUBH-50");
    listed("B90-50");
    listed("TUWS-50");
    EXPECT_EQ(section(2)[0], "3. Component:  TUWS-50 Stop valve TUW, straight");
}

// A fitting's sizes are its inlet and outlet; a pipe adds its velocity; a
// type that is both gets both. Settable parameters that apply follow the
// sizes; the identifier is never a row.
TEST_F(ReportComponents, RowsOfFittingsPipesAndOtherComponents)
{
    task("TASK_SERIES");
    struct Case {
        const char* kompid;
        const char* type;  // given to TYPEID after the catalogue's, or null
        std::vector<std::string> labels;
    };
    const std::vector<std::string> results = {"Max load info", "Calculated pressure drop, max load",
                                              "Calculated temperature drop, max load"};
    auto with = [&](std::vector<std::string> head, std::vector<std::string> tail = {}) {
        head.insert(head.end(), results.begin(), results.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Case cases[] = {
        {"B90-80", nullptr, with({"Size", "Size, inch"})},
        {"TUBH-80", nullptr, with({"Size", "Size, inch", "Tube length"})},
        {"HPIPE-80", nullptr, with({"Size", "Size, inch", "Tube length"}, {"Calculated velocity, max load"})},
        {"FITUP-80x100", nullptr, with({"Inlet size", "Outlet size"})},
        {"FITUP-80x100", "PIPEFIT", with({"Inlet size", "Outlet size"}, {"Calculated velocity, max load"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kompid + std::string(c.type ? " as " : "") + (c.type ? c.type : ""));
        store_ = std::make_unique<StoreScope>();
        task("TASK_SERIES");
        BVStruct* s = listed(c.kompid);
        if (c.type) put(s, "TYPEID", c.type);
        EXPECT_EQ(labels(0), c.labels);
    }
}

// A settable parameter that does not apply to the component, or is not
// shown, takes no line.
TEST_F(ReportComponents, SettableParametersThatDoNotApplyOrAreHiddenTakeNoLine)
{
    task("TASK_SERIES");
    BVStruct* valve = listed("MUVS-50");
    const std::vector<std::string> all = labels(0);
    ASSERT_GE(all.size(), 4u);
    ASSERT_EQ(all[2], "Valve opening");  // after the two sizes

    BVVar* opening = valve->lookupField(BVStr("OPENING"), 1);
    opening->setFlags(0);
    std::vector<std::string> expected = all;
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(labels(0), expected);

    opening->setFlags(1);
    opening->setShown(0);
    EXPECT_EQ(labels(0), expected);
    opening->setShown(1);
}

// Withdrawn results (the bit 4096) keep their labels and units and show "-".
TEST_F(ReportComponents, WithdrawnResultsShowDashes)
{
    task("TASK_SERIES");
    BVStruct* bend = listed("B90-80");
    put(bend, "DP_MAXLOAD", "0.0023");
    put(bend, "DT_MAXLOAD", "0.02");
    put(bend, "ERR", "4096");
    const std::vector<std::string> rows = section(0);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[4], "Calculated pressure drop, max load|bar|-");
    EXPECT_EQ(rows[5], "Calculated temperature drop, max load|K|-");
}

// At most four error and warning lines, in the order of the table; the
// refrigerant line names the low four bits of ERR_REFRIG, whose other bits
// count as further flags.
TEST_F(ReportComponents, ErrorAndWarningLines)
{
    struct Case {
        int err;
        int refrig;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, 0, {}},
        // ERR_T_LOW, ERR_P_LOW, ERR_DP_HIGH, ERR_FLASH, WARN_VEL_LOW, WARN_DIFF_SIZE.
        {16 | 32 | 2048 | 2 | 8192 | 32768, 0,
         {"Temperature below minimum", "Pressure below minimum", "DP above maximum",
          "Flash gas: the liquid boils in the component"}},
        {8, 3, {"Not approved for the refrigerant (code 3)"}},
        // 35 = 32 (ERR_P_LOW) + 3.
        {8, 35, {"Pressure below minimum", "Not approved for the refrigerant (code 3)"}},
        {0, 35, {"Pressure below minimum"}},
        // A key without text shows itself.
        {8, 9, {"ERR_REFRIG9"}},
        {16384, 0, {"Velocity above recommended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ERR " + std::to_string(c.err) + ", ERR_REFRIG " + std::to_string(c.refrig));
        store_ = std::make_unique<StoreScope>();
        task("TASK_SERIES");
        BVStruct* bend = listed("B90-80");
        put(bend, "ERR", std::to_string(c.err).c_str());
        put(bend, "ERR_REFRIG", std::to_string(c.refrig).c_str());
        const std::vector<std::string> rows = section(0);
        const std::vector<std::string> lines(rows.begin() + 6, rows.end());
        EXPECT_EQ(lines, c.lines);
    }
    // Error lines span the section's three columns in red.
    GRSheet* sheet = report_->componentSheet(0);
    EXPECT_EQ(sheet->getCell(6, 0)->columnSpan, 3);
    EXPECT_EQ(sheet->getCellComp(6, 0)->getStyle(), UIProp::lookup("RED_TEXT"));
}

// Line texts: 51 characters at most; "..." after a text of more than 47.
TEST_F(ReportComponents, LineTextsAreCutAt51Characters)
{
    const std::string text = "The velocity is far above the recommended value for this lin";
    ASSERT_EQ(text.size(), 60u);
    struct Case {
        std::size_t length;
        std::string expected;
    };
    const Case cases[] = {
        {47, "The velocity is far above the recommended value"},
        {48, "The velocity is far above the recommended value ..."},
        {51, "The velocity is far above the recommended value for..."},
        {60, "The velocity is far above the recommended value for..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string key = "RPT_TEXT_" + std::to_string(c.length);
        BVMLing::getOrCreate(key.c_str(), text.substr(0, c.length).c_str());
        EXPECT_EQ(appReportLineText(key.c_str()), c.expected);
    }
    // A key without a text is its own text, and stays one.
    EXPECT_EQ(appReportLineText("RPT_NO_SUCH_TEXT"), "RPT_NO_SUCH_TEXT");
    EXPECT_NE(BVMLing::lookup("RPT_NO_SUCH_TEXT"), nullptr);
}

// A component sheet used again for another component shows that one alone:
// its lines take the room the new content needs, as on a sheet never used.
TEST_F(ReportComponents, ReusedSheetShowsOnlyTheNewComponent)
{
    task("TASK_SERIES");
    BVStruct* valve = listed("MUVS-80");
    put(valve, "ERR", std::to_string(16 | 32 | 2048 | 2).c_str());
    put(valve, "KOMPID", "A-VERY-LONG-IDENTIFIER-OF-A-REGULATING-VALVE");
    listed("B90-80");
    report_->showPage(1);

    // The valve leaves the line; the bend moves to the valve's sheet.
    QVListStore::getStructArr()->removeAt(0);
    report_->showPage(1);
    GRSheet* reused = report_->componentSheet(0);
    int w0, h0;
    reused->getSize(w0, h0);
    QVReportCanvas other("REPORT_OTHER");
    other.componentSheet(0);
    other.reportComponent(0, QVListStore::getStructArr()->getAt(0));
    int w1, h1;
    other.componentSheet(0)->getSize(w1, h1);
    EXPECT_EQ(std::vector<int>({w0, h0}), std::vector<int>({w1, h1}));
    for (int line = 1; line < reused->getNLin(); ++line)
        EXPECT_EQ(reused->getCell(line, 0)->columnSpan, 1) << "line " << line;
}

} // namespace
