// Every framework test runs with the error log in a temporary directory and
// a recording shell, so that nothing lands in the source tree and no test
// depends on the fatal flag of another.
#include "FrameworkTestSupport.h"

namespace {

class FrameworkEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        log_ = new ScopedErrorLog;
        shell_ = new FakeShell;
        scope_ = new ScopedShell(shell_);
    }
    void TearDown() override
    {
        delete scope_;
        delete shell_;
        delete log_;
    }

private:
    ScopedErrorLog* log_ = nullptr;
    FakeShell* shell_ = nullptr;
    ScopedShell* scope_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkEnvironment);

} // namespace
