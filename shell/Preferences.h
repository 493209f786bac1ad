// The user's preferences: the structure _PREF kept in the preference file
// ("FILE_PRF", briv.prf, in the instance format), read once at set-up and
// rewritten at every exit together with the listing of all global variables
// ("briv.dmp" in the working directory); and the unit choices of _UNIT kept
// in the unit-preference file ("FILE_PRU", briv.pru), written at every exit
// and read at set-up by the unit-system table's reader.
#pragma once

// Reads the preference file; when it is missing or empty, shows "Preferences
// file will be created: <path>" and writes it with the current values.
void readPreferences();

// Writes the preference file (the seven members of _PREF) and then the
// listing. A preference file that cannot be written stays as it was: during
// the exit sequence the notice "Could not save file: <path>" tells so and the
// exit goes on; otherwise a file that cannot be made asks "Illegal file name
// for save..." with "Exit now?". A listing that cannot be written is left
// out silently.
void writePreferences();

// Writes the custom unit selection of _UNIT into the unit-preference file;
// a file that cannot be written stays as it was, with the notice "Could not
// save file: <path>".
void writeUnitPreferences();
