/*
 * Answers by walking what is already in memory: a node's handle lists, a member's chain of
 * collinear members, or the entities of loaded story drawings. Node questions resolve each handle
 * through the node's own drawing. Story totals go through one summing helper that takes a filter
 * and a counter, and no drawing is loaded to obtain a count.
 */
#include "model/structural_counts.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"

namespace {

// Beams and panels share the node's beam list, so the predicate tells them apart; a handle that
// resolves to no entity is skipped.
int CountOfKind(const TEV_NODE& node, bool (*ofKind)(const TEV_ENTITY&)) {
  int count = 0;
  for (int32_t handle : node.ListedHandles(TEV_NODE_BEAMS))
    if (TEV_ENTITY* e = node.drawing->GetEntityById(handle); e && ofKind(*e)) ++count;
  return count;
}

bool CarriesColumnOrPanel(const TEV_NODE* node) {
  return node && (node->CountColumns() > 0 || TevNodePanelCount(*node) > 0);
}

// The filter runs before the drawing check, so an unloaded story that is filtered out does no
// harm. With counts 5 and 3 the result is 8, but if the second story is unloaded it is -1 and the
// 5 is discarded.
template <class Counted, class Count>
int SumOverStories(const TevProject& project, Counted counted, Count count) {
  int sum = 0;
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory& story = *project.GetStory(i);
    if (!counted(story)) continue;
    if (!story.Drawing()) return -1;
    sum += count(*story.Drawing());
  }
  return sum;
}

bool EveryStory(const TevStory&) { return true; }

int WallLikeIn(const TevStructSettings& settings, const TevDrawing& drawing) {
  int count = 0;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities()))
    if (TevActsAsPanel(settings, *e)) ++count;
  return count;
}

int PanelsIn(const TevStructSettings& settings, const TevDrawing& drawing) {
  int count = 0;
  // TevActsAsPanel also accepts wall-like columns, so TevIsPanel is needed to keep them out of the
  // panel count.
  for (TEV_ENTITY* e : TevEntities(drawing.Entities()))
    if (TevIsPanel(*e) && TevActsAsPanel(settings, *e)) ++count;
  return count;
}

// The axis of the node's list running with the angle, the last such.
const TEV_ENTITY* AxisAlong(const TEV_NODE* node, double angle, const TEV_ENTITY* found) {
  if (!node) return found;
  for (int32_t handle : node->ListedHandles(TEV_NODE_AXES)) {
    TEV_ENTITY* axis = node->drawing->GetEntityById(handle);
    if (axis && std::fabs(axis->planAngle - angle) <= GeoTol(angle)) found = axis;
  }
  return found;
}

}  // namespace

int TevNodeBeamCount(const TEV_NODE& node) { return CountOfKind(node, TevIsBeam); }

int TevNodePanelCount(const TEV_NODE& node) { return CountOfKind(node, TevIsPanel); }

bool TevChainEndsFree(const TEV_ENTITY& member) {
  TevChainEnds ends = TevMemberChainEnds(member);
  return !CarriesColumnOrPanel(ends.first->GetNode(0)) && !CarriesColumnOrPanel(ends.last->GetNode(1));
}

int TevCountPanels(const TevStructSettings& settings, const TevProject& project) {
  return SumOverStories(project, EveryStory, [&settings](const TevDrawing& d) { return PanelsIn(settings, d); });
}

int TevCountWallLikeInStory(const TevStructSettings& settings, const TevStory& story) {
  return story.Drawing() ? WallLikeIn(settings, *story.Drawing()) : -1;
}

int TevCountWallLike(const TevStructSettings& settings, const TevProject& project, bool allStories) {
  // The limit is exclusive: with a limit of 2, story 2 is left out and story 3 is counted.
  const int32_t limit =
      TevStructSubView(settings, TevStructSub::kMaterials).Int(TevMaterials::kEquivalentLoadStoryLimit);
  return SumOverStories(
      project, [allStories, limit](const TevStory& story) { return allStories || story.Number() > limit; },
      [&settings](const TevDrawing& d) { return WallLikeIn(settings, d); });
}

std::string TevMemberAxisName(const TEV_ENTITY& member) {
  const TEV_ENTITY* axis = AxisAlong(member.GetNode(0), member.planAngle, nullptr);
  // Passing the start node's axis in lets a match at the end node replace it.
  axis = AxisAlong(member.GetNode(1), member.planAngle, axis);
  return axis ? axis->entityId : std::string();
}

std::string TevEndColumnName(const TEV_ENTITY& member, int end) {
  const TEV_NODE* node = member.GetNode(end);
  const TEV_ENTITY* column = node ? node->FirstColumn() : nullptr;
  return column ? column->entityId : std::string();
}
