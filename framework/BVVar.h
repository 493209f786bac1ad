// BVVar: a framework variable. Every piece of project data, every preference
// and every input and result of the calculation is one: a typed, named value
// held as text, placed in a tree of structures (BVStruct) below the global
// scope "GLOBAL" and found by a dotted path such as "GLOBVAR.T_EVAP".
//
// Values are texts. Numbers are converted when read and tested when written:
// an int or double variable refuses a text that is no number (1), lies below
// its minimum (2) or above its maximum (3); the default bounds are +-64000 for
// ints and +-1e32 for doubles. A change counts up the change count of the
// variable and of every enclosing structure and sets the project-modified mark
// of the shell. Values typed by the user are stored in the type's base unit
// with "%g"; the display operations convert to and from the display unit.
//
// Variables are made on the heap and attach themselves to their parent
// structure when constructed; the structure owns them. A variable whose name
// its parent already holds is refused by the parent and stays detached: it
// has no parent, and destroying it leaves the parent's field alone.
//
// The static part holds the global scope, the lookups by path from it, the
// listing of the whole tree ("briv.dmp") and the parser of description lines
// from which the global variables are made. Description line, fields separated
// by blanks:
//     <parent> <type> <name> <role> <value> <choices or minimum> <maximum> {<description>}
// for example "GLOBVAR T_TEMP T_EVAP s_p -10 -80 150 {Evap.temp}". See
// parseFromString.
//
// Returned texts: paths come from the ring of BVStr temporaries, display texts
// from a ring of 100 texts, the info text is overwritten by the next call.
// Use them at once or copy them.
#pragma once

#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

#include <cstdio>
#include <memory>
#include <optional>

class BVAction;
class BVMLing;
class BVRole;
class BVStruct;
class BVVarType;

class BVVar : public BVObject {
public:
    // Attaches the variable to the parent (which may be null). An identifier
    // holding "." is walked below the parent: every piece but the last must
    // name a structure there, and the last piece is the name. A non-empty
    // description becomes the default text of the multilingual text named by
    // the variable's path (an existing one is shared unchanged).
    BVVar(BVStruct* parent, BVVarType* type, BVRole* role, const BVStr& identifier,
          const BVStr& description, const BVStr& value);
    // Takes the variable out of its structure, drops its list of texts and
    // detaches the canvas text objects that show it.
    ~BVVar() override;

    int classId() const override;
    // The path from the global scope ("GLOBVAR.T_EVAP"); "GLOBAL" for the
    // global scope, the bare name for a variable without parent.
    const char* getName() const override;
    const char* getCValue() const override;

    // A new plain variable under the new parent: same type, role, value,
    // description object, flags and list of texts; no bounds, no change action.
    virtual BVVar* copyVar(BVStruct* newParent, const BVStr& identifier);
    // 1 when both have the same class id and the same type object.
    virtual int sameKind(BVVar* other);
    // Takes the other's value text when of the same kind and returns this
    // variable; null and no change otherwise. Marks nothing changed.
    virtual BVVar* assignSilent(BVVar* other);
    // Takes the other's flags word; returns this variable.
    virtual BVVar* copyFlags(BVVar* other);

    virtual BVMLing* getDescription() const;
    // The description as written in the definition; "" without description.
    virtual const char* getDescrDefault() const;
    // The description in the current language; "" without description.
    virtual const char* getDescrText() const;
    virtual BVStruct* getParent() const;
    // Counts a change here and in every enclosing structure and marks the
    // project modified.
    virtual void markChanged();
    virtual int getChangeCount() const;
    virtual void setChangeCount(int count);
    virtual int getFlags() const;
    virtual void setFlags(int flags);
    virtual const char* getShortName() const;
    // The path relative to the scope structure (the bare name directly in it).
    virtual const char* getPathFrom(const BVStruct* scope) const;
    virtual void setChangeAction(BVAction* action);
    // Fires the change action with the value text; -1 when there is none.
    virtual int fireChangeAction();
    virtual const char* getValueText() const;

    // Checks the text; when acceptable and different from the value text it
    // is stored, the change action fires and the change is marked. Returns
    // the check result (see checkCValue); an equal text changes nothing.
    virtual int setCValue(const BVStr& text);
    // Checks and stores the text (also when equal) and marks the change;
    // fires no change action.
    virtual int setCValueNoAction(const BVStr& text);
    // The value the variable was made with: its description's value (for an
    // enumeration the choice its description selects), for a copy the value
    // copied. A file's value that the variable cannot take gives way to it.
    const char* getDefaultValue() const { return default_.getCValue(); }
    // Makes the value held the default (an enumeration once its description
    // has selected its choice).
    void keepValueAsDefault() { default_ = *value_; }
    // A computed number stored past the variable's bounds: the same as
    // skipNextRangeCheck followed by setCValue of the number's exact text
    // (utilDoubleToExactText), whose check a double variable need not read
    // back. Returns the check result.
    int setComputedValue(double value);
    // The value read as a number; a variable of another type code is reported
    // and read all the same.
    virtual double getCValueDouble();
    virtual int getCValueInt();

    // A value text as shown: unit-aware doubles in the display unit, plain
    // doubles in the display form of numbers, enumeration choices in the
    // current language, other texts unchanged.
    virtual const char* toDisplayText(const char* valueText) const;
    virtual const char* getDisplayValue() const;
    // Stores a value typed in display form (converted to the base unit and
    // written with "%g", or an enumeration's shown text mapped back to its
    // choice); returns the check result: 1 for a number that is none (an
    // empty or blank text included), 2 below the minimum, 3 above the
    // maximum; the value stays as it was unless the result is 0.
    virtual int setDisplayValue(const BVStr& text);

    virtual const char* getUnit() const;
    virtual BVVarType* getType() const;
    // The role; roleNoRole when the variable has none.
    virtual BVRole* getRole() const;
    virtual void setRole(BVRole* role);
    virtual const char* getRoleName() const;
    virtual int getTypeCode() const;
    virtual const char* getTypeKeyword() const;

    // 0 acceptable, 1 not a number, 2 below the minimum, 3 above the maximum.
    // Texts of other type codes are always acceptable.
    virtual int checkCValue(const BVStr& text);
    virtual double getMin() const;
    virtual double getMax() const;
    // Whether an explicit minimum or maximum was given (getMin and getMax
    // answer the default bounds otherwise).
    bool hasMin() const { return minimum_ != nullptr; }
    bool hasMax() const { return maximum_ != nullptr; }
    virtual void setMin(double minimum);
    virtual void setMax(double maximum);
    // The limits the variable is described with: those it holds when
    // keepLimitsAsDeclared is called, which later limits (a calculation's,
    // following the refrigerant or a chosen valve) leave as they are. A value
    // read from a file is judged by these, since the limits held then may
    // follow the project that was open before. Without such a call they are
    // the default bounds.
    void keepLimitsAsDeclared();
    double getDeclaredMin() const;
    double getDeclaredMax() const;
    // As checkCValue, against the declared limits.
    int checkDeclaredCValue(const BVStr& text) const;
    // Limits a number to the explicit bounds and stores it when it changed;
    // returns the number read before limiting.
    virtual double clampToRange();
    // "Information about variable" with path, description and value.
    virtual const char* getInfo() const;

    // The list of texts kept for the variable's path; null when none.
    virtual BVList<BVStr>* getTextList() const;
    virtual void dropTextList();
    // Replaces the list of texts by a new empty one and returns it.
    virtual BVList<BVStr>* newTextList();

    // One listing line: two blanks per indent, then path and value text.
    virtual void print(std::FILE* stream, int indent);

    virtual void setState(int state);
    virtual void resetState();
    virtual void setStateOne();
    virtual void setStateTwo();
    virtual int getState() const;
    virtual void setShown(int shown);
    virtual int isShown() const;
    // An object of the caller's kept for the variable's path (the caller owns
    // it); setting replaces an earlier one, null removes it.
    virtual void setAuxList(void* object);
    virtual void* getAuxList() const;
    // Appends the path relative to the scope to out; returns out's text.
    virtual const char* appendPath(BVStr& out, const BVStruct* scope) const;

    // Lets the next check of an int or double variable pass its bounds, so
    // that a computed result outside them can be stored.
    static void skipNextRangeCheck();

    // --- Description lines ---------------------------------------------------

    // Makes one variable, enumeration, structure or array from a description
    // line and attaches it to its parent. Fields, separated by runs of blanks:
    //   1 parent: "*" for the global scope, else the path of a structure
    //   2 type: "T_ENUM" makes an enumeration, "T_STRUCT" a structure
    //   3 name: may walk further down with "."; a "[" makes an array of the
    //     name before it
    //   4 role: no_role, in, out, s_p, c_p, const, pref or loc
    //   5 value ("null" for the empty text); for an enumeration the index of
    //     the selected choice
    //   6 the choices separated by ";" (enumeration) or the minimum (int and
    //     double types); "*" for none
    //   7 the maximum (int and double types); "*" for none
    //   8 the rest of the line: "{", the description text, "}"
    // Faults are reported as FATAL records and the line is made as far as it
    // goes. Returns the variable made; null for a refused array line. A
    // variable that ends up in no structure (unknown parent, a name the parent
    // holds already) is kept for the rest of the run. The global scope is made
    // first when missing.
    static BVVar* parseFromString(const BVStr& line);

    // --- The global scope and lookups by path --------------------------------

    // Makes the global scope (and the built-in types when missing); later
    // calls do nothing.
    static void createGlobalScope();
    // The global scope; null before createGlobalScope.
    static BVStruct* getGlobalScope();
    // The variable at the path from the global scope, or null; with mustExist
    // a missing variable is reported.
    static BVVar* lookupGlobal(const BVStr& path, int mustExist);
    // Value, default description, number value and role of the variable at
    // the path. A missing variable is warned of (except by lookupRole) and
    // gives null, null, 0, 0.0 and null.
    static const char* lookupValue(const BVStr& path);
    static const char* lookupDescr(const BVStr& path);
    static int lookupValueInt(const BVStr& path);
    static double lookupValueDouble(const BVStr& path);
    static BVRole* lookupRole(const BVStr& path);
    // Gives the variable the named role when both exist; returns the variable
    // (null when absent).
    static BVVar* setRoleByName(const BVStr& path, const BVStr& roleName);
    // The listing of the whole tree, from "GLOBAL(<n>) STRUCT" on.
    static void printGlobals(std::FILE* stream);

protected:
    // The role as given (null for none), for copies.
    BVRole* ownRole() const { return role_; }
    // Copies of variables share the source's description object.
    void shareDescription(const BVVar* source) { description_ = source->description_; }
    // Replaces the stored value text without check or mark.
    void storeValue(const BVStr& text) { value_->assign(text); }
    // Consumes the flag of skipNextRangeCheck.
    static void clearSkipFlag();

private:
    friend class BVStruct;

    BVVarType* type_ = nullptr;
    BVMLing* description_ = nullptr;
    int changeCount_ = 0;
    int flags_ = 113;
    std::unique_ptr<BVStr> value_;
    BVStr default_;
    BVStr name_;
    BVRole* role_ = nullptr;
    BVStruct* parent_ = nullptr;
    BVAction* changeAction_ = nullptr;
    std::unique_ptr<double> minimum_;
    std::unique_ptr<double> maximum_;
    std::optional<double> declaredMinimum_;
    std::optional<double> declaredMaximum_;
    int state_ = 0;
    int shown_ = 1;
};
