#include "BVUnitSystem.h"

#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVSTable.h"
#include "BVStruct.h"
#include "BVUnitSeries.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "BVVarTypeDouble.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const UNIT_STRUCT = "_UNIT";
const char* const SYSTEM_CHOICE = "_PREF.UNITSYSTEM";
const char* const BASE_SYSTEM = "UNIT_BASE";
const char* const READ_METHOD = "BVUnitSystem::readFromFile";
const int HEADER_LINE = 1;  // the line naming the systems
const int FIRST_TYPE_LINE = 2;

// The units a type can be shown in: those of its series, or its base unit
// alone for a type whose series was not found.
int unitCount(const BVVarTypeDouble* type)
{
    return type->getSeries() ? type->getSeries()->getUnitCount() : 1;
}

const char* unitName(const BVVarTypeDouble* type, int index)
{
    return type->getSeries() ? type->getSeries()->getUnitName(index) : type->getBaseUnit();
}

// The position of the unit that the table names for the type in the column:
// the first unit of exactly that name, else the first whose name is the
// degree sign (Windows-1252 0xB0) followed by it, so that a unit-preference
// file naming degrees Fahrenheit "F" keeps them; 0 when the type has no
// line, the cell is empty or missing, or no unit has the name.
int selectionFor(const BVSTable& sheet, const BVVarTypeDouble* type, int column)
{
    const char* unit = sheet.getCellByLineKey(BVStr(type->getName()), column);
    if (!unit) return 0;
    for (int i = 0; i < unitCount(type); ++i)
        if (std::strcmp(unitName(type, i), unit) == 0) return i;
    const std::string degrees = std::string("\xB0") + unit;
    for (int i = 0; i < unitCount(type); ++i)
        if (degrees == unitName(type, i)) return i;
    return 0;
}

// The description line of the enumeration of one type in one system:
//     _UNIT.<system> T_ENUM <type> pref <selection> <u0>;<u1>;... * {<type's text>}
std::string enumerationLine(const std::string& systemPath, BVVarTypeDouble* type, int selection)
{
    std::string line = systemPath;
    line += " T_ENUM ";
    line += type->getName();
    line += " pref ";
    line += std::to_string(selection);
    line += ' ';
    for (int i = 0; i < unitCount(type); ++i) {
        if (i > 0) line += ';';
        line += unitName(type, i);
    }
    line += " * {";
    line += type->getText();
    line += '}';
    return line;
}

// The structure of the system below _UNIT, made when it is not there yet
// (also for a system known from an earlier table whose structure is gone).
void ensureSystemStructure(const std::string& name, const std::string& path)
{
    if (BVVar::lookupGlobal(BVStr(path.c_str()), 0)) return;
    const std::string line = std::string(UNIT_STRUCT) + " T_STRUCT " + name + " pref * * * {}";
    BVVar::parseFromString(BVStr(line.c_str()));
}

// Reports the lines from the third on whose first cell names no unit-aware
// type; called once per system column.
void reportUnknownTypes(BVSTable& sheet)
{
    for (int i = FIRST_TYPE_LINE; i < sheet.lineCount(); ++i) {
        const char* key = sheet.getCell(i, 0);
        if (key && key[0] != '\0' && BVVarTypeDouble::lookup(key)) continue;
        bvWarning(READ_METHOD, "Unknown type: %s", key ? key : "(null)");
    }
}

} // namespace

BVUnitSystem::BVUnitSystem(const char* name) : BVSymbol(BVStr(name))
{
    if (lookup(name)) fatal("BVUnitSystem", "Unit system already defined: %s", getName());
    getRegistry().add(this, BVStr(name));
}

BVUnitSystem::~BVUnitSystem() = default;

BVUnitSystem* BVUnitSystem::lookup(const char* name)
{
    if (!name || name[0] == '\0') return nullptr;
    return getRegistry().find(BVStr(name));
}

BVHashList<BVUnitSystem>& BVUnitSystem::getRegistry()
{
    static BVHashList<BVUnitSystem>* systems = new BVHashList<BVUnitSystem>;
    return *systems;
}

BVUnitSystem*& BVUnitSystem::currentSystem()
{
    static BVUnitSystem* current = nullptr;
    return current;
}

BVUnitSystem* BVUnitSystem::getBase()
{
    BVUnitSystem* base = lookup(BASE_SYSTEM);
    return base ? base : new BVUnitSystem(BASE_SYSTEM);  // registered, kept to the end
}

int BVUnitSystem::isBase() const { return std::strcmp(getName(), BASE_SYSTEM) == 0; }

BVUnitSystem* BVUnitSystem::getCurrent()
{
    if (!currentSystem()) currentSystem() = getBase();
    return currentSystem();
}

void BVUnitSystem::setCurrent(BVUnitSystem* system) { currentSystem() = system; }

int BVUnitSystem::select(const char* name)
{
    BVUnitSystem* system = lookup(name);
    if (!system && name && std::strcmp(name, BASE_CHOICE) == 0) system = getBase();
    if (!system) return 0;
    currentSystem() = system;
    BVHashList<BVVarTypeDouble>& types = BVVarTypeDouble::getRegistry();
    for (int i = 0; i < types.count(); ++i) types.getAt(i)->setUnitSystem(system);
    return 1;
}

int BVUnitSystem::isValidName(const char* name)
{
    if (!name || name[0] == '\0') return 0;
    for (const char* p = name; *p; ++p) {
        if (utilIsBlank(static_cast<unsigned char>(*p))) return 0;
        if (std::strchr("\"./\\[]", *p)) return 0;
    }
    return 1;
}

int BVUnitSystem::readFromFile(BVFil* file)
{
    if (!file || file->countChars() <= 0) return 0;

    BVSTable sheet(file->getBaseName());
    sheet.readTabDelimited(file);
    sheet.setHeader(HEADER_LINE, 0);

    // The base units stay on offer before the systems of the table, so
    // that they can be chosen again once another system was.
    BVEnum* choices = BVEnum::lookupGlobal(BVStr(SYSTEM_CHOICE));
    if (choices) {
        choices->clearChoices();
        choices->addChoice(BVStr(BASE_CHOICE));
    }

    BVHashList<BVVarTypeDouble>& types = BVVarTypeDouble::getRegistry();
    std::set<std::string> named;     // the systems of this table so far
    std::set<std::string> repeated;  // the names reported as repeated
    for (int column = 1; column < sheet.columnCount(); ++column) {
        const char* cell = sheet.headerCell(column);
        if (!cell || cell[0] == '\0') continue;
        const std::string name = cell;
        if (!isValidName(name.c_str())) {
            bvWarning(READ_METHOD,
                      "Unit system name refused (no blanks, quotes, \".\", \"/\", \"\\\", \"[\" or "
                      "\"]\" allowed): %s",
                      name.c_str());
            continue;
        }
        // A system takes its units from its first column only.
        if (!named.insert(name).second) {
            if (repeated.insert(name).second)
                bvWarning(READ_METHOD, "Unit system named twice: %s, its later columns are skipped",
                          name.c_str());
            continue;
        }
        if (choices && choices->indexOf(BVStr(name.c_str())) < 0) choices->addChoice(BVStr(name.c_str()));
        if (!lookup(name.c_str())) new BVUnitSystem(name.c_str());  // kept by the registry

        const std::string path = std::string(UNIT_STRUCT) + "." + name;
        ensureSystemStructure(name, path);
        for (int t = 0; t < types.count(); ++t) {
            BVVarTypeDouble* type = types.getAt(t);
            const int selection = selectionFor(sheet, type, column);
            // A table read again in one run (the unit preferences written and
            // read back) updates the enumerations an earlier reading made.
            const std::string member = path + "." + type->getName();
            if (BVVar::lookupGlobal(BVStr(member.c_str()), 0)) {
                if (BVEnum* existing = BVEnum::lookupGlobal(BVStr(member.c_str())))
                    existing->select(selection);
                continue;
            }
            const std::string line = enumerationLine(path, type, selection);
            BVVar::parseFromString(BVStr(line.c_str()));
        }
        reportUnknownTypes(sheet);
    }
    file->close();
    return 1;
}

int BVUnitSystem::writeToFile(BVFil* file)
{
    // Nothing to write without _UNIT: the file is left alone, not emptied.
    if (!file || !BVVar::lookupGlobal(BVStr(UNIT_STRUCT), 0)) return 0;
    BVStruct* units = BVStruct::lookupGlobal(BVStr(UNIT_STRUCT));
    if (!units) return 0;

    std::string text = "Custom unit selection\n";
    const int systemCount = units->getFieldCount();
    std::vector<BVStruct*> systems;
    for (int i = 0; i < systemCount; ++i) {
        BVVar* member = units->getFieldAt(i);
        text += i == 0 ? "Type\t" : "\t";
        text += member->getShortName();
        systems.push_back(member->classId() == BV_STRUCT ? static_cast<BVStruct*>(member) : nullptr);
    }
    text += '\n';
    if (systemCount > 0 && systems[0]) {
        // Types by position: every system structure holds the same types in
        // the same order; a shorter one gives empty cells.
        for (int j = 0; j < systems[0]->getFieldCount(); ++j) {
            text += systems[0]->getFieldAt(j)->getShortName();
            for (BVStruct* system : systems) {
                text += '\t';
                BVVar* choice = system ? system->getFieldAt(j) : nullptr;
                if (choice) text += choice->getValueText();
            }
            text += '\n';
        }
    }

    std::FILE* out = file->open("w");
    if (!out) return 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // A failed write or close leaves the previous file in place.
    const int closed = file->close();
    return written && closed == 0 ? 1 : 0;
}
