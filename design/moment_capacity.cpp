/*
 * Works out the bending moment a reinforced concrete section can carry with its provided bars, by
 * two separate routes. TevBeamCheckSection gathers a beam's sizes, steel and strengths in cm and
 * kgf/cm², passes them to the closed-form TevBeamSectionCapacity and turns the verdict into state
 * flags on the beam. TevColumnMomentCapacity brings a column's outline and bars into an upright
 * frame in metres; TevSectionMomentCapacity then lowers the neutral axis there, with the concrete
 * force from TevCompressionZoneArea, until the axial force is carried.
 */
#include "design/moment_capacity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/polygon_offset.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/section_properties.h"
#include "model/entity_points.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_quantities.h"

namespace {

constexpr double kEcuEs = 6000;  // εcu Es, kgf/cm²
// m: a column section deeper than this is not searched (ten times what
// the model check admits of any size).
constexpr double kDeepestSection = 1e4;

// Signed shoelace area and the first moments of a polygon.
void AreaMoments(const std::vector<GeoPoint2>& p, double* area, double* sx, double* sy) {
  // All three sums carry the sign of the winding: a unit square gives 1, 0.5 and 0.5
  // counter-clockwise and their negatives clockwise. Moment over area is the centroid either way.
  double a = 0, mx = 0, my = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const GeoPoint2& u = p[i];
    const GeoPoint2& v = p[(i + 1) % n];
    const double cross = u.x * v.y - v.x * u.y;
    a += cross;
    mx += (u.x + v.x) * cross;
    my += (u.y + v.y) * cross;
  }
  *area = a / 2;
  *sx = mx / 6;
  *sy = my / 6;
}

}  // namespace

TevBeamSectionResult TevBeamSectionCapacity(const TevBeamSectionInput& in) {
  TevBeamSectionResult out;
  const double bw = in.bw, dp = in.dPrime, d = in.h - in.dPrime;
  const double fcd = in.fcd, fyd = in.fyd, k1 = in.k1;
  // fyd must stay below 6000 because the compression steel test divides by 6000 − fyd. A refused
  // section returns capacity 0 and no error byte set.
  if (bw <= 0 || d <= 0 || fcd <= 0 || fyd <= 0 || fyd >= kEcuEs) {
    out.designable = false;
    return out;
  }
  // No flange: the web branch with bf = bw is the rectangle; the flange
  // test itself would divide by hf = 0.
  const bool flanged = in.hf > 1e-7 && in.bf > bw;
  const double bf = flanged ? in.bf : bw;
  const double hf = flanged ? in.hf : 0;
  const double as = in.as, asp = in.asPrime;
  const double rho = as / (bw * d), rhoP = asp / (bw * d);
  // Ratio at which the tension bars yield just as the concrete reaches its limit strain. With fcd
  // = 170, fyd = 3650 and k1 = 0.85 it is 0.03365 · 6000 / 9650 = 0.0209.
  const double rhoB = 0.85 * k1 * fcd / fyd * kEcuEs / (kEcuEs + fyd);

  // Compares the tension force with what a block exactly hf deep would balance; if smaller, the
  // block ends inside the flange. flanged is tested first because hf is 0 for a rectangle.
  const bool inFlange = flanged && fyd * as < (1 - dp * k1 / hf) * kEcuEs * asp + 0.85 * fcd * hf * bf;
  double a = 0, c = 0;
  if (inFlange) {
    a = fyd * (as - asp) / (0.85 * fcd * bf);
    c = a;
  } else {
    c = hf;
    a = (fyd * (as - asp) - 0.85 * fcd * hf * (bf - bw)) / (0.85 * fcd * bw);
  }
  double fs = fyd;
  // With little net tension steel the block is so shallow that the compression bars stay below
  // yield. For a rectangle with rhoB = 0.0209, fyd = 3650 and dp / d = 0.1 the limit is 0.0209 ·
  // 0.1 · 9650 / 2350 = 0.0086.
  if (std::fabs(rhoP) > 1e-7 &&
      rhoB * dp / d * (kEcuEs + fyd) / (kEcuEs - fyd) > rho - rhoP - 0.85 * fcd * c * (bf - bw) / (fyd * bw * d)) {
    out.errors[0] = true;
    // With the steel stress written as 6000 (1 − dp k1 / a), equilibrium multiplied by a becomes
    // alpha a² + beta a − k = 0; the root taken is the one that is not negative.
    const double alpha = 0.85 * fcd * (inFlange ? bf : bw);
    const double beta = inFlange ? kEcuEs * asp - fyd * as : kEcuEs * asp + 0.85 * fcd * hf * (bf - bw) - fyd * as;
    const double k = kEcuEs * dp * k1 * asp;
    a = 0.5 * (std::sqrt(std::fabs(beta * beta + 4 * alpha * k)) - beta) / alpha;
    // A block shallower than dp k1 would put these bars in tension, which counts as zero. For dp =
    // 5, k1 = 0.85 and a = 8.5 the stress is 6000 · 0.5 = 3000.
    fs = a > 0 ? std::clamp(kEcuEs * (1 - dp * k1 / a), 0.0, fyd) : 0.0;
  }
  // Moments are taken about the tension steel, so its force drops out; 1e-5 turns kgf·cm into
  // tf·m.
  out.capacity = 1e-5 * (0.85 * fcd * c * (bf - bw) * (d - c / 2) + 0.85 * fcd * bw * a * (d - a / 2) +
                         asp * fs * (d - dp));
  // For a rectangle rhoF is 0. With fcd = 170, fyd = 3650 and k1 = 0.85 the limits on rhoE are
  // then 0.0209 (i), 0.0109 (ii), 0.0126 (iii) and 0.0178 (iv), so (ii) governs.
  const double rhoE = rho - rhoP * fs / fyd;
  const double rhoF = 0.85 * fcd * c * (bf - bw) / (fyd * bw * d);
  const bool i = rhoE - rhoF > rhoB;
  const bool ii = rhoE - rhoF > 0.235 * fcd / fyd;
  const bool iii = rhoE - 0.6 * rhoF > 0.6 * rhoB;
  const bool iv = rhoE - 0.85 * rhoF > 0.85 * rhoB;
  out.errors[1] = i;
  out.errors[2] = ii;
  out.errors[3] = iv;
  out.ratioFailed = i || ii || iii || iv;
  return out;
}

double TevBeamCheckSection(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, int position, int face,
                           bool withCompressionSteel, bool keepFlangeAtEnds, std::array<bool, 4>* errors) {
  if (errors) errors->fill(false);
  TevBeamSectionInput in;
  in.bw = 100 * beam.thickness;
  in.h = 100 * beam.height;
  in.dPrime = TevStructSubView(settings, TevStructSub::kBeam).Double(TevBeamDesign::kDesign0);
  in.bf = in.bw;
  if (position == TEV_SECTION_SPAN || keepFlangeAtEnds) {
    const TevTSection t = TevTBeamSectionProps(beam, beam.thickness, TevEntityLength(beam), beam.height);
    in.bf = std::fabs(t.beff) > 1e-7 ? t.beff : in.bw;
    in.hf = t.hf;
  }
  const int other = face == TEV_FACE_TOP ? TEV_FACE_BOTTOM : TEV_FACE_TOP;
  in.as = TevBeamOwnSteelArea(beam.rebar, position, face);
  in.asPrime = withCompressionSteel ? TevBeamOwnSteelArea(beam.rebar, position, other) : 0;
  in.fcd = TevBeamConcreteFcd(settings);
  in.fyd = TevBeamSteelFyd(settings);
  in.k1 = TevBeamConcreteK1(settings);
  const TevBeamSectionResult r = TevBeamSectionCapacity(in);
  if (errors) *errors = r.errors;
  const bool bottomAtEnd = face == TEV_FACE_BOTTOM && position != TEV_SECTION_SPAN;
  // Both flags are raised here and never lowered, so one set by an earlier call stays until it is
  // cleared elsewhere.
  if (!r.designable) beam.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
  if (r.ratioFailed && !bottomAtEnd) beam.SetStateFlags(TEV_STATE_SECTION_CHECK_FAILED, true);
  return r.capacity;
}

double TevCompressionZoneArea(const std::vector<GeoPoint2>& polygon, double depth, double ymax,
                              GeoPoint2* centroid) {
  const double line = ymax - 0.85 * depth;
  std::vector<GeoPoint2> kept;
  // Keeps the corners on or above the line and adds a point where an edge crosses it. A unit
  // square at depth 0.4 is cut at y = 0.66, which leaves area 0.34 with its centroid at y = 0.83.
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    const GeoPoint2& u = polygon[i];
    const GeoPoint2& v = polygon[(i + 1) % n];
    const bool uIn = u.y >= line, vIn = v.y >= line;
    if (uIn) kept.push_back(u);
    if (uIn != vIn) {
      const double t = (line - u.y) / (v.y - u.y);
      kept.push_back({u.x + t * (v.x - u.x), line});
    }
  }
  if (kept.size() < 3) {
    if (centroid) *centroid = {0, ymax};
    return 0;
  }
  double area = 0, sx = 0, sy = 0;
  AreaMoments(kept, &area, &sx, &sy);
  if (centroid) *centroid = std::fabs(area) > 0 ? GeoPoint2{sx / area, sy / area} : GeoPoint2{0, ymax};
  return std::fabs(area);
}

double TevSectionMomentCapacity(const std::vector<GeoPoint2>& polygon, const std::vector<TevSectionBar>& bars,
                                double axialForce, double fcd, double fyd) {
  if (polygon.size() < 3) return 0;
  double ymax = polygon[0].y;
  for (const GeoPoint2& p : polygon) ymax = std::max(ymax, p.y);
  double area = 0, sx = 0, sy = 0;
  AreaMoments(polygon, &area, &sx, &sy);
  if (std::fabs(area) <= 0) return 0;
  const double yCentroid = sy / area;
  // The depths step by a millimetre to the top of the section: one that is
  // not a number or deeper than any section, walked so, would never end.
  if (!(ymax <= kDeepestSection)) return 0;
  const double fcdT = fcd * 0.001, fydT = fyd * 0.001;
  const double n = std::fabs(axialForce);
  for (int64_t step = 1;; ++step) {
    const double c = 0.001 * static_cast<double>(step);
    if (c >= ymax) break;
    GeoPoint2 zone;
    const double cc = TevCompressionZoneArea(polygon, c, ymax, &zone) * 1e4 * 0.85 * fcdT;
    const double axis = ymax - c;
    double sum = cc, moment = cc * (zone.y - yCentroid);
    for (const TevSectionBar& bar : bars) {
      // Strain runs linearly from 0.003 at the top through 0 at the axis. With ymax = 0.5 and c =
      // 0.1, a bar at y = 0.45 gets 0.0015, so 3 tf/cm²; one at y = 0.05 gets −0.0105 and takes
      // −fydT.
      double strain = 0, yield = 0;
      if (bar.y < axis - 1e-7 * (1 + std::fabs(axis))) {
        strain = -0.003 * ((ymax - bar.y) - c) / c;
        yield = -fydT;
      } else {
        strain = 0.003 * (bar.y - axis) / c;
        yield = fydT;
      }
      if (std::fabs(strain) <= 1e-7) strain = 0;
      const double stress = std::fabs(strain) < 0.001825 ? 2000 * strain : yield;
      sum += stress * bar.area;
      moment += stress * bar.area * (bar.y - yCentroid);
    }
    // The first depth whose force exceeds n ends the search, with no interpolation between steps;
    // 100 turns tf·m into tf·cm.
    if (sum - n > 1e-7) return 100 * moment;
  }
  return 0;
}

double TevColumnMomentCapacity(const TevStructSettings& settings, const TevProject& project,
                               const TEV_COLUMN_ENTITY& column, bool turn90, bool ownForces) {
  const TevColumnRebar& bars = column.rebar;
  const double a1 = TevBarArea(bars.diameter1), a2 = TevBarArea(bars.diameter2);
  const double angle = TevColumnPrincipalAngle(column) - (turn90 ? 90 : 0);
  const GeoPoint2 node = TevGetFirstNodePoint(column);
  std::vector<GeoPoint2> outline = TevGetEntityPoints(column);
  if (outline.size() < 3) return 0;
  // A polygon is calculated as a rectangle. If its own corners do not number four, the bars cannot
  // be matched to corners, and the total steel is shared equally among four corners and four
  // mid-sides.
  const bool spread = column.columnType == TEV_COLUMN_POLYGON && outline.size() != 4;
  if (column.columnType == TEV_COLUMN_POLYGON) {
    // The rectangle of equal principal inertias, laid along the angle.
    double b = 0, h = 0;
    TevEquivalentRectangleSides(outline, TevColumnPrincipalAngle(column), &b, &h);
    if (b <= 0 || h <= 0) return 0;
    outline = {{node.x - h / 2, node.y - b / 2}, {node.x + h / 2, node.y - b / 2},
               {node.x + h / 2, node.y + b / 2}, {node.x - h / 2, node.y + b / 2}};
    for (GeoPoint2& p : outline) GeoRotatePoint2(TevColumnPrincipalAngle(column), node, p, &p);
  }
  // Turned so that the principal axis lies along x, then moved to the
  // first quadrant.
  for (GeoPoint2& p : outline) GeoRotatePoint2(-angle, node, p, &p);
  double xmin = outline[0].x, ymin = outline[0].y;
  for (const GeoPoint2& p : outline) xmin = std::min(xmin, p.x), ymin = std::min(ymin, p.y);
  // TevSectionMomentCapacity walks depths up to the highest y, which equals the section's height
  // just when the lowest point is at 0.
  for (GeoPoint2& p : outline) p.x -= xmin, p.y -= ymin;

  const double cover = TevStructSubView(settings, TevStructSub::kColumn).Double(TevColumnDesign::kDesign0);
  // Cover is in cm and diameters in mm: cover 3 with a 20 mm bar puts the bar centres 0.03 + 0.01
  // = 0.04 m inside.
  const double inset = cover * 0.01 + 0.0005 * std::max(bars.diameter1, bars.diameter2);
  std::vector<GeoPoint2> axis = outline;
  TevOffsetPointPolygon(axis.data(), static_cast<int>(axis.size()), -inset);
  const int corners = static_cast<int>(axis.size());
  const double total = bars.count1 * a1 + bars.count2 * a2;
  const double cornerArea = spread ? total / 8 : a1;
  const double sideArea = spread ? total / 8 : (bars.count2 / corners) * a2;
  std::vector<TevSectionBar> sectionBars;
  for (int i = 0; i < corners; ++i) {
    const GeoPoint2& p = axis[static_cast<size_t>(i)];
    const GeoPoint2& q = axis[static_cast<size_t>((i + 1) % corners)];
    sectionBars.push_back({p.y, cornerArea});
    if (sideArea > 0) sectionBars.push_back({(p.y + q.y) / 2, sideArea});
  }
  const TevCombinationForce n = ownForces ? TevColumnCombinationForces(settings, project, column)
                                          : TevBeamCombinationForces(settings, project, column);
  return TevSectionMomentCapacity(outline, sectionBars, n.value, TevColumnConcreteFcd(settings),
                                  TevColumnSteelFyd(settings));
}
