// The record of the door and window kind.
#include "elements/dio_entity.h"
#include "elements/dio_settings_dialog.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

void TevRegisterDioEntity() {
  TevKindRecord kind;
  kind.className = "TEV_DIO_ENTITY";
  // Two openings with the same ends are one. An opening cuts its wall.
  kind.codes = {{.kind = TEV_TYPE_DIO, .typeCode = TEV_TYPE_DIO, .recordName = "DIO", .pickGroup = 7,
                 .onAdd = TevSamePlace::SameEnds, .afterMove = TevSamePlace::SameEnds, .cutsParents = true}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_DIO_ENTITY::Load(file, drawing));
  };
  // The record names the identifier: the window counter stays as the file
  // set it.
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    auto* dio = new TEV_DIO_ENTITY(drawing, false);
    dio->ReadGpd(gpd);
    drawing->AddEntity(dio);
    dio->OnAdded();
    return static_cast<TEV_ENTITY*>(dio);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_DIO_ENTITY::MakeFilled(drawing));
  };
  // An edited door or window gives its identifier; the mode's defaults
  // give none and set the drawing's window counter.
  kind.settingsDialog = [](TevWindowHandle parent, std::string* name, TEV_ENTITY*, TevDrawing* drawing) {
    return TevRunDioSettingsDialog(parent, drawing, name);
  };
  TevMoveSettingsThrough<TEV_DIO_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
