// Routine table positions, the call stack with its dump, the trace file and
// the small file routines that go with them.

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "hxlib_core.h"

// Records which library routines are open and with which arguments, so that the chain of calls can
// be printed after an error, and writes an optional trace log. An admitted entry pushes a frame
// filled according to RoutineTable, and RoutineLeave pops it. SaveCallDepth marks how deep the
// stack was, and StackDump later prints down from that mark, so without a saved depth it prints
// nothing. R_SetPrint opens and closes the log that TraceLine writes to.
int hxlibTraceLevel = 0;
FILE* hxlibTraceFile = nullptr;
std::string hxlibOutputDir = ".";

namespace {

constexpr int kMaxFrames = 128;

// Popping leaves a frame's contents in place, which is why StackDump can still print frames that
// have been left, until new entries overwrite them.
HxFrame g_frames[kMaxFrames];
// Index of the top frame, -1 when empty. It may run past the array: the 129th open call makes it
// 128, and the count stays right for the matching pops.
int g_depth = -1;
int g_savedDepth = -1;
bool g_framesCleared = false;

// Source positions recorded at each routine's first entry; -1: none yet.
std::string g_routineFile[HXR_COUNT];

// Zero would count as a recorded line, since pushEntry looks for -1, so the array cannot be left
// zero-initialised.
constexpr std::array<int, HXR_COUNT> noPositions() {
  std::array<int, HXR_COUNT> lines{};
  for (int& l : lines) l = -1;
  return lines;
}
std::array<int, HXR_COUNT> g_routineLine = noPositions();

[[gnu::noinline]] void recordPosition(int id, const char* file, int line) {
  std::string f = file ? file : "";
  if (f.size() > 1023) f.resize(1023);
  g_routineFile[id] = f;
  g_routineLine[id] = line;
}

// Indexed by the HXTYP_ constants, as is the table below; the order must follow their values, with
// HXTYP_CHAR last because the range checks end there.
const char* const kTypeNames[] = {"HXTYP_OTHER", "HXTYP_BOOL", "HXTYP_INT", "HXTYP_DOUBLE",
                                  "HXTYP_CHAR"};
const char* const kTypeDeclNames[] = {"other", "bool", "int", "double", "char"};

}  // namespace

// The pointer belongs to the stored string and stops being valid when the position is recorded
// anew or cleared by hxlibResetRoutinePositions.
const char* RoutineFile(int id) {
  if (id < 0 || id >= HXR_COUNT) return "";
  return g_routineFile[id].c_str();
}

int RoutineLine(int id) {
  if (id < 0 || id >= HXR_COUNT) return -1;
  return g_routineLine[id];
}

// Copies at most n - 1 bytes and terminates the result: "abcdefg" with n = 5 becomes "abcd". A
// null source counts as empty text. The two buffers must not overlap.
void BoundedCopy(char* destination, const char* source, std::size_t n) {
  if (!destination || n == 0) return;
  if (!source) source = "";
  std::size_t len = std::strlen(source);
  if (len >= n) len = n - 1;
  std::memcpy(destination, source, len);
  destination[len] = '\0';
}

// Opening an outermost call clears the error index left by an earlier one. A null result means the
// array is full, yet the call is counted and still needs its PopFrame.
HxFrame* PushFrame() {
  if (g_depth < 0) hxlibErrorIndex = 0;
  ++g_depth;
  return g_depth < kMaxFrames ? &g_frames[g_depth] : nullptr;
}

int PopFrame() {
  if (g_depth >= 0) --g_depth;
  return g_depth;
}

HxFrame* TopFrame() {
  if (g_depth < 0 || g_depth >= kMaxFrames) return nullptr;
  return &g_frames[g_depth];
}

int CallDepth() { return g_depth; }

void SaveCallDepth() { g_savedDepth = g_depth; }

int MaxRoutineArgs() { return 3; }

const char* TypeName(int type) {
  if (type < 0 || type > HXTYP_CHAR) return "";
  return kTypeNames[type];
}

const char* TypeDeclName(int type) {
  if (type < 0 || type > HXTYP_CHAR) return "";
  return kTypeDeclNames[type];
}

int TypeOfDeclName(const char* text) {
  if (!text) return HXTYP_OTHER;
  for (int t = 0; t <= HXTYP_CHAR; ++t)
    if (std::strcmp(kTypeDeclNames[t], text) == 0) return t;
  return HXTYP_OTHER;
}

// Frames are cleared on the first reset only; afterwards lowering the depth is enough, because
// pushEntry rewrites a frame before it is used again.
void ResetCallStack() {
  if (!g_framesCleared) {
    for (HxFrame& f : g_frames) f.routine = 0;
    g_framesCleared = true;
  }
  g_depth = -1;
  g_savedDepth = -1;
}

namespace {

// Steps 2 to 5 of an admitted entry: the frame pushed, the routine's
// position recorded at its first entry and the described arguments taken in
// order from arg(0 .. count - 1), each an HxArg. With 128 frames open already
// the depth still counts the entry but nothing is recorded.
template <class Arg>
void pushEntry(int id, const char* file, int line, int count, Arg arg) {
  // Unknown ids are booked under HXR_R_NOFUNC, which keeps the table and position lookups below in
  // range.
  if (id < 0 || id >= HXR_COUNT) id = HXR_R_NOFUNC;
  HxFrame* frame = PushFrame();
  if (g_routineLine[id] == -1) recordPosition(id, file, line);
  if (!frame) return;

  frame->routine = id;
  const HxRoutineDesc& row = RoutineTable[id];
  // Counts supplied arguments separately from table positions. For a row typed bool, double with
  // one argument, position 0 is skipped and arg(0) lands in dargs[1].
  int next = 0;
  for (int i = 0; i < row.nargs && i < 3; ++i) {
    switch (row.argtype[i]) {
      case HXTYP_DOUBLE:
      case HXTYP_INT: {
        // Integers are stored as doubles too. A missing or textual argument writes 0, so no number
        // from an earlier use of the frame remains.
        double& slot = row.argtype[i] == HXTYP_DOUBLE ? frame->dargs[i] : frame->iargs[i];
        if (next < count) {
          const HxArg a = arg(next);
          slot = a.isText ? 0.0 : a.number;
        } else {
          slot = 0.0;
        }
        ++next;
        break;
      }
      case HXTYP_CHAR: {
        const char* text = "";
        if (next < count) {
          const HxArg a = arg(next);
          if (a.isText) text = a.text;
        }
        BoundedCopy(frame->sargs[i], text, sizeof frame->sargs[i]);
        ++next;
        break;
      }
      default:  // other and bool take no argument
        break;
    }
  }
}

}  // namespace

int RoutineEnterArgs(int id, const char* file, int line, const HxArg* args, int nargs) {
  // A refused entry pushes nothing. RoutineLeave belongs only to an entry that returned 1; after a
  // 0 it would pop the caller's frame.
  if (hxlibErrorIndex != 0 && hxlibPanicLevel != 0) return 0;
  pushEntry(id, file, line, nargs, [args](int k) { return args[k]; });
  return 1;
}

int RoutineEnterNumbers(int id, const char* file, int line, const double* values, int count) {
  if (hxlibErrorIndex != 0 && hxlibPanicLevel != 0) return 0;
  pushEntry(id, file, line, count, [values](int k) { return HxArg(values[k]); });
  return 1;
}

void RoutineLeave() { PopFrame(); }

// Ends in ErrorReset even when nothing is printed, so the error text has to be read first. Lines
// are flushed one by one, so those already written survive a crash.
void StackDump(FILE* stream) {
  if (stream && g_savedDepth >= 0) {
    std::fprintf(stream, "Error message: %s\n", ErrorText());
    std::fflush(stream);
    std::fprintf(stream, "HXLib call stack, depth=%d\n", g_savedDepth + 1);
    std::fflush(stream);
    int top = g_savedDepth;
    if (top > kMaxFrames - 1) {
      std::fprintf(stream, "    Warning: Stack truncated to %d\n", kMaxFrames - 1);
      std::fflush(stream);
      top = kMaxFrames - 1;
    }
    for (int i = top; i >= 0; --i) {
      const HxFrame& frame = g_frames[i];
      const int id = (frame.routine >= 0 && frame.routine < HXR_COUNT) ? frame.routine : 0;
      const HxRoutineDesc& row = RoutineTable[id];
      std::fprintf(stream, "  %d(%s,%d): %s (", i, RoutineFile(id), RoutineLine(id), row.name);
      for (int j = 0; j < row.nargs && j < 3; ++j) {
        if (j > 0) std::fputc(' ', stream);
        std::fprintf(stream, "%s=", row.argname[j]);
        switch (row.argtype[j]) {
          case HXTYP_DOUBLE:
            std::fprintf(stream, "%g", frame.dargs[j]);
            break;
          case HXTYP_INT:
            std::fprintf(stream, "%g", frame.iargs[j]);
            break;
          case HXTYP_CHAR:
            std::fprintf(stream, "%s", frame.sargs[j]);
            break;
          default:
            break;
        }
      }
      std::fputs(")\n", stream);
      std::fflush(stream);
    }
  }
  ErrorReset();
}

int DirWriteTest(const char* directory) {
  // A uniquely named probe file: an existing file of the user's is never
  // opened, emptied or removed by the test.
  std::string path = directory ? directory : "";
  path += "/dummy.rem.XXXXXX";
  // mkstemp replaces the X characters in place and therefore needs the string's own writable
  // buffer. The result is 0 for a writable directory and 1 otherwise.
  int fd = mkstemp(&path[0]);
  if (fd < 0) return 1;
  close(fd);
  std::remove(path.c_str());
  return 0;
}

void TraceLine(int level, const char* format, ...) {
  if (hxlibTraceLevel < level || !hxlibTraceFile) return;
  va_list ap;
  va_start(ap, format);
  std::vfprintf(hxlibTraceFile, format, ap);
  va_end(ap);
  std::fflush(hxlibTraceFile);
}

int R_SetPrint(int n) {
  hxlibStatus = 0;
  hxlibRoutineName = "R_SetPrint";
  hxlibRoutineNo = 1110;
  // Logged before the change, so the old level decides whether it appears, and a call that
  // switches tracing off can still be recorded.
  TraceLine(2, "R_SetPrint -> %d\n", n);
  if (n < 0) {
    hxlibStatus = 10;
    return 10;
  }
  if (n == 0) {
    hxlibTraceLevel = 0;
    if (hxlibTraceFile) {
      std::fclose(hxlibTraceFile);
      hxlibTraceFile = nullptr;
    }
    return 0;
  }
  if (n > 2) {
    hxlibStatus = 11;
    return 11;
  }
  // With the log already open only the level changes. Opening it again with "w" would empty it,
  // which does happen when tracing is switched off and on again.
  if (hxlibTraceFile) {
    hxlibTraceLevel = n;
    return 0;
  }
  std::string path = hxlibOutputDir.empty() ? std::string("hxlib.log")
                                            : hxlibOutputDir + "/" + "hxlib.log";
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    hxlibStatus = 5;
    return 5;
  }
  hxlibTraceFile = f;
  hxlibTraceLevel = n;
  return 0;
}

void hxlibResetRoutinePositions() {
  for (int i = 0; i < HXR_COUNT; ++i) {
    g_routineFile[i].clear();
    g_routineLine[i] = -1;
  }
}
