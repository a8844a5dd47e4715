#pragma once
// Section properties the frame analysis and the design share: a polygon
// section about axes through its centroid turned by an angle, the
// principal angle of a column, and the T-, L- or rectangular section of a
// beam with the slabs beside it. Lengths in metres unless said otherwise.
#include <vector>

#include "core/geometry2d.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;

// Degrees to radians as the design rounds it.
constexpr double TEV_DESIGN_DEGREE = 0.01745329252;

struct TevSectionProps {
  double i1 = 0;  // about the local axis along the angle
  double i2 = 0;  // about the local axis across it
  double area = 0;
};
// About axes through the centroid turned by angle degrees; the points are
// taken clockwise whichever way they run, so the values are positive.
TevSectionProps TevPolygonSectionProps(const std::vector<GeoPoint2>& points, double angle);

// The rectangle b x h with the polygon's inertias at the angle (Ix along
// it, Iy across): h = (144 Ix³ / Iy)^(1/8), b = (144 Iy³ / Ix)^(1/8); both 0
// for a polygon without area.
void TevEquivalentRectangleSides(const std::vector<GeoPoint2>& points, double angle, double* b, double* h);

// The orientation of the column's strong axis, degrees in [0, 360):
// rectangular columns from their sides and plan angle, polygon columns by
// the whole degree of the largest I1 (the plan angle when all are equal),
// circular (any other type) 0. A value in (90.0000091, 270.0000271] turns
// by 180.
double TevColumnPrincipalAngle(const TEV_COLUMN_ENTITY& column);

struct TevTSection {
  double inertia = 0;  // m⁴
  double area = 0;     // m²
  double hf = 0;       // flange thickness, cm
  double beff = 0;     // effective width, cm
};
// The section of the beam (or continuous foundation, whose raft slabs are
// its flanges) with the slabs (type 7) among its children: none
// a rectangle, one an L-beam, two or more a T-beam unless two of them
// stand at different elevations (an L-beam then). bw, span and h in
// metres. The width rule takes the span in metres as it stands:
// beff = min(bw + 12 hf, bw + 12 L) in cm for a T-beam, 6 for an L-beam.
TevTSection TevTBeamSectionProps(const TEV_ENTITY& beam, double bw, double span, double h);
// The effective width (cm) for the beam's own width, length and height;
// the beam's THICKNESS when it comes out 0.
double TevBeamFlangeWidth(const TEV_BEAM_ENTITY& beam);
// The T-beam section with the flange of the given slab.
TevTSection TevTSectionWithSlab(const TEV_ENTITY& slab, double bw, double span, double h);
