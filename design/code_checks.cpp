/*
 * Applies minimum and maximum limits to the steel areas of beams, ribs, columns, walls and
 * foundations, and derives stirrup spacing, bent-bar geometry, development lengths and hooks. The
 * area checks largely share one pattern: a ratio from the settings times a concrete area in cm²
 * raises the caller's value in place, and an excess is flagged with TEV_STATE_STEEL_LIMIT,
 * clipped, or both. Dimensions are in metres and bar diameters in millimetres. Some functions
 * clear the flag before testing and others only set it, so the order of calls on one member
 * decides which finding remains.
 */
#include "design/code_checks.h"

#include <algorithm>
#include <cmath>

#include "analysis/rib_geometry.h"
#include "design/beam_supports.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "elements/slab_entity.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/project.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/member_quantities.h"
#include "structure/singular_foundation_entity.h"

namespace {

constexpr int kTieBeamCode = 15;

TevByteView Sub(const TevStructSettings& settings, TevSubRecord sub) { return TevStructSubView(settings, sub); }

void RaiseTo(double minimum, double* area) {
  if (*area < minimum) *area = minimum;
}
void CapAt(double maximum, double* area) {
  if (*area > maximum) *area = maximum;
}

// Beam-layout limits: cover (m), ρ1, ρ2, ρmax.
struct BeamLimits {
  double cover, rho1, rho2, rhoMax;
};
// The settings hold the cover in centimetres, hence the 0.01; the ratios are used as stored.
// Beams, tie beams and ribs share this layout, so sub must name one of those records.
BeamLimits LimitsOf(const TevStructSettings& settings, TevSubRecord sub) {
  const TevByteView v = Sub(settings, sub);
  return {0.01 * v.Double(TevBeamDesign::kDesign0), v.Double(TevBeamDesign::kRatio8),
          v.Double(TevBeamDesign::kRatio16), v.Double(TevBeamDesign::kRatio48)};
}

// The length in metres for a bar of d millimetres. With fyd / fctd = 300 and d = 16, r is 4.8:
// plain steel needs max(0.22 * 4.8, 40 * 0.016) = 1.056 m, other steel 0.12 * 4.8 = 0.576 m. A
// strength of 0 or less gives 0, which callers get as a length and not as an error.
double DevelopmentLength(const TevStructSettings& settings, TevSteelSlot steel, TevConcreteSlot concrete, double d) {
  TEV_CONCRETE_PROPS c;
  TEV_STEEL_PROPS s;
  const int steelClass = TevSteelClassOf(settings, steel);
  TevConcreteClassProps(settings, TevConcreteClassOf(settings, concrete), &c);
  TevSteelClassProps(settings, steelClass, TevConcreteClassOf(settings, concrete), &s);
  if (c.fctd <= 0 || s.fyd <= 0) return 0;
  const double r = s.fyd / c.fctd * d * 0.001;
  return TevIsPlainSteel(steelClass) ? std::max(0.22 * r, 40 * d * 0.001) : 0.12 * r;
}

struct FoundationBases {
  double cover, rho1, rho2, x, xPrime;
};
FoundationBases FoundationBasesOf(const TevStructSettings& settings, const TEV_FOUNDATION_ENTITY& f) {
  const TevByteView v = Sub(settings, TevStructSub::kFoundationBeam);
  FoundationBases out{};
  out.cover = 0.01 * v.Double(TevFoundationBeamDesign::kDesign0);
  out.rho1 = v.Double(TevFoundationBeamDesign::kRatio8);
  out.rho2 = v.Double(TevFoundationBeamDesign::kRatio16);
  out.x = f.thickness * (f.height - out.cover) * 10000;
  // This base also takes the cover off the width; the compression face uses it, while the tension
  // face uses x.
  out.xPrime = (f.thickness - out.cover) * (f.height - out.cover) * 10000;
  return out;
}

}  // namespace

// Steel below rho1 * base is raised by a third, but to no less than rho2 * base and no more than
// rho1 * base. With base 1000, rho1 0.003 and rho2 0.002, an area of 1.0 becomes 2.0, 2.0 becomes
// 2.66, and 2.5 stops at 3.0. An area already at rho1 * base or above is left alone.
void TevApplyRatioRule(double rho1, double rho2, double base, double* area) {
  if (*area < rho1 * base) *area = std::min(rho1 * base, std::max(1.33 * *area, rho2 * base));
}

// Tie beams take their minimum from their own settings, but the upper limit is judged by the beam
// settings for both kinds. The area is not clipped, and the flag is only set, so a mark left by an
// earlier check survives.
void TevTensionFaceMinSteel(const TevStructSettings& settings, TEV_ENTITY& member, int typeCode, double h, double b,
                            double* area) {
  const BeamLimits own = LimitsOf(settings, typeCode == kTieBeamCode ? TevStructSub::kTieBeam : TevStructSub::kBeam);
  const BeamLimits beam = LimitsOf(settings, TevStructSub::kBeam);
  const double x = b * (h - own.cover) * 10000;
  // An area of zero means that no steel was calculated, so the ratio rule is skipped and only the
  // fixed minimum below applies.
  if (std::fabs(*area) > 1e-7) TevApplyRatioRule(own.rho1, own.rho2, x, area);
  RaiseTo(2.26, area);
  const double xb = b * (h - beam.cover) * 10000;
  if (*area > 0.02 * xb || *area > beam.rhoMax * xb) member.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
}

void TevCompressionFaceMinSteel(const TevStructSettings& settings, TEV_ENTITY& member, int typeCode, double h, double b,
                                double* area) {
  const BeamLimits own = LimitsOf(settings, typeCode == kTieBeamCode ? TevStructSub::kTieBeam : TevStructSub::kBeam);
  const BeamLimits beam = LimitsOf(settings, TevStructSub::kBeam);
  // Unlike the tension face, the width is reduced by the cover as well. For b = 0.25, h = 0.50 and
  // a cover of 0.03, the base is 0.22 * 0.47 * 10000 = 1034 cm² against 1175.
  const double x = (b - own.cover) * (h - own.cover) * 10000;
  if (*area > 1e-7) TevApplyRatioRule(own.rho1, own.rho2, x, area);
  RaiseTo(2.26, area);
  if (*area > 0.02 * (b - beam.cover) * (h - beam.cover) * 10000 ||
      *area > beam.rhoMax * b * (h - beam.cover) * 10000)
    member.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
}

// Works on half of the gross section: 0.30 by 0.50 gives x = 750 cm². Both the flag and the area
// are settled here, since an excess is marked and then clipped to the maximum. Clearing the flag
// also wipes marks set earlier on the same member.
void TevTieBeamSteelLimits(const TevStructSettings& settings, double b, double h, double* area, TEV_ENTITY& member) {
  const BeamLimits tie = LimitsOf(settings, TevStructSub::kTieBeam);
  const double x = b * h * 10000 * 0.5;
  RaiseTo(tie.rho2 * x, area);
  member.SetStateFlags(TEV_STATE_STEEL_LIMIT, false);
  if (*area > tie.rhoMax * x) {
    member.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
    *area = tie.rhoMax * x;
  }
}

void TevStirrupSpacingLimits(const TEV_BEAM_ENTITY& beam, double* spacing) {
  *spacing = std::min(*spacing, 0.25 * beam.height);
  const TevBeamRebar& bars = beam.rebar;
  double phi = bars.spanTop.diameter;
  // A diameter of 0 stands for no bars of that kind and must not win the minimum.
  if (bars.spanBottomDiameter != 0 && bars.spanBottomDiameter < phi) phi = bars.spanBottomDiameter;
  if (bars.bentBottom.diameter != 0 && bars.bentBottom.diameter < phi) phi = bars.bentBottom.diameter;
  if (phi != 0) *spacing = std::min(*spacing, 8 * 0.001 * phi);
  *spacing = std::min(*spacing, 0.15);
}

// True when neither node of the chain's first member holds a column or panel. The support minimums
// are skipped for such members. Any piece of the chain may be passed in, as the search goes to the
// first one.
bool TevChainSpan(TEV_ENTITY& member) {
  TEV_ENTITY* first = TevChainFirst(&member);
  for (int end = 0; end < 2; ++end) {
    const TEV_NODE* node = first->GetNode(end);
    if (node && TevNodeHoldsColumnOrPanel(*node, first->drawing)) return false;
  }
  return true;
}

namespace {

void SupportTopMinSteel(const TevStructSettings& settings, int support, double h, double b, double* area,
                        TEV_BEAM_ENTITY& member, const TevProject& project) {
  // A console end gets no support steel from this rule, whatever area the caller brought.
  if (member.optionFlags & (support == 0 ? TEV_OPT_LCONSOLE : TEV_OPT_RCONSOLE)) {
    *area = 0;
    return;
  }
  const BeamLimits beam = LimitsOf(settings, TevStructSub::kBeam);
  const double x = b * (h - beam.cover) * 10000;
  if (!TevChainSpan(member)) {
    RaiseTo(beam.rho1 * x, area);
    const double fyd = TevBeamSteelFyd(settings);
    // Only the first design switch is asked here, not both as in TevEarthquakeDesignOn. The fyd >
    // 0 test guards the division.
    if (project.designSettings[0] == 1 && fyd > 0) RaiseTo(TevBeamConcreteFctd(settings) / fyd * x, area);
  }
  if (*area > 0.02 * x || *area > beam.rhoMax * x) member.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
}

void SupportBottomMinSteel(const TevStructSettings& settings, int support, TEV_BEAM_ENTITY& member, double* area,
                           const TevProject& project) {
  if (member.optionFlags & (support == 0 ? TEV_OPT_LCONSOLE : TEV_OPT_RCONSOLE)) {
    *area = 0;
    return;
  }
  const BeamLimits beam = LimitsOf(settings, TevStructSub::kBeam);
  if (!TevChainSpan(member)) {
    // The bottom minimum is a share of the top steel at the same end, so the top steel has to be
    // settled first. With 8 cm² on top, zones 1 and 2 ask for 4 cm² and the others for 2.4.
    const double top = TevBeamEndSteelArea(settings, member, support, TEV_FACE_TOP);
    const int zone = Sub(settings, TevStructSub::kMaterials).Int(TevMaterials::kSeismicZone);
    const double k = zone == 1 || zone == 2 ? 0.5 : 0.3;
    if (project.designSettings[0] == 1) RaiseTo(k * top, area);
  }
  if (*area > beam.rhoMax * member.thickness * (member.height - beam.cover) * 10000)
    member.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
}

}  // namespace

void TevSupportTopMinSteel0(const TevStructSettings& settings, double h, double b, double* area,
                            TEV_BEAM_ENTITY& member, const TevProject& project) {
  SupportTopMinSteel(settings, 0, h, b, area, member, project);
}
void TevSupportTopMinSteel1(const TevStructSettings& settings, double h, double b, double* area,
                            TEV_BEAM_ENTITY& member, const TevProject& project) {
  SupportTopMinSteel(settings, 1, h, b, area, member, project);
}
void TevSupportBottomMinSteel0(const TevStructSettings& settings, TEV_BEAM_ENTITY& member, double* area,
                               const TevProject& project) {
  SupportBottomMinSteel(settings, 0, member, area, project);
}
void TevSupportBottomMinSteel1(const TevStructSettings& settings, TEV_BEAM_ENTITY& member, double* area,
                               const TevProject& project) {
  SupportBottomMinSteel(settings, 1, member, area, project);
}

// Subtracts both end zones and the two sloped parts from the length of the chain. With 6 m of
// length, end zones of 1 m, a height of 0.50, a cover of 0.03 and a bend of 45 degrees, the run is
// 6 - 2 - 2 * 0.44 = 3.12 m. The result can be negative. The walk goes only towards end 1, so the
// beam should be the first of its chain.
void TevBentBarClearRun(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, double* a0, double* a1, double* run) {
  const double least = 0.5 * beam.height > 0.250000125 ? 0.5 * beam.height : 0.25;
  *a0 = std::max(TevBeamEndZoneLength(settings, beam, 0), least);
  *a1 = std::max(TevBeamEndZoneLength(settings, beam, 1), least);
  double length = 0;
  for (TEV_ENTITY* m = &beam; m; m = TevNextMemberAt(1, m)) {
    length += TevEntityLength(*m);
    if (TevNextMemberAt(1, m) == &beam) break;  // a closed ring of pieces
  }
  const double cover = LimitsOf(settings, TevStructSub::kBeam).cover;
  const double t = std::tan(beam.bentBarAngle * 0.01745329252);
  // A flat bend never rises: it leaves no run.
  const double rise = std::fabs(t) > 1e-9 ? (beam.height - 2 * cover) / t : 1.7e200;
  *run = length - *a0 - *a1 - 2 * rise;
}

// Refuses a beam with another piece before it, so the run is measured once, from the start of the
// chain. The switch chooses between a fixed least run from the settings and half of the chain's
// axis length.
bool TevBentBarsPossible(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam) {
  if (TevNextMemberAt(0, &beam)) return false;
  double a0 = 0, a1 = 0, run = 0;
  TevBentBarClearRun(settings, beam, &a0, &a1, &run);
  const TevByteView m = Sub(settings, TevStructSub::kMaterials);
  if (m.Byte(TevMaterials::kBentBarRunSwitch)) return run > m.Double(TevMaterials::kLeastBentBarRun);
  return run > 0.5 * TevChainAxisLength(beam);
}

namespace code_checks {

// A member beyond an end of the chain takes a fifth of the run; a free end
// takes 0.14285714, as the detail drawings have always drawn it.
void BendPoints(bool beyond0, bool beyond1, double x0, double x1, double length, double* p0, double* p1,
                double* middle) {
  // For a length of 7 with a free end 0 and a member beyond end 1, the shares are 1.0 and 1.4,
  // which leaves 4.6 in the middle.
  const double k0 = beyond0 ? 0.2 : 0.14285714, k1 = beyond1 ? 0.2 : 0.14285714;
  *p0 = x0 + k0 * length;
  *p1 = x1 + k1 * length;
  *middle = length - k0 * length - k1 * length;
}

}  // namespace code_checks

void TevBentBarBendPoints(TEV_BEAM_ENTITY& beam, double x0, double x1, double length, double* p0, double* p1,
                          double* middle) {
  code_checks::BendPoints(TevMemberBeyondChainEnd(0, &beam) != nullptr, TevMemberBeyondChainEnd(1, &beam) != nullptr, x0, x1,
             length, p0, p1, middle);
}

void TevFoundationBentBarBendPoints(TEV_FOUNDATION_ENTITY& foundation, double x0, double x1, double length,
                                    double* p0, double* p1, double* middle) {
  code_checks::BendPoints(TevFoundationBeyondChainEnd(0, &foundation) != nullptr,
             TevFoundationBeyondChainEnd(1, &foundation) != nullptr, x0, x1, length, p0, p1, middle);
}

// Only direct children are looked at; a slab counts when its construction type is anything but 0.
bool TevHasRibbedSlabChild(const TEV_ENTITY& entity) {
  for (int i = 0; i < static_cast<int>(entity.children.size()); ++i)
    if (const auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(entity.GetChild(i));
        slab && slab->typeCode == TEV_TYPE_SLAB && slab->constructionType != 0)
      return true;
  return false;
}

void TevRaiseToTwelve(double* value) {
  if (*value < 12.0) *value = 12.0;
}

// An excess over 2 % is both flagged and clipped here, while the compression face of a rib is
// clipped without a flag. The flag is not cleared beforehand.
void TevRibTensionFaceMinSteel(const TevStructSettings& settings, TEV_ENTITY& slab, double b, double h, double* area) {
  const BeamLimits rib = LimitsOf(settings, TevStructSub::kRib);
  const double x = (b - rib.cover) * (h - rib.cover) * 10000;
  if (std::fabs(*area) > 1e-7) TevApplyRatioRule(rib.rho1, rib.rho2, x, area);
  RaiseTo(1.56, area);
  if (*area > 0.02 * x) {
    slab.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
    *area = 0.02 * x;
  }
}

void TevRibCompressionFaceMinSteel(const TevStructSettings& settings, TEV_ENTITY&, double b, double h, double* area) {
  const BeamLimits rib = LimitsOf(settings, TevStructSub::kRib);
  const double x = (b - rib.cover) * (h - rib.cover) * 10000;
  if (*area > 1e-7) TevApplyRatioRule(rib.rho1, rib.rho2, x, area);
  RaiseTo(1.56, area);
  CapAt(0.02 * x, area);
}

namespace {

// A free side needs no support steel and gets 0. Otherwise the full rho1 minimum applies even to
// an area of zero, without the relief that TevApplyRatioRule gives.
void RibSupportTopMinSteel(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, int side,
                           double b, double h, double* area) {
  if (TevRibSideIsFree(slab, inner, side)) {
    *area = 0;
    return;
  }
  const BeamLimits rib = LimitsOf(settings, TevStructSub::kRib);
  const double x = (b - rib.cover) * (h - rib.cover) * 10000;
  RaiseTo(rib.rho1 * x, area);
  CapAt(0.02 * x, area);
}

}  // namespace

void TevRibSupportTopMinSteel0(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, const GeoSegment2& inner,
                               double b, double h, double* area) {
  RibSupportTopMinSteel(settings, slab, inner, 0, b, h, area);
}

void TevRibSupportTopMinSteel1(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, const GeoSegment2& inner,
                               double b, double h, double* area) {
  RibSupportTopMinSteel(settings, slab, inner, 1, b, h, area);
}

void TevRibSupportBottomSteel(TEV_SLAB_ENTITY&, const GeoSegment2&, double, double, double*) {}

// A 0.30 by 0.50 column has 1500 cm², so a ratio of 0.01 asks for 15 cm². The flag is cleared and
// set anew by the maximum ratio, and the area is not clipped. The floor of 8 cm² comes after that
// test and so does not influence the flag.
void TevColumnSteelLimits(const TevStructSettings& settings, TEV_ENTITY& member, double* area) {
  const TevByteView v = Sub(settings, TevStructSub::kColumn);
  const double ac = TevEntityPlanArea(member) * 10000;
  RaiseTo(v.Double(TevColumnDesign::kMinLongRatio) * ac, area);
  member.SetStateFlags(TEV_STATE_STEEL_LIMIT, false);
  if (*area > v.Double(TevColumnDesign::kRatio16) * ac) member.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
  RaiseTo(8.0, area);
}

// The same minimum as in TevColumnSteelLimits without touching the member: 0.25 by 0.25 at a ratio
// of 0.01 gives 6.25, so 8 is returned.
double TevColumnMinSteel(const TevStructSettings& settings, const TEV_ENTITY& member) {
  const double ratio = Sub(settings, TevStructSub::kColumn).Double(TevColumnDesign::kMinLongRatio);
  return std::max(ratio * TevEntityPlanArea(member) * 10000, 8.0);
}

// Follows the column rule on the wall's length times thickness, but with no fixed floor in cm².
// The previous flag is overwritten.
void TevWallSteelLimits(const TevStructSettings& settings, TEV_ENTITY& member, double* area, double lw, double t) {
  const TevByteView v = Sub(settings, TevStructSub::kColumnPanel);
  const double x = lw * t * 10000;
  RaiseTo(v.Double(TevColumnDesign::kMinLongRatio) * x, area);
  member.SetStateFlags(TEV_STATE_STEEL_LIMIT, false);
  if (*area > v.Double(TevColumnDesign::kRatio16) * x) member.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
}

// Steel for a strip 100 cm wide. The height is turned into centimetres before the setting, already
// in that unit, is taken off: 0.60 m less 5 cm at a ratio of 0.002 gives 100 * 55 * 0.002 = 11
// cm².
void TevFootingMinSteel(const TevStructSettings& settings, const TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                        double* area) {
  const TevByteView v = Sub(settings, TevStructSub::kFooting);
  RaiseTo(100 * (100 * footing.heightAtColumn - v.Double(TevFootingDesign::kDesign0)) *
              v.Double(TevFootingDesign::kRatio8),
          area);
}

void TevFoundationMinSteel(const TevStructSettings& settings, const TEV_FOUNDATION_ENTITY& foundation, double* area) {
  const FoundationBases f = FoundationBasesOf(settings, foundation);
  // Has to be noted before the span bars raise the area; afterwards a zero would look like
  // calculated steel and the ratio rule would be applied to it.
  const bool given = std::fabs(*area) > 1e-7;
  const TevBeamRebar& bars = foundation.rebar.beam;
  const double spanBars = bars.spanBottomCount * TevBarArea(bars.spanBottomDiameter) +
                          bars.bentBottom.count * TevBarArea(bars.bentBottom.diameter);
  RaiseTo(0.25 * spanBars, area);
  if (given) TevApplyRatioRule(f.rho1, f.rho2, f.x, area);
  RaiseTo(2.26, area);
  CapAt(0.02 * f.x, area);
}

void TevFoundationCompressionFaceSteel(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation,
                                       double* area) {
  const FoundationBases f = FoundationBasesOf(settings, foundation);
  const bool given = *area > 1e-7;
  if (given) TevApplyRatioRule(f.rho1, f.rho2, f.xPrime, area);
  // The flag is written both ways, so a repeated call with a calculated area takes an old mark
  // away. It rests on the incoming area, not on the raised one.
  foundation.SetStateFlags(TEV_STATE_NEGLIGIBLE_COMPRESSION, !given);
  RaiseTo(4.52, area);
  CapAt(0.02 * f.xPrime, area);
}

void TevFoundationTopSupportSteel0(const TEV_FOUNDATION_ENTITY& foundation, double* area) {
  if (foundation.optionFlags & TEV_OPT_LCONSOLE) *area = 0;
}

void TevFoundationTopSupportSteel1(const TEV_FOUNDATION_ENTITY& foundation, double* area) {
  if (foundation.optionFlags & TEV_OPT_RCONSOLE) *area = 0;
}

void TevFoundationFootingMinSteel(const TevStructSettings& settings, const TEV_FOUNDATION_ENTITY& foundation,
                                  double* area) {
  const TevByteView v = Sub(settings, TevStructSub::kFoundationBeam);
  // The depth is the mean of the two heights: 0.30 and 0.50 count as 40 cm before the deduction,
  // again for a strip 100 cm wide.
  RaiseTo(100 * (100 * (foundation.upperH1 + foundation.underH1) * 0.5 - v.Double(TevFoundationBeamDesign::kDesign0)) *
              v.Double(TevFoundationBeamDesign::kRatio56),
          area);
}

bool TevIsPlainSteel(int steelClass) { return steelClass == TEV_STEEL_PLAIN; }

double TevColumnDevelopmentLength(const TevStructSettings& settings, double d) {
  return DevelopmentLength(settings, TEV_STEEL_COLUMN_BARS, TEV_CONCRETE_COLUMNS, d);
}
double TevBeamDevelopmentLength(const TevStructSettings& settings, double d) {
  return DevelopmentLength(settings, TEV_STEEL_BEAM_BARS, TEV_CONCRETE_BEAMS, d);
}
double TevFoundationDevelopmentLength(const TevStructSettings& settings, double d) {
  return DevelopmentLength(settings, TEV_STEEL_FOUNDATION_BARS, TEV_CONCRETE_FOUNDATIONS, d);
}

// The part of the anchorage that the support width b does not cover. With d = 16, b = 0.30 and a
// development length of 0.576, the candidates are 0.564, 0.34 and 0.16, so 0.564 is returned. The
// last one leaves b out, so a wide support still gets ten diameters.
double TevBeamAnchorageBeyondSupport(const TevStructSettings& settings, double b, double d) {
  return std::max({1.5 * TevBeamDevelopmentLength(settings, d) - b, 40 * 0.001 * d - b, 10 * 0.001 * d});
}

double TevHookLength(int d, int steelClass) { return TevIsPlainSteel(steelClass) ? 0.005 * d : 0.0; }

double TevStirrupHookLength(int d, int steelClass) {
  if (TevIsPlainSteel(steelClass)) return (std::max(0.010 * d, 0.10) + 0.03) * 0.5;
  return (std::max(0.006 * d, 0.08) + 0.03) * 0.5;
}
