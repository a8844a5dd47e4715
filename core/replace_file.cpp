#include "core/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Mode for the new file: the old target's, or what a plain create would
// give (mkstemp makes its file private).
mode_t TargetMode(const std::string& target) {
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::FILE* TevReplaceFile::Begin(const std::string& target) {
  Abandon();
  size_t cut = target.rfind('/');
  // A short fixed name, so a target name near the length limit still fits.
  std::string temporary =
      (cut == std::string::npos ? std::string() : target.substr(0, cut + 1)) + ".tevsave-XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return nullptr;
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return nullptr;
  }
  temporary_ = temporary;
  target_ = target;
  return stream_;
}

bool TevReplaceFile::Commit() {
  if (!stream_) return false;
  int fd = ::fileno(stream_);
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_) &&
            ::fchmod(fd, TargetMode(target_)) == 0 && ::fsync(fd) == 0;
  ok = (std::fclose(stream_) == 0) && ok;
  stream_ = nullptr;
  ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!ok) ::unlink(temporary_.c_str());
  temporary_.clear();
  return ok;
}

void TevReplaceFile::Abandon() {
  if (!stream_) return;
  std::fclose(stream_);
  stream_ = nullptr;
  ::unlink(temporary_.c_str());
  temporary_.clear();
}
