/*
 * Designs the reinforcement of ribbed and waffle slab ribs from their stored analysis forces and
 * writes the chosen bars back to each rib result. TevDesignRibs builds one working list of ribs
 * over all slabs and runs passes over it: steel areas, span bars, support bars and stirrups,
 * copying to ribs with a free end, and a last check of the top bars. The passes share the extremes
 * and bars kept in each rib, and neighbours are looked up in the same list. Support bars count the
 * span bars of both ribs at a beam, so every span must be chosen before any support.
 */
#include "design/rib_rebar.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/load_combinations.h"
#include "analysis/rib_geometry.h"
#include "core/geo_tolerance.h"
#include "design/bar_selection.h"
#include "design/beam_rebar.h"
#include "design/code_checks.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/section_design.h"
#include "design/section_properties.h"
#include "elements/slab_entity.h"
#include "model/entity_types.h"
#include "model/structural_settings.h"
#include "structure/rib_result_design.h"

namespace rib_rebar {

constexpr int kNoRows = TEV_NO_BAR_ROWS;

struct RibSettings : TevMemberBarSettings {
  // The straight middle of a bent bar must be longer than this, otherwise the rib gets straight
  // bottom bars only.
  double leastBentRun = 0;  // m
  // When off, the lengths of end bars ignore the span and follow only the rib height and the 0.25
  // m minimum.
  bool spanBarLengths = true;
  double deadFactor = 1.4, liveFactor = 1.6;
  double unitWeight = 2.5;
};

RibSettings Settings(const TevStructSettings& settings) {
  const TevByteView m = TevStructSubView(settings, TevStructSub::kMaterials);
  RibSettings s;
  // The cast assigns only the shared member part, so the rib fields declared above keep their
  // defaults until the lines below set them.
  static_cast<TevMemberBarSettings&>(s) = TevMemberBarSettingsOf(settings, TevStructSub::kRib);
  s.leastBentRun = m.Double(TevMaterials::kLeastBentBarRun);
  s.deadFactor = m.Double(TevMaterials::kDeadLoadFactor);
  s.liveFactor = m.Double(TevMaterials::kLiveLoadFactor);
  const double gamma = m.Double(TevMaterials::kConcreteUnitWeight);
  // A unit weight that is zero or negative falls back to 2.5, so the rib's own weight is not lost
  // from the dead load.
  s.unitWeight = gamma > 0 ? gamma : 2.5;
  s.spanBarLengths = TevStructSubView(settings, TevStructSub::kSheets).Flag(TevSheets::kZeroMomentLengths);
  return s;
}

double Length(const GeoSegment2& s) { return GeoDistance2(s.p1, s.p2); }

double StraightArea(const TevBeamRebar& b) { return b.spanBottomCount * TevBarArea(b.spanBottomDiameter); }

// The cover is in cm and the rib width in m: a 0.12 m rib with a cover of 2 leaves 0.08 m for a
// row.
double RowWidth(const TEV_RIB_DESIGN& rib, const RibSettings& s) { return rib.W - 2 * s.cover * 0.01; }

TevBarGroup ChooseGroup(const TEV_RIB_DESIGN& rib, const RibSettings& s, double area, int nmin,
                        const TevDiameterSet& set) {
  // The callback fills the count and diameter for the row width it is offered, while the number of
  // rows comes back as the layers, or kNoRows when no arrangement is found.
  TevBarGroup g;
  g.layers = TevChooseInRows(RowWidth(rib, s), s.clearSpacing, [&](double w) {
    return TevChooseBars(w, area, s.clearSpacing, nmin, 9999, set, &g.count, &g.diameter);
  });
  return g;
}

// Such a rib gets no span design of its own; TevCopyRibBarsFromNeighbour fills its span bars
// later.
bool EitherEndFree(TEV_RIB_DESIGN& rib) { return TevIsRibStartFree(&rib) || TevIsRibEndFree(&rib); }

int RibKind(const TEV_RIB_DESIGN& rib) { return rib.slab->constructionType; }

// The support groups of one face at both ends of the rib.
void EndBars(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs, bool top) {
  const RibSettings s = Settings(settings);
  const GeoSegment2 inner = rib.result->InnerLine();
  double required[2];
  // The calculated steel is raised to the code minimum for its face and end before bars are
  // chosen; the raised area is kept in limited, beside the untouched value.
  for (int side = 0; side < 2; ++side) {
    TEV_DESIGN_EXTREME& record = rib.extremes[top ? (side == 0 ? TEV_EXTREME_TOP_END0 : TEV_EXTREME_TOP_END1)
                                                  : (side == 0 ? TEV_EXTREME_BOTTOM_END0 : TEV_EXTREME_BOTTOM_END1)];
    required[side] = record.value;
    if (top && side == 0) TevRibSupportTopMinSteel0(settings, *rib.slab, inner, rib.W, rib.H, &required[side]);
    if (top && side == 1) TevRibSupportTopMinSteel1(settings, *rib.slab, inner, rib.W, rib.H, &required[side]);
    if (!top) TevRibSupportBottomSteel(*rib.slab, inner, rib.W, rib.H, &required[side]);
    record.limited = required[side];
  }
  const bool startFree = TevIsRibStartFree(&rib), endFree = TevIsRibEndFree(&rib);
  TEV_RIB_DESIGN* neighbour[2] = {TevRibNeighbourAtStart(rib, ribs), TevRibNeighbourAtEnd(rib, ribs)};
  int factor[2] = {TevRibsMeetInLine(&rib, neighbour[0]), TevRibsMeetInLine(&rib, neighbour[1])};
  if (startFree) neighbour[0] = neighbour[1], factor[0] = factor[1];
  if (endFree) neighbour[1] = neighbour[0], factor[1] = factor[0];
  // At a support the bent bars have risen to the top face, so they count with the span's top bars
  // there, and the bottom face has only the straight bars.
  const auto spanArea = [top](const TevBeamRebar& b) {
    return top ? TevBarGroupArea(b.bentBottom) + TevBarGroupArea(b.spanTop) : StraightArea(b);
  };
  // Returns a reference, so assigning to the result changes the rib's own bars or the neighbour's.
  const auto group = [top](TevBeamRebar& b, int side) -> TevBarGroup& {
    if (top) return side == 0 ? b.extraTop0 : b.extraTop1;
    return side == 0 ? b.extraBottom0 : b.extraBottom1;
  };
  for (int side = 0; side < 2; ++side) {
    if (side == 1 && endFree) continue;
    // The neighbour's bars count only if it continues in line, as the factor is 0 or 1. With 3.0
    // cm2 required and 1.57 cm2 (two 10 mm bars) from each rib, 3.14 is provided and no extra bar
    // is needed; with a factor of 0, 1.43 cm2 is missing.
    const double provided = spanArea(rib.bars) + (neighbour[side] ? factor[side] * spanArea(neighbour[side]->bars) : 0);
    TevBarGroup& own = group(rib.bars, side);
    own = TevBarGroup{};
    const double extra = required[side] - provided;
    if (extra > 0.001) {
      own = ChooseGroup(rib, s, extra, 1, s.support);
      // When no row arrangement and no count were found, one 12 mm bar in one row stands in, since
      // steel is still missing here. The order of the fields is diameter, count, layers.
      if (own.layers == kNoRows && own.count == 0) own = {12, 1, 1};
    }
    // Both ribs end with the larger group over their common beam (the
    // neighbour's on equal area).
    const bool free = side == 0 ? startFree : endFree;
    if (!neighbour[side] || free) continue;
    // End 1 of this rib meets end 0 of the neighbour, hence 1 - side. When the neighbour's turn
    // comes it clears and recomputes its own group, but the copy left here still takes part in its
    // comparison, so the larger group survives whichever rib is first in the list.
    TevBarGroup& theirs = group(neighbour[side]->bars, 1 - side);
    if (TevBarGroupArea(theirs) >= TevBarGroupArea(own))
      own = theirs;
    else
      theirs = own;
  }
}

}  // namespace rib_rebar

using namespace rib_rebar;

// Finds the steel on both faces for one moment, positive for sagging. Widths and depths are turned
// from m into cm, and the moment is multiplied by 100 to match: W = 0.10, H = 0.30 and a cover of
// 3 give bw = 10 and d = 27.
void TevDesignRibSection(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, double moment, TEV_DESIGN_EXTREME* top,
                         TEV_DESIGN_EXTREME* bottom, int index) {
  const RibSettings s = Settings(settings);
  TevDesignExtremeClear(top);
  TevDesignExtremeClear(bottom);
  top->force = bottom->force = moment;
  top->index = bottom->index = index;
  const double dPrime = s.cover;
  const double bw = 100 * rib.W, d = 100 * rib.H - dPrime;
  // A moment of zero, or a hair below it from rounding, counts as sagging.
  const bool sagging = moment >= -1e-7;
  double bf = bw, hf = 0;
  // The slab acts as a compression flange only under sagging, when the top is compressed. Under
  // hogging the web width alone counts.
  if (sagging) {
    const TevTSection t = TevTSectionWithSlab(*rib.slab, rib.W, Length(rib.result->InnerLine()), rib.H);
    if (t.hf > 1e-7 && t.beff > 1e-7) bf = t.beff, hf = t.hf;
  }
  double as = 0, asPrime = 0;
  if (!TevRcRequiredSteel(moment * 100, dPrime, bw, d, bf, hf, TevRibSteelFyk(settings, RibKind(rib)),
                          TevSlabConcreteFck(settings), &as, &asPrime)) {
    // The section cannot be designed, so both steel values stay as cleared and the slab is
    // flagged. TevDesignRibs lowers the flag again at the start of each run.
    rib.slab->SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
    return;
  }
  // The tension steel as belongs at the bottom under sagging and at the top under hogging; asPrime
  // goes to the opposite face.
  top->value = sagging ? asPrime : as;
  bottom->value = sagging ? as : asPrime;
}

TEV_ENTITY* TevRibSideBeam(TEV_RIB_DESIGN& rib, int side) {
  return TevFindRibSideEdge(*rib.slab, rib.result->InnerLine(), side);
}

// A null rib counts as not free, here and in TevIsRibEndFree.
bool TevIsRibStartFree(TEV_RIB_DESIGN* rib) {
  return rib && TevRibSideIsFree(*rib->slab, rib->result->InnerLine(), 0);
}

bool TevIsRibEndFree(TEV_RIB_DESIGN* rib) { return rib && TevRibSideIsFree(*rib->slab, rib->result->InnerLine(), 1); }

// The rib must be an element of the list itself, because it is left out by address. The result
// points into the list and is valid only while the list is not rebuilt. Direction is not tested
// here; TevRibsMeetInLine does that.
TEV_RIB_DESIGN* TevFindNeighbourRib(int side, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs) {
  TEV_ENTITY* beam = TevRibSideBeam(rib, side);
  if (!beam) return nullptr;
  bool other = false;
  // Without another slab of the same construction type on the side beam there can be no continuing
  // rib, which saves the search through all ribs.
  for (int i = 0; i < static_cast<int>(beam->children.size()) && !other; ++i) {
    auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(beam->GetChild(i));
    other = slab && slab != rib.slab && slab->typeCode == TEV_TYPE_SLAB &&
            slab->constructionType == rib.slab->constructionType;
  }
  if (!other) return nullptr;
  const GeoPoint2 at = side == 0 ? rib.result->StartJoint() : rib.result->EndJoint();
  for (TEV_RIB_DESIGN& candidate : ribs) {
    if (&candidate == &rib) continue;
    // A rib's start is matched with a candidate's end and the reverse, so neighbours must run in
    // the same sense along the line. The first match in list order wins.
    const GeoPoint2 opposite = side == 0 ? candidate.result->EndJoint() : candidate.result->StartJoint();
    if (TevRibSamePoint(opposite, at)) return &candidate;
  }
  return nullptr;
}

TEV_RIB_DESIGN* TevRibNeighbourAtStart(TEV_RIB_DESIGN& rib, TevRibDesigns& ribs) {
  return TevFindNeighbourRib(0, rib, ribs);
}

TEV_RIB_DESIGN* TevRibNeighbourAtEnd(TEV_RIB_DESIGN& rib, TevRibDesigns& ribs) {
  return TevFindNeighbourRib(1, rib, ribs);
}

double TevRibDirectionAngle(const TEV_RIB_DESIGN& rib) { return TevRibDirectionAngle(rib.result->InnerLine()); }

// With a neighbour the bar reaches a fifth of the inner length, otherwise a seventh: for 5 m that
// is 1.0 m or about 0.71 m. Half the rib height and 0.25 m are lower bounds.
double TevRibEndBarLength(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, int side, TevRibDesigns& ribs) {
  const double r = TevFindNeighbourRib(side, rib, ribs) ? 0.2 : 0.14285714;
  const double a = Settings(settings).spanBarLengths ? r * Length(rib.result->InnerLine()) : 0;
  return std::max({a, rib.H / 2, 0.25});
}

void TevRibBentBarLengths(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, double* start, double* end,
                          double* middle, TevRibDesigns& ribs) {
  const double m = rib.H / 2 > 0.250000125 ? rib.H / 2 : 0.25;
  *start = std::max(TevRibEndBarLength(settings, rib, 0, ribs), m);
  *end = std::max(TevRibEndBarLength(settings, rib, 1, ribs), m);
  // The horizontal run of one 45 degree incline equals the height between the covers; the cover is
  // turned from cm into m.
  const double d = (rib.H - 2 * Settings(settings).cover / 100) / std::tan(45 * 0.017453292519943295);
  *middle = Length(rib.result->InnerLine()) - *start - *end - 2 * d;
}

// Based on a 16 mm bar whatever diameters the rib has, and never below 0.8 m.
double TevRibAnchorLength(const TevStructSettings& settings) {
  return std::max(1.5 * TevBeamDevelopmentLength(settings, 16), 0.8);
}

// Returns 0 or 1 so that callers can multiply by it; a missing rib gives 0. The ribs must have the
// same direction angle within a small relative tolerance and share an end of their inner lines.
int TevRibsMeetInLine(const TEV_RIB_DESIGN* a, const TEV_RIB_DESIGN* b) {
  if (!a || !b) return 0;
  const double da = TevRibDirectionAngle(*a), db = TevRibDirectionAngle(*b);
  if (std::fabs(da - db) > 1e-7 * (1 + std::fabs(db))) return 0;
  const GeoSegment2 la = a->result->InnerLine(), lb = b->result->InnerLine();
  for (const GeoPoint2& p : {la.p1, la.p2})
    for (const GeoPoint2& q : {lb.p1, lb.p2})
      if (TevRibSamePoint(p, q)) return 1;
  return 0;
}

bool TevRibBentBarsPossible(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs) {
  double start = 0, end = 0, middle = 0;
  TevRibBentBarLengths(settings, rib, &start, &end, &middle, ribs);
  return middle > Settings(settings).leastBentRun;
}

void TevDesignSlabStripEnvelope(const TevStructSettings& settings, TEV_RIB_DESIGN& rib) {
  const RibSettings s = Settings(settings);
  TevDesignExtremesClearAll(rib.extremes);
  const TEV_RIB_RESULT& r = *rib.result;
  double span[2];
  if (rib.slab->constructionType == TEV_SLAB_RIBBED) {
    // One rib carries the strip made of the gap and its own width. The area loads are scaled by
    // 0.001 and spread over that strip, and the rib's own weight is added to the dead load only.
    const double u = rib.slab->ribDoubles[TEV_RIB_D2] + rib.slab->ribDoubles[TEV_RIB_W];
    const double w[2] = {rib.H * rib.W * s.unitWeight + rib.slab->deadLoad * 0.001 * u,
                         rib.slab->liveLoad * 0.001 * u};
    for (int c = 0; c < 2; ++c) {
      // The peak moment of a uniform load lies where the shear is zero: V squared over 2w above
      // the start moment. With w = 0.5, V = 1 and a start moment of -0.4 the peak is 1 - 0.4 =
      // 0.6. A case without load would divide by zero, so it keeps the start moment.
      const double v = r.Force(TevRibForce::VStart, c);
      span[c] = (w[c] > 0 ? v * v / (2 * w[c]) : 0) + r.Force(TevRibForce::MStart, c);
    }
  } else {
    // Waffle results already hold a span moment, so none is derived from the shear.
    for (int c = 0; c < 2; ++c) span[c] = r.Force(TevRibForce::SpanMoment, c);
  }
  const auto factored = [&s](double g, double q) { return s.deadFactor * g + s.liveFactor * q; };
  TEV_DESIGN_EXTREME top, bottom;
  TevDesignRibSection(settings, rib, factored(span[0], span[1]), &top, &bottom, 0);
  TevDesignExtremesUpdate(rib.extremes, 3, top, bottom);
  TevDesignRibSection(settings, rib, factored(r.Force(TevRibForce::MStart, 0), r.Force(TevRibForce::MStart, 1)), &top,
                      &bottom, 1);
  TevDesignExtremesUpdate(rib.extremes, 1, top, bottom);
  // The end moment is negated because TevDesignRibSection reads negative moments as hogging.
  TevDesignRibSection(settings, rib, -factored(r.Force(TevRibForce::MEnd, 0), r.Force(TevRibForce::MEnd, 1)), &top,
                      &bottom, 1);
  TevDesignExtremesUpdate(rib.extremes, 2, top, bottom);
}

void TevDesignRibBarsA(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs) {
  if (EitherEndFree(rib)) return;
  const RibSettings s = Settings(settings);
  TEV_DESIGN_EXTREME& record = rib.extremes[TEV_EXTREME_BOTTOM_SPAN];
  double area = record.value;
  // The sign of the governing moment tells whether the bottom is the tension face, and so which
  // minimum applies. TevDesignRibBarsB makes the same choice with the test reversed for the top.
  if (record.force >= 0)
    TevRibTensionFaceMinSteel(settings, *rib.slab, rib.W, rib.H, &area);
  else
    TevRibCompressionFaceMinSteel(settings, *rib.slab, rib.W, rib.H, &area);
  record.limited = area;
  if (TevRibBentBarsPossible(settings, rib, ribs)) {
    TevTwoBarChoice choice;
    const int layers = TevChooseInRows(RowWidth(rib, s), s.clearSpacing, [&](double w) {
      return TevChooseBars2(w, area, s.clearSpacing, 0.5, 0.7, s.diameterDifference, 2, 1, s.bottom, s.bent, &choice);
    });
    // The first group of the pair stays straight in the bottom, the second is bent up towards the
    // supports.
    rib.bars.spanBottomCount = choice.c1, rib.bars.spanBottomDiameter = choice.d1;
    rib.bars.bentBottom = {choice.d2, choice.c2, layers};
  } else {
    const TevBarGroup g = ChooseGroup(rib, s, area, 2, s.bottom);
    rib.bars.spanBottomCount = g.count, rib.bars.spanBottomDiameter = g.diameter;
    // The number of rows is kept in the bent group even when it has no bars, because the straight
    // bottom bars are stored as count and diameter only.
    rib.bars.bentBottom = {0, 0, g.layers};
  }
}

void TevDesignRibBarsB(const TevStructSettings& settings, TEV_RIB_DESIGN& rib) {
  if (EitherEndFree(rib)) return;
  const RibSettings s = Settings(settings);
  TEV_DESIGN_EXTREME& record = rib.extremes[TEV_EXTREME_TOP_SPAN];
  double area = record.value;
  if (record.force < 0)
    TevRibTensionFaceMinSteel(settings, *rib.slab, rib.W, rib.H, &area);
  else
    TevRibCompressionFaceMinSteel(settings, *rib.slab, rib.W, rib.H, &area);
  record.limited = area;
  rib.bars.spanTop = ChooseGroup(rib, s, area, 2, s.top);
}

void TevDesignRibEndBarsA(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs) {
  EndBars(settings, rib, ribs, true);
}

void TevDesignRibEndBarsB(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibDesigns& ribs) {
  EndBars(settings, rib, ribs, false);
}

// With a check record the forces and limits are reported and the rib's bars stay untouched;
// without one the stirrups are chosen and stored.
void TevDesignRibShear(const TevStructSettings& settings, TEV_RIB_DESIGN& rib, TevRibShearCheck* check) {
  const RibSettings s = Settings(settings);
  double endI[TEV_LOAD_CASES] = {}, endJ[TEV_LOAD_CASES] = {};
  for (int c = 0; c < 2; ++c) {
    // Dead and live shears go into load cases 4 and 5; the other cases stay zero.
    endI[4 + c] = rib.result->Force(TevRibForce::VStart, c);
    endJ[4 + c] = rib.result->Force(TevRibForce::VEnd, c);
  }
  int combination = 0, end = 0;
  const double vd = TevMemberDesignForce(settings, endI, endJ, 0, &combination, &end);
  const double bw = 100 * rib.W, d = 100 * rib.H - s.cover;
  const double fywd = TevRibStirrupSteelFyd(settings, RibKind(rib)) * 0.001;
  const double fctd = TevSlabConcreteFctd(settings), fcd = TevSlabConcreteFcd(settings);
  const double vcr = 0.65 * 0.001 * fctd * bw * d, vc = 0.8 * vcr, vmax = 0.25 * 0.001 * fcd * bw * d;
  // The stirrups take the whole design shear, with no deduction for the concrete. With vd = 0.5,
  // fywd = 2 and d = 27 this gives 0.0093; for fctd = 10 and bw = 10 the minimum is 0.015, which
  // governs and is reported as 1.5 after the factor of 100.
  double aswPerS = fywd > 0 && d > 0 ? vd / (fywd * d) : 0;
  if (fywd > 0) aswPerS = std::max(aswPerS, 0.0003 * fctd * bw / fywd);
  if (check) {
    *check = {vd, aswPerS * 100, vcr, vc, vmax, combination, end};
    return;
  }
  int legs = 2, diameter = 0, spacing = 0;
  if (!TevChooseStirrups(aswPerS, s.stirrups, s.stirrupMin, s.stirrupMax, &legs, &diameter, &spacing)) {
    diameter = 0;
    for (int dd = 8; dd <= TEV_MAX_BAR_DIAMETER && diameter == 0; dd += 2)
      if (s.stirrups[static_cast<size_t>(dd)]) diameter = dd;
    spacing = static_cast<int>(s.stirrupMax);
  }
  rib.bars.stirrupDiameter = diameter;
  rib.bars.stirrupSpacing = spacing;
}

// A rib free at one end continues the straight bottom and top bars of the rib at its other end.
// Only diameters and counts are copied, and the bent bars are set to none. Without a neighbour the
// rib is left as it is.
void TevCopyRibBarsFromNeighbour(TEV_RIB_DESIGN& rib, TevRibDesigns& ribs) {
  TEV_RIB_DESIGN* from = nullptr;
  if (TevIsRibStartFree(&rib)) from = TevRibNeighbourAtEnd(rib, ribs);
  if (TevIsRibEndFree(&rib)) from = TevRibNeighbourAtStart(rib, ribs);
  if (!from) return;
  rib.bars.spanBottomDiameter = from->bars.spanBottomDiameter;
  rib.bars.spanBottomCount = from->bars.spanBottomCount;
  rib.bars.spanTop.diameter = from->bars.spanTop.diameter;
  rib.bars.spanTop.count = from->bars.spanTop.count;
  rib.bars.bentBottom.diameter = rib.bars.bentBottom.count = 0;
}

void TevRecheckRibBarsB(const TevStructSettings& settings, TEV_RIB_DESIGN& rib) {
  if (EitherEndFree(rib)) return;
  const double bent = TevBarGroupArea(rib.bars.bentBottom);
  const double largest = std::max(TevBarGroupArea(rib.bars.extraTop0) + bent, TevBarGroupArea(rib.bars.extraTop1) + bent);
  if (TevBarGroupArea(rib.bars.spanTop) > largest / 3) return;
  rib.bars.spanTop = ChooseGroup(rib, Settings(settings), largest / 3, 2, Settings(settings).top);
}

void TevDesignRibs(const TevStructSettings& settings, const std::vector<TEV_SLAB_ENTITY*>& slabs) {
  TevRibDesigns ribs;
  for (TEV_SLAB_ENTITY* slab : slabs) {
    slab->SetStateFlags(TEV_STATE_STEEL_LIMIT, false);
    const bool waffle = slab->constructionType == TEV_SLAB_WAFFLE;
    const auto& r = slab->ribDoubles;
    for (TEV_RIB_RESULT& result : slab->ribResults) {
      TEV_RIB_DESIGN rib;
      rib.slab = slab;
      // Points into the slab's own results, so these must not be added to or removed while the
      // design runs.
      rib.result = &result;
      rib.elevation = slab->elevation;
      rib.H = waffle ? r[TEV_WAFFLE_H] : r[TEV_RIB_H];
      // A waffle slab has one rib height but a separate width for each of its two rib families.
      rib.W = waffle ? r[result.Family() == 0 ? TEV_WAFFLE_WA : TEV_WAFFLE_WB] : r[TEV_RIB_W];
      ribs.push_back(rib);
    }
  }
  for (TEV_RIB_DESIGN& rib : ribs) TevDesignSlabStripEnvelope(settings, rib);
  for (TEV_RIB_DESIGN& rib : ribs) {
    rib.bars.Clear();
    TevDesignRibBarsA(settings, rib, ribs);
    TevDesignRibBarsB(settings, rib);
  }
  // Each rib here reads the span bars of its neighbours and may write their support groups, so
  // this cannot be merged into the loop above.
  for (TEV_RIB_DESIGN& rib : ribs) {
    TevDesignRibEndBarsA(settings, rib, ribs);
    TevDesignRibEndBarsB(settings, rib, ribs);
    TevDesignRibShear(settings, rib);
  }
  for (TEV_RIB_DESIGN& rib : ribs) TevCopyRibBarsFromNeighbour(rib, ribs);
  for (TEV_RIB_DESIGN& rib : ribs) TevRecheckRibBarsB(settings, rib);
  // Results are written only after the last pass, since earlier passes still change the bars of
  // other ribs.
  for (TEV_RIB_DESIGN& rib : ribs) {
    TevSetRibExtremes(*rib.result, rib.extremes);
    TevSetRibRebar(*rib.result, rib.bars);
  }
}
