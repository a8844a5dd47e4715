/*
 * Works out how entities lie against each other in plan and in height. The wall load starts from a
 * beam's axis, picks the walls of the story above on the same line, and measures each wall and its
 * openings by one projection onto that axis. The box around a story is likewise built from the
 * outline box of each structural element. Ends are read as nodes in some tests and as stored
 * points in others, and positions are compared within the shared tolerances.
 */
#include "structure/member_relations.h"

#include <algorithm>
#include <cmath>

#include "core/geo_tolerance.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "elements/wall_opening.h"
#include "model/drawing.h"
#include "model/drawing_host.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "structure/beam_entity.h"
#include "structure/member_axes.h"

namespace {

// Compares coefficients, not geometry: (1, 0, -2) and (2, 0, -4) describe one line yet count as
// different, so both lines must come in the same normal form.
bool LinesEqual(const GeoLine2& a, const GeoLine2& b) {
  return GeoTolEqual(a.a, b.a) && GeoTolEqual(a.b, b.b) && GeoTolEqual(a.c, b.c);
}

// How far below its elevation the entity reaches.
double DepthOf(const TEV_ENTITY& entity) {
  if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&entity)) return beam->height;
  if (auto* depth = dynamic_cast<const TevMemberDepth*>(&entity)) return depth->Depth();
  return 0.0;
}

// The box must start inverted, with x1 and y1 huge and x2 and y2 hugely negative, so that the
// first point sets all four sides.
void Grow(GeoBox* box, const GeoPoint2& p) {
  box->x1 = std::min(box->x1, p.x);
  box->y1 = std::min(box->y1, p.y);
  box->x2 = std::max(box->x2, p.x);
  box->y2 = std::max(box->y2, p.y);
}

bool InContour(const TEV_ENTITY& e) {
  switch (e.typeCode) {
    case TEV_TYPE_COLUMN: case TEV_TYPE_BEAM: case TEV_TYPE_TIE_BEAM: case TEV_TYPE_FOUNDATION:
    case TEV_TYPE_SINGLE_FOOTING: case TEV_TYPE_BEAM_SLAB_EDGE: case TEV_TYPE_RAFT_EDGE: return true;
    default: return false;
  }
}

// A member with too few nodes, or whose node is not found, gets the far-away point, so callers can
// compare without a null test.
GeoPoint2 NodePoint(const TEV_ENTITY& member, int end) {
  TEV_NODE* node = static_cast<int>(member.nodeIds.size()) > end ? member.GetNode(end) : nullptr;
  return node ? GeoPoint2{node->x, node->y} : GeoPoint2{TEV_FAR_AWAY, TEV_FAR_AWAY};
}

// The load of one wall along the axis, its openings taken off.
double WallLoad(TEV_WALL_ENTITY& wall, const GeoSegment2& axis) {
  // This is a volume; the caller multiplies it by the wall's unit weight. A 4 m overlap of a wall
  // 0.2 thick and 3 high gives 2.4 m³, and a door 2.1 high with 1 m over the axis takes off 0.42,
  // leaving 1.98.
  double load = TevOverlapAlong(wall, axis) * wall.thickness * wall.height;
  for (size_t i = 0; i < wall.children.size(); ++i) {
    TEV_ENTITY* child = wall.GetChild(static_cast<int>(i));
    auto* opening = dynamic_cast<TevWallOpening*>(child);
    if (opening) load -= TevOverlapAlong(*child, axis) * opening->OpeningHeight() * wall.thickness;
  }
  return load < -GEO_EPS ? 0.0 : load;
}

}  // namespace

// Both segment ends are projected onto the axis as distances from its start, then cut to the range
// 0 to length. For an axis from (0, 0) to (5, 0) and a segment from (7, 1) to (3, 1) the distances
// 7 and 3 become 3 to 5, an overlap of 2. The sideways distance is not looked at, so callers must
// know that the segment lies on the axis.
double TevOverlapAlong(TEV_ENTITY& entity, const GeoSegment2& axis) {
  GeoSegment2 segment;
  double dx = axis.p2.x - axis.p1.x, dy = axis.p2.y - axis.p1.y;
  double length = std::hypot(dx, dy);
  // An axis of no length has to leave here, because the projection divides by the length.
  if (GeoIsZero(length) || !entity.GetSegment(&segment)) return 0.0;
  auto along = [&](const GeoPoint2& p) { return ((p.x - axis.p1.x) * dx + (p.y - axis.p1.y) * dy) / length; };
  double a = along(segment.p1), b = along(segment.p2);
  double from = std::max(0.0, std::min(a, b)), to = std::min(length, std::max(a, b));
  return to - from > GEO_EPS ? to - from : 0.0;
}

double TevWallLoadOnBeam(TEV_ENTITY& beam) {
  TevDrawingHost* host = beam.drawing ? beam.drawing->Host() : nullptr;
  GeoLine2 line;
  GeoSegment2 axis;
  if (!host || !beam.GetLine(&line) || !TevMemberAxis(beam, &axis)) return 0.0;
  double span = GeoDistance2(axis.p1, axis.p2);
  if (GeoIsZero(span)) return 0.0;
  double total = 0;
  host->UseNeighbourStory(TevNeighbourStory::kAbove, [&](TevDrawing& above) {
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(above.Entities())) {
      GeoLine2 wallLine;
      // A wall on the same line but beyond the beam's ends passes this test and then adds 0, since
      // its overlap is 0.
      if (wall->typeCode != TEV_TYPE_WALL || !wall->GetLine(&wallLine) || !LinesEqual(wallLine, line)) continue;
      total += WallLoad(*wall, axis) * wall->weight;
    }
  });
  // The weight is spread over the whole span even when a wall covers part of it: 1980 kg on a 5 m
  // beam gives 396 kg/m.
  return total / span;
}

void TevMemberOutlineBox(const TEV_ENTITY& entity, GeoBox* box) {
  *box = entity.box;
  bool member = entity.typeCode == TEV_TYPE_BEAM || entity.typeCode == TEV_TYPE_TIE_BEAM ||
                entity.typeCode == TEV_TYPE_FOUNDATION;
  if (!member || !entity.outline || !entity.outline->head) return;
  *box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  for (TevListNode* n = entity.outline->head; n; n = n->next) {
    // The cast is unchecked, so an outline list of these kinds must hold segment records and
    // nothing else.
    auto* piece = static_cast<const TevSegmentRecord*>(n->item);
    Grow(box, {piece->x1, piece->y1});
    Grow(box, {piece->x2, piece->y2});
  }
}

bool TevVerticalRangesOverlap(const TEV_ENTITY& a, const TEV_ENTITY& b) {
  // Ranges that just touch count as overlapping: a beam at 3.0 with height 0.5 reaches down to 2.5
  // and so meets an entity whose elevation is 2.5.
  double aBottom = a.elevation - DepthOf(a), bBottom = b.elevation - DepthOf(b);
  if (aBottom > b.elevation + GeoTol(b.elevation)) return false;
  if (bBottom > a.elevation + GeoTol(a.elevation)) return false;
  return true;
}

bool TevMembersShareEnd(const TEV_ENTITY& a, const TEV_ENTITY& b) {
  auto end = [](const TEV_ENTITY& e, int i) { return GeoPoint2{e.X[i], e.Y[i]}; };
  bool aColumn = a.typeCode == TEV_TYPE_COLUMN, bColumn = b.typeCode == TEV_TYPE_COLUMN;
  // The point count is tested here because the end lambda reads points 0 and 1 without a check.
  bool aBeam = a.typeCode == TEV_TYPE_BEAM && a.PointCount() >= 2;
  bool bBeam = b.typeCode == TEV_TYPE_BEAM && b.PointCount() >= 2;
  if (aColumn && bColumn) return GeoPointsEqual2(TevGetFirstNodePoint(a), TevGetFirstNodePoint(b));
  if (aBeam && bBeam) return GeoPointsEqual2(end(a, 0), end(b, 0)) && GeoPointsEqual2(end(a, 1), end(b, 1));
  if ((aColumn && bBeam) || (aBeam && bColumn)) {
    const TEV_ENTITY& column = aColumn ? a : b;
    const TEV_ENTITY& beam = aColumn ? b : a;
    GeoPoint2 at = TevGetFirstNodePoint(column);
    return GeoPointsEqual2(at, end(beam, 0)) || GeoPointsEqual2(at, end(beam, 1));
  }
  return false;
}

bool TevSameEnds(TEV_ENTITY& a, TEV_ENTITY& b, bool chains) {
  // With chains set, the start comes from the chain's first member and the end from its last, so
  // two chains divided differently can still match.
  TEV_ENTITY* aFirst = chains ? TevChainFirst(&a) : &a;
  TEV_ENTITY* bFirst = chains ? TevChainFirst(&b) : &b;
  TEV_ENTITY* aLast = chains ? TevChainLast(&a) : &a;
  TEV_ENTITY* bLast = chains ? TevChainLast(&b) : &b;
  return GeoPointsEqual2(NodePoint(*aFirst, 0), NodePoint(*bFirst, 0)) &&
         GeoPointsEqual2(NodePoint(*aLast, 1), NodePoint(*bLast, 1));
}

bool TevStructuralBox(const TevDrawing& drawing, GeoBox* all) {
  *all = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  bool any = false;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    if (!InContour(*e)) continue;
    GeoBox box;
    TevMemberOutlineBox(*e, &box);
    Grow(all, {box.x1, box.y1});
    Grow(all, {box.x2, box.y2});
    any = true;
  }
  // On false the box is still the inverted start value, so callers must test the result before
  // using it.
  return any;
}
