#pragma once
// The files of one save that must change together (a project file and the
// drawing files it names): each is written and synced to its temporary
// first, and none is put in place before all of them are.
//
// What is atomic: a failure before the first rename (any write, sync or
// the first rename itself) leaves every target as it was and no temporary
// behind. What is not: the renames are one per file, so a crash or a
// failed rename between them leaves new files beside old ones; the files
// are synced before the first rename and the folders after the last, which
// keeps that window to the renames alone.
#include <string>
#include <vector>

#include "core/replace_file.h"

class TevSaveGroup {
 public:
  TevSaveGroup() = default;
  ~TevSaveGroup() { Abandon(); }
  TevSaveGroup(const TevSaveGroup&) = delete;
  TevSaveGroup& operator=(const TevSaveGroup&) = delete;

  // Prepares a written file (synced, its target untouched) and keeps it
  // for the commit; name is how a failure names it. False when the
  // preparation failed: the file then tells why, and the group takes it not.
  bool Add(TevReplaceFile& file, const std::string& name);
  // The target goes at the commit (a file the save no longer wants).
  void Remove(const std::string& target, const std::string& name);
  // Puts the files in place in the order added, the removals just before
  // the last: a save that adds its main file last has everything that file
  // names in place before it appears. Then syncs their folders. False when
  // a step failed (FailedName, FailureDetail); the files not yet renamed
  // are dropped.
  bool Commit();
  // Drops every file not yet in place; their targets stay as they were.
  void Abandon();

  // Whether the last commit put every file in place, even when the
  // folders' sync failed after that.
  bool InPlace() const { return inPlace_; }
  // The file whose step failed at the commit, empty while none did.
  const std::string& FailedName() const { return failedName_; }
  // Its failed step as TevReplaceFile::FailureDetail gives it.
  const std::string& FailureDetail() const { return failureDetail_; }

 private:
  struct Prepared {
    TevReplaceFile file;
    std::string name;
  };
  struct Removal {
    std::string target;
    std::string name;
  };
  bool PutInPlace(Prepared& prepared);
  bool RemoveTargets();
  bool SyncFolders();
  bool Fail(const std::string& name, const std::string& detail);

  std::vector<Prepared> files_;
  std::vector<Removal> removals_;
  std::string failedName_;
  std::string failureDetail_;
  bool inPlace_ = false;
};
