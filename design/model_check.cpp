#include "design/model_check.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_driver.h"
#include "core/messages.h"
#include "design/member_operations.h"
#include "design/section_properties.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "model/user_policy.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"

namespace {

constexpr double kZero = 1e-7;

// Every story's drawing, lent for the check and given back after it; a
// story whose drawing cannot be had is left to the stage's own loan.
class CheckLoan {
 public:
  explicit CheckLoan(TevAnalysisContext& context) : context_(context) {
    for (int i = 0; i < context.project.StoryCount(); ++i) {
      TevStory* story = context.project.GetStory(i);
      TevDrawing* drawing = story ? context.drawings.Acquire(*story) : nullptr;
      stories_.push_back({story, drawing});
    }
  }
  ~CheckLoan() {
    for (auto it = stories_.rbegin(); it != stories_.rend(); ++it)
      if (it->drawing) context_.drawings.Release(*it->story);
  }
  CheckLoan(const CheckLoan&) = delete;
  CheckLoan& operator=(const CheckLoan&) = delete;
  // In the project's order, the top story first; drawing null when not had.
  const std::vector<TevStoryDrawing>& Stories() const { return stories_; }

 private:
  TevAnalysisContext& context_;
  std::vector<TevStoryDrawing> stories_;
};

void Tell(TevAnalysisContext& context, int textId, const std::string& text = "") {
  TevNotice notice;
  notice.textId = textId;
  notice.text = text;
  notice.kind = TevNoticeKind::kInformation;
  context.policy.Tell(notice);
}

bool HasSupportingMember(const TevDrawing& drawing) {
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e))
      if (!(column->optionFlags & TEV_OPT_UPPER_NODE_FREE)) return true;
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(e))
      if (beam->typeCode == TEV_TYPE_BEAM && beam->IsPanel()) return true;
  }
  return false;
}

// Step 2 for one story and the story above; the text that refuses, or 0.
int OverlapWithStoryAbove(const TevStoryDrawing& below, const TevStoryDrawing& above) {
  for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(below.drawing->Entities()))
    if (TevColumnOverlapsAbove(*column, *above.drawing)) return TEV_STR_OVERLAPPING_COLUMNS;
  const double storyHeight = below.story->Height();
  for (TEV_BEAM_ENTITY* panel : TevEntitiesOf<TEV_BEAM_ENTITY>(below.drawing->Entities()))
    if (panel->typeCode == TEV_TYPE_BEAM && panel->IsPanel() &&
        TevPanelOverlapsAbove(*panel, *above.drawing, storyHeight))
      return TEV_STR_OVERLAPPING_PANELS;
  return 0;
}

// Steps 3 to 5: every offending member of every story is named and
// selected; whether one was.
bool NameOffenders(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, int textId,
                   const std::function<bool(TEV_ENTITY&)>& offends) {
  bool found = false;
  for (const TevStoryDrawing& s : stories) {
    if (!s.drawing) continue;
    std::vector<TEV_ENTITY*> offenders;
    for (TEV_ENTITY* e : TevEntities(s.drawing->Entities()))
      if (offends(*e)) offenders.push_back(e);
    for (TEV_ENTITY* e : offenders) {
      e->Select();
      std::string text;
      TevFormatStringId(text, textId, e->entityId.c_str(), s.story->Name().c_str());
      Tell(context, textId, text);
      found = true;
    }
  }
  return found;
}

bool IsBeam(const TEV_ENTITY& e) { return e.typeCode == TEV_TYPE_BEAM && dynamic_cast<const TEV_BEAM_ENTITY*>(&e); }

bool EndsOnOneNode(TEV_ENTITY& e) { return IsBeam(e) && e.nodeIds.size() >= 2 && e.nodeIds[0] == e.nodeIds[1]; }

bool ZeroSpan(TEV_ENTITY& e) {
  if (!IsBeam(e)) return false;
  if (e.PointCount() < 2) return true;
  return std::hypot(e.X[1] - e.X[0], e.Y[1] - e.Y[0]) <= kZero;
}

bool ZeroSection(TEV_ENTITY& e) {
  if (IsBeam(e)) {
    auto& beam = static_cast<TEV_BEAM_ENTITY&>(e);
    return !(beam.thickness > kZero) || !(beam.height > kZero);
  }
  if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&e)) {
    if (column->columnType == TEV_COLUMN_RECTANGULAR) return !(column->xLength > kZero) || !(column->yLength > kZero);
    // Polygon and circular columns: their outline must hold an area.
    return !(TevPolygonSectionProps(column->PlanPoints(), 0).area > kZero * kZero);
  }
  // A footing is analysed as a plate of its plan sizes and mean depth.
  if (auto* footing = dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(&e))
    return !(footing->width > kZero) || !(footing->height > kZero) ||
           !(footing->heightAtSide + footing->heightAtColumn > kZero);
  return false;
}

}  // namespace

bool TevCheckProjectAnalysable(TevAnalysisContext& context) {
  CheckLoan loan(context);
  const std::vector<TevStoryDrawing>& stories = loan.Stories();
  for (const TevStoryDrawing& s : stories)
    if (s.drawing && !HasSupportingMember(*s.drawing)) {
      Tell(context, TEV_STR_NO_SUPPORTING_MEMBER);
      return false;
    }
  for (size_t i = 1; i < stories.size(); ++i) {
    if (!stories[i].drawing || !stories[i - 1].drawing) continue;
    if (int textId = OverlapWithStoryAbove(stories[i], stories[i - 1])) {
      Tell(context, textId);
      return false;
    }
  }
  if (NameOffenders(context, stories, TEV_STR_BEAM_ENDS_ON_ONE_NODE, EndsOnOneNode)) return false;
  if (NameOffenders(context, stories, TEV_STR_ZERO_CLEAR_SPAN, ZeroSpan)) return false;
  if (NameOffenders(context, stories, TEV_STR_ZERO_SECTION, ZeroSection)) return false;
  return true;
}
