#include "model/story_file_moves.h"

#include <string>

#include "core/file_utils.h"
#include "core/messages.h"
#include "core/native_path.h"
#include "core/save_group.h"
#include "model/project.h"
#include "model/story.h"

namespace {

constexpr int kFileNotWritten = 23292;  // "Dosya %s\nyazılamadı."

void ReportMovedNotWritten(const std::string& path) {
  std::string text;
  TevFormatStringId(text, kFileNotWritten, path.c_str());
  TevMessageBoxText(text, TEV_MB_ICONERROR);
}

}  // namespace

bool TevCarryStoryFiles(TevProject& project, TevSaveGroup& group) {
  // First phase: copies and removals wait in the group; nothing is
  // overwritten before its commit.
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory* story = project.GetStory(i);
    std::string target = story->TargetFileName();
    if (story->IsOpen() || target.empty() || story->FileName() == target) continue;
    bool hasFile = !story->FileName().empty() && TevFileExists(story->FileName());
    if (!hasFile) {
      if (TevFileExists(target)) group.Remove(TevResolvePath(target), target);
      continue;
    }
    if (!TevCopyFileInto(story->FileName(), target, group)) {
      ReportMovedNotWritten(target);
      return false;
    }
  }
  return true;
}
