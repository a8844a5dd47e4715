#pragma once
// The rib axes of ribbed and waffle slabs: one line per rib, at the middle
// of its width, clipped to the slab's outline. The slab's weight, the rib
// analyses and the rib design all take their ribs from here, so they count
// the same ribs.
#include <vector>

#include "core/geometry2d.h"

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
std::vector<TevRibAxis> TevRibAxes(const TEV_SLAB_ENTITY& slab, int family);
// D1 + W/2, D2 + W and W of the family's ribs, and the rib height.
struct TevRibSpacing {
  double first = 0, step = 0, width = 0, height = 0;
};
TevRibSpacing TevRibSpacingOf(const TEV_SLAB_ENTITY& slab, int family);
