/*
 * Compares, at the joint on top of a column, the moment capacities of the columns with those of
 * the beams, for two principal directions and two sway senses. The sweep and the single-member
 * report both end in TevCheckColumnJoint, which finds the column above, applies the axial
 * exemption and adds up the beams. Without a record the result goes into state bits, with one into
 * the record. Panels are checked through a temporary column whose bits are then copied back to the
 * panel.
 */
#include "design/weak_column_check.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/angles.h"
#include "core/messages.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/moment_capacity.h"
#include "design/section_properties.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"

namespace {

constexpr int TEV_STR_WEAK_COLUMN_LINE = 24470;    // "Eleman : %s ; kat : %s için zayıf kolon kontrolü yapılıyor."

GeoPoint2 PointOf(const TEV_NODE& node) { return {node.x, node.y}; }

// Compares plan points rather than pointers, because the node may belong to another story's
// drawing than the beam.
bool SecondNodeAt(const TEV_BEAM_ENTITY& beam, const TEV_NODE& node) {
  const TEV_NODE* second = beam.GetNode(1);
  return second && GeoPointsEqual2(PointOf(*second), PointOf(node));
}

// Converts m² to cm² and kgf to tf: 0.15 m² at 200 kgf/cm² gives 0.1 x 1500 x 0.2 = 30 tf.
double ExemptionLimit(double area, double fck) { return 0.1 * (10000 * area) * (0.001 * fck); }

// The axial force and the exemption limit 0.1 Ac fck (tf).
void AxialAndLimit(const TevStructSettings& settings, const TevProject& project, const TEV_COLUMN_ENTITY& column,
                   double* nd, double* limit) {
  *nd = std::fabs(TevBeamCombinationForces(settings, project, column).value);
  *limit = ExemptionLimit(TevEntityPlanArea(column), TevColumnConcreteFck(settings));
}

// The small relative tolerance keeps a force equal to the limit exempt despite rounding; at 30 tf
// it is about 0.000003 tf.
bool Exempt(double nd, double limit) { return nd <= limit + 1e-7 * (1 + std::fabs(limit)); }

}  // namespace

// Beams of 20 need columns of 24: a sum of 23 is weak, 25 is not.
bool TevJointIsWeak(double beamSum, double columnSum) { return 1.2 * beamSum > columnSum; }

bool TevAxialForceExempt(double nd, double area, double fck) { return Exempt(nd, ExemptionLimit(area, fck)); }

TEV_ENTITY* TevColumnAtPoint(const TevDrawing& drawing, const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b) {
  // A column at the node wins over a panel; the panels are searched only when the node is missing
  // or carries no column.
  if (const TEV_NODE* node = drawing.FindNodeAt(p.x, p.y))
    if (TEV_ENTITY* column = node->FirstColumn()) return column;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    const TEV_BEAM_ENTITY* panel = TevAsPanel(*e);
    if (!panel) continue;
    const TEV_NODE* first = panel->GetNode(0);
    const TEV_NODE* second = panel->GetNode(1);
    // Both ends must match in order. The joint of a plain column passes a equal to b, so a panel
    // of real length does not match there.
    if (first && second && GeoPointsEqual2(PointOf(*first), a) && GeoPointsEqual2(PointOf(*second), b)) return e;
  }
  return nullptr;
}

int TevBeamEndAtJoint(const TEV_BEAM_ENTITY& beam, const TEV_ENTITY& column, const TEV_NODE& node) {
  // Within one drawing the node pointer identifies the end. A node that is not the second one
  // counts as end 0.
  if (column.drawing == beam.drawing) return beam.GetNode(1) == &node ? 1 : 0;
  return SecondNodeAt(beam, node) ? 1 : 0;
}

bool TevBeamOnFarSide(const TEV_BEAM_ENTITY& beam, const TEV_NODE& node, double reference) {
  TevNormalizeAngle(&reference);
  // At its second node the beam leaves against its plan angle. A beam drawn at 0 degrees leaves
  // that node at 180, which is on the far side of reference 0.
  double direction = beam.planAngle + (SecondNodeAt(beam, node) ? 180 : 0);
  TevNormalizeAngle(&direction);
  return TevAngleDifference(direction, reference) >= 90;
}

// Adds to sums without clearing them, so the caller zeroes them once and can then collect the
// beams of both nodes of a panel.
void TevAddJointBeamCapacities(const TevStructSettings& settings, const TEV_NODE& node, const TEV_ENTITY& column,
                               double reference, double sums[2][2], bool* found) {
  TevNormalizeAngle(&reference);
  for (int32_t handle : node.HandlesCopy(TEV_NODE_BEAMS)) {
    auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(node.drawing ? node.drawing->GetEntityById(handle) : nullptr);
    // Panels share the beam class, so the cast alone does not prove that this is a beam.
    if (!beam || TevStructuralKind(settings, *beam) != TEV_TYPE_BEAM) continue;
    if (found) *found = true;
    double planAngle = beam->planAngle;
    TevNormalizeAngle(&planAngle);
    // Share of the capacity acting along the reference: 1 for a parallel beam, 0.5 at 60 degrees,
    // 0 at right angles. The absolute value makes the drawing direction irrelevant.
    const double p = std::fabs(std::cos(TevAngleDifference(planAngle, reference) * TEV_DESIGN_DEGREE));
    const int side = TevBeamOnFarSide(*beam, node, reference) ? 1 : 0;
    const int end = TevBeamEndAtJoint(*beam, column, node);
    const double top = p * TevBeamCheckSection(settings, *beam, end, TEV_FACE_TOP, false, false, nullptr);
    const double bottom = p * TevBeamCheckSection(settings, *beam, end, TEV_FACE_BOTTOM, false, true, nullptr);
    // Sway 0 opens the near beams' bottoms and the far ones' tops; sway 1
    // the other way round.
    sums[0][side] += side == 0 ? bottom : top;
    sums[1][side] += side == 0 ? top : bottom;
  }
}

void TevCheckColumnJoint(const TevCheckStories& scope, TEV_COLUMN_ENTITY& column, const TEV_NODE* n1,
                         const TEV_NODE* n2, TevWeakColumnRecord* record) {
  const TevStructSettings& settings = scope.settings;
  // The bits are cleared before any early return, so a column that is now exempt or has nothing
  // above keeps no old marks. This also clears the bottom bits, which only the check of the column
  // below sets again.
  if (record)
    *record = {};
  else
    column.SetStateFlags(TEV_STATE_WEAK_JOINT, false);
  if (!TevEarthquakeDesignOn(scope.project) || !n1) return;
  const TevDrawing* above = scope.Above(column.drawing);
  const GeoPoint2 a = PointOf(*n1);
  const GeoPoint2 b = n2 ? PointOf(*n2) : a;
  // A panel's joint lies midway between its nodes; a plain column has one node and uses that
  // point.
  const GeoPoint2 joint = n2 ? GeoPoint2{(a.x + b.x) / 2, (a.y + b.y) / 2} : a;

  TEV_ENTITY* found = above ? TevColumnAtPoint(*above, joint, a, b) : nullptr;
  TEV_BEAM_ENTITY* panelAbove = found ? TevAsPanel(*found) : nullptr;
  // Owns the temporary column of a panel above; columnAbove points into it, so it must live until
  // the end of the function.
  std::unique_ptr<TevPanelColumn> madeAbove;
  if (panelAbove) madeAbove = std::make_unique<TevPanelColumn>(scope, *panelAbove);
  TEV_COLUMN_ENTITY* columnAbove = madeAbove ? madeAbove->column.get() : dynamic_cast<TEV_COLUMN_ENTITY*>(found);

  double nd = 0, limit = 0, ndAbove = 0, limitAbove = 0;
  AxialAndLimit(settings, scope.project, column, &nd, &limit);
  // Without a column above no bits are set; a record is still filled, with zero capacity above.
  if (!columnAbove && !record) return;
  if (columnAbove) AxialAndLimit(settings, scope.project, *columnAbove, &ndAbove, &limitAbove);
  const bool exempt = Exempt(nd, limit);
  const bool exemptAbove = !columnAbove || Exempt(ndAbove, limitAbove);
  // The joint is skipped only when both columns are exempt. If one is not, both capacities count
  // and both columns can be marked.
  if (exempt && exemptAbove && !record) return;
  if (record) {
    record->nd = nd, record->limit = limit, record->ndAbove = ndAbove, record->limitAbove = limitAbove;
    record->hasAbove = columnAbove != nullptr;
  }

  const double theta = TevColumnPrincipalAngle(column);
  for (int n = 0; n < 2; ++n) {
    const double reference = n == 0 ? theta + 90 : theta;
    // The factor brings the column capacity to the tf·m of the beam sums.
    const double mc = 0.01 * TevColumnMomentCapacity(settings, scope.project, column, n == 1, false);
    const double ma =
        columnAbove ? 0.01 * TevColumnMomentCapacity(settings, scope.project, *columnAbove, n == 1, false) : 0;
    double sums[2][2] = {{0, 0}, {0, 0}};
    for (const TEV_NODE* node : {n1, n2})
      if (node) TevAddJointBeamCapacities(settings, *node, column, reference, sums, nullptr);
    // The worse sway governs. With a near beam of top 20 and bottom 10 and a far one of top 15 and
    // bottom 8, sway 0 gives 10 + 15 = 25 and sway 1 gives 20 + 8 = 28, so 28 counts.
    const double beams = std::max(sums[0][0] + sums[0][1], sums[1][0] + sums[1][1]);
    if (record) {
      TevWeakColumnRecord::Direction& d = record->direction[n];
      d.capacityAbove = ma, d.capacity = mc;
      d.beamSums[0] = sums[0][0], d.beamSums[1] = sums[1][0], d.beamSums[2] = sums[0][1], d.beamSums[3] = sums[1][1];
      d.demand = 1.2 * beams;
      // A report leaves the state bits alone and covers both directions, weak or not.
      continue;
    }
    if (TevJointIsWeak(beams, mc + ma)) {
      // One weak joint marks the top of this column and the bottom of the one above.
      column.SetStateFlags(n == 0 ? TEV_STATE_WEAK_TOP1 : TEV_STATE_WEAK_TOP2, true);
      if (columnAbove) columnAbove->SetStateFlags(n == 0 ? TEV_STATE_WEAK_BOTTOM1 : TEV_STATE_WEAK_BOTTOM2, true);
    }
  }
  // A panel above only gains bits here; its own check clears them.
  if (panelAbove && !record)
    for (int32_t bit : {TEV_STATE_WEAK_BOTTOM1, TEV_STATE_WEAK_BOTTOM2})
      if (columnAbove->stateFlags & bit) panelAbove->SetStateFlags(bit, true);
}

namespace {

bool IsCheckedColumn(const TevStructSettings& settings, const TEV_ENTITY& e) {
  const auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&e);
  return column && column->typeCode == TEV_TYPE_COLUMN && !TevColumnIsWallLike(settings, *column);
}

bool IsColumnLikePanel(const TevStructSettings& settings, const TEV_ENTITY& e) {
  const TEV_BEAM_ENTITY* panel = TevAsPanel(e);
  return panel && TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel));
}

// The panel's four bits as its column's.
void CopyWeakBits(const TEV_COLUMN_ENTITY& column, TEV_ENTITY& panel) {
  // Clearing first lets marks disappear, since the second call only adds bits.
  panel.SetStateFlags(TEV_STATE_WEAK_JOINT, false);
  panel.SetStateFlags(column.stateFlags & TEV_STATE_WEAK_JOINT, true);
}

void CheckPanel(const TevCheckStories& scope, TEV_BEAM_ENTITY& panel, TevWeakColumnRecord* record) {
  // The column exists only during this call, so its bits must reach the panel before it goes.
  TevPanelColumn column(scope, panel);
  TevCheckColumnJoint(scope, *column, panel.GetNode(0), panel.GetNode(1), record);
  CopyWeakBits(*column, panel);
}

}  // namespace

void TevCheckWeakColumns(const TevCheckStories& scope, TevAnalysisProgress* progress) {
  if (progress) progress->Open(TEV_STR_QUAKE_CHECKS_TITLE);
  // The stories must run from the top down. Each check clears all four bits of its own column and
  // then sets bottom bits on the one above; upward, the upper column's check would wipe the marks
  // just set from below.
  for (const TevStoryDrawing& story : scope.stories) {
    if (!story.drawing) continue;
    for (TEV_ENTITY* e : TevEntities(story.drawing->Entities())) {
      const bool column = IsCheckedColumn(scope.settings, *e);
      if (!column && !IsColumnLikePanel(scope.settings, *e)) continue;
      if (progress) {
        std::string line;
        TevFormatStringId(line, TEV_STR_WEAK_COLUMN_LINE, e->entityId.c_str(), scope.NameOf(story.drawing));
        progress->SetLine(0, line);
      }
      // IsCheckedColumn has already proved the type, so the static cast holds.
      if (column)
        TevCheckColumnJoint(scope, static_cast<TEV_COLUMN_ENTITY&>(*e), e->GetNode(0), nullptr, nullptr);
      else
        CheckPanel(scope, *TevAsPanel(*e), nullptr);
    }
  }
  if (progress) progress->Close();
}

void TevWeakColumnReport(const TevCheckStories& scope, TEV_ENTITY& member, TevWeakColumnRecord* record) {
  // Unlike the sweep, this also accepts wall-like columns and panels that are not column-like.
  // Other members leave the record untouched.
  if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&member); column && column->typeCode == TEV_TYPE_COLUMN)
    TevCheckColumnJoint(scope, *column, column->GetNode(0), nullptr, record);
  else if (TEV_BEAM_ENTITY* panel = TevAsPanel(member))
    CheckPanel(scope, *panel, record);
}

bool TevColumnCountsAsStrong(const TevCheckStories& scope, const TEV_ENTITY& member) {
  const TevStructSettings& settings = scope.settings;
  // Decided first, so the axial force, and for a panel the temporary column, is worked out only
  // when this test fails.
  if (TevIsFreeEnded(member)) return true;
  double nd = 0, limit = 0;
  if (const TEV_BEAM_ENTITY* panel = TevAsPanel(member)) {
    TevPanelColumn column(scope, *panel);
    AxialAndLimit(settings, scope.project, *column, &nd, &limit);
  } else if (const auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member)) {
    AxialAndLimit(settings, scope.project, *column, &nd, &limit);
  } else {
    return false;
  }
  return Exempt(nd, limit);
}
