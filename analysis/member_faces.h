#pragma once
// The two sides of a linear member (beam, panel, tie beam, continuous
// foundation): the line of each side face, and the slab that lies beside
// the member on a side. The slab design finds its edges through these.
#include "core/geometry2d.h"

class TEV_ENTITY;

// Sides of a member, looking along its plan angle.
enum : int {
  TEV_MEMBER_SIDE_LEFT = 1,
  TEV_MEMBER_SIDE_RIGHT = 4,
};

// A side face as a normalised line: the line through the member's first two
// points moved by DELTA to the left of its plan angle, or for the right side
// (4) by THICKNESS - DELTA to the right; any other side is the left one.
// False, out unchanged, when the two points coincide.
bool TevMemberFaceLine(const TEV_ENTITY& member, int side, GeoLine2* out);

// Of the member's child slabs, the one whose outline a ray of 10000 m from
// the middle of the member's band meets nearest, the ray pointing to the
// left of the plan angle for side 1 and to the right otherwise; the first
// of equally near ones. Null when the ray meets none.
TEV_ENTITY* TevSlabBesideMember(const TEV_ENTITY& member, int side);
