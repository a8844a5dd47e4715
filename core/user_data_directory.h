#pragma once
// Where the program keeps the files it writes for itself (the settings file
// "norva.set", the bars' "norvabar.ini", the AUTOSAVE folder): beside the
// program while its directory can be written, else in the user's own data
// folder ($XDG_DATA_HOME/tevnorva, by default ~/.local/share/tevnorva), as
// an installed program must. Data folders the program only reads (HATCH,
// WINDOW, ...) stay in the program directory.
#include <string>

// The folder such files are written to; the user's folder is made when it
// is missing. Without a trailing separator.
std::string TevUserDataDirectory();

// The path a file of that name is written to.
std::string TevUserFileToWrite(const std::string& name);

// The path it is read from: the user's folder's copy while the program
// directory cannot be written and that copy exists, else the program
// directory's.
std::string TevUserFileToRead(const std::string& name);

// Whether a file can be made in the folder: tried, not guessed from the
// permission bits (which do not bind a privileged user).
bool TevFolderWritable(const std::string& folder);
