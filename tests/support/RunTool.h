// Runs a tool of the machine (pdfinfo, pdftotext, ...) from an argument
// vector, never through a shell, and captures its standard output.
#pragma once

#include <string>
#include <vector>

// The exit status, or -1 when the tool could not be started.
int runTool(const std::vector<std::string>& argv, std::string& output);

// A fresh empty directory under the build tree's temporary area, named after
// the running test.
std::string testTempDir();
