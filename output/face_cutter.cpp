#include "output/face_cutter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"

namespace {

// The most polygons one face may be cut into.
constexpr int kFaceCutterMaxPolygons = 80;

GeoLine3 FaceCutterLine(const GeoPoint3& from, const GeoPoint3& towards) {
  GeoLine3 line{from, {towards.x - from.x, towards.y - from.y, towards.z - from.z}};
  GeoNormalizeLine3(&line);
  return line;
}

// The line where the cut plane meets the face's plane; a face lying in the
// cut plane keeps the fallback.
GeoLine3 FaceCutterPlaneLine(const GeoPlane& cut, const GeoPlane& facePlane, const GeoLine3& fallback) {
  GeoLine3 line;
  if (!GeoIntersectPlanes(cut, facePlane, &line)) return fallback;
  GeoNormalizeLine3(&line);
  return line;
}

double FaceCutterComponent(const GeoPoint3& p, int i) { return i == 0 ? p.x : i == 1 ? p.y : p.z; }

double FaceCutterDot(const GeoVector3& a, const GeoVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

bool TevSameLine3(const GeoLine3& a, const GeoLine3& b) {
  bool same = true, opposite = true;
  for (int i = 0; i < 3; ++i) {
    double da = FaceCutterComponent(a.direction, i), db = FaceCutterComponent(b.direction, i);
    same = same && GeoTolEqual(db, da);
    opposite = opposite && GeoTolEqual(-db, da);
  }
  if (!same && !opposite) return false;
  bool haveParameter = false;
  double parameter = 0;
  for (int i = 0; i < 3; ++i) {
    double d = FaceCutterComponent(a.direction, i);
    double diff = FaceCutterComponent(b.point, i) - FaceCutterComponent(a.point, i);
    if (std::fabs(d) > GEO_EPS) {
      double t = diff / d;
      if (haveParameter && !GeoTolEqual(t, parameter)) return false;
      haveParameter = true, parameter = t;
    } else if (!GeoTolEqual(FaceCutterComponent(b.point, i), FaceCutterComponent(a.point, i))) {
      return false;
    }
  }
  return true;
}

TEV_FACE_CUTTER::TEV_FACE_CUTTER(TEV_FACE_MODEL& model, const TevSectionProfile& profile, TevFaceModelFace& face,
                                 TevFaceModelObject& object)
    : model_(model), profile_(profile), face_(face), object_(object) {}

void TEV_FACE_CUTTER::AddCrossings(const std::vector<GeoPoint3>& ring, bool* crossed) {
  size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    const GeoPoint3& a = ring[i];
    const GeoPoint3& b = ring[(i + 1) % n];
    for (int j = 0; j < static_cast<int>(profile_.planes.size()); ++j) {
      GeoPoint3 x;
      if (!TevCutPlaneCrossing(profile_, j, a, b, &x)) continue;
      TevCutterNode node;
      node.kind = TEV_CUT_NODE_CROSSING;
      node.position = x;
      GeoLine3 edge = FaceCutterLine(a, b);
      node.first = {x, edge.direction};
      node.second = FaceCutterPlaneLine(profile_.planes[j], face_.plane, node.first);
      nodes_.push_back(node);
      if (crossed) *crossed = true;
    }
  }
}

void TEV_FACE_CUTTER::AddVertices(const std::vector<GeoPoint3>& ring, bool skipRepeats) {
  size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    const GeoPoint3& p = ring[i];
    const GeoPoint3& previous = ring[(i + n - 1) % n];
    const GeoPoint3& next = ring[(i + 1) % n];
    if (!TevPointOnOrAboveProfile(profile_, p)) continue;
    if (skipRepeats && (GeoPointsEqual3(p, previous) || GeoPointsEqual3(p, next))) continue;
    TevCutterNode node;
    node.kind = TEV_CUT_NODE_VERTEX;
    node.position = p;
    node.first = FaceCutterLine(p, previous);
    node.second = FaceCutterLine(p, next);
    nodes_.push_back(node);
  }
}

void TEV_FACE_CUTTER::AddCorners() {
  if (std::fabs(face_.plane.c) <= GEO_EPS) return;
  std::vector<GeoPoint2> plan;
  for (const GeoPoint3& v : face_.vertices) plan.push_back({v.x, v.y});
  for (size_t k = 1; k + 1 < profile_.points.size(); ++k) {
    const GeoPoint2& pk = profile_.points[k];
    int code = 0;
    TevClassifyPointPolygon(pk, plan.data(), static_cast<int>(plan.size()), &code);
    if (code != TEV_POINT_INSIDE && code != TEV_POINT_ON_BOUNDARY) continue;
    GeoLine3 before, after;
    if (!GeoIntersectPlanes(profile_.planes[k - 1], face_.plane, &before)) continue;
    if (!GeoIntersectPlanes(profile_.planes[k], face_.plane, &after)) continue;
    GeoNormalizeLine3(&before);
    GeoNormalizeLine3(&after);
    GeoPoint3 corner;
    if (!GeoIntersectThreePlanes(profile_.planes[k - 1], profile_.planes[k], face_.plane, &corner)) continue;
    // In a crossed hole the corner bounds nothing; on the face's edge it
    // does, and meets that edge's crossings there.
    if (InCrossedHole(corner)) continue;
    TevCutterNode node;
    node.kind = TEV_CUT_NODE_CORNER;
    node.position = corner;
    node.first = {corner, before.direction};
    node.second = {corner, after.direction};
    nodes_.push_back(node);
  }
}

bool TEV_FACE_CUTTER::StepAllowed(const GeoPoint3& a, const GeoPoint3& b) const {
  // A step may not pass through a cut plane within its segment: that would
  // join parts on both sides of the cut. Along the cut line itself it may.
  for (int j = 0; j < static_cast<int>(profile_.planes.size()); ++j) {
    GeoPoint3 x;
    if (!TevCutPlaneCrossing(profile_, j, a, b, &x, true)) continue;
    if (!(TevOnProfileLine(profile_, j, a) && TevOnProfileLine(profile_, j, b))) return false;
  }
  GeoPoint3 mid{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
  return TevFaceModelAxisContains(face_, mid) && TevPointOnOrAboveProfile(profile_, mid);
}

// A ring of the face seen along the face's axis.
std::vector<GeoPoint2> TEV_FACE_CUTTER::AxisRing(const std::vector<GeoPoint3>& ring) const {
  std::vector<GeoPoint2> plan;
  plan.reserve(ring.size());
  for (const GeoPoint3& q : ring) plan.push_back(TevFaceModelAxisPoint(face_, q));
  return plan;
}

bool TEV_FACE_CUTTER::InCrossedHole(const GeoPoint3& p) const {
  GeoPoint2 at = TevFaceModelAxisPoint(face_, p);
  return std::any_of(holes_.begin(), holes_.end(), [&](const HoleCopy& hole) {
    if (!hole.crossed) return false;
    std::vector<GeoPoint2> ring = AxisRing(hole.points);
    int n = static_cast<int>(ring.size());
    return TevPointInPolygon(at, ring.data(), n) && !TevPointOnPolygonEdge(at, ring.data(), n);
  });
}

bool TEV_FACE_CUTTER::OnBoundary(const GeoPoint3& p) const {
  GeoPoint2 at = TevFaceModelAxisPoint(face_, p);
  auto on = [&](const std::vector<GeoPoint3>& ring3) {
    std::vector<GeoPoint2> ring = AxisRing(ring3);
    return TevPointOnPolygonEdge(at, ring.data(), static_cast<int>(ring.size()));
  };
  if (on(face_.vertices)) return true;
  return std::any_of(holes_.begin(), holes_.end(), [&](const HoleCopy& hole) { return hole.crossed && on(hole.points); });
}

// Inside or on the face less its crossed holes, and on or beyond the cut.
bool TEV_FACE_CUTTER::Kept(const GeoPoint3& p) const {
  return TevFaceModelAxisContains(face_, p) && TevPointOnOrAboveProfile(profile_, p) && !InCrossedHole(p);
}

// A step bounds the kept part when it runs along one edge of the face or
// one segment of the profile and, beside its middle, the kept part lies on
// one side only; a step through the inside of the part runs along no edge.
// Along the line of a face edge or of a cut beyond where it ends, the side
// test at the middle alone can be fooled by an edge it passes.
bool TEV_FACE_CUTTER::BoundaryStep(const GeoPoint3& a, const GeoPoint3& b) const {
  if (!StepAllowed(a, b)) return false;
  bool alongProfile = false;
  for (int j = 0; j + 1 < static_cast<int>(profile_.points.size()) && !alongProfile; ++j)
    alongProfile = TevOnProfileSegment(profile_, j, a) && TevOnProfileSegment(profile_, j, b);
  if (!alongProfile && !AlongFaceEdge(a, b)) return false;
  GeoVector3 along{b.x - a.x, b.y - a.y, b.z - a.z}, side;
  GeoCross3({face_.plane.a, face_.plane.b, face_.plane.c}, along, &side);
  GeoNormalizeVector3(side, &side);
  double offset = 1e-3 * GeoDistance3(a, b);
  GeoPoint3 mid{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
  GeoPoint3 left{mid.x + offset * side.x, mid.y + offset * side.y, mid.z + offset * side.z};
  GeoPoint3 right{mid.x - offset * side.x, mid.y - offset * side.y, mid.z - offset * side.z};
  return Kept(left) != Kept(right);
}

bool TEV_FACE_CUTTER::AlongFaceEdge(const GeoPoint3& a, const GeoPoint3& b) const {
  auto along = [&](const std::vector<GeoPoint3>& ring) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
      const GeoPoint3& p1 = ring[i];
      const GeoPoint3& p2 = ring[(i + 1) % n];
      auto on = [&](const GeoPoint3& p) {
        double sum = GeoDistance3(p1, p) + GeoDistance3(p, p2);
        return std::fabs(sum - GeoDistance3(p1, p2)) <= GeoTol(sum);
      };
      if (on(a) && on(b)) return true;
    }
    return false;
  };
  if (along(face_.vertices)) return true;
  return std::any_of(holes_.begin(), holes_.end(), [&](const HoleCopy& h) { return h.crossed && along(h.points); });
}

// Where a face corner lies on the cut, its crossings and its vertex share one
// point, and tracing between them at zero distance can leave along a line
// that bounds nothing kept. Such nodes become one directed node for every
// wedge of the kept part at that point, its lines along the wedge's sides;
// a point no kept part reaches is dropped.
void TEV_FACE_CUTTER::MergeCoincidentNodes() {
  std::vector<TevCutterNode> merged;
  std::vector<bool> taken(nodes_.size(), false);
  GeoVector3 normal{face_.plane.a, face_.plane.b, face_.plane.c};
  GeoNormalizeVector3(normal, &normal);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (taken[i]) continue;
    const GeoPoint3 at = nodes_[i].position;
    std::vector<size_t> group;
    for (size_t k = i; k < nodes_.size(); ++k)
      if (!taken[k] && GeoPointsEqual3(nodes_[k].position, at)) group.push_back(k);
    auto hasKind = [&](uint8_t kind) {
      return std::any_of(group.begin(), group.end(), [&](size_t k) { return nodes_[k].kind == kind; });
    };
    // A profile corner on the face's edge is such a point too, even alone:
    // the edge may run straight on through it, and then nothing turns there.
    bool coincident = group.size() >= 2 ? hasKind(TEV_CUT_NODE_CROSSING) || hasKind(TEV_CUT_NODE_CORNER)
                                        : nodes_[i].kind == TEV_CUT_NODE_CORNER && OnBoundary(at);
    if (!coincident) {
      merged.push_back(nodes_[i]);
      taken[i] = true;
      continue;
    }
    for (size_t k : group) taken[k] = true;

    // The sides of the kept part: each way along each line, up to the
    // nearest node that way, a step with the kept part on one side only.
    struct Ray {
      GeoVector3 direction;
      double reach, angle;
    };
    std::vector<GeoLine3> lines;
    std::vector<Ray> rays;
    GeoVector3 u{0, 0, 0}, v{0, 0, 0};
    for (size_t k : group)
      for (const GeoLine3* line : {&nodes_[k].first, &nodes_[k].second}) {
        if (std::any_of(lines.begin(), lines.end(), [&](const GeoLine3& l) { return TevSameLine3(l, *line); }))
          continue;
        lines.push_back(*line);
        for (double sign : {1.0, -1.0}) {
          GeoVector3 d{sign * line->direction.x, sign * line->direction.y, sign * line->direction.z};
          int nearest = -1;
          double reach = 1e300;
          for (size_t c = 0; c < nodes_.size(); ++c) {
            const TevCutterNode& other = nodes_[c];
            if (GeoPointsEqual3(other.position, at)) continue;
            if (!TevSameLine3(*line, other.first) && !TevSameLine3(*line, other.second)) continue;
            GeoVector3 to{other.position.x - at.x, other.position.y - at.y, other.position.z - at.z};
            if (FaceCutterDot(to, d) <= 0) continue;
            double distance = GeoDistance3(at, other.position);
            if (distance < reach) nearest = static_cast<int>(c), reach = distance;
          }
          if (nearest < 0 || !BoundaryStep(at, nodes_[nearest].position)) continue;
          if (rays.empty()) u = d, GeoCross3(normal, u, &v);
          rays.push_back({d, reach, std::atan2(FaceCutterDot(d, v), FaceCutterDot(d, u))});
        }
      }
    std::sort(rays.begin(), rays.end(), [](const Ray& a, const Ray& b) { return a.angle < b.angle; });
    // Between two sides next to each other round the point lies either a
    // wedge of the kept part or none.
    for (size_t r = 0; r < rays.size() && rays.size() >= 2; ++r) {
      const Ray& a = rays[r];
      const Ray& b = rays[(r + 1) % rays.size()];
      double to = b.angle > a.angle ? b.angle : b.angle + 2 * std::numbers::pi;
      double middle = (a.angle + to) / 2;
      double offset = 1e-3 * std::min(a.reach, b.reach);
      GeoPoint3 inside{at.x + offset * (std::cos(middle) * u.x + std::sin(middle) * v.x),
                       at.y + offset * (std::cos(middle) * u.y + std::sin(middle) * v.y),
                       at.z + offset * (std::cos(middle) * u.z + std::sin(middle) * v.z)};
      if (!Kept(inside)) continue;
      TevCutterNode node;
      // A profile corner on the face's edge still turns the cut: the
      // wedges there cut along the profile as a corner inside would.
      node.kind = hasKind(TEV_CUT_NODE_CORNER) ? TEV_CUT_NODE_CORNER : TEV_CUT_NODE_CROSSING;
      node.position = at;
      node.first = {at, a.direction};
      node.second = {at, b.direction};
      node.directed = true;
      merged.push_back(node);
    }
  }
  nodes_ = std::move(merged);
}

int TEV_FACE_CUTTER::NextNode(int current, bool* onSecond) const {
  const TevCutterNode& node = nodes_[current];
  const GeoLine3& line = node.continueOnFirst ? node.first : node.second;
  // The boundary runs on along the line only as far as the first node
  // lying on it each way, used or not: there the face's edge or the
  // profile crosses the line, and beyond it the line may bound nothing.
  double reach[2] = {1e300, 1e300};  // ahead along the direction, behind
  for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
    const GeoPoint3& p = nodes_[i].position;
    if (i == current || GeoPointsEqual3(p, node.position)) continue;
    GeoVector3 ahead{p.x - node.position.x, p.y - node.position.y, p.z - node.position.z};
    double t = FaceCutterDot(ahead, line.direction);
    GeoPoint3 foot{node.position.x + t * line.direction.x, node.position.y + t * line.direction.y,
                   node.position.z + t * line.direction.z};
    if (!GeoPointsEqual3(foot, p)) continue;
    double& r = reach[t > 0 ? 0 : 1];
    r = std::min(r, std::fabs(t));
  }
  int best = -1;
  bool bestOnSecond = false;
  double bestDistance = 1e300;
  // Node by node, its first line before its second, and only a nearer one
  // replaces the best: of equally near nodes the earlier in the list wins,
  // whichever of its lines it matched on. Where a vertex lies on the line
  // the cut turns at, the later node would lead the trace off the face.
  for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
    const TevCutterNode& c = nodes_[i];
    if (i == current || c.used) continue;
    GeoVector3 ahead{c.position.x - node.position.x, c.position.y - node.position.y,
                     c.position.z - node.position.z};
    // A directed node leaves only along its side and is reached only back
    // along one of its sides.
    if (node.directed && FaceCutterDot(ahead, line.direction) <= 0) continue;
    for (int pass = 0; pass < 2; ++pass) {
      const GeoLine3& side = pass == 0 ? c.first : c.second;
      if (!TevSameLine3(line, side)) continue;
      if (c.directed && FaceCutterDot(ahead, side.direction) >= 0) continue;
      double d = GeoDistance3(node.position, c.position);
      if (!(d < bestDistance - GeoTol(bestDistance))) continue;
      if (d > reach[FaceCutterDot(ahead, line.direction) > 0 ? 0 : 1] + GeoTol(d)) continue;
      // Only a step with the kept part on one side bounds it: along the
      // line of a step or cut beyond where that step or cut is, the kept
      // part lies on both sides or neither.
      if (!BoundaryStep(node.position, c.position)) continue;
      best = i, bestDistance = d, bestOnSecond = pass == 1;
    }
  }
  if (best >= 0) *onSecond = bestOnSecond;
  return best;
}

void TEV_FACE_CUTTER::CheckCutEdge(const TevCutterNode& b, const TevCutterNode& c, TevFaceModelFace& face,
                                   size_t endVertex) {
  if (!face_.display) return;
  bool corner = b.kind == TEV_CUT_NODE_CORNER || c.kind == TEV_CUT_NODE_CORNER;
  if (!corner && !(b.kind == TEV_CUT_NODE_CROSSING && c.kind == TEV_CUT_NODE_CROSSING)) return;
  // A face edge lying along the cut is the face's own edge, not a cut,
  // also where it runs from a profile corner.
  if (AlongFaceEdge(b.position, c.position)) return;
  GeoPoint2 pb{b.position.x, b.position.y}, pc{c.position.x, c.position.y};
  int last = -1;
  for (int j = 0; j + 1 < static_cast<int>(profile_.points.size()); ++j) {
    GeoSegment2 s{profile_.points[j], profile_.points[j + 1]};
    if (GeoPointOnSegment(s, pb) && GeoPointOnSegment(s, pc)) last = j;
  }
  if (last < 0 || last % 2 != 0 || GeoPointsEqual3(b.position, c.position)) return;
  object_.cutEdges.push_back({b.position, c.position});
  face.edgeVisible[endVertex] = 0;
}

void TEV_FACE_CUTTER::Run() {
  if (face_.number == TEV_FACE_DISCARDED || face_.projectionAxis > 2) return;
  AddCrossings(face_.vertices, nullptr);
  if (nodes_.empty()) return;
  for (const auto& hole : face_.holes) {
    HoleCopy copy{hole->points, false};
    AddCrossings(copy.points, &copy.crossed);
    if (copy.crossed) AddVertices(copy.points, false);
    holes_.push_back(std::move(copy));
  }
  AddVertices(face_.vertices, true);
  AddCorners();
  MergeCoincidentNodes();

  face_.number = TEV_FACE_DISCARDED;
  for (int polygon = 0; polygon < kFaceCutterMaxPolygons; ++polygon) {
    int start = -1;
    for (int i = 0; i < static_cast<int>(nodes_.size()) && start < 0; ++i)
      if (!nodes_[i].used) start = i;
    if (start < 0) break;
    auto face = TevFaceModelNewFace(0);
    face->plane = face_.plane;
    face->projectionAxis = face_.projectionAxis;
    face->owner = &object_;
    nodes_[start].used = true;
    nodes_[start].continueOnFirst = false;
    TevFaceAddVertex(nodes_[start].position, *face);
    int current = start;
    for (;;) {
      bool onSecond = false;
      int next = NextNode(current, &onSecond);
      if (next < 0) break;
      // The boundary goes on along the line it did not arrive by.
      nodes_[next].continueOnFirst = onSecond;
      nodes_[next].used = true;
      TevFaceAddVertex(nodes_[next].position, *face);
      CheckCutEdge(nodes_[current], nodes_[next], *face, face->vertices.size() - 1);
      current = next;
    }
    CheckCutEdge(nodes_[current], nodes_[start], *face, 0);
    newFaces_.push_back(TevFaceModelAddFaceTo(model_, std::move(face), object_));
  }
  GiveHoles();
  GiveExtraLines();
}

void TEV_FACE_CUTTER::GiveHoles() {
  for (const HoleCopy& hole : holes_) {
    if (hole.crossed) continue;
    for (TevFaceModelFace* face : newFaces_) {
      if (face->number == TEV_FACE_DISCARDED) continue;
      bool all = std::all_of(hole.points.begin(), hole.points.end(),
                             [&](const GeoPoint3& p) { return TevFaceModelAxisContains(*face, p); });
      if (!all) continue;
      auto copy = TevFaceModelNewPolyline(0);
      copy->points = hole.points;
      TevFaceAddHole(std::move(copy), *face, nullptr);
      break;
    }
  }
}

void TEV_FACE_CUTTER::GiveExtraLines() {
  if (newFaces_.empty()) return;
  TevFaceModelFace& last = *newFaces_.back();
  for (const GeoSegment3& line : face_.extraLines) {
    bool firstBeyond = TevPointOnOrAboveProfile(profile_, line.p1);
    bool secondBeyond = TevPointOnOrAboveProfile(profile_, line.p2);
    if (firstBeyond && secondBeyond) {
      last.extraLines.push_back(line);
      continue;
    }
    if (!firstBeyond && !secondBeyond) continue;
    for (const GeoPlane& plane : profile_.planes) {
      double sa = plane.a * line.p1.x + plane.b * line.p1.y + plane.c * line.p1.z + plane.d;
      double sb = plane.a * line.p2.x + plane.b * line.p2.y + plane.c * line.p2.z + plane.d;
      if (GeoIsZero(sa - sb)) continue;
      double t = sa / (sa - sb);
      if (!GeoParamOnSegment(t)) continue;
      GeoPoint3 x{line.p1.x + t * (line.p2.x - line.p1.x), line.p1.y + t * (line.p2.y - line.p1.y),
                  line.p1.z + t * (line.p2.z - line.p1.z)};
      last.extraLines.push_back(firstBeyond ? GeoSegment3{line.p1, x} : GeoSegment3{x, line.p2});
      break;
    }
  }
}

void TevAddCornerCutEdges(TEV_FACE_MODEL& model, const TevSectionProfile& profile) {
  for (const auto& object : model.Objects()) {
    for (size_t k = 1; k + 1 < profile.points.size(); ++k) {
      const GeoPoint2& pk = profile.points[k];
      GeoLine3 vertical{{pk.x, pk.y, 0}, {0, 0, 1}};
      std::vector<GeoPoint3> points;
      for (const auto& face : object->faces) {
        if (face->projectionAxis > 2 || face->number == TEV_FACE_DISCARDED) continue;
        GeoPoint3 x;
        if (!GeoLine3PlaneIntersection(vertical, face->plane, &x)) continue;
        if (TevFaceModelAxisContains(*face, x)) points.push_back(x);
      }
      if (points.size() % 2) points.pop_back();
      GeoPoint3 base{pk.x, pk.y, -1e-10};
      std::stable_sort(points.begin(), points.end(), [&](const GeoPoint3& a, const GeoPoint3& b) {
        return GeoDistance3(a, base) < GeoDistance3(b, base);
      });
      for (size_t i = 0; i + 1 < points.size(); i += 2) object->cutEdges.push_back({points[i], points[i + 1]});
    }
  }
}
