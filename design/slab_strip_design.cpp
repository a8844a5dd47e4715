/*
 * Turns the moments sampled along each slab strip into required steel areas and then into bar
 * diameters and spacings. The strip itself carries the state between the steps:
 * TevDesignSlabStrips writes moments and required areas, TevDesignSlabEdge derives span and
 * support steel and picks span bars, and the start and end steps add top bars over the supports.
 * The support step reads the span steel of the neighbouring strip, so the edges on both sides must
 * be done first. Slabs with locked reinforcement are left alone by each step when called for them.
 */
#include "design/slab_strip_design.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/slab_strip_neighbours.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "design/bar_selection.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/section_design.h"
#include "elements/slab_entity.h"
#include "elements/slab_rebar_line.h"
#include "model/drawing.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "model/user_policy.h"

namespace slab_strip_design {

using V = TevStripValue;
using B = TevStripBarSet;


// Cover and spacings are in cm. kt gives a third spacing limit as a multiple of the thickness: kt
// 1.5 and a 0.12 m slab give 100 * 1.5 * 0.12 = 18 cm.
struct SlabLimits {
  double cover, rho1, rho2, rho3, rho4;
  double sMin, sMax, kt;
  std::vector<int> diameters;  // enabled, increasing
};

SlabLimits LimitsOf(const TevStructSettings& settings, const TEV_SLAB_ENTITY& slab) {
  namespace F = TevSlabDesign;
  // The braces below fill SlabLimits by position, so their order must follow the fields.
  const TevByteView v = TevStructSubView(settings, TevStorySettingsFor(slab));
  return {v.Double(F::kDesign0),  v.Double(F::kRatio8),   v.Double(F::kRatio16),
          v.Double(F::kRatio24),  v.Double(F::kRatio32),  static_cast<double>(v.Int(F::kDesign40)),
          static_cast<double>(v.Int(F::kDesign44)),       v.Double(F::kDesign48),
          TevAllowedDiameters(v, F::kBars)};
}

std::string StoryName(const TEV_SLAB_ENTITY& slab) {
  if (slab.drawing && slab.drawing->Story()) return slab.drawing->Story()->Name();
  return {};
}

bool Locked(const TEV_SLAB_ENTITY& slab) { return slab.stateFlags & TEV_STATE_REBAR_LOCKED; }

// Callers return when this is true, which also keeps them from calling front() on an empty
// diameter list.
bool NoDiameter(TEV_SLAB_ENTITY& slab, const SlabLimits& l) {
  if (!l.diameters.empty()) return false;
  slab.SetStateFlags(TEV_SLAB_NO_BAR_DIAMETER, true);
  return true;
}

// Finds the top bars for one end (0 start, 1 end) from the support steel left after the bent-up
// span bars, then levels them with the strip across so that both sides carry the same set.
void SupportBars(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, TevSlabRebarLine& strip, int end) {
  const V moment = end == 0 ? V::MomentStart : V::MomentEnd;
  const V support = end == 0 ? V::SupportSteelStart : V::SupportSteelEnd;
  const B own = end == 0 ? B::Start : B::End;
  const B theirs = end == 0 ? B::End : B::Start;
  // Returning here or below leaves the bars as they stand, which may be a set the strip across has
  // already handed over.
  if (std::fabs(strip.Value(moment)) < 0.01) return;
  TEV_SLAB_ENTITY* neighbour = end == 0 ? TevNeighbourSlabAtStart(slab, strip) : TevNeighbourSlabAtEnd(slab, strip);
  if (!neighbour) return;
  const SlabLimits l = LimitsOf(settings, slab);
  const double s3 = 100 * l.kt * slab.thickness;
  // The strip continuing across the support; its bars change with ours.
  auto* across = const_cast<TevSlabRebarLine*>(end == 0 ? TevNeighbourStripAtStart(slab, strip)
                                                        : TevNeighbourStripAtEnd(slab, strip));
  const bool level = std::fabs(slab.elevation - neighbour->elevation) <= GeoTol(neighbour->elevation);
  double help = 0;
  if (across && (across->Kind() == 0 || across->Kind() == 2 || across->Kind() == 3) && level)
    help = 0.5 * across->Value(V::SpanSteel);
  const int kind = strip.Kind();
  // Half the span bars are bent up over the support.
  const double own_help = kind == 0 || kind == 2 || kind == 3 ? 0.5 * strip.Value(V::SpanSteel) : 0;
  // With 5.0 cm²/m of support steel and 3.0 of span steel on both sides, 5.0 - (1.5 + 1.5) = 2.0
  // cm²/m remain for extra bars.
  const double needed = strip.Value(support) - (own_help + help);
  if (needed <= 0) return;
  if (NoDiameter(slab, l)) return;
  // Stands when no diameter meets the limits, for instance when so little steel is needed that
  // every spacing exceeds sMax.
  TevStripBars bars{l.diameters.front(), static_cast<int32_t>(l.sMax)};
  for (int d : l.diameters) {
    // One bar every s cm over a 100 cm strip: a 0.785 cm² bar for 4.0 cm²/m gives 19.6, stored as
    // 19. Truncation can only add steel.
    const double s = 100 * TevBarArea(d) / needed;
    if (s < l.sMin - GeoTol(l.sMin)) continue;
    // The largest fitting diameter wins.
    if (s <= l.sMax + GeoTol(l.sMax) && s <= s3 + GeoTol(s3)) bars = {d, static_cast<int32_t>(s)};
  }
  strip.SetBars(own, bars);
  if (!across || std::fabs(slab.elevation - neighbour->elevation) > GeoTol(slab.elevation)) return;
  // A spacing of 0 means no bars; the test avoids dividing by it and makes an empty set the
  // lightest.
  auto perCm = [](TevStripBars b) { return b.spacing == 0 ? 0.0 : TevBarArea(b.diameter) / b.spacing; };
  // The set with more steel per cm goes to both sides: 1.131 cm² at 25 cm (0.045) replaces 0.785
  // cm² at 20 cm (0.039). On a tie the set across is kept.
  if (perCm(bars) > perCm(across->Bars(theirs)))
    across->SetBars(theirs, bars);
  else
    strip.SetBars(own, across->Bars(theirs));
}

}  // namespace slab_strip_design

using namespace slab_strip_design;

void TevSlabStripMinSteel(const TevStructSettings& settings, TevUserPolicy& policy, double* area,
                          const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  const SlabLimits l = LimitsOf(settings, slab);
  // A 0.12 m slab with 2 cm cover gives 100 * (12 - 2) = 1000 cm², so a ratio of 0.003 asks for 3
  // cm²/m.
  const double bd = 100 * (100 * slab.thickness - l.cover);
  double minimum;
  switch (strip.WorkingType()) {
    case 1: minimum = l.rho1 * bd; break;
    case 2: minimum = l.rho3 * bd; break;
    case 3: minimum = l.rho2 * bd; break;
    case 4: minimum = std::fmax(l.rho4 * bd, 0.2 * l.rho3 * bd); break;
    default: {
      TevNotice notice;
      notice.textId = TEV_STR_SLAB_WORKING_TYPE;
      TevFormatStringId(notice.text, TEV_STR_SLAB_WORKING_TYPE, StoryName(slab).c_str(),
                        slab.entityId.str().c_str());
      // The edge design calls this for three areas, so an unknown working type is told three times
      // per strip.
      policy.Tell(notice);
      return;
    }
  }
  if (*area < minimum) *area = minimum;
}

// Both state bits are cleared here and only set afterwards, so a design run has to start with this
// step for old flags to go away.
void TevDesignSlabStrips(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab) {
  if (Locked(slab)) return;
  slab.SetStateFlags(TEV_SLAB_SECTION_INSUFFICIENT, false);
  slab.SetStateFlags(TEV_SLAB_NO_BAR_DIAMETER, false);
  const SlabLimits l = LimitsOf(settings, slab);
  const double d = 100 * slab.thickness - l.cover;
  for (TevSlabRebarLine& strip : slab.rebarLines) {
    for (B set : {B::Start, B::Span, B::End}) strip.SetBars(set, {});
    // Without samples the moments and areas of the last run stand.
    if (strip.triples.empty()) continue;
    // Starting far below any moment lets a strip with only negative samples report its largest one
    // instead of 0.
    double largest = -1.7e200;
    for (const TevTriple& sample : strip.triples)
      if (sample.x > largest + GeoTol(largest)) largest = sample.x;
    // The end moments are simply the first and last samples, so the triples must be ordered from
    // start to end of the strip.
    strip.SetValue(V::MomentStart, strip.triples.front().x);
    strip.SetValue(V::MomentEnd, strip.triples.back().x);
    strip.SetValue(V::MomentSpan, largest);
    const std::pair<V, V> pairs[] = {
        {V::MomentStart, V::RequiredStart}, {V::MomentEnd, V::RequiredEnd}, {V::MomentSpan, V::RequiredSpan}};
    for (const auto& [moment, required] : pairs) {
      double as = 0, asPrime = 0;
      // The factor 100 turns t·m into t·cm to match the section sizes in cm. The sign is dropped,
      // so hogging and sagging moments are designed alike.
      TevRcRequiredSteelCall(std::fabs(strip.Value(moment)) * 100, l.cover, 100, d, 0, 0, TevSlabSteelFyk(settings),
                             TevSlabConcreteFck(settings), &as, &asPrime);
      strip.SetValue(required, as);
      // A section that needs compression steel as well is reported as insufficient.
      if (std::fabs(asPrime) > 1e-7) slab.SetStateFlags(TEV_SLAB_SECTION_INSUFFICIENT, true);
    }
  }
}

void TevDesignSlabEdge(const TevStructSettings& settings, TevUserPolicy& policy, TEV_SLAB_ENTITY& slab,
                       TevSlabRebarLine& strip) {
  if (Locked(slab)) return;
  const SlabLimits l = LimitsOf(settings, slab);
  double span = strip.Value(V::RequiredSpan);
  double start = strip.Value(V::RequiredStart);
  double end = strip.Value(V::RequiredEnd);
  const int kind = strip.Kind();
  // Only the stored value is zeroed; the local copy read above still feeds the span steel of kind
  // 3. A repeat without TevDesignSlabStrips would start from 0.
  if ((kind == 2 || kind == 3) && strip.Value(V::MomentSpan) > 1e-7) strip.SetValue(V::RequiredSpan, 0);
  double raisedStart = start, raisedEnd = end;
  TevSlabStripMinSteel(settings, policy, &span, slab, strip);
  TevSlabStripMinSteel(settings, policy, &raisedStart, slab, strip);
  TevSlabStripMinSteel(settings, policy, &raisedEnd, slab, strip);
  strip.SetValue(V::SpanSteel, span);
  // The minimum counts at an end only where a slab continues beyond it; elsewhere the calculated
  // area stands.
  double supportStart = TevNeighbourSlabAtStart(slab, strip) ? raisedStart : start;
  double supportEnd = TevNeighbourSlabAtEnd(slab, strip) ? raisedEnd : end;
  // A negligible end moment cancels the support steel, even the minimum just applied.
  if (std::fabs(strip.Value(V::MomentStart)) < 0.01) supportStart = 0;
  if (std::fabs(strip.Value(V::MomentEnd)) < 0.01) supportEnd = 0;
  strip.SetValue(V::SupportSteelStart, supportStart);
  strip.SetValue(V::SupportSteelEnd, supportEnd);
  for (B set : {B::Start, B::Span, B::End}) strip.SetBars(set, {});
  if (kind == 2) {
    // With no span steel stored, the support step finds nothing to bend up from this strip.
    strip.SetValue(V::SpanSteel, 0);
    return;
  }
  if (NoDiameter(slab, l)) return;
  double s1 = l.sMin, s2 = l.sMax, s3 = 100 * l.kt * slab.thickness;
  double factor = 1, fallbackCap = 25;
  // Kind 0 lays the span steel as two alternating sets, each at twice the
  // spacing.
  if (kind == 0) s1 *= 2, s2 *= 2, s3 *= 2, factor = 2, fallbackCap = 50;
  // Diameters increase, so here the smallest one that fits wins, unlike over the supports. For
  // kind 0, 3.0 cm²/m and a 0.503 cm² bar, s is 100 * 2 * 0.503 / 3.0 = 33.5, stored as 33.
  for (int d : l.diameters) {
    const double s = 100 * factor * TevBarArea(d) / span;
    if (s < s1 - GeoTol(s1) || s > s2 + GeoTol(s2)) continue;
    if (s <= s3 + GeoTol(s3)) {
      strip.SetBars(B::Span, {d, static_cast<int32_t>(s)});
      return;
    }
  }
  // If nothing fits, the smallest diameter is laid at the tightest of the two upper limits and the
  // fixed cap.
  strip.SetBars(B::Span, {l.diameters.front(), static_cast<int32_t>(std::fmin(std::fmin(s2, s3), fallbackCap))});
}

void TevDesignSlabStripStartBars(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, TevSlabRebarLine& strip) {
  if (!Locked(slab)) SupportBars(settings, slab, strip, 0);
}

void TevDesignSlabStripEndBars(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab, TevSlabRebarLine& strip) {
  if (!Locked(slab)) SupportBars(settings, slab, strip, 1);
}
