// The shell's side of the framework's services (BVShell): the fatal-error
// flag and the project-modified mark of the application object, the exit
// sequence, the "Exit now?" question, the notice boxes, the timer's activity
// touch and the debug flag. Every box and question goes through the window
// layer's one modal function.
//
// Pages are GRPage objects: the current page, its activation and its click
// mode are theirs; any other object is no page (activating it does nothing,
// its click mode is 0).
#pragma once

#include "BVShell.h"

#include "GuiModal.h"

class MainShell : public BVShell {
public:
    void setFatalFlag() override;
    int isFatal() const override;
    void setModified(int modified) override;
    int isModified() const override;
    void exitApplication() override;
    // "Yes or No" with Yes, No and Cancel; Yes ends the program through the
    // exit sequence, the other answers return.
    void askExit(const char* message) override;
    // A box captioned "Notice" with OK and Cancel; the answer is not used.
    void notice(const char* text) override;
    int noticeAction(const char* text) override;
    // A box with one OK button.
    void messageBox(const char* caption, const char* text) override;
    void timerTouch() override;
    BVObject* currentPage() const override;
    void activatePage(BVObject* page, int recordHistory, int touch) override;
    int pageClickMode(BVObject* page) const override;
    int debugFlag() const override;
};

// The shell's services; installed by the set-up (bvSetShell).
MainShell& theMainShell();

// The handler of "ACTION_NOTICE": a box with the whole text, captioned with
// its first line ("No message" when it has none), and one OK button.
int shellNotice(const char* text);

// The save question: the text of "TXT_WANTSAVE" ("Do you want to save?") in
// a box with an empty caption, Yes, No and Cancel and the exclamation icon.
// Closing the box answers cancel.
GuiAnswer shellAskWantSave();

// Shows the text in the toolbar's message field unless it shows already. A
// null text counts as ""; a text beginning with "THESTRUCT.STATUS" shows as
// "THESTRUCT.STATUS" alone.
void rsrcSetStatus(const char* text);
