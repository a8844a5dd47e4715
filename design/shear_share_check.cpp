/*
 * Measures how much of a story's earthquake shear and moment goes to walls and strong columns, and
 * gives plan areas of walls and wall loads along X or Y. The two share checks walk a drawing's
 * columns and panels, turn their stored results into the global directions and divide the selected
 * part by the total. The shear check also writes its ratios into the stories, so member results
 * must be in place before it runs; the other functions just return values.
 */
#include "design/shear_share_check.h"

#include <cmath>

#include "design/design_helpers.h"
#include "design/section_properties.h"
#include "design/weak_column_check.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_axes.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"

namespace {

double DirectionShare(double planAngle, bool x) {
  const double a = planAngle * TEV_DESIGN_DEGREE;
  return std::fabs(x ? std::cos(a) : std::sin(a));
}

// The shear of a member's top end in an earthquake case, on the case's
// direction (E1, E2 along X; E3, E4 along Y).
double TopShear(const TevMemberResultTable& table, double theta, int loadCase) {
  // The components are made positive before they are added, so they cannot cancel within a member
  // or between members. At theta 0 the X cases give |f1| and the Y cases |f3|.
  const double c = std::cos(theta * TEV_DESIGN_DEGREE), s = std::sin(theta * TEV_DESIGN_DEGREE);
  const double f1 = table.GetResult(6, loadCase), f3 = table.GetResult(8, loadCase);
  return loadCase < 2 ? std::fabs(f1 * c) + std::fabs(f3 * s) : std::fabs(f1 * s) + std::fabs(f3 * c);
}

}  // namespace

void TevCheckColumnShearShare(const TevCheckStories& scope, TevShearShareRecord* record) {
  const TevStructSettings& settings = scope.settings;
  if (record) {
    // The story index is the caller's input, so it has to survive the reset of the record.
    const int32_t story = record->story;
    *record = {};
    record->story = story;
  }
  for (size_t k = 0; k < scope.stories.size(); ++k) {
    const TevStoryDrawing& s = scope.stories[k];
    if (!s.story) continue;
    // Reset before the checks that may skip the story, so a skipped one holds the neutral 1 rather
    // than the ratio of an earlier run.
    for (double& factor : s.story->factors) factor = 1.0;
    if (!TevEarthquakeDesignOn(scope.project) || !s.drawing) continue;
    for (int i = 0; i < 4; ++i) {
      double total = 0, share = 0;
      for (TEV_ENTITY* e : TevEntities(s.drawing->Entities())) {
        if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e); column && column->typeCode == TEV_TYPE_COLUMN) {
          const double v = TopShear(column->results, TevColumnPrincipalAngle(*column), i);
          total += v;
          // The total takes in all columns, the share just those that are wall-like or count as
          // strong; either test is enough. Panels below follow the same rule, with a panel that is
          // not column-like in place of the wall-like column.
          if (TevColumnIsWallLike(settings, *column) || TevColumnCountsAsStrong(scope, *column)) share += v;
        } else if (const TEV_BEAM_ENTITY* panel = TevAsPanel(*e)) {
          const double v = TopShear(panel->results, panel->planAngle, i);
          total += v;
          if (!TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel)) || TevColumnCountsAsStrong(scope, *panel))
            share += v;
        }
      }
      // A story without shear keeps 1 instead of dividing by zero; a share of 30 in a total of 40
      // gives 0.75.
      s.story->factors[i] = std::fabs(total) > 1e-7 ? share / total : 1.0;
      if (record && record->story == static_cast<int32_t>(k)) record->share[i] = share, record->total[i] = total;
    }
  }
}

TevWallMomentShare TevStoryWallMomentShare(const TevStructSettings& settings, const TevDrawing& drawing,
                                           int loadCase) {
  TevWallMomentShare out;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    double theta = 0;
    bool wall = false;
    const TevMemberResultTable* table = nullptr;
    if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e); column && column->typeCode == TEV_TYPE_COLUMN) {
      theta = TevColumnPrincipalAngle(*column);
      wall = TevColumnIsWallLike(settings, *column);
      table = &column->results;
    } else if (const TEV_BEAM_ENTITY* panel = TevAsPanel(*e)) {
      theta = panel->planAngle + 90;
      wall = !TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel));
      table = &panel->results;
    } else {
      continue;
    }
    const double c = std::cos(theta * TEV_DESIGN_DEGREE), s = std::sin(theta * TEV_DESIGN_DEGREE);
    const double m3 = table->GetResult(3, loadCase), m5 = table->GetResult(5, loadCase);
    // Here the signed moments are combined first and made positive afterwards, unlike in TopShear,
    // so the two components can offset each other within a member but not between members.
    const double m[2] = {std::fabs(m3 * c - m5 * s), std::fabs(m3 * s + m5 * c)};
    for (int k = 0; k < 2; ++k) {
      out.total[k] += m[k];
      if (wall) out.wall[k] += m[k];
    }
  }
  // Totals up to 0.01 give 0, meaning no wall share, where the shear check falls back to 1.
  for (int k = 0; k < 2; ++k) out.ratio[k] = std::fabs(out.total[k]) > 0.01 ? out.wall[k] / out.total[k] : 0;
  return out;
}

double TevWallNetAreaInDirection(TEV_WALL_ENTITY& wall, bool x) {
  double area = TevEntitySpan(wall) * wall.thickness;
  // The loop ends at the first null child. A span of 4 and a thickness of 0.2 with one deducted
  // child of span 1 leave 0.8 − 0.2 = 0.6, or 0.3 along X at a plan angle of 60.
  for (int i = 0; TEV_ENTITY* child = wall.GetChild(i); ++i)
    if (child->typeCode == TEV_TYPE_DIO) area -= TevEntitySpan(*child) * wall.thickness;
  return area * DirectionShare(wall.planAngle, x);
}

double TevBeamWallLoadArea(const TevStructSettings& settings, const TEV_BEAM_ENTITY& beam, double storyHeight, bool x) {
  const double unitWeight = TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kWallUnitWeight);
  // Both values are divisors below, so a missing weight or height yields no area.
  if (unitWeight <= 0 || storyHeight <= 0) return 0;
  // The line load over unit weight and height acts as a wall thickness, which the axis length
  // turns into a plan area before the direction share is applied.
  return TevMemberAxisLength(beam) * beam.wallLoad * 0.001 / (unitWeight * storyHeight * 0.821428571) *
         DirectionShare(beam.planAngle, x);
}
