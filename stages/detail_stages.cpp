/*
 * Makes the rib details and the foundation beam details of one story from a drawing borrowed
 * through the context. Each run acquires the drawing, returns quietly when there is none to be
 * had, and releases it once the generator has finished with it. The foundation run also passes on,
 * as warnings, the names its generator collected.
 */
#include "stages/detail_stages.h"

#include <string>

#include "annotation/block_entity.h"
#include "core/messages.h"
#include "design/foundation_details.h"
#include "design/rib_details.h"
#include "model/story.h"
#include "model/user_policy.h"

namespace {

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// An empty list stays silent, so a story without such members brings up no message. Otherwise one
// notice carries them together: K1 and K2 arrive in the text as "K1, K2".
void TellNames(TevAnalysisContext& context, int textId, const std::vector<std::string>& names) {
  if (names.empty()) return;
  TevNotice notice;
  notice.textId = textId;
  notice.kind = TevNoticeKind::kWarning;
  TevFormatStringId(notice.text, textId, NameList(names).c_str());
  context.policy.Tell(notice);
}

}  // namespace

void TevRunRibDetails(TevAnalysisContext& context, TevStory& story, TevSheetHost& sheets, bool waffle) {
  TevDrawing* drawing = context.drawings.Acquire(story);
  if (!drawing) return;
  if (waffle)
    TevKasetDetailDrawings(context.settings, *drawing, &story, sheets);
  else
    TevNervurDetailDrawings(context.settings, *drawing, &story, sheets);
  context.drawings.Release(story);
}

std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> TevRunFoundationDetails(TevAnalysisContext& context, TevStory& story,
                                                                       TevDrawing& work) {
  // A story whose drawing is not loaded is lent for the run.
  TevDrawing* drawing = context.drawings.Acquire(story);
  if (!drawing) return {};
  context.drawings.Regenerate(story, *drawing);
  TEV_FOUNDATION_DRAWING_GENERATOR generator(context.settings, work);
  generator.GenerateStory(*drawing, &story);
  TellNames(context, TEV_STR_FOUNDATION_DETAILS_NO_BARS, generator.Unreinforced());
  TellNames(context, TEV_STR_FOUNDATION_DETAILS_NO_STIRRUP, generator.NoStirrupSpacing());
  // Moved out of the generator, which ends with this function, so that the caller owns the blocks.
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks = generator.TakeBlocks();
  context.drawings.Release(story);
  return blocks;
}
