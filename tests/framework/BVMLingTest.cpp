/*
 * Checks the registry of texts in memory, without language files: how keys are created and looked
 * up, how a text falls back from current to default to key, and how help lines and the written
 * listing behave. The registry is static and keeps its objects from test to test. Therefore the
 * tests mostly use keys of their own and compare counts with a value taken at the start rather
 * than with fixed numbers.
 */
#include "BVMLing.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class MLingTest : public ::testing::Test {
protected:
    ScopedErrorLog log;
};

// text() creates the object on first use, and its default text is the one given then, or the key
// if that was null. Later calls find the object and ignore their default: MT_FIRST was made with
// A, so asking with B still gives A.
TEST_F(MLingTest, TextOfAnUnknownKeyRegistersItWithTheKeyAsDefault)
{
    ASSERT_EQ(BVMLing::lookup("MT_FRESH"), nullptr);
    EXPECT_STREQ(BVMLing::text("MT_FRESH", nullptr), "MT_FRESH");
    BVMLing* made = BVMLing::lookup("MT_FRESH");
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->getDefaultText(), "MT_FRESH");
    // The object exists now: a later default changes nothing.
    EXPECT_STREQ(BVMLing::text("MT_FRESH", "Another default"), "MT_FRESH");

    BVMLing::getOrCreate("MT_FIRST", "A");
    EXPECT_STREQ(BVMLing::text("MT_FIRST", "B"), "A");
    EXPECT_STREQ(BVMLing::getOrCreateNamed("MT_NAMED")->getDefaultText(), "MT_NAMED");
    EXPECT_EQ(BVMLing::getOrCreate("MT_FIRST", "C"), BVMLing::lookup("MT_FIRST"));
}

TEST_F(MLingTest, TextFallsBackFromCurrentToDefaultToKey)
{
    BVMLing* object = BVMLing::getOrCreate("MT_FALLBACK", nullptr);
    EXPECT_EQ(object->classId(), BV_LING);
    EXPECT_STREQ(object->className(), "BVLing");
    EXPECT_STREQ(object->getDefaultText(), "MT_FALLBACK");
    EXPECT_STREQ(object->getText(), "MT_FALLBACK");

    // No current text has been set yet, so getText() follows the new default; after setText() the
    // two are independent.
    object->setDefaultText("Default");
    EXPECT_STREQ(object->getText(), "Default");
    object->setText("Current");
    EXPECT_STREQ(object->getText(), "Current");
    EXPECT_STREQ(object->getDefaultText(), "Default");

    // A set text never falls back again, even when empty or set to null.
    object->setText("");
    EXPECT_STREQ(object->getText(), "");
    object->setDefaultText(nullptr);
    EXPECT_STREQ(object->getDefaultText(), "");
    object->setText(nullptr);
    EXPECT_STREQ(object->getText(), "");
}

// Unlike text(), the lookups by id leave the registry as it was: an unknown key comes back as its
// own text, and a null key gives a fixed marker.
TEST_F(MLingTest, LookupsByIdCreateNothing)
{
    const int before = BVMLing::registry().count();
    EXPECT_STREQ(BVMLing::textOrId("MT_NO_SUCH_KEY"), "MT_NO_SUCH_KEY");
    EXPECT_STREQ(BVMLing::defaultTextOrId("MT_NO_SUCH_KEY"), "MT_NO_SUCH_KEY");
    EXPECT_EQ(BVMLing::helpLinesOf("MT_NO_SUCH_KEY").count(), 0);
    EXPECT_EQ(BVMLing::lookup("MT_NO_SUCH_KEY"), nullptr);
    EXPECT_STREQ(BVMLing::textOrId(nullptr), "(id=null)");
    EXPECT_STREQ(BVMLing::defaultTextOrId(nullptr), "(id=null)");
    EXPECT_EQ(BVMLing::registry().count(), before);

    BVMLing::getOrCreate("MT_SHOWN", "Default")->setText("Current");
    EXPECT_STREQ(BVMLing::textOrId("MT_SHOWN"), "Current");
    EXPECT_STREQ(BVMLing::defaultTextOrId("MT_SHOWN"), "Default");
}

TEST_F(MLingTest, EveryStatusKeyOfAComponentSharesOneText)
{
    // This part holds only while the shared key is unregistered, so it is skipped if an earlier
    // run in the same process made it. The answer is then the shared key, not the longer one asked
    // for.
    if (!BVMLing::lookup("THESTRUCT.STATUS")) {
        EXPECT_STREQ(BVMLing::defaultTextOrId("THESTRUCT.STATUS.KV"), "THESTRUCT.STATUS");
    }
    BVMLing::getOrCreate("THESTRUCT.STATUS", "Status");
    EXPECT_STREQ(BVMLing::defaultTextOrId("THESTRUCT.STATUS.KV"), "Status");
    // Whatever begins with THESTRUCT.STATUS shares its text, even without a dot after it;
    // THESTRUCT.STATU is one letter short and stands for itself.
    EXPECT_STREQ(BVMLing::defaultTextOrId("THESTRUCT.STATUSX"), "Status");
    EXPECT_STREQ(BVMLing::defaultTextOrId("THESTRUCT.STATU"), "THESTRUCT.STATU");
}

TEST_F(MLingTest, ASecondObjectOfAKeyIsReportedAndTheFirstStaysFound)
{
    BVMLing* first = new BVMLing("MT_TWICE", "first");  // kept by the registry
    const int before = BVMLing::registry().count();
    RecordCount records;
    {
        // Lives only in this block, so the checks after it also show that destroying the second
        // object does not remove the first from the registry.
        BVMLing second("MT_TWICE", "second");
        EXPECT_STREQ(second.getText(), "second");
    }
    EXPECT_EQ(records.warnings(), 1);
    EXPECT_EQ(records.fatals(), 0);
    EXPECT_NE(log.contents().find("BVMLing Warning: BVMLing object already defined: MT_TWICE"),
              std::string::npos);
    EXPECT_EQ(BVMLing::lookup("MT_TWICE"), first);
    EXPECT_EQ(BVMLing::registry().count(), before);
}

TEST_F(MLingTest, ANullNameIsAnInternalError)
{
    const int before = BVMLing::registry().count();
    RecordCount records;
    // The object is still built, with an empty name, but it is not registered, so the count stays
    // the same.
    BVMLing nameless(nullptr, "text");
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("Internal error in BVMLing::BVMLing: name=NULL"),
              std::string::npos);
    EXPECT_STREQ(nameless.getName(), "");
    EXPECT_EQ(BVMLing::registry().count(), before);
    // Lookups by a null key stand on their own and create nothing.
    EXPECT_STREQ(BVMLing::text(nullptr, nullptr), "");
    EXPECT_EQ(BVMLing::registry().count(), before);
}

TEST_F(MLingTest, NoInfoStandsInForAMissingKeyAndIsMadeOnce)
{
    BVMLing* info = BVMLing::lookupOrNoInfo("MT_HELP_MISSING");
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->getName(), "NO_INFO");
    EXPECT_STREQ(info->getDefaultText(), "No information available");
    // Counted after the first call, which may have created NO_INFO; the second call must reuse
    // that object and not register the missing key.
    const int count = BVMLing::registry().count();
    EXPECT_EQ(BVMLing::lookupOrNoInfo("MT_HELP_OTHER"), info);
    EXPECT_EQ(BVMLing::registry().count(), count);
    EXPECT_EQ(BVMLing::lookup("MT_HELP_MISSING"), nullptr);

    BVMLing* present = BVMLing::getOrCreate("MT_HELP_PRESENT", "x");
    EXPECT_EQ(BVMLing::lookupOrNoInfo("MT_HELP_PRESENT"), present);
}

TEST_F(MLingTest, HelpLinesAreCopiedAndReplaced)
{
    BVMLing* object = BVMLing::getOrCreate("MT_HELP", "Help");
    BVList<BVStr> lines;
    lines.append("first line");
    lines.append(" ");
    object->setHelpLines(lines);
    // The object took a copy, so a line added to the caller's list afterwards must not show up in
    // it.
    lines.append("added later");
    const BVList<BVStr>& held = BVMLing::helpLinesOf("MT_HELP");
    ASSERT_EQ(held.count(), 2);
    EXPECT_EQ(held[0], "first line");
    EXPECT_EQ(held[1], " ");
    object->setHelpLine("only line");
    ASSERT_EQ(object->getHelpLines().count(), 1);
    EXPECT_EQ(object->getHelpLines()[0], "only line");
    // A null key gives a list of one line, whereas an unknown key gives an empty list.
    EXPECT_EQ(BVMLing::helpLinesOf(nullptr).count(), 1);
}

// Each line holds the key, the default text and the current text. Quotes inside a text are written
// as they are, and percent signs must come through unchanged. MT_LNX_B has no texts of its own, so
// its key appears twice, while the empty current text of MT_LNX_C stays empty and does not fall
// back.
TEST_F(MLingTest, WriteAllListsEveryObjectWithItsTwoTextsQuoted)
{
    BVMLing::getOrCreate("MT_LNX_A", "Say \"hi\"")->setText("Sag \"hallo\"");
    BVMLing::getOrCreate("MT_LNX_B", nullptr);
    BVMLing::getOrCreate("MT_LNX_C", "100% %s")->setText("");
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    BVMLing::writeAll(out);
    std::string written;
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;) written += static_cast<char>(c);
    std::fclose(out);

    const std::string a = "MT_LNX_A \"Say \"hi\"\" \"Sag \"hallo\"\"\n";
    const std::string b = "MT_LNX_B \"MT_LNX_B\" \"MT_LNX_B\"\n";
    const std::string c = "MT_LNX_C \"100% %s\" \"\"\n";
    const std::size_t at = written.find(a);
    ASSERT_NE(at, std::string::npos) << written;
    // The three lines must follow one another directly, in the order in which the objects were
    // created above.
    EXPECT_EQ(written.compare(at, a.size() + b.size() + c.size(), a + b + c), 0);
    // One line per registered object.
    int lines = 0;
    // Counting line ends gives the number of objects only as long as no registered text contains a
    // line break.
    for (char ch : written) lines += ch == '\n';
    EXPECT_EQ(lines, BVMLing::registry().count());
}

TEST_F(MLingTest, LanguageStartsAsUKAndSheetsAreKeptInOrder)
{
    EXPECT_STREQ(BVMLing::getLanguage(), "UK");
    // Other tests may have registered sheets already, so the new ones are looked for behind this
    // count, in the order they were added.
    const int texts = BVMLing::textSheets().count();
    BVMLing::addDefaultTextSheet("mling");
    BVMLing::addTextSheet("types");
    BVMLing::addTextSheet("label");
    ASSERT_EQ(BVMLing::textSheets().count(), texts + 2);
    EXPECT_EQ(BVMLing::textSheets()[texts], "types");
    EXPECT_EQ(BVMLing::textSheets()[texts + 1], "label");
    EXPECT_EQ(BVMLing::defaultTextSheets()[BVMLing::defaultTextSheets().count() - 1], "mling");
}

} // namespace
