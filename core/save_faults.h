#pragma once
// The steps of a save that the system can fail, and a hook that makes the
// n-th call of one of them fail, so tests reach the recovery paths with
// failures from below rather than only ones the caller raises; and one that
// sees every step, so a test can stop a process right before any of them.
#include <cerrno>
#include <string>

enum class TevSaveStep {
  None,
  Open,     // checking the target and creating the temporary file
  Unnamed,  // opening a temporary file without a name (a fallback follows)
  Write,    // writing the bytes, setting the mode, closing the file
  Sync,     // syncing the file, and the folder after the rename
  Rename,   // giving the temporary file its name and putting it in place
  Remove,   // removing a file the save no longer wants, or its journal
};

// The step as the failure message names it.
std::string TevSaveStepText(TevSaveStep step);
// The line a failure message gets for a step that failed with the system's
// error: "(step: reason)".
std::string TevSaveFailureText(TevSaveStep step, int error);

// Test hook: from now on the n-th call (1 for the next) of that step fails
// with an input/output error. Each step counts separately; a later call for
// the same step replaces the earlier one.
void TevFailSaveStepAt(TevSaveStep step, int n);
// Forgets every armed failure.
void TevClearSaveFaults();
// Test hook: watcher sees every step about to be taken, before the failure
// hook counts it (null: none). A test that forks a save stops the child in
// it at the step it wants.
void TevWatchSaveSteps(void (*watcher)(TevSaveStep));
// Counts one call of the step: true when the hook says it fails.
bool TevSaveStepFails(TevSaveStep step);

// A system call of a save step, failed with EIO when the test hook says so.
template <typename F> auto TevSaveCall(TevSaveStep step, F call) -> decltype(call()) {
  if (TevSaveStepFails(step)) {
    errno = EIO;
    return -1;
  }
  return call();
}
