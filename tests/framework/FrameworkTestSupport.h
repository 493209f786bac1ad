// Helpers shared by the framework tests: a recording shell, a temporary
// directory, a scoped error-log directory, a record counter and a scripted
// working directory for the file kinds.
#pragma once

#include "BVErrZel.h"
#include "BVFil.h"
#include "BVShell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Records what the framework asks of the shell instead of showing it.
class FakeShell : public BVShell {
public:
    void setFatalFlag() override { fatal = 1; }
    int isFatal() const override { return fatal; }
    void setModified(int m) override { modified = m; }
    int isModified() const override { return modified; }
    void exitApplication() override { ++exitCalls; }
    void askExit(const char* message) override
    {
        questions.emplace_back(message);
        if (answer == BV_ANSWER_YES) exitApplication();
    }
    void notice(const char* text) override { notices.emplace_back(text); }
    int noticeAction(const char* text) override
    {
        noticeTexts.emplace_back(text ? text : "(null)");
        return 0;
    }
    void messageBox(const char* caption, const char* text) override
    {
        boxes.emplace_back(caption, text);
    }
    void timerTouch() override { ++touches; }
    BVObject* currentPage() const override { return page; }
    void activatePage(BVObject* p, int recordHistory, int touch) override
    {
        page = p;
        activations.push_back({p, recordHistory, touch});
    }
    int pageClickMode(BVObject* p) const override
    {
        const auto found = clickModes.find(p);
        return found == clickModes.end() ? 0 : found->second;
    }
    int debugFlag() const override { return debug; }

    struct Activation {
        BVObject* page;
        int recordHistory;
        int touch;
    };

    int fatal = 0;
    int modified = 0;
    int debug = 0;
    int exitCalls = 0;
    int touches = 0;
    BVShellAnswer answer = BV_ANSWER_NO;
    BVObject* page = nullptr;
    std::map<const BVObject*, int> clickModes;
    std::vector<Activation> activations;
    std::vector<std::string> questions;
    std::vector<std::string> notices;
    std::vector<std::string> noticeTexts;
    std::vector<std::pair<std::string, std::string>> boxes;
};

// Installs a shell for the lifetime of the object.
class ScopedShell {
public:
    explicit ScopedShell(BVShell* shell) : previous_(bvSetShell(shell)) {}
    ~ScopedShell() { bvSetShell(previous_); }
    ScopedShell(const ScopedShell&) = delete;
    ScopedShell& operator=(const ScopedShell&) = delete;

private:
    BVShell* previous_;
};

// A fresh directory under the system's temporary directory, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velomar-fw-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = mkdtemp(buffer.data());
        path_ = made ? made : "";
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Points the error log at a directory of its own for the lifetime of the
// object, so that the next record starts a fresh "briv.err" there.
class ScopedErrorLog {
public:
    ScopedErrorLog() : previous_(BVErrZel::logDirectory())
    {
        BVErrZel::setLogDirectory(dir_.path().c_str());
    }
    ~ScopedErrorLog() { BVErrZel::setLogDirectory(previous_.c_str()); }
    ScopedErrorLog(const ScopedErrorLog&) = delete;
    ScopedErrorLog& operator=(const ScopedErrorLog&) = delete;

    std::string path() const { return dir_.path() + "/briv.err"; }
    const std::string& directory() const { return dir_.path(); }
    std::string contents() const
    {
        std::ifstream in(path(), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    std::string previous_;
    TempDir dir_;
};

// Counts the error records written while it lives.
class RecordCount {
public:
    RecordCount() : fatals_(BVErrZel::fatalCount()), warnings_(BVErrZel::warningCount()) {}
    int fatals() const { return BVErrZel::fatalCount() - fatals_; }
    int warnings() const { return BVErrZel::warningCount() - warnings_; }

private:
    int fatals_;
    int warnings_;
};

// A working directory that exists only in the test: changes are recorded and
// succeed when the target directory exists on disk.
class FakeDirectoryService : public BVDirectoryService {
public:
    explicit FakeDirectoryService(std::string start) : cwd(std::move(start)) {}
    std::string currentDirectory() override { return cwd; }
    int changeDirectory(const std::string& path) override
    {
        changes.push_back(path);
        const std::filesystem::path target = (std::filesystem::path(cwd) / path).lexically_normal();
        std::error_code ignored;
        if (!std::filesystem::is_directory(target, ignored)) return -1;
        cwd = target.string();
        while (cwd.size() > 1 && cwd.back() == '/') cwd.pop_back();
        return 0;
    }

    std::string cwd;
    std::vector<std::string> changes;
};

// Installs a directory service with fresh directory texts for the lifetime of
// the object; afterwards the directories are set up anew on first use.
class ScopedDirectories {
public:
    explicit ScopedDirectories(BVDirectoryService* service)
        : previous_(BVFil::setDirectoryService(service))
    {
        BVFil::resetDirectories();
    }
    ~ScopedDirectories()
    {
        BVFil::setDirectoryService(previous_);
        BVFil::resetDirectories();
    }
    ScopedDirectories(const ScopedDirectories&) = delete;
    ScopedDirectories& operator=(const ScopedDirectories&) = delete;

private:
    BVDirectoryService* previous_;
};

// The bytes of a file; "" when it cannot be read.
inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void writeFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Runs the code and returns what it wrote to standard output.
template <class F>
std::string capturedStdout(F code)
{
    testing::internal::CaptureStdout();
    code();
    return testing::internal::GetCapturedStdout();
}
