/*
 * Picks the folder for the program's own files by trying, at each call, to create a file beside
 * the program. Reading and writing make the same test, so they agree on the folder while its
 * outcome stays the same. Reading falls back to the program directory's copy until the user's
 * folder has one.
 */
#include "core/user_data_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/native_path.h"
#include "core/program_directory.h"

namespace {

std::string UserFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/tevnorva";
}

bool ProgramDirectoryWritable() { return TevFolderWritable(TevProgramDirectory()); }

}  // namespace

bool TevFolderWritable(const std::string& folder) {
  std::string probe = TevNativePath(folder) + "/.tevnorva-write-XXXXXX";
  // mkstemp writes the generated name over the X's, so probe then names the file to unlink.
  int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

std::string TevUserDataDirectory() {
  if (ProgramDirectoryWritable()) return TevProgramDirectory();
  std::string folder = UserFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

std::string TevUserFileToWrite(const std::string& name) {
  return TevUserDataDirectory() + "/" + name;
}

std::string TevUserFileToRead(const std::string& name) {
  if (!ProgramDirectoryWritable()) {
    std::string user = UserFolder() + "/" + name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(user, ec)) return user;
  }
  return TevResolvePath(TevProgramDirectory() + "/" + name);
}
