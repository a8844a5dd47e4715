#include "analysis/analysis_context.h"

#include <algorithm>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "model/user_policy.h"

void TevStoryDrawings::Regenerate(TevStory&, TevDrawing& drawing) { TevRegenerateStory(drawing); }

TevDrawing* TevOpenStoryDrawings::Acquire(TevStory& story) {
  if (story.IsOpen()) return story.Drawing();
  if (!story.OpenWindow(false, false) || !story.IsOpen()) return nullptr;
  opened_.push_back(&story);
  return story.Drawing();
}

void TevOpenStoryDrawings::Release(TevStory& story) {
  auto it = std::find(opened_.begin(), opened_.end(), &story);
  if (it == opened_.end()) return;
  opened_.erase(it);
  // Results written into it stay in memory, to go with the project's save.
  if (story.Drawing() && story.Drawing()->UndoList().IsModified()) return;
  story.CloseWindow();
}

void TevTellUnfiniteResults(TevAnalysisContext& context, TEV_ENTITY* member, const TevStory* story) {
  const std::string storyName = story ? story->Name() : std::string();
  TevNotice notice;
  notice.kind = TevNoticeKind::kError;
  if (member) {
    member->Select();
    notice.textId = TEV_STR_MEMBER_NOT_FINITE;
    TevFormatStringId(notice.text, TEV_STR_MEMBER_NOT_FINITE, member->entityId.c_str(), storyName.c_str());
  } else {
    notice.textId = TEV_STR_STORY_NOT_FINITE;
    TevFormatStringId(notice.text, TEV_STR_STORY_NOT_FINITE, storyName.c_str());
  }
  context.policy.Tell(notice);
}
