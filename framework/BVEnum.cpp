/*
 * Keeps a list of texts and finds the selected position by searching that list for the current
 * value text. No position is stored, so changing the list can change the selected position while
 * the value stays the same. select turns a position into a text and hands it to setCValue, which
 * stores it, checks it and fires the change action; selectByText and updateSelection take the same
 * path.
 */
#include "BVEnum.h"

#include "BVErrZel.h"
#include "BVStruct.h"
#include "BVVarType.h"

namespace {

const char* const ERR_CHOICE = "***ERR_CHOICE***";

BVVarType* enumType()
{
    // Builds the built-in types before bvTypeEnum is read, since an enumeration may be the first
    // variable to need them.
    BVVarType::createBuiltinTypes();
    return bvTypeEnum;
}

} // namespace

BVEnum::BVEnum(BVStruct* parent, BVRole* role, const BVStr& identifier, const BVStr& description)
    : BVVar(parent, enumType(), role, identifier, description, "Empty-enum")
{
}

BVEnum::~BVEnum() { choices_.clear(); }

int BVEnum::classId() const { return BV_ENUM; }

BVVar* BVEnum::copyVar(BVStruct* newParent, const BVStr& identifier)
{
    BVEnum* copy = new BVEnum(newParent, ownRole(), identifier, BVStr());
    for (int i = 0; i < choices_.count(); ++i) copy->addChoice(choices_[i]);
    copy->openChoices_ = openChoices_;
    copy->shareDescription(this);
    copy->setFlags(getFlags());
    copy->storeValue(getValueText());
    copy->keepValueAsDefault();
    // Comes last, so that no change counted by the steps above stays on the copy.
    copy->setChangeCount(0);
    return copy;
}

int BVEnum::sameKind(BVVar* other) { return BVVar::sameKind(other); }

BVVar* BVEnum::assignSilent(BVVar* other)
{
    // Without this test clearChoices would empty the very list that is about to be copied.
    if (other == this) {
        fatal("assignSilent", "Cannot assign to itself");
        return this;
    }
    // A null result tells the caller that the other variable was refused and that the choices here
    // are untouched.
    if (!sameKind(other)) return nullptr;
    const BVEnum* that = static_cast<const BVEnum*>(other);
    clearChoices();
    for (int i = 0; i < that->choices_.count(); ++i) addChoice(that->choices_[i]);
    return this;
}

int BVEnum::setCValue(const BVStr& text)
{
    // Compared before storing; afterwards the two texts would be equal and no change would be
    // seen.
    const bool differs = text != getValueText();
    storeValue(text);
    // The result is taken before the action fires, so an action that refills the choices does not
    // alter what this call returns.
    const int result = checkCValue(text);
    if (differs) {
        fireChangeAction();
        markChanged();
    }
    return result;
}

int BVEnum::setCValueNoAction(const BVStr& text)
{
    storeValue(text);
    const int result = checkCValue(text);
    markChanged();
    return result;
}

int BVEnum::checkCValue(const BVStr& text)
{
    clearSkipFlag();
    return indexOf(text) < 0 ? 1 : 0;
}

int BVEnum::updateSelection()
{
    // Storing the same text again fires no action. When the value is no choice, the index -1 makes
    // select return without a change.
    select(getSelectedIndex());
    return getSelectedIndex();
}

int BVEnum::getChoiceCount() const { return choices_.count(); }

void BVEnum::clearChoices() { choices_.clear(); }

void BVEnum::addChoice(const BVStr& choice) { choices_.append(choice); }

void BVEnum::addChoices(const BVList<const char*>& choices)
{
    for (int i = 0; i < choices.count(); ++i) choices_.append(BVStr(choices[i]));
}

const char* BVEnum::select(int index)
{
    if (index < 0 || index >= choices_.count()) return ERR_CHOICE;
    const char* choice = choices_[index].isEmpty() ? "WHAT?" : choices_[index].getCValue();
    setCValue(choice);
    return choice;
}

const char* BVEnum::getChoice(int index) const
{
    if (index < 0 || index >= choices_.count()) return ERR_CHOICE;
    return choices_[index].getCValue();
}

const char* BVEnum::selectByText(const BVStr& text) { return select(indexOf(text)); }

int BVEnum::getSelectedIndex() const { return indexOf(getValueText()); }

int BVEnum::indexOf(const BVStr& text) const
{
    // Among equal choices the first wins: with "a", "b", "a", select(2) stores "a" and the
    // selected position is then 0.
    for (int i = 0; i < choices_.count(); ++i)
        if (choices_[i] == text) return i;
    return -1;
}

BVEnum* BVEnum::cast(BVVar* variable)
{
    if (!variable) return nullptr;
    // The class id is what makes the static_cast valid, so a class that returns BV_ENUM must
    // derive from BVEnum.
    if (variable->classId() == BV_ENUM) return static_cast<BVEnum*>(variable);
    variable->fatal("cast", "Cast error to BV_ENUM");
    return nullptr;
}

BVEnum* BVEnum::lookupGlobal(const BVStr& path)
{
    BVVar* found = BVVar::lookupGlobal(path, 0);
    if (!found) return nullptr;
    if (found->classId() == BV_ENUM) return static_cast<BVEnum*>(found);
    // Something was found, so the global scope exists.
    BVVar::getGlobalScope()->fatal("BVEnum::lookupGlobal", "Not found:%s", path.getCValue());
    return nullptr;
}

int BVEnum::lookupIndex(const BVStr& path)
{
    const BVEnum* found = lookupGlobal(path);
    // Keeps two cases apart: -1 is an enumeration whose value is no choice, -2 is no enumeration
    // at the path.
    return found ? found->getSelectedIndex() : -2;
}
