/*
 * Reads named sheets from files and owns them in a list used both by name and by position. A sheet
 * joins the list only after its read, so a lookup during the read misses it. The bad-header count
 * is shared by all databases.
 */
#include "BVDataBase.h"

#include "BVDataSheet.h"
#include "BVErrZel.h"
#include "BVFil.h"

namespace {
int badHeaders = 0;
} // namespace

BVDataBase::BVDataBase(const BVStr& name) : name_(name) {}

BVDataBase::~BVDataBase()
{
    for (int i = 0; i < sheets_.count(); ++i) delete sheets_.getAt(i);
    sheets_.clear();
}

const char* BVDataBase::getName() const { return name_.getCValue(); }

BVSTable* BVDataBase::createSheet(const BVStr& name, BVFil* file, int dataSheet)
{
    if (findSheet(name)) {
        BVStr text("BVDataBase::createSheet: Sheet (");
        text += name;
        text += ") already in database (";
        text += name_;
        text += ")";
        bvFatalBox(text);
    }
    // Must precede readTabDelimited, which reads through this same object; the caller's file keeps
    // the new base name afterwards.
    if (file) file->setBaseName(name);
    BVSTable* sheet = dataSheet ? new BVDataSheet(name) : new BVSTable(name);
    sheet->readTabDelimited(file);
    sheets_.add(sheet, name);
    return sheet;
}

void BVDataBase::removeSheet(const BVStr& name)
{
    delete sheets_.remove(name);
}

BVSTable* BVDataBase::findSheet(const BVStr& name) const { return sheets_.find(name); }

void BVDataBase::checkHeaders()
{
    for (int i = 0; i < sheets_.count(); ++i) sheets_.getAt(i)->countBadHeader();
}

void BVDataBase::noteBadHeader() { ++badHeaders; }

int BVDataBase::badHeaderCount() { return badHeaders; }
