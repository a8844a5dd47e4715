#include "core/save_group.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "core/save_journal.h"

namespace fs = std::filesystem;

bool TevSaveGroup::Add(TevReplaceFile& file, const std::string& name) {
  if (!file.Prepare()) return false;
  files_.push_back({std::move(file), name});
  return true;
}

void TevSaveGroup::Remove(const std::string& target, const std::string& name) {
  removals_.push_back({target, name});
}

bool TevSaveGroup::Commit() {
  failedName_.clear();
  failureDetail_.clear();
  inPlace_ = false;
  bool ok = WriteJournal();
  for (size_t i = 0; ok && i < files_.size(); ++i) {
    if (i + 1 == files_.size()) ok = RemoveTargets();
    ok = ok && PutInPlace(files_[i]);
  }
  if (ok && files_.empty()) ok = RemoveTargets();
  inPlace_ = ok;
  ok = ok && SyncFolders();
  // In place, the journal has nothing left to finish. After a failed step
  // the rest is dropped, so the journal goes first: left behind, it would
  // have the next open finish what the group gave up.
  RemoveJournal();
  Abandon();
  return ok;
}

bool TevSaveGroup::WriteJournal() {
  // One rename is whole by itself, and a group without a file has no main
  // file to name a journal after.
  if (files_.empty() || (files_.size() == 1 && removals_.empty())) return true;
  fs::path main = files_.back().file.Target();
  std::vector<TevSaveJournalEntry> entries;
  // A journal names files of the main file's folder only: a group that
  // reaches beyond it (a link to elsewhere) commits without one.
  auto add = [&](const std::string& target, const std::string& temporary) {
    fs::path path = target;
    entries.push_back({path.filename().string(), fs::path(temporary).filename().string()});
    return path.parent_path() == main.parent_path() && TevIsJournalName(entries.back().target) &&
           (temporary.empty() || fs::path(temporary).parent_path() == main.parent_path());
  };
  bool inFolder = true;
  for (size_t i = 0; i + 1 < files_.size(); ++i)
    inFolder = add(files_[i].file.Target(), files_[i].file.Temporary()) && inFolder;
  for (const Removal& removal : removals_) inFolder = add(removal.target, "") && inFolder;
  inFolder = add(main.string(), files_.back().file.Temporary()) && inFolder;
  if (!inFolder) return true;

  std::string path = TevSaveJournalPath(main.string());
  std::string bytes = TevEncodeSaveJournal(entries);
  TevReplaceFile journal;
  if (!journal.Begin(path) || !journal.Write(bytes.data(), bytes.size()) || !journal.Prepare() ||
      !journal.PutInPlace())
    return Fail(path, journal.FailureDetail());
  // On the disk now: a failed sync of its folder must not leave it there.
  journal_ = path;
  return journal.SyncFolder() || Fail(path, journal.FailureDetail());
}

void TevSaveGroup::RemoveJournal() {
  if (journal_.empty()) return;
  TevSaveCall(TevSaveStep::Remove, [&] { return ::unlink(journal_.c_str()); });
  journal_.clear();
}

bool TevSaveGroup::PutInPlace(Prepared& prepared) {
  if (prepared.file.PutInPlace()) return true;
  return Fail(prepared.name, prepared.file.FailureDetail());
}

bool TevSaveGroup::RemoveTargets() {
  for (const Removal& removal : removals_) {
    if (TevSaveCall(TevSaveStep::Remove, [&] { return ::unlink(removal.target.c_str()); }) != 0 &&
        errno != ENOENT)
      return Fail(removal.name, TevSaveFailureText(TevSaveStep::Remove, errno));
  }
  removals_.clear();
  return true;
}

bool TevSaveGroup::SyncFolders() {
  std::set<std::string> synced;
  for (Prepared& prepared : files_) {
    std::string folder = fs::path(prepared.file.Target()).parent_path().string();
    if (synced.insert(folder).second && !prepared.file.SyncFolder())
      return Fail(prepared.name, prepared.file.FailureDetail());
  }
  return true;
}

bool TevSaveGroup::Fail(const std::string& name, const std::string& detail) {
  failedName_ = name;
  failureDetail_ = detail;
  return false;
}

void TevSaveGroup::Abandon() {
  files_.clear();  // each drops its temporary, if it still has one
  removals_.clear();
}
