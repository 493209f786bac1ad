// A bounded wait for an operation that reports its end through a callback
// in GLib's manner (a completion function with a data pointer, and a destroy
// function the operation calls once it no longer needs the data), such as a
// print job handed to the print system.
//
// The wait may give up before the operation ends; the operation then still
// holds its data and calls back later. The data is therefore a token that
// lives until both the wait and the operation are done with it: a late
// completion is recorded in the token alone and reaches no stack frame and no
// main loop of a wait that has returned.
#pragma once

#include <functional>

enum class GuiWaitResult { done, failed, timedOut };

// For the operation: its end, successful or not (the first call counts).
void guiWaitComplete(void* token, bool ok);
// For the operation: it no longer needs the token (its destroy function).
// Call it exactly once, after the completion or instead of it.
void guiWaitRelease(void* token);

// Calls start(token), which hands the token to the operation, then runs the
// default main context until the operation completes or limitMs have
// passed.
GuiWaitResult guiWaitBounded(const std::function<void(void* token)>& start, unsigned limitMs);
