// The program's start: the entry AppMain that the kit calls, the set-up
// AppSetup that builds everything the program relies on, the debug flag and
// the flag that holds all drawing back until the set-up has ended.
//
// Directories: the program's own files live in
// $XDG_DATA_HOME/velomar/program/ (by default ~/.local/share/velomar/program/),
// its projects in .../velomar/projects/ beside it, which becomes the working
// directory. What the program's directory lacks of its own files is read
// from the shipped data.
#pragma once

#include <string>

// 1 when the environment variable BRIV_DEBUG exists, with any value (an empty
// one counts); fixed before the entry runs. Error records are then echoed on
// standard output.
extern const int debugEcho;

// 0 until the end of the set-up: pages and canvases are not drawn before.
extern int shellDrawingEnabled;
// Sets shellDrawingEnabled and draws the current page in full.
void shellEnableDrawing();

// The program's directory ("<data home>/velomar/program/") for the
// environment: $XDG_DATA_HOME when it holds an absolute path, else
// $HOME/.local/share. "" when neither can be told.
std::string shellProgramDirectory();
// Makes the program's and the projects directory when missing, moves into
// the program's directory and points the file kinds at the shipped data.
// 0 on success; otherwise the reason is on standard error and 1 returned.
int shellPrepareDirectories();

// The entry: prepares the directories, records the start milestone and runs
// the set-up; its result (0: run the event loop).
int AppMain(int argc, char** argv);
// The set-up, in its fixed order; the result of the application start, or 1
// when the program was ended on the way ("Exit now?" answered Yes).
int AppSetup(int argc, char** argv);

// The status the program ends with, given the kit's result: that result
// when not 0, else 1 after a fatal error record or an end through
// "Exit now?", else 0.
int shellExitStatus(int kitResult);
