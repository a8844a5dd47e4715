// The records of the arc and circle kinds.
#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

namespace {

// The keyword loader: the geometry as stored, tied to its nodes.
template <class Kind>
TEV_ENTITY* CurveKindLoadGpd(GPD_FILE& gpd, TevDrawing* drawing) {
  // The geometry is read before the drawing gets the entity, and OnAdded runs last, once the
  // entity is in the drawing. The returned pointer is to an entity already added, so a caller must
  // not add it again.
  auto* entity = new Kind(drawing);
  entity->ReadGpd(gpd);
  drawing->AddEntity(entity);
  entity->OnAdded();
  return entity;
}

}  // namespace

// Fills one record with the ways an arc comes into being: from a TEV_FILE, from a GPD file and
// through MakeFilled. The kind has a single code, so the lambdas can ignore the code they are
// handed.
void TevRegisterArcEntity() {
  TevKindRecord kind;
  kind.className = "TEV_ARC_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_ARC, .typeCode = TEV_TYPE_ARC, .recordName = "ARC", .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    // The cast makes the lambda return the base pointer that the record's loaders share.
    return static_cast<TEV_ENTITY*>(TEV_ARC_ENTITY::Load(file, drawing));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    return CurveKindLoadGpd<TEV_ARC_ENTITY>(gpd, drawing);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_ARC_ENTITY::MakeFilled(drawing));
  };
  TevMoveSettingsThrough<TEV_ARC_ENTITY>(kind);
  // The record is moved away here, so every field and the settings hooks must be set before this
  // call.
  TevRegisterEntityKind(std::move(kind));
}

// Built step for step like the arc's record; a new loader or hook for curves has to be added in
// both.
void TevRegisterCircleEntity() {
  TevKindRecord kind;
  kind.className = "TEV_CIRCLE_ENTITY";
  kind.codes = {
      {.kind = TEV_TYPE_CIRCLE, .typeCode = TEV_TYPE_CIRCLE, .recordName = "CIRCLE", .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_CIRCLE_ENTITY::Load(file, drawing));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    return CurveKindLoadGpd<TEV_CIRCLE_ENTITY>(gpd, drawing);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_CIRCLE_ENTITY::MakeFilled(drawing));
  };
  TevMoveSettingsThrough<TEV_CIRCLE_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
