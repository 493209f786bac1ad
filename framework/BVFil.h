// BVFil: a file kind. The program never handles file paths directly: every
// file it reads or writes belongs to a registered kind ("FILE_DBA",
// "FILE_INP", ...) with a mode that picks its directory, a base name and an
// extension. The full path is directory + base name + extension, built on
// demand; for mode 3 (project files) the base name is the current project
// name. A kind owns the open stream of its file, measures the file's size in
// characters and delivers the whole file as one text.
//
// Files are read as text: a CR LF pair counts and arrives as one line feed.
// A file is found case-insensitively by its name within its directory when
// no file of the exact name exists. Writing ("w") goes to a temporary file
// beside the target, which replaces the target only when the stream is closed
// without error, so a failed write leaves the previous file as it was.
//
// Directories: four directory texts (kinds 0 to 3), each ending in "/", set
// up once from the start directory: kinds 1 and 3 are the start directory,
// kinds 0 and 2 the "projects" directory beside it, which becomes the
// process's working directory. The set-up goes through a replaceable
// directory service so that tests never move the process.
//
// The program's own files (mode 1) may also come with the installation: a
// mode-1 file that its directory lacks is read from the shipped data
// directory, when one is set. Writing always goes to the kind's own
// directory, so the shipped data is never changed.
//
// Base names and the project name never hold a path separator: a name from
// outside data cannot lead a file out of its directory.
//
// The streams come from a replaceable file service, so that tests can make
// an open, a read, a write or the final rename fail as a full disk, a
// broken medium or a refused directory would. A kind remembers the system's
// reason of its last failure (lastError) for the message that tells it.
#pragma once

#include "BVHashList.h"
#include "BVObject.h"
#include "BVStr.h"
#include "BVString.h"

#include <cstdio>
#include <string>

// The working-directory services the directory set-up needs.
class BVDirectoryService {
public:
    virtual ~BVDirectoryService();
    // The absolute path of the working directory; "" when it cannot be told.
    virtual std::string currentDirectory() = 0;
    // Changes the working directory; 0 on success.
    virtual int changeDirectory(const std::string& path) = 0;
};

// The process's own working directory.
class BVProcessDirectoryService : public BVDirectoryService {
public:
    std::string currentDirectory() override;
    int changeDirectory(const std::string& path) override;
};

// How the kinds reach the file system. The base class is the real one.
class BVFileService {
public:
    virtual ~BVFileService();
    // std::fopen; null with errno set on failure.
    virtual std::FILE* openFile(const std::string& path, const char* mode);
    // A new file beside the target, open for writing with the mode ("w"),
    // made with the permissions of new files; its path into `temporary`.
    // Null with errno set on failure (nothing is left behind).
    virtual std::FILE* openTemporary(const std::string& target, const char* mode, std::string& temporary);
    // std::rename; 0, or -1 with errno set.
    virtual int replaceFile(const std::string& from, const std::string& to);
};

class BVFil : public BVObject {
public:
    // Registers the kind under its identifier and measures its file. An empty
    // base name becomes the text of "TXT_UNNAMED"; the description is not
    // kept. A second kind of a registered identifier is reported and stays
    // out of lookups.
    BVFil(const BVStr& id, int mode, const BVStr& baseName, const BVStr& extension,
          const BVStr& description);
    // Closes the stream and takes this kind (and no other) out of the registry.
    ~BVFil() override;

    int classId() const override;

    // The open stream, unchanged when open; otherwise measures the size and
    // opens the file with the runtime mode ("r", "w", ...). Null on failure.
    virtual std::FILE* open(const char* mode);
    // Closes an open stream (a written file then replaces the old one) and
    // measures the size again; the close result (0, or EOF on failure, when
    // the old file stays as it was). 0 when nothing is open.
    virtual int close();
    // The number of characters of the file (CR LF counting once), kept as the
    // size; the kept size while the stream is open; -1 (size unchanged) when
    // the file cannot be read.
    virtual int countChars();
    // The whole file as one text (CR LF as line feeds), valid until the next
    // readAll of this kind; "" for an empty file, null when it cannot be read.
    // A file holding a NUL byte is damaged: reported (FATAL, with its path and
    // the byte's offset) and null, so that nothing of it is taken.
    virtual const char* readAll();
    // A file that is not in the expected encoding (UTF-16) is reported the
    // same way. A path that is no regular file (a named pipe, a directory, a
    // device) is never opened: its reading is null, with a notice "Could not
    // read <path>: it is <what>, not a regular file".
    //
    // As readAll, but every failure is only a failure: null, with the reason
    // in lastError and no record or notice, for callers that tell it.
    const char* readText();
    // Whether the last open or reading failed because no file of the name
    // exists (not told: a missing file is nothing to read).
    bool lastReadMissing() const { return missing_; }
    virtual void setBaseName(const BVStr& baseName);
    // For mode 3 the current project name, else the base name.
    virtual BVStr getBaseName() const;
    // The registry keeps the kind under the identifier it was registered with.
    virtual void setId(const BVStr& id);
    virtual BVStr getId() const;
    virtual BVStr getDirectory() const;
    virtual void setExtension(const BVStr& extension);
    virtual BVStr getExtension() const;
    // Directory + base name + extension.
    virtual BVStr getFullPath() const;
    // As the full path, with a directory longer than n characters cut to its
    // first n + 1 characters followed by "... ".
    virtual BVStr getShortPath(int n) const;

    // The system's reason of the last open, read or write of this kind that
    // failed ("Permission denied"); "" before any failure.
    const std::string& lastError() const { return lastError_; }

    int getMode() const { return mode_; }
    int getSize() const { return size_; }

    static BVFil* lookup(const BVStr& id);
    static BVHashList<BVFil>& registry();

    // The directory text of the kind (0 to 3; any other gives kind 3), after
    // the set-up when it has not run yet.
    static BVStr directoryOfKind(int kind);
    // Sets the directory of a kind (outside 0 to 3: kind 3) after the set-up:
    // "\" is written as "/" and a "/" is added to a non-empty text without one.
    static void setDirectory(int kind, const BVStr& path);
    static BVStr getProjectName();
    static void setProjectName(const BVStr& name);
    // Splits a path into its directory (up to and including the last "/",
    // "\", ":" or "~"), name and extension (from the first "." of the last
    // part on): "C:\work\line.zel" gives "C:\work\", "line" and ".zel".
    static void splitPath(const BVStr& path, BVStr& directory, BVStr& name, BVStr& extension);

    // The directory set-up: start directory, then the move to the
    // "projects" directory beside it. Runs once, on the first request for a
    // directory.
    static void setupDirectories();
    // Installs the directory service (null: the process's own) and returns
    // the previous one; the caller keeps ownership.
    static BVDirectoryService* setDirectoryService(BVDirectoryService* service);
    // Installs the file service (null: the real one) and returns the
    // previous one; the caller keeps ownership.
    static BVFileService* setFileService(BVFileService* service);
    // Forgets the directory texts so that the next request runs the set-up
    // again (for tests and for a fresh start of the shell).
    static void resetDirectories();
    // The directory of the shipped data, read from for mode-1 files that
    // their own directory lacks; "" (the default) for none.
    static void setShippedDirectory(const BVStr& path);
    static BVStr shippedDirectory();

    // A file name that stays within its directory: every "/" and "\" becomes
    // "_", and a name of dots only becomes as many "_". 1 when the name was
    // already safe.
    static int makeSafeFileName(const BVStr& name, BVStr& safe);

private:
    std::string resolvedPath() const;
    // The file to read: the resolved path, or for a mode-1 file missing
    // there, its namesake in the shipped data directory when that exists.
    std::string readablePath() const;
    void discardWrite();
    // Opens an existing regular file (not for "w"); null with the reason in
    // lastError otherwise.
    std::FILE* openExisting(const std::string& path, const char* mode);
    // Keeps the text of the error number as the last error.
    void noteError(int error);

    std::FILE* stream_ = nullptr;
    int mode_;
    BVStr id_;
    BVStr registeredId_;
    BVStr baseName_;
    BVStr extension_;
    BVString content_;
    int size_ = 0;
    // While a write is open: the target and the temporary file beside it.
    std::string writeTarget_;
    std::string writeTemp_;
    std::string lastError_;
    // Of the NUL byte that made the last read fail; -1 for none.
    long nulOffset_ = -1;
    // Why the last reading found no text in a file that is there.
    enum class Damage { none, nul, encoding, irregular };
    Damage damage_ = Damage::none;
    bool missing_ = false;
};

// The registered kind of that identifier; when there is none, the kind
// "BRIV_ERRFILE" (mode 1, ".scr"), registered on first need. Never null;
// reports nothing.
BVFil* rsrcGetFile(const char* id);
