#pragma once
// The corner of two lines that the chamfer and the fillet both build: each
// line brought to the point where the two meet (the crossing, else where
// their lines meet, the nearer end lengthened) and kept on the side of its
// pick. Then the chamfer cuts both back from the corner by its distances,
// and the fillet of two lines cuts them to the tangent points of an arc of
// the radius, its centre on the corner's bisector. Plain geometry: the
// modes make the entities (tools/chamfer_mode.h, tools/fillet_mode.h).
#include "core/geometry2d.h"

// Brings the two pieces to their corner in place: each ordered to point
// right or straight up, lengthened to the corner at its nearer end, then
// cut there to the part holding its pick (the pick projected onto its
// line by the caller; a pick at the corner keeps the part towards the
// first end when that has length). Each kept piece runs from the corner to
// its far end. False for parallel pieces and when the second piece ends up
// a single point.
bool TevMakeCorner(GeoSegment2* first, GeoSegment2* second, const GeoPoint2& firstPick,
                   const GeoPoint2& secondPick, GeoPoint2* corner);

enum class TevChamferOutcome {
  Made,
  Parallel,  // the prompt "Çizgiler paralel."
  TooLong,   // a distance not shorter than its piece: "Chamfer uzaklığı çizgiden uzun."
};
// The chamfer of two lines: the pieces they become (from the chamfer
// point to the far end) and the ends of the chamfer line, which is made
// only when they differ.
struct TevChamfer {
  GeoSegment2 first{}, second{};
  GeoPoint2 firstPoint{}, secondPoint{};
};
TevChamferOutcome TevChamferLines(const GeoSegment2& first, const GeoSegment2& second, GeoPoint2 firstPick,
                                  GeoPoint2 secondPick, double firstDistance, double secondDistance,
                                  TevChamfer* out);

// Radii at most this are no arc: the objects only meet.
constexpr double TEV_FILLET_NO_RADIUS = 1e-7;

enum class TevLineFilletOutcome {
  Made,
  Parallel,   // ends without a word
  NoFit,      // the arc does not touch both kept parts: "Fillet yarıçapı ile uygun birleştirim yapılamadı."
  Consumed,   // a kept part would shrink to a point: ends without a word
};
// The fillet of two lines: the lines they become, each ordered to point
// right or straight up with the corner end moved to its tangent point, and
// the arc (degrees, counter-clockwise the short way, hasArc false for a
// radius of at most TEV_FILLET_NO_RADIUS, where the lines meet at the
// corner and run on to their far ends).
struct TevLineFillet {
  GeoSegment2 first{}, second{};
  bool hasArc = false;
  GeoArc arc{};
};
TevLineFilletOutcome TevFilletLines(const GeoSegment2& first, const GeoSegment2& second, GeoPoint2 firstPick,
                                    GeoPoint2 secondPick, double radius, TevLineFillet* out);
