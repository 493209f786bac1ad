// The application's actions and unit types after start-up.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "BVAction.h"
#include "BVActionDispatch.h"
#include "BVMLing.h"
#include "BVUnitSeries.h"
#include "BVVarTypeDouble.h"
#include "app_actions.h"
#include "vocab_test_support.h"

namespace {

// One expected action. The position of a row counts as well as its texts: the order test compares
// row i with app_action_defs[i], so a new action must go into kActions at the place it takes in
// that table.
struct ActionRow {
  const char* name;
  const char* label;
};

// The 26 actions in registration order, with their default labels.
const ActionRow kActions[] = {
    {"ACTION_SINGLE_DN", "Connection"},
    {"ACTION_AT_EDIT", "Predefined, optional"},
    {"ACTION_KEY_GROUP", "At Group selection"},
    {"ACTION_KEY_TASK", "At Task selection"},
    {"ACTION_FLAG_MQ", "Flag_MQ"},
    {"ACTION_FLAG_TP_EVAP", "Flag_TP_EVAP"},
    {"ACTION_FLAG_TP_COND", "Flag_TP_COND"},
    {"ACTION_TOGGLE_REPORT_PAGE", "Circulate page"},
    {"ACTION_PRINT_QUORVEL", "Print"},
    {"ACTION_TOUCHSIM", "Calculate"},
    {"ACTION_REPORT", "Results"},
    {"ACTION_SET_SNGLTY", "Select model type"},
    {"ACTION_DELETE_MODEL", "Delete model"},
    {"ACTION_EDIT_MODEL", "Edit model"},
    {"ACTION_ACCEPT_MODEL", "Ok"},
    {"ACTION_ADAPT", "Adapt"},
    {"ACTION_DESIGN_SIZE", "Design"},
    {"ACTION_CANCEL_MODEL", "Cancel"},
    {"ACTION_UPDATE_MODEL", "Update"},
    {"ACTION_SELECT_LINE", "Select line"},
    {"ACTION_SELECT_SYSTEM", "Select system"},
    {"ACTION_SELECT_TASK", "Select task"},
    {"ACTION_RESET_SYSTEM", "Reset system"},
    {"ACTION_GOTO_TASK", "Go to task"},
    {"ACTION_PAGESELECT_PREFERENCES", "Preferences"},
    {"ACTION_RADIO_SINGLE", "Based on"},
};

// Records what the actions hand to the handlers.
class FakeHandlers : public AppActionHandlers {
 public:
  // A null argument is recorded as "(null)", because building a std::string from a null pointer is
  // undefined behaviour. The marker also keeps null apart from an empty argument, so the test can
  // tell that executeByName passes null on unchanged.
  int handle(AppActionId id, const char* argument) override {
    calls.push_back({id, argument ? argument : "(null)"});
    // The tests expect this 42 back from executeByName, which shows that the handler's return
    // value reaches the caller.
    return 42;
  }
  // Calls in the order they arrive, each with a copy of its argument, so the entries stay valid
  // after the caller's text is gone.
  std::vector<std::pair<AppActionId, std::string>> calls;
};

}  // namespace

class AppActionsTest : public VocabTest {};

TEST_F(AppActionsTest, EveryActionIsRegisteredInOrderWithItsLabel) {
  // Must hold before the loop starts: the loop runs to APP_ACTION_COUNT and indexes kActions with
  // the same i, so a shorter table would be read past its end.
  ASSERT_EQ(static_cast<int>(std::size(kActions)), APP_ACTION_COUNT);
  for (int i = 0; i < APP_ACTION_COUNT; ++i) {
    SCOPED_TRACE(kActions[i].name);
    EXPECT_STREQ(app_action_defs[i].name, kActions[i].name);
    // The line above checks the definition table by position; this lookup checks that the same
    // name was also registered with BVAction.
    BVAction* action = BVAction::lookup(kActions[i].name);
    ASSERT_NE(action, nullptr);
    // A text read from a language sheet before the actions keeps its wording.
    const char* label = std::strcmp(kActions[i].name, "ACTION_REPORT") == 0 ? "Resultater"
                                                                             : kActions[i].label;
    EXPECT_STREQ(action->getLabel(), label);
  }
  EXPECT_EQ(BVAction::executeByName("ACTION_NO_SUCH_THING", "x"), BV_ACTION_UNKNOWN);
}

TEST_F(AppActionsTest, ActionsReachTheInstalledHandlersWithTheirArgument) {
  FakeHandlers fake;
  // The call returns the handlers that were installed before. They must be put back before the
  // test ends, since fake lives on the stack and the installed pointer would otherwise outlive it.
  AppActionHandlers* previous = app_set_action_handlers(&fake);
  EXPECT_EQ(BVAction::executeByName("ACTION_TOUCHSIM", "force"), 42);
  EXPECT_EQ(BVAction::executeByName("ACTION_RADIO_SINGLE", nullptr), 42);
  // Restored ahead of the ASSERT below, because a failing ASSERT returns from the test at once and
  // would leave the destroyed fake installed.
  app_set_action_handlers(previous);
  ASSERT_EQ(fake.calls.size(), 2u);
  EXPECT_EQ(fake.calls[0].first, APP_ACTION_TOUCHSIM);
  EXPECT_EQ(fake.calls[0].second, "force");
  EXPECT_EQ(fake.calls[1].first, APP_ACTION_RADIO_SINGLE);
  EXPECT_EQ(fake.calls[1].second, "(null)");

  // Back on the minimal handlers: the pages' actions say they are not built.
  EXPECT_EQ(BVAction::executeByName("ACTION_AT_EDIT", ""), 0);
  // The same name and argument gave 42 while the fake was installed, so the different result here
  // comes from the exchange of handlers alone.
  EXPECT_EQ(BVAction::executeByName("ACTION_TOUCHSIM", "force"), APP_ACTION_NOT_BUILT);
  EXPECT_EQ(BVAction::executeByName("ACTION_REPORT", "PAGE_REPORT"), APP_ACTION_NOT_BUILT);
}

namespace {

// One expected unit type. stored is the unit in which values are kept and in which the conversion
// rows further down give their stored number; series names the group of units the type can be
// shown in.
struct TypeRow {
  const char* name;
  const char* label;
  const char* stored;
  int kind;
  const char* series;
};

// The degree sign is the single byte 0xB0, and the C after it stands in a literal of its own: a
// hex escape takes in every hex digit that follows, and C is one. Rows are in creation order,
// which the test compares with the registry index.
const TypeRow kTypes[] = {
    {"T_TEMP", "Temperature", "\xB0" "C", BV_KIND_CROSS, "TEMP"},
    {"T_DTEMP", "Temp. diff.", "K", BV_KIND_DELTA, "TEMP_DIFF"},
    {"T_LENGTH", "Length", "m", BV_KIND_CROSS, "LENGTH"},
    {"T_AREA", "Area", "m2", BV_KIND_CROSS, "AREA"},
    {"T_VOLUME", "Volume", "m3", BV_KIND_CROSS, "VOLUME"},
    {"T_POWER", "Power", "kW", BV_KIND_THRU, "POWER"},
    {"T_PERCENT", "percent", "%", BV_KIND_CROSS, "VALUE"},
    {"T_OPRES", "Pressure rel.atm", "bar(g)", BV_KIND_CROSS, "GAUGE_PRESSURE"},
    {"T_PRES", "Pressure", "bar", BV_KIND_CROSS, "PRESSURE"},
    {"T_DPRES", "Pressure difference", "bar", BV_KIND_CROSS, "PRESSURE_DIFF"},
    {"T_VELOCITY", "Velocity", "m/s", BV_KIND_THRU, "VELOCITY"},
    {"T_MFL", "Mass flow rate", "kg/h", BV_KIND_THRU, "MASSFLOW"},
    {"T_VFL", "Volume flow rate", "m3/h", BV_KIND_THRU, "VOLUMEFLOW"},
    {"T_KVFLOW", "Kv/Cv flow rate", "m3/h", BV_KIND_THRU, "KVFLOW"},
    {"T_ENTHALPY", "Enthalpy", "J/kg", BV_KIND_CROSS, "ENTHALPY"},
    {"T_DENSITY", "Density", "kg/m3", BV_KIND_CROSS, "DENSITY"},
    {"T_DYNVISC", "Dyn. viscosity", "Pas", BV_KIND_CROSS, "DYNVISC"},
    {"T_FRACTION", "Fraction", "0-1", BV_KIND_CROSS, "VALUE"},
    {"T_ROTATION", "Rotation", "rpm", BV_KIND_CROSS, "ROTATION"},
};

}  // namespace

class AppVarTypesTest : public VocabTest {};

TEST_F(AppVarTypesTest, TypesAreCreatedInOrderWithStoredUnitKindAndSeries) {
  ASSERT_EQ(static_cast<int>(std::size(kTypes)), APP_VAR_TYPE_COUNT);
  // The unit-system table lists the types in creation order.
  auto& registry = BVVarTypeDouble::getRegistry();
  // Equal counts rule out an additional type behind the listed ones and keep getAt(i) within the
  // registry.
  ASSERT_EQ(registry.count(), APP_VAR_TYPE_COUNT);
  for (int i = 0; i < APP_VAR_TYPE_COUNT; ++i) {
    const TypeRow& row = kTypes[i];
    SCOPED_TRACE(row.name);
    BVVarTypeDouble* type = BVVarTypeDouble::lookup(row.name);
    ASSERT_NE(type, nullptr);
    // Compares pointers: the type found by name must be the very object at position i, not merely
    // one with equal texts.
    EXPECT_EQ(registry.getAt(i), type);
    EXPECT_STREQ(type->getDefaultText(), row.label);
    EXPECT_STREQ(type->getBaseUnit(), row.stored);
    EXPECT_EQ(type->getKind(), row.kind);
    ASSERT_NE(type->getSeries(), nullptr);
    EXPECT_STREQ(type->getSeries()->getName(), row.series);
    // Until a unit system is applied the stored unit is shown.
    EXPECT_STREQ(type->getUnit(), row.stored);
  }
}

namespace {

// One conversion fact. The type chooses the series in which the unit is looked up, so the same
// unit text can need different arithmetic: T_TEMP to Fahrenheit has an offset of 32, while T_DTEMP
// has none and turns 10 K into 18.
struct ConversionRow {
  const char* type;
  const char* unit;
  double stored;     // in the type's stored unit
  double shown;      // the same quantity in the unit (published conversions)
  double tolerance;  // relative, or absolute when shown is 0
};

// Independent conversion facts; the tolerances allow for the rounded factors
// of the unit series.
const ConversionRow kConversions[] = {
    {"T_TEMP", "\xB0" "F", 100.0, 212.0, 1e-9},
    {"T_TEMP", "\xB0" "F", -40.0, -40.0, 1e-9},
    {"T_TEMP", "K", 0.0, 273.15, 1e-9},
    {"T_TEMP", "R", 0.0, 491.67, 1e-9},
    {"T_DTEMP", "\xB0" "F", 10.0, 18.0, 1e-9},
    {"T_DTEMP", "\xB0" "C", 10.0, 10.0, 1e-9},
    {"T_LENGTH", "ft", 0.3048, 1.0, 1e-6},
    {"T_LENGTH", "mm", 1.0, 1000.0, 1e-9},
    {"T_AREA", "ft2", 0.09290304, 1.0, 1e-6},
    {"T_VOLUME", "liter", 1.0, 1000.0, 1e-9},
    {"T_VOLUME", "USgal", 0.003785411784, 1.0, 1e-5},
    {"T_POWER", "W", 1.0, 1000.0, 1e-9},
    {"T_POWER", "TR", 3.516853, 1.0, 2e-3},
    {"T_PERCENT", "0-1", 50.0, 0.5, 1e-9},
    {"T_FRACTION", "%", 0.25, 25.0, 1e-9},
    {"T_OPRES", "PA", 1.0, 201325.0, 1e-9},
    {"T_OPRES", "psi(g)", 1.0, 14.5038, 2e-3},
    {"T_PRES", "psi", 1.0, 14.5038, 2e-3},
    {"T_PRES", "atm", 1.01325, 1.0, 2e-4},
    {"T_DPRES", "PA", 0.5, 50000.0, 1e-9},
    {"T_VELOCITY", "km/h", 1.0, 3.6, 1e-9},
    {"T_VELOCITY", "mph", 0.44704, 1.0, 1e-6},
    {"T_MFL", "kg/s", 3600.0, 1.0, 1e-9},
    {"T_MFL", "lbm/s", 3600.0, 2.20462262, 1e-6},
    {"T_VFL", "L/s", 3.6, 1.0, 1e-9},
    {"T_VFL", "USgal/min", 1.0, 4.402868, 1e-5},
    {"T_KVFLOW", "m3/h", 12.5, 12.5, 1e-12},
    {"T_ENTHALPY", "kJ/kg", 1000.0, 1.0, 1e-12},
    {"T_DENSITY", "lbm/ft3", 16.01846, 1.0, 1e-3},
    {"T_DYNVISC", "cp", 0.001, 1.0, 1e-9},
    {"T_DYNVISC", "uPas", 1e-5, 10.0, 1e-9},
    {"T_ROTATION", "rev/s", 60.0, 1.0, 1e-6},
    {"T_ROTATION", "rad/s", 60.0, 2.0 * 3.14159265358979, 1e-6},
};

}  // namespace

TEST_F(AppVarTypesTest, StoredValuesConvertToTheUnitsOfTheirSeries) {
  for (const ConversionRow& row : kConversions) {
    SCOPED_TRACE(std::string(row.type) + " -> " + row.unit);
    BVVarTypeDouble* type = BVVarTypeDouble::lookup(row.type);
    ASSERT_NE(type, nullptr);
    double multiplier = 0, addend = 0;
    // A result of 1 means that the unit was found and both numbers were set. The ASSERT stops a
    // failed lookup from going on with the zeros they start with.
    ASSERT_EQ(type->calc_mult_add(multiplier, addend, row.unit), 1);
    // The multiplier applies first, then the addend in the shown unit. 100 degrees C gives 100 *
    // 1.8 + 32 = 212, and 1 bar(g) in PA gives 1 * 100000 + 101325 = 201325, which turns gauge
    // into absolute pressure.
    const double shown = row.stored * multiplier + addend;
    // A relative tolerance of an expected 0 would be 0 and demand an exact match, hence the
    // absolute one there. fabs keeps the allowance positive for the row that expects -40. For
    // 14.5038 with 2e-3 the allowance is about 0.029.
    const double allowed = row.shown == 0 ? row.tolerance : std::fabs(row.shown) * row.tolerance;
    EXPECT_NEAR(shown, row.shown, allowed);
  }
}
