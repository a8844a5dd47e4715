#pragma once
// Strip lines: an outline filled with parallel lines at given spacings (the
// ribs of ribbed and waffle slabs in their drawing, quantities, sections and
// analysis). Strips are segment records (core/segment_record.h) whose colour
// word holds a mark: 1 for a marked strip, 0 otherwise; their flag word is 0.
#include "core/entity_outline.h"
#include "core/geometry2d.h"
#include "core/list.h"

// Result codes of the strip routines.
enum : int {
  TEV_STRIP_OK = 0,
  TEV_STRIP_BAD_ARGUMENT = 1,  // step not positive, bad line or box, outline below 3 points
  TEV_STRIP_TOO_MANY = 2,      // the steps would need more than TEV_STRIP_MAX_STEPS strips a side
  TEV_STRIP_NO_MEMORY = 80,
};

constexpr int TEV_STRIP_MAX_STEPS = 1000000;

// Appends to the list's tail the pieces of the infinite line inside the
// polygon: nothing when the line misses the box (TevLineMeetsBox);
// otherwise its crossings with the edges, an odd last one dropped, sorted
// (TevSortPoints) and paired first with second, third with fourth, ...
// A line through a polygon point meets both edges there. Returns 0, or 80
// when memory ran out (the pieces appended so far stay).
int TevClipLineInsidePolygon(const GeoLine2& line, const GeoPoint2* polygon, int count,
                             TevList* list, const GeoBox& box, int mark);

// The stop test of the strip stepping: true when the absolute line value at
// every corner of the box ((x1, y1), (x2, y1), (x2, y2), (x1, y2)) exceeds
// the value in previous[4] by more than its tolerance; previous then takes
// the new values.
bool TevClipSegmentToPolygon(const GeoLine2& line, double* previous, const GeoBox& box);

// Empties the list (freeing its records) and fills it with the strips of the
// entity's outline parallel to its direction line lineIndex: on side one at
// c + first, c + first + (stepA + stepB), ... and, with pairs, a second strip
// stepB beyond each; side two mirrors them at c - first, ... Strips are
// numbered -1, -2, ... on side one and 1, 2, ... on side two; those numbered
// markedA or markedB get the mark 1. With nudge, first, stepA and stepB grow
// by 7.6e-6, 7.7e-6 and 7.8e-6 to keep lines off outline points. Each side
// stops once the line has passed every corner of the box.
// Refuses with 1: a negative step, a sum stepA + stepB not above 1e-7,
// steps, line or box values that are not finite, an unknown line or one with
// a zero normal, an outline of fewer than 3 points. Refuses with 2 spacings
// that would need more than TEV_STRIP_MAX_STEPS strips a side. On any
// failure the list is left empty.
int TevStripLines(const TevEntityOutline& entity, int lineIndex, TevList* list, double first,
                  double stepA, double stepB, int markedA, int markedB, bool nudge, bool pairs);
