#pragma once
#include <string>

// Reads every resource script compiled into the program and installs the
// result as the program's resources. On a fault nothing is installed and
// error says which script and line.
bool TevLoadProgramResources(std::string* error);
