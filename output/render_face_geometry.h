#pragma once
// What the renderers work out of a face before they draw it: its plane
// through its first vertices and the axis its outline is projected along.
#include <cstdint>

#include "core/geometry3d.h"

struct TevRenderFace;

// The plane through the first vertex, the second and the first later one
// that makes a triangle with them, with a unit normal in the order of the
// vertices; false when there is no such triangle (fewer than 3 vertices or
// all on one line).
bool TevRenderFacePlane(const TevRenderFace& face, GeoPlane* plane);

// The axis the normal leans on most (0 x, 1 y, 2 z), the one a projection
// of the face drops; near ties keep the earlier axis.
uint8_t TevRenderDominantAxis(const GeoPlane& plane);
