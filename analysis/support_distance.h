#pragma once
// How far a point of a slab lies from the members that carry it, as the
// slab's analyses measure it: about the slab's own local origin. The
// drawing's tolerances grow with the coordinates (1e-7 of them), so far
// from the plan origin a column's or a beam's own distance would take a
// point half a metre past its side for one on it; about a local origin a
// centimetre stays a centimetre. Near the plan origin the local origin is
// the plan origin itself and the distances are the entities' own.
#include "core/geometry2d.h"

class TEV_ENTITY;
class TEV_SLAB_ENTITY;

// GeoLocalOrigin of the slab's box.
GeoPoint2 TevSlabOrigin(const TEV_SLAB_ENTITY& slab);

// The support's distance to the point with both taken about origin, for
// the kinds that carry slabs (beams and slab edges, columns, foundations
// and raft edges) and the slab holes; any other kind's own DistanceTo.
double TevSupportDistance(TEV_ENTITY& support, const GeoPoint2& at, const GeoPoint2& origin);
