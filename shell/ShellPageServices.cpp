/*
 * Passes each virtual call on to the pages, the shell or the in-canvas editor and keeps no state
 * of its own, so an object put into the slot takes over for callers that ask shellPageServices()
 * anew.
 */
#include "ShellPageServices.h"

#include "GRCanvas.h"
#include "GREdit.h"
#include "GRPage.h"
#include "MainCanvasPane.h"
#include "ShellServiceSlot.h"

ShellPageServices::~ShellPageServices() = default;

void ShellPageServices::createBuffer(int width, int height) { GRPage::createBuffer(width, height); }

void ShellPageServices::createPages() { shellCreatePages(); }

void ShellPageServices::redraw(int all) { GRPage::redraw(all); }

void ShellPageServices::showPage(const char* name, int touch) { GRPage::showPage(name, touch); }

bool ShellPageServices::interactionIdle()
{
    // An open editor makes this false even with no button down and the canvases idle.
    return GRCanvas::getInteractionState() == GR_STATE_IDLE && shellGetButton() == 0 && !GREdit::isOpen();
}

void ShellPageServices::keyPress(int key, unsigned modifiers) { GREdit::keyPress(key, modifiers); }

namespace {
ShellServiceSlot<ShellPageServices> slot;
}

ShellPageServices* shellPageServices() { return slot.get(); }

ShellPageServices* shellSetPageServices(ShellPageServices* services) { return slot.set(services); }
