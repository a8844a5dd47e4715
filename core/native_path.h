#pragma once
// Paths on a case-sensitive file system for a program whose paths are built
// the old way: backslashes as separators ("\HATCH\*.sty") and names whose
// case may differ from the files that were copied in from elsewhere.
#include <string>

// Turns every backslash into a slash. Nothing else changes: doubled
// separators are harmless to the file system.
std::string TevNativePath(const std::string& path);

// The native path of an existing file or folder. When the path exists as
// written it is returned as it is (separators converted). Otherwise each
// part that does not exist is looked up in its folder without regard to
// ASCII case (the exact spelling wins; among several spellings the first in
// byte order); the first part that cannot be found ends the lookup and the
// rest is kept as written, so a path of a file still to be made keeps the
// real spelling of its folders.
std::string TevResolvePath(const std::string& path);

// Index of the last separator ('\' or '/'), or npos when there is none.
size_t TevLastSeparator(const std::string& path);

// ASCII-only case folding and comparison: the letters A to Z fold, every
// other byte (Turkish letters in UTF-8 among them) is compared as it is.
char TevFoldCase(char c);
bool TevEqualNoCase(const std::string& a, const std::string& b);
