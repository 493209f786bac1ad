// BVLogicalPage: a snapshot of what the user was looking at, the page shown
// and the value texts of the registered state variables at that moment. The
// snapshot of the page now shown is kept as the current one, earlier ones in a
// history; going back shows the last one's page again and gives every state
// variable back its saved text.
//
// Pages visited on the side (those with a click mode: help, about, notice,
// preferences, component and report pages) never enter the history, and the
// same page never stands twice in a row in it. The history has no depth limit.
//
// Pages belong to the shell; the framework reaches the current page, the
// page activation and the click modes through bvShell().
#pragma once

#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

class BVVar;

class BVLogicalPage : public BVObject {
public:
    // Records the shell's current page and the value texts of the state variables.
    BVLogicalPage();
    ~BVLogicalPage() override;

    // Registers the variable at the path (from the global scope) as a state
    // variable; a path naming no variable is reported (FATAL "Unknown varid").
    static void addStateVar(const char* path);
    // Called by the page activation after the new page has become current,
    // when history is to be recorded.
    static void pushPage();
    // Goes back to the last snapshot of the history: activates its page
    // without recording history and restores the state variables. An empty
    // history changes nothing.
    static void goBack();
    // The number of snapshots in the history.
    static int historyCount();

    // Releases the snapshots and forgets the state variables (at program exit).
    static void releaseAll();

private:
    BVObject* page_;
    BVList<BVStr> savedTexts_;
};
