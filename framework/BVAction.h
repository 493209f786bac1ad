// BVAction: a named action. Every user command (a click on a drawn
// component, a page change, a menu item, a toolbar button, a key, another
// handler) fires an action by name with one argument text, which may be empty
// or null and reaches the handler as it is; the handler's int result goes
// back to the caller unchanged.
//
// The label of an action is the multilingual text of its name (BVMLing);
// constructing the action creates that text with the given label as default
// unless the text exists already.
//
// All actions live in one registry keyed by name (exact, case-sensitive),
// which owns none of them. A second action of a registered name is reported
// (FATAL "Action already defined", then the registry's duplicate-key warning)
// and stays out of lookups, which keep finding the first.
//
// Firing a name that no action has gives BV_ACTION_UNKNOWN (-9999) and does
// nothing else; callers that must tell a missing action from a handler's
// result compare with that value.
#pragma once

#include "BVActionDispatch.h"
#include "BVHashTable.h"
#include "BVList.h"
#include "BVObject.h"

#include <functional>

class BVAction : public BVSymbol {
public:
    using Handler = std::function<int(const char* argument)>;

    // The icon name is accepted and not kept.
    BVAction(const char* name, const char* label, Handler handler, const char* icon = nullptr);
    // The registry entry stays: actions are not destroyed while the program runs.
    ~BVAction() override;

    int classId() const override;

    // Touches the application timer, then calls the handler with the argument
    // and returns its result, whether the action is enabled or not.
    virtual int fire(const char* argument);
    // The text of the action's name in the current language; the name itself
    // when there is no text object of that name.
    virtual const char* getLabel() const;
    // The default text of that text object; the name when there is none.
    virtual const char* getDefaultLabel() const;
    // The help lines of that text object; a shared empty list when none.
    virtual const BVList<BVStr>& getLabelTexts() const;
    virtual void setEnabled(int enabled);
    virtual int isEnabled() const;

    // The action registered under the name, or null. Reports nothing.
    static BVAction* lookup(const char* name);
    // Fires the action registered under the name; BV_ACTION_UNKNOWN (-9999)
    // when there is none.
    static int executeByName(const char* name, const char* argument);
    // The registry, made empty on first use. Making it also routes the named
    // actions of error records ("ACTION_NOTICE") through the registry.
    static BVTHash<BVAction>& registry();

private:
    Handler handler_;
    int enabled_ = 1;
};
