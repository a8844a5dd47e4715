#include "design/beam_span_forces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/member_quantities.h"

namespace {

struct SpanLoad {
  double position;
  double value;  // downward negative
  bool dead;
};

constexpr int kWeightPieces = 101;

TevByteView SpanMaterials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

// The beam's point loads by position (equal positions keep their order)
// with its weight cut into pieces among them.
std::vector<SpanLoad> SpanLoads(const TEV_BEAM_ENTITY& beam, double span) {
  std::vector<SpanLoad> loads;
  for (const TevPointLoad& p : beam.pointLoads) loads.push_back({p.position, p.value, p.kind == 0});
  double total = TevEntityWeight(beam);
  // The wall-loads-on-beams switch of the analysis flags.
  if (SpanMaterials().Byte(TevMaterials::kAnalysisFlag264) != 0) total += beam.wallLoad * 0.001 * span;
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

}  // namespace

TevBeamSpanValues TevBeamSpanForces(const TEV_BEAM_ENTITY& beam, const GeoPoint2& from, const GeoPoint2& to) {
  const double span = std::hypot(to.x - from.x, to.y - from.y);
  const std::vector<SpanLoad> loads = SpanLoads(beam, span);
  const double g = SpanMaterials().Double(TevMaterials::kDeadLoadFactor);
  const double q = SpanMaterials().Double(TevMaterials::kLiveLoadFactor);
  const auto& r = beam.results;
  TevBeamSpanValues out;

  double v = g * r.GetResult(2, 4) + q * r.GetResult(2, 5);
  const double mi = g * r.GetResult(3, 4) + q * r.GetResult(3, 5);
  const double mj = g * r.GetResult(9, 4) + q * r.GetResult(9, 5);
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
  if (std::fabs(out.spanMoment) < 1e-5) out.spanMoment = 0;

  out.zeroMomentI = ZeroMomentDistance(loads, r.GetResult(2, 4), r.GetResult(3, 4), span, false);
  std::vector<SpanLoad> reversed(loads.rbegin(), loads.rend());
  out.zeroMomentJ = ZeroMomentDistance(reversed, r.GetResult(8, 4), r.GetResult(9, 4), span, true);
  return out;
}
