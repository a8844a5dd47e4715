/*
 * Turns the result of finishing a broken-off save into a notice and a yes or no for the caller.
 */
#include "model/project_save_recovery.h"

#include <filesystem>

#include "core/replace_file.h"
#include "core/save_recovery.h"
#include "model/story.h"
#include "model/user_policy.h"

bool TevFinishProjectSave(const std::string& path, TevUserPolicy& policy) {
  namespace fs = std::filesystem;
  std::string name = fs::path(path).filename().string();
  std::string target = fs::path(TevSaveTargetOf(path)).filename().string();
  // The filter compares bare file names, without folders: for a project plan.x it admits plan.003
  // and plan.N01, but not plan.12.
  TevSaveRecovery recovery = TevFinishInterruptedSave(path, [&](const std::string& file) {
    return file == name || file == target || TevStory::IsStoryFileName(path, file);
  });
  switch (recovery.outcome) {
    case TevSaveRecovery::kNone: return true;
    case TevSaveRecovery::kFinished:
      TevTellFileFailure(policy, TEV_STR_SAVE_FINISHED, path, TevNoticeKind::kInformation);
      return true;
    case TevSaveRecovery::kRefused:
      TevTellFileFailure(policy, TEV_STR_JOURNAL_REFUSED, recovery.journal, TevNoticeKind::kError);
      return false;
    case TevSaveRecovery::kFailed:
      TevTellFileFailure(policy, TEV_STR_SAVE_NOT_FINISHED, path, TevNoticeKind::kError, recovery.detail);
      return false;
  }
  // An outcome outside the four cases blocks the project like a failure.
  return false;
}
