#include "BVEnum.h"
#include "BVFil.h"
#include "BVSTable.h"
#include "BVStruct.h"
#include "BVUnitSeries.h"
#include "BVUnitSystem.h"
#include "BVVar.h"
#include "BVVarTypeDouble.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

#define DEG "\xB0"  // the degree sign of the program's code page

// The shell's descriptions of the structures the unit-system table fills.
const char* const kShellLines[] = {
    "      * T_STRUCT   _PREF            pref      *   *   * {Struct for preferences}",
    "_PREF   T_ENUM     UNITSYSTEM       pref      0   Undefined   * {Current units}",
    "      * T_STRUCT  _UNIT        pref      *   *   * {Struct for units}",
};

// Removes every variable below the global scope.
void clearGlobals()
{
    BVStruct* global = BVVar::getGlobalScope();
    while (global && global->getFieldCount() > 0) delete global->getFieldAt(global->getFieldCount() - 1);
}

void defineShellStructs()
{
    BVVar::createGlobalScope();
    for (const char* line : kShellLines) BVVar::parseFromString(line);
}

std::vector<std::string> choicesOf(const char* path)
{
    std::vector<std::string> choices;
    const BVEnum* e = BVEnum::lookupGlobal(path);
    if (e)
        for (int i = 0; i < e->getChoiceCount(); ++i) choices.emplace_back(e->getChoice(i));
    return choices;
}

std::vector<std::string> memberNames(const char* path)
{
    std::vector<std::string> names;
    const BVStruct* s = BVStruct::lookupGlobal(path);
    if (s)
        for (int i = 0; i < s->getFieldCount(); ++i) names.emplace_back(s->getFieldAt(i)->getShortName());
    return names;
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Three types of their own series, made once per process: a length and a
// temperature with a line in the test tables, and a pressure that has none.
struct TestTypes {
    BVVarTypeDouble* length;
    BVVarTypeDouble* temperature;
    BVVarTypeDouble* pressure;
};

const TestTypes& testTypes()
{
    static const TestTypes types = [] {
        BVUnitSeries* length = new BVUnitSeries("USS_LENGTH", "m");
        length->addUnit("mm", 1000.0, 0.0);
        length->addUnit("ft", 1.0 / 0.3048, 0.0);
        BVUnitSeries* temp = new BVUnitSeries("USS_TEMP", "K");
        temp->addUnit(DEG "C", 1.0, -273.15);
        temp->addUnit("F", 1.8, -459.67);
        BVUnitSeries* pres = new BVUnitSeries("USS_PRES", "PA");
        pres->addUnit("bar", 1e-5, 0.0);
        return TestTypes{BVVarTypeDouble::create("UST_LENGTH", "Length", "m", "cross", "USS_LENGTH"),
                         BVVarTypeDouble::create("UST_TEMP", "Temperature", DEG "C", "cross", "USS_TEMP"),
                         BVVarTypeDouble::create("UST_PRES", "Pressure", "bar", "cross", "USS_PRES")};
    }();
    return types;
}

// Tables are read and written through a unit-preference file kind in a
// temporary directory.
class UnitSystemTest : public ::testing::Test {
protected:
    UnitSystemTest()
    {
        BVFil::setDirectory(1, root.path().c_str());
        kind = std::make_unique<BVFil>("US_FILE_PRU", 1, "briv", ".pru", "Unit preferences");
        types = &testTypes();
        defineShellStructs();
    }
    ~UnitSystemTest() override
    {
        kind.reset();
        clearGlobals();
    }

    std::string path() const { return root.path() + "/briv.pru"; }
    int readTable(const std::string& text)
    {
        writeFileBytes(path(), text);
        return BVUnitSystem::readFromFile(kind.get());
    }
    std::string writeTable()
    {
        EXPECT_EQ(BVUnitSystem::writeToFile(kind.get()), 1);
        return fileBytes(path());
    }
    // Starts again with the structures as the shell makes them.
    void restart()
    {
        clearGlobals();
        defineShellStructs();
    }

    ScopedErrorLog log;
    TempDir root;
    FakeDirectoryService directories{root.path()};
    ScopedDirectories scope{&directories};
    std::unique_ptr<BVFil> kind;
    const TestTypes* types = nullptr;
};

TEST_F(UnitSystemTest, ReadingMakesSystemsStructuresAndChoicesAndSelectingAppliesThem)
{
    RecordCount records;
    ASSERT_EQ(readTable("Custom unit selection\n"
                        "Type\tUS_Metric\tUS_Imperial\n"
                        "UST_LENGTH\tmm\tft\n"
                        "UST_TEMP\t" DEG "C\tF\n"),
              1);
    EXPECT_EQ(log.contents().find("Unknown type"), std::string::npos);

    ASSERT_NE(BVUnitSystem::lookup("US_Metric"), nullptr);
    ASSERT_NE(BVUnitSystem::lookup("US_Imperial"), nullptr);
    EXPECT_EQ(choicesOf("_PREF.UNITSYSTEM"),
              (std::vector<std::string>{"Undefined", "US_Metric", "US_Imperial"}));
    EXPECT_STREQ(BVVar::lookupValue("_PREF.UNITSYSTEM"), "Undefined");
    EXPECT_EQ(memberNames("_UNIT"), (std::vector<std::string>{"US_Metric", "US_Imperial"}));

    // One enumeration per type: the units of its series, the table's unit
    // selected, the type's text as description, role pref.
    BVEnum* length = BVEnum::lookupGlobal("_UNIT.US_Imperial.UST_LENGTH");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(choicesOf("_UNIT.US_Imperial.UST_LENGTH"), (std::vector<std::string>{"m", "mm", "ft"}));
    EXPECT_STREQ(length->getValueText(), "ft");
    EXPECT_STREQ(length->getDescrText(), "Length");
    EXPECT_STREQ(length->getRoleName(), "pref");
    // A type without a line selects the first unit of its series in every
    // system, which need not be the type's base unit.
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Metric.UST_PRES"), "PA");
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Imperial.UST_PRES"), "PA");

    // Choosing a system through the preference applies it to every type:
    // 100 degC is 212 F, 1 m is 3.2808 ft and 1000 mm, 1 bar is 1e5 Pa.
    struct Case {
        const char* system;
        BVVarTypeDouble* type;
        const char* unit;
        double stored, shown;
    } cases[] = {
        {"US_Imperial", types->temperature, "F", 100.0, 212.0},
        {"US_Imperial", types->temperature, "F", -40.0, -40.0},
        {"US_Imperial", types->length, "ft", 1.0, 3.280839895},
        {"US_Imperial", types->pressure, "PA", 1.0, 1e5},
        {"US_Metric", types->temperature, DEG "C", 25.0, 25.0},
        {"US_Metric", types->length, "mm", 1.0, 1000.0},
        // The base units, chosen again after another system: every type in
        // its own base unit (bar, not the tables' Pa).
        {"Undefined", types->length, "m", 1.0, 1.0},
        {"Undefined", types->pressure, "bar", 1.0, 1.0},
        {"US_Imperial", types->length, "ft", 1.0, 3.280839895},
        {"Undefined", types->temperature, DEG "C", 100.0, 100.0},
    };
    for (const Case& c : cases) {
        BVVar::lookupGlobal("_PREF.UNITSYSTEM", 1)->setCValue(c.system);
        BVVarTypeDouble::updateUnits();
        const bool base = std::string(c.system) == "Undefined";
        EXPECT_EQ(BVUnitSystem::getCurrent(), base ? BVUnitSystem::getBase() : BVUnitSystem::lookup(c.system));
        EXPECT_STREQ(c.type->getUnit(), c.unit) << c.system;
        EXPECT_NEAR(c.type->toDisplay(c.stored), c.shown, 1e-9 * std::fabs(c.shown) + 1e-9)
            << c.system << " " << c.type->getName();
        EXPECT_NEAR(c.type->fromDisplay(c.shown), c.stored, 1e-9) << c.system;
    }
    EXPECT_EQ(log.contents().find("could not lookup unit variable _UNIT."), std::string::npos);
    EXPECT_EQ(log.contents().find("Could not find system"), std::string::npos);
}

TEST_F(UnitSystemTest, WrittenTableReadBackIsWrittenAgainByteForByte)
{
    // The first line is never read, even when it looks like a type line; an
    // empty header cell leaves its column out.
    ASSERT_EQ(readTable("UST_LENGTH\tmy\tmy\n"
                        "Type\tUS_A\t\tUS_B\n"
                        "UST_TEMP\tF\tunused\t" DEG "C\r\n"
                        "UST_LENGTH\tm\tunused\tmm\n"),
              1);
    const std::string first = writeTable();
    EXPECT_EQ(first.rfind("Custom unit selection\nType\tUS_A\tUS_B\n", 0), 0u) << first;
    EXPECT_NE(first.find("\nUST_TEMP\tF\t" DEG "C\n"), std::string::npos) << first;
    EXPECT_NE(first.find("\nUST_LENGTH\tm\tmm\n"), std::string::npos) << first;
    // The type that had no line gets one, with its series' first unit.
    EXPECT_NE(first.find("\nUST_PRES\tPA\tPA\n"), std::string::npos) << first;
    EXPECT_EQ(first.find('\r'), std::string::npos);

    restart();
    ASSERT_EQ(BVUnitSystem::readFromFile(kind.get()), 1);
    EXPECT_EQ(writeTable(), first);

    // A changed selection on the units page reaches the next writing.
    ASSERT_EQ(BVVar::lookupGlobal("_UNIT.US_B.UST_PRES", 1)->setCValue("bar"), 0);
    const std::string changed = writeTable();
    EXPECT_NE(changed.find("\nUST_PRES\tPA\tbar\n"), std::string::npos) << changed;
}

TEST_F(UnitSystemTest, UnknownTypesAreReportedOncePerSystemAndBadUnitsSelectTheFirst)
{
    ASSERT_EQ(readTable("Custom unit selection\n"
                        "Type\tUS_X\tUS_Y\tUS_Z\n"
                        "UST_GONE\tm\tm\tm\n"
                        "\tm\n"
                        "UST_LENGTH\tfurlong\t\n"
                        "UST_TEMP\tF\n"),
              1);
    const std::string logged = log.contents();
    EXPECT_EQ(occurrences(logged, "Unknown type: UST_GONE\n"), 3u);
    EXPECT_EQ(occurrences(logged, "Unknown type: (null)\n"), 3u);
    EXPECT_EQ(occurrences(logged, "Unknown type"), 6u);
    EXPECT_NE(logged.find("method=BVUnitSystem::readFromFile"), std::string::npos);
    EXPECT_EQ(logged.find("furlong"), std::string::npos);  // silently the first unit

    for (const char* system : {"US_X", "US_Y", "US_Z"}) {
        const std::string at = std::string("_UNIT.") + system + ".";
        EXPECT_STREQ(BVVar::lookupValue((at + "UST_LENGTH").c_str()), "m") << system;
    }
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_X.UST_TEMP"), "F");
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Y.UST_TEMP"), "K");  // short line
    EXPECT_EQ(writeTable().find("UST_GONE"), std::string::npos);
}

// Found by feeding generated tables to the reader: a system named twice, or
// a table read a second time in one run, made the enumerations again under
// their old names, and every one of them asked "Exit now?".
TEST_F(UnitSystemTest, ARepeatedSystemIsSkippedAndATableReadAgainUpdatesItsSystems)
{
    FakeShell shell;
    ScopedShell useShell(&shell);
    RecordCount records;
    ASSERT_EQ(readTable("Custom unit selection\n"
                        "Type\tUS_Twice\tUS_Twice\tUS_Once\tUS_Twice\n"
                        "UST_LENGTH\tmm\tft\tft\tm\n"),
              1);
    EXPECT_TRUE(shell.questions.empty());
    EXPECT_EQ(records.fatals(), 0);
    EXPECT_EQ(occurrences(log.contents(), "Unit system named twice: US_Twice"), 1u);
    EXPECT_EQ(choicesOf("_PREF.UNITSYSTEM"), (std::vector<std::string>{"Undefined", "US_Twice", "US_Once"}));
    EXPECT_EQ(memberNames("_UNIT"), (std::vector<std::string>{"US_Twice", "US_Once"}));
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Twice.UST_LENGTH"), "mm");  // its first column
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Once.UST_LENGTH"), "ft");

    // The preferences written and read back in the same run, then a table
    // with other selections and one more system.
    const std::string written = writeTable();
    ASSERT_EQ(BVUnitSystem::readFromFile(kind.get()), 1);
    EXPECT_EQ(writeTable(), written);
    ASSERT_EQ(readTable("Custom unit selection\n"
                        "Type\tUS_Once\tUS_Twice\tUS_New\n"
                        "UST_LENGTH\tm\tft\tmm\n"
                        "UST_TEMP\tF\tF\tF\n"),
              1);
    EXPECT_TRUE(shell.questions.empty());
    EXPECT_EQ(records.fatals(), 0);
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Once.UST_LENGTH"), "m");
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Twice.UST_LENGTH"), "ft");
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Twice.UST_TEMP"), "F");
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_New.UST_LENGTH"), "mm");
    EXPECT_EQ(memberNames("_UNIT.US_Twice"),
              (std::vector<std::string>{"UST_LENGTH", "UST_TEMP", "UST_PRES"}));
    EXPECT_EQ(choicesOf("_PREF.UNITSYSTEM"),
              (std::vector<std::string>{"Undefined", "US_Once", "US_Twice", "US_New"}));
    // The new selections take effect when the system is applied.
    ASSERT_EQ(BVUnitSystem::select("US_Twice"), 1);
    EXPECT_STREQ(types->length->getUnit(), "ft");
}

TEST_F(UnitSystemTest, SystemNamesThatCouldSteerAPathOrALineAreRefused)
{
    ASSERT_EQ(readTable("Custom unit selection\n"
                        "Type\tUS_Good\tUS with blanks\tUS.dot\t../US\tUS[2]\tUS\"q\tUS_Also\n"
                        "UST_LENGTH\tmm\tmm\tmm\tmm\tmm\tmm\tft\n"),
              1);
    EXPECT_EQ(choicesOf("_PREF.UNITSYSTEM"), (std::vector<std::string>{"Undefined", "US_Good", "US_Also"}));
    EXPECT_EQ(memberNames("_UNIT"), (std::vector<std::string>{"US_Good", "US_Also"}));
    for (const char* refused : {"US with blanks", "US.dot", "../US", "US[2]", "US\"q"}) {
        EXPECT_EQ(BVUnitSystem::lookup(refused), nullptr) << refused;
        EXPECT_NE(log.contents().find(std::string("allowed): ") + refused + "\n"), std::string::npos)
            << refused;
    }
    EXPECT_STREQ(BVVar::lookupValue("_UNIT.US_Also.UST_LENGTH"), "ft");
}

TEST_F(UnitSystemTest, ATableWithoutSystemsOrWithoutContent)
{
    // A missing and an empty file change nothing.
    EXPECT_EQ(BVUnitSystem::readFromFile(kind.get()), 0);
    EXPECT_EQ(readTable(""), 0);
    EXPECT_EQ(choicesOf("_PREF.UNITSYSTEM"), (std::vector<std::string>{"Undefined"}));

    // A header of "Type" alone: no system, only the base units on offer, an
    // empty _UNIT.
    ASSERT_EQ(readTable("Custom unit selection\nType\nUST_LENGTH\n"), 1);
    EXPECT_EQ(choicesOf("_PREF.UNITSYSTEM"), (std::vector<std::string>{"Undefined"}));
    EXPECT_TRUE(memberNames("_UNIT").empty());
    EXPECT_EQ(writeTable(), "Custom unit selection\n\n");
}

TEST_F(UnitSystemTest, WritingNeverDestroysTheUsersFile)
{
    const std::string users = "Custom unit selection\nType\tUS_Kept\nUST_LENGTH\tft\n";
    writeFileBytes(path(), users);

    // No _UNIT: result 0 and the file as it was.
    delete BVVar::lookupGlobal("_UNIT", 1);
    EXPECT_EQ(BVUnitSystem::writeToFile(kind.get()), 0);
    EXPECT_EQ(fileBytes(path()), users);

    // A file that cannot be written: result 0, nothing left behind.
    BVVar::parseFromString(kShellLines[2]);
    BVFil::setDirectory(1, (root.path() + "/no/such/dir").c_str());
    EXPECT_EQ(BVUnitSystem::writeToFile(kind.get()), 0);
    BVFil::setDirectory(1, root.path().c_str());
    EXPECT_EQ(fileBytes(path()), users);
}

TEST_F(UnitSystemTest, ApplyingASystemThatLacksAnEntryChangesNothing)
{
    ASSERT_EQ(readTable("Custom unit selection\nType\tUS_Applied\nUST_LENGTH\tmm\n"), 1);
    ASSERT_EQ(BVUnitSystem::select("US_Applied"), 1);
    ASSERT_STREQ(types->length->getUnit(), "mm");

    // A system without enumerations: one warning per type, no change.
    BVUnitSystem* bare = BVUnitSystem::lookup("US_Bare");
    if (!bare) bare = new BVUnitSystem("US_Bare");  // kept by the registry
    RecordCount records;
    types->length->setUnitSystem(bare);
    EXPECT_EQ(records.warnings(), 1);
    EXPECT_NE(log.contents().find("could not lookup unit variable _UNIT.US_Bare.UST_LENGTH"),
              std::string::npos);
    EXPECT_STREQ(types->length->getUnit(), "mm");
    EXPECT_DOUBLE_EQ(types->length->getMultiplier(), 1000.0);

    // A preference naming no system: a warning, the current system stays.
    BVVar::lookupGlobal("_PREF.UNITSYSTEM", 1)->setCValue("US_Nowhere");
    BVVarTypeDouble::updateUnits();
    EXPECT_NE(log.contents().find("method=BVVarTypeDouble::updateUnits\n  Could not find system US_Nowhere"),
              std::string::npos);
    EXPECT_EQ(BVUnitSystem::getCurrent(), BVUnitSystem::lookup("US_Applied"));
    EXPECT_STREQ(types->length->getUnit(), "mm");

    // A second system of a registered name is fatal; lookups find the first.
    RecordCount twice;
    BVUnitSystem* again = new BVUnitSystem("US_Applied");
    EXPECT_EQ(twice.fatals(), 1);
    EXPECT_NE(log.contents().find("Unit system already defined: US_Applied"), std::string::npos);
    EXPECT_NE(BVUnitSystem::lookup("US_Applied"), again);
}

// The shipped table data/units.dba, read as the program reads it at its
// first start, against independent unit facts: 100 degC = 212 degF, a 10 K
// difference = 18 degF, 1 bar = 14.5038 psi, 10 bar(g) = 145.04 psi(g),
// 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 TR = 3.516853 kW,
// 1 cfm = 1.699011 m3/h, 1000 kg/m3 = 62.428 lb/ft3, 1 cP = 2.4191 lb/(ft h),
// 1 in3 = 16.387064 cm3.
class ShippedUnitTable : public ::testing::Test {
protected:
    // The application's unit-aware types, in their order of creation.
    struct AppType {
        const char* name;
        const char* label;
        const char* stored;
        const char* kind;
        const char* series;
    };
    static constexpr AppType kAppTypes[] = {
        {"T_TEMP", "Temperature", DEG "C", "cross", "TEMP"},
        {"T_DTEMP", "Temp. diff.", "K", "delta", "TEMP_DIFF"},
        {"T_LENGTH", "Length", "m", "cross", "LENGTH"},
        {"T_AREA", "Area", "m2", "cross", "AREA"},
        {"T_VOLUME", "Volume", "m3", "cross", "VOLUME"},
        {"T_POWER", "Power", "kW", "thru", "POWER"},
        {"T_PERCENT", "percent", "%", "cross", "VALUE"},
        {"T_OPRES", "Pressure rel.atm", "bar(g)", "cross", "GAUGE_PRESSURE"},
        {"T_PRES", "Pressure", "bar", "cross", "PRESSURE"},
        {"T_DPRES", "Pressure difference", "bar", "cross", "PRESSURE_DIFF"},
        {"T_VELOCITY", "Velocity", "m/s", "thru", "VELOCITY"},
        {"T_MFL", "Mass flow rate", "kg/h", "thru", "MASSFLOW"},
        {"T_VFL", "Volume flow rate", "m3/h", "thru", "VOLUMEFLOW"},
        {"T_KVFLOW", "Kv/Cv flow rate", "m3/h", "thru", "KVFLOW"},
        {"T_ENTHALPY", "Enthalpy", "J/kg", "cross", "ENTHALPY"},
        {"T_DENSITY", "Density", "kg/m3", "cross", "DENSITY"},
        {"T_DYNVISC", "Dyn. viscosity", "Pas", "cross", "DYNVISC"},
        {"T_FRACTION", "Fraction", "0-1", "cross", "VALUE"},
        {"T_ROTATION", "Rotation", "rpm", "cross", "ROTATION"},
    };

    ShippedUnitTable()
    {
        BVFil::setDirectory(1, VELOMAR_DATA_DIR);
        kind = std::make_unique<BVFil>("SU_FILE_DBA", 1, "units", ".dba", "File with database sheet");
    }
    ~ShippedUnitTable() override
    {
        kind.reset();
        clearGlobals();
        // Other tests of this process may use these types: back to the
        // units they are stored in.
        for (const AppType& t : kAppTypes)
            if (BVVarTypeDouble* type = BVVarTypeDouble::lookup(t.name))
                if (type->getSeries()) type->setDisplayUnit(type->getBaseUnit());
    }

    // Makes the types as the application does; false when a type of one of
    // the names exists already with another series (left by another test
    // of this process).
    static bool makeAppTypes()
    {
        BVUnitSeries::createBuiltinSeries();
        for (const AppType& t : kAppTypes) {
            BVVarTypeDouble* type = BVVarTypeDouble::lookup(t.name);
            if (!type) type = BVVarTypeDouble::create(t.name, t.label, t.stored, t.kind, t.series);
            if (type->getSeries() != BVUnitSeries::lookup(t.series)) return false;
        }
        return true;
    }

    ScopedErrorLog log;
    TempDir work;
    FakeDirectoryService directories{work.path()};
    ScopedDirectories scope{&directories};
    std::unique_ptr<BVFil> kind;
};

TEST_F(ShippedUnitTable, DefinesSIAndImperialForEveryApplicationType)
{
    if (!makeAppTypes()) GTEST_SKIP() << "application type names taken by another test of this process";
    defineShellStructs();
    ASSERT_EQ(BVUnitSystem::readFromFile(kind.get()), 1);
    EXPECT_EQ(log.contents().find("Unknown type"), std::string::npos);
    EXPECT_EQ(choicesOf("_PREF.UNITSYSTEM"), (std::vector<std::string>{"Undefined", "SI", "Imperial"}));

    // Every cell names a unit of the type's series: a misspelt unit would be
    // replaced by the series' first unit without a word.
    BVSTable sheet;
    sheet.readTabDelimited(kind.get());
    sheet.setHeader(1, 0);
    ASSERT_EQ(sheet.lineCount(), 2 + static_cast<int>(std::size(kAppTypes)));
    for (const AppType& t : kAppTypes) {
        for (const char* system : {"SI", "Imperial"}) {
            const char* cell = sheet.getCellByKeys(t.name, system);
            ASSERT_NE(cell, nullptr) << t.name << " " << system;
            const std::string path = std::string("_UNIT.") + system + "." + t.name;
            EXPECT_STREQ(BVVar::lookupValue(path.c_str()), cell) << path;
        }
    }

    struct Case {
        const char* system;
        const char* type;
        const char* unit;
        double stored, shown, relTol;
    } cases[] = {
        {"SI", "T_TEMP", DEG "C", 20.0, 20.0, 1e-12},
        {"SI", "T_OPRES", "bar(g)", 2.5, 2.5, 1e-12},
        {"SI", "T_PRES", "bar", 1.01325, 1.01325, 1e-12},
        {"SI", "T_MFL", "kg/h", 3600.0, 3600.0, 1e-12},
        {"SI", "T_POWER", "kW", 100.0, 100.0, 1e-12},
        {"SI", "T_VOLUME", "liter", 0.001, 1.0, 1e-12},
        {"SI", "T_ENTHALPY", "kJ/kg", 1.5e6, 1500.0, 1e-12},
        {"SI", "T_DYNVISC", "uPas", 1.2e-5, 12.0, 1e-12},
        {"Imperial", "T_TEMP", DEG "F", 100.0, 212.0, 1e-12},
        {"Imperial", "T_TEMP", DEG "F", -40.0, -40.0, 1e-12},
        {"Imperial", "T_DTEMP", DEG "F", 10.0, 18.0, 1e-12},
        {"Imperial", "T_PRES", "psi", 1.0, 14.5038, 1e-3},
        {"Imperial", "T_DPRES", "psi", 0.5, 7.2519, 1e-3},
        {"Imperial", "T_OPRES", "psi(g)", 10.0, 145.038, 1e-3},
        {"Imperial", "T_LENGTH", "ft", 0.3048, 1.0, 1e-9},
        {"Imperial", "T_AREA", "ft2", 0.09290304, 1.0, 1e-9},
        {"Imperial", "T_VOLUME", "in3", 16.387064e-6, 1.0, 1e-9},
        {"Imperial", "T_VELOCITY", "ft/s", 0.3048, 1.0, 1e-9},
        {"Imperial", "T_MFL", "lbm/min", 60.0 * 0.45359237, 1.0, 1e-6},
        {"Imperial", "T_POWER", "TR", 3.516853, 1.0, 2e-3},
        {"Imperial", "T_VFL", "ft3/min", 1.699011, 1.0, 1e-6},
        {"Imperial", "T_DENSITY", "lbm/ft3", 1000.0, 62.428, 1e-3},
        {"Imperial", "T_DYNVISC", "lbm/fth", 1e-3, 2.4191, 1e-4},
        {"Imperial", "T_KVFLOW", "m3/h", 12.0, 12.0, 1e-12},
        {"Imperial", "T_PERCENT", "%", 50.0, 50.0, 1e-12},
        {"Imperial", "T_FRACTION", "0-1", 0.5, 0.5, 1e-12},
        {"Imperial", "T_ROTATION", "rpm", 1450.0, 1450.0, 1e-12},
    };
    for (const Case& c : cases) {
        BVVar::lookupGlobal("_PREF.UNITSYSTEM", 1)->setCValue(c.system);
        BVVarTypeDouble::updateUnits();
        const BVVarTypeDouble* type = BVVarTypeDouble::lookup(c.type);
        EXPECT_STREQ(type->getUnit(), c.unit) << c.system << " " << c.type;
        EXPECT_NEAR(type->toDisplay(c.stored), c.shown, c.relTol * std::fabs(c.shown))
            << c.system << " " << c.type;
    }
    EXPECT_EQ(log.contents().find("Unknown unit"), std::string::npos);
}

// A unit-preference file that names degrees Fahrenheit without the degree
// sign ("F") keeps them: the temperatures show in "\xB0F", and the file is
// written back with the sign.
TEST_F(ShippedUnitTable, AUnitPreferenceFileNamingFahrenheitFKeepsThem)
{
    if (!makeAppTypes()) GTEST_SKIP() << "application type names taken by another test of this process";
    defineShellStructs();
    BVFil::setDirectory(2, work.path().c_str());
    BVFil preferences("SU_FILE_PRU", 2, "briv", ".pru", "Unit preferences");
    writeFileBytes(work.path() + "/briv.pru", "Custom unit selection\n"
                                              "Type\tSI\tImperial\n"
                                              "T_TEMP\t" DEG "C\tF\n"
                                              "T_DTEMP\tK\tF\n");
    ASSERT_EQ(BVUnitSystem::readFromFile(&preferences), 1);
    ASSERT_EQ(BVUnitSystem::select("Imperial"), 1);
    EXPECT_STREQ(BVVarTypeDouble::lookup("T_TEMP")->getUnit(), DEG "F");
    EXPECT_STREQ(BVVarTypeDouble::lookup("T_DTEMP")->getUnit(), DEG "F");
    ASSERT_EQ(BVUnitSystem::writeToFile(&preferences), 1);
    const std::string written = fileBytes(work.path() + "/briv.pru");
    EXPECT_NE(written.find("\nT_TEMP\t" DEG "C\t" DEG "F\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nT_DTEMP\tK\t" DEG "F\n"), std::string::npos) << written;
}

} // namespace
