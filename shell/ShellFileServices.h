// What the set-up, the exit sequence and the action table call of the
// preference and project files: reading and writing the preferences (with
// the listing of the global variables), writing the unit preferences, and
// the handlers of the six project actions.
//
// The shell reaches them only through shellFileServices(). The base class
// is the program's own: it hands every call to the preference and project
// files (Preferences.h, ProjectFiles.h). Tests install fakes the same way.
#pragma once

class ShellFileServices {
public:
    virtual ~ShellFileServices();

    // Reads the preference file, creating it with defaults when missing.
    virtual void readPreferences();
    // Writes the preference file and the listing "briv.dmp".
    virtual void writePreferences();
    // Writes the unit-preference file.
    virtual void writeUnitPreferences();

    // The project actions: 1 when done, 0 when cancelled or failed.
    virtual int shellNew(const char* argument);
    virtual int shellOpen(const char* argument);
    virtual int shellClose(const char* argument);
    virtual int shellSaveWithDialog(const char* argument);
    virtual int shellSave(const char* argument);
    virtual int shellSaveAs(const char* argument);
};

// The services in use; never null (the stand-ins until others are set).
ShellFileServices* shellFileServices();
// Installs the services (null restores the stand-ins); returns the previous
// ones. The caller keeps ownership.
ShellFileServices* shellSetFileServices(ShellFileServices* services);
