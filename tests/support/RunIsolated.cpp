/*
 * Runs a function in a forked child and replays its failed gtest assertions in the parent. The
 * child packs the output text and its failures into one packet and sends it through a pipe. The
 * parent reads to the end, reaps the child, and then unpacks.
 */
#include "RunIsolated.h"

#include <gtest/gtest-spi.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// One write may take only part of the bytes, hence the loop.
void writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Length-prefixed fields, so that messages may hold any byte.
void putField(std::string& packet, const std::string& field)
{
    // "abc" becomes "3:abc" and an empty field "0:".
    packet += std::to_string(field.size());
    packet += ':';
    packet += field;
}

// On success `at` moves past the field; with no colon left or a field cut short, `at` and `field`
// stay as they were.
bool takeField(const std::string& packet, std::size_t& at, std::string& field)
{
    const std::size_t colon = packet.find(':', at);
    if (colon == std::string::npos) return false;
    const std::size_t length = std::stoul(packet.substr(at, colon - at));
    if (colon + 1 + length > packet.size()) return false;
    field = packet.substr(colon + 1, length);
    at = colon + 1 + length;
    return true;
}

} // namespace

std::string runIsolated(const std::function<void(std::string& output)>& body)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return "";
    }
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "cannot fork";
        return "";
    }
    if (pid == 0) {
        ::close(fds[0]);
        testing::TestPartResultArray results;
        std::string output;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            body(output);
        }
        std::string packet;
        // The output goes first even when empty, so a body that returned gives at least "0:".
        putField(packet, output);
        for (int i = 0; i < results.size(); ++i) {
            const testing::TestPartResult& result = results.GetTestPartResult(i);
            if (!result.failed()) continue;
            putField(packet, result.file_name() ? result.file_name() : "");
            putField(packet, std::to_string(result.line_number()));
            putField(packet, result.message());
        }
        writeAll(fds[1], packet);
        // _exit skips the flushing of stdio, so it is done by hand.
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(0);
    }
    ::close(fds[1]);
    // Reading comes before waitpid: a child whose packet overfills the pipe blocks until someone
    // reads.
    std::string packet;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) packet.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);

    std::size_t at = 0;
    std::string output;
    takeField(packet, at, output);
    std::string file, line, message;
    while (takeField(packet, at, file) && takeField(packet, at, line) && takeField(packet, at, message))
        ADD_FAILURE_AT(file.c_str(), std::atoi(line.c_str())) << message;
    // The empty packet catches a body that called exit(0), which the status alone would not show.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || packet.empty())
        ADD_FAILURE() << "the test's process ended on the way ("
                      << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                              : "status " + std::to_string(WEXITSTATUS(status)))
                      << ")";
    return output;
}
