// The record of the text kind.
#include "annotation/text_defaults_dialog.h"
#include "annotation/text_entity.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

void TevRegisterTextEntity() {
  TevKindRecord kind;
  kind.className = "TEV_TEXT_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_TEXT, .typeCode = TEV_TYPE_TEXT, .recordName = "TEXT",
                 .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_TEXT_ENTITY::Load(file, drawing));
  };
  // Unlike load, this adds the text to the drawing itself. UpdateFromRelated comes after
  // AddEntity, so it runs on a text that is already in the drawing and has been read.
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    auto* text = new TEV_TEXT_ENTITY(drawing);
    text->ReadGpd(gpd);
    drawing->AddEntity(text);
    text->UpdateFromRelated();
    return static_cast<TEV_ENTITY*>(text);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_TEXT_ENTITY::MakeFilled(drawing));
  };
  kind.settingsDialog = TevRunTextDefaultsDialog;
  TevMoveSettingsThrough<TEV_TEXT_ENTITY>(kind);
  // The record is given away here, so every field, and the settings functions put in by the line
  // above, must be set before this call.
  TevRegisterEntityKind(std::move(kind));
}
