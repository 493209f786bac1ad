// Status word, error table, messages, routine table, call stack, dump and
// trace file of the property library.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "fake_models.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

// Runs StackDump into a temporary file and returns what it wrote. The dump also resets the call
// stack and the error index, so check those before calling this; a second call in a row returns an
// empty string.
std::string dumpToString() {
  FILE* f = std::tmpfile();
  StackDump(f);
  std::rewind(f);
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, f)) out += buf;
  std::fclose(f);
  return out;
}

using Status = HxLibTest;

TEST_F(Status, InputCheckSetterRefusesOutOfRangeAndNamesItselfInTheMessage) {
  EXPECT_EQ(R_SetInputCheck(1), 0);
  EXPECT_EQ(hxlibInputCheck, 1);
  EXPECT_EQ(message(), "");  // success: no message although the number is set
  EXPECT_EQ(R_LastRoutineNo(), 1100);

  // A refused value is reported three ways (return value, R_Status and message) while the stored
  // setting stays at 1.
  EXPECT_EQ(R_SetInputCheck(2), 11);
  EXPECT_EQ(R_Status(), 11);
  EXPECT_EQ(hxlibInputCheck, 1);
  EXPECT_EQ(message(), "Error in routine R_SetInputCheck => 1. parameter abowe legal range");
  // The message looks the routine up by its number, whereas the last name is a text stored
  // separately, hence Set_InputCheck here and R_SetInputCheck in the message.
  EXPECT_EQ(lastName(), "Set_InputCheck");

  // Status 11 is still recorded at this point. This setter checks its argument all the same and
  // replaces it with 10, unlike the unit setters, which hand back the earlier status.
  EXPECT_EQ(R_SetInputCheck(-1), 10);
  EXPECT_EQ(message(), "Error in routine R_SetInputCheck => 1. parameter below legal range");
  EXPECT_EQ(hxlibInputCheck, 1);
}

// Statuses without a text of their own, such as 8, 12 or -3, still give the prefix with the
// routine name and then nothing after the arrow. Status 0 differs: it gives no message at all.
TEST_F(Status, MessageTextOfEveryStatus) {
  const struct {
    int status;
    const char* text;
  } cases[] = {
      {1, "Not available"},
      {2, "Wrong directory specified"},
      {3, "hxlib.ini file error"},
      {4, "Refrigerant parameter file error"},
      {5, "Error log file error"},
      {6, "Refrigerant not available or mixture HK0 not defined"},
      {7, "Wrong unit specified"},
      {8, ""},
      {9, "Extrapolation option not available"},
      {10, "1. parameter below legal range"},
      {11, "1. parameter abowe legal range"},
      {12, ""},
      {19, ""},
      {20, "2. parameter below legal range"},
      {21, "2. parameter abowe legal range"},
      {22, ""},
      {29, ""},
      {30, "3. parameter below legal range"},
      {31, "3. parameter abowe legal range"},
      {32, ""},
      {-3, ""},
  };
  // Number and status are set by hand, so no routine runs; 2060 alone is enough for the message to
  // name R_Pmin.
  hxlibRoutineNo = 2060;
  for (const auto& c : cases) {
    hxlibStatus = c.status;
    EXPECT_EQ(message(), std::string("Error in routine R_Pmin => ") + c.text) << c.status;
  }
}

TEST_F(Status, MessageIsBoundedByTheCallersBuffer) {
  hxlibRoutineNo = 3010;
  hxlibStatus = 6;
  const std::string full = "Error in routine R_TsatliqP => "
                           "Refrigerant not available or mixture HK0 not defined";
  char small[12];
  // Twelve bytes hold eleven characters and the terminator. With the buffer full of Z beforehand,
  // a terminator found afterwards was written by R_Message and not left over from the stack.
  std::memset(small, 'Z', sizeof small);
  R_Message(small, sizeof small);
  EXPECT_EQ(std::string(small), full.substr(0, 11));

  char name[4];
  hxlibRoutineName = "R_HsatliqT";
  R_LastRoutineName(name, sizeof name);
  EXPECT_STREQ(name, "R_H");

  // Six bytes keep five characters of R_dPgasdvTV; this form of the lookup copies into the
  // caller's buffer, the one with a single argument returns the text.
  char num[6];
  RoutineNameOfNumber(60501, num, sizeof num);
  EXPECT_STREQ(num, "R_dPg");
}

TEST_F(Status, ErrorRowsSetTheirStatus) {
  // The row number of the error table is not the status: row 8, for instance, stands for status
  // 20. The array must list the rows in table order and grow with HXERR_COUNT.
  const int statusOfRow[HXERR_COUNT] = {0, 1, 2, 3, 6, 7, 10, 11, 20, 21, 30, 31};
  for (int k = 0; k < HXERR_COUNT; ++k) {
    // There is no reset between the rounds, so each raise must also replace the status and index
    // left by the one before.
    ErrorRaise(k);
    EXPECT_EQ(hxlibStatus, statusOfRow[k]) << k;
    EXPECT_EQ(LastErrorIndex(), k);
  }
  ErrorRaise(8);
  hxlibRoutineNo = 6010;
  // The two texts for one error have different sources: the message goes by status 20 and the
  // routine number, ErrorText by the recorded table row.
  EXPECT_EQ(message(), "Error in routine R_TgasHP => 2. parameter below legal range");
  EXPECT_STREQ(ErrorText(), "Parameter 2 low");
  EXPECT_EQ(NoErrorPending(), 0);
  ErrorReset();
  EXPECT_EQ(NoErrorPending(), 1);
  EXPECT_EQ(hxlibStatus, 0);

  // A row outside the table never reads past it.
  ErrorRaise(99);
  // Row 99 ends up with the status and text of row 1, so a bad index still leaves an error
  // recorded.
  EXPECT_EQ(hxlibStatus, 1);
  EXPECT_STREQ(ErrorText(), "Not available");
}

// The whole number has to match: 2070 and 20701 are different routines. A number that is not in
// the table gives an empty text, not a null pointer.
TEST_F(Status, NumberToNameTable) {
  const struct {
    int number;
    const char* name;
  } cases[] = {
      {1010, "R_SetHxlibDirectory"}, {1041, "R_fSelRefr"},  {1110, "R_SetPrint"},
      {2060, "R_Pmin"},              {2070, "R_Pgasmax"},   {20701, "R_PmaxT"},
      {3110, "R_STsatliqT"},         {4060, "R_SlqgsTH"},   {5030, "R_TsatgasV"},
      {6150, "R_DVgasTP"},           {60501, "R_dPgasdvTV"}, {70401, "R_PxVT"},
      {7110, "R_DVxTPX"},            {8230, "R_GetMWunit"}, {1035, ""},
      {0, ""},                       {7120, ""},            {-1, ""},
  };
  for (const auto& c : cases) EXPECT_STREQ(RoutineNameOfNumber(c.number), c.name) << c.number;
}

TEST_F(Status, CheckRangeFindsTheArgumentPosition) {
  // No frame: position 1.
  EXPECT_EQ(CheckRange("t", 15, 10, 20), 1);
  EXPECT_EQ(CheckRange("t", 20, 10, 20), 1);  // bounds are inside
  // With an empty call stack there are no argument names to search, so even p counts as the first
  // parameter and gives 11 instead of 21.
  EXPECT_EQ(CheckRange("p", 25, 10, 20), 0);
  EXPECT_EQ(hxlibStatus, 11);

  const struct {
    const char* name;
    double x, lo, hi;
    // Ten times the argument position, plus 0 below or 1 above the range: p is second, so 25
    // against 10 to 20 gives 21. An empty or nearly empty range gives 1 even for a value on its
    // bound, and an unknown or null name counts as position 1.
    int status;
  } cases[] = {
      {"t", 5, 10, 20, 10},  {"t", 25, 10, 20, 11}, {"p", 5, 10, 20, 20},
      {"p", 25, 10, 20, 21}, {"x", 5, 10, 20, 30},  {"x", 25, 10, 20, 31},
      {"t", 15, 10, 10, 1},  {"p", 10, 10, 10.000001, 1},
      {"unknown", 5, 10, 20, 10}, {nullptr, 25, 10, 20, 11},
  };
  for (const auto& c : cases) {
    // The status left by the round before would make RoutineEnter refuse the next frame, so it has
    // to be cleared first.
    ErrorReset();
    ASSERT_EQ(RoutineEnter(HXR_Hx_MH0, "test", 1, 1.0, 2.0, 3.0), 1);  // (t, p, x)
    EXPECT_EQ(CheckRange(c.name, c.x, c.lo, c.hi), 0);
    EXPECT_EQ(hxlibStatus, c.status) << (c.name ? c.name : "null") << " " << c.x;
  }
}

TEST_F(Status, RoutineTableRowsFollowTheList) {
  const HxRoutineDesc& minmax = RoutineTable[5];
  EXPECT_STREQ(minmax.name, "MinMax_MH0");
  ASSERT_EQ(minmax.nargs, 3);
  // The star of a pointer parameter is stored apart from its name, and the type is that of the
  // value pointed to.
  EXPECT_STREQ(minmax.argprefix[0], "*");
  EXPECT_STREQ(minmax.argname[2], "Tma2");
  EXPECT_EQ(minmax.argtype[1], HXTYP_DOUBLE);

  const HxRoutineDesc& solve = RoutineTable[96];
  EXPECT_STREQ(solve.name, "Solve_MH0");
  EXPECT_EQ(solve.argtype[0], HXTYP_CHAR);
  EXPECT_EQ(solve.argtype[1], HXTYP_INT);
  EXPECT_EQ(solve.argtype[2], HXTYP_DOUBLE);
  EXPECT_STREQ(solve.argname[2], "Crit");

  EXPECT_STREQ(RoutineTable[1].name, "debye");
  EXPECT_EQ(RoutineTable[1].argtype[0], HXTYP_OTHER);
  EXPECT_STREQ(RoutineTable[2].argname[0], "Jm^3");
  EXPECT_STREQ(RoutineTable[274].name, "DVgasChung_MH3");
  EXPECT_STREQ(RoutineTable[380].name, "R_SelRefr");
  EXPECT_EQ(RoutineTable[380].argtype[0], HXTYP_OTHER);
  EXPECT_STREQ(RoutineTable[475].name, "R_HxTPX");
  EXPECT_STREQ(RoutineTable[475].argname[1], "p");
  EXPECT_STREQ(RoutineTable[491].name, "R_SetInputCheck");
  EXPECT_EQ(RoutineTable[491].argtype[0], HXTYP_INT);
  // An id without a routine name still takes up its row, so the rows after it keep their index.
  EXPECT_STREQ(RoutineTable[490].name, "");
  EXPECT_STREQ(RoutineTable[527].name, "G_ConMolWei");
  // Rows are reached by using the id as index. A row added or dropped out of step with the ids
  // would give wrong names to the rows after it, and this loop catches that.
  for (int i = 0; i < HXR_COUNT; ++i) EXPECT_EQ(RoutineTable[i].id, i);
}

TEST_F(Status, EntryIsRefusedWhileAnErrorIsRecorded) {
  ErrorRaise(HXERR_UNIT);
  EXPECT_EQ(RoutineEnter(HXR_R_Tsatmin, "f", 1), 0);
  // The depth is the index of the top frame, so -1 means an empty stack: the refused entry pushed
  // nothing, and there must be no RoutineLeave for it.
  EXPECT_EQ(CallDepth(), -1);

  hxlibPanicLevel = 0;  // level 0 never blocks
  EXPECT_EQ(RoutineEnter(HXR_R_Tsatmin, "f", 1), 1);
  // The first push onto an empty stack forgets the recorded error.
  EXPECT_EQ(hxlibErrorIndex, 0);
  RoutineLeave();
  EXPECT_EQ(PopFrame(), -1);  // popping an empty stack stays at -1
  EXPECT_EQ(CallDepth(), -1);
}

TEST_F(Status, FramesKeepTheirArgumentsAndDeepNestingStaysPaired) {
  const std::string longText(200, 'a');
  const std::string other(150, 'b');
  ASSERT_EQ(RoutineEnter(HXR_G_ConTemp, "f", 1, 20.0, longText.c_str(), other.c_str()), 1);
  const HxFrame* f = TopFrame();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->routine, HXR_G_ConTemp);
  // Arguments are stored by their position in the signature, not packed by type: the number is at
  // 0 and the two texts at 1 and 2, each cut to 127 characters.
  EXPECT_EQ(f->dargs[0], 20.0);
  EXPECT_EQ(std::string(f->sargs[1]), longText.substr(0, 127));
  EXPECT_EQ(std::string(f->sargs[2]), other.substr(0, 127));
  RoutineLeave();

  // Past the frames the stack can store, entries are still counted but not kept, so the depth
  // reaches 139 while TopFrame returns null. The count lets each RoutineLeave pair with its entry
  // and bring the depth back to -1.
  for (int i = 0; i < 140; ++i) ASSERT_EQ(RoutineEnter(HXR_R_TsatliqP, "f", 2, 1.0 * i), 1);
  EXPECT_EQ(CallDepth(), 139);
  EXPECT_EQ(TopFrame(), nullptr);
  for (int i = 0; i < 140; ++i) RoutineLeave();
  EXPECT_EQ(CallDepth(), -1);
}

TEST_F(Status, DumpListsTheSavedFramesWithTheirArguments) {
  ASSERT_EQ(RoutineEnter(HXR_R_HxTPX, "props.cpp", 7, 1.5, 2.0, 0.25), 1);
  ASSERT_EQ(RoutineEnter(HXR_G_ConTemp, "units.cpp", 42, 20.0, "C", "K"), 1);
  // Saving the depth comes after both entries, so that the dump lists both frames. The error index
  // is then set directly, because without a recorded error StackDump prints nothing.
  SaveCallDepth();
  hxlibErrorIndex = HXERR_UNIT;
  const std::string dump = dumpToString();
  // The innermost frame comes first. The heading counts frames (2), while the lines number them
  // from 0, and values print in short form, 20.0 as 20.
  EXPECT_EQ(dump,
            "Error message: Unit not defined\n"
            "HXLib call stack, depth=2\n"
            "  1(units.cpp,42): G_ConTemp (temp=20 from=C to=K)\n"
            "  0(props.cpp,7): R_HxTPX (t=1.5 p=2 x=0.25)\n");
  // The dump ends with a reset.
  EXPECT_EQ(CallDepth(), -1);
  EXPECT_EQ(hxlibErrorIndex, 0);
  // Nothing recorded: nothing printed.
  EXPECT_EQ(dumpToString(), "");
}

TEST_F(Status, PanicLevelTwoDumpsAndClearsTheError) {
  hxlibPanicLevel = 2;
  ASSERT_EQ(RoutineEnter(HXR_R_TsatliqP, "sat.cpp", 3, 1e5), 1);
  SaveCallDepth();
  // The dump is printed inside ErrorRaise itself, so the capture has to start before the raise.
  testing::internal::CaptureStdout();
  ErrorRaise(HXERR_HIGH1);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "----->HXLIB ERROR, STACK DUMP FOLLOWS\n"
            "Error message: Parameter 1 high\n"
            "HXLib call stack, depth=1\n"
            "  0(sat.cpp,3): R_TsatliqP (p=100000)\n"
            "<-----\n");
  // Row HXERR_HIGH1 would otherwise leave status 11; at this level the printed dump is the
  // remaining sign of the error, and a caller reading the status sees 0.
  EXPECT_EQ(hxlibStatus, 0);
  EXPECT_EQ(hxlibErrorIndex, 0);
}

TEST(StatusDeath, PanicLevelThreeEndsTheProcessWithFailure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in a child process, so panic level 3 does not carry over into the tests that
  // follow. It resets the state itself because this test has no fixture.
  EXPECT_EXIT(
      {
        hxlibResetState();
        hxlibPanicLevel = 3;
        ErrorRaise(HXERR_UNIT);
      },
      testing::ExitedWithCode(1), "");
}

TEST_F(Status, TypeNames) {
  EXPECT_EQ(TypeOfDeclName("double"), HXTYP_DOUBLE);
  EXPECT_EQ(TypeOfDeclName("char"), HXTYP_CHAR);
  EXPECT_EQ(TypeOfDeclName("float"), HXTYP_OTHER);
  EXPECT_EQ(TypeOfDeclName(nullptr), HXTYP_OTHER);
  EXPECT_STREQ(TypeDeclName(HXTYP_INT), "int");
  EXPECT_STREQ(TypeName(HXTYP_BOOL), "HXTYP_BOOL");
  EXPECT_STREQ(TypeName(9), "");
  // Three is the widest argument list in the table, as in MinMax_MH0 and R_HxTPX.
  EXPECT_EQ(MaxRoutineArgs(), 3);
}

TEST_F(Status, BoundedCopyCutsAndTerminates) {
  char buf[5];
  BoundedCopy(buf, "abcdefgh", sizeof buf);
  EXPECT_STREQ(buf, "abcd");
  // The buffer still holds abcd, so a null source must actively write the terminator to give an
  // empty text.
  BoundedCopy(buf, nullptr, sizeof buf);
  EXPECT_STREQ(buf, "");
  BoundedCopy(buf, "abc", sizeof buf);
  EXPECT_STREQ(buf, "abc");
}

// ---- trace file and output directory ----------------------------------------

using Trace = HxLibTest;

TEST_F(Trace, SetPrintOpensReopensAndRefuses) {
  TempDir dir;
  // The directory must be set before R_SetPrint, which creates hxlib.log in it.
  ASSERT_EQ(R_SetOutputDirectory(dir.path().c_str()), 0);
  const std::string log = dir.file("hxlib.log");

  EXPECT_EQ(R_SetPrint(2), 0);
  EXPECT_EQ(hxlibTraceLevel, 2);
  R_Status();
  R_LastRoutineNo();
  R_SetInputCheck(1);
  EXPECT_EQ(R_SetPrint(0), 0);
  EXPECT_EQ(hxlibTraceFile, nullptr);
  // Switching on leaves no line of its own, switching off does, since that line is written before
  // the file is closed. Reading after the close means buffered output is on disk.
  EXPECT_EQ(readFile(log), "R_Status ->\nR_LastRoutineNo ->\nR_SetInputCheck -> 1\n"
                           "R_SetPrint -> 0\n");

  EXPECT_EQ(R_SetPrint(1), 0);  // reopened and emptied
  EXPECT_EQ(hxlibTraceLevel, 1);
  R_Status();  // level 1 writes nothing
  // The file is still open; without the flush, a line wrongly written at level 1 could sit in the
  // buffer and go unnoticed.
  std::fflush(hxlibTraceFile);
  EXPECT_EQ(readFile(log), "");

  FILE* open = hxlibTraceFile;
  EXPECT_EQ(R_SetPrint(2), 0);  // level change only
  EXPECT_EQ(hxlibTraceFile, open);
  EXPECT_EQ(R_SetPrint(3), 11);
  EXPECT_EQ(hxlibTraceLevel, 2);
  EXPECT_EQ(R_SetPrint(-1), 10);
  EXPECT_EQ(hxlibTraceLevel, 2);
  R_SetPrint(0);
}

TEST_F(Trace, TraceFileThatCannotBeOpenedGivesStatusFive) {
  TempDir dir;
  // Set directly, because R_SetOutputDirectory would refuse a missing directory with status 2 and
  // the failed open would never be reached.
  hxlibOutputDir = dir.file("missing");
  EXPECT_EQ(R_SetPrint(1), 5);
  EXPECT_EQ(R_Status(), 5);
  EXPECT_EQ(hxlibTraceLevel, 0);
  EXPECT_EQ(hxlibTraceFile, nullptr);
}

TEST_F(Trace, OutputDirectoryIsTestedWithoutHarmingUserFiles) {
  TempDir dir;
  // A file of the user's that happens to carry the probe's name stays whole.
  writeFile(dir.file("dummy.rem"), "keep me");
  EXPECT_EQ(R_SetOutputDirectory(dir.path().c_str()), 0);
  EXPECT_EQ(hxlibOutputDir, dir.path());
  EXPECT_EQ(readFile(dir.file("dummy.rem")), "keep me");
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);  // no probe left behind

  const std::string missing = dir.file("no/such/dir");
  EXPECT_EQ(R_SetOutputDirectory(missing.c_str()), 2);
  EXPECT_EQ(hxlibOutputDir, dir.path());
  EXPECT_EQ(message(), "Error in routine R_SetOutputDirectory => Wrong directory specified");
}

TEST_F(Trace, EmptyOutputDirectoryMeansTheWorkingDirectory) {
  TempDir dir;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  hxlibOutputDir = "";
  EXPECT_EQ(R_SetPrint(1), 0);
  R_SetPrint(0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("hxlib.log")));
  // The working directory belongs to the whole process, so it is put back before the temporary
  // directory goes out of scope. The checks above are EXPECT, which do not leave the test early.
  std::filesystem::current_path(old);
}

}  // namespace
