#include "core/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

#include "core/fnv1a.h"
#include "core/utf8_text.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kBufferBytes = 512 * 1024;
constexpr size_t kUniqueChars = 6;  // the XXXXXX of the temporary's name
constexpr int kMaxLinks = 40;       // as many as the system itself follows

// The file a path names, symbolic links followed even when the last one
// points to nothing yet, so a save writes through the link.
std::string FollowLinks(const std::string& path) {
  fs::path p = path;
  std::error_code ec;
  for (int hops = 0; hops < kMaxLinks && fs::is_symlink(p, ec); ++hops) {
    fs::path link = fs::read_symlink(p, ec);
    if (ec) break;
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  return p.string();
}

// 0 when the target may be replaced, else the error an open for writing
// gives: no write permission (even for the superuser, whom the mode bits
// do not stop), or something that is no plain file.
int RefusalOf(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (!S_ISREG(st.st_mode)) return EISDIR;
  if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return EACCES;
  return 0;
}

// Mode for the new file: the old target's, or what a plain create would
// give (temporary files are made private).
mode_t TargetMode(const std::string& target) {
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string FolderOf(const std::string& target) {
  size_t cut = target.rfind('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : target.substr(0, cut);
}

std::string FileNameOf(const std::string& target) {
  size_t cut = target.rfind('/');
  return cut == std::string::npos ? target : target.substr(cut + 1);
}

constexpr char kTail[] = ".tevsave-";  // between the target's name and the unique characters

// The target's file name as its temporaries carry it. When the whole would
// not fit in a name, its start (never cut inside a character) and a hash of
// the whole: two long names that start alike keep apart, so the save of
// one never clears the other's temporaries.
std::string LeftoverStem(const std::string& target) {
  std::string name = FileNameOf(target);
  size_t room = NAME_MAX - 1 - (sizeof kTail - 1) - kUniqueChars;
  if (name.size() <= room) return name;
  char hash[10];
  std::snprintf(hash, sizeof hash, "~%08x", static_cast<unsigned>(TevFnv1a(name)));
  return name.substr(0, TevUtf8PrefixBytes(name, room - (sizeof hash - 1))) + hash;
}

// Whether the name ends in the unique characters of a temporary.
bool EndsUnique(const std::string& name) {
  if (name.size() < kUniqueChars) return false;
  for (size_t i = name.size() - kUniqueChars; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

std::string UniqueChars() {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
  std::string chars;
  for (size_t i = 0; i < kUniqueChars; ++i) chars += kChars[pick(random)];
  return chars;
}

}  // namespace

std::string TevSaveLeftoverPrefix(const std::string& target) {
  std::string folder = FolderOf(target);
  return (folder == "/" ? folder : folder + "/") + "." + LeftoverStem(target) + kTail;
}

bool TevIsSaveLeftoverOf(const std::string& name, const std::string& target) {
  std::string stem = TevSaveLeftoverTarget(name);
  return !stem.empty() && stem == LeftoverStem(target);
}

std::string TevSaveLeftoverTarget(const std::string& name) {
  const size_t tailChars = sizeof kTail - 1;
  size_t tail = name.size() - std::min(name.size(), tailChars + kUniqueChars);
  if (tail < 2 || name[0] != '.' || name.compare(tail, tailChars, kTail) != 0 || !EndsUnique(name))
    return std::string();
  return name.substr(1, tail - 1);
}

void TevDropSaveLeftovers(const std::string& folder,
                          const std::function<bool(const std::string&)>& ofTarget) {
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string target = TevSaveLeftoverTarget(it->path().filename().string());
    if (!target.empty() && ofTarget(target) && it->is_regular_file(ec) && !it->is_symlink(ec))
      fs::remove(it->path(), ec);
  }
}

std::string TevSaveTargetOf(const std::string& path) { return FollowLinks(path); }

int TevSyncFolder(const std::string& folder) {
  // The renames in it last only once the folder is on the disk. Folders
  // that cannot be opened or synced on this file system are let be.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int synced = TevSaveCall(TevSaveStep::Sync, [&] { return ::fsync(fd); });
  int error = errno;
  ::close(fd);
  if (synced != 0 && error != EINVAL && error != ENOTSUP && error != EROFS) return error;
  return 0;
}

bool TevReplaceFile::Begin(const std::string& target) {
  Abandon();
  step_ = TevSaveStep::None;
  error_ = 0;
  target_ = FollowLinks(target);
  if (FileNameOf(target_).empty()) return Fail(TevSaveStep::Open, EISDIR);
  if (int refusal = RefusalOf(target_)) return Fail(TevSaveStep::Open, refusal);
  // What interrupted saves of the target left in its folder goes.
  std::string stem = LeftoverStem(target_);
  TevDropSaveLeftovers(FolderOf(target_), [&](const std::string& name) { return name == stem; });
  if (!OpenTemporary(FolderOf(target_))) return false;
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferBytes);
  next_ = buffer_.get();
  end_ = next_ + kBufferBytes;
  return true;
}

bool TevReplaceFile::OpenTemporary(const std::string& folder) {
  if (TevSaveStepFails(TevSaveStep::Open)) return Fail(TevSaveStep::Open, EIO);
  int fd = -1;
#ifdef O_TMPFILE
  // Nameless until committed; it is named through /proc, so both must work.
  fd = TevSaveCall(TevSaveStep::Unnamed,
                   [&] { return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); });
  if (fd >= 0 && ::access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) == 0) {
    fd_ = fd;
    unnamed_ = true;
    return true;
  }
  if (fd >= 0) ::close(fd);
#endif
  std::string name = TevSaveLeftoverPrefix(target_) + std::string(kUniqueChars, 'X');
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return Fail(TevSaveStep::Open, errno);
  fd_ = fd;
  unnamed_ = false;
  temporary_ = name;
  return true;
}

bool TevReplaceFile::Fail(TevSaveStep step, int error) {
  StopTaking();
  if (step_ == TevSaveStep::None) {
    step_ = step;
    error_ = error;
  }
  return false;
}

bool TevReplaceFile::WriteThrough(const void* data, size_t count) {
  if (fd_ < 0 || step_ != TevSaveStep::None) return false;
  if (count == 0) return true;
  if (!Flush()) return false;
  if (count >= kBufferBytes) return WriteOut(static_cast<const char*>(data), count);
  std::memcpy(next_, data, count);
  next_ += count;
  return true;
}

bool TevReplaceFile::Flush() {
  if (step_ != TevSaveStep::None) return false;
  if (!buffer_) return true;  // never begun: nothing to write
  size_t used = static_cast<size_t>(next_ - buffer_.get());
  next_ = buffer_.get();
  return WriteOut(buffer_.get(), used);
}

bool TevReplaceFile::WriteOut(const char* data, size_t count) {
  while (count > 0) {
    ssize_t wrote = TevSaveCall(TevSaveStep::Write, [&] { return ::write(fd_, data, count); });
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return Fail(TevSaveStep::Write, wrote < 0 ? errno : EIO);
    data += wrote;
    count -= static_cast<size_t>(wrote);
  }
  return true;
}

bool TevReplaceFile::NameTemporary() {
  // A nameless file cannot be renamed over the target: it gets a name of
  // its own first, the same the fallback would have given it.
  std::string proc = "/proc/self/fd/" + std::to_string(fd_);
  for (int tries = 0; tries < 100; ++tries) {
    std::string name = TevSaveLeftoverPrefix(target_) + UniqueChars();
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary_ = name;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return Fail(TevSaveStep::Rename, errno);
}

bool TevReplaceFile::Commit() { return Prepare() && PutInPlace() && SyncFolder(); }

bool TevReplaceFile::Prepare() {
  if (fd_ < 0 || step_ != TevSaveStep::None) {
    Abandon();
    return false;
  }
  bool ok = Flush();
  if (ok && ::fchmod(fd_, TargetMode(target_)) != 0) ok = Fail(TevSaveStep::Write, errno);
  if (ok && TevSaveCall(TevSaveStep::Sync, [&] { return ::fsync(fd_); }) != 0)
    ok = Fail(TevSaveStep::Sync, errno);
  ok = ok && (!unnamed_ || NameTemporary());
  if (ok) {
    int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) ok = Fail(TevSaveStep::Write, errno);
  }
  if (!ok) {
    Abandon();
    return false;
  }
  StopTaking();
  buffer_.reset();  // a group may hold many prepared files
  return true;
}

bool TevReplaceFile::PutInPlace() {
  if (fd_ >= 0 || temporary_.empty() || step_ != TevSaveStep::None) return false;
  auto rename = [&] { return std::rename(temporary_.c_str(), target_.c_str()); };
  if (TevSaveCall(TevSaveStep::Rename, rename) != 0) {
    Fail(TevSaveStep::Rename, errno);
    ::unlink(temporary_.c_str());
    temporary_.clear();
    return false;
  }
  temporary_.clear();
  return true;
}

bool TevReplaceFile::SyncFolder() {
  int error = TevSyncFolder(FolderOf(target_));
  return error == 0 || Fail(TevSaveStep::Sync, error);
}

TevReplaceFile& TevReplaceFile::operator=(TevReplaceFile&& other) noexcept {
  if (this == &other) return *this;
  Abandon();
  fd_ = std::exchange(other.fd_, -1);
  unnamed_ = other.unnamed_;
  temporary_ = std::exchange(other.temporary_, std::string());
  target_ = std::move(other.target_);
  buffer_ = std::move(other.buffer_);
  next_ = std::exchange(other.next_, nullptr);
  end_ = std::exchange(other.end_, nullptr);
  step_ = std::exchange(other.step_, TevSaveStep::None);
  error_ = std::exchange(other.error_, 0);
  return *this;
}

void TevReplaceFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  StopTaking();
}

bool TevReplaceFile::Close(bool commit) {
  if (commit) return Commit();
  Abandon();
  return false;
}

std::string TevReplaceFile::FailureDetail() const {
  if (step_ != TevSaveStep::Write && step_ != TevSaveStep::Sync && step_ != TevSaveStep::Rename)
    return std::string();
  return TevSaveFailureText(step_, error_);
}
