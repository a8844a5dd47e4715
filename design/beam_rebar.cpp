/*
 * Turns the required steel of a beam chain into longitudinal bars, kept on the chain's first
 * member, and into stirrups for the member passed in. TevPrepareBeamSupports first gathers the
 * members' extremes on the first one; span bars follow, then extra support bars for what the span
 * bars of both meeting chains leave open, so the neighbour's span bars must exist by then.
 * TevDesignBeamRebarRecord next compares top span and support bars. Shear comes last, since it may
 * use the capacities of the bars provided. Tie beams take their steel from a column's axial force
 * instead.
 */
#include "design/beam_rebar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "analysis/load_combinations.h"
#include "design/beam_supports.h"
#include "design/code_checks.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/moment_capacity.h"
#include "design/section_design.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/project.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

constexpr int kTieBeamType = 15;
constexpr int kBeamType = 5;
constexpr int kNoRows = TEV_NO_BAR_ROWS;

using BeamBarSettings = TevMemberBarSettings;

BeamBarSettings BeamBarSettingsOf(const TevStructSettings& settings, int typeCode) {
  return TevMemberBarSettingsOf(settings, typeCode == kTieBeamType ? TevStructSub::kTieBeam : TevStructSub::kBeam);
}

bool RebarLocked(const TEV_ENTITY& member) { return (member.stateFlags & TEV_STATE_REBAR_LOCKED) != 0; }

TEV_BEAM_ENTITY* ChainBeamOf(TEV_ENTITY* e) { return dynamic_cast<TEV_BEAM_ENTITY*>(e); }

// The chain's design lives on its first member.
bool DesignsChain(TEV_BEAM_ENTITY& beam) { return !beam.IsPanel() && !RebarLocked(beam) && TevIsChainFirst(&beam); }
// A cantilever end that another chain goes on from carries no span bars.
bool DesignsSpan(TEV_BEAM_ENTITY& beam) {
  return DesignsChain(beam) && !TevHasPreviousContinuation(&beam) && !TevHasNextContinuation(&beam);
}

double RowWidth(const TEV_BEAM_ENTITY& beam, const BeamBarSettings& s) { return beam.thickness - 2 * s.cover * 0.01; }

// Top span bars for the area: the group and its rows.
TevBarGroup TopSpanBars(const TEV_BEAM_ENTITY& beam, const BeamBarSettings& s, double area) {
  TevBarGroup g;
  g.layers = TevChooseInRows(RowWidth(beam, s), s.clearSpacing, [&](double w) {
    return TevChooseBars(w, area, s.clearSpacing, 2, 9999, s.top, &g.count, &g.diameter);
  });
  return g;
}

TevBarGroup& SupportGroup(TevBeamRebar& bars, bool top, int support) {
  if (top) return support == 0 ? bars.extraTop0 : bars.extraTop1;
  return support == 0 ? bars.extraBottom0 : bars.extraBottom1;
}

// Designs the extra bars of one face at both supports: the required area is raised to the minimum
// steel, the span bars that reach the support are deducted, and the rest is chosen as a support
// group and settled with the neighbouring chain. It can therefore also change the neighbour's
// rebar record.
void BarRuns(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevProject& project, bool top) {
  if (!DesignsChain(beam)) return;
  const BeamBarSettings s = BeamBarSettingsOf(settings, beam.typeCode);
  const int face = top ? TEV_FACE_TOP : TEV_FACE_BOTTOM;
  for (int support = 0; support < 2; ++support) {
    TEV_DESIGN_EXTREME& record =
        beam.designExtremes[top ? (support == 0 ? TEV_EXTREME_TOP_END0 : TEV_EXTREME_TOP_END1)
                                : (support == 0 ? TEV_EXTREME_BOTTOM_END0 : TEV_EXTREME_BOTTOM_END1)];
    double required = record.value;
    if (top && support == 0) TevSupportTopMinSteel0(settings, beam.height, beam.thickness, &required, beam, project);
    if (top && support == 1) TevSupportTopMinSteel1(settings, beam.height, beam.thickness, &required, beam, project);
    if (!top && support == 0) TevSupportBottomMinSteel0(settings, beam, &required, project);
    if (!top && support == 1) TevSupportBottomMinSteel1(settings, beam, &required, project);
    record.limited = required;

    // A neighbour that is the beam itself is dropped, or its bars would be counted twice.
    const TevSupportNeighbour n = TevSupportNeighbourAt(beam, support);
    TEV_BEAM_ENTITY* other = n.beam && n.beam != &beam ? n.beam : nullptr;
    // The neighbour's span bars count only by the overlap factor at this face, and not at all when
    // their anchorage fails.
    double factor = other ? TevBeamEndOverlapFactorA(beam, *other, face) : 0;
    if (other && TevBeamBarAnchorageFails(settings, *other, n.atStart ? 1 : 0, face)) factor = 0;
    const auto spanBars = [top](const TevBeamRebar& bars) {
      // Bent bars are up at the supports, so they count for the top face; the bottom has only the
      // straight bars.
      return top ? TevBarGroupArea(bars.bentBottom) + TevBarGroupArea(bars.spanTop) : bars.spanBottomCount * TevBarArea(bars.spanBottomDiameter);
    };
    const double provided = spanBars(beam.rebar) + (other ? factor * spanBars(other->rebar) : 0);
    // With 8 cm² required, 4 cm² of own bars and 3 cm² next door at a factor of 0.5, 2.5 cm²
    // remain. A negative rest means that the span bars suffice.
    const double extra = required - provided;

    TevBarGroup& group = SupportGroup(beam.rebar, top, support);
    group = TevBarGroup{};
    if (extra > 0.001) {
      const double rowWidth =
          top ? TevSupportBarWidth(beam, support) - 2 * s.cover * 0.01 : RowWidth(beam, s);
      group.layers = TevChooseInRows(rowWidth, s.clearSpacing, [&](double w) {
        return TevChooseBars(w, extra, s.clearSpacing, 1, s.supportCount, s.support, &group.count, &group.diameter);
      });
      // When five rows cannot hold the bars within the count limit, the largest allowed diameter
      // is taken without a width test, and layers keeps TEV_NO_BAR_ROWS to show it.
      if (group.layers == kNoRows && group.count == 0)
        TevChooseLargestBar(extra, s.support, &group.count, &group.diameter);
    }

    // Both chains end with the larger group over their common support
    // (the neighbour's on a tie). A locked neighbour keeps its bars.
    const bool swapped = support == 0 ? (beam.optionFlags & TEV_OPT_LCONSOLE) && TevAdjacentChainAtEnd(&beam)
                                      : (beam.optionFlags & TEV_OPT_RCONSOLE) && TevAdjacentChainAtStart(&beam);
    if (swapped || !other) continue;
    // The common support has the opposite end number on the neighbour, hence 1 - support.
    TevBarGroup& theirs = SupportGroup(other->rebar, top, 1 - support);
    if (TevBarGroupArea(group) > TevBarGroupArea(theirs)) {
      if (!RebarLocked(*other)) theirs = group;
    } else {
      group = theirs;
    }
  }
}

// The governing shear of the chain's members over the combinations.
double ChainDesignShear(const TevStructSettings& settings, TEV_BEAM_ENTITY& first, bool tieBeam) {
  const int rowI = tieBeam ? 0 : 2, rowJ = tieBeam ? 3 : 8;
  double largest = 0;
  TEV_BEAM_ENTITY* m = &first;
  // The chain may close on itself: reaching the first member again ends the walk, and the guard
  // bounds it should a loop bypass that member.
  for (int guard = 0; m && guard < 100000; ++guard) {
    double endI[TEV_LOAD_CASES], endJ[TEV_LOAD_CASES];
    for (int c = 0; c < TEV_LOAD_CASES; ++c) {
      endI[c] = m->results.GetResult(rowI, c);
      endJ[c] = m->results.GetResult(rowJ, c);
    }
    int combination = 0, end = 0;
    largest = std::max(largest, TevMemberDesignForce(settings, endI, endJ, 0, &combination, &end));
    TEV_BEAM_ENTITY* next = ChainBeamOf(TevNextMemberAt(1, m));
    if (next == &first) break;
    m = next;
  }
  return largest;
}

}  // namespace

TevMemberBarSettings TevMemberBarSettingsOf(const TevStructSettings& settings, TevSubRecord sub) {
  const TevByteView v = TevStructSubView(settings, sub);
  const TevByteView m = TevStructSubView(settings, TevStructSub::kMaterials);
  TevMemberBarSettings s;
  s.cover = v.Double(TevBeamDesign::kDesign0);
  s.stirrupMin = v.Double(TevBeamDesign::kDesign32);
  s.stirrupMax = v.Double(TevBeamDesign::kDesign40);
  s.fourLegWidth = v.Double(TevBeamDesign::kDesign56);
  s.topBarSpacing = v.Double(TevBeamDesign::kDesign64);
  s.top = TevDiameterSetAt(v, TevBeamDesign::kLongBars1);
  s.bottom = TevDiameterSetAt(v, TevBeamDesign::kLongBars2);
  s.bent = TevDiameterSetAt(v, TevBeamDesign::kLongBars3);
  s.support = TevDiameterSetAt(v, TevBeamDesign::kLongBars4);
  s.stirrups = TevDiameterSetAt(v, TevBeamDesign::kStirrups);
  s.clearSpacing = m.Double(TevMaterials::kClearBarSpacing);
  s.diameterDifference = m.Int(TevMaterials::kDiameterDifference);
  s.supportCount = m.Int(TevMaterials::kSupportBarCount);
  return s;
}

double TevBarGroupArea(const TevBarGroup& group) { return group.count * TevBarArea(group.diameter); }

// Rows are tried as one long row: n row widths joined by n - 1 clear spacings, because the
// choosers also count a gap where two rows meet. Rows of 0.24 m at 0.03 m give 0.24, then 0.51,
// then 0.78 m. The fewest rows that fit win. The callers rely on choose leaving its outputs alone
// when it returns false.
int TevChooseInRows(double rowWidth, double clearSpacing, const std::function<bool(double)>& choose) {
  for (int n = 1; n <= 5; ++n)
    if (choose((n - 1) * clearSpacing + n * rowWidth)) return n;
  return TEV_NO_BAR_ROWS;
}

void TevPrepareBeamSupports(TEV_BEAM_ENTITY& beam) {
  if (beam.IsPanel() || !TevIsChainFirst(&beam) || !TevNextMemberAt(1, &beam)) return;
  TEV_DESIGN_EXTREME top, bottom;
  // The low start lets a chain whose span moments are all negative still pick a member.
  double largest = -1.7e200, position = 0, offset = 0;
  TEV_BEAM_ENTITY* last = &beam;
  for (TEV_BEAM_ENTITY* m = &beam; m;) {
    if (m->spanMoment > largest) {
      top.KeepLarger(m->designExtremes[TEV_EXTREME_TOP_SPAN]);
      bottom.KeepLarger(m->designExtremes[TEV_EXTREME_BOTTOM_SPAN]);
      // The position also codes the member: 350 in the third member becomes 2350.
      position = offset + m->spanData;
      largest = m->spanMoment;
    }
    last = m;
    offset += 1000;
    TEV_BEAM_ENTITY* next = ChainBeamOf(TevNextMemberAt(1, m));
    m = next == &beam ? nullptr : next;
  }
  // A sagging span passes on no top steel from the analysis; TevDesignBeamBarsB still applies the
  // minimum steel.
  if (largest > 0) TevDesignExtremeClear(&top);
  beam.designExtremes[TEV_EXTREME_TOP_SPAN] = top;
  beam.designExtremes[TEV_EXTREME_BOTTOM_SPAN] = bottom;
  // The chain's far support belongs to its last member, while the near end is already on the
  // first.
  beam.designExtremes[TEV_EXTREME_TOP_END1] = last->designExtremes[TEV_EXTREME_TOP_END1];
  beam.designExtremes[TEV_EXTREME_BOTTOM_END1] = last->designExtremes[TEV_EXTREME_BOTTOM_END1];
  beam.spanData = position;
  beam.spanMoment = largest;
}

void TevDesignBeamBarsA(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam) {
  if (!DesignsSpan(beam)) return;
  const BeamBarSettings s = BeamBarSettingsOf(settings, beam.typeCode);
  TEV_DESIGN_EXTREME& record = beam.designExtremes[TEV_EXTREME_BOTTOM_SPAN];
  double area = record.value;
  // The sign tells which face is in tension: from zero upwards it is the bottom, which then gets
  // the tension minimum. TevDesignBeamBarsB makes the opposite test for the top.
  if (record.force >= 0)
    TevTensionFaceMinSteel(settings, beam, beam.typeCode, beam.height, beam.thickness, &area);
  else
    TevCompressionFaceMinSteel(settings, beam, beam.typeCode, beam.height, beam.thickness, &area);
  record.limited = area;
  const bool bent = beam.typeCode != kTieBeamType && !(beam.optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE)) &&
                    std::fabs(beam.bentBarMax) > 1e-7 && TevBentBarsPossible(settings, beam);
  TevBeamRebar& bars = beam.rebar;
  const double rowWidth = RowWidth(beam, s);
  if (bent) {
    TevTwoBarChoice c;
    const int layers = TevChooseInRows(rowWidth, s.clearSpacing, [&](double w) {
      // The stored limits are shares of bent steel, but the first group is the straight one, so
      // they are turned round: bent 0.3 to 0.5 gives straight 0.5 to 0.7. The minimum counts are
      // two straight bars and one bent.
      return TevChooseBars2(w, area, s.clearSpacing, 1 - beam.bentBarMax, 1 - beam.bentBarMin, s.diameterDifference,
                            2, 1, s.bottom, s.bent, &c);
    });
    // If nothing fits, c is still all zeros, so the record shows no bars and TEV_NO_BAR_ROWS.
    bars.spanBottomDiameter = c.d1;
    bars.spanBottomCount = c.c1;
    bars.bentBottom = {c.d2, c.c2, layers};
    return;
  }
  int count = 0, diameter = 0;
  const int layers = TevChooseInRows(rowWidth, s.clearSpacing, [&](double w) {
    return TevChooseBars(w, area, s.clearSpacing, 2, 9999, s.bottom, &count, &diameter);
  });
  bars.spanBottomDiameter = diameter;
  bars.spanBottomCount = count;
  bars.bentBottom = {0, 0, layers};
}

void TevDesignBeamBarsB(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam) {
  if (!DesignsSpan(beam)) return;
  const BeamBarSettings s = BeamBarSettingsOf(settings, beam.typeCode);
  TEV_DESIGN_EXTREME& record = beam.designExtremes[TEV_EXTREME_TOP_SPAN];
  double area = record.value;
  if (record.force < 0)
    TevTensionFaceMinSteel(settings, beam, beam.typeCode, beam.height, beam.thickness, &area);
  else
    TevCompressionFaceMinSteel(settings, beam, beam.typeCode, beam.height, beam.thickness, &area);
  record.limited = area;
  TevBarGroup g = TopSpanBars(beam, s, area);
  // Bars no wider apart than the largest spacing; a count without a
  // chosen diameter would be no bars at all.
  if (g.diameter > 0 && s.topBarSpacing > 0)
    g.count = std::max(g.count, static_cast<int32_t>(RowWidth(beam, s) * 100 / s.topBarSpacing + 1));
  beam.rebar.spanTop = g;
}

void TevDesignBeamBarRunsA(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevProject& project) {
  BarRuns(settings, beam, project, true);
}
void TevDesignBeamBarRunsB(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevProject& project) {
  BarRuns(settings, beam, project, false);
}

// Compares the top span steel with a third of the larger top steel at the supports, bent bars
// included, and so needs the groups set by TevDesignBeamBarRunsA. With 6 cm² extra and 3 cm² bent
// the third is 3 cm²; a span group of two 12 mm bars, 2.26 cm², is then chosen anew for 3 cm².
void TevDesignBeamRebarRecord(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam) {
  if (!DesignsSpan(beam)) return;
  const TevBeamRebar& bars = beam.rebar;
  const double largest =
      std::max(TevBarGroupArea(bars.extraTop0) + TevBarGroupArea(bars.bentBottom), TevBarGroupArea(bars.extraTop1) + TevBarGroupArea(bars.bentBottom));
  if (TevBarGroupArea(bars.spanTop) > largest / 3) return;
  beam.designExtremes[TEV_EXTREME_TOP_SPAN].limited = largest / 3;
  beam.rebar.spanTop = TopSpanBars(beam, BeamBarSettingsOf(settings, beam.typeCode), largest / 3);
}

bool TevChooseStirrups(double aswPerS, const TevDiameterSet& set, double smallest, double largest, int* legs,
                       int* diameter, int* spacing) {
  if (!(aswPerS > 0)) return false;
  // The first fit is taken, not the lightest: fewest legs first, then the smallest diameter.
  for (int l = *legs; l <= *legs + 5; ++l)
    for (int d = 8; d <= TEV_MAX_BAR_DIAMETER; d += 2) {
      if (!set[static_cast<size_t>(d)]) continue;
      // Leg area in cm² over the need in cm² per cm gives the spacing in cm: two legs of 8 mm have
      // 1.005 cm², so a need of 0.05 gives 20.1, returned as 20.
      const double s = l * TEV_DESIGN_PI * (d / 2.0) * (d / 2.0) * 0.01 / aswPerS;
      if (s < smallest || s > largest) continue;
      *legs = l;
      *diameter = d;
      *spacing = static_cast<int>(std::lround(s));
      return true;
    }
  return false;
}

// Takes the largest combination shear of the whole chain, raises it to the capacity shears where
// these apply, and sizes this member's stirrups. With a report the figures are handed out and no
// stirrups are stored; without one, stirrups and the shear limit flag are stored unless the rebar
// is locked.
void TevDesignBeamShear(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevProject& project,
                        TevBeamShearReport* report) {
  if (beam.IsPanel()) return;
  const bool tieBeam = beam.typeCode == kTieBeamType;
  const BeamBarSettings s = BeamBarSettingsOf(settings, beam.typeCode);
  auto* first = ChainBeamOf(TevChainFirst(&beam));
  if (!first) first = &beam;
  auto* last = ChainBeamOf(TevChainLast(&beam));
  if (!last) last = &beam;
  double v = ChainDesignShear(settings, *first, tieBeam);

  TevBeamShearReport r;
  bool concrete = true;
  const bool cantilever = (beam.optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE)) != 0;
  if (project.designSettings[0] == 1 && project.designSettings[1] == 1 && beam.typeCode == kBeamType &&
      !TevChainSpan(*first) && !cantilever) {
    const std::vector<GeoPoint2> a = TevGetEntityPoints(*first), b = TevGetEntityPoints(*last);
    const double ln = a.size() >= 2 && b.size() >= 2 ? GeoDistance2(a[0], b[1]) : 0;
    if (ln > 1e-7) {
      const TevByteView m = TevStructSubView(settings, TevStructSub::kMaterials);
      const double gG = m.Double(TevMaterials::kDeadLoadFactor), gQ = m.Double(TevMaterials::kLiveLoadFactor);
      const auto at = [](const TEV_BEAM_ENTITY& e, int row, int c) { return e.results.GetResult(row, c); };
      const double mG = at(*first, 3, TevLoadCase::kG) + at(*last, 9, TevLoadCase::kG);
      const double mQ = at(*first, 3, TevLoadCase::kQ) + at(*last, 9, TevLoadCase::kQ);
      r.gravityShear[0] = gG * (at(*first, 2, TevLoadCase::kG) + mG / ln) + gQ * (at(*first, 2, TevLoadCase::kQ) + mQ / ln);
      r.gravityShear[1] = gG * (at(*last, 8, TevLoadCase::kG) - mG / ln) + gQ * (at(*last, 8, TevLoadCase::kQ) - mQ / ln);
      // Plastic moments: 1.4 times the capacities with the bars provided.
      const int places[4][2] = {{TEV_SECTION_SUPPORT0, TEV_FACE_TOP}, {TEV_SECTION_SUPPORT0, TEV_FACE_BOTTOM},
                                {TEV_SECTION_SUPPORT1, TEV_FACE_TOP}, {TEV_SECTION_SUPPORT1, TEV_FACE_BOTTOM}};
      for (int i = 0; i < 4; ++i)
        r.capacities[i] =
            1.4 * TevBeamCheckSection(settings, *first, places[i][0], places[i][1], false, false, nullptr);
      // There are two sway directions: top steel at one support works with bottom steel at the
      // other. Capacities 12, 6, 10 and 8 give the pairs 20 and 16, so over 5 m me is 4.
      const double me = std::max(r.capacities[0] + r.capacities[3], r.capacities[1] + r.capacities[2]) / ln;
      double largest = v;
      for (int end = 0; end < 2; ++end) {
        const double vg = r.gravityShear[end];
        r.capacityShear[end] = std::max(std::fabs(vg + me), std::fabs(vg - me));
        // v is still the shear from the combinations here, because the larger value is held apart
        // until both ends are tested. One end that exceeds its gravity shear by more than half of
        // v is enough to drop the concrete's part.
        if (r.capacityShear[end] - vg > 0.5 * v) concrete = false;
        largest = std::max(largest, r.capacityShear[end]);
      }
      v = largest;
    }
  }

  const double bw = 100 * beam.thickness, d = 100 * beam.height - s.cover;
  const double fywd = TevBeamStirrupSteelFyd(settings) * 0.001;
  r.designShear = v;
  r.vCr = 0.65 * TevBeamConcreteFctd(settings) * bw * d * 0.001;
  r.vC = concrete ? 0.8 * r.vCr : 0;
  r.vMax = 0.25 * TevBeamConcreteFcd(settings) * 0.001 * bw * d;
  double asw = 0;
  if (fywd > 0 && d > 0) {
    // Negative where the concrete alone carries v; the minimum on the next line then governs.
    asw = (v - r.vC) / (fywd * d);
    asw = std::max(asw, 0.3 * TevBeamConcreteFctd(settings) / fywd * 0.001 * bw);
  }
  r.aswPerS = asw * 100;
  if (report) {
    *report = r;
    return;
  }
  if (RebarLocked(beam)) return;
  beam.SetStateFlags(TEV_STATE_SHEAR_LIMIT, v > r.vMax);
  int legs = beam.thickness > s.fourLegWidth || (beam.optionFlags & TEV_OPT_CIFT_ETRIYE) ? 4 : 2;
  int diameter = 0, spacing = 0;
  if (!TevChooseStirrups(asw, s.stirrups, s.stirrupMin, s.stirrupMax, &legs, &diameter, &spacing)) {
    // No spacing fits the limits, so the smallest allowed diameter goes in at the largest spacing.
    for (int dd = 8; dd <= TEV_MAX_BAR_DIAMETER && diameter == 0; dd += 2)
      if (s.stirrups[static_cast<size_t>(dd)]) diameter = dd;
    spacing = static_cast<int>(std::lround(s.stirrupMax));
  }
  double metres = spacing * 0.01;
  TevStirrupSpacingLimits(beam, &metres);
  beam.rebar.stirrupDiameter = diameter;
  // The record keeps twice the spacing, in whole cm.
  beam.rebar.stirrupSpacing = 2 * static_cast<int32_t>(std::lround(metres * 100));
}

// Designs the tie beam for a share of the largest axial force, over the combinations in use, of
// the column at its first node that has one. Force and area go into extreme record 0, which
// TevChooseTieBeamBars reads.
void TevTieBeamRequiredSteel(const TevStructSettings& settings, TEV_BEAM_ENTITY& tieBeam, const TevProject& project) {
  const TEV_COLUMN_ENTITY* column = nullptr;
  for (int end = 0; end < 2 && !column; ++end)
    if (const TEV_NODE* node = tieBeam.GetNode(end)) column = dynamic_cast<const TEV_COLUMN_ENTITY*>(node->FirstColumn());
  double n = 0;
  const TevLateralPresence presence = TevFindLateralLoads(project);
  if (column)
    for (int j = 1; j < TEV_COMBINATIONS; ++j) {
      if (!TevIsCombinationUsed(presence, j)) continue;
      const TevCombinationFactors f = TevGetCombinationFactors(settings, j);
      const double value = f.g * column->GetResult(1, TevLoadCase::kG) + f.q * column->GetResult(1, TevLoadCase::kQ) +
                           f.lateral * column->GetResult(1, f.lateralCase);
      n = std::max(n, std::fabs(value));
    }
  // k and the diameter of the four least bars by zone (1-2, 3-4) and soil.
  static const double kFactor[2][4] = {{0.06, 0.08, 0.10, 0.12}, {0.04, 0.06, 0.08, 0.10}};
  static const int kDiameter[2][4] = {{14, 16, 16, 18}, {14, 14, 16, 16}};
  const TevByteView m = TevStructSubView(settings, TevStructSub::kMaterials);
  const int zone = m.Int(TevMaterials::kSeismicZone), soil = m.Int(TevMaterials::kSoilClass);
  double k = 0, least = 0;
  // A zone or soil outside 1 to 4 leaves the share and the least area at zero. Zone 1 with soil 3
  // gives k = 0.10, so a column force of 100 makes nd 10, and the least area is four 16 mm bars,
  // 8.04 cm².
  if (zone >= 1 && zone <= 4 && soil >= 1 && soil <= 4) {
    const int row = zone <= 2 ? 0 : 1;
    k = kFactor[row][soil - 1];
    least = 4 * TevBarArea(kDiameter[row][soil - 1]);
  }
  const double nd = k * n;
  const double cover = TevStructSubView(settings, TevStructSub::kTieBeam).Double(TevBeamDesign::kDesign0);
  double area =
      TevRcCurveFitSteel(0, 0, nd, 100 * tieBeam.thickness, 100 * tieBeam.height,
                         TevFoundationConcreteFck(settings) * 0.001, TevFoundationSteelFyk(settings) * 0.001, cover);
  area = std::max(area, least);
  TEV_DESIGN_EXTREME& record = tieBeam.designExtremes[0];
  record.force = nd;
  record.value = area;
}

void TevChooseTieBeamBars(const TevStructSettings& settings, TEV_BEAM_ENTITY& tieBeam) {
  if (RebarLocked(tieBeam)) return;
  const BeamBarSettings s = BeamBarSettingsOf(settings, kTieBeamType);
  // Half for each face. The 0.999 keeps rounding from costing a bar: four 14 mm bars are 6.158
  // cm², so a face asks for 3.076 and two bars with 3.079 reach it, unless the limits below change
  // the area.
  double area = 0.5 * 0.999 * tieBeam.designExtremes[0].value;
  TevTieBeamSteelLimits(settings, tieBeam.thickness, tieBeam.height, &area, tieBeam);
  int count = 0, diameter = 0;
  const int layers = TevChooseInRows(RowWidth(tieBeam, s), s.clearSpacing, [&](double w) {
    return TevChooseBars(w, area, s.clearSpacing, 2, 9999, s.top, &count, &diameter);
  });
  TevBeamRebar& bars = tieBeam.rebar;
  // Cleared first, since only the equal top and bottom groups and the stirrups are set below;
  // older support bars would otherwise stay.
  bars.Clear();
  bars.spanBottomDiameter = diameter;
  bars.spanBottomCount = count;
  bars.bentBottom.layers = layers;
  bars.spanTop = {diameter, count, layers};
  // Starts at 20 cm and moves to a limit that excludes it; the upper limit is applied last and
  // wins if the two conflict.
  double spacing = 20;
  if (s.stirrupMin > 20) spacing = s.stirrupMin;
  if (20 > s.stirrupMax) spacing = s.stirrupMax;
  bars.stirrupDiameter = 8;
  bars.stirrupSpacing = static_cast<int32_t>(spacing);
}
