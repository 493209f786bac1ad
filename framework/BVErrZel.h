// Error records and the error log "briv.err": the single failure-reporting
// path of the framework, graphics and application layers.
//
// A record does all its work when constructed: it writes a two-line entry
//     FATAL error (class=<class>, object=<name>) method=<method>
//       <text>
// to "briv.err" (opened, and so emptied, by the first record of a run,
// flushed after every entry), echoes the entry to standard output when the
// shell's debug flag is set, writes "HEI BVErrZel::BVErrZel " with the method
// and the entry to standard output, and for a FATAL record fires the named
// action "ACTION_NOTICE" and sets the application's fatal-error flag. It
// never ends the program; the caller goes on. Records are kept until the
// program ends; callers ignore the returned pointer.
#pragma once

#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

constexpr int BV_LEVEL_FATAL = 0;
constexpr int BV_LEVEL_WARNING = 1;

class BVErrZel : public BVObject {
public:
    // level: BV_LEVEL_FATAL or BV_LEVEL_WARNING; object may be null. The
    // format takes "%s" directives (utilFormat); only the arguments before the
    // first null one are used.
    BVErrZel(int level, BVObject* object, const char* method, const char* format,
             const char* a1 = nullptr, const char* a2 = nullptr, const char* a3 = nullptr,
             const char* a4 = nullptr, const char* a5 = nullptr, const char* a6 = nullptr);
    ~BVErrZel() override;

    // The entry as written to the log, in a buffer shared by all records.
    const char* recordText() const;

    int level() const { return level_; }
    const char* method() const { return method_.getCValue(); }
    const char* text() const { return text_.getCValue(); }

    // The directory of "briv.err" ("" is the working directory). Changing it
    // closes an open log, so that the next record opens (and empties) the log
    // in the new directory.
    static void setLogDirectory(const char* directory);
    static const char* logDirectory();
    // The path of the log file in use or to be opened next.
    static const char* logPath();

    // Records written in this run, by level.
    static int fatalCount();
    static int warningCount();

private:
    int level_;
    BVStr objectPart_;  // "(class=..., object=...) " or empty, taken when constructed
    BVStr method_;
    BVStr text_;
};

// A record without object, of level FATAL or WARNING.
BVErrZel* bvFatal(const char* method, const char* format, const char* a1 = nullptr,
                  const char* a2 = nullptr, const char* a3 = nullptr, const char* a4 = nullptr,
                  const char* a5 = nullptr, const char* a6 = nullptr);
BVErrZel* bvWarning(const char* method, const char* format, const char* a1 = nullptr,
                    const char* a2 = nullptr, const char* a3 = nullptr,
                    const char* a4 = nullptr, const char* a5 = nullptr,
                    const char* a6 = nullptr);

// A static error status that keeps the first error set.
class BVError {
public:
    static int ok();  // 1 when the status is 0
    static void reset();
    static BVStr getMessage();
    // Takes effect only while the status is 0.
    static void set(const BVStr& message, int status);
    static int status();
    // With an error: prints it and ends the program with a failure status.
    // Without: prints "BVError::hardAction, status ok" and returns.
    static void hardAction();
};

// A box captioned "Warning" with one OK button; returns when closed.
void bvWarningBox(const BVStr& text);
// A box captioned "Fatal error"; when it is closed the program ends with a
// failure status.
[[noreturn]] void bvFatalBox(const BVStr& text);
