#include "GREdit.h"

#include "GRBaseEditChoice.h"
#include "GRBaseEditText.h"
#include "GRBinding.h"
#include "GRCanvas.h"
#include "GRFeedback.h"
#include "GRPage.h"
#include "MainCanvasPane.h"

#include "GRComp.h"
#include "GRTextObject.h"
#include "UIStyle.h"

#include "GuiDC.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVTextObjectRegistry.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "BVVarType.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// The editor base
// ---------------------------------------------------------------------------

GRBaseEdit::GRBaseEdit(int x, int y, GRCanvas* canvas, UIFont* font)
    : canvas_(canvas), font_(font ? font : UIFont::getNormal()), x_(x), y_(y)
{
}

GRBaseEdit::~GRBaseEdit() = default;

int GRBaseEdit::classId() const { return GR_BASEEDIT; }

bool GRBaseEdit::buttonPress(int x, int y, int /*button*/) { return isInside(x, y); }
bool GRBaseEdit::buttonRelease(int x, int y, int /*button*/) { return isInside(x, y); }
bool GRBaseEdit::mouseMove(int x, int y, int /*button*/) { return isInside(x, y); }
bool GRBaseEdit::mouseOver(int x, int y) { return isInside(x, y); }
void GRBaseEdit::keyIn(int /*key*/, unsigned /*modifiers*/) {}
void GRBaseEdit::layoutText() {}
void GRBaseEdit::draw() {}
const char* GRBaseEdit::getText() const { return ""; }

void GRBaseEdit::show()
{
    GuiDC* screen = GRPage::getScreenDC();
    if (!buffer_ || !screen) return;
    screen->copyFrom(*buffer_, 0, 0, width_, height_, screenX() - marginX_, screenY() - marginY_);
}

int GRBaseEdit::screenX() const { return toPane().x; }

int GRBaseEdit::screenY() const { return toPane().y; }

GuiPoint GRBaseEdit::toPane() const
{
    int x = x_, y = y_;
    if (canvas_) {
        canvas_->canvasToView(x, y);
        int x1 = x, y1 = y;
        canvas_->viewToPane(x, y, x1, y1);
    }
    return {x, y};
}

int GRBaseEdit::roomOnPane() const
{
    if (!canvas_) return 0;
    const GRBBox& view = canvas_->getViewport();
    if (view.x1 <= view.x0) return 0;
    return std::max(1, view.x1 - (screenX() - marginX_) + 1);
}

bool GRBaseEdit::isInside(int x, int y) const { return 0 <= x && x <= width_ && 0 <= y && y <= height_; }

void GRBaseEdit::createBuffer()
{
    buffer_.reset(new GuiMemoryDC(std::max(1, width_), std::max(1, height_)));
    buffer_->setFont(font_->getGuiFont());
    if (UIBrush* filled = UIBrush::lookup(BVStr("FILLED"))) buffer_->setBrush(*filled);
}

GRBaseEdit::Measure::Measure(UIFont* font) : dc_(GRPage::getBufferDC())
{
    if (!dc_) {
        own_.reset(new GuiMemoryDC(1, 1));
        dc_ = own_.get();
    }
    saved_ = dc_->getFont();
    dc_->setFont(font->getGuiFont());
}

GRBaseEdit::Measure::~Measure() { dc_->setFont(saved_); }

void GRBaseEdit::setColours(GuiDC& dc, const GuiColor& brush, const GuiColor& pen, const GuiColor& background)
{
    GuiBrush b = dc.getBrush();
    b.setColor(brush);
    dc.setBrush(b);
    GuiPen p = dc.getPen();
    p.setColor(pen);
    dc.setPen(p);
    dc.setBackgroundColor(background);
}

GuiColor GRBaseEdit::namedColour(const char* name, const char* fallback)
{
    if (UIColor* colour = UIColor::lookup(BVStr(name))) return colour->getGuiColor();
    if (UIColor* colour = UIColor::lookup(BVStr(fallback))) return colour->getGuiColor();
    return GuiColor();
}

// ---------------------------------------------------------------------------
// The module
// ---------------------------------------------------------------------------

namespace {

// Owned; not freed at the program's end, when the page it draws on may be gone.
GRBaseEdit* openEditor = nullptr;
BVVar* editedVar = nullptr;
GRBindingEdit* editBinding = nullptr;
// The text the open editor started with: the variable's value as shown.
std::string* shownText = new std::string;

// A variable destroyed while its editor is open (a project closed from the
// menu meanwhile) is forgotten, so that accepting writes nowhere. Passes the
// news on to the registry it stands in front of.
class EditedVarGuard : public BVTextObjectRegistry {
public:
    void forgetVar(BVVar* variable) override
    {
        if (variable == editedVar) editedVar = nullptr;
        if (inner) inner->forgetVar(variable);
    }
    BVTextObjectRegistry* inner = nullptr;
};

void installGuard()
{
    static EditedVarGuard* guard = nullptr;
    if (guard) return;
    guard = new EditedVarGuard;  // kept to the end of the program
    guard->inner = bvSetTextObjects(guard);
}

// The component of the binding under the pointer: the field being edited.
GRComp* fieldUnderPointer() { return GRFeedback::hoverComp(); }

GRCanvas* canvasOf(GRComp* comp)
{
    GRGroup* canvas = comp ? comp->getCanvas() : nullptr;
    return canvas ? static_cast<GRCanvas*>(canvas) : nullptr;
}

// A limit as the field shows the variable's values: an integer as an
// integer, a number in the display unit with the digits the field shows.
std::string limitText(const BVVar* variable, double limit)
{
    if (variable->getTypeCode() == T_INT) {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", limit);
        return text;
    }
    return variable->toDisplayText(utilDoubleToExactText(limit));
}

// "Min=<minimum>, Max=<maximum>" as the field shows them, each part only
// when the variable has that limit.
std::string limitsHint(const BVVar* variable)
{
    std::string hint;
    if (variable->hasMin()) hint = "Min=" + limitText(variable, variable->getMin());
    if (variable->hasMax()) {
        if (!hint.empty()) hint += ", ";
        hint += "Max=" + limitText(variable, variable->getMax());
    }
    return hint;
}

// Why the variable refused a value (the status of its display-text
// assignment: 2 below the minimum, 3 above the maximum, any other not a
// number), followed by the limits that apply.
std::string refusalHint(const BVVar* variable, int status)
{
    std::string hint = status == 2   ? BVMLing::text("TXT_BELOW_MINIMUM", "Below the minimum")
                       : status == 3 ? BVMLing::text("TXT_ABOVE_MAXIMUM", "Above the maximum")
                                     : BVMLing::text("TXT_NOT_A_NUMBER", "Not a number");
    const std::string limits = limitsHint(variable);
    if (!limits.empty()) hint += ": " + limits;
    return hint;
}

} // namespace

void GREdit::startEdit(GRCanvas* canvas, BVVar* variable, int x, int y, int maxWidth, GRBindingEdit* binding)
{
    closeEditor();
    if (!variable) return;
    installGuard();
    editedVar = variable;
    // Held until the editor closes and its end action has run.
    editBinding = binding;
    GRBinding::hold(binding);

    UIFont* font = nullptr;
    if (GRComp* field = fieldUnderPointer())
        font = field->getFont();
    else if (binding)
        font = binding->getFont();

    std::vector<std::string> offered;
    bool choice = false;
    if (const BVList<BVStr>* values = variable->getTextList()) {
        choice = true;
        for (int i = 0; i < values->count(); ++i)
            offered.emplace_back(variable->toDisplayText((*values)[i].getCValue()));
    } else if (variable->classId() == BV_ENUM) {
        choice = true;
        const auto* enumeration = static_cast<const BVEnum*>(variable);
        for (int i = 0; i < enumeration->getChoiceCount(); ++i)
            offered.emplace_back(variable->toDisplayText(enumeration->getChoice(i)));
    }
    const std::string current = variable->getDisplayValue();
    *shownText = current;
    if (choice) {
        const auto* colours = static_cast<const BVList<BVStr>*>(variable->getAuxList());
        openEditor = new GRBaseEditChoice(canvas, current.c_str(), offered, font, x, y, colours);
    } else {
        openEditor = new GRBaseEditText(canvas, current.c_str(), limitsHint(variable).c_str(), font, x, y,
                                        maxWidth);
    }

    // The scroll bars reach the editor.
    if (canvas) {
        int x0, y0, x1, y1;
        canvas->getContentArea().get(x0, y0, x1, y1);
        if (extendArea(canvas, x0, y0, x1, y1)) {
            canvas->updateHScrollBar(x0, y0, x1, y1);
            canvas->updateVScrollBar(x0, y0, x1, y1);
        }
    }
}

void GREdit::editAccept()
{
    if (!openEditor) return;
    BVVar* variable = editedVar;
    // The canvas is taken now: the change action of the variable may rebuild
    // the page and delete the field itself.
    GRCanvas* canvas = canvasOf(fieldUnderPointer());
    const std::string text = openEditor->getText();
    if (variable) {
        // Choosing a component identifier locks the component record, even
        // when the identifier is refused.
        BVStruct* parent = variable->getParent();
        if (BVStr("KOMPID") == variable->getShortName() && parent) {
            if (BVVar* locked = parent->lookupField(BVStr("LOCKED"))) locked->setCValue(BVStr("LOCKED"));
        }
        // A text accepted as it was shown leaves the value as it is: written
        // back, a number would take the rounding of its display.
        const bool unchanged = openEditor->classId() == GR_BASEEDITTEXT && text == *shownText;
        const int status = unchanged ? 0 : variable->setDisplayValue(BVStr(text.c_str()));
        // A refused value leaves the variable as it was; the text editor
        // stays open with the text typed and says why.
        if (status != 0 && openEditor->classId() == GR_BASEEDITTEXT) {
            keepRefused(refusalHint(variable, status));
            return;
        }
    }
    const std::string name = variable ? variable->getName() : "";
    closeEditor();
    GRTextObjectVar::updateAll();
    if (canvas)
        canvas->draw(1);
    else
        bvWarning("GREdit::editAccept", "unknown component, var=%s", name.c_str());
    BVAction::executeByName("ACTION_TOUCHSIM", "");
}

void GREdit::keepRefused(const std::string& why)
{
    auto* editor = static_cast<GRBaseEditText*>(openEditor);
    editor->setHint(why.c_str());
    // The editor may have grown: the scroll bars reach it, and the canvas
    // under it is drawn again before it.
    if (GRCanvas* canvas = editor->getCanvas()) {
        int x0, y0, x1, y1;
        canvas->getContentArea().get(x0, y0, x1, y1);
        extendArea(canvas, x0, y0, x1, y1);
        canvas->updateHScrollBar(x0, y0, x1, y1);
        canvas->updateVScrollBar(x0, y0, x1, y1);
        canvas->draw(0);
    }
    editor->draw();
}

void GREdit::editCancel()
{
    if (!openEditor) return;
    GRComp* field = fieldUnderPointer();
    closeEditor();
    if (GRCanvas* canvas = canvasOf(field))
        canvas->draw(1);
    else
        bvWarning("GREdit::editCancel", "unknown component");
}

int GREdit::keyPress(int key, unsigned modifiers)
{
    if (!openEditor) return 0;
    if (key == 9 || key == 13)
        editAccept();
    else if (key == 27)
        editCancel();
    else
        openEditor->keyIn(key, modifiers);
    return 0;
}

bool GREdit::buttonPress(int x, int y, int button)
{
    return openEditor && openEditor->buttonPress(x - openEditor->screenX(), y - openEditor->screenY(), button);
}

bool GREdit::buttonRelease(int x, int y, int button)
{
    return openEditor &&
           openEditor->buttonRelease(x - openEditor->screenX(), y - openEditor->screenY(), button);
}

bool GREdit::mouseMove(int x, int y, int button)
{
    return openEditor && openEditor->mouseMove(x - openEditor->screenX(), y - openEditor->screenY(), button);
}

bool GREdit::mouseOver(int x, int y)
{
    return openEditor && openEditor->mouseOver(x - openEditor->screenX(), y - openEditor->screenY());
}

bool GREdit::extendArea(GRCanvas* canvas, int& left, int& top, int& right, int& bottom)
{
    if (!openEditor || openEditor->getCanvas() != canvas) return false;
    const int x = openEditor->getX();
    const int y = openEditor->getY();
    const int l = std::min(left, x);
    const int r = std::max(right, x + openEditor->getWidth());
    const int t = std::min(top, y);
    const int b = y + openEditor->getHeight() > bottom ? y + openEditor->getHeight() + 20 : bottom;
    const bool changed = l != left || r != right || t != top || b != bottom;
    left = l;
    right = r;
    top = t;
    bottom = b;
    return changed;
}

void GREdit::closeEditor()
{
    if (openEditor) {
        // Forgotten before it goes, so that nothing reaches it meanwhile.
        GRBaseEdit* closing = openEditor;
        openEditor = nullptr;
        editedVar = nullptr;
        delete closing;
        GRCanvas::setInteractionState(GR_STATE_IDLE);
    }
    if (GRBindingEdit* binding = editBinding) {
        editBinding = nullptr;
        binding->fireEndAction();
        GRBinding::letGo(binding);
    }
    MainCanvasPane::repeatMotion();
}

bool GREdit::isOpen() { return openEditor != nullptr; }

bool GREdit::isChoice() { return openEditor && openEditor->classId() == GR_BASEEDITCHOICE; }

void GREdit::drawOpen()
{
    if (openEditor) openEditor->draw();
}

GRBaseEdit* GREdit::getEditor() { return openEditor; }

BVVar* GREdit::getVariable() { return openEditor ? editedVar : nullptr; }
