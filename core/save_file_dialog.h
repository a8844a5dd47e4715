#pragma once
// The program's save dialog: title and filter by string-table number, an
// extension for typed names. Saving never demands that the file exist.
#include <string>

// False when cancelled; else the chosen path, kept whole.
bool TevAskSaveFile(int titleId, int filterId, const std::string& extension, std::string* path);
