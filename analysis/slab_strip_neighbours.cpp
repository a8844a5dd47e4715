/*
 * Finds what lies across either end of a slab's reinforcement strip: the neighbouring slab, its
 * continuing strip, or the beam, foundation or column there. The searches start from the strip's
 * end brought to the slab's outline and measure from it to the slab's parents. The neighbour
 * searches take the nearest parent at whatever distance, while the support searches take the first
 * match within a fixed reach. The public functions just fix the end, 0 for the start and 1 for the
 * end.
 */
#include "analysis/slab_strip_neighbours.h"

#include <cmath>
#include <vector>

#include "analysis/support_distance.h"
#include "core/entity_outline.h"
#include "core/segment_crosses.h"
#include "elements/slab_entity.h"
#include "elements/slab_rebar_line.h"
#include "model/drawing.h"
#include "model/entity_kind.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/node.h"

namespace {

constexpr double kSupportReach = 0.01;  // m

// The strip's segment with its ends on the slab's outline.
GeoSegment2 OnOutline(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  // The outline record holds a bare pointer into points, so points must live until the crossing
  // call is done. The segment begins as the strip's own, and the call's result is not looked at.
  std::vector<GeoPoint2> points = TevGetEntityPoints(slab);
  TevEntityOutline outline{points.data(), static_cast<int>(points.size()), slab.box, nullptr, 0};
  GeoSegment2 segment = strip.Segment();
  TevSegmentCrossesEntity(strip.Line(), &segment, outline);
  return segment;
}

GeoPoint2 EndOnOutline(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip, int end) {
  GeoSegment2 segment = OnOutline(slab, strip);
  return end == 0 ? segment.p1 : segment.p2;
}

// The tolerance has an absolute and a relative part, so values near 0 still compare: against b = 1
// it is 2e-7.
bool NearlyEqual(double a, double b) { return std::fabs(a - b) <= 1e-7 + 1e-7 * std::fabs(b); }

// The constant term is left out, so parallel lines match wherever they lie. The coefficients are
// compared as they stand: (0, 1) matches (0, -1) but not (0, 2).
bool SameWayOrOpposite(const GeoLine2& a, const GeoLine2& b) {
  return (NearlyEqual(a.a, b.a) && NearlyEqual(a.b, b.b)) || (NearlyEqual(a.a, -b.a) && NearlyEqual(a.b, -b.b));
}

TEV_SLAB_ENTITY* NeighbourSlab(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip, int end) {
  const GeoPoint2 at = EndOnOutline(slab, strip, end);
  const GeoPoint2 origin = TevSlabOrigin(slab);
  TEV_ENTITY* support = nullptr;
  double best = 1.7e200;
  for (int i = 0; i < static_cast<int>(slab.parents.size()); ++i) {
    TEV_ENTITY* parent = slab.GetParent(i);
    if (!parent) continue;
    double d = TevSupportDistance(*parent, at, origin);
    // The first parent is taken whatever its distance; on a tie the earlier one stays.
    if (!support || d < best) {
      support = parent;
      best = d;
    }
  }
  if (!support) return nullptr;
  TEV_SLAB_ENTITY* neighbour = nullptr;
  // The cast skips children that are not slabs, and the slab itself is excluded. Later finds
  // overwrite earlier ones, so the last other slab in the list is returned, or null when there is
  // none.
  for (int i = 0; i < static_cast<int>(support->children.size()); ++i)
    if (auto* child = dynamic_cast<TEV_SLAB_ENTITY*>(support->GetChild(i)); child && child != &slab) neighbour = child;
  return neighbour;
}

// Returns a pointer into the neighbour's rebarLines, which holds while that list is unchanged.
// Null means no neighbour or no parallel strip there; the nearest one is taken without a limit on
// its distance.
const TevSlabRebarLine* NeighbourStrip(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip, int end) {
  const TEV_SLAB_ENTITY* neighbour = NeighbourSlab(slab, strip, end);
  if (!neighbour) return nullptr;
  const GeoPoint2 at = EndOnOutline(slab, strip, end);
  const GeoLine2 line = strip.Line();
  const TevSlabRebarLine* nearest = nullptr;
  double best = 1.7e200;
  for (const TevSlabRebarLine& other : neighbour->rebarLines) {
    if (!SameWayOrOpposite(other.Line(), line)) continue;
    // Across the start support the neighbour's strip ends there; across
    // the end support it starts there.
    double d = GeoDistance2(EndOnOutline(*neighbour, other, end == 0 ? 1 : 0), at);
    if (d < best) {
      best = d;
      nearest = &other;
    }
  }
  return nearest;
}

bool IsSupportMember(const TEV_ENTITY& entity) {
  return entity.typeCode == TEV_TYPE_BEAM || entity.typeCode == TEV_TYPE_FOUNDATION;
}

// Looks at the columns standing at the parent's two nodes, node 0 first, and returns the first
// within reach, not the nearest. Handles are resolved through the parent's drawing, so a parent
// without one is passed over, as is a handle that finds no entity.
TEV_ENTITY* ColumnNear(const TEV_ENTITY& parent, const GeoPoint2& at, const GeoPoint2& origin) {
  for (int n = 0; n < 2; ++n) {
    const TEV_NODE* node = parent.GetNode(n);
    if (!node || !parent.drawing) continue;
    for (int32_t handle : node->HandlesCopy(TEV_NODE_COLUMNS)) {
      TEV_ENTITY* column = parent.drawing->GetEntityById(handle);
      if (column && TevSupportDistance(*column, at, origin) <= kSupportReach) return column;
    }
  }
  return nullptr;
}

// Order decides: a parent is tried itself and then by its columns before the next parent is looked
// at. A column at the first parent therefore wins over a beam that comes second. A parent of
// another type is not returned, but its columns still count.
TEV_ENTITY* SupportOrColumn(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip, int end) {
  const GeoPoint2 at = EndOnOutline(slab, strip, end), origin = TevSlabOrigin(slab);
  for (int i = 0; i < static_cast<int>(slab.parents.size()); ++i) {
    TEV_ENTITY* parent = slab.GetParent(i);
    if (!parent) continue;
    if (IsSupportMember(*parent) && TevSupportDistance(*parent, at, origin) <= kSupportReach) return parent;
    if (TEV_ENTITY* column = ColumnNear(*parent, at, origin)) return column;
  }
  return nullptr;
}

// Filters the finished search instead of continuing it: when a column was found first the result
// is null, even if a later parent is a beam within reach.
TEV_ENTITY* SupportOnly(TEV_ENTITY* found) { return found && IsSupportMember(*found) ? found : nullptr; }

}  // namespace

TEV_SLAB_ENTITY* TevNeighbourSlabAtStart(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  return NeighbourSlab(slab, strip, 0);
}

TEV_SLAB_ENTITY* TevNeighbourSlabAtEnd(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  return NeighbourSlab(slab, strip, 1);
}

const TevSlabRebarLine* TevNeighbourStripAtStart(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  return NeighbourStrip(slab, strip, 0);
}

const TevSlabRebarLine* TevNeighbourStripAtEnd(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  return NeighbourStrip(slab, strip, 1);
}

TEV_ENTITY* TevStripSupportOrColumnAtStart(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  return SupportOrColumn(slab, strip, 0);
}

TEV_ENTITY* TevStripSupportOrColumnAtEnd(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  return SupportOrColumn(slab, strip, 1);
}

// Null here can mean that a column holds the end; TevStripSupportOrColumnAtStart tells that case
// from nothing found.
TEV_ENTITY* TevStripSupportAtStart(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  return SupportOnly(SupportOrColumn(slab, strip, 0));
}

TEV_ENTITY* TevStripSupportAtEnd(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip) {
  return SupportOnly(SupportOrColumn(slab, strip, 1));
}
