#include "core/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/file_search.h"
#include "core/native_path.h"

namespace {

// Mode for a new target: the old target's, or what a plain create would
// give (mkstemp makes its file private).
mode_t TargetMode(const std::string& target) {
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Copies everything from source to the open descriptor; false on any fault.
bool CopyStream(std::FILE* source, int fd) {
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    size_t got = std::fread(buffer.data(), 1, buffer.size(), source);
    for (size_t done = 0; done < got;) {
      ssize_t put = ::write(fd, buffer.data() + done, got - done);
      if (put < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      done += static_cast<size_t>(put);
    }
    if (got < buffer.size()) return !std::ferror(source);
  }
}

}  // namespace

long TevFileLength(std::FILE* stream) {
  if (!stream) return -1;
  long position = std::ftell(stream);
  if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(stream);
  std::fseek(stream, position, SEEK_SET);
  return length;
}

int TevCopyFile(const std::string& source, const std::string& target) {
  std::FILE* in = std::fopen(TevResolvePath(source).c_str(), "rb");
  if (!in) return 0;

  std::string targetPath = TevResolvePath(target);
  size_t cut = targetPath.rfind('/');
  // A short fixed name, so a target name near the length limit still fits.
  std::string temp = (cut == std::string::npos ? std::string() : targetPath.substr(0, cut + 1)) +
                     ".tevcopy-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    std::fclose(in);
    return 0;
  }

  bool ok = CopyStream(in, fd) && ::fchmod(fd, TargetMode(targetPath)) == 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = (std::fclose(in) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), targetPath.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return 0;
  }
  return 1;
}

bool TevFileExists(const std::string& path) {
  if (path.empty()) return false;
  TevFindRecord find;
  bool found = !TevFindFirstFile(path, find);
  TevFindClose(find);
  if (found) return true;
  std::FILE* file = std::fopen(TevResolvePath(path).c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

bool TevFileExists(const char* path) { return path && TevFileExists(std::string(path)); }
