/*
 * Runs the language code against real files in a temporary directory: tab-separated sheets give
 * each key its texts, and help files give it its help lines. The fixture sets up the directory and
 * the two file kinds, each test writes its files, and then switches the language or calls
 * readMLing() or parseLng() directly. Results are read from the text registry, the error log and
 * the notices, questions and exit calls that the fake shell records. Language, sheet lists and
 * registry are static and outlive a test, so the keys used here start with LF_ and the fixture
 * sets the language back to UK.
 */
#include "BVEnum.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

bool listed(const BVList<BVStr>& names, const char* name)
{
    for (int i = 0; i < names.count(); ++i)
        if (names[i] == name) return true;
    return false;
}

// Copies the help lines into plain strings, so that a test can compare the whole list, order
// included, in one step.
std::vector<std::string> helpOf(const char* key)
{
    std::vector<std::string> lines;
    const BVList<BVStr>& help = BVMLing::helpLinesOf(key);
    for (int i = 0; i < help.count(); ++i) lines.emplace_back(help[i].getCValue());
    return lines;
}

// The language sheets and help-text files live in a temporary directory,
// reached through the file kinds "FILE_DBA" and "FILE_LNG" as in the program;
// the sheets are registered as the application registers them.
class LanguageFilesTest : public ::testing::Test {
protected:
    LanguageFilesTest()
    {
        // Both file kinds below use directory number 1, so this one setting sends their files to
        // the temporary directory.
        BVFil::setDirectory(1, root.path().c_str());
        dba = std::make_unique<BVFil>("FILE_DBA", 1, "mling", ".dba", "File with database sheet");
        lng = std::make_unique<BVFil>("FILE_LNG", 1, "uk", ".lng", "Input file with language definitions");
        // The sheet lists are static while the fixture is built anew for each test; without the
        // check every test would add the same names again.
        if (!listed(BVMLing::textSheets(), "types")) BVMLing::addTextSheet("types");
        if (!listed(BVMLing::textSheets(), "label")) BVMLing::addTextSheet("label");
        if (!listed(BVMLing::defaultTextSheets(), "mling")) BVMLing::addDefaultTextSheet("mling");
    }
    ~LanguageFilesTest() override
    {
        // The file kinds go first, so that the following setLanguage() finds no sheet kind and
        // reads no files.
        dba.reset();
        lng.reset();
        BVMLing::setLanguage("UK");  // only the code, without the sheet kind
        // Empties the global scope of what a test parsed into it. The loop deletes from the end
        // and finishes because a deleted field leaves its struct, which lowers the count.
        BVStruct* global = BVVar::getGlobalScope();
        while (global && global->getFieldCount() > 0) delete global->getFieldAt(global->getFieldCount() - 1);
    }

    void write(const std::string& name, const std::string& text)
    {
        writeFileBytes(root.path() + "/" + name, text);
    }
    // Every registered sheet gets a file; the named ones get the text.
    void writeSheets(const std::string& types, const std::string& label, const std::string& mling)
    {
        // Sheets registered elsewhere in the same run are read on a language switch too, and a
        // missing file would bring a warning and a question. Empty files come first, then the
        // three named ones are overwritten.
        for (const BVList<BVStr>* names : {&BVMLing::textSheets(), &BVMLing::defaultTextSheets()})
            for (int i = 0; i < names->count(); ++i) write(std::string((*names)[i].getCValue()) + ".dba", "");
        write("types.dba", types);
        write("label.dba", label);
        write("mling.dba", mling);
    }

    // The order of these members matters: directories needs the path of root, and the scoped
    // installers hold pointers to members declared before them. Destruction runs in reverse, so
    // each installer goes before the object it points to.
    ScopedErrorLog log;
    TempDir root;
    FakeDirectoryService directories{root.path()};
    ScopedDirectories scope{&directories};
    FakeShell shell;
    ScopedShell shellScope{&shell};
    std::unique_ptr<BVFil> dba;
    std::unique_ptr<BVFil> lng;
};

TEST_F(LanguageFilesTest, SwitchingReadsTheSheetsThenTheHelpFileAndOffersTheLanguages)
{
    // A sheet starts with a title line, then a header line whose two-letter cells are the language
    // codes, then one line per key. LF_HALF has no UK text and LF_LABEL no DE column, for the
    // fallback checks below.
    writeSheets("0\tComponent types\nTYPEID\tUK\tDE\n"
                "LF_VALVE\tValve\tVentil\n"
                "LF_HALF\t\tNur deutsch\n",
                "0\tLabels\nKEY\tFR\tUK\n"
                "LF_LABEL\tEtiquette\tLabel\n",
                "0\tTexts\nKEY\tUK\tDE\n"
                "LF_VALVE\tValve (default)\tVentil (Vorgabe)\n"
                "LF_TITLE\tTitle\tTitel\n");
    write("uk.lng", "# Help texts\n@LF_VALVE\nOpens and closes.\n\n   # an indented comment\nSecond line.\n"
                    "@LF_TITLE\nTitle help\n");
    write("de.lng", "@LF_VALVE\nOeffnet und schliesst.\n");
    BVVar::createGlobalScope();
    // fillLanguageEnum() is checked through _PREF.LANGUAGE, so the struct and its enum field have
    // to be parsed into the global scope before it is called.
    BVVar::parseFromString("      * T_STRUCT   _PREF            pref      *   *   * {Struct for preferences}");
    BVVar::parseFromString("_PREF   T_ENUM     LANGUAGE         pref      0   UK  * {Current language}");

    // Offered: a code of any sheet, read from the headers alone.
    for (const char* code : {"UK", "DE", "FR"}) EXPECT_TRUE(BVMLing::offersLanguage(code)) << code;
    // The code has to match exactly: reversed letters, lower case, an empty code and a longer one
    // are not offered.
    for (const char* code : {"KU", "uk", "", "UKX"}) EXPECT_FALSE(BVMLing::offersLanguage(code)) << code;
    // Asking for the offered languages has registered no keys yet; that takes setLanguage().
    EXPECT_EQ(BVMLing::lookup("LF_VALVE"), nullptr);

    BVMLing::setLanguage("UK");
    EXPECT_STREQ(BVMLing::getLanguage(), "UK");
    EXPECT_TRUE(shell.notices.empty());
    EXPECT_STREQ(BVMLing::textOrId("LF_VALVE"), "Valve");
    EXPECT_STREQ(BVMLing::defaultTextOrId("LF_VALVE"), "Valve (default)");
    EXPECT_STREQ(BVMLing::textOrId("LF_HALF"), "Nur deutsch");  // the UK cell is empty
    EXPECT_STREQ(BVMLing::textOrId("LF_LABEL"), "Label");
    // LF_TITLE stands only in the mling sheet, which fills default texts, so the current text
    // falls back to the default.
    EXPECT_STREQ(BVMLing::textOrId("LF_TITLE"), "Title");
    // The empty line of the file is kept as a single blank, while the indented comment is dropped.
    EXPECT_EQ(helpOf("LF_VALVE"), (std::vector<std::string>{"Opens and closes.", " ", "Second line."}));
    EXPECT_EQ(helpOf("LF_TITLE"), (std::vector<std::string>{"Title help"}));

    // The codes in first-met order: types (UK, DE), then label (FR).
    BVMLing::fillLanguageEnum();
    BVEnum* choice = BVEnum::lookupGlobal("_PREF.LANGUAGE");
    ASSERT_NE(choice, nullptr);
    const int uk = choice->indexOf("UK"), de = choice->indexOf("DE"), fr = choice->indexOf("FR");
    EXPECT_TRUE(uk >= 0 && uk < de && de < fr) << uk << " " << de << " " << fr;
    EXPECT_EQ(choice->getChoiceCount(), BVMLing::languages().count());
    // The selection follows the current language only when fillLanguageEnum() runs, which is why
    // it is called again after the switch to DE.
    EXPECT_EQ(choice->getSelectedIndex(), uk);

    BVMLing::setLanguage("DE");
    EXPECT_STREQ(BVMLing::textOrId("LF_VALVE"), "Ventil");
    EXPECT_STREQ(BVMLing::defaultTextOrId("LF_VALVE"), "Ventil (Vorgabe)");
    EXPECT_STREQ(BVMLing::textOrId("LF_TITLE"), "Titel");
    // The label sheet has no DE column: its first language column is used.
    EXPECT_STREQ(BVMLing::textOrId("LF_LABEL"), "Etiquette");
    EXPECT_EQ(std::count(shell.notices.begin(), shell.notices.end(), "Language DE is missing in label"), 1);
    // Help lines of objects the new file does not name stay.
    EXPECT_EQ(helpOf("LF_VALVE"), (std::vector<std::string>{"Oeffnet und schliesst."}));
    EXPECT_EQ(helpOf("LF_TITLE"), (std::vector<std::string>{"Title help"}));
    BVMLing::fillLanguageEnum();
    EXPECT_EQ(choice->getSelectedIndex(), de);

    // Null reads everything again in the current language.
    BVMLing::getOrCreate("LF_VALVE", nullptr)->setText("changed");
    BVMLing::setLanguage(nullptr);
    EXPECT_STREQ(BVMLing::getLanguage(), "DE");
    EXPECT_STREQ(BVMLing::textOrId("LF_VALVE"), "Ventil");
}

// Each case writes one sheet, reads it for a code and compares the notices and texts. The column
// of the requested code is used if there is one, otherwise the first language column, with a
// notice. An empty cell takes the first language column that has text, so LF_A2 with empty UK and
// SV cells gets the NO text. In the case with the header ID, two bytes long, column 0 counts as
// the first language; UK is missing, so LF_D1 gets the cell of column 0, which is the key itself.
TEST_F(LanguageFilesTest, TheColumnOfASheetFollowsTheRequestedCodeThenTheFirstLanguage)
{
    struct Case {
        const char* what;
        const char* sheet;
        const char* code;
        std::vector<std::string> notices;
        std::vector<std::pair<const char*, const char*>> texts;
    } cases[] = {
        {"requested column, an empty cell from the first present language column",
         "0\tt\nKEY\tUK\tSV\tNO\nLF_A1\tuk\tsv\tno\nLF_A2\t\t\tno only\n", "UK", {},
         {{"LF_A1", "uk"}, {"LF_A2", "no only"}}},
        {"requested code missing: the first language column",
         "0\tt\nKEY\tSV\tNO\nLF_B1\tsv\tno\n", "UK", {"Language UK is missing in lf_sheet"},
         {{"LF_B1", "sv"}}},
        {"three-byte headers are no language columns",
         "0\tt\nKEY\tENG\tDA\nLF_C1\tEnglish\tDansk\n", "EN", {"Language EN is missing in lf_sheet"},
         {{"LF_C1", "Dansk"}}},
        {"a two-byte header makes column 0 a language column",
         "0\tt\nID\tSV\nLF_D1\tsv\n", "UK", {"Language UK is missing in lf_sheet"},
         {{"LF_D1", "LF_D1"}}},
        {"a key without any text gets the empty text",
         "0\tt\nKEY\tUK\nLF_E1\n", "UK", {}, {{"LF_E1", ""}}},
        {"no language column: every key is its own text",
         "0\tt\nKEY\tText\nLF_F1\tsomething\n", "UK",
         {"Language UK is missing in lf_sheet", "No languages in lf_sheet"}, {{"LF_F1", "LF_F1"}}},
        {"an empty sheet", "", "UK",
         {"Language UK is missing in lf_sheet", "No languages in lf_sheet"}, {}},
    };
    for (const Case& c : cases) {
        // One shell serves all the cases, so notices of the case before would spoil the
        // comparison.
        shell.notices.clear();
        write("lf_sheet.dba", c.sheet);
        readMLing(dba.get(), "lf_sheet", c.code, 1);
        EXPECT_EQ(shell.notices, c.notices) << c.what;
        for (const auto& [key, text] : c.texts) {
            // Ends the test here if the key was not registered, because the next line uses the
            // pointer.
            ASSERT_NE(BVMLing::lookup(key), nullptr) << c.what;
            EXPECT_STREQ(BVMLing::lookup(key)->getText(), text) << c.what;
        }
    }
    // The default texts come the same way.
    write("lf_sheet.dba", "0\tt\nKEY\tUK\nLF_G1\tDefault\n");
    // The last argument chooses the target: 1 fills the current text, 0 the default text. No
    // current text was set for LF_G1, so getText() gives the default as well.
    readMLing(dba.get(), "lf_sheet", "UK", 0);
    EXPECT_STREQ(BVMLing::lookup("LF_G1")->getDefaultText(), "Default");
    EXPECT_STREQ(BVMLing::lookup("LF_G1")->getText(), "Default");
}

TEST_F(LanguageFilesTest, AMissingSheetIsReportedAndAsksWhetherToExit)
{
    const std::string path = root.path() + "/lf_missing.dba";
    RecordCount records;
    readMLing(dba.get(), "lf_missing", "UK", 1);
    EXPECT_EQ(records.warnings(), 1);
    EXPECT_NE(log.contents().find("method=readMLing\n  Could not open language file: " + path),
              std::string::npos);
    EXPECT_EQ(shell.questions, (std::vector<std::string>{"Could not open language file: " + path + "\nExit now?"}));
    EXPECT_EQ(shell.exitCalls, 0);  // "No": the program goes on

    // With the answer Yes the exit is requested, but the fake shell only counts the call, so the
    // test carries on and can check it.
    shell.answer = BV_ANSWER_YES;
    readMLing(dba.get(), "lf_missing", "UK", 1);
    EXPECT_EQ(shell.exitCalls, 1);
}

TEST_F(LanguageFilesTest, HelpFilesGiveEachNamedObjectItsLines)
{
    BVMLing::getOrCreate("LF_H1", "One");
    BVMLing::getOrCreate("LF_H2", "Two");
    const std::string longLine(1500, 'x');
    // Text before the first @ line goes to the first object named, so LF_H1 gets the preamble, the
    // trimmed first line and a blank for the line holding only a tab. The unknown name brings a
    // warning and its text goes to no object. The name LF_H2 is found despite the blanks and the
    // carriage return, and its line of 1500 characters must arrive whole.
    write("sv.lng", "preamble line\n"
                    "@LF_H1\n"
                    "  first line  \n"
                    "\t\n"
                    "# a comment\n"
                    "   # an indented comment\n"
                    "@LF_NOT_REGISTERED\n"
                    "belongs to nobody\n"
                    "@ LF_H2 \r\n" +
                        longLine + "\r\n");
    RecordCount records;
    parseLng("SV");  // the file name is the code in lower case
    EXPECT_EQ(helpOf("LF_H1"), (std::vector<std::string>{"preamble line", "first line", " "}));
    EXPECT_EQ(helpOf("LF_H2"), (std::vector<std::string>{longLine}));
    EXPECT_EQ(records.warnings(), 1);
    EXPECT_NE(log.contents().find("method=parseLng\n  Unknown ling object: LF_NOT_REGISTERED"),
              std::string::npos);

    // No file: a warning, help lines unchanged.
    parseLng("NO");
    EXPECT_NE(log.contents().find("Cannot open file " + root.path() + "/no.lng"), std::string::npos);
    EXPECT_EQ(helpOf("LF_H1").size(), 3u);

    // A file naming no registered object says so on standard output.
    write("da.lng", "@LF_NOBODY_HERE\ntext\n");
    const std::string out = capturedStdout([] { parseLng("DA"); });
    EXPECT_NE(out.find("Warning: No ling specified in $BVFil:"), std::string::npos) << out;

    // Counted afresh, since the calls above have already logged warnings; a null code does nothing
    // and reports nothing.
    RecordCount none;
    parseLng(nullptr);
    EXPECT_EQ(none.warnings() + none.fatals(), 0);
}

TEST_F(LanguageFilesTest, LanguageCodesFromFilesCannotSteerAPath)
{
    // The headers ./ and U1 are two bytes long but not two letters, so neither may enter the list
    // of languages.
    writeSheets("0\tt\nTYPEID\tUK\t./\tU1\n", "0\tt\nKEY\tUK\nLF_SAFE\tSafe\n", "0\tt\nKEY\tUK\n");
    write("uk.lng", "@LF_SAFE\nsafe help\n");
    BVMLing::setLanguage("UK");
    EXPECT_EQ(BVMLing::languages().find("./"), nullptr);
    EXPECT_EQ(BVMLing::languages().find("U1"), nullptr);

    // A code that is not two letters is refused; the current language is
    // read again.
    BVMLing::getOrCreate("LF_SAFE", nullptr)->setText("changed");
    for (const char* code : {"../../etc/passwd", "./", "u/", "", "UKX"}) {
        BVMLing::setLanguage(code);
        EXPECT_STREQ(BVMLing::getLanguage(), "UK") << code;
        // The line end is part of the expected text, so the log must show the code complete and
        // unaltered, even the empty one.
        EXPECT_NE(log.contents().find(std::string("Language code refused (two letters expected): ") + code + "\n"),
                  std::string::npos)
            << code;
    }
    EXPECT_STREQ(BVMLing::textOrId("LF_SAFE"), "Safe");

    RecordCount records;
    // The code .. is refused before a file name is tried: one warning, and no message about a file
    // that cannot be opened.
    parseLng("..");
    EXPECT_EQ(records.warnings(), 1);
    EXPECT_EQ(log.contents().find("Cannot open file"), std::string::npos);
}

// Runs without the fixture, since the sheet kind must not exist; the assertion on FILE_DBA checks
// that first. The code changes to DE with a reminder in the log, and the last call sets UK again
// because the language is static and other tests expect it.
TEST(LanguageSwitch, BeforeTheSheetKindExistsOnlyTheCodeChanges)
{
    ScopedErrorLog log;
    ASSERT_EQ(BVFil::lookup("FILE_DBA"), nullptr);
    BVMLing::setLanguage("DE");
    EXPECT_STREQ(BVMLing::getLanguage(), "DE");
    EXPECT_NE(log.contents().find("method=BVMLing::setLanguage\n  Reminder, language set before FIL_DBA is created"),
              std::string::npos);
    BVMLing::setLanguage("UK");
}

} // namespace
