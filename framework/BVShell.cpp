#include "BVShell.h"

#include "BVList.h"
#include "BVStr.h"
#include "BVUtil.h"

#include <cstdio>
#include <cstdlib>
#include <string>

BVShell::~BVShell() = default;

int bvDebugFlagFromEnvironment() { return std::getenv("BRIV_DEBUG") != nullptr ? 1 : 0; }

namespace {

// A null caption leaves out the brackets: "Answer: No" against "Notice [Notice]: text".
void writeToStderr(const char* label, const char* caption, const char* text)
{
    std::fputs(label, stderr);
    if (caption) {
        std::fputs(" [", stderr);
        std::fputs(caption, stderr);
        std::fputs("]", stderr);
    }
    std::fputs(": ", stderr);
    std::fputs(text ? text : "", stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
}

BVHeadlessShell& headlessShell()
{
    // Never deleted, so it still answers while static objects are destroyed at exit.
    static BVHeadlessShell* shell = new BVHeadlessShell;
    return *shell;
}

BVShell* installedShell = nullptr;

} // namespace

BVHeadlessShell::BVHeadlessShell() : debug_(bvDebugFlagFromEnvironment()) {}

// No method of this class lowers the flag, so one fatal error makes a later exitApplication() end
// with failure.
void BVHeadlessShell::setFatalFlag() { fatal_ = 1; }
int BVHeadlessShell::isFatal() const { return fatal_; }
void BVHeadlessShell::setModified(int modified) { modified_ = modified; }
int BVHeadlessShell::isModified() const { return modified_; }

void BVHeadlessShell::exitApplication()
{
    std::fflush(stdout);
    std::exit(fatal_ ? EXIT_FAILURE : EXIT_SUCCESS);
}

void BVHeadlessShell::askExit(const char* message)
{
    writeToStderr("Question", "Yes or No", message);
    const char* answer = exitAnswer_ == BV_ANSWER_NO ? "No" : exitAnswer_ == BV_ANSWER_YES ? "Yes" : "Cancel";
    writeToStderr("Answer", nullptr, answer);
    if (exitAnswer_ == BV_ANSWER_YES) {
        std::fflush(stdout);
        std::exit(EXIT_FAILURE);
    }
}

void BVHeadlessShell::notice(const char* text) { writeToStderr("Notice", "Notice", text); }

int BVHeadlessShell::noticeAction(const char* text)
{
    BVList<BVStr> pieces;
    pieces.splitAt(text, "\n");
    // For "Disk\nfull" the caption is "Disk", while the text is still written whole.
    const char* caption = pieces.count() > 0 ? pieces[0].getCValue() : "No message";
    writeToStderr("Notice", caption, text);
    return 0;
}

void BVHeadlessShell::messageBox(const char* caption, const char* text)
{
    writeToStderr("Message", caption, text);
}

void BVHeadlessShell::timerTouch() {}

BVObject* BVHeadlessShell::currentPage() const { return nullptr; }

void BVHeadlessShell::activatePage(BVObject* /*page*/, int /*recordHistory*/, int /*touch*/) {}

int BVHeadlessShell::pageClickMode(BVObject* /*page*/) const { return 0; }

int BVHeadlessShell::debugFlag() const { return debug_; }

BVShell* bvShell() { return installedShell ? installedShell : &headlessShell(); }

BVShell* bvSetShell(BVShell* shell)
{
    // Taken before the switch and never null: with nothing installed it is the headless shell, so
    // passing the result back later restores the earlier behaviour.
    BVShell* previous = bvShell();
    installedShell = shell;
    return previous;
}

void rsrcAskExit(const char* format, const char* a1, const char* a2, const char* a3,
                 const char* a4)
{
    std::string message = utilFormat(format, a1, a2, a3, a4);
    message += "\nExit now?";
    bvShell()->askExit(message.c_str());
}

void rsrcNotice(const char* format, const char* a1, const char* a2, const char* a3,
                const char* a4)
{
    std::string message;
    utilFormatInto(message, format ? format : "", a1 ? a1 : "", a2 ? a2 : "", a3 ? a3 : "",
                   a4 ? a4 : "");
    bvShell()->notice(message.c_str());
}
