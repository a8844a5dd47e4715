#pragma once
// Where drawn lines, arcs and circles meet, collected without repeats: as
// they are drawn (the intersection snap, trimming) and with the first curve
// extended beyond its ends (extending). Lines are segments; a circle is the
// centre and radius of a GeoArc; arcs run counter-clockwise from start to
// end. Points are appended to the caller's vector, first found first.
#include <vector>

#include "core/geometry2d.h"

// End angle of a circle taken as an arc from 0 degrees.
constexpr double TEV_CIRCLE_ARC_END = 359.9999;
// End angle of an arc's full circle when it is extended.
constexpr double TEV_EXTENDED_ARC_END = 359.99;

// Appends the point unless an equal one (GeoPointsEqual2) is listed.
void TevAddUniquePoint(const GeoPoint2& point, std::vector<GeoPoint2>& points);

// The points common to two arcs: their circles' points whose direction from
// each centre lies within that arc, ends included. Returns the count (0, 1
// or 2); a single point is p1.
int TevIntersectArcs(const GeoArc& a, const GeoArc& b, GeoPoint2* p1, GeoPoint2* p2, int* count);

// The circle as an arc in degrees from 0 to end.
GeoArc TevCircleAsArc(const GeoArc& circle, double end = TEV_CIRCLE_ARC_END);

// -- as drawn
void TevIntersectLineLine(const GeoSegment2& a, const GeoSegment2& b, std::vector<GeoPoint2>& points);
void TevIntersectLineCircle(const GeoSegment2& line, const GeoArc& circle,
                            std::vector<GeoPoint2>& points);
void TevIntersectLineArc(const GeoSegment2& line, const GeoArc& arc, std::vector<GeoPoint2>& points);
void TevIntersectCircleCircle(const GeoArc& a, const GeoArc& b, std::vector<GeoPoint2>& points);
void TevIntersectCircleArc(const GeoArc& circle, const GeoArc& arc, std::vector<GeoPoint2>& points);
void TevIntersectArcArc(const GeoArc& a, const GeoArc& b, std::vector<GeoPoint2>& points);

// -- the first curve extended: only the points that lie beyond it as drawn
// (outside the box of a line's segment, outside an arc's sweep).
// Both lines are taken as infinite lines.
void TevExtendLineLine(const GeoSegment2& a, const GeoSegment2& b, std::vector<GeoPoint2>& points);
void TevExtendLineCircle(const GeoSegment2& a, const GeoArc& circle, std::vector<GeoPoint2>& points);
void TevExtendLineArc(const GeoSegment2& a, const GeoArc& arc, std::vector<GeoPoint2>& points);
void TevExtendArcLine(const GeoArc& a, const GeoSegment2& b, std::vector<GeoPoint2>& points);
void TevExtendArcCircle(const GeoArc& a, const GeoArc& circle, std::vector<GeoPoint2>& points);
void TevExtendArcArc(const GeoArc& a, const GeoArc& b, std::vector<GeoPoint2>& points);
