/*
 * Sorts a path into one of three ways of opening it: a URI is passed on as it stands, an
 * executable becomes a new process, and anything else that exists is turned into a file URI. The
 * start goes through whichever launcher is installed at that moment, so a replacement takes effect
 * on the next call. Launchers report a bool and a message, which guiShellOpen turns into 1 or 0, a
 * warning record and an optional reason.
 */
#include "GuiLaunch.h"

#include "BVErrZel.h"

#include <gio/gio.h>
#include <glib.h>

#include <cctype>

GuiLauncher::~GuiLauncher() = default;

namespace {

class RealLauncher : public GuiLauncher {
public:
    // True means that the process was started; its exit status is not watched.
    bool spawn(const std::vector<std::string>& argv, std::string* message) override
    {
        // The pointers borrow the strings of argv, which must stay unchanged until the call
        // returns. The null entry added below marks the end of the vector for GLib.
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        GError* error = nullptr;
        // Without G_SPAWN_DO_NOT_REAP_CHILD GLib reaps the child itself.
        const gboolean ok = g_spawn_async(nullptr, args.data(), nullptr, G_SPAWN_DEFAULT, nullptr,
                                          nullptr, nullptr, &error);
        return finish(ok, error, message);
    }

    bool openUri(const std::string& uri, std::string* message) override
    {
        GError* error = nullptr;
        const gboolean ok = g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error);
        return finish(ok, error, message);
    }

private:
    // Takes over the error and frees it, so callers must not touch it afterwards. On success
    // message is left as it was.
    static bool finish(gboolean ok, GError* error, std::string* message)
    {
        if (!ok && message)
            *message = error ? error->message : "unknown error";
        if (error)
            g_error_free(error);
        return ok != FALSE;
    }
};

GuiLauncher* installed = nullptr;

// "scheme:..." with a scheme of two or more letters (a drive letter such as
// "C:" is no scheme).
bool isUri(const char* path)
{
    const char* p = path;
    if (!std::isalpha(static_cast<unsigned char>(*p)))
        return false;
    while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '+' || *p == '-' || *p == '.')
        ++p;
    return *p == ':' && p - path >= 2;
}

const char* const kMethod = "guiShellOpen";

} // namespace

GuiLauncher& guiRealLauncher()
{
    // Never deleted, so the reference stays valid until the process ends.
    static RealLauncher* real = new RealLauncher;
    return *real;
}

GuiLauncher& guiLauncher() { return installed ? *installed : guiRealLauncher(); }

// Ownership stays with the caller, who must keep the launcher alive while it is installed.
GuiLauncher* guiSetLauncher(GuiLauncher* launcher)
{
    GuiLauncher* previous = installed;
    installed = launcher;
    return previous;
}

int guiShellOpen(const char* path, std::string* reason)
{
    const auto fail = [reason](const char* why) {
        if (reason) *reason = why;
        return 0;
    };
    if (!path || !*path) {
        bvWarning(kMethod, "Nothing to open: no program or document named");
        return fail("nothing is named");
    }
    std::string message;
    bool ok = false;
    // The URI test comes first, so text with a scheme is never looked up as a file.
    if (isUri(path)) {
        ok = guiLauncher().openUri(path, &message);
    } else if (!g_file_test(path, G_FILE_TEST_EXISTS)) {
        bvWarning(kMethod, "Cannot open %s: no such file", path);
        return fail("no such file");
    } else if (g_file_test(path, G_FILE_TEST_IS_EXECUTABLE) &&
               !g_file_test(path, G_FILE_TEST_IS_DIR)) {
        ok = guiLauncher().spawn({path}, &message);
    } else {
        // Building the URI through GFile makes a relative path absolute and escapes characters
        // such as spaces.
        GFile* file = g_file_new_for_path(path);
        char* uri = g_file_get_uri(file);
        ok = guiLauncher().openUri(uri, &message);
        g_free(uri);
        g_object_unref(file);
    }
    if (!ok) {
        bvWarning(kMethod, "Could not open %s: %s", path, message.c_str());
        return fail(message.c_str());
    }
    return 1;
}
