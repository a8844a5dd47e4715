/*
 * Lends a story's drawing through the story itself, and reports results that are infinite or not
 * numbers to the user policy as an error notice.
 */
#include "analysis/analysis_context.h"

#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/user_policy.h"

void TevStoryDrawings::Regenerate(TevStory&, TevDrawing& drawing) { TevRegenerateStory(drawing); }

TevDrawing* TevOpenStoryDrawings::Acquire(TevStory& story) {
  // The drawing is asked for only once the borrow has succeeded; a failed borrow gives null.
  return story.BorrowDrawing() ? story.Drawing() : nullptr;
}

void TevOpenStoryDrawings::Release(TevStory& story) { story.ReturnDrawing(); }

void TevTellUnfiniteResults(TevAnalysisContext& context, TEV_ENTITY* member, const TevStory* story) {
  // A null story leaves the name empty, so the text can still be formed.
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
