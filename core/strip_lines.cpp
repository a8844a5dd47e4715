/*
 * Fills an outline with parallel strips by sliding a direction line sideways through its constant
 * term c, first one way, then the other. TevStripLines checks the input and works out an iteration
 * limit for each side; StripSide then alternates between clipping the line against the outline and
 * stepping it on. Clipped pieces go straight to the tail of the caller's list. Both the early skip
 * of a line and the stop test look at the entity's box, so that box has to enclose the outline
 * points.
 */
#include "core/strip_lines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/geo_intersect.h"
#include "core/point_sort.h"
#include "core/segment_clip.h"
#include "core/segment_record.h"

namespace {

void BoxCorners(const GeoBox& box, GeoPoint2 corners[4]) {
  corners[0] = {box.x1, box.y1};
  corners[1] = {box.x2, box.y1};
  corners[2] = {box.x2, box.y2};
  corners[3] = {box.x1, box.y2};
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

struct StripSteps {
  double first, a, b;
  int markedA, markedB;
  bool pairs;
};

// Iterations one side needs until its line has passed every corner of the
// box, with a few to spare; above TEV_STRIP_MAX_STEPS (or not a number) the
// caller refuses. direction +1 moves the line's c up, -1 down.
double SideSteps(const GeoBox& box, const GeoLine2& line, double direction,
                 const StripSteps& steps) {
  GeoPoint2 corners[4];
  BoxCorners(box, corners);
  double ahead = 0.0;  // line-value distance to the farthest corner not yet passed
  for (const GeoPoint2& corner : corners) {
    // Negative while the corner is still ahead of the moving line. For line (0, 1, 0), direction
    // +1, first 1 and corner (0, -10) it is -10 + 1 = -9, so ahead is 9; with steps 2 and 1 the
    // side gets ceil(9 / 3) + 4 = 7 iterations.
    double value = direction * (GeoLineValue(corner, line) + direction * steps.first);
    ahead = std::max(ahead, -value);
  }
  return std::ceil(ahead / (steps.a + steps.b)) + 4.0;
}

// One side of the strips: direction +1 moves the line's c up, -1 down.
int StripSide(const TevEntityOutline& e, GeoLine2 line, double direction, int index,
              const StripSteps& steps, int limit, TevList* list) {
  line.c += direction * steps.first;
  double previous[4];
  GeoPoint2 corners[4];
  BoxCorners(e.box, corners);
  // Measured at the first strip, so that the first stop test compares two positions one full
  // spacing apart.
  for (int i = 0; i < 4; ++i) previous[i] = std::fabs(GeoLineValue(corners[i], line));
  // The stop test alone may never fire when a step is below the tolerance
  // of the line values; the limit ends the side in any case.
  for (int iteration = 0; iteration < limit; ++iteration) {
    int mark = index == steps.markedA || index == steps.markedB ? 1 : 0;
    if (TevClipLineInsidePolygon(line, e.points, e.count, list, e.box, mark) != TEV_STRIP_OK) {
      return TEV_STRIP_NO_MEMORY;
    }
    // Both steps are taken even without pairs, so strips repeat every a + b. With first 1, a 2 and
    // b 0.5 they lie at c + 1, c + 3.5, c + 6; pairs add c + 1.5, c + 4 and so on, with the same
    // mark as their partner.
    line.c += direction * steps.b;
    if (steps.pairs &&
        TevClipLineInsidePolygon(line, e.points, e.count, list, e.box, mark) != TEV_STRIP_OK) {
      return TEV_STRIP_NO_MEMORY;
    }
    line.c += direction * steps.a;
    if (TevClipSegmentToPolygon(line, previous, e.box)) break;
    index += direction > 0 ? -1 : 1;
  }
  return TEV_STRIP_OK;
}

}  // namespace

int TevClipLineInsidePolygon(const GeoLine2& line, const GeoPoint2* polygon, int count,
                             TevList* list, const GeoBox& box, int mark) {
  GeoPoint2 meeting;
  if (!polygon || count < 1 || !TevLineMeetsBox(box, line, &meeting)) return TEV_STRIP_OK;
  std::vector<GeoPoint2> crossings;
  for (int i = 0; i < count; ++i) {
    GeoPoint2 p;
    if (GeoIntersectLineSegment(line, {polygon[i], polygon[(i + 1) % count]}, &p)) {
      crossings.push_back(p);
    }
  }
  // Dropped before the sort, so this is the crossing found last in edge order, not the farthest
  // one along the line.
  if (crossings.size() % 2) crossings.pop_back();
  TevSortPoints(crossings.data(), static_cast<int>(crossings.size()));
  // Sorted crossings alternate between entering and leaving the outline: crossings at x = 0, 3, 5
  // and 9 give the strips 0 to 3 and 5 to 9, leaving the notch between them empty.
  for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
    TevSegmentRecord* strip = TevNewSegmentRecord();
    if (!strip) return TEV_STRIP_NO_MEMORY;
    const GeoPoint2& p = crossings[i];
    const GeoPoint2& q = crossings[i + 1];
    *strip = {p.x, p.y, q.x, q.y, mark, 0};
    if (!ListInsert(list, TEV_LIST_TAIL, strip)) {
      TevFreeSegmentRecord(strip);
      return TEV_STRIP_NO_MEMORY;
    }
  }
  return TEV_STRIP_OK;
}

bool TevClipSegmentToPolygon(const GeoLine2& line, double* previous, const GeoBox& box) {
  GeoPoint2 corners[4];
  BoxCorners(box, corners);
  bool passed = true;
  // No early exit once a corner fails: previous must take all four new values for the next call.
  // While the line is between corners, some distance shrinks; once it is beyond the box and moving
  // away, all of them grow.
  for (int i = 0; i < 4; ++i) {
    double value = std::fabs(GeoLineValue(corners[i], line));
    if (!(value > previous[i] + GeoTol(previous[i]))) passed = false;
    previous[i] = value;
  }
  return passed;
}

int TevStripLines(const TevEntityOutline& entity, int lineIndex, TevList* list, double first,
                  double stepA, double stepB, int markedA, int markedB, bool nudge, bool pairs) {
  TevListFreeSegments(list);
  if (!entity.points || entity.count < 3 || !entity.lines || lineIndex < 0 ||
      lineIndex >= entity.lineCount) {
    return TEV_STRIP_BAD_ARGUMENT;
  }
  const GeoLine2& line = entity.lines[lineIndex];
  const GeoBox& box = entity.box;
  // One step may be zero as long as the sum is not, because the sum is the divisor in SideSteps.
  bool valid =
      AllFinite({first, stepA, stepB, line.a, line.b, line.c, box.x1, box.y1, box.x2, box.y2}) &&
      stepA >= 0 && stepB >= 0 && stepA + stepB > GEO_EPS &&
      GeoLengthSquared2(line.a, line.b) > GEO_EPS;
  if (!valid) return TEV_STRIP_BAD_ARGUMENT;
  if (nudge) {
    first += 7.6e-06;
    stepA += 7.7e-06;
    stepB += 7.8e-06;
  }
  const StripSteps steps{first, stepA, stepB, markedA, markedB, pairs};
  double sideOne = SideSteps(entity.box, line, 1.0, steps);
  double sideTwo = SideSteps(entity.box, line, -1.0, steps);
  // Tested before the casts to int below, since converting a double outside the int range is
  // undefined. The negated form also refuses a NaN.
  if (!(sideOne <= TEV_STRIP_MAX_STEPS) || !(sideTwo <= TEV_STRIP_MAX_STEPS)) {
    return TEV_STRIP_TOO_MANY;
  }
  // StripSide takes the line by value, so the second side starts again from the original c.
  int result = StripSide(entity, line, 1.0, -1, steps, static_cast<int>(sideOne), list);
  if (result == TEV_STRIP_OK) {
    result = StripSide(entity, line, -1.0, 1, steps, static_cast<int>(sideTwo), list);
  }
  if (result != TEV_STRIP_OK) TevListFreeSegments(list);
  return result;
}
