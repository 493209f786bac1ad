#pragma once
// The application's vocabulary, first half: its 26 named actions and its 19
// unit-aware double types, made once at start-up (appInitActions before the
// unit series, appInitVarTypes after them and before the structure
// descriptions that name the types).
//
// The actions' handlers belong to the application pages. Until those exist,
// each registered action hands its argument to AppActionHandlers, whose
// minimal implementation carries out the handlers that need nothing but the
// global variables (the role switches of the operating data, the design-size
// and connection-size copies) and answers APP_ACTION_NOT_BUILT for the rest.
// The pages install their own handlers through app_set_action_handlers.

// Position of each application action in registration order.
enum AppActionId {
  APP_ACTION_SINGLE_DN = 0,
  APP_ACTION_AT_EDIT,
  APP_ACTION_KEY_GROUP,
  APP_ACTION_KEY_TASK,
  APP_ACTION_FLAG_MQ,
  APP_ACTION_FLAG_TP_EVAP,
  APP_ACTION_FLAG_TP_COND,
  APP_ACTION_TOGGLE_REPORT_PAGE,
  APP_ACTION_PRINT_QUORVEL,
  APP_ACTION_TOUCHSIM,
  APP_ACTION_REPORT,
  APP_ACTION_SET_SNGLTY,
  APP_ACTION_DELETE_MODEL,
  APP_ACTION_EDIT_MODEL,
  APP_ACTION_ACCEPT_MODEL,
  APP_ACTION_ADAPT,
  APP_ACTION_DESIGN_SIZE,
  APP_ACTION_CANCEL_MODEL,
  APP_ACTION_UPDATE_MODEL,
  APP_ACTION_SELECT_LINE,
  APP_ACTION_SELECT_SYSTEM,
  APP_ACTION_SELECT_TASK,
  APP_ACTION_RESET_SYSTEM,
  APP_ACTION_GOTO_TASK,
  APP_ACTION_PAGESELECT_PREFERENCES,
  APP_ACTION_RADIO_SINGLE,
  APP_ACTION_COUNT
};

struct AppActionDef {
  const char* name;   // registered name, also the key of its label text
  const char* label;  // default label
};
// The actions in registration order, indexed by AppActionId.
extern const AppActionDef app_action_defs[APP_ACTION_COUNT];

struct AppVarTypeDef {
  const char* name;
  const char* label;
  const char* stored_unit;  // the unit the engine reads and writes
  const char* kind;         // "thru", "cross" or "delta"
  const char* series;       // unit series
};
constexpr int APP_VAR_TYPE_COUNT = 19;
// The unit-aware double types in creation order.
extern const AppVarTypeDef app_var_type_defs[APP_VAR_TYPE_COUNT];

// Registers the 26 actions in their order. Runs once at start-up.
void appInitActions();
// Creates the 19 unit-aware double types in their order; the unit series
// must exist. Runs once at start-up.
void appInitVarTypes();
// Called once after the unit-system table has been read and before the
// preference file; the application needs nothing there.
void appUnitsLoaded();

// What a handler answers when the application pages that carry it out are
// not part of the program yet.
constexpr int APP_ACTION_NOT_BUILT = -1;

// The handlers of the application actions. The base class is the minimal
// implementation used until the application pages install theirs.
class AppActionHandlers {
 public:
  virtual ~AppActionHandlers();
  // Carries out the action with the argument text of whatever fired it (may
  // be null); answers the handler's result.
  virtual int handle(AppActionId id, const char* argument);
};

// The design size and the single task's connection size as numbers follow
// their texts (GLOBVAR.DESIGN_SIZE from GLOBVAR.DESIGN_SIZE_S,
// SINGLEVAR.BASE_SIZE from SINGLEVAR.BASE_DN, each text after its "DN"), as
// their change actions make them follow an edited text; nothing is adapted.
// A project just read is made consistent so, whatever order its lines had.
void appSizesFollowTheirTexts();

// The handlers in use; never null (the minimal ones until others are set).
AppActionHandlers* app_action_handlers();
// Installs handlers (null restores the minimal ones); returns the previous
// ones. The caller keeps ownership.
AppActionHandlers* app_set_action_handlers(AppActionHandlers* handlers);
