/*
 * Replaces a closed ring of selected lines by one column entity. Chain orders the lines into a
 * ring of points, InsertionPoint picks the node position, and the ring is then stored relative to
 * it. Every check that can refuse comes before the edit transaction is opened, so a refusal has
 * nothing to undo.
 */
#include "structure/polygon_column_command.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/geo_polygon.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/plane_checks.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "platform/user_interface.h"
#include "structure/column_entity.h"
#include "view/graph_window.h"

namespace {

// Counts the points of the ring, the starting one included; a ring that would need a 51st is
// refused.
constexpr size_t kMaxPoints = 50;

TEV_ENTITY* EntityOf(TevListNode* node) { return static_cast<TEV_ENTITY*>(node->item); }

std::vector<TEV_ENTITY*> SelectedLines(TevDrawing& drawing) {
  std::vector<TEV_ENTITY*> lines;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next)
    if (EntityOf(n)->typeCode == TEV_TYPE_LINE && EntityOf(n)->Selected()) lines.push_back(EntityOf(n));
  return lines;
}

bool SegmentOf(TEV_ENTITY* line, GeoSegment2* segment) { return line->GetSegment(segment); }

// Walks from the end of the last line to the start again; false when the
// chain stays open or grows past the point limit.
bool Chain(const std::vector<TEV_ENTITY*>& lines, std::vector<TEV_ENTITY*>* chain,
           std::vector<GeoPoint2>* polygon) {
  // The ring starts at the last line's p2 and is closed on reaching its p1. With lines AB, BC and
  // CA, CA comes first, the points become A, B, C, and the walk stops at C. Points and lines are
  // thus equal in number.
  GeoSegment2 first;
  if (!SegmentOf(lines.back(), &first)) return false;
  chain->assign(1, lines.back());
  polygon->assign(1, first.p2);
  GeoPoint2 current = first.p2;
  while (!GeoPointsEqual2(current, first.p1)) {
    TEV_ENTITY* next = nullptr;
    GeoPoint2 other{};
    for (TEV_ENTITY* line : lines) {
      // Without this the first line would match itself: its p1 is not in the ring yet, so the walk
      // would close at once with two points.
      if (line == chain->back()) continue;
      GeoSegment2 s;
      if (!SegmentOf(line, &s)) continue;
      // Lines may have been drawn in either direction, so whichever end touches the current point,
      // the other end is the next one.
      if (GeoPointsEqual2(s.p1, current)) other = s.p2;
      else if (GeoPointsEqual2(s.p2, current)) other = s.p1;
      else continue;
      // A line leading back to a point already in the ring is passed over, and so is one of zero
      // length. The first line that fits is taken, with no going back at a fork.
      if (TevAnyPointsEqual(other, polygon->data(), static_cast<int>(polygon->size()))) continue;
      next = line;
      break;
    }
    if (!next || polygon->size() >= kMaxPoints) return false;
    chain->push_back(next);
    polygon->push_back(other);
    current = other;
  }
  return true;
}

// The lower-left corner of the polygon's box, unless a point lies on a node
// that carries axes: then the last such point.
GeoPoint2 InsertionPoint(TevDrawing& drawing, const std::vector<GeoPoint2>& polygon) {
  // The corner need not be a point of the ring: (2, 5), (6, 1) and (7, 6) give (2, 1). The ring
  // must not be empty, which the caller has checked.
  GeoPoint2 at = polygon[0];
  for (const GeoPoint2& p : polygon) {
    at.x = std::min(at.x, p.x);
    at.y = std::min(at.y, p.y);
  }
  for (const GeoPoint2& p : polygon) {
    TEV_NODE* node = drawing.FindNodeAt(p.x, p.y);
    if (node && node->CountAxes() > 0) at = p;
  }
  return at;
}

}  // namespace

bool TevMakePolygonColumn(CTevGraphWindow& window) {
  TevDrawing& drawing = window.Drawing();
  std::vector<TEV_ENTITY*> lines = SelectedLines(drawing);
  if (lines.empty()) {
    TevMessageBoxId(TEV_STR_NO_SELECTED_LINE, TEV_MB_ICONWARNING);
    return false;
  }
  std::vector<TEV_ENTITY*> chain;
  std::vector<GeoPoint2> polygon;
  // A last line of zero length closes at once with a single point, so the count is tested as well
  // as the closing.
  if (!Chain(lines, &chain, &polygon) || polygon.size() < 3) {
    TevMessageBoxId(TEV_STR_COLUMN_NOT_MADE, TEV_MB_ICONWARNING);
    return false;
  }
  GeoPoint2 at = InsertionPoint(drawing, polygon);
  TEV_NODE* existing = drawing.FindNodeAt(at.x, at.y);
  if (existing && existing->CountColumns() > 0) {
    TevMessageBoxId(TEV_STR_COLUMN_ALREADY_HERE, TEV_MB_ICONWARNING);
    return false;
  }
  // From here on the points are offsets from the insertion point, which the column keeps as its
  // origin.
  for (GeoPoint2& p : polygon) p = {p.x - at.x, p.y - at.y};
  GeoNormalizePolygon(1, polygon.data(), static_cast<int>(polygon.size()));

  TevEditTransaction edit(drawing, TEV_STR_TO_COLUMN_UNDONE);
  // The node is found or added before the column is linked with RelinkNodes, so there is one at
  // the origin to link to.
  edit.Touch(*drawing.FindOrAddNode(at.x, at.y));
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  column->AssignHandle();
  column->columnType = TEV_COLUMN_POLYGON;
  column->polygon = polygon;
  column->origin = at;
  column->BuildOutline();
  edit.Add(column);
  drawing.SetNamingCounter(TEV_NAME_COLUMN, drawing.NamingCounter(TEV_NAME_COLUMN) + 1);
  column->RelinkNodes();
  column->UpdateLabelPosition();
  // Only lines that became part of the ring are erased; other selected lines stay in the drawing.
  for (TEV_ENTITY* line : chain) {
    line->Deselect(false);
    edit.Erase(*line);
  }
  // Has to follow the erasing, because nodes that only those lines used are not free until then.
  edit.PurgeUnusedNodes();
  edit.Commit();
  window.RebuildSelectionLists();
  return true;
}
