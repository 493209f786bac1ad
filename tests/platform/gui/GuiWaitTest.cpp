// The bounded wait for an operation that calls back (a print job handed to
// the print system): its three outcomes, and an answer that comes after the
// wait gave up, which must reach nothing of the wait (AddressSanitizer sees
// a stale frame or loop) and must not end a main loop running then.
#include "GuiWait.h"

#include <glib.h>

#include <gtest/gtest.h>

namespace {

// An operation that answers after a delay, as a print system does.
struct Operation {
    void* token;
    bool completes;
    bool ok;
};

void answerAfter(void* token, unsigned delayMs, bool completes, bool ok)
{
    g_timeout_add(
        delayMs,
        [](gpointer data) {
            auto* op = static_cast<Operation*>(data);
            if (op->completes) guiWaitComplete(op->token, op->ok);
            guiWaitRelease(op->token);
            delete op;
            return G_SOURCE_REMOVE;
        },
        new Operation{token, completes, ok});
}

TEST(GuiWait, TheOperationsAnswerWithinTheLimit)
{
    const struct {
        const char* what;
        unsigned delayMs;
        bool completes;
        bool ok;
        GuiWaitResult expected;
    } cases[] = {
        {"done", 5, true, true, GuiWaitResult::done},
        {"failed", 5, true, false, GuiWaitResult::failed},
        {"let go without an answer", 5, false, false, GuiWaitResult::failed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(guiWaitBounded([&](void* token) { answerAfter(token, c.delayMs, c.completes, c.ok); },
                                 5000),
                  c.expected)
            << c.what;
    }
    // Answered at once, inside the start: no waiting at all.
    EXPECT_EQ(guiWaitBounded(
                  [](void* token) {
                      guiWaitComplete(token, true);
                      guiWaitRelease(token);
                  },
                  5000),
              GuiWaitResult::done);
}

TEST(GuiWait, AnAnswerAfterTheLimitReachesNeitherTheWaitNorALaterLoop)
{
    EXPECT_EQ(guiWaitBounded([](void* token) { answerAfter(token, 60, true, true); }, 10),
              GuiWaitResult::timedOut);
    // A main loop of the program's that runs while the late answer comes
    // ends by its own quit, not by the answer's.
    GMainLoop* later = g_main_loop_new(nullptr, FALSE);
    bool ownEnd = false;
    struct Stop {
        GMainLoop* loop;
        bool* ownEnd;
    } stop{later, &ownEnd};
    g_timeout_add(
        150,
        [](gpointer data) {
            auto* s = static_cast<Stop*>(data);
            *s->ownEnd = true;
            g_main_loop_quit(s->loop);
            return G_SOURCE_REMOVE;
        },
        &stop);
    g_main_loop_run(later);
    g_main_loop_unref(later);
    EXPECT_TRUE(ownEnd);
}

} // namespace
