// Every modal dialog of the program goes through one function,
// guiRunModal(): the Yes/No/Cancel question, message boxes, the open-file
// and save-file dialogs and the print set-up. The GTK back end shows GTK's
// dialogs; the headless back end answers from a scripted queue and logs each
// request. Texts are Windows-1252 (a text that is valid UTF-8 as a whole is
// shown as it is); file paths are bytes and pass unconverted.
//
// While a dialog is open, timer ticks are held (one follows once the handler
// that opened it has returned) and no other program handler runs; when it
// closes, the canvas panes are redrawn from the main loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class GuiModalKind {
    question,   // Yes, No, Cancel
    message,    // a message box: caption, text, buttons, icon
    openFile,   // open-file dialog
    saveFile,   // save-file dialog
    printSetup, // the print dialog
};

enum class GuiButtons { ok, okCancel, yesNoCancel };

enum class GuiIcon { none, information, exclamation, question, error };

// The button that closed a dialog; closing it through the window counts as
// cancel (for an OK-only box as ok).
enum class GuiAnswer { ok, cancel, yes, no };

struct GuiModalRequest {
    GuiModalKind kind = GuiModalKind::message;
    std::string caption;           // window title ("Yes or No", "Notice", "File Select")
    std::string text;              // the message, or a file dialog's prompt
    GuiButtons buttons = GuiButtons::ok;
    GuiIcon icon = GuiIcon::none;
    std::string initialName;       // file dialogs: a name or a path
    std::vector<std::string> filters; // file dialogs: patterns such as "*.zel"
};

// What a chosen printer takes: where the job's PDF goes and how it reaches
// the printer.
struct GuiPrintTarget {
    std::string outputFile;  // the PDF lands here ("Print to File", headless)
    // Hands a finished PDF to the printer; empty for file targets. Returns
    // false when the printer refused it.
    std::function<bool(const std::string& pdfPath)> send;
    int pageWidth = 630;     // thirds of a millimetre (A4)
    int pageHeight = 891;
};

struct GuiModalAnswer {
    GuiAnswer answer = GuiAnswer::cancel;
    std::string path;        // file dialogs: the chosen path (bytes)
    GuiPrintTarget print;    // print set-up answered ok
};

// Shows the dialog over the main window (no owner before it exists) and
// returns when it is closed.
GuiModalAnswer guiRunModal(const GuiModalRequest& request);

// Names of a kind, a button set and an answer, as logs write them.
const char* guiModalKindName(GuiModalKind kind);
const char* guiButtonsName(GuiButtons buttons);
const char* guiAnswerName(GuiAnswer answer);
