#pragma once
// The section line in the section frame (the model turned so the line runs
// along +x, the viewer looking along +y, z up): its points alternate cuts
// (segments 0, 2, ... along x) and steps (1, 3, ... along y), and every
// segment has its vertical cut plane. The cutter, the corner cut edges and
// the profile test all read it.
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"

struct TevSectionProfile {
  std::vector<GeoPoint2> points;  // x along the line, y the depth
  std::vector<GeoPlane> planes;   // one per segment, unit normal
};

// The profile through the points with the cut plane of each segment: the
// vertical plane through both points at z = 0 and the midpoint at z = 100.
TevSectionProfile TevMakeSectionProfile(std::vector<GeoPoint2> points);

// True when the point lies on the profile or beyond it (deeper in y): the
// first cut segment whose x range holds x strictly decides; at a step the
// shallower of its two neighbouring cuts does; anywhere else false.
bool TevPointOnOrAboveProfile(const TevSectionProfile& profile, const GeoPoint3& p);

// Where the 3D segment a-b meets the cut plane of profile segment j, when
// that point lies on a-b and within the segment's extent (beyond its first
// point and at most its second, in x for a cut and y for a step). With
// interiorOnly the point must also lie strictly inside a-b.
bool TevCutPlaneCrossing(const TevSectionProfile& profile, int j, const GeoPoint3& a, const GeoPoint3& b,
                         GeoPoint3* out, bool interiorOnly = false);

// Whether the plan point lies on the infinite line of profile segment j
// (the same y for a cut, the same x for a step).
bool TevOnProfileLine(const TevSectionProfile& profile, int j, const GeoPoint3& p);

// Whether the plan point lies on profile segment j itself: on its line and
// from its first point to its second, both ends included.
bool TevOnProfileSegment(const TevSectionProfile& profile, int j, const GeoPoint3& p);
