/*
 * Checks the shear of the joint where beams meet a column, for one column or for all stories. For
 * each beam or pair of beams in line, the check measures the joint in plan, adds up the beam steel
 * at the node, subtracts the column shear and compares the result with a limit that depends on
 * whether the joint is confined. The outcome is a state flag on the column, cleared at the start
 * of each check and set by any failing load case; the figures go into a record if the caller
 * passes one. Two small helpers at the end find nodes by plan position and flag what is attached
 * there.
 */
#include "design/joint_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/geo_intersect.h"
#include "core/messages.h"
#include "core/plan_measures.h"
#include "core/point_sort.h"
#include "core/polygon_offset.h"
#include "design/beam_supports.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/section_properties.h"
#include "design/weak_column_check.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_classes.h"

namespace {

constexpr int TEV_STR_JOINT_LINE = 24710;          // "%s %s için Birleşim bölgesi kontrolü"

// The tolerance grows with the value: 1e-7 near zero, 4e-7 for a value of 3.
double Tol(double v) { return 1e-7 * (1 + std::fabs(v)); }

GeoPoint2 Mid(const GeoPoint2& a, const GeoPoint2& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The beam's centre line: the middles of its two ends.
void CentreLine(const TEV_BEAM_ENTITY& beam, GeoPoint2* from, GeoPoint2* to) {
  *from = Mid(beam.corners[0], beam.corners[1]);
  *to = Mid(beam.corners[3], beam.corners[2]);
}

GeoLine2 Normalized(GeoLine2 line) {
  GeoNormalizeLine(&line);
  return line;
}

// The node stores handles, which are looked up in its own drawing; a node without a drawing gives
// no beams, and a handle that is not a beam is left out.
std::vector<const TEV_BEAM_ENTITY*> BeamsAt(const TEV_NODE& node) {
  std::vector<const TEV_BEAM_ENTITY*> out;
  if (!node.drawing) return out;
  for (int32_t handle : node.HandlesCopy(TEV_NODE_BEAMS))
    if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(node.drawing->GetEntityById(handle));
        beam && !beam->IsPanel())  // a panel is a panel or a column whatever the wall-like ratio
      out.push_back(beam);
  return out;
}

// The other lies higher (or lower) at both of its two levels.
bool Shifted(double top, double bottom, double otherTop, double otherBottom) {
  // For a beam from 2.5 to 3.0, another from 2.6 to 3.2 is shifted, but one from 2.4 to 3.2 is
  // not, since it encloses the first. Equal levels do not count as a shift.
  return (otherTop - Tol(otherTop) > top && otherBottom - Tol(otherBottom) > bottom) ||
         (otherTop + Tol(otherTop) < top && otherBottom + Tol(otherBottom) < bottom);
}

const TEV_BEAM_ENTITY* AsBeam(const TEV_ENTITY* e) { return dynamic_cast<const TEV_BEAM_ENTITY*>(e); }

}  // namespace

TevJointGeometryResult TevJointGeometry(const TEV_BEAM_ENTITY& beam, const TEV_ENTITY& column, const TEV_NODE& node) {
  TevJointGeometryResult out;
  const GeoPoint2 centre{node.x, node.y};
  std::vector<GeoPoint2> outline = TevGetEntityPoints(column);
  if (outline.size() < 2) return out;
  // Turning everything about the node by minus the beam's angle lays the beam along x, so the
  // column's width across the beam is simply its extent in y.
  for (GeoPoint2& p : outline) GeoRotatePoint2(-beam.planAngle, centre, p, &p);
  GeoPoint2 from, to;
  CentreLine(beam, &from, &to);
  GeoRotatePoint2(-beam.planAngle, centre, from, &from);
  GeoRotatePoint2(-beam.planAngle, centre, to, &to);
  double ymin = outline[0].y, ymax = outline[0].y;
  for (const GeoPoint2& p : outline) ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  out.width = ymax - ymin;
  out.d1 = ymax - from.y;
  out.d2 = from.y - ymin;
  GeoLine2 line;
  // Without a usable centre line the width and side distances already set are still returned, with
  // a depth of 0.
  if (GeoLineThroughPoints(from, to, &line) != GEO_OK) return out;
  GeoNormalizeLine(&line);
  std::vector<GeoPoint2> crossings;
  for (size_t k = 0, n = outline.size(); k < n; ++k) {
    GeoPoint2 p;
    if (GeoIntersectLineSegment(line, {outline[k], outline[(k + 1) % n]}, &p)) crossings.push_back(p);
  }
  if (crossings.size() >= 2) {
    // An outline that is not convex can be crossed more than twice, so the points are sorted and
    // the depth runs from the first to the last, across any gap.
    TevSortPoints(crossings.data(), static_cast<int>(crossings.size()));
    out.depth = std::hypot(crossings.back().x - crossings.front().x, crossings.back().y - crossings.front().y);
  }
  return out;
}

bool TevPointInBeamBand(const GeoPoint2& point, const TEV_BEAM_ENTITY& beam) {
  // From inside the band a long probe crosses one face line, from outside none or both. The second
  // probe is for beams running along y, whose faces the first one never meets. The faces are taken
  // as endless lines, so the band does not stop at the beam's ends.
  for (const GeoPoint2& probe : {GeoPoint2{0, 199999}, GeoPoint2{199999, 0}}) {
    const GeoSegment2 segment{point, {point.x + probe.x, point.y + probe.y}};
    GeoPoint2 p;
    const int crossed = (GeoIntersectLineSegment(beam.leftFace, segment, &p) ? 1 : 0) +
                        (GeoIntersectLineSegment(beam.rightFace, segment, &p) ? 1 : 0);
    if (crossed == 1) return true;
  }
  return false;
}

bool TevIsJointConfined(const TEV_COLUMN_ENTITY& column, const TEV_NODE* node) {
  if (!node) node = column.GetNode(0);
  if (!node) return false;
  const std::vector<const TEV_BEAM_ENTITY*> beams = BeamsAt(*node);
  for (const TEV_BEAM_ENTITY* beam : beams) {
    auto* member = const_cast<TEV_BEAM_ENTITY*>(beam);
    const TEV_BEAM_ENTITY* through = nullptr;
    if (beam->GetNode(0) == node)
      through = AsBeam(TevAdjacentChainAtStart(member));
    else if (beam->GetNode(1) == node)
      through = AsBeam(TevAdjacentChainAtEnd(member));
    // A single beam that stops at the joint is enough to make it unconfined.
    if (!through) return false;
    if (Shifted(beam->elevation, beam->elevation - beam->height, through->elevation,
                through->elevation - through->height))
      return false;
    // The same test as for the levels, now in plan: once the face lines are normalized, their
    // constant terms serve as offsets that can be compared.
    if (Shifted(Normalized(beam->leftFace).c, Normalized(beam->rightFace).c, Normalized(through->leftFace).c,
                Normalized(through->rightFace).c))
      return false;
  }
  const std::vector<GeoPoint2> outline = TevGetEntityPoints(column);
  const int n = static_cast<int>(outline.size());
  if (n < 3) return false;
  GeoPoint2 g{0, 0};
  TevPolygonCentroid(outline.data(), n, &g.x, &g.y);
  std::vector<double> covered(static_cast<size_t>(n), 0.0);
  for (const TEV_BEAM_ENTITY* beam : beams) {
    // The beam's far end gives its direction as seen from the column.
    const int far = beam->GetNode(0) == node ? 1 : 0;
    const GeoPoint2 q{beam->X[far], beam->Y[far]};
    for (int k = 0; k < n; ++k) {
      const GeoPoint2& a = outline[static_cast<size_t>(k)];
      const GeoPoint2& b = outline[static_cast<size_t>((k + 1) % n)];
      const GeoPoint2 m = Mid(a, b);
      GeoPoint2 toSide{g.x - m.x, g.y - m.y}, toBeam{g.x - q.x, g.y - q.y};
      // Sides facing away from the beam are skipped, because the endless face lines would cross
      // them as well and credit the beam with covering the opposite side.
      if (TevVectorsCosine(&toSide, &toBeam) < 0) continue;
      GeoPoint2 i1, i2;
      const bool has1 = GeoIntersectLineSegment(beam->leftFace, {a, b}, &i1) != 0;
      const bool has2 = GeoIntersectLineSegment(beam->rightFace, {a, b}, &i2) != 0;
      double& c = covered[static_cast<size_t>(k)];
      // With both faces crossing the side, the covered part lies between the crossings. With
      // neither, the side is covered whole or not at all. With one, it runs from the crossing to
      // the end inside the band.
      if (has1 && has2) {
        c += std::hypot(i1.x - i2.x, i1.y - i2.y);
      } else if (!has1 && !has2) {
        if (TevPointInBeamBand(a, *beam) && TevPointInBeamBand(b, *beam)) c += std::hypot(b.x - a.x, b.y - a.y);
      } else {
        const GeoPoint2& i = has1 ? i1 : i2;
        for (const GeoPoint2& end : {a, b})
          if (TevPointInBeamBand(end, *beam)) c += std::hypot(end.x - i.x, end.y - i.y);
      }
    }
  }
  for (int k = 0; k < n; ++k) {
    const GeoPoint2& a = outline[static_cast<size_t>(k)];
    const GeoPoint2& b = outline[static_cast<size_t>((k + 1) % n)];
    // A side of 0.50 m needs 0.375 m covered: a beam 0.40 m wide is enough, one of 0.30 m is not.
    // Shares of several beams on one side add up. With no beams at all, this is where the joint
    // fails.
    const double need = 0.75 * std::hypot(b.x - a.x, b.y - a.y);
    if (covered[static_cast<size_t>(k)] < need - Tol(need)) return false;
  }
  return true;
}

double TevJointColumnShear(const TEV_COLUMN_ENTITY& column, const TEV_ENTITY* above, int loadCase, double beamAngle) {
  const double t = (beamAngle - TevColumnPrincipalAngle(column)) * TEV_DESIGN_DEGREE;
  const double f = column.GetResult(6, loadCase) * std::cos(t) - column.GetResult(8, loadCase) * std::sin(t);
  const TevMemberResultTable* table = above ? TevResultTableOf(*above) : nullptr;
  // With no result table above, the huge value loses the minimum below and the column's own shear
  // is used.
  const double g =
      table ? table->GetResult(0, loadCase) * std::cos(t) - table->GetResult(2, loadCase) * std::sin(t) : 1.7e200;
  return std::min(std::fabs(f), std::fabs(g));
}

void TevCheckJointShear(const TevCheckStories& scope, TEV_COLUMN_ENTITY& column, TevJointCheckRecord* record) {
  const TevStructSettings& settings = scope.settings;
  if (record) record->entries.clear();
  // Cleared before the early returns, so a column checked with earthquake design off ends up
  // without the flag.
  column.SetStateFlags(TEV_STATE_JOINT_SHEAR, false);
  if (!TevEarthquakeDesignOn(scope.project)) return;
  const TEV_NODE* node = column.GetNode(0);
  if (!node) return;
  const bool confined = TevIsJointConfined(column, node);
  const TevDrawing* aboveDrawing = scope.Above(column.drawing);
  const GeoPoint2 at{node->x, node->y};
  const TEV_ENTITY* above = aboveDrawing ? TevColumnAtPoint(*aboveDrawing, at, at, at) : nullptr;
  const double fcd = TevColumnConcreteFcd(settings);
  // Brings kgf down to tonnes-force: 4200 kgf/cm² becomes 4.2 per cm² of steel.
  const double fy = 0.001 * TevBeamSteelFyk(settings);
  for (const TEV_BEAM_ENTITY* beam : BeamsAt(*node)) {
    auto* member = const_cast<TEV_BEAM_ENTITY*>(beam);
    // Two beams in line through the joint are taken once, as a pair.
    if (beam->GetNode(0) == node && TevAdjacentChainAtStart(member)) continue;
    auto* continuing = const_cast<TEV_BEAM_ENTITY*>(AsBeam(TevAdjacentChainAtEnd(member)));
    // For a beam that starts at this node, the search above looks at its far end; a beam found
    // there belongs to another joint and is dropped.
    if (continuing && continuing->GetNode(0) != node && continuing->GetNode(1) != node) continuing = nullptr;

    const TevJointGeometryResult own = TevJointGeometry(*beam, column, *node);
    const double h = own.depth;
    // The nearer column face governs: with sides of 0.15 and 0.35 m, a beam 0.25 m thick and a
    // depth of 0.60 m, bj is the smaller of 0.30 and 0.85, so 0.30 m.
    double bj = std::min(2 * std::min(own.d1, own.d2), beam->thickness + h);
    if (continuing) {
      const TevJointGeometryResult other = TevJointGeometry(*continuing, column, *node);
      bj = std::min(bj, std::min(2 * std::min(other.d1, other.d2), continuing->thickness + other.depth));
    }
    const int section = beam->GetNode(0) == node ? 0 : 1;
    double top = TevBeamEndSteelArea(settings, *member, section, TEV_FACE_TOP);
    double bottom = TevBeamEndSteelArea(settings, *member, section, TEV_FACE_BOTTOM);
    if (continuing) {
      const int other = continuing->GetNode(0) == node ? 0 : 1;
      top += TevBeamEndSteelArea(settings, *continuing, other, TEV_FACE_TOP);
      bottom += TevBeamEndSteelArea(settings, *continuing, other, TEV_FACE_BOTTOM);
    }
    TevJointCheckEntry entry;
    entry.width = own.width, entry.depth = h;
    entry.beam = beam, entry.beamWidth = beam->thickness;
    entry.continuing = continuing, entry.continuingWidth = continuing ? continuing->thickness : 0;
    entry.bj = bj, entry.steelTop = top, entry.steelBottom = bottom, entry.confined = confined;
    for (int i = 0; i < 4; ++i) {
      // Load cases 0 and 1 act along 0 degrees, 2 and 3 along 90; a beam at 30 degrees counts with
      // 0.87 of its steel force in the first two and 0.5 in the others.
      const double direction = i < 2 ? 0 : 90;
      const double vcol = TevJointColumnShear(column, above, i, beam->planAngle);
      // The factor 10 turns kgf/cm² into tonnes-force per m². With bj 0.5, h 0.6 and fcd 130 the
      // limit is 175.5, or 292.5 when confined.
      const double limit = (confined ? 0.75 : 0.45) * bj * h * fcd * 10;
      const double p = std::fabs(std::cos((beam->planAngle - direction) * TEV_DESIGN_DEGREE));
      // 10 cm² of steel at 4.2 gives 52.5 along the beam; a column shear of 8 leaves 44.5. A
      // negative result passes.
      const double veTop = 1.25 * fy * top * p - vcol, veBottom = 1.25 * fy * bottom * p - vcol;
      if (veTop > limit || veBottom > limit) column.SetStateFlags(TEV_STATE_JOINT_SHEAR, true);
      entry.columnShear[i] = vcol, entry.shearTop[i] = veTop, entry.shearBottom[i] = veBottom, entry.limit[i] = limit;
    }
    if (record) record->entries.push_back(entry);
  }
}

void TevCheckBeamColumnJoints(const TevCheckStories& scope, TevAnalysisProgress* progress) {
  if (progress) progress->Open(TEV_STR_QUAKE_CHECKS_TITLE);
  for (const TevStoryDrawing& story : scope.stories) {
    if (!story.drawing) continue;
    for (TEV_ENTITY* e : TevEntities(story.drawing->Entities())) {
      auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e);
      if (!column || column->typeCode != TEV_TYPE_COLUMN || TevColumnIsWallLike(scope.settings, *column)) continue;
      if (progress) {
        std::string line;
        TevFormatStringId(line, TEV_STR_JOINT_LINE, e->entityId.c_str(), scope.NameOf(story.drawing));
        progress->SetLine(0, line);
      }
      // No record is kept here, so the flag on the column is the only result of this run.
      TevCheckJointShear(scope, *column, nullptr);
    }
  }
  if (progress) progress->Close();
}

// Matches by coordinates, so the node may come from another story's drawing.
TEV_NODE* TevNodeAtSamePoint(const TEV_NODE* node, const TevDrawing& drawing) {
  return node ? drawing.FindNodeAt(node->x, node->y) : nullptr;
}

void TevMarkEntitiesAtNode(const TEV_ENTITY& entity, const TevDrawing& drawing) {
  const GeoPoint2 p = TevGetFirstNodePoint(entity);
  const TEV_NODE* node = drawing.FindNodeAt(p.x, p.y);
  if (!node) return;
  std::vector<TEV_ENTITY*> attached;
  node->AppendAttached(attached);
  for (TEV_ENTITY* e : attached) e->SetStateFlags(TEV_STATE_ON_BEAM, true);
}
