/*
 * Runs a nested main loop until an operation completes or a time limit passes. A heap token counts
 * two holders, the wait and the operation, so either may finish first. The counts and flags have
 * no locking, so callbacks belong on the thread that waits.
 */
#include "GuiWait.h"

#include <glib.h>

namespace {

// Shared by the wait and the operation; the last one to let go frees it.
struct WaitToken {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    int holders = 2;  // the wait and the operation
    bool waiting = true;
    bool done = false;
    bool ok = false;

    void release()
    {
        if (--holders > 0) return;
        g_main_loop_unref(loop);
        delete this;
    }
};

} // namespace

void guiWaitComplete(void* token, bool ok)
{
    auto* t = static_cast<WaitToken*>(token);
    if (t->done) return;
    t->done = true;
    t->ok = ok;
    if (t->waiting) g_main_loop_quit(t->loop);
}

void guiWaitRelease(void* token)
{
    auto* t = static_cast<WaitToken*>(token);
    // An operation that lets go without completing has ended, unsuccessfully.
    if (!t->done) guiWaitComplete(token, false);
    t->release();
}

GuiWaitResult guiWaitBounded(const std::function<void(void* token)>& start, unsigned limitMs)
{
    auto* token = new WaitToken;
    // The operation may complete and even release the token inside this call; the wait's own hold
    // keeps it readable.
    start(token);
    bool timedOut = false;
    if (!token->done) {
        struct Limit {
            WaitToken* token;
            bool* timedOut;
        } limit{token, &timedOut};
        const guint source = g_timeout_add(
            limitMs,
            [](gpointer data) {
                auto* l = static_cast<Limit*>(data);
                *l->timedOut = true;
                g_main_loop_quit(l->token->loop);
                return G_SOURCE_REMOVE;
            },
            &limit);
        g_main_loop_run(token->loop);
        // A timeout that has fired removed its own source. Otherwise it must go now, because it
        // points at limit on this stack frame.
        if (!timedOut) g_source_remove(source);
    }
    const GuiWaitResult result = token->done ? (token->ok ? GuiWaitResult::done : GuiWaitResult::failed)
                                             : GuiWaitResult::timedOut;
    // A later completion then sets only the flags and no longer quits the loop.
    token->waiting = false;
    token->release();
    return result;
}
