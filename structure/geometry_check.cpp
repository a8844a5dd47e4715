/*
 * Runs a set of checks over one story's drawing, selecting each suspect member and counting the
 * findings. TevRunGeometryCheck is the command: it asks for the minimum length, clears the
 * selection, then calls TevFindGeometryFaults, which runs the checks one after another and fills
 * the count array. Each check walks the entity list afresh and shares only the selection state
 * with the others, so a member can be counted by several checks yet is selected once. The tests
 * mix plan geometry with node handles: members that share a node, or meet through a neighbour, are
 * taken as joined.
 */
#include "structure/geometry_check.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/entity_outline.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/input_dialog.h"
#include "core/messages.h"
#include "core/point_in_polygon.h"
#include "core/polygon_cut.h"
#include "core/segment_clip.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/drawing_host.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "platform/user_interface.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "view/graph_window.h"
#include "view/window_document.h"

namespace {

// The circular columns' own allowance, in metres.
constexpr double TEV_CIRCLE_ALLOWANCE = 0.05;
// The longest minimum length typed.
constexpr size_t TEV_MINIMUM_LENGTH_CHARS = 21;

// The pointers are borrowed from the drawing. Gathering them first lets the checks index pairs by
// position, so the earlier and later member of a pair follow list order.
std::vector<TEV_ENTITY*> OfType(CTevGraphWindow& window, int typeCode) {
  std::vector<TEV_ENTITY*> out;
  for (TEV_ENTITY* e : TevEntities(window.Drawing().Entities()))
    if (e->typeCode == typeCode) out.push_back(e);
  return out;
}

GeoPoint2 Point(const TEV_ENTITY& e, int i) { return {e.X[i], e.Y[i]}; }

// Bottom and top of a wall or beam; other kinds stand at their elevation.
void VerticalExtent(const TEV_ENTITY& e, double* bottom, double* top) {
  *bottom = *top = e.elevation;
  if (auto* wall = dynamic_cast<const TEV_WALL_ENTITY*>(&e)) *top = e.elevation + wall->height;
  if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&e)) *bottom = e.elevation - beam->height;
}

// Extents that only touch are apart: a wall from 0 to 3 and one from 3 to 6 give false by the
// second test. The strict comparison opening each test keeps two flat extents at the same level,
// such as 1 to 1 twice, from counting as apart.
bool VerticalExtentsOverlap(const TEV_ENTITY& a, const TEV_ENTITY& b) {
  double aBottom, aTop, bBottom, bTop;
  VerticalExtent(a, &aBottom, &aTop);
  VerticalExtent(b, &bBottom, &bTop);
  if (bTop + GeoTol(bTop) < aTop && aBottom >= bTop - GeoTol(bTop)) return false;
  if (bBottom - GeoTol(bBottom) > aBottom && aTop <= bBottom + GeoTol(bBottom)) return false;
  return true;
}

// Only a's type is looked at, so both members must be of one type, as TevCheckGeometry passes
// them.
bool Overlap(const TEV_ENTITY& a, const TEV_ENTITY& b) {
  if (a.typeCode == TEV_TYPE_COLUMN) {
    std::vector<GeoPoint2> pa = TevGetEntityPoints(a), pb = TevGetEntityPoints(b);
    int na = static_cast<int>(pa.size()), nb = static_cast<int>(pb.size());
    // Asked in both orders, so the answer doesn't depend on which column comes first in the list.
    return TevPolygonsIntersect(pa.data(), na, pb.data(), nb) || TevPolygonsIntersect(pb.data(), nb, pa.data(), na);
  }
  if (a.PointCount() < 2 || b.PointCount() < 2) return false;
  if (!GeoTolEqual(a.planAngle, b.planAngle)) return false;
  // With equal plan angles, a shared start or a shared end means one member lies along the other:
  // (0,0)-(5,0) and (0,0)-(3,0) overlap although their lengths differ.
  if (!GeoPointsEqual2(Point(a, 0), Point(b, 0)) && !GeoPointsEqual2(Point(a, 1), Point(b, 1))) return false;
  // Foundations are judged in plan alone; walls and beams must also share height, so members
  // stacked at different levels pass.
  return a.typeCode == TEV_TYPE_FOUNDATION || VerticalExtentsOverlap(a, b);
}

// The counter goes up even when the member is already selected, because an earlier check or an
// earlier pair may have selected it.
void Mark(TEV_ENTITY* e, int* counter) {
  if (!e->Selected()) e->Select();
  ++*counter;
}

// Beams are measured over their whole chain, straight from the first piece's start to the last
// piece's end, so a short piece of a long beam isn't reported. Each piece of a short chain is
// marked and counted: two pieces of 0.04 in line, with a minimum of 0.1, give 2.
int CountShort(CTevGraphWindow& window, int typeCode, double minimum) {
  int count = 0;
  for (TEV_ENTITY* e : OfType(window, typeCode)) {
    TEV_ENTITY* first = typeCode == TEV_TYPE_BEAM ? TevChainFirst(e) : e;
    TEV_ENTITY* last = typeCode == TEV_TYPE_BEAM ? TevChainLast(e) : e;
    if (first->PointCount() < 2 || last->PointCount() < 2) continue;
    if (GeoDistance2(Point(*first, 0), Point(*last, 1)) <= minimum + GeoTol(minimum)) Mark(e, &count);
  }
  return count;
}

// Returns 0 for an end without a node, which the callers treat as no node.
int32_t NodeAt(const TEV_ENTITY& e, int end) {
  return static_cast<int>(e.nodeIds.size()) > end ? e.nodeIds[end] : 0;
}

// The test against 0 matters: without it two members that both lack nodes would seem to share one.
bool HasEndNode(const TEV_ENTITY& e, int32_t node) {
  return node != 0 && (NodeAt(e, 0) == node || NodeAt(e, 1) == node);
}

// A member of the subtype in the beam list of either end node of b has
// one of the nodes as an end.
bool JoinedThroughNeighbour(const TEV_ENTITY& b, int subtype, std::initializer_list<int32_t> nodes) {
  // Looks one member further than a shared node. If b ends at node 1, a listed beam runs from 1 to
  // 2 and the wanted node is 2, b counts as joined. Handles that no longer resolve are skipped.
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = NodeAt(b, end) ? b.GetNode(end) : nullptr;
    if (!node) continue;
    for (int32_t handle : node->ListedHandles(TEV_NODE_BEAMS)) {
      TEV_ENTITY* m = node->drawing->GetEntityById(handle);
      if (!m || m->Subtype() != subtype) continue;
      for (int32_t wanted : nodes)
        if (HasEndNode(*m, wanted)) return true;
    }
  }
  return false;
}

std::array<GeoSegment2, 2> SideLines(const TEV_BEAM_ENTITY& beam) {
  return {GeoSegment2{beam.corners[0], beam.corners[3]}, GeoSegment2{beam.corners[1], beam.corners[2]}};
}

bool SidesCross(const TEV_BEAM_ENTITY& r, const TEV_BEAM_ENTITY& s) {
  for (const GeoSegment2& a : SideLines(r))
    for (const GeoSegment2& b : SideLines(s)) {
      GeoPoint2 at;
      if (TevSegmentsCrossNotAtEnds(a, b, &at)) return true;
    }
  return false;
}

// Counts pairs, not members: a beam crossing two unconnected beams adds 2. That is why it selects
// both members itself instead of calling Mark, which would count each of them.
int CountFaultyIntersections(CTevGraphWindow& window) {
  int count = 0;
  std::vector<TEV_ENTITY*> beams = OfType(window, TEV_TYPE_BEAM);
  for (size_t i = 0; i < beams.size(); ++i) {
    auto* r = dynamic_cast<TEV_BEAM_ENTITY*>(beams[i]);
    for (size_t j = i; r && j < beams.size(); ++j) {
      auto* s = dynamic_cast<TEV_BEAM_ENTITY*>(beams[j]);
      if (!s || !SidesCross(*r, *s)) continue;
      if (HasEndNode(*s, NodeAt(*r, 0)) || HasEndNode(*s, NodeAt(*r, 1))) continue;
      if (JoinedThroughNeighbour(*r, s->subtype, {NodeAt(*s, 0), NodeAt(*s, 1)})) continue;
      // A crossing between different subtypes is no fault here.
      if (r->subtype != s->subtype) continue;
      double rBottom = r->elevation - r->height, sBottom = s->elevation - s->height;
      // Skips pairs with a vertical gap beyond the tolerance. With r's top at 3 and height 0.5 its
      // bottom is 2.5, so s with its top at 2.4 is passed over, while one at exactly 2.5 is still
      // reported.
      if (s->elevation + GeoTol(s->elevation) < rBottom || r->elevation + GeoTol(r->elevation) < sBottom) continue;
      if (!r->Selected()) r->Select();
      if (!s->Selected()) s->Select();
      ++count;
    }
  }
  return count;
}

// Compares every piece of the beam's drawn outline with every column edge; the modulo closes the
// column's polygon. A piece that shares an end point with an edge only touches that edge and isn't
// a cut there. The outline list must exist and hold segment records, since the cast isn't checked.
bool CutsColumn(const TEV_ENTITY& beam, const std::vector<GeoPoint2>& outline) {
  size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    GeoSegment2 edge{outline[i], outline[(i + 1) % n]};
    for (TevListNode* p = beam.outline->head; p; p = p->next) {
      auto* piece = static_cast<const TevSegmentRecord*>(p->item);
      GeoSegment2 segment{{piece->x1, piece->y1}, {piece->x2, piece->y2}};
      bool touching = GeoPointsEqual2(segment.p1, edge.p1) || GeoPointsEqual2(segment.p1, edge.p2) ||
                      GeoPointsEqual2(segment.p2, edge.p1) || GeoPointsEqual2(segment.p2, edge.p2);
      GeoPoint2 at;
      if (!touching && GeoCrossSegments(segment, edge, &at)) return true;
    }
  }
  return false;
}

// Counts beam and column pairs, so one beam running through two columns adds 2. A column without a
// node has node 0, which matches no beam, and geometry alone decides.
int CountBeamsCuttingColumns(CTevGraphWindow& window) {
  int count = 0;
  std::vector<TEV_ENTITY*> beams = OfType(window, TEV_TYPE_BEAM);
  for (TEV_ENTITY* column : OfType(window, TEV_TYPE_COLUMN)) {
    int32_t node = NodeAt(*column, 0);
    std::vector<GeoPoint2> outline = TevGetEntityPoints(*column);
    for (TEV_ENTITY* beam : beams) {
      if (HasEndNode(*beam, node) || JoinedThroughNeighbour(*beam, beam->Subtype(), {node})) continue;
      if (CutsColumn(*beam, outline)) Mark(beam, &count);
    }
  }
  return count;
}

// The result points into the vector, which must outlive it and stay unchanged; don't pass a
// temporary that is used after the statement.
TevEntityOutline OutlineView(const std::vector<GeoPoint2>& points) {
  return {points.data(), static_cast<int>(points.size()), {0, 0, 0, 0}, nullptr, 0};
}

bool OffColumn(const TEV_COLUMN_ENTITY& lower, const TEV_COLUMN_ENTITY& upper) {
  std::vector<GeoPoint2> l = TevGetEntityPoints(lower), u = TevGetEntityPoints(upper);
  if ((lower.optionFlags & TEV_OPT_CIRCLECOLUMN) && (upper.optionFlags & TEV_OPT_CIRCLECOLUMN)) {
    GeoPoint2 cl{0, 0}, cu{0, 0};
    TevEntityVertexCentre(OutlineView(l), &cl);
    TevEntityVertexCentre(OutlineView(u), &cu);
    // The upper circle must lie within the lower one widened by 0.05. With both radii 0.25,
    // centres 0.04 apart pass (0.30 against 0.29) and centres 0.06 apart are off (0.30 against
    // 0.31).
    return TevEntityMeanRadius(OutlineView(l)) + TEV_CIRCLE_ALLOWANCE <
           GeoDistance2(cl, cu) + TevEntityMeanRadius(OutlineView(u));
  }
  // For other shapes a single upper corner outside the lower outline is enough.
  for (const GeoPoint2& p : u)
    if (!TevClassifyPointPolygon(p, l.data(), static_cast<int>(l.size()), nullptr)) return true;
  // Even with the outlines in order, a lower column whose top rises above the upper one's foot is
  // reported.
  return lower.upperElevation > upper.elevation + GeoTol(upper.elevation);
}

// One pass against a neighbouring story: with above, this story's columns
// are the lower ones.
int CountColumnsOff(CTevGraphWindow& window, bool above) {
  // Columns are paired by the plan position of their nodes. One without a node, or with no column
  // at that place in the other story, is skipped rather than reported. Only this window's column
  // is marked; the neighbour's drawing is just read.
  int count = 0;
  window.Document().UseNeighbourStory(above ? TevNeighbourStory::kAbove : TevNeighbourStory::kBelow,
                                      [&](TevDrawing& other) {
    for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(window.Drawing().Entities())) {
      TEV_NODE* node = NodeAt(*column, 0) ? column->GetNode(0) : nullptr;
      TEV_NODE* there = node ? other.FindNodeAt(node->x, node->y) : nullptr;
      auto* facing = there ? dynamic_cast<TEV_COLUMN_ENTITY*>(there->FirstColumn()) : nullptr;
      if (!facing) continue;
      if (above ? OffColumn(*column, *facing) : OffColumn(*facing, *column)) Mark(column, &count);
    }
  });
  return count;
}

// At a column, an offset is accepted as long as the beam's axis still crosses the column's
// outline. Without a column, any offset beyond GEO_EPS in x or y is a fault.
bool EndFaulty(TEV_BEAM_ENTITY& beam, int end) {
  TEV_NODE* node = NodeAt(beam, end) ? beam.GetNode(end) : nullptr;
  TEV_ENTITY* column = node ? node->FirstColumn() : nullptr;
  if (column) return !TevAxisCrossesOutline(&beam, *column);
  return std::fabs(beam.deltaX[end]) > GEO_EPS || std::fabs(beam.deltaY[end]) > GEO_EPS;
}

int CountFaultyOffsets(CTevGraphWindow& window) {
  int count = 0;
  for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(window.Drawing().Entities())) {
    if (TevEntityKind(*beam) != TEV_TYPE_BEAM) continue;
    // One mark for the beam, even when both ends are faulty.
    if (EndFaulty(*beam, 0) || EndFaulty(*beam, 1)) Mark(beam, &count);
  }
  return count;
}

}  // namespace

// Each pair is tried once. Three identical members give the pairs 0-1, 0-2 and 1-2, so the count
// is 3 while only the last two get selected and the first is left as it was.
int TevCheckGeometry(CTevGraphWindow& window, int typeCode) {
  int count = 0;
  std::vector<TEV_ENTITY*> members = OfType(window, typeCode);
  for (size_t i = 0; i < members.size(); ++i)
    for (size_t j = i + 1; j < members.size(); ++j)
      if (Overlap(*members[i], *members[j])) Mark(members[j], &count);
  return count;
}

TevGeometryCounts TevFindGeometryFaults(CTevGraphWindow& window, double minimumLength) {
  TevGeometryCounts counts{};
  // The selection changes of all the checks fall within one drawing bracket, so every path has to
  // reach EndDraw.
  window.Screen().BeginDraw();
  counts[TEV_GC_OVERLAPPING_WALLS] = TevCheckGeometry(window, TEV_TYPE_WALL);
  counts[TEV_GC_OVERLAPPING_BEAMS] = TevCheckGeometry(window, TEV_TYPE_BEAM);
  counts[TEV_GC_OVERLAPPING_FOUNDATIONS] = TevCheckGeometry(window, TEV_TYPE_FOUNDATION);
  counts[TEV_GC_OVERLAPPING_COLUMNS] = TevCheckGeometry(window, TEV_TYPE_COLUMN);
  counts[TEV_GC_SHORT_WALLS] = CountShort(window, TEV_TYPE_WALL, minimumLength);
  counts[TEV_GC_SHORT_BEAMS] = CountShort(window, TEV_TYPE_BEAM, minimumLength);
  counts[TEV_GC_SHORT_FOUNDATIONS] = CountShort(window, TEV_TYPE_FOUNDATION, minimumLength);
  counts[TEV_GC_FAULTY_INTERSECTIONS] = CountFaultyIntersections(window);
  counts[TEV_GC_BEAMS_CUTTING_COLUMNS] = CountBeamsCuttingColumns(window);
  // The story above first, then the one below.
  counts[TEV_GC_COLUMNS_OFF_COLUMNS] = CountColumnsOff(window, true);
  // Added to the first pass, so a column off both its neighbours counts twice.
  counts[TEV_GC_COLUMNS_OFF_COLUMNS] += CountColumnsOff(window, false);
  counts[TEV_GC_FAULTY_OFFSETS] = CountFaultyOffsets(window);
  window.Screen().EndDraw();
  // Must follow the last check, once no more members are being selected.
  window.RebuildSelectionLists();
  return counts;
}

// True means that the check ran, not that nothing was found. After a cancel or on an empty
// drawing, counts is left untouched.
bool TevRunGeometryCheck(CTevGraphWindow& window, TevGeometryCounts* counts) {
  TevDrawing& drawing = window.Drawing();
  if (ListCount(drawing.Entities()) == 0) {
    TevMessageBoxId(TEV_STR_GEOMETRY_NOTHING, TEV_MB_ICONINFORMATION);
    return false;
  }
  std::string text = "0.1";
  CInputDialog input(TEV_STR_MINIMUM_LENGTH, text, TEV_MINIMUM_LENGTH_CHARS + 1, TevUI().MainWindow(),
                     TevInputAccepts::kNumberOrEmpty);
  if (input.RunModal() != TEV_IDOK) return false;
  double minimum = input.Number();
  TevGeometryCounts found;
  {
    // The inner block ends the wait cursor before a message box opens.
    TevWaitCursor wait;
    window.Screen().BeginDraw();
    // TevFindGeometryFaults adds to whatever is selected, so an old selection left here would be
    // mixed with the suspects.
    for (TEV_ENTITY* e : TevEntities(drawing.Entities()))
      if (e->Selected()) e->Deselect(true);
    window.Screen().EndDraw();
    found = TevFindGeometryFaults(window, minimum);
  }
  if (counts) *counts = found;
  bool clean = true;
  for (int c : found) clean = clean && c == 0;
  if (clean) {
    TevMessageBoxId(TEV_STR_GEOMETRY_ALL_WELL, TEV_MB_ICONINFORMATION);
    return true;
  }
  std::string report;
  // The arguments follow the TEV_GC order and must match the text's placeholders; a new count
  // needs both changed, as the array isn't expanded by itself.
  TevFormatStringId(report, TEV_STR_GEOMETRY_REPORT, found[0], found[1], found[2], found[3], found[4], found[5],
                    found[6], found[7], found[8], found[9], found[10]);
  TevMessageBoxText(report, TEV_MB_ICONWARNING);
  return true;
}
