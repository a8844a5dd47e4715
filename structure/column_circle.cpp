/*
 * Turns a column entity into a polygon column on a circle, with a point count taken from the
 * settings and clamped to a fixed range.
 */
#include "structure/column_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/byte_block.h"

int TevLimitCirclePoints(int count) {
  return std::clamp(count, TEV_COLUMN_CIRCLE_MIN_POINTS, TEV_COLUMN_CIRCLE_MAX_POINTS);
}

int TevColumnCirclePoints() {
  return TevLimitCirclePoints(TevColumnSettingsView().Int(TevColumnSettings::CirclePoints));
}

void TevMakeCircularColumn(TEV_COLUMN_ENTITY& column, double radius) {
  const int count = TevColumnCirclePoints();
  column.polygon.clear();
  column.polygon.reserve(count);
  // A count of 10 steps 36 degrees and ends at 324; the first point is not repeated.
  for (int i = 0; i < count; ++i) {
    double angle = 2 * std::numbers::pi * i / count;
    column.polygon.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  column.columnType = TEV_COLUMN_POLYGON;
  column.SetOptionFlags(TEV_OPT_CIRCLECOLUMN, true);
  column.BuildOutline();
}
