/*
 * Builds paths below the WINDOW folder, checking each name before it is joined to the folder.
 */
#include "model/dio_files.h"

#include "core/native_path.h"
#include "core/plain_file_name.h"
#include "core/program_directory.h"

std::string TevDioFolderPath(const std::string& fileName) {
  if (!TevIsPlainFileName(fileName)) return {};
  return TevResolvePath(TevProgramDirectory() + "\\WINDOW\\" + fileName);
}

std::optional<std::string> TevDioPicturePath(const std::string& symbolName) {
  size_t dot = symbolName.find('.');
  if (dot == std::string::npos) return std::nullopt;
  // The whole name is checked, since the part before the '.' could pass alone.
  if (!TevIsPlainFileName(symbolName)) return std::string();
  return TevDioFolderPath(symbolName.substr(0, dot) + ".bmp");
}
