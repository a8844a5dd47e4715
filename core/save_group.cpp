#include "core/save_group.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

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
  bool ok = true;
  for (size_t i = 0; ok && i < files_.size(); ++i) {
    if (i + 1 == files_.size()) ok = RemoveTargets();
    ok = ok && PutInPlace(files_[i]);
  }
  if (files_.empty()) ok = RemoveTargets();
  inPlace_ = ok;
  ok = ok && SyncFolders();
  Abandon();
  return ok;
}

bool TevSaveGroup::PutInPlace(Prepared& prepared) {
  if (prepared.file.PutInPlace()) return true;
  return Fail(prepared.name, prepared.file.FailureDetail());
}

bool TevSaveGroup::RemoveTargets() {
  for (const Removal& removal : removals_) {
    int error = ::unlink(removal.target.c_str()) == 0 ? 0 : errno;
    if (error != 0 && error != ENOENT)
      return Fail(removal.name, "(" + std::string(std::strerror(error)) + ")");
  }
  removals_.clear();
  return true;
}

bool TevSaveGroup::SyncFolders() {
  std::set<std::string> synced;
  for (Prepared& prepared : files_) {
    std::string folder = std::filesystem::path(prepared.file.Target()).parent_path().string();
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
