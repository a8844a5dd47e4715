#pragma once
// Writing a file without ever destroying the good copy: the one save routine
// of every file the program writes. The new content goes to a temporary file
// in the target's folder, buffered, and replaces the target only on an
// explicit commit after every write and the sync succeeded; the folder is
// synced after the rename. Anything else (an abandon, a failed step, the
// object's end without a commit) drops the temporary and leaves the target
// as it was.
//
// A target that is a symbolic link is followed: the file it points to is
// replaced and the link stays. A read-only target is refused, as an open
// for writing would refuse it. Where the file system allows, the temporary
// has no name until the commit, so an interrupted save leaves nothing
// behind; elsewhere, and from its preparation for a group's commit on, it
// is named after its target, and the next save of that target clears what
// an interrupted one left (an open of a project clears its files' too).
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/save_faults.h"

class TevReplaceFile {
 public:
  TevReplaceFile() = default;
  ~TevReplaceFile() { Abandon(); }
  TevReplaceFile(const TevReplaceFile&) = delete;
  TevReplaceFile& operator=(const TevReplaceFile&) = delete;
  // A save moves whole, so a group of saves can hold it until its commit.
  TevReplaceFile(TevReplaceFile&& other) noexcept { *this = std::move(other); }
  TevReplaceFile& operator=(TevReplaceFile&& other) noexcept;

  // Starts a save to target (a native path); false when the target cannot
  // be written (FailedStep tells why).
  bool Begin(const std::string& target);
  bool IsOpen() const { return fd_ >= 0; }
  // Appends bytes; false once any write failed (sticky).
  bool Write(const void* data, size_t count) {
    // The free part of the buffer is empty whenever the file takes no
    // bytes (not begun, failed, committed), so one test covers all.
    if (count > 0 && count <= static_cast<size_t>(end_ - next_)) {
      std::memcpy(next_, data, count);
      next_ += count;
      return true;
    }
    return WriteThrough(data, count);
  }
  // Flushes, syncs and puts the file in place of the target, keeping the
  // target's permissions. False when any step failed; the target is then
  // unchanged and the temporary gone (unless only the folder's sync after
  // the rename failed: the new file is in place but may not survive a
  // power loss).
  bool Commit();
  // Commit in its three steps, for saves committed together
  // (core/save_group.h). Prepare: flushes, syncs and names the temporary
  // beside the target, which stays untouched; the file takes no more
  // bytes. False (temporary dropped) when a step failed.
  bool Prepare();
  // Renames the prepared temporary over the target; on failure the
  // temporary goes and the target stays.
  bool PutInPlace();
  // Syncs the target's folder, so the rename lasts.
  bool SyncFolder();
  const std::string& Target() const { return target_; }
  // The prepared temporary's path, empty before Prepare and once it went.
  const std::string& Temporary() const { return temporary_; }
  // Drops the temporary file; the target stays as it was.
  void Abandon();
  // Ends a save: commits when commit is set, else abandons. The close
  // routine the file classes share; true only for a committed file.
  bool Close(bool commit);

  // The step that failed, TevSaveStep::None while all went well.
  TevSaveStep FailedStep() const { return step_; }
  // A line naming the failed system step and the system's reason, for
  // the caller to append to its message; empty when no step failed.
  std::string FailureDetail() const;

 private:
  bool OpenTemporary(const std::string& folder);
  bool WriteThrough(const void* data, size_t count);
  bool Flush();
  void StopTaking() { next_ = end_ = nullptr; }
  bool WriteOut(const char* data, size_t count);
  bool Fail(TevSaveStep step, int error);
  bool NameTemporary();

  int fd_ = -1;
  bool unnamed_ = false;   // opened without a name (O_TMPFILE)
  std::string temporary_;  // the temporary's name, once it has one
  std::string target_;     // the real file: links followed
  std::unique_ptr<char[]> buffer_;
  char* next_ = nullptr;  // the free part of the buffer: next_ up to end_
  char* end_ = nullptr;
  TevSaveStep step_ = TevSaveStep::None;
  int error_ = 0;
};

// The name the save of target gives its temporary files, less the six
// characters that make each one unique: "." + the target's file name +
// ".tevsave-" in the target's folder (when the whole would not fit in a
// name, the file name's start and "~" and a hash of it in eight hex digits).
std::string TevSaveLeftoverPrefix(const std::string& target);
// Whether name (a file name) is one the save of target gives a temporary.
bool TevIsSaveLeftoverOf(const std::string& name, const std::string& target);
// The target's name (shortened as the prefix has it) that name, a file
// name, is a temporary of; empty when it is none.
std::string TevSaveLeftoverTarget(const std::string& name);
// Removes the temporaries in folder (plain files, no links) whose target's
// name ofTarget takes: what saves killed before their commit left.
void TevDropSaveLeftovers(const std::string& folder,
                          const std::function<bool(const std::string&)>& ofTarget);

// The file a save of path replaces: symbolic links followed.
std::string TevSaveTargetOf(const std::string& path);
// Syncs a folder, so the renames in it last; 0, or the system's error.
// Folders the file system cannot sync are let be.
int TevSyncFolder(const std::string& folder);
