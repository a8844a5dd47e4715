#include "model/column_ties.h"

#include <vector>

#include "core/point_in_polygon.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/entity_walk.h"
#include "model/member_end_offsets.h"
#include "model/node.h"

int32_t TevTieEndToColumn(TEV_ENTITY& member, int end) {
  if (end < 0 || end > 1 || end >= member.PointCount()) return 0;
  GeoPoint2 point{member.X[end], member.Y[end]};
  TEV_NODE* tied = nullptr;
  if (member.drawing) {
    for (TEV_ENTITY* entity : TevEntities(member.drawing->Entities())) {
      if (TEV_NODE::ListIndexOf(entity->typeCode) != TEV_NODE_COLUMNS) continue;
      std::vector<GeoPoint2> outline = TevGetEntityPoints(*entity);
      TEV_NODE* node = entity->GetNode(0);
      if (node && TevClassifyPointPolygon(point, outline.data(), static_cast<int>(outline.size()), nullptr))
        tied = node;
    }
  }
  if (!tied) {
    TevSetMemberEndOffset(member, end, 0, 0);
    return 0;
  }
  TevSetMemberEndOffset(member, end, point.x - tied->x, point.y - tied->y);
  return tied->number;
}
