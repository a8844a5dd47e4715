#pragma once
// The geometry of the ribs of ribbed and waffle slabs that the rib
// analyses and the rib design share: the rib axes laid over a slab
// (elements/slab_rib_axes.h), the orientation of a rib, the beam that
// carries a rib end and where the rib meets that beam's axis.
#include "core/geometry2d.h"
#include "elements/slab_rib_axes.h"

class TEV_ENTITY;
class TEV_SLAB_ENTITY;

// Points equal within 1e-7 absolute plus relative in x and y, the
// coordinates taken about a local origin (GeoLocalOrigin).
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
