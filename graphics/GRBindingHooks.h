// How components reach their canvas bindings.
//
// A component may be tied to actions or a variable by a binding that lives
// in the binding list of its canvas. The bindings belong to the shell; the
// component tree only tells it when a component enters a group, is about to
// leave one, or is destroyed. Until the shell installs its hooks the calls do
// nothing. Tests install recording fakes the same way.
#pragma once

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
};

// The hooks in use; never null.
GRBindingHooks* grBindingHooks();
// Installs hooks (null restores the ones that do nothing) and answers the
// previous ones. The caller keeps ownership.
GRBindingHooks* grSetBindingHooks(GRBindingHooks* hooks);
