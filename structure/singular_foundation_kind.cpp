// The record of the single footing kind.
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "structure/singular_foundation_entity.h"
#include "structure/singular_foundation_settings_dialog.h"

namespace {

constexpr TevKindCode kSingularFoundationCode = {
    .kind = TEV_TYPE_SINGLE_FOOTING, .typeCode = TEV_TYPE_SINGLE_FOOTING, .recordName = "SFOUND",
    .namePrefix = "T", .nameCounter = TEV_NAME_SINGLE_FOOTING, .onAdd = TevSamePlace::Never,
    .namingSeries = TevNamingSeries::OwnType, .erasedWhenHidden = true};

}  // namespace

void TevRegisterSingularFoundationEntity() {
  TevKindRecord kind;
  kind.className = "TEV_SINGULAR_FOUNDATION_ENTITY";
  kind.codes = {kSingularFoundationCode};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_SINGULAR_FOUNDATION_ENTITY::Load(file, drawing));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(drawing);
    footing->ReadGpd(gpd);
    drawing->AddEntity(footing);
    footing->OnAdded();
    return static_cast<TEV_ENTITY*>(footing);
  };
  // A footing is committed under its name, so the counter moves on.
  kind.make = [](TevDrawing* drawing, int reported) -> TEV_ENTITY* {
    if (reported != TEV_TYPE_SINGLE_FOOTING) return nullptr;
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(drawing);
    if (drawing)
      drawing->SetNamingCounter(TEV_NAME_SINGLE_FOOTING, drawing->NamingCounter(TEV_NAME_SINGLE_FOOTING) + 1);
    return footing;
  };
  // The object edit hands over the footing: its rule, position and column
  // box drive the eccentricities the dialog shows.
  kind.settingsDialog = TevRunSingularFoundationSettingsDialog;
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_SINGULAR_FOUNDATION_ENTITY::MakeFilled(drawing));
  };
  TevMoveSettingsThrough<TEV_SINGULAR_FOUNDATION_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
