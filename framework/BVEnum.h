// BVEnum: a variable whose value is one text out of a list of choices (the
// task, a spring type, the language, a unit system, a display unit). The
// choices are plain keys; what the user sees is each choice's multilingual
// text when one exists.
//
// The value text is the selection: selecting a position writes that choice
// into the value text, and the selected position is always derived from the
// value text again (the first equal choice, -1 when it is none). Until the
// first selection the value text is "Empty-enum". Unlike plain variables, an
// enumeration stores a text that is no choice; the check result says so (1).
//
// An enumeration whose choices the program fills in later from other values
// (the sizes of the component type chosen, the palette's groups of the task)
// has open choices: a file may give it a text that is no choice yet.
#pragma once

#include "BVList.h"
#include "BVVar.h"

class BVEnum : public BVVar {
public:
    BVEnum(BVStruct* parent, BVRole* role, const BVStr& identifier, const BVStr& description);
    ~BVEnum() override;

    int classId() const override;

    // A new enumeration with the same choices, value text, description object
    // and flags; nothing is marked changed.
    BVVar* copyVar(BVStruct* newParent, const BVStr& identifier) override;
    // Every two enumerations are of the same kind, whatever their choices.
    int sameKind(BVVar* other) override;
    // Takes over the other's choices; the value text stays as it is.
    BVVar* assignSilent(BVVar* other) override;
    // Stores the text (a choice or not); when it differs from the value text
    // the change action fires and the change is marked. 0 for a choice, else 1.
    int setCValue(const BVStr& text) override;
    // Stores the text and marks the change, without change action.
    int setCValueNoAction(const BVStr& text) override;
    // 0 when the text is a choice, else 1.
    int checkCValue(const BVStr& text) override;

    // Whether a text that is no choice yet may stand (see above); copies
    // keep the flag.
    void setOpenChoices(bool open) { openChoices_ = open; }
    bool hasOpenChoices() const { return openChoices_; }

    // Selects the position of the value text again; returns that position.
    virtual int updateSelection();
    virtual int getChoiceCount() const;
    // Removes all choices; the value text stays.
    virtual void clearChoices();
    virtual void addChoice(const BVStr& choice);
    virtual void addChoices(const BVList<const char*>& choices);
    // Stores the choice at the position ("WHAT?" for an empty choice) and
    // returns it; "***ERR_CHOICE***" and no change outside the choices.
    virtual const char* select(int index);
    // The choice at the position; "***ERR_CHOICE***" outside the choices.
    virtual const char* getChoice(int index) const;
    // select(indexOf(text)).
    virtual const char* selectByText(const BVStr& text);
    virtual int getSelectedIndex() const;
    // Position of the first choice equal to the text (exact), -1 when none.
    virtual int indexOf(const BVStr& text) const;

    // The variable as an enumeration; null for null. Any other variable is
    // reported (FATAL "Cast error to BV_ENUM") and gives null.
    static BVEnum* cast(BVVar* variable);
    // The enumeration at the path from the global scope; null without report
    // when nothing has the path; a variable of another class is reported
    // (FATAL "Not found:<path>") and gives null.
    static BVEnum* lookupGlobal(const BVStr& path);
    // The selected position of the enumeration at the path; -2 when there is
    // no enumeration there.
    static int lookupIndex(const BVStr& path);

private:
    BVList<BVStr> choices_;
    bool openChoices_ = false;
};
