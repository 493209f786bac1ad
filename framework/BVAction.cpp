#include "BVAction.h"

#include "BVMLing.h"
#include "BVShell.h"

#include <utility>

namespace {

// The dispatcher behind bvExecuteAction once the registry exists: a
// registered action of the name fires; a name that no action has goes to the
// built-in dispatcher, which still hands "ACTION_NOTICE" to the shell's
// notice handler while the shell has not registered that action itself, and
// answers every other name with BV_ACTION_UNKNOWN.
int registryDispatch(const char* name, const char* argument)
{
    if (BVAction* action = BVAction::lookup(name)) return action->fire(argument);
    return bvBuiltinActionDispatcher(name, argument);
}

} // namespace

BVAction::BVAction(const char* name, const char* label, Handler handler, const char* /*icon*/)
    : BVSymbol(BVStr(name))
{
    BVMLing::getOrCreate(name, label);
    handler_ = std::move(handler);
    if (lookup(name)) fatal("lookup", "Action already defined");
    registry().add(this, BVStr(name));
    enabled_ = 1;
}

BVAction::~BVAction() { handler_ = nullptr; }

int BVAction::classId() const { return BV_ACTION; }

int BVAction::fire(const char* argument)
{
    bvShell()->timerTouch();
    if (!handler_) return BV_ACTION_UNKNOWN;  // only after destruction
    return handler_(argument);
}

const char* BVAction::getLabel() const { return BVMLing::textOrId(getName()); }

const char* BVAction::getDefaultLabel() const { return BVMLing::defaultTextOrId(getName()); }

const BVList<BVStr>& BVAction::getLabelTexts() const { return BVMLing::helpLinesOf(getName()); }

void BVAction::setEnabled(int enabled) { enabled_ = enabled; }

int BVAction::isEnabled() const { return enabled_; }

BVTHash<BVAction>& BVAction::registry()
{
    static BVTHash<BVAction>* actions = [] {
        auto* made = new BVTHash<BVAction>;
        bvSetActionDispatcher(registryDispatch);
        return made;
    }();
    return *actions;
}

BVAction* BVAction::lookup(const char* name) { return registry().find(BVStr(name)); }

int BVAction::executeByName(const char* name, const char* argument)
{
    BVAction* action = lookup(name);
    if (!action) return BV_ACTION_UNKNOWN;
    return action->fire(argument);
}
