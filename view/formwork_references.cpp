/*
 * Walks the entities of the story above once and sorts each by kind: a formwork reference gives
 * its outline pieces as segments and its end nodes as points, a slab standing on walls gives only
 * its closed plan outline. Both lists are appended to, so what the caller already holds stays.
 */
#include "view/formwork_references.h"

#include "core/list.h"
#include "core/segment_record.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/node_references.h"

namespace {

void CollectWallFaces(const TEV_ENTITY& wall, std::vector<TevReferenceSegment>& segments) {
  if (!wall.outline) return;  // a kind without outline pieces
  for (const TevListNode* n = wall.outline->head; n; n = n->next) {
    const auto* piece = static_cast<const TevSegmentRecord*>(n->item);
    segments.push_back({{{piece->x1, piece->y1}, {piece->x2, piece->y2}}, wall.color});
  }
}

void CollectSlabOutline(const TEV_ENTITY& slab, std::vector<TevReferenceSegment>& segments) {
  std::vector<GeoPoint2> points = slab.PlanPoints();
  for (size_t i = 0; i < points.size(); ++i) {
    // The modulo joins the last point to the first, so four corners give four segments. With the
    // first corner repeated as a fifth point, the last pair has no length and is skipped.
    const GeoPoint2& next = points[(i + 1) % points.size()];
    if (GeoPointsEqual2(points[i], next)) continue;  // a closing point repeated
    segments.push_back({{points[i], next}, slab.color});
  }
}

}  // namespace

void TevCollectFormworkReferences(const TevDrawing& above, std::vector<TevReferenceSegment>& segments,
                                  std::vector<GeoPoint2>& points) {
  for (TEV_ENTITY* entity : TevEntities(above.Entities())) {
    if (TevKindFact(*entity, &TevKindCode::formworkReference, false)) {
      CollectWallFaces(*entity, segments);
      // An end without a node gives no point.
      for (int end = 0; end < 2; ++end)
        if (TEV_NODE* node = entity->GetNode(end)) points.push_back({node->x, node->y});
    } else if (auto* slab = dynamic_cast<TevNodeReferences*>(entity)) {
      if (slab->WorkType() == TEV_SLAB_ON_WALLS) CollectSlabOutline(*entity, segments);
    }
  }
}
