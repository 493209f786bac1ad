/*
 * Makes the application's actions and double types from two constant tables and routes every fired
 * action to the handler object installed at that moment. A registered action holds only its id and
 * asks for the handlers when it fires, so handlers can be exchanged at any time without
 * registering again. The minimal handlers work on global variables found by path: they copy the
 * number out of a size text or swap which variable of a pair is given and which is calculated. The
 * pointer to the current handlers is the one piece of state that changes here.
 */
#include "app_actions.h"

#include <cstring>
#include <string>

#include "BVAction.h"
#include "BVVar.h"
#include "BVVarTypeDouble.h"

// The position of a row is its id: appInitActions turns the index into an AppActionId. Row 4,
// ACTION_FLAG_MQ, has to match APP_ACTION_FLAG_MQ = 4; a row moved without its enumerator would
// send the name to another action's handler.
const AppActionDef app_action_defs[APP_ACTION_COUNT] = {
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

// The degree sign and the C are separate literals because a hexadecimal escape takes in every hex
// digit that follows it: "\xB0C" would be read as one character code, not as two characters.
const AppVarTypeDef app_var_type_defs[APP_VAR_TYPE_COUNT] = {
    {"T_TEMP", "Temperature", "\xB0" "C", "cross", "TEMP"},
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

namespace {

// A local static is built at its first use, so the handlers are there even when asked for during
// static initialisation.
AppActionHandlers& minimalHandlers() {
  static AppActionHandlers minimal;
  return minimal;
}

// Answers a reference to the pointer itself, which lets app_set_action_handlers replace it.
AppActionHandlers*& currentHandlers() {
  static AppActionHandlers* current = &minimalHandlers();
  return current;
}

// A null text equals nothing, so an action fired without an argument takes the second branch of
// its switch.
bool textIs(const char* text, const char* expected) {
  return text && std::strcmp(text, expected) == 0;
}

// A size text without its first two characters ("DN50" -> "50"); the empty
// text for a missing text or one shorter than two characters.
const char* withoutPrefix(const char* text) {
  if (!text || std::strlen(text) < 2) return "";
  // The result points into the given text and lives no longer than it; "DN" gives its terminator,
  // the empty text.
  return text + 2;
}

void setValue(const char* path, const char* value) {
  if (BVVar* var = BVVar::lookupGlobal(path, 0)) var->setCValue(value);
}

// The one of a pair that the user gives is s_p, the other c_p.
void giveRoles(bool firstGiven, const char* first, const char* second) {
  BVVar::setRoleByName(first, firstGiven ? "s_p" : "c_p");
  BVVar::setRoleByName(second, firstGiven ? "c_p" : "s_p");
}

}  // namespace

AppActionHandlers::~AppActionHandlers() = default;

// Four groups of answers: the size copies and the role switches do their work and answer 0,
// ACTION_AT_EDIT answers 0 without doing anything, and the remaining ids answer
// APP_ACTION_NOT_BUILT.
int AppActionHandlers::handle(AppActionId id, const char* argument) {
  switch (id) {
    case APP_ACTION_SINGLE_DN: {
      // A value without a size ("-") gives the empty text; nothing is read
      // past the end of a short value.
      BVVar* dn = BVVar::lookupGlobal("SINGLEVAR.BASE_DN", 0);
      if (!dn) return 0;
      // Copied into a string, so that the number does not depend on the variable's own text while
      // the other variable is set.
      const std::string size = withoutPrefix(dn->getCValue());
      setValue("SINGLEVAR.BASE_SIZE", size.c_str());
      return 0;
    }
    case APP_ACTION_AT_EDIT:
      return 0;
    case APP_ACTION_FLAG_MQ: {
      // "MASSFLOW" makes M_COMPR and M_EVAP s_p and Q_EVAP c_p; any other text, or null, does the
      // reverse. Q_EVAP belongs to both pairs and gets the same role twice.
      const bool massFlowGiven = textIs(argument, "MASSFLOW");
      giveRoles(massFlowGiven, "GLOBVAR.M_COMPR", "GLOBVAR.Q_EVAP");
      giveRoles(massFlowGiven, "GLOBVAR.M_EVAP", "GLOBVAR.Q_EVAP");
      return 0;
    }
    case APP_ACTION_FLAG_TP_EVAP:
      giveRoles(textIs(argument, "TEMP"), "GLOBVAR.T_EVAP", "GLOBVAR.P_EVAP");
      return 0;
    case APP_ACTION_FLAG_TP_COND:
      giveRoles(textIs(argument, "TEMP"), "GLOBVAR.T_COND", "GLOBVAR.P_COND");
      return 0;
    case APP_ACTION_DESIGN_SIZE: {
      // "DN50" stores 50. The number is written before ACTION_ADAPT is fired, so that whatever
      // carries it out finds the new size; its answer is not passed on.
      const std::string size = withoutPrefix(argument);
      setValue("GLOBVAR.DESIGN_SIZE", size.c_str());
      BVAction::executeByName("ACTION_ADAPT", nullptr);
      return 0;
    }
    default:
      return APP_ACTION_NOT_BUILT;
  }
}

AppActionHandlers* app_action_handlers() { return currentHandlers(); }

void appSizesFollowTheirTexts() {
  // Only a text that names a size ("DN" and a number) gives one: the texts
  // that stand for none ("0", "-") leave the number as it is.
  const struct {
    const char* text;
    const char* number;
  } pairs[] = {{"GLOBVAR.DESIGN_SIZE_S", "GLOBVAR.DESIGN_SIZE"}, {"SINGLEVAR.BASE_DN", "SINGLEVAR.BASE_SIZE"}};
  for (const auto& pair : pairs) {
    BVVar* text = BVVar::lookupGlobal(pair.text, 0);
    BVVar* number = BVVar::lookupGlobal(pair.number, 0);
    // A missing text variable reads as the empty text, which fails the "DN" test below and leaves
    // the number alone.
    const char* value = text ? text->getCValue() : "";
    // "DN50" goes on with "50"; a bare "DN" is left out by the last condition. The skip of the
    // range check comes after this line, so that it is requested only when a value is really set.
    if (!number || std::strncmp(value, "DN", 2) != 0 || !*withoutPrefix(value)) continue;
    // "DN-9999", no standard size, is stored as the calculation stores it.
    BVVar::skipNextRangeCheck();
    number->setCValue(withoutPrefix(value));
  }
}

AppActionHandlers* app_set_action_handlers(AppActionHandlers* handlers) {
  // Read before the pointer is replaced. Only the pointer is kept, so the installed object must
  // outlive its use here; handing the answer back later restores the earlier handlers.
  AppActionHandlers* previous = currentHandlers();
  currentHandlers() = handlers ? handlers : &minimalHandlers();
  return previous;
}

void appInitActions() {
  for (int i = 0; i < APP_ACTION_COUNT; ++i) {
    const AppActionId id = static_cast<AppActionId>(i);
    // The registry keeps the actions for the program's run.
    new BVAction(app_action_defs[i].name, app_action_defs[i].label,
                 [id](const char* argument) { return app_action_handlers()->handle(id, argument); });
  }
}

void appInitVarTypes() {
  for (const AppVarTypeDef& def : app_var_type_defs)
    BVVarTypeDouble::create(def.name, def.label, def.stored_unit, def.kind, def.series);
}

void appUnitsLoaded() {}
