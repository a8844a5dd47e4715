// The record of the bitmap kind: binary record only, its settings dialog,
// its drawing mode, and an object edit that reads the picture again after
// the dialog whatever its end (the file may have changed meanwhile).
#include "annotation/bitmap_draw_mode.h"
#include "annotation/bitmap_entity.h"
#include "annotation/bitmap_settings_dialog.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "view/object_edit.h"

void TevRegisterBitmapEntity() {
  TevKindRecord kind;
  kind.className = "TEV_BITMAP_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_BITMAP, .typeCode = TEV_TYPE_BITMAP, .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_BITMAP_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_BITMAP_ENTITY::MakeFilled(drawing));
  };
  kind.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
    return TevRunBitmapSettingsDialog(parent);
  };
  kind.objectEdit = [](TEV_ENTITY& entity, TevWindowHandle parent) {
    bool ok = TevEditWithKindDialog(entity, parent);
    if (auto* bitmap = dynamic_cast<TEV_BITMAP_ENTITY*>(&entity)) bitmap->RelinkNodes();
    return ok;
  };
  TevMoveSettingsThrough<TEV_BITMAP_ENTITY>(kind);
  kind.registerModes = TevRegisterBitmapDrawMode;
  TevRegisterEntityKind(std::move(kind));
}
