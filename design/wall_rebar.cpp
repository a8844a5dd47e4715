/*
 * Turns the required vertical steel of a wall into bar diameters and counts. The area is clamped
 * and limited, split between the two end zones and the web, and raised to the zone minimums; then
 * each zone takes the smallest allowed diameter whose spacing fits. The two wrappers read the area
 * from a panel's or column's design extreme, which must be filled beforehand, and store the bars
 * in that member's own record. End-zone ties are worked out separately, from thickness and height
 * alone.
 */
#include "design/wall_rebar.h"

#include <algorithm>

#include "design/bar_selection.h"
#include "design/check_stories.h"
#include "design/code_checks.h"
#include "design/critical_height.h"
#include "design/design_helpers.h"
#include "design/panel_column.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

TevByteView WallSettings(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kColumnPanel);
}

}  // namespace

void TevWallZoneMinSteel(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                         const TEV_ENTITY& member, double lw, double t, double* endArea, double* webArea) {
  const TevByteView v = WallSettings(settings);
  // Section area in cm² from metres: a wall of 3 m by 0.25 m gives 7500.
  const double x = lw * t * 10000;
  double r = v.Double(TevColumnPanelDesign::kRatio120);
  if (TevMemberBelowCriticalHeight(settings, stories, member)) r *= 2;
  // Both minimums only raise what the caller passes in, so the areas must hold the computed steel
  // already.
  if (TevIsTallWall(settings, stories, member)) *endArea = std::max(*endArea, r * x);
  *webArea = std::max(*webArea, v.Double(TevColumnPanelDesign::kRatio128) * x);
}

TevWallBars TevDesignWallBars(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                              TEV_ENTITY& member, double area, double lw, double t) {
  const TevByteView v = WallSettings(settings);
  area = std::max(area, 0.0);
  TevWallSteelLimits(settings, member, &area, lw, t);
  const bool tall = TevIsTallWall(settings, stories, member);
  const double share = v.Int(TevColumnPanelDesign::kDesign140) * 0.01;
  // The share is a percentage for both ends together. With 50 cm² and 40 percent each end gets 10
  // and the web keeps 30. The split comes before the minimums, so raising an end zone later takes
  // nothing from the web.
  double endArea = tall ? 0.5 * share * area : 0;
  double webArea = area - 2 * endArea;
  const double lz = TevColumnTransverseLimit(settings, stories, member, lw, t);
  TevWallZoneMinSteel(settings, stories, member, lw, t, &endArea, &webArea);

  const double c = v.Double(TevColumnDesign::kDesign0) * 0.01;
  const double s0 = TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kClearBarSpacing) * 100;
  const double perimeter = 2 * ((t - c) + (lz - 2 * c));
  const double web = lw - 2 * lz;
  const TevDiameterSet endSet = TevDiameterSetAt(v, TevColumnPanelDesign::kBars2);
  const TevDiameterSet webSet = TevDiameterSetAt(v, TevColumnPanelDesign::kBars1);
  const double webMin = v.Double(TevColumnDesign::kDesign32), webMax = v.Double(TevColumnDesign::kDesign40);

  TevWallBars out;
  // Larger diameters need fewer bars and so give wider spacing; going upward, the first that fits
  // is the smallest.
  for (int d = 8; d <= TEV_MAX_BAR_DIAMETER && out.endCount == 0; d += 2) {
    if (!endSet[static_cast<size_t>(d)]) continue;
    // Truncating after adding one rounds up: a ratio of 6.5 gives 7 bars, and an exact 6 also
    // gives 7.
    const int n = static_cast<int>(endArea / TevBarArea(d) + 1);
    if (n > 0 && 100 * perimeter / n >= s0) out.endDiameter = d, out.endCount = n;
  }
  // No diameter kept the clear spacing: the count now follows from the cage perimeter and that
  // spacing, not from endArea.
  if (out.endCount == 0) {
    out.endDiameter = TevSmallestAllowedDiameter(endSet);
    out.endCount = s0 > 0 ? static_cast<int>(perimeter / (0.01 * s0)) + 1 : 0;
  }
  for (int d = 8; d <= TEV_MAX_BAR_DIAMETER && out.webCount == 0; d += 2) {
    if (!webSet[static_cast<size_t>(d)]) continue;
    int n = static_cast<int>(webArea / TevBarArea(d) + 1);
    // Two equal layers need an even count.
    if (n % 2 != 0) ++n;
    if (n <= 2) continue;  // two layers need a spacing between bars
    // Each layer has n/2 bars and n/2 - 1 gaps. A 2 m web with 22 bars gives 400 / 20 = 20 cm.
    const double spacing = 100 * 2 * web / (n - 2);
    if (spacing >= webMin && spacing <= webMax) out.webDiameter = d, out.webCount = n;
  }
  if (out.webCount == 0) {
    out.webDiameter = TevSmallestAllowedDiameter(webSet);
    // Widest spacing allowed: a 2 m web at 25 cm gives 18 + 1 = 19, made even as 20.
    int n = webMax > 0 ? static_cast<int>(2 + 2 * web / (0.01 * webMax)) + 1 : 0;
    if (n % 2 != 0) ++n;
    out.webCount = n;
  }
  // The end loop also runs for a wall that is not tall, with whatever zero area yields, so its
  // result is cleared here.
  if (tall) {
    out.endDiameter = std::max(out.endDiameter, 14);
    out.endCount = std::max(out.endCount, 4);
  } else {
    out.endDiameter = out.endCount = 0;
  }
  return out;
}

void TevDesignPanelWallBars(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                            TEV_BEAM_ENTITY& panel) {
  const TevWallBars bars = TevDesignWallBars(settings, stories, panel, panel.designExtremes[0].value,
                                             TevMemberSpanSize(panel), panel.thickness);
  panel.rebar.spanBottomDiameter = bars.webDiameter;
  panel.rebar.spanBottomCount = bars.webCount;
  panel.rebar.bentBottom.diameter = bars.endDiameter;
  panel.rebar.bentBottom.count = bars.endCount;
}

void TevDesignWallColumnBars(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                             TEV_COLUMN_ENTITY& column) {
  // The longer side is the length, whichever axis the column is drawn along.
  const double lw = std::max(column.xLength, column.yLength), t = std::min(column.xLength, column.yLength);
  const TevWallBars bars = TevDesignWallBars(settings, stories, column, column.designExtreme.value, lw, t);
  column.rebar.diameter1 = bars.webDiameter;
  column.rebar.count1 = bars.webCount;
  column.rebar.diameter2 = bars.endDiameter;
  column.rebar.count2 = bars.endCount;
}

// The spacing is in cm from a thickness in metres. Below the critical height 0.25 m gives 10 and
// 0.15 m gives 7.5; above it they give 20 and 15.
void TevWallEndZoneStirrups(bool tallWall, bool belowCriticalHeight, double thickness, int* diameter,
                            double* spacing) {
  *diameter = 0, *spacing = 0;
  if (!tallWall || !(thickness > 0)) return;
  *diameter = 8;
  *spacing = belowCriticalHeight ? std::min(10.0, 50 * thickness) : std::min(20.0, 100 * thickness);
}

void TevWallEndZoneStirrups(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                            const TEV_ENTITY& member, int* diameter, double* spacing) {
  // Stays 0 for a member that is neither panel nor column, which makes the other overload return
  // zeros.
  double thickness = 0;
  if (const auto* panel = TevAsPanel(member))
    thickness = panel->thickness;
  else if (const auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member))
    thickness = std::min(column->xLength, column->yLength);
  TevWallEndZoneStirrups(TevIsTallWall(settings, stories, member),
                         TevMemberBelowCriticalHeight(settings, stories, member), thickness, diameter, spacing);
}
