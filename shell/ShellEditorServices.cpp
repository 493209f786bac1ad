/*
 * Forwards the shell's editor requests to the static functions of GREdit, which holds the one open
 * editor; this class keeps no state of its own. Callers reach it through the slot below, so a
 * substitute can be installed.
 */
#include "ShellEditorServices.h"

#include "GRBinding.h"
#include "GREdit.h"
#include "ShellServiceSlot.h"

ShellEditorServices::~ShellEditorServices() = default;

void ShellEditorServices::extendArea(GRCanvas* canvas, int& x0, int& y0, int& x1, int& y1)
{
    GREdit::extendArea(canvas, x0, y0, x1, y1);
}

void ShellEditorServices::drawOpenEditor() { GREdit::drawOpen(); }

void ShellEditorServices::startEdit(GRCanvas* canvas, BVVar* variable, int x, int y, int width,
                                    GRBinding* binding)
{
    // The cast is made only when the class id confirms the type; a null or different binding
    // passes null, and the editor is still started.
    GRBindingEdit* edit =
        binding && binding->classId() == GR_BINDINGEDIT ? static_cast<GRBindingEdit*>(binding) : nullptr;
    GREdit::startEdit(canvas, variable, x, y, width, edit);
}

void ShellEditorServices::endEdit()
{
    if (!GREdit::isOpen()) return;
    GREdit::editAccept();
    // A refused text keeps the editor open: the edit is given up.
    if (GREdit::isOpen()) GREdit::editCancel();
}

namespace {
ShellServiceSlot<ShellEditorServices> slot;
}

ShellEditorServices* shellEditorServices() { return slot.get(); }

ShellEditorServices* shellSetEditorServices(ShellEditorServices* services) { return slot.set(services); }
