// BVDataBase: the application's named sheets, each read from a file of its
// own. The sheet named N comes from the file that the given file kind (the
// application uses "FILE_DBA", extension ".dba") names with the base name N,
// in that kind's directory; the database itself writes nothing. Sheets are
// kept in creation order and owned by the database.
//
// The base name passes through the file kind, which turns path separators
// into "_", so no sheet name can lead the reader out of its directory.
//
// The module also keeps the process-wide count of data sheets whose header
// test failed (BVDataSheet); nothing lowers it.
#pragma once

#include "BVHashList.h"
#include "BVObject.h"
#include "BVSTable.h"
#include "BVStr.h"

class BVFil;

class BVDataBase : public BVObject {
public:
    explicit BVDataBase(const BVStr& name);
    // Deletes every sheet in creation order.
    ~BVDataBase() override;

    const char* getName() const override;

    // Reads the sheet of that name through the file kind (its base name is
    // set to the name first), as a data sheet when the flag is not 0, and
    // keeps it at the end of the order. A missing or unreadable file gives
    // the reader's FATAL record and an empty sheet, which is still kept and
    // returned. A name already present is a programming error that cannot
    // be recovered: the "Fatal error" box names it and the program ends with
    // a failure status. The header is not set; the caller calls setHeader.
    virtual BVSTable* createSheet(const BVStr& name, BVFil* file, int dataSheet);
    // Takes the sheet out of the database and deletes it; nothing when absent.
    virtual void removeSheet(const BVStr& name);
    // The sheet of that name (exact, case-sensitive), or null.
    virtual BVSTable* findSheet(const BVStr& name) const;
    // The header test of every sheet, in creation order: each data sheet read
    // from a file that fails adds one to the bad-header count.
    virtual void checkHeaders();

    // Adds one to the count of sheets with a bad header; the count itself.
    static void noteBadHeader();
    static int badHeaderCount();

private:
    BVStr name_;
    BVHashList<BVSTable> sheets_;
};
