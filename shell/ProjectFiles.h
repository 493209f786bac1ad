// Project files: the handlers of the six project actions and the writer of
// the project file. A project is every variable of roles s_p, c_p and const,
// kept in one instance file (InstanceFile.h) of the kind "FILE_INP" (".zel")
// in the project directory (the directory of file mode 3) under the project
// name. Until a project is opened or saved under a name, the project name is
// the text of "TXT_UNNAMED" and the window title "No project".
//
// The handlers fire each other by name (ACTION_NEW closes first,
// ACTION_CLOSE and ACTION_OPEN ask whether to save, ACTION_SAVE runs
// ACTION_SAVEAS for an unnamed project), so that each step can be replaced
// on its own. They answer 1 when done and 0 when cancelled, refused or
// failed; a project counts as saved only when its file was written whole,
// and the unsaved-changes mark stays as it was otherwise. Open closes the
// open project only once the chosen file has been read and holds a whole
// project: a file that cannot be read (also one that is no regular file, as
// a named pipe), holds no project or is cut short (instanceTextCutShort) is
// told ("Could not open <path>: <reason>", "... the file is cut short
// (<where>)") and changes nothing. An opened project is unmarked while it is
// as its file holds it.
#pragma once

#include <string>

// Writes the project file, which holds its own name: _BRIV.PROJECT and
// _BRIV.FILE take the project name and its file name first. 1 when written
// whole (the mark is then cleared); otherwise the old file stays as it was,
// the two names and the mark keep their values, the
// notice "Could not save <path>: <the system's reason>" tells it and 0 is
// answered. Nothing asks to exit: a Quit whose save failed goes on running.
int saveInputFile();

int shellNew(const char* argument);
int shellOpen(const char* argument);
int shellClose(const char* argument);
int shellSaveWithDialog(const char* argument);
int shellSave(const char* argument);
int shellSaveAs(const char* argument);

// A path from a file dialog split into its directory (up to and including
// the last "/"), its name and its extension (from the first "." of the last
// part on). Only "/" separates: "\", ":" and "~" are ordinary characters of
// file names here.
struct DialogPath {
    std::string directory;
    std::string name;
    std::string extension;
};
DialogPath splitDialogPath(const std::string& path);
