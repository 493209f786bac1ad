// Library status word, error table, messages and the public-number names.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hxlib_core.h"

// Written in two ways: ErrorRaise copies it from ErrorTable, while R_SetInputCheck stores 10 or 11
// directly and leaves hxlibErrorIndex alone. A nonzero status therefore does not imply a recorded
// error row.
int hxlibStatus = 0;
int hxlibErrorIndex = 0;
int hxlibPanicLevel = 1;
int hxlibInputCheck = 0;
int hxlibRoutineNo = 0;
HxRoutineName hxlibRoutineName;
double hxlibErrorValue = 0.0;

// ErrorRaise uses the row position as its subscript, so the order must follow HxErrorRow. Position
// and status differ: row 4 gives status 6, and row 8 (parameter 2 low) gives status 20.
const HxErrorDesc ErrorTable[HXERR_COUNT] = {
    {0, "HXERR_OK", 0, ""},
    {1, "HXERR_AVAIL", 1, "Not available"},
    {2, "HXERR_DIR", 2, "Directory not found"},
    {3, "HXERR_FILE", 3, "File not found"},
    {4, "HXERR_REFRIG", 6, "Refrigerant not found"},
    {5, "HXERR_UNIT", 7, "Unit not defined"},
    {6, "HXERR_LOW1", 10, "Parameter 1 low"},
    {7, "HXERR_HIGH1", 11, "Parameter 1 high"},
    {8, "HXERR_LOW2", 20, "Parameter 2 low"},
    {9, "HXERR_HIGH2", 21, "Parameter 2 high"},
    {10, "HXERR_LOW3", 30, "Parameter 3 low"},
    {11, "HXERR_HIGH3", 31, "Parameter 3 high"},
};

namespace {

struct StatusTextRow {
  int status;
  const char* text;
};

// Keyed by status, not by error row, and separate from the texts in ErrorTable: status 6 reads
// differently here than through ErrorText. Statuses 4, 5 and 9 have a sentence here but no error
// row.
const StatusTextRow kStatusTexts[] = {
    {1, "Not available"},
    {2, "Wrong directory specified"},
    {3, "hxlib.ini file error"},
    {4, "Refrigerant parameter file error"},
    {5, "Error log file error"},
    {6, "Refrigerant not available or mixture HK0 not defined"},
    {7, "Wrong unit specified"},
    {9, "Extrapolation option not available"},
    {10, "1. parameter below legal range"},
    {11, "1. parameter abowe legal range"},
    {20, "2. parameter below legal range"},
    {21, "2. parameter abowe legal range"},
    {30, "3. parameter below legal range"},
    {31, "3. parameter abowe legal range"},
};

struct NumberName {
  int number;
  const char* name;
};

// Not sorted: 20701 stands between 2190 and 3010, so lookups scan linearly and a binary search
// would miss rows.
const NumberName kNumberNames[] = {
    {1010, "R_SetHxlibDirectory"}, {1020, "R_SetOutputDirectory"}, {1030, "R_LoadRefr"},
    {1031, "R_fLoadRefr"},         {1040, "R_SelRefr"},            {1041, "R_fSelRefr"},
    {1050, "R_Status"},            {1060, "R_Message"},            {1070, "R_LastRoutineName"},
    {1080, "R_LastRoutineNo"},     {1100, "R_SetInputCheck"},      {1110, "R_SetPrint"},

    {2010, "R_Tsatmin"},   {2020, "R_Tsatmax"},   {2030, "R_Tgasmax"},   {2040, "R_Vmin"},
    {2050, "R_Vmax"},      {2060, "R_Pmin"},      {2070, "R_Pgasmax"},   {2080, "R_MOLW"},
    {2090, "R_Tcrit"},     {2100, "R_Pcrit"},     {2110, "R_Vcrit"},     {2120, "R_DVTliqmin"},
    {2130, "R_DVTliqmax"}, {2140, "R_DVTgasmin"}, {2150, "R_DVTgasmax"}, {2160, "R_TCTliqmin"},
    {2170, "R_TCTliqmax"}, {2180, "R_TCTgasmin"}, {2190, "R_TCTgasmax"}, {20701, "R_PmaxT"},

    {3010, "R_TsatliqP"},  {3020, "R_TsatliqH"},  {3030, "R_TsatliqS"},  {3040, "R_PsatliqT"},
    {3050, "R_HsatliqT"},  {3060, "R_SsatliqT"},  {3070, "R_VsatliqT"},  {3080, "R_CPsatliqT"},
    {3090, "R_TCsatliqT"}, {3100, "R_DVsatliqT"}, {3110, "R_STsatliqT"},

    {4010, "R_HlqgsTX"}, {4020, "R_XlqgsTH"}, {4030, "R_DHlqgsT"},
    {4040, "R_DHlqgsP"}, {4050, "R_SlqgsTX"}, {4060, "R_SlqgsTH"},

    {5010, "R_TsatgasP"},  {5020, "R_TsatgasS"},  {5030, "R_TsatgasV"}, {5040, "R_PsatgasT"},
    {5050, "R_HsatgasT"},  {5060, "R_SsatgasT"},  {5070, "R_VsatgasT"}, {5080, "R_CPsatgasT"},
    {5090, "R_TCsatgasT"}, {5100, "R_DVsatgasT"},

    {6010, "R_TgasHP"}, {6020, "R_TgasSP"}, {6030, "R_TgasVP"},  {6040, "R_TgasSV"},
    {6050, "R_PgasTV"}, {6060, "R_PgasTS"}, {6070, "R_HgasTP"},  {6080, "R_HgasSP"},
    {6090, "R_HgasTV"}, {6100, "R_SgasTP"}, {6110, "R_SgasTV"},  {6120, "R_VgasTP"},
    {6130, "R_CPgasTP"}, {6140, "R_TCgasTP"}, {6150, "R_DVgasTP"}, {60501, "R_dPgasdvTV"},

    {7010, "R_TxHP"},   {7020, "R_TxSP"},   {7030, "R_HxSP"},   {7040, "R_HxVT"},
    {7050, "R_HxTPX"},  {7060, "R_SxTH"},   {7070, "R_SxTPX"},  {7080, "R_VxTPX"},
    {7090, "R_CPxTPX"}, {7100, "R_TCxTPX"}, {7110, "R_DVxTPX"}, {70401, "R_PxVT"},

    {8010, "R_SetUnitSystem"}, {8020, "R_SetTunit"},  {8030, "R_SetPunit"},
    {8040, "R_SetHunit"},      {8050, "R_SetSunit"},  {8060, "R_SetVunit"},
    {8070, "R_SetCPunit"},     {8080, "R_SetTCunit"}, {8090, "R_SetDVunit"},
    {8100, "R_SetSTunit"},     {8110, "R_SetXunit"},  {8120, "R_SetMWunit"},
    {8130, "R_GetTunit"},      {8140, "R_GetPunit"},  {8150, "R_GetHunit"},
    {8160, "R_GetSunit"},      {8170, "R_GetVunit"},  {8180, "R_GetCPunit"},
    {8190, "R_GetTCunit"},     {8200, "R_GetDVunit"}, {8210, "R_GetSTunit"},
    {8220, "R_GetXunit"},      {8230, "R_GetMWunit"},
};

void copyBounded(char* out, std::size_t size, const char* text) {
  if (!out || size == 0) return;
  BoundedCopy(out, text, size);
}

}  // namespace

const char* StatusText(int status) {
  for (const StatusTextRow& row : kStatusTexts)
    if (row.status == status) return row.text;
  return "";
}

// Returns static text that the caller must not free. An unknown number yields "" rather than null,
// so R_Message can append the result directly.
const char* RoutineNameOfNumber(int n) {
  for (const NumberName& row : kNumberNames)
    if (row.number == n) return row.name;
  return "";
}

int RoutineNameOfNumber(int n, char* out, std::size_t size) {
  copyBounded(out, size, RoutineNameOfNumber(n));
  return 0;
}

int ErrorRaise(int k) {
  // A row outside the table, such as 12, becomes row 1 before it is used as a subscript; the
  // status is then 1.
  if (k < 0 || k >= HXERR_COUNT) k = HXERR_AVAIL;
  hxlibErrorIndex = k;
  hxlibStatus = ErrorTable[k].status;
  // Level 1 or lower records silently, 2 adds a stack dump, and 3 or more also ends the process.
  // Row 0 only clears both words, at every level.
  if (k != 0 && hxlibPanicLevel >= 2) {
    std::fputs("----->HXLIB ERROR, STACK DUMP FOLLOWS\n", stdout);
    std::fflush(stdout);
    // Held across StackDump so that the return value is the status set by this call, whatever the
    // dump does to the global.
    const int status = hxlibStatus;
    StackDump(stdout);
    if (hxlibPanicLevel >= 3) {
      std::fputs("<-----PANIC, DYING...\n", stdout);
      std::fflush(stdout);
      // A library panic is a failure: never end the process with success.
      std::exit(1);
    }
    std::fputs("<-----\n", stdout);
    std::fflush(stdout);
    return status;
  }
  return hxlibStatus;
}

// Clears the call stack as well as both error words, unlike ErrorRaise(0), which leaves the frames
// in place. The panic level and the last routine's name and number stay.
void ErrorReset() {
  ResetCallStack();
  hxlibErrorIndex = 0;
  hxlibStatus = 0;
}

int NoErrorPending() { return hxlibErrorIndex == 0 ? 1 : 0; }

int LastErrorIndex() { return hxlibErrorIndex; }

const char* ErrorText() {
  if (hxlibErrorIndex < 0 || hxlibErrorIndex >= HXERR_COUNT) return "";
  return ErrorTable[hxlibErrorIndex].text;
}

int SetPanicLevel(int n) {
  hxlibPanicLevel = n;
  return n;
}

int CheckRange(const char* name, double x, double lo, double hi) {
  enum { kIn, kEmpty, kBelow, kAbove } cls;
  // Comes first so that a pair of equal limits is refused whatever x is. For lo = hi = 0 the
  // result is row 1, status 1, not a low or high error. The tolerance is absolute, in the unit of
  // the limits.
  if (std::abs(lo - hi) < 1e-5)
    cls = kEmpty;
  else if (x < lo)
    cls = kBelow;
  else if (x > hi)
    cls = kAbove;
  else
    cls = kIn;
  if (cls == kIn) return 1;

  // Stays 1 when there is no frame, the routine id is out of range or the name matches no
  // argument.
  int position = 1;
  if (const HxFrame* frame = TopFrame()) {
    const int id = frame->routine;
    if (id >= 0 && id < HXR_COUNT) {
      const HxRoutineDesc& row = RoutineTable[id];
      const char* wanted = name ? name : "";
      for (int j = 0; j < row.nargs; ++j) {
        if (std::strcmp(row.argname[j], wanted) == 0) {
          position = j + 1;
          break;
        }
      }
    }
  }
  if (cls == kEmpty) {
    ErrorRaise(HXERR_AVAIL);
  } else if (cls == kBelow) {
    // Position 2 with x below lo gives row 8, hence status 20 and the text "2. parameter below
    // legal range".
    ErrorRaise(position == 1 ? HXERR_LOW1 : position == 2 ? HXERR_LOW2 : HXERR_LOW3);
  } else {
    ErrorRaise(position == 1 ? HXERR_HIGH1 : position == 2 ? HXERR_HIGH2 : HXERR_HIGH3);
  }
  return 0;
}

int R_Status() {
  if (hxlibTraceLevel >= 2) TraceLine(2, "R_Status ->\n");
  return hxlibStatus;
}

int R_Message(char* mess, std::size_t size) {
  TraceLine(2, "R_Message ->\n");
  if (hxlibStatus == 0) {
    copyBounded(mess, size, "");
    return 0;
  }
  // After R_SetInputCheck(-1) this builds "Error in routine R_SetInputCheck => 1. parameter below
  // legal range". The name comes from the number 1100, not from hxlibRoutineName, which holds
  // "Set_InputCheck".
  std::string text = "Error in routine ";
  text += RoutineNameOfNumber(hxlibRoutineNo);
  text += " => ";
  text += StatusText(hxlibStatus);
  copyBounded(mess, size, text.c_str());
  return 0;
}

int R_LastRoutineName(char* name, std::size_t size) {
  TraceLine(2, "R_LastRoutineName ->\n");
  copyBounded(name, size, hxlibRoutineName.c_str());
  return 0;
}

int R_LastRoutineNo() {
  TraceLine(2, "R_LastRoutineNo ->\n");
  return hxlibRoutineNo;
}

int R_SetInputCheck(int n) {
  // Reset first so that an accepted value leaves success behind. hxlibErrorIndex is not touched,
  // so an error recorded earlier stays pending.
  hxlibStatus = 0;
  hxlibRoutineName = "Set_InputCheck";
  hxlibRoutineNo = 1100;
  TraceLine(2, "R_SetInputCheck -> %d\n", n);
  // Rejected values keep the former flag. The status is stored without ErrorRaise, so no row is
  // recorded and no dump or exit follows at any panic level.
  if (n < 0) {
    hxlibStatus = 10;
    return 10;
  }
  if (n > 1) {
    hxlibStatus = 11;
    return 11;
  }
  hxlibInputCheck = n;
  return 0;
}
