// The shell's named actions, its file kinds and its own structures.
//
// rsrcInitActionsAndFiles registers the 27 shell actions, in their order,
// and then the file kinds. Handlers whose pages, dialogs or files are not
// built yet answer 0 and do nothing; the project actions go through the file
// services (ShellFileServices.h).
#pragma once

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

// Handlers of the shell's own actions.
int shellTimerAbout(const char* argument);
int shellUnknownAction(const char* argument);
int shellQuit(const char* argument);
