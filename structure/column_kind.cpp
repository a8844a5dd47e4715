// The record of the column kind.
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "structure/column_entity.h"
#include "structure/column_settings_dialog.h"
#include "structure/member_classes.h"

void TevRegisterColumnEntity() {
  TevKindRecord kind;
  kind.className = "TEV_COLUMN_ENTITY";
  kind.codes = {
      {.kind = TEV_TYPE_COLUMN, .typeCode = TEV_TYPE_COLUMN, .recordName = "COLUMN", .nodeGroup = TEV_NODE_COLUMNS,
       .pickGroup = 7, .namePrefix = "S", .nameCounter = TEV_NAME_COLUMN, .onAdd = TevSamePlace::Own,
       .afterMove = TevSamePlace::Own, .namingSeries = TevNamingSeries::Columns},
  };
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_COLUMN_ENTITY::Load(file, drawing));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    auto* column = new TEV_COLUMN_ENTITY(drawing);
    column->ReadGpd(gpd);
    drawing->AddEntity(column);
    // On its node, as members read from the same file stand on theirs.
    column->OnRestored();
    return static_cast<TEV_ENTITY*>(column);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_COLUMN_ENTITY::MakeFilled(drawing));
  };
  kind.classify = TevColumnStructuralKind;
  // A wall-like column is named as a panel.
  kind.namePrefixOf = [](const TevStructSettings& settings, const TEV_ENTITY& column) {
    return TevColumnStructuralKind(settings, column) == TEV_TYPE_PANEL ? "P" : "S";
  };
  // An edited column gives its name and itself; the mode's defaults give
  // neither and set the drawing's column counter.
  kind.settingsDialog = [](TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing) {
    return TevRunColumnSettingsDialog(parent, drawing, name, dynamic_cast<TEV_COLUMN_ENTITY*>(entity));
  };
  TevMoveSettingsThrough<TEV_COLUMN_ENTITY>(kind);
  kind.sameAs = TevSameAsThrough<TEV_COLUMN_ENTITY>();
  TevRegisterEntityKind(std::move(kind));
}
