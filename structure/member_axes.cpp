/*
 * Works out where linear members really begin and end. An axis starts from the middles of the
 * member's end edges, is fixed as one normalised line, and then has its ends moved along that line
 * to the faces of the supports found through the end nodes. Chains are handled as one member by
 * taking the start from the first piece and the end from the last. The other routines answer
 * single questions with the same intersection and projection calls: an outline's chord or extent,
 * the column that holds an end, and the foundation crossing a chain's end.
 */
#include "structure/member_axes.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/entity_outline.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/point_sort.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/member_end_offsets.h"
#include "model/node.h"
#include "structure/beam_entity.h"

namespace {

// At most this many crossings of a chord are kept.
constexpr int TEV_MAX_CHORD_CROSSINGS = 300;

GeoPoint2 Mid(const GeoPoint2& a, const GeoPoint2& b) { return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}; }

GeoPoint2 AxisPoint(const TEV_ENTITY& e, int i) { return {e.X[i], e.Y[i]}; }

bool HasTwoPoints(const TEV_ENTITY& e) { return e.PointCount() >= 2; }

// The member's joined outline point, from the kind that keeps it.
bool OutlinePoint(const TEV_ENTITY& member, int index, GeoPoint2* out) {
  if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&member)) {
    *out = beam->GetOutlinePoint(index);
    return true;
  }
  if (auto* points = dynamic_cast<const TevMemberOutlinePoints*>(&member)) {
    *out = points->OutlinePoint(index);
    return true;
  }
  // The output is still unset here, so callers must test the answer before they use the point.
  return false;
}

// The band from a to b, as corners 0 start left, 1 start right, 2 end
// right, 3 end left.
std::vector<GeoPoint2> Band(const GeoPoint2& a, const GeoPoint2& b, double width, double offset) {
  double xs[4], ys[4];
  TevThickLineCorners(a.x, a.y, b.x, b.y, width, offset, xs, ys);
  return {{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
}

// Panels share the type code of beams, so only the subtype tells them apart.
bool IsPanel(const TEV_ENTITY& e) { return e.typeCode == TEV_TYPE_BEAM && e.Subtype() == TEV_BEAM_SUBTYPE_PANEL; }

std::vector<TEV_ENTITY*> PanelsAt(const TEV_NODE& node) {
  std::vector<TEV_ENTITY*> out;
  for (int32_t handle : node.ListedHandles(TEV_NODE_BEAMS)) {
    TEV_ENTITY* e = node.drawing->GetEntityById(handle);
    if (e && IsPanel(*e)) out.push_back(e);
  }
  return out;
}

// The search starts from the end's own distance to the reference, so the end can only move towards
// it. With the reference at x = 0, the end at 500 and an outline crossed at 400 and 600, the end
// moves to 400.
void EndToNearestCrossing(const std::vector<GeoPoint2>& outline, const GeoLine2& line, GeoPoint2* end,
                          const GeoPoint2& reference) {
  size_t n = outline.size();
  if (n == 0) return;
  bool taken = false;
  double best = GeoDistance2(*end, reference);
  for (size_t i = 0; i < n; ++i) {
    GeoPoint2 at;
    if (!GeoIntersectLineSegment(line, {outline[i], outline[(i + 1) % n]}, &at)) continue;
    double d = GeoDistance2(at, reference);
    if (d < best) {
      best = d;
      *end = at;
      taken = true;
    }
  }
  // This is also false when the line does cross the outline but no crossing lies nearer than the
  // end; the centroid is tried then too.
  if (taken) return;
  GeoBox box{0, 0, 0, 0};
  TevEntityOutline view{outline.data(), static_cast<int>(n), box, nullptr, 0};
  GeoPoint2 foot;
  // Zero means success for both calls. The vertex centre is tried only when the centroid fails,
  // and if both fail the end stays where it is.
  if (TevEntityCentroid(view, &foot.x, &foot.y) != 0 && TevEntityVertexCentre(view, &foot) != 0) return;
  if (TevFootOnLine(line, &foot) && GeoDistance2(foot, reference) < GeoDistance2(*end, reference)) *end = foot;
}

}  // namespace

GeoSegment2 TevMemberCentreLine(const TEV_ENTITY& member) {
  // The zero-length segment makes GeoNormalizedLine fail for callers that go on to build a line
  // from it.
  if (!HasTwoPoints(member)) return {{0, 0}, {0, 0}};
  std::vector<GeoPoint2> c = Band(AxisPoint(member, 0), AxisPoint(member, 1), member.thickness, member.delta);
  return {Mid(c[0], c[1]), Mid(c[2], c[3])};
}

bool TevMemberAxisLine(const TEV_ENTITY& member, GeoLine2* line) {
  if (!HasTwoPoints(member)) return false;
  GeoSegment2 centre = TevMemberCentreLine(member);
  return GeoNormalizedLine(centre.p1, centre.p2, line) == GEO_OK;
}

// For a single member, first and last are the same entity. A panel chain is measured as one band
// from the first piece's start to the last piece's end, with the first piece's thickness and
// offset; other members use their joined outline points.
bool TevClearSpanAxis(const TEV_ENTITY& first, const TEV_ENTITY& last, GeoSegment2* out) {
  if (!HasTwoPoints(first) || !HasTwoPoints(last)) return false;
  GeoPoint2 start, end;
  if (IsPanel(first)) {
    std::vector<GeoPoint2> c = Band(AxisPoint(first, 0), AxisPoint(last, 1), first.thickness, first.delta);
    start = Mid(c[0], c[1]);
    end = Mid(c[2], c[3]);
  } else {
    GeoPoint2 a, b, c, d;
    if (!OutlinePoint(first, 0, &a) || !OutlinePoint(first, 1, &b) || !OutlinePoint(last, 3, &c) ||
        !OutlinePoint(last, 4, &d))
      return false;
    start = Mid(a, b);
    end = Mid(c, d);
  }
  GeoLine2 line;
  // The line is fixed before any cut, so both ends stay on it however often they are moved.
  if (GeoNormalizedLine(start, end, &line) != GEO_OK) return false;
  TEV_NODE* startNode = first.GetNode(0);
  TEV_NODE* endNode = last.GetNode(1);
  // Panels at the nodes cut only members that are not panels themselves; columns cut both.
  if (!IsPanel(first)) {
    if (startNode)
      for (TEV_ENTITY* panel : PanelsAt(*startNode)) TevEndToPanelFace(first, *panel, line, &start, end);
    if (endNode)
      for (TEV_ENTITY* panel : PanelsAt(*endNode)) TevEndToPanelFace(last, *panel, line, &end, start);
  }
  // An end already cut at a panel moves again only if the column brings it still nearer to the
  // other end. The end side is measured from the start as already cut.
  if (TEV_ENTITY* column = startNode ? startNode->FirstColumn() : nullptr)
    TevEndToNearestCrossing(*column, line, &start, end);
  if (TEV_ENTITY* column = endNode ? endNode->FirstColumn() : nullptr)
    TevEndToNearestCrossing(*column, line, &end, start);
  *out = {start, end};
  return true;
}

bool TevMemberAxis(const TEV_ENTITY& member, GeoSegment2* out) { return TevClearSpanAxis(member, member, out); }

bool TevChainAxis(TEV_ENTITY& member, GeoSegment2* out) {
  return TevClearSpanAxis(*TevChainFirst(&member), *TevChainLast(&member), out);
}

double TevMemberAxisLength(const TEV_ENTITY& member) {
  GeoSegment2 axis;
  return TevMemberAxis(member, &axis) ? GeoDistance2(axis.p1, axis.p2) : 0.0;
}

void TevEndToNearestCrossing(const TEV_ENTITY& support, const GeoLine2& line, GeoPoint2* end,
                             const GeoPoint2& reference) {
  EndToNearestCrossing(TevGetEntityPoints(support), line, end, reference);
}

void TevEndToPanelFace(const TEV_ENTITY& member, const TEV_ENTITY& panel, const GeoLine2& line,
                       GeoPoint2* end, const GeoPoint2& reference) {
  if (!HasTwoPoints(member) || !HasTwoPoints(panel)) return;
  // A panel with the same two ends runs along the whole member instead of standing across its end,
  // so it is no support to cut at. Start is compared with start and end with end.
  if (GeoPointsEqual2(AxisPoint(member, 0), AxisPoint(panel, 0)) && GeoPointsEqual2(AxisPoint(member, 1), AxisPoint(panel, 1)))
    return;
  // The panel stands as a column of its band.
  EndToNearestCrossing(Band(AxisPoint(panel, 0), AxisPoint(panel, 1), panel.thickness, panel.delta), line, end, reference);
}

// Unlike the support cuts above, this may also lengthen the axis: the old end takes no part in the
// comparison. For an axis from 0 to 500 with its second end to be moved and crossings at 520 and
// 560, the end goes to 520.
bool TevSnapMemberEndToOutline(const GeoSegment2* segments, int count, GeoSegment2* axis, int endFlag,
                               const GeoPoint2& fallback) {
  GeoLine2 line;
  if (GeoNormalizedLine(axis->p1, axis->p2, &line) != GEO_OK) return false;
  const GeoPoint2& other = endFlag == 0 ? axis->p2 : axis->p1;
  GeoPoint2* moved = endFlag == 0 ? &axis->p1 : &axis->p2;
  bool found = false;
  GeoPoint2 best{0, 0};
  for (int i = 0; i < count; ++i) {
    GeoPoint2 at;
    if (!GeoIntersectLineSegment(line, segments[i], &at)) continue;
    // Until something is found, best is only a placeholder at the origin and must not compete with
    // a real crossing.
    if (!found || GeoDistance2(at, other) < GeoDistance2(best, other)) best = at;
    found = true;
  }
  if (!found) {
    best = fallback;
    // The axis must still hold its old end here, since the fallback is projected on the original
    // segment; the end is written only afterwards.
    TevProjectPointOnSegment(&best, *axis);
  }
  *moved = best;
  return true;
}

bool TevOutlineExtentAlong(const TEV_ENTITY& entity, const GeoSegment2& axis, GeoPoint2* first,
                           GeoPoint2* last) {
  std::vector<GeoPoint2> points = TevGetEntityPoints(entity);
  double dx = axis.p2.x - axis.p1.x, dy = axis.p2.y - axis.p1.y;
  double length = std::hypot(dx, dy);
  // The length divides in the lambda below, so a zero length has to be turned away first.
  if (points.empty() || GeoIsZero(length)) return false;
  // The place along the axis: the x of the point turned into the axis frame.
  auto along = [&](const GeoPoint2& p) { return ((p.x - axis.p1.x) * dx + (p.y - axis.p1.y) * dy) / length; };
  // The results are outline points themselves, not their feet on the axis. For an axis along x and
  // a rectangle from x = 4 to 6, first is a corner at x = 4 and last a corner at x = 6, both
  // possibly off the axis. Strict comparisons keep the earlier of equal points.
  size_t low = 0, high = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    if (along(points[i]) < along(points[low])) low = i;
    if (along(points[i]) > along(points[high])) high = i;
  }
  *first = points[low];
  *last = points[high];
  return true;
}

bool TevOutlineChord(const GeoLine2& line, const TEV_ENTITY& entity, GeoSegment2* chord) {
  std::vector<GeoPoint2> outline = TevGetEntityPoints(entity);
  std::vector<GeoPoint2> crossings;
  size_t n = outline.size();
  for (size_t i = 0; i < n && static_cast<int>(crossings.size()) < TEV_MAX_CHORD_CROSSINGS; ++i) {
    GeoPoint2 at;
    if (GeoIntersectLineSegment(line, {outline[i], outline[(i + 1) % n]}, &at)) crossings.push_back(at);
  }
  // std::unique merges neighbours only, so equal crossings must be sorted side by side first. The
  // sort also brings the outermost crossings to the front and the back.
  TevSortPoints(crossings.data(), static_cast<int>(crossings.size()));
  // A line through a vertex meets both its edges there: one crossing.
  crossings.erase(std::unique(crossings.begin(), crossings.end(), GeoPointsEqual2), crossings.end());
  // Crossings between the outer two are dropped, so on a concave outline the chord runs straight
  // across the notch.
  if (crossings.size() < 2) return false;
  *chord = {crossings.front(), crossings.back()};
  double angle = TevLineAngle(chord->p1.x, chord->p1.y, chord->p2.x, chord->p2.y);
  // Angles are in degrees. A chord from (5, 0) to (0, 0) has angle 180 and is turned to run from
  // (0, 0) to (5, 0); a vertical one at 90 stays, and at 270 it is turned. The limits lie slightly
  // above the round values so that rounding does not flip a vertical chord.
  if (angle > 90.0000091 && angle <= 270.0000271) std::swap(chord->p1, chord->p2);
  return true;
}

int TevEndNodeInColumn(TEV_ENTITY& member, int end) {
  // Here the end offsets are left untouched, whereas a search that finds no column resets them to
  // zero.
  if (end < 0 || end >= member.PointCount() || !member.drawing) return 0;
  GeoPoint2 point = AxisPoint(member, end);
  int node = 0;
  GeoPoint2 offset{0, 0};
  for (TEV_ENTITY* column : TevEntities(member.drawing->Entities())) {
    if (column->typeCode != TEV_TYPE_COLUMN) continue;
    std::vector<GeoPoint2> outline = TevGetEntityPoints(*column);
    TEV_NODE* at = column->GetNode(0);
    if (!at || !TevClassifyPointPolygon(point, outline.data(), static_cast<int>(outline.size()), nullptr)) continue;
    node = at->number;
    // A point at (105, 98) with the column's node at (100, 100) gives the offset (5, -2). The loop
    // does not stop here, so a later column replaces this one.
    offset = {point.x - at->x, point.y - at->y};
  }
  TevSetMemberEndOffset(member, end, offset.x, offset.y);
  return node;
}

TEV_ENTITY* TevFoundationSupportAtEnd(TEV_ENTITY& member, int end) {
  TEV_ENTITY* chainEnd = TevFoundationChainEnd(end, &member);
  TEV_NODE* node = chainEnd && static_cast<int>(chainEnd->nodeIds.size()) > end ? chainEnd->GetNode(end) : nullptr;
  if (!node) return nullptr;
  TEV_ENTITY* best = nullptr;
  // The starting value keeps out foundations that merely continue in the same direction. Above it
  // the largest turn wins: of turns of 0, 30 and 90, the chain at 90 is taken, and of equal turns
  // the first listed.
  double widest = 0.00001;
  for (int32_t handle : node->ListedHandles(TEV_NODE_FOUNDATIONS)) {
    TEV_ENTITY* other = node->drawing->GetEntityById(handle);
    if (!other || other->typeCode != TEV_TYPE_FOUNDATION || other->entityId == chainEnd->entityId) continue;
    TEV_ENTITY* head = TevFoundationChainFirst(other);
    double turn = TevAngleDifference(head->planAngle, chainEnd->planAngle);
    if (turn > widest) {
      widest = turn;
      best = head;
    }
  }
  return best;
}

// Each end starts at the chain's axis point. A column there decides the end; a crossing foundation
// counts only where no column stands.
bool TevFoundationSpan(TEV_ENTITY& first, GeoSegment2* out) {
  TEV_ENTITY* last = TevFoundationChainLast(&first);
  if (!HasTwoPoints(first) || !HasTwoPoints(*last)) return false;
  GeoPoint2 start = AxisPoint(first, 0), end = AxisPoint(*last, 1);
  GeoPoint2 p0, p1, p3, p4;
  GeoLine2 axis;
  if (!OutlinePoint(first, 0, &p0) || !OutlinePoint(first, 1, &p1) || !OutlinePoint(*last, 3, &p3) ||
      !OutlinePoint(*last, 4, &p4) || GeoNormalizedLine(AxisPoint(first, 0), AxisPoint(first, 1), &axis) != GEO_OK)
    return false;
  TEV_NODE* startNode = first.GetNode(0);
  TEV_NODE* endNode = last->GetNode(1);
  TEV_ENTITY* startColumn = startNode ? startNode->FirstColumn() : nullptr;
  TEV_ENTITY* endColumn = endNode ? endNode->FirstColumn() : nullptr;
  // These copies keep the original ends, so that moving the start does not change what the end is
  // measured against.
  const GeoPoint2 spanStart = start, spanEnd = end;
  // The corners lie to the sides of the axis; their feet on it keep the chosen end on the first
  // piece's line.
  for (GeoPoint2* p : {&p0, &p1, &p3, &p4}) TevFootOnLine(axis, p);
  if (!startColumn && TevFoundationSupportAtEnd(first, 0))
    start = GeoDistance2(p1, spanStart) > GeoDistance2(p0, spanEnd) ? p0 : p1;
  if (!endColumn && TevFoundationSupportAtEnd(*last, 1))
    end = GeoDistance2(p4, spanEnd) > GeoDistance2(p3, spanStart) ? p3 : p4;
  GeoSegment2 along{spanStart, spanEnd};
  GeoPoint2 back, ahead;
  // The span takes in the columns, unlike the clear-span axis: the start goes to the farthest
  // point back and the end to the farthest ahead. With columns 50 wide centred on ends at 0 and
  // 1000, it runs from -25 to 1025.
  if (startColumn && TevOutlineExtentAlong(*startColumn, along, &back, &ahead)) start = back;
  if (endColumn && TevOutlineExtentAlong(*endColumn, along, &back, &ahead)) end = ahead;
  *out = {start, end};
  return true;
}
