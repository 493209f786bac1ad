/*
 * Keeps, for each quantity, the units it can be shown in with the factor and offset that convert
 * from the base unit, and a program-wide registry of these series by name. The names, multipliers
 * and addends are parallel lists: one index selects all three, and addUnit is where they grow
 * together. The constructor registers the series and then adds the base unit, which therefore gets
 * index 0. loadFromSheet goes through the same constructor and addUnit.
 */
#include "BVUnitSeries.h"

#include "BVErrZel.h"
#include "BVSTable.h"
#include "BVUtil.h"

#include <cstdio>
#include <string>
#include <vector>

BVUnitSeries::BVUnitSeries(const char* name, const char* baseUnit) : BVSymbol(BVStr(name))
{
    // Must come before the registration below, or the series would find itself and report a
    // duplicate.
    if (lookup(name))
        fatal("addUnit", "Unit series already defined in unitseries %s: %s", getName(),
              baseUnit ? baseUnit : "");
    getRegistry().add(this, BVStr(name));
    addUnit(baseUnit, 1.0, 0.0);
}

BVUnitSeries::~BVUnitSeries()
{
    for (int i = 0; i < units_.count(); ++i) delete units_.getAt(i);
    units_.clear();
}

void BVUnitSeries::addUnit(const char* unit, double multiplier, double addend)
{
    const BVStr name(unit);
    if (units_.find(name))
        fatal("addUnit", "Unit already defined in unitseries %s: %s", getName(),
              name.getCValue());
    // A repeated name is appended as well, so the three lists stay the same length and their
    // indexes keep matching.
    units_.add(new BVStr(name), name);
    multipliers_.append(multiplier);
    addends_.append(addend);
}

int BVUnitSeries::getUnitValues(const char* unit, double& multiplier, double& addend)
{
    const BVStr name(unit);
    // Searching from the front makes the first of two equally named units win.
    for (int i = 0; i < units_.count(); ++i) {
        if (*units_.getAt(i) == name) {
            multiplier = multipliers_[i];
            addend = addends_[i];
            return 1;
        }
    }
    fatal("getUnitValues", "Unit not found in %s: %s", getName(), name.getCValue());
    return 0;
}

const char* BVUnitSeries::getBaseUnit() const { return getUnitName(0); }

int BVUnitSeries::getUnitCount() const { return units_.count(); }

const char* BVUnitSeries::getUnitName(int index) const
{
    if (index < 0 || index >= units_.count()) return nullptr;
    return units_.getAt(index)->getCValue();
}

double BVUnitSeries::getMultiplier(int index) const
{
    // Together with the addend 0.0 for a bad index this converts a value to itself: x * 1 + 0.
    if (index < 0 || index >= multipliers_.count()) return 1.0;
    return multipliers_[index];
}

double BVUnitSeries::getAddend(int index) const
{
    if (index < 0 || index >= addends_.count()) return 0.0;
    return addends_[index];
}

BVUnitSeries* BVUnitSeries::lookup(const char* name) { return getRegistry().find(BVStr(name)); }

BVHashList<BVUnitSeries>& BVUnitSeries::getRegistry()
{
    static BVHashList<BVUnitSeries>* series = new BVHashList<BVUnitSeries>;
    return *series;
}

// Carries the current series from line to line. After "#define TEMP K", the line "R 1.8 0" adds
// unit 1 to TEMP, so 300 K is shown as 540.
void BVUnitSeries::loadFromSheet(BVSTable& sheet)
{
    BVUnitSeries* current = nullptr;
    for (int line = 1; line < sheet.lineCount(); ++line) {
        std::vector<const char*> tokens;
        std::string lineText;
        for (int column = 0; column < sheet.columnCount(); ++column) {
            const char* cell = sheet.getCell(line, column);
            // Dropping empty cells moves later ones left: tokens count filled cells, not columns.
            // A line with its multiplier left empty thus falls short of three tokens, and a fourth
            // filled cell is ignored.
            if (!cell || cell[0] == '\0') continue;
            tokens.push_back(cell);
            lineText += cell;
            lineText += ' ';
        }
        if (tokens.empty()) continue;
        if (tokens.size() < 3) {
            std::printf("Size=%d\n", static_cast<int>(tokens.size()));
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                std::printf("  Token%d=", static_cast<int>(i));
                std::fputs(tokens[i], stdout);
                std::fputc('\n', stdout);
            }
            std::fflush(stdout);
            bvFatal("BVUnitSeries::loadFromSheet", "Needs 3 tokens a line (%s)",
                    lineText.c_str());
            // The report returns here, so the line must be skipped: tokens[2] would lie beyond the
            // vector.
            continue;
        }
        if (BVStr("#define") == tokens[0]) {
            if (lookup(tokens[1])) bvFatal("BVUnitSeries::readFromFile", "Already defined: %s", tokens[1]);
            current = new BVUnitSeries(tokens[1], tokens[2]);
            continue;
        }
        int status = 0;
        const double multiplier = utilStrToDouble(tokens[1], status);
        if (status != UTIL_STATUS_OK)
            bvFatal("BVUnitSeries::readFromFile", "Bad multiplier: %s(%s,%s)", tokens[0],
                    tokens[1], tokens[2]);
        const double addend = utilStrToDouble(tokens[2], status);
        if (status != UTIL_STATUS_OK)
            bvFatal("BVUnitSeries::readFromFile", "Bad addition: %s(%s,%s)", tokens[0], tokens[1],
                    tokens[2]);
        if (!current) {
            // Lines are counted from 0 here, so 1 is added for the message.
            bvFatal("BVUnitSeries::readFromFile", "Unitsystem not defined, line=%s, unit=%s",
                    utilIntToText(line + 1), tokens[0]);
            continue;
        }
        current->addUnit(tokens[0], multiplier, addend);
    }
}
