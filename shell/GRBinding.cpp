#include "GRBinding.h"

#include "GRCanvas.h"
#include "GRFeedback.h"
#include "ShellEditorServices.h"

#include "GRBindingHooks.h"
#include "GRComp.h"
#include "GROrderedSet.h"
#include "GRTag.h"
#include "GRText.h"
#include "UIStyle.h"

#include "BVAction.h"
#include "BVHashList.h"
#include "BVHashTable.h"
#include "BVMLing.h"
#include "BVRole.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarTypeDouble.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The registered bindings by their component's serial text, and in
// registration order.
class Registry {
public:
    void add(GRBinding* binding, const char* serial)
    {
        bySerial_.add(binding, BVStr(serial));
        order_.append(binding);
    }
    GRBinding* find(const char* serial) const { return bySerial_.findText(serial); }
    // The binding registered under the serial text, taken out; null when none.
    GRBinding* remove(const char* serial)
    {
        GRBinding* binding = bySerial_.remove(BVStr(serial));
        if (binding) order_.remove(binding);
        return binding;
    }
    int count() const { return order_.count(); }
    GRBinding* getAt(int index) const { return order_.at(index); }

private:
    BVTHash<GRBinding> bySerial_;
    GROrderedSet<GRBinding> order_;
};

// Made on first use and kept to the end.
Registry& registry()
{
    static Registry* bindings = new Registry;
    return *bindings;
}

// Drawn: neither the component nor a group around it inside its canvas is
// hidden or without coordinates (the canvas itself has none).
bool isShown(const GRComp* comp)
{
    for (const GRComp* c = comp; c && c->classId() != GR_CANVAS; c = c->getParent())
        if (c->getMode() != 0) return false;
    return true;
}

// Bindings whose component went or that a newer binding replaced, until
// they are freed.
BVList<GRBinding*>& deadBindings()
{
    static BVList<GRBinding*>* dead = new BVList<GRBinding*>;
    return *dead;
}

// Set while a click action runs.
bool clickRunning = false;

// How many Busy scopes are open: no dead binding is freed meanwhile.
int busyDepth = 0;

// Binding objects in existence.
int existing = 0;

GRCanvas* canvasOf(const GRComp* comp)
{
    GRGroup* canvas = comp ? comp->getCanvas() : nullptr;
    return canvas ? static_cast<GRCanvas*>(canvas) : nullptr;
}

const char* orEmpty(const char* text) { return text ? text : ""; }

} // namespace

// ---------------------------------------------------------------------------
// GRBinding
// ---------------------------------------------------------------------------

GRBinding::GRBinding(GRComp* comp, GRComp* dropTarget) : dropTarget_(dropTarget), comp_(comp)
{
    if (comp->classId() != GR_TAG && !comp->hasCoordinates())
        warning("GRBinding", "Comp has no coordinates");
    updateRect();
    label_ = comp->getName();
    BVAction* help = BVAction::lookup("ACTION_HOTHELP");
    if (BVStruct* record = comp->getStruct())
        addAction(help, record->getName());
    else
        addAction(help, comp->getName());
    key_ = comp->getName();
    detachComp(comp);
    registry().add(this, comp->getSerial());
    ++existing;
}

GRBinding::~GRBinding()
{
    static std::set<std::string>* destroyed = new std::set<std::string>;
    if (comp_) {
        fatal("~GRBinding", "Currently disabled, object=%s", getFullId());
        GRBinding* registered = lookup(comp_);
        if (!registered) fatal("~GRBinding", "Internal error 0: %s", comp_->getFullId());
        const std::string compSerial = comp_->getSerial();
        if (!destroyed->insert(getSerial()).second) {
            const std::string compId = comp_->getFullId();
            fatal("~GRBinding", "Already deleted, this=%s, comp=%s, class=%s\n", getSerial(),
                  compSerial.c_str(), compId.c_str());
        }
        if (registered == this) registry().remove(compSerial.c_str());
    }
    // Nothing may reach a freed binding: no canvas list, not the list of
    // dead ones, not the text builders' last field. One freed because
    // nothing held it is on no canvas list.
    if (holds_ > 0) {
        BVHashList<GRCanvas>& canvases = GRCanvas::getRegistry();
        for (int i = 0; i < canvases.count(); ++i) {
            GRCanvas* canvas = canvases.getAt(i);
            while (true) {
                const int before = canvas->bindingCount();
                canvas->removeBinding(this);
                if (canvas->bindingCount() == before) break;
            }
        }
    }
    if (onDeadList_) deadBindings().removeValue(this);
    if (grLastEditBinding == this) grLastEditBinding = nullptr;
    --existing;
}

int GRBinding::classId() const { return GR_BINDING; }

void GRBinding::setAction(BVAction* action, const char* argument)
{
    clickAction_ = action;
    clickArg_ = orEmpty(argument);
    if (classId() == GR_BINDINGDD) return;
    label_ = action ? action->getName() : "No action";
}

UIFont* GRBinding::getFont() const { return comp_ ? comp_->getFont() : UIFont::getNormal(); }

GRComp* GRBinding::getComp() const { return comp_; }

GRComp* GRBinding::getDropTarget() const { return dropTarget_; }

bool GRBinding::hitTest(int x0, int y0, int x1, int y1)
{
    if (!comp_) return false;
    // A tag has no box of its own: it is hit where a shown member is.
    if (comp_->classId() == GR_TAG) {
        auto* tag = static_cast<GRTag*>(comp_);
        for (int i = 0; i < tag->count(); ++i) {
            GRComp* member = tag->getComp(i);
            if (isShown(member) && member->intersects(x0, y0, x1, y1)) return true;
        }
        return false;
    }
    // What the user cannot see cannot be hit, though a hidden component
    // keeps its box.
    return isShown(comp_) && comp_->intersects(x0, y0, x1, y1);
}

void GRBinding::updateRect()
{
    int x0, y0, x1, y1;
    if (comp_ && comp_->getAbsBBox(x0, y0, x1, y1)) rect_.set(x0, y0, x1, y1);
}

void GRBinding::getRect(int& x0, int& y0, int& x1, int& y1)
{
    if (comp_) updateRect();
    rect_.get(x0, y0, x1, y1);
}

void GRBinding::click(int /*x*/, int /*y*/)
{
    if (!clickAction_ || clickRunning) return;
    Busy busy;
    clickRunning = true;
    clickAction_->fire(clickArg_.getCValue());
    clickRunning = false;
}

void GRBinding::popup()
{
    Busy busy;
    if (popupAction_)
        popupAction_->fire(popupArg_.getCValue());
    else
        rsrcNotice("No popup menu available for current item");
}

void GRBinding::drop() {}

bool GRBinding::isClickable() const { return false; }
bool GRBinding::isDraggable() const { return false; }
bool GRBinding::isEditable() const { return false; }

bool GRBinding::accepts(const GRBinding* other) const
{
    if (!other) return false;
    for (int i = 0; i < acceptedKeys_.count(); ++i)
        if (acceptedKeys_[i] == other->key_) return true;
    return false;
}

void GRBinding::addAcceptedKey(const char* key) { acceptedKeys_.append(BVStr(orEmpty(key))); }

void GRBinding::setKey(const char* key) { key_ = orEmpty(key); }

const char* GRBinding::getKey() const { return key_.getCValue(); }

void GRBinding::setVar(BVVar* variable)
{
    variable_ = variable;
    popupArg_ = variable ? variable->getName() : "";
}

BVVar* GRBinding::getVar() const { return variable_; }

void GRBinding::addAction(BVAction* action, const char* argument)
{
    if (!action) {
        warning("addAction", "Unknown action");
        return;
    }
    popupAction_ = action;
    popupArg_ = orEmpty(argument);
}

const char* GRBinding::getStatusText()
{
    if (variable_ && std::strncmp(variable_->getName(), "_UNIT", 5) == 0) {
        if (BVVarTypeDouble* type = BVVarTypeDouble::lookup(variable_->getShortName())) {
            statusText_ = type->getConversionText(variable_->getCValue());
            return statusText_.getCValue();
        }
    }
    statusText_ = BVMLing::defaultTextOrId(label_.getCValue());
    return statusText_.getCValue();
}

void GRBinding::setLabel(const char* label)
{
    label_ = orEmpty(label);
    popupArg_ = label_;
}

void GRBinding::highlightOn(int state)
{
    if (!comp_) return;
    savedState_ = comp_->getState();
    comp_->setState(state);
}

void GRBinding::highlightOff()
{
    if (comp_) comp_->setState(savedState_);
}

BVAction* GRBinding::getAction() const { return clickAction_; }

// --- the registry ---------------------------------------------------------------

GRBinding* GRBinding::lookup(const GRComp* comp)
{
    return comp ? registry().find(comp->getSerial()) : nullptr;
}

void GRBinding::detachComp(GRComp* comp)
{
    if (!comp) return;
    GRBinding* binding = registry().remove(comp->getSerial());
    if (!binding) return;
    deadBindings().append(binding);
    binding->onDeadList_ = true;
    binding->comp_ = nullptr;
}

void GRBinding::attachToCanvas(GRComp* comp)
{
    GRBinding* binding = lookup(comp);
    GRCanvas* canvas = canvasOf(comp);
    if (binding && canvas) canvas->addBinding(binding);
}

void GRBinding::detachFromCanvas(GRComp* comp)
{
    GRBinding* binding = lookup(comp);
    GRCanvas* canvas = canvasOf(comp);
    if (binding && canvas) canvas->removeBinding(binding);
}

void GRBinding::collectForCanvas(GRCanvas* canvas)
{
    if (!canvas) return;
    // A safe point. The dead bindings this list lets go of now are freed at
    // the next one, so a caller that looked one up just before this redraw
    // may still read it right after.
    freeUnheld();
    canvas->clearBindings();
    Registry& bindings = registry();
    for (int i = 0; i < bindings.count(); ++i) {
        GRBinding* binding = bindings.getAt(i);
        if (canvasOf(binding->comp_) == canvas) canvas->addBinding(binding);
    }
}

bool GRBinding::isRegistered(const GRBinding* binding)
{
    return binding && binding->comp_ && lookup(binding->comp_) == binding;
}

int GRBinding::registeredCount() { return registry().count(); }

GRBinding* GRBinding::registeredAt(int index) { return registry().getAt(index); }

int GRBinding::deadCount() { return deadBindings().count(); }

int GRBinding::existingCount() { return existing; }

void GRBinding::hold(GRBinding* binding)
{
    if (binding) ++binding->holds_;
}

void GRBinding::letGo(GRBinding* binding)
{
    if (binding && binding->holds_ > 0) --binding->holds_;
}

int GRBinding::holdsOn(const GRBinding* binding) { return binding ? binding->holds_ : 0; }

int GRBinding::freeUnheld()
{
    if (busyDepth > 0) return 0;
    // The free ones leave the list first, then go; the held ones stay, in order.
    BVList<GRBinding*>& dead = deadBindings();
    std::vector<GRBinding*> freed;
    int kept = 0;
    for (int i = 0; i < dead.count(); ++i) {
        GRBinding* binding = dead[i];
        if (binding->holds_ > 0) {
            dead[kept++] = binding;
        } else {
            binding->onDeadList_ = false;
            freed.push_back(binding);
        }
    }
    while (dead.count() > kept) dead.pop();
    for (GRBinding* binding : freed) delete binding;
    return static_cast<int>(freed.size());
}

GRBinding::Busy::Busy() { ++busyDepth; }

GRBinding::Busy::~Busy() { --busyDepth; }

// ---------------------------------------------------------------------------
// Buttons, fields and drag sources
// ---------------------------------------------------------------------------

GRBindingButton::GRBindingButton(GRComp* comp, BVAction* action, const char* argument)
    : GRBinding(comp, nullptr)
{
    setAction(action, argument);
}

int GRBindingButton::classId() const { return GR_BINDINGBUTTON; }

bool GRBindingButton::isClickable() const { return true; }

GRBindingEdit::GRBindingEdit(GRComp* comp, BVVar* variable, BVAction* action, const char* argument)
    : GRBindingButton(comp, action, argument)
{
    // Set as it stands: the popup argument stays the component's.
    keepVariable(variable);
}

int GRBindingEdit::classId() const { return GR_BINDINGEDIT; }

bool GRBindingEdit::isEditable() const { return true; }

void GRBindingEdit::click(int /*x*/, int /*y*/)
{
    BVVar* variable = getVar();
    GRComp* comp = getComp();
    if (!variable || !comp) return;
    if (!variable->getRole()->isEditable() || variable->getState() != 0) return;
    int x0, y0, x1, y1;
    // The field under the pointer; its own box when nothing is hovered.
    if (!GRFeedback::hoverBox(x0, y0, x1, y1) && !comp->getAbsBBox(x0, y0, x1, y1)) return;
    // Opening closes an editor already open, which fires its end action.
    Busy busy;
    shellEditorServices()->startEdit(canvasOf(comp), variable, x0, y0, 600, this);
}

void GRBindingEdit::setEndAction(BVAction* action, const char* argument)
{
    endAction_ = action;
    endArg_ = orEmpty(argument);
}

void GRBindingEdit::fireEndAction()
{
    Busy busy;
    if (endAction_) endAction_->fire(endArg_.getCValue());
}

GRBindingDD::GRBindingDD(GRComp* comp) : GRBinding(comp, nullptr) {}

int GRBindingDD::classId() const { return GR_BINDINGDD; }

bool GRBindingDD::isDraggable() const { return true; }

void GRBindingDD::drop()
{
    Busy busy;
    if (dropAction_) dropAction_->fire(dropArg_.getCValue());
}

void GRBindingDD::setDropAction(BVAction* action, const char* argument)
{
    dropAction_ = action;
    dropArg_ = orEmpty(argument);
}

// ---------------------------------------------------------------------------
// The components' hooks
// ---------------------------------------------------------------------------

namespace {

class BindingHooks : public GRBindingHooks {
public:
    void attachToCanvas(GRComp* comp) override { GRBinding::attachToCanvas(comp); }
    void detachFromCanvas(GRComp* comp) override { GRBinding::detachFromCanvas(comp); }
    void detachComp(GRComp* comp) override { GRBinding::detachComp(comp); }

    GRBinding* makeTextBinding(GRComp* comp, const char* textKey) override
    {
        if (!comp) return nullptr;
        auto* binding = new GRBinding(comp, nullptr);
        binding->setLabel(textKey);
        return binding;
    }
    GRBinding* makeEditBinding(GRComp* comp, BVVar* variable, const char* textKey) override
    {
        if (!comp) return nullptr;
        auto* binding = new GRBindingEdit(comp, variable, nullptr, "");
        binding->setVar(variable);
        binding->setLabel(textKey);
        return binding;
    }
    GRBinding* makeButtonBinding(GRComp* comp, BVAction* action, const char* argument) override
    {
        return comp ? new GRBindingButton(comp, action, argument) : nullptr;
    }
};

} // namespace

void shellInstallBindingHooks()
{
    static BindingHooks* hooks = nullptr;
    if (hooks) return;
    hooks = new BindingHooks;  // used until the program ends
    grSetBindingHooks(hooks);
}
