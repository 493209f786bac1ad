/*
 * Routes an action name and its argument through one process-wide function pointer, where null
 * stands for the built-in dispatcher.
 */
#include "BVActionDispatch.h"

#include "BVShell.h"

#include <cstring>

namespace {
BVActionDispatcher currentDispatcher = nullptr;
}

int bvBuiltinActionDispatcher(const char* name, const char* argument)
{
    if (name && std::strcmp(name, "ACTION_NOTICE") == 0) {
        bvShell()->timerTouch();
        return bvShell()->noticeAction(argument);
    }
    return BV_ACTION_UNKNOWN;
}

int bvExecuteAction(const char* name, const char* argument)
{
    BVActionDispatcher dispatch = currentDispatcher ? currentDispatcher : bvBuiltinActionDispatcher;
    return dispatch(name, argument);
}

BVActionDispatcher bvSetActionDispatcher(BVActionDispatcher dispatcher)
{
    // The caller gets a callable function even when none was installed, so passing the result back
    // later restores the earlier routing.
    BVActionDispatcher previous = currentDispatcher ? currentDispatcher : bvBuiltinActionDispatcher;
    currentDispatcher = dispatcher;
    return previous;
}
