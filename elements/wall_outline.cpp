// The wall's plan geometry that the joins work on: the body and plaster
// rectangles, the outline and plaster pieces, the face lines, the mitre at
// a node, the wall's joining into the story at its nodes, the extents and
// the axis.
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/outline_slots.h"
#include "core/segment_record.h"
#include "core/thick_line.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/two_node_member.h"

namespace {

using Corners = std::array<GeoPoint2, 4>;

TevSegmentRecord Piece(const GeoPoint2& a, const GeoPoint2& b, int side) {
  return {a.x, a.y, b.x, b.y, side, 1};
}

// The keys of the layouts the slots hold: with or without caps, with or
// without plaster strips.
enum : int { kBodyWithCaps, kBodyBare, kPlasterStrips, kPlasterNone };

// The right strip lies under the body's right face c1 -> c2, the left strip
// over its left face c0 -> c3; both are plasterThick wide.
Corners RightStrip(const Corners& c, double plasterThick) {
  return TevThickLineBand(c[1], c[2], plasterThick, 0);
}
Corners LeftStrip(const Corners& c, double plasterThick) {
  return TevThickLineBand(c[0], c[3], plasterThick, plasterThick);
}

}  // namespace

Corners TEV_WALL_ENTITY::Rectangle(bool plaster) const {
  double width = plaster ? thickness + 2 * plasterThick : thickness;
  double offset = plaster ? delta + plasterThick : delta;
  return TevThickLineBand({X[0], Y[0]}, {X[1], Y[1]}, width, offset);
}

std::array<GeoPoint2, 4> TEV_WALL_ENTITY::GetPlasterOutline(int face) const {
  Corners body = Rectangle(false);
  return face == 1 ? RightStrip(body, plasterThick) : LeftStrip(body, plasterThick);
}

bool TEV_WALL_ENTITY::PlasterStrip(int side, GeoPoint2 (&corners)[4]) const {
  Corners strip = GetPlasterOutline(side);
  std::copy(strip.begin(), strip.end(), corners);
  return true;
}

void TEV_WALL_ENTITY::BuildEdges() {
  Corners c = Rectangle(false);
  // Over the pieces already there, caps the joins parked linked back: a
  // wall built again takes no new ones.
  TevSegmentRecord plaster[6];
  int plasterCount = 0;
  if (optionFlags & TEV_OPT_PLASTER) {
    // The strip sides lying on the body's faces are left out.
    Corners r = RightStrip(c, plasterThick);
    Corners l = LeftStrip(c, plasterThick);
    plaster[0] = Piece(r[0], r[1], TEV_SIDE_START_CAP);
    plaster[1] = Piece(r[1], r[2], TEV_SIDE_RIGHT);
    plaster[2] = Piece(r[2], r[3], TEV_SIDE_END_CAP);
    plaster[3] = Piece(l[0], l[1], TEV_SIDE_START_CAP);
    plaster[4] = Piece(l[2], l[3], TEV_SIDE_END_CAP);
    plaster[5] = Piece(l[3], l[0], TEV_SIDE_LEFT);
    plasterCount = 6;
  }
  plasterSlots_.Refill(plasterEdges, plasterCount ? kPlasterStrips : kPlasterNone, plaster, plasterCount);
  TevSegmentRecord body[4];
  int bodyCount = 0;
  bool caps = !IsSlabEdge();
  if (caps) body[bodyCount++] = Piece(c[1], c[0], TEV_SIDE_START_CAP);
  body[bodyCount++] = Piece(c[1], c[2], TEV_SIDE_RIGHT);
  if (caps) body[bodyCount++] = Piece(c[2], c[3], TEV_SIDE_END_CAP);
  body[bodyCount++] = Piece(c[0], c[3], TEV_SIDE_LEFT);
  bodySlots_.Refill(outline, caps ? kBodyWithCaps : kBodyBare, body, bodyCount);
  leftFace = {c[0], c[3]};
  rightFace = {c[1], c[2]};
}

void TEV_WALL_ENTITY::Rebuild(TevRebuild step) {
  if (step == TevRebuild::Outline) BuildEdges();
  if (step == TevRebuild::Own) BuildOutline();
}

void TEV_WALL_ENTITY::RelinkNodes() {
  RebuildOutline();  // built afresh: pieces left from before would be joined twice
  TevJoinMemberAtNodes(*this);
  // The joins moved the faces of the walls already there as well: their
  // fills follow them, or stop square short of the new mitres.
  for (TEV_WALL_ENTITY* wall : WallsAtNodes()) wall->BuildOutline();
}

std::vector<TEV_WALL_ENTITY*> TEV_WALL_ENTITY::WallsAtNodes() const {
  std::vector<TEV_WALL_ENTITY*> walls;
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = GetNode(end);
    if (!node) continue;
    // By the handles the list holds, leaving the node's cursor alone.
    for (int32_t handle : node->ListedHandles(TEV_NODE_WALLS)) {
      TEV_ENTITY* entity = drawing ? drawing->GetEntityById(handle) : nullptr;
      auto* wall = dynamic_cast<TEV_WALL_ENTITY*>(entity);
      if (wall && std::find(walls.begin(), walls.end(), wall) == walls.end()) walls.push_back(wall);
    }
  }
  return walls;
}

namespace {

bool WallSideLine(const Corners& c, int side, GeoLine2* line) {
  static constexpr int kEnds[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
  if (side < 0 || side > 3) return false;
  if (GeoLineThroughPoints(c[kEnds[side][0]], c[kEnds[side][1]], line) != GEO_OK) return false;
  GeoNormalizeLine(line);
  return true;
}

}  // namespace

bool TEV_WALL_ENTITY::CachedFaceLine(int side, bool plaster, GeoLine2* line) const {
  FaceLineCache& cache = faceLines_;
  const double from[7] = {X[0], Y[0], X[1], Y[1], thickness, delta, plasterThick};
  if (!std::equal(std::begin(from), std::end(from), std::begin(cache.from))) {
    std::copy(std::begin(from), std::end(from), std::begin(cache.from));
    cache.filled[0] = cache.filled[1] = false;
  }
  if (!cache.filled[plaster]) {
    Corners c = Rectangle(plaster);
    for (int face = 0; face < 2; ++face)
      cache.valid[plaster][face] =
          WallSideLine(c, face == 0 ? TEV_SIDE_RIGHT : TEV_SIDE_LEFT, &cache.lines[plaster][face]);
    cache.filled[plaster] = true;
  }
  int face = side == TEV_SIDE_RIGHT ? 0 : 1;
  if (!cache.valid[plaster][face]) return false;
  *line = cache.lines[plaster][face];
  return true;
}

bool TEV_WALL_ENTITY::GetFaceLine(int side, bool plaster, GeoLine2* line) const {
  if (PointCount() >= 2 && (side == TEV_SIDE_RIGHT || side == TEV_SIDE_LEFT))
    return CachedFaceLine(side, plaster, line);
  return WallSideLine(Rectangle(plaster), side, line);
}

void TEV_WALL_ENTITY::JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE* node,
                                 int which) {
  bool plaster = which == TEV_OUTLINE_SECOND;
  if (plaster && !(optionFlags & TEV_OPT_PLASTER)) return;
  // Walls join walls only; no kind derives from the wall, so its type
  // answers at once where a cast would search the bases.
  if (!other || !node || typeid(*other) != typeid(TEV_WALL_ENTITY)) return;
  auto* wall = static_cast<TEV_WALL_ENTITY*>(other);
  GeoLine2 mine, theirs;
  GeoPoint2 crossing{};
  bool crosses = GetFaceLine(thisFace, plaster, &mine) && wall->GetFaceLine(otherFace, plaster, &theirs) &&
                 GeoIntersectLineRecords(mine, theirs, &crossing);
  MitreFace(other, thisFace, crosses, crossing, *node, plaster);
}

bool TEV_WALL_ENTITY::GetJoinLines(TevJoinLines* lines) const {
  // The joins at the node read the pieces next, once every member there
  // gave its lines: their misses overlap.
  bodySlots_.Prefetch();
  plasterSlots_.Prefetch();
  for (int outline : {TEV_OUTLINE_BODY, TEV_OUTLINE_SECOND})
    for (int face : {TEV_SIDE_RIGHT, TEV_SIDE_LEFT}) {
      int f = face == TEV_SIDE_RIGHT ? 0 : 1;
      lines->valid[outline][f] = GetFaceLine(face, outline == TEV_OUTLINE_SECOND, &lines->lines[outline][f]);
    }
  return true;
}

void TEV_WALL_ENTITY::JoinAlong(TEV_ENTITY* other, int thisFace, const GeoLine2* mine, const GeoLine2* theirs,
                                TEV_NODE* node, int which) {
  bool plaster = which == TEV_OUTLINE_SECOND;
  if (plaster && !(optionFlags & TEV_OPT_PLASTER)) return;
  if (!other || !node) return;
  GeoPoint2 crossing{};
  bool crosses = mine && theirs && GeoIntersectLineRecords(*mine, *theirs, &crossing);
  MitreFace(other, thisFace, crosses, crossing, *node, plaster);
}

void TEV_WALL_ENTITY::MitreFace(const TEV_ENTITY* other, int thisFace, bool crosses, const GeoPoint2& crossing,
                                const TEV_NODE& node, bool plaster) {
  TevList* pieces = plaster ? plasterEdges : outline;
  int cap = nodeIds.size() > 1 && nodeIds[1] == node.number ? TEV_SIDE_END_CAP : TEV_SIDE_START_CAP;
  bool direct = plaster ? plasterSlots_.Current(pieces) : bodySlots_.Current(pieces);
  // The end of this face nearest the node goes to the crossing; the first
  // of equally near ends wins.
  double best = TEV_FAR_AWAY;
  double* bestX = nullptr;
  double* bestY = nullptr;
  bool bestIsStart = false;
  auto nearer = [&](TevSegmentRecord* piece) {
    for (bool start : {true, false}) {
      double* x = start ? &piece->x1 : &piece->x2;
      double* y = start ? &piece->y1 : &piece->y2;
      double distance = std::hypot(*x - node.x, *y - node.y);
      if (distance < best - GeoTol(best)) {
        best = distance, bestX = x, bestY = y, bestIsStart = start;
      }
    }
  };
  bool capThere = false;
  if (direct) {
    // The slots name the face's pieces: no walk.
    auto face = [&](const auto& slots) {
      for (int i = 0; i < slots.Count(); ++i)
        if (crosses && slots.Side(i) == thisFace)
          if (TevSegmentRecord* piece = slots.Piece(i)) nearer(piece);
    };
    plaster ? face(plasterSlots_) : face(bodySlots_);
  } else {
    // One walk over the pieces finds the end to move and whether the cap
    // at the node is still there (a second join at the node finds it gone).
    for (TevListNode* n = pieces->head; n; n = n->next) {
      auto* piece = static_cast<TevSegmentRecord*>(n->item);
      capThere = capThere || piece->colour == cap;
      if (crosses && piece->colour == thisFace) nearer(piece);
    }
  }
  if (bestX) {
    *bestX = crossing.x;
    *bestY = crossing.y;
    if (!plaster && (thisFace == TEV_SIDE_LEFT || thisFace == TEV_SIDE_RIGHT)) {
      GeoSegment2& face = thisFace == TEV_SIDE_LEFT ? leftFace : rightFace;
      (bestIsStart ? face.p1 : face.p2) = crossing;
    }
  }
  if (other == this) return;
  // The cap at the node goes: the faces now run on into the neighbour. The
  // slots keep it for the next build; either way the cursor ends on the
  // head.
  if (direct) {
    plaster ? plasterSlots_.Park(pieces, cap) : bodySlots_.Park(pieces, cap);
    ListSeek(pieces, TEV_LIST_HEAD);
  } else if (capThere) {
    TevRemoveCapAt(*this, pieces, node);
  } else {
    ListSeek(pieces, TEV_LIST_HEAD);
  }
}

void TEV_WALL_ENTITY::ComputeExtents() { TevSetMemberBox(*this, Rectangle(true)); }

