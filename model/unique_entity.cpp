#include "model/unique_entity.h"

#include "model/drawing.h"
#include "model/entity.h"

TEV_ENTITY* TevFindDuplicateEntity(TEV_ENTITY& entity, TevDrawing& drawing) {
  return entity.FindDuplicate(&drawing);
}

TEV_ENTITY* TevAddUniqueEntity(TEV_ENTITY* entity, TevDrawing& drawing) {
  if (TEV_ENTITY* existing = TevFindDuplicateEntity(*entity, drawing)) return existing;
  drawing.AddEntity(entity);
  return nullptr;
}
