#include "BVDataBase.h"
#include "BVDataSheet.h"
#include "BVFil.h"
#include "BVUtil.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sheets are read through one file kind from a temporary directory holding
// the texts written by the test.
class DataSheetTest : public ::testing::Test {
protected:
    DataSheetTest() : kind(new BVFil("DS_FILE_DBA", 1, "sheet", ".dba", "File with database sheet"))
    {
        BVFil::setDirectory(1, root.path().c_str());
    }

    void writeSheet(const std::string& name, const std::string& text)
    {
        writeFileBytes(root.path() + "/" + name + ".dba", text);
    }
    void read(BVSTable& sheet, const std::string& text)
    {
        writeSheet("sheet", text);
        kind->setBaseName("sheet");
        sheet.readTabDelimited(kind.get());
    }

    ScopedErrorLog log;
    TempDir root;
    FakeDirectoryService directories{root.path()};
    ScopedDirectories scope{&directories};
    std::unique_ptr<BVFil> kind;
};

// The checksum constants are start 20011, offset 13, modulus 251 and bound
// 999999937. In "0\tAB\nC" the counted bytes are A (65) and B (66) of cell
// (0,1) with weights 0+0+1+13 = 14 and 15, and C (67) of cell (1,0) with
// weight 0+1+0+13 = 14: 20011 + 65*14 + 66*15 + 67*14 = 22849.
TEST_F(DataSheetTest, ChecksumOfWorkedExamples)
{
    ASSERT_EQ(BV_CHECKSUM_START, 20011);
    ASSERT_EQ(BV_CHECKSUM_OFFSET, 13);
    ASSERT_EQ(BV_CHECKSUM_MODULUS, 251);
    ASSERT_EQ(BV_CHECKSUM_BOUND, 999999937);
    struct Case {
        const char* what;
        std::string text;
        int checksum;
    };
    const Case cases[] = {
        {"worked example", "0\tAB\nC", 22849},
        {"the top-left cell is not covered", "123456\tAB\nC", 22849},
        {"blanks and control bytes neither count nor advance", "0\t  A \x01 B\x7f\nC",
         22849 + 127 * 16},
        {"bytes 128 to 255 do not count", "0\t\xB0" "A\xE4" "B\nC", 22849},
        {"CR LF line ends and trailing empty lines", "0\tAB\r\nC\r\n\n\t\n", 22849},
        // AB one cell to the right: weights 15 and 16.
        {"moved to the next cell", "0\t\tAB\nC", 20011 + 65 * 15 + 66 * 16 + 67 * 14},
        // An empty line before C: its weight becomes 15.
        {"an empty line inserted", "0\tAB\n\nC", 20011 + 65 * 14 + 66 * 15 + 67 * 15},
        // B changed to D (68): the sum grows by (68 - 66) * 15.
        {"a changed byte", "0\tAD\nC", 22849 + 2 * 15},
        // The first byte of cell (0, 238) has weight (0 + 0 + 238 + 13) mod 251 = 0.
        {"weights run through the modulus",
         "0" + std::string(237, '\t') + "\tA", 20011},
        {"no other cell", "0\t", 20011},
    };
    for (const Case& c : cases) {
        BVDataSheet sheet("checksum");
        read(sheet, c.text);
        EXPECT_EQ(sheet.computeChecksum(), c.checksum) << c.what;
    }
}

// A line of 75300 bytes z (122) in cell (0,1): its weights run 300 times
// through 0..250, which sum to 31375 each, so the sum passes the bound once:
// 20011 + 300 * 122 * 31375 - 999999937 = 148345074.
TEST_F(DataSheetTest, ALongLineIsReadWholeAndItsSumPassesTheBoundOnce)
{
    BVDataSheet sheet("long");
    const std::string cell(251 * 300, 'z');
    read(sheet, "0\t" + cell + "\n");
    ASSERT_EQ(sheet.columnCount(), 2);
    EXPECT_EQ(std::string(sheet.getCell(0, 1)), cell);
    EXPECT_EQ(sheet.computeChecksum(), 148345074);
}

TEST_F(DataSheetTest, HeaderTest)
{
    struct Case {
        const char* what;
        const char* text;
        int stored;
        int passes;
    };
    const Case cases[] = {
        {"stamped", "22849\tAB\nC", 22849, 1},
        {"blanks around the stamp", "  22849 \tAB\nC", 22849, 1},
        {"another number", "22848\tAB\nC", 22848, 0},
        {"the placeholder", "0\tAB\nC", 0, 0},
        {"an absent top-left cell reads as 0", "\tAB\nC", 0, 0},
        {"no number", "sum\tAB\nC", UTIL_INT_LIMIT, 0},
        {"a cell changed after stamping", "22849\tAB\nD", 22849, 0},
        {"a single column", "22849\nAB", 0, 0},
        {"an empty sheet", "", 0, 0},
    };
    for (const Case& c : cases) {
        BVDataSheet sheet("header");
        read(sheet, c.text);
        EXPECT_EQ(sheet.getStoredChecksum(), c.stored) << c.what;
        EXPECT_EQ(sheet.checkHeader(), c.passes) << c.what;
    }
}

TEST_F(DataSheetTest, StampingMakesTheHeaderTestPassUntilACellChanges)
{
    RecordCount records;
    BVDataSheet sheet("stamp");
    read(sheet, "0\tTitle\nKEY\tUK\nT_A\tAlpha \xB0" "C\n");
    sheet.setStoredChecksum(sheet.computeChecksum());
    EXPECT_EQ(sheet.checkHeader(), 1);
    sheet.setCell(2, 1, "Alpha");  // the degree sign does not count, the C does
    EXPECT_EQ(sheet.checkHeader(), 0);

    // Too small to carry a checksum: nothing is written, nothing reported.
    BVDataSheet narrow("narrow");
    read(narrow, "0\nAB\n");
    narrow.setStoredChecksum(narrow.computeChecksum());
    EXPECT_STREQ(narrow.getCell(0, 0), "0");
    EXPECT_EQ(narrow.checkHeader(), 0);
    EXPECT_EQ(records.fatals() + records.warnings(), 0);

    // A plain sheet passes whatever it holds.
    BVSTable plain("plain");
    read(plain, "0\tAB\n");
    EXPECT_EQ(plain.checkHeader(), 1);
    EXPECT_EQ(plain.computeChecksum(), 0);
}

TEST_F(DataSheetTest, BadHeadersOfSheetsReadFromFilesAreCounted)
{
    writeSheet("good", "22849\tAB\nC");
    writeSheet("bad", "1\tAB\nC");
    writeSheet("plain", "1\tAB\nC");
    BVDataBase db("VeloMar");
    db.createSheet("good", kind.get(), 1);
    db.createSheet("bad", kind.get(), 1);
    db.createSheet("plain", kind.get(), 0);

    const int before = BVDataBase::badHeaderCount();
    db.checkHeaders();
    EXPECT_EQ(BVDataBase::badHeaderCount(), before + 1);
    db.checkHeaders();
    EXPECT_EQ(BVDataBase::badHeaderCount(), before + 2);
    // The sheet stays in use as read.
    EXPECT_STREQ(db.findSheet("bad")->getCell(1, 0), "C");

    // A sheet never read from a file is never counted.
    BVDataSheet made("made");
    made.setSize(2, 2);
    made.countBadHeader();
    EXPECT_EQ(BVDataBase::badHeaderCount(), before + 2);
}

TEST_F(DataSheetTest, TheDatabaseReadsFindsAndRemovesSheets)
{
    writeSheet("types", "0\tTypes\nTYPEID\tUK\nTUBH\tTube\n");
    writeSheet("Types", "0\tOther\n");
    BVDataBase db("VeloMar");
    EXPECT_STREQ(db.getName(), "VeloMar");

    RecordCount records;
    BVSTable* types = db.createSheet("types", kind.get(), 1);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(db.findSheet("types"), types);
    EXPECT_STREQ(types->getName(), "types");
    EXPECT_STREQ(types->getCell(2, 1), "Tube");
    EXPECT_STREQ(types->fileName(), "types.dba");
    // The header is the caller's business.
    EXPECT_EQ(types->getHeaderLine(), -1);

    // Names differing only in case are different sheets.
    EXPECT_EQ(db.findSheet("TYPES"), nullptr);
    BVSTable* other = db.createSheet("Types", kind.get(), 0);
    EXPECT_NE(other, types);
    EXPECT_STREQ(other->getCell(0, 1), "Other");
    EXPECT_EQ(records.fatals() + records.warnings(), 0);

    // After removal the same name is read again, from the changed file.
    writeSheet("types", "0\tTypes again\n");
    db.removeSheet("types");
    EXPECT_EQ(db.findSheet("types"), nullptr);
    db.removeSheet("types");
    BVSTable* again = db.createSheet("types", kind.get(), 1);
    EXPECT_EQ(db.findSheet("types"), again);
    EXPECT_STREQ(again->getCell(0, 1), "Types again");
    EXPECT_EQ(records.fatals() + records.warnings(), 0);
}

TEST_F(DataSheetTest, AMissingFileGivesOneFatalRecordAndAnEmptySheet)
{
    BVDataBase db("VeloMar");
    RecordCount records;
    BVSTable* sheet = db.createSheet("missing", kind.get(), 1);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(db.findSheet("missing"), sheet);
    EXPECT_EQ(sheet->lineCount(), 0);
    EXPECT_EQ(sheet->checkHeader(), 0);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("Error reading file " + root.path() + "/missing.dba"),
              std::string::npos);
}

TEST_F(DataSheetTest, ASheetNameCannotLeadOutOfTheDirectory)
{
    // The kind reads from sub/; a file beside sub/ must stay out of reach.
    std::filesystem::create_directory(root.path() + "/sub");
    BVFil::setDirectory(1, (root.path() + "/sub").c_str());
    writeSheet("outside", "0\tsecret\n");
    BVDataBase db("VeloMar");
    RecordCount records;
    BVSTable* sheet = db.createSheet("../outside", kind.get(), 1);
    EXPECT_EQ(sheet->lineCount(), 0);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_STREQ(kind->getFullPath().getCValue(), (root.path() + "/sub/.._outside.dba").c_str());
}

TEST_F(DataSheetTest, ASecondSheetOfTheSameNameEndsTheProgramWithAFailureStatus)
{
    writeSheet("types", "0\tTypes\n");
    BVDataBase db("VeloMar");
    db.createSheet("types", kind.get(), 1);
    EXPECT_EXIT(
        {
            bvSetShell(nullptr);  // the headless shell writes the box to standard error
            db.createSheet("types", kind.get(), 1);
        },
        ::testing::ExitedWithCode(1),
        "Fatal error.*BVDataBase::createSheet: Sheet \\(types\\) already in database "
        "\\(VeloMar\\)");
}

// Every sheet shipped in data/ loads through the database as a data sheet
// with a valid header checksum and without any error record.
TEST(ShippedSheets, EverySheetLoadsWithAValidChecksum)
{
    TempDir work;
    FakeDirectoryService directories(work.path());
    ScopedDirectories scope(&directories);
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    BVFil kind("SHIPPED_FILE_DBA", 1, "types", ".dba", "File with database sheet");

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VELOMAR_DATA_DIR))
        if (entry.path().extension() == ".dba") names.push_back(entry.path().stem().string());
    ASSERT_GE(names.size(), 11u);

    BVDataBase db("VeloMar");
    RecordCount records;
    const int badBefore = BVDataBase::badHeaderCount();
    for (const std::string& name : names) {
        BVSTable* sheet = db.createSheet(name.c_str(), &kind, 1);
        EXPECT_GE(sheet->lineCount(), 2) << name;
        EXPECT_EQ(sheet->checkHeader(), 1) << name;
    }
    db.checkHeaders();
    EXPECT_EQ(BVDataBase::badHeaderCount(), badBefore);
    EXPECT_EQ(records.fatals(), 0);
    EXPECT_EQ(records.warnings(), 0);
}

} // namespace
