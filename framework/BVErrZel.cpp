/*
 * Turns a failure into a text entry and sends it to the log, to standard output and, for a fatal
 * one, to the user. The constructor drives it all through one shared log state, which opens its
 * file on first use and holds the counts and the list of records. BVError is separate: it
 * remembers one status and writes no log entry. Of the ways to report, BVError::hardAction with an
 * error set and bvFatalBox end the program.
 */
#include "BVErrZel.h"

#include "BVActionDispatch.h"
#include "BVShell.h"
#include "BVUtil.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* LOG_NAME = "briv.err";

// The log and the records of the run. Held from a never-released pointer:
// records live until the program ends.
struct ErrorLog {
    std::string directory;
    std::string path = LOG_NAME;
    std::FILE* file = nullptr;
    bool openTried = false;
    BVList<BVErrZel*> records;
    int fatals = 0;
    int warnings = 0;
};

ErrorLog& errorLog()
{
    static ErrorLog* log = new ErrorLog;
    return *log;
}

void openLogIfNeeded()
{
    ErrorLog& log = errorLog();
    if (log.openTried) return;
    // Set before the attempt, so a log that cannot be opened is tried once and not again for every
    // record; setLogDirectory clears it.
    log.openTried = true;
    // An unopenable log is not reported: its entries are skipped.
    log.file = std::fopen(log.path.c_str(), "w");
}

void writeOut(std::FILE* stream, const char* text)
{
    // Flushed at once, so the entry is already out if the program stops abruptly afterwards.
    std::fputs(text, stream);
    std::fflush(stream);
}

} // namespace

BVErrZel::BVErrZel(int level, BVObject* object, const char* method, const char* format,
                   const char* a1, const char* a2, const char* a3, const char* a4,
                   const char* a5, const char* a6)
    : level_(level)
{
    openLogIfNeeded();
    ErrorLog& log = errorLog();

    method_.assign(method);
    // The format buffer is shared: copy the text at once.
    text_.assign(utilFormat(format, a1, a2, a3, a4, a5, a6));
    // The names are copied now, so the record can still be printed after the object is gone.
    if (object) {
        objectPart_.assign("(class=");
        objectPart_.append(object->className());
        objectPart_.append(", object=");
        objectPart_.append(object->getName());
        objectPart_.append(") ");
    }

    log.records.append(this);
    // Any level other than BV_LEVEL_FATAL counts, and is labelled, as a warning.
    if (level_ == BV_LEVEL_FATAL)
        ++log.fatals;
    else
        ++log.warnings;

    if (bvShell()->debugFlag()) writeOut(stdout, recordText());
    if (log.file) writeOut(log.file, recordText());

    // The notice is a copy of its own, because recordText returns a shared buffer that a record
    // made during the action below would overwrite.
    std::string notice = method_.getCValue();
    notice += '\n';
    notice += recordText();

    std::string line = "HEI BVErrZel::BVErrZel ";
    line += notice;
    line += '\n';
    writeOut(stdout, line.c_str());

    if (level_ == BV_LEVEL_FATAL) {
        // The action runs before the fatal flag is set, so its handler sees the flag as it was
        // before this record.
        bvExecuteAction("ACTION_NOTICE", notice.c_str());
        bvShell()->setFatalFlag();
    }
}

BVErrZel::~BVErrZel()
{
    BVList<BVErrZel*>& records = errorLog().records;
    // Takes the pointer out of the list so that none is left dangling; the counts by level keep
    // the record.
    records.removeValue(this);
}

const char* BVErrZel::recordText() const
{
    // One buffer serves all records: the returned text lasts until the next call, so a caller that
    // needs it longer must copy it.
    static BVStr assembled;
    assembled.assign(level_ == BV_LEVEL_FATAL ? "FATAL" : "WARNING");
    assembled.append(" error ");
    assembled.append(objectPart_);
    assembled.append("method=");
    assembled.append(method_);
    assembled.append("\n  ");
    assembled.append(text_);
    assembled.append("\n");
    return assembled.getCValue();
}

void BVErrZel::setLogDirectory(const char* directory)
{
    ErrorLog& log = errorLog();
    log.directory = directory ? directory : "";
    // The directory "out" gives "out/briv.err"; null and "" both give the bare log name.
    log.path = log.directory.empty() ? LOG_NAME : log.directory + "/" + LOG_NAME;
    if (log.file) std::fclose(log.file);
    log.file = nullptr;
    // Lets the next record open a log again. Setting the directory already in use therefore also
    // starts an emptied log; the counts go on.
    log.openTried = false;
}

// This pointer and that of logPath hold until the next setLogDirectory, which reassigns both
// strings.
const char* BVErrZel::logDirectory() { return errorLog().directory.c_str(); }

const char* BVErrZel::logPath() { return errorLog().path.c_str(); }

int BVErrZel::fatalCount() { return errorLog().fatals; }

int BVErrZel::warningCount() { return errorLog().warnings; }

BVErrZel* bvFatal(const char* method, const char* format, const char* a1, const char* a2,
                  const char* a3, const char* a4, const char* a5, const char* a6)
{
    return new BVErrZel(BV_LEVEL_FATAL, nullptr, method, format, a1, a2, a3, a4, a5, a6);
}

BVErrZel* bvWarning(const char* method, const char* format, const char* a1, const char* a2,
                    const char* a3, const char* a4, const char* a5, const char* a6)
{
    return new BVErrZel(BV_LEVEL_WARNING, nullptr, method, format, a1, a2, a3, a4, a5, a6);
}

// ---------------------------------------------------------------------------
// BVError
// ---------------------------------------------------------------------------

namespace {
struct ErrorStatus {
    BVStr message;
    int status = 0;
};

ErrorStatus& errorStatus()
{
    static ErrorStatus status;
    return status;
}
} // namespace

int BVError::ok() { return errorStatus().status == 0 ? 1 : 0; }

void BVError::reset()
{
    errorStatus().message.clear();
    errorStatus().status = 0;
}

BVStr BVError::getMessage() { return errorStatus().message; }

void BVError::set(const BVStr& message, int status)
{
    // Later errors are often consequences of the first, which therefore stays: after set("a", 3),
    // a set("b", 5) changes nothing until reset.
    if (errorStatus().status != 0) return;
    errorStatus().message.assign(message);
    errorStatus().status = status;
}

int BVError::status() { return errorStatus().status; }

void BVError::hardAction()
{
    // Without an error the call only prints, so it can stand as a checkpoint after a series of
    // steps.
    if (errorStatus().status == 0) {
        writeOut(stdout, "BVError::hardAction, status ok\n");
        return;
    }
    std::string text = "BVError hard action: ";
    text += errorStatus().message.getCValue();
    text += "\nstatus= ";
    text += std::to_string(errorStatus().status);
    text += "\n";
    writeOut(stdout, text.c_str());
    std::exit(EXIT_FAILURE);
}

void bvWarningBox(const BVStr& text) { bvShell()->messageBox("Warning", text.getCValue()); }

void bvFatalBox(const BVStr& text)
{
    bvShell()->messageBox("Fatal error", text.getCValue());
    std::fflush(stdout);
    std::exit(EXIT_FAILURE);
}
