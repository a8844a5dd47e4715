// The beam's plan geometry: the band, the outline edges with their cuts at
// columns and mitres at nodes, the joined corners, the extents, picking and
// snapping on the axis.
#include <cmath>
#include <span>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/segment_record.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/node.h"
#include "model/two_node_member.h"
#include "structure/beam_entity.h"

namespace {

using Corners = std::array<GeoPoint2, 4>;

GeoPoint2 Start(const TevSegmentRecord& e) { return {e.x1, e.y1}; }
GeoPoint2 End(const TevSegmentRecord& e) { return {e.x2, e.y2}; }

void SetStart(TevSegmentRecord* e, const GeoPoint2& p) { e->x1 = p.x, e->y1 = p.y; }
void SetEnd(TevSegmentRecord* e, const GeoPoint2& p) { e->x2 = p.x, e->y2 = p.y; }

// The first (or last) edge of a kind.
TevSegmentRecord* FindEdge(TevList* edges, int kind, bool last) {
  TevSegmentRecord* found = nullptr;
  for (TevListNode* n = edges->head; n; n = n->next) {
    auto* e = static_cast<TevSegmentRecord*>(n->item);
    if (e->colour != kind) continue;
    found = e;
    if (!last) break;
  }
  return found;
}

bool LineThrough(const GeoPoint2& a, const GeoPoint2& b, GeoLine2* line) {
  if (GeoLineThroughPoints(a, b, line) != GEO_OK) return false;
  GeoNormalizeLine(line);
  return true;
}

// |cos| of the angle between two segments; 1 for a segment of no length.
double AbsCosine(const GeoSegment2& a, const GeoSegment2& b) {
  double ax = a.p2.x - a.p1.x, ay = a.p2.y - a.p1.y, bx = b.p2.x - b.p1.x, by = b.p2.y - b.p1.y;
  double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0 || lb == 0) return 1;
  return std::fabs(ax * bx + ay * by) / (la * lb);
}

// Where one face of a member meets a column: the meeting point nearest the
// face's far end, and the polygon edge it lies on.
struct FaceHit {
  bool found = false;
  GeoPoint2 point{0, 0};
  GeoSegment2 columnEdge{};
};

FaceHit HitColumn(const GeoSegment2& face, std::span<const GeoPoint2> polygon, const GeoPoint2& far) {
  FaceHit hit;
  GeoLine2 line;
  if (!LineThrough(face.p1, face.p2, &line)) return hit;
  double best = TEV_FAR_AWAY, bestCos = TEV_FAR_AWAY;
  for (size_t k = 0; k < polygon.size(); ++k) {
    GeoSegment2 edge{polygon[k], polygon[(k + 1) % polygon.size()]};
    GeoPoint2 x;
    if (!GeoIntersectLineSegment(line, edge, &x)) continue;
    double d = GeoDistance2(x, far), c = AbsCosine(edge, face);
    // On a tie the edge more nearly across the face wins.
    if (d < best - GeoTol(best) || (GeoTolEqual(d, best) && c < bestCos)) {
      best = d, bestCos = c;
      hit = {true, x, edge};
    }
  }
  return hit;
}

// The columns the drawing holds at a member's end: how many, and the first.
// A handle the node lists that names nothing is no column.
struct EndColumns {
  int count = 0;
  const TEV_ENTITY* first = nullptr;
};

EndColumns ColumnsAt(const TEV_NODE* node) {
  EndColumns found;
  if (!node || !node->drawing) return found;
  for (int32_t handle : node->ListedHandles(TEV_NODE_COLUMNS)) {
    const TEV_ENTITY* column = node->drawing->GetEntityById(handle);
    if (!column) continue;
    if (!found.first) found.first = column;
    ++found.count;
  }
  return found;
}

}  // namespace

Corners TEV_BEAM_ENTITY::CornerQuad() const {
  double xs[4], ys[4];
  TevThickLineCorners(X[0], Y[0], X[1], Y[1], thickness, delta, xs, ys);
  return {GeoPoint2{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
}

bool TEV_BEAM_ENTITY::GetFaceLine(int side, GeoLine2* line) const {
  static constexpr int kEnds[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
  if (side < 0 || side > 3) return false;
  Corners c = CornerQuad();
  return LineThrough(c[kEnds[side][0]], c[kEnds[side][1]], line);
}

void TEV_BEAM_ENTITY::BuildEdges(bool atColumns) {
  Corners c = CornerQuad();
  EndColumns columnsI = atColumns ? ColumnsAt(GetNode(0)) : EndColumns{};
  EndColumns columnsJ = atColumns ? ColumnsAt(GetNode(1)) : EndColumns{};
  // Over the edges already there: a beam built again takes no new ones.
  TevSegmentRefill edges(outline);
  if (columnsI.count == 0) edges.Put(c[1].x, c[1].y, c[0].x, c[0].y, TEV_SIDE_START_CAP);
  edges.Put(c[1].x, c[1].y, c[2].x, c[2].y, TEV_SIDE_RIGHT);
  if (columnsJ.count == 0) edges.Put(c[2].x, c[2].y, c[3].x, c[3].y, TEV_SIDE_END_CAP);
  edges.Put(c[0].x, c[0].y, c[3].x, c[3].y, TEV_SIDE_LEFT);
  corners = c;
  if (!LineThrough(c[0], c[3], &leftFace)) leftFace = {0, 0, 0};
  if (!LineThrough(c[1], c[2], &rightFace)) rightFace = {0, 0, 0};
  // Two or more columns at a node leave that end open.
  if (columnsI.count == 1) CutAtColumn(*columnsI.first, TEV_SIDE_START_CAP, edges);
  if (columnsJ.count == 1) CutAtColumn(*columnsJ.first, TEV_SIDE_END_CAP, edges);
}

void TEV_BEAM_ENTITY::Rebuild(TevRebuild step) {
  if (step == TevRebuild::Outline) BuildEdges(true);
  if (step == TevRebuild::Own) SetLabelTexts(), PlaceLabels();
}

void TEV_BEAM_ENTITY::CutAtColumn(const TEV_ENTITY& column, int endSide, TevSegmentRefill& edges) {
  TevSegmentRecord* left = FindEdge(outline, TEV_SIDE_LEFT, false);
  TevSegmentRecord* right = FindEdge(outline, TEV_SIDE_RIGHT, false);
  if (!left || !right) return;
  bool atStart = endSide == TEV_SIDE_START_CAP;
  GeoPoint2 leftNear = atStart ? Start(*left) : End(*left), leftFar = atStart ? End(*left) : Start(*left);
  GeoPoint2 rightNear = atStart ? Start(*right) : End(*right), rightFar = atStart ? End(*right) : Start(*right);
  TevPlanPoints polygon;
  TevGetEntityPoints(column, polygon);
  FaceHit l = HitColumn({Start(*left), End(*left)}, polygon, leftFar);
  FaceHit r = HitColumn({Start(*right), End(*right)}, polygon, rightFar);
  auto moveNear = [atStart](TevSegmentRecord* e, const GeoPoint2& p) { atStart ? SetStart(e, p) : SetEnd(e, p); };
  if (l.found) moveNear(left, l.point);
  if (r.found) moveNear(right, r.point);
  if (l.found && r.found) return;  // the column's faces close the member
  if (!l.found && !r.found) {
    edges.Put(rightNear.x, rightNear.y, leftNear.x, leftNear.y, endSide);
    return;
  }
  // One face missed: the hit column face runs on to the other face's line.
  const FaceHit& hit = l.found ? l : r;
  GeoLine2 edgeLine, otherFace;
  GeoSegment2 other = l.found ? GeoSegment2{Start(*right), End(*right)} : GeoSegment2{Start(*left), End(*left)};
  GeoPoint2 p;
  if (!LineThrough(hit.columnEdge.p1, hit.columnEdge.p2, &edgeLine) || !LineThrough(other.p1, other.p2, &otherFace) ||
      !GeoIntersectLineRecords(edgeLine, otherFace, &p))
    return;
  edges.Put(p.x, p.y, hit.point.x, hit.point.y, endSide);
  moveNear(l.found ? right : left, p);
}

void TEV_BEAM_ENTITY::JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE* node, int which) {
  if (which != TEV_OUTLINE_BODY || !node) return;  // beams have no second outline
  auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(other);
  if (!beam || beam->subtype != subtype) return;  // beams join beams, panels panels
  GeoLine2 mine, theirs;
  GeoPoint2 x;
  if (GetFaceLine(thisFace, &mine) && beam->GetFaceLine(otherFace, &theirs) &&
      GeoIntersectLineRecords(mine, theirs, &x)) {
    TevSegmentRecord* face = FindEdge(outline, thisFace, true);
    if (!face) return;
    GeoPoint2 at{node->x, node->y};
    double toStart = GeoDistance2(Start(*face), at), toEnd = GeoDistance2(End(*face), at);
    bool end = toEnd < toStart - GeoTol(toStart);
    end ? SetEnd(face, x) : SetStart(face, x);
    // The stored corner at that end of the face follows.
    bool leftSide = thisFace == TEV_SIDE_LEFT;
    corners[end ? (leftSide ? 3 : 2) : (leftSide ? 0 : 1)] = x;
  }
  if (other == this) return;
  TevRemoveCapAt(*this, outline, *node);
}

GeoPoint2 TEV_BEAM_ENTITY::GetOutlinePoint(int index) const {
  // Each corner falls back on its stored corner: 0, 1, -, 3, 2.
  static constexpr int kStored[6] = {0, 1, 0, 3, 2, 0};
  return TevJoinedMemberCorner(*this, index, corners[kStored[index >= 0 && index < 6 ? index : 2]]);
}

std::array<GeoPoint2, 6> TEV_BEAM_ENTITY::HatchPolygon() const {
  // A plain end reaches its node, filling the join.
  auto nodeOr = [this](int end, int32_t trim, const GeoPoint2& otherwise) {
    const TEV_NODE* node = GetNode(end);
    bool plain = GeoIsZero(deltaX[end]) && GeoIsZero(deltaY[end]) && !(optionFlags & trim);
    return plain && node ? GeoPoint2{node->x, node->y} : otherwise;
  };
  GeoPoint2 leftI = GetOutlinePoint(0), rightI = GetOutlinePoint(1);
  GeoPoint2 leftJ = GetOutlinePoint(3), rightJ = GetOutlinePoint(4);
  return {leftI, leftJ, nodeOr(1, TEV_OPT_RTRIM, leftJ), rightJ, rightI, nodeOr(0, TEV_OPT_LTRIM, rightI)};
}

void TEV_BEAM_ENTITY::ComputeExtents() { TevSetMemberBox(*this, CornerQuad()); }

double TEV_BEAM_ENTITY::DistanceTo(const GeoPoint2& point) { return DistanceAbout(point, {0, 0}); }

double TEV_BEAM_ENTITY::DistanceAbout(const GeoPoint2& point, const GeoPoint2& origin) {
  Corners c = CornerQuad();
  for (GeoPoint2& corner : c) corner = GeoAbout(corner, origin);
  const GeoPoint2 p = GeoAbout(point, origin);
  if (TevPointInPolygon(p, c.data(), 4)) return 0;
  double best = TEV_FAR_AWAY;
  for (TevListNode* n = outline->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    best = std::fmin(best, TevPointSegmentDistance(p, GeoAbout(GeoSegment2{Start(*e), End(*e)}, origin)));
  }
  return best;
}

bool TEV_BEAM_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  return DistanceTo(point) <= aperture + GeoTol(aperture);
}

bool TEV_BEAM_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  if (kind == TevSnapKind::Midpoint) *point = {(X[0] + X[1]) * 0.5, (Y[0] + Y[1]) * 0.5};
  else if (kind == TevSnapKind::Nearest) TevSnapAlongAxis({{X[0], Y[0]}, {X[1], Y[1]}}, point);
  else return false;
  if (request.makeNode) CaptureNodeAt(*point);
  return true;
}

