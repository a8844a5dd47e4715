// The record of the camera path: binary record only, left out of the
// drawing's extents, and the route an animation runs along, which the
// copy tool never copies.
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "scene/camera_path_entity.h"

void TevRegisterCameraPathEntity() {
  TevKindRecord kind;
  kind.className = "TEV_CAMERA_PATH_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_CAMERA_PATH, .typeCode = TEV_TYPE_CAMERA_PATH, .pickGroup = 4, .inExtents = false,
                 .onAdd = TevSamePlace::Never, .animationPath = true}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) { return TEV_CAMERA_PATH_ENTITY::Load(file, drawing); };
  kind.storable = TevStorableThrough<TEV_CAMERA_PATH_ENTITY>();
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_CAMERA_PATH_ENTITY::MakeFilled(drawing));
  };
  TevRegisterEntityKind(std::move(kind));
}
