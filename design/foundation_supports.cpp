/*
 * Works out the end length of a foundation chain and the steel area at one of its sections, with
 * the overlap factor of two foundations in between. A chain's reinforcement is read from its first
 * member, so an area request first moves from the given foundation to that member. At a support
 * the neighbouring chain's bars are then added, scaled by how far the two stems overlap.
 */
#include "design/foundation_supports.h"

#include <algorithm>

#include "core/geometry2d.h"
#include "design/design_helpers.h"
#include "model/member_chains.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"
#include "structure/member_axes.h"

namespace {

TEV_FOUNDATION_ENTITY* FoundationOf(TEV_ENTITY* e) { return dynamic_cast<TEV_FOUNDATION_ENTITY*>(e); }

// The bars of a chain are the design's on its first member.
TEV_FOUNDATION_ENTITY* ChainBarsOf(TEV_ENTITY* member) {
  if (!member) return nullptr;
  // Falls back on the member itself when the chain's first is no foundation, so a foundation
  // passed in never yields null.
  TEV_FOUNDATION_ENTITY* first = FoundationOf(TevFoundationChainFirst(member));
  return first ? first : FoundationOf(member);
}

double FoundationGroupArea(int32_t diameter, int32_t count) { return count * TevBarArea(diameter); }

}  // namespace

double TevFoundationEndLength(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& chain, int end) {
  double length = 0;
  if (TevStructSubView(settings, TevStructSub::kSheets).Byte(TevSheets::kZeroMomentLengths)) {
    TEV_ENTITY* first = TevFoundationChainFirst(&chain);
    GeoSegment2 span;
    if (first && TevFoundationSpan(*first, &span)) {
      const double factor = TevFoundationBeyondChainEnd(end, &chain) ? 0.09 : 0.07;
      length = GeoDistance2(span.p1, span.p2) * factor;
    }
  }
  // A 6 m span with a foundation beyond the end gives 0.54 m; a 3 m span without one gives 0.21 m,
  // which a height of 1.2 m raises to 0.30 m.
  return std::max({length, 0.25 * chain.height, 0.25});
}

double TevBeamEndOverlapFactorB(const TEV_ENTITY& foundation, const TEV_ENTITY& neighbour, int face) {
  auto* a = dynamic_cast<const TEV_FOUNDATION_ENTITY*>(&foundation);
  auto* b = dynamic_cast<const TEV_FOUNDATION_ENTITY*>(&neighbour);
  if (!a || !b) return 0;
  return TevSectionOverlapFactor({a->delta, a->thickness, a->elevation, a->height},
                                 {b->delta, b->thickness, b->elevation, b->height}, face);
}

double TevFoundationEndSteelArea(TEV_FOUNDATION_ENTITY& foundation, int section, int face) {
  TEV_FOUNDATION_ENTITY* first = ChainBarsOf(&foundation);
  double area = TevBeamOwnSteelArea(first->rebar.beam, section, face);
  if (section != TEV_SECTION_SUPPORT0 && section != TEV_SECTION_SUPPORT1) return area;
  TEV_ENTITY* neighbour = nullptr;
  if (section == TEV_SECTION_SUPPORT0)
    neighbour = (first->optionFlags & TEV_OPT_LCONSOLE) && TevHasNextFoundation(first)
                    ? TevAdjacentFoundationAtEnd(first)
                    : TevAdjacentFoundationAtStart(first);
  else
    neighbour = (first->optionFlags & TEV_OPT_RCONSOLE) && TevHasPreviousFoundation(first)
                    ? TevAdjacentFoundationAtStart(first)
                    : TevAdjacentFoundationAtEnd(first);
  TEV_FOUNDATION_ENTITY* other = ChainBarsOf(neighbour);
  // A neighbour of the same chain adds nothing, since its bars are already in the area.
  if (!other || other == first) return area;
  const TevBeamRebar& bars = other->rebar.beam;
  const double over = face == TEV_FACE_TOP ? FoundationGroupArea(bars.bentBottom.diameter, bars.bentBottom.count) +
                                                 FoundationGroupArea(bars.spanTop.diameter, bars.spanTop.count)
                                           : FoundationGroupArea(bars.spanBottomDiameter, bars.spanBottomCount);
  // The overlap is measured against the neighbour that meets the support; the first member of its
  // chain only supplies the bars.
  return area + TevBeamEndOverlapFactorB(*first, *FoundationOf(neighbour), face) * over;
}
