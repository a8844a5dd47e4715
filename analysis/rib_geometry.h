#pragma once
// The geometry of the ribs of ribbed and waffle slabs that the rib
// analyses and the rib design share: the rib axes laid over a slab, the
// orientation of a rib, the beam that carries a rib end and where the rib
// meets that beam's axis.
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TEV_SLAB_ENTITY;

// A rib axis clipped to the slab's outline.
struct TevRibAxis {
  GeoSegment2 segment;
  bool typical = false;
};

// The rib axes of family 0 (along HREF0) or 1 (along HREF1, waffle slabs
// only) at ±(D1 + W/2 + k (D2 + W)) from the family's reference line, each
// piece inside the outline, flagged typical when its line's number is the
// family's typical index (TYPNER1 or TYPNER2 for a ribbed slab; TYPCASY
// for family 0 and TYPCASX for family 1 of a waffle slab). Empty for a
// plain slab or spacings the layout refuses.
std::vector<TevRibAxis> TevRibAxes(TEV_SLAB_ENTITY& slab, int family);
// D1 + W/2, D2 + W and W of the family's ribs, and the rib height.
struct TevRibSpacing {
  double first = 0, step = 0, width = 0, height = 0;
};
TevRibSpacing TevRibSpacingOf(const TEV_SLAB_ENTITY& slab, int family);

// Points equal within 1e-7 absolute plus relative in x and y.
bool TevRibSamePoint(const GeoPoint2& a, const GeoPoint2& b);

// Whether a direction angle (degrees) points into the left half-plane:
// in (90.0000091, 270.0000271].
bool TevRibAngleTurns(double angle);
// The segment with its ends swapped when it points left; true when swapped.
bool TevOrientRib(GeoSegment2* segment);
// The inner line's direction in [0, 360), turned into the right half-plane.
double TevRibDirectionAngle(const GeoSegment2& inner);

// The beam or panel among the slab's parents (in order) nearer than 0.01
// to the inner line's point of that side (0 its start, 1 its end); null
// when none is.
TEV_ENTITY* TevFindRibSideEdge(TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, int side);
bool TevRibSideIsFree(TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, int side);
// Where the rib's line meets the axis of the beam carrying that side; the
// inner end itself without a beam or a crossing.
GeoPoint2 TevRibJointPoint(TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, int side);
