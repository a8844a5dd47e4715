#pragma once
// The segments of the line hatches: two families of parallel lines
// (parametric hatch) or a style's unit cell tiled over the region (style
// hatch), cut to the region. The families and the tiling reach 1.3 times
// the larger side of the region's box beyond its low corner.
#include <vector>

#include "annotation/hatch_clip.h"
#include "annotation/hatch_style.h"
#include "core/geometry2d.h"

// No hatch is generated from more candidate lines or pattern segments than
// this: a tiny spacing or scale would otherwise hold the program for hours.
constexpr double TEV_HATCH_MAX_CANDIDATES = 4e7;

// The loaded style's lines turned by angle degrees about the origin and
// multiplied by scale (the hatch's scale times the style's default scale).
std::vector<TevHatchPatternLine> TevBuildPatternLines(const std::vector<TevHatchPatternLine>& loaded, double angle,
                                                      double scale);

// One family of lines at angle degrees through the box's low corner and at
// every multiple of spacing on both sides (the line through the corner
// twice). A spacing of zero or less gives none. False, and nothing added,
// when the family would hold more than TEV_HATCH_MAX_CANDIDATES lines.
bool TevGenerateLineFamily(const GeoBox& box, double angle, double spacing, const TevHatchBoundary& boundary,
                           std::vector<GeoSegment2>& out);

// The built lines tiled in cells of size cell, turned by angle degrees
// about the box's low corner. A cell of at most 1e-7 gives nothing. False,
// and nothing added, when the tiling holds more than
// TEV_HATCH_MAX_CANDIDATES segments.
bool TevGenerateStyleTiling(const GeoBox& box, double angle, double cell,
                            const std::vector<TevHatchPatternLine>& built, const TevHatchBoundary& boundary,
                            std::vector<GeoSegment2>& out);
