#pragma once
// Where door and window symbols and their pictures lie: in the WINDOW folder
// of the program directory, found there without regard to case. A name comes
// from a drawing, a keyword file or the settings, so only a plain file name
// is looked up; any other leads nowhere.
#include <optional>
#include <string>

// The path of a file of the WINDOW folder; empty when the name is not a
// plain file name (TevIsPlainFileName).
std::string TevDioFolderPath(const std::string& fileName);

// The picture shown beside a symbol: the symbol's name cut at its first '.'
// with ".bmp" appended ("kapi.eski.dio" shows "kapi.bmp"). None when the
// name has no '.' (whatever picture is shown stays); an empty path when the
// symbol's name is not a plain file name (no picture).
std::optional<std::string> TevDioPicturePath(const std::string& symbolName);
