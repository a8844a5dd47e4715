#pragma once
// A roof's geometry from its eave edges by plane intersection. Every eave
// carries one plane rising inwards at its slope; neighbouring planes meet
// in hips and valleys, planes of edges that are not neighbours in ridges,
// which count only where they lie inside both edges' first faces. Each
// edge ends with its face lines (eave, two hips, ridges) from which the
// outline of its face is traced when 3D geometry is needed.
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"

struct TevRoofLine {
  GeoPoint3 start{0, 0, 0};
  GeoPoint3 end{0, 0, 0};
  bool visible = true;
};

// Line indexes of an edge's face lines.
enum : int {
  TEV_ROOF_EAVE_LINE = 0,
  TEV_ROOF_START_HIP = 1,
  TEV_ROOF_END_HIP = 2,
  TEV_ROOF_FIRST_RIDGE = 3,
};

struct TevRoofEdge {
  // 1 when the two corner lines meet above eave level (a triangle).
  int faceKind = 0;
  TevRoofLine startHipCopy;  // the first face's hips as built, before trimming
  TevRoofLine endHipCopy;
  TevRoofLine eave;  // the footprint segment after the eave offset, z 0
  GeoLine3 startCorner{};
  GeoLine3 endCorner{};
  GeoSegment2 drawn{};  // the segment as drawn, before the offset
  GeoPlane endHipPlane{};
  GeoPlane startHipPlane{};
  // A hip of no plan length stands in no vertical plane: the ridge search
  // passes such a hip by.
  bool endHipPlaneValid = false;
  bool startHipPlaneValid = false;
  GeoPoint3 eaveMid{0, 0, 0};
  double slope = 0;  // degrees from the horizontal
  GeoPlane plane{};  // unit normal
  // An eave of no length, or a slope that gives no plane, has none: the
  // edge then gets no face lines and its neighbours meet it nowhere.
  bool planeValid = false;
  std::vector<TevRoofLine> lines;
  GeoPoint3 slopeReference{0, 0, 0};
};

// A point's place in plan.
inline GeoPoint2 TevRoofPlan(const GeoPoint3& p) { return {p.x, p.y}; }

// The edge with its eave and drawn line on the segment, no face lines.
TevRoofEdge TevMakeRoofEdge(const GeoSegment2& segment, double slope);

// Regenerates every edge from its drawn line, its slope and the eave
// overhang: the face lines are emptied first, so a regenerated roof holds
// them once. Fills corners with the start of every eave line.
void TevGenerateRoof(std::vector<TevRoofEdge>& edges, double offset, std::vector<GeoPoint2>* corners);

// The closed outline of the edge's face, traced along its face lines
// (visible or not); false when the lines do not close into a ring.
bool TevRoofFaceRing(const TevRoofEdge& edge, std::vector<GeoPoint3>* ring);

// The candidate ridge pieces of the points where a ridge line meets the
// hip planes, sorted along the line.
std::vector<GeoSegment3> TevRoofSplitFourPoints(const GeoPoint3 (&p)[4]);
std::vector<GeoSegment3> TevRoofSplitThreePoints(const GeoPoint3 (&p)[3]);
