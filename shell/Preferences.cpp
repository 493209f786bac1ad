#include "Preferences.h"

#include "InstanceFile.h"
#include "MainApp.h"

#include "BVFil.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVUnitSystem.h"
#include "BVVar.h"

namespace {

// "briv.dmp" in the working directory, written whole or not at all.
void writeListing()
{
    BVFil listing("FILE_DMP", 0, "briv", ".dmp", "Listing of the global variables");
    if (std::FILE* stream = listing.open("w")) {
        BVVar::printGlobals(stream);
        listing.close();
    }
}

} // namespace

void readPreferences()
{
    // A file that is there but cannot be read has been told, and is not
    // replaced before the exit writes the preferences.
    if (readInstanceFile("FILE_PRF") != 0) return;
    rsrcNotice("Preferences file will be created: %s", rsrcGetFile("FILE_PRF")->getFullPath().getCValue());
    writePreferences();
}

void writePreferences()
{
    if (BVStruct* preferences = BVStruct::lookupGlobal(BVStr("_PREF"))) {
        // Within the exit sequence a question whether to exit makes no sense:
        // the exit goes on to the save question.
        writeInstanceFile("FILE_PRF", preferences, 1, !theMainApp().isExiting());
        if (theMainApp().hasQuit()) return;
    }
    writeListing();
}

void writeUnitPreferences()
{
    BVFil* kind = BVFil::lookup(BVStr("FILE_PRU"));
    if (!kind || !BVVar::lookupGlobal(BVStr("_UNIT"), 0)) return;
    if (!BVUnitSystem::writeToFile(kind))
        rsrcNotice("Could not save %s: %s", kind->getFullPath().getCValue(), kind->lastError().c_str());
}
