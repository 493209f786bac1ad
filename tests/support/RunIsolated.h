// Tests of what the program sets up once per process (the shell, the
// application's pages) run their bodies in a child process of their own,
// started before anything was set up; the child's failures are reported by
// the test in the parent.
#pragma once

#include <functional>
#include <string>

// Runs the body in a child process and reports its failures (and a crash or
// an exit on the way) here. Whatever the body writes into `output` comes back.
std::string runIsolated(const std::function<void(std::string& output)>& body);
inline void runIsolated(const std::function<void()>& body)
{
    runIsolated([&](std::string&) { body(); });
}
