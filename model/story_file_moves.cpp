/*
 * Walks the stories once and queues in the save group what unloaded ones need when their file name
 * no longer fits their number; the first failed copy ends the walk.
 */
#include "model/story_file_moves.h"

#include <string>

#include "core/file_utils.h"
#include "core/native_path.h"
#include "core/save_group.h"
#include "model/binary_file.h"
#include "model/project.h"
#include "model/story.h"
#include "model/user_policy.h"

bool TevCarryStoryFiles(TevProject& project, TevSaveGroup& group, TevUserPolicy& policy) {
  // First phase: copies and removals wait in the group; nothing is
  // overwritten before its commit.
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory* story = project.GetStory(i);
    std::string target = story->TargetFileName();
    if (story->HasDrawing() || target.empty() || story->FileName() == target) continue;
    bool hasFile = !story->FileName().empty() && TevFileExists(story->FileName());
    if (!hasFile) {
      if (TevFileExists(target)) group.Remove(TevResolvePath(target), target);
      continue;
    }
    // A story renumbered from 3 to 2 has its .003 file copied towards .002, while FileName still
    // says .003.
    if (!TevCopyFileInto(story->FileName(), target, group)) {
      TevTellFileFailure(policy, TEV_STR_FILE_NOT_WRITTEN, target, TevNoticeKind::kError);
      return false;
    }
  }
  return true;
}
