#pragma once
// The steps of a save that the system can fail, and a hook that makes the
// n-th call of one of them fail, so tests reach the recovery paths with
// failures from below rather than only ones the caller raises.
#include <string>

enum class TevSaveStep {
  None,
  Open,     // checking the target and creating the temporary file
  Unnamed,  // opening a temporary file without a name (a fallback follows)
  Write,    // writing the bytes, setting the mode, closing the file
  Sync,     // syncing the file, and the folder after the rename
  Rename,   // giving the temporary file its name and putting it in place
};

// The step as the failure message names it.
std::string TevSaveStepText(TevSaveStep step);

// Test hook: from now on the n-th call (1 for the next) of that step fails
// with an input/output error. Each step counts separately; a later call for
// the same step replaces the earlier one.
void TevFailSaveStepAt(TevSaveStep step, int n);
// Forgets every armed failure.
void TevClearSaveFaults();
// Counts one call of the step: true when the hook says it fails.
bool TevSaveStepFails(TevSaveStep step);
