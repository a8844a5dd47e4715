/*
 * Turns a slab's ribs into a plane grid, solves it and passes the end reactions on to beams. Run
 * measures the ribs of one or two families, shares the slab load over their total length, cuts
 * each rib at its crossings and adds the pieces as members. ends_ grows in step with the grid's
 * ribs, so one index serves both when the end forces are read back. Members, ends_ and the totals
 * accumulate, so an object serves one run.
 */
#include "analysis/rib_grid_analyzer.h"

#include <cmath>
#include <vector>

#include "analysis/rib_crossings.h"
#include "analysis/rib_geometry.h"
#include "analysis/slab_analyzer.h"
#include "core/geo_tolerance.h"
#include "core/point_sort.h"
#include "elements/slab_entity.h"
#include "model/entity_types.h"
#include "structure/beam_entity.h"

namespace rib_grid_analyzer {

// The piece's ends and its crossings with the other family, in order
// along it.
std::vector<GeoPoint2> StationsAlong(const GeoSegment2& piece, const TevRibCrossings& others) {
  std::vector<GeoPoint2> points{piece.p1, piece.p2};
  others.Along(piece, &points);
  const GeoPoint2 origin = GeoLocalOrigin(piece.p1.x, piece.p1.y, piece.p2.x, piece.p2.y);
  // The crossings join the list behind both ends, so it is out of order until sorted. Run pairs
  // neighbours and would otherwise build overlapping pieces.
  TevSortPointsAbout(origin, points.data(), static_cast<int>(points.size()));
  return points;
}

}  // namespace rib_grid_analyzer

using namespace rib_grid_analyzer;

TEV_RIB_GRID_ANALYZER::TEV_RIB_GRID_ANALYZER(TEV_SLAB_ENTITY& slab, const TevRibMaterials& materials)
    : slab_(slab), materials_(materials), grid_(materials.modulus),
      subdivisions_(slab.constructionType == TEV_SLAB_WAFFLE ? 1 : 2) {}

void TEV_RIB_GRID_ANALYZER::Run() {
  const int families = slab_.constructionType == TEV_SLAB_WAFFLE ? 2 : 1;
  std::vector<TevRibAxis> axes[2];
  double total = 0;
  for (int k = 0; k < families; ++k) {
    axes[k] = TevRibAxes(slab_, k);
    for (const TevRibAxis& a : axes[k]) total += GeoDistance2(a.segment.p1, a.segment.p2);
  }
  // Stops before the division by total; written this way it also catches a NaN length.
  if (!(total > 0)) return;
  const TevRibCrossings crossings[2] = {
      {axes[0], slab_.referenceLines[0], slab_.referenceLines[1]},
      {axes[1], slab_.referenceLines[1], slab_.referenceLines[0]}};
  // A load of 500 on an area of 40 with 50 m of rib gives 0.001 x 500 x 40 / 50 = 0.4 t/m.
  deadPerLength_ = 0.001 * slab_.deadLoad * slab_.area / total;
  livePerLength_ = 0.001 * slab_.liveLoad * slab_.area / total;

  for (int k = 0; k < families; ++k) {
    const TevRibSpacing spacing = TevRibSpacingOf(slab_, k);
    // A rib 0.1 wide and 0.3 high at 2.5 t/m³ weighs 0.075 t/m. It joins the dead case only.
    const double ownWeight = spacing.width * spacing.height * materials_.unitWeight;
    for (const TevRibAxis& axis : axes[k]) {
      const std::vector<GeoPoint2> stations = StationsAlong(axis.segment, crossings[1 - k]);
      std::vector<GeoSegment2> segments;
      // Coincident stations, such as a crossing right at a rib end, would give a member without
      // length.
      for (size_t i = 0; i + 1 < stations.size(); ++i)
        if (!TevRibSamePoint(stations[i], stations[i + 1])) segments.push_back({stations[i], stations[i + 1]});
      for (size_t s = 0; s < segments.size(); ++s) {
        GeoSegment2 segment = segments[s];
        bool first = s == 0, last = s + 1 == segments.size();
        // When the piece is turned round, its support flags must change ends with it.
        if (TevOrientRib(&segment)) std::swap(first, last);
        for (int m = 0; m < subdivisions_; ++m) {
          const double t0 = double(m) / subdivisions_, t1 = double(m + 1) / subdivisions_;
          const GeoPoint2 a{segment.p1.x + t0 * (segment.p2.x - segment.p1.x),
                            segment.p1.y + t0 * (segment.p2.y - segment.p1.y)};
          const GeoPoint2 b{segment.p1.x + t1 * (segment.p2.x - segment.p1.x),
                            segment.p1.y + t1 * (segment.p2.y - segment.p1.y)};
          // Only the outer ends of the whole rib count as supports. A rib cut into two pieces of
          // two members each has its start flag on the first member and its end flag on the
          // fourth, if no piece is turned.
          MemberEnds flags{first && m == 0, last && m + 1 == subdivisions_};
          // A node takes the support flag of the end that matched it last.
          const int32_t ja = grid_.JointAt(a);
          grid_.joints[ja].carried = flags.startSupport;
          const int32_t jb = grid_.JointAt(b);
          grid_.joints[jb].carried = flags.endSupport;
          const double length = GeoDistance2(a, b);
          double area = 0, inertia = 0;
          if (materials_.section) materials_.section(slab_, spacing.width, length, spacing.height, &area, &inertia);
          const int32_t r = grid_.AddRib(ja, jb, area, 0, inertia);
          grid_.ribs[r].loads[0] = TevUniformRibLoad(deadPerLength_ + ownWeight, length);
          grid_.ribs[r].loads[1] = TevUniformRibLoad(livePerLength_, length);
          ribWeight_ += ownWeight * length;
          ends_.push_back(flags);
        }
      }
    }
  }
  if (!grid_.Number() || !grid_.Solve()) return;

  for (int c = 0; c < 2; ++c)
    for (size_t r = 0; r < grid_.ribs.size(); ++r) {
      const TevRibEndValues f = grid_.EndForces(static_cast<int32_t>(r), c);
      const TevGridRib& rib = grid_.ribs[r];
      const std::pair<bool, int32_t> sides[2] = {{ends_[r].startSupport, rib.start}, {ends_[r].endSupport, rib.end}};
      const double forces[2] = {f.vStart, f.vEnd};
      for (int side = 0; side < 2; ++side) {
        // Ends at inner crossings pass their force on within the grid, so only rib ends give a
        // reaction.
        if (!sides[side].first || std::fabs(forces[side]) <= 1e-7) continue;
        const GeoPoint2 at = grid_.joints[sides[side].second].at;
        auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(TevNearestSlabSupport(slab_, at));
        GeoSegment2 span;
        if (!beam || beam->typeCode != TEV_TYPE_BEAM || !beam->GetSegment(&span)) continue;
        // The support pushes up against the load: the beam takes the push
        // of the rib, downward.
        const double load = -forces[side];
        // Only a load the beam accepts is counted, so transferred_ can be less than the sum of the
        // reactions.
        if (beam->AddPointLoad(at.x, at.y, load, slab_.handle, static_cast<uint8_t>(c), span)) transferred_[c] += load;
      }
    }
}
