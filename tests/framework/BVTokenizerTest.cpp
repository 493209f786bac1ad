/*
 * Drives the tokenizer over short texts and a small file, and compares tokens, their kinds and the
 * line and column reached. The general call getToken picks the kind of token itself, while the
 * single readers try just one kind and return null if it does not stand at the current place. Both
 * share the position and one piece of memory: the word reader stops before an operator and leaves
 * it pending for the operator reader. Several cases make sure that this pending operator is
 * dropped when the position or the input has changed. Operators, quote and line-end mode are
 * settings that survive a new input.
 */
#include "BVFil.h"
#include "BVTokenizer.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tokens = std::vector<std::pair<std::string, int>>;

// Every token up to the end, with its kind; the end itself must be null with
// kind BVTOK_NULL.
Tokens allTokens(BVTokenizer& tokenizer)
{
    Tokens tokens;
    // The limit keeps a tokenizer that never reaches its end from hanging the run. The comparison
    // in the caller then fails on the surplus tokens.
    for (int guard = 0; guard < 100; ++guard) {
        const char* token = tokenizer.getToken();
        // The end is a null pointer, not an empty text: a pair of quotes with nothing between them
        // is a valid token.
        if (!token) {
            EXPECT_EQ(tokenizer.getKind(), BVTOK_NULL);
            break;
        }
        // Text and kind are stored before the next call, which replaces the kind.
        tokens.emplace_back(token, tokenizer.getKind());
    }
    return tokens;
}

TEST(BVTokenizer, TokensOfTexts)
{
    struct Case {
        const char* what;
        std::string input;
        int eol;
        std::vector<const char*> operators;
        Tokens tokens;
    };
    // With "=" and "==" registered, "a===" splits into "==" and then "=", since the longest match
    // is taken at each place. An empty operator would match everywhere without moving forward, so
    // it must never match.
    const Case cases[] = {
        {"words, a string and a number", "LING_CREATE \"two words\" 12.5", 0, {},
         {{"LING_CREATE", BVTOK_WORD}, {"two words", BVTOK_STRING}, {"12.5", BVTOK_WORD}}},
        {"line ends as tokens", "a b\nc", 1, {},
         {{"a", BVTOK_WORD}, {"b", BVTOK_WORD}, {"\n", BVTOK_EOL}, {"c", BVTOK_WORD}}},
        {"line ends as blanks", "a\r\n\n b", 0, {}, {{"a", BVTOK_WORD}, {"b", BVTOK_WORD}}},
        {"empty input", "", 0, {}, {}},
        {"blanks only", " \t\v\f\r ", 0, {}, {}},
        {"blanks with line ends", " \n\t\n ", 1, {}, {{"\n", BVTOK_EOL}, {"\n", BVTOK_EOL}}},
        {"unterminated string", "\"abc", 0, {}, {{"abc", BVTOK_ERRSTRING}}},
        {"empty string", "\"\"", 0, {}, {{"", BVTOK_STRING}}},
        {"a string spans lines", "\"x\ny\" z", 1, {}, {{"x\ny", BVTOK_STRING}, {"z", BVTOK_WORD}}},
        {"a quote inside a word", "abc\"def\"", 0, {}, {{"abc\"def\"", BVTOK_WORD}}},
        {"longest operator", "a==b", 0, {"=", "=="},
         {{"a", BVTOK_WORD}, {"==", BVTOK_OPER}, {"b", BVTOK_WORD}}},
        {"shorter operator", "a=b", 0, {"=", "=="},
         {{"a", BVTOK_WORD}, {"=", BVTOK_OPER}, {"b", BVTOK_WORD}}},
        {"operators after blanks and at the start", "==a = b", 0, {"=", "=="},
         {{"==", BVTOK_OPER}, {"a", BVTOK_WORD}, {"=", BVTOK_OPER}, {"b", BVTOK_WORD}}},
        {"operators in a row", "a===", 0, {"=", "=="},
         {{"a", BVTOK_WORD}, {"==", BVTOK_OPER}, {"=", BVTOK_OPER}}},
        {"an empty operator never matches", "ab", 0, {""}, {{"ab", BVTOK_WORD}}},
    };
    for (const Case& c : cases) {
        BVTokenizer tokenizer(c.input.c_str());
        // Both settings are made after the input is given but before the first token is read,
        // which is early enough for them to apply.
        tokenizer.setEolTokens(c.eol);
        for (const char* op : c.operators) tokenizer.addOperator(op);
        EXPECT_EQ(allTokens(tokenizer), c.tokens) << c.what;
    }
}

TEST(BVTokenizer, CountsLinesAndColumns)
{
    BVTokenizer tokenizer("ab \"cd\" ef\n\"g\nh\" i");
    EXPECT_EQ(tokenizer.getKind(), BVTOK_INIT);
    EXPECT_STREQ(tokenizer.getKindName(), "BVTOK_INIT");
    struct Step {
        const char* token;
        int line;
        int column;
    };
    // Quotes add nothing to the column; a line end inside a string counts.
    const Step steps[] = {{"ab", 0, 2}, {"cd", 0, 5}, {"ef", 0, 8}, {"g\nh", 2, 1}, {"i", 2, 3}};
    for (const Step& s : steps) {
        const char* token = tokenizer.getToken();
        ASSERT_NE(token, nullptr) << s.token;
        EXPECT_STREQ(token, s.token);
        EXPECT_EQ(tokenizer.getLine(), s.line) << s.token;
        EXPECT_EQ(tokenizer.getColumn(), s.column) << s.token;
    }

    // Operators add nothing either.
    BVTokenizer operators("a==b");
    operators.addOperator("==");
    operators.getToken();
    operators.getToken();
    EXPECT_EQ(operators.getKind(), BVTOK_OPER);
    EXPECT_STREQ(operators.getKindName(), "BVTOK_OPER");
    // Still 1, the column after "a". The word "b" then brings it to 2.
    EXPECT_EQ(operators.getColumn(), 1);
    operators.getToken();
    EXPECT_EQ(operators.getColumn(), 2);

    // With line-end tokens the line advances with the "\n" token.
    BVTokenizer lines("a b\nc");
    lines.setEolTokens(1);
    lines.getToken();
    lines.getToken();
    EXPECT_EQ(lines.getLine(), 0);
    EXPECT_STREQ(lines.getToken(), "\n");
    EXPECT_EQ(lines.getLine(), 1);
    EXPECT_EQ(lines.getColumn(), 0);
}

TEST(BVTokenizer, ANewInputRestartsAndKeepsTheSettings)
{
    BVTokenizer tokenizer("x\ny");
    tokenizer.addOperator(";");
    tokenizer.setQuote('\'');
    tokenizer.setEolTokens(1);
    tokenizer.getToken();
    tokenizer.getToken();
    // Two tokens are read first so that the line is no longer 0 and the reset by the new input can
    // be seen.
    EXPECT_EQ(tokenizer.getLine(), 1);

    tokenizer.setInput("'a \"b' c;\n");
    EXPECT_EQ(tokenizer.getLine(), 0);
    EXPECT_EQ(tokenizer.getColumn(), 0);
    EXPECT_EQ(tokenizer.getKind(), BVTOK_INIT);
    // The single quote still delimits strings, which makes the double quote an ordinary character,
    // and ";" and the line end are still tokens.
    EXPECT_EQ(allTokens(tokenizer), (Tokens{{"a \"b", BVTOK_STRING},
                                            {"c", BVTOK_WORD},
                                            {";", BVTOK_OPER},
                                            {"\n", BVTOK_EOL}}));

    tokenizer.setInput(nullptr);
    // A null input is not the same as an empty one: it reads as a single error word.
    EXPECT_EQ(allTokens(tokenizer), (Tokens{{"%BRIV_ERROR", BVTOK_WORD}}));
}

TEST(BVTokenizer, SingleReaders)
{
    BVTokenizer tokenizer("  Layer: x\nLINE  \n");
    EXPECT_STREQ(tokenizer.readRestOfLine(), "  Layer: x");
    EXPECT_EQ(tokenizer.getKind(), BVTOK_STRING);
    EXPECT_EQ(tokenizer.getLine(), 1);
    EXPECT_EQ(tokenizer.getColumn(), 0);
    EXPECT_STREQ(tokenizer.readRestOfLine(), "LINE  ");
    EXPECT_EQ(tokenizer.readRestOfLine(), nullptr);
    EXPECT_EQ(tokenizer.getKind(), BVTOK_NULL);

    tokenizer.setInput(" \t=x");
    tokenizer.addOperator("=");
    EXPECT_STREQ(tokenizer.readBlanks(), " \t");
    EXPECT_EQ(tokenizer.getKind(), BVTOK_BLANK);
    EXPECT_EQ(tokenizer.readBlanks(), nullptr);
    // No quote stands here, so nothing is read and the position does not move. The operator can
    // still be fetched below.
    EXPECT_EQ(tokenizer.readString(), nullptr);
    EXPECT_EQ(tokenizer.getKind(), BVTOK_NULL);
    // The word reader stops before an operator and leaves it pending.
    EXPECT_EQ(tokenizer.readWord(), nullptr);
    EXPECT_EQ(tokenizer.getKind(), BVTOK_NULL);
    // This reader delivers only what the word reader left pending, so the call to readWord before
    // it is needed.
    EXPECT_STREQ(tokenizer.readOperator(), "=");
    EXPECT_EQ(tokenizer.getKind(), BVTOK_OPER);
    EXPECT_EQ(tokenizer.readOperator(), nullptr);
    EXPECT_EQ(tokenizer.getKind(), BVTOK_OPER);  // nothing pending: kind unchanged
    EXPECT_STREQ(tokenizer.readWord(), "x");

    // An operator left pending belongs to the old input, not to the next one.
    tokenizer.setInput("a=");
    EXPECT_STREQ(tokenizer.readWord(), "a");
    tokenizer.setInput("");
    // Without the reset the "=" found in the previous input would be returned here, although the
    // new input is empty.
    EXPECT_EQ(tokenizer.readOperator(), nullptr);
    EXPECT_EQ(tokenizer.getToken(), nullptr);
}

// Inputs found by feeding generated text to the tokenizer: an operator left
// pending by the word reader was applied after another reader had moved on,
// at a place where it no longer stood, and ran past the end of the input.
TEST(BVTokenizer, APendingOperatorIsAppliedOnlyWhereItStands)
{
    const std::string padding(64, 'P');  // long enough to live on the heap
    struct Case {
        const char* what;
        std::string input;
        const char* op;
        bool restOfLine;  // one getToken, then readRestOfLine, before the rest
        Tokens rest;
    };
    // In the first case the word reader marks the operator at the start, but getToken then reads a
    // string from the same quote and passes it. In the other two the operator is swallowed as
    // ordinary text of the line.
    const Case cases[] = {
        {"an operator that begins with the quote", "\"x\naaaa\"x\"b", "\"x", false,
         {{"x\naaaa", BVTOK_STRING}, {"x\"b", BVTOK_WORD}}},
        {"the rest of the line took the operator", "B=<" + padding + "\nx", "=<", true,
         {{"x", BVTOK_WORD}}},
        {"the rest of the line ran to the end", "B=<" + padding, "=<", true, {}},
    };
    for (const Case& c : cases) {
        BVTokenizer tokenizer(c.input.c_str());
        tokenizer.addOperator(c.op);
        if (c.restOfLine) {
            // Reading "B" stops at the operator and leaves it pending, just as the direct call to
            // the word reader does in the other branch.
            EXPECT_STREQ(tokenizer.getToken(), "B") << c.what;
            EXPECT_STREQ(tokenizer.readRestOfLine(), ("=<" + padding).c_str()) << c.what;
        } else {
            // The word reader meets the operator at the start and leaves it pending.
            EXPECT_EQ(tokenizer.readWord(), nullptr) << c.what;
        }
        EXPECT_EQ(allTokens(tokenizer), c.rest) << c.what;
        EXPECT_EQ(tokenizer.getToken(), nullptr) << c.what;  // stays at the end
    }
}

TEST(BVTokenizer, CommentDelimitersAreOperators)
{
    BVTokenizer tokenizer("a/*b*/");
    // Registering a comment does not make the tokenizer skip it: the delimiters come back as
    // operators and the text between them as words.
    tokenizer.addComment("/*", "*/");
    EXPECT_EQ(allTokens(tokenizer), (Tokens{{"a", BVTOK_WORD},
                                            {"/*", BVTOK_OPER},
                                            {"b", BVTOK_WORD},
                                            {"*/", BVTOK_OPER}}));
}

TEST(BVTokenizer, AnOverLongOperatorAsksAndStaysWhenTheAnswerIsNo)
{
    FakeShell shell;
    ScopedShell scope(&shell);
    // 255 characters is the longest operator accepted without a question, and 256 is the first
    // length that asks.
    const std::string longest(255, '#');
    const std::string tooLong(256, '#');
    BVTokenizer tokenizer(("a" + tooLong + "b").c_str());
    tokenizer.addOperator(longest.c_str());
    EXPECT_TRUE(shell.questions.empty());
    tokenizer.addOperator(tooLong.c_str());
    ASSERT_EQ(shell.questions.size(), 1u);
    EXPECT_EQ(shell.questions[0], "addOperator: Extremely long operator, aborting...\nExit now?");
    EXPECT_EQ(shell.exitCalls, 0);
    // The input holds 256 marks in a row. Getting them back as one token proves that the long
    // operator was registered after all, since the shorter one would have matched only 255 of
    // them.
    EXPECT_EQ(allTokens(tokenizer),
              (Tokens{{"a", BVTOK_WORD}, {tooLong, BVTOK_OPER}, {"b", BVTOK_WORD}}));
}

TEST(BVTokenizer, ReadsTheTextOfAFileKind)
{
    // Declared first and therefore destroyed last, after the objects that use its path.
    TempDir root;
    FakeDirectoryService directories(root.path());
    ScopedDirectories scope(&directories);
    // The number 1 ties this directory to the file kind created below with the same number.
    BVFil::setDirectory(1, root.path().c_str());
    writeFileBytes(root.path() + "/layout.flg", "GROUP g\r\nLABEL \"x y\"\r\n");
    BVFil kind("TOK_FILE_FLG", 1, "layout", ".flg", "Layout file");

    BVTokenizer tokenizer(&kind);
    tokenizer.setEolTokens(1);
    // The carriage return counts as a blank, so each line ending gives a single "\n" token.
    EXPECT_EQ(allTokens(tokenizer), (Tokens{{"GROUP", BVTOK_WORD},
                                            {"g", BVTOK_WORD},
                                            {"\n", BVTOK_EOL},
                                            {"LABEL", BVTOK_WORD},
                                            {"x y", BVTOK_STRING},
                                            {"\n", BVTOK_EOL}}));

    // A file that cannot be read is one word and then the end.
    kind.setBaseName("missing");
    tokenizer.setFile(&kind);
    EXPECT_EQ(allTokens(tokenizer), (Tokens{{"%BRIV_ERROR", BVTOK_WORD}}));
}

} // namespace
