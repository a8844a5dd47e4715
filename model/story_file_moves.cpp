#include "model/story_file_moves.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/file_utils.h"
#include "core/native_path.h"
#include "model/project.h"
#include "model/binary_file.h"
#include "model/story.h"
#include "model/user_policy.h"

namespace {

struct Move {
  TevStory* story;
  std::string target;
  std::string temporary;  // empty: the target is removed
};

// A new empty file beside the target, its name unique; empty on failure.
std::string MakeTemporary(const std::string& target) {
  std::string pattern = TevResolvePath(target) + ".move-XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return {};
  close(fd);
  return pattern;
}

void RemoveTemporaries(const std::vector<Move>& moves) {
  std::error_code ignored;
  for (const Move& move : moves)
    if (!move.temporary.empty()) std::filesystem::remove(move.temporary, ignored);
}

}  // namespace

bool TevCarryStoryFiles(TevProject& project, TevUserPolicy& policy) {
  std::vector<Move> moves;
  // First phase: every file that moves is copied aside; nothing is
  // overwritten yet.
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory* story = project.GetStory(i);
    std::string target = story->TargetFileName();
    if (story->IsOpen() || target.empty() || story->FileName() == target) continue;
    bool hasFile = !story->FileName().empty() && TevFileExists(story->FileName());
    if (!hasFile) {
      if (TevFileExists(target)) moves.push_back({story, target, {}});
      continue;
    }
    std::string temporary = MakeTemporary(target);
    if (temporary.empty() || TevCopyFile(story->FileName(), temporary) != 1) {
      std::error_code ignored;
      if (!temporary.empty()) std::filesystem::remove(temporary, ignored);
      RemoveTemporaries(moves);
      TevTellFileFailure(policy, TEV_STR_FILE_NOT_WRITTEN, target, TevNoticeKind::kError);
      return false;
    }
    moves.push_back({story, target, temporary});
  }
  // Second phase: the copies take their names, and leftovers that no
  // story's drawing is go.
  bool ok = true;
  for (const Move& move : moves) {
    std::error_code error;
    std::string target = TevResolvePath(move.target);
    if (move.temporary.empty()) std::filesystem::remove(target, error);
    else std::filesystem::rename(move.temporary, target, error);
    if (error) {
      ok = false;
      TevTellFileFailure(policy, TEV_STR_FILE_NOT_WRITTEN, move.target, TevNoticeKind::kError);
      continue;
    }
    move.story->SetFileName(move.target);
  }
  if (!ok) RemoveTemporaries(moves);
  return ok;
}
