/*
 * Holds copied entities in a private drawing and carries them to other drawings through
 * TevEntityTransfer. Copy and Adopt both start from Clear, fill the drawing and then trace the
 * contour from it. Paste only reads the buffer, so the same content can be pasted repeatedly.
 */
#include "model/copy_buffer.h"

#include <unordered_set>

#include "core/geo_polygon.h"
#include "core/segment_record.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/entity_on_nodes.h"
#include "model/entity_transfer.h"
#include "model/entity_walk.h"

TevCopyBuffer::TevCopyBuffer() : drawing_(std::make_unique<TevDrawing>()) {}

TevCopyBuffer::~TevCopyBuffer() = default;

void TevCopyBuffer::Copy(const TevDrawing& source, const std::vector<TEV_ENTITY*>& entities,
                         const GeoPoint2& basePoint) {
  Clear();
  basePoint_ = basePoint;
  // The set makes the lookup quick and drops duplicates; the order comes from the walk over the
  // source.
  const std::unordered_set<const TEV_ENTITY*> chosen(entities.begin(), entities.end());
  std::vector<const TEV_ENTITY*> ordered;
  for (const TEV_ENTITY* entity : TevEntities(source.Entities()))
    if (chosen.count(entity)) ordered.push_back(entity);
  // The zero shift keeps source coordinates; the base point is applied only in Paste.
  TevEntityTransfer(*drawing_, {0, 0}).Run(ordered);
  TraceContour();
}

std::vector<TEV_ENTITY*> TevCopyBuffer::Paste(TevDrawing& target, const GeoPoint2& pastePoint,
                                             TevEditTransaction* edit) const {
  std::vector<const TEV_ENTITY*> content;
  for (const TEV_ENTITY* entity : TevEntities(drawing_->Entities())) content.push_back(entity);
  // A base point of (100, 50) pasted at (130, 50) shifts the content by (30, 0).
  return TevEntityTransfer(target, {pastePoint.x - basePoint_.x, pastePoint.y - basePoint_.y}, edit).Run(content);
}

void TevCopyBuffer::Clear() {
  // A drawing of its own again: numbering starts afresh.
  drawing_ = std::make_unique<TevDrawing>();
  basePoint_ = {0, 0};
  contour_.clear();
}

void TevCopyBuffer::Adopt(std::unique_ptr<TevDrawing> drawing) {
  Clear();
  drawing_ = std::move(drawing);
  // All entities get their new drawing in this pass, before the next one attaches any of them to
  // nodes.
  for (TEV_ENTITY* entity : TevEntities(drawing_->Entities())) {
    drawing_->NoteHandle(entity->handle);
    entity->drawing = drawing_.get();
  }
  // The node numbers of the records name nodes of the drawing they were
  // copied from.
  for (TEV_ENTITY* entity : TevEntities(drawing_->Entities())) {
    if (TevEntityOnNodes* on = entity->OnNodes()) {
      // The old numbers are cleared first, as they could match unrelated nodes here.
      for (int32_t& id : entity->nodeIds) id = 0;
      on->ReattachNodes();
    }
  }
  TraceContour();
}

bool TevCopyBuffer::Empty() const { return ListCount(drawing_->Entities()) == 0; }

// Gathers entity points and both ends of outline pieces, then shrinks them to their hull in place.
// With fewer than three points, or when the hull fails, the gathered points stay as they are.
void TevCopyBuffer::TraceContour() {
  std::vector<GeoPoint2> points;
  for (const TEV_ENTITY* entity : TevEntities(drawing_->Entities())) {
    for (const GeoPoint2& p : TevGetEntityPoints(*entity)) points.push_back(p);
    if (!entity->outline) continue;  // a kind without outline pieces
    for (const TevListNode* n = entity->outline->head; n; n = n->next) {
      const auto* piece = static_cast<const TevSegmentRecord*>(n->item);
      points.push_back({piece->x1, piece->y1});
      points.push_back({piece->x2, piece->y2});
    }
  }
  int hullCount = 0;
  if (points.size() >= 3 && GeoConvexHull(points.data(), static_cast<int>(points.size()), &hullCount) == GEO_OK)
    points.resize(hullCount);
  contour_ = std::move(points);
}

// Built on the first call and kept until the program ends.
TevCopyBuffer& TevProgramCopyBuffer() {
  static TevCopyBuffer buffer;
  return buffer;
}
