/*
 * Implements a named variable whose value is kept as text and checked against its type and limits
 * by the setters. A variable hangs below a structure and is addressed by a dotted path, which is
 * rebuilt from the parent chain and also keys the side tables. setCValue checks the new text,
 * stores it, fires the change action and then reports the change to the parent and the shell; the
 * display methods convert through the type or the translations before storing or showing. The flag
 * that skips one range check is shared by all variables, so it has to be set directly before the
 * call it is meant for.
 */
#include "BVVar.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVHashList.h"
#include "BVMLing.h"
#include "BVRole.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVTextObjectRegistry.h"
#include "BVUtil.h"
#include "BVVarType.h"

#include <cmath>
#include <cstring>

namespace {

// Set by BVVar::skipNextRangeCheck, cleared by the next check of an int or
// double variable.
bool skipRangeCheck = false;

// These bounds stand in for a limit that was not set. The double bound is also the size beyond
// which utilDoubleToText shows "(big)".
constexpr double INT_DEFAULT_BOUND = 64000.0;
constexpr double DOUBLE_DEFAULT_BOUND = 1e32;

// The check of a number variable's text (type code T_INT or T_DOUBLE)
// against the bounds: 0 acceptable, 1 not a number, 2 below, 3 above.
int checkNumberText(int code, const BVStr& text, double minimum, double maximum)
{
    int status = 0;
    // An int text goes through the int reader, so "1.5" gives 1 in an int variable. The empty text
    // reads as 0 and is accepted when 0 lies within the bounds, which are inclusive.
    const double value = code == T_INT ? utilStrToInt(text.getCValue(), status)
                                       : utilStrToDouble(text.getCValue(), status);
    // Code 1 also covers a number beyond the reader's own bounds, such as "2000000000" for an int.
    if (status != UTIL_STATUS_OK) return 1;
    if (value < minimum) return 2;
    if (value > maximum) return 3;
    return 0;
}

// Display texts: each use takes the next of 100 texts, so a returned text
// stays valid for the next 99 uses.
constexpr int DISPLAY_RING_SIZE = 100;

BVStr& nextDisplayText()
{
    static BVStr* ring = new BVStr[DISPLAY_RING_SIZE];
    static int next = 0;
    BVStr& text = ring[next];
    next = (next + 1) % DISPLAY_RING_SIZE;
    return text;
}

// Side tables keyed by a variable's path, each made on first use: lists of
// texts (owned by the table) and the callers' auxiliary objects (not owned).
BVHashList<BVList<BVStr>>* textLists = nullptr;
BVHashList<void>* auxObjects = nullptr;

// Only the writing methods come through here; the reading ones test the pointer and leave an
// unused table unmade.
BVHashList<BVList<BVStr>>& textListTable()
{
    if (!textLists) textLists = new BVHashList<BVList<BVStr>>;
    return *textLists;
}

BVHashList<void>& auxTable()
{
    if (!auxObjects) auxObjects = new BVHashList<void>;
    return *auxObjects;
}

bool isUnitAware(const BVVarType* type) { return type && type->classId() == BV_VARTYPEDOUBLE; }

} // namespace

BVVar::BVVar(BVStruct* parent, BVVarType* type, BVRole* role, const BVStr& identifier,
             const BVStr& description, const BVStr& value)
{
    BVStruct* target = parent;
    if (identifier.isEmpty() || std::strchr(identifier.getCValue(), '.')) {
        // A dotted identifier is resolved from the parent: "A.B.c" walks the fields A and B and
        // leaves "c" as the name. Without a parent nothing is looked up and only the last piece is
        // kept.
        BVList<BVStr> pieces;
        pieces.splitAt(identifier.getCValue(), ".");
        if (pieces.count() > 0) name_.assign(pieces[pieces.count() - 1]);
        for (int i = 0; i + 1 < pieces.count() && target; ++i) {
            BVVar* field = target->lookupField(pieces[i], 0);
            if (!field) {
                std::printf("BVVar error: Struct \"%s\" not found in \"%s\"\n",
                            pieces[i].getCValue(), target->getName());
                std::printf("  id=%s\n", identifier.getCValue());
                std::fflush(stdout);
                fatal("BVVar", "Fatal error");
                target = nullptr;
                break;
            }
            // A field that is no structure is reported by the cast; the
            // variable then stays without parent.
            target = BVStruct::cast(field);
        }
    } else {
        name_.assign(identifier);
    }

    int attached = 0;
    if (target) {
        // Set before addVar, so that the path is complete while the parent takes the variable in.
        // A result of 0 means refused; parent_ is cleared only at the end, because the description
        // still needs the path.
        parent_ = target;
        attached = target->addVar(this);
    }
    // The start value is stored as given: no check, no action, no change count. It also becomes
    // the default.
    value_ = std::make_unique<BVStr>(value);
    default_ = value;
    if (!type) fatal("BVVar", "Type cannot be zero");
    type_ = type;
    role_ = role;
    // The path names the description, so that a language file can translate
    // every variable's description; a refused duplicate shares the one of
    // the field it could not replace.
    if (!description.isEmpty()) description_ = BVMLing::getOrCreate(getName(), description.getCValue());
    // A variable its parent refused is no field of it and must not act as one.
    if (!attached) parent_ = nullptr;
}

BVVar::~BVVar()
{
    // A parent_ that is set must still point to a live structure here. The text list is freed with
    // the variable; an auxiliary object is left to its owner.
    if (parent_) parent_->removeField(this);
    dropTextList();
    bvTextObjects()->forgetVar(this);
}

int BVVar::classId() const { return BV_VAR; }

// The path is built anew on each call in a temporary text, so it follows the present parent chain;
// code that keeps it, as the side tables do, copies it into a BVStr.
const char* BVVar::getName() const { return getPathFrom(getGlobalScope()); }

const char* BVVar::getCValue() const { return value_->getCValue(); }

BVVar* BVVar::copyVar(BVStruct* newParent, const BVStr& identifier)
{
    // The empty description keeps the constructor from making a second translatable text under the
    // copy's path; the original's is shared instead. The copy's default is the current value, and
    // limits and change action are not carried over.
    BVVar* copy = new BVVar(newParent, type_, role_, identifier, BVStr(), *value_);
    copy->description_ = description_;
    copy->flags_ = flags_;
    copy->changeCount_ = 0;
    if (const BVList<BVStr>* texts = getTextList()) {
        // The texts themselves are copied, so each variable owns its list and can drop it alone.
        BVList<BVStr>* copied = copy->newTextList();
        for (int i = 0; i < texts->count(); ++i) copied->append((*texts)[i]);
    }
    return copy;
}

int BVVar::sameKind(BVVar* other)
{
    // The types must be the same object; two types that merely look alike do not match.
    return other && other->classId() == classId() && other->type_ == type_ ? 1 : 0;
}

BVVar* BVVar::assignSilent(BVVar* other)
{
    if (other == this) fatal("assignSilent", "Cannot assign to itself");
    // A null source fails this test too and gives null. On success only the text moves: no range
    // check, no change action and no change count.
    if (!sameKind(other)) return nullptr;
    if (other != this) value_->assign(*other->value_);
    return this;
}

BVVar* BVVar::copyFlags(BVVar* other)
{
    if (other) flags_ = other->flags_;
    return this;
}

BVMLing* BVVar::getDescription() const { return description_; }

const char* BVVar::getDescrDefault() const
{
    return description_ ? description_->getDefaultText() : "";
}

const char* BVVar::getDescrText() const { return description_ ? description_->getText() : ""; }

BVStruct* BVVar::getParent() const { return parent_; }

void BVVar::markChanged()
{
    // Counts the change here, passes it to the parent, then tells the shell.
    ++changeCount_;
    if (parent_) parent_->markChanged();
    bvShell()->setModified(1);
}

int BVVar::getChangeCount() const { return changeCount_; }

void BVVar::setChangeCount(int count) { changeCount_ = count; }

int BVVar::getFlags() const { return flags_; }

void BVVar::setFlags(int flags) { flags_ = flags; }

const char* BVVar::getShortName() const { return name_.getCValue(); }

const char* BVVar::getPathFrom(const BVStruct* scope) const
{
    return appendPath(BVStr::temporary(), scope);
}

const char* BVVar::appendPath(BVStr& out, const BVStruct* scope) const
{
    // The recursion writes the outer names first and stops below the scope, whose own name is left
    // out: for A.B.c seen from A the result is "B.c". A scope that is no ancestor gives the path
    // from the top.
    if (parent_ && parent_ != scope) {
        parent_->appendPath(out, scope);
        out.append(".");
    }
    out.append(name_);
    return out.getCValue();
}

void BVVar::setChangeAction(BVAction* action) { changeAction_ = action; }

int BVVar::fireChangeAction()
{
    // -1 tells that no action is attached; the setters here ignore the result.
    if (!changeAction_) return -1;
    // The handler may change the value: it gets a copy.
    const BVStr argument(*value_);
    return changeAction_->fire(argument.getCValue());
}

const char* BVVar::getValueText() const { return value_->getCValue(); }

int BVVar::setCValue(const BVStr& text)
{
    const int result = checkCValue(text);
    // An equal text still returns 0 but fires nothing, so a handler that sets the same value again
    // ends the recursion. Texts are compared, not numbers: "1.0" over "1.00" is a change.
    if (result == 0 && text != *value_) {
        // The value is stored before the action fires, so a handler that reads the variable sees
        // the new one.
        value_->assign(text);
        fireChangeAction();
        markChanged();
    }
    return result;
}

int BVVar::setCValueNoAction(const BVStr& text)
{
    const int result = checkCValue(text);
    if (result == 0) {
        // Unlike setCValue, this counts a change even when the text is the same.
        value_->assign(text);
        markChanged();
    }
    return result;
}

int BVVar::setComputedValue(double value)
{
    const char* text = utilDoubleToExactText(value);
    // The exact text of a number well inside the conversion's bounds always
    // reads back as a number, so a double's check passes: it only consumes
    // the skip flag. Any other case takes the check.
    constexpr double kSureBound = 1e299;
    // The negated comparison also sends NaN down this path, since it is false for NaN; infinities
    // fail it as well. Derived classes go through setCValue.
    if (classId() != BV_VAR || getTypeCode() != T_DOUBLE || !(std::fabs(value) < kSureBound)) {
        skipNextRangeCheck();
        return setCValue(BVStr(text));
    }
    // A skip requested earlier is used up here just as a check would use it, so it cannot leak
    // into the next variable's check.
    skipRangeCheck = false;
    // The texts carry 12 decimals in e-notation, so a difference too small to show there counts as
    // no change.
    if (std::strcmp(text, value_->getCValue()) != 0) {
        value_->assign(text);
        fireChangeAction();
        markChanged();
    }
    return 0;
}

double BVVar::getCValueDouble()
{
    if (getTypeCode() != T_DOUBLE) fatal("getCValueDouble", "Variable not double: %s", getName());
    // The status is dropped: a stored text that is no number comes back as 1e300, the empty text
    // as 0.
    int status = 0;
    return utilStrToDouble(value_->getCValue(), status);
}

int BVVar::getCValueInt()
{
    if (getTypeCode() != T_INT) fatal("getCValueInt", "Variable not int: %s", getName());
    int status = 0;
    // As for doubles, but an unreadable text comes back as 2000000000.
    return utilStrToInt(value_->getCValue(), status);
}

const char* BVVar::toDisplayText(const char* valueText) const
{
    BVStr& shown = nextDisplayText();
    const bool plainDouble = type_ && std::strcmp(type_->getName(), "T_DOUBLE") == 0;
    // A unit-aware enumeration holds numbers and goes to the next branch; the others show the
    // translation of the stored choice, or the choice itself when there is none.
    if (classId() == BV_ENUM && !isUnitAware(type_)) {
        const BVMLing* text = BVMLing::lookup(valueText);
        shown.assign(text ? text->getText() : valueText);
    } else if (isUnitAware(type_) || plainDouble) {
        // A plain double converts nothing but shows in the display form of numbers.
        int status = 0;
        // The status is ignored: in a plain double the text "abc" reads as 1e300 and shows as
        // "(big)". A stored "1.250000000000e+01" shows as "12.5".
        const double value = utilStrToDouble(valueText, status);
        shown.assign(utilDoubleToText(type_->toDisplay(value)));
    } else {
        shown.assign(valueText);
    }
    return shown.getCValue();
}

const char* BVVar::getDisplayValue() const { return toDisplayText(value_->getCValue()); }

int BVVar::setDisplayValue(const BVStr& text)
{
    // An empty field is no number (the number reader takes no digits for 0).
    const int code = getTypeCode();
    if (isUnitAware(type_) || code == T_DOUBLE || code == T_INT) {
        // Stays true for the empty text, which the loop does not enter, so empty and blank input
        // are both refused with 1.
        bool blank = true;
        for (const char* p = text.getCValue(); *p; ++p) blank = blank && utilIsBlank(static_cast<unsigned char>(*p));
        if (blank) return 1;
    }
    BVStr toStore(text);
    if (isUnitAware(type_)) {
        int status = 0;
        const double shown = utilStrToDouble(text.getCValue(), status);
        if (status != UTIL_STATUS_OK) return 1;
        const double stored = type_->fromDisplay(shown);
        // The limits hold for the stored unit, so the check follows the conversion. It uses the
        // exact text, before the value is shortened below.
        const int check = checkCValue(utilDoubleToExactText(stored));
        if (check != 0) return check;
        char number[64];
        // "%g" keeps six significant digits: 1234567.8 is stored as "1.23457e+06".
        std::snprintf(number, sizeof number, "%g", stored);
        toStore.assign(number);
    } else if (classId() == BV_ENUM) {
        // The user sees translations but the choice itself is stored, so the shown text is mapped
        // back; the first match wins. A text that matches none goes on unchanged and is judged by
        // setCValue.
        const BVEnum* enumeration = static_cast<const BVEnum*>(this);
        for (int i = 0; i < enumeration->getChoiceCount(); ++i) {
            const char* choice = enumeration->getChoice(i);
            const BVMLing* translation = BVMLing::lookup(choice);
            const char* shownText = translation ? translation->getText() : choice;
            if (std::strcmp(shownText, text.getCValue()) == 0) {
                toStore.assign(choice);
                break;
            }
        }
    }
    return setCValue(toStore);
}

const char* BVVar::getUnit() const { return type_ ? type_->getUnit() : ""; }

BVVarType* BVVar::getType() const { return type_; }

BVRole* BVVar::getRole() const
{
    if (role_) return role_;
    // The roles must exist before roleNoRole is returned. role_ itself stays null.
    BVRole::createRoles();
    return roleNoRole;
}

void BVVar::setRole(BVRole* role) { role_ = role; }

const char* BVVar::getRoleName() const { return getRole()->getName(); }

int BVVar::getTypeCode() const { return type_ ? type_->getTypeCode() : T_VOID; }

const char* BVVar::getTypeKeyword() const
{
    const char* keyword = BVVarType::getKeyword(getTypeCode());
    return keyword ? keyword : "";
}

int BVVar::checkCValue(const BVStr& text)
{
    const int code = getTypeCode();
    if (code != T_INT && code != T_DOUBLE) return 0;
    // Read and cleared before the check, so one request covers one check even when that fails.
    // Other type codes return above and leave a pending request standing.
    const bool skip = skipRangeCheck;
    skipRangeCheck = false;
    // Infinite bounds switch off codes 2 and 3 only; a text that is no number is still refused
    // with 1.
    if (skip) return checkNumberText(code, text, -HUGE_VAL, HUGE_VAL);
    return checkNumberText(code, text, getMin(), getMax());
}

int BVVar::checkDeclaredCValue(const BVStr& text) const
{
    const int code = getTypeCode();
    if (code != T_INT && code != T_DOUBLE) return 0;
    // Reads the declared limits and leaves the skip flag alone, so asking here does not disturb a
    // pending setter.
    return checkNumberText(code, text, getDeclaredMin(), getDeclaredMax());
}

void BVVar::keepLimitsAsDeclared()
{
    // Freezes the limits in force now, type defaults included; later calls of setMin and setMax do
    // not move them.
    declaredMinimum_ = getMin();
    declaredMaximum_ = getMax();
}

double BVVar::getDeclaredMin() const
{
    // Without a call of keepLimitsAsDeclared this falls back to the type's default, not to the
    // present minimum: an int after setMin(5) has getMin 5 but declared minimum -64000.
    if (declaredMinimum_) return *declaredMinimum_;
    return getTypeCode() == T_INT ? -INT_DEFAULT_BOUND : -DOUBLE_DEFAULT_BOUND;
}

double BVVar::getDeclaredMax() const
{
    if (declaredMaximum_) return *declaredMaximum_;
    return getTypeCode() == T_INT ? INT_DEFAULT_BOUND : DOUBLE_DEFAULT_BOUND;
}

double BVVar::getMin() const
{
    if (minimum_) return *minimum_;
    return getTypeCode() == T_INT ? -INT_DEFAULT_BOUND : -DOUBLE_DEFAULT_BOUND;
}

double BVVar::getMax() const
{
    if (maximum_) return *maximum_;
    return getTypeCode() == T_INT ? INT_DEFAULT_BOUND : DOUBLE_DEFAULT_BOUND;
}

// The stored value is not tested against the new limit; clampToRange does that on request.
void BVVar::setMin(double minimum) { minimum_ = std::make_unique<double>(minimum); }

void BVVar::setMax(double maximum) { maximum_ = std::make_unique<double>(maximum); }

double BVVar::clampToRange()
{
    int status = 0;
    // A text that is no number reads as 1e300, so when a maximum is set it is replaced by that
    // maximum.
    const double read = utilStrToDouble(value_->getCValue(), status);
    const int code = getTypeCode();
    if (code != T_INT && code != T_DOUBLE) return read;
    double limited = read;
    // Only limits that were set count here, not the type's default bounds.
    if (minimum_ && limited < *minimum_) limited = *minimum_;
    if (maximum_ && limited > *maximum_) limited = *maximum_;
    if (limited != read) {
        // An int needs a whole number, so the limit is rounded: value 1 with minimum 2.5 becomes
        // "3". Going through setCValue means that the action fires and the change is counted.
        if (code == T_INT)
            setCValue(utilIntToText(static_cast<int>(std::floor(limited + 0.5))));
        else
            setCValue(utilDoubleToExactText(limited));
    }
    // Returns the number as read before clamping; read the variable again for the new one.
    return read;
}

const char* BVVar::getInfo() const
{
    // One text serves all variables, so the next call overwrites the result.
    static BVStr info;
    info.clear();
    info.append("Information about variable");
    info.append("\n  Full identifier: ");
    info.append(getName());
    info.append("\n  Description: ");
    info.append(getDescrDefault());
    info.append("\n  Value: ");
    info.append(*value_);
    return info.getCValue();
}

BVList<BVStr>* BVVar::getTextList() const
{
    if (!textLists) return nullptr;
    return textLists->find(BVStr(getName()));
}

void BVVar::dropTextList()
{
    if (!textLists) return;
    // The table owns the list, so the entry is removed and the list deleted together; pointers
    // from getTextList are dead afterwards.
    delete textLists->remove(BVStr(getName()));
}

BVList<BVStr>* BVVar::newTextList()
{
    // The old list goes first, so the path has one entry and the former list is freed.
    dropTextList();
    BVList<BVStr>* list = new BVList<BVStr>;
    textListTable().add(list, BVStr(getName()));
    return list;
}

void BVVar::print(std::FILE* stream, int indent)
{
    for (int i = 0; i < indent; ++i) std::fputs("  ", stream);
    std::fprintf(stream, "%s %s\n", getName(), getCValue());
    std::fflush(stream);
}

void BVVar::setState(int state) { state_ = state; }
void BVVar::resetState() { state_ = 0; }
void BVVar::setStateOne() { state_ = 1; }
void BVVar::setStateTwo() { state_ = 2; }
int BVVar::getState() const { return state_; }
void BVVar::setShown(int shown) { shown_ = shown; }
int BVVar::isShown() const { return shown_; }

void BVVar::setAuxList(void* object)
{
    const BVStr path(getName());
    BVHashList<void>& table = auxTable();
    // Removed before adding, so a path holds one object and null simply clears the entry. The
    // former object is not deleted.
    table.remove(path);
    if (object) table.add(object, path);
}

void* BVVar::getAuxList() const
{
    if (!auxObjects) return nullptr;
    return auxObjects->find(BVStr(getName()));
}

void BVVar::skipNextRangeCheck() { skipRangeCheck = true; }

// Withdraws a request that no check has used, so that it does not reach some later variable.
void BVVar::clearSkipFlag() { skipRangeCheck = false; }
