// The launchers of the external programs and the export of the current data
// for them.
#include "ShellResources.h"

#include "InstanceFile.h"

#include "GuiLaunch.h"

#include "BVErrZel.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// Opens what the text names. Nothing named starts nothing and says nothing
// (the controls of such a program are disabled); a program or document that
// is named but cannot be opened is said in a notice naming it.
// What the text names in the current language; "" for a missing text.
std::string namedBy(const char* textName)
{
    const BVMLing* text = BVMLing::lookup(textName);
    return text && text->getText() ? text->getText() : "";
}

int launch(const char* textName)
{
    const std::string named = namedBy(textName);
    if (named.empty()) return 0;
    const std::string path = rsrcProgramPath(textName);
    std::string reason = "it is no file of the data directory";
    if (path.empty() || !rsrcShellOpen(path.c_str(), &reason))
        rsrcNotice("Could not open %s: %s", path.empty() ? named.c_str() : path.c_str(), reason.c_str());
    return 0;
}

// Writes a file through a temporary file beside it, which replaces the file
// only once written whole: a failed export never leaves a half-written file
// to be taken as current data. False when the file cannot be made or written.
bool writeReplacing(const std::string& path, const std::function<void(std::FILE*)>& fill)
{
    std::string pattern = path + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    std::FILE* stream = ::fdopen(fd, "w");
    if (!stream) {
        ::close(fd);
        std::remove(temp.data());
        return false;
    }
    fill(stream);
    const bool written = !std::ferror(stream);
    const bool closed = std::fclose(stream) == 0;
    if (!written || !closed || std::rename(temp.data(), path.c_str()) != 0) {
        std::remove(temp.data());
        return false;
    }
    return true;
}

// The file's bytes up to its end or a NUL byte; false when it cannot be read.
bool readUpToNul(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.clear();
    char c;
    while (in.get(c) && c != '\0') text += c;
    return true;
}

// "scheme:..." with a scheme of two or more letters.
bool isAddress(const std::string& name)
{
    std::size_t i = 0;
    while (i < name.size() && (std::isalnum(static_cast<unsigned char>(name[i])) || name[i] == '+' ||
                               name[i] == '-' || name[i] == '.'))
        ++i;
    return i >= 2 && i < name.size() && name[i] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

std::string exportPath(const char* name)
{
    return std::string(BVFil::directoryOfKind(0).getCValue()) + name;
}

} // namespace

std::string rsrcProgramPath(const char* textName)
{
    const std::string name = namedBy(textName);
    // An absolute path or an address ("https:", "file:") is taken as it is.
    if (name.empty() || name[0] == '/' || isAddress(name)) return name;
    // A bare file name is one of the shipped documents; a relative name
    // that climbs or names a directory could lead anywhere, and is refused.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name == "." || name == "..") {
        bvWarning("rsrcProgramPath", "%s names no file of the data directory: %s", textName, name.c_str());
        return "";
    }
    return std::string(BVFil::shippedDirectory().getCValue()) + name;
}

int rsrcShellOpen(const char* path, std::string* reason) { return guiShellOpen(path, reason); }

bool rsrcNamesProgram(const char* actionName)
{
    static const struct {
        const char* action;
        const char* text;
    } launchers[] = {
        {"ACTION_KNAPP1", "PROGRAM_KNAPP1"}, {"ACTION_KNAPP2", "PROGRAM_KNAPP2"},
        {"ACTION_KNAPP3", "PROGRAM_KNAPP3"}, {"ACTION_MANUAL", "PROGRAM_MANUAL"},
        {"ACTION_TABLES", "PROGRAM_TABLES"},
    };
    for (const auto& launcher : launchers) {
        if (actionName && std::strcmp(actionName, launcher.action) == 0)
            return !namedBy(launcher.text).empty();
    }
    return true;
}

int rsrcLaunchKnapp1(const char* /*argument*/) { return launch("PROGRAM_KNAPP1"); }
int rsrcLaunchKnapp2(const char* /*argument*/) { return launch("PROGRAM_KNAPP2"); }
int rsrcLaunchKnapp3(const char* /*argument*/) { return launch("PROGRAM_KNAPP3"); }
int rsrcLaunchTables(const char* /*argument*/) { return launch("PROGRAM_TABLES"); }
int rsrcLaunchManual(const char* /*argument*/) { return launch("PROGRAM_MANUAL"); }

std::string rsrcScriptLine(const std::string& data)
{
    std::string line = "var VeloMarData=\"";
    for (const char c : data) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"') {
            line += "\\\"";
        } else if (c == '\\') {
            line += "\\\\";
        } else if (c == '\n') {
            line += "\\n";
        } else if (byte < 32 || byte > 127) {
            line += ' ';
        } else {
            line += c;
        }
    }
    line += "\";";
    return line;
}

int exportCurrentData(const char* /*argument*/)
{
    const std::string scr = exportPath("currentdata.scr");
    const std::string js = exportPath("currentdata.js");
    BVStruct* global = BVVar::getGlobalScope();
    if (!writeReplacing(scr, [global](std::FILE* out) { writeInstance(out, global, 0); })) {
        // An older export must not go out as the current data.
        rsrcNotice("Could not open currentdata.scr for write");
        return 0;
    }
    std::string data;
    if (!readUpToNul(scr, data)) rsrcNotice("Could not open currentdata.scr for reading");
    const std::string line = data.empty() ? std::string() : rsrcScriptLine(data);
    const bool written = writeReplacing(js, [&line](std::FILE* out) {
        std::fwrite(line.data(), 1, line.size(), out);
    });
    if (!written || line.empty()) {
        rsrcNotice("Could not open currentdata.js");
        return 0;
    }
    launch("PROGRAM_KNAPP4");
    return 0;
}
