#include "model/drawing.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "model/entity.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"

TevDrawing::TevDrawing(TevProjectCounters* counters)
    : counters_(counters ? counters : &ownCounters_), document_(DxfCreateDocument()),
      nodes_(ListCreate()) {
  TevCreateDefaultLayers(layers_);
  for (int32_t& counter : namingCounters_) counter = 1;
  TevByteView aids = TevGS().DrawingAids();
  backgroundColor_ = aids.Int(TevDrawingAidsSettings::Background);
  selectionColor_ = aids.Int(TevDrawingAidsSettings::SelectionColor);
  nodeRadius_ = aids.Int(TevDrawingAidsSettings::NodeRadius);
}

TevDrawing::~TevDrawing() {
  Clear();
  ListDestroy(nodes_);
  DxfDestroyDocument(document_);
}

void TevDrawing::Clear() {
  TevList* entities = Entities();
  while (ListCount(entities) > 0)
    delete static_cast<TEV_ENTITY*>(ListRemove(entities, TEV_LIST_HEAD, TEV_LIST_HEAD));
  while (ListCount(nodes_) > 0)
    delete static_cast<TEV_NODE*>(ListRemove(nodes_, TEV_LIST_HEAD, TEV_LIST_HEAD));
  selectedCount_ = 0;
  capturedNode_ = nullptr;
}

TEV_ENTITY* TevDrawing::GetEntityById(int32_t handle) const {
  for (TevListNode* n = Entities()->head; n; n = n->next)
    if (static_cast<TEV_ENTITY*>(n->item)->handle == handle) return static_cast<TEV_ENTITY*>(n->item);
  return nullptr;
}

TEV_NODE* TevDrawing::GetNodeById(int32_t number) const {
  for (TevListNode* n = nodes_->head; n; n = n->next)
    if (static_cast<TEV_NODE*>(n->item)->number == number) return static_cast<TEV_NODE*>(n->item);
  return nullptr;
}

TEV_NODE* TevDrawing::FindOrAddNode(double x, double y) {
  for (TevListNode* n = nodes_->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    if (node->active && GeoIsZero(node->x - x) && GeoIsZero(node->y - y)) return node;
  }
  auto* node = new TEV_NODE(this, x, y);
  node->AssignId();
  ListInsert(nodes_, TEV_LIST_TAIL, node);
  return node;
}

void TevDrawing::AddEntity(TEV_ENTITY* entity) { ListInsert(Entities(), TEV_LIST_TAIL, entity); }

bool TevDrawing::RemoveEntity(TEV_ENTITY* entity) {
  TevList* entities = Entities();
  ListSeek(entities, TEV_LIST_HEAD);
  for (int k = 0; k < ListCount(entities); ++k, ListSeek(entities, TEV_LIST_NEXT)) {
    if (ListCurrent(entities) == entity) {
      ListRemove(entities, TEV_LIST_CURRENT, TEV_LIST_NEXT);
      if (entity->Selected()) ChangeSelectedCount(-1);
      return true;
    }
  }
  return false;
}

int TevDrawing::PurgeFreeNodes() {
  int removed = 0;
  ListSeek(nodes_, TEV_LIST_HEAD);
  for (int k = ListCount(nodes_); k > 0; --k) {
    auto* node = static_cast<TEV_NODE*>(ListCurrent(nodes_));
    node->PurgeMissing();
    if (node->CountAttached() == 0 && !node->firstDefining && !node->secondDefining) {
      ListRemove(nodes_, TEV_LIST_CURRENT, TEV_LIST_NEXT);
      delete node;
      ++removed;
    } else {
      ListSeek(nodes_, TEV_LIST_NEXT);
    }
  }
  return removed;
}

void TevDrawing::NoteHandle(int32_t handle) {
  if (handle >= counters_->nextHandle && handle < INT32_MAX) counters_->nextHandle = handle + 1;
}

void TevDrawing::NoteNodeNumber(int32_t number) {
  if (number >= counters_->nextNodeNumber && number < INT32_MAX) counters_->nextNodeNumber = number + 1;
}

void TevDrawing::GrowExtents(double minX, double minY, double maxX, double maxY) {
  DxfHeader* h = document_->header;
  if (maxX - h->extentsMax.x > GeoTol(h->extentsMax.x)) h->extentsMax.x = maxX;
  if (maxY - h->extentsMax.y > GeoTol(h->extentsMax.y)) h->extentsMax.y = maxY;
  if (h->extentsMin.x - minX > GeoTol(h->extentsMin.x)) h->extentsMin.x = minX;
  if (h->extentsMin.y - minY > GeoTol(h->extentsMin.y)) h->extentsMin.y = minY;
}

void TevDrawing::ResetExtents() {
  DxfHeader* h = document_->header;
  h->extentsMax = {-1e20, -1e20, -1e20};
  h->extentsMin = {1e20, 1e20, 1e20};
}

void TevDrawing::ChangeSelectedCount(int delta) {
  selectedCount_ += delta;
  if (selectedCount_ < 0) selectedCount_ = 0;
}
