#pragma once
// Names of data files that come from other files (a symbol file named in a
// settings block, a library object named in a drawing) are looked up inside
// one folder of the program directory. Only a plain file name may be used
// that way: a name that could lead out of the folder is refused.
#include <string>

// True for a non-empty name without a separator ('/' or '\'), without a
// drive colon and other than "." and "..".
bool TevIsPlainFileName(const std::string& name);
