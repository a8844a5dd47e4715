#include "design/beam_span_forces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/member_quantities.h"

namespace {

struct SpanLoad {
  double position;
  double value;  // downward negative
  bool dead;
};

constexpr int kWeightPieces = 101;

TevByteView SpanMaterials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}

// The beam's point loads by position (equal positions keep their order)
// with its weight cut into pieces among them.
// Point load positions run from the beam's drawn start; the walk runs
// from `from` (a column face when the frame gives rigid end zones), so
// they move back by how far `from` lies along the axis.
std::vector<SpanLoad> SpanLoads(const TevStructSettings& settings, const TEV_BEAM_ENTITY& beam, const GeoPoint2& from,
                                double span) {
  double shift = 0;
  const std::vector<GeoPoint2> axis = TevGetEntityPoints(beam);
  if (axis.size() >= 2) {
    const double dx = axis[1].x - axis[0].x, dy = axis[1].y - axis[0].y, length = std::hypot(dx, dy);
    if (length > 0) shift = ((from.x - axis[0].x) * dx + (from.y - axis[0].y) * dy) / length;
  }
  std::vector<SpanLoad> loads;
  for (const TevPointLoad& p : beam.pointLoads) loads.push_back({p.position - shift, p.value, p.kind == 0});
  double total = TevConcreteMemberWeight(settings, beam);
  // The wall-loads-on-beams switch of the analysis flags.
  if (SpanMaterials(settings).Byte(TevMaterials::kAnalysisFlag264) != 0) total += beam.wallLoad * 0.001 * span;
  for (int j = 0; j < kWeightPieces; ++j)
    loads.push_back({(j + 0.5) * span / kWeightPieces, -total / kWeightPieces, true});
  std::stable_sort(loads.begin(), loads.end(), [](const SpanLoad& a, const SpanLoad& b) {
    return a.position < b.position - 1e-7 * (1 + std::fabs(a.position));
  });
  return loads;
}

// The first distance from the end where the dead-load moment area passes
// the end moment; 0 when none.
template <class Loads>
double ZeroMomentDistance(const Loads& loads, double shear, double moment, double span, bool fromEndJ) {
  double area = 0, previous = 0, v = std::fabs(shear);
  const double m0 = std::fabs(moment);
  for (const SpanLoad& load : loads) {
    if (!load.dead) continue;
    const double a = fromEndJ ? span - load.position : load.position;
    area += (a - previous) * v;
    if (area > m0) return a;
    v -= std::fabs(load.value);
    previous = a;
  }
  return 0;
}

// A panel chain of the foundation's drawing from its first node to its
// second, either way round.
bool PanelChainBetweenNodes(const TEV_FOUNDATION_ENTITY& foundation) {
  if (!foundation.drawing || foundation.nodeIds.size() < 2) return false;
  const int32_t a = foundation.nodeIds[0], b = foundation.nodeIds[1];
  for (TEV_BEAM_ENTITY* panel : TevEntitiesOf<TEV_BEAM_ENTITY>(foundation.drawing->Entities())) {
    if (panel->typeCode != TEV_TYPE_BEAM || !panel->IsPanel()) continue;
    const TevChainEnds ends = TevMemberChainEnds(*panel);
    if (ends.first->nodeIds.size() < 2 || ends.last->nodeIds.size() < 2) continue;
    const int32_t from = ends.first->nodeIds[0], to = ends.last->nodeIds[1];
    if ((from == a && to == b) || (from == b && to == a)) return true;
  }
  return false;
}

}  // namespace

TevBeamSpanValues TevBeamSpanForces(const TevStructSettings& settings, const TEV_BEAM_ENTITY& beam,
                                    const GeoPoint2& from, const GeoPoint2& to) {
  const double span = std::hypot(to.x - from.x, to.y - from.y);
  const std::vector<SpanLoad> loads = SpanLoads(settings, beam, from, span);
  const double g = SpanMaterials(settings).Double(TevMaterials::kDeadLoadFactor);
  const double q = SpanMaterials(settings).Double(TevMaterials::kLiveLoadFactor);
  const auto& r = beam.results;
  TevBeamSpanValues out;

  // Row 2 is the support's push up on the beam at end i; row 3 the moment
  // at end i sagging positive, row 9 that at end j turned over. The walk
  // starts with the push and follows the hogging moment; the result turns
  // back to the section design's sign, sagging positive.
  double v = g * r.GetResult(2, 4) + q * r.GetResult(2, 5);
  const double mi = -(g * r.GetResult(3, 4) + q * r.GetResult(3, 5));
  const double mj = -(g * r.GetResult(9, 4) + q * r.GetResult(9, 5));
  double m = 0, previous = 0;
  bool found = false;
  for (const SpanLoad& load : loads) {
    m += (load.position - previous) * v;
    const double next = v + load.value * (load.dead ? g : q);
    if (next * v <= 1e-7) {
      out.spanMoment = mi - m;
      out.spanPosition = load.position;
      found = true;
      break;
    }
    v = next;
    previous = load.position;
  }
  if (!found) {
    if (v > 1e-7) out.spanMoment = mi, out.spanPosition = 0;
    else out.spanMoment = -mj, out.spanPosition = TevEntityLength(beam);
  }
  out.spanMoment = std::fabs(out.spanMoment) < 1e-5 ? 0 : -out.spanMoment;

  out.zeroMomentI = ZeroMomentDistance(loads, r.GetResult(2, 4), r.GetResult(3, 4), span, false);
  std::vector<SpanLoad> reversed(loads.rbegin(), loads.rend());
  out.zeroMomentJ = ZeroMomentDistance(reversed, r.GetResult(8, 4), r.GetResult(9, 4), span, true);
  return out;
}

void TevFoundationBeamSpanMoments(TEV_FOUNDATION_ENTITY& foundation) {
  auto& r = foundation.results;
  if (PanelChainBetweenNodes(foundation)) {
    r.SetResult(6, 4, 0);
    r.SetResult(6, 5, 0);
    return;
  }
  std::vector<TevPointLoad> loads(foundation.pointLoads.begin(), foundation.pointLoads.end());
  std::stable_sort(loads.begin(), loads.end(), [](const TevPointLoad& a, const TevPointLoad& b) {
    return a.position < b.position - 1e-7 * (1 + std::fabs(a.position));
  });
  for (int c : {4, 5}) {
    double v = r.GetResult(0, c), m = 0, previous = 0, result = 0;
    const double ms = r.GetResult(1, c), me = r.GetResult(4, c);
    bool found = false;
    for (const TevPointLoad& load : loads) {
      m += (load.position - previous) * v;
      const double factor = (load.kind == 0) == (c == 4) ? 1 : 0;
      const double next = v + factor * load.value;
      if (next * v <= 1e-7) {
        result = m + ms;
        found = true;
        break;
      }
      v = next;
      previous = load.position;
    }
    if (!found) result = v > 1e-7 ? ms : -me;
    r.SetResult(6, c, result);
  }
}
