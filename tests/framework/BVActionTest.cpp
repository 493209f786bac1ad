/*
 * Checks how actions are registered under a name, fired with an optional argument and labelled
 * through the text object of the same name. Actions made with a bare new stay registered after
 * their test, so the tests use distinct names and handlers must not depend on locals that have
 * gone. The last test follows an error record from bvFatal through the dispatcher to the shell's
 * notice.
 */
#include "BVAction.h"

#include "BVActionDispatch.h"
#include "BVMLing.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class ActionTest : public ::testing::Test {
protected:
    ScopedErrorLog log;
    FakeShell shell;
    // Declared after the shell it points to: members are destroyed in reverse order, so the scope
    // ends while the shell still exists.
    ScopedShell scope{&shell};
};

// Records the arguments its handler received.
struct Recorder {
    // A null argument is kept as nullopt, which keeps it distinct from an empty string.
    std::vector<std::optional<std::string>> arguments;
    BVAction::Handler handler(int result)
    {
        // The handler captures this, so the recorder has to live as long as the action that holds
        // it.
        return [this, result](const char* argument) {
            arguments.push_back(argument ? std::optional<std::string>(argument) : std::nullopt);
            return result;
        };
    }
};

TEST_F(ActionTest, FiringByNameHandsTheArgumentOverAndReturnsTheHandlersResult)
{
    static Recorder recorder;  // the action outlives the test
    new BVAction("AT_FIRE", "Fire", recorder.handler(7), "V_SAVE");

    struct Case {
        const char* argument;
        std::optional<std::string> received;
    };
    const Case cases[] = {{nullptr, std::nullopt}, {"", std::string()}, {"force", "force"}};
    for (const Case& c : cases) {
        // Taken anew in each round, so the check below demands exactly one touch of the shell per
        // firing.
        const int touches = shell.touches;
        EXPECT_EQ(BVAction::executeByName("AT_FIRE", c.argument), 7);
        EXPECT_EQ(shell.touches, touches + 1);
        ASSERT_FALSE(recorder.arguments.empty());
        EXPECT_EQ(recorder.arguments.back(), c.received);
    }
    EXPECT_EQ(recorder.arguments.size(), 3u);
    EXPECT_EQ(BVAction::lookup("AT_FIRE")->classId(), BV_ACTION);
    EXPECT_STREQ(BVAction::lookup("AT_FIRE")->className(), "BVAction");
}

TEST_F(ActionTest, AMissingActionAnswersMinus9999AndChangesNothing)
{
    RecordCount records;
    EXPECT_EQ(BVAction::lookup("AT_NEVER_DEFINED"), nullptr);
    EXPECT_EQ(BVAction::executeByName("AT_NEVER_DEFINED", "x"), -9999);
    EXPECT_EQ(BVAction::executeByName("AT_NEVER_DEFINED", "x"), BV_ACTION_UNKNOWN);
    EXPECT_EQ(BVAction::executeByName(nullptr, nullptr), BV_ACTION_UNKNOWN);
    // A lookup is case-sensitive.
    new BVAction("AT_CASE", "Case", [](const char*) { return 0; });
    EXPECT_EQ(BVAction::executeByName("at_case", nullptr), BV_ACTION_UNKNOWN);
    // Unknown names return before the shell is touched, unlike a successful firing, which adds one
    // touch.
    EXPECT_EQ(shell.touches, 0);
    EXPECT_EQ(records.fatals() + records.warnings(), 0);
}

TEST_F(ActionTest, ADuplicateNameIsFatalThenWarnedAndTheFirstStaysInCharge)
{
    BVAction* first = new BVAction("AT_TWICE", "First", [](const char*) { return 1; });
    RecordCount records;
    // Only the first is registered; the second is this test's to delete.
    std::unique_ptr<BVAction> second(new BVAction("AT_TWICE", "Second", [](const char*) { return 2; }));
    // One duplicate definition leaves two records, a fatal and a warning; both texts are looked
    // for in the log below.
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_EQ(records.warnings(), 1);
    const std::string written = log.contents();
    EXPECT_NE(written.find("method=lookup\n  Action already defined"), std::string::npos);
    EXPECT_NE(written.find("Duplicate hash key: AT_TWICE"), std::string::npos);
    EXPECT_EQ(BVAction::lookup("AT_TWICE"), first);
    EXPECT_EQ(BVAction::executeByName("AT_TWICE", nullptr), 1);
    // The second one still exists and can be fired through its pointer.
    EXPECT_EQ(second->fire(nullptr), 2);
    // Its label is the first one's text object.
    EXPECT_STREQ(second->getDefaultLabel(), "First");
}

TEST_F(ActionTest, ADisabledActionStillFires)
{
    int calls = 0;
    // A lambda without captures can reach a static but not a local, so the handler counts through
    // this pointer. It is cleared at the end because the action stays registered while calls goes
    // away.
    static int* counter = nullptr;
    counter = &calls;
    BVAction* action = new BVAction("AT_DISABLED", "Off", [](const char*) { return ++*counter; });
    EXPECT_EQ(action->isEnabled(), 1);
    action->setEnabled(0);
    EXPECT_EQ(action->isEnabled(), 0);
    // The handler returns the incremented count, so 1 here and 2 below prove that it ran both
    // times although the action is disabled.
    EXPECT_EQ(BVAction::executeByName("AT_DISABLED", nullptr), 1);
    EXPECT_EQ(action->fire("again"), 2);
    counter = nullptr;
}

TEST_F(ActionTest, LabelsComeFromTheTextObjectOfTheName)
{
    // A text read before the action is defined keeps its wording.
    BVMLing::getOrCreate("AT_LABELLED", "From the sheet")->setText("Aus der Tabelle");
    // The text object already exists, so the label given here is dropped: the current text stays
    // "Aus der Tabelle" and the default stays "From the sheet".
    BVAction* labelled = new BVAction("AT_LABELLED", "From the code", [](const char*) { return 0; });
    EXPECT_STREQ(labelled->getLabel(), "Aus der Tabelle");
    EXPECT_STREQ(labelled->getDefaultLabel(), "From the sheet");

    BVAction* fresh = new BVAction("AT_FRESH", "Fresh label", [](const char*) { return 0; });
    EXPECT_STREQ(fresh->getLabel(), "Fresh label");
    EXPECT_STREQ(BVMLing::lookup("AT_FRESH")->getDefaultText(), "Fresh label");

    // With a null label the name itself serves as both label and default.
    BVAction* unlabelled = new BVAction("AT_UNLABELLED", nullptr, [](const char*) { return 0; });
    EXPECT_STREQ(unlabelled->getLabel(), "AT_UNLABELLED");
    EXPECT_STREQ(unlabelled->getDefaultLabel(), "AT_UNLABELLED");

    EXPECT_EQ(fresh->getLabelTexts().count(), 0);
    BVMLing::lookup("AT_FRESH")->setHelpLine("Starts afresh.");
    ASSERT_EQ(fresh->getLabelTexts().count(), 1);
    EXPECT_EQ(fresh->getLabelTexts()[0], "Starts afresh.");
}

// Kept outside the test because the registered handler goes on using it after the test has ended.
int noticeActionCalls = 0;

TEST_F(ActionTest, ErrorRecordNoticesGoThroughTheRegistry)
{
    BVAction::registry();  // the registry's dispatch is in place from here on
    // The registration outlasts the test, so this block runs only while the name is still free;
    // the checks after it hold either way.
    if (!BVAction::lookup("ACTION_NOTICE")) {
        // Until the shell registers its notice action, the shell seam shows it.
        bvFatal("m1", "before the action");
        ASSERT_EQ(shell.noticeTexts.size(), 1u);
        EXPECT_EQ(shell.noticeTexts[0], "m1\nFATAL error method=m1\n  before the action\n");
        // As the shell does: the registered handler shows the notice.
        new BVAction("ACTION_NOTICE", "Notice", [](const char* text) {
            ++noticeActionCalls;
            return bvShell()->noticeAction(text);
        });
    }
    const int calls = noticeActionCalls;
    // Baselines are needed because the block above may already have shown a notice; only the
    // growth by one counts.
    const std::size_t shown = shell.noticeTexts.size();
    bvFatal("m2", "through the action");
    EXPECT_EQ(noticeActionCalls, calls + 1);
    ASSERT_EQ(shell.noticeTexts.size(), shown + 1);
    // The notice starts with the method name on its own line, followed by the record with its
    // severity, method and indented message.
    EXPECT_EQ(shell.noticeTexts.back(), "m2\nFATAL error method=m2\n  through the action\n");
    // Other names still answer -9999 through the dispatcher.
    EXPECT_EQ(bvExecuteAction("AT_NOT_THERE", nullptr), BV_ACTION_UNKNOWN);
}

} // namespace
