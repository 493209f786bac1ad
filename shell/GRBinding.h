// Bindings: what the user can do with a component on a canvas.
//
// A binding ties one component to the named action a click fires (with its
// argument), the popup action of a right-button click (help on the item by
// default), for a drag source the action fired when it is dropped on empty
// space, for a value field the variable an in-canvas editor changes and the
// action fired when that editor closes, and the component that receives what
// is dropped onto it. It also gives the status-line help shown while the
// pointer is over its component, and keys by which drag sources and drop
// targets match.
//
// Components do not know their bindings: a registry keyed by the component's
// serial text finds them, and each canvas keeps a list of the bindings of its
// components for hit testing, in registration order. When its component goes,
// or a newer binding is made for the same component, a binding becomes dead
// (out of the registry, without component) and joins the list of dead ones.
//
// The pages rebuild their fields at every layout, so dead bindings come in
// hundreds per paint: they are freed once nothing holds them anymore. Every
// keeper of a binding pointer beyond the moment holds it (GRBinding::hold,
// GRBinding::letGo): a canvas list, the hover and drag feedback, the pressed
// binding of the canvas input, the open editor. Freeing happens only at safe
// points (a canvas collecting its bindings anew, the timer's tick) and never
// while a binding's handler or the canvas input runs (GRBinding::Busy), whose
// locals may still point at one.
#pragma once

#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

class BVAction;
class BVVar;
class GRCanvas;
class GRComp;
class UIFont;

// A rectangle of four ints (x0, y0, x1, y1), all 0 at construction.
class GRBBox {
public:
    GRBBox() = default;
    GRBBox(int x0, int y0, int x1, int y1) : x0(x0), y0(y0), x1(x1), y1(y1) {}
    virtual ~GRBBox() = default;

    void set(int ax0, int ay0, int ax1, int ay1)
    {
        x0 = ax0;
        y0 = ay0;
        x1 = ax1;
        y1 = ay1;
    }
    void get(int& ax0, int& ay0, int& ax1, int& ay1) const
    {
        ax0 = x0;
        ay0 = y0;
        ax1 = x1;
        ay1 = y1;
    }

    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

class GRBinding : public BVObject {
public:
    // Binds the component (which must be given) with the drop target (null:
    // it takes no drops). Label and key are the component's name; the popup
    // action is "ACTION_HOTHELP" on the component's record name, or on its
    // own name. An earlier binding of the component becomes dead.
    GRBinding(GRComp* comp, GRComp* dropTarget);
    // Only dead bindings are destroyed in normal operation (by
    // freeUnheld); one that still has its component is reported. Whatever it
    // was, it leaves the registry, every canvas list and the list of dead
    // bindings, so nothing reaches it after.
    ~GRBinding() override;

    int classId() const override;

    // The click action and its argument; the label becomes the action's name
    // ("No action" for none), except on a drag source, which keeps its label.
    virtual void setAction(BVAction* action, const char* argument);
    // The component's font; "NORMAL" once dead.
    virtual UIFont* getFont() const;
    // The bound component; null once dead.
    virtual GRComp* getComp() const;
    virtual GRComp* getDropTarget() const;
    // Whether the component meets the rectangle (canvas coordinates, edges
    // included); false once dead, while the component has no box and while
    // it or a group around it is hidden (mode not 0). A tag meets it where
    // one of its shown members does.
    virtual bool hitTest(int x0, int y0, int x1, int y1);
    // The component's absolute box, when it has one.
    virtual void updateRect();
    // The refreshed box (the last one known, once dead).
    virtual void getRect(int& x0, int& y0, int& x1, int& y1);
    // A click: fires the click action with its argument, unless a click
    // action is running already. The point is not used.
    virtual void click(int x, int y);
    // A right-button click: fires the popup action, or says that there is none.
    virtual void popup();
    // Dropped on empty space: nothing here; a drag source fires its drop action.
    virtual void drop();
    virtual bool isClickable() const;
    virtual bool isDraggable() const;
    virtual bool isEditable() const;
    // True when the other binding's key is one of the accepted keys (exact).
    virtual bool accepts(const GRBinding* other) const;
    virtual void addAcceptedKey(const char* key);
    virtual void setKey(const char* key);
    virtual const char* getKey() const;
    // The variable shown; the popup argument becomes its name.
    virtual void setVar(BVVar* variable);
    virtual BVVar* getVar() const;
    // The popup action and argument; a null action is refused with the
    // WARNING "Unknown action".
    virtual void addAction(BVAction* action, const char* argument);
    // The status-line help: for a unit choice of "_UNIT" the conversion text
    // of the unit type, else the default text of the label's key (or the
    // label itself).
    virtual const char* getStatusText();
    // The label; the popup argument becomes the same text.
    virtual void setLabel(const char* label);
    // Shows the component in the state, keeping the one it had.
    virtual void highlightOn(int state);
    // Gives the component back the state kept by highlightOn.
    virtual void highlightOff();
    virtual BVAction* getAction() const;

    const char* getLabel() const { return label_.getCValue(); }
    const char* getPopupArg() const { return popupArg_.getCValue(); }
    BVAction* getPopupAction() const { return popupAction_; }
    const char* getClickArg() const { return clickArg_.getCValue(); }
    bool isDead() const { return comp_ == nullptr; }

    // The registered binding of the component; null when none (or no component).
    static GRBinding* lookup(const GRComp* comp);
    // The component's binding, if any, becomes dead.
    static void detachComp(GRComp* comp);
    // The component's binding joins (leaves) the list of the component's
    // canvas, when it has both. Components inside it are not looked at.
    static void attachToCanvas(GRComp* comp);
    static void detachFromCanvas(GRComp* comp);
    // Rebuilds the canvas's list: every registered binding whose component
    // lies on the canvas, in registration order. Nothing for null.
    static void collectForCanvas(GRCanvas* canvas);
    // Whether the binding is the registered one of its component.
    static bool isRegistered(const GRBinding* binding);
    // The registered bindings in registration order (for tests and listings).
    static int registeredCount();
    static GRBinding* registeredAt(int index);
    // The dead bindings not freed yet.
    static int deadCount();
    // Binding objects in existence, registered or dead.
    static int existingCount();

    // A keeper of the binding takes (gives back) its hold; a dead binding is
    // not freed while any hold on it remains. Null is ignored.
    static void hold(GRBinding* binding);
    static void letGo(GRBinding* binding);
    static int holdsOn(const GRBinding* binding);
    // Frees the dead bindings nothing holds, unless a handler runs (Busy);
    // answers how many went. Called at the safe points.
    static int freeUnheld();

    // Set around the code that keeps binding pointers in locals while it
    // calls out: the firing of a binding's actions and the canvas input.
    // While one exists no dead binding is freed.
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

protected:
    // The variable alone, the popup argument unchanged.
    void keepVariable(BVVar* variable) { variable_ = variable; }

private:
    GRComp* dropTarget_;
    int savedState_ = 0;
    BVStr key_;
    BVList<BVStr> acceptedKeys_;
    BVVar* variable_ = nullptr;
    BVStr label_;
    GRComp* comp_;
    GRBBox rect_;
    BVStr popupArg_;
    BVAction* popupAction_ = nullptr;
    BVStr clickArg_;
    BVAction* clickAction_ = nullptr;
    BVStr statusText_;
    // The holds of the keepers (canvas lists, feedback, press, editor).
    int holds_ = 0;
    // Whether the binding is on the list of dead bindings.
    bool onDeadList_ = false;
};

// A clickable binding.
class GRBindingButton : public GRBinding {
public:
    GRBindingButton(GRComp* comp, BVAction* action, const char* argument);
    int classId() const override;
    bool isClickable() const override;
};

// A value field: a click opens the in-canvas editor on its variable.
class GRBindingEdit : public GRBindingButton {
public:
    // The variable is set as it is; the popup argument stays the component's.
    GRBindingEdit(GRComp* comp, BVVar* variable, BVAction* action, const char* argument);
    int classId() const override;
    bool isEditable() const override;
    // Opens the editor where the hovered field lies, when the variable is an
    // input (editable role) in use (usage mode 0); else nothing. The click
    // action is never fired.
    void click(int x, int y) override;
    // The action fired when the editor closes, and its argument.
    virtual void setEndAction(BVAction* action, const char* argument);
    virtual void fireEndAction();

private:
    BVAction* endAction_ = nullptr;
    BVStr endArg_;
};

// A drag source.
class GRBindingDD : public GRBinding {
public:
    explicit GRBindingDD(GRComp* comp);
    int classId() const override;
    bool isDraggable() const override;
    // Fires the drop action with its argument.
    void drop() override;
    virtual void setDropAction(BVAction* action, const char* argument);

private:
    BVAction* dropAction_ = nullptr;
    BVStr dropArg_;
};

// Installs the bindings as the components' hooks (attach, detach and the
// text builders' makers); later calls change nothing. The set-up calls it.
void shellInstallBindingHooks();
