#pragma once
// The files of one save that must change together (a project file and the
// drawing files it names): each is written and synced to its temporary
// first, and none is put in place before all of them are.
//
// What is atomic: a failure before the first rename (any write, sync, the
// journal or the first rename itself) leaves every target as it was and no
// temporary behind. The renames are one per file, so the commit first
// writes a journal beside the main file, the one added last (its name and
// ".journal", core/save_journal.h): each temporary-to-target rename and
// each removal, in commit order, written through TevReplaceFile, synced,
// and its folder synced. Then come the renames; after the last one and the
// folders' sync the journal is removed. A kill or a power loss in between
// leaves the journal, and the next open or save of the main file finishes
// the commit from it before anything else (core/save_recovery.h; for a
// project TevProject::Load and TevProject::Save, so the automatic save's
// folder too), so every file is of one save again.
//
// What the journal does not cover: a rename or removal that fails while
// the program runs is reported, the journal removed first and the files
// not yet renamed dropped, so the mix made up to the failure stays, as the
// report says. A group of one file needs none (one rename is whole), and a
// group with a file outside the main file's folder (through a link into
// another) commits without one, as a journal names files of one folder.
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
  // Writes the journal, then puts the files in place in the order added,
  // the removals just before the last: a save that adds its main file last
  // has everything that file names in place before it appears. Then syncs
  // their folders and removes the journal. False when a step failed
  // (FailedName, FailureDetail: the journal's path when writing it
  // failed); the files not yet renamed are dropped.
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
  bool WriteJournal();
  void RemoveJournal();
  bool PutInPlace(Prepared& prepared);
  bool RemoveTargets();
  bool SyncFolders();
  bool Fail(const std::string& name, const std::string& detail);

  std::vector<Prepared> files_;
  std::vector<Removal> removals_;
  std::string journal_;  // the commit's journal while it is on the disk
  std::string failedName_;
  std::string failureDetail_;
  bool inPlace_ = false;
};
