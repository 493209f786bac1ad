/*
 * Turns the dialog enumerations into fixed strings for logs; the strings are literals, so callers
 * may keep the pointers and must not free them.
 */
#include "GuiModal.h"

#include "GuiApp.h"
#include "GuiBackend.h"

const char* guiModalKindName(GuiModalKind kind)
{
    switch (kind) {
    case GuiModalKind::question: return "question";
    case GuiModalKind::message: return "message";
    case GuiModalKind::openFile: return "open-file";
    case GuiModalKind::saveFile: return "save-file";
    case GuiModalKind::printSetup: return "print-setup";
    }
    // Reached only for a value outside the enumeration. With no default label above, compilers can
    // warn when a new enumerator lacks a case.
    return "?";
}

const char* guiButtonsName(GuiButtons buttons)
{
    switch (buttons) {
    case GuiButtons::ok: return "OK";
    case GuiButtons::okCancel: return "OK+Cancel";
    case GuiButtons::yesNoCancel: return "Yes+No+Cancel";
    }
    return "?";
}

const char* guiAnswerName(GuiAnswer answer)
{
    switch (answer) {
    case GuiAnswer::ok: return "OK";
    case GuiAnswer::cancel: return "Cancel";
    case GuiAnswer::yes: return "Yes";
    case GuiAnswer::no: return "No";
    }
    return "?";
}
