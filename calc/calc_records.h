#pragma once
// The calculation engine's global records: the system state of the current
// calculation, the line's component records with their fluid states, and
// the error and warning words of every line element.
//
// Engine units: bar absolute, degC, kJ/kg, kg/h, kW, mm for diameters, m
// for lengths, m/s, kg/m3, Pa s, kg/(s m2), kv in m3/h, areas in mm2.
// A double at or below -1e30 means "no value" (is_defined).

#include <array>
#include <string>

// ---- the undefined marker ------------------------------------------------------

// At or below this a double holds no value.
constexpr double CALC_UNDEFINED_LIMIT = -1e30;
// What the structure getter answers for a variable that holds no value.
constexpr double CALC_NO_VALUE = -1.1e30;
// What a failed property call or correlation answers.
constexpr double CALC_FAILURE_VALUE = -1.23e30;

// ---- element kinds (LineComponent::typ) ---------------------------------------

constexpr int COMP_VALVE = 1;
constexpr int COMP_BEND = 2;
constexpr int COMP_FITTING_UP = 3;
constexpr int COMP_FITTING_DOWN = 4;  // downward fitting or reducer
constexpr int COMP_TUBE_HORIZONTAL = 5;
constexpr int COMP_TUBE_UP = 6;
constexpr int COMP_TUBE_DOWN = 7;
// A typ of this or more marks the line's inlet (record 0).
constexpr int COMP_INLET_MIN = 8;

// Inlet codes of record 0.
constexpr int INLET_TWO_PHASE_RETURN = 10;   // wet suction; dry suction of dry expansion
constexpr int INLET_HOT_GAS = 12;            // discharge
constexpr int INLET_SUBCOOLED_LIQUID = 14;   // liquid with gas
constexpr int INLET_PUMPED_LIQUID = 16;      // liquid without gas
constexpr int INLET_SUCTION_GAS = 18;        // dry suction
constexpr int INLET_PUMPED_LIQUID_DRY = 20;  // liquid without gas, dry expansion

// ---- error and warning bits (LineComponent::err) --------------------------------

constexpr int CALC_ERR_M_CHOKE = 0x1;
constexpr int CALC_ERR_FLASH = 0x2;
constexpr int CALC_ERR_LINE = 0x4;
constexpr int CALC_ERR_REFRIG = 0x8;
constexpr int CALC_ERR_T_LOW = 0x10;
constexpr int CALC_ERR_P_LOW = 0x20;
constexpr int CALC_ERR_DP_LOW = 0x40;
constexpr int CALC_ERR_KV_LOW = 0x80;
constexpr int CALC_ERR_P_P_EVAP = 0x100;
constexpr int CALC_ERR_T_HIGH = 0x200;
constexpr int CALC_ERR_P_HIGH = 0x400;
constexpr int CALC_ERR_DP_HIGH = 0x800;
constexpr int CALC_ERR_NO_CALC = 0x1000;
constexpr int CALC_WARN_VEL_LOW = 0x2000;
constexpr int CALC_WARN_VEL_HIGH = 0x4000;
constexpr int CALC_WARN_DIFF_SIZE = 0x8000;
// Set by the line march with CALC_ERR_M_CHOKE on an element without result.
constexpr int CALC_ERR_NO_CALC_MARK = 0x20000;

constexpr int CALC_ERROR_MASK = 0x1fff;
constexpr int CALC_WARNING_MASK = 0x3e000;

// Property-range bits (LineComponent::err_refrig), same values as the
// temperature and pressure error bits.
constexpr int CALC_LIB_T_LOW = 0x10;
constexpr int CALC_LIB_P_LOW = 0x20;
constexpr int CALC_LIB_T_HIGH = 0x200;
constexpr int CALC_LIB_P_HIGH = 0x400;
constexpr int CALC_LIB_RANGE_MASK = 0x630;

// A bit with the text key under which the application reports it.
struct CalcFlagKey {
  int bit;
  const char* key;
};
// The error and warning bits in the order the component list shows them.
constexpr int CALC_ERR_KEY_COUNT = 15;
extern const CalcFlagKey calc_err_keys[CALC_ERR_KEY_COUNT];
// The property-range bits and their keys.
constexpr int CALC_LIB_KEY_COUNT = 4;
extern const CalcFlagKey calc_lib_keys[CALC_LIB_KEY_COUNT];

// ---- records ----------------------------------------------------------------------

// The refrigerant at one point.
struct FluidState {
  double h = 0;    // enthalpy, kJ/kg
  double p = 0;    // pressure, bar absolute
  double t = 0;    // temperature, degC
  double x = 0;    // vapour fraction, 0 liquid .. 1 vapour
  double rho = 0;  // density, kg/m3
  double dv = 0;   // dynamic viscosity, Pa s
  double vel = 0;  // velocity, m/s
};

// Room of the record array: record 0 is the inlet, the line march writes the
// inlet state of the record after the last component, so a line holds at
// most CALC_MAX_LINE_COMPONENTS components.
constexpr int CALC_RECORD_ROOM = 100;
constexpr int CALC_MAX_LINE_COMPONENTS = CALC_RECORD_ROOM - 2;
// Lengths the result texts are held to (with the terminator, as shown).
constexpr int CALC_INFO_SIZE = 200;
constexpr int CALC_TEXT_FIELD_SIZE = 20;

// One element of the line.
struct LineComponent {
  int typ = 0;           // element kind (COMP_...), or an inlet code on record 0
  std::string kompid;    // KOMPID of the component's structure
  std::string type_id;   // TYPEID of the component's structure
  int dn = 0;            // nominal size number of a valve
  double maxdp = 0, mindp = 0;   // allowed pressure drop, bar
  double maxp = 0, minp = 0;     // allowed pressure, bar gauge
  double maxt = 0, mint = 0;     // allowed medium temperature, degC
  double maxta = 0, minta = 0;   // allowed ambient temperature, degC
  double kvmin = 0, kvmax = 0;   // m3/h
  double dp0 = 0, dp100 = 0;     // ends of the valve characteristic, bar
  double k = 0, k1 = 0, k2 = 0, k3 = 0, k4 = 0, k5 = 0;  // characteristic polynomial
  double kl = 0, kts = 0, kvs = 0, khg = 0;              // valve coefficients by medium
  double di = 0;                 // valve inner diameter, mm
  double smax = 0;               // largest lift, mm
  double ak = 0, af = 0, ah = 0, ae = 0;  // valve areas, mm2
  double cdf = 0, cdh = 0, cde = 0;       // discharge coefficients
  double keglenr = 0;            // cone number
  double maske = 0;              // mesh width, um
  double cfjed = 0;              // spring rate, N/mm
  double maxomdr = 0;            // largest number of spindle turns
  double opening = 0;            // given opening, %
  double dpopen = 0;             // opening pressure difference of a check valve, bar
  double kkontra = 0;            // check-valve factor
  std::string spring_type;       // SPRING_TYPE ("SOFT", "HARD", ...)
  std::string sp_turn;           // spindle-turn text
  double kvx_pmax = 0;
  double kvx_offset = 0;
  double dia = 0;                // inner diameter used by the calculation, mm
  double dn1 = 0;                // nominal size as a number
  double dn2 = 0;                // outlet nominal size of a fitting
  double len = 0;                // length, m
  double rad_do = 0;             // bend radius or outlet inner diameter, mm
  double angle = 0;              // bend angle, degrees
  double kji = 0;                // loss coefficient
  double kv = 0;                 // flow coefficient, m3/h
  double mflux = 0;              // kg/(s m2)
  double dp = 0;                 // pressure drop, bar, positive for a loss
  double maxrec = 0;             // valve load, % of capacity
  double q_minrec = 0;
  double vel_minload = 0;        // m/s
  int err = 0;                   // error and warning bits
  int err_refrig = 0;            // property-range bits of the outlet state
  int nocalc = 0;                // 1 when the calculation was abandoned
  std::string info;              // information text (at most CALC_INFO_SIZE - 1 characters)
  FluidState in;
  FluidState out;
  int sf_fits = 0;               // safety task: flow area ah exceeds the required one
  double sf_area_min = 0;        // safety task: required flow area, mm2
  int variant = 0;               // variant index 0..6 for the plant type and line
};

// The number of reference points of the cycle.
constexpr int CALC_POINT_COUNT = 20;

// The inputs and derived system quantities of the current calculation.
struct SystemState {
  int task = 0;          // 0 none, 1 series, 2 single, 3 safety
  int sys = 0;           // plant type: 0 none, 1 dry expansion, 2 pump circulation, 3 gravity
  int line = 0;          // 0 none, 1 .. 9
  int rmed = 0;          // refrigerant number of the selected refrigerant
  int recdn = 0;         // recommended nominal size (left 0)
  int flag_mq = 0;       // 1: mass flows given, 0: evaporator capacity given
  int flag_tp_evap = 0;  // 1: evaporating pressure given
  int flag_tp_cond = 0;  // 1: condensing pressure given
  int cva = 0;           // single-task basis: 0 velocity, 1 size, 2 pressure drop
  double nline = 0;      // flow multiplier of the line
  double ncirc = 0;      // circulation ratio
  double nmult = 0;      // line multiplication ratio
  double m_line = 0;     // kg/h
  double m_compr = 0;    // kg/h
  double m_evap = 0;     // kg/h
  double q_evap = 0;     // kW
  double t_evap = 0;     // degC
  double p_evap = 0;     // bar
  double t_cond = 0;     // degC
  double p_cond = 0;     // bar
  double dt_scool = 0;   // K
  double dt_sheat = 0;   // K
  double dt_evap = 0;    // K
  double dp_pump = 0;    // bar
  double dh_circ = 0;    // m
  double t_hotgas = 0;   // degC
  double dh_evap = 0;    // kJ/kg
  double rec_vel = 0;    // m/s
  double rec_size = 0;   // mm
  double base_dp = 0;    // bar
  double base_vel = 0;   // m/s
  double base_size = 0;  // mm or nominal size number
  double base_opening = 0;  // %
  std::array<double, CALC_POINT_COUNT> pts{};  // reference points of the cycle
  int ncomp = 0;         // records in use, record 0 included
};

// Values of the previous calculation, kept for change detection.
struct CalcChangeCopies {
  int task = 0;
  int sys = 0;
  int line = 0;
  int rmed = 0;
  double t_evap = 0;
  double p_evap = 0;
  double t_cond = 0;
  double p_cond = 0;
};

// Change-mask bits selecting the change copies.
constexpr int CHANGE_TASK = 1;
constexpr int CHANGE_SYS = 2;
constexpr int CHANGE_LINE = 4;
constexpr int CHANGE_RMED = 8;
constexpr int CHANGE_T_EVAP = 16;
constexpr int CHANGE_P_EVAP = 32;
constexpr int CHANGE_T_COND = 64;
constexpr int CHANGE_P_COND = 128;

// ---- the global records --------------------------------------------------------------

extern SystemState calc_sys;
extern LineComponent calc_comp[CALC_RECORD_ROOM];
extern CalcChangeCopies calc_prev;
// 1: regulating valves use their given opening; 0 (single task on
// pressure-drop basis): they compute it from the kv they need.
extern int use_given_opening;

// Clears every record and sets ncomp to 0.
void calc_clear_records();
// Record i, or null when i lies outside the record array.
LineComponent* calc_record(int i);
// 1 when a line of `listed` components fits the record array. Otherwise
// writes a warning record naming the count and the room, and returns 0: the
// line must then not be built.
int calc_line_fits(int listed);

// ---- flag words --------------------------------------------------------------------

// 1 when flags and mask share a bit; a mask of 0 stands for all bits.
int flag_test(int flags, int mask);
int flag_or(int flags, int bits);
// Adds bits to the record's err and returns the new word.
int comp_flag_set(LineComponent* rec, int bits);
// As comp_flag_set, but only when the limit that was tested is defined.
int comp_flag_set_if_defined(LineComponent* rec, int bits, double limit);
// 1 when err or err_refrig shares a bit with mask (0: all bits).
int comp_any_flag(const LineComponent* rec, int mask);
// err_refrig masked with the four property-range bits.
int comp_lib_flags(const LineComponent* rec);
// 1.0, doubled for each limit bit set (0x10, 0x200, 0x20, 0x400, 0x40, 0x800, 0x80).
double limit_error_factor(int flags);
// 1 for the line's inlet record (typ 8 or more).
int comp_is_inlet(const LineComponent* rec);
// 1 when v holds a value (v > -1e30); a NaN holds none.
inline int is_defined(double v) { return v > CALC_UNDEFINED_LIMIT ? 1 : 0; }
double defined_or_zero(double v);
