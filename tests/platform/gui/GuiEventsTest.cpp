// One handler at a time: what arrives while a handler runs, while a modal
// dialog is open or while pending drawing is shown waits and follows in
// order; dialogs answer from the script and are logged.
#include "GuiBackend.h"
#include "GuiModal.h"
#include "GuiPaint.h"
#include "HeadlessTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GuiEvents = HeadlessTest;

GuiModalRequest question(const char* text)
{
    GuiModalRequest q;
    q.kind = GuiModalKind::question;
    q.caption = "Yes or No";
    q.text = text;
    q.buttons = GuiButtons::yesNoCancel;
    return q;
}

TEST_F(GuiEvents, DialogsAnswerFromTheScriptInOrderAndAreLogged)
{
    // A chosen path of any length comes back whole (no 99-character buffer).
    const std::string longPath = "/home/engineer/" + std::string(240, 'p') + "/plant.zel";
    gui.script(GuiAnswer::no);
    gui.script(GuiAnswer::ok, longPath);
    gui.script(GuiAnswer::ok);

    EXPECT_EQ(guiRunModal(question("Exit now?")).answer, GuiAnswer::no);

    GuiModalRequest save;
    save.kind = GuiModalKind::saveFile;
    save.caption = "File Select";
    save.text = "Save File As";
    save.filters = {"*.zel"};
    const GuiModalAnswer chosen = guiRunModal(save);
    EXPECT_EQ(chosen.answer, GuiAnswer::ok);
    EXPECT_EQ(chosen.path, longPath);

    GuiModalRequest notice;
    notice.caption = "Notice";
    notice.text = "Could not open currentdata.js";
    notice.buttons = GuiButtons::okCancel;
    notice.icon = GuiIcon::exclamation;
    EXPECT_EQ(guiRunModal(notice).answer, GuiAnswer::ok);

    ASSERT_EQ(gui.modalLog().size(), 3u);
    EXPECT_EQ(GuiHeadless::describe(gui.modalLog()[0].request),
              "question [Yes or No] \"Exit now?\" Yes+No+Cancel");
    EXPECT_EQ(GuiHeadless::describe(gui.modalLog()[1].request),
              "save-file [File Select] \"Save File As\" OK *.zel");
    EXPECT_EQ(GuiHeadless::describe(gui.modalLog()[2].request),
              "message [Notice] \"Could not open currentdata.js\" OK+Cancel");
    EXPECT_EQ(gui.modalLog()[2].request.icon, GuiIcon::exclamation);
    EXPECT_EQ(gui.scriptedLeft(), 0);
}

TEST_F(GuiEvents, ADialogWithoutScriptedAnswerIsReportedByItsText)
{
    std::vector<std::string> reported;
    gui.onUnscripted([&](const std::string& what) { reported.push_back(what); });
    EXPECT_EQ(guiRunModal(question("Do you want to save?")).answer, GuiAnswer::cancel);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("Do you want to save?"), std::string::npos) << reported[0];
}

// The fault mended: a modal dialog runs a nested loop, yet no tick runs
// while it is open; one tick follows once the handler that opened it has
// returned, and the pane is drawn again after it closed.
TEST_F(GuiEvents, TicksWaitWhileADialogIsOpenAndOneFollows)
{
    LoggingWindow* w = openMain();
    LoggingTimer timer(log);
    timer.start(100);
    w->onCommand = [&](int) {
        gui.script(GuiAnswer::yes, "", [&] {
            EXPECT_TRUE(guiModalOpen());
            gui.tick();
            gui.tick();
            gui.tick();
            gui.click(5, 6);
        });
        log.add("ask");
        const GuiAnswer a = guiRunModal(question("Go on?")).answer;
        log.add(std::string("answer ") + guiAnswerName(a));
    };
    ASSERT_TRUE(gui.command(2002));
    EXPECT_EQ(log.joined(), "command 2002 1 | ask | answer Yes | tick | down 5,6 1 | up 5,6 1"
                            " | redraw 400x300");
    gui.tick();
    EXPECT_EQ(log.lines.back(), "tick");
}

// No tick (and no other event) runs inside another handler.
TEST_F(GuiEvents, EventsArrivingDuringAHandlerFollowInOrderAfterIt)
{
    LoggingWindow* w = openMain();
    LoggingTimer timer(log);
    timer.start(100);
    w->onCommand = [&](int) {
        gui.tick();
        gui.key('x', 0, 'x');
        gui.tick();  // merged with the waiting tick
        gui.resize(300, 200);
        gui.resize(320, 240);  // merged: one resize to the last size
        log.add("handler ends");
    };
    gui.command(2002);
    EXPECT_EQ(log.joined(),
              "command 2002 1 | handler ends | tick | key 120 0 | resize 320x240 | redraw 320x240");
}

// The pump shows pending drawing and dispatches nothing: input that arrives
// meanwhile comes after the running handler, in order.
TEST_F(GuiEvents, ThePumpDeliversNoQueuedInput)
{
    LoggingWindow* w = openMain();
    LoggingTimer timer(log);
    timer.start(100);
    gui.later([&] { gui.key('a', 0, 'a'); });
    gui.later([&] { gui.tick(); });
    gui.later([&] { gui.click(10, 20); });
    w->onCommand = [&](int) {
        log.add("running");
        guiProcessPendingPaint();
        log.add("calculating");
    };
    gui.command(2005);
    EXPECT_EQ(gui.pumps(), 1);
    EXPECT_EQ(log.joined(), "command 2005 2 | running | calculating | key 97 0 | tick"
                            " | down 10,20 1 | up 10,20 1");
}

TEST_F(GuiEvents, ATimerMayOutliveTheBackEndThatStartedIt)
{
    auto timer = std::make_unique<LoggingTimer>(log);
    {
        GuiHeadless inner;
        timer->start(50);
        inner.tick();
    }
    gui.tick();        // the outer back end never started it
    timer.reset();     // stopping after the back end went
    EXPECT_EQ(log.joined(), "tick");
}

TEST_F(GuiEvents, TheEntryRunsTheLoopOnlyWhenAppMainReturnsZero)
{
    static HookLog* seen;
    static GuiHeadless* backend;
    seen = &log;
    backend = &gui;
    auto* w = new LoggingWindow(log);

    // What arrives during AppMain waits until it has returned; the pane's
    // first drawing comes from the loop.
    static LoggingWindow* window;
    window = w;
    const int ran = guiRunApplication(0, nullptr, [](int, char**) {
        guiTheApp()->newAppWindow(window, "Main", 400, 300);
        backend->key(0xff1b);
        seen->add("AppMain returns");
        return 0;
    });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(log.joined(), "AppMain returns | key 27 0 | redraw 400x300");

    log.lines.clear();
    gui.later([] { seen->add("loop ran"); });
    EXPECT_EQ(guiRunApplication(0, nullptr, [](int, char**) { return 3; }), 3);
    EXPECT_TRUE(log.lines.empty()) << log.joined();
}

} // namespace
