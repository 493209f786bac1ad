// The services the framework takes from the application shell: the fatal-error
// flag, the project-modified mark, notices and message boxes, the "Exit now?"
// question, the application timer's activity touch, the current page, page
// activation and click modes, and the debug flag.
//
// The framework reaches them only through bvShell(). Until the real shell is
// installed (bvSetShell), a headless implementation answers: it writes its
// boxes and questions to standard error and answers questions from a setting.
// Tests install fakes the same way.
#pragma once

class BVObject;

// Answers to the "Exit now?" question.
enum BVShellAnswer { BV_ANSWER_NO = 0, BV_ANSWER_YES = 1, BV_ANSWER_CANCEL = 2 };

class BVShell {
public:
    virtual ~BVShell();

    // The application's fatal-error flag: set by every FATAL error record,
    // never cleared by the framework.
    virtual void setFatalFlag() = 0;
    virtual int isFatal() const = 0;

    // The project-modified mark (set by every change of a variable).
    virtual void setModified(int modified) = 0;
    virtual int isModified() const = 0;

    // The application's exit: writes the preference and listing files and,
    // for a modified project, asks whether to save (Cancel keeps running).
    virtual void exitApplication() = 0;

    // Shows the message (already ending in "\nExit now?") in the question
    // dialog titled "Yes or No"; Yes ends the program through the exit
    // sequence, No, Cancel and a closed dialog return and the caller goes on.
    virtual void askExit(const char* message) = 0;

    // A box captioned "Notice" with OK and Cancel; the answer is not used.
    virtual void notice(const char* text) = 0;

    // The handler of the named action "ACTION_NOTICE": a modal box whose
    // caption is the first line of the text ("No message" when there is
    // none) and whose text is the whole text; returns 0 once closed.
    virtual int noticeAction(const char* text) = 0;

    // A modal box with one OK button (the "Warning" and "Fatal error" boxes).
    virtual void messageBox(const char* caption, const char* text) = 0;

    // Records the time of the last user activity in the application timer;
    // nothing while there is no timer.
    virtual void timerTouch() = 0;

    // The page currently shown; null before the first page is active.
    virtual BVObject* currentPage() const = 0;

    // Makes the page the current one and redraws it. With recordHistory not
    // 0 the page history records it (BVLogicalPage::pushPage), with touch not
    // 0 "ACTION_TOUCHSIM" fires. Going back in the history passes 0 and 0.
    virtual void activatePage(BVObject* page, int recordHistory, int touch) = 0;

    // The page's click mode: 0 unless the shell set one (help and about pages
    // 2; notice, preferences, component and report pages 1).
    virtual int pageClickMode(BVObject* page) const = 0;

    // 1 when the environment variable BRIV_DEBUG exists (any value, even
    // empty): error records are then echoed to standard output.
    virtual int debugFlag() const = 0;
};

// Stands in for the shell while there is none: no windows, boxes and
// questions go to standard error.
class BVHeadlessShell : public BVShell {
public:
    // Takes the debug flag from the environment at construction.
    BVHeadlessShell();

    void setFatalFlag() override;
    int isFatal() const override;
    void setModified(int modified) override;
    int isModified() const override;
    // Ends the process: with a failure status when the fatal flag is set.
    void exitApplication() override;
    // Answers with exitAnswer(); on Yes the process ends with a failure
    // status, since the question follows an operation that failed.
    void askExit(const char* message) override;
    void notice(const char* text) override;
    int noticeAction(const char* text) override;
    void messageBox(const char* caption, const char* text) override;
    void timerTouch() override;
    BVObject* currentPage() const override;
    // There are no pages without the shell: nothing is activated, every
    // click mode is 0.
    void activatePage(BVObject* page, int recordHistory, int touch) override;
    int pageClickMode(BVObject* page) const override;
    int debugFlag() const override;

    // The answer given to "Exit now?"; No by default, so work goes on.
    void setExitAnswer(BVShellAnswer answer) { exitAnswer_ = answer; }
    BVShellAnswer exitAnswer() const { return exitAnswer_; }

private:
    int fatal_ = 0;
    int modified_ = 0;
    int debug_ = 0;
    BVShellAnswer exitAnswer_ = BV_ANSWER_NO;
};

// 1 when the environment variable BRIV_DEBUG exists, with any value.
int bvDebugFlagFromEnvironment();

// The shell services in use; never null (the headless one until another is set).
BVShell* bvShell();
// Installs the shell services (null restores the headless one); returns the
// previous ones. The caller keeps ownership.
BVShell* bvSetShell(BVShell* shell);

// Formats the message (utilFormat rules: "%s" directives, text arguments),
// appends "\nExit now?" and asks it (BVShell::askExit).
void rsrcAskExit(const char* format, const char* a1 = nullptr, const char* a2 = nullptr,
                 const char* a3 = nullptr, const char* a4 = nullptr);
// Formats the message (a null format or argument counts as "") and shows it
// in the "Notice" box (BVShell::notice).
void rsrcNotice(const char* format, const char* a1 = nullptr, const char* a2 = nullptr,
                const char* a3 = nullptr, const char* a4 = nullptr);
