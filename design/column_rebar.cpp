/*
 * Turns a column's required steel area into bar diameters and counts. Outlines with corners get
 * one bar per corner plus intermediate bars, circular columns get a single diameter, and a panel
 * is handled through a temporary column. The required area is read from the column's extreme
 * record, so the envelope must have been made first. Where no allowed choice meets the spacing
 * limits, the stored bars are all zero.
 */
#include "design/column_rebar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/polygon_offset.h"
#include "design/bar_selection.h"
#include "design/code_checks.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/panel_column.h"
#include "model/entity_points.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_quantities.h"

namespace {

// Units are mixed: the cover stays in cm, while the spacings are in m like the perimeters they are
// compared with.
struct ColumnBarSettings {
  double cover = 0;                 // cm
  double barSpacingMin = 0, barSpacingMax = 0;  // m
  TevDiameterSet corner{}, intermediate{};
  int diameterDifference = 0;
};

ColumnBarSettings ColumnBarSettingsOf(const TevStructSettings& settings) {
  const TevByteView v = TevStructSubView(settings, TevStructSub::kColumn);
  ColumnBarSettings s;
  s.cover = v.Double(TevColumnDesign::kDesign0);
  s.barSpacingMin = v.Double(TevColumnDesign::kDesign32);
  s.barSpacingMax = v.Double(TevColumnDesign::kDesign40);
  s.corner = TevDiameterSetAt(v, TevColumnDesign::kLongBars1);
  s.intermediate = TevDiameterSetAt(v, TevColumnDesign::kLongBars2);
  s.diameterDifference = TevStructSubView(settings, TevStructSub::kMaterials).Int(TevMaterials::kDiameterDifference);
  return s;
}

}  // namespace

double TevInsetOutlinePerimeter(const TevStructSettings& settings, const TEV_ENTITY& member) {
  std::vector<GeoPoint2> inset = TevGetEntityPoints(member);
  // The cover goes from cm to m and the outline moves inwards. A 0.4 by 0.6 m column with 3 cm
  // cover becomes 0.34 by 0.54 m, a perimeter of 1.76 m.
  TevOffsetPointPolygon(inset.data(), static_cast<int>(inset.size()), -ColumnBarSettingsOf(settings).cover * 0.01);
  double p = 0;
  for (size_t i = 0, n = inset.size(); i < n; ++i) p += GeoDistance2(inset[i], inset[(i + 1) % n]);
  return p;
}

void TevDesignColumnLongitudinalBars(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column,
                                     const TevProject& project) {
  if (column.optionFlags & TEV_OPT_CIRCLECOLUMN) {
    TevDesignCircularColumnBars(settings, column);
    return;
  }
  // Force in kgf and area in cm², to suit a strength in kgf/cm².
  const double nd = std::fabs(TevColumnCombinationForces(settings, project, column).value) * 1000;
  const double ac = TevEntityPlanArea(column) * 1e4;
  const double half = 0.5 * TevColumnConcreteFck(settings) * ac;
  // The bit is set or cleared on each run. With a strength of 200 and 1600 cm² the limit is 160
  // tf; reaching it within rounding already sets the bit.
  column.SetStateFlags(TEV_STATE_HIGH_AXIAL, !(half - 1e-7 * (1 + half) > nd));

  // The limits adjust a local copy, so the extreme record keeps the steel the forces asked for.
  double as = column.designExtreme.value;
  TevColumnSteelLimits(settings, column, &as);
  const ColumnBarSettings s = ColumnBarSettingsOf(settings);
  const double perimeter = TevInsetOutlinePerimeter(settings, column);
  const int u = static_cast<int>(TevGetEntityPoints(column).size());

  // The count starts below any real result, because a surplus in the corners can make the computed
  // number negative.
  int bestCount = -9999, cornerD = 0, sideD = 0;
  bool chosen = false;
  for (int dc = TEV_MAX_BAR_DIAMETER; dc >= 8; dc -= 2) {
    if (!s.corner[static_cast<size_t>(dc)]) continue;
    for (int di = TEV_MAX_BAR_DIAMETER; di >= 8; di -= 2) {
      // The difference between the two diameters is counted in steps of 2 mm: 20 with 14 is 3
      // steps.
      if (!s.intermediate[static_cast<size_t>(di)] || std::abs(dc - di) / 2 > s.diameterDifference) continue;
      // For 30 cm², four corners of 20 mm leave about 17.4 cm²; 16 mm bars give 8.67 + 1, cut to
      // 9, and the parity step below makes that 10.
      int ni = static_cast<int>((as - u * TevBarArea(dc)) / TevBarArea(di) + 1);
      // Intermediate bars number at least half the corners or none: with four corners a single bar
      // is rejected here, before it could be rounded up to two.
      if (!(ni >= u / 2 || ni <= 0)) continue;
      if (ni % 2 != 0 && u % 2 == 0) ++ni;
      if (u + ni <= 0) continue;  // no bars to space
      const double e = perimeter / (u + ni);
      // The pair with the most intermediate bars wins. On a tie the later pair replaces the
      // earlier one, and since diameters run downwards that favours the thinner bars.
      if (e >= s.barSpacingMin && e <= s.barSpacingMax && ni >= bestCount) {
        bestCount = ni, cornerD = dc, sideD = di;
        chosen = true;
      }
    }
  }
  TevColumnRebar& bars = column.rebar;
  bars.diameter1 = chosen ? cornerD : 0;
  bars.count1 = chosen ? u : 0;
  bars.diameter2 = chosen ? sideD : 0;
  // Steel to spare in the corners leaves no intermediate bars, never fewer.
  bars.count2 = chosen ? std::max(bestCount, 0) : 0;
}

void TevDesignCircularColumnBars(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column) {
  double as = column.designExtreme.value;
  TevColumnSteelLimits(settings, column, &as);
  const ColumnBarSettings s = ColumnBarSettingsOf(settings);
  const std::vector<GeoPoint2> points = TevGetEntityPoints(column);
  // The radius is the mean distance of the outline points from their centre, as the circle is held
  // as a polygon.
  double r = 0;
  if (!points.empty()) {
    GeoPoint2 mean{0, 0};
    for (const GeoPoint2& p : points) mean.x += p.x, mean.y += p.y;
    mean.x /= points.size(), mean.y /= points.size();
    for (const GeoPoint2& p : points) r += GeoDistance2(p, mean);
    r /= points.size();
  }
  const double perimeter = 2 * TEV_DESIGN_PI * (r - s.cover * 0.01);
  TevColumnRebar& bars = column.rebar;
  // Cleared first, so that finding no fit leaves no old bars behind.
  bars.diameter1 = bars.count1 = bars.diameter2 = bars.count2 = 0;
  // Diameters run upwards and the first fit ends the search, so the thinnest allowed bar is taken.
  // For 20 cm², 16 mm bars give 9.95 + 1, cut to 10.
  for (int d = 8; d <= TEV_MAX_BAR_DIAMETER; d += 2) {
    if (!s.corner[static_cast<size_t>(d)]) continue;
    const int n = static_cast<int>(as / TevBarArea(d) + 1);
    if (n <= 0) continue;
    const double e = perimeter / n;
    if (e >= s.barSpacingMin && e <= s.barSpacingMax) {
      bars.diameter1 = d, bars.count1 = n;
      return;
    }
  }
}

void TevDesignPanelAsColumnTransverse(const TevStructSettings& settings, TEV_BEAM_ENTITY& panel, double storyHeight,
                                      const TevProject& project) {
  // The column exists only during this call, so the bars chosen for it would be lost without the
  // copy back into the panel at the end.
  TEV_COLUMN_ENTITY column(panel.drawing);
  TevPanelToColumn(panel, &column, storyHeight);
  TevDesignColumnLongitudinalBars(settings, column, project);
  TevMakePanelFromColumn(column, &panel, true);
}
