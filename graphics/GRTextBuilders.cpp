// The builders of the common text rows (declared in GRText.h).
#include "GRText.h"

#include "BVAction.h"
#include "BVErrZel.h"
#include "BVMLing.h"
#include "BVVar.h"
#include "GRBindingHooks.h"
#include "GRRectangle.h"
#include "GRTextObject.h"
#include "UIProp.h"

GRBinding* grLastEditBinding = nullptr;

namespace {

// The key of the variable's description, by which the status line finds its
// text; a variable described nowhere goes by its path, the key its
// description would have had.
BVStr descriptionKey(BVVar* variable)
{
    const BVMLing* description = variable->getDescription();
    return BVStr(description ? description->getName() : variable->getName());
}

BVErrZel* unknownVariable(const char* method, const char* path)
{
    // A null path is spelled out, since passing null for %s is undefined.
    return bvWarning(method, "Unknown variable: %s", path ? path : "(null)");
}

void addButton(GRGroup* parent, const char* action, const char* argument, const char* key,
               const char* defaultText, int width, int height)
{
    // An absent action leaves out the whole button, so a caller of grAddOkCancel gets just one
    // button by passing null for the other.
    if (!action || !*action) return;
    GRLabelRect* button =
        new GRLabelRect(parent, 0, 0, width, height, UIProp::lookup("BUTTON_LABEL"),
                        BVMLing::getOrCreate(key, defaultText), UIFont::lookup("NORMAL"));
    grBindingHooks()->makeButtonBinding(button, BVAction::lookup(action), argument);
}

}  // namespace

GRText* grAddText(GRGroup* parent, const char* text, UIFont* font)
{
    return new GRText(parent, 0, 0, new GRTextObject(text, font));
}

GRText* grAddVarLabel(GRGroup* parent, BVVar* variable, UIFont* font)
{
    return new GRText(parent, 0, 0, grNewVarLabel(variable, font));
}

GRText* grAddVarUnit(GRGroup* parent, BVVar* variable, UIFont* font)
{
    return new GRText(parent, 0, 0, grNewVarUnit(variable, font));
}

GRText* grAddVarValue(GRGroup* parent, BVVar* variable, UIFont* font)
{
    GRText* text = new GRText(parent, 0, 0, new GRTextObjectVar(variable, GR_VARFLD_VALUE, nullptr));
    text->setFont(font);
    // Without a variable there is neither a description nor a path to make a key from, so the text
    // goes without a binding.
    if (!variable) return text;
    BVStr key = descriptionKey(variable);
    // The status line of a component's status shows the status it had when
    // the row was built.
    if (key == "THESTRUCT.STATUS") {
        // The test is on the description's key; the variable's path counts only when it has no
        // description. With a display value of ON the key becomes THESTRUCT.STATUS=ON.
        key.append("=");
        key.append(variable->getDisplayValue());
    }
    grBindingHooks()->makeTextBinding(text, key.getCValue());
    return text;
}

GRTextOrnamented* grAddVarEdit(GRGroup* parent, BVVar* variable)
{
    if (!variable) {
        // Cleared so that a caller who sets an action after the call does not put it on the
        // previous field's binding.
        grLastEditBinding = nullptr;
        unknownVariable("grAddVarEdit", nullptr);
        return nullptr;
    }
    auto* field = new GRTextOrnamented(parent, 0, 0, UIProp::lookup("EDIT_LABEL"),
                                       new GRTextObjectVar(variable, GR_VARFLD_VALUE, nullptr));
    field->setMargins(3, 1);
    // The key is a temporary that ends with this statement; a binding that keeps it needs its own
    // copy.
    grLastEditBinding =
        grBindingHooks()->makeEditBinding(field, variable, descriptionKey(variable).getCValue());
    return field;
}

GRGroup* grAddVarRow(GRGroup* parent, const char* path, UIFont* font)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path), 0);
    // Checked before anything is added, so a wrong path leaves the parent as it was.
    if (!variable) {
        grLastEditBinding = nullptr;
        unknownVariable("grAddVarRow", path);
        return nullptr;
    }
    grAddVarLabel(parent, variable, font);
    // The font is for label and unit only. Neither of them makes a binding, so grLastEditBinding
    // still belongs to this field when the row is finished.
    grAddVarEdit(parent, variable);
    grAddVarUnit(parent, variable, font);
    return parent;
}

GRText* grAddLingText(GRGroup* parent, BVMLing* text, UIFont* font)
{
    return new GRText(parent, 0, 0, grNewLingText(text, font));
}

GRText* grAddLingDefaultText(GRGroup* parent, BVMLing* text, UIFont* font)
{
    return new GRText(parent, 0, 0, grNewLingDefault(text, font));
}

GRRectangle* grAddSpacer(GRGroup* parent, int size)
{
    auto* spacer = new GRRectangle(parent, 0, 0, size, size, nullptr);
    spacer->setMode(1);
    return spacer;
}

void grAddOkCancel(GRGroup* parent, const char* okAction, const char* okArgument,
                   const char* cancelAction, const char* cancelArgument, int width, int height)
{
    // The two calls are independent, and their order is the order in which the buttons are created
    // under the parent.
    addButton(parent, okAction, okArgument, "TXT_OK", "Ok", width, height);
    addButton(parent, cancelAction, cancelArgument, "TXT_CANCEL", "Cancel", width, height);
}
