/*
 * Runs two separate passes over the stories of a building, listed from the top down. The first
 * sums the concrete and infill wall areas of each story for X and Y, compares every sum with that
 * of the story above, flags weak stories and stores one multiplier for the whole structure. The
 * second looks below each column and panel for the node at the same plan position and marks
 * members that rest on a beam there. Both leave their results in story flag bytes, entity state
 * bits and the settings, so they must run before whatever reads those.
 */
#include "design/column_continuity.h"

#include <cmath>

#include "design/design_flags.h"
#include "design/section_properties.h"
#include "design/shear_share_check.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/story.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_axes.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"

namespace {

// |cos θ| (X) or |sin θ| (Y) of the direction from the entity's first
// point to its second.
double DirectionShare(const TEV_ENTITY& e, int direction) {
  // An entity without two distinct points contributes no area. A direction of (3, 4) gives 0.6 for
  // X and 0.8 for Y, so the two shares need not add up to 1.
  if (e.PointCount() < 2) return 0;
  const double dx = e.X[1] - e.X[0], dy = e.Y[1] - e.Y[0];
  const double length = std::hypot(dx, dy);
  if (length <= 0) return 0;
  return std::fabs(direction == 0 ? dx : dy) / length;
}

const TevByteView Materials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}

// Decides where the infill area comes from: wall entities in the story's own drawing, or wall
// loads entered on beams.
bool WallLoadsOnBeams(const TevStructSettings& settings) {
  return Materials(settings).Byte(TevMaterials::kAnalysisFlag264) != 0;
}

// The shear areas of one story in one direction.
void StorySums(const TevStructSettings& settings, const TevDrawing& drawing, const TevStoryDrawing& beamStory,
               int direction, double* columns, double* wallLike, double* infill) {
  *columns = *wallLike = *infill = 0;
  for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(drawing.Entities())) {
    if (column->typeCode != TEV_TYPE_COLUMN) continue;
    const double area = TevEntityPlanArea(*column);
    if (TevColumnIsWallLike(settings, *column)) {
      // A wall-like column counts only by its projection: at an angle of 0 its whole area goes to
      // Y and none to X, at 90 degrees the reverse. Ordinary columns count in full in both
      // directions.
      const double phi = TevColumnPrincipalAngle(*column) * TEV_DESIGN_DEGREE;
      *wallLike += area * std::fabs(direction == 0 ? std::sin(phi) : std::cos(phi));
    } else {
      *columns += area;
    }
  }
  for (TEV_BEAM_ENTITY* panel : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing.Entities())) {
    if (panel->typeCode != TEV_TYPE_BEAM || !panel->IsPanel()) continue;
    const double area = TevMemberAxisLength(*panel) * panel->thickness;
    // A panel that the settings class as a column adds its full area in both directions; one that
    // stays a wall is projected along its own axis.
    if (TevStructuralKind(settings, *panel) == TEV_TYPE_COLUMN) *columns += area;
    else *wallLike += area * DirectionShare(*panel, direction);
  }
  if (!WallLoadsOnBeams(settings)) {
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(drawing.Entities()))
      if (wall->typeCode == TEV_TYPE_WALL) *infill += TevWallNetAreaInDirection(*wall, direction == 0);
    // Leaving here keeps the two infill sources exclusive, so a wall is not counted both as an
    // entity and as a load.
    return;
  }
  // Walls given as loads on the beams: the wall thickness their load
  // stands for, over the beam's story height.
  for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(beamStory.drawing->Entities()))
    if (beam->typeCode == TEV_TYPE_BEAM && TevStructuralKind(settings, *beam) == TEV_TYPE_BEAM)
      *infill += TevBeamWallLoadArea(settings, *beam, beamStory.story->Height(), direction == 0);
}

void MarkBeamsAt(const TEV_NODE& node, const TevDrawing& below) {
  const TEV_NODE* under = below.FindNodeAt(node.x, node.y);
  if (!under) return;
  for (int32_t handle : under->ListedHandles(TEV_NODE_BEAMS))
    if (TEV_ENTITY* e = below.GetEntityById(handle)) e->SetStateFlags(TEV_STATE_ON_BEAM, true);
}

// Checks one node of a member and marks what stands there.
bool MarkIfOnBeam(TEV_ENTITY& member, const TEV_NODE* node, const TevDrawing& below) {
  // A missing node counts as not standing on a beam, so callers may pass the null that a chain
  // without an end gives them.
  if (!node || !TevColumnStandsOnBeam(*node, below)) return false;
  member.SetStateFlags(TEV_STATE_ON_BEAM, true);
  MarkBeamsAt(*node, below);
  return true;
}

}  // namespace

void TevComputeStoryShearAreas(TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                               TevStoryShearAreas* report) {
  // The start value lies far above the band tested at the end, so a building with no ratio to
  // compare ends with the multiplier 1.
  double etaMin = 600.0;
  double previous[2] = {0, 0};
  for (size_t i = 0; i < stories.size(); ++i) {
    const TevStoryDrawing& own = stories[i];
    // A skipped story leaves the previous sums alone, so the next one is compared with the last
    // story that was really summed.
    if (!own.story || !own.drawing) continue;
    // Cleared once ahead of both directions, so a weakness found in X survives the check in Y.
    own.story->flagBytes[TevStoryFlag::kWeakStory] = 0;
    // Beams carrying this story's walls are drawn with the next lower story; the lowest one falls
    // back on its own drawing.
    const TevStoryDrawing& beamStory = i + 1 < stories.size() && stories[i + 1].drawing ? stories[i + 1] : own;
    for (int direction = 0; direction < 2; ++direction) {
      double columns = 0, wallLike = 0, infill = 0;
      StorySums(settings, *own.drawing, beamStory, direction, &columns, &wallLike, &infill);
      // With columns 2.0, wall-like 1.0 and infill 4.0 m² the effective area is 3.6 m².
      const double effective = columns + wallLike + 0.15 * infill;
      double ratio = 0;
      if (previous[direction] != 0) {
        ratio = effective / previous[direction];
        if (ratio < etaMin) etaMin = ratio;
      }
      // If the story above has 5.0 m², anything under 4.0 m² is weak.
      if (i > 0 && 0.8 * previous[direction] > effective) own.story->flagBytes[TevStoryFlag::kWeakStory] = 1;
      if (report && report->story == static_cast<int>(i)) {
        report->columns[direction] = columns;
        report->wallLike[direction] = wallLike;
        report->infill[direction] = infill;
        report->effective[direction] = effective;
        report->ratio[direction] = ratio;
      }
      previous[direction] = effective;
    }
  }
  // The limits are widened slightly so that rounding does not push a ratio of exactly 0.6 or 0.8
  // out of the band. A least ratio of 0.7 writes 0.875; one outside the band, below as well as
  // above, writes 1.
  const bool reduced = etaMin >= 0.59999984 && etaMin <= 0.80000018;
  TevStructSubView(settings, TevStructSub::kMaterials)
      .SetDouble(TevMaterials::kQuake192, reduced ? 1.25 * etaMin : 1.0);
}

bool TevColumnStandsOnBeam(const TEV_NODE& node, const TevDrawing& below) {
  const TEV_NODE* under = below.FindNodeAt(node.x, node.y);
  if (!under || under->FirstColumn()) return false;
  bool beam = false;
  for (int32_t handle : under->ListedHandles(TEV_NODE_BEAMS)) {
    const TEV_ENTITY* e = below.GetEntityById(handle);
    const auto* member = dynamic_cast<const TEV_BEAM_ENTITY*>(e);
    if (!member) continue;
    // One panel at the node settles the answer, even if an ordinary beam was found earlier in the
    // list.
    if (member->IsPanel()) return false;
    if (member->subtype == TEV_BEAM_SUBTYPE_BEAM) beam = true;
  }
  return beam;
}

void TevMarkContinuousColumns(const std::vector<TevStoryDrawing>& stories) {
  // All stories are cleared before any is marked, because handling one story also marks beams of
  // the story below. Clearing inside the main loop would wipe those marks again.
  for (const TevStoryDrawing& s : stories)
    if (s.drawing)
      for (TEV_ENTITY* e : TevEntities(s.drawing->Entities())) e->SetStateFlags(TEV_STATE_ON_BEAM, false);
  for (size_t i = 0; i + 1 < stories.size(); ++i) {
    const TevStoryDrawing& own = stories[i];
    const TevDrawing* below = stories[i + 1].drawing;
    if (!own.story || !own.drawing || !below) continue;
    own.story->flagBytes[TevStoryFlag::kColumnOnBeam] = 0;
    bool any = false;
    for (TEV_ENTITY* e : TevEntities(own.drawing->Entities())) {
      if (e->typeCode == TEV_TYPE_COLUMN) {
        any |= MarkIfOnBeam(*e, e->GetNode(0), *below);
      } else if (auto* panel = dynamic_cast<TEV_BEAM_ENTITY*>(e); panel && panel->IsPanel()) {
        // A panel is judged by the two outer ends of its whole chain, so a panel in the middle is
        // marked when the chain's end rests on a beam.
        const TevChainEnds ends = TevMemberChainEnds(*panel);
        const TEV_NODE* first = ends.first ? ends.first->GetNode(0) : nullptr;
        const TEV_NODE* last = ends.last ? ends.last->GetNode(1) : nullptr;
        // Both ends are evaluated before they are combined; a short-circuit would leave the beams
        // under the second end unmarked.
        const bool a = MarkIfOnBeam(*panel, first, *below);
        const bool b = MarkIfOnBeam(*panel, last, *below);
        any |= a || b;
      }
    }
    if (any) own.story->flagBytes[TevStoryFlag::kColumnOnBeam] = 1;
  }
}
