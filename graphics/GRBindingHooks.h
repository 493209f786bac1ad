// How components reach their canvas bindings.
//
// A component may be tied to actions or a variable by a binding that lives
// in the binding list of its canvas. The bindings belong to the shell; the
// component tree only tells it when a component enters a group, is about to
// leave one, or is destroyed, and the text builders ask it for the bindings
// of the fields and buttons they make. Until the shell installs its hooks the
// calls do nothing and the makers answer null (the builders still add their
// components). Tests install recording fakes the same way.
#pragma once

class BVAction;
class BVVar;
class GRBinding;
class GRComp;

class GRBindingHooks {
public:
    virtual ~GRBindingHooks();

    // After the component was inserted in a group: its binding, if any, joins
    // the binding list of the component's canvas.
    virtual void attachToCanvas(GRComp* comp);
    // Before the component leaves its group (its parent is still set): its
    // binding, if any, leaves the canvas's binding list.
    virtual void detachFromCanvas(GRComp* comp);
    // While the component is destroyed: its binding, if any, becomes a dead
    // binding without a component.
    virtual void detachComp(GRComp* comp);

    // The bindings of the text builders; each registers itself for the
    // component, and the answer may be null.
    // A plain binding whose status-line text comes from the text key (its
    // label): a read-only value.
    virtual GRBinding* makeTextBinding(GRComp* comp, const char* textKey);
    // An edit binding on the variable without click action, the variable set
    // (setVar) and the text key as its label: an editable value field.
    virtual GRBinding* makeEditBinding(GRComp* comp, BVVar* variable, const char* textKey);
    // A button binding firing the action (null: none) with the argument.
    virtual GRBinding* makeButtonBinding(GRComp* comp, BVAction* action, const char* argument);
};

// The hooks in use; never null.
GRBindingHooks* grBindingHooks();
// Installs hooks (null restores the ones that do nothing) and answers the
// previous ones. The caller keeps ownership.
GRBindingHooks* grSetBindingHooks(GRBindingHooks* hooks);
