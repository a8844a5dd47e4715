/*
 * Holds the geometric decisions of column placement apart from the mode that makes them happen.
 * Axis choice and snapping work on plan angles in degrees and normalize them first; the offset and
 * growth rules work on lengths in metres. Apart from the growth rule, which sets flags on the
 * column it is given, the functions only return values and keep no state.
 */
#include "structure/column_draw_rules.h"

#include <cmath>

#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "model/entity.h"
#include "structure/column_entity.h"

namespace {

constexpr double kColumnSnapDegrees = 15;

double ColumnAxisNormalized(double angle) {
  TevNormalizeAngle(&angle);
  return angle;
}

// Just under 90, so that a vertical axis with rounding error does not count as first quadrant.
constexpr double kColumnAxisBelow90 = 89.9999909;

bool ColumnAxisInFirstQuadrant(double a) { return a > GEO_EPS && a < kColumnAxisBelow90; }
bool ColumnAxisInFourthQuadrant(double a) { return a > GEO_270_ABOVE && a < GEO_360_BELOW; }

}  // namespace

int TevChooseColumnAxis(std::optional<double> first, std::optional<double> second) {
  if (!first && !second) return -1;
  if (!second) return 0;
  if (!first) return 1;
  const double a = ColumnAxisNormalized(*first), b = ColumnAxisNormalized(*second);
  if (std::fabs(a) <= GEO_EPS) return 0;
  if (std::fabs(b) <= GEO_EPS) return 1;
  // Angles of 30 and 60 give 0, 60 and 30 give 1; equal angles give 1.
  if (ColumnAxisInFirstQuadrant(a) || ColumnAxisInFirstQuadrant(b)) return a < b - GeoTol(b) ? 0 : 1;
  // Angles of 280 and 350 give 1, 350 and 280 give 0.
  if (ColumnAxisInFourthQuadrant(a) || ColumnAxisInFourthQuadrant(b)) return b + GeoTol(b) >= a ? 1 : 0;
  return std::fabs(a - 90.0) <= 9.1e-6 ? 1 : 0;
}

double TevSnapColumnAngle(double angle, double a0, double a1) {
  for (double target : {a0, a0 + 180.0, a1, a1 + 180.0}) {
    target = ColumnAxisNormalized(target);
    const double d = std::fabs(angle - target);
    // The second test works across zero: 355 against 0 differs by 355, and 360 - 355 = 5 snaps.
    // With axes at 0 and 10, an angle of 12 goes to 0 and then on to 10.
    if (d < kColumnSnapDegrees || 360.0 - d < kColumnSnapDegrees) angle = target;
  }
  return angle;
}

double TevColumnOffsetAfterResize(double offset, double d, bool offsetSideGrows, bool otherSideGrows) {
  if (offsetSideGrows && otherSideGrows) return offset + d * 0.5;
  if (offsetSideGrows) return offset + d;
  return offset;
}

void TevColumnGrowthFromOffsets(TEV_COLUMN_ENTITY& column) {
  auto grow = [&column](int32_t plus, int32_t minus, bool plusOn) {
    column.SetOptionFlags(plus, plusOn);
    column.SetOptionFlags(minus, !plusOn);
  };
  // DELTAX measures to the left edge, DELTAY to the top one.
  // A side of no length has the edge on the node last.
  if (GeoTolEqual(column.deltaX, column.xLength)) grow(TEV_OPT_COL_PX_ENABLED, TEV_OPT_COL_NX_ENABLED, false);
  if (GeoIsZero(column.deltaX)) grow(TEV_OPT_COL_PX_ENABLED, TEV_OPT_COL_NX_ENABLED, true);
  if (GeoTolEqual(column.deltaY, column.yLength)) grow(TEV_OPT_COL_PY_ENABLED, TEV_OPT_COL_NY_ENABLED, true);
  if (GeoIsZero(column.deltaY)) grow(TEV_OPT_COL_PY_ENABLED, TEV_OPT_COL_NY_ENABLED, false);
}

std::string TevColumnSizeText(double metres) { return TevFormatTrimmed(metres * 100.0, "%f"); }

std::vector<std::string> TevColumnSizeChoices() {
  std::vector<std::string> choices;
  for (int cm = 20; cm <= 95; cm += 5) choices.push_back(std::to_string(cm));
  return choices;
}
