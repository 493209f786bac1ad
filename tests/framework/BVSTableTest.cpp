/*
 * Checks sheets of tab-delimited text from reading to writing. The fixture points a file kind at a
 * temporary or fixture directory, the sheet reads through that kind, and the results are compared
 * as cells or as written bytes. An absent cell (null) is kept apart from a present but empty one
 * throughout. Keys exist only after setHeader, and reading or resizing the sheet drops them again.
 * The last test covers the cell matrix alone, without files or the fixture.
 */
#include "BVFil.h"
#include "BVSTable.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::vector<std::optional<std::string>>>;
// Stands for a cell that getCell gives as null; a present cell with an empty text is "" instead.
const std::nullopt_t absent = std::nullopt;

// Sheets are read through a file kind whose directory is a temporary one
// (texts written by the test) or the fixture directory.
class SheetTest : public ::testing::Test {
protected:
    SheetTest() : kind(new BVFil("ST_FILE_DBA", 1, "sheet", ".dba", "File with database sheet"))
    {
        BVFil::setDirectory(1, root.path().c_str());
    }

    // Reads a sheet from a file holding the text.
    void readText(BVSTable& sheet, const std::string& text)
    {
        writeFileBytes(root.path() + "/sheet.dba", text);
        // Set again for each read, because readFixture leaves the directory and the base name
        // pointing at a fixture.
        useFile(root.path(), "sheet");
        sheet.readTabDelimited(kind.get());
    }
    void readFixture(BVSTable& sheet, const char* name)
    {
        useFile(VELOMAR_TEST_DATA_DIR, name);
        sheet.readTabDelimited(kind.get());
    }
    // The file read is the directory, a slash, the base name and the kind's suffix: "gone" in the
    // temporary directory becomes <root>/gone.dba.
    void useFile(const std::string& directory, const char* name)
    {
        BVFil::setDirectory(1, directory.c_str());
        kind->setBaseName(name);
    }
    static Cells cellsOf(BVSTable& sheet)
    {
        Cells cells(static_cast<std::size_t>(sheet.lineCount()));
        for (int i = 0; i < sheet.lineCount(); ++i)
            for (int j = 0; j < sheet.columnCount(); ++j) {
                // Null must be tested before a string is built from it, and mapping it to nullopt
                // keeps absent and empty cells distinct in comparisons.
                const char* cell = sheet.getCell(i, j);
                cells[static_cast<std::size_t>(i)].push_back(
                    cell ? std::optional<std::string>(cell) : std::nullopt);
            }
        return cells;
    }
    std::string written(const BVSTable& sheet)
    {
        const std::string path = root.path() + "/written.txt";
        // Binary mode keeps line feeds as they are on every platform, which the comparisons of
        // bytes need.
        std::FILE* out = std::fopen(path.c_str(), "wb");
        sheet.write(out);
        // Closing flushes the buffered text, so it has to come before the file is read back.
        std::fclose(out);
        return fileBytes(path);
    }

    // The order of these members matters. The directory service takes the path of root and scope
    // takes the service, so each must follow what it uses. The file kind comes last: it is made
    // when the others are in place and destroyed before them.
    ScopedErrorLog log;
    TempDir root;
    FakeDirectoryService directories{root.path()};
    ScopedDirectories scope{&directories};
    std::unique_ptr<BVFil> kind;
};

TEST_F(SheetTest, TheTabDelimitedFormat)
{
    struct Case {
        const char* what;
        std::string text;
        Cells cells;
    };
    // The widest line sets the number of columns and shorter lines are filled with absent cells. A
    // carriage return is trimmed as a blank and does not end a line, so " x \v\f\t\rY\r" is one
    // line with x and Y. In "a\n\nb\n\n\n" five line feeds make six lines, of which the last three
    // are dropped. The literal "\xB0" "C" is in two pieces because C would otherwise count as
    // another hex digit.
    const Case cases[] = {
        {"empty file", "", {}},
        {"line feeds and tabs only", "\n\t\n\t\t\n", {}},
        {"two cells and a line feed", "a\tb\n", {{"a", "b"}}},
        {"two cells without line feed", "a\tb", {{"a", "b"}}},
        {"leading and doubled tabs", "\ta\t\tb", {{absent, "a", absent, "b"}}},
        {"blank cell, quotes and #", "  \t\"q\"\t # x", {{absent, "\"q\"", "# x"}}},
        {"empty lines inside stay, at the end go", "a\n\nb\n\n\n", {{"a"}, {absent}, {"b"}}},
        {"ragged lines", "a\tb\tc\nd\n", {{"a", "b", "c"}, {"d", absent, absent}}},
        {"a trailing tab widens", "a\t\n", {{"a", absent}}},
        {"CR LF line ends", "a\r\nb\tc\r\n", {{"a", absent}, {"b", "c"}}},
        {"every blank is trimmed", " x \v\f\t\rY\r", {{"x", "Y"}}},
        {"bytes as they stand", "\xB0" "C\t\xE4", {{"\xB0" "C", "\xE4"}}},
    };
    for (const Case& c : cases) {
        BVSTable sheet("format");
        readText(sheet, c.text);
        EXPECT_EQ(cellsOf(sheet), c.cells) << c.what;
        // A sheet whose lines were all dropped has no columns either, even if its text held tabs.
        const std::size_t columns = c.cells.empty() ? 0 : c.cells[0].size();
        EXPECT_EQ(sheet.lineCount(), static_cast<int>(c.cells.size())) << c.what;
        EXPECT_EQ(sheet.columnCount(), static_cast<int>(columns)) << c.what;
    }
}

TEST_F(SheetTest, CRLFAndLFFilesGiveTheSameSheet)
{
    BVSTable lf("types"), crlf("types");
    readFixture(lf, "plain_lf");
    readFixture(crlf, "plain_crlf");
    ASSERT_EQ(lf.lineCount(), 5);
    ASSERT_EQ(lf.columnCount(), 3);
    EXPECT_EQ(cellsOf(lf), cellsOf(crlf));
    EXPECT_STREQ(lf.getCell(4, 1), "\"quoted\" text");
    EXPECT_STREQ(lf.getCell(4, 2), "# not a comment");
}

TEST_F(SheetTest, WritingASheetReadFromLFGivesTheSameBytes)
{
    const std::string original = fileBytes(std::string(VELOMAR_TEST_DATA_DIR) + "/plain_lf.dba");
    // With an empty original the comparisons below would prove nothing.
    ASSERT_FALSE(original.empty());
    BVSTable lf("types"), crlf("types");
    readFixture(lf, "plain_lf");
    EXPECT_EQ(written(lf), original);
    // The CR LF file is written back with LF line ends.
    readFixture(crlf, "plain_crlf");
    EXPECT_EQ(written(crlf), original);
}

TEST_F(SheetTest, WritingPadsLinesTrimsCellsAndDropsTrailingEmptyLines)
{
    BVSTable sheet("ragged");
    readFixture(sheet, "ragged");
    EXPECT_EQ(sheet.lineCount(), 6);
    EXPECT_EQ(sheet.columnCount(), 5);
    // Lines are padded to five cells, so each has four tabs, and the empty line in the middle
    // stays as four tabs. Line feeds stand between lines with none after the last, unlike
    // BVCellMatrix::write, which ends every line with one.
    EXPECT_EQ(written(sheet),
              "Ragged sheet\t\t\t\t\n"
              "KEY\tUK\tSE\t\t\n"
              "T_A\tAlpha\t\t\t\n"
              "\t\t\t\t\n"
              "\tno key\t\t\t\n"
              "T_B\tBeta\tBeta SE\textra\t");
}

TEST_F(SheetTest, KeysComeFromTheHeaderLineAndTheFirstColumn)
{
    BVSTable sheet("types");
    readFixture(sheet, "plain_lf");
    // No keys before setHeader.
    EXPECT_EQ(sheet.lineIndex("T_TEMP"), -1);
    EXPECT_EQ(sheet.columnIndex("UK"), -1);
    EXPECT_EQ(sheet.findLine("T_TEMP"), nullptr);
    EXPECT_EQ(sheet.getCellByKeys("T_TEMP", "UK"), nullptr);

    RecordCount records;
    sheet.setHeader(1, 0);
    EXPECT_EQ(records.warnings() + records.fatals(), 0);
    EXPECT_EQ(sheet.getHeaderLine(), 1);
    EXPECT_EQ(sheet.getKeyColumn(), 0);
    EXPECT_EQ(sheet.firstDataLine(), 2);
    EXPECT_STREQ(sheet.getCellByKeys("T_PRES", "SE"), "Tryck");
    EXPECT_STREQ(sheet.getCellByColumnKey(2, "UK"), "Temperature");
    EXPECT_STREQ(sheet.getCellByLineKey("T_TEMP", 2), "Temperatur");
    ASSERT_NE(sheet.findLine("T_PRES"), nullptr);
    // findLine gives a pointer to the line number, or null for an unknown key, where lineIndex
    // gives the number itself or -1.
    EXPECT_EQ(*sheet.findLine("T_PRES"), 3);
    // The header's first cell is a column key and a line key.
    EXPECT_EQ(sheet.columnIndex("KEY"), 0);
    EXPECT_EQ(sheet.lineIndex("KEY"), 1);
    // Lines above the header are no keys; keys keep their case.
    EXPECT_EQ(sheet.lineIndex("types"), -1);
    EXPECT_EQ(sheet.columnIndex("uk"), -1);
    EXPECT_STREQ(sheet.headerCell(2), "SE");
    // The sheet has three columns, so index 3 is just outside; this gives null without a record,
    // unlike getCell.
    EXPECT_EQ(sheet.headerCell(3), nullptr);

    // Out of range or unknown: null and no record.
    EXPECT_EQ(sheet.getCellByColumnKey(5, "UK"), nullptr);
    EXPECT_EQ(sheet.getCellByColumnKey(-1, "UK"), nullptr);
    EXPECT_EQ(sheet.getCellByLineKey("T_TEMP", 3), nullptr);
    EXPECT_EQ(sheet.getCellByKeys("T_NONE", "UK"), nullptr);
    EXPECT_EQ(sheet.getCellByKeys("T_TEMP", ""), nullptr);
    EXPECT_EQ(records.warnings() + records.fatals(), 0);

    // The known keys are kept in the order asked for and joined by single blanks: x and DE are no
    // columns here, so "SE UK" remains. If none is known the result is null.
    EXPECT_STREQ(sheet.keepColumnKeys("SE x  UK DE"), "SE UK");
    EXPECT_EQ(sheet.keepColumnKeys("x y"), nullptr);

    // Reading again drops the keys until the next setHeader.
    readFixture(sheet, "plain_lf");
    EXPECT_EQ(sheet.lineIndex("T_TEMP"), -1);
    EXPECT_EQ(sheet.getCellByKeys("T_PRES", "SE"), nullptr);
}

TEST_F(SheetTest, DuplicateKeysAreWarnedAndKeepTheirFirstPlace)
{
    BVSTable sheet("dup");
    readFixture(sheet, "dupkeys");
    RecordCount records;
    sheet.setHeader(1, 0);
    // One warning is for the second UK in the header and one for the second L1 in the first
    // column. The lower-case uk is a key of its own here.
    EXPECT_EQ(records.warnings(), 2);
    const std::string written = log.contents();
    EXPECT_NE(written.find("method=setHeader\n  Duplicate column key, sheet=dup, cell=UK"),
              std::string::npos);
    EXPECT_NE(written.find("Duplicate line key, sheet=dup, cell=L1"), std::string::npos);
    EXPECT_EQ(sheet.columnIndex("UK"), 1);
    EXPECT_EQ(sheet.columnIndex("uk"), 2);
    EXPECT_EQ(sheet.lineIndex("L1"), 2);
    EXPECT_STREQ(sheet.getCellByKeys("L1", "UK"), "a");

    // Upper-cased keys: the header cells change in the sheet itself.
    RecordCount upper;
    sheet.setHeader(1, 1);
    // Upper-casing turns uk into a further duplicate of UK, which adds one warning to the two from
    // before.
    EXPECT_EQ(upper.warnings(), 3);
    EXPECT_STREQ(sheet.getCell(1, 2), "UK");
    EXPECT_EQ(sheet.columnIndex("uk"), -1);
    EXPECT_STREQ(sheet.getCell(2, 0), "L1");  // line keys are never upper-cased

    // A header line out of range leaves both tables empty.
    RecordCount outside;
    sheet.setHeader(9, 0);
    EXPECT_EQ(sheet.columnIndex("UK"), -1);
    EXPECT_EQ(sheet.lineIndex("L2"), -1);
    EXPECT_EQ(sheet.headerCell(0), nullptr);
    EXPECT_EQ(outside.warnings() + outside.fatals(), 0);
}

TEST_F(SheetTest, IndexesOutOfRangeAreBoundsErrors)
{
    BVSTable sheet("bounds");
    // Gives three lines of two columns, the n=(3,2) of the messages; the last line is padded with
    // an absent cell.
    readText(sheet, "a\tb\nc\td\ne\n");
    struct Case {
        int line;
        int column;
        const char* text;
    };
    const Case cases[] = {{-1, 0, "Bounds error i=(-1,0) n=(3,2)"},
                          {3, 0, "Bounds error i=(3,0) n=(3,2)"},
                          {0, 2, "Bounds error i=(0,2) n=(3,2)"},
                          {0, -5, "Bounds error i=(0,-5) n=(3,2)"}};
    // The log grows through the loop, so the search shows only that the text was written. The
    // fresh counters show that each call made exactly one fatal record.
    for (const Case& c : cases) {
        RecordCount records;
        EXPECT_EQ(sheet.getCell(c.line, c.column), nullptr);
        EXPECT_EQ(records.fatals(), 1);
        EXPECT_NE(log.contents().find(std::string("method=getCell\n  ") + c.text + "\n"),
                  std::string::npos);
        RecordCount setting;
        EXPECT_EQ(sheet.setCell(c.line, c.column, "x"), nullptr);
        EXPECT_EQ(setting.fatals(), 1);
        EXPECT_NE(log.contents().find(std::string("method=setCell\n  ") + c.text), std::string::npos);
    }
    // The refused setCell calls must not have changed or enlarged the sheet.
    EXPECT_EQ(cellsOf(sheet), (Cells{{"a", "b"}, {"c", "d"}, {"e", absent}}));
    EXPECT_EQ(sheet.getCell(2, 1), nullptr);  // absent, in range: no record
}

TEST_F(SheetTest, SettingCellsAndSizes)
{
    BVSTable sheet("cells");
    readText(sheet, "KEY\tUK\nA\t1\nB\t2\n");
    sheet.setHeader(0, 0);
    // An empty text set this way is a present cell, whereas a blank cell read from a file is
    // absent.
    EXPECT_STREQ(sheet.setCell(2, 1, ""), "");
    EXPECT_STREQ(sheet.getCell(2, 1), "");  // present, empty
    EXPECT_STREQ(sheet.setCell(1, 0, "Z"), "Z");
    EXPECT_EQ(sheet.lineIndex("A"), 1);  // the key tables do not follow

    // Going from 3 by 2 to 2 by 3 keeps the cells that fit, cuts the line of B and adds an absent
    // column. The key tables are dropped.
    sheet.resize(2, 3);
    EXPECT_EQ(cellsOf(sheet), (Cells{{"KEY", "UK", absent}, {"Z", "1", absent}}));
    EXPECT_EQ(sheet.lineIndex("A"), -1);

    // Unlike resize this keeps no contents: KEY and UK would fit into 1 by 2, yet both cells are
    // absent.
    sheet.setSize(1, 2);
    EXPECT_EQ(cellsOf(sheet), (Cells{{absent, absent}}));

    sheet.clear();
    EXPECT_EQ(sheet.lineCount(), 0);
    EXPECT_EQ(sheet.columnCount(), 0);
    // clear removes the cells but not the link to the file kind.
    EXPECT_EQ(sheet.getFile(), kind.get());
    EXPECT_EQ(sheet.getHeaderLine(), 0);
}

TEST_F(SheetTest, AMissingFileGivesAnEmptySheetAndOneFatalRecord)
{
    BVSTable sheet("gone");
    // The sheet is filled first, so that the zero sizes below show that a failed read discards the
    // old cells.
    readText(sheet, "a\tb\n");
    ASSERT_EQ(sheet.lineCount(), 1);
    useFile(root.path(), "gone");
    RecordCount records;
    sheet.readTabDelimited(kind.get());
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("method=readTabDelimited\n  Error reading file " + root.path() +
                                  "/gone.dba"),
              std::string::npos);
    EXPECT_EQ(sheet.lineCount(), 0);
    EXPECT_EQ(sheet.columnCount(), 0);
    // The kind is recorded even though the read failed, so fileName can still name the file.
    EXPECT_EQ(sheet.getFile(), kind.get());
    EXPECT_STREQ(sheet.fileName(), "gone.dba");
}

TEST_F(SheetTest, LongLinesAndCellsAreReadWhole)
{
    const std::string longCell(200000, 'x');
    std::string text = "title\n";
    // The cells c0 to c2999 take columns 0 to 2999 and the long cell follows in column 3000, which
    // makes 3001 columns.
    for (int j = 0; j < 3000; ++j) text += "c" + std::to_string(j) + "\t";
    text += longCell + "\n";
    BVSTable sheet("long");
    readText(sheet, text);
    ASSERT_EQ(sheet.lineCount(), 2);
    ASSERT_EQ(sheet.columnCount(), 3001);
    EXPECT_STREQ(sheet.getCell(1, 2999), "c2999");
    EXPECT_EQ(std::string(sheet.getCell(1, 3000)), longCell);
}

TEST_F(SheetTest, NamesOfSheets)
{
    BVSTable unnamed;
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // varying serial number open.
    EXPECT_EQ(std::string(unnamed.getName()).rfind("$BVObject:#", 0), 0u);
    EXPECT_EQ(unnamed.classId(), BV_OBJECT);
    EXPECT_STREQ(unnamed.fileName(), (std::string(unnamed.getName()) + "(no file)").c_str());
    BVSTable types("types");
    readText(types, "x\n");
    EXPECT_STREQ(types.fileName(), "types.dba");
    types.setName("label");
    EXPECT_STREQ(types.getName(), "label");
    EXPECT_EQ(types.checkHeader(), 1);
    EXPECT_EQ(types.computeChecksum(), 0);
}

TEST(CellMatrix, ParsesWritesAndDumpsTheSameLayout)
{
    BVCellMatrix matrix;
    EXPECT_EQ(matrix.lineCount(), 0);
    EXPECT_EQ(matrix.cell(0, 0), nullptr);

    // Three line feeds make four lines, the last two empty. The second line begins with a tab, so
    // its first cell is absent and it has three cells, which sets the width.
    matrix.parse("a\t b \n\tc\td\n\n");
    ASSERT_EQ(matrix.lineCount(), 4);
    ASSERT_EQ(matrix.columnCount(), 3);
    EXPECT_STREQ(matrix.cell(0, 1), "b");
    EXPECT_EQ(matrix.cell(1, 0), nullptr);
    EXPECT_STREQ(matrix.cell(1, 2), "d");
    // Cells are numbered line by line: 1 * 3 columns + 2 = 5.
    EXPECT_EQ(matrix.cellIndex(1, 2), 5);
    EXPECT_EQ(matrix.cell(4, 0), nullptr);
    matrix.dropEmptyLines();
    EXPECT_EQ(matrix.lineCount(), 2);
    EXPECT_STREQ(matrix.cell(1, 1), "c");

    std::FILE* out = std::tmpfile();
    matrix.write(out);
    // The position stands at the end after writing, so it must go back before the text can be
    // read.
    std::rewind(out);
    std::string text;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    EXPECT_EQ(text, "a\tb\t\n\tc\td\n");

    BVCellMatrix small;
    // The %s checks that dump prints cell texts as data and never as a format.
    small.parse("x\t%s\n");
    small.dropEmptyLines();
    EXPECT_EQ(capturedStdout([&] { small.dump(); }), " s(0,0)=x; s(0,1)=%s;\n");

    // The last piece of a text without a final line feed is kept.
    BVCellMatrix unterminated;
    unterminated.parse("a\tb\nc\td");
    EXPECT_STREQ(unterminated.cell(1, 1), "d");

    BVCellMatrix empty;
    // Null is parsed like an empty text: no line feed still makes one line of one cell, and only
    // dropEmptyLines removes it.
    empty.parse(nullptr);
    EXPECT_EQ(empty.lineCount(), 1);
    EXPECT_EQ(empty.columnCount(), 1);
    empty.dropEmptyLines();
    EXPECT_EQ(empty.lineCount(), 0);
}

} // namespace
