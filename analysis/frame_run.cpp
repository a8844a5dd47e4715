// The frame stage (TEV_FRAME_ANALYZER::Analyze): model, sections,
// matrices, loads, assembly, solution, floor displacements and member end
// forces, then the design passes and checks the analyzer was handed.
#include <string>
#include <utility>
#include <vector>

#include "analysis/frame_analyzer.h"
#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/project.h"
#include "model/story.h"
#include "model/user_policy.h"
#include "structure/beam_entity.h"

namespace {

// The model's build writes the panels' fixed-end values; a run that stores
// nothing puts them back as they were.
class PanelEndsKept {
 public:
  explicit PanelEndsKept(const std::vector<TevStoryDrawing>& stories) {
    for (const TevStoryDrawing& s : stories)
      if (s.drawing)
        for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(s.drawing->Entities()))
          if (beam->IsPanel()) kept_.push_back({beam, beam->fixedEnd});
  }
  void PutBack() const {
    for (const auto& [panel, ends] : kept_) panel->fixedEnd = ends;
  }

 private:
  std::vector<std::pair<TEV_BEAM_ENTITY*, decltype(TEV_BEAM_ENTITY::fixedEnd)>> kept_;
};

void Tell(TevAnalysisContext& context, int textId) {
  TevNotice notice;
  notice.textId = textId;
  notice.kind = TevNoticeKind::kError;
  context.policy.Tell(notice);
}

}  // namespace

bool TEV_FRAME_ANALYZER::PrepareModel(const std::vector<TevStoryDrawing>& stories) {
  if (!BuildModel(stories)) return false;
  PrepareBeamSections();
  return true;
}

bool TEV_FRAME_ANALYZER::BuildAndAssemble(const std::vector<TevStoryDrawing>& stories) {
  unfiniteMember = nullptr;
  if (!PrepareModel(stories)) return false;
  if (equationCount <= 0 || !MakeMatrices()) return false;
  FillStoryLoads();
  for (auto& member : members) AdjustForEndFixity(*member);
  for (auto& member : members) {
    std::unique_ptr<TEV_MATRIX> k = MemberStiffness(*member);
    // A length or section no analysis can use; the model check refuses
    // what it knows of, this whatever slipped by.
    if (!k->Finite(k->rows, k->columns)) {
      unfiniteMember = member.get();
      return false;
    }
    AddBeamLoads(*member);
    AddMemberWeights(*member);
    AssembleMember(*k, *member);
  }
  return true;
}

void TEV_FRAME_ANALYZER::DesignMembers() {
  if (passes_.designMembers) passes_.designMembers(*this);
}

TevBandResult TEV_FRAME_ANALYZER::SolveOnly(const std::vector<TevStoryDrawing>& stories) {
  TevBandResult result;
  result.ok = false;
  if (!BuildAndAssemble(stories)) return result;
  return SolveBanded();
}

bool TEV_FRAME_ANALYZER::Analyze(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories) {
  const TevFrameDesignPasses& passes = passes_;
  refused = false;
  const PanelEndsKept panels(stories);
  const TevBandResult result = SolveOnly(stories);
  // Nothing is stored, nor anything marked, before the solution is known to
  // be one: a mechanism gives displacements without meaning.
  if (unfiniteMember) {
    const int index = unfiniteMember->storyIndex;
    const TevStory* story = index >= 0 && index < static_cast<int>(stories.size()) ? stories[index].story : nullptr;
    TevTellUnfiniteResults(context, unfiniteMember->entity, story);
    refused = true;
  } else if (!result.finite) {
    Tell(context, TEV_STR_FRAME_NOT_FINITE);
    refused = true;
  } else if (result.ok && result.mechanismEquation) {
    Tell(context, TEV_STR_FRAME_MECHANISM);
    refused = true;
  }
  if (!result.ok || refused) {
    panels.PutBack();
    return false;
  }
  if (passes.beforeResults) passes.beforeResults(*this);
  for (const TevStoryDrawing& s : stories)
    if (s.story)
      for (double& factor : s.story->factors) factor = 1.0;
  StoreStoryDisplacements();
  if (passes.torsionCheck) passes.torsionCheck(*this);
  context.progress.Open(TEV_STR_DESIGN_TITLE);
  std::string line;
  context.progress.SetLine(0, TevLoadStringId(line, TEV_STR_END_FORCES_LINE));
  StoreMemberResults();
  DesignMembers();
  context.progress.Close();
  if (passes.codeChecks) passes.codeChecks(*this);
  return true;
}
