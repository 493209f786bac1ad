/*
 * Runs the shell's real set-up against a headless GUI and recording fakes, and turns what happened
 * into text that tests compare. StartedShell installs the fakes when it is made, and start() then
 * runs AppMain, so hooks, scripted answers and chosen results must be set between the two. The
 * fakes record their steps through note(), and some then go on to the real service. FailingFiles
 * works apart from them, by taking the place of the file service underneath.
 */
#include "ShellTestSupport.h"

#include "ShellStart.h"

#include "GuiApp.h"

#include "BVVar.h"

#include <gtest/gtest-spi.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A stream whose reads or writes all fail with the error held by the cookie.
ssize_t failRead(void* cookie, char*, size_t)
{
    errno = *static_cast<int*>(cookie);
    return -1;
}

ssize_t failWrite(void* cookie, const char*, size_t)
{
    errno = *static_cast<int*>(cookie);
    return -1;
}

// The stream keeps the pointer, not the number, so the int must outlive it. With no close function
// set, fclose leaves the cookie alone, as it belongs to the caller.
std::FILE* failingStream(int* error, const char* mode)
{
    cookie_io_functions_t functions{};
    functions.read = failRead;
    functions.write = failWrite;
    return ::fopencookie(error, mode, functions);
}

} // namespace

FailingFiles::FailingFiles(std::string suffix)
    : suffix_(std::move(suffix)), previous_(BVFil::setFileService(this))
{
}

// Putting back the service found at construction means that nested objects must end in reverse
// order.
FailingFiles::~FailingFiles() { BVFil::setFileService(previous_); }

bool FailingFiles::matches(const std::string& path) const
{
    // The length test comes first because the subtraction would wrap for a path shorter than the
    // suffix. With ".prf", /a/briv.prf matches; an empty suffix matches every path.
    return path.size() >= suffix_.size() && path.compare(path.size() - suffix_.size(), suffix_.size(), suffix_) == 0;
}

std::FILE* FailingFiles::openFile(const std::string& path, const char* mode)
{
    // Opening for reading can fail in two ways: openError refuses the file at once, readError
    // hands out a stream whose reads fail. openError wins when both are set, and writing modes
    // pass through.
    if (matches(path) && mode[0] == 'r') {
        if (openError) {
            errno = openError;
            return nullptr;
        }
        if (readError) return failingStream(&readError, mode);
    }
    return BVFileService::openFile(path, mode);
}

std::FILE* FailingFiles::openTemporary(const std::string& target, const char* mode, std::string& temporary)
{
    if (!matches(target) || !writeError) return BVFileService::openTemporary(target, mode, temporary);
    temporary = target + ".unwritten";
    return failingStream(&writeError, mode);
}

int FailingFiles::replaceFile(const std::string& from, const std::string& to)
{
    if (!matches(to) || !replaceError) return BVFileService::replaceFile(from, to);
    errno = replaceError;
    return -1;
}

TempDir::TempDir() : owner_(static_cast<int>(::getpid()))
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velomar-shell-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const char* made = ::mkdtemp(name.data());
    path_ = made ? made : "";
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // A forked child holds a copy of the object under another process id and must leave the
    // directory to its maker. The error code keeps the removal from throwing in a destructor.
    if (!path_.empty() && owner_ == static_cast<int>(::getpid()))
        std::filesystem::remove_all(path_, ignored);
}

// ---------------------------------------------------------------------------
// Fakes
// ---------------------------------------------------------------------------

namespace {
void note(std::vector<std::string>& trace, const std::function<void(const std::string&)>& onStep,
          const std::string& step)
{
    // The fakes call this before they do anything else, so the hook sees the state just before the
    // step.
    trace.push_back(step);
    if (onStep) onStep(step);
}
} // namespace

void FakeApplication::appInitLanguageSheets()
{
    note(trace, onStep, "appInitLanguageSheets");
    ShellApplication::appInitLanguageSheets();
}

void FakeApplication::appInitMenus()
{
    note(trace, onStep, "appInitMenus");
    ShellApplication::appInitMenus();
}

int FakeApplication::appStart(int argc, char** argv)
{
    note(trace, onStep, "appStart");
    for (int i = 0; i < argc; ++i) startArguments.emplace_back(argv[i]);
    ShellApplication::appStart(argc, argv);
    // The real start has run by now; its own result is dropped so that a test can choose one, such
    // as 3 for a failed start.
    return startResult;
}

int FakeApplication::NON_ACTION_UPDATESIM(const char* argument)
{
    updates.emplace_back(argument ? argument : "(null)");
    return 0;
}

void FakeApplication::restoreTaskAfterLoad(int opened) { note(trace, onStep, opened ? "restoreTaskAfterLoad opened" : "restoreTaskAfterLoad"); }
void FakeApplication::clearAllLists() { note(trace, onStep, "clearAllLists"); }

void FakePages::createBuffer(int width, int height)
{
    note(trace, onStep, "createBuffer " + std::to_string(width) + "x" + std::to_string(height));
    ShellPageServices::createBuffer(width, height);
}
void FakePages::createPages()
{
    note(trace, onStep, "createPages");
    ShellPageServices::createPages();
}
void FakePages::redraw(int all)
{
    note(trace, onStep, "redraw " + std::to_string(all));
    ShellPageServices::redraw(all);
}
// Only recorded: the pages the shell names (the task selection) are the
// application's, which the minimal application does not make.
void FakePages::showPage(const char* name, int touch)
{
    note(trace, onStep, std::string("showPage ") + name + " " + std::to_string(touch));
}
void FakePages::keyPress(int key, unsigned modifiers)
{
    note(trace, onStep, "key " + std::to_string(key) + " " + std::to_string(modifiers));
}

void FakeFiles::readPreferences() { note(trace, onStep, "readPreferences"); }
void FakeFiles::writePreferences() { note(trace, onStep, "writePreferences"); }
void FakeFiles::writeUnitPreferences() { note(trace, onStep, "writeUnitPreferences"); }
int FakeFiles::shellSave(const char* argument)
{
    note(trace, onStep, std::string("save ") + (argument ? argument : "(null)"));
    return saveResult;
}

// ---------------------------------------------------------------------------
// The started shell
// ---------------------------------------------------------------------------

StartedShell::StartedShell() : gui(*new GuiHeadless)
{
    ::setenv("XDG_DATA_HOME", dataHome().c_str(), 1);
    gui.onUnscripted([](const std::string& what) { ADD_FAILURE() << what; });
    shellSetApplication(&application);
    shellSetPageServices(&pages);
    shellSetFileServices(&files);
}

int StartedShell::start(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words = arguments;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // argv ends with a null pointer that argc does not count: one word gives argc 1 and two
    // entries.
    argv.push_back(nullptr);
    return guiRunApplication(static_cast<int>(words.size()), argv.data(), AppMain);
}

int startWithRealFiles(StartedShell& shell)
{
    shellSetFileServices(nullptr);
    // Without briv.prf the start opens one notice, which needs an answer; scripting it when the
    // file exists would leave the answer over for a later dialog.
    if (!std::filesystem::exists(shell.programDirectory() + "briv.prf")) shell.gui.script(GuiAnswer::ok);
    const int result = shell.start();
    shell.application.trace.clear();
    shell.pages.trace.clear();
    shell.gui.clearModalLog();
    return result;
}

void obeyFilePermissions()
{
    if (::geteuid() != 0) return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    // Root passes file permission checks through these two capabilities, so tests of refused files
    // need them off. Both have numbers below 32, hence data[0]; version 3 splits the sets over two
    // entries.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    ::syscall(SYS_capset, &header, data);
}

void changeProject()
{
    BVVar::lookupGlobal(BVStr("_BRIV.PRJ_INFO"), 1)->setCValue(BVStr("Cold store, hall 3"));
}

const std::string saveQuestion = "message [] \"Do you want to save?\" Yes+No+Cancel -> ";

std::string exitNow(const std::string& message, const char* answer)
{
    // With "Could not read briv.prf" and "Yes" this equals the dialogLines entry for that question
    // answered Yes.
    return "question [Yes or No] \"" + message + "\nExit now?\" Yes+No+Cancel -> " + answer;
}

std::vector<std::string> dialogLines(const GuiHeadless& gui)
{
    std::vector<std::string> lines;
    for (const GuiModalLogEntry& entry : gui.modalLog())
        lines.push_back(GuiHeadless::describe(entry.request) + " -> " + guiAnswerName(entry.answer));
    return lines;
}

std::string readFile(const std::string& path)
{
    // A missing file reads as an empty text, just like an empty one.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}
