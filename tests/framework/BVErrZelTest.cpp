/*
 * Follows an error report from the call that makes it to the log file, standard output and the
 * shell. A warning is logged and printed; a fatal record also fires the notice action through the
 * installed dispatcher and sets the shell's fatal flag. Tests with a FakeShell read what it noted
 * down, while the headless shell is judged by its captured output. Calls that end the program run
 * under EXPECT_EXIT in a child process. Record counters, the dispatcher, BVError and the
 * environment are shared by the whole process, so tests compare differences or put the old state
 * back.
 */
#include "BVActionDispatch.h"
#include "BVErrZel.h"
#include "BVShell.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class ErrorRecordTest : public ::testing::Test {
protected:
    // Runs the reporting code and returns what it wrote to standard output.
    template <class F>
    std::string stdoutOf(F report)
    {
        // gtest allows one capture of standard output at a time, so the report passed in must not
        // start another or call stdoutOf itself.
        testing::internal::CaptureStdout();
        report();
        return testing::internal::GetCapturedStdout();
    }

    ScopedErrorLog log;
    FakeShell shell;
    ScopedShell scope{&shell};
};

TEST_F(ErrorRecordTest, FirstRecordEmptiesTheLogAndLaterOnesAppend)
{
    {
        // The inner block closes the stream, so the old text is on disk before the first record is
        // made.
        std::ofstream old(log.path());
        old << "left over from an earlier run\n";
    }
    stdoutOf([] {
        bvWarning("readMLing", "Could not open language file: %s", "uk.lng");
        bvFatal("lookupGlobal", "Unknown variable: %s", "GLOBVAR.T_EVAP");
    });
    EXPECT_EQ(log.contents(),
              "WARNING error method=readMLing\n"
              "  Could not open language file: uk.lng\n"
              "FATAL error method=lookupGlobal\n"
              "  Unknown variable: GLOBVAR.T_EVAP\n");
}

TEST_F(ErrorRecordTest, EveryRecordWritesTheNoticeLineToStandardOutput)
{
    const std::string out = stdoutOf([] { bvWarning("addVar", "Duplicate %s", "T_EVAP"); });
    // The notice line runs straight into the method name, then comes the entry as it stands in the
    // log, then an empty line.
    EXPECT_EQ(out,
              "HEI BVErrZel::BVErrZel addVar\n"
              "WARNING error method=addVar\n"
              "  Duplicate T_EVAP\n"
              "\n");
}

TEST_F(ErrorRecordTest, DebugFlagEchoesTheEntryFirst)
{
    shell.debug = 1;
    const std::string out = stdoutOf([] { bvWarning("m", "text"); });
    // The entry appears twice: the plain echo comes first, then the usual notice with its closing
    // empty line.
    EXPECT_EQ(out,
              "WARNING error method=m\n  text\n"
              "HEI BVErrZel::BVErrZel m\nWARNING error method=m\n  text\n\n");
}

TEST_F(ErrorRecordTest, TextsAreWrittenVerbatim)
{
    // Percent signs in the method name or in an argument are not taken as formats; only the format
    // text is expanded. The 3000 characters must arrive uncut.
    const std::string longArgument(3000, 'k');
    stdoutOf([&] {
        bvWarning("m%s", "100% done: %s", "%d %n %s");
        bvWarning("m", "<%s>", longArgument.c_str());
    });
    EXPECT_EQ(log.contents(),
              "WARNING error method=m%s\n"
              "  100% done: %d %n %s\n"
              "WARNING error method=m\n"
              "  <" + longArgument + ">\n");
}

TEST_F(ErrorRecordTest, FatalRecordShowsTheNoticeAndSetsTheFlag)
{
    const std::string out = stdoutOf([] { bvFatal("lookupGlobal", "Unknown variable: %s", "X.Y"); });
    ASSERT_EQ(shell.noticeTexts.size(), 1u);
    // The notice is the method name on a line of its own followed by the log entry. Standard
    // output carries the same text behind its prefix.
    const std::string expectedNotice =
        "lookupGlobal\nFATAL error method=lookupGlobal\n  Unknown variable: X.Y\n";
    EXPECT_EQ(shell.noticeTexts[0], expectedNotice);
    EXPECT_EQ(out, "HEI BVErrZel::BVErrZel " + expectedNotice + "\n");
    EXPECT_EQ(shell.fatal, 1);
    EXPECT_EQ(shell.touches, 1);  // firing an action touches the timer
}

TEST_F(ErrorRecordTest, WarningNeitherShowsNorSetsTheFlag)
{
    // The counters run on across tests, so only the difference from here is meaningful.
    const int warnings = BVErrZel::warningCount();
    const int fatals = BVErrZel::fatalCount();
    BVErrZel* record = nullptr;
    stdoutOf([&] { record = bvWarning("m", "text"); });
    EXPECT_TRUE(shell.noticeTexts.empty());
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(shell.fatal, 0);
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals);
    EXPECT_STREQ(record->method(), "m");
    EXPECT_STREQ(record->text(), "text");
    EXPECT_STREQ(record->recordText(), "WARNING error method=m\n  text\n");
}

int noActionAtAll(const char*, const char*) { return BV_ACTION_UNKNOWN; }

// A plain function cannot capture, so the dispatcher below leaves what it was given in these two
// variables, which keep the last firing only.
std::string firedName;
std::string firedArgument;
int recordingDispatcher(const char* name, const char* argument)
{
    firedName = name;
    firedArgument = argument;
    return 0;
}

TEST_F(ErrorRecordTest, NoticeGoesThroughTheNamedActionDispatcher)
{
    // The dispatcher is global. It is put back further down, which happens even after a failed
    // EXPECT because that does not leave the test.
    BVActionDispatcher previous = bvSetActionDispatcher(noActionAtAll);
    stdoutOf([] { bvFatal("m", "nothing registered"); });
    EXPECT_TRUE(shell.noticeTexts.empty());  // no action: nothing shown
    EXPECT_EQ(shell.fatal, 1);               // the flag is still set

    bvSetActionDispatcher(recordingDispatcher);
    stdoutOf([] { bvFatal("m", "to the registry"); });
    EXPECT_EQ(firedName, "ACTION_NOTICE");
    EXPECT_EQ(firedArgument, "m\nFATAL error method=m\n  to the registry\n");
    bvSetActionDispatcher(previous);

    // With the earlier dispatcher back in place, a name it does not know gives BV_ACTION_UNKNOWN.
    EXPECT_EQ(bvExecuteAction("ACTION_UNKNOWN_NAME", "x"), BV_ACTION_UNKNOWN);
}

TEST_F(ErrorRecordTest, UnopenableLogIsSkippedQuietly)
{
    BVErrZel::setLogDirectory((log.directory() + "/no/such/dir").c_str());
    const std::string out = stdoutOf([] { bvWarning("m", "still reported"); });
    // Only the log entry is lost: standard output reads the same as with a working log, with no
    // extra message about the file.
    EXPECT_EQ(out, "HEI BVErrZel::BVErrZel m\nWARNING error method=m\n  still reported\n\n");
}

TEST(HeadlessShell, DebugFlagFollowsTheEnvironmentEvenWhenEmpty)
{
    const char* saved = std::getenv("BRIV_DEBUG");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string savedValue = saved ? saved : "";
    setenv("BRIV_DEBUG", "", 1);
    EXPECT_EQ(BVHeadlessShell().debugFlag(), 1);
    // Being set is what counts, not the value, so 0 switches the flag on as well.
    setenv("BRIV_DEBUG", "0", 1);
    EXPECT_EQ(BVHeadlessShell().debugFlag(), 1);
    unsetenv("BRIV_DEBUG");
    EXPECT_EQ(BVHeadlessShell().debugFlag(), 0);
    // If the variable was not set at the start, the unsetenv above has already left it that way.
    if (saved) setenv("BRIV_DEBUG", savedValue.c_str(), 1);
}

TEST(HeadlessShell, AnswersTheExitQuestionFromItsSetting)
{
    BVHeadlessShell headless;
    ScopedShell scope(&headless);
    testing::internal::CaptureStderr();
    // With the setting untouched, the call writes the question and returns.
    rsrcAskExit("addVar: Duplicate variable name %s", "T_EVAP");
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("addVar: Duplicate variable name T_EVAP\nExit now?"), std::string::npos);

    // Cancel, like No, lets the caller go on.
    headless.setExitAnswer(BV_ANSWER_CANCEL);
    testing::internal::CaptureStderr();
    rsrcAskExit("Could not read %s", "units.dba");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Answer: Cancel"), std::string::npos);

    headless.setExitAnswer(BV_ANSWER_YES);
    // Yes ends the program with status 1, in the child only. The question mark is escaped because
    // the last argument is a regular expression.
    EXPECT_EXIT(rsrcAskExit("Sorry, unknown component %s", "X"), ::testing::ExitedWithCode(1),
                "Exit now\\?");
}

TEST(HeadlessShell, FatalNoticeCaptionIsTheMethodName)
{
    BVHeadlessShell headless;
    ScopedShell scope(&headless);
    ScopedErrorLog log;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bvFatal("lookupGlobal", "Unknown variable: %s", "A.B");
    const std::string shown = testing::internal::GetCapturedStderr();
    // The text is not needed, but the capture has to be ended before standard output can be
    // captured again.
    testing::internal::GetCapturedStdout();
    // rfind with position 0 tests for a prefix. The method name shows up twice, as the caption and
    // as the first line of the notice.
    EXPECT_EQ(shown.rfind("Notice [lookupGlobal]: lookupGlobal\nFATAL error method=lookupGlobal\n", 0),
              0u)
        << shown;
    EXPECT_EQ(headless.isFatal(), 1);
    testing::internal::CaptureStderr();
    headless.noticeAction("");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Notice [No message]: \n");
}

TEST(ShellServices, AskExitAndNoticeFormatTheirMessages)
{
    FakeShell shell;
    ScopedShell scope(&shell);
    rsrcAskExit("Could not open language file: %s", "/data/uk.lng");
    ASSERT_EQ(shell.questions.size(), 1u);
    EXPECT_EQ(shell.questions[0], "Could not open language file: /data/uk.lng\nExit now?");
    EXPECT_EQ(shell.exitCalls, 0);
    // The fake only counts exit calls, so the test goes on after answering Yes.
    shell.answer = BV_ANSWER_YES;
    rsrcAskExit("again");
    EXPECT_EQ(shell.exitCalls, 1);

    // A null argument is written as nothing, which leaves "Errors: " directly before the comma.
    rsrcNotice("Errors: %s, Warnings: %s, see \"%s\"", nullptr, "2", "briv.err");
    rsrcNotice(nullptr);
    ASSERT_EQ(shell.notices.size(), 2u);
    EXPECT_EQ(shell.notices[0], "Errors: , Warnings: 2, see \"briv.err\"");
    EXPECT_EQ(shell.notices[1], "");

    bvWarningBox("careful");
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].first, "Warning");
    EXPECT_EQ(shell.boxes[0].second, "careful");
}

TEST(ErrorExits, FatalBoxAndHardActionEndWithAFailureStatus)
{
    EXPECT_EXIT(bvFatalBox("cannot go on"), ::testing::ExitedWithCode(1), "");
    BVError::reset();
    // hardAction exits only when an error is set; with status ok it prints a line and returns. The
    // state is shared, hence the reset before and after.
    BVError::set("first", 3);
    EXPECT_EXIT(BVError::hardAction(), ::testing::ExitedWithCode(1), "");
    BVError::reset();
}

TEST(BVError, KeepsTheFirstError)
{
    BVError::reset();
    EXPECT_EQ(BVError::ok(), 1);
    testing::internal::CaptureStdout();
    BVError::hardAction();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "BVError::hardAction, status ok\n");

    BVError::set("first", 3);
    // Ignored, since an error is already held: message and status both stay those of the first
    // until reset.
    BVError::set("second", 4);
    EXPECT_EQ(BVError::ok(), 0);
    EXPECT_EQ(BVError::getMessage(), "first");
    EXPECT_EQ(BVError::status(), 3);
    BVError::reset();
    BVError::set("third", 5);
    EXPECT_EQ(BVError::getMessage(), "third");
    BVError::reset();
}

} // namespace
