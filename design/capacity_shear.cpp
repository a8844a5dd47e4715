/*
 * Finds design shears for columns and panels story by story, then repeats their reinforcement
 * design. Ordinary columns get theirs from the end moments chosen in TevComputeCapacityShear,
 * divided by the clear height; wall-like members take the largest combined shear of the analysis
 * results. A panel that counts as a column is turned into a temporary column, run through the
 * column code and written back. Shears stay on the members, and TevDesignColumnTransverse hands a
 * column's designExtreme to the design, so the shear passes belong before it. The weak-joint state
 * bits are only read here and must already be set.
 */
#include "design/capacity_shear.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/load_combinations.h"
#include "core/messages.h"
#include "design/column_design.h"
#include "design/column_rebar.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/member_design.h"
#include "design/moment_capacity.h"
#include "design/panel_column.h"
#include "design/section_properties.h"
#include "design/wall_rebar.h"
#include "design/weak_column_check.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"

namespace {

constexpr int TEV_STR_COLUMN_SHEARS_TITLE = 24480;  // "Kolon kesme kuvvetleri hesabı"
constexpr int TEV_STR_SHEAR_LINE = 24490;           // "Eleman : %s ; kat : %s için kesme kuvveti hesaplanıyor."
constexpr int TEV_STR_PANEL_SHEARS_TITLE = 24730;   // "Panel kesme kuvvetleri hesaplanıyor."

// A column stands on one node, so n2 is null and the node itself is the point. A panel spans two:
// (0, 0) and (4, 0) give (2, 0), the point at which the neighbouring story is searched.
GeoPoint2 JointPoint(const TEV_NODE& n1, const TEV_NODE* n2) {
  return n2 ? GeoPoint2{(n1.x + n2->x) / 2, (n1.y + n2->y) / 2} : GeoPoint2{n1.x, n1.y};
}

// The beams (of the beam kind) attached to the drawing's node at the
// point: every member of the beam class but a panel, which is a panel or a
// column whatever the wall-like ratio.
template <typename F>
void ForBeamsAt(const TevDrawing& drawing, const TEV_NODE& at, F f) {
  const TEV_NODE* node = drawing.FindNodeAt(at.x, at.y);
  if (!node) return;
  for (int32_t handle : node->HandlesCopy(TEV_NODE_BEAMS))
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(drawing.GetEntityById(handle));
        beam && !beam->IsPanel())
      f(*beam);
}

// Both the type code and the class are tested, because callers static_cast to TEV_COLUMN_ENTITY on
// the strength of this answer.
bool IsColumn(const TEV_ENTITY& e) { return e.typeCode == TEV_TYPE_COLUMN && dynamic_cast<const TEV_COLUMN_ENTITY*>(&e); }

bool IsColumnLikePanel(const TevStructSettings& settings, const TEV_ENTITY& e) {
  const TEV_BEAM_ENTITY* panel = TevAsPanel(e);
  return panel && TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel));
}

// A locked member still gets new design results; only the choice of its bars is skipped.
bool Locked(const TEV_ENTITY& e) { return (e.stateFlags & TEV_STATE_REBAR_LOCKED) != 0; }

void ProgressLine(const TevCheckStories& scope, TevAnalysisProgress* progress, const TEV_ENTITY& e,
                  const TevDrawing* drawing) {
  if (!progress) return;
  std::string line;
  TevFormatStringId(line, TEV_STR_SHEAR_LINE, e.entityId.c_str(), scope.NameOf(drawing));
  progress->SetLine(0, line);
}

}  // namespace

double TevPanelDesignShear(const TEV_BEAM_ENTITY& panel) { return panel.fixedEnd[TEV_PANEL_DESIGN_SHEAR_SLOT]; }

// Beams of the member's own story bound it above and beams of the story below bound it at the
// foot. The smallest top and the largest foot govern, over both nodes for a panel. In a 3.0 m
// story with a 0.5 m deep beam overhead and a beam below, both at elevation 0, the result is 2.5 -
// 0 = 2.5 m.
double TevColumnClearHeight(const TEV_COLUMN_ENTITY& column, const TevDrawing& story, double storyHeight,
                            const TevDrawing* below, const TEV_NODE* n1, const TEV_NODE* n2) {
  // These two values mean that no beam was found; the tests against 9999 and -9999 further down
  // recognise them.
  double top = 99999, low = -99999;
  for (const TEV_NODE* n : {n1, n2}) {
    if (!n) continue;
    ForBeamsAt(story, *n, [&](const TEV_BEAM_ENTITY& beam) {
      top = std::min(top, storyHeight - beam.elevation - beam.height);
    });
    if (below) ForBeamsAt(*below, *n, [&](const TEV_BEAM_ENTITY& beam) { low = std::max(low, beam.elevation); });
  }
  // Each end falls back separately: without upper beams the column's upper elevation sets the top,
  // and without lower beams its own elevation sets the foot.
  if (top > 9999) top = storyHeight + column.upperElevation;
  return low >= -9999 ? top - low : top - column.elevation;
}

double TevAdjacentColumnMoment(const TEV_NODE& n1, const TEV_NODE* n2, const TevDrawing* drawing, int row,
                               int loadCase) {
  // The highest and lowest stories have no neighbour on one side; the 0 tells the caller that no
  // column shares the joint there.
  if (!drawing) return 0;
  const GeoPoint2 a{n1.x, n1.y};
  const GeoPoint2 b = n2 ? GeoPoint2{n2->x, n2->y} : a;
  const TEV_ENTITY* found = TevColumnAtPoint(*drawing, JointPoint(n1, n2), a, b);
  const TevMemberResultTable* table = found ? TevResultTableOf(*found) : nullptr;
  return table ? std::fabs(table->GetResult(row, loadCase)) : 0;
}

// Picks one moment for each end and direction, then divides the sum of the two ends by the clear
// height. Where the beams govern, their capacity is split between the two columns meeting at the
// joint in proportion to their analysis moments: with beams = 200, an own moment of 60 and 40 in
// the column beyond, this column takes 200 * 60 / 100 = 120. The column must belong to a drawing,
// as the story is dereferenced for the clear height.
void TevComputeCapacityShear(const TevCheckStories& scope, TEV_COLUMN_ENTITY& column, const TEV_NODE* n1,
                             const TEV_NODE* n2, TevCapacityShearRecord* record) {
  const TevStructSettings& settings = scope.settings;
  // Cleared before the early return, so the caller sees zeros and not a previous member's values
  // when the design is off or n1 is missing. The column's stored shears are left alone in that
  // case.
  if (record) *record = {};
  if (!TevEarthquakeDesignOn(scope.project) || !n1) return;
  const TevDrawing* story = column.drawing;
  const TevDrawing* below = scope.Below(story);
  const TevDrawing* above = scope.Above(story);
  const double mr[2] = {0.01 * TevColumnMomentCapacity(settings, scope.project, column, false, true),
                        0.01 * TevColumnMomentCapacity(settings, scope.project, column, true, true)};
  // One direction with practically no capacity is enough to mark the column. Nothing in this
  // function clears the mark again.
  if (std::fabs(mr[0]) <= 1e-7 || std::fabs(mr[1]) <= 1e-7) column.SetStateFlags(TEV_STATE_HIGH_AXIAL, true);
  const double theta = TevColumnPrincipalAngle(column);
  const int32_t weakBits[2][2] = {{TEV_STATE_WEAK_BOTTOM1, TEV_STATE_WEAK_BOTTOM2},
                                  {TEV_STATE_WEAK_TOP1, TEV_STATE_WEAK_TOP2}};
  double m[2][2] = {{0, 0}, {0, 0}};  // [bottom 0, top 1][n]
  for (int s = 0; s < 2; ++s) {
    const bool top = s == 1;
    // The beams at a column's foot belong to the story below. On the lowest story there is no such
    // drawing, so beamFound stays false and the foot falls back on the column's own capacity.
    const TevDrawing* jointDrawing = top ? story : below;
    double sums[2][2][2] = {};
    bool beamFound = false, freeTop = false;
    for (int n = 0; n < 2 && jointDrawing; ++n)
      for (const TEV_NODE* at : {n1, n2}) {
        if (!at) continue;
        const TEV_NODE* node = jointDrawing->FindNodeAt(at->x, at->y);
        if (!node) continue;
        if (const TEV_ENTITY* first = node->FirstColumn())
          freeTop = (first->optionFlags & TEV_OPT_UPPER_NODE_FREE) != 0;
        TevAddJointBeamCapacities(settings, *node, column, n == 0 ? theta + 90 : theta, sums[n], &beamFound);
      }
    for (int n = 0; n < 2; ++n) {
      const int rowB = n == 0 ? 3 : 5, rowT = n == 0 ? 9 : 11;
      double& moment = m[s][n];
      // The capacities come in two pairs and the larger pair total governs, not the sum of all
      // four: 60 + 40 against 30 + 50 gives 1.4 * 100 = 140.
      const double beams = 1.4 * std::max(sums[n][0][0] + sums[n][0][1], sums[n][1][0] + sums[n][1][1]);
      // The weak bits are kept by end and direction, so one direction can fall back on its own
      // capacity while the other still uses the beam share. On this path the beyond and own
      // entries of the record stay 0.
      if ((column.optionFlags & TEV_OPT_SHORTCOL) || (column.stateFlags & weakBits[s][n]) || !beamFound) {
        moment = 1.4 * mr[n];
      } else {
        bool ownCapacity = true;
        double governing[2] = {0, 0};  // the column beyond's and the own moment of the governing case
        for (int i = 0; i < 4; ++i) {
          const double mb = std::fabs(column.GetResult(rowB, i)), mt = std::fabs(column.GetResult(rowT, i));
          // The column beyond meets the joint with its other end: the one
          // above with its bottom, the one below with its top.
          const double g = top ? TevAdjacentColumnMoment(*n1, n2, above, rowB, i)
                               : TevAdjacentColumnMoment(*n1, n2, below, rowT, i);
          double p = std::fabs(mt + g) > 0.001 ? mt * beams / (mt + g) : 0;
          double own = mt;
          // At the foot the share counts only if the column below carries a moment in at least one
          // of the four cases; otherwise ownCapacity survives the loop and 1.4 * mr replaces what
          // the loop gathered. The share is then taken from mb, since it is the column's bottom
          // end that meets this joint.
          if (!top && std::fabs(g) >= 0.001) {
            ownCapacity = false;
            if (std::fabs(mb + g) > 0.001) p = mb * beams / (mb + g), own = mb;
          }
          // Has to run before moment is raised, because it compares p with the largest share so
          // far. The test for i == 0 fills the pair even when all the shares are 0.
          if (p > moment || i == 0) governing[0] = g, governing[1] = std::fabs(g) >= 0.001 ? own : 0;
          moment = std::max(moment, p);
        }
        if (!top && ownCapacity) moment = 1.4 * mr[n];
        if (record) {
          (top ? record->beyondTop : record->beyondBottom)[n] = governing[0];
          (top ? record->ownTop : record->ownBottom)[n] = governing[1];
        }
      }
      // Placed after both branches so that a free upper node overrides the capacity moment as well
      // as the beam share.
      if (freeTop) moment = 0;
      if (record) (top ? record->beamsTop : record->beamsBottom)[n] = beams;
    }
  }
  const double ln = TevColumnClearHeight(column, *story, scope.HeightOf(story), below, n1, n2);
  // Moments of 120 at the foot and 80 at the top over 2.5 m give a shear of 200 / 2.5 = 80.
  double ve[2] = {0, 0};
  if (ln > 0)
    for (int n = 0; n < 2; ++n) ve[n] = (m[0][n] + m[1][n]) / ln;
  else
    column.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
  column.designExtreme.capacityShear = ve[0];
  column.designExtreme.secondShear = ve[1];
  if (record) {
    // The local array has the bottom end first and the record has the top first, hence the crossed
    // indices.
    for (int n = 0; n < 2; ++n) record->moment[0][n] = m[1][n], record->moment[1][n] = m[0][n];
    record->ve1 = ve[0], record->ve2 = ve[1];
    record->clearHeight = ln;
  }
}

// A panel is computed on a temporary column that dies at the end of the block, so the shears would
// be lost without the write-back. A member that is neither a column nor a panel leaves the record
// exactly as it came in.
void TevCapacityShearReport(const TevCheckStories& scope, TEV_ENTITY& member, TevCapacityShearRecord* record) {
  if (IsColumn(member)) {
    TevComputeCapacityShear(scope, static_cast<TEV_COLUMN_ENTITY&>(member), member.GetNode(0), nullptr, record);
  } else if (TEV_BEAM_ENTITY* panel = TevAsPanel(member)) {
    TevPanelColumn column(scope, *panel);
    TevComputeCapacityShear(scope, *column, panel->GetNode(0), panel->GetNode(1), record);
    TevMakePanelFromColumn(*column, panel, true);
  }
}

// The absolute value is taken of the whole sum, so opposing loads reduce each other first: 10 + 5
// - 40 counts as 25. Combination 0 is left out. A column's secondShear is not written, and a
// member without a result table keeps its old shear.
void TevMemberCombinedShear(const TevStructSettings& settings, const TevProject& project, TEV_ENTITY& member) {
  const TevMemberResultTable* table = TevResultTableOf(member);
  if (!table) return;
  const TevLateralPresence presence = TevFindLateralLoads(project);
  double v = 0;
  for (int n = 1; n < TEV_COMBINATIONS; ++n) {
    if (!TevIsCombinationUsed(presence, n)) continue;
    const TevCombinationFactors f = TevGetCombinationFactors(settings, n);
    // The case index may lie outside the result columns; the range test keeps it from reaching the
    // table and counts the lateral part as 0.
    const double lateral = f.lateralCase >= 0 && f.lateralCase < TEV_RESULT_COLUMNS
                               ? f.lateral * table->GetResult(2, f.lateralCase)
                               : 0;
    v = std::max(v, std::fabs(f.g * table->GetResult(2, TevLoadCase::kG) +
                              f.q * table->GetResult(2, TevLoadCase::kQ) + lateral));
  }
  if (TEV_BEAM_ENTITY* panel = TevAsPanel(member))
    panel->fixedEnd[TEV_PANEL_DESIGN_SHEAR_SLOT] = v;
  else if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&member))
    column->designExtreme.capacityShear = v;
}

// Takes the members that TevComputeStoryPanelShears passes over, and the reverse, so no member is
// handled by both. A change to one selection needs the matching change in the other.
void TevComputeStoryColumnShears(const TevCheckStories& scope, const TevStoryDrawing& story,
                                 TevAnalysisProgress* progress) {
  if (!story.drawing) return;
  for (TEV_ENTITY* e : TevEntities(story.drawing->Entities())) {
    if (IsColumn(*e) && !TevColumnIsWallLike(scope.settings, static_cast<TEV_COLUMN_ENTITY&>(*e))) {
      ProgressLine(scope, progress, *e, story.drawing);
      TevComputeCapacityShear(scope, static_cast<TEV_COLUMN_ENTITY&>(*e), e->GetNode(0), nullptr, nullptr);
    } else if (IsColumnLikePanel(scope.settings, *e)) {
      ProgressLine(scope, progress, *e, story.drawing);
      TevCapacityShearReport(scope, *e, nullptr);
    }
  }
}

void TevComputeColumnShears(const TevCheckStories& scope, TevAnalysisProgress* progress) {
  if (!TevEarthquakeDesignOn(scope.project)) return;
  if (progress) progress->Open(TEV_STR_COLUMN_SHEARS_TITLE);
  for (const TevStoryDrawing& story : scope.stories) TevComputeStoryColumnShears(scope, story, progress);
  if (progress) progress->Close();
}

// Does not test the earthquake switches itself, so a direct call writes shears even when they are
// off.
void TevComputeStoryPanelShears(const TevCheckStories& scope, const TevStoryDrawing& story,
                                TevAnalysisProgress* progress) {
  const TevStructSettings& settings = scope.settings;
  if (!story.drawing) return;
  for (TEV_ENTITY* e : TevEntities(story.drawing->Entities())) {
    const bool wallColumn = IsColumn(*e) && TevColumnIsWallLike(settings, static_cast<TEV_COLUMN_ENTITY&>(*e));
    if (!wallColumn && !(TevAsPanel(*e) && !IsColumnLikePanel(settings, *e))) continue;
    ProgressLine(scope, progress, *e, story.drawing);
    TevMemberCombinedShear(settings, scope.project, *e);
  }
}

void TevComputePanelShears(const TevCheckStories& scope, TevAnalysisProgress* progress) {
  if (!TevEarthquakeDesignOn(scope.project)) return;
  if (progress) progress->Open(TEV_STR_PANEL_SHEARS_TITLE);
  for (const TevStoryDrawing& story : scope.stories) TevComputeStoryPanelShears(scope, story, progress);
  if (progress) progress->Close();
}

// Members that are not free-ended or have no drawing keep their earlier design, as does a column
// without a result table. Wall-like members go through TevDesignColumnDriver and the others
// through TevDesignColumn; bars are chosen afterwards, and only for members that are not locked.
void TevDesignColumnTransverse(const TevCheckStories& scope) {
  const TevStructSettings& settings = scope.settings;
  if (!TevEarthquakeDesignOn(scope.project)) return;
  const TevProject& project = scope.project;
  for (const TevStoryDrawing& story : scope.stories) {
    if (!story.drawing) continue;
    for (TEV_ENTITY* e : TevEntities(story.drawing->Entities())) {
      if (!TevIsFreeEnded(*e)) continue;
      if (IsColumn(*e)) {
        auto& column = static_cast<TEV_COLUMN_ENTITY&>(*e);
        if (!TevResultTableOf(column)) continue;
        if (TevColumnIsWallLike(settings, column)) {
          TevDesignColumnDriver(settings, column, &column.designExtreme, true, column, scope.stories, project);
          if (!Locked(column)) TevDesignWallColumnBars(settings, scope.stories, column);
        } else {
          TevDesignColumn(settings, column, &column.designExtreme, true, project);
          if (!Locked(column)) TevDesignColumnLongitudinalBars(settings, column, project);
        }
      } else if (TEV_BEAM_ENTITY* panel = TevAsPanel(*e)) {
        // Cleared before the chain test, so the later pieces of a chain lose an old mark too,
        // although only the first piece is designed.
        panel->SetStateFlags(TEV_STATE_STEEL_LIMIT, false);
        if (!TevIsChainFirst(panel)) continue;
        TevPanelColumn column(scope, *panel);
        if (IsColumnLikePanel(settings, *panel)) {
          TevDesignColumn(settings, *column, &column->designExtreme, true, project);
          // The bar functions take the panel and not the temporary column, so the results are
          // written back before they run.
          TevMakePanelFromColumn(*column, panel, true);
          if (!Locked(*panel))
            TevDesignPanelAsColumnTransverse(settings, *panel, scope.HeightOf(story.drawing), project);
        } else {
          TevDesignColumnDriver(settings, *column, &column->designExtreme, true, *panel, scope.stories, project);
          TevMakePanelFromColumn(*column, panel, true);
          if (!Locked(*panel)) TevDesignPanelWallBars(settings, scope.stories, *panel);
        }
      }
    }
  }
}
