// The record of the label kind: binary record only, its settings dialog
// for the object edit, its drawing mode.
#include "annotation/label_draw_mode.h"
#include "annotation/label_entity.h"
#include "annotation/label_settings_dialog.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "view/object_edit.h"

void TevRegisterLabelEntity() {
  TevKindRecord kind;
  kind.className = "TEV_LABEL_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_LABEL, .typeCode = TEV_TYPE_LABEL, .pickGroup = 1, .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_LABEL_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_LABEL_ENTITY::MakeFilled(drawing));
  };
  // The object edit stores the label into the settings around it.
  kind.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
    return TevRunLabelSettingsDialog(parent);
  };
  kind.objectEdit = [](TEV_ENTITY& entity, TevWindowHandle parent) {
    bool ok = TevEditWithKindDialog(entity, parent);
    if (auto* label = dynamic_cast<TEV_LABEL_ENTITY*>(&entity)) label->RelinkNodes();
    return ok;
  };
  TevMoveSettingsThrough<TEV_LABEL_ENTITY>(kind);
  kind.registerModes = TevRegisterLabelDrawMode;
  TevRegisterEntityKind(std::move(kind));
}
