#pragma once
// A glyph's contour (platform/font_service.h) as straight lines: lines stay
// as they are, and each quadratic or cubic piece is cut into chords of
// equal parameter steps, as few as keep every point of the curve within the
// tolerance of its chords. The bound comes from the piece's control points
// (a chord strays from its piece by at most an eighth of the step squared
// times the largest second derivative), so no point of the curve is
// measured. Exported texts use it so that a text's outline costs lines in
// proportion to what a reader can see at its height.
#include <functional>

#include "core/geometry2d.h"
#include "platform/font_service.h"

// Where a contour point lands, e.g. scaled and moved to the glyph's pen.
using TevGlyphPlacement = std::function<GeoPoint2(const TevOutlinePoint&)>;
using TevChordSink = std::function<void(const GeoPoint2& p1, const GeoPoint2& p2)>;

// The closed contour's lines and chords in order, placed first, the
// tolerance measured after placing. A run of more than two control points
// is taken as corners.
void TevFlattenContour(const TevOutlineContour& contour, const TevGlyphPlacement& place, double tolerance,
                       const TevChordSink& line);
