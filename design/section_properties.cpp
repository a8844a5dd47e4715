/*
 * Computes areas, inertias and principal angles for polygon sections, columns and beams with slab
 * flanges. Polygons are moved to their centroid, turned into local axes and integrated edge by
 * edge; the equivalent rectangle and the polygon column's angle are built on that result. Beam
 * sections choose a flange width first and then share one routine for centroid, area and inertia.
 * Nothing is cached, so each call works from the geometry as it stands.
 */
#include "design/section_properties.h"

#include <algorithm>
#include <cmath>

#include "core/geometry2d.h"
#include "core/polygon_offset.h"
#include "model/entity_types.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

// The tolerance grows with b but never drops below 1e-7, so values near zero still compare equal.
bool SameWithin(double a, double b) { return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(b)); }

// fmod keeps the sign of its argument, so −30 stays −30 and needs the added turn to become 330.
double Normalised(double angle) {
  double a = std::fmod(angle, 360.0);
  if (a < 0) a += 360.0;
  return a;
}

// The principal angle folds onto one half turn.
double Folded(double angle) {
  // Directions half a turn apart are the same axis: 200 becomes 20 and 100 becomes 280, while 90
  // stays as it is.
  if (angle > 90.0000091 && angle <= 270.0000271) angle += 180;
  return Normalised(angle);
}

// Twice the signed area, counter-clockwise positive.
double TwiceSignedArea(const std::vector<GeoPoint2>& p) { return GeoRingTwiceArea(p.data(), p.size()); }

// The section from its parts: web below the flange, flange on top; cm in,
// m⁴ and m² out.
TevTSection FromParts(double bw, double h, double hf, double beff) {
  TevTSection s;
  s.hf = hf;
  s.beff = beff;
  const double web = h - hf;
  const double area = hf * beff + bw * web;
  // Height of the centroid above the bottom of the web; the inertia below shifts both parts to it.
  // With hf = 0 and beff = bw the sums reduce to a plain rectangle.
  const double g = area != 0 ? (web * 0.5 * bw * web + hf * beff * (h - 0.5 * hf)) / area : 0;
  s.inertia = (bw * web * web * web / 12 + beff * hf * hf * hf / 12 + hf * beff * std::pow(h - 0.5 * hf - g, 2) +
               bw * web * std::pow(g - 0.5 * web, 2)) *
              1e-8;
  s.area = area * 1e-4;
  return s;
}

}  // namespace

TevSectionProps TevPolygonSectionProps(const std::vector<GeoPoint2>& points, double angle) {
  TevSectionProps props;
  if (points.size() < 3) return props;
  GeoPoint2 centre{0, 0};
  if (TevPolygonCentroid(points.data(), static_cast<int>(points.size()), &centre.x, &centre.y) != TEV_CENTROID_OK)
    return props;
  std::vector<GeoPoint2> local(points);
  // The edge sums below come out positive for a clockwise ring, so a counter-clockwise one is
  // reversed first. A 0.3 × 0.6 upright rectangle at angle 0 gives i1 = 0.0027 + 0.0027 = 0.0054
  // from its top and bottom edges.
  if (TwiceSignedArea(local) > 0) std::reverse(local.begin(), local.end());
  const double c = std::cos(angle * TEV_DESIGN_DEGREE), s = std::sin(angle * TEV_DESIGN_DEGREE);
  for (GeoPoint2& p : local) {
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    p = {c * dx + s * dy, -s * dx + c * dy};
  }
  for (size_t i = 0; i < local.size(); ++i) {
    const GeoPoint2& a = local[i];
    const GeoPoint2& b = local[(i + 1) % local.size()];
    props.area += 0.5 * (a.y + b.y) * (b.x - a.x);
    props.i1 += (b.x - a.x) * (a.y + b.y) * (a.y * a.y + b.y * b.y) / 12;
    props.i2 -= (b.y - a.y) * (a.x + b.x) * (a.x * a.x + b.x * b.x) / 12;
  }
  return props;
}

// For a true b × h rectangle I1³ / I2 is h⁸ / 144, which is why the eighth root returns its sides
// exactly.
void TevEquivalentRectangleSides(const std::vector<GeoPoint2>& points, double angle, double* b, double* h) {
  const TevSectionProps p = TevPolygonSectionProps(points, angle);
  *b = *h = 0;
  if (!(p.i1 > 0) || !(p.i2 > 0)) return;  // no section: no division by its inertia
  *h = std::pow(144 * p.i1 * p.i1 * p.i1 / p.i2, 0.125);
  *b = std::pow(144 * p.i2 * p.i2 * p.i2 / p.i1, 0.125);
}

double TevColumnPrincipalAngle(const TEV_COLUMN_ENTITY& column) {
  const double a = column.planAngle;
  if (column.columnType == TEV_COLUMN_RECTANGULAR) {
    const double x = column.xLength, y = column.yLength;
    if (SameWithin(x, y)) {
      // A square has no stronger side, so its plan angle is kept, and quarter turns count as 0
      // because they leave the section unchanged.
      if (std::fabs(a - 90) <= 9.1e-6 || std::fabs(a - 180) <= 1.81e-5 || std::fabs(a - 270) <= 2.71e-5) return 0;
      return Normalised(a);
    }
    // With the longer side along y the two quarter turns add up to 180, which folds back to the
    // plan angle; otherwise one remains. At plan angle 0, 0.3 × 0.6 gives 0 and 0.6 × 0.3 gives
    // 90.
    const double turned = x < y - 1e-7 * (1 + std::fabs(y)) ? a + 90 : a;
    return Folded(turned + 90);
  }
  if (column.columnType != TEV_COLUMN_POLYGON) return 0;
  const std::vector<GeoPoint2> points = column.PlanPoints();
  double largest = 0, smallest = 0;
  int best = 0;
  // I1 repeats after half a turn, so rounding may let either of two opposite degrees win; Folded
  // brings both to the same angle.
  for (int degree = 0; degree < 360; ++degree) {
    const double i1 = TevPolygonSectionProps(points, degree).i1;
    if (degree == 0 || i1 > largest) largest = i1, best = degree;
    if (degree == 0 || i1 < smallest) smallest = i1;
  }
  const double angle = largest - smallest <= 1e-7 * (1 + std::fabs(smallest)) ? a : best;
  return Folded(angle);
}

TevTSection TevTBeamSectionProps(const TEV_ENTITY& beam, double bw, double span, double h) {
  std::vector<const TEV_ENTITY*> slabs;
  for (int i = 0; i < static_cast<int>(beam.children.size()); ++i) {
    const TEV_ENTITY* child = beam.GetChild(i);
    if (child && child->typeCode == TEV_TYPE_SLAB) slabs.push_back(child);
  }
  double hf = 0;
  bool level = true;
  for (const TEV_ENTITY* slab : slabs) {
    hf = std::max(hf, slab->thickness);
    if (!SameWithin(slab->elevation, slabs.front()->elevation)) level = false;
  }
  bw *= 100, h *= 100, hf *= 100;
  double beff = bw;
  // Two level slabs 0.12 m thick on a 0.25 m web with a span of 5 give min(25 + 144, 25 + 60) = 85
  // cm. Slabs at different levels take the one-sided rule, still with the thickest slab as hf.
  if (slabs.size() >= 2 && level) beff = std::min(bw + 12 * hf, bw + 12 * span);
  else if (!slabs.empty()) beff = std::min(bw + 6 * hf, bw + 6 * span);
  return FromParts(bw, h, hf, beff);
}

double TevBeamFlangeWidth(const TEV_BEAM_ENTITY& beam) {
  double length = 0;
  // Fewer than two points leave the length at 0, which limits the flange to the web's own width.
  if (beam.PointCount() >= 2) length = std::hypot(beam.X[1] - beam.X[0], beam.Y[1] - beam.Y[0]);
  const double beff = TevTBeamSectionProps(beam, beam.thickness, length, beam.height).beff;
  return std::fabs(beff) <= 1e-7 ? beam.thickness : beff;
}

// Takes the two-sided width rule whatever lies beside the web, since the caller names a single
// slab and no neighbours are looked up.
TevTSection TevTSectionWithSlab(const TEV_ENTITY& slab, double bw, double span, double h) {
  bw *= 100, h *= 100;
  const double hf = slab.thickness * 100;
  return FromParts(bw, h, hf, std::min(bw + 12 * hf, bw + 12 * span));
}
