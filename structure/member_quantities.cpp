/*
 * Derives areas, volumes, weights and live loads of entities from their geometry and the
 * structural settings. The general functions pick a rule by the entity's class, or by type code
 * for volumes, and pass on to the rule for that kind; a kind without a rule gives 0. Weights of
 * concrete members build on the net area, and those of walls on the wall volume. Lengths come in
 * two sorts that must not be mixed up: the axis cut at the supports, and the plain distance
 * between the first two points.
 */
#include "structure/member_quantities.h"

#include <cmath>
#include <vector>

#include "core/geometry2d.h"
#include "elements/slab_entity.h"
#include "elements/slab_rib_axes.h"
#include "elements/wall_entity.h"
#include "elements/wall_opening.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/load_entity.h"
#include "structure/member_axes.h"
#include "structure/singular_foundation_entity.h"

namespace {

// Shoelace area of the points as a closed ring, positive.
double RingArea(const std::vector<GeoPoint2>& points) {
  return std::fabs(GeoRingTwiceArea(points.data(), points.size())) * 0.5;
}

double ConcreteUnitWeight(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kConcreteUnitWeight);
}

// The cross-section of a continuous foundation: the stem over its whole
// height and the two projections as trapezoids beside it.
double FoundationSection(const TEV_FOUNDATION_ENTITY& f) {
  // A projection 30 wide whose height goes from 20 to 30 adds 30 * 0.5 * (20 + 30) = 750 to the
  // stem.
  return f.thickness * f.height + f.upperThickness * 0.5 * (f.upperH1 + f.upperH2) +
         f.underThickness * 0.5 * (f.underH1 + f.underH2);
}

double WallFace(const TEV_WALL_ENTITY& wall) {
  GeoSegment2 axis;
  double length = const_cast<TEV_WALL_ENTITY&>(wall).GetSegment(&axis) ? GeoDistance2(axis.p1, axis.p2) : 0.0;
  double face = length * wall.height;
  for (size_t i = 0; i < wall.children.size(); ++i) {
    TEV_ENTITY* child = wall.GetChild(static_cast<int>(i));
    auto* opening = dynamic_cast<TevWallOpening*>(child);
    // The cast gives null for a child that is no opening, and for a null child, so neither is
    // dereferenced.
    if (opening) face -= TevEntitySpan(*child) * opening->OpeningHeight();
  }
  return face;
}

// A load's value along its first segment (line loads) or as it stands.
double LoadAmount(const TEV_LOAD_ENTITY& load, double value) {
  // A line load of 500 over a span of 400 gives 200; a point load of 500 gives 0.5.
  return load.IsLine() ? TevEntitySpan(load) * value * 0.001 : value * 0.001;
}

}  // namespace

double TevEntityPlanArea(const TEV_ENTITY& entity) { return RingArea(TevGetEntityPoints(entity)); }

// What the result measures depends on the kind: columns, beams and continuous foundations give a
// volume, walls the area of their face less openings, slabs their plan area. Do not add up results
// of different kinds.
double TevEntityNetArea(const TEV_ENTITY& entity) {
  if (auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&entity))
    return TevEntityPlanArea(entity) * column->GetHeight();
  if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&entity))
    return TevMemberAxisLength(entity) * beam->thickness * beam->height;
  if (auto* foundation = dynamic_cast<const TEV_FOUNDATION_ENTITY*>(&entity))
    return TevMemberAxisLength(entity) * FoundationSection(*foundation);
  if (auto* wall = dynamic_cast<const TEV_WALL_ENTITY*>(&entity)) return WallFace(*wall);
  // The stored area is returned as it stands; this const function cannot refresh it, so
  // ComputeArea must have run after the last change to the slab.
  if (auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&entity)) return slab->area;
  return 0;
}

double TevConcreteMemberWeight(const TevStructSettings& settings, const TEV_ENTITY& entity) {
  // Only for these classes is the net area a volume that may be multiplied by a unit weight.
  if (dynamic_cast<const TEV_COLUMN_ENTITY*>(&entity) || dynamic_cast<const TEV_BEAM_ENTITY*>(&entity) ||
      dynamic_cast<const TEV_FOUNDATION_ENTITY*>(&entity))
    return TevEntityNetArea(entity) * ConcreteUnitWeight(settings);
  return 0;
}

double TevRibWeight(const TevStructSettings& settings, const TEV_SLAB_ENTITY& slab) {
  // A waffle slab has ribs in two directions and a ribbed slab in one; other types run no loop and
  // weigh 0 here.
  int families = slab.constructionType == TEV_SLAB_WAFFLE ? 2 : slab.constructionType == TEV_SLAB_RIBBED ? 1 : 0;
  double weight = 0;
  for (int k = 0; k < families; ++k) {
    TevRibSpacing rib = TevRibSpacingOf(slab, k);
    double length = 0;
    for (const TevRibAxis& axis : TevRibAxes(slab, k)) length += GeoDistance2(axis.segment.p1, axis.segment.p2);
    weight += rib.width * rib.height * length * ConcreteUnitWeight(settings);
  }
  return weight;
}

double TevSlabWeight(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab) {
  // Comes before the work type test, so the stored area is refreshed even for a slab that then
  // counts as 0. This is why the slab is not const.
  slab.ComputeArea();
  if (slab.workType != 1) return 0;
  double ribs = TevRibWeight(settings, slab);
  // Rib sizes no number can stand for (a file's) add nothing rather than
  // carry a non-finite weight into the story sums.
  return slab.area * slab.deadLoad * 0.001 + (std::isfinite(ribs) ? ribs : 0.0);
}

double TevSlabLiveLoad(TEV_SLAB_ENTITY& slab) {
  slab.ComputeArea();
  return slab.workType == 1 ? slab.area * slab.liveLoad * 0.001 : 0.0;
}

double TevEntityWeight(const TevStructSettings& settings, TEV_ENTITY& entity) {
  // The wall's own volume: its body at its mean height (end offsets
  // included), openings out.
  if (auto* wall = dynamic_cast<const TEV_WALL_ENTITY*>(&entity)) return TevWallVolume(*wall) * wall->weight * 0.001;
  if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(&entity)) return TevSlabWeight(settings, *slab);
  if (auto* load = dynamic_cast<const TEV_LOAD_ENTITY*>(&entity)) return LoadAmount(*load, load->g);
  // Concrete members are left to the last, and any remaining kind gets 0 there.
  return TevConcreteMemberWeight(settings, entity);
}

double TevEntityLiveLoadTotal(TEV_ENTITY& entity) {
  if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(&entity)) return TevSlabLiveLoad(*slab);
  if (auto* load = dynamic_cast<const TEV_LOAD_ENTITY*>(&entity)) return LoadAmount(*load, load->q);
  return 0;
}

double TevPolygonArea(const GeoPoint2* points, size_t n) {
  if (!points || n < 3) return 0;
  std::vector<GeoPoint2> ring(points, points + n);
  // The first point is repeated to close the ring, so four corners are passed on as five points.
  ring.push_back(points[0]);
  return GeoPolygonArea(ring.data(), static_cast<int>(ring.size()));
}

// The mean of the two heights times the area: 0 and 20 over an area of 100 give 1000.
double TevWedgeVolume(double a, double b, double area) { return area * (a + b) / 2; }

double TevWallVolume(const TEV_WALL_ENTITY& wall) {
  // This order goes round the body; taking 3 before 4 would make the ring cross itself.
  static constexpr int kBodyCorners[] = {0, 1, 4, 3};
  GeoPoint2 body[4];
  for (int i = 0; i < 4; ++i) body[i] = wall.GetOutlinePoint(kBodyCorners[i]);
  double area = TevPolygonArea(body, 4);
  // The raised top adds a wedge and the raised bottom takes one away. With area 1000, height 300,
  // top offsets 0 and 20 and no bottom offsets, the volume is 300000 + 10000 = 310000.
  double volume = area * wall.height + TevWedgeVolume(wall.leftElev2, wall.rightElev2, area) -
                  TevWedgeVolume(wall.leftElev1, wall.rightElev1, area);
  for (size_t i = 0; i < wall.children.size(); ++i) {
    TEV_ENTITY* child = wall.GetChild(static_cast<int>(i));
    auto* opening = dynamic_cast<TevWallOpening*>(child);
    if (opening) volume -= TevEntitySpan(*child) * opening->OpeningHeight() * wall.thickness;
  }
  return volume;
}

double TevColumnVolume(const TEV_COLUMN_ENTITY& column) { return TevEntityPlanArea(column) * column.GetHeight(); }

// Uses the length between support faces, while the strip foundation below uses the full distance
// between its points.
double TevBeamVolume(const TEV_BEAM_ENTITY& beam) { return TevEntityLength(beam) * beam.thickness * beam.height; }

double TevSlabVolume(const TEV_SLAB_ENTITY& slab) { return slab.area * slab.thickness; }

double TevStripFoundationVolume(const TEV_FOUNDATION_ENTITY& foundation) {
  return TevEntitySpan(foundation) * FoundationSection(foundation);
}

// A box up to the edge depth with a truncated pyramid on top, taken as a whole pyramid less its
// tip above the column. For a footing of 200 by 200, a column of 50 by 50 and h = 30, the ratio is
// 4 and the apex 10 + 30 = 40, so the upper part is (40000 * 40 - 2500 * 10) / 3 = 525000.
double TevFootingVolume(const TEV_SINGULAR_FOUNDATION_ENTITY& footing) {
  double a1 = footing.width * footing.height;
  double a2 = (footing.columnBox[2] - footing.columnBox[0]) * (footing.columnBox[3] - footing.columnBox[1]);
  double h = footing.heightAtColumn - footing.heightAtSide;
  double box = a1 * footing.heightAtSide;
  // The root turns the ratio of areas into one of sides. Two zero areas give NaN, which the test
  // below catches; a zero column area alone gives infinity, and the apex is then h.
  double ratio = std::sqrt(std::fabs(a1 / a2));
  // A column as large as the footing leaves no slope to meet at an apex:
  // the part above the edge depth stands straight. (Without a column the
  // apex is finite: a whole pyramid.)
  if (std::isnan(ratio) || std::fabs(ratio - 1) < 1e-12) return box + a1 * h;
  double apex = h / (ratio - 1) + h;
  return box + (a1 * apex - a2 * (apex - h)) / 3;
}

double TevEntityVolume(const TEV_ENTITY& entity) {
  // Kinds share classes with others (slab edges are walls, tie beams
  // beams), so the type code picks the rule and the class confirms it.
  switch (entity.typeCode) {
    case TEV_TYPE_WALL:
      if (auto* wall = dynamic_cast<const TEV_WALL_ENTITY*>(&entity)) return TevWallVolume(*wall);
      // A type code whose class does not match ends up at the 0 below.
      break;
    case TEV_TYPE_COLUMN:
      if (auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&entity)) return TevColumnVolume(*column);
      break;
    case TEV_TYPE_BEAM:
      if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&entity)) return TevBeamVolume(*beam);
      break;
    case TEV_TYPE_SLAB:
      if (auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&entity)) return TevSlabVolume(*slab);
      break;
    case TEV_TYPE_FOUNDATION:
      if (auto* f = dynamic_cast<const TEV_FOUNDATION_ENTITY*>(&entity)) return TevStripFoundationVolume(*f);
      break;
    case TEV_TYPE_SINGLE_FOOTING:
      if (auto* f = dynamic_cast<const TEV_SINGULAR_FOUNDATION_ENTITY*>(&entity)) return TevFootingVolume(*f);
      break;
    default:
      break;
  }
  return 0;
}

double TevEntityLength(const TEV_ENTITY& entity) { return TevMemberAxisLength(entity); }

// Supports play no part here: points (0, 0) and (300, 400) give 500 even if columns stand at both
// ends.
double TevEntitySpan(const TEV_ENTITY& entity) {
  if (entity.PointCount() < 2) return 0;
  return std::hypot(entity.X[1] - entity.X[0], entity.Y[1] - entity.Y[0]);
}

// Any piece of the chain gives the same result, since the axis is taken from the chain's first
// piece to its last.
double TevChainAxisLength(TEV_ENTITY& member) {
  GeoSegment2 axis;
  if (!TevChainAxis(member, &axis)) return 0;
  return std::hypot(axis.p2.x - axis.p1.x, axis.p2.y - axis.p1.y);
}
