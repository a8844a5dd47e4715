/*
 * Turns the stem's design extremes into bars: a chain's span records are merged into its first
 * member, span bars are chosen there, and support bars then make up what the span bars on both
 * sides of a support lack. The passes hand results on through the reinforcement record, so their
 * order matters: chain extremes, top span bars with the bent-up ones, bottom span bars, support
 * bars, then the bottom span minimum. The stirrups need the bent-up bars to be known. Members with
 * locked bars keep theirs.
 */
#include "design/foundation_beam_rebar.h"

#include <algorithm>
#include <cmath>

#include "analysis/load_combinations.h"
#include "design/bar_selection.h"
#include "design/beam_rebar.h"
#include "design/code_checks.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/foundation_supports.h"
#include "design/materials.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/project.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/member_axes.h"

namespace foundation_beam_rebar {

namespace F = TevFoundationBeamDesign;
// One more than the five row counts tried; it marks that none was accepted and can end up stored
// as a layer count.
constexpr int kNoRows = 6;

struct Settings {
  double cover = 0;  // cm
  double rho1 = 0;
  int stirrupMin = 0, stirrupMax = 0;  // cm
  // sideHeight and fourLegWidth are compared with the member's height and thickness in metres,
  // while bottomSpacing is in centimetres.
  double sideRatio = 0, sideHeight = 0, fourLegWidth = 0, bottomSpacing = 0;
  TevDiameterSet bottom{}, top{}, bent{}, side{}, support{}, stirrups{};
  double clearSpacing = 0, leastBentRun = 0;
  int diameterDifference = 0;
};

Settings SettingsNow(const TevStructSettings& settings) {
  const TevByteView v = TevStructSubView(settings, TevStructSub::kFoundationBeam);
  const TevByteView m = TevStructSubView(settings, TevStructSub::kMaterials);
  Settings s;
  s.cover = v.Double(F::kDesign0);
  s.rho1 = v.Double(F::kRatio8);
  s.stirrupMin = v.Int(F::kDesign24);
  s.stirrupMax = v.Int(F::kDesign28);
  s.sideRatio = v.Double(F::kDesign32);
  s.sideHeight = v.Double(F::kDesign40);
  s.fourLegWidth = v.Double(F::kDesign48);
  s.bottomSpacing = v.Double(F::kDesign88);
  s.bottom = TevDiameterSetAt(v, F::kBars1);
  s.top = TevDiameterSetAt(v, F::kBars2);
  s.bent = TevDiameterSetAt(v, F::kBars3);
  s.side = TevDiameterSetAt(v, F::kBars4);
  s.support = TevDiameterSetAt(v, F::kBars5);
  s.stirrups = TevDiameterSetAt(v, F::kStirrups);
  s.clearSpacing = m.Double(TevMaterials::kClearBarSpacing);
  s.diameterDifference = m.Int(TevMaterials::kDiameterDifference);
  s.leastBentRun = m.Double(TevMaterials::kLeastBentBarRun);
  return s;
}

bool Locked(const TEV_ENTITY& e) { return (e.stateFlags & TEV_STATE_REBAR_LOCKED) != 0; }

TEV_FOUNDATION_ENTITY* AsFoundation(TEV_ENTITY* e) {
  return e && e->typeCode == TEV_TYPE_FOUNDATION ? dynamic_cast<TEV_FOUNDATION_ENTITY*>(e) : nullptr;
}

bool ChainFirst(TEV_FOUNDATION_ENTITY& f) { return TevFoundationChainFirst(&f) == &f; }

// The span bar operations: the chain's first member, not a cantilever that
// a neighbour continues.
bool DesignsSpan(TEV_FOUNDATION_ENTITY& f) {
  return !Locked(f) && ChainFirst(f) && !TevHasNextFoundation(&f) && !TevHasPreviousFoundation(&f);
}

double GroupArea(int count, int diameter) { return count * TevBarArea(diameter); }

template <class Choose>
int ChooseInRows(double rowWidth, double clearSpacing, Choose choose) {
  // Bars in n rows are counted as if they lay in one long row: n row widths, plus a clear gap at
  // each of the n - 1 joints, where the bars of two rows would meet. With 0.40 m and a gap of 0.03
  // m, two rows count as 0.83 m. Trying n upwards gives the fewest rows that choose accepts.
  for (int n = 1; n <= 5; ++n)
    if (choose((n - 1) * clearSpacing + n * rowWidth)) return n;
  return kNoRows;
}

double RowWidth(const TEV_FOUNDATION_ENTITY& f, const Settings& s) { return f.thickness - 2 * s.cover * 0.01; }

double SpanLength(TEV_FOUNDATION_ENTITY& f) {
  GeoSegment2 span;
  if (!TevFoundationSpan(f, &span)) return 0;
  return std::hypot(span.p2.x - span.p1.x, span.p2.y - span.p1.y);
}

TevBarGroup& SupportGroup(TevBeamRebar& bars, bool top, int support) {
  if (top) return support == 0 ? bars.extraTop0 : bars.extraTop1;
  return support == 0 ? bars.extraBottom0 : bars.extraBottom1;
}

void SupportRuns(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f, bool top) {
  if (Locked(f) || !ChainFirst(f)) return;
  const Settings s = SettingsNow(settings);
  const int face = top ? TEV_FACE_TOP : TEV_FACE_BOTTOM;
  TEV_FOUNDATION_ENTITY* p = AsFoundation(TevAdjacentFoundationAtStart(&f));
  TEV_FOUNDATION_ENTITY* q = AsFoundation(TevAdjacentFoundationAtEnd(&f));
  double fp = p ? TevBeamEndOverlapFactorB(f, *p, face) : 0, fq = q ? TevBeamEndOverlapFactorB(f, *q, face) : 0;
  // On a cantilever the one neighbour it continues stands in for both supports, so its bars and
  // overlap factor count at either end.
  if (TevHasNextFoundation(&f)) p = q, fp = fq;
  if (TevHasPreviousFoundation(&f)) q = p, fq = fp;
  // Top: the straight top bars (the bent-up ones have left the top face);
  // bottom: the bent-up bars, which reach it at the supports, and the
  // bottom span bars.
  auto provided = [top](const TevBeamRebar& b) {
    return top ? GroupArea(b.spanBottomCount, b.spanBottomDiameter)
               : GroupArea(b.bentBottom.count, b.bentBottom.diameter) + GroupArea(b.spanTop.count, b.spanTop.diameter);
  };
  const double width = top ? RowWidth(f, s)
                           : (f.upperThickness + f.underThickness) * 0.5 + f.thickness - 2 * s.cover * 0.01;
  for (int support = 0; support < 2; ++support) {
    TEV_DESIGN_EXTREME& record =
        f.designExtremes[top ? (support == 0 ? TEV_EXTREME_TOP_END0 : TEV_EXTREME_TOP_END1)
                             : (support == 0 ? TEV_EXTREME_BOTTOM_END0 : TEV_EXTREME_BOTTOM_END1)];
    double area = record.value;
    if (top) (support == 0 ? TevFoundationTopSupportSteel0 : TevFoundationTopSupportSteel1)(f, &area);
    else
      (support == 0 ? TevFoundationBottomSupportMinSteel0 : TevFoundationBottomSupportMinSteel1)(settings, f, &area);
    record.limited = area;
    TEV_FOUNDATION_ENTITY* other = support == 0 ? p : q;
    const double factor = support == 0 ? fp : fq;
    // The member's own span bars count in full, the neighbour's by its overlap factor. With 12 cm²
    // needed, 6.28 of its own and 4.52 next door at a factor of 0.5, the extra is 12 - 6.28 - 2.26
    // = 3.46 cm².
    const double extra = area - provided(f.rebar.beam) - (other ? factor * provided(other->rebar.beam) : 0);
    if (extra <= 0.001) continue;
    TevBarGroup& group = SupportGroup(f.rebar.beam, top, support);
    group = TevBarGroup{};
    group.layers = ChooseInRows(width, s.clearSpacing, [&](double w) {
      return TevChooseBars(w, extra, s.clearSpacing, 1, 9999, s.support, &group.count, &group.diameter);
    });
    if (group.layers == kNoRows && group.count == 0) group = {12, 1, 1};
    // Both members end with the larger group over their common support
    // (the neighbour's on a tie); not across a cantilever's own end.
    const bool equalise = support == 0 ? other && !TevHasNextFoundation(&f) : other && !TevHasPreviousFoundation(&f);
    if (!equalise) continue;
    TevBarGroup& theirs = SupportGroup(other->rebar.beam, top, 1 - support);
    if (GroupArea(group.count, group.diameter) > GroupArea(theirs.count, theirs.diameter)) {
      // A locked neighbour is not written to, though a larger group of its own is still copied to
      // this member.
      if (!Locked(*other)) theirs = group;
    } else {
      group = theirs;
    }
  }
}

// The bottom span bars for the area; false when no row count took them.
void BottomSpanBars(TEV_FOUNDATION_ENTITY& f, const Settings& s, double area, bool raiseCount) {
  TevBarGroup& g = f.rebar.beam.spanTop;
  int count = 0, diameter = 0;
  const int layers = ChooseInRows(RowWidth(f, s), s.clearSpacing, [&](double w) {
    return TevChooseBars(w, area, s.clearSpacing, 2, 9999, s.bottom, &count, &diameter);
  });
  // A bottomSpacing above zero sets a least count beside the one from the area: 0.40 m at 15 cm
  // gives 40 / 15 + 1 = 3.67, so at least 3 bars.
  if (raiseCount && s.bottomSpacing > 0)
    count = std::max(count, static_cast<int>(std::floor(RowWidth(f, s) * 100 / s.bottomSpacing + 1)));
  g.diameter = diameter;
  g.count = count;
  f.rebar.beam.bentBottom.layers = layers;
}

}  // namespace foundation_beam_rebar

namespace fbr = foundation_beam_rebar;

void TevFoundationBentBarClearRun(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f, double* a0, double* a1,
                                  double* run) {
  // The end lengths are at least half the height and no less than 0.25 m: a height of 0.8 m gives
  // 0.4 m, one of 0.4 m gives 0.25 m.
  const double least = 0.5 * f.height > 0.250000125 ? 0.5 * f.height : 0.25;
  *a0 = std::max(TevFoundationEndLength(settings, f, 0), least);
  *a1 = std::max(TevFoundationEndLength(settings, f, 1), least);
  double spans = 0;
  for (TEV_ENTITY* m = &f; m; m = TevFoundationNextAt(1, m)) {
    if (TEV_FOUNDATION_ENTITY* piece = fbr::AsFoundation(m)) spans += fbr::SpanLength(*piece);
    if (TevFoundationNextAt(1, m) == &f) break;  // a closed ring
  }
  const double cover = fbr::SettingsNow(settings).cover * 0.01;
  const double t = std::tan(f.bentBarAngle * 0.01745329252);
  // An angle near zero gets a huge rise instead of a division by zero, which drives the run
  // negative and rules bent bars out. With 6 m of spans, a height of 0.9 m, 5 cm cover, 45 degrees
  // and 0.45 m at both ends, the rise is 0.8 m and the run 6 - 0.9 - 1.6 = 3.5 m.
  const double rise = std::fabs(t) > 1e-9 ? (f.height - 2 * cover) / t : 1.7e200;
  *run = spans - *a0 - *a1 - 2 * rise;
}

bool TevFoundationBentBarsPossible(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f) {
  if (TevFoundationNextAt(0, &f)) return false;
  double a0 = 0, a1 = 0, run = 0;
  TevFoundationBentBarClearRun(settings, f, &a0, &a1, &run);
  return run > fbr::SettingsNow(settings).leastBentRun;
}

bool TevNodeHasCrossingPanel(const TEV_FOUNDATION_ENTITY& f, int end) {
  TEV_NODE* node = f.GetNode(end);
  if (!node || !f.drawing) return false;
  for (int32_t handle : node->HandlesCopy(TEV_NODE_BEAMS)) {
    auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(f.drawing->GetEntityById(handle));
    if (beam && beam->IsPanel() && std::fabs(beam->planAngle - f.planAngle) > 1e-7 * (1 + std::fabs(f.planAngle)))
      return true;
  }
  return false;
}

namespace foundation_beam_rebar {
// An end marked as a console gets 0. An end with neither a column nor a crossing panel keeps the
// area it came with, and an area of zero is not raised to the minimum either.
void BottomSupportMinSteel(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f, int end, double* area) {
  if (f.optionFlags & (end == 0 ? TEV_OPT_LCONSOLE : TEV_OPT_RCONSOLE)) {
    *area = 0;
    return;
  }
  TEV_NODE* node = f.GetNode(end);
  if (!node || (node->CountColumns() == 0 && !TevNodeHasCrossingPanel(f, end))) return;
  if (std::fabs(*area) <= 1e-7) return;
  const Settings s = SettingsNow(settings);
  // Width times effective depth in cm². For 0.5 m by 0.85 m with 5 cm cover it is 4000, so with
  // rho1 at 0.003 an area of 5 is raised to 12 and one of 100 is held at 2 %, which is 80.
  const double x = f.thickness * (f.height - s.cover * 0.01) * 10000;
  *area = std::min(std::max(*area, s.rho1 * x), 0.02 * x);
}
}  // namespace foundation_beam_rebar

void TevFoundationBottomSupportMinSteel0(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f, double* area) {
  fbr::BottomSupportMinSteel(settings, f, 0, area);
}
void TevFoundationBottomSupportMinSteel1(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f, double* area) {
  fbr::BottomSupportMinSteel(settings, f, 1, area);
}

void TevCollectFoundationChainExtremes(TEV_FOUNDATION_ENTITY& f) {
  // Goes on for the first member of a chain of two or more; a lone member or one with a
  // predecessor keeps its own records.
  if (TevFoundationNextAt(0, &f) || !TevFoundationNextAt(1, &f)) return;
  TEV_DESIGN_EXTREME top = f.designExtremes[TEV_EXTREME_TOP_SPAN], bottom = f.designExtremes[TEV_EXTREME_BOTTOM_SPAN];
  TEV_FOUNDATION_ENTITY* last = &f;
  for (TEV_ENTITY* m = TevFoundationNextAt(1, &f); m && m != &f; m = TevFoundationNextAt(1, m)) {
    TEV_FOUNDATION_ENTITY* piece = fbr::AsFoundation(m);
    if (!piece) break;
    top.KeepLarger(piece->designExtremes[TEV_EXTREME_TOP_SPAN]);
    bottom.KeepLarger(piece->designExtremes[TEV_EXTREME_BOTTOM_SPAN]);
    last = piece;
  }
  f.designExtremes[TEV_EXTREME_TOP_SPAN] = top;
  f.designExtremes[TEV_EXTREME_BOTTOM_SPAN] = bottom;
  f.designExtremes[TEV_EXTREME_TOP_END1] = last->designExtremes[TEV_EXTREME_TOP_END1];
  f.designExtremes[TEV_EXTREME_BOTTOM_END1] = last->designExtremes[TEV_EXTREME_BOTTOM_END1];
}

void TevDesignFoundationBeamBarsA(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f) {
  if (!fbr::DesignsSpan(f)) return;
  const fbr::Settings s = fbr::SettingsNow(settings);
  TEV_DESIGN_EXTREME& record = f.designExtremes[TEV_EXTREME_TOP_SPAN];
  double area = record.value;
  if (record.force < 0)
    TevFoundationMinSteel(settings, f, &area);
  else
    TevFoundationCompressionFaceSteel(settings, f, &area);
  record.limited = area;
  TevBeamRebar& bars = f.rebar.beam;
  const bool oneGroup =
      (f.stateFlags & TEV_STATE_NEGLIGIBLE_COMPRESSION) || !TevFoundationBentBarsPossible(settings, f);
  const double width = fbr::RowWidth(f, s);
  int layers = 0;
  if (oneGroup) {
    int count = 0, diameter = 0;
    layers = fbr::ChooseInRows(width, s.clearSpacing, [&](double w) {
      return TevChooseBars(w, area, s.clearSpacing, 2, 9999, s.top, &count, &diameter);
    });
    bars.spanBottomDiameter = diameter, bars.spanBottomCount = count;
    // Diameter and count are cleared one by one because the layers of bentBottom belong to the
    // bottom span bars and must survive this pass.
    bars.bentBottom.diameter = bars.bentBottom.count = 0;
  } else {
    TevTwoBarChoice c;
    // bentBarMax and bentBarMin are shares of the bent-up bars, so one minus each bounds the
    // straight share: 0.7 and 0.4 allow 0.3 to 0.6.
    layers = fbr::ChooseInRows(width, s.clearSpacing, [&](double w) {
      return TevChooseBars2(w, area, s.clearSpacing, 1 - f.bentBarMax, 1 - f.bentBarMin, s.diameterDifference, 2, 1,
                            s.top, s.bent, &c);
    });
    bars.spanBottomDiameter = c.d1, bars.spanBottomCount = c.c1;
    bars.bentBottom.diameter = c.d2, bars.bentBottom.count = c.c2;
  }
  bars.spanTop.layers = layers;
}

void TevDesignFoundationBeamBarsB(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f) {
  if (!fbr::DesignsSpan(f)) return;
  const fbr::Settings s = fbr::SettingsNow(settings);
  TEV_DESIGN_EXTREME& record = f.designExtremes[TEV_EXTREME_BOTTOM_SPAN];
  double area = record.value;
  if (record.force >= 0)
    TevFoundationMinSteel(settings, f, &area);
  else
    TevFoundationCompressionFaceSteel(settings, f, &area);
  record.limited = area;
  fbr::BottomSpanBars(f, s, area, true);
}

void TevDesignFoundationBeamBarRunsA(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f) {
  fbr::SupportRuns(settings, f, true);
}
void TevDesignFoundationBeamBarRunsB(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f) {
  // Bent-up and bottom span bars are both subtracted here, so the two span passes must have run on
  // this member and its neighbours.
  fbr::SupportRuns(settings, f, false);
}

void TevDesignFoundationBeamShear(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f,
                                  const TevProject& project, TevFoundationShearReport* report) {
  if (fbr::Locked(f) && !report) return;
  const fbr::Settings s = fbr::SettingsNow(settings);
  TEV_FOUNDATION_ENTITY* last = fbr::AsFoundation(TevFoundationChainLast(&f));
  if (!last) last = &f;
  double endI[TEV_LOAD_CASES], endJ[TEV_LOAD_CASES];
  for (int c = 0; c < TEV_LOAD_CASES; ++c) endI[c] = f.GetResult(0, c), endJ[c] = last->GetResult(3, c);
  int combination = 0, end = 0;
  const double v = TevMemberDesignForce(settings, endI, endJ, project.analysisMethod, &combination, &end);
  const double bw = 100 * f.thickness, d = 100 * f.height - s.cover;
  const double fctd = TevFoundationConcreteFctd(settings), fcd = TevFoundationConcreteFcd(settings);
  const double vcr = 0.65 * fctd * bw * d;
  const double vc = 0.8 * vcr;
  const double vmax = 0.25 * fcd * 0.001 * bw * d;
  const double fs = 0.001 * TevFoundationStirrupSteelFyd(settings);
  const TevBeamRebar& bars = f.rebar.beam;
  const double ab = fbr::GroupArea(bars.bentBottom.count, bars.bentBottom.diameter);
  const double sine = std::sin(f.bentBarAngle * 0.01745329252);
  // Stirrups carry what the concrete and the slanted bent-up bars leave. With v at 50 tf, the
  // concrete taking 20, 6.28 cm² bent at 45 degrees, fs at 3.65 and d at 80 cm: (50 - 20 - 16.2) /
  // 292 = 0.047 cm² per cm.
  double asw = fs * d > 0 ? (v - 0.001 * vc - ab * fs * sine) / (fs * d) : 0;
  // The minimum also takes over when the line above turns negative, that is when concrete and
  // bent-up bars carry more than v.
  if (fs > 0) asw = std::max(asw, 0.3 * 0.001 * fctd * bw / fs);
  if (report) {
    *report = {v, vmax, vcr, vc, 100 * asw, combination, end};
    return;
  }
  f.SetStateFlags(TEV_STATE_SHEAR_LIMIT, v > vmax);
  int legs = (f.thickness > s.fourLegWidth || (f.optionFlags & TEV_OPT_CIFT_ETRIYE)) ? 4 : 2;
  int diameter = 0, spacing = 0;
  if (!TevChooseStirrups(asw, s.stirrups, s.stirrupMin, s.stirrupMax, &legs, &diameter, &spacing))
    diameter = TevSmallestAllowedDiameter(s.stirrups), spacing = s.stirrupMax;
  f.rebar.beam.stirrupDiameter = diameter;
  f.rebar.beam.stirrupSpacing = spacing;
}

void TevFoundationBottomSpanMinimum(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f) {
  if (!fbr::DesignsSpan(f)) return;
  const TevBeamRebar& bars = f.rebar.beam;
  const double bent = fbr::GroupArea(bars.bentBottom.count, bars.bentBottom.diameter);
  const double ai = fbr::GroupArea(bars.extraBottom0.count, bars.extraBottom0.diameter) + bent;
  const double aj = fbr::GroupArea(bars.extraBottom1.count, bars.extraBottom1.diameter) + bent;
  // The bottom of the span gets at least a third of the larger support steel, extra and bent-up
  // bars together, so the bottom support bars must be chosen first. Extras of 12.06 and 9.04 with
  // 6.28 bent up give 18.34 / 3 = 6.11 cm².
  const double area = std::max(ai, aj) / 3;
  if (fbr::GroupArea(bars.spanTop.count, bars.spanTop.diameter) > area) return;
  fbr::BottomSpanBars(f, fbr::SettingsNow(settings), area, false);
}

void TevFoundationSideBars(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f, int* diameter, int* rows) {
  const fbr::Settings s = fbr::SettingsNow(settings);
  const TEV_FOUNDATION_ENTITY* source = &f;
  if (TevHasPreviousFoundation(&f) || TevHasNextFoundation(&f)) {
    // A cantilever goes by the bent-up bars of the member it continues, as the span passes choose
    // none for it.
    TEV_ENTITY* n = TevHasNextFoundation(&f) ? TevAdjacentFoundationAtEnd(&f) : TevAdjacentFoundationAtStart(&f);
    if (TEV_FOUNDATION_ENTITY* other = fbr::AsFoundation(n)) source = other;
  }
  const double m = 2 * fbr::GroupArea(source->rebar.beam.bentBottom.count, source->rebar.beam.bentBottom.diameter) *
                   s.sideRatio;
  int x = 0;
  // The largest allowed side diameter is the starting value, kept when the diameter picked from
  // the table is not allowed.
  for (int d = TEV_MAX_BAR_DIAMETER; d >= 0; --d)
    if (s.side[d]) {
      x = d;
      break;
    }
  const double h = f.height, h0 = s.sideHeight;
  const double e = 1e-7 * (1 + std::fabs(h0));
  int count = 0;
  if (h < h0 - e) x = 0;
  // Line k holds the areas in cm² of 2k bars of 10, 12, 14 and 16 mm, a pair for each row of side
  // bars: 4 bars of 12 mm make 4.52.
  static const double kLimits[4][4] = {
      {1.57, 2.26, 3.08, 4.02}, {3.14, 4.52, 6.16, 8.04}, {4.71, 6.78, 9.24, 12.06}, {6.28, 9.04, 12.32, 16.08}};
  for (int k = 1; k <= 4; ++k) {
    // Another row is added with each 0.3 m above h0, up to four. With h0 at 0.8 and h at 1.15, k =
    // 2 (1.1) is reached and k = 3 (1.4) is not; m = 4 then lies between 3.14 and 4.52 and picks
    // 12. A pick that is not allowed leaves x from the step before.
    if (h < h0 + 0.3 * (k - 1) - e) continue;
    count = k;
    const double* a = kLimits[k - 1];
    const int pick = m <= a[0] ? 10 : m <= a[1] ? 12 : m <= a[2] ? 14 : m <= a[3] ? 16 : 18;
    if (s.side[pick]) x = pick;
  }
  *diameter = x;
  *rows = count;
}
