/*
 * Gathers the ribs of all collected slabs into one grid before solving it, so that ribs meeting at
 * a joint act together whichever slab they belong to. ribs_ remembers the slab and geometry behind
 * each grid rib, and the two lists match by index. Run adds to both without emptying them, so one
 * object serves one run.
 */
#include "analysis/joist_analyzer.h"

#include "analysis/rib_geometry.h"
#include "core/geo_tolerance.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"

namespace joist_analyzer {

constexpr double kJoistTorsion = 2e-6;

}  // namespace joist_analyzer

using namespace joist_analyzer;

TEV_NERVUR_ANALYZER::TEV_NERVUR_ANALYZER(TevDrawing& drawing, const TevRibMaterials& materials)
    : materials_(materials), grid_(materials.modulus) {
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities()))
    if (slab->typeCode == TEV_TYPE_SLAB && slab->IsStructural() && slab->constructionType == TEV_SLAB_RIBBED)
      slabs_.push_back(slab);
}

void TEV_NERVUR_ANALYZER::Run() {
  if (slabs_.empty()) return;
  for (TEV_SLAB_ENTITY* slab : slabs_) {
    const TevRibSpacing s = TevRibSpacingOf(*slab, 0);
    const double strip = s.step;  // D2 + W
    // The 0.001 cancels the 1000 on the rib's weight and scales only the slab's load: a 0.3 x 0.1
    // rib of unit weight 2.5 with a dead load of 400 on a 0.5 strip gives 0.001 * (75 + 200) =
    // 0.275.
    const double dead = 0.001 * (s.height * s.width * materials_.unitWeight * 1000 + slab->deadLoad * strip);
    const double live = 0.001 * slab->liveLoad * strip;
    for (const TevRibAxis& axis : TevRibAxes(*slab, 0)) {
      if (!axis.typical) continue;
      Rib rib;
      rib.slab = slab;
      rib.inner = axis.segment;
      TevOrientRib(&rib.inner);
      // A rib without length would divide by a zero span below; it is dropped before it can leave
      // a joint in the grid.
      if (TevRibSamePoint(rib.inner.p1, rib.inner.p2)) continue;
      rib.startJoint = TevRibJointPoint(*slab, rib.inner, 0);
      rib.endJoint = TevRibJointPoint(*slab, rib.inner, 1);
      rib.startOffset = GeoDistance2(rib.startJoint, rib.inner.p1);
      const double span = GeoDistance2(rib.inner.p1, rib.inner.p2);
      double area = 0, inertia = 0;
      if (materials_.section) materials_.section(*slab, s.width, span, s.height, &area, &inertia);

      // A joint is carried until any rib end there is free.
      int32_t joints[2];
      const GeoPoint2 points[2] = {rib.startJoint, rib.endJoint};
      for (int side = 0; side < 2; ++side) {
        bool added = false;
        joints[side] = grid_.JointAt(points[side], &added);
        const bool free = TevRibSideIsFree(*slab, rib.inner, side);
        // Taken after JointAt, which may add a joint and so move the others in memory.
        TevGridJoint& joint = grid_.joints[joints[side]];
        joint.carried = added ? !free : joint.carried && !free;
      }
      const int32_t r = grid_.AddRib(joints[0], joints[1], area, kJoistTorsion, inertia);
      // The analysed span is the inner line, between the beam faces.
      TevGridRib& element = grid_.ribs[r];
      element.length = span;
      element.cx = (rib.inner.p2.x - rib.inner.p1.x) / span;
      element.cy = (rib.inner.p2.y - rib.inner.p1.y) / span;
      // Load set 0 is dead and 1 is live, the same numbering as c when the results are read back.
      element.loads[0] = TevUniformRibLoad(dead, span);
      element.loads[1] = TevUniformRibLoad(live, span);
      ribs_.push_back(rib);
    }
  }
  // Old results go before the checks below, so a failed solve leaves the slabs with none rather
  // than outdated ones.
  for (TEV_SLAB_ENTITY* slab : slabs_) slab->ribResults.clear();
  if (ribs_.empty() || !grid_.Number() || !grid_.Solve()) return;

  // The shared index holds because every AddRib above is followed by exactly one push_back to
  // ribs_.
  for (size_t i = 0; i < ribs_.size(); ++i) {
    const Rib& rib = ribs_[i];
    TEV_RIB_RESULT record;
    for (int c = 0; c < 2; ++c) {
      const TevRibEndValues f = grid_.EndForces(static_cast<int32_t>(i), c);
      record.SetForce(TevRibForce::VStart, c, f.vStart);
      record.SetForce(TevRibForce::MStart, c, f.mStart);
      record.SetForce(TevRibForce::VEnd, c, f.vEnd);
      record.SetForce(TevRibForce::MEnd, c, f.mEnd);
    }
    record.SetStartOffset(rib.startOffset);
    record.SetSpan(grid_.ribs[i].length);
    record.SetInnerLine(rib.inner);
    record.SetJoints(rib.startJoint, rib.endJoint);
    rib.slab->ribResults.push_back(record);
  }
}
