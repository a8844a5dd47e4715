/*
 * Builds one grid from the ribs of all the waffle slabs, solves it once and writes the typical
 * ribs' forces back to their slabs. For each slab, Run spreads the loads over the rib length, cuts
 * each rib line at its stations and adds an element between neighbouring stations; Line remembers
 * which elements belong to which rib. Only after all slabs are in does it number and solve the
 * grid, then read the end forces through those lists.
 */
#include "analysis/waffle_analyzer.h"

#include <algorithm>

#include "analysis/rib_crossings.h"
#include "analysis/rib_geometry.h"
#include "core/geo_tolerance.h"
#include "core/point_sort.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"

namespace waffle_analyzer {

constexpr double kWaffleTorsion = 2e-15;
constexpr double kWaffleRib = 0.20;  // web width and height of the section

}  // namespace waffle_analyzer

using namespace waffle_analyzer;

TEV_KASET_ANALYZER::TEV_KASET_ANALYZER(TevDrawing& drawing, const TevRibMaterials& materials)
    : materials_(materials), grid_(materials.modulus) {
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities()))
    if (slab->typeCode == TEV_TYPE_SLAB && slab->IsStructural() && slab->constructionType == TEV_SLAB_WAFFLE)
      slabs_.push_back(slab);
}

// grid_ and lines_ are filled here and not emptied first, so an analyzer serves for one Run.
void TEV_KASET_ANALYZER::Run(TevBandProgress* progress) {
  if (slabs_.empty()) return;
  for (TEV_SLAB_ENTITY* slab : slabs_) {
    std::vector<TevRibAxis> axes[2] = {TevRibAxes(*slab, 0), TevRibAxes(*slab, 1)};
    double total = 0;
    for (const auto& family : axes)
      for (const TevRibAxis& a : family) total += GeoDistance2(a.segment.p1, a.segment.p2);
    // Without rib length the shares below would divide by zero. Such a slab adds nothing to the
    // grid, though its old results are still cleared.
    if (!(total > 0)) continue;
    // crossings[k] holds the ribs of family k, so a rib of one family is cut through crossings[1 -
    // k].
    const TevRibCrossings crossings[2] = {{axes[0], slab->referenceLines[0], slab->referenceLines[1]},
                                          {axes[1], slab->referenceLines[1], slab->referenceLines[0]}};
    // Load per metre of rib: a deadLoad of 500 on an area of 40 with 80 m of ribs gives 0.001 *
    // 500 * 40 / 80 = 0.25.
    const double share[2] = {0.001 * slab->deadLoad * slab->area / total, 0.001 * slab->liveLoad * slab->area / total};
    for (int k = 0; k < 2; ++k) {
      const TevRibSpacing spacing = TevRibSpacingOf(*slab, k);
      // Only the dead case takes the rib's own weight; the live case uses its share alone.
      const double dead = share[0] + materials_.unitWeight * spacing.height * spacing.width;
      for (const TevRibAxis& axis : axes[k]) {
        Line line;
        line.slab = slab;
        line.segment = axis.segment;
        TevOrientRib(&line.segment);
        line.typical = axis.typical;
        line.family = k;
        // The ends on the beam axes, then the crossings, along the line.
        std::vector<GeoPoint2> points{TevRibJointPoint(*slab, line.segment, 0),
                                      TevRibJointPoint(*slab, line.segment, 1)};
        crossings[1 - k].Along(axis.segment, &points);
        const GeoPoint2 origin = GeoLocalOrigin(points[0].x, points[0].y, points[1].x, points[1].y);
        TevSortPointsAbout(origin, points.data(), static_cast<int>(points.size()));
        // The sort runs along the first two points, which may be the ends
        // in either order: the line's start comes first.
        if (GeoDistance2(points.front(), line.segment.p1) > GeoDistance2(points.back(), line.segment.p1))
          std::reverse(points.begin(), points.end());
        std::vector<GeoPoint2> stations;
        // A crossing that falls on a rib end or on another crossing is merged with it, which
        // avoids an element of no length.
        for (const GeoPoint2& p : points)
          if (stations.empty() || !TevRibSamePoint(stations.back(), p)) stations.push_back(p);
        for (size_t i = 0; i + 1 < stations.size(); ++i) {
          // Four stations give three elements: the first and last station are marked as carried,
          // the two between as free.
          const bool startsLine = i == 0, endsLine = i + 2 == stations.size();
          const int32_t a = grid_.JointAt(stations[i]);
          grid_.joints[a].carried = startsLine;
          const int32_t b = grid_.JointAt(stations[i + 1]);
          grid_.joints[b].carried = endsLine;
          const double length = GeoDistance2(stations[i], stations[i + 1]);
          double area = 0, inertia = 0;
          // Without a section function the area and the inertia stay zero.
          if (materials_.section) materials_.section(*slab, kWaffleRib, length, kWaffleRib, &area, &inertia);
          const int32_t r = grid_.AddRib(a, b, area, kWaffleTorsion, inertia);
          grid_.ribs[r].loads[0] = TevUniformRibLoad(dead, length);
          grid_.ribs[r].loads[1] = TevUniformRibLoad(share[1], length);
          line.elements.push_back(r);
        }
        if (!line.elements.empty()) lines_.push_back(std::move(line));
      }
    }
  }
  // Done before the solve, so a failed run leaves the slabs without results rather than with old
  // ones.
  for (TEV_SLAB_ENTITY* slab : slabs_) slab->ribResults.clear();
  // The order counts: the grid is numbered before it is solved, and either failing ends the run.
  if (lines_.empty() || !grid_.Number() || !grid_.Solve(progress)) return;

  for (const Line& line : lines_) {
    if (!line.typical) continue;
    const int32_t first = line.elements.front(), last = line.elements.back();
    TEV_RIB_RESULT record;
    for (int c = 0; c < 2; ++c) {
      // The rib's end forces come from the start of its first element and the end of its last;
      // both are the same element when nothing crosses the rib.
      const TevRibEndValues head = grid_.EndForces(first, c), tail = grid_.EndForces(last, c);
      // The bending moment along the rib at every element end.
      double largest = -1.7e200;
      for (int32_t e : line.elements) {
        const TevRibEndValues f = grid_.EndForces(e, c);
        // The end moment is negated to bring it to the same sense as the start moment: mStart 2
        // and mEnd -5 give 5. Only element ends are looked at, and the largest signed value wins,
        // not the largest in size.
        largest = std::max({largest, f.mStart, -f.mEnd});
      }
      record.SetForce(TevRibForce::VStart, c, head.vStart);
      record.SetForce(TevRibForce::MStart, c, head.mStart);
      record.SetForce(TevRibForce::VEnd, c, tail.vEnd);
      record.SetForce(TevRibForce::MEnd, c, tail.mEnd);
      record.SetForce(TevRibForce::SpanMoment, c, largest);
    }
    const GeoPoint2 start = grid_.joints[grid_.ribs[first].start].at, end = grid_.joints[grid_.ribs[last].end].at;
    // The joint may have moved onto the beam's axis, so this is its distance from the start of the
    // clipped line, while the span below stays that of the clipped line.
    record.SetStartOffset(GeoDistance2(line.segment.p1, start));
    record.SetSpan(GeoDistance2(line.segment.p1, line.segment.p2));
    record.SetInnerLine(line.segment);
    record.SetJoints(start, end);
    record.SetFamily(line.family);
    line.slab->ribResults.push_back(record);
  }
}
