/*
 * Answers small geometric and load questions about a single member, without keeping any state
 * between calls. The self-weight function adds unflagged loads to a position-ordered list, the
 * form that the search for moment limit points reads from both ends. The overlap tests find the
 * matching member in the drawing above and compare levels through Above, so members that merely
 * touch do not count as overlapping.
 */
#include "design/member_operations.h"

#include <cmath>

#include "analysis/story_loads.h"
#include "design/section_properties.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_quantities.h"

namespace member_operations {

// Serves as an absolute length tolerance and as a relative one.
constexpr double kTolerance = 1e-7;

// The margin has a fixed and a relative part: against a reference of 3.0 the value must exceed
// 3.0000004.
bool Above(double value, double reference) {
  return value > reference + kTolerance + kTolerance * std::fabs(reference);
}

// Compared axis by axis, not by distance.
bool SamePoint(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) <= kTolerance && std::fabs(y1 - y2) <= kTolerance;
}

// The walk from one end: positions from that end in the order met.
template <typename Positions>
double LimitPoint(double shear, double moment, const Positions& positions) {
  // Positions must rise from the end in question. With shear 10, moment 12 and loads of 4 at 1, 2
  // and 3, the moment is 10 at the first load, the shear drops to 6, and 16 at the second load
  // passes 12, so 2 is returned.
  double m = 0, v = std::fabs(shear), at = 0;
  for (const auto& [x, value] : positions) {
    m += (x - at) * v;
    if (m > std::fabs(moment)) return x;
    v -= std::fabs(value);
    at = x;
  }
  return 0;
}

}  // namespace member_operations

namespace mop = member_operations;

bool TevIsSkewMember(const TEV_ENTITY& member) {
  double angle = 0;
  if (auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member)) {
    angle = TevColumnPrincipalAngle(*column);
  } else if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&member); beam && beam->IsPanel()) {
    angle = beam->planAngle;
  } else {
    return false;
  }
  // fmod keeps the sign, so a negative angle is lifted by one turn: -450 becomes -90, then 270.
  angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360.0;
  // The tolerance grows with the angle: 90.000005 still counts as square, while 0.000005 is
  // already skewed.
  struct Square {
    double angle, tolerance;
  };
  // A turn of 360 within the tolerance of 0 is square too.
  for (const Square& s : {Square{0, 1e-7}, Square{90, 9.1e-6}, Square{180, 1.81e-5}, Square{270, 2.71e-5},
                          Square{360, 1e-7}})
    if (std::fabs(angle - s.angle) <= s.tolerance) return false;
  return true;
}

void TevAddSelfWeightPointLoads(const TevStructSettings& settings, const TEV_BEAM_ENTITY& beam,
                                std::vector<TevBeamLoadRecord>& loads, double segmentLength) {
  double weight = TevConcreteMemberWeight(settings, beam);
  // The factor turns kg into t: 250 kg/m over 4 m adds 1 t.
  if (TevWallLoadsGivenOnBeams(settings)) weight += beam.wallLoad * 0.001 * segmentLength;
  constexpr int kPieces = 101;
  for (int k = 0; k < kPieces; ++k) {
    // Over 5.05 m the pieces are 0.05 m long, so the first load sits at 0.025 m. The zero flag
    // makes the moment walk count it.
    TevBeamLoadRecord load{(k + 0.5) * segmentLength / kPieces, weight / kPieces, 0};
    // The search restarts for each load because an insertion can invalidate iterators. A load at
    // an equal position goes behind those already there.
    auto at = loads.begin();
    while (at != loads.end() && !(at->position > load.position + mop::kTolerance * std::fabs(load.position))) ++at;
    loads.insert(at, load);
  }
}

TevMomentLimitPoints TevFindMomentLimitPoints(double length, double shearI, double momentI, double shearJ,
                                              double momentJ, const std::vector<TevBeamLoadRecord>& loads) {
  std::vector<std::pair<double, double>> fromI, fromJ;
  for (const TevBeamLoadRecord& load : loads)
    if (!load.flag) fromI.emplace_back(load.position, load.value);
  // Reading backwards keeps the distances from the far end rising, as LimitPoint needs: with a
  // length of 6, a load at 4.5 becomes 1.5.
  for (auto it = fromI.rbegin(); it != fromI.rend(); ++it) fromJ.emplace_back(length - it->first, it->second);
  return {mop::LimitPoint(shearI, momentI, fromI), mop::LimitPoint(shearJ, momentJ, fromJ)};
}

bool TevColumnOverlapsAbove(const TEV_COLUMN_ENTITY& column, const TevDrawing& above) {
  const TEV_NODE* node = column.GetNode(0);
  if (!node) return false;
  const TEV_NODE* upperNode = above.FindNodeAt(node->x, node->y);
  const TEV_ENTITY* upper = upperNode ? upperNode->FirstColumn() : nullptr;
  // The levels are compared as they stand, with no story height taken off, unlike the panel test
  // below.
  return upper && mop::Above(column.upperElevation, upper->elevation);
}

bool TevPanelOverlapsAbove(const TEV_BEAM_ENTITY& panel, const TevDrawing& above, double storyHeight) {
  if (panel.PointCount() < 2) return false;
  for (TEV_BEAM_ENTITY* upper : TevEntitiesOf<TEV_BEAM_ENTITY>(above.Entities())) {
    if (upper->typeCode != TEV_TYPE_BEAM || !upper->IsPanel() || upper->PointCount() < 2) continue;
    if (!mop::SamePoint(panel.X[0], panel.Y[0], upper->X[0], upper->Y[0]) ||
        !mop::SamePoint(panel.X[1], panel.Y[1], upper->X[1], upper->Y[1]))
      continue;
    // Taking off the story height brings the top to the upper story's level: a panel 3.2 high from
    // elevation 0 in a 3.0 story reaches 0.2, which overlaps a foot at 0.
    if (mop::Above(panel.elevation + panel.height - storyHeight, upper->elevation)) return true;
  }
  return false;
}
