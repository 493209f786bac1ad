// The variable rows of the report's sheets: label, unit, value and second
// value in their columns, edit fields, dashes, line insets, and the lines
// hidden and valueless variables leave.
#include "ReportTestSupport.h"

#include "GRSheet.h"
#include "GRText.h"

#include "BVErrZel.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ReportRows : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        static bool made = false;
        if (!made) {
            made = true;
            for (const char* line : {"* T_STRUCT RPTROWS s_p * * * {Report row tests}",
                                     "RPTROWS T_TEMP FIRST s_p -10 -80 150 {First temperature}",
                                     "RPTROWS T_TEMP SECOND s_p 25 -80 150 {Second temperature}"})
                BVVar::parseFromString(BVStr(line));
        }
        first_ = BVVar::lookupGlobal(BVStr("RPTROWS.FIRST"), 1);
        sheet_.reset(report_->makeDataSheet(nullptr, 4, 4));
    }
    void TearDown() override
    {
        first_->setShown(1);
        first_->setState(0);
        sheet_.reset();
        ReportTest::TearDown();
    }

    int classAt(int line, int column)
    {
        GRComp* comp = sheet_->getCellComp(line, column);
        return comp ? comp->classId() : -1;
    }

    BVVar* first_ = nullptr;
    std::unique_ptr<GRSheet> sheet_;
};

// Label, unit when asked for, then the values from the next column on; an
// edit field (an ornamented text) when editable, a dash for every value in
// the rows without values; a second path that names nothing adds nothing.
TEST_F(ReportRows, CellsFollowUnitSecondVariableAndEditing)
{
    struct Case {
        int withUnit;
        const char* second;
        int editable;
        bool values;
        std::vector<std::string> texts;
        std::vector<int> classes;
    };
    const int text = GR_TEXT;
    const int field = GR_TEXTORNAMENTED;
    const Case cases[] = {
        {0, nullptr, 0, true, {"First temperature", "-10.0", "", ""}, {text, text, -1, -1}},
        {1, nullptr, 0, true, {"First temperature", "\xB0" "C", "-10.0", ""}, {text, text, text, -1}},
        {1, "RPTROWS.SECOND", 0, true, {"First temperature", "\xB0" "C", "-10.0", "25.0"},
         {text, text, text, text}},
        {1, "RPTROWS.MISSING", 0, true, {"First temperature", "\xB0" "C", "-10.0", ""},
         {text, text, text, -1}},
        {1, "", 0, true, {"First temperature", "\xB0" "C", "-10.0", ""}, {text, text, text, -1}},
        {0, "RPTROWS.SECOND", 1, true, {"First temperature", "-10.0", "25.0", ""},
         {text, field, field, -1}},
        {1, "RPTROWS.SECOND", 1, false, {"First temperature", "\xB0" "C", "-", "-"},
         {text, text, text, text}},
        {0, nullptr, 1, false, {"First temperature", "-", "", ""}, {text, text, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.withUnit) + " " + (c.second ? c.second : "null") + " " +
                     std::to_string(c.editable) + (c.values ? " values" : " dashes"));
        sheet_->clearAllCells();
        const int records = BVErrZel::fatalCount() + BVErrZel::warningCount();
        int row = 2;
        if (c.values)
            report_->addVarRow(sheet_.get(), row, c.withUnit, "RPTROWS.FIRST", c.second, c.editable);
        else
            report_->addVarRowNoValue(sheet_.get(), row, c.withUnit, "RPTROWS.FIRST", c.second,
                                      c.editable);
        EXPECT_EQ(row, 3);
        EXPECT_EQ(lineTexts(sheet_.get(), 2), c.texts);
        EXPECT_EQ((std::vector<int>{classAt(2, 0), classAt(2, 1), classAt(2, 2), classAt(2, 3)}),
                  c.classes);
        EXPECT_EQ(BVErrZel::fatalCount() + BVErrZel::warningCount(), records);
    }
}

// Line 1 gets the inset 2, every other line the report's line inset (0).
TEST_F(ReportRows, LineInsets)
{
    EXPECT_EQ(report_->getLineInset(), 0);
    for (int line = 0; line < 4; ++line) sheet_->setLineInsetAt(line, 7);
    for (int line = 0; line < 4; ++line) {
        int row = line;
        report_->addVarRow(sheet_.get(), row, 0, "RPTROWS.FIRST", nullptr, 0);
    }
    std::vector<int> insets;
    for (int line = 0; line < 4; ++line) insets.push_back(sheet_->getLine(line)->inset);
    EXPECT_EQ(insets, (std::vector<int>{0, 2, 0, 0}));
}

// A hidden variable leaves its line alone; one without a value empties the
// line's first two cells and sets its inset, and the next row takes the same
// line; a path that names no variable is reported and changes nothing.
TEST_F(ReportRows, HiddenValuelessAndUnknownVariables)
{
    auto fill = [&](int line) {
        for (int column = 0; column < 3; ++column)
            sheet_->setCellComp(line, column, grAddText(nullptr, "old", nullptr));
        sheet_->setLineInsetAt(line, 7);
    };

    fill(2);
    first_->setShown(0);
    int row = 2;
    report_->addVarRow(sheet_.get(), row, 1, "RPTROWS.FIRST", nullptr, 0);
    report_->addVarRowNoValue(sheet_.get(), row, 1, "RPTROWS.FIRST", nullptr, 0);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(lineTexts(sheet_.get(), 2), (std::vector<std::string>{"old", "old", "old", ""}));
    EXPECT_EQ(sheet_->getLine(2)->inset, 7);

    first_->setShown(1);
    first_->setState(2);
    report_->addVarRow(sheet_.get(), row, 1, "RPTROWS.FIRST", nullptr, 0);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(lineTexts(sheet_.get(), 2), (std::vector<std::string>{"", "", "old", ""}));
    EXPECT_EQ(sheet_->getLine(2)->inset, 0);
    report_->addVarRow(sheet_.get(), row, 1, "RPTROWS.SECOND", nullptr, 0);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(lineTexts(sheet_.get(), 2),
              (std::vector<std::string>{"Second temperature", "\xB0" "C", "25.0", ""}));

    fill(3);
    const int fatals = BVErrZel::fatalCount();
    report_->addVarRow(sheet_.get(), row, 1, "RPTROWS.MISSING", nullptr, 0);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 1);
    EXPECT_EQ(count("Unknown variable: RPTROWS.MISSING"), 1);
    EXPECT_EQ(lineTexts(sheet_.get(), 3), (std::vector<std::string>{"old", "old", "old", ""}));
    EXPECT_EQ(sheet_->getLine(3)->inset, 7);
}

} // namespace
