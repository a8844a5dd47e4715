// The slab's outline from its chain of bounding members: their faces on
// the slab's side, the columns at the turning nodes walked round, then the
// area, extents, anchor and everything else derived from the outline.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/angles.h"
#include "core/geo_polygon.h"
#include "core/geo_tolerance.h"
#include "core/geometry2d.h"
#include "core/point_in_polygon.h"
#include "core/segment_record.h"
#include "elements/slab_entity.h"
#include "elements/slab_outline.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/member_joins.h"
#include "model/node.h"

namespace {

// A column walk that reaches this index gives the rebuild up.
constexpr int kSlabWalkGiveUpIndex = 50;
constexpr double kSlabPlasterShare = 0.95;

struct SlabOutlinePoints {
  std::vector<GeoPoint2>& points;
  // A point joins only when it differs from every point already there.
  void Add(const GeoPoint2& p) {
    for (const GeoPoint2& q : points)
      if (GeoPointsEqual2(p, q)) return;
    points.push_back(p);
  }
};

// Half the absolute shoelace sum of the closed ring of n points (at(i)
// gives point i); 0 below 3 points.
template <class At>
double SlabShoelaceArea(size_t n, At at) {
  if (n < 3) return 0;
  std::vector<GeoPoint2> ring(n);
  for (size_t i = 0; i < n; ++i) ring[i] = at(i);
  return std::fabs(GeoRingTwiceArea(ring.data(), n)) * 0.5;
}

bool SlabHasEnd(const TevSegmentRecord& e, const GeoPoint2& p) {
  return GeoPointsEqual2({e.x1, e.y1}, p) || GeoPointsEqual2({e.x2, e.y2}, p);
}

template <class Visit>
void SlabEachFaceEdge(const TEV_ENTITY& member, int face, Visit visit) {
  if (!member.outline) return;  // a kind without outline pieces
  for (TevListNode* n = member.outline->head; n; n = n->next) {
    auto* e = static_cast<TevSegmentRecord*>(n->item);
    if (e->colour == face && !visit(*e)) return;
  }
}

// The first point of the last face edge of the code, or the origin.
GeoPoint2 SlabLastFaceStart(const TEV_ENTITY& member, int face) {
  GeoPoint2 p{0, 0};
  SlabEachFaceEdge(member, face, [&](const TevSegmentRecord& e) {
    p = {e.x1, e.y1};
    return true;
  });
  return p;
}

// The other end of the face edge that has p as an end.
GeoPoint2 SlabOtherEnd(const TEV_ENTITY& member, int face, const GeoPoint2& p) {
  bool found = false;
  GeoPoint2 other{0, 0};
  SlabEachFaceEdge(member, face, [&](const TevSegmentRecord& e) {
    if (!SlabHasEnd(e, p)) return true;
    other = GeoPointsEqual2({e.x1, e.y1}, p) ? GeoPoint2{e.x2, e.y2} : GeoPoint2{e.x1, e.y1};
    found = true;
    return false;
  });
  return found ? other : SlabLastFaceStart(member, face);
}

// A column section: counter-clockwise from its lowest point.
struct SlabColumnSection {
  std::vector<GeoPoint2> c;

  int Count() const { return static_cast<int>(c.size()); }
  GeoSegment2 Edge(int i) const { return {c[i], c[(i + 1) % c.size()]}; }
  bool Holds(const GeoPoint2& p) const { return TevPointOnPolygonEdge(p, c.data(), Count()); }
  // The first edge the point lies on; -1 when none.
  int EdgeIndex(const GeoPoint2& p) const {
    for (int i = 0; i < Count(); ++i)
      if (GeoPointOnSegment(Edge(i), p)) return i;
    return -1;
  }
  // The end on the section of another face edge of the member (one without
  // p as an end).
  GeoPoint2 OtherFaceEnd(const TEV_ENTITY& member, int face, const GeoPoint2& p) const {
    bool found = false;
    GeoPoint2 q{0, 0};
    SlabEachFaceEdge(member, face, [&](const TevSegmentRecord& e) {
      if (SlabHasEnd(e, p)) return true;
      for (GeoPoint2 end : {GeoPoint2{e.x1, e.y1}, GeoPoint2{e.x2, e.y2}})
        if (Holds(end)) {
          q = end;
          found = true;
          return false;
        }
      return true;
    });
    return found ? q : SlabLastFaceStart(member, face);
  }
  // False when the walk gave the rebuild up.
  bool Walk(int k, const GeoPoint2& target, SlabOutlinePoints& out) const {
    if (k < 0) return true;
    auto add = [&out](const GeoPoint2& p) { out.Add(p); };
    return TevWalkColumnSection(c.data(), Count(), k, target, add) != TEV_WALK_GIVEN_UP;
  }
};

int SlabTurningNode(const TEV_ENTITY& m, int side) { return m.nodeIds[side == 1 ? 1 : 0]; }
int SlabFaceCode(int side) { return side == 1 ? TEV_SIDE_RIGHT : TEV_SIDE_LEFT; }

}  // namespace

int TevWalkColumnSection(const GeoPoint2* section, int count, int k, const GeoPoint2& target,
                         const std::function<void(const GeoPoint2&)>& add) {
  if (!section || count < 1 || k < 0) return TEV_WALK_ROUND;
  int i = k;
  // Without the bound a section of fewer than 50 points would be circled
  // for ever when no edge holds the target.
  for (int step = 0; step < count; ++step) {
    if (i >= kSlabWalkGiveUpIndex) return TEV_WALK_GIVEN_UP;
    int j = (i + 1) % count;
    if (GeoPointOnSegment({section[i], section[j]}, target)) return TEV_WALK_REACHED;
    add(section[j]);
    i = j;
  }
  return TEV_WALK_ROUND;
}

// -- faces

namespace {

// The face point farthest from r whose direction from r lies strictly
// inside the sweep; the edge it belongs to, or null.
TevSegmentRecord* SlabFaceExtreme(TEV_ENTITY& member, int face, const GeoPoint2& r, double from, double to,
                                  GeoPoint2* out) {
  TevSegmentRecord* winner = nullptr;
  double best = -TEV_FAR_AWAY;
  if (!member.outline) return nullptr;  // a kind without outline pieces
  for (TevListNode* n = member.outline->head; n; n = n->next) {
    auto* e = static_cast<TevSegmentRecord*>(n->item);
    if (e->colour != face || GeoPointsEqual2({e->x1, e->y1}, {e->x2, e->y2})) continue;
    for (GeoPoint2 p : {GeoPoint2{e->x1, e->y1}, GeoPoint2{e->x2, e->y2}}) {
      double d = GeoDistance2(r, p);
      if (d > best + GeoTol(best) && TevAngleInArc(from, to, TevLineAngle(r.x, r.y, p.x, p.y))) {
        *out = p;
        best = d;
        winner = e;
      }
    }
  }
  return winner;
}

}  // namespace

void TEV_SLAB_ENTITY::GetMemberFace(TEV_ENTITY* member, int side, GeoPoint2* start, GeoPoint2* end) {
  GeoPoint2 a0{member->X[0], member->Y[0]}, a1{member->X[1], member->Y[1]};
  *start = a0;
  *end = a1;
  int face = SlabFaceCode(side);
  double h = side == 1 ? member->planAngle : member->planAngle + 180;
  bool right = face == TEV_SIDE_RIGHT;
  TevSegmentRecord* farEdge = SlabFaceExtreme(*member, face, right ? a0 : a1, h - 90, h + 90, end);
  TevSegmentRecord* nearEdge = SlabFaceExtreme(*member, face, right ? a1 : a0, h + 90, h - 90, start);
  // In the formwork plan a ribbed or waffle slab draws this part of the
  // face itself.
  if (drawing && drawing->WorkingMode() == TEV_MODE_FORMWORK && constructionType != TEV_SLAB_PLAIN &&
      drawing->LayerOn(lineLayer)) {
    for (TevSegmentRecord* e : {farEdge, nearEdge})
      if (e) e->flag = 0;
  }
}

// -- the outline

namespace {

// The chain of parents; false when one names no member.
bool SlabChain(const TEV_SLAB_ENTITY& slab, std::vector<TEV_ENTITY*>& chain) {
  chain.clear();
  for (int i = 0; i < static_cast<int>(slab.parents.size()); ++i) {
    TEV_ENTITY* m = slab.GetParent(i);
    if (!m || m->PointCount() < 2 || m->nodeIds.size() < 2) return false;
    chain.push_back(m);
  }
  return !chain.empty();
}

// What the rebuild needs of a column at a turning node.
bool SlabColumnAt(const TEV_SLAB_ENTITY& slab, int32_t node, SlabColumnSection* section) {
  if (slab.IsRaft() || !slab.drawing) return false;
  const TEV_NODE* n = slab.drawing->GetNodeById(node);
  const TEV_ENTITY* column = n ? n->FirstColumn() : nullptr;
  if (!column) return false;
  section->c = TevGetEntityPoints(*column);
  GeoNormalizePolygon(GEO_POLYGON_CCW, section->c.data(), section->Count());
  return true;
}

// A point is dropped when a neighbour lies on the segment from it to the
// other neighbour, judged on the list as it stands.
void SlabRemoveSpikes(const std::vector<GeoPoint2>& points, std::vector<GeoPoint2>& kept) {
  kept.clear();
  size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const GeoPoint2& p = points[(i + n - 1) % n];
    const GeoPoint2& q = points[(i + 1) % n];
    const GeoPoint2& at = points[i];
    if (GeoPointOnSegment({at, q}, p) || GeoPointOnSegment({p, at}, q)) continue;
    kept.push_back(at);
  }
}

}  // namespace

namespace {

// The faces of the chain's members: the face the step at one node takes
// of the next member is the one the step at its far node starts from.
struct SlabFaces {
  TEV_SLAB_ENTITY& slab;
  TEV_ENTITY* member = nullptr;
  int side = -1;
  GeoPoint2 start{0, 0}, end{0, 0};

  void Get(TEV_ENTITY* m, int s, GeoPoint2* faceStart, GeoPoint2* faceEnd) {
    if (m != member || s != side) {
      slab.GetMemberFace(m, s, &start, &end);
      member = m;
      side = s;
    }
    *faceStart = start;
    *faceEnd = end;
  }
};

// One member's end at a turning node with a column; false when the walk
// gave the rebuild up.
struct SlabCornerStep {
  SlabFaces& faces;
  SlabOutlinePoints& out;
  const SlabColumnSection& column;

  bool Run(TEV_ENTITY* m, int side, TEV_ENTITY* next, int nextSide) {
    GeoPoint2 s, e, nextStart, nextEnd;
    faces.Get(m, side, &s, &e);
    int face = SlabFaceCode(side);
    if (column.Holds(e)) {
      out.Add(e);
      int k = column.EdgeIndex(e);
      faces.Get(next, nextSide, &nextStart, &nextEnd);
      if (column.Holds(nextStart) && !column.Walk(k, nextStart, out)) return false;
      out.Add(nextStart);
      return true;
    }
    GeoPoint2 p = SlabOtherEnd(*m, face, e);
    if (column.Holds(p)) {
      GeoPoint2 q = column.OtherFaceEnd(*m, face, p);
      out.Add(q);
      if (!column.Walk(column.EdgeIndex(q), p, out)) return false;
      out.Add(p);
      out.Add(e);
      return true;
    }
    faces.Get(next, nextSide, &nextStart, &nextEnd);
    out.Add(nextStart);
    int nextFace = SlabFaceCode(nextSide);
    GeoPoint2 r = SlabOtherEnd(*next, nextFace, nextStart);
    if (!column.Holds(r)) return true;
    out.Add(r);
    GeoPoint2 q = column.OtherFaceEnd(*next, nextFace, r);
    if (column.Holds(q) && !column.Walk(column.EdgeIndex(r), q, out)) return false;
    out.Add(q);
    return true;
  }
};

}  // namespace

void TEV_SLAB_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Related) return;
  // Kept between rebuilds: a story rebuilds thousands of slabs.
  thread_local std::vector<TEV_ENTITY*> chain;
  thread_local std::vector<GeoPoint2> points, kept;
  // A parent gone astray leaves the outline as it was.
  if (!SlabChain(*this, chain)) return;
  points.clear();
  SlabOutlinePoints out{points};
  TEV_ENTITY* m = chain[0];
  if (refNode != m->nodeIds[0]) {
    refNode = m->nodeIds[0];
    refSide = 1 - refSide;
  }
  int side = refSide == 1 ? 1 : 0;
  int32_t turning = SlabTurningNode(*m, side);
  int count = static_cast<int>(chain.size());
  bool complete = true;
  SlabFaces faces{*this};
  for (int i = 1; i <= count && complete; ++i) {
    TEV_ENTITY* next = chain[i % count];
    int nextSide = next->nodeIds[0] == turning ? 1 : 0;
    SlabColumnSection column;
    if (SlabColumnAt(*this, turning, &column)) {
      complete = SlabCornerStep{faces, out, column}.Run(m, side, next, nextSide);
    } else {
      GeoPoint2 s, e, nextStart, nextEnd;
      faces.Get(m, side, &s, &e);
      out.Add(e);
      faces.Get(next, nextSide, &nextStart, &nextEnd);
      if (!GeoPointsEqual2(nextStart, e)) out.Add(nextStart);
    }
    if (i == count) break;
    m = chain[i];
    side = m->nodeIds[0] == turning ? 1 : 0;
    turning = SlabTurningNode(*m, side);
  }
  if (complete) {
    SlabRemoveSpikes(points, kept);
    points.swap(kept);
  }
  RemovePoints(PointCount());
  AddPoints(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) SetPointXY(static_cast<int>(i), points[i].x, points[i].y);
  // A walk given up leaves everything after the outline as it was.
  if (!complete) return;
  ComputeArea();
  ComputeExtents();
  if (IsStructural()) LayoutLabel();
  axisPolygon.clear();
  for (size_t i = 0; i < chain.size(); ++i) {
    GeoPoint2 p0{chain[i]->X[0], chain[i]->Y[0]}, p1{chain[i]->X[1], chain[i]->Y[1]};
    if (i == 0 || !GeoPointsEqual2(p0, axisPolygon.back())) {
      axisPolygon.push_back(p0);
    } else if (!GeoPointsEqual2(p1, axisPolygon.back())) {
      axisPolygon.push_back(p1);
    }
  }
  outlineSegments.clear();
  if (constructionType == TEV_SLAB_RIBBED || constructionType == TEV_SLAB_WAFFLE) {
    for (size_t i = 0; i < points.size(); ++i) outlineSegments.push_back({points[i], points[(i + 1) % points.size()]});
    for (int k = 0; k < (constructionType == TEV_SLAB_WAFFLE ? 2 : 1); ++k) {
      int32_t index = referenceMembers[k];
      TEV_ENTITY* member = index >= 0 && index < count ? chain[index] : nullptr;
      GeoLine2 line;
      if (member && member->GetLine(&line)) referenceLines[k] = line;
    }
  }
  BuildRibLines();
  ReclipRebarLines();
  FormatParameters(SettingsInForce());
}

// -- area and extents

void TEV_SLAB_ENTITY::ComputeArea() {
  if (PointCount() == 0) {
    area = 0;
    return;
  }
  size_t n = std::min(X.size(), Y.size());
  double net = SlabShoelaceArea(n, [this](size_t i) { return GeoPoint2{X[i], Y[i]}; });
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    const TEV_ENTITY* child = GetChild(i);
    if (!child || child->typeCode != TEV_TYPE_SLAB_HOLE) continue;
    std::vector<GeoPoint2> hole = TevGetEntityPoints(*child);
    net -= SlabShoelaceArea(hole.size(), [&hole](size_t k) { return hole[k]; });
  }
  if (plasterDeduction) {
    for (int i = 0; i < static_cast<int>(parents.size()); ++i) {
      const TEV_ENTITY* parent = GetParent(i);
      const auto* wall = parent && parent->typeCode == TEV_TYPE_WALL ? dynamic_cast<const TEV_WALL_ENTITY*>(parent)
                                                                     : nullptr;
      if (!wall || wall->PointCount() < 2 || GeoIsZero(wall->plasterThick)) continue;
      double length = GeoDistance2({wall->X[0], wall->Y[0]}, {wall->X[1], wall->Y[1]});
      net -= length * wall->plasterThick * kSlabPlasterShare;
    }
  }
  area = net;
}

void TEV_SLAB_ENTITY::ComputeExtents() {
  if (PointCount() == 0) return;
  box = {X[0], Y[0], X[0], Y[0]};
  for (int i = 1; i < PointCount(); ++i) {
    box.x1 = GeoTolMin(X[i], box.x1);
    box.y1 = GeoTolMin(Y[i], box.y1);
    box.x2 = GeoTolMax(X[i], box.x2);
    box.y2 = GeoTolMax(Y[i], box.y2);
  }
  GrowDrawingExtents();
}

// -- the anchor

bool TEV_SLAB_ENTITY::GetBasePoint(double* x, double* y) const {
  if (baseCountParent < 0 || baseCountParent >= static_cast<int>(parents.size())) return false;
  const TEV_ENTITY* member = GetParent(baseCountParent);
  const TEV_NODE* node = member && (baseCount == 0 || baseCount == 1) ? member->GetNode(baseCount) : nullptr;
  if (!node) return false;
  *x = node->x;
  *y = node->y;
  return true;
}

bool TEV_SLAB_ENTITY::LabelCentre(GeoPoint2* centre) const {
  double x, y;
  if (!GetBasePoint(&x, &y)) return false;
  *centre = {x + textDisp.x, y + textDisp.y};
  return true;
}

bool TEV_SLAB_ENTITY::SetTextOffset(const GeoPoint2& point) {
  double x, y;
  if (!GetBasePoint(&x, &y)) return false;
  textDisp = {point.x - x, point.y - y};
  return true;
}

void TEV_SLAB_ENTITY::SelectNearestNode(const GeoPoint2& point) {
  double best = TEV_FAR_AWAY;
  for (int i = 0; i < static_cast<int>(parents.size()); ++i) {
    const TEV_ENTITY* member = GetParent(i);
    if (!member) continue;
    for (int end = 0; end < 2; ++end) {
      const TEV_NODE* node = member->GetNode(end);
      if (!node) continue;
      double d = GeoDistance2({node->x, node->y}, point);
      if (!GeoTolBelow(d, best)) continue;
      baseCount = end;
      baseCountParent = i;
      baseCountNode = node->number;
      best = d;
    }
  }
}

void TEV_SLAB_ENTITY::CheckBaseEnd() {
  if (baseCountParent < 0 || baseCountParent >= static_cast<int>(parents.size())) return;
  const TEV_ENTITY* member = GetParent(baseCountParent);
  if (!member || member->nodeIds.size() < 2 || (baseCount != 0 && baseCount != 1)) return;
  if (member->nodeIds[baseCount] != baseCountNode) baseCount = 1 - baseCount;
}
