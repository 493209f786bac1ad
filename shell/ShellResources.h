// The shell's named actions, its file kinds and its own structures.
//
// rsrcInitActionsAndFiles registers the 27 shell actions, in their order,
// and then the file kinds. Handlers whose pages, dialogs or files are not
// built yet answer 0 and do nothing; the project actions go through the file
// services (ShellFileServices.h).
#pragma once

#include <string>

class BVFil;

// Registers a file kind: mode 3 kinds are named after the current project,
// every other kind by its own name until its base name is set.
BVFil* rsrcAddFile(const char* name, int mode, const char* extension, const char* description);

// The shell's actions, then its file kinds. Called once by the set-up.
void rsrcInitActionsAndFiles();

// Describes _BRIV, _PREF and _UNIT, binds the change actions of the
// language, the unit system and the font size, and gives _BRIV.INFO the text
// of "TXT_INFODEFAULT".
void shellDefineStructs();

// Handlers of the shell's own actions. Each takes the argument text of the
// control or binding that fired it and answers 0.
int shellTimerAbout(const char* argument);
int shellUnknownAction(const char* argument);
int shellQuit(const char* argument);

// --- External programs (ShellLaunch.cpp)

// The program or document that the multilingual text of that name holds in
// the current language: an absolute path or an address ("https:...") as it
// is, a bare file name in the shipped data directory. "" when there is no
// such text, and for a relative name with a directory part or "..", which
// is warned of.
std::string rsrcProgramPath(const char* textName);
// Opens the program or document: started with its own path as the only
// argument, or opened in its default application; never through a shell.
// A null or empty path, or one that names nothing, starts nothing. 1 when
// something was started; otherwise reason, when given, says why.
int rsrcShellOpen(const char* path, std::string* reason = nullptr);
// False for a launcher action (ACTION_KNAPP1 .. 3, ACTION_MANUAL,
// ACTION_TABLES) whose text is missing or empty in the current language:
// the installation names nothing for it. True for every other action.
bool rsrcNamesProgram(const char* actionName);
// The launchers of "PROGRAM_KNAPP1" .. "PROGRAM_KNAPP3", "PROGRAM_TABLES" and
// "PROGRAM_MANUAL"; a missing text starts nothing and says nothing, a named
// program or document that cannot be opened is said in a notice naming it.
// The argument is not used.
int rsrcLaunchKnapp1(const char* argument);
int rsrcLaunchKnapp2(const char* argument);
int rsrcLaunchKnapp3(const char* argument);
int rsrcLaunchTables(const char* argument);
int rsrcLaunchManual(const char* argument);
// Writes the global scope in the instance format to "currentdata.scr" and,
// as one line of script, to "currentdata.js" (both in the projects
// directory), then opens "PROGRAM_KNAPP4". A file that cannot be written
// gives a notice and starts nothing.
int exportCurrentData(const char* argument);
// The content of "currentdata.js" for that data: var VeloMarData="...";
// with a backslash doubled, a double quote and a line feed escaped by a
// backslash ("\\", "\"", "\n"), every other byte below 32 or above 127
// a blank.
std::string rsrcScriptLine(const std::string& data);

// --- Pages (ShellPageActions.cpp)

// Shows the page of that name, recorded in the history, and touches the
// calculation; an unknown or missing name gives "Unknown page: <name>".
int shellPageSelect(const char* pageName);
// Shows the about page.
int rsrcAbout(const char* argument);
// Goes back through the page history: past every page of the same type as
// the one left, except from side pages (type 999 or 0 and less, or a click
// mode) which go back one step. After a fatal error record it then runs the
// exit sequence, so that the program ends with a non-zero status.
int rsrcBack(const char* argument);
// The units page, built on the first call: the unit-system choice, the
// unit of every series in every unit system, and an OK button back to the
// page shown at that first call.
int rsrcEditUnits(const char* argument);
// The preferences page, built on the first call: a row of label, field and
// unit for every preference but the unit system, a note that a restart may
// be needed and an Ok button that goes back.
int shellEditPreferences(const char* argument);
// The help page for "NAME" or "NAME=WORDS": the title and help lines of the
// text NAME ("No information available" when there is none); for a
// component's status the lines of each status word. Built anew each call.
int shellHotHelp(const char* argument);
int shellRefresh(const char* argument);
// Gives every variable type the unit system of _PREF.UNITSYSTEM, shows its
// name in the status line (while the main window exists) and redraws.
int shellUnitSystem(const char* argument);
// Sets the language and redraws; nothing while the program starts (the
// set-up sets the language of the preferences itself). A language the
// language sheets do not offer is refused as shellRefusesLanguage says.
int shellSetLanguage(const char* code);
// True for a code that no language sheet offers while the current language
// is offered: one notice names the code (and `source`, the file that named
// it, when given), the current language stays and _PREF.LANGUAGE takes it
// back, so that the preference file is written with it.
bool shellRefusesLanguage(const char* code, const char* source);
// The base font size of the text (12 for anything but 1 .. 100), then a redraw.
int shellChangeFont(const char* size);
// Sets the base font size from a size text as shellChangeFont does, with no
// layout or redraw: the set-up applies the preferred size with it once the
// preferences are read, whether or not the value differs from its default.
void shellSetBaseFontSize(const char* size);

// --- Printing (ShellPrint.cpp)

// Prints the canvas of that name on one page: at one unit a pixel when it
// fits into 90 per cent of the page, else shrunk until it fits; the page's
// margins are 6 per cent of its width on the left and 4 per cent of its
// height at the top. An unknown canvas gives a notice; a cancelled print
// dialog prints nothing and says nothing.
int shellPrintCanvas(const char* canvasName);
