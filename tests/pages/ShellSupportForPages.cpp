// The shell's test support, for the page tests that start the shell as its
// own tests do. Its temporary directory and file helpers are named as the
// calculation's test support names its own, which these tests link too, so
// here they take names of their own (SeriesInputTest.cpp uses them so).
#define TempDir ShellTempDir
#define readFile shellReadFile
#define writeFile shellWriteFile
#include "../shell/ShellTestSupport.cpp"
