#include "model/block_file.h"

#include <memory>

#include "core/list.h"

#include "model/binary_file.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/entity_dependents.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_transfer.h"
#include "model/entity_walk.h"
#include "model/user_policy.h"

bool TevWriteBlockFile(const TevCopyBuffer& buffer, const std::string& path, TevUserPolicy& policy) {
  // Copies moved by the base point; the buffer keeps its own coordinates
  // for the next paste.
  TevList* entities = ListCreate();
  const GeoPoint2& base = buffer.BasePoint();
  std::vector<TEV_ENTITY*> copies;
  for (const TEV_ENTITY* entity : TevEntities(buffer.Drawing().Entities()))
    if (TEV_ENTITY* copy = TevCopyFor(*entity, nullptr)) copies.push_back(copy);  // null: a kind that cannot be copied
  TevTransformCarried(copies, GeoAffine2::Translation(-base.x, -base.y));
  for (TEV_ENTITY* copy : copies) {
    copy->ComputeExtents();  // the box the record holds goes along
    ListInsert(entities, TEV_LIST_TAIL, copy);
  }
  TEV_FILE file(path, TEV_FILE_WRITE, TevFileHeader(TEV_KIND_BLOCK), &policy);
  bool ok = !file.Failed() && TevWriteEntityList(entities, file) && file.Close();
  if (!ok) file.ReportFailure(policy);
  while (ListCount(entities) > 0)
    delete static_cast<TEV_ENTITY*>(ListRemove(entities, TEV_LIST_HEAD, TEV_LIST_HEAD));
  ListDestroy(entities);
  return ok;
}

bool TevReadBlockFile(TevCopyBuffer& buffer, const std::string& path, TevUserPolicy& policy) {
  buffer.Clear();
  auto drawing = std::make_unique<TevDrawing>();
  drawing->SetStory(false);
  TEV_FILE file(path, TEV_FILE_READ, TevFileHeader(TEV_KIND_BLOCK), &policy);
  // The list is taken whole or not at all (TevReadEntityList).
  bool ok = !file.Failed() && TevReadEntityList(drawing->Entities(), file, drawing.get()) && !file.Failed();
  file.Close();
  if (!ok) {
    file.ReportFailure(policy);
    return false;
  }
  buffer.Adopt(std::move(drawing));
  return true;
}
