// The frame stage (TEV_FRAME_ANALYZER::Analyze): model, sections,
// matrices, loads, assembly, solution, floor displacements and member end
// forces, then the design passes and checks the design installs.
#include <string>
#include <utility>

#include "analysis/frame_analyzer.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "model/project.h"
#include "model/story.h"
#include "model/user_policy.h"

namespace {

TevFrameDesignPasses& InstalledPasses() {
  static TevFrameDesignPasses passes;
  return passes;
}

}  // namespace

TevFrameDesignPasses TevInstallFrameDesignPasses(TevFrameDesignPasses passes) {
  return std::exchange(InstalledPasses(), std::move(passes));
}

bool TEV_FRAME_ANALYZER::PrepareModel(const std::vector<TevStoryDrawing>& stories) {
  if (!BuildModel(stories)) return false;
  PrepareBeamSections();
  return true;
}

bool TEV_FRAME_ANALYZER::BuildAndAssemble(const std::vector<TevStoryDrawing>& stories) {
  if (!PrepareModel(stories)) return false;
  if (equationCount <= 0 || !MakeMatrices()) return false;
  FillStoryLoads();
  for (auto& member : members) AdjustForEndFixity(*member);
  for (auto& member : members) {
    std::unique_ptr<TEV_MATRIX> k = MemberStiffness(*member);
    AddBeamLoads(*member);
    AddMemberWeights(*member);
    AssembleMember(*k, *member);
  }
  return true;
}

void TEV_FRAME_ANALYZER::DesignMembers() {
  const TevFrameDesignPasses passes = InstalledPasses();
  if (passes.designMembers) passes.designMembers(*this);
}

TevBandResult TEV_FRAME_ANALYZER::SolveOnly(const std::vector<TevStoryDrawing>& stories) {
  TevBandResult result;
  result.ok = false;
  if (!BuildAndAssemble(stories)) return result;
  return SolveBanded();
}

bool TEV_FRAME_ANALYZER::Analyze(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories) {
  const TevFrameDesignPasses passes = InstalledPasses();
  const TevBandResult result = SolveOnly(stories);
  if (!result.ok) return false;
  for (const TevStoryDrawing& s : stories)
    if (s.story)
      for (double& factor : s.story->factors) factor = 1.0;
  // A mechanism gives displacements without meaning: nothing is stored.
  if (result.mechanismEquation) {
    TevNotice notice;
    notice.textId = TEV_STR_FRAME_MECHANISM;
    notice.kind = TevNoticeKind::kError;
    context.policy.Tell(notice);
    return false;
  }
  StoreStoryDisplacements();
  if (passes.torsionCheck) passes.torsionCheck(*this);
  context.progress.Open(TEV_STR_DESIGN_TITLE);
  std::string line;
  context.progress.SetLine(0, TevLoadStringId(line, TEV_STR_END_FORCES_LINE));
  StoreMemberResults();
  DesignMembers();
  context.progress.Close();
  if (passes.codeChecks) passes.codeChecks(*this);
  if (!passes.torsionCheck || !passes.designMembers || !passes.codeChecks) TevShowPrompt(TEV_STR_FRAME_DESIGN_MISSING);
  return true;
}
