// The single-component table: result columns with their headers, units and
// styles, columns that do not apply, the calculation basis, the size choices,
// the type header, the option row and the copying of the option values.
#include "TaskPagesSupport.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRHGrid.h"
#include "GRText.h"
#include "QVSingleTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kHeaders = {"Name",      "Size",     "dp 100%",  "dt 100%",
                                           "opening",   "Turn",     "info",     "Load part",
                                           "Vel 100%",  "Vel part", "Status"};

class SingleTableTest : public TaskPageTest {
protected:
    void SetUp() override
    {
        TaskPageTest::SetUp();
        // The page stands for a line of a plant, as the user comes to it.
        select("SYSTEM_FLOOD", "LINE_LIQUID_WITH", "R717");
    }
    void TearDown() override
    {
        table_.reset();
        TaskPageTest::TearDown();
    }

    // The type chosen, its list generated and the table rebuilt.
    std::vector<BVStruct*> choose(const char* type)
    {
        selectTask("TASK_SINGLE", type);
        std::vector<BVStruct*> list = generate();
        rebuild();
        return list;
    }
    void rebuild()
    {
        if (!table_) table_ = std::make_unique<QVSingleTable>(nullptr, 10, 10);
        table_->layout();
    }

    GRTable* results() const { return table_->getResultTable(); }
    // The texts of one line of the result table (0 headers, 1 units, then
    // one line per structure).
    std::vector<std::string> line(int i) const
    {
        std::vector<std::string> texts;
        const int n = results()->getColumnCount();
        for (int c = 0; c < n; ++c) texts.push_back(textOf(results()->getComp(i * n + c)));
        return texts;
    }
    std::vector<std::string> lineStyles(int i) const
    {
        std::vector<std::string> styles;
        const int n = results()->getColumnCount();
        for (int c = 0; c < n; ++c) styles.push_back(styleOf(results()->getComp(i * n + c)));
        return styles;
    }
    static std::string value(const char* path) { return BVVar::lookupValue(BVStr(path)); }
    static BVVar* var(const char* path) { return BVVar::lookupGlobal(BVStr(path), 1); }

    std::unique_ptr<QVSingleTable> table_;
};

// A stop valve of twelve sizes (DN 15 to 200 in the catalogue): a header
// line, a unit line and one line per size in the order of the sizes; the
// first line green but its status, the status red in every line.
TEST_F(SingleTableTest, OneResultLinePerSizeUnderHeadersAndUnits)
{
    ASSERT_NE(loadShipped(), nullptr);
    std::vector<BVStruct*> list = choose("TUW straight");
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(QVSingleTable::instance(), table_.get());
    ASSERT_EQ(results()->getColumnCount(), 11);
    ASSERT_EQ(results()->count(), 11 * 14);
    EXPECT_EQ(line(0), kHeaders);
    std::vector<std::string> units;
    for (const QVSingleTable::Column& c : QVSingleTable::columns) {
        units.push_back(var((std::string("THESTRUCT.") + c.field).c_str())->getUnit());
    }
    EXPECT_EQ(line(1), units);
    EXPECT_EQ(line(2)[0], "TUWS-15");
    EXPECT_EQ(line(2)[1], "DN15");
    EXPECT_EQ(line(13)[0], "TUWS-200");
    std::vector<std::string> first(11, "GREENTEXT");
    first[10] = "RED_TEXT";
    EXPECT_EQ(lineStyles(2), first);
    for (int i = 3; i < 14; ++i) EXPECT_EQ(lineStyles(i)[10], "RED_TEXT") << i;
    EXPECT_NE(lineStyles(3)[0], "GREENTEXT");
    EXPECT_EQ(results()->getGrid(), 3);
    // The figure of the first size; the notice directly above the results.
    EXPECT_GT(table_->getFigureCell()->count(), 0);
    EXPECT_EQ(table_->getComp(table_->count() - 1), results());
    EXPECT_EQ(table_->getComp(table_->count() - 2), table_->getNotice());
    // The page's own hint: its rows are not edited by a click nor removed by
    // dragging, as the series page's are.
    loadShippedLanguage();
    rebuild();
    const std::string hint = textOf(table_->getNotice());
    EXPECT_EQ(hint, BVMLing::defaultTextOrId("TXT_SNGL_HINT"));
    EXPECT_NE(hint, BVMLing::defaultTextOrId("TXT08"));
    EXPECT_EQ(hint.find("drag"), std::string::npos) << hint;
    EXPECT_EQ(hint.find("edit"), std::string::npos) << hint;
}

// A result that does not apply to one structure removes its column from
// every line; when that is the status, the red goes to the new last column.
TEST_F(SingleTableTest, AResultHiddenInOneStructureRemovesItsColumn)
{
    ASSERT_NE(loadShipped(), nullptr);
    std::vector<BVStruct*> list = choose("TUW straight");
    put(list[3], "DT_MAXLOAD", "-9999", 2);
    rebuild();
    std::vector<std::string> headers = kHeaders;
    headers.erase(headers.begin() + 3);
    ASSERT_EQ(results()->getColumnCount(), 10);
    EXPECT_EQ(line(0), headers);
    EXPECT_EQ(line(1).size(), 10u);

    put(list[0], "STATUS", "-", 2);
    rebuild();
    headers.pop_back();
    EXPECT_EQ(line(0), headers);
    EXPECT_EQ(lineStyles(2).back(), "RED_TEXT");
    EXPECT_EQ(lineStyles(2)[0], "GREENTEXT");
    EXPECT_EQ(lineStyles(5).back(), "RED_TEXT");
}

// The status column shows the codes of the error bits, written into STATUS
// at the rebuild; a component without an error keeps its status.
TEST_F(SingleTableTest, StatusShowsTheErrorCodes)
{
    ASSERT_NE(loadShipped(), nullptr);
    std::vector<BVStruct*> list = choose("TUW straight");
    put(list[0], "ERR", "0");
    put(list[0], "ERR_REFRIG", "0");
    // Codes of an earlier calculation are not shown once they are gone.
    put(list[0], "STATUS", "T<");
    put(list[1], "ERR", "48");  // 0x10 temperature and 0x20 pressure below minimum
    put(list[1], "ERR_REFRIG", "0");
    rebuild();
    EXPECT_EQ(line(2)[10], "");
    EXPECT_STREQ(list[0]->getFieldValue(BVStr("STATUS")), "");
    EXPECT_EQ(line(3)[10], "T<  P<");
    EXPECT_STREQ(list[1]->getFieldValue(BVStr("STATUS")), "T<  P<");
}

// A structure that lacks a column's field shows "?" in that cell; the
// column stays for the others.
TEST_F(SingleTableTest, AStructureWithoutAColumnsFieldShowsAQuestionMark)
{
    ASSERT_NE(loadShipped(), nullptr);
    std::vector<BVStruct*> list = choose("TUW straight");
    delete list[1]->lookupField(BVStr("INFO_MAXREC"), 1);
    rebuild();
    ASSERT_EQ(results()->getColumnCount(), 11);
    EXPECT_EQ(line(3)[6], "?");
    EXPECT_EQ(line(2)[6], list[0]->getFieldValue(BVStr("INFO_MAXREC")));
}

// Only the input of the chosen basis can be edited: the others are grey and
// open no editor; the chosen row is drawn selected. A basis that is none of
// the choices selects no row and leaves all three grey.
TEST_F(SingleTableTest, OnlyTheChosenBasisIsEditable)
{
    ASSERT_NE(loadShipped(), nullptr);
    const char* const inputs[] = {"SINGLEVAR.BASE_DP", "SINGLEVAR.BASE_VEL", "SINGLEVAR.BASE_DN"};
    const struct {
        const char* based;
        int chosen;
    } cases[] = {{"BASE_DP", 0}, {"BASE_VEL", 1}, {"BASE_DN", 2}, {"BASE_WHAT", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.based);
        putGlobal("SINGLEVAR.KEY_BASED", c.based);
        choose("TUW straight");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(table_->getBasisRow(i)->getFashion(), i == c.chosen ? 2 : 0) << i;
            EXPECT_EQ(var(inputs[i])->getState(), i == c.chosen ? 0 : 1) << i;
        }
    }
    // A click on a basis row chooses it.
    GRBinding* row = GRBinding::lookup(table_->getBasisRow(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getAction(), BVAction::lookup("ACTION_RADIO_SINGLE"));
    EXPECT_STREQ(row->getClickArg(), "BASE_VEL");
}

// The sizes offered are the standard sizes the type covers (tubes: DN 10 to
// 300); the size given is taken to the smallest standard size of at least
// 0.99 times it, which the size's action writes back.
TEST_F(SingleTableTest, SizeChoicesAndTheSizeGiven)
{
    ASSERT_NE(loadShipped(), nullptr);
    const struct {
        const char* given;
        const char* dnBefore;
        const char* dn;
        const char* sizeAfter;
    } cases[] = {
        {"10", "DN10", "DN10", "10"},
        {"10.05", "DN50", "DN10", "10"},  // 0.99 x 10.05 = 9.95
        {"10.2", "DN10", "DN15", "15"},   // 0.99 x 10.2 = 10.1
        {"300", "DN10", "DN300", "300"},
        // Above every size: no size, which BASE_SIZE (at least 0) refuses.
        {"5000", "DN10", "DN-9999", "5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        putGlobal("SINGLEVAR.BASE_SIZE", c.given);
        putGlobal("SINGLEVAR.BASE_DN", c.dnBefore);
        choose("TUBH");
        EXPECT_EQ(value("SINGLEVAR.BASE_DN"), c.dn);
        EXPECT_EQ(value("SINGLEVAR.BASE_SIZE"), c.sizeAfter);
    }
    BVEnum* dn = BVEnum::lookupGlobal(BVStr("SINGLEVAR.BASE_DN"));
    std::vector<std::string> offered;
    for (int i = 0; i < dn->getChoiceCount(); ++i) offered.push_back(dn->getChoice(i));
    EXPECT_EQ(offered, (std::vector<std::string>{"DN10", "DN15", "DN20", "DN25", "DN32", "DN40",
                                                 "DN50", "DN65", "DN80", "DN100", "DN125",
                                                 "DN150", "DN200", "DN250", "DN300"}));
    // No type: no choices, the value stays.
    putGlobal("SINGLEVAR.BASE_DN", "DN40");
    choose("NONE");
    EXPECT_EQ(dn->getChoiceCount(), 0);
    EXPECT_EQ(value("SINGLEVAR.BASE_DN"), "DN40");
}

TEST_F(SingleTableTest, TypeHeaderShowsTheTypeAndItsText)
{
    ASSERT_NE(loadShipped(), nullptr);
    loadShippedLanguage();
    choose("TUW straight");
    EXPECT_EQ(textsOf(table_->getTypeNameCell()), std::vector<std::string>{"TUW straight"});
    EXPECT_EQ(textsOf(table_->getTypeTextCell()),
              std::vector<std::string>{"Stop valve TUW, straight"});

    // No type: no name, the text of "NONE", no results and no option.
    choose("NONE");
    EXPECT_EQ(table_->getTypeNameCell()->count(), 0);
    EXPECT_EQ(textsOf(table_->getTypeTextCell()),
              std::vector<std::string>{BVMLing::lookup("NONE")->getDefaultText()});
    EXPECT_EQ(results()->count(), 0);
    EXPECT_EQ(table_->getOptionTable()->count(), 0);
    EXPECT_EQ(table_->getFigureCell()->count(), 0);
}

// A type the catalogue does not know: no size choices, the size kept, its
// name shown, dashes for its text, and no size suits.
TEST_F(SingleTableTest, AnUnknownTypeShowsDashes)
{
    ASSERT_NE(loadShipped(), nullptr);
    putGlobal("SINGLEVAR.BASE_DN", "DN40");
    choose("NO SUCH TYPE");
    EXPECT_EQ(BVEnum::lookupGlobal(BVStr("SINGLEVAR.BASE_DN"))->getChoiceCount(), 0);
    EXPECT_EQ(value("SINGLEVAR.BASE_DN"), "DN40");
    EXPECT_EQ(textsOf(table_->getTypeNameCell()), std::vector<std::string>{"NO SUCH TYPE"});
    EXPECT_EQ(textsOf(table_->getTypeTextCell()), std::vector<std::string>{"----"});
    EXPECT_EQ(results()->count(), 11);
    EXPECT_EQ(styleOf(results()->getComp(0)), "RED_TEXT");
}

// A type whose list came out empty says so in red in the first cell.
TEST_F(SingleTableTest, AnEmptyListSaysNoSizeSuits)
{
    ASSERT_NE(loadShipped(), nullptr);
    loadShippedLanguage();
    selectTask("TASK_SINGLE", "TUW straight");
    generate();
    keepFirst(0);
    rebuild();
    ASSERT_EQ(results()->count(), 11);
    EXPECT_EQ(textOf(results()->getComp(0)), BVMLing::lookup("TXT_OUT_OF_RANGE")->getText());
    EXPECT_EQ(styleOf(results()->getComp(0)), "RED_TEXT");
    EXPECT_EQ(textOf(results()->getComp(10)), "");
    EXPECT_EQ(results()->getGrid(), 0);
    EXPECT_EQ(table_->getOptionTable()->count(), 0);
}

// The option row offers the first setting of the type the user may change
// on this page (the fields of its sheet, and the check valves' opening
// pressure or spring); the straight and angle MUV offer none.
TEST_F(SingleTableTest, OptionRowOffersTheTypesFirstSetting)
{
    ASSERT_NE(loadShipped(), nullptr);
    const struct {
        const char* type;
        const char* option;
    } cases[] = {
        {"TUBH", "SINGLEVAR.TUBELEN"},      {"MUV-L", "SINGLEVAR.OPENING"},
        {"MUV straight", nullptr},          {"MUV angle", nullptr},
        {"DUL", "SINGLEVAR.KVX_PMAX"},      {"DUP", "SINGLEVAR.KVX_OFFSET"},
        {"ZOH", "SINGLEVAR.DPOPEN"},        {"BQ+CUZS", "SINGLEVAR.SPRING_TYPE"},
        {"TUW straight", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        choose(c.type);
        GRTable* option = table_->getOptionTable();
        if (!c.option) {
            EXPECT_EQ(option->count(), 0);
            continue;
        }
        ASSERT_EQ(option->count(), 3);
        GRBinding* edit = GRBinding::lookup(option->getComp(1));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isEditable());
        EXPECT_EQ(edit->getVar(), var(c.option));
        EXPECT_EQ(textOf(option->getComp(0)), var(c.option)->getDescrText());
        EXPECT_EQ(textOf(option->getComp(2)), var(c.option)->getUnit());
    }
}

// The opening pressures offered are the kontra sheet's header cells; a value
// that is none of them becomes the entry at count / 2.
struct KontraCase {
    const char* name;
    const char* header;  // the pressures of the header line; null: no header line
    const char* before;
    std::vector<std::string> offered;
    const char* after;
};

class OpeningPressureTest : public SingleTableTest, public testing::WithParamInterface<KontraCase> {
};

TEST_P(OpeningPressureTest, OfferedFromTheKontraHeader)
{
    const KontraCase& c = GetParam();
    std::string kontra = "0\tCheck valves\n\tKKONTRA\n";
    if (c.header) {
        std::string row;
        for (const char* p = c.header; p; p = std::strchr(p + 1, '\t')) row += "\t2.5";
        kontra += std::string("\nKOMPID\t") + c.header;
        for (const char* valve : {"ZOH-25", "ZOH-50", "ZOH-80"}) kontra += std::string("\n") + valve + row;
        kontra += "\n";
    }
    sheets_["kontra"] = kontra;
    ASSERT_NE(loadSmall(), nullptr);
    putGlobal("SINGLEVAR.DPOPEN", c.before);
    selectTask("TASK_SINGLE", "ZOH");
    std::vector<BVStruct*> list = generate();
    ASSERT_FALSE(list.empty());
    // The check valve's sheet carries its opening pressure.
    list[0]->lookupField(BVStr("DPOPEN"), 1)->setFlags(1);
    rebuild();
    EXPECT_EQ(value("SINGLEVAR.DPOPEN"), c.after);
    std::vector<std::string> offered;
    if (BVList<BVStr>* texts = var("SINGLEVAR.DPOPEN")->getTextList()) {
        for (int i = 0; i < texts->count(); ++i) offered.push_back(texts->operator[](i).getCValue());
    }
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(table_->getOptionTable()->count(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Kontra, OpeningPressureTest,
    testing::Values(
        KontraCase{"ThreeValueNotAmongThem", "0.05\t0.1\t0.3", "0.2", {"0.05", "0.1", "0.3"}, "0.1"},
        KontraCase{"FourValueNotAmongThem", "0.05\t0.1\t0.2\t0.3", "0.15",
                   {"0.05", "0.1", "0.2", "0.3"}, "0.2"},
        KontraCase{"FiveValueNotAmongThem", "0.05\t0.1\t0.2\t0.3\t0.5", "1",
                   {"0.05", "0.1", "0.2", "0.3", "0.5"}, "0.2"},
        KontraCase{"OneValueNotAmongThem", "0.3", "0.05", {"0.3"}, "0.3"},
        KontraCase{"ThreeValueAmongThem", "0.05\t0.1\t0.3", "0.3", {"0.05", "0.1", "0.3"}, "0.3"},
        KontraCase{"NoHeaderLine", nullptr, "0.2", {}, "0.2"}),
    [](const testing::TestParamInfo<KontraCase>& info) { return std::string(info.param.name); });

// The option values reach the structures the list was generated with: the
// spring type by assignment, the set pressure and offset as they are stored,
// silently, though the option row shows the spring type alone.
TEST_F(SingleTableTest, OptionValuesAreCopiedIntoEveryStructure)
{
    ASSERT_NE(loadShipped(), nullptr);
    putGlobal("SINGLEVAR.SPRING_TYPE", "HARD");
    putGlobal("SINGLEVAR.KVX_PMAX", "4");
    putGlobal("SINGLEVAR.KVX_OFFSET", "0.8");
    std::vector<BVStruct*> list = choose("BQ+CUZS");
    ASSERT_GT(list.size(), 1u);
    EXPECT_EQ(table_->getOptionTable()->count(), 3);
    std::vector<int> springChanges, pmaxChanges;
    for (BVStruct* s : list) {
        springChanges.push_back(s->lookupField(BVStr("SPRING_TYPE"), 1)->getChangeCount());
        pmaxChanges.push_back(s->lookupField(BVStr("KVX_PMAX"), 1)->getChangeCount());
    }
    table_->syncOptionFields();
    for (std::size_t i = 0; i < list.size(); ++i) {
        BVStruct* s = list[i];
        EXPECT_STREQ(s->getFieldValue(BVStr("SPRING_TYPE")), "HARD");
        EXPECT_STREQ(s->getFieldValue(BVStr("KVX_PMAX")), "4");
        EXPECT_STREQ(s->getFieldValue(BVStr("KVX_OFFSET")), "0.8");
        EXPECT_GT(s->lookupField(BVStr("SPRING_TYPE"), 1)->getChangeCount(), springChanges[i]);
        EXPECT_EQ(s->lookupField(BVStr("KVX_PMAX"), 1)->getChangeCount(), pmaxChanges[i]);
    }
    setFieldInAllStructs("SP_TURN", "3");
    for (BVStruct* s : list) EXPECT_STREQ(s->getFieldValue(BVStr("SP_TURN")), "3");
}

}  // namespace
