/*
 * Answers what a beam chain meets at its supports: the steel working in a support section, whether
 * end bars can be anchored in the column, the end zone length and the width open to support bars.
 * The steel query ties most of this together: it reads the bars of the chain's first member, finds
 * the chain running over the support, tests that chain's anchorage there and adds its bars by
 * width overlap. No state is kept here, so the results follow whatever the bar records hold at the
 * time of the call.
 */
#include "design/beam_supports.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry2d.h"
#include "design/beam_span_forces.h"
#include "design/code_checks.h"
#include "design/design_helpers.h"
#include "design/panel_column.h"
#include "design/section_properties.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/member_axes.h"
#include "structure/member_quantities.h"

namespace {

// Gives null for a null entity as well as for one that is not a beam, so chain ends can be passed
// in unchecked.
TEV_BEAM_ENTITY* SupportBeamOf(TEV_ENTITY* e) { return dynamic_cast<TEV_BEAM_ENTITY*>(e); }

double SupportGroupArea(int32_t diameter, int32_t count) { return count * TevBarArea(diameter); }

// Where the beam's centre line (off its axis by DELTA), laid along x by
// turning about the beam's first point, enters and leaves the outline.
bool AxisCrossing(const TEV_BEAM_ENTITY& beam, const std::vector<GeoPoint2>& outline, double* length) {
  const std::vector<GeoPoint2> axis = TevGetEntityPoints(beam);
  if (axis.size() < 2 || outline.size() < 3) return false;
  const GeoPoint2 origin = axis[0];
  std::vector<GeoPoint2> turned(outline.size());
  for (size_t i = 0; i < outline.size(); ++i) GeoRotatePoint2(-beam.planAngle, origin, outline[i], &turned[i]);
  GeoPoint2 centre;
  GeoRotatePoint2(-beam.planAngle, origin, TevMemberCentreLine(beam).p1, &centre);
  const double y = centre.y;
  // Starting inverted leaves high below low when no edge meets the line, which is how a miss is
  // told from a crossing of zero length.
  double low = 1.7e200, high = -1.7e200;
  for (size_t i = 0, n = turned.size(); i < n; ++i) {
    const GeoPoint2& p = turned[i];
    const GeoPoint2& q = turned[(i + 1) % n];
    // Skips edges wholly on one side. A corner lying on the line is met by both its edges, which
    // does no harm to a minimum and maximum.
    if ((p.y - y) * (q.y - y) > 0) continue;
    // An edge parallel to the line would divide by nearly zero below; it counts with both its
    // ends, and only if it lies on the line.
    if (std::fabs(q.y - p.y) <= 1e-12) {
      if (std::fabs(p.y - y) > 1e-12) continue;
      low = std::min({low, p.x, q.x}), high = std::max({high, p.x, q.x});
      continue;
    }
    const double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
    low = std::min(low, x), high = std::max(high, x);
  }
  if (high < low) return false;
  *length = high - low;
  return true;
}

}  // namespace

TevSupportNeighbour TevSupportNeighbourAt(TEV_BEAM_ENTITY& beam, int support) {
  TEV_ENTITY* start = TevAdjacentChainAtStart(&beam);
  TEV_ENTITY* end = TevAdjacentChainAtEnd(&beam);
  if (support == 0) {
    // The neighbour here lies at the chain's other end, so atStart is false and callers look at
    // the neighbour's own start.
    if ((beam.optionFlags & TEV_OPT_LCONSOLE) && TevHasNextContinuation(&beam)) return {SupportBeamOf(end), false};
    return {SupportBeamOf(start), true};
  }
  if ((beam.optionFlags & TEV_OPT_RCONSOLE) && TevHasPreviousContinuation(&beam)) return {SupportBeamOf(start), true};
  return {SupportBeamOf(end), false};
}

bool TevNodeHoldsColumnOrPanel(const TEV_NODE& node, const TevDrawing* drawing) {
  if (node.CountColumns() > 0) return true;
  if (!drawing) return false;
  for (int32_t handle : node.ListedHandles(TEV_NODE_BEAMS)) {
    auto* member = dynamic_cast<const TEV_BEAM_ENTITY*>(drawing->GetEntityById(handle));
    if (member && member->IsPanel()) return true;
  }
  return false;
}

double TevBeamEndZoneLength(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, int end) {
  double zero = 0;
  // With the setting off, or fewer than two axis points, zero stays 0 and the depth or the 0.3 m
  // minimum decides: a height of 0.5 gives 0.25, hence 0.3.
  if (TevStructSubView(settings, TevStructSub::kSheets).Byte(TevSheets::kZeroMomentLengths)) {
    const std::vector<GeoPoint2> axis = TevGetEntityPoints(beam);
    if (axis.size() >= 2) {
      const TevBeamSpanValues span = TevBeamSpanForces(settings, beam, axis[0], axis[1]);
      zero = end == 0 ? span.zeroMomentI : span.zeroMomentJ;
    }
  }
  return std::max({zero, 0.5 * beam.height, 0.3});
}

// Reads the bars of the very member passed in, not of its chain's first, so pass the member that
// holds the bar record.
bool TevBeamBarAnchorageFails(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, int end, int face) {
  if (end == 0 ? TevHasPreviousContinuation(&beam) : TevHasNextContinuation(&beam)) return false;
  TEV_ENTITY* beyond = TevMemberBeyondChainEnd(end, &beam);
  if (beyond) {
    TEV_ENTITY* first = TevChainFirst(beyond);
    if (TevHasPreviousContinuation(first) || TevHasNextContinuation(first)) return false;
  }
  const TevBeamRebar& bars = beam.rebar;
  int d = 0;
  if (face == TEV_FACE_TOP)
    d = std::max({bars.bentBottom.diameter, bars.spanTop.diameter,
                  end == 0 ? bars.extraTop0.diameter : bars.extraTop1.diameter});
  else
    d = std::max(bars.spanBottomDiameter, end == 0 ? bars.extraBottom0.diameter : bars.extraBottom1.diameter);
  // With no bars chosen yet the check assumes 16 mm.
  if (d == 0) d = 16;
  // Metres. For 16 mm bars 50 d is 0.8; if that governs, 0.88 is needed where the beam ends and
  // 1.6 where a member follows, so a 0.4 m crossing fails both.
  const double required = std::max(TevBeamDevelopmentLength(settings, d), 50.0 * d * 0.001) * (beyond ? 2.0 : 1.1);
  TevChainSupport support = TevChainEndSupport(beam, end);
  if (!support.column) return false;
  double available = 0;
  if (!AxisCrossing(beam, TevGetEntityPoints(*support.column), &available)) return false;
  // The small tolerance lets a support exactly as long as required pass.
  return required - 1e-7 * (1 + std::fabs(required)) > available;
}

double TevBeamEndSteelArea(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, int section, int face) {
  auto* first = SupportBeamOf(TevChainFirst(&beam));
  if (!first) first = &beam;
  double area = TevBeamOwnSteelArea(first->rebar, section, face);
  if (section != TEV_SECTION_SUPPORT0 && section != TEV_SECTION_SUPPORT1) return area;
  const TevSupportNeighbour n = TevSupportNeighbourAt(*first, section);
  if (!n.beam || n.beam == first) return area;
  // A neighbour at the start touches this support with its end 1, otherwise with its end 0. If its
  // bars cannot be anchored there, none of them count.
  if (TevBeamBarAnchorageFails(settings, *n.beam, n.atStart ? 1 : 0, face)) return area;
  const TevBeamRebar& other = n.beam->rebar;
  // Only the neighbour's span bars are added; its extra support bars stay out of the sum.
  const double bars = face == TEV_FACE_TOP ? SupportGroupArea(other.bentBottom.diameter, other.bentBottom.count) +
                                                 SupportGroupArea(other.spanTop.diameter, other.spanTop.count)
                                           : SupportGroupArea(other.spanBottomDiameter, other.spanBottomCount);
  return area + TevBeamEndOverlapFactorA(*first, *n.beam, face) * bars;
}

double TevBeamMeanOffsetWidth(const TEV_BEAM_ENTITY& beam) {
  return beam.thickness + 0.5 * (beam.deltaY[0] + beam.deltaY[1]);
}

double TevSupportBarWidth(TEV_BEAM_ENTITY& beam, int end) {
  const auto own = [](const TEV_BEAM_ENTITY& b) {
    // The flange width comes in cm.
    double flange = TevTBeamSectionProps(b, b.thickness, TevEntityLength(b), b.height).beff * 0.01;
    // Without a flange width the web stands in, since the mean would otherwise drop to half the
    // web.
    if (std::fabs(flange) <= 1e-7) flange = b.thickness;
    return (flange + b.thickness) / 2;
  };
  const double w = own(beam);
  TEV_BEAM_ENTITY* next = SupportBeamOf(end == 0 ? TevAdjacentChainAtStart(&beam) : TevAdjacentChainAtEnd(&beam));
  if (!next) return w;
  // Webs of 0.3 with flanges of 0.9 and 0.7 give means of 0.6 and 0.5, so 0.5 at equal level and
  // 0.3 otherwise.
  if (std::fabs(next->elevation - beam.elevation) <= 1e-7 * (1 + std::fabs(beam.elevation)))
    return std::min(w, own(*next));
  return beam.thickness;
}
