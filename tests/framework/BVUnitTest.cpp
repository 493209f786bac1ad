/*
 * Checks how unit series and unit-aware double types convert stored values to displayed ones. A
 * series holds each unit's multiplier and addend relative to its own first unit; a type names a
 * series and a base unit of its own, and combines two entries of that series into one conversion.
 * Each series is therefore made before the type that uses it. Failures are observed through
 * returned codes, untouched output arguments, counted records and logged text. The later tests
 * read series from a sheet and check the built-in ones.
 */
#include "BVFil.h"
#include "BVSTable.h"
#include "BVUnitSeries.h"
#include "BVUtil.h"
#include "BVVarTypeDouble.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The sign is a literal of its own because C and F are hexadecimal digits: written together as
// "\xB0C", the escape would take in the letter. Adjacent literals are joined only after escapes
// are read.
#define DEG "\xB0"  // the degree sign of the program's code page

// A new fixture is built for each test, but the series and types made here are never deleted and
// stay registered by name. Each test therefore uses names of its own; a reused one would bring a
// duplicate record and lookups of the older object.
class UnitTest : public ::testing::Test {
protected:
    ScopedErrorLog log;

    // A kelvin-based temperature series and a type stored in degrees Celsius.
    static BVVarTypeDouble* celsiusType(const char* typeName, const char* seriesName)
    {
        // Values are shown = kelvin * multiplier + addend: 298.15 K gives 298.15 - 273.15 = 25 in
        // Celsius and 298.15 * 1.8 - 459.67 = 77 in Fahrenheit.
        BVUnitSeries* series = new BVUnitSeries(seriesName, "K");
        series->addUnit(DEG "C", 1.0, -273.15);
        series->addUnit(DEG "F", 1.8, -459.67);
        // The type's base unit is deliberately not the first unit of the series, so a conversion
        // has to go through both entries instead of copying one.
        return BVVarTypeDouble::create(typeName, "Temperature", DEG "C", "thru", seriesName);
    }
};

TEST_F(UnitTest, ANewSeriesHoldsItsBaseUnitAndKeepsTheOrderOfUnits)
{
    BVUnitSeries* series = new BVUnitSeries("UT_LENGTH", "m");
    EXPECT_EQ(series->getUnitCount(), 1);
    EXPECT_STREQ(series->getBaseUnit(), "m");
    // The constructor enters the base unit at index 0 with the identity conversion; further units
    // are appended behind it.
    EXPECT_EQ(series->getMultiplier(0), 1.0);
    EXPECT_EQ(series->getAddend(0), 0.0);
    series->addUnit("mm", 1000.0, 0.0);
    series->addUnit("in", 1.0 / 0.0254, 0.0);
    series->addUnit("ft", 1.0 / 0.3048, 0.0);
    ASSERT_EQ(series->getUnitCount(), 4);
    EXPECT_STREQ(series->getUnitName(3), "ft");
    double m = 0, a = 0;
    EXPECT_EQ(series->getUnitValues("in", m, a), 1);
    EXPECT_DOUBLE_EQ(m, 39.37007874015748);
    // Valid indexes run from 0 to 3 here; the index equal to the count gives null.
    EXPECT_EQ(series->getUnitName(4), nullptr);
    EXPECT_EQ(series->classId(), BV_SYMBOL);

    EXPECT_EQ(BVUnitSeries::lookup("UT_LENGTH"), series);
    // Starts non-null so that the null below must come from the lookup. An unknown name is an
    // ordinary answer here, and prints nothing.
    BVUnitSeries* missing = series;
    EXPECT_EQ(capturedStdout([&] { missing = BVUnitSeries::lookup("UT_NO_SERIES"); }), "");
    EXPECT_EQ(missing, nullptr);
}

TEST_F(UnitTest, RepeatedNamesAreFatalButNothingIsLost)
{
    BVUnitSeries* first = new BVUnitSeries("UT_TWICE", "Pa");
    RecordCount records;
    BVUnitSeries* second = new BVUnitSeries("UT_TWICE", "bar");
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_EQ(records.warnings(), 1);  // the registry's duplicate key
    EXPECT_NE(log.contents().find("Unit series already defined in unitseries UT_TWICE: bar"),
              std::string::npos);
    // The second object exists and works through its own pointer, but the name keeps leading to
    // the first one registered.
    EXPECT_EQ(BVUnitSeries::lookup("UT_TWICE"), first);
    EXPECT_STREQ(second->getBaseUnit(), "bar");

    first->addUnit("kPa", 1e-3, 0.0);
    // The repeated unit is reported and still appended, hence three entries: Pa, kPa, kPa.
    first->addUnit("kPa", 2e-3, 0.0);
    EXPECT_NE(log.contents().find("Unit already defined in unitseries UT_TWICE: kPa"),
              std::string::npos);
    ASSERT_EQ(first->getUnitCount(), 3);
    double m = 0, a = 0;
    first->getUnitValues("kPa", m, a);
    EXPECT_EQ(m, 1e-3);  // the first of the name

    // Counts from its own construction, so the fatal record of the repeated series above is not
    // included.
    RecordCount notFound;
    // A marker value: a failed search must leave the caller's multiplier as it was.
    m = 5.0;
    EXPECT_EQ(first->getUnitValues("psi", m, a), 0);
    EXPECT_EQ(notFound.fatals(), 1);
    EXPECT_NE(log.contents().find("Unit not found in UT_TWICE: psi"), std::string::npos);
    EXPECT_EQ(m, 5.0);
}

TEST_F(UnitTest, TemperatureUnitsConvertWithMultiplierAndAddend)
{
    BVVarTypeDouble* type = celsiusType("UT_T_TEMP", "UT_TEMP");
    EXPECT_EQ(type->getTypeCode(), T_DOUBLE);
    EXPECT_EQ(type->classId(), BV_VARTYPEDOUBLE);
    EXPECT_EQ(type->getKind(), BV_KIND_THRU);
    // Until a unit is chosen the type shows its base unit.
    EXPECT_STREQ(type->getUnit(), DEG "C");
    EXPECT_EQ(type->getMultiplier(), 1.0);
    EXPECT_EQ(type->getAddend(), 0.0);
    EXPECT_EQ(type->toDisplay(100.0), 100.0);

    double m = 0, a = 0;
    // Celsius is K - 273.15 and Fahrenheit is 1.8 K - 459.67. Eliminating K gives multiplier 1.8 /
    // 1 and addend -459.67 + 1.8 * 273.15 = 32.
    ASSERT_EQ(type->calc_mult_add(m, a, DEG "F"), 1);
    EXPECT_NEAR(m, 1.8, 1e-12);
    EXPECT_EQ(a, 32.0);  // exactly: 32 F typed in is 0 C, not a rounding remainder

    // Published fixed points of the Fahrenheit and Kelvin scales.
    ASSERT_EQ(type->setDisplayUnit(DEG "F"), 1);
    EXPECT_STREQ(type->getUnit(), DEG "F");
    struct Point {
        double celsius;
        double shown;
    };
    const Point fahrenheit[] = {{100.0, 212.0}, {0.0, 32.0}, {-40.0, -40.0}, {37.0, 98.6}};
    for (const Point& p : fahrenheit) {
        EXPECT_NEAR(type->toDisplay(p.celsius), p.shown, 1e-9) << p.celsius;
        // fromDisplay must undo toDisplay, subtracting the addend before dividing: (98.6 - 32) /
        // 1.8 = 37.
        EXPECT_NEAR(type->fromDisplay(p.shown), p.celsius, 1e-9) << p.shown;
    }
    EXPECT_EQ(type->fromDisplay(32.0), 0.0);
    ASSERT_EQ(type->setDisplayUnit("K"), 1);
    EXPECT_NEAR(type->toDisplay(0.0), 273.15, 1e-9);
    EXPECT_NEAR(type->fromDisplay(77.0), -196.15, 1e-9);

    // The base unit itself: 1 and 0, whatever its own values in the series.
    ASSERT_EQ(type->calc_mult_add(m, a, DEG "C"), 1);
    EXPECT_EQ(m, 1.0);
    EXPECT_EQ(a, 0.0);
}

TEST_F(UnitTest, ConversionTextsTellWhatOneBaseUnitIs)
{
    BVVarTypeDouble* type = celsiusType("UT_T_TEXT", "UT_TEMP_TEXT");
    // The text converts the value 1 with the addend included, 1.8 + 32 = 33.8, so for temperatures
    // it is not a bare factor. Three significant digits are shown, which turns 274.15 K into 274.
    EXPECT_STREQ(type->getConversionText(DEG "F"), "1 " DEG "C = 33.8 " DEG "F");
    EXPECT_STREQ(type->getConversionText("K"), "1 " DEG "C = 274 K");

    BVUnitSeries* pressure = new BVUnitSeries("UT_PRES", "Pa");
    pressure->addUnit("kPa", 1e-3, 0.0);
    pressure->addUnit("bar", 1e-5, 0.0);
    pressure->addUnit("psi", 1.0 / 6894.757, 0.0);
    BVVarTypeDouble* pres = BVVarTypeDouble::create("UT_T_PRES", "Pressure", "bar", "cross", "UT_PRES");
    // Both units are relative to Pa, so the factor is 1e-3 / 1e-5 = 100.
    EXPECT_STREQ(pres->getConversionText("kPa"), "1 bar = 100 kPa");
    EXPECT_STREQ(pres->getConversionText("psi"), "1 bar = 14.5 psi");

    RecordCount records;
    double m = 7.0, a = 3.0;
    EXPECT_EQ(pres->calc_mult_add(m, a, "atm"), 0);
    EXPECT_EQ(m, 7.0);
    EXPECT_EQ(a, 3.0);
    // For an unknown unit the returned text carries the error message itself, so a caller always
    // has something to show.
    EXPECT_STREQ(pres->getConversionText("atm"), "Unit not in series (UT_T_PRES): atm");
    EXPECT_EQ(records.warnings(), 2);
    EXPECT_NE(log.contents().find("method=calc_mult_add\n  Unknown unit: atm"), std::string::npos);
}

TEST_F(UnitTest, AUnitNamedTwiceCountsAtItsLastPlaceInConversions)
{
    BVUnitSeries* series = new BVUnitSeries("UT_DUP_UNITS", "m");
    series->addUnit("x", 2.0, 0.0);
    series->addUnit("x", 4.0, 0.0);
    BVVarTypeDouble* type = BVVarTypeDouble::create("UT_T_DUP", "Dup", "m", "thru", "UT_DUP_UNITS");
    double m = 0, a = 0;
    // Here the last entry of the name wins, 4.0, whereas getUnitValues on a series answers with
    // the first. The two disagree only for a series with repeated names.
    ASSERT_EQ(type->calc_mult_add(m, a, "x"), 1);
    EXPECT_EQ(m, 4.0);
}

TEST_F(UnitTest, ABaseUnitOutsideTheSeriesIsAnInternalError)
{
    BVUnitSeries* series = new BVUnitSeries("UT_NO_BASE", "m");
    series->addUnit("mm", 1000.0, 0.0);
    // Creation accepts a base unit that the series lacks. The error shows up when a conversion is
    // calculated, because there is no entry for yd to relate mm to.
    BVVarTypeDouble* type = BVVarTypeDouble::create("UT_T_NO_BASE", "Length", "yd", "thru", "UT_NO_BASE");
    RecordCount records;
    double m = 9.0, a = 9.0;
    EXPECT_EQ(type->calc_mult_add(m, a, "mm"), 0);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("Internal error 1: Unknown base unit: yd"), std::string::npos);
    EXPECT_EQ(m, 9.0);
    // Choosing a display unit then keeps the former conversion.
    EXPECT_EQ(type->setDisplayUnit("mm"), 0);
    EXPECT_STREQ(type->getUnit(), "mm");
    EXPECT_EQ(type->toDisplay(2.0), 2.0);
}

TEST_F(UnitTest, ATypeOfAnUnknownSeriesIsMadeAndKnowsOnlyItsBaseUnit)
{
    RecordCount records;
    // An unknown series is logged as fatal, yet the type is returned and registered, with a null
    // series. Code that uses getSeries has to allow for that.
    BVVarTypeDouble* type =
        BVVarTypeDouble::create("UT_T_ORPHAN", "Orphan", "kg", "Thru", "UT_NO_SUCH_SERIES");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("method=BVVarTypeDouble::create\n  Unknown unit series: UT_NO_SUCH_SERIES"),
              std::string::npos);
    EXPECT_EQ(type->getSeries(), nullptr);
    EXPECT_EQ(type->getKind(), -1);  // a keyword with a capital letter
    EXPECT_EQ(BVVarTypeDouble::lookup("UT_T_ORPHAN"), type);

    // The base unit needs no series, since its conversion is 1 and 0. Any other unit fails and
    // leaves that identity in force, so 3.0 still shows as 3.0.
    EXPECT_EQ(type->setDisplayUnit("kg"), 1);
    EXPECT_STREQ(type->getConversionText("kg"), "1 kg = 1.00 kg");
    EXPECT_EQ(type->setDisplayUnit("lb"), 0);
    EXPECT_EQ(type->toDisplay(3.0), 3.0);
}

TEST_F(UnitTest, KindKeywordsAndTheDoubleTypeRegistry)
{
    struct Case {
        const char* keyword;
        int kind;
    };
    // Keywords are matched with their case; an empty or null keyword gives -1, the same as an
    // unknown one.
    const Case cases[] = {{"thru", 0}, {"cross", 1}, {"delta", 2}, {"Thru", -1}, {"", -1}, {nullptr, -1}};
    for (const Case& c : cases) EXPECT_EQ(BVVarTypeDouble::parseKind(c.keyword), c.kind);
    EXPECT_STREQ(BVVarTypeDouble::getKindKeyword(2), "delta");
    EXPECT_EQ(BVVarTypeDouble::getKindKeyword(3), nullptr);

    BVVarType::createBuiltinTypes();
    EXPECT_EQ(BVVarTypeDouble::lookup("T_DOUBLE"), nullptr);
    EXPECT_EQ(BVVarTypeDouble::lookup("UT_NOT_A_TYPE"), nullptr);
    new BVUnitSeries("UT_ORDER", "s");
    BVVarTypeDouble* a = BVVarTypeDouble::create("UT_T_ORDER_A", "A", "s", "delta", "UT_ORDER");
    BVVarTypeDouble* b = BVVarTypeDouble::create("UT_T_ORDER_B", "B", "s", "delta", "UT_ORDER");
    BVHashList<BVVarTypeDouble>& doubles = BVVarTypeDouble::getRegistry();
    // Counted from the end because types made by other tests of the process may already be in the
    // list; new ones are appended in order of creation.
    EXPECT_EQ(doubles[doubles.count() - 2], a);
    EXPECT_EQ(doubles[doubles.count() - 1], b);
    EXPECT_EQ(BVVarType::getRegistry().find("UT_T_ORDER_A"), a);
    EXPECT_STREQ(a->getDefaultText(), "A");  // the label is the type's description
}

TEST_F(UnitTest, ResolutionGivesFourSignificantDigitsInTheDisplayUnit)
{
    BVUnitSeries* series = new BVUnitSeries("UT_RES", "m");
    series->addUnit("mm", 1000.0, 0.0);
    BVVarTypeDouble* type = BVVarTypeDouble::create("UT_T_RES", "Length", "m", "thru", "UT_RES");
    struct Case {
        double resolution;
        int precision;
    };
    // The precision is 3 - floor(log10(resolution)): 0.01 gives 3 + 2 = 5, and 0.00999, just below
    // that power of ten, gives 6. Zero, negative and NaN resolutions give -1, meaning no
    // precision.
    const Case cases[] = {{0.01, 5}, {0.5, 4},  {1.0, 3},          {1000.0, 0},
                          {-1.0, -1}, {0.0, -1}, {std::nan(""), -1}, {0.00999, 6}};
    for (const Case& c : cases) {
        type->setResolution(c.resolution);
        EXPECT_EQ(type->getPrecision(), c.precision) << c.resolution;
    }
    type->setResolution(0.01);
    // The resolution stays in the base unit, and the precision is worked out again for the display
    // unit: 10 mm gives 3 - 1 = 2 decimals.
    ASSERT_EQ(type->setDisplayUnit("mm"), 1);
    EXPECT_EQ(type->getPrecision(), 2);  // 0.01 m is 10 mm
    EXPECT_EQ(type->getResolution(), 0.01);
    EXPECT_STREQ(type->getDisplayText(1.23456), "1234.56");
    EXPECT_STREQ(type->getDisplayText(0.0), "0.00");

    // Without a precision the display text chooses its own decimals.
    type->setResolution(-1.0);
    EXPECT_STREQ(type->getDisplayText(1.23456), utilDoubleToText(1234.56));
    // The formula would give 3 - 6 = -3, which is held at 0. For the display text 0 acts like no
    // precision: 12.3456 keeps its decimals.
    type->setResolution(1000.0);  // 1e6 mm: precision 0
    EXPECT_EQ(type->getPrecision(), 0);
    EXPECT_STREQ(type->getDisplayText(0.0123456), utilDoubleToText(12.3456));

    // A fine resolution and a huge value: the whole text, 301 digits and 290
    // decimals, far beyond a short buffer.
    type->setResolution(1e-290);
    // 1e-290 m is 1e-287 mm, so 3 + 287 = 290 decimals; 1e297 m is 1e300 mm, a one followed by 300
    // zeros.
    ASSERT_EQ(type->getPrecision(), 290);
    const std::string huge = type->getDisplayText(1e297);
    EXPECT_EQ(huge.size(), 301u + 1u + 290u);
    EXPECT_EQ(huge.compare(0, 4, "1000"), 0);
}

// The order of members matters: directories needs the path of root, and scope points to
// directories. Destruction runs in reverse, so scope ends before what it points to.
class UnitSheetTest : public UnitTest {
protected:
    TempDir root;
    FakeDirectoryService directories{root.path()};
    ScopedDirectories scope{&directories};
};

TEST_F(UnitSheetTest, SeriesAreReadFromASheetOfUnitDefinitions)
{
    BVFil::setDirectory(1, VELOMAR_TEST_DATA_DIR);
    std::unique_ptr<BVFil> kind(new BVFil("UT_FILE_UNITS", 1, "unitdefs", ".dba", "Unit definitions"));
    BVSTable sheet("unitdefs");
    sheet.readTabDelimited(kind.get());
    ASSERT_EQ(sheet.lineCount(), 8);

    RecordCount records;
    // Standard output is captured because the loader prints the tokens of a line that is too
    // short, besides logging it.
    const std::string out = capturedStdout([&] { BVUnitSeries::loadFromSheet(sheet); });
    // Bad lines do not stop the loading. The log shows a unit before any series, a line lacking
    // its third token and a multiplier that is no number.
    EXPECT_EQ(records.fatals(), 3);
    const std::string written = log.contents();
    EXPECT_NE(written.find("Unitsystem not defined, line=2, unit=inch"), std::string::npos);
    EXPECT_NE(written.find("Needs 3 tokens a line (ft 3.28084 )"), std::string::npos);
    EXPECT_NE(written.find("Bad multiplier: psi(abc,0)"), std::string::npos);
    EXPECT_NE(out.find("Size=2\n  Token0=ft\n  Token1=3.28084\n"), std::string::npos);

    BVUnitSeries* length = BVUnitSeries::lookup("LENGTH_LS");
    ASSERT_NE(length, nullptr);
    ASSERT_EQ(length->getUnitCount(), 3);  // m, mm (past the empty cell), km
    EXPECT_STREQ(length->getUnitName(1), "mm");
    EXPECT_EQ(length->getMultiplier(1), 1000.0);
    EXPECT_STREQ(length->getUnitName(2), "km");
    EXPECT_EQ(length->getMultiplier(2), 0.001);
    EXPECT_EQ(length->getAddend(2), 0.0);

    BVUnitSeries* pressure = BVUnitSeries::lookup("PRES_LS");
    ASSERT_NE(pressure, nullptr);
    // The psi line is reported but still adds its unit, so the count is 2; the ft line adds none.
    ASSERT_EQ(pressure->getUnitCount(), 2);
    // The bad multiplier is used as the conversion returned it.
    EXPECT_EQ(pressure->getMultiplier(1), UTIL_DOUBLE_LIMIT);

    // Reading the same definitions again reports the series as defined.
    RecordCount again;
    capturedStdout([&] { BVUnitSeries::loadFromSheet(sheet); });
    EXPECT_NE(log.contents().find("Already defined: LENGTH_LS"), std::string::npos);
    // The repeated load must not replace the object, since types and callers hold pointers to it.
    EXPECT_EQ(BVUnitSeries::lookup("LENGTH_LS"), length);
}

} // namespace

// The series built into the program, checked against independent unit
// facts: 25 degC is 298.15 K and 77 F, one atmosphere is 0 bar(g), 1 m3/h of
// water is 0.2778 L/s, 1 cP is 1e-3 Pa s.
TEST(BuiltinUnitSeries, TwentySeriesWithTheirConversions)
{
    BVUnitSeries::createBuiltinSeries();
    BVUnitSeries::createBuiltinSeries();  // a second call changes nothing
    const char* names[] = {"TEMP", "VALUE", "TEMP_DIFF", "PRESSURE", "GAUGE_PRESSURE",
                           "PRESSURE_DIFF", "LENGTH", "AREA", "VOLUME", "POWER", "VELOCITY",
                           "VOLUMEFLOW", "KVFLOW", "MASSFLOW", "FJAERKONST", "ANGLE", "ENTHALPY",
                           "DENSITY", "ROTATION", "DYNVISC"};
    // Sums the units beyond the base unit of each series. Adding or removing a built-in unit
    // changes the expected 60.
    int further = 0;
    for (const char* n : names) {
        BVUnitSeries* s = BVUnitSeries::lookup(n);
        ASSERT_NE(s, nullptr) << n;
        further += s->getUnitCount() - 1;
    }
    EXPECT_EQ(further, 60);
    EXPECT_STREQ(BVUnitSeries::lookup("PRESSURE")->getBaseUnit(), "PA");

    struct Case {
        const char* series;
        const char* unit;
        double base, shown, tol;
    } cases[] = {
        {"TEMP", "\xB0" "C", 298.15, 25.0, 1e-9},
        {"TEMP", "\xB0" "F", 298.15, 77.0, 1e-9},
        {"TEMP_DIFF", "\xB0" "F", 10.0, 18.0, 1e-9},
        {"GAUGE_PRESSURE", "bar(g)", 101325.0, 0.0, 1e-9},
        {"PRESSURE", "bar", 101325.0, 1.01325, 1e-12},
        {"VOLUMEFLOW", "L/s", 1.0 / 3600.0, 0.2777778, 1e-6},
        {"DYNVISC", "cp", 1e-3, 1.0, 1e-12},
        {"MASSFLOW", "kg/h", 1.0, 3600.0, 1e-9},
        {"LENGTH", "in", 0.0254, 1.0, 1e-8},
    };
    for (const Case& c : cases) {
        double m = 0, a = 0;
        ASSERT_EQ(BVUnitSeries::lookup(c.series)->getUnitValues(c.unit, m, a), 1) << c.unit;
        // Applies the series' values directly, without a type, so base is in the series' own first
        // unit. For TEMP_DIFF 10 * 1.8 = 18 with no offset, while for bar(g) the addend has to
        // cancel 1.01325.
        EXPECT_NEAR(c.base * m + a, c.shown, c.tol) << c.series << " " << c.unit;
    }
}
