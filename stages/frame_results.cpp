/*
 * Copies the solution of the frame model back into the stories, beams, columns and panels it was
 * built from, then lets the design passes run on it. The model's load matrix holds the
 * displacements by then, so the frame must be solved first. Floor movements are read from it
 * directly, while end forces are worked out member by member from stiffness and displacements. The
 * passes between the two steps rely on what has been stored before them.
 */
#include "stages/frame_results.h"

#include <cmath>
#include <memory>
#include <string>

#include "analysis/seismic_parameters.h"
#include "core/messages.h"
#include "model/entity.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

// Zero counts as positive, so a force of 0 combined with a basement force still gets a sign.
double Sign(double v) { return v < 0 ? -1 : 1; }

}  // namespace

void TevStoreStoryDisplacements(TevStoryFrame& frame) {
  const TEV_FRAME_ANALYZER& model = frame.model;
  const int32_t count = static_cast<int32_t>(frame.stories.size());
  for (int32_t index = 0; index < count; ++index) {
    TevStory* story = frame.stories[index].story;
    if (!story) continue;
    int32_t x, y, r;
    // The list starts at the top while the model counts floors from below, so index 0 asks for
    // floor number count. A floor lacking one of the three equations keeps its former values.
    model.GetStoryDofs(count - index, &x, &y, &r);
    if (!x || !y || !r) continue;
    // The floor's translations are kept at the plan origin, as the story
    // stores them; the model's are at the point its floors turn about.
    const GeoPoint2 o = model.floorOrigin;
    for (int c = 1; c <= TEV_STORY_LOAD_CASES; ++c) {
      double u = *model.loadMatrix->At(x, c), v = *model.loadMatrix->At(y, c);
      const double rotation = *model.loadMatrix->At(r, c);
      // Moves the translation from the turning point to the origin: with o at (10, 4) and a
      // rotation of 0.001, u gains 0.004 and v loses 0.010.
      if (o.x != 0 || o.y != 0) u += rotation * o.y, v -= rotation * o.x;
      story->loadCaseValues[0][c - 1] = u;
      story->loadCaseValues[1][c - 1] = v;
      story->loadCaseValues[2][c - 1] = rotation;
    }
  }
}

void TevStoreMemberResults(TevStoryFrame& frame) {
  TEV_FRAME_ANALYZER& model = frame.model;
  TevProject* project = nullptr;
  for (const TevStoryDrawing& s : frame.stories)
    if (s.story && s.story->Project()) project = s.story->Project();
  double factorX = 1, factorY = 1;
  // The project's second earthquake switch.
  const bool basementCombination = project && project->designSettings[1] == 1;
  if (basementCombination && project->analysisMethod == 1) {
    double statics[2], modal[2];
    TevStoryModalTotals(*project, statics, modal);
    const double beta = TevMinimumBaseShearRatio(*project);
    // A direction without modal forces has nothing to scale up.
    if (modal[0] > 0 && beta * statics[0] > modal[0]) factorX = beta * statics[0] / modal[0];
    if (modal[1] > 0 && beta * statics[1] > modal[1]) factorY = beta * statics[1] / modal[1];
  }
  const int32_t limit =
      TevStructSubView(frame.settings, TevStructSub::kMaterials).Int(TevMaterials::kEquivalentLoadStoryLimit);
  // Each member's stiffness is made once for all its load columns: the
  // same values as one per column, at a fourteenth of the cost.
  for (auto& member : model.members) {
    TEV_ENTITY* entity = frame.Entity(*member);
    if (member->subkind == TEV_FRAME_PANEL_BEAM || !entity) continue;
    TevMemberResultTable* table = nullptr;
    int first = 0, last = 12;
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(entity)) {
      if ((member->kind == 0 && member->subkind == TEV_FRAME_ORDINARY) || member->subkind == TEV_FRAME_PANEL_COLUMN)
        table = &beam->results;
    } else if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(entity)) {
      if (member->kind == 1 && member->subkind == TEV_FRAME_ORDINARY) {
        table = &column->results;
        first = member->wholeEndI ? 0 : 6;
        last = member->wholeEndJ ? 12 : 6;
      }
    }
    if (!table) continue;
    const TevStory* story = frame.StoryOf(*member);
    std::unique_ptr<TEV_MATRIX> k = model.MemberStiffness(*member);
    model.ApplyRigidZones(*k, *member);
    for (int32_t c = 1; c <= TEV_STORY_LOAD_CASES; ++c) {
      double v[12];
      model.MemberEndForces(*member, *k, c, v, factorX, factorY);
      // Columns 1 to 4 are joined with columns 15 to 18 as the root of the sum of squares, keeping
      // the first one's sign: -3 and 4 give -5.
      if (basementCombination && c <= 4 && story && story->Number() <= limit) {
        double w[12];
        model.MemberEndForces(*member, *k, c + 14, w, factorX, factorY);
        for (int i = 0; i < 12; ++i) v[i] = Sign(v[i]) * std::sqrt(v[i] * v[i] + w[i] * w[i]);
      }
      for (int row = first; row < last; ++row) table->SetResult(row, c - 1, v[row]);
    }
  }
}

void TevStoreFrameResults(TevAnalysisContext& context, TevStoryFrame& frame, const TevFrameDesignPasses& passes) {
  if (passes.beforeResults) passes.beforeResults(frame);
  // Comes after beforeResults, so a factor set by that pass would be lost here, and before
  // torsionCheck, whose changes to the factors stay.
  for (const TevStoryDrawing& s : frame.stories)
    if (s.story)
      for (double& factor : s.story->factors) factor = 1.0;
  TevStoreStoryDisplacements(frame);
  if (passes.torsionCheck) passes.torsionCheck(frame);
  context.progress.Open(TEV_STR_DESIGN_TITLE);
  std::string line;
  context.progress.SetLine(0, TevLoadStringId(line, TEV_STR_END_FORCES_LINE));
  TevStoreMemberResults(frame);
  if (passes.designMembers) passes.designMembers(frame);
  context.progress.Close();
  if (passes.codeChecks) passes.codeChecks(frame);
}
