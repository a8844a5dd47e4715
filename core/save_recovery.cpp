#include "core/save_recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/replace_file.h"
#include "core/save_faults.h"
#include "core/save_journal.h"

namespace fs = std::filesystem;

namespace {

using Owns = std::function<bool(const std::string&)>;

// Far more than the journal of any save: a larger file is none of ours.
constexpr off_t kMaxJournalBytes = 16 << 20;

// Reads the journal without following a link: 0 and its bytes (none when
// it is no plain file or too large, so it is refused), ENOENT when there
// is none to be seen, or the error that kept a journal there unread.
int ReadJournal(const std::string& path, std::string& bytes) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return ENOENT;
  if (!S_ISREG(st.st_mode) || st.st_size > kMaxJournalBytes) return 0;
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      error = got < 0 ? errno : 0;
      break;
    }
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  ::close(fd);
  return error;
}

// Only the caller's files, never the journal itself, the main file last.
bool Trusted(const std::vector<TevSaveJournalEntry>& entries, const std::string& mainName,
             const std::string& journalName, const Owns& owns) {
  if (entries.empty() || entries.back().temporary.empty() || entries.back().target != mainName)
    return false;
  for (const TevSaveJournalEntry& entry : entries)
    if (entry.target == journalName || !owns(entry.target)) return false;
  return true;
}

class Recovery {
 public:
  Recovery(const std::string& mainPath, const Owns& owns) : owns_(owns) {
    fs::path main = TevSaveTargetOf(mainPath);
    mainName_ = main.filename().string();
    folder_ = main.parent_path().string();
    result_.journal = TevSaveJournalPath(main.string());
    journalName_ = fs::path(result_.journal).filename().string();
  }

  TevSaveRecovery Run() {
    std::string bytes;
    if (int error = ReadJournal(result_.journal, bytes)) {
      if (error != ENOENT) Fail(TevSaveStep::Open, error);
      else DropLeftovers();
      return result_;
    }
    std::vector<TevSaveJournalEntry> entries;
    std::vector<bool> pending;
    if (!TevDecodeSaveJournal(bytes, &entries) || !Trusted(entries, mainName_, journalName_, owns_) ||
        !FindPending(entries, pending)) {
      if (result_.outcome == TevSaveRecovery::kNone) result_.outcome = TevSaveRecovery::kRefused;
      return result_;
    }
    if (!Finish(entries, pending)) return result_;
    DropLeftovers();
    // A journal whose commit had ended (killed before it was removed) is
    // gone quietly: no file was of another save.
    bool any = false;
    for (bool p : pending) any = any || p;
    if (any) result_.outcome = TevSaveRecovery::kFinished;
    return result_;
  }

 private:
  std::string In(const std::string& name) const { return (fs::path(folder_) / name).string(); }

  // Which renames are still to be done: those whose temporary remains,
  // each a plain file as the save left it.
  bool FindPending(const std::vector<TevSaveJournalEntry>& entries, std::vector<bool>& pending) {
    for (const TevSaveJournalEntry& entry : entries) {
      struct stat st;
      bool present = !entry.temporary.empty() && ::lstat(In(entry.temporary).c_str(), &st) == 0;
      if (!present && !entry.temporary.empty() && errno != ENOENT) return Fail(TevSaveStep::Open, errno);
      if (present && !S_ISREG(st.st_mode)) return false;
      pending.push_back(present);
    }
    return true;
  }

  bool Finish(const std::vector<TevSaveJournalEntry>& entries, const std::vector<bool>& pending) {
    // Once the main file is in place the removals before it were done: a
    // file of that name now is a later one.
    bool removalsDue = pending.back();
    for (size_t i = 0; i < entries.size(); ++i) {
      std::string target = In(entries[i].target);
      if (entries[i].temporary.empty()) {
        if (removalsDue && !Remove(target)) return false;
      } else if (pending[i]) {
        std::string temporary = In(entries[i].temporary);
        auto rename = [&] { return std::rename(temporary.c_str(), target.c_str()); };
        if (TevSaveCall(TevSaveStep::Rename, rename) != 0) return Fail(TevSaveStep::Rename, errno);
      }
    }
    if (int error = TevSyncFolder(folder_)) return Fail(TevSaveStep::Sync, error);
    return Remove(result_.journal);
  }

  // A file already gone is as good as removed.
  bool Remove(const std::string& path) {
    if (TevSaveCall(TevSaveStep::Remove, [&] { return ::unlink(path.c_str()); }) == 0 || errno == ENOENT)
      return true;
    return Fail(TevSaveStep::Remove, errno);
  }

  // What saves killed before their commit left, and an unfinished
  // journal's own temporary.
  void DropLeftovers() {
    TevDropSaveLeftovers(folder_,
                         [&](const std::string& name) { return name == journalName_ || owns_(name); });
  }

  bool Fail(TevSaveStep step, int error) {
    result_.outcome = TevSaveRecovery::kFailed;
    result_.detail = TevSaveFailureText(step, error);
    return false;
  }

  const Owns& owns_;
  std::string mainName_;
  std::string folder_;
  std::string journalName_;
  TevSaveRecovery result_;
};

}  // namespace

TevSaveRecovery TevFinishInterruptedSave(const std::string& mainPath, const Owns& owns) {
  return Recovery(mainPath, owns).Run();
}
