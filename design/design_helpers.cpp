/*
 * Derives small quantities from members, stories and settings and writes to none of them. The bar
 * area feeds the steel sums of a beam section, and the two governing-force functions share one
 * walk over the load combinations, which finds its rows through TevResultTableOf. A beam's span
 * data is split in one place, so the text shown and the member looked up use the same number.
 */
#include "design/design_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/load_combinations.h"
#include "elements/slab_entity.h"
#include "model/member_chains.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/rebar_records.h"

namespace {


double GroupArea(int32_t diameter, int32_t count) { return count * TevBarArea(diameter); }
double GroupArea(const TevBarGroup& g) { return GroupArea(g.diameter, g.count); }

// Walks the combined axial forces of the used combinations, end i then j,
// compression positive (the frame stores tension positive).
template <class Take>
void ForEachCombinedAxial(const TevStructSettings& settings, const TevProject& project, const TEV_ENTITY& member,
                          Take take) {
  const TevMemberResultTable* results = TevResultTableOf(member);
  // Without a table take is never called, so the callers return their default of value 0 and
  // combination 0.
  if (!results) return;
  for (int n = 1; n < TEV_COMBINATIONS; ++n) {
    if (!TevIsCombinationUsed(project, n)) continue;
    const TevCombinationFactors f = TevGetCombinationFactors(settings, n);
    // With f.g 1.4, f.q 1.6, f.lateral 0, G -100 and Q -50 the value is 220, a compression. take
    // runs twice for each used combination.
    for (int row : {1, 7})
      take(n, -(f.g * results->GetResult(row, TevLoadCase::kG) + f.q * results->GetResult(row, TevLoadCase::kQ) +
                f.lateral * results->GetResult(row, f.lateralCase)));
  }
}

}  // namespace

const TevMemberResultTable* TevResultTableOf(const TEV_ENTITY& member) {
  if (auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member)) return &column->results;
  if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&member)) return &beam->results;
  return nullptr;
}

double TevBarArea(double diameter) {
  // The factor 0.1 turns mm into cm: a 16 mm bar has r = 0.8 cm and an area of about 2.011 cm².
  const double r = diameter * 0.5 * 0.1;
  return TEV_DESIGN_PI * r * r;
}

bool TevIsEndIReleased(const TEV_ENTITY& member) { return (member.stateFlags & (0x4000 | 0x10000)) != 0; }
bool TevIsEndJReleased(const TEV_ENTITY& member) { return (member.stateFlags & (0x2000 | 0x8000)) != 0; }
bool TevIsFreeEnded(const TEV_ENTITY& member) { return !TevIsEndIReleased(member) && !TevIsEndJReleased(member); }

TevSubRecord TevStorySettingsFor(const TEV_ENTITY& slab) {
  auto* s = dynamic_cast<const TEV_SLAB_ENTITY*>(&slab);
  // The cast gives null for an entity that is no slab, which then gets the floor set.
  return s && s->IsRaft() ? TevStructSub::kSlab2 : TevStructSub::kSlab1;
}

double TevMemberSpanSize(const TEV_ENTITY& member) {
  if (auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member)) return std::max(column->xLength, column->yLength);
  if (dynamic_cast<const TEV_BEAM_ENTITY*>(&member) && member.typeCode == TEV_TYPE_BEAM) return TevChainLength(member);
  return 0;
}

double TevStoryWeightFrom(const TevProject& project, int index) {
  double sum = 0;
  // Index 0 is the top story, so counting down climbs the building. With 5 stories an index of 7
  // is cut to 4 and all five are added; a negative index adds none.
  for (int i = std::min(index, project.StoryCount() - 1); i >= 0; --i) sum += project.GetStory(i)->Weight();
  return sum;
}

double TevStoryShearFrom(const TevStructSettings& settings, const TevProject& project, int index,
                         int earthquakeCase) {
  double sum = 0;
  for (int i = std::min(index, project.StoryCount() - 1); i >= 0; --i) {
    const TevStory* story = project.GetStory(i);
    sum += earthquakeCase == 0 || earthquakeCase == 1 ? story->LateralLoadX(settings) : story->LateralLoadY(settings);
  }
  return sum;
}

double TevBeamOwnSteelArea(const TevBeamRebar& bars, int section, int face) {
  const double a = GroupArea(bars.spanBottomDiameter, bars.spanBottomCount);
  // The bent bars b count for the top at both supports and for the bottom in the span, never for
  // both faces of one section.
  const double b = GroupArea(bars.bentBottom), c = GroupArea(bars.spanTop);
  if (face == TEV_FACE_TOP) {
    if (section == TEV_SECTION_SUPPORT0) return b + c + GroupArea(bars.extraTop0);
    if (section == TEV_SECTION_SUPPORT1) return b + c + GroupArea(bars.extraTop1);
    return c;
  }
  if (section == TEV_SECTION_SUPPORT0) return a + GroupArea(bars.extraBottom0);
  if (section == TEV_SECTION_SUPPORT1) return a + GroupArea(bars.extraBottom1);
  return a + b;
}

double TevSectionOverlapFactor(const TevHangingSection& a, const TevHangingSection& b, int face) {
  if (!(a.thickness > 0)) return 0;
  const double levelA = face == TEV_FACE_TOP ? a.elevation : a.elevation - a.height;
  const double levelB = face == TEV_FACE_TOP ? b.elevation : b.elevation - b.height;
  if (std::fabs(levelA - levelB) > 1e-7) return 0;
  // Across the axis: from DELTA - THICKNESS (right face) to DELTA (left).
  const double overlap = std::min(a.delta, b.delta) - std::max(a.delta - a.thickness, b.delta - b.thickness);
  // The share is of a's width, so swapping the sections changes it. If a runs from -0.15 to 0.15
  // and b from 0 to 0.25, the overlap is 0.15: a gets 0.5, while b would get 0.6.
  return overlap > 0 ? overlap / a.thickness : 0;
}

double TevBeamEndOverlapFactorA(const TEV_ENTITY& beam, const TEV_ENTITY& neighbour, int face) {
  auto* a = dynamic_cast<const TEV_BEAM_ENTITY*>(&beam);
  auto* b = dynamic_cast<const TEV_BEAM_ENTITY*>(&neighbour);
  if (!a || !b) return 0;
  return TevSectionOverlapFactor({a->delta, a->thickness, a->elevation, a->height},
                                 {b->delta, b->thickness, b->elevation, b->height}, face);
}

TevCombinationForce TevColumnCombinationForces(const TevStructSettings& settings, const TevProject& project,
                                               const TEV_ENTITY& column) {
  TevCombinationForce best;
  double largest = -1.7e200;
  ForEachCombinedAxial(settings, project, column, [&](int n, double value) {
    // The start value lies below real forces, so a column in tension under every combination still
    // gets its least tension. The strict comparison keeps the earlier combination, and end i
    // before end j, on a tie.
    if (value > largest) largest = value, best = {value, n};
  });
  return best;
}

TevCombinationForce TevBeamCombinationForces(const TevStructSettings& settings, const TevProject& project,
                                             const TEV_ENTITY& member) {
  TevCombinationForce best;
  double smallest = 1.7e200;
  ForEachCombinedAxial(settings, project, member, [&](int n, double value) {
    // Only the comparison uses the absolute value; the stored force keeps its sign.
    if (std::fabs(value) < smallest) smallest = std::fabs(value), best = {value, n};
  });
  return best;
}

// The index is the load case. With A = 0.002, B = 0 and C = 0.001 the point (3, 4) gets p =
// -0.002, q = 0.003 and rotation 0.001.
void TevLineValuesAt(const double* a, const double* b, const double* c, int index, double x, double y, double* p,
                     double* q, double* rotation) {
  *p = a[index] - y * c[index];
  *q = c[index] * x + b[index];
  *rotation = c[index];
}

namespace {

// The member number n (1 the first) and the place along that member of a
// span data value.
int ChainPositionMember(double value, double* along) {
  *along = value;
  if (value < 999.9998999) return 1;
  // For 2003.25 the floor is 2, so n is 3 and the place along that member is 2003.25 - 2000 =
  // 3.25.
  const int n = static_cast<int>(std::floor(value * 0.001)) + 1;
  *along = value - (1000.0 * n - 1000.0);
  return n;
}

}  // namespace

std::string TevFormatChainPosition(const TEV_BEAM_ENTITY& beam) {
  double along = 0;
  const int n = ChainPositionMember(beam.spanData, &along);
  char text[64];
  if (beam.spanData >= 999.9998999)
    std::snprintf(text, sizeof text, "(%d), %4.3f", n, along);
  else
    std::snprintf(text, sizeof text, "%4.3f", along);
  return text;
}

TEV_ENTITY* TevMemberAtChainPosition(TEV_BEAM_ENTITY& beam) {
  double along = 0;
  const int n = ChainPositionMember(beam.spanData, &along);
  TEV_ENTITY* member = &beam;
  // Takes n - 1 steps from the beam, so n = 1 returns the beam itself without asking for a
  // neighbour.
  for (int i = 1; i < n; ++i) {
    member = TevNextMemberAt(1, member);
    // A ring of members comes back round; a short chain ends.
    if (!member || member == &beam) return &beam;
  }
  return member;
}
