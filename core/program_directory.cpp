/*
 * Keeps one process-wide directory, taken from the current directory if read before it is set;
 * that default is stored, so later changes of the current directory do not move it.
 */
#include "core/program_directory.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

std::optional<std::string>& Stored() {
  static std::optional<std::string> directory;
  return directory;
}

}  // namespace

std::string TevProgramDirectory() {
  std::optional<std::string>& directory = Stored();
  if (!directory) {
    std::error_code ec;
    std::filesystem::path current = std::filesystem::current_path(ec);
    // Storing through the setter trims the default as well.
    TevSetProgramDirectory(ec ? std::string(".") : current.string());
  }
  return *directory;
}

void TevSetProgramDirectory(const std::string& path) {
  std::string directory = path;
  while (directory.size() > 1 && (directory.back() == '/' || directory.back() == '\\'))
    directory.pop_back();
  Stored() = directory;
}
