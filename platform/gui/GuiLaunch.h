// Starting an external program or opening a document, fire and forget.
//
// guiShellOpen(path): an executable file is started with the argument vector
// {path} (no shell, no search of PATH); any other existing file, and a URL,
// opens in its default application. Nothing is ever passed through a shell
// command line. A null, empty or missing path starts nothing and writes a
// warning record; so does a start that fails.
#pragma once

#include <string>
#include <vector>

class GuiLauncher {
public:
    virtual ~GuiLauncher();
    // Starts the program argv[0] with that argument vector; false on failure
    // (message then says why).
    virtual bool spawn(const std::vector<std::string>& argv, std::string* message) = 0;
    // Opens the URI in its default application; false on failure.
    virtual bool openUri(const std::string& uri, std::string* message) = 0;
};

// The launcher that really starts programs (GLib and GIO).
GuiLauncher& guiRealLauncher();
// The launcher in use (the real one unless another was installed).
GuiLauncher& guiLauncher();
// Installs a launcher (null: the real one again); returns the previous one.
GuiLauncher* guiSetLauncher(GuiLauncher* launcher);

// Returns 1 when something was started, 0 otherwise; then, when reason is
// given, it says why ("no such file", or the launcher's message).
int guiShellOpen(const char* path, std::string* reason = nullptr);
