/*
 * Turns the framework's requests for boxes, questions and application state into calls on the
 * application object, the pages and guiRunModal. The notices differ only in caption and buttons
 * and meet in showBox, which drops the answer; the two questions build their own request because
 * they use it. The text last given to the status field is remembered inside rsrcSetStatus.
 */
#include "ShellPrompts.h"

#include "GRPage.h"
#include "MainApp.h"
#include "ShellMenus.h"
#include "ShellStart.h"

#include "GuiModal.h"

#include "BVMLing.h"

#include <cstring>
#include <string>

namespace {

void showBox(const char* caption, const char* text, GuiButtons buttons)
{
    GuiModalRequest box;
    box.kind = GuiModalKind::message;
    box.caption = caption;
    box.text = text ? text : "";
    box.buttons = buttons;
    box.icon = GuiIcon::exclamation;
    guiRunModal(box);
}

} // namespace

MainShell& theMainShell()
{
    // Allocated at the first call and never deleted, so the reference stays valid even while
    // static objects are destroyed at exit.
    static MainShell* shell = new MainShell;
    return *shell;
}

void MainShell::setFatalFlag() { theMainApp().setFatal(); }
int MainShell::isFatal() const { return theMainApp().isFatal(); }
void MainShell::setModified(int modified) { theMainApp().setModified(modified); }
int MainShell::isModified() const { return theMainApp().isModified(); }
void MainShell::exitApplication() { theMainApp().exit(); }

void MainShell::askExit(const char* message)
{
    GuiModalRequest question;
    question.kind = GuiModalKind::question;
    question.caption = "Yes or No";
    question.text = message ? message : "";
    question.buttons = GuiButtons::yesNoCancel;
    question.icon = GuiIcon::question;
    if (guiRunModal(question).answer == GuiAnswer::yes) theMainApp().exitFromQuestion();
}

void MainShell::notice(const char* text) { showBox("Notice", text, GuiButtons::okCancel); }

int MainShell::noticeAction(const char* text) { return shellNotice(text); }

void MainShell::messageBox(const char* caption, const char* text)
{
    showBox(caption ? caption : "", text, GuiButtons::ok);
}

void MainShell::timerTouch() { AppTimer::touch(); }

BVObject* MainShell::currentPage() const { return GRPage::getCurrent(); }

namespace {
GRPage* asPage(BVObject* object)
{
    // static_cast checks nothing itself, so the class id has to be compared first.
    return object && object->classId() == GR_PAGE ? static_cast<GRPage*>(object) : nullptr;
}
} // namespace

void MainShell::activatePage(BVObject* page, int recordHistory, int touch)
{
    if (GRPage* shown = asPage(page)) shown->activate(recordHistory, touch);
}

int MainShell::pageClickMode(BVObject* page) const
{
    GRPage* shown = asPage(page);
    return shown ? shown->getClickMode() : 0;
}

int MainShell::debugFlag() const { return debugEcho; }

int shellNotice(const char* text)
{
    const std::string whole = text ? text : "";
    // Without a line feed, find gives npos and substr takes the whole text. "Saved\nto disk" is
    // captioned "Saved"; a text that begins with a line feed gets an empty caption, not "No
    // message".
    const std::string caption = whole.empty() ? "No message" : whole.substr(0, whole.find('\n'));
    showBox(caption.c_str(), whole.c_str(), GuiButtons::ok);
    return 0;
}

GuiAnswer shellAskWantSave()
{
    GuiModalRequest question;
    question.kind = GuiModalKind::message;
    question.text = BVMLing::text("TXT_WANTSAVE", "Do you want to save?");
    question.buttons = GuiButtons::yesNoCancel;
    question.icon = GuiIcon::exclamation;
    return guiRunModal(question).answer;
}

void rsrcSetStatus(const char* text)
{
    static std::string* shown = new std::string;
    static const char prefix[] = "THESTRUCT.STATUS";
    std::string status = text ? text : "";
    // sizeof counts the closing zero, hence the 1 taken off to compare 16 characters. Cutting the
    // text before the comparison with shown means that "THESTRUCT.STATUS=1" followed by
    // "THESTRUCT.STATUS=2" is sent to the field once.
    if (status.compare(0, sizeof prefix - 1, prefix) == 0) status = prefix;
    if (status != *shown) rsrcShowMessage(status.c_str());
    *shown = status;
}
