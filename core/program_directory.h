#pragma once
// The program directory: the folder under which the program keeps every
// data file and folder (HATCH, WINDOW, KOLON, AUTOSAVE, ...) and from which
// the external programs are started. The application object sets it at
// start; until then it is the current directory at first use.
#include <string>

// Without a trailing separator, so that callers can append "\HATCH\*.sty".
std::string TevProgramDirectory();

// Trailing separators are dropped (a root folder keeps its one separator).
void TevSetProgramDirectory(const std::string& path);
