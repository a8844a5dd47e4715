// Where a dimension's points come from: the crossings of an inside
// dimension with its walls; the faces, jambs, door axes and column corners
// of an outside dimension; the line of each row over its points and the
// order of the points along it. Parents are reached by handle through the
// drawing's index.
#include <algorithm>
#include <cmath>

#include "annotation/dimension_entity.h"
#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/segment_record.h"
#include "core/thick_line.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/member_joins.h"
#include "model/node.h"

namespace {

// Derives the points of a dimension from the walls, openings and columns it measures, then fits
// and sorts the rows. Rebuild drives it: it empties the lists of an associative dimension, gathers
// again from the parents, and hands over to the layout and the extents. The detail list doubles as
// the working list of an outside dimension, from which the wall total, axis ends and total are
// taken at set moments, so the order of the gathering steps matters. GetRowLine must come before
// GetRowSegments, because the sorting measures from the start of the fitted line.
constexpr double kDimRowRadians = 0.017453292519943295;
// A direction this close to 90 degrees is vertical: rows are ordered by y.
constexpr double kDimVerticalTolerance = 9.1e-6;
// 90 degrees less its tolerance.
constexpr double kDimNinetyBelow = 89.9999909;

GeoPoint2 DimRowUnit(double degrees) {
  return {std::cos(degrees * kDimRowRadians), std::sin(degrees * kDimRowRadians)};
}

bool DimIsWallLike(const TEV_ENTITY& e) { return e.typeCode == TEV_TYPE_WALL || e.typeCode == TEV_TYPE_WALL_SLAB_EDGE; }

GeoPoint2 DimMidpoint(const GeoSegment2& s) { return {(s.p1.x + s.p2.x) / 2, (s.p1.y + s.p2.y) / 2}; }

// The band of a wall, widened by its plaster when asked.
std::array<GeoPoint2, 4> DimWallBand(const TEV_WALL_ENTITY& wall, bool withPlaster) {
  double width = wall.thickness, offset = wall.delta;
  // Plaster counts when the dimension asks for it and the wall has the option set. A wall 0.2
  // thick with offset 0.1 and plaster 0.02 becomes 0.24 with offset 0.12, so the band grows by
  // 0.02 on either side.
  if (withPlaster && (wall.optionFlags & TEV_OPT_PLASTER)) width += 2 * wall.plasterThick, offset += wall.plasterThick;
  return TevThickLineBand({wall.X[0], wall.Y[0]}, {wall.X[1], wall.Y[1]}, width, offset);
}

// The foot of p on the infinite line through origin along the unit vector.
GeoPoint2 DimFootOnLine(const GeoPoint2& p, const GeoPoint2& origin, const GeoPoint2& unit) {
  // The dot product is a length along the line just because unit has length 1. With origin (1,1),
  // unit (1,0) and p (4,3), t is 3 and the foot is (4,1).
  double t = (p.x - origin.x) * unit.x + (p.y - origin.y) * unit.y;
  return {origin.x + t * unit.x, origin.y + t * unit.y};
}

}  // namespace

// What one outside gathering reads more than once: the base line the
// nearest face is measured from, the nodes of the entities met so far, and
// each wall met with its face once found, so that a joint with the wall
// before reads neither its outline nor the drawing's index again.
struct TEV_DIMENSION_ENTITY::Gathering {
  // Captures the base line as it stands now, so the object must be made after the line has been
  // placed.
  explicit Gathering(const TEV_DIMENSION_ENTITY& d) : base{d.P(0), d.P(1)} {
    point = GeoPointsEqual2(base.p1, base.p2);
    // Normalizing makes the line's value at a point a true distance.
    lineOk = !point && GeoLineThroughPoints(base.p1, base.p2, &line) == GEO_OK && GeoNormalizeLine(&line) == GEO_OK;
  }
  // GeoPointLineDistance(p, base), the line made once.
  double Distance(const GeoPoint2& p) const {
    // A base line whose ends coincide has no direction, so the distance to that one place is used
    // instead.
    if (point) return GeoDistance2(p, base.p1);
    // The value carries a sign for the side of the line; NearestFace takes the absolute value.
    return lineOk ? GeoLineValue(p, line) : 0.0;
  }
  void NoteNodes(const TEV_ENTITY& e) {
    // Id 0 means no node and is not stored, so Met(0) is false and two walls with unset nodes do
    // not pass for neighbours.
    for (int32_t id : e.nodeIds)
      if (id && !Met(id)) nodes.push_back(id);
  }
  bool Met(int32_t node) const { return std::find(nodes.begin(), nodes.end(), node) != nodes.end(); }
  // A wall met lately, by handle; the joint partner is one of the last few.
  const TEV_WALL_ENTITY* RecentWall(int32_t handle) const {
    // Looks at no more than the last four walls, newest first. A null result therefore does not
    // prove that the wall was not met, and the caller has to ask the drawing.
    for (size_t i = walls.size(), n = 0; i-- > 0 && n < kRecent; ++n)
      if (walls[i]->handle == handle) return walls[i];
    return nullptr;
  }
  const GeoSegment2* RecentFace(const TEV_WALL_ENTITY& wall) const {
    // Null stands for a face not among the last four entries as well as for a wall found to have
    // none.
    for (size_t i = faces.size(), n = 0; i-- > 0 && n < kRecent; ++n)
      if (faces[i].wall == &wall) return faces[i].found ? &faces[i].segment : nullptr;
    return nullptr;
  }

  static constexpr size_t kRecent = 4;
  GeoSegment2 base;
  GeoLine2 line{};
  bool point = false, lineOk = false;
  bool columns = false;  // a column is among the parents
  std::vector<int32_t> nodes;
  // Borrowed pointers in the order the walls were measured; they are valid for the one gathering
  // that made them.
  std::vector<const TEV_WALL_ENTITY*> walls;
  struct Face {
    const TEV_WALL_ENTITY* wall;
    GeoSegment2 segment;
    bool found;
  };
  std::vector<Face> faces;
};

std::vector<GeoPoint2>& TEV_DIMENSION_ENTITY::RowList(int row) {
  switch (row) {
    case TEV_DIM_ROW_AXIS: return axis;
    case TEV_DIM_ROW_WALL_TOTAL: return wallTotal;
    case TEV_DIM_ROW_TOTAL: return total;
    default: return detail;
  }
}

const std::vector<GeoPoint2>& TEV_DIMENSION_ENTITY::RowPoints(int row) const {
  // The cast lets both accessors share one switch. RowList changes nothing itself, and the result
  // is const again on return.
  return const_cast<TEV_DIMENSION_ENTITY*>(this)->RowList(row);
}

void TEV_DIMENSION_ENTITY::Rebuild(TevRebuild step) {
  // The other rebuild steps leave the dimension as it is.
  if (step != TevRebuild::Related) return;
  // The picked points are the free dimension's own data, so this branch must come before the lists
  // are cleared.
  if (typeCode == TEV_TYPE_FREE_DIMENSION) {
    BuildRows();
    ComputeExtents();
    return;
  }
  detail.clear();
  axis.clear();
  wallTotal.clear();
  total.clear();
  // Looked up before parents is emptied, since the lookup reads that list.
  std::vector<TEV_ENTITY*> measured = ParentEntities();
  parents.clear();
  // Written back from the entities that resolved, which drops the handles of deleted ones.
  for (TEV_ENTITY* parent : measured) parents.push_back(parent->handle);
  if (typeCode == TEV_TYPE_INNER_DIMENSION) GatherInsidePoints(measured);
  else measured = GatherOutsidePoints(measured);
  // An inside dimension has the detail row alone, so its line is fitted whatever the flag says.
  if (RowOn(TEV_DIM_ROW_DETAIL) || typeCode == TEV_TYPE_INNER_DIMENSION) {
    GetRowLine(TEV_DIM_ROW_DETAIL);
    GetRowSegments(TEV_DIM_ROW_DETAIL);
  }
  if (RowOn(TEV_DIM_ROW_AXIS)) {
    GetRowLine(TEV_DIM_ROW_AXIS);
    GetRowSegments(TEV_DIM_ROW_AXIS);
  }
  // The parents already in hand are passed along, so the layout need not look them up again.
  LayoutRows(measured);
  ComputeExtents();
}

void TEV_DIMENSION_ENTITY::GatherInsidePoints(const std::vector<TEV_ENTITY*>& measured) {
  GeoLine2 line{};
  // Ends that give no line leave the lists empty. The line is endless, so walls beyond P0 or P1
  // are crossed too, and GetRowLine later stretches the base line over them.
  if (GeoLineThroughPoints(P(0), P(1), &line) != GEO_OK) return;
  for (TEV_ENTITY* parent : measured) {
    auto* wall = DimIsWallLike(*parent) ? dynamic_cast<TEV_WALL_ENTITY*>(parent) : nullptr;
    if (!wall) continue;
    std::array<GeoPoint2, 4> c = DimWallBand(*wall, plaster != 0);
    for (int i = 0; i < 4; ++i) {
      GeoPoint2 crossing{};
      // The modulo closes the band from its last corner to its first. A crossing through a corner
      // is reported by two edges, and the list keeps it once. A wall standing from x = 2 to 2.2
      // gives a horizontal dimension the points 2 and 2.2.
      if (GeoIntersectLineSegment(line, {c[i], c[(i + 1) % 4]}, &crossing)) AddMeasuredPoint(crossing);
    }
  }
}

std::vector<TEV_ENTITY*> TEV_DIMENSION_ENTITY::GatherOutsidePoints(const std::vector<TEV_ENTITY*>& measured) {
  // Unlinked from every former parent first; those that are measured again are linked anew below,
  // so none is left with a stale or double entry.
  for (TEV_ENTITY* e : measured) e->RemoveChild(this);
  parents.clear();
  detail.clear();
  axis.clear();
  wallTotal.clear();
  total.clear();
  std::vector<TEV_ENTITY*> bodies;
  // When the reference wall is gone, the dimension ends up with no parents and no points. The
  // placement has to come first, because the nearest faces are judged from the base line it sets.
  if (offsetPlacement && !PlaceByReferenceWall()) return bodies;
  Gathering g(*this);
  // Columns go before the walls: FaceSegment asks ColumnParentAt, which searches the parents added
  // so far, and g.columns must be set by then.
  for (TEV_ENTITY* e : measured)
    if (e->typeCode == TEV_TYPE_COLUMN) AddParent(e, true), g.NoteNodes(*e), g.columns = true, bodies.push_back(e);
  for (TEV_ENTITY* e : measured) {
    auto* wall = DimIsWallLike(*e) ? dynamic_cast<TEV_WALL_ENTITY*>(e) : nullptr;
    if (!wall) continue;
    AddWallFacePoints(g, *wall);
    // Read before the wall's own nodes are noted, or both its ends would count as shared.
    bool shared[2] = {g.Met(wall->nodeIds[0]), g.Met(wall->nodeIds[1])};
    AddParent(wall, true);
    g.NoteNodes(*wall);
    g.walls.push_back(wall);
    bodies.push_back(wall);
    // At a node met before, an aligned neighbour may have left the same face point; it is taken
    // out so that the two walls measure as one length.
    for (int end = 0; end < 2; ++end)
      if (shared[end]) RemoveJointPoints(g, *wall, end);
  }
  if (RowOn(TEV_DIM_ROW_WALL_TOTAL)) {
    GetRowLine(TEV_DIM_ROW_DETAIL);
    GetRowSegments(TEV_DIM_ROW_DETAIL);
    // Copied at this moment, while the list holds wall face ends and no jambs or column corners
    // yet. Sorting comes first because the copy keeps the order.
    wallTotal = detail;
  }
  // Needed for the axis row as well, as AddOpeningPoints fills both lists.
  if (RowOn(TEV_DIM_ROW_DETAIL) || RowOn(TEV_DIM_ROW_AXIS))
    for (const TEV_WALL_ENTITY* wall : g.walls) AddOpeningPoints(*wall);
  for (TEV_ENTITY* e : measured)
    if (e->typeCode == TEV_TYPE_COLUMN)
      for (int i = 0; i < e->PointCount(); ++i) AddMeasuredPoint({e->X[i], e->Y[i]});
  if (RowOn(TEV_DIM_ROW_AXIS)) {
    GetRowLine(TEV_DIM_ROW_DETAIL);
    GetRowSegments(TEV_DIM_ROW_DETAIL);
    // The axis row is closed by the outermost detail points, which is why the detail list is
    // sorted just before.
    if (!detail.empty()) AddAxisPoint(detail.front()), AddAxisPoint(detail.back());
    GetRowLine(TEV_DIM_ROW_AXIS);
    GetRowSegments(TEV_DIM_ROW_AXIS);
  }
  if (RowOn(TEV_DIM_ROW_TOTAL)) {
    GetRowLine(TEV_DIM_ROW_DETAIL);
    GetRowSegments(TEV_DIM_ROW_DETAIL);
    // A single point has no length to measure, so the total row then stays empty.
    if (detail.size() >= 2) total = {detail.front(), detail.back()};
  }
  // With offset placement, textSide is an input that decided where the line was put, so it must
  // not be derived from the points.
  if (!offsetPlacement) UpdateTextSide();
  // Without its own row the detail list was a working list. It may be dropped here at the
  // earliest, since the total row and UpdateTextSide above read it.
  if (!RowOn(TEV_DIM_ROW_DETAIL)) {
    detail.clear();
    // With the axis and total rows alone on, the base line takes over the axis row's extent. The
    // detail row being off, GetRowLine fits that row through P0 itself and not one spacing away.
    if (RowOn(TEV_DIM_ROW_AXIS) && !RowOn(TEV_DIM_ROW_WALL_TOTAL) && RowOn(TEV_DIM_ROW_TOTAL)) {
      GetRowLine(TEV_DIM_ROW_AXIS);
      SetPoint(0, X[2], Y[2], Z[0]);
      SetPoint(1, X[3], Y[3], Z[1]);
    }
  }
  return bodies;
}

bool TEV_DIMENSION_ENTITY::NearestWallFace(const TEV_WALL_ENTITY& wall, GeoSegment2* segment, int* face) const {
  // Makes a gathering for the single question; on false the outputs are left untouched.
  return NearestFace(Gathering(*this), wall, segment, face);
}

bool TEV_DIMENSION_ENTITY::NearestFace(const Gathering& g, const TEV_WALL_ENTITY& wall, GeoSegment2* segment,
                                       int* face) {
  double nearest = TEV_FAR_AWAY;
  bool found = false;
  for (TevListNode* n = wall.outline->head; n; n = n->next) {
    const auto* piece = static_cast<const TevSegmentRecord*>(n->item);
    // The outline also holds pieces that belong to neither side, such as those with another
    // colour, and they are not faces to measure.
    if (piece->colour != TEV_SIDE_RIGHT && piece->colour != TEV_SIDE_LEFT) continue;
    GeoSegment2 edge{{piece->x1, piece->y1}, {piece->x2, piece->y2}};
    // Judged by the middle of the piece, so an end that happens to touch the base line does not
    // decide.
    double d = std::fabs(g.Distance(DimMidpoint(edge)));
    // A later piece must be nearer by more than the tolerance, so equal distances keep the first
    // in the outline. The test of found lets the first piece in however far away it is.
    if (found && !GeoTolBelow(d, nearest)) continue;
    nearest = d, *segment = edge, *face = piece->colour, found = true;
  }
  return found;
}

bool TEV_DIMENSION_ENTITY::ColumnParentAt(const TEV_WALL_ENTITY& wall) const {
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = wall.GetNode(end);
    TEV_ENTITY* column = node ? node->FirstColumn() : nullptr;
    // A column standing at the node is not enough; it must be one this dimension measures.
    if (column && std::find(parents.begin(), parents.end(), column->handle) != parents.end()) return true;
  }
  return false;
}

bool TEV_DIMENSION_ENTITY::WallFaceExtent(const TEV_WALL_ENTITY& wall, int face, GeoSegment2* segment) const {
  // The right face is followed in the wall's direction and the left one against it, so first and
  // second are the ends of the wall in the order the face is walked.
  double f = face == TEV_SIDE_RIGHT ? wall.planAngle : wall.planAngle + 180;
  TevNormalizeAngle(&f);
  GeoPoint2 p0{wall.X[0], wall.Y[0]}, p1{wall.X[1], wall.Y[1]};
  GeoPoint2 first = face == TEV_SIDE_RIGHT ? p0 : p1;
  GeoPoint2 second = face == TEV_SIDE_RIGHT ? p1 : p0;
  // The candidate farthest from `from` whose direction lies within 90
  // degrees of `towards`.
  auto farthest = [&wall, face](const GeoPoint2& from, double towards, GeoPoint2* out) {
    double best = -1;
    // After normalizing, the range may pass through zero: towards 30 it runs from 300 to 120.
    double low = towards - 90, high = towards + 90;
    TevNormalizeAngle(&low), TevNormalizeAngle(&high);
    for (TevListNode* n = wall.outline->head; n; n = n->next) {
      const auto* piece = static_cast<const TevSegmentRecord*>(n->item);
      if (piece->colour != face) continue;
      for (GeoPoint2 c : {GeoPoint2{piece->x1, piece->y1}, GeoPoint2{piece->x2, piece->y2}}) {
        double d = GeoDistance2(from, c);
        if (!TevAngleInArc(low, high, TevLineAngle(from.x, from.y, c.x, c.y))) continue;
        // A negative best marks that nothing was found yet, so a corner at distance 0 can still be
        // taken.
        if (best < 0 || GeoTolAbove(d, best)) best = d, *out = c;
      }
    }
    return best >= 0;
  };
  double back = f + 180;
  TevNormalizeAngle(&back);
  // Each end is sought from the opposite end of the wall, which reaches corners beyond the axis.
  // For a wall from (0,0) to (5,0) whose right face runs from (-0.1,-0.1) to (5.1,-0.1), looking
  // back from (5,0) gives the first corner and looking forward from (0,0) the second.
  return farthest(second, back, &segment->p1) && farthest(first, f, &segment->p2);
}

bool TEV_DIMENSION_ENTITY::FaceSegment(Gathering& g, const TEV_WALL_ENTITY& wall, GeoSegment2* segment) const {
  // A wall is asked for its face once when added and again at a joint; the second time it is
  // usually still among the recent ones.
  if (const GeoSegment2* known = g.RecentFace(wall)) {
    *segment = *known;
    return true;
  }
  int face = 0;
  bool found = NearestFace(g, wall, segment, &face);
  if (found) {
    // At a measured column the face runs to its true corners, trimmed or
    // mitred; elsewhere the joined face the wall keeps.
    GeoSegment2 extent{};
    // The extent goes into a segment of its own, because a failed search may have filled one end;
    // the nearest piece then stays as the answer.
    if (g.columns && ColumnParentAt(wall)) {
      if (WallFaceExtent(wall, face, &extent)) *segment = extent;
    } else {
      *segment = face == TEV_SIDE_RIGHT ? wall.rightFace : wall.leftFace;
    }
  }
  g.faces.push_back({&wall, *segment, found});
  return found;
}

void TEV_DIMENSION_ENTITY::AddWallFacePoints(Gathering& g, const TEV_WALL_ENTITY& wall) {
  // A wall at exactly 90 degrees to the dimension contributes nothing; one
  // at 270 gives its nearest face's two ends, which fall on one place.
  double d = std::fabs(wall.planAngle - planAngle);
  while (std::fabs(d - 90) <= kDimVerticalTolerance) d -= 90;
  // A difference of 0 arises for a parallel wall as well as for one reduced from 90, and the
  // second test tells them apart: with the dimension at 0, a wall at 90 is left out and a wall at
  // 0 goes on.
  if (std::fabs(d) <= GEO_EPS && !GeoTolEqual(wall.planAngle, planAngle)) return;
  GeoSegment2 segment{};
  if (!FaceSegment(g, wall, &segment)) return;
  AddMeasuredPoint(segment.p1);
  AddMeasuredPoint(segment.p2);
}

// Two walls from 0 to 4 and 4 to 9 on one line have left the points 0, 4 and 9; both faces end at
// 4, so that point goes and 0 and 9 remain. Of the walls at the node, the first other one with the
// same angle is used.
void TEV_DIMENSION_ENTITY::RemoveJointPoints(Gathering& g, const TEV_WALL_ENTITY& wall, int end) {
  TEV_NODE* node = wall.GetNode(end);
  if (!node || !drawing) return;
  const TEV_WALL_ENTITY* other = nullptr;
  for (int32_t h : node->ListedHandles(TEV_NODE_WALLS)) {
    if (h == wall.handle) continue;
    const TEV_WALL_ENTITY* candidate = g.RecentWall(h);
    if (!candidate) {
      // The angle first: most walls at a node cross this one.
      TEV_ENTITY* e = drawing->GetEntityById(h);
      candidate = e && GeoTolEqual(e->planAngle, wall.planAngle) ? dynamic_cast<TEV_WALL_ENTITY*>(e) : nullptr;
    }
    // The angle is tested again because a wall from the recent list was not yet checked for it.
    if (candidate && GeoTolEqual(candidate->planAngle, wall.planAngle)) {
      other = candidate;
      break;
    }
  }
  if (!other) return;
  GeoSegment2 mine{}, theirs{};
  // Both faces come from FaceSegment, the source of the measured points too, so equal ends can be
  // recognised.
  if (!FaceSegment(g, wall, &mine) || !FaceSegment(g, *other, &theirs)) return;
  // Faces that do not meet, as with walls of unlike thickness, keep both points and the step
  // between them stays measured.
  for (const GeoPoint2& p : {mine.p1, mine.p2})
    if (GeoPointsEqual2(p, theirs.p1) || GeoPointsEqual2(p, theirs.p2)) RemoveMeasuredPoint(p);
}

void TEV_DIMENSION_ENTITY::AddOpeningPoints(const TEV_WALL_ENTITY& wall) {
  GeoSegment2 base{P(0), P(1)};
  for (int i = 0; i < static_cast<int>(wall.children.size()); ++i) {
    // The dimension itself is among the wall's children.
    if (wall.children[i] == handle) continue;
    TEV_ENTITY* child = wall.GetChild(i);
    if (!child || child->typeCode != TEV_TYPE_DIO || child->PointCount() < 2) continue;
    bool along = GeoTolEqual(child->planAngle, planAngle);
    if (!along) {
      // Reduces the difference by quarter turns: 90 ends at 0 and the opening is skipped, 135 ends
      // at 45 and it counts. The limit just under 90 lets a difference short by rounding reduce as
      // well, to a value slightly below 0, hence the absolute value in the test.
      double e = std::fabs(child->planAngle - planAngle);
      while (e >= kDimNinetyBelow) e -= 90;
      // Only this opening is left out: the wall's other openings still
      // count.
      if (std::fabs(e) <= GEO_EPS) continue;
    }
    // Half the thickness as offset centres the band on the opening's own line.
    std::array<GeoPoint2, 4> c = TevThickLineBand({child->X[0], child->Y[0]}, {child->X[1], child->Y[1]},
                                                  child->thickness, child->thickness / 2);
    // The corners run round the band, so 0 and 3 lie on the left side and 1 and 2 on the right,
    // each pair from start to end.
    GeoSegment2 left{c[0], c[3]}, right{c[1], c[2]};
    double dl = std::fabs(GeoPointLineDistance(DimMidpoint(left), base));
    double dr = std::fabs(GeoPointLineDistance(DimMidpoint(right), base));
    // The side nearer to the dimension is measured; equal distances give the right one.
    const GeoSegment2& jambs = GeoTolBelow(dl, dr) ? left : right;
    AddMeasuredPoint(jambs.p1);
    AddMeasuredPoint(jambs.p2);
    // An oblique opening has no axis on the dimension's direction.
    if (along && RowOn(TEV_DIM_ROW_AXIS) && detail.size() >= 2) {
      // The middle of the last two detail points is the axis: jambs at x = 2.0 and 2.9 give 2.45.
      // The references stay valid because AddAxisPoint grows the other list.
      const GeoPoint2& a = detail[detail.size() - 2];
      const GeoPoint2& b = detail.back();
      AddAxisPoint({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
  }
}

bool TEV_DIMENSION_ENTITY::PlaceByReferenceWall() {
  // Null for a missing drawing, for a handle that no longer resolves and for an entity that is not
  // a wall.
  auto* wall = drawing ? dynamic_cast<TEV_WALL_ENTITY*>(drawing->GetEntityById(referenceWall)) : nullptr;
  if (!wall) return false;
  SetPlanAngle(wall->planAngle);
  // Plaster is left out here, so the offset counts from the bare face even when the dimension
  // measures plaster.
  std::array<GeoPoint2, 4> c = DimWallBand(*wall, false);
  GeoPoint2 u = DimRowUnit(wall->planAngle + 90);
  double k = offsetDistance * textSide;
  const GeoPoint2& a = faceKind == TEV_SIDE_LEFT ? c[0] : c[1];
  const GeoPoint2& b = faceKind == TEV_SIDE_LEFT ? c[3] : c[2];
  SetPoint(0, a.x + u.x * k, a.y + u.y * k, Z[0]);
  SetPoint(1, b.x + u.x * k, b.y + u.y * k, Z[1]);
  // Must follow both SetPoint calls. The base line has inherited the wall's direction, and a wall
  // drawn from right to left would otherwise leave it reading backwards.
  NormalizeDirection();
  return true;
}

void TEV_DIMENSION_ENTITY::GetRowLine(int row) {
  // Rows other than the axis row are fitted over the detail list.
  const std::vector<GeoPoint2>& list = row == TEV_DIM_ROW_AXIS ? axis : detail;
  // With no points the line stays where it was, so P2 and P3 may hold old values while the axis
  // list is empty.
  if (list.empty()) return;
  GeoPoint2 u = Unit();
  GeoPoint2 origin = P(0);
  // With the detail row on, the axis row lies one spacing beside the base line; with it off, the
  // axis row takes the base line's place.
  if (row == TEV_DIM_ROW_AXIS && RowOn(TEV_DIM_ROW_DETAIL)) {
    GeoPoint2 across = Across();
    origin = {origin.x + across.x * rowSpacing, origin.y + across.y * rowSpacing};
  }
  // On a vertical line the x values differ by rounding alone, so y decides. Otherwise the
  // normalized direction makes x grow along the line, and low is the starting end.
  bool byY = std::fabs(planAngle - 90) <= kDimVerticalTolerance;
  GeoPoint2 low = DimFootOnLine(list.front(), origin, u), high = low;
  for (const GeoPoint2& p : list) {
    GeoPoint2 q = DimFootOnLine(p, origin, u);
    double v = byY ? q.y : q.x;
    if (GeoTolBelow(v, byY ? low.y : low.x)) low = q;
    if (GeoTolAbove(v, byY ? high.y : high.x)) high = q;
  }
  int first = row == TEV_DIM_ROW_AXIS ? 2 : 0;
  // Feet from x = 1 to 6 with an extension of 0.1 give a line from 0.9 to 6.1. The new ends lie on
  // the same line as before, so fitting again over the same points changes nothing.
  SetPoint(first, low.x - u.x * lineExtension, low.y - u.y * lineExtension, Z[first]);
  SetPoint(first + 1, high.x + u.x * lineExtension, high.y + u.y * lineExtension, Z[first + 1]);
}

// Relies on GetRowLine having just fitted this row, as P0 or P2 must lie at or before the first
// point.
void TEV_DIMENSION_ENTITY::GetRowSegments(int row) {
  if (row == TEV_DIM_ROW_AXIS) SortRow(axis, {P(2), P(3)});
  else SortRow(detail, {P(0), P(1)});
}

void TEV_DIMENSION_ENTITY::SortRow(std::vector<GeoPoint2>& list, const GeoSegment2& line) {
  GeoPoint2 u = Unit();
  // Kept between calls: every update sorts its rows several times.
  thread_local std::vector<double> along;
  along.resize(list.size());
  // These distances have no sign, so a foot before line.p1 would be sorted as if it lay after it.
  for (size_t i = 0; i < list.size(); ++i)
    along[i] = GeoDistance2(DimFootOnLine(list[i], line.p1, u), line.p1);
  // Selection sort: equal distances keep their order.
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    size_t best = i;
    // Comparison with a tolerance is not a strict ordering, since a may equal b and b equal c
    // while a is below c. std::sort requires one; this loop ends whatever the answers are.
    for (size_t j = i + 1; j < list.size(); ++j)
      if (GeoTolBelow(along[j], along[best])) best = j;
    // Moved forward, not swapped, so that the others keep their order.
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(i), list.begin() + static_cast<std::ptrdiff_t>(best),
                list.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    // The distances get the same rotation as the points, or the two lists would no longer match.
    // Distances 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
    std::rotate(along.begin() + static_cast<std::ptrdiff_t>(i), along.begin() + static_cast<std::ptrdiff_t>(best),
                along.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
}
