/*
 * Finds the column under a member's end by testing plan outlines, and stores the end's distance
 * from that column's node.
 */
#include "model/column_ties.h"

#include <vector>

#include "core/point_in_polygon.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/member_end_offsets.h"
#include "model/node.h"

int32_t TevTieEndToColumn(TEV_ENTITY& member, int end) {
  if (end < 0 || end > 1 || end >= member.PointCount()) return 0;
  GeoPoint2 point{member.X[end], member.Y[end]};
  TEV_NODE* tied = nullptr;
  if (member.drawing) {
    // The last column in list order holding the point wins: look from the tail.
    const std::vector<TEV_ENTITY*>& columns = member.drawing->Columns();
    for (auto it = columns.rbegin(); it != columns.rend() && !tied; ++it) {
      TEV_NODE* node = (*it)->GetNode(0);
      // A column without a first node cannot take a tie, so the search goes on to earlier ones.
      if (!node) continue;
      std::vector<GeoPoint2> outline = TevGetEntityPoints(**it);
      if (TevClassifyPointPolygon(point, outline.data(), static_cast<int>(outline.size()), nullptr)) tied = node;
    }
  }
  if (!tied) {
    // Clears what an earlier tie may have left.
    TevSetMemberEndOffset(member, end, 0, 0);
    return 0;
  }
  // An end at (105, 200) on a node at (100, 200) gets the offset (5, 0).
  TevSetMemberEndOffset(member, end, point.x - tied->x, point.y - tied->y);
  return tied->number;
}
