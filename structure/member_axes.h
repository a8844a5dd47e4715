#pragma once
// The geometry the structural part shares about linear members (beams,
// panels, tie beams, continuous foundations) and their supports (columns,
// panels taken as columns, crossing foundations): centre lines, clear-span
// axes from support face to support face, the span of a foundation chain,
// an outline's extent along an axis and its chord along a line, and the
// end of a member lying in a column. A member of no length has no axis:
// the routines that need one answer false and leave their outputs alone.
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;

// The corner and axis points of a member's joined outline: 0 left at the
// start, 1 right at the start, 2 the start, 3 left at the end, 4 right at
// the end, 5 the end. Continuous foundations offer theirs through this.
class TevMemberOutlinePoints {
 public:
  virtual ~TevMemberOutlinePoints() = default;
  virtual GeoPoint2 OutlinePoint(int index) const = 0;
};

// From the middle of the band's start edge to the middle of its end edge
// (points 0 and 1, THICKNESS, DELTA).
GeoSegment2 TevMemberCentreLine(const TEV_ENTITY& member);
// The normalised line through the centre line; false for no length.
bool TevMemberAxisLine(const TEV_ENTITY& member, GeoLine2* line);
// The axis of the chain from first to last, cut at the faces of the
// columns and panels standing at its two end nodes. False for a member
// that gives no outline points or a chain of no length.
bool TevClearSpanAxis(const TEV_ENTITY& first, const TEV_ENTITY& last, GeoSegment2* out);
bool TevMemberAxis(const TEV_ENTITY& member, GeoSegment2* out);
// The same for the member's whole chain of collinear pieces.
bool TevChainAxis(TEV_ENTITY& member, GeoSegment2* out);
// The length of TevMemberAxis, 0 without an axis.
double TevMemberAxisLength(const TEV_ENTITY& member);

// Moves the end to the crossing of the line with the support's outline
// nearest the reference point, when that is strictly nearer than the end;
// failing a crossing, to the foot of the outline's centroid on the line
// when that is nearer.
void TevEndToNearestCrossing(const TEV_ENTITY& support, const GeoLine2& line, GeoPoint2* end,
                             const GeoPoint2& reference);
// The same against a panel's band, unless the member and the panel share
// both ends.
void TevEndToPanelFace(const TEV_ENTITY& member, const TEV_ENTITY& panel, const GeoLine2& line,
                       GeoPoint2* end, const GeoPoint2& reference);
// Moves one end of the axis (endFlag 0 its first point, 1 its second) to
// the crossing of its line with the segments nearest the other end; with
// no crossing, to the foot of the fallback point on the axis segment.
// False, the axis unchanged, for an axis of no length.
bool TevSnapMemberEndToOutline(const GeoSegment2* segments, int count, GeoSegment2* axis, int endFlag,
                               const GeoPoint2& fallback);
// The outline points lying farthest back and farthest ahead along the axis
// A-B (the first of ties); false without outline points or axis length.
bool TevOutlineExtentAlong(const TEV_ENTITY& entity, const GeoSegment2& axis, GeoPoint2* first,
                           GeoPoint2* last);
// The chord of the entity's outline along the line: true when the line
// crosses it at two distinct points at least; the chord then runs from the
// first to the last crossing, pointing into the right half-plane.
bool TevOutlineChord(const GeoLine2& line, const TEV_ENTITY& entity, GeoSegment2* chord);
// The node number of the column of the member's drawing whose outline holds
// the member's point end (the last such column), or 0; the end's offsets
// become the point less that node's position, (0, 0) without a column.
int TevEndNodeInColumn(TEV_ENTITY& member, int end);

// The first member of the crossing foundation chain at that end of the
// member's chain (0 start, 1 end), or null.
TEV_ENTITY* TevFoundationSupportAtEnd(TEV_ENTITY& member, int end);
// The span of a foundation chain from its first member between its
// supports; false when the kind gives no outline points or no axis.
bool TevFoundationSpan(TEV_ENTITY& first, GeoSegment2* out);
