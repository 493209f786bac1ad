#pragma once
// Refrigerant-property library: shared state words and the services that
// the property models use (error table, routine table and call stack, trace
// file, root finders, small text and number routines, refrigerant table).

#include <cstdio>
#include <cstring>
#include <string>

#include "hxlib.h"
#include "hxlib_routines.h"

// ---- library state words ---------------------------------------------------
extern int hxlibStatus;      // status word of the last public call; 0 = success
extern int hxlibErrorIndex;  // error-table row last raised; 0 = none recorded
extern int hxlibPanicLevel;  // 1: a recorded error blocks routine entry
extern int hxlibInputCheck;  // 1 = models check their argument ranges
extern int hxlibRoutineNo;   // public number of the last public routine
// The name of the last public routine: one of the library's static texts,
// held without a copy.
class HxRoutineName {
 public:
  HxRoutineName& operator=(const char* text) {
    text_ = text ? text : "";
    return *this;
  }
  const char* c_str() const { return text_; }
  operator const char*() const { return text_; }
  bool empty() const { return *text_ == '\0'; }
  void clear() { text_ = ""; }
  friend bool operator==(const HxRoutineName& a, const char* b) {
    return std::strcmp(a.text_, b ? b : "") == 0;
  }
  friend bool operator!=(const HxRoutineName& a, const char* b) { return !(a == b); }

 private:
  const char* text_ = "";
};
extern HxRoutineName hxlibRoutineName;
extern double hxlibErrorValue;        // returned by most failing functions

extern int hxlibTraceLevel;    // 0 off, 1 file open, 2 public calls traced
extern FILE* hxlibTraceFile;   // "hxlib.log" while the trace level is above 0
extern std::string hxlibOutputDir;  // directory of the trace file, initially "."

// ---- error table -----------------------------------------------------------
enum HxErrorRow {
  HXERR_OK = 0,
  HXERR_AVAIL = 1,
  HXERR_DIR = 2,
  HXERR_FILE = 3,
  HXERR_REFRIG = 4,
  HXERR_UNIT = 5,
  HXERR_LOW1 = 6,
  HXERR_HIGH1 = 7,
  HXERR_LOW2 = 8,
  HXERR_HIGH2 = 9,
  HXERR_LOW3 = 10,
  HXERR_HIGH3 = 11,
  HXERR_COUNT = 12
};

struct HxErrorDesc {
  int index;
  const char* name;
  int status;
  const char* text;
};
extern const HxErrorDesc ErrorTable[HXERR_COUNT];

// Records error row k and sets the status word to the row's status. A row
// outside the table is recorded as HXERR_AVAIL. Returns the status set.
int ErrorRaise(int k);
void ErrorReset();
int NoErrorPending();
int LastErrorIndex();
const char* ErrorText();
int SetPanicLevel(int n);
// Copies the name of public number n (or "") into out, bounded by size.
int RoutineNameOfNumber(int n, char* out, std::size_t size);
const char* RoutineNameOfNumber(int n);
// Text that R_Message shows for a status word ("" for unknown statuses).
const char* StatusText(int status);
// 1 when lo <= x <= hi; otherwise raises the range error of the argument
// called name (its position in the top frame's routine row) and returns 0.
int CheckRange(const char* name, double x, double lo, double hi);

// ---- routine table, call stack, trace ---------------------------------------
enum HxParamType {
  HXTYP_OTHER = 0,
  HXTYP_BOOL = 1,
  HXTYP_INT = 2,
  HXTYP_DOUBLE = 3,
  HXTYP_CHAR = 4
};

struct HxRoutineDesc {
  int id;
  const char* name;
  int nargs;
  int argtype[3];
  const char* argprefix[3];
  const char* argname[3];
};
extern const HxRoutineDesc RoutineTable[HXR_COUNT];
// Source position recorded at a routine's first entry ("" and -1 before).
const char* RoutineFile(int id);
int RoutineLine(int id);

// One argument handed to RoutineEnter: a number or a text.
struct HxArg {
  bool isText;
  double number;
  const char* text;
  HxArg(double v) : isText(false), number(v), text(nullptr) {}
  HxArg(int v) : isText(false), number(v), text(nullptr) {}
  HxArg(const char* s) : isText(true), number(0.0), text(s) {}
};

// Enters routine id: 0 refuses the entry (an error is recorded and the panic
// level is not 0: skip the work and do not call RoutineLeave); 1 admits it.
// The arguments follow in the order of the routine's row; rows of type
// "other" or "bool" take no argument.
int RoutineEnterArgs(int id, const char* file, int line, const HxArg* args, int nargs);
inline int RoutineEnter(int id, const char* file, int line) {
  return RoutineEnterArgs(id, file, line, nullptr, 0);
}
// The same for a routine whose described arguments are all numbers.
int RoutineEnterNumbers(int id, const char* file, int line, const double* values, int count);
template <class... A>
int RoutineEnter(int id, const char* file, int line, A... args) {
  const HxArg list[] = {HxArg(args)...};
  return RoutineEnterArgs(id, file, line, list, static_cast<int>(sizeof...(A)));
}
void RoutineLeave();
void ResetCallStack();

struct HxFrame {
  int routine;
  double dargs[3];
  double iargs[3];
  char sargs[3][128];
};
HxFrame* PushFrame();
int PopFrame();
HxFrame* TopFrame();
int CallDepth();
void SaveCallDepth();
int MaxRoutineArgs();
const char* TypeName(int type);
const char* TypeDeclName(int type);
int TypeOfDeclName(const char* text);
void StackDump(FILE* stream);
// Copies source into a destination of n characters, cutting and terminating.
void BoundedCopy(char* destination, const char* source, std::size_t n);
// 0 when a file can be created in directory, 1 when not. Never touches an
// existing file.
int DirWriteTest(const char* directory);
// Writes one line to the trace file when the trace level is at least level.
void TraceLine(int level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// ---- root finders and small routines ---------------------------------------
int RegulaFalsi1(double (*f)(double), double* x, double x2, double tol, double xlimit,
                 double target);
int RegulaFalsi2(double (*f)(double, double), double* x, double x2, double y, double tol,
                 double xlow, int mode, double target);
int Newton2(double (*f)(double, double), double (*df)(double, double), double* x, double y,
            double target, double tol, int mode);
int Newton2Quad(double (*f)(double, double), double (*df)(double, double),
                double (*d2f)(double, double), double* x, double y, double target, double tol,
                int mode);
double ExtrapolateLinear(double (*f)(double), int mode, double x, double xmin, double xmax);
void StrToUpper(char* text);
int StrToLower(char* text);
void StrToUpper(std::string& text);
double RoundTwoDigits(double x, int mode);

// Readers of parameter files of key=value lines; "!" starts a comment. Each
// returns 0 when it found what it looks for and 1 at the end of the file.
int ReadDataLine(FILE* file, std::string& out);
int ReadKey(FILE* file, std::string& out);
int ReadKeyNoMarker(FILE* file, std::string& out);
int ReadValueToken(FILE* file, std::string& out, int delimiter);
int ReadIntAfter(FILE* file, const char* delimiters, std::string& out, int* value);
int ReadDoubleAfter(FILE* file, const char* delimiters, std::string& out, double* value);

// ---- refrigerant table and current refrigerant -----------------------------
enum HxModelKind {
  HX_EOS_NONE = 0,
  HX_EOS_MH0 = 1,
  HX_EOS_MH1 = 2,
  HX_EOS_MH2 = 3,
  HX_EOS_PRSV1 = 4,
  HX_EOS_MBWR = 5,
  HX_EOS_VDI = 6,
  HX_EOS_IUPAC1 = 7
};

enum HxExtOption { HX_EXT_NONE = 0, HX_EXT_LIMIT = 1, HX_EXT_EXTRA = 2, HX_EXT_EXTEND = 3 };

struct HxRefrigRow {
  int index;
  const char* name;
  const char* description;
  int number;
  int kind;
};
constexpr int HX_REFRIG_COUNT = 47;
constexpr int HX_FIRST_MIXTURE = 43;  // rows 43..46 are the hydrocarbon mixtures
constexpr int HX_USER_MIXTURE = 46;   // "HK0", defined by the caller
extern const HxRefrigRow RefrigTable[HX_REFRIG_COUNT];

struct HxCurRefrig {
  const HxRefrigRow* row;  // the row the property functions dispatch on; null before any
  int index;               // index of the row last selected by R_SelRefr
  int kind;                // model kind of the row last selected by R_SelRefr
  int extOption;           // extrapolation option (HX_EXT_...)
  int dvGasCorr;           // gas-viscosity correlation option
  int tcGasCorr;           // gas-conductivity correlation option
};
extern HxCurRefrig hxlibCurRefrig;
extern int& hxlibExtOption;  // the same word as hxlibCurRefrig.extOption

constexpr int HX_MIX_MAX = 5;
struct HxMixture {
  int count;
  int index[HX_MIX_MAX];
  double fraction[HX_MIX_MAX];
};
extern HxMixture hxlibMixture;

// Index of the row the property functions dispatch on (0 before any).
int CurrentRowIndex();
inline int CurrentRowKind() { return hxlibCurRefrig.row ? hxlibCurRefrig.row->kind : HX_EOS_NONE; }

// Puts every library word back to its start value (status, error, panic
// level 1, input check off, units SI, no refrigerant, options 0, mixture
// empty, trace closed, output directory ".", call stack and routine
// positions cleared). Meant for test fixtures.
void hxlibResetState();
