/*
 * Turns the shears of columns and walls into transverse bars. For a column it takes the larger of
 * the capacity and combined shears in two directions, finds the steel each needs, stores one
 * stirrup choice and then derives the tighter confinement and joint spacings from that choice's
 * diameter. Walls, whether panels or wall-like columns, are first reduced to one length, thickness
 * and shear, so that one routine serves both. The limit flag is settled before the lock is tested,
 * so members with locked bars are still checked. Strengths are scaled by 0.001 to tonnes per cm²,
 * and sides in metres by 100 to cm.
 */
#include "design/column_shear_design.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/load_combinations.h"
#include "core/polygon_offset.h"
#include "design/bar_selection.h"
#include "design/beam_rebar.h"
#include "design/capacity_shear.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/joint_checks.h"
#include "design/materials.h"
#include "design/section_properties.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_quantities.h"

namespace {

TevByteView ColumnSettings(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kColumn);
}
// Walls use their own sub-record but read cover and spacing bounds through the TevColumnDesign
// offsets, so those fields must stay at the same places in both records.
TevByteView WallSettings(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kColumnPanel);
}

// The section's two sides (m): the sizes of a rectangle or circle, the
// rectangle of equal inertias of a polygon at its principal angle.
void Sides(const TEV_COLUMN_ENTITY& column, double* s1, double* s2) {
  *s1 = column.xLength, *s2 = column.yLength;
  // The equivalent sides replace the lengths set above, so every later formula can treat a polygon
  // as a rectangle.
  if (column.columnType == TEV_COLUMN_POLYGON)
    TevEquivalentRectangleSides(TevGetEntityPoints(column), TevColumnPrincipalAngle(column), s1, s2);
}

// Diameter is in mm and spacing in cm, both whole numbers as the bar records store them.
struct StirrupChoice {
  int legs = 0, diameter = 0, spacing = 0;
};

// Looks for a diameter and spacing giving aswPerS (cm²/cm). When the search fails, the smallest
// allowed diameter at the largest spacing is returned, so the caller gets a filled choice either
// way.
StirrupChoice Choose(double aswPerS, int legs, const TevDiameterSet& set, int smallest, int largest) {
  StirrupChoice c;
  c.legs = legs;
  if (!TevChooseStirrups(aswPerS, set, smallest, largest, &c.legs, &c.diameter, &c.spacing)) {
    // The search was handed a pointer to the legs, so the requested number is put back.
    c.legs = legs;
    c.diameter = TevSmallestAllowedDiameter(set);
    c.spacing = largest;
  }
  return c;
}

// Two legs serve a core of up to 20 cm, and each further 20 cm begun adds one. A 60 cm side with 3
// cm cover has a 54 cm core: ceil(2.7 - 1) + 2 = 4 legs.
int StirrupLegs(double sideCm, double cover) {
  return static_cast<int>(std::ceil((sideCm - 2 * cover) * 0.05 - 1)) + 2;
}

}  // namespace

// Works in stages that depend on each other: governing shears, stirrups per direction, the kept
// choice, then the confinement spacing and from it the joint spacing. Direction 0 has its depth
// along s1 and its width along s2; direction 1 swaps them.
void TevDesignColumnShear(const TevCheckStories& scope, TEV_COLUMN_ENTITY& column, bool /*asPanel*/,
                          TevColumnShearReport* report) {
  const TevStructSettings& settings = scope.settings;
  if (report) *report = {};
  double s1 = 0, s2 = 0;
  Sides(column, &s1, &s2);
  const bool quake = TevEarthquakeDesignOn(scope.project);
  // With earthquake design off the capacity shears start at zero, and the load combinations alone
  // decide.
  double v[2] = {quake ? column.designExtreme.capacityShear : 0, quake ? column.designExtreme.secondShear : 0};
  const TevLateralPresence presence = TevFindLateralLoads(scope.project);
  // Combination 0 is left out, as are those whose lateral loads the project does not have.
  for (int n = 1; n < TEV_COMBINATIONS; ++n) {
    if (!TevIsCombinationUsed(presence, n)) continue;
    const TevCombinationFactors f = TevGetCombinationFactors(settings, n);
    const int k = f.lateralCase;
    for (int d = 0; d < 2; ++d) {
      const int row = d == 0 ? 2 : 0;
      // A combination without a valid lateral case adds no lateral share; the test also keeps the
      // column index inside the result table.
      const double lateral = k >= 0 && k < TEV_RESULT_COLUMNS ? f.lateral * column.GetResult(row, k) : 0;
      v[d] = std::max(v[d], std::fabs(f.g * column.GetResult(row, TevLoadCase::kG) +
                                      f.q * column.GetResult(row, TevLoadCase::kQ) + lateral));
    }
  }
  const TevByteView columnSettings = ColumnSettings(settings);
  const double cover = columnSettings.Double(TevColumnDesign::kDesign0);
  const int smallest = columnSettings.Int(TevColumnDesign::kDesign24);
  const TevDiameterSet set = TevDiameterSetAt(columnSettings, TevColumnDesign::kTransverseBars);
  const double fywd = 0.001 * TevColumnStirrupSteelFyd(settings), fywk = 0.001 * TevColumnStirrupSteelFyk(settings);
  const double fctd = 0.001 * TevColumnConcreteFctd(settings), fcd = 0.001 * TevColumnConcreteFcd(settings);
  const double fck = 0.001 * TevColumnConcreteFck(settings);
  const double ac = TevEntityPlanArea(column) * 1e4;
  const double axial = column.designExtreme.axialForce;

  // Cleared once before the loop, so that either direction can raise the flag and the second
  // cannot erase what the first found.
  column.SetStateFlags(TEV_STATE_SHEAR_LIMIT, false);
  // 50 times a side in metres is half that side in cm: a smaller side of 0.30 m allows at most 15
  // cm, and 20 cm is the ceiling for larger columns.
  const int largest = static_cast<int>(
      std::min({static_cast<double>(columnSettings.Int(TevColumnDesign::kDesign28)), 50 * std::min(s1, s2), 20.0}));
  StirrupChoice choice[2];
  for (int d = 0; d < 2; ++d) {
    const double b = 100 * (d == 0 ? s2 : s1), depth = 100 * (d == 0 ? s1 : s2) - cover;
    // The limit uses the whole section without deducting cover, so it is the same for both
    // directions. With fcd 0.13 t/cm² and 30 x 60 cm it is 0.22 * 0.13 * 1800 = 51.48 t.
    if (v[d] > 0.22 * fcd * 100 * s1 * 100 * s2) column.SetStateFlags(TEV_STATE_SHEAR_LIMIT, true);
    const double vcr = 0.65 * fctd * 1000 * b * depth;  // kgf
    double vc = 0.8 * vcr;
    const double capacity = d == 0 ? column.designExtreme.capacityShear : column.designExtreme.secondShear;
    // The concrete share is dropped when the capacity shear makes up at least half of the design
    // shear and the axial force is at most 5 percent of fck times the area; the stirrups then
    // carry everything.
    if (capacity >= 0.5 * v[d] && axial <= 0.05 * fck * ac) vc = 0;
    // vc is in kgf while v is in tonnes, hence the 0.001. Steel without strength or a depth used
    // up by the cover gives zero instead of a division by zero.
    double aswPerS = fywd > 0 && depth > 0 ? (v[d] - 0.001 * vc) / (fywd * depth) : 0;
    // When the concrete carries the whole shear the difference is negative, and the minimum steel
    // for the width takes over.
    aswPerS = std::max({aswPerS, 0.0, fywd > 0 ? 0.3 * fctd / fywd * b : 0.0});
    choice[d] = Choose(aswPerS, StirrupLegs(b, cover), set, smallest, largest);
    if (report) {
      report->shear[d] = v[d], report->vMax[d] = 0.22 * fcd * 100 * s1 * 100 * s2;
      report->vCr[d] = vcr, report->vC[d] = vc, report->aswPerS[d] = aswPerS;
    }
  }
  const auto weight = [](const StirrupChoice& c) { return c.spacing * c.diameter * c.legs; };
  const StirrupChoice& kept = weight(choice[1]) > weight(choice[0]) ? choice[1] : choice[0];
  // Leaving here keeps locked bars untouched. The flag and the shear part of the report are
  // already filled, while the report's ashPerS stays zero.
  if (column.stateFlags & TEV_STATE_REBAR_LOCKED) return;
  TevColumnRebar& bars = column.rebar;
  bars.stirrupDiameter = kept.diameter;
  // The upper bound is raised to the lower one because std::clamp requires ordered bounds; a
  // narrow column can have a largest spacing below the configured smallest.
  bars.stirrupSpacing = std::clamp(kept.spacing, smallest, std::max(smallest, largest));

  // Confinement zones.
  const double phi = kept.diameter;
  std::vector<GeoPoint2> core = TevGetEntityPoints(column);
  // The offset is the cover less the stirrup diameter, in metres: 3 cm and 8 mm give 0.022. An
  // outline of fewer than three points is not offset.
  if (core.size() >= 3) TevOffsetPointPolygon(core.data(), static_cast<int>(core.size()), -(cover * 0.01 - phi * 0.001));
  if (!core.empty()) core.push_back(core.front());  // the area reads a closed ring
  const double ack = std::fabs(GeoPolygonArea(core.data(), static_cast<int>(core.size()))) * 1e4;
  // Without earthquake design the force counts as zero, which leads to the reduced confinement
  // steel below.
  const double n = quake ? axial : 0;
  // Stands for no limit yet. If neither direction needs confinement steel, the clamps below bring
  // it down to the allowed range.
  double sc = 1.7e200;
  for (int d = 0; d < 2; ++d) {
    const double side = d == 0 ? s1 : s2;
    const double bk = 100 * (side - 2 * cover * 0.01 - phi * 0.001);
    double ashPerS = 0;
    if (fywk > 0 && ack > 0)
      ashPerS = std::max(0.3 * bk * (ac / ack - 1) * fck / fywk, 0.075 * bk * fck / fywk);
    // A column loaded below 20 percent of fck times its area needs only two thirds of the
    // confinement steel.
    if (std::fabs(n) < 0.2 * ac * fck) ashPerS *= 2.0 / 3.0;
    const int legs = static_cast<int>(std::ceil(100 * side * 0.05 - 1)) + 2;
    // Spacing is the area of the legs in cm² divided by the steel needed per cm, and the tighter
    // direction wins. Three 8 mm legs have 1.51 cm², so a need of 0.15 cm²/cm gives about 10 cm.
    if (ashPerS > 0) sc = std::min(sc, legs * TEV_DESIGN_PI * (phi / 2) * (phi / 2) * 0.01 / ashPerS);
    if (report) report->ashPerS[d] = ashPerS;
  }
  sc = std::clamp(sc, static_cast<double>(smallest), static_cast<double>(std::max(smallest, largest)));
  sc = std::clamp(sc, 5.0, 10.0);
  // Applied after the 5 to 10 cm range, so it can go below 5 when the smaller side is under 15 cm.
  // A 25 cm side gives 8.33, which rounds to 8.
  sc = std::min(sc, 100 * std::min(s1, s2) / 3);
  sc = std::round(sc);
  bars.confinementSpacing = static_cast<int32_t>(sc);
  const TevStory* story = scope.IndexOf(column.drawing) >= 0
                              ? scope.stories[static_cast<size_t>(scope.IndexOf(column.drawing))].story
                              : nullptr;
  // A weak story or a short column carries the confinement spacing over into the ordinary stirrup
  // spacing, replacing the value stored above.
  if ((story && story->flagBytes[TevStoryFlag::kWeakStory]) || (column.optionFlags & TEV_OPT_SHORTCOL))
    bars.stirrupSpacing = static_cast<int32_t>(sc);

  // The joint zone: wider where beams confine the joint.
  const bool confined = TevIsJointConfined(column, nullptr);
  double sj = confined ? 2.5 * sc : 5.0 / 3.0 * sc;
  sj = std::clamp(sj, static_cast<double>(smallest), static_cast<double>(std::max(smallest, largest)));
  // The fixed ceiling comes last, and the cast then drops the fraction. With wide enough bounds,
  // sc = 5 gives 12.5 and 12 cm when confined, 8.33 and 8 cm otherwise.
  sj = std::min(sj, confined ? 15.0 : 10.0);
  bars.jointSpacing = static_cast<int32_t>(sj);
}

namespace {

// Length and thickness are in metres, the design shear in tonnes.
struct WallSection {
  double lw = 0, t = 0, ve = 0;
};

// A column's larger side becomes the wall's length and its smaller side the thickness. Any other
// member returns false and leaves the output as it was.
bool WallSectionOf(const TEV_ENTITY& member, WallSection* out) {
  if (const TEV_BEAM_ENTITY* panel = TevAsPanel(member)) {
    *out = {TevMemberSpanSize(*panel), panel->thickness, TevPanelDesignShear(*panel)};
    return true;
  }
  if (const auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member)) {
    *out = {std::max(column->xLength, column->yLength), std::min(column->xLength, column->yLength),
            column->designExtreme.capacityShear};
    return true;
  }
  return false;
}

}  // namespace

// Returns 0 for a member that is neither panel nor column. TevDesignPanelShear writes out the same
// minimum for its flag, so the two must be changed together.
double TevPanelShearCapacity(const TevStructSettings& settings, const TEV_ENTITY& member) {
  WallSection w;
  if (!WallSectionOf(member, &w)) return 0;
  const double fcd = 0.001 * TevPanelConcreteFcd(settings), fywd = 0.001 * TevPanelSteelFyd(settings);
  const double ac = 100 * w.t * (100 * w.lw - WallSettings(settings).Double(TevColumnDesign::kDesign0));
  return std::min(0.22 * fcd * ac, ac * (0.65 * fcd + 0.0025 * fywd));
}

void TevDesignPanelShear(const TevStructSettings& settings, TEV_ENTITY& member) {
  WallSection w;
  if (!WallSectionOf(member, &w)) return;
  const TevByteView wallSettings = WallSettings(settings);
  const double bw = 100 * w.t, d = 100 * w.lw - wallSettings.Double(TevColumnDesign::kDesign0);
  const double fywd = 0.001 * TevPanelSteelFyd(settings);
  const double fctd = 0.001 * TevPanelConcreteFctd(settings), fcd = 0.001 * TevPanelConcreteFcd(settings);
  if (w.ve > std::min(0.22 * fcd * bw * d, bw * d * (0.65 * fcd + 0.0025 * fywd)))
    member.SetStateFlags(TEV_STATE_SHEAR_LIMIT, true);
  double aswPerS = 0;
  if (fywd > 0 && d > 0) aswPerS = std::max({w.ve / (d * fywd), 0.0, 0.3 * fctd / fywd * 0.001 * bw});
  const int smallest = wallSettings.Int(TevColumnDesign::kDesign24);
  const int largest = std::min(wallSettings.Int(TevColumnDesign::kDesign28), 25);
  const StirrupChoice c =
      Choose(aswPerS, 2, TevDiameterSetAt(wallSettings, TevColumnPanelDesign::kBars1), smallest, largest);
  // The limit flag above has been dealt with already; the lock protects only the bars.
  if (member.stateFlags & TEV_STATE_REBAR_LOCKED) return;
  if (auto* panel = TevAsPanel(member)) {
    panel->rebar.spanTop.diameter = c.diameter;
    // For panels the count field holds the spacing of the web bars in cm, not a number of bars.
    panel->rebar.spanTop.count = c.spacing;
  } else if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&member)) {
    column->rebar.stirrupDiameter = c.diameter;
    column->rebar.stirrupSpacing = c.spacing;
  }
}
