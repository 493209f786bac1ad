// Shared by the shell tests. The shell is set up once per process, as the
// program is: every test therefore runs its body in a child process of its
// own (runIsolated), started before anything was set up, and the child's
// failures are reported by the test in the parent.
//
// Inside the child, StartedShell gives a temporary home for the program's
// directories, the headless window back end (dialogs answered from a script,
// an unscripted dialog fails the test) and the start through the kit's entry
// discipline. Fakes of the application, the pages and the files record what
// the shell asks of them.
#pragma once

#include "ShellApplication.h"
#include "ShellFileServices.h"
#include "ShellPageServices.h"

#include "GuiHeadless.h"
#include "BVFil.h"
#include "RunIsolated.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>


// The file layer with failures made to order, installed while it exists:
// a file whose path ends in the suffix fails as told, with the error given
// (0 for none): its opening to read, its reading (the stream fails), the
// writing of its new text (the stream fails) or the rename that puts the
// new text in place. Every other file goes through as usual.
class FailingFiles : public BVFileService {
public:
    explicit FailingFiles(std::string suffix);
    ~FailingFiles() override;
    FailingFiles(const FailingFiles&) = delete;
    FailingFiles& operator=(const FailingFiles&) = delete;

    std::FILE* openFile(const std::string& path, const char* mode) override;
    std::FILE* openTemporary(const std::string& target, const char* mode, std::string& temporary) override;
    int replaceFile(const std::string& from, const std::string& to) override;

    int openError = 0;
    int readError = 0;
    int writeError = 0;
    int replaceError = 0;

private:
    bool matches(const std::string& path) const;

    std::string suffix_;
    BVFileService* previous_;
};

// A temporary directory, removed by the process that made it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int owner_;
};

// Records what the shell calls of the application; the minimal application
// does the work.
class FakeApplication : public ShellApplication {
public:
    void appInitLanguageSheets() override;
    void appInitMenus() override;
    int appStart(int argc, char** argv) override;
    int NON_ACTION_UPDATESIM(const char* argument) override;
    void restoreTaskAfterLoad(int opened) override;
    void clearAllLists() override;
    bool isComponentSelected() override { return componentSelected; }

    std::vector<std::string> trace;
    // Runs at each call with its name, to look at the state then.
    std::function<void(const std::string& step)> onStep;
    int startResult = 0;
    std::vector<std::string> startArguments;
    std::vector<std::string> updates;
    bool componentSelected = false;
};

// Records what the shell calls of the pages; the pages do the work.
class FakePages : public ShellPageServices {
public:
    void createBuffer(int width, int height) override;
    void createPages() override;
    void redraw(int all) override;
    void showPage(const char* name, int touch) override;
    bool interactionIdle() override { return idle; }
    void keyPress(int key, unsigned modifiers) override;

    std::vector<std::string> trace;
    std::function<void(const std::string& step)> onStep;
    bool idle = true;
};

class FakeFiles : public ShellFileServices {
public:
    void readPreferences() override;
    void writePreferences() override;
    void writeUnitPreferences() override;
    int shellSave(const char* argument) override;

    std::vector<std::string> trace;
    std::function<void(const std::string& step)> onStep;
    int saveResult = 0;
};

// The program's start inside a child process: a home of its own
// (XDG_DATA_HOME), the headless back end, and fakes installed.
class StartedShell {
public:
    StartedShell();
    // Runs the entry as the kit does; the entry's result.
    int start(const std::vector<std::string>& arguments = {"velomar"});

    std::string dataHome() const { return home_.path() + "/data"; }
    std::string programDirectory() const { return dataHome() + "/velomar/program/"; }

    GuiHeadless& gui;
    FakeApplication application;
    FakePages pages;
    FakeFiles files;

private:
    TempDir home_;
};

// The program's start with its own preference and project files (the fakes
// of the files set aside). The notice of a first start, that the preference
// file will be created, is answered; the traces of the fakes and the log of
// the dialogs are cleared after the start. The entry's result.
int startWithRealFiles(StartedShell& shell);

// Lets file permissions bind this process even when it runs as root, so
// that a read-only directory refuses writes.
void obeyFilePermissions();

// A change of a project variable, as an edit makes it.
void changeProject();

// Lines of dialogLines: the save question and "Exit now?" with the answer.
extern const std::string saveQuestion;
std::string exitNow(const std::string& message, const char* answer);

// Every dialog the headless back end showed, one line each.
std::vector<std::string> dialogLines(const GuiHeadless& gui);
// The text of a file; "" when it cannot be read.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
