/*
 * Checks how a command line is split into named options and how the result is queried. Options are
 * defined first, then parse sorts the arguments, and count, value and check read what it
 * collected. Entry 0 of an option that was given is its own name, so its count is one more than
 * its values. Arguments before the first option go to the default option "#0", which has no name
 * entry.
 */
#include "BVOptions.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The entries of an option as texts; empty when it has none (or count -1).
Texts entriesOf(BVOptions& options, const char* name)
{
    Texts entries;
    for (int i = 0; i < options.count(name); ++i) entries.emplace_back(options.value(name, i));
    return entries;
}

void parse(BVOptions& options, const Texts& arguments)
{
    // The pointers refer to the caller's strings, often temporaries that end with the call. Tests
    // that read values afterwards therefore rely on BVOptions keeping its own copies.
    std::vector<const char*> vector;
    for (const std::string& a : arguments) vector.push_back(a.c_str());
    options.parse(static_cast<int>(vector.size()), vector.data());
}

TEST(BVOptions, CommandLinesSplitIntoOptionsAndValues)
{
    struct Case {
        const char* what;
        Texts arguments;
        Texts plain;  // the default option "#0"
        Texts x;
        Texts y;
        int countX;
        int countY;
    };
    // In the worked example a and b go to "#0", -x opens x with the entries x, 1 and 2 (count 3),
    // and -y opens y with its name alone (count 1). A count of -1 marks an option that is defined
    // but not given.
    const Case cases[] = {
        {"only the program name", {"prog"}, {}, {}, {}, -1, -1},
        {"the worked example", {"prog", "a", "b", "-x", "1", "2", "-y"},
         {"a", "b"}, {"x", "1", "2"}, {"y"}, 3, 1},
        {"values after an option belong to it", {"prog", "-y", "a", "b"},
         {}, {}, {"y", "a", "b"}, -1, 3},
        {"an option given twice collects both runs", {"prog", "-x", "1", "-x", "2"},
         {}, {"x", "1", "x", "2"}, {}, 4, -1},
        {"a value cannot begin with -", {"prog", "-x", "-1"}, {}, {"x"}, {}, 1, -1},
        {"a lone - is a plain value", {"prog", "-", "-x", "-"}, {"-"}, {"x", "-"}, {}, 2, -1},
    };
    for (const Case& c : cases) {
        BVOptions options;
        // The two numbers do not limit what parse accepts: x is defined with 0 and 1, yet collects
        // four entries when given twice.
        options.define("x", 0, 1);
        options.define("y", 2, 3);
        parse(options, c.arguments);
        EXPECT_STREQ(options.getProgramName(), "prog") << c.what;
        EXPECT_EQ(entriesOf(options, "#0"), c.plain) << c.what;
        EXPECT_EQ(options.count("#0"), static_cast<int>(c.plain.size())) << c.what;
        EXPECT_EQ(options.count("x"), c.countX) << c.what;
        EXPECT_EQ(options.count("y"), c.countY) << c.what;
        EXPECT_EQ(entriesOf(options, "x"), c.x) << c.what;
        EXPECT_EQ(entriesOf(options, "y"), c.y) << c.what;
    }
}

TEST(BVOptions, UndefinedOptionsAreCollectedAndReportedByCheck)
{
    ScopedErrorLog log;
    BVOptions options;
    options.define("x", 0, 0);
    parse(options, {"prog", "-z", "-x", "-w", "v"});

    EXPECT_EQ(options.count("z"), 1);
    EXPECT_STREQ(options.value("z", 0), "z");
    EXPECT_EQ(entriesOf(options, "w"), (Texts{"w", "v"}));
    EXPECT_EQ(options.count("x"), 1);

    // Counts from here on, so the two warnings come from check and not from parse.
    RecordCount records;
    EXPECT_EQ(options.check(), 2);
    EXPECT_EQ(records.warnings(), 2);
    EXPECT_EQ(records.fatals(), 0);
    const std::string written = log.contents();
    const auto z = written.find("method=check\n  Undefined option: z\n");
    const auto w = written.find("method=check\n  Undefined option: w\n");
    EXPECT_NE(z, std::string::npos);
    EXPECT_NE(w, std::string::npos);
    EXPECT_LT(z, w);  // in the order the options were met

    BVOptions clean;
    clean.define("x", 0, 0);
    parse(clean, {"prog", "-x"});
    EXPECT_EQ(clean.check(), 0);
    EXPECT_EQ(records.warnings(), 2);
}

TEST(BVOptions, OutOfRangeQueriesGiveNothing)
{
    BVOptions options;
    options.define("x", 0, 0);
    options.define("q", 0, 0);
    parse(options, {"prog", "-x", "1"});
    // The entries are x and 1 at indexes 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(options.value("x", 2), nullptr);
    EXPECT_EQ(options.value("x", -1), nullptr);
    EXPECT_EQ(options.value("q", 0), nullptr);  // defined, not given: count -1
    // A name never defined or met counts 0, unlike the -1 of a defined option that was not given.
    EXPECT_EQ(options.count("nothing"), 0);
    EXPECT_EQ(options.value("nothing", 0), nullptr);

    // An empty vector leaves everything as defined.
    BVOptions empty;
    empty.define("x", 0, 0);
    empty.parse(0, nullptr);
    EXPECT_STREQ(empty.getProgramName(), "");
    EXPECT_EQ(empty.count("x"), -1);
    EXPECT_EQ(empty.count("#0"), 0);
}

TEST(BVOptions, ADuplicateDefinitionKeepsTheFirstOption)
{
    ScopedErrorLog log;
    BVOptions options;
    RecordCount records;
    BVOption* first = options.define("x", 1, 2);
    BVOption* second = options.define("x", 3, 4);
    EXPECT_NE(first, second);
    EXPECT_EQ(records.warnings(), 1);
    parse(options, {"prog", "-x", "v"});
    // Parsing reaches only the first definition; its two entries are the name x and the value v.
    EXPECT_EQ(first->state, 1);
    EXPECT_EQ(second->state, 0);
    EXPECT_EQ(first->values.count(), 2);
    EXPECT_EQ(first->defineArg1, 1);
}

} // namespace
