/*
 * Finds, reads and replaces the program's text files, each described by an id, a directory kind, a
 * base name and an extension. A path is built from these parts, matched without regard to case
 * and, for reading in mode 1, looked for in the shipped directory too. Reading goes through
 * readAll and readText, which refuse UTF-16 text and NUL bytes. Writing goes to a temporary file
 * that takes the target's place in close, so a write counts only once close has returned 0. The
 * directories, the project name, the registry and the replaceable services are shared by all file
 * kinds.
 */
#include "BVFil.h"

#include "BVErrZel.h"
#include "BVMLing.h"
#include "BVShell.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Kinds 0 and 2 begin as the projects directory, kinds 1 and 3 as the directory the program was
// started in.
constexpr int DIRECTORY_KINDS = 4;

struct DirectoryState {
    bool setUp = false;
    BVStr texts[DIRECTORY_KINDS];
};

DirectoryState& directories()
{
    // Never released, so file kinds destroyed while the program ends can still ask for their
    // paths.
    static DirectoryState* state = new DirectoryState;
    return *state;
}

BVStr& projectName()
{
    static BVStr* name = new BVStr("DUMMY_VALUE");
    return *name;
}

BVStr& shippedDirectoryText()
{
    static BVStr* text = new BVStr;
    return *text;
}

BVProcessDirectoryService processDirectories;
BVDirectoryService* directoryService = nullptr;

BVFileService realFiles;
BVFileService* fileService = nullptr;

// Chosen anew at every call, so a service set in between serves the next operation; null stands
// for the real files.
BVFileService& files() { return fileService ? *fileService : realFiles; }

BVDirectoryService& service()
{
    return directoryService ? *directoryService : processDirectories;
}

// A kind out of range falls back to 3, so -1 and 4 both index a valid entry.
int kindIndex(int kind) { return kind >= 0 && kind < DIRECTORY_KINDS ? kind : 3; }

std::string withSeparator(std::string path)
{
    // An empty path stays empty; a separator added to it would turn a relative path into one from
    // the root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// splitPath also accepts the separators of other systems, whereas building a path here uses '/'
// alone.
bool isSeparator(char c) { return c == '/' || c == '\\' || c == ':' || c == '~'; }

bool isRegularFile(const std::string& path)
{
    struct stat info;
    // Everything that exists and is no directory passes, pipes and devices included. openExisting
    // applies the stricter test and names what it found.
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// What the path is when it exists and is no regular file ("a named pipe");
// "" for a regular file and for a path that names nothing.
std::string irregularKind(const std::string& path)
{
    struct stat info;
    // A path that names nothing gives "" as well, so that the opening itself reports the missing
    // file with its own error.
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return "";
    if (S_ISDIR(info.st_mode)) return "a directory";
    if (S_ISFIFO(info.st_mode)) return "a named pipe";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    return "something else";
}

// Text of the wrong encoding: UTF-16, with its byte-order mark or, when the
// text holds NUL bytes, with every second byte of its start a NUL.
bool looksLikeUtf16(const std::string& bytes)
{
    if (bytes.size() < 2) return false;
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)) return true;
    // Looks at no more than the first 64 bytes, rounded down to an even count so that both halves
    // of the pairs weigh the same.
    const std::size_t n = std::min<std::size_t>(bytes.size(), 64) & ~std::size_t(1);
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < n; ++i)
        if (byte(i) == 0) ++zeros[i % 2];
    // One half must be all NUL and the other free of it. "H", 0, "i", 0 gives n = 4 and the counts
    // 0 and 2, which is UTF-16; two NUL bytes give 1 and 1, which is not, and are left to the NUL
    // test.
    return (zeros[0] == 0 && zeros[1] == n / 2) || (zeros[1] == 0 && zeros[0] == n / 2);
}

// The path of an existing file whose name equals the path's name but for
// ASCII case, in the same directory; the path itself when the exact file
// exists or nothing matches. Among several matches the smallest name wins.
std::string findIgnoringCase(const std::string& path)
{
    // An exact match wins without the directory being searched.
    if (path.empty() || isRegularFile(path)) return path;
    const std::size_t slash = path.rfind('/');
    // Keeps its trailing slash, so a found name can be appended directly; a path without a slash
    // gives "".
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return path;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return path;
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) != 0) continue;
        if (!isRegularFile(directory + entry->d_name)) continue;
        // readdir gives no fixed order, so the smallest name makes the choice repeatable: for
        // "data.txt", "DATA.TXT" is taken before "Data.txt" because 'A' (65) is below 'a' (97).
        if (best.empty() || std::strcmp(entry->d_name, best.c_str()) < 0) best = entry->d_name;
    }
    ::closedir(dir);
    return best.empty() ? path : directory + best;
}

// Reads the whole stream; false on a read error.
bool readStream(std::FILE* stream, std::string& bytes)
{
    char buffer[8192];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, got);
    // fread returns 0 both at the end and on an error; the stream's error flag tells them apart.
    return !std::ferror(stream);
}

// Text-mode reading: every CR LF pair becomes one line feed.
void joinLineEnds(std::string& bytes)
{
    // Works in place, since the write position never passes the read position. "a", CR, LF, "b"
    // shrinks from 4 bytes to 3, and a CR without a following LF stays.
    std::size_t out = 0;
    for (std::size_t in = 0; in < bytes.size(); ++in) {
        if (bytes[in] == '\r' && in + 1 < bytes.size() && bytes[in + 1] == '\n') continue;
        bytes[out++] = bytes[in];
    }
    bytes.resize(out);
}

mode_t creationMode()
{
    // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives the mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void warnUnsafeName(BVObject* object, const char* method, const BVStr& given, const BVStr& used)
{
    const char* format = "Unsafe file name %s, using %s";
    // Without an object, as for the project name and the directories, the record is written
    // without an object part.
    if (object)
        object->warning(method, format, given.getCValue(), used.getCValue());
    else
        bvWarning(method, format, given.getCValue(), used.getCValue());
}

} // namespace

// ---------------------------------------------------------------------------
// Directory services
// ---------------------------------------------------------------------------

BVDirectoryService::~BVDirectoryService() = default;

std::string BVProcessDirectoryService::currentDirectory()
{
    std::vector<char> buffer(256);
    while (!::getcwd(buffer.data(), buffer.size())) {
        // Only a buffer that is too small is worth another try, with double the size; any other
        // failure gives "", which setupDirectories allows for.
        if (errno != ERANGE) return "";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

int BVProcessDirectoryService::changeDirectory(const std::string& path)
{
    return ::chdir(path.c_str());
}

BVFileService::~BVFileService() = default;

std::FILE* BVFileService::openFile(const std::string& path, const char* mode)
{
    // Only plain reading takes the guarded way below; modes that write or update go straight to
    // fopen.
    if (mode[0] != 'r' || std::strchr(mode, '+')) return std::fopen(path.c_str(), mode);
    // Opened without waiting for a writer, and taken only as a regular file:
    // a named pipe put in the file's place after it was looked at blocks
    // nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    // Asks the opened descriptor, not the path, so the answer holds for the very file that will be
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Gives the caller an error to go by; openExisting then asks for the kind of the path
        // again to word the reason.
        errno = EINVAL;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = ::fdopen(fd, mode);
    if (!stream) {
        // close may change errno, so the error of fdopen is saved across it.
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return stream;
}

std::FILE* BVFileService::openTemporary(const std::string& target, const char* mode, std::string& temporary)
{
    // The temporary file lies beside its target, which keeps the later rename within one
    // directory. mkstemp replaces the X characters in the pattern with a unique ending and creates
    // the file.
    std::string pattern = target + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    // mkstemp gives access to the owner alone; the mode set next is the one a newly created file
    // would normally have.
    if (fd < 0) return nullptr;
    ::fchmod(fd, creationMode());
    std::FILE* stream = ::fdopen(fd, mode);
    if (!stream) {
        const int error = errno;
        ::close(fd);
        ::unlink(pattern.c_str());
        errno = error;
        return nullptr;
    }
    // Set on success only, so a caller never finds the name of a file that was already removed.
    temporary = pattern;
    return stream;
}

int BVFileService::replaceFile(const std::string& from, const std::string& to)
{
    // rename puts the new file in place of an existing one in a single step, so no reader finds a
    // half-written target.
    return std::rename(from.c_str(), to.c_str());
}

BVFileService* BVFil::setFileService(BVFileService* newService)
{
    BVFileService* previous = &files();
    // Handing back the returned previous service restores the earlier state, also when that was
    // the real one. The service is not owned and must outlive its use.
    fileService = newService == &realFiles ? nullptr : newService;
    return previous;
}

BVDirectoryService* BVFil::setDirectoryService(BVDirectoryService* newService)
{
    BVDirectoryService* previous = &service();
    directoryService = newService;
    return previous;
}

void BVFil::resetDirectories()
{
    DirectoryState& state = directories();
    // The texts are built again at the next use. The process is not moved back, so that setup
    // starts from the directory current at that time.
    state.setUp = false;
    for (BVStr& text : state.texts) text.clear();
}

void BVFil::setShippedDirectory(const BVStr& path)
{
    std::string text = path.getCValue();
    for (char& c : text)
        if (c == '\\') c = '/';
    // An empty path stays empty, and that turns off the search in the shipped directory in
    // readablePath.
    shippedDirectoryText() = withSeparator(text).c_str();
}

BVStr BVFil::shippedDirectory() { return shippedDirectoryText(); }

void BVFil::setupDirectories()
{
    DirectoryState& state = directories();
    if (state.setUp) return;
    // Set before the work, so a call that comes back here from one of the steps below returns
    // instead of starting over.
    state.setUp = true;
    BVDirectoryService& dirs = service();
    // Taken before the change of directory, after which it could no longer be asked for.
    const std::string start = withSeparator(dirs.currentDirectory());

    BVStr projects;
    const BVStr translated(BVMLing::text("projects", nullptr));
    // The translated name is joined to "../" below, so it must be a single name without
    // separators.
    if (!makeSafeFileName(translated, projects))
        warnUnsafeName(nullptr, "BVFil::setupDirectories", translated, projects);
    dirs.changeDirectory(std::string("../") + projects.getCValue());  // a failure is ignored

    // Asked again instead of assumed: from "/app/bin" and the name "projects" it becomes
    // "/app/projects/", and after a failed change it is still "/app/bin/".
    std::string current = withSeparator(dirs.currentDirectory());
    if (current.empty()) current = start;
    state.texts[0] = current.c_str();
    state.texts[1] = start.c_str();
    state.texts[2] = current.c_str();
    state.texts[3] = start.c_str();
}

BVStr BVFil::directoryOfKind(int kind)
{
    setupDirectories();
    return directories().texts[kindIndex(kind)];
}

void BVFil::setDirectory(int kind, const BVStr& path)
{
    // Must come first: a setup that ran later would overwrite the directory set here.
    setupDirectories();
    std::string text = path.getCValue();
    for (char& c : text)
        if (c == '\\') c = '/';
    directories().texts[kindIndex(kind)] = withSeparator(text).c_str();
}

BVStr BVFil::getProjectName() { return projectName(); }

void BVFil::setProjectName(const BVStr& name)
{
    BVStr safe;
    if (!makeSafeFileName(name, safe)) warnUnsafeName(nullptr, "BVFil::setProjectName", name, safe);
    projectName() = safe;
}

int BVFil::makeSafeFileName(const BVStr& name, BVStr& safe)
{
    std::string text = name.getCValue();
    bool changed = false;
    for (char& c : text) {
        if (c == '/' || c == '\\') {
            c = '_';
            changed = true;
        }
    }
    // A name of dots alone can mean a directory, as "." and ".." do, so each dot becomes an
    // underscore: ".." gives "__". An empty name passes unchanged.
    if (!text.empty() && text.find_first_not_of('.') == std::string::npos) {
        text.assign(text.size(), '_');
        changed = true;
    }
    safe = text.c_str();
    // The usable name is written in either case; 0 only says that it differs from the one given,
    // as "a/b" does from "a_b".
    return changed ? 0 : 1;
}

void BVFil::splitPath(const BVStr& path, BVStr& directory, BVStr& name, BVStr& extension)
{
    // Working on a copy lets a caller pass the same string as path and as one of the results.
    std::string copy = path.getCValue();
    std::size_t dot = std::string::npos;
    for (std::size_t i = copy.size(); i > 0; --i) {
        const char c = copy[i - 1];
        if (isSeparator(c)) break;
        // The scan goes on to the left, so the first dot of the name wins: "dir/a.tar.gz" gives
        // "dir/", "a" and ".tar.gz", and ".profile" gives an empty name.
        if (c == '.') dot = i - 1;
    }
    if (dot != std::string::npos) {
        extension = copy.substr(dot).c_str();
        copy.resize(dot);
    } else {
        extension.clear();
    }
    std::size_t cut = 0;
    for (std::size_t i = copy.size(); i > 0; --i) {
        if (isSeparator(copy[i - 1])) {
            // The separator stays with the directory, so the three parts joined again give the
            // path.
            cut = i;
            break;
        }
    }
    directory = copy.substr(0, cut).c_str();
    name = copy.substr(cut).c_str();
}

// ---------------------------------------------------------------------------
// The file kind
// ---------------------------------------------------------------------------

BVHashList<BVFil>& BVFil::registry()
{
    // Never released, so that file kinds destroyed at the very end of the program can still take
    // themselves out.
    static BVHashList<BVFil>* kinds = new BVHashList<BVFil>;
    return *kinds;
}

BVFil* BVFil::lookup(const BVStr& id) { return registry().find(id); }

BVFil::BVFil(const BVStr& id, int mode, const BVStr& baseName, const BVStr& extension,
             const BVStr& /*description*/)
    : mode_(mode), id_(id), registeredId_(id)
{
    if (baseName.isEmpty())
        setBaseName(BVStr(BVMLing::text("TXT_UNNAMED", nullptr)));
    else
        setBaseName(baseName);
    extension_ = extension;
    // Looked up before the kind is added, since it would otherwise find itself. A duplicate id is
    // reported and the kind is added all the same.
    if (lookup(id)) {
        std::fputs("id=", stdout);
        std::fputs(id.getCValue(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        fatal("lookup", "BVFil already defined");
    }
    registry().add(this, id);
    countChars();
}

BVFil::~BVFil()
{
    // Finishes a write still under way, which puts the temporary file in place or removes it.
    close();
    // Uses the id of the registration, because setId changes id_ without moving the entry in the
    // registry.
    registry().removeElement(this, registeredId_);
}

int BVFil::classId() const { return BV_FIL; }

std::string BVFil::resolvedPath() const { return findIgnoringCase(getFullPath().getCValue()); }

std::string BVFil::readablePath() const
{
    const std::string own = resolvedPath();
    const BVStr& shipped = shippedDirectoryText();
    // The kind's own file goes before the shipped one, so a local copy hides it.
    if (mode_ != 1 || shipped.isEmpty() || isRegularFile(own)) return own;
    std::string name = shipped.getCValue();
    name += getBaseName().getCValue();
    name += getExtension().getCValue();
    const std::string found = findIgnoringCase(name);
    // With neither file there, the own path is returned, so the error that follows concerns the
    // expected place.
    return isRegularFile(found) ? found : own;
}

std::FILE* BVFil::open(const char* mode)
{
    // An open stream is returned as it is, whatever mode is asked for; close it first to change
    // the mode.
    if (stream_) return stream_;
    // Measured while no stream is open, since countChars gives just the kept size once stream_ is
    // set.
    countChars();
    if (!mode || mode[0] == '\0') mode = "r";
    const std::string path = resolvedPath();
    errno = 0;
    missing_ = false;
    if (mode[0] == 'w') {
        // The target stays untouched until close; its path is kept now so that the rename goes to
        // the file resolved here, even if the names change meanwhile.
        if ((stream_ = files().openTemporary(path, mode, writeTemp_))) writeTarget_ = path;
        if (!stream_) noteError(errno);
        return stream_;
    }
    // Only plain reading may end up in the shipped directory; "r+" and "a" use the own path, so an
    // update never alters a shipped file.
    const std::string target = mode[0] == 'r' && !std::strchr(mode, '+') ? readablePath() : path;
    stream_ = openExisting(target, mode);
    return stream_;
}

int BVFil::close()
{
    if (!stream_) return 0;
    // The reason of a failed write is the error of the write itself.
    const int writeError = errno;
    // Asked before fclose, after which the stream may no longer be used.
    const bool failed = std::ferror(stream_) != 0;
    int result = std::fclose(stream_);
    stream_ = nullptr;
    if (failed) noteError(writeError);
    else if (result != 0) noteError(errno);
    // fclose can succeed although an earlier write failed; the result must then still be a
    // failure, or the incomplete file would replace the target.
    if (failed && result == 0) result = EOF;
    if (!writeTemp_.empty()) {
        // Only a complete file takes the target's place. After any failure the old target remains
        // and the temporary file is removed.
        if (result == 0 && files().replaceFile(writeTemp_, writeTarget_) != 0) {
            noteError(errno);
            result = EOF;
        }
        if (result != 0) ::unlink(writeTemp_.c_str());
        discardWrite();
    }
    // Measures the file as it now stands; stream_ is null by this point, so it really is read
    // again.
    countChars();
    return result;
}

std::FILE* BVFil::openExisting(const std::string& path, const char* mode)
{
    // Only a regular file is opened: opening a named pipe would wait for a
    // writer for good, and a directory or a device holds no text.
    std::string irregular = irregularKind(path);
    std::FILE* stream = nullptr;
    if (irregular.empty()) {
        errno = 0;
        stream = files().openFile(path, mode);
        if (stream) return stream;
        const int error = errno;
        // Asked a second time because the path may have become something else since the first
        // look; only if it has not is the opening error itself reported.
        irregular = irregularKind(path);
        if (irregular.empty()) {
            noteError(error);
            // Marks a file that is simply not there, as opposed to one that exists but cannot be
            // opened.
            missing_ = error == ENOENT;
            return nullptr;
        }
    }
    lastError_ = "it is " + irregular + ", not a regular file";
    damage_ = Damage::irregular;
    return nullptr;
}

void BVFil::noteError(int error)
{
    lastError_ = error ? std::strerror(error) : "Input/output error";
}

void BVFil::discardWrite()
{
    writeTarget_.clear();
    writeTemp_.clear();
}

int BVFil::countChars()
{
    // While a stream is open the last measured size is returned without touching the file.
    if (stream_) return size_;
    // A failure here is told by the reading that follows, not by measuring.
    const std::string keptError = lastError_;
    const bool keptMissing = missing_;
    const Damage keptDamage = damage_;
    std::FILE* file = openExisting(readablePath(), "rb");
    lastError_ = keptError;
    missing_ = keptMissing;
    damage_ = keptDamage;
    // A failed measurement returns -1 but leaves the previous size_ in place.
    if (!file) return -1;
    std::string bytes;
    const bool read = readStream(file, bytes);
    std::fclose(file);
    if (!read) return -1;  // a directory, or a read error
    joinLineEnds(bytes);
    // Counted after the line ends are joined, so it matches the text readText delivers: "ab", CR,
    // LF has 4 bytes and gives 3.
    size_ = static_cast<int>(bytes.size());
    return size_;
}

const char* BVFil::readAll()
{
    // Adds the reports to readText. A missing file or a read error gives null without a report
    // here, with the reason kept in lastError_.
    const char* text = readText();
    if (text) return text;
    // Held in a local variable because the path pointer below refers into it.
    const BVStr fullPath = getFullPath();
    const char* path = fullPath.getCValue();
    if (damage_ == Damage::nul)
        fatal("readAll", "Damaged file %s: a NUL byte at offset %s, the file is not read", path,
              std::to_string(nulOffset_).c_str());
    else if (damage_ == Damage::encoding)
        fatal("readAll", "File %s is not a text file in the expected encoding (UTF-16 instead of "
                         "Windows-1252), the file is not read", path);
    else if (damage_ == Damage::irregular)
        rsrcNotice("Could not read %s: %s", path, lastError_.c_str());
    return nullptr;
}

const char* BVFil::readText()
{
    // Clears the findings of the previous read, by which readAll would otherwise choose its
    // report.
    nulOffset_ = -1;
    damage_ = Damage::none;
    std::FILE* stream = open("r");
    if (!stream) return nullptr;
    std::string bytes;
    bytes.reserve(size_ > 0 ? static_cast<std::size_t>(size_) + 1 : 1);
    errno = 0;
    const bool read = readStream(stream, bytes);
    // Saved before close, which runs further file operations and may change errno.
    const int readError = errno;
    close();
    if (!read) {
        noteError(readError);
        return nullptr;
    }
    // Texts are single bytes (Windows-1252): a UTF-16 text would read as
    // rubbish. Nor does a text hold a NUL byte: past one, every reader would
    // lose the rest of the file without a word. Such a file is read not at
    // all.
    const std::size_t nul = bytes.find('\0');
    // Tested before the NUL byte, because UTF-16 text usually holds NUL bytes and would otherwise
    // be reported as damaged.
    if (looksLikeUtf16(bytes)) {
        content_.assign("");
        damage_ = Damage::encoding;
        lastError_ = "it is not a text file in the expected encoding (UTF-16 instead of Windows-1252)";
        return nullptr;
    }
    if (nul != std::string::npos) {
        content_.assign("");
        damage_ = Damage::nul;
        // The offset refers to the raw bytes of the file, since the line ends are joined only
        // afterwards.
        nulOffset_ = static_cast<long>(nul);
        lastError_ = "a NUL byte at offset " + std::to_string(nul) + ", the file is damaged";
        return nullptr;
    }
    joinLineEnds(bytes);
    content_.assign(bytes.c_str());
    // The pointer refers to content_, which the next successful read replaces; a caller that needs
    // the text longer must copy it.
    return content_.getCValue();
}

void BVFil::setBaseName(const BVStr& baseName)
{
    BVStr safe;
    if (!makeSafeFileName(baseName, safe)) warnUnsafeName(this, "setBaseName", baseName, safe);
    baseName_ = safe;
}

// In mode 3 the name follows the current project, so the path changes with setProjectName while
// baseName_ is kept but not used.
BVStr BVFil::getBaseName() const { return mode_ == 3 ? projectName() : baseName_; }

// lookup still finds the kind under the id it was constructed with.
void BVFil::setId(const BVStr& id) { id_ = id; }

BVStr BVFil::getId() const { return id_; }

BVStr BVFil::getDirectory() const { return directoryOfKind(mode_); }

void BVFil::setExtension(const BVStr& extension) { extension_ = extension; }

BVStr BVFil::getExtension() const { return extension_; }

BVStr BVFil::getFullPath() const
{
    // No separator is inserted, since the stored directories already end in one: "/app/projects/",
    // "beam" and ".dat" give "/app/projects/beam.dat".
    BVStr path(getDirectory());
    path += getBaseName();
    path += getExtension();
    return path;
}

BVStr BVFil::getShortPath(int n) const
{
    BVStr path(getDirectory());
    // The limit n applies to the directory alone; the base name and the extension follow in full,
    // so the result can be longer than n.
    if (path.length() > n) {
        BVStr cut;
        // The test keeps a negative n from turning into a huge unsigned count.
        if (n >= 0) path.substring(cut, 0, static_cast<unsigned>(n));
        path = cut;
        path += "... ";
    }
    path += getBaseName();
    path += getExtension();
    return path;
}

// ---------------------------------------------------------------------------

BVFil* rsrcGetFile(const char* id)
{
    if (BVFil* kind = BVFil::lookup(BVStr(id))) return kind;
    if (BVFil* fallback = BVFil::lookup(BVStr("BRIV_ERRFILE"))) return fallback;
    // The constructor registers the new kind, so the next unknown id finds it through the lookup
    // above, and callers get a usable file kind instead of null.
    return new BVFil("BRIV_ERRFILE", 1, "BRIV_ERRFILE", ".scr",
                     "Created to avoid trouble by rsrcGetFile");
}
