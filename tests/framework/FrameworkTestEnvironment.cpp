// Every framework test runs with the error log in a temporary directory, a
// recording shell and a scripted working directory, so that nothing lands in
// the source tree, no test depends on the fatal flag of another and no test
// moves the process to another working directory.
#include "FrameworkTestSupport.h"

namespace {

class FrameworkEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        log_ = new ScopedErrorLog;
        shell_ = new FakeShell;
        scope_ = new ScopedShell(shell_);
        directoryService_ = new FakeDirectoryService(log_->directory());
        directories_ = new ScopedDirectories(directoryService_);
    }
    void TearDown() override
    {
        delete directories_;
        delete directoryService_;
        delete scope_;
        delete shell_;
        delete log_;
    }

private:
    ScopedErrorLog* log_ = nullptr;
    FakeShell* shell_ = nullptr;
    ScopedShell* scope_ = nullptr;
    FakeDirectoryService* directoryService_ = nullptr;
    ScopedDirectories* directories_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkEnvironment);

} // namespace
