// The record of the line kind.
#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

void TevRegisterLineEntity() {
  TevKindRecord kind;
  kind.className = "TEV_LINE_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_LINE, .typeCode = TEV_TYPE_LINE, .recordName = "LINE",
                 .onAdd = TevSamePlace::Never}};
  // Hands back a line that is not yet in the drawing, or null for a bad record.
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_LINE_ENTITY::Load(file, drawing));
  };
  // Unlike the binary reader, this one adds the line itself, because LoadGpd leaves that to its
  // caller. OnAdded runs after AddEntity.
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    auto* line = TEV_LINE_ENTITY::LoadGpd(gpd, drawing);
    drawing->AddEntity(line);
    line->OnAdded();
    return static_cast<TEV_ENTITY*>(line);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_LINE_ENTITY::MakeFilled(drawing));
  };
  TevMoveSettingsThrough<TEV_LINE_ENTITY>(kind);
  // The record is moved away here, so it has to be complete before this call.
  TevRegisterEntityKind(std::move(kind));
}
