// Firing named actions from code that must not depend on the action registry
// itself (the error records fire "ACTION_NOTICE").
//
// bvExecuteAction goes through one replaceable dispatcher. Until the action
// registry installs its own (bvSetActionDispatcher with the registry's
// execute-by-name), the built-in dispatcher knows one action:
// "ACTION_NOTICE", which it hands to the shell's notice handler
// (BVShell::noticeAction). Callers never change when the registry takes over.
#pragma once

// Result of firing a name that no action has.
constexpr int BV_ACTION_UNKNOWN = -9999;

using BVActionDispatcher = int (*)(const char* name, const char* argument);

// Fires the named action with the argument (which may be null or empty) and
// returns the handler's result, or BV_ACTION_UNKNOWN when there is no such action.
int bvExecuteAction(const char* name, const char* argument);

// Installs a dispatcher (null restores the built-in one); returns the previous one.
BVActionDispatcher bvSetActionDispatcher(BVActionDispatcher dispatcher);

// The built-in dispatcher, for a registry that wants to fall back on it.
int bvBuiltinActionDispatcher(const char* name, const char* argument);
